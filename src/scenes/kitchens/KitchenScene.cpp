/*
 * Builds a restaurant under a root object and registers such a builder for each plan.
 * `BuildKitchen` first completes its own copy of the options, then adds the room, the level and
 * the stations, in that order. The result refers to the `Kitchen` component on the worktop and
 * owns the `LevelScene` value.
 */
#include "scenes/kitchens/KitchenScene.h"

#include <algorithm>
#include <array>

#include "engine/draw/Image.h"
#include "engine/scene/SceneManager.h"
#include "foundation/data/content/LevelId.h"
#include "foundation/ui/Sounds.h"
#include "play/hints/IdleHints.h"
#include "play/panels/LosePanelController.h"
#include "play/panels/WinPanelController.h"
#include "scenes/kit/Basics.h"
#include "scenes/kitchens/KitchenArt.h"
#include "scenes/kitchens/KitchenMenu.h"
#include "scenes/kitchens/stations/Fittings.h"
#include "scenes/kitchens/stations/StationBuilder.h"
#include "scenes/level/Stage.h"
#include "scenes/progression/EventScreens.h"

namespace sizzlyn {
namespace {

std::string_view MusicOf(int chapter) {
    // The events, which come after them all, have the last tune.
    constexpr std::array LAST_CHAPTER_OF_ZONE{4, 8, 13, 17};
    // Finds the first zone whose last chapter is not below this one: chapter 4 gives index 0,
    // chapter 5 gives 1, and 18 or more gives 4. `ZONE_MUSIC` therefore needs five entries.
    return Sounds::ZONE_MUSIC[std::ranges::lower_bound(LAST_CHAPTER_OF_ZONE, chapter) - LAST_CHAPTER_OF_ZONE.begin()];
}

void AddRoom(Object& root, const KitchenArt& art) {
    using Kit::Bleed;
    Kit::MakeBleed(root.AddChild("Room", Vec3(0, 0, Stage::BACKDROP_Z)).Add<Image>(art.Named("room")));
    Kit::MakeBleed(
        root.AddChild("Counter", Vec3(0, Stage::COUNTER_Y, Stage::COUNTER_Z)).Add<Image>(art.Named("counter")),
        Bleed::Width);
}

Kitchen& AddKitchen(Object& root, const KitchenPlan& plan) {
    Object& worktop = root.AddChild("Kitchen", Vec3(0, 0, Stage::STATION_BACK_Z));
    Kitchen& kitchen = worktop.Add<Kitchen>(plan);
    StationBuilder::BuildAll(kitchen);
    AddTrashBin(worktop, plan.trashAt, plan.Has(StationKind::ApplePieMachineController));
    // Comes last, when the stations and the trash bin are already on the worktop.
    PrepareFittings(worktop);
    return kitchen;
}

}  // namespace

KitchenScene BuildKitchen(Object& root, const KitchenPlan& plan, LevelPlan options) {
    options.menu = MenuOf(plan);
    options.isEvent = IsEventChapter(plan.chapter);
    // A reminder takes over in the first restaurant that has no hint hand.
    options.hasReadyHint = !options.isTut && plan.chapter == IdleHints::LAST_HELPED_CHAPTER + 1;
    if (options.isEvent) {
        // These replace any panels that the caller has set.
        options.winPanel = AddEventWinPanel;
        options.losePanel = AddEventLosePanel;
    }
    if (options.music.empty()) options.music = MusicOf(plan.chapter);

    AddRoom(root, KitchenArt(plan));
    LevelScene level = BuildLevel(root, options);
    // The level already exists when the stations are built. Braces evaluate from left to right, so
    // `level` is moved from only after `AddKitchen` returns.
    return {AddKitchen(root, plan), std::move(level)};
}

void RegisterKitchenScenes() {
    // The lambda refers to the plan itself, not to a copy, so the plans must live as long as their
    // scenes are registered.
    for (const KitchenPlan& plan : AllKitchens())
        Scenes().Register(plan.scene, [&plan](Object& root) { BuildKitchen(root, plan); });
}

}  // namespace sizzlyn
