#include <random>
#include <set>

#include <gmock/gmock.h>

#include "platform/graphics/RetainedRenderer.h"
#include "platform/sdl/SdlRenderer.h"

namespace sizzlyn {
namespace {

using testing::AnyOf;
using testing::Each;
using testing::Eq;

constexpr Size2i WINDOW{48, 32};
constexpr Color SKY = Color::Hex(0x3060c0);

/// Counts what reaches the renderer underneath, and where.
class CountingRenderer final : public IRenderer {
public:
    // Keeps the size alone, since no pixels are drawn here.
    struct Texture final : ITexture {
        Size2i size;
        explicit Texture(Size2i size) : size(size) {}
        Size2i Size() const override { return size; }
        void Update(const Bitmap&) override {}
    };

    Size2i Size() const override { return WINDOW; }
    std::unique_ptr<ITexture> CreateTexture(const Bitmap& bitmap) override {
        return std::make_unique<Texture>(bitmap.size);
    }
    void BeginFrame(Color) override {}
    void SetClip(const std::optional<Rect>& rect) override { clip = rect; }
    void Fill(const Rect&, Color) override { Note(); }
    void Draw(const ITexture&, const Quad&) override { Note(); }
    void DrawTriangles(const ITexture&, std::span<const Vertex>, Color) override { Note(); }
    Bitmap ReadPixels() override { return {}; }
    void Present() override {
        ++presents;
        // No list stands for the whole window, which differs from an empty list: a frame in which
        // nothing changed.
        presented.reset();
    }
    void PresentChanged(std::span<const Rect> changed) override {
        ++presents;
        // Copied, because the span need not outlive the call.
        presented.emplace(changed.begin(), changed.end());
    }

    /// The area of each call since the last time of asking.
    std::vector<Rect> Take() { return std::exchange(calls, {}); }

    int presents = 0;
    /// What the last frame presented anew, or none for all of it.
    std::optional<std::vector<Rect>> presented;

private:
    // Notes the clip, not the shape drawn: the clip is what limits a redraw to the changed part.
    // With no clip the whole window counts.
    void Note() { calls.push_back(clip.value_or(Rect{Vec2(0), Vec2(WINDOW)})); }

