#pragma once

#include <string>

namespace engine
{

class IClipboard
{
public:
    virtual ~IClipboard() = default;
    [[nodiscard]] virtual std::string Text() const = 0; // empty when it holds no text
    virtual void SetText(const std::string& text) = 0;
};

} // namespace engine
