#pragma once

#include "foundation/data/content/ItemType.h"
#include "progression/missions/Quest.h"

namespace sizzlyn {

/// Counts the gold that the player gains.
class CoinQuest final : public Quest {
public:
    void Handle(const Message& message) override;
};

/// Counts every message of its type.
class CommonQuest final : public Quest {
public:
    void Handle(const Message&) override { Count(1); }
};

/// Counts the uses of one booster.
class ItemQuest final : public Quest {
public:
    explicit ItemQuest(int itemType = ItemType::Anti_OverCook) : itemType(itemType) {}

    bool MeetUnlockRequirement() const override;
    void Handle(const Message& message) override;
    void ListFields(Fields& field) override;

private:
    int itemType;
};

/// Counts the wins of one sort.
class LevelQuest final : public Quest {
public:
    enum class Win { Any, NothingBurned, NothingThrownAway, NobodyUnserved, Mastered };

    explicit LevelQuest(Win questType) : questType(questType) {}

    void Handle(const Message& message) override;
    void ListFields(Fields& field) override;

private:
    bool Counts(const Message& win) const;

    Win questType;
};

/// Counts the upgrades that reach the top level, or else the gold spent on upgrades.
class UpgradeQuest final : public Quest {
public:
    explicit UpgradeQuest(bool isLevelQuest) : isLevelQuest(isLevelQuest) {}

    void Handle(const Message& message) override;
    void ListFields(Fields& field) override;

private:
    bool isLevelQuest;
};

}  // namespace sizzlyn
