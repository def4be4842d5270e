/*
 * Stages what leads a player to the shop and its adverts: a save with keys, the menu, a level run
 * out of time and a video watched to its end. Each step waits on the simulated clock, and those
 * that depend on something appearing throw `DriverError` when it does not. `LoadPlayer` works on
 * the save alone and runs no frame.
 */
#include "tools/driver/Shopping.h"

#include "engine/core/Ref.h"
#include "engine/scene/Find.h"
#include "foundation/data/DataController.h"
#include "foundation/data/PlayerClassifyController.h"
#include "foundation/data/content/LevelData.h"
#include "foundation/ui/flow/SceneNames.h"
#include "foundation/ui/panels/UIController.h"
#include "platform/ads/StandInAdMediation.h"
#include "play/LevelServices.h"
#include "play/level/GameController.h"
#include "sdk/ads/inhouse/FullScreenAd.h"
#include "shop/ads/AdBreak.h"
#include "shop/ads/TestAdPanel.h"
#include "tools/driver/Driver.h"
#include "tools/driver/OpenLevel.h"
#include "tools/driver/Progress.h"

namespace sizzlyn {

void LoadPlayer(int keys) {
    DataController::instance->LoadLocalData();
    GrantKeys(keys);
    PlayerClassifyController::instance->LoadData();
}

void VisitMenu(Driver& game) {
    game.LoadScene(SceneNames::MAIN_MENU);
    game.Advance(2.5);
    DismissPopups(game);
}

void RunOutOfTime(Driver& game) {
    OpenLevel(game, {1, 5});
    const Ref<GameController> level = Find<GameController>();
    if (!game.AdvanceUntil([&] { return level->isPlaying && UIController::instance->CanBack(); }))
        throw DriverError("the level did not begin");

    // Makes the level a timed one, whatever its limit was, and puts the time played at that limit,
    // so it is up without playing it through.
    level->run.goals.limitType = LimitKind::Seconds;
    level->run.playTime = static_cast<float>(level->run.goals.limit);
    if (!game.AdvanceUntil([] { return Find<IContinueOffer>() != nullptr; }))
        throw DriverError("no continue was offered");
    game.Advance(0.5);
}

void WatchVideo(Driver& game) {
    if (!game.AdvanceUntil([] { return Find<FullScreenAd>() || Find<TestAdPanel>(); }, AdBreak::PATIENCE))
        throw DriverError("no video came");

    // Two panels can show the video, each with its own close action, so the one to tap is settled
    // while it is on screen.
    const bool isTestAd = Find<TestAdPanel>() != nullptr;
    // Goes just past the advert's length before closing it.
    game.Advance(StandInAdMediation::AD_SECONDS + 0.1);
    game.TapAction(isTestAd ? "TestAdPanel::OnClickClose" : "FullScreenAd::OnClickClose");
    game.Advance(1);
}

}  // namespace sizzlyn
