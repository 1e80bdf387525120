/*
 * Keeps a map from Java class names to factories, filled by Register and read by Create, which
 * runs the matching factory anew for each object asked for.
 */
#include "platform/desktop/DesktopJavaBridge.h"

namespace platform::desktop
{

void DesktopJavaBridge::Register(std::string className, Factory factory)
{
    // A second registration under the same name replaces the first.
    _classes.insert_or_assign(std::move(className), std::move(factory));
}

std::unique_ptr<engine::IJavaObject> DesktopJavaBridge::Create(const std::string& className)
{
    const auto found = _classes.find(className);
    if (found == _classes.end())
        throw engine::JavaError("java.lang.ClassNotFoundException: " + className);
    return found->second();
}

} // namespace platform::desktop
