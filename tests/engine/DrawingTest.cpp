/*
 * Tests what reaches the screen, largely by reading pixels back from screenshots: drawing order,
 * anchors, partial fills, the texture cache, animators and skeletons. The expected numbers depend
 * on two scales. One world unit is 100 canvas pixels, and the window is 1920 by 1080 with y
 * running down, while canvas and world have y running up. The cache tests rely on a counter of
 * rasterised pixels, which shows work that the picture itself cannot.
 */
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "engine/draw/Art.h"
#include "engine/draw/ColorFill.h"
#include "engine/draw/Image.h"
#include "engine/draw/Screen.h"
#include "engine/draw/TextureCache.h"
#include "engine/ui/Canvas.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/storage/Assets.h"
#include "tests/support/EngineTest.h"

namespace sizzlyn {
namespace {

struct DrawingTest : EngineTest {
    static Object& AddSquare(Object& parent, Vec3 position, float side, std::uint32_t rgb) {
        Object& square = parent.AddChild("Square", position);
        square.size = Vec2(side);
        square.Add<ColorFill>(Color::Hex(rgb));
        return square;
    }

    /// The colour at a point given in canvas pixels from the middle.
    std::uint32_t ColourAt(int x, int y) {
        const Bitmap shot = Screenshot();
        // Rows count from the top while y points up, hence the minus. In a 1920 by 1080 picture
        // the point 20, 20 is row 520, column 980.
        const Bitmap::Pixel pixel = shot.pixels[(shot.size.y / 2 - y) * shot.size.x + shot.size.x / 2 + x];
        return pixel.r << 16 | pixel.g << 8 | pixel.b;
    }
};

TEST_F(DrawingTest, OverlayBeatsLayerBeatsDepthBeatsTreeOrder) {
    // Each square is wider than those meant to cover it, so a band of it stays in sight: by rank,
    // the half widths are 10, 50, 100, 150 and 200 pixels. The colour is the expected rank. Ranks
    // 4 and 5 share depth 0, so the one added later wins.
    AddSquare(Spawn<Canvas>(CanvasKind::Overlay).Owner(), {0, 0, 9}, 20, 0x000001);
    AddSquare(Root(), {0, 0, 5}, 1, 0x000002).layer = 1;
    AddSquare(Root(), {0, 0, -1}, 2, 0x000003);
    AddSquare(Root(), {0, 0, 0}, 4, 0x000005);
    AddSquare(Spawn<Canvas>(CanvasKind::Camera).Owner(), {0, 0, 0}, 300, 0x000004);

    std::uint32_t expected = 0;
    for (const int x : {0, 40, 90, 140, 190}) EXPECT_EQ(ColourAt(x, 0), ++expected);
}

TEST_F(DrawingTest, AnchorsHoldToTheEdgesAndPositionsRoundTrip) {
    Object& corner = Spawn<Canvas>(CanvasKind::Camera).Owner().AddChild("Corner", {-60, -40});
    corner.anchors = Anchors::TOP_RIGHT;
    // The corner is 960 - 60 and 540 - 40 pixels from the middle, thus 9, 5 in world units.
    EXPECT_LT(glm::distance(corner.Position(), Vec3(9, 5, 0)), 1e-4);

    corner.rotation = 30;
    // With a turn and a mirrored scale on the parent, SetPosition has to undo the whole transform
    // to find the local position.
    corner.scale = {-2, 2};
    Object& child = corner.AddChild("Child");
    child.SetPosition({1, 2, 3});
    EXPECT_LT(glm::distance(child.Position(), Vec3(1, 2, 3)), 1e-4);
    EXPECT_LT(glm::distance(WindowRectOf(child).Centre(), Vec2(1060, 340)), 1e-2);
}

TEST_F(DrawingTest, FillsShowTheirShareAndGreyHasNoColour) {
    AddSquare(Root(), {0, 0, 1}, 9, 0x000000);
    Image& coin = Spawn<Image>("icons/coin");

    coin.fill = Image::Fill::Radial;
    // 0.3 of a turn is 108 degrees, enough for the point in the upper right but not for those in
    // the lower right and upper left.
    coin.fillAmount = 0.3f;
    EXPECT_NE(ColourAt(20, 20), 0u);
    EXPECT_EQ(ColourAt(10, -30), 0u);
    EXPECT_EQ(ColourAt(-20, 20), 0u);

    coin.fill = Image::Fill::Vertical;
    coin.fillAmount = 0.5f;
    coin.Owner().isGrey = true;
    EXPECT_EQ(ColourAt(0, 20), 0u);
    const std::uint32_t grey = ColourAt(0, -20);
    EXPECT_NE(grey, 0u);
    // Grey means three equal channels, so the lowest byte is repeated: 0x5a gives 0x5a5a5a.
    EXPECT_EQ(grey, (grey & 0xff) * 0x010101);
}

TEST_F(DrawingTest, ArtCountsAsRasterisedOnceAndNotWhenItIsDrawnFromTheCache) {
    const TextureCache& textures = *Engine::Get().textures;
    Spawn<Image>("icons/coin");
    const std::int64_t before = textures.RasterisedPixels();
    Screenshot();
    const std::int64_t once = textures.RasterisedPixels() - before;
    EXPECT_GT(once, 0);
    Screenshot();
    EXPECT_EQ(textures.RasterisedPixels() - before, once);
}

TEST(TextureCache, ALargePictureCutIntoStripsLooksAsIfDrawnWhole) {
    constexpr Size2i SIZE{640, 360};
    const std::unique_ptr<IRenderer> renderer = MakeOffscreenRenderer(SIZE);
    const auto shown = [&](const ITexture& texture) {
        renderer->BeginFrame(Color::Hex(0));
        renderer->Draw(texture, {.source = {{0, 0}, Vec2(SIZE)}, .target = {{0, 0}, Vec2(SIZE)}});
        return renderer->ReadPixels();
    };
    const Art& art = *Art::Find("splash/street");
    const Bitmap whole = shown(*renderer->CreateTexture(art.Rasterise(SIZE, 0).value()));

    TextureCache textures(*renderer);
    const TextureCache::Look look{.art = &art, .pixels = SIZE};
    textures.Request(look);
    // This call rasterises what was requested, so the Get below must add nothing to the count.
    textures.KeepOnlyRequested();
    const std::int64_t rasterised = textures.RasterisedPixels();
    const Bitmap cut = shown(*textures.Get(look));
    EXPECT_EQ(textures.RasterisedPixels(), rasterised);
    EXPECT_EQ(rasterised, SIZE.x * SIZE.y);

    // Where strips meet, an edge can fall on the other side of a subsample.
    int unlike = 0;
    for (std::size_t i = 0; i < whole.pixels.size(); ++i) {
        const auto [r, g, b, a] = whole.pixels[i];
        const auto [r2, g2, b2, a2] = cut.pixels[i];
        unlike += std::max({std::abs(r - r2), std::abs(g - g2), std::abs(b - b2)}) > 8;
    }
    // Of 230,400 pixels, fewer than 230 may differ by more than 8 in a channel.
    EXPECT_LT(unlike, SIZE.x * SIZE.y / 1000);
}

TEST_F(DrawingTest, PreparedArtIsRasterisedOnceAtEachSizeAndWhatIsNoLongerRequestedIsFreed) {
    // More looks than the cores that rasterise them may hold at once.
    constexpr int SIZES = 25;
    TextureCache textures(*platform.renderer);
    std::vector<TextureCache::Look> looks;
    std::int64_t pixels = 0;
    for (const std::string_view name : {"icons/coin", "icons/arrow_up", "icons/arrow_down", "icons/arrow_left"}) {
        for (int i = 1; i <= SIZES; ++i) {
            looks.push_back({.art = Art::Find(name), .pixels = {i, 2 * i}});
            // A look of i by 2i has 2 * i * i pixels, so 25 sizes of four pictures add up to
            // 44,200.
            pixels += 2 * i * i;
            textures.Request(looks.back());
        }
    }
    textures.KeepOnlyRequested();
    EXPECT_EQ(textures.RasterisedPixels(), pixels);
    for (const TextureCache::Look& look : looks) {
        const ITexture* texture = textures.Get(look);
        ASSERT_TRUE(texture);
        EXPECT_EQ(texture->Size(), look.pixels);
    }
    EXPECT_EQ(textures.RasterisedPixels(), pixels);

    textures.Request(looks[0]);
    textures.KeepOnlyRequested();
    textures.Get(looks[0]);
    textures.Get(looks[1]);
    // The first look was kept and costs nothing; the second, 2 by 4, was freed and is rasterised
    // anew for 8 pixels.
    EXPECT_EQ(textures.RasterisedPixels(), pixels + 2 * 2 * 2);
}

TEST_F(DrawingTest, AnAnimatorMovesWhatIsSeenAndGoesOnToItsNextState) {
    // Static, because the animator lives in the fixture's engine until after the test body ends.
    // The track for Absent matches no child and must do no harm.
    static const AnimationSet SET = AnimationSet::Parse("test", R"({"clips": {
        "Appear": {"duration": 1, "next": "Idle", "tracks": {"Square": {"x": [[0, 0], [1, 200]]}, "Absent": {}}},
        "Idle": {"duration": 1, "loop": true}}})");
    Animator& animator = Spawn<Animator>(SET);
    const Object& square = AddSquare(animator.Owner(), {1, 0, 0}, 1, 0);
    animator.Play("Appear");
    Advance(0.5);
    EXPECT_NEAR(WindowRectOf(square).Centre().x, 960 + 100 + 100, 0.1);
    // The animation shifts what is drawn and leaves the object's own position alone.
    EXPECT_EQ(square.Position().x, 1);

