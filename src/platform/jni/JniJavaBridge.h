#pragma once

#include "engine/services/IJavaBridge.h"

#include <jni.h>

#include <memory>

namespace platform::jni
{

/// The Java bridge over a running JVM. Calls into Java run on the thread that calls; Java's calls into
/// the game may come from any Java thread and are queued, then handed over on the main thread by `Poll`,
/// which the frame loop calls.
class JniJavaBridge final : public engine::IJavaBridge
{
public:
    /// `vm` must already be attached to the calling (main) thread and have the proxy class on its class path.
    explicit JniJavaBridge(JavaVM& vm);
    ~JniJavaBridge() override;
    JniJavaBridge(const JniJavaBridge&) = delete;
    JniJavaBridge& operator=(const JniJavaBridge&) = delete;

    [[nodiscard]] std::unique_ptr<engine::IJavaObject> Create(const std::string& className) override;

    /// Hands Java's calls since the last frame to the game objects they name. Main thread only.
    void Poll();

    class Receivers;

private:
    std::shared_ptr<Receivers> _receivers;
};

} // namespace platform::jni