    std::optional<Rect> clip;
    std::vector<Rect> calls;
};

TEST(RetainedRenderer, DrawsAgainOnlyWhereTheFrameHasChanged) {
    auto counting = std::make_unique<CountingRenderer>();
    // Taken before the pointer is moved away; it stays valid as long as the retained renderer,
    // which then owns the object.
    CountingRenderer& target = *counting;
    RetainedRenderer renderer(std::move(counting));
    const auto sprite = renderer.CreateTexture({{4, 4}, std::vector<Bitmap::Pixel>(16)});

    const auto show = [&](Vec2 spriteAt, Color shade) {
        renderer.BeginFrame(SKY);
        renderer.Draw(*sprite, {.source = {{0, 0}, {4, 4}}, .target = {spriteAt, {4, 4}}});
        renderer.Fill({{0, 0}, Vec2(WINDOW)}, shade);
        renderer.Present();
        // Taking empties the list, so each call of show returns the draws of its own frame.
        return target.Take();
    };
    const Color dim = Color::Hex(0).WithAlpha(0.5f);
    // Background, sprite and shade make three calls.
    EXPECT_EQ(show({2, 2}, dim).size(), 3u) << "the first frame is drawn whole";
    EXPECT_EQ(show({2, 2}, dim).size(), 0u) << "the same frame again draws nothing";
    // A frame without changes is presented too, though nothing is drawn for it.
    EXPECT_EQ(target.presents, 2);
    // 2.3 and 1.8 both round to 2, the place where the sprite already is.
    EXPECT_EQ(show({2.3f, 1.8f}, dim).size(), 0u) << "nor does a move too small to reach another pixel";

    const std::vector<Rect> moved = show({10, 2}, dim);
    EXPECT_THAT(moved, Each(AnyOf(Eq(Rect{{2, 2}, {4, 4}}), Eq(Rect{{10, 2}, {4, 4}})))) << "where it was and is";
    EXPECT_EQ(moved.size(), 5u) << "the background and the shade in both, and the sprite where it is";
    EXPECT_THAT(target.presented,
                testing::Optional(testing::UnorderedElementsAre(Rect{{2, 2}, {4, 4}}, Rect{{10, 2}, {4, 4}})))
        << "and only those parts go to the screen";
    // The sprite has not moved, but the shade covers the window, so everything beneath it has to
    // be drawn again as well.
    EXPECT_THAT(show({10, 2}, Color::Hex(0).WithAlpha(0.4f)), Each(Eq(Rect{{0, 0}, Vec2(WINDOW)})))
        << "a changed shade is drawn over it all";
}

TEST(RetainedRenderer, DrawsScatteredChangesWithoutTheRoomBetweenThem) {
    auto counting = std::make_unique<CountingRenderer>();
    CountingRenderer& target = *counting;
    RetainedRenderer renderer(std::move(counting));
    const auto spark = renderer.CreateTexture({{2, 2}, std::vector<Bitmap::Pixel>(4)});

    // Sparks along the top and the bottom of the window, more than there are rectangles to draw again.
    const auto show = [&](float shift) {
        // Ten sparks of 2 by 2 in two rows, each moved sideways by the shift.
        renderer.BeginFrame(SKY);
        for (const float y : {2, 26})
            for (const float x : {2, 12, 22, 32, 42})
                renderer.Draw(*spark, {.source = {{0, 0}, {2, 2}}, .target = {{x + shift, y}, {2, 2}}});
        renderer.Present();
        // Several calls share one area, such as the background and a spark, so an area is counted
        // once, known by its corner.
        std::set<std::pair<float, float>> seen;
        float area = 0;
        for (const Rect& clip : target.Take())
            if (seen.emplace(clip.min.x, clip.min.y).second) area += clip.size.x * clip.size.y;
        return area;
    };
    // The first frame is drawn whole and merely gives the next one something to differ from.
    show(0);
    // The limit is 153.6 of 1536 pixels. A spark's old and new places together cover 3 by 2, so
    // ten need about 60. One strip along each row, 43 by 2, would already make 172 and fail.
    EXPECT_LT(show(1), 0.1f * WINDOW.x * WINDOW.y);
}

/// Pixels that differ from their neighbours, so that a picture drawn one pixel off shows it.
Bitmap Pattern(Size2i size, int seed, bool isOpaque) {
    Bitmap bitmap{size};
    for (int i = 0; i < size.x * size.y; ++i) {
        // Neighbours differ by 53 in each channel, wrapping at 256: with seed 0, pixel 0 starts 0,
        // 71, 142 and pixel 1 starts 53, 124, 195. As 53 is odd, a channel repeats only after 256
        // pixels, more than the largest texture here has.
        const auto channel = [&](int k) { return static_cast<std::uint8_t>((i * 53 + seed * 97 + k * 71) % 256); };
        bitmap.pixels.push_back({channel(0), channel(1), channel(2), isOpaque ? std::uint8_t{255} : channel(3)});
    }
    return bitmap;
}

// Gives the column and row of the first pixel that differs, or none when the pictures match. Both
// must have the same size. Alpha is left out of the comparison.
std::optional<Vec2> FirstDifference(const Bitmap& a, const Bitmap& b) {
    const auto same = [](Bitmap::Pixel p, Bitmap::Pixel q) {
        return std::tie(p.r, p.g, p.b) == std::tie(q.r, q.g, q.b);
    };
    const auto [at, _] = std::ranges::mismatch(a.pixels, b.pixels, same);
    if (at == a.pixels.end()) return std::nullopt;
    // Pixels are stored row by row: in a window 48 wide, index 100 is column 4 of row 2.
    const int i = static_cast<int>(at - a.pixels.begin());
    return Vec2(i % a.size.x, i / a.size.x);
}

/// One thing that a frame draws, as the engine would ask for it.
struct Piece {
    enum class Kind { Fill, Copy, Triangles } kind;
    // An index into both Scene::SIZES and Canvas::textures, which are in the same order.
    std::size_t texture;
    // A fill uses just the target and the tint, and triangles just the target's corner and the
    // tint.
    Quad quad;
    std::optional<Rect> clip;
};

// A list of pieces in drawing order, changed at random from frame to frame. The draws all come
// from one generator, so a failing seed can be played again, and adding or reordering a draw
// changes every scene after it.
class Scene {
public:
    explicit Scene(unsigned seed) : random(seed) {
        for (int i = 0; i < 8; ++i) pieces.push_back(Any());
    }

