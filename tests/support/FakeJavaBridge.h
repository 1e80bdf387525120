/*
 * Hands out objects for a single class name and gathers the calls made on them in one list held by
 * the bridge. Passing an interface implementation to an object also stores it in the bridge, where
 * a test can reach it to play the Java side.
 */
#pragma once

#include "engine/services/IJavaBridge.h"

#include <memory>
#include <string>
#include <vector>

namespace support
{

/// A Java bridge that knows one class and records the calls made on its objects.
class FakeJavaBridge final : public engine::IJavaBridge
{
public:
    struct Call
    {
        std::string method;
        std::vector<engine::JavaString> arguments;
    };

    explicit FakeJavaBridge(std::string knownClass) : _knownClass(std::move(knownClass)) {}

    [[nodiscard]] std::unique_ptr<engine::IJavaObject> Create(const std::string& className) override
    {
        // The name must match exactly, and a refused request leaves the created count alone.
        if (className != _knownClass)
            throw engine::JavaError("class not found: " + className);
        ++created;
        return std::make_unique<Object>(*this);
    }

    int created = 0;
    std::vector<Call> calls;
    // The implementation passed last; an earlier one is replaced.
    std::shared_ptr<engine::IJavaInterface> delegate;

private:
    class Object final : public engine::IJavaObject
    {
    public:
        // The object keeps a plain pointer, so the bridge must outlive it.
        explicit Object(FakeJavaBridge& bridge) : _bridge(&bridge) {}
        void Call(const std::string& method, const std::vector<engine::JavaString>& arguments) override
        {
            _bridge->calls.push_back({method, arguments});
        }
        void Call(const std::string& method, std::shared_ptr<engine::IJavaInterface> implementation) override
        {
            // The interface name stands as the only argument. It is read before the move below,
            // which leaves the pointer empty, and the implementation must not be null.
            _bridge->calls.push_back({method, {implementation->InterfaceName()}});
            _bridge->delegate = std::move(implementation);
        }

    private:
        FakeJavaBridge* _bridge;
    };

    std::string _knownClass;
};

} // namespace support
