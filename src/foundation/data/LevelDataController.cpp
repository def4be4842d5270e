/*
 * Turns level tables into shared, read-only `LevelData` and answers questions about the chosen
 * boosters. Single levels go through `FirebaseServiceController` and so can be remote, while the
 * bulk loaders read built-in tables only. All of them end in `Parse`, which logs a failure and
 * returns null, so callers must test the pointer.
 */
#include "foundation/data/LevelDataController.h"

#include <algorithm>

#include "engine/Host.h"
#include "foundation/data/DataController.h"
#include "foundation/data/FirebaseServiceController.h"
#include "platform/base/Log.h"

namespace sizzlyn {
namespace {

using Tables = FirebaseServiceController;

LevelDataPtr Parse(const ContentTable& table, LevelId wanted) {
    // A table that calls itself another level would read and raise that level's state.
    auto level = table.Parse<LevelData>(
        [wanted](const LevelData& found, TableCheck& check) { check.Require("chapter or id", found.Id() == wanted); });
    if (level) return std::make_shared<const LevelData>(std::move(*level));
    Log::Warning("There is no table {}", wanted.TableKey());
    return nullptr;
}

LevelDataPtr ReadMainLevel(LevelId level) {
    return Parse(Tables::GetLevelData(level.TableKey()), level);
}

// Names that do not parse as a level key are skipped. The sort makes the result independent of the
// order in which the folder is listed.
std::vector<LevelId> ListFolder(std::string_view folder) {
    std::vector<LevelId> levels;
    for (const std::string& name : ContentTable::ListBuiltIn(folder)) {
        if (const auto level = LevelId::FromTableKey(name)) levels.push_back(*level);
    }
    std::ranges::sort(levels);
    return levels;
}

// No remote text is given to the table, which keeps this to the built-in content. Levels that fail
// to parse are left out, so the list can be shorter than `ListFolder`'s.
std::vector<LevelData> LoadFolder(std::string_view folder) {
    std::vector<LevelData> levels;
    for (const LevelId id : ListFolder(folder)) {
        const ContentTable builtIn(fmt::format("{}/{}", folder, id.TableKey()));
        if (const LevelDataPtr level = Parse(builtIn, id)) levels.push_back(*level);
    }
    return levels;
}

}  // namespace

// Goes past the `levelsData` cache, so a remote table activated since the level was cached is
// picked up. A failed read leaves `currentLevel` null.
void LevelDataController::LoadLevel(int chapter, int levelId) {
    currentLevel = IsEventChapter(chapter) ? GetEventLevelData(chapter, levelId) : ReadMainLevel({chapter, levelId});
}

LevelDataPtr LevelDataController::GetLevelData(int chapter, int levelId) {
    LevelDataPtr& cached = levelsData[{chapter, levelId}];
    // A failed read leaves a null entry in the map, so the next call tries again.
    if (!cached) cached = ReadMainLevel({chapter, levelId});
    return cached;
}

LevelDataPtr LevelDataController::GetEventLevelData(int chapter, int levelId) {
    const LevelId level{chapter, levelId};
    return Parse(Tables::GetEventLevelData(level.TableKey()), level);
}

std::vector<LevelId> LevelDataController::ListLevels() {
    return ListFolder(Tables::LEVELS_FOLDER);
}

std::vector<LevelId> LevelDataController::ListEventLevels() {
    return ListFolder(Tables::EVENT_LEVELS_FOLDER);
}

std::vector<LevelData> LevelDataController::LoadAllLevels() {
    return LoadFolder(Tables::LEVELS_FOLDER);
}

std::vector<LevelData> LevelDataController::LoadAllEventsLevels() {
    return LoadFolder(Tables::EVENT_LEVELS_FOLDER);
}

// Erases the first match only: with 3, 5, 3 chosen, removing 3 leaves 5, 3. An id that is not
// there changes nothing.
void LevelDataController::RemoveItem(int id) {
    if (const auto item = std::ranges::find(items, id); item != items.end()) items.erase(item);
}

bool LevelDataController::CheckItemActive(int id) const {
    return std::ranges::find(items, id) != items.end();
}

// The gold objective is tried first. If its booster is still locked, the check goes on, so a gold
// level that also forbids burning can still recommend `Anti_OverCook`.
int LevelDataController::GetRecommendItemId() const {
    if (!currentLevel) return 0;
    const DataController& data = *DataController::instance;
    if (currentLevel->ObjectiveType() == ObjectiveKind::Gold && data.IsItemUnlocked(ItemType::Double_Coin)) {
        return ItemType::Double_Coin;
    }
    if (currentLevel->ConditionType() == ConditionKind::NothingBurned && data.IsItemUnlocked(ItemType::Anti_OverCook)) {
        return ItemType::Anti_OverCook;
    }
    return 0;
}

int LevelDataController::GetItemRandom() {
    return Rng().Pick(itemArray);
}

}  // namespace sizzlyn
