/*
 * Checks labels, translations, particles, pictures and videos, mostly by what appears in the
 * window. For that, a screenshot is searched for a colour, and the rectangle around the matching
 * pixels gives the size and place of what was drawn. The translation tests write small text files,
 * replace the global localisation with one that reads them, and compare the labels' plain text
 * before and after a change of language. Things spawned without a canvas are measured in units of
 * 100 pixels.
 */
#include <gmock/gmock.h>

#include "engine/Host.h"
#include "engine/text/Localization.h"
#include "engine/widgets/BitmapImage.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Particles.h"
#include "engine/widgets/VideoPlayer.h"
#include "tests/support/EngineTest.h"

namespace sizzlyn {
namespace {

constexpr Color RED = Color::Hex(0xff0000), BLUE = Color::Hex(0x0000ff);

class GraphicsTest : public EngineTest {
protected:
    /// The part of the window that shows a colour, give or take a little.
    Rect Extent(Color color) {
        // A channel may differ by less than 12 of 255, so the softened pixels at the edge of a
        // shape mostly do not count.
        const auto isNear = [](int byte, float channel) { return std::abs(byte - channel * 255) < 12; };
        const Bitmap shot = Screenshot();
        Rect extent;
        const Bitmap::Pixel* pixel = shot.pixels.data();
        for (int y = 0; y < shot.size.y; ++y) {
            // `pixel` moves on in the loop's header, so `continue` cannot leave it behind x and y.
            // The bitmap is read row by row.
            for (int x = 0; x < shot.size.x; ++x, ++pixel) {
                if (!isNear(pixel->g, color.g) || !isNear(pixel->r, color.r) || !isNear(pixel->b, color.b)) continue;
                // Union starts from an empty rectangle, which is also what the caller gets if no
                // pixel matches.
                extent = extent.Union({{x, y}, {1, 1}});
            }
        }
        return extent;
    }

