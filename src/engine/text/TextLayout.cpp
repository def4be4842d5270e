#include "engine/text/TextLayout.h"

#include <algorithm>
#include <limits>

#include "platform/base/Utf8.h"

namespace sizzlyn {
namespace {

/// From baseline to baseline, in ems. A line by itself is one em high, with its capitals in the middle.
constexpr float LINE_PITCH = 1.22f;
constexpr float SHRINK_STEP = 1;
/// Lets a text fit a box that was made from its own measure.
constexpr float TOLERANCE = 0.01f;
constexpr float UNLIMITED = std::numeric_limits<float>::infinity();
/// A paragraph's last line of no more characters than this reads as left behind.
constexpr int RUNT = 2;
/// Halvings of the measure in the search for the narrowest that keeps a paragraph's lines: to well under a pixel.
constexpr int BALANCING_STEPS = 12;

/// A character with its measures in ems.
struct Cell {
    char32_t character = 0;
    float advance = 0;
    float gap = 0;  ///< Before it, unless it begins a line.
    LineBreak breakAfter = LineBreak::Forbidden;
};

struct Line {
    std::size_t begin = 0, end = 0;
    float width = 0;  ///< In ems, without trailing blanks.
    bool cutsWord = false;
};

bool IsBlank(char32_t character) {
    return character <= U' ' || character == U'\u200B' || character == U'\u3000';
}

bool IsHangul(char32_t character) {
    return character >= U'\uAC00' && character <= U'\uD7A3';
}

float Limit(float side) {
    return side > 0 ? side + TOLERANCE : UNLIMITED;
}

/// The share of the spare room that goes before the text.
template <class Align>
float Share(Align align) {
    return static_cast<float>(align) / 2;
}

class Typesetter {
public:
    Typesetter(std::u32string_view text, const TextFrame& frame, IFonts& fonts) : frame(frame), fonts(fonts) {
        const std::vector<LineBreak> breaks = fonts.FindLineBreaks(text, frame.language->isoCode);
        for (std::size_t i = 0; i < text.size(); ++i) Add(text[i], breaks[i]);
    }

    TextLayout Set() const {
        const float smallest = frame.shrink ? std::min(frame.size, MIN_TEXT_SIZE) : frame.size;
        for (float size = frame.size;; size = std::max(smallest, size - SHRINK_STEP)) {
            const std::vector<Line> lines = BreakLines(size);
            if (!(size > smallest) || Fits(lines, size)) return Place(lines, size);
        }
    }

private:
    void Add(char32_t character, LineBreak breakAfter) {
        Cell cell{.character = character == U'\t' ? U' ' : character, .breakAfter = breakAfter};
        if (cell.character >= U' ') {
            if (!fonts.Advance(cell.character, frame.language->hanStyle)) {
                cell.character = Utf8::REPLACEMENT;
                lacksGlyph = true;
            }
            cell.advance = fonts.Advance(cell.character, frame.language->hanStyle).value_or(0);
        }
        if (!cells.empty()) {
            Cell& previous = cells.back();
            cell.gap = fonts.Kerning(previous.character, cell.character) + frame.tracking;
            // Korean may break anywhere, but reads far better in short texts when its words stay whole.
            const bool isInWord = IsHangul(character) && !IsBlank(previous.character);
            if (isInWord && previous.breakAfter == LineBreak::Allowed) previous.breakAfter = LineBreak::Forbidden;
        }
        cells.push_back(cell);
    }

    Line TakeLine(std::size_t begin, float maxWidth) const {
        Line line{begin, begin};
        Line upToLastBreak = line;
        float pen = -cells[begin].gap;
        while (line.end < cells.size()) {
            const Cell& cell = cells[line.end];
            pen += cell.gap + cell.advance;
            if (!IsBlank(cell.character)) {
                if (pen > maxWidth && line.end > begin) {
                    line.cutsWord = true;
                    return upToLastBreak.end > begin ? upToLastBreak : line;
                }
                line.width = pen;
            }
            ++line.end;
            if (cell.breakAfter == LineBreak::Required) break;
            if (cell.breakAfter == LineBreak::Allowed) upToLastBreak = line;
        }
        return line;
    }

