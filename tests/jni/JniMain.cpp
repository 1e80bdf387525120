// One JVM a process: this program starts it, runs the tests on this (main) thread, and leaves it running
// to the end, as the JVM cannot be started twice.

#include <gtest/gtest.h>
#include <jni.h>

#include <string>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS(); // listing the tests needs no JVM, whose start-up memory the leak check would report
    std::string classPath = "-Djava.class.path=" QUORENDIL_JNI_CLASS_PATH;
    // Java leaves the process's signals alone, and starts no listener for debuggers to attach through.
    JavaVMOption options[] = {{classPath.data(), nullptr},
                              {const_cast<char*>("-Xrs"), nullptr},
                              {const_cast<char*>("-XX:+DisableAttachMechanism"), nullptr}};
    JavaVMInitArgs arguments{JNI_VERSION_1_8, 3, options, JNI_FALSE};
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &arguments) != JNI_OK)
        return 2;
    return RUN_ALL_TESTS();
}