    void UseTexts(const std::map<std::string, std::string>& files) {
        for (const auto& [name, json] : files) Files::Write(dataDir / "text" / name, json);
        // This replaces the whole localisation, with English as its language, so it belongs before
        // the labels that a test sets.
        Localization::Get() = Localization(dataDir / "text", ENGLISH);
    }
};

TEST_F(GraphicsTest, ALabelFollowsTheLanguageAndFallsBackOnEnglish) {
    UseTexts({{"en/map.json", R"({"keys": "{0}/{1} keys"})"},
              {"en/shop.json", R"({"buy": "Buy"})"},
              {"en/town.json", R"({"town": "Seaside", "welcome": "Welcome to {0}"})"},
              {"fr/map.json", R"({"keys": "<color=#ff0000>{0}</color> clés sur {1}"})"},
              {"fr/shop.json", "[broken"},
              {"fr/town.json", R"({"town": "Bord de mer", "welcome": "Bienvenue à {0}"})"}});
    auto &keys = Spawn<Label>(), &buy = Spawn<Label>(), &overwritten = Spawn<Label>(), &welcome = Spawn<Label>();
    keys.SetKey("keys", 3, 5);
    buy.SetKey("buy");
    overwritten.SetKey("keys", 3, 5);
    // Plain text cuts the label loose from its key: it keeps these words in French, where `keys`
    // changes.
    overwritten.SetText("3/5 keys");
    // The function is called again for each language, so the town inside the sentence is
    // translated along with it.
    welcome.SetWording([] { return Tr("welcome", Tr("town")) + "!"; });
    EXPECT_EQ(keys.PlainText(), "3/5 keys");
    EXPECT_EQ(welcome.PlainText(), "Welcome to Seaside!");

    Localization::Get().SetLanguage(*FindLanguage("French"));
    EXPECT_EQ(keys.PlainText(), "3 clés sur 5");
    // The French file cannot be parsed, so the English word stands in, and the error that is
    // logged names the file.
    EXPECT_EQ(buy.PlainText(), "Buy");
    EXPECT_EQ(overwritten.PlainText(), "3/5 keys");
    EXPECT_EQ(welcome.PlainText(), "Bienvenue à Bord de mer!");
    errors.Expect("shop.json");
}

TEST_F(GraphicsTest, ALabelCountsInTheFormsOfItsLanguage) {
    UseTexts({{"en/quests.json", R"({"wins": "{0, plural, one {Win a level} other {Win # levels}}"})"},
              {"ru/quests.json", R"({"wins": "{0, plural, one {# уровень} few {# уровня} other {# уровней}}"})"}});
    auto &one = Spawn<Label>(), &few = Spawn<Label>(), &many = Spawn<Label>();
    one.SetKey("wins", 1);
    few.SetKey("wins", 3);
    many.SetKey("wins", 1500);
    EXPECT_EQ(one.PlainText(), "Win a level");
    // '#' stands for the number, written as the language writes it: with a comma here and with a
    // no-break space in Russian.
    EXPECT_EQ(many.PlainText(), "Win 1,500 levels");

    Localization::Get().SetLanguage(*FindLanguage("ru"));
    EXPECT_EQ(one.PlainText(), "1 уровень");
    EXPECT_EQ(few.PlainText(), "3 уровня");
    EXPECT_EQ(many.PlainText(), "1\u00A0500 уровней");  // with a space that does not break
    // Russian goes by the last digits, so 21 takes the same form as 1.
    EXPECT_EQ(Tr("wins", 21), "21 уровень");
}

TEST_F(GraphicsTest, AnUnknownKeyIsAnErrorOnlyWithoutAFallback) {
    UseTexts({});
    // A fallback is filled in like a translation and keeps the log quiet, but the key is still
    // noted as unknown.
    EXPECT_EQ(TrOr("soon", "In {0} days", 2), "In 2 days");
    Spawn<Label>().SetKey("nowhere");
    errors.Expect("nowhere");
    EXPECT_EQ(Tr("nowhere"), "nowhere");
    // Each key is listed once, though "nowhere" was asked for twice, and not in the order of
    // asking, since "soon" came first.
    EXPECT_THAT(Localization::Get().UnknownKeys(), testing::ElementsAre("nowhere", "soon"));
}

TEST_F(GraphicsTest, TheStoredLanguageHoldsAtLaunch) {
    // The stored code may be "JP" as well as a code that FindLanguage is given elsewhere, such as
    // "ja". One that means nothing gives English.
    Prefs().SetString(Localization::LANGUAGE_CODE_KEY, "JP");
    EXPECT_EQ(Localization().CurrentLanguage().name, "Japanese");
    Prefs().SetString(Localization::LANGUAGE_CODE_KEY, "??");
    EXPECT_EQ(Localization().CurrentLanguage().name, "English");
}

TEST_F(GraphicsTest, ALabelIsDrawnCentredAndAnewWhenItChanges) {
    auto& label = Spawn<Label>("H");
    label.fontSize = 100;
    label.color = RED;
    const Rect letter = Extent(RED);
    EXPECT_NEAR(letter.size.y, 71, 1.5);
    EXPECT_LE(glm::distance(letter.Centre(), Vec2(960, 540)), 1.5f);

    label.outlineWidth = 6;
    label.outlineColor = BLUE;
    // An outline of 6 adds 6 above and 6 below the letter.
    EXPECT_NEAR(Extent(BLUE).size.y, letter.size.y + 12, 1);

    label.SetText("<color=#0000ff>H</color>");
    // The colour in the markup wins over the label's own, which is still red.
    EXPECT_TRUE(Extent(RED).IsEmpty());

    EXPECT_FALSE(label.Overflows());
    // The box is now about 100 by 20 pixels, too low for this letter.
    label.Owner().size = {1, 0.2f};
    EXPECT_TRUE(label.Overflows());
}

TEST_F(GraphicsTest, ParticlesFlyAndEndWithoutTouchingTheGamesRandomness) {
    // This copies the game's generator. If the particles drew even one number from the original,
    // the two would differ in the last line.
    Random untouched = Rng();
    const ParticleEffect jet{
        .art = {"ui/solid"}, .colors = {RED}, .rate = 20, .direction = {0, 0}, .speed = {400, 400}, .fadeOut = 0};
    auto& particles = Spawn<Particles>(jet);
    Advance(0.5);
    // The first particle has flown 400 * 0.5 = 200 from the centre, and its art reaches 20
    // further. With no fade-out it stays red enough for Extent to find.
    EXPECT_NEAR(Extent(RED).Max().x, 960 + 200 + 20, 2);

    particles.Stop();
    Advance(0.5);
    // Nothing has set out since Stop, so even the last particle is now about 200 from the centre,
    // less 20 for its half width.
    EXPECT_GT(Extent(RED).min.x, 960 + 150);
    Advance(0.6);
    EXPECT_FALSE(particles.IsPlaying());
    EXPECT_EQ(Rng().Next(), untouched.Next());
}

TEST_F(GraphicsTest, ParticlesInTheAirFlyOnAsTheyWereWhenTheEmitterChanges) {
    const ParticleEffect jet{.art = {"ui/solid"},
                             .colors = {RED},
                             .rate = 20,
                             .area = {0, 400},
                             .direction = {0, 0},
                             .speed = {400, 400},
                             .fadeOut = 0};
    auto& particles = Spawn<Particles>(jet);
    Advance(0.5);
    const Rect spread = Extent(RED);

    // As a window that grows narrower does to confetti that rains across it.
    particles.SetEmitter({0, 40}, 60);
    Advance(1.0f / 60);
    // The newly narrowed emitter must not squeeze the particles already in flight: the spread
    // keeps its height, and the right edge moves by one frame's flight, 400 / 60.
    EXPECT_NEAR(Extent(RED).size.y, spread.size.y, 40);
    EXPECT_NEAR(Extent(RED).Max().x, spread.Max().x + 400.0f / 60, 2);

    // Once they have landed, all come from the new emitter.
    Advance(1);
    // The new area is 40 high, and the art adds 20 above and 20 below.
    EXPECT_NEAR(Extent(RED).size.y, 40 + 40, 2);
    EXPECT_NEAR(Extent(RED).Max().x, 960 + 400 + 20, 10);
}

TEST_F(GraphicsTest, ADownloadedPictureKeepsItsShapeAndJunkShowsNothing) {
    auto& image = Spawn<BitmapImage>();
    image.Owner().size = {4, 4};
    ASSERT_TRUE(image.Load(EncodePng({{2, 1}, {{255, 0, 0, 255}, {255, 0, 0, 255}}})));
    // The box is 400 pixels square, and a picture twice as wide as it is high fills its width and
    // half its height.
    EXPECT_EQ(Extent(RED).size, Vec2(400, 200));
    EXPECT_FALSE(image.Load("<html>Not found</html>"));
    // A failed Load also takes away the picture that was there before.
    EXPECT_TRUE(Extent(RED).IsEmpty());
}

TEST_F(GraphicsTest, AVideoPlaysOverAFrozenGameAndLoops) {
    Time::SetScale(0);
    auto& player = Spawn<VideoPlayer>();
    ASSERT_TRUE(player.Play(SIZZLYN_TEST_VIDEO));
    EXPECT_EQ(Extent(RED).size, Vec2(50, 30));
    // The video is over by now, even with game time frozen, and its last frame, the blue one,
    // stays on show.
    Advance(1.2);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(Extent(BLUE).size, Vec2(50, 30));

    // Looping may be switched on after the end: the next frame starts the video again from its
    // first picture.
    player.loop = true;
    Step();
    EXPECT_EQ(Extent(RED).size, Vec2(50, 30));
}

TEST_F(GraphicsTest, AVideoFileMayBeJunkButMayNotNameOtherFiles) {
    const std::string video = Files::Read(SIZZLYN_TEST_VIDEO).value();
    // A video that does play lies next to the junk, so when the list that names it is refused, it
    // is not because the file is missing.
    Files::Write(dataDir / "other.mp4", video);
    auto& player = Spawn<VideoPlayer>();
    for (const std::string& junk : {std::string(), std::string(4096, 'x'), video.substr(0, video.size() / 3),
                                    std::string("ffconcat version 1.0\nfile other.mp4\n")}) {
        Files::Write(dataDir / "ad.mp4", junk);
        EXPECT_FALSE(player.Play(dataDir / "ad.mp4"));
    }
    EXPECT_FALSE(player.Play(dataDir / "missing.mp4"));
}

}  // namespace
}  // namespace sizzlyn
