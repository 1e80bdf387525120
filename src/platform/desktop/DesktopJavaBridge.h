#pragma once

#include "engine/services/IJavaBridge.h"

#include <functional>
#include <map>

namespace platform::desktop
{

/// The Java bridge of a machine without Java: the classes it knows are stand-ins written in C++, registered
/// under their Java names.
class DesktopJavaBridge final : public engine::IJavaBridge
{
public:
    using Factory = std::function<std::unique_ptr<engine::IJavaObject>()>;

    void Register(std::string className, Factory factory);
    [[nodiscard]] std::unique_ptr<engine::IJavaObject> Create(const std::string& className) override;

private:
    std::map<std::string, Factory, std::less<>> _classes;
};

} // namespace platform::desktop
