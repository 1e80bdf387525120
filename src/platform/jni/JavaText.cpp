/*
 * Converts between UTF-8 and UTF-16 one code point at a time. `DecodeUtf8` feeds the way to Java,
 * where large code points are split into surrogate pairs; on the way back the pairs are joined and
 * `AppendUtf8` writes them. The two JNI functions wrap these conversions.
 */
#include "platform/jni/JavaText.h"

namespace platform::jni
{

namespace
{

constexpr char32_t Replacement = 0xFFFD;

/// The code point that starts at `i`, moving `i` past it.
char32_t DecodeUtf8(const std::string& text, std::size_t& i)
{
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(i++);
    const int extra = lead < 0x80 ? 0 : lead >= 0xF0 && lead < 0xF5 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC2 ? 1 : -1;
    // Checked before any following byte is read. Only the lead is used up, so decoding resumes
    // right after it.
    if (extra < 0 || i + extra > text.size())
        return lead < 0x80 ? lead : Replacement;
    constexpr unsigned char LeadBits[] = {0x7F, 0x1F, 0x0F, 0x07};
    char32_t point = lead & LeadBits[extra];
    for (int k = 0; k < extra; ++k)
    {
        // The byte that breaks the sequence is not consumed, as it may start the next character:
        // C3 41 gives U+FFFD and then "A".
        if ((byte(i) & 0xC0) != 0x80)
            return Replacement;
        // Each following byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        point = (point << 6) | (byte(i++) & 0x3F);
    }
    // Two-byte forms need no check, since their leads start at 0xC2, which already gives 0x80 or
    // more.
    const bool overlong = (extra == 2 && point < 0x800) || (extra == 3 && point < 0x10000);
    return overlong || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF) ? Replacement : point;
}

void AppendUtf8(std::string& out, char32_t point)
{
    if (point < 0x80)
        return out.push_back(static_cast<char>(point));
    if (point < 0x800)
    {
        out.append({static_cast<char>(0xC0 | (point >> 6)), static_cast<char>(0x80 | (point & 0x3F))});
        return;
    }
    if (point < 0x10000)
    {
        out.append({static_cast<char>(0xE0 | (point >> 12)), static_cast<char>(0x80 | ((point >> 6) & 0x3F)),
                    static_cast<char>(0x80 | (point & 0x3F))});
        return;
    }
    out.append({static_cast<char>(0xF0 | (point >> 18)), static_cast<char>(0x80 | ((point >> 12) & 0x3F)),
                static_cast<char>(0x80 | ((point >> 6) & 0x3F)), static_cast<char>(0x80 | (point & 0x3F))});
}

} // namespace

std::u16string Utf8ToUtf16(const std::string& text)
{
    std::u16string out;
    for (std::size_t i = 0; i < text.size();)
    {
        const char32_t point = DecodeUtf8(text, i);
        // Above 16 bits, the 20 bits left after subtracting 0x10000 are halved: U+1F600 leaves
        // 0xF600, giving D83D and DE00.
        if (point < 0x10000)
            out.push_back(static_cast<char16_t>(point));
        else
            out.append({static_cast<char16_t>(0xD800 + ((point - 0x10000) >> 10)),
                        static_cast<char16_t>(0xDC00 + ((point - 0x10000) & 0x3FF))});
    }
    return out;
}

std::string Utf16ToUtf8(const std::u16string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        const char32_t unit = text[i];
        const bool pair =
            unit >= 0xD800 && unit < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000;
        // The index moves on inside the sum, so the loop steps over both halves of the pair.
        if (pair)
            AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (text[++i] - 0xDC00));
        else
            AppendUtf8(out, unit >= 0xD800 && unit < 0xE000 ? Replacement : unit);
    }
    return out;
}

jstring ToJava(JNIEnv& env, const std::optional<std::string>& text)
{
    if (!text)
        return nullptr;
    const auto units = Utf8ToUtf16(*text);
    // The length is passed along, so a zero character inside the text does not end it. The result
    // is a local reference.
    return env.NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

std::optional<std::string> FromJava(JNIEnv& env, jstring text)
{
    if (text == nullptr)
        return std::nullopt;
    const jsize length = env.GetStringLength(text);
    std::u16string units(static_cast<std::size_t>(length), u'\0');
    // Copies into our own buffer, so there is nothing to release to Java afterwards.
    env.GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
    return Utf16ToUtf8(units);
}

} // namespace platform::jni