    Piece Any() {
        const std::size_t texture = Pick(SIZES.size());
        // Starting at -6 lets a piece hang over the left or top edge or lie just outside; the far
        // ends reach the window's own size, which is outside too.
        const Vec2 at(Between(-6, WINDOW.x), Between(-6, WINDOW.y)), size(SIZES[texture]);
        // The second chance is taken only when the first fails: 20% fills, 8% triangles and 72%
        // copies.
        Piece piece{.kind = Chance(0.2)   ? Piece::Kind::Fill
                            : Chance(0.1) ? Piece::Kind::Triangles
                                          : Piece::Kind::Copy,
                    .texture = texture,
                    .quad = {.source = {{0, 0}, size}, .target = {at, size}}};
        if (Chance(0.25)) piece.quad.target.size = Vec2(Between(1, 20), Between(1, 20));
        if (Chance(0.1)) piece.quad.clockwiseDegrees = static_cast<float>(Between(1, 359));
        if (Chance(0.1)) piece.quad.flipX = true;
        if (Chance(0.5)) piece.quad.tint = Tint();
        // Sizes start at 0, so some clips are empty, and 30 + 30 reaches beyond the window's 48 by
        // 32.
        if (Chance(0.3)) piece.clip = Rect{Vec2(Between(0, 30), Between(0, 20)), Vec2(Between(0, 30), Between(0, 20))};
        return piece;
    }

    /// A change such as a frame of play brings: something moves, turns, fades, comes, goes or is clipped anew.
    void Change() {
        // Both ends count, so about one frame in four brings no change at all, which is the case
        // where nothing should be redrawn.
        for (int changes = Between(0, 3); changes > 0; --changes) {
            const std::size_t which = Pick(pieces.size());
            switch (Between(0, 6)) {
                case 0: pieces[which].quad.target.min += Vec2(Between(-3, 3), Between(-3, 3)); break;
                case 1: pieces[which].quad.tint = Tint(); break;
                // Put in before another piece, so it may lie under pieces that have not changed
                // themselves.
                case 2: pieces.insert(pieces.begin() + static_cast<long>(which), Any()); break;
                case 3:
                    // At least one piece stays, because Pick cannot choose from none.
                    if (pieces.size() > 1) pieces.erase(pieces.begin() + static_cast<long>(which));
                    break;
                case 4: pieces[which].clip = Any().clip; break;
                // Changes nothing but the drawing order, which shows where the two overlap. Both
                // picks may hit the same piece.
                case 5: std::swap(pieces[which], pieces[Pick(pieces.size())]); break;
                // The angle is not wrapped, so it can grow beyond 360.
                default: pieces[which].quad.clockwiseDegrees += 7; break;
            }
        }
    }

    // The count must be at least 1: for 0, count - 1 would wrap round to the largest number.
    std::size_t Pick(std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(random); }
    int Between(int low, int high) { return std::uniform_int_distribution(low, high)(random); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(random); }
    // Quarters from 0 to 1 are exact in a float, and both ends are among them.
    Color Tint() { return {1, Between(0, 4) / 4.0f, 1, Between(0, 4) / 4.0f}; }

