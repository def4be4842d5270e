/*
 * Builds the splash scene and the loading scene, which share one wallpaper. The splash lays that
 * wallpaper over the title picture and plays a clip, whose end makes SplashController load what
 * follows. The loading scene covers everything with an overlay that holds back taps and the back
 * key while its controller drives the bar.
 */
#include "scenes/startup/StartupScenes.h"

#include "engine/input/BackKeyBlocker.h"
#include "engine/input/TapBlocker.h"
#include "foundation/ui/flow/LoadingSceneController.h"
#include "foundation/ui/flow/SplashController.h"
#include "scenes/kit/Kit.h"

namespace sizzlyn {
namespace {

using namespace Kit;

constexpr std::string_view WALLPAPER = "splash/loading";
constexpr std::string_view LOGO = "splash/logo";

/// The splash shows the logo this much larger, and its clip shrinks it into place.
constexpr float SPLASH_LOGO_ZOOM = 1.25f;

void AddLoadingBar(Object& canvas, LoadingSceneController& loading) {
    constexpr float RIM = 8;
    constexpr Vec2 INSIDE{LoadingSceneController::BAR_WIDTH, LoadingSceneController::BAR_HEIGHT};
    // The track is larger than the fill by RIM on every side, which leaves an even border of 8.
    loading.loadingBackground = AddPicture(canvas, "Bar", {Vec2(0, -400), INSIDE + 2 * RIM}, "ui/bar_track");
    loading.loadingForground =
        AddPicture(loading.loadingBackground->Owner(), "Fill", {Anchors::LEFT, RIM, 0}, "ui/bar_gold");
    // With the pivot on its left edge, the fill keeps its start and grows to the right.
    loading.loadingForground->Owner().pivot.x = 0;
    loading.UpdateLoadingBar(0);
}

}  // namespace

Object& AddTitleBackdrop(Object& root) {
    Object& canvas = AddCanvas(root);
    AddBackdrop(canvas, "splash/street");
    AddPicture(canvas, "Logo", {0, 300, 912, 440}, LOGO);
    return canvas;
}

void BuildSplashScene(Object& root) {
    Object& canvas = AddTitleBackdrop(root);
    AddBackdrop(canvas, WALLPAPER, "Veil");
    // Found by the name that AddTitleBackdrop gives it, so the two must change together.
    Object& logo = *canvas.FindChild("Logo");
    logo.zoom = SPLASH_LOGO_ZOOM;
    // The veil was added after the logo and would otherwise cover it.
    logo.MoveToFront();

    // Made before the clip, because the handler below refers to it.
    auto& splash = root.AddChild("SplashController").Add<SplashController>();
    canvas.Add<Animator>("ui/splash", "Appear", TimeBase::Real).onFinish.Connect(splash, [&splash](const std::string&) {
        splash.LoadSplashScene();
    });
}

void BuildLoadingScene(Object& root) {
    Object& canvas = AddCanvas(root, "Canvas", CanvasKind::Overlay);
    canvas.layer = Layer::LOADING;
    canvas.Add<TapBlocker>();
    canvas.Add<BackKeyBlocker>();

    auto& loading = canvas.Add<LoadingSceneController>();
    loading.background = AddBackdrop(canvas, WALLPAPER);
    // Placed on the canvas and not in the decoration, so the bar does not fade in with the chef
    // and the caption.
    AddLoadingBar(canvas, loading);

    Object& decoration = AddGroup(canvas, "Decoration");
    loading.decoration = decoration;
    Animate(decoration, Motion::FADE_IN);
    AddChef(decoration, {0, 110}, Chef::SERVE);
    AddText(decoration, "Caption", {0, -312, 1380, 80}, "loading_label", TITLE.Sized(50));
}

}  // namespace sizzlyn
