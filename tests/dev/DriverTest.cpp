/*
 * Tests the Driver that plays the game from code: what it sees, what it can tap, how it passes
 * time, and how it restarts or quits. Each test starts from a staged canvas with a button wired to
 * a Bell, which counts rings, frames and quits in Prefs. The tests steer through the Driver and
 * read those counts back.
 */
#include <gmock/gmock.h>

#include "engine/Host.h"
#include "engine/input/TapBlocker.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/widgets/Label.h"
#include "tests/support/Journey.h"

namespace sizzlyn {

// The counts go to Prefs and not to fields, because they must outlast the component when the game
// restarts.
class Bell final : public Component {
public:
    void Ring() { Prefs().SetInt("rings", Prefs().GetInt("rings") + 1); }

private:
    void OnUpdate() override { Prefs().SetInt("frames", Prefs().GetInt("frames") + 1); }
    void OnAppQuit() override { Prefs().SetInt("quits", Prefs().GetInt("quits") + 1); }
};

namespace {

Object& AddButton(Object& parent, std::string name, Vec2 position, Action action) {
    Object& button = parent.AddChild(std::move(name), position);
    button.size = {200, 100};
    button.Add<Button>(std::move(action));
    return button;
}

/// Half the canvas's size, with a bell's button in the middle.
struct Driving : Journey {
    Driving() : Journey({.app = {.size = {960, 540}}}) { StageBell(); }

    // Also called after a restart, which leaves the game at its first scene with no bell to hear a
    // quit; it renews the canvas pointer too.
    void StageBell() {
        game.Stage([this](Object& root) {
            canvas = &root.AddChild("Canvas");
            canvas->Add<Canvas>(CanvasKind::Overlay);
            AddButton(*canvas, "Bell", {0, 0}, Call<&Bell::Ring>(root.Add<Bell>()));
        });
    }

    Object* canvas = nullptr;
};

TEST_F(Driving, TheViewListsOnlyWhatCanBeSeen) {
    Object& title = canvas->AddChild("Title", Vec2(0, 300));
    title.size = {60, 40};
    title.Add<Label>("<color=#ff0000>Far</color> too long for this");
    AddButton(*canvas, "Off", {0, 0}, {}).SetActive(false);
    AddButton(*canvas, "Faded", {400, 0}, {}).opacity = 0;
    AddButton(*canvas, "Outside", {2000, 0}, {});
    Object& list = canvas->AddChild("List", Vec2(-600, 0));
    list.size = {300, 300};
    list.clipsChildren = true;
    // The list spans -150 to 150 in height. Peeking spans 120 to 220 and shows its lowest 30
    // units; the next one spans 250 to 350 and shows nothing.
    AddButton(list, "Peeking", {0, 170}, {});
    AddButton(list, "Scrolled away", {0, 300}, {});

    const View view = game.Look();
    std::vector<std::string> paths;
    for (const Node& node : view.nodes) {
        if (node.path.starts_with("Stage/Canvas/")) paths.push_back(node.path.substr(node.path.rfind('/') + 1));
    }
    EXPECT_THAT(paths, testing::ElementsAre("Bell", "Title", "List", "Peeking"));
    // The window is half the canvas's size, so 200 by 100 becomes 100 by 50 around the middle at
    // 480, 270, and the corner lies at 430, 245.
    EXPECT_EQ(view.TappableFor("Bell::Ring")->rect, (Rect{{430, 245}, {100, 50}}));
    EXPECT_FALSE(view.AtPath("List/Peeking")->IsTappable());
    EXPECT_TRUE(view.WithText("Far too long for this")->text->overflows);
}

TEST_F(Driving, AControlIsTappedOnlyOnceNothingCoversIt) {
    auto& blocker = canvas->AddChild("Popup").Add<TapBlocker>();
    game.Tap({480, 270});
    EXPECT_THROW(game.TapAction("Bell::Ring"), DriverError);
    EXPECT_EQ(Prefs().GetInt("rings"), 0);

    blocker.Owner().DestroyAfter(2);
    // TapPath waits for the cover to go, so it succeeds where TapAction gave up.
    game.TapPath("Canvas/Bell");
    EXPECT_EQ(Prefs().GetInt("rings"), 1);
}

TEST_F(Driving, InTheBackgroundTheClockRunsButNoFrames) {
    const DateTime start = Host().clock->UtcNow();
    Prefs().DeleteKey("frames");
    game.Advance(0.1);
    game.SetPaused(true);
    game.Advance(60);
    EXPECT_THROW(game.Back(), DriverError);

    // Six frames are 0.1 s at 60 a second; the 60 s in the background add none.
    EXPECT_EQ(Prefs().GetInt("frames"), 6);
    EXPECT_NEAR(Host().clock->UtcNow().SecondsSince(start), 60.1, 1e-6);
}

TEST_F(Driving, AFrameWaitsForItsRequests) {
    HttpResponse answer;
    Host().http->Send({.url = "http://127.0.0.1:1"},
                      [&answer](HttpResponse response) { answer = std::move(response); });
    game.Step();
    EXPECT_NE(answer.error, "");
}

TEST_F(Driving, ARestartKeepsFilesKeyringAndClockAndOnlyAQuitRunsQuitHooks) {
    const DateTime start = Host().clock->UtcNow();
    Host().secrets->Set("token", "abc");
    game.Restart(Driver::Ending::Quit, 3600);
    EXPECT_EQ(game.Look().scene, "Splash");
    StageBell();
    // A bell has to be present here, or the kill could not show that it runs no quit hook.
    game.Restart(Driver::Ending::Kill);

    EXPECT_EQ(Prefs().GetInt("quits"), 1);
    EXPECT_EQ(Host().secrets->Get("token"), "abc");
    EXPECT_NEAR(Host().clock->UtcNow().SecondsSince(start), 3600, 1);
}

TEST_F(Driving, TheGameCanQuitByItself) {
    AddButton(*canvas, "Exit", {400, 0}, {"Exit", QuitApp});
    game.TapAction("Exit");
    EXPECT_TRUE(game.HasQuit());
    EXPECT_EQ(Prefs().GetInt("quits"), 1);
    EXPECT_THROW(game.Advance(1), DriverError);
}

}  // namespace
}  // namespace sizzlyn
