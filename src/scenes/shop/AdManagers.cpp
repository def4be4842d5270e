/*
 * Sets up the ads manager with its mediation object, and defines the look of the test ad.
 * AddAdManagers hands AddTestAd over as a template, so the ad's screen is built when the presenter
 * asks for it.
 */
#include "scenes/shop/AdManagers.h"

#include "engine/draw/ColorFill.h"
#include "engine/input/BackKeyBlocker.h"
#include "engine/input/TapBlocker.h"
#include "scenes/kit/Kit.h"
#include "shop/ads/AdTokens.h"
#include "shop/ads/AdsController.h"
#include "shop/ads/IronsourceAdsController.h"
#include "shop/ads/TestAdPanel.h"

namespace sizzlyn {
namespace {

using namespace Kit;

constexpr Color TEST_CARD = Color::Hex(0x27304a);

TestAdPanel& AddTestAd(Object& parent) {
    Object& screen = AddScreen(parent, "TestAd");
    // The game goes on underneath, and may well start loading a scene.
    screen.layer = Layer::LOADING + 1;
    // The two blockers keep taps and the back key from reaching the game that runs on below the
    // ad.
    screen.Add<TapBlocker>();
    screen.Add<BackKeyBlocker>();
    screen.Add<ColorFill>(TEST_CARD);
    Animate(screen, Motion::FADE_IN);
    auto& ad = screen.Add<TestAdPanel>();

    AddRays(screen, {0, 150, 760, 760}, Palette::BLUE);
    Object& picture = AddPicture(screen, "Picture", {0, 160, 340, 340}, "icons/video").Owner();
    Animate(picture, Motion::BOB);
    // Just the picture counts as a click on the ad. The close button has a handler of its own, and
    // taps elsewhere on the screen have none.
    MakeTappable(picture, Call<&TestAdPanel::OnClickAd>(ad));
    AddText(screen, "Title", {0, -100, 1400, 130}, "test_ad_title", PRIZE.Sized(96));
    AddText(screen, "Message", {0, -205, 1400, 70}, "test_ad_message", BODY.Colored(Palette::CREAM));
    const BarParts bar = AddBar(screen, "Progress", {0, -340, 900, 76}, {.text = Plain("")});
    ad.progress = bar.fill;
    ad.statusText = bar.label;
    AddCloseButton(screen, {Anchors::TOP_RIGHT, -90, -84}, Call<&TestAdPanel::OnClickClose>(ad));
    return ad;
}

}  // namespace

AdsController& AddAdManagers(Object& parent, const AdTokens& tokens) {
    auto& ads = parent.AddChild("AdsController").Add<AdsController>();
    ads.tokens = tokens;
    // The mediation and the test ad's presenter share one object below the manager, so the manager
    // can find both there.
    Object& mediation = ads.Owner().AddChild("Mediation");
    mediation.Add<IronsourceAdsController>().appKey = tokens.mediationAppKey;
    mediation.Add<TestAdPresenter>().panelTemplate = AddTestAd;
    return ads;
}

}  // namespace sizzlyn
