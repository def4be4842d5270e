/*
 * Turns a mission's record into wordings and a bar share, and keeps its progress in a JSON file.
 * Saving writes the whole record through Quest::ListFields, while loading takes back three fields
 * through StoredProgress. The last text read or written is remembered, so a quest that has not
 * changed costs no write.
 */
#include "progression/missions/Quest.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Host.h"
#include "engine/json/Json.h"
#include "engine/text/Localization.h"
#include "foundation/data/rules/Saturate.h"
#include "foundation/ui/bus/MessageManager.h"

namespace sizzlyn {
namespace {

// Its keys must match those in Quest::ListFields, or saved progress is not found again.
struct StoredProgress {
    int count = 0;
    bool isClaimed = false;
    bool isActivated = false;

    void ListFields(Fields& field) {
        field("count", count);
        field("isClaimed", isClaimed);
        field("isActivated", isActivated);
    }
};

}  // namespace

float Quest::ShareAt(float someCount) const {
    // 15 of 60 gives 0.25, and 90 of 60 is held at 1.
    return std::clamp(someCount / static_cast<float>(rewardThreshold), 0.0f, 1.0f);
}

Wording Quest::Name() const {
    return [key = nameKey, fallback = defaultName] { return TrOr(key, fallback); };
}

Wording Quest::Description() const {
    // The captures are copies, so the wording does not depend on the quest staying alive.
    return [key = descriptionKey, fallback = description, target = rewardThreshold] {
        return TrOr(key, fallback, target);
    };
}

Wording Quest::Progress() const {
    if (IsCompleted()) return [] { return Tr("achi_complete"); };
    return [text = fmt::format("{}/{}", count, rewardThreshold)] { return text; };
}

void Quest::Register() {
    Subscribe(messageType, *this);
}

void Quest::UnRegister() {
    Unsubscribe(messageType, *this);
}

void Quest::Active() {
    isActivated = true;
    SaveToJson();
}

void Quest::Deactive() {
    UnRegister();
    Reset();
    SaveToJson();
}

void Quest::Reset() {
    count = tmpCount = 0;
    isClaimed = isActivated = false;
}

void Quest::Count(int amount) {
    // The sum is made in double, where two ints cannot overflow.
    count = Saturate(static_cast<double>(count) + amount);
}

Files::Path Quest::FilePath() const {
    std::string file = name + ".quest";
    // "Serve 60 dishes" is kept in "Serve_60_dishes.quest".
    std::ranges::replace(file, ' ', '_');
    return Host().dataDir / SAVE_FOLDER / file;
}

void Quest::SaveToJson() {
    std::string text = ToJson(*this);
    // The remembered text changes only when the write succeeds, so a failed save is tried again
    // next time.
    if (text != storedText && Files::Write(FilePath(), text)) storedText = std::move(text);
}

void Quest::LoadFromJson() {
    storedText = Files::Read(FilePath()).value_or("");
    const std::optional<StoredProgress> stored = FromJson<StoredProgress>(storedText);
    if (!stored) return;

    // Both start equal, so progress from an earlier run brings no toast.
    count = tmpCount = stored->count;
    isClaimed = stored->isClaimed;
    isActivated = stored->isActivated;
}

void Quest::ListFields(Fields& field) {
    field("id", id);
    field("tier", tier);
    field("coinReward", coinReward);
    field("rewardThreshold", rewardThreshold);
    field("count", count);
    field("tmpCount", tmpCount);
    field("isClaimed", isClaimed);
    field("isActivated", isActivated);
    field("nameKey", nameKey);
    field("defaultName", defaultName);
    field("descriptionKey", descriptionKey);
    field("description", description);
    field("messageType", messageType);
}

}  // namespace sizzlyn