    static constexpr std::array SIZES{Size2i(6, 4), Size2i(5, 5), Size2i(12, 9), Size2i(1, 1)};
    std::vector<Piece> pieces;
    std::mt19937 random;
};

/// The same textures in a renderer.
struct Canvas {
    explicit Canvas(std::unique_ptr<IRenderer> made) : renderer(std::move(made)) {
        // The textures at even places are opaque and the others partly see-through, so both ways
        // of drawing occur.
        for (std::size_t i = 0; i < Scene::SIZES.size(); ++i)
            textures.push_back(renderer->CreateTexture(Pattern(Scene::SIZES[i], int(i), i % 2 == 0)));
    }

    void Draw(const Piece& piece) {
        // Set for each piece, also when it has none, or the clip of the piece before would still
        // hold.
        renderer->SetClip(piece.clip);
        const ITexture& texture = *textures[piece.texture];
        const Vec2 corner = piece.quad.target.min;
        switch (piece.kind) {
            case Piece::Kind::Fill: renderer->Fill(piece.quad.target, piece.quad.tint); break;
            case Piece::Kind::Copy: renderer->Draw(texture, piece.quad); break;
            case Piece::Kind::Triangles:
                renderer->DrawTriangles(texture,
                                        std::array{Vertex{corner, {0, 0}}, Vertex{corner + Vec2(9, 2), {1, 0}},
                                                   Vertex{corner + Vec2(3, 8), {0, 1}}},
                                        piece.quad.tint);
                break;
        }
    }

    // Declared before the textures, so that they are destroyed while their renderer still exists.
    std::unique_ptr<IRenderer> renderer;
    std::vector<std::unique_ptr<ITexture>> textures;
};

TEST(RetainedRenderer, EveryFrameLooksAsIfItWereDrawnWhole) {
    for (unsigned seed = 1; seed <= 10; ++seed) {
        Scene scene(seed);
        Canvas retained(std::make_unique<RetainedRenderer>(MakeOffscreenRenderer(WINDOW)));
        Canvas whole(MakeOffscreenRenderer(WINDOW));
        // The seeds of later patterns start at 11, clear of 0 to 3, which the canvases begin with.
        int patterns = 10;
        for (int frame = 0; frame < 300; ++frame) {
            scene.Change();
            // True for frames 49, 99 and so on: the background changes for a single frame and then
            // changes back.
            const bool isDusk = frame % 50 == 49;
            // Now and then a texture changes or goes while the frame is drawn, after being drawn and before.
            const std::size_t changing = scene.Chance(0.1) ? scene.Pick(scene.pieces.size()) : scene.pieces.size();
            // When no texture is to change, the index is one past the last piece, which the loop
            // below does not reach; 0 is then just a valid place to read a size from.
            const std::size_t textureChanging = changing < scene.pieces.size() ? scene.pieces[changing].texture : 0;
            const Bitmap changed = Pattern(Scene::SIZES[textureChanging], ++patterns, scene.Chance(0.5));
            // Every random choice is made before the loop over the canvases; a draw inside it
            // would give the two different frames.
            const bool goes = scene.Chance(0.3);

            for (Canvas* canvas : {&retained, &whole}) {
                canvas->renderer->BeginFrame(isDusk ? Color::Hex(0x402010) : SKY);
                for (std::size_t i = 0; i < scene.pieces.size(); ++i) {
                    canvas->Draw(scene.pieces[i]);
                    // Pieces up to this one show the old pixels and later ones with the same
                    // texture the new. A renderer that puts off its drawing must still show the
                    // old ones where they were asked for.
                    if (i != changing) continue;
                    auto& texture = canvas->textures[textureChanging];
                    if (goes) {
                        // The assignment destroys the old texture in the middle of a frame that
                        // has already drawn it.
                        texture = canvas->renderer->CreateTexture(changed);
                    } else {
                        texture->Update(changed);
                    }
                }
            }
            // The frame is read back without being presented, so reading has to bring the picture
            // up to date. The test stops at the first difference, since later frames build on the
            // wrong picture.
            ASSERT_EQ(FirstDifference(retained.renderer->ReadPixels(), whole.renderer->ReadPixels()), std::nullopt)
                << "seed " << seed << ", frame " << frame;
        }
    }
}

}  // namespace
}  // namespace sizzlyn
