#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine
{

/// A text argument of a Java call; nothing stands for Java's null.
using JavaString = std::optional<std::string>;

/// A failure of the bridge itself: a class or method that is not there, or an exception thrown in Java.
class JavaError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// Game code implementing a Java interface: Java calls `Invoke` with the method's name and its text arguments.
class IJavaInterface
{
public:
    virtual ~IJavaInterface() = default;
    /// The Java interface's full name, such as "org.example.Listener".
    [[nodiscard]] virtual std::string InterfaceName() const = 0;
    virtual void Invoke(const std::string& method, const std::vector<JavaString>& arguments) = 0;
};

/// A Java object created through the bridge; it lives as long as this handle.
class IJavaObject
{
public:
    virtual ~IJavaObject() = default;
    /// Calls a method that takes texts and returns nothing.
    virtual void Call(const std::string& method, const std::vector<JavaString>& arguments) = 0;
    /// Calls a method whose one argument is an object of game code that implements a Java interface.
    virtual void Call(const std::string& method, std::shared_ptr<IJavaInterface> implementation) = 0;
};

/// The bridge to Java code. Every call, and every call Java makes back into the game, runs on the main thread.
class IJavaBridge
{
public:
    virtual ~IJavaBridge() = default;
    /// A new object of the named class, made with its constructor without arguments; throws `JavaError`.
    [[nodiscard]] virtual std::unique_ptr<IJavaObject> Create(const std::string& className) = 0;
};

} // namespace engine
