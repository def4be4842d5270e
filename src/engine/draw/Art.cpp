/*
 * Reads SVG files, takes size, pivot and slices from the root element, and turns the pictures into
 * bitmaps. `Find` parses a file once and hands out a shared `Art`. Rasterising reads the file
 * again by the art's name, and stretches sliced pictures in a second step.
 */
#include "engine/draw/Art.h"

#include <charconv>
#include <map>
#include <vector>

#include "platform/base/Log.h"
#include "platform/storage/Assets.h"

namespace sizzlyn {
namespace {

std::optional<std::string> ReadSvg(std::string_view name) {
    return Assets::Read(fmt::format("art/{}.svg", name));
}

/// The numbers in an attribute of the root element.
std::vector<float> RootNumbers(std::string_view svg, std::string_view attribute) {
    // Without the tag, `find` gives `npos`; the minimum turns that into an empty tag, where
    // `substr` would throw.
    std::string_view tag = svg.substr(std::min(svg.find("<svg"), svg.size()));
    tag = tag.substr(0, tag.find('>'));
    // The leading space keeps "width" from matching the end of "stroke-width".
    const std::string opening = fmt::format(" {}=\"", attribute);
    const std::size_t start = tag.find(opening);
    if (start == std::string_view::npos) return {};

    std::vector<float> numbers;
    const char* end = tag.data() + tag.size();
    for (const char* at = tag.data() + start + opening.size(); at < end;) {
        float number = 0;
        const auto [next, error] = std::from_chars(at, end, number);
        if (error != std::errc()) break;
        numbers.push_back(number);
        // One space separates numbers and anything else ends the list, so "24px" yields 24 and
        // "1,2" yields only 1.
        if (next == end || *next != ' ') break;
        at = next + 1;
    }
    return numbers;
}

std::optional<Art> Load(std::string_view name) {
    const std::string svg = ReadSvg(name).value_or("");
    const auto width = RootNumbers(svg, "width"), height = RootNumbers(svg, "height");
    // Without a width and a height above zero the picture counts as unusable, which `Find` logs.
    if (width.empty() || height.empty() || width[0] <= 0 || height[0] <= 0) return std::nullopt;

    Art art{.name = std::string(name), .size = {width[0], height[0]}};
    const auto pivot = RootNumbers(svg, "data-pivot");
    art.pivot = pivot.size() == 2 ? Vec2(pivot[0], pivot[1]) : art.size / 2.0f;
    // The order is left, top, right, bottom. With any other count of numbers the picture is not
    // sliced.
    if (const auto s = RootNumbers(svg, "data-slice"); s.size() == 4) art.slices = {{s[0], s[1]}, {s[2], s[3]}};
    return art;
}

/// For each of `to` pixels along one axis, which of `from` pixels it shows: the borders as they are, the middle spread.
std::vector<int> SliceMap(int from, int to, int head, int tail) {
    // `middleTo` may be zero or less when the borders fill the target, but then no pixel reaches
    // the branch that divides by it.
    const int middleFrom = std::max(from - head - tail, 0), middleTo = to - head - tail;
    std::vector<int> map(to);
    for (int i = 0; i < to; ++i) {
        // Middle pixels sample at their centres. From 10 to 20 with borders of 3, the middle goes
        // from 4 to 14 pixels: 3 shows 3, 16 shows 3 + 27 * 4 / 28 = 6, and 17 starts the tail at
        // 7.
        const int source = i < head         ? i
                           : i >= to - tail ? from - (to - i)
                                            : head + (2 * (i - head) + 1) * middleFrom / (2 * middleTo);
        // Keeps the index inside the source when borders are larger than it is.
        map[i] = std::clamp(source, 0, from - 1);
    }
    return map;
}

Bitmap Stretch(const Bitmap& source, Size2i size, Size2i head, Size2i tail) {
    const auto columns = SliceMap(source.size.x, size.x, head.x, tail.x);
    Bitmap stretched{size};
    stretched.pixels.reserve(static_cast<std::size_t>(size.x) * size.y);
    for (const int row : SliceMap(source.size.y, size.y, head.y, tail.y))
        for (const int column : columns) stretched.pixels.push_back(source.pixels[row * source.size.x + column]);
    return stretched;
}

}  // namespace

// The returned pointer stays valid, because map entries do not move and none is erased. A failed
// load is remembered too, so the file is not tried again, but each lookup logs the error.
const Art* Art::Find(std::string_view name) {
    // Assets never change while the process runs, so every engine shares what has been read.
    static std::map<std::string, std::optional<Art>, std::less<>> known;
    if (name.empty()) return nullptr;

    auto entry = known.find(name);
    if (entry == known.end()) entry = known.emplace(name, Load(name)).first;
    if (!entry->second) Log::Error("There is no picture \"{}\"", name);
    return entry->second ? &*entry->second : nullptr;
}

std::optional<Bitmap> Art::Rasterise(Size2i pixels, float density) const {
    const std::string svg = ReadSvg(name).value_or("");
    if (!slices) return RasteriseSvg(svg, pixels);

    // Borders that do not fit shrink evenly, so that a short bar keeps its round ends.
    const Vec2 room = Vec2(pixels) / glm::max(slices->topLeft + slices->bottomRight, Vec2(1));
    // With borders of 20 above and 20 below, density 2 and a height of 40, `room.y` is 1, so they
    // are drawn at scale 1 and just fit.
    const float scale = std::min({density, room.x, room.y});
    // The whole picture is drawn at the scale of its borders; `Stretch` then repeats or drops
    // pixels of the middle only.
    const auto source = RasteriseSvg(svg, glm::max(Size2i(glm::round(size * scale)), Size2i(1)));
    if (!source) return std::nullopt;
    return Stretch(*source, pixels, Size2i(slices->topLeft * scale), Size2i(slices->bottomRight * scale));
}

std::optional<Bitmap> Art::RasteriseRows(Size2i pixels, Rows rows) const {
    return RasteriseSvgRows(ReadSvg(name).value_or(""), pixels, rows);
}

}  // namespace sizzlyn
