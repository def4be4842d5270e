/*
 * Deals a prize out to the popup's cards and leads on to the level list. Init fills and opens it,
 * and either button closes it. OnClosed then opens the list if Play was pressed, and destroys the
 * popup in both cases.
 */
#include "progression/events/EventRewardIntroController.h"

#include <fmt/format.h>

#include "engine/draw/Image.h"
#include "engine/scene/Find.h"
#include "engine/text/Localization.h"
#include "engine/widgets/Label.h"
#include "foundation/data/content/RestaurantName.h"
#include "foundation/data/content/RewardItem.h"
#include "foundation/ui/AudioController.h"
#include "foundation/ui/Icons.h"
#include "foundation/ui/Sounds.h"
#include "progression/events/EventCourse.h"
#include "progression/events/EventLevelSelectorController.h"

namespace sizzlyn {

void EventRewardIntroController::Init(int chapter, const Reward& prize) {
    eventId = chapter;
    title->SetKey(RestaurantNameKey(chapter));
    stall->SetArt(EventStallArt(chapter));
    ShowEventTimeLeft(*countDownText, chapter);

    // The parent of each icon is the whole card, so unused cards vanish together with their text.
    for (const Card& card : rewardElements) card.icon->Owner().Parent()->SetActive(false);
    auto card = rewardElements.begin();
    // A card shows the amount alone, or in the text of `unitKey`.
    const auto deal = [&](int amount, std::string_view icon, std::string_view unitKey = {}) {
        // Amounts of zero take no card, and whatever exceeds the number of cards is left out.
        if (amount <= 0 || card == rewardElements.end()) return;
        card->icon->Owner().Parent()->SetActive(true);
        card->icon->SetArt(icon);
        if (unitKey.empty()) {
            card->text->SetText(std::to_string(amount));
        } else {
            card->text->SetKey(unitKey, amount);
        }
        ++card;
    };
    int boosters = 0;
    // All boosters share one card with their total. A prize with two each of seven boosters shows
    // 14.
    for (const Items& line : prize.items) boosters += line.itemQuantity;
    deal(prize.gold, Icons::OfItem(RewardItem::GOLD));
    deal(prize.ruby, Icons::OfItem(RewardItem::RUBY));
    deal(prize.unlimitedEnergyMinutes, Icons::OfItem(RewardItem::UNLIMITED_ENERGY), "event_minutes");
    deal(boosters, "icons/gift");

    PlaySfx(Sounds::POPUP);
    Open();
}

void EventRewardIntroController::OnClickPlay() {
    // OnClosed reads the flag, so it has to run after this call for the list to open. OnClickClose
    // leaves the flag false.
    if (Close()) opensList = true;
}

void EventRewardIntroController::OnClosed() {
    if (opensList) Find<EventLevelSelectorController>()->Init(eventId);
    DestroyObject();
}

std::string EventStallArt(int chapter) {
    return fmt::format("map/event_{}", chapter);
}

}  // namespace sizzlyn
