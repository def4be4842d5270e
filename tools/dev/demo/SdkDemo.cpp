/*
 * Builds a scene for trying out the SDK by hand, with a log console on the left and three rows of
 * buttons on the right. `OpenSdkDemo` hands `BuildSdkDemo` to the driver, which stages it. The
 * buttons call methods of sample components that sit under the scene's root, apart from the panel
 * that shows the buttons.
 */
#include "tools/dev/demo/SdkDemo.h"

#include "engine/scene/Find.h"
#include "scenes/backend/InhouseAds.h"
#include "scenes/kit/Kit.h"
#include "sdk/ads/inhouse/AdInhouseController.h"
#include "sdk/demo/JsonController.h"
#include "sdk/demo/KroAdsEventController.h"
#include "sdk/demo/KroCheckUpdate.h"
#include "sdk/demo/KroDurationSample.h"
#include "sdk/demo/KroSample.h"
#include "sdk/demo/SampleAdsControllers.h"
#include "sdk/demo/TestAdsController.h"
#include "tools/dev/demo/DemoConsole.h"

namespace sizzlyn {
namespace {

using namespace Kit;

constexpr int CONSOLE_ROWS = 17;
constexpr Vec2 BUTTON_SIZE{240, 104};

void AddAdRouter(Object& root) {
    Object& router = root.AddChild("Ads");
    router.Add<CustomAdsController>().adInhouseController = Find<AdInhouseController>();
    router.AddChild("FirstMediation").Add<SampleIronSourceAdsController>();
    router.AddChild("SecondMediation").Add<SampleMAXAdsController>();
}

void AddConsole(Object& panel) {
    Object& well = AddInset(panel, "Console", {-385, -25, 930, 750});
    auto& console = well.Add<DemoConsole>();
    // The 17 rows step down by 42, from -40 to -712, within the well's height of 750. They are
    // added from the top because the console puts its oldest line in the first.
    for (int row = 0; row < CONSOLE_ROWS; ++row) {
        Label& line =
            AddText(well, "Line", {Anchors::TOP, 0, -40 - 42 * row, 890, 42}, Plain(""), SMALL.Sized(26).Left());
        // A long line must keep to its own row and not run into the next.
        line.wrap = false;
        console.rows.emplace_back(line);
    }
}

struct DemoButton {
    const char* text;
    Action action;
};

// The heading stands 92 above the buttons' middle. Buttons are 240 wide with gaps of 14, so their
// x runs 230, 484, 738. The list is taken by value so that each action can be moved out of it.
void AddButtons(Object& panel, const char* heading, float y, Skin skin, std::vector<DemoButton> buttons) {
    AddText(panel, "Heading", {480, y + 92, 740, 56}, Plain(heading), HEADING.Sized(40).Left());
    float x = 230;
    for (DemoButton& button : buttons) {
        AddButton(panel, button.text, {Vec2(x, y), BUTTON_SIZE},
                  {.text = Plain(button.text), .skin = skin, .onClick = std::move(button.action)});
        x += BUTTON_SIZE.x + 14;
    }
}

void AddSamples(Object& root, Object& panel) {
    Object& samples = root.AddChild("Samples");
    // These three have no buttons here: being in the scene is all that is asked of them.
    samples.Add<KroCheckUpdate>();
    samples.Add<JsonController>();
    samples.Add<KroAdsEventController>();

    auto& tour = samples.Add<KroSample>();
    // The rows of buttons are 225 apart, at 225, 0 and -225.
    AddButtons(panel, "Ranking events", 225, Skin::Blue,
               {{"Score", Call<&KroSample::SendProgressScore>(tour)},
                {"Events", Call<&KroSample::ShowActiveEvents>(tour)},
                {"Claim", Call<&KroSample::ClaimFinishedEvents>(tour)}});

    auto& task = samples.Add<KroDurationSample>();
    AddButtons(panel, "A timed task", 0, Skin::Green,
               {{"Start", Call<&KroDurationSample::LogTask>(task, TaskQuestStatus::start)},
                {"Ready", Call<&KroDurationSample::LogTask>(task, TaskQuestStatus::candone)},
                {"Done", Call<&KroDurationSample::LogTask>(task, TaskQuestStatus::done)}});

    auto& ads = samples.Add<TestAdsController>();
    AddButtons(panel, "In-house ads", -225, Skin::Purple,
               {{"Image", Call<&TestAdsController::ShowInterstitial>(ads)},
                {"Video", Call<&TestAdsController::ShowVideoAds>(ads)}});
    // Fills the third column, at the x of 738 where a third button would stand, as this row has
    // only two.
    AddAdIcon(panel, {738, -260});
}

void BuildSdkDemo(Object& root) {
    Object& canvas = AddCanvas(root);
    AddBackdrop(canvas, "splash/street");
    Object& panel = AddPanel(canvas, {.title = Plain("Client SDK"), .size = {1800, 920}, .ribbon = Skin::Blue});
    // Before the samples, so that the console's listener is already in place for whatever they log
    // from the moment they are added.
    AddConsole(panel);
    AddAdRouter(root);
    AddSamples(root, panel);
}

}  // namespace

void OpenSdkDemo(Driver& game) {
    game.Stage(BuildSdkDemo);
}

}  // namespace sizzlyn
