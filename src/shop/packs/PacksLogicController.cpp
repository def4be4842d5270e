/*
 * Puts the current sale pack on the menu and decides when a pack panel may open by itself. At
 * start SaleRotation picks an index from 0 to 5, which selects the listing, the icon and later the
 * panel. Automatic opening weighs the starter pack against the sale pack by the time since each
 * one's stamp. Player class 0 gets no sale pack, and that has to be checked before ListingAt is
 * used.
 */
#include "shop/packs/PacksLogicController.h"

#include <utility>

#include "engine/Host.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Find.h"
#include "engine/widgets/Label.h"
#include "foundation/data/DataController.h"
#include "foundation/data/PlayerClassifyController.h"
#include "foundation/data/WallClock.h"
#include "shop/Countdown.h"
#include "shop/Storefront.h"
#include "shop/offers/ChristmasEventController.h"
#include "shop/offers/StarterPackController.h"
#include "shop/packs/PackPanelController.h"
#include "shop/packs/Packs.h"

namespace sizzlyn {
namespace {

constexpr double SHORT_WAIT = 21'600;
constexpr double LONG_WAIT = 43'200;
constexpr int BUSY_RUN = 2;
constexpr std::string_view STARTER_STAMP = StarterPackController::STARTER_PACK_OPEN_TIMESTAMP;

StarterPackController* DisplayableStarterPack() {
    return StarterPackController::CanDisplayPack() ? Find<StarterPackController>() : nullptr;
}

}  // namespace

void PacksLogicController::OnStart() {
    // All buttons go off first, so the early returns below leave no sale icon showing.
    for (const Icon& icon : packIcons) icon.button->SetActive(false);
    if (!ChristmasEventController::IsPastEndDay() || PlayerClass() == 0) return;

    const auto sale = Rotation().Choose(static_cast<float>(WallClock::Now()));
    if (!sale) return;

    activePackIndex = sale->index;
    activePack = ListingAt(activePackIndex).id;
    // Indices 0 and 3 are the origin packs and use the first icon; the four variants share the
    // second.
    const Icon& icon = packIcons[activePackIndex % SaleRotation::PACKS_A_SLOT == 0 ? 0 : 1];
    icon.button->SetActive(true);
    StartRoutine(RandomPackAnimation(icon.animator));
    StartRoutine(Countdown::Every(1, [label = icon.countDownText, end = sale->end] {
        label->SetText(Countdown::WithUnits(end - WallClock::Now()));
    }));
}

const PacksLogicController::Listing& PacksLogicController::ListingAt(int index) const {
    const std::array lists{&originPacks, &salePacksLevel1, &salePacksLevel2};
    // The remainder picks the list and the quotient the slot. For class 2 and index 4 that is
    // salePacksLevel1 at 2 * 1 + 1 = 3. Class 0 would give a negative position, on which at()
    // throws.
    return lists[index % SaleRotation::PACKS_A_SLOT]->at(2 * (PlayerClass() - 1) + index / SaleRotation::PACKS_A_SLOT);
}

SaleRotation PacksLogicController::Rotation() const {
    std::array<std::string, SaleRotation::PACK_COUNT> ids;
    for (int index = 0; index < SaleRotation::PACK_COUNT; ++index) ids[index] = ListingAt(index).id;
    return {std::move(ids), Packs::Configured()};
}

Routine PacksLogicController::RandomPackAnimation(Ref<Animator> activeAnim) {
    co_await Seconds(1);
    while (activeAnim) {
        co_await Seconds(Rng().Range(3.0f, 12.0f));
        activeAnim->Play("Effect");
    }
}

void PacksLogicController::OnClickOpenPackPanel() const {
    if (PlayerClass() == 0) return;

    // Restarts the wait that IsDue measures for the sale pack, also when the player opened the
    // panel by hand.
    StampNow(PACK_TIMESTAMP);
    GetActiveSalePrefab().Instantiate(PopupCanvas());
    NotePopupInMenu();
}

bool PacksLogicController::CheckWinLoseOpenCondition() {
    const PlayerClassifyController& classifier = *PlayerClassifyController::instance;
    return classifier.winCount > BUSY_RUN || classifier.loseCount > BUSY_RUN;
}

bool PacksLogicController::IsDue(std::string_view stampKey) {
    const bool isEasyCase = CheckWinLoseOpenCondition() || DataController::instance->Energy() == 0;
    // More than 2 wins or losses, or no energy left, shortens the wait from 12 hours to 6.
    return SecondsSinceStamp(stampKey) > (isEasyCase ? SHORT_WAIT : LONG_WAIT);
}

void PacksLogicController::CheckAndOpenPackPanel() const {
    // A displayable starter pack stamped over 6 hours ago shuts out the sale pack, even when it is
    // not due itself. At 8 hours with the long wait, neither opens; at 2 hours the sale pack gets
    // its chance.
    if (auto* starter = DisplayableStarterPack(); starter && SecondsSinceStamp(STARTER_STAMP) > SHORT_WAIT) {
        if (IsDue(STARTER_STAMP)) starter->OnClickOpenPanel();
    } else if (IsDue(PACK_TIMESTAMP)) {
        OnClickOpenPackPanel();
    }
}

bool PacksLogicController::CanOpenPackPanel() const {
    return DisplayableStarterPack() && IsDue(STARTER_STAMP) && PlayerClass() > 0 && IsDue(PACK_TIMESTAMP);
}

}  // namespace sizzlyn
