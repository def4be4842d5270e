/*
 * Checks the decoding of pictures and the drawing of textures on tiny images whose pixels can be
 * written as letters. Letters turns a bitmap into such a string, row after row, with no break
 * between rows. The Renderer fixture draws one quad over blue on a screen of three pixels and
 * reads the result back the same way.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/sdl/SdlRenderer.h"

namespace sizzlyn {
namespace {

constexpr Bitmap::Pixel RED{255, 0, 0, 255}, GREEN{0, 255, 0, 255}, CLEAR{0, 0, 0, 0};
constexpr Color BLUE = Color::Hex(0x0000ff);

/// A letter for each pixel's strongest channel, in lower case when that is well short of full; '.' for transparent.
std::string Letters(const Bitmap& bitmap) {
    std::string letters;
    for (const auto [r, g, b, a] : bitmap.pixels) {
        // Counting as full from 241 up leaves room for rounding. On a tie red wins over green and
        // green over blue; a transparent pixel is '.' whatever its colour.
        const int most = std::max({r, g, b});
        const char* choice = most > 240 ? "RGB" : "rgb";
        letters += a == 0 ? '.' : choice[most == r ? 0 : most == g ? 1 : 2];
    }
    return letters;
}

TEST(Bitmap, AnSvgFillsExactlyTheSizeAskedFor) {
    for (const char* viewBox : {R"(viewBox="0 0 30 70")", ""}) {
        const std::string svg = fmt::format(
            R"(<?xml version="1.0"?><svg width="30" height="70" {}><rect width="15" height="70" fill="#f00"/></svg>)",
            viewBox);
        // The left half is red, so at 4 by 2 each row is "RR..". The picture is stretched to the
        // size, not fitted by its own proportions, with or without a viewBox.
        EXPECT_EQ(Letters(RasteriseSvg(svg, {4, 2}).value()), "RR..RR..");
        // Runs from 1 by 60 to 59 by 2, shapes in which rounding could lose or add a pixel.
        for (int side = 1; side < 60; ++side)
            EXPECT_EQ(RasteriseSvg(svg, {side, 61 - side})->size, Size2i(side, 61 - side));
        EXPECT_FALSE(RasteriseSvg(svg, {0, 5}));
    }
    EXPECT_FALSE(RasteriseSvg("no picture", {4, 4}));
}

TEST(Bitmap, RowsOfAnSvgAreThoseOfTheWholePicture) {
    for (const char* viewBox : {R"(viewBox="0 0 10 40")", ""}) {
        const std::string svg =
            fmt::format(R"(<svg width="10" height="40" {}><rect width="10" height="10" fill="#f00"/>)"
                        R"(<rect y="30" width="10" height="10" fill="#00f"/></svg>)",
                        viewBox);
        // Each of the four rows covers 10 units of the height: the first is red, the last blue,
        // and the two between are empty.
        EXPECT_EQ(Letters(RasteriseSvg(svg, {2, 4}).value()), "RR....BB");
        EXPECT_EQ(Letters(RasteriseSvgRows(svg, {2, 4}, {0, 1}).value()), "RR");
        // The second number is a count, not an end: from row 1 on, three rows. By the same reading
        // {3, 2} below runs past the fourth row and is refused.
        EXPECT_EQ(Letters(RasteriseSvgRows(svg, {2, 4}, {1, 3}).value()), "....BB");
        EXPECT_EQ(RasteriseSvgRows(svg, {3, 40}, {7, 20})->size, Size2i(3, 20));
        for (const Rows outside : {Rows{0, 0}, Rows{-1, 2}, Rows{3, 2}})
            EXPECT_FALSE(RasteriseSvgRows(svg, {2, 4}, outside));
    }
}

TEST(Bitmap, OnlyWholePngsAndJpegsAreDecoded) {
    const std::string png = EncodePng({{3, 1}, {RED, CLEAR, GREEN}});
    EXPECT_EQ(Letters(DecodeImage(png).value()), "R.G");
    // Half a file must yield no picture, not one with its lower part empty.
    EXPECT_FALSE(DecodeImage(png.substr(0, png.size() / 2)));
    EXPECT_FALSE(DecodeImage(R"(<svg width="1" height="1"></svg>)"));
    EXPECT_FALSE(DecodeImage(""));
}

// Draws on a 3 by 1 screen cleared to blue, so what a quad leaves uncovered reads as B.
struct Renderer : testing::Test {
    static constexpr Rect TWO{{0, 0}, {2, 1}};

    std::string Drawn(const ITexture& texture, const Quad& quad, std::optional<Rect> clip = {}) {
        renderer->BeginFrame(BLUE);
        renderer->SetClip(clip);
        renderer->Draw(texture, quad);
        return Letters(renderer->ReadPixels());
    }

    std::unique_ptr<IRenderer> renderer = MakeOffscreenRenderer({3, 1});
};

TEST_F(Renderer, PlacesMirrorsTintsAndClips) {
    const auto texture = renderer->CreateTexture({{2, 1}, {RED, GREEN}});
    // The target starts one pixel to the right, which leaves the first pixel blue.
    EXPECT_EQ(Drawn(*texture, {TWO, {{1, 0}, {2, 1}}}), "BRG");
    EXPECT_EQ(Drawn(*texture, {.source = TWO, .target = TWO, .flipX = true}), "GRB");
    // At alpha 0.3 the blue below keeps 0.7 of 255, about 178: still the strongest channel, but
    // short of full, hence the small letters.
    EXPECT_EQ(Drawn(*texture, {.source = TWO, .target = TWO, .tint = Color{}.WithAlpha(0.3f)}), "bbB");
    EXPECT_EQ(Drawn(*texture, {TWO, TWO}, Rect{{1, 0}, {5, 5}}), "BGB");
    // An empty rectangle hides everything, unlike no rectangle, which clips nothing.
    EXPECT_EQ(Drawn(*texture, {TWO, TWO}, Rect{}), "BBB");
}

TEST_F(Renderer, AnOpaqueTextureBlendsOnceItIsNoLongerOpaque) {
    const auto texture = renderer->CreateTexture({{2, 1}, {RED, GREEN}});
    // The texture was made without transparency, so a renderer may have chosen to copy it without
    // blending. The first pixel is now clear and has to let the blue through.
    texture->Update({{2, 1}, {CLEAR, RED}});
    EXPECT_EQ(Drawn(*texture, {TWO, TWO}), "BRB");
}

TEST_F(Renderer, AnUpdateReplacesEveryRow) {
    const auto texture = renderer->CreateTexture({{3, 2}, {RED, RED, RED, RED, RED, RED}});
    texture->Update({{3, 2}, {GREEN, RED, GREEN, RED, GREEN, RED}});
    const Rect row{{0, 0}, {3, 1}};
    EXPECT_EQ(Drawn(*texture, {row, row}), "GRG");
    // The second row is read by itself, as an update that stopped after the first would leave it
    // red.
    EXPECT_EQ(Drawn(*texture, {{{0, 1}, {3, 1}}, row}), "RGR");
}

}  // namespace
}  // namespace sizzlyn
