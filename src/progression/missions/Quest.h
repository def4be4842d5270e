#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/text/Localization.h"
#include "foundation/ui/bus/Message.h"
#include "platform/storage/Files.h"

namespace sizzlyn {

class Fields;

/// One possible daily mission: what it asks, what it pays, and how far the player has got. Each kind counts something
/// else from the bus. Its progress is kept in a file of its own.
class Quest : public Tracked, public IMessageHandle {
public:
    static constexpr std::string_view SAVE_FOLDER = "GameEvent/Quests";

    /// The record's name, after which its file is called.
    std::string name;

    int id = 0;
    /// Which of the three missions it can be.
    int tier = 1;
    int coinReward = 0;
    int rewardThreshold = 1;
    int count = 0;
    /// The count that the player last saw in a toast.
    int tmpCount = 0;
    bool isClaimed = false;
    bool isActivated = false;
    std::string nameKey;
    std::string defaultName;
    std::string descriptionKey;
    std::string description;
    TavroMessageType messageType{};

    bool IsCompleted() const { return count >= rewardThreshold; }
    int RewardThreshold() const { return rewardThreshold; }
    /// How full its bar is at that count, 0..1.
    float ShareAt(float someCount) const;
    Wording Name() const;
    Wording Description() const;
    Wording Progress() const;

    /// By id; a missing quest comes first.
    int CompareTo(const Quest* other) const { return !other || id > other->id ? 1 : id < other->id ? -1 : 0; }
    /// Whether it may be drawn.
    virtual bool MeetUnlockRequirement() const { return true; }

    void Register();
    void UnRegister();
    /// Both write the file.
    void Active();
    void Deactive();
    void Reset();

    Files::Path FilePath() const;
    /// Leaves alone a file that is up to date.
    void SaveToJson();
    /// Takes back the progress only. A file that is missing or unreadable changes nothing.
    void LoadFromJson();
    virtual void ListFields(Fields& field);

protected:
    void Count(int amount);

private:
    std::string storedText;
};

}  // namespace sizzlyn
