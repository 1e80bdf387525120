/*
 * Creates Java objects, calls their void methods and lets game objects stand in for Java
 * interfaces. `Create` returns a `JniObject`, which finds methods by a signature built from the
 * arguments. Passing an interface adds a `Receiver`, whose address Java keeps and hands back to
 * the native `Deliver`; that queues the call until `Poll` invokes the target. All of them share
 * `Receivers`, to which a `JniObject` holds a plain pointer, so these objects must be destroyed
 * before the bridge.
 */
#include "platform/jni/JniJavaBridge.h"

#include "platform/jni/JavaText.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <vector>

namespace platform::jni
{

namespace
{

// The Java side of the interfaces: its static `create` and `release` are called from here, and its
// native `deliver` is bound to the function below.
constexpr const char* ProxyClass = "quorendil/jni/NativeInterfaceProxy";

// JNI wants class names with slashes: "java.lang.String" becomes "java/lang/String".
std::string Slashed(std::string name)
{
    std::ranges::replace(name, '.', '/');
    return name;
}

/// Turns a pending Java exception into a `JavaError` with its text.
void ThrowIfPending(JNIEnv& env, const std::string& what)
{
    const jthrowable thrown = env.ExceptionOccurred();
    if (thrown == nullptr)
        return;
    // Cleared before asking for the text, because JNI forbids most calls while an exception is
    // pending.
    env.ExceptionClear();
    const jclass type = env.GetObjectClass(thrown);
    const jmethodID toString = env.GetMethodID(type, "toString", "()Ljava/lang/String;");
    const auto text = FromJava(env, static_cast<jstring>(env.CallObjectMethod(thrown, toString)));
    // `toString` may throw as well; its result is then null and the fallback text is used.
    env.ExceptionClear();
    throw engine::JavaError(what + ": " + text.value_or("a Java exception"));
}

} // namespace

/// The game objects that implement Java interfaces, and the calls Java made to them.
class JniJavaBridge::Receivers
{
public:
    struct Receiver
    {
        Receivers* owner;
        std::shared_ptr<engine::IJavaInterface> target;
        // Null until Java has made the proxy, and still null if that failed.
        jobject proxy = nullptr; // a global reference
    };

    explicit Receivers(JavaVM& vm) : vm(&vm) {}

    // A `JNIEnv` belongs to one thread, so it is fetched anew each time. The calling thread must
    // be attached to the VM.
    JNIEnv& Env() const
    {
        void* env = nullptr;
        vm->GetEnv(&env, JNI_VERSION_1_8);
        return *static_cast<JNIEnv*>(env);
    }

    /// Called by Java on any thread.
    void Push(Receiver* receiver, std::string method, std::vector<engine::JavaString> arguments)
    {
        const std::scoped_lock lock(_mutex);
        _calls.push_back({receiver, std::move(method), std::move(arguments)});
    }

    void Deliver()
    {
        std::deque<Call> calls;
        {
            // The lock covers only the swap. Targets run without it, so Java can queue more calls
            // meanwhile; those wait for the next delivery.
            const std::scoped_lock lock(_mutex);
            calls.swap(_calls);
        }
        for (auto& call : calls)
            call.receiver->target->Invoke(call.method, call.arguments);
    }

    Receiver& Add(std::shared_ptr<engine::IJavaInterface> target)
    {
        // Each receiver has its own allocation, so the address Java holds stays valid when the
        // vector grows. None is removed while the bridge lives.
        return *receivers.emplace_back(std::make_unique<Receiver>(Receiver{this, std::move(target)}));
    }

    JavaVM* vm;
    jclass proxyClass = nullptr; // a global reference
    // Not guarded by the mutex: Java's threads reach a receiver by its address, not through this
    // vector.
    std::vector<std::unique_ptr<Receiver>> receivers;

private:
    struct Call
    {
        Receiver* receiver;
        std::string method;
        std::vector<engine::JavaString> arguments;
    };

    std::mutex _mutex;
    std::deque<Call> _calls;
};

namespace
{

// Runs on Java's calling thread. The texts are converted here because local references are valid
// only on that thread and during this call, so the queue holds plain C++ values.
void JNICALL Deliver(JNIEnv* env, jclass /*proxyClass*/, jlong handle, jstring method, jobjectArray arguments)
{
    auto* receiver = reinterpret_cast<JniJavaBridge::Receivers::Receiver*>(handle);
    std::vector<engine::JavaString> texts;
    const jsize count = arguments == nullptr ? 0 : env->GetArrayLength(arguments);
    for (jsize i = 0; i < count; ++i)
    {
        auto* text = static_cast<jstring>(env->GetObjectArrayElement(arguments, i));
        texts.push_back(FromJava(*env, text));
        // Freed at once, so a long array does not pile up local references.
        env->DeleteLocalRef(text);
    }
    receiver->owner->Push(receiver, FromJava(*env, method).value_or(""), std::move(texts));
}

/// One Java object, held by a global reference.
class JniObject final : public engine::IJavaObject
{
public:
    // Takes over `object`, which must be a global reference.
    JniObject(JniJavaBridge::Receivers& receivers, jobject object) : _receivers(&receivers), _object(object) {}
    ~JniObject() override { _receivers->Env().DeleteGlobalRef(_object); }
    JniObject(const JniObject&) = delete;
    JniObject& operator=(const JniObject&) = delete;

