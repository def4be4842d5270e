/*
 * Decides for each kind of quest which messages count and by how much, reading their integers by
 * position. The base class keeps the total, so a handler only calls Count.
 */
#include "progression/missions/QuestKinds.h"

#include "engine/json/Fields.h"
#include "foundation/data/DataController.h"

namespace sizzlyn {

void CoinQuest::Handle(const Message& message) {
    // A gain of 100 adds 100; spending is ignored and does not undo progress.
    if (const int change = message.IntAt(0); change > 0) Count(change);
}

bool ItemQuest::MeetUnlockRequirement() const {
    // Keeps a mission for a locked booster out of draws and swaps.
    return DataController::instance->IsItemUnlocked(itemType);
}

void ItemQuest::Handle(const Message& message) {
    if (message.IntAt(0) == itemType) Count(1);
}

void ItemQuest::ListFields(Fields& field) {
    Quest::ListFields(field);
    field("itemType", itemType);
}

void LevelQuest::Handle(const Message& message) {
    if (Counts(message)) Count(1);
}

bool LevelQuest::Counts(const Message& win) const {
    // A win with 0, 2, 0 in slots 1 to 3 counts for NothingBurned and NobodyUnserved, but not for
    // NothingThrownAway.
    switch (questType) {
        case Win::Any: return true;
        case Win::NothingBurned: return win.IntAt(1) == 0;
        case Win::NothingThrownAway: return win.IntAt(2) == 0;
        case Win::NobodyUnserved: return win.IntAt(3) == 0;
        case Win::Mastered: return win.IntAt(0) == MAX_LEVEL_STATE;
    }
    return false;
}

void LevelQuest::ListFields(Fields& field) {
    Quest::ListFields(field);
    field("questType", questType);
}

void UpgradeQuest::Handle(const Message& message) {
    if (!isLevelQuest) {
        // Upgrades for 150 and 250 together fill a threshold of 400.
        Count(message.IntAt(1));
    } else if (message.IntAt(0) == MAX_UPGRADE_LEVEL) {
        Count(1);
    }
}

void UpgradeQuest::ListFields(Fields& field) {
    Quest::ListFields(field);
    field("isLevelQuest", isLevelQuest);
}

}  // namespace sizzlyn
