/*
 * Builds the maker's full-screen image and video ads and the small ad icon, and binds their
 * controls to the ad components. AddInhouseAds shows nothing itself: it stores AddImageAd and
 * AddVideoAd in the controller as templates. Both begin with the same covering screen, add their
 * creative and then the shared controls, so the controls come after the creative among the
 * screen's children.
 */
#include "scenes/backend/InhouseAds.h"

#include "engine/draw/ColorFill.h"
#include "engine/input/BackKeyBlocker.h"
#include "engine/input/TapBlocker.h"
#include "scenes/kit/Kit.h"
#include "sdk/ads/inhouse/AdInhouseController.h"
#include "sdk/ads/inhouse/KroAdsIcon.h"
#include "sdk/ads/inhouse/KroInterstitialAds.h"
#include "sdk/ads/inhouse/KroVideoAds.h"

namespace sizzlyn {
namespace {

using namespace Kit;

/// The game goes on underneath an ad, and may well start loading a scene.
constexpr int AD_LAYER = Layer::LOADING + 1;

// `place` has to carry a size of its own, as the text's margins are taken from it and not from the
// finished picture.
void AddAdTag(Object& parent, const Place& place, float textSize) {
    Object& tag = AddPicture(parent, "Tag", place, "ui/pill_dark").Owner();
    // Off the pill's round ends.
    const float end = place.size.y / 3;
    // A tag of 110 × 60 gives up 20 at each end, which leaves 70 for the text.
    AddText(tag, "Text", Place::Inside(end, 0, end, 0), "inhouse_ad_tag", BODY.Sized(textSize).Colored(Palette::WHITE));
}

/// A creative keeps its shape, so what it leaves of the window is filled.
Object& AddAdScreen(Object& parent, std::string name) {
    Object& screen = AddScreen(parent, std::move(name));
    // AddScreen returns either a group on the parent's canvas or a canvas of its own. The layer is
    // set in both cases, and replaces the one that AddCanvas gives.
    screen.layer = AD_LAYER;
    screen.Add<TapBlocker>();
    screen.Add<BackKeyBlocker>();
    screen.Add<ColorFill>(Palette::DIM.WithAlpha(1));
    Animate(screen, Motion::FADE_IN);
    return screen;
}

void AddCountdown(FullScreenAd& ad, const Place& place) {
    Object& dial = AddPicture(ad.Owner(), "Countdown", place.OrSized({124, 124}), "ui/countdown_ring").Owner();
    ad.countDownCircle = dial.Get<Image>();
    // With a radial fill, a part of the ring shows as an arc, so the ad can run it down through
    // `countDownCircle`.
    ad.countDownCircle->fill = Image::Fill::Radial;
    AddPicture(dial, "Face", {}, "ui/countdown_face");
    // Starts blank; the seconds are left to whoever holds `countDownText`.
    ad.countDownText = AddText(dial, "Seconds", {0, 2, 80, 70}, Plain(""), HEADING);
}

void AddControls(FullScreenAd& ad) {
    // One centre for both the dial, 124 across, and the close button, 108 across, so that they
    // take the same spot and move together.
    const Place corner{Anchors::TOP_RIGHT, -90, -84};
    // Goes in before the close and install buttons, which lie within its area and need their own
    // taps.
    AddTapCatcher(ad.Owner(), Call<&FullScreenAd::OnClickAds>(ad));
    AddAdTag(ad.Owner(), {Anchors::TOP_LEFT, 90, -64, 110, 60}, 32);
    AddCountdown(ad, corner);
    ad.closeBtn = AddCloseButton(ad.Owner(), corner, Call<&FullScreenAd::OnClickClose>(ad)).object;
    Animate(*ad.closeBtn, Motion::POP_IN);
}

// The two motions sit on two objects, the pop on the holder and the pulse on the button, so that
// each has an Animator to itself. The holder is returned because switching it off hides the button
// with it.
Object& AddInstallButton(FullScreenAd& ad) {
    Object& holder = AddGroup(ad.Owner(), "Install", {Anchors::BOTTOM, 0, 96});
    Animate(holder, Motion::POP_IN);
    const ButtonParts button =
        AddButton(holder, "Button", {0, 0, 400, 130},
                  {.text = "inhouse_ad_install", .onClick = Call<&FullScreenAd::OnClickAds>(ad)});
    Animate(*button.object, Motion::PULSE);
    return holder;
}

KroInterstitialAds& AddImageAd(Object& parent) {
    auto& ad = AddAdScreen(parent, "ImageAd").Add<KroInterstitialAds>();
    ad.adsImage = AddGroup(ad.Owner(), "Creative", Anchors::FILL).Add<BitmapImage>();
    AddControls(ad);
    AddInstallButton(ad);
    return ad;
}

KroVideoAds& AddVideoAd(Object& parent) {
    auto& ad = AddAdScreen(parent, "VideoAd").Add<KroVideoAds>();
    ad.videoPlayer = AddGroup(ad.Owner(), "Creative", Anchors::FILL).Add<VideoPlayer>();
    ad.videoPlayer->loop = true;
    AddControls(ad);
    ad.installBtn = AddInstallButton(ad);
    // An image ad offers its install button from the start. Here it is built but hidden, and
    // `installBtn` is kept so that it can be switched on later.
    ad.installBtn->SetActive(false);
    return ad;
}

}  // namespace

AdInhouseController& AddInhouseAds(Object& parent) {
    auto& ads = parent.AddChild("AdInhouse").Add<AdInhouseController>();
    // The controls hold to the edges, so one layout serves both orientations.
    ads.landscapeVideoAdsTemplate = ads.verticalVideoAdsTemplate = AddVideoAd;
    ads.landscapeInterstitialAdsTemplate = ads.verticalInterstitialAdsTemplate = AddImageAd;
    return ads;
}

KroAdsIcon& AddAdIcon(Object& parent, const Place& place) {
    auto& icon = AddGroup(parent, "AdIcon", place).Add<KroAdsIcon>();
    Object& frame = AddCard(icon.Owner(), "Frame", {0, 0, 200, 212});
    MakeTappable(frame, Call<&KroAdsIcon::OnClickAds>(icon));
    Animate(frame, Motion::POP_IN);
    icon.iconBackground = frame;
    // The 168 square in a card 212 high would leave 22 above and below; raised by 6 it leaves 16
    // above and 28 below.
    icon.adsImage = AddGroup(frame, "Creative", {0, 6, 168, 168}).Add<BitmapImage>();
    AddAdTag(frame, {Anchors::TOP_LEFT, 36, -10, 110, 46}, MIN_TEXT_SIZE);
    return icon;
}

}  // namespace sizzlyn