    void Call(const std::string& method, const std::vector<engine::JavaString>& arguments) override
    {
        auto& env = _receivers->Env();
        std::string signature = "(";
        // Every argument is passed as a string: two give
        // "(Ljava/lang/String;Ljava/lang/String;)V".
        for (std::size_t i = 0; i < arguments.size(); ++i)
            signature += "Ljava/lang/String;";
        std::vector<jvalue> values(arguments.size());
        for (std::size_t i = 0; i < arguments.size(); ++i)
            values[i].l = ToJava(env, arguments[i]);
        CallVoid(env, method, signature + ")V", values.data());
        for (const auto& value : values)
            env.DeleteLocalRef(value.l);
    }

    void Call(const std::string& method, std::shared_ptr<engine::IJavaInterface> implementation) override
    {
        auto& env = _receivers->Env();
        // Read before `implementation` is moved from, which leaves the pointer empty.
        const auto interfaceName = implementation->InterfaceName();
        auto& receiver = _receivers->Add(std::move(implementation));
        const jmethodID create =
            env.GetStaticMethodID(_receivers->proxyClass, "create", "(Ljava/lang/String;J)Ljava/lang/Object;");
        const jstring name = ToJava(env, interfaceName);
        const jobject proxy =
            env.CallStaticObjectMethod(_receivers->proxyClass, create, name, reinterpret_cast<jlong>(&receiver));
        env.DeleteLocalRef(name);
        ThrowIfPending(env, "cannot implement " + interfaceName);
        // The bridge's destructor needs the proxy long after the local reference is gone.
        receiver.proxy = env.NewGlobalRef(proxy);
        jvalue argument{.l = proxy};
        // The Java method must declare exactly this interface as its parameter: "a.b.C" gives
        // "(La/b/C;)V".
        CallVoid(env, method, "(L" + Slashed(interfaceName) + ";)V", &argument);
        env.DeleteLocalRef(proxy);
    }

private:
    void CallVoid(JNIEnv& env, const std::string& method, const std::string& signature, const jvalue* arguments)
    {
        const jclass type = env.GetObjectClass(_object);
        const jmethodID id = env.GetMethodID(type, method.c_str(), signature.c_str());
        env.DeleteLocalRef(type);
        // A failed lookup leaves an exception pending and a null id, which must not reach the call
        // below.
        ThrowIfPending(env, "no method " + method + signature);
        env.CallVoidMethodA(_object, id, arguments);
        ThrowIfPending(env, method);
    }

    JniJavaBridge::Receivers* _receivers;
    jobject _object;
};

} // namespace

JniJavaBridge::JniJavaBridge(JavaVM& vm) : _receivers(std::make_shared<Receivers>(vm))
{
    auto& env = _receivers->Env();
    const jclass local = env.FindClass(ProxyClass);
    ThrowIfPending(env, std::string("cannot load ") + ProxyClass);
    // The class is used in later calls, which a local reference would not outlast.
    _receivers->proxyClass = static_cast<jclass>(env.NewGlobalRef(local));
    env.DeleteLocalRef(local);
    // Name and signature must match the proxy's native declaration, and the parameters of
    // `Deliver` after its first two.
    const JNINativeMethod deliver{const_cast<char*>("deliver"),
                                  const_cast<char*>("(JLjava/lang/String;[Ljava/lang/String;)V"),
                                  reinterpret_cast<void*>(&Deliver)};
    env.RegisterNatives(_receivers->proxyClass, &deliver, 1);
    ThrowIfPending(env, "cannot register the proxy's native method");
}

JniJavaBridge::~JniJavaBridge()
{
    auto& env = _receivers->Env();
    const jmethodID release = env.GetStaticMethodID(_receivers->proxyClass, "release", "(Ljava/lang/Object;)V");
    // Java holds the receivers' addresses, so each proxy is released before `_receivers` goes.
    // Calls still queued are dropped without being delivered.
    for (const auto& receiver : _receivers->receivers)
    {
        if (receiver->proxy == nullptr)
            continue;
        env.CallStaticVoidMethod(_receivers->proxyClass, release, receiver->proxy); // no call is in flight after it
        env.DeleteGlobalRef(receiver->proxy);
    }
    env.ExceptionClear();
    env.DeleteGlobalRef(_receivers->proxyClass);
}

std::unique_ptr<engine::IJavaObject> JniJavaBridge::Create(const std::string& className)
{
    auto& env = _receivers->Env();
    const jclass type = env.FindClass(Slashed(className).c_str());
    // Each step is checked before the next uses its result, which is null after a failure.
    ThrowIfPending(env, "cannot find class " + className);
    const jmethodID constructor = env.GetMethodID(type, "<init>", "()V");
    ThrowIfPending(env, className + " has no constructor without arguments");
    const jobject object = env.NewObject(type, constructor);
    ThrowIfPending(env, "cannot create " + className);
    // The returned object owns the global reference and deletes it when destroyed.
    auto held = std::make_unique<JniObject>(*_receivers, env.NewGlobalRef(object));
    env.DeleteLocalRef(object);
    env.DeleteLocalRef(type);
    return held;
}

void JniJavaBridge::Poll()
{
    _receivers->Deliver();
}

} // namespace platform::jni
