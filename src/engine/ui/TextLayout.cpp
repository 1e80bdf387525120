/*
 * Breaks spans of text into lines and gives each run its place in a box. Split cuts the spans into
 * words, spaces and breaks; Builder places them one by one on an open line, closes that line at a
 * break or when a word does not fit, and aligns everything at the end. Until that last step a
 * run's x counts from the start of its line and its baseline is unset, because the offsets need
 * the final widths and the total height.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

namespace engine
{

namespace
{

/// A word, a run of spaces or a line break, within one span.
struct Piece
{
    std::size_t span;
    std::string_view text;
    enum Kind
    {
        Word,
        Space,
        Break,
    } kind;
};

// "a  b\nc" gives the pieces "a", two spaces, "b", the break and "c". The pieces view the spans'
// own strings, so the spans must stay unchanged while they are in use.
std::vector<Piece> Split(const std::vector<TextSpan>& spans)
{
    std::vector<Piece> pieces;
    for (std::size_t s = 0; s < spans.size(); ++s)
    {
        const std::string_view text = spans[s].text;
        for (std::size_t at = 0; at < text.size();)
        {
            const auto kind = text[at] == '\n' ? Piece::Break : text[at] == ' ' ? Piece::Space : Piece::Word;
            auto end = at + 1;
            while (kind != Piece::Break && end < text.size() && text[end] != '\n' &&
                   (text[end] == ' ') == (kind == Piece::Space))
                ++end;
            pieces.push_back({s, text.substr(at, end - at), kind});
            at = end;
        }
    }
    return pieces;
}

/// Lays the pieces out line by line, then aligns the lines in the box.
class Builder
{
public:
    Builder(const TextLayout::Settings& settings, const TextLayout::FontOf& fontOf, const TextLayout::Measure& measure)
        : _settings(settings), _fontOf(fontOf), _measure(measure)
    {
    }

    TextLayout Build(const std::vector<TextSpan>& spans)
    {
        _spans = &spans;
        for (const auto& piece : Split(spans))
            Place(piece);
        EndLine();
        Align();
        return std::move(_layout);
    }

private:
    struct Line
    {
        // The line's runs go from here up to the next line's firstRun; an empty line has the same
        // firstRun as its successor.
        std::size_t firstRun = 0;
        float width = 0;   // without trailing spaces
        float advance = 0; // with them
        float ascent = 0;
        float descent = 0;
        float height = 0;
        float top = 0;
    };

    void Place(const Piece& piece)
    {
        if (piece.kind == Piece::Break)
            return EndLine(&(*_spans)[piece.span]);
        const auto font = _fontOf((*_spans)[piece.span]);
        const float width = _measure(font.font, piece.text);
        if (piece.kind == Piece::Space && _line.advance == 0 && !_layout.runs.empty() && _wrapped)
            return; // spaces that open a wrapped line are dropped
        // A word moves down only if the line already holds a word, so one wider than the box does
        // not leave an empty line above it. In a box of 100, a word of 60, a space of 10 and a
        // word of 40 make 110, so the second word wraps.
        if (piece.kind == Piece::Word && _settings.wrap && _line.width > 0 &&
            _line.advance + width > _settings.boxWidth)
        {
            EndLine();
            _wrapped = true;
        }
        Add(piece, font, width);
    }

    void Add(const Piece& piece, const SpanFont& font, float width)
    {
        auto& runs = _layout.runs;
        // Pieces of one span on one line share a run. The firstRun check keeps a new line from
        // adding to the last run of the line before.
        if (runs.size() > _line.firstRun && runs.back().span == piece.span)
            runs.back().text += piece.text;
        else
            runs.push_back({piece.span, std::string(piece.text), _line.advance, 0, 0});
        // The joined text is measured afresh instead of adding the piece's width, so the run's
        // width is that of the string as a whole.
        runs.back().width = _measure(font.font, runs.back().text);
        _line.advance = runs.back().x + runs.back().width;
        if (piece.kind == Piece::Word)
            _line.width = _line.advance;
        Grow(font);
    }

    void Grow(const SpanFont& font)
    {
        _line.ascent = std::max(_line.ascent, font.ascent);
        _line.descent = std::max(_line.descent, font.descent);
        _line.height = std::max(_line.height, font.lineHeight * _settings.lineSpacing);
    }

    void EndLine(const TextSpan* breakSpan = nullptr)
    {
        // A line without pieces still needs a height, taken from the break's span or else from the
        // last one. Thus "a\n" has two lines, while empty text has none and a height of 0.
        if (_line.height == 0 && (breakSpan || !_lines.empty() || !_layout.runs.empty()))
            Grow(_fontOf(breakSpan ? *breakSpan : _spans->empty() ? TextSpan{} : _spans->back()));
        if (_line.height == 0)
            return;
        _line.top = _height;
        _height += _line.height;
        _lines.push_back(_line);
        _line = Line{_layout.runs.size()};
        _wrapped = false;
    }

    void Align()
    {
        const float top = AlignOffset(_settings.boxHeight - _height, _settings.vertical == VerticalAlign::Middle,
                                      _settings.vertical == VerticalAlign::Bottom);
        for (std::size_t i = 0; i < _lines.size(); ++i)
        {
            const auto& line = _lines[i];
            const auto end = i + 1 < _lines.size() ? _lines[i + 1].firstRun : _layout.runs.size();
            const float left =
                AlignOffset(_settings.boxWidth - line.width, _settings.horizontal == HorizontalAlign::Center,
                            _settings.horizontal == HorizontalAlign::Right);
            for (auto r = line.firstRun; r < end; ++r)
            {
                _layout.runs[r].x += left;
                // The ascent and descent are centred in the line's height: with height 30, ascent
                // 20 and descent 6, 2 pixels stay free above and the baseline lies 22 below the
                // line's top.
                _layout.runs[r].baseline =
                    top + line.top + (line.height - line.ascent - line.descent) / 2 + line.ascent;
            }
            _layout.width = std::max(_layout.width, line.width);
        }
        _layout.height = _height;
        _layout.top = top;
        // Half a pixel of excess is tolerated: in a box of 100, a width of 100.4 fits and 100.6
        // overflows.
        _layout.overflows = _layout.width > _settings.boxWidth + 0.5f || _height > _settings.boxHeight + 0.5f;
    }

    // The room is negative when the content is larger than the box, so centred content then sticks
    // out equally on both sides and end-aligned content at the start.
    static float AlignOffset(float room, bool middle, bool end) { return middle ? room / 2 : end ? room : 0; }

    const TextLayout::Settings& _settings;
    const TextLayout::FontOf& _fontOf;
    const TextLayout::Measure& _measure;
    const std::vector<TextSpan>* _spans = nullptr;
    TextLayout _layout;
    std::vector<Line> _lines;
    Line _line;
    float _height = 0;
    bool _wrapped = false;
};

} // namespace

TextLayout TextLayout::Make(const std::vector<TextSpan>& spans, const Settings& settings, const FontOf& fontOf,
                            const Measure& measure)
{
    return Builder(settings, fontOf, measure).Build(spans);
}

} // namespace engine
