#pragma once

#include <glm/vec4.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

/// A run of text with one look.
struct TextSpan
{
    std::string text;
    bool bold = false;
    std::optional<glm::vec4> color; // none: the text's own colour
    std::optional<float> size;      // none: the text's own size
    friend bool operator==(const TextSpan&, const TextSpan&) = default;
};

/// Splits marked-up text into spans: `<b>…</b>`, `<color=#rrggbb>` or `#rrggbbaa` `…</color>` and
/// `<size=40>…</size>`, nested. Anything else, unknown or broken tags included, is text.
[[nodiscard]] std::vector<TextSpan> ParseRichText(std::string_view markup);
/// One span holding the whole text.
[[nodiscard]] std::vector<TextSpan> PlainText(std::string_view text);

} // namespace engine
