package quorendil.jni;

import java.lang.reflect.InvocationHandler;
import java.lang.reflect.Method;
import java.lang.reflect.Proxy;

/**
 * Implements a Java interface for native code: each call of one of the interface's methods is handed to
 * native code with its arguments as texts. Native code may cut the link; calls after that are dropped.
 */
public final class NativeInterfaceProxy implements InvocationHandler {
    private long handle;

    private NativeInterfaceProxy(long handle) {
        this.handle = handle;
    }

    public static Object create(String interfaceName, long handle) throws ClassNotFoundException {
        Class<?> type = Class.forName(interfaceName);
        return Proxy.newProxyInstance(type.getClassLoader(), new Class<?>[] {type}, new NativeInterfaceProxy(handle));
    }

    /** Returns once no call is on its way to native code, and lets none through afterwards. */
    public static void release(Object proxy) {
        ((NativeInterfaceProxy) Proxy.getInvocationHandler(proxy)).release();
    }

    private synchronized void release() {
        handle = 0;
    }

    @Override
    public Object invoke(Object proxy, Method method, Object[] args) {
        switch (method.getName()) {
            case "hashCode":
                return System.identityHashCode(proxy);
            case "equals":
                return proxy == args[0];
            case "toString":
                return "NativeInterfaceProxy@" + Integer.toHexString(System.identityHashCode(proxy));
            default:
                break;
        }
        String[] texts = new String[args == null ? 0 : args.length];
        for (int i = 0; i < texts.length; ++i) {
            texts[i] = args[i] == null ? null : args[i].toString();
        }
        synchronized (this) {
            if (handle != 0) {
                deliver(handle, method.getName(), texts);
            }
        }
        return null;
    }

    private static native void deliver(long handle, String method, String[] arguments);
}