    /// The lines from `begin` to the paragraph's end: a required break, or the end of the text.
    std::vector<Line> BreakParagraph(std::size_t begin, float maxWidth) const {
        std::vector<Line> lines{TakeLine(begin, maxWidth)};
        while (lines.back().end < cells.size() && cells[lines.back().end - 1].breakAfter != LineBreak::Required)
            lines.push_back(TakeLine(lines.back().end, maxWidth));
        return lines;
    }

    int CharactersIn(const Line& line) const {
        return static_cast<int>(std::count_if(cells.begin() + static_cast<std::ptrdiff_t>(line.begin),
                                              cells.begin() + static_cast<std::ptrdiff_t>(line.end),
                                              [](const Cell& cell) { return !IsBlank(cell.character); }));
    }

    /// A paragraph that would end on a character or two is set as narrow as it can be in as many lines, which evens
    /// its lines out and brings words down to keep the last company.
    std::vector<Line> Balanced(std::vector<Line> lines, float maxWidth) const {
        const auto isWhole = [](const std::vector<Line>& set) { return std::ranges::none_of(set, &Line::cutsWord); };
        if (lines.size() < 2 || CharactersIn(lines.back()) > RUNT || !isWhole(lines)) return lines;
        float tooNarrow = 0, wideEnough = maxWidth;
        for (int step = 0; step < BALANCING_STEPS; ++step) {
            const float width = (tooNarrow + wideEnough) / 2;
            const std::vector<Line> tried = BreakParagraph(lines.front().begin, width);
            (tried.size() <= lines.size() && isWhole(tried) ? wideEnough : tooNarrow) = width;
        }
        return BreakParagraph(lines.front().begin, wideEnough);
    }

    std::vector<Line> BreakLines(float size) const {
        const float maxWidth = frame.wrap ? Limit(frame.box.x) / size : UNLIMITED;
        std::vector<Line> lines;
        for (std::size_t begin = 0; begin < cells.size(); begin = lines.back().end) {
            std::vector<Line> paragraph = BreakParagraph(begin, maxWidth);
            if (maxWidth < UNLIMITED) paragraph = Balanced(std::move(paragraph), maxWidth);
            lines.insert(lines.end(), paragraph.begin(), paragraph.end());
        }
        return lines;
    }

    static Vec2 Extent(const std::vector<Line>& lines, float size) {
        if (lines.empty()) return {};
        const float width = std::ranges::max(lines, {}, &Line::width).width;
        return Vec2(width, 1 + LINE_PITCH * static_cast<float>(lines.size() - 1)) * size;
    }

    bool Fits(const std::vector<Line>& lines, float size) const {
        const Vec2 extent = Extent(lines, size);
        return extent.x <= Limit(frame.box.x) && extent.y <= Limit(frame.box.y) &&
               std::ranges::none_of(lines, &Line::cutsWord);
    }

    TextLayout Place(const std::vector<Line>& lines, float size) const {
        const Vec2 extent = Extent(lines, size);
        const Vec2 share(Share(frame.align), Share(frame.verticalAlign));
        TextLayout layout{.size = size,
                          .hanStyle = frame.language->hanStyle,
                          .lineCount = static_cast<int>(lines.size()),
                          .end = (frame.box - Vec2(0, size)) * share + Vec2(0, size / 2),
                          .bounds = {(frame.box - extent) * share, extent},
                          .overflows = lacksGlyph || !Fits(lines, size)};

        float baseline = layout.bounds.min.y + size * (1 + fonts.CapitalHeight()) / 2;
        for (const Line& line : lines) {
            float pen = (frame.box.x - line.width * size) * share.x - cells[line.begin].gap * size;
            for (std::size_t i = line.begin; i < line.end; ++i) {
                pen += cells[i].gap * size;
                if (!IsBlank(cells[i].character)) layout.glyphs.push_back({cells[i].character, i, {pen, baseline}});
                pen += cells[i].advance * size;
            }
            layout.end = {pen, baseline - size * fonts.CapitalHeight() / 2};
            baseline += LINE_PITCH * size;
        }
        return layout;
    }

    const TextFrame& frame;
    IFonts& fonts;
    std::vector<Cell> cells;
    bool lacksGlyph = false;
};

}  // namespace

TextLayout LayOutText(std::u32string_view text, const TextFrame& frame, IFonts& fonts) {
    return Typesetter(text, frame, fonts).Set();
}

}  // namespace sizzlyn