    Advance(0.6);
    EXPECT_EQ(animator.State(), "Idle");
    EXPECT_NEAR(WindowRectOf(square).Centre().x, 960 + 100, 0.1);
    animator.Play("Vanish");
    errors.Expect("no clip \"Vanish\"");
}

TEST_F(DrawingTest, ASkeletonCompletesOnceACycleAtItsOwnSpeed) {
    static const AnimationSet SET = AnimationSet::Parse("test", R"({
        "bones": [{"name": "hand", "parent": "arm", "x": 100, "sprite": "it"}, {"name": "arm", "rotation": 90}],
        "skins": {"default": {"it": "icons/coin"}}, "clips": {"wave": {"duration": 1}}})");
    Skeleton& puppet = Spawn<Skeleton>(SET);
    // The hand is listed before its parent, which must not matter. The arm's turn of 90 degrees
    // carries the hand's x of 100 round to y.
    EXPECT_LT(glm::distance(puppet.Bounds().Centre(), Vec2(0, 100)), 1e-3);

    int completions = 0;
    puppet.onComplete.Connect(puppet, [&](const std::string&) { ++completions; });
    puppet.Play("wave", true, 2);
    Advance(1.6);
    // 1.6 s at double speed are 3.2 cycles of 1 s, so three are complete.
    EXPECT_EQ(completions, 3);
    puppet.Play("wave", false);
    Advance(3);
    EXPECT_EQ(completions, 4);
}

TEST_F(DrawingTest, EveryPictureAndAnimationCanBeRead) {
    // Cuts off the ending and then the first folder, because pictures and animations are looked up
    // by names such as icons/coin.
    const auto nameOf = [](const std::string& file) {
        return file.substr(0, file.rfind('.')).substr(file.find('/') + 1);
    };
    for (const std::string& file : Assets::List("art"))
        if (const Art* art = Art::Find(nameOf(file))) {
            EXPECT_TRUE(art->Rasterise({8, 8}, 0.1f)) << file;
        }
    for (const std::string& file : Assets::List("animations"))
        for (const auto& [name, skin] : AnimationSet::Named(nameOf(file)).skins)
            for (const auto& [sprite, picture] : skin) Art::Find(picture.art);
}

}  // namespace
}  // namespace sizzlyn
