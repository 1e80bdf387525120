/*
 * Turns markup into spans by scanning for angle brackets and keeping a stack of looks. An opening
 * tag pushes a copy of the current look with one change, a closing tag pops one, and `Append`
 * gives text the look on top. The bottom look is the plain one and is never popped, so the top can
 * be read without a check.
 */
#include "engine/ui/RichText.h"

#include <charconv>
#include <cstdint>

namespace engine
{

namespace
{

struct Look
{
    bool bold = false;
    std::optional<glm::vec4> color;
    std::optional<float> size;
};

std::optional<glm::vec4> ParseColor(std::string_view hex)
{
    if (hex.size() != 7 && hex.size() != 9)
        return std::nullopt;
    std::uint32_t value = 0;
    const auto digits = hex.substr(1);
    if (hex[0] != '#' ||
        std::from_chars(digits.data(), digits.data() + digits.size(), value, 16).ptr != digits.data() + digits.size())
        return std::nullopt;
    // A colour without alpha becomes opaque: #ff8000 turns into ff8000ff, read as red 1, green
    // about 0.5, blue 0 and alpha 1.
    if (hex.size() == 7)
        value = value << 8 | 0xff;
    const auto channel = [&](int shift) { return static_cast<float>(value >> shift & 0xff) / 255.0f; };
    return glm::vec4(channel(24), channel(16), channel(8), channel(0));
}

std::optional<float> ParseSize(std::string_view text)
{
    float size = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
    // The number must fill the whole text, so `40px` is refused and its tag stays text.
    if (error != std::errc() || end != text.data() + text.size() || size <= 0)
        return std::nullopt;
    return size;
}

/// Applies one tag to the stack of looks; false when it is not a tag this text knows.
bool Apply(std::string_view tag, std::vector<Look>& looks)
{
    // A closing tag removes the newest look, whichever tag pushed it; with the bottom look alone
    // it falls through and is reported as no tag.
    if ((tag == "/b" || tag == "/color" || tag == "/size") && looks.size() > 1)
    {
        looks.pop_back();
        return true;
    }
    auto look = looks.back();
    look.bold = look.bold || tag == "b";
    const auto color = tag.starts_with("color=") ? ParseColor(tag.substr(6)) : std::nullopt;
    const auto size = tag.starts_with("size=") ? ParseSize(tag.substr(5)) : std::nullopt;
    if (tag != "b" && !color && !size)
        return false;
    look.color = color ? color : look.color;
    look.size = size ? size : look.size;
    looks.push_back(look);
    return true;
}

void Append(std::vector<TextSpan>& spans, const Look& look, std::string_view text)
{
    if (text.empty())
        return;
    // Merging equal looks means an unknown tag between two pieces of text ends up in one span with
    // them.
    if (!spans.empty() && spans.back().bold == look.bold && spans.back().color == look.color &&
        spans.back().size == look.size)
        spans.back().text += text;
    else
        spans.push_back({std::string(text), look.bold, look.color, look.size});
}

} // namespace

std::vector<TextSpan> ParseRichText(std::string_view markup)
{
    std::vector<TextSpan> spans;
    std::vector<Look> looks{Look{}};
    std::size_t at = 0;
    while (at < markup.size())
    {
        const auto open = markup.find('<', at);
        const auto close = open == std::string_view::npos ? open : markup.find('>', open);
        if (close == std::string_view::npos)
            break;
        // Must come before `Apply`, which changes the look for what follows.
        Append(spans, looks.back(), markup.substr(at, open - at));
        if (!Apply(markup.substr(open + 1, close - open - 1), looks))
            Append(spans, looks.back(), markup.substr(open, close - open + 1));
        at = close + 1;
    }
    Append(spans, looks.back(), markup.substr(std::min(at, markup.size())));
    return spans;
}

std::vector<TextSpan> PlainText(std::string_view text)
{
    if (text.empty())
        return {};
    TextSpan span;
    span.text = std::string(text);
    return {span};
}

} // namespace engine
