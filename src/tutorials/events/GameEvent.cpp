/*
 * Takes an event from its subscription to its mark in the save. Complete sets the flag and
 * unregisters, and UnRegister saves before it unsubscribes. Loading goes by id in the save first,
 * and then by a JSON file found under the event's name.
 */
#include "tutorials/events/GameEvent.h"

#include <fmt/format.h>

#include "engine/Host.h"
#include "engine/json/Json.h"
#include "foundation/data/DataController.h"
#include "foundation/ui/bus/MessageManager.h"
#include "platform/base/Log.h"
#include "platform/storage/Files.h"

namespace sizzlyn {
namespace {

struct OldEventFile {
    bool isCompleted = false;

    void ListFields(Fields& field) { field("isCompleted", isCompleted); }
};

}  // namespace

void GameEvent::Register() {
    Subscribe(messageType, *this);
}

void GameEvent::UnRegister() {
    SaveToJson();
    Unsubscribe(messageType, *this);
}

void GameEvent::Complete() {
    // Must be set before UnRegister, because SaveToJson does nothing for an event that is not
    // completed.
    isCompleted = true;
    UnRegister();
}

void GameEvent::SaveToJson() const {
    DataController& data = *DataController::instance;
    if (isCompleted && data.HasRestaurantTutorial(id)) data.SaveData(true);
}

void GameEvent::LoadFromJson() {
    DataController& data = *DataController::instance;
    // The file is read only when the save lacks the id. A hit adds the id to the tutorial data,
    // which the next line checks again.
    if (!data.IsTutorialCompleted(id) && IsCompletedInOldFile()) data.GetTutorialData().push_back(id);
    if (data.IsTutorialCompleted(id)) isCompleted = true;
}

bool GameEvent::IsCompletedInOldFile() const {
    const std::string path = fmt::format("{}{}{}.gev", Host().dataDir.string(), SAVE_FOLDER, name);
    if (!Files::Exists(path)) return false;

    std::string problem;
    // An unreadable file is parsed as empty text. If parsing fails, the event counts as not
    // completed and loading goes on.
    const auto file = FromJson<OldEventFile>(Files::Read(path).value_or(""), &problem);
    if (!file) Log::Warning("Ignoring {}: {}", path, problem);
    return file && file->isCompleted;
}

int GameEvent::CompareTo(const GameEvent* other) const {
    // Ids 3 and 5 give 0 - 1 = -1. Comparing, unlike subtracting, cannot overflow.
    return other ? (id > other->id) - (id < other->id) : 1;
}

}  // namespace sizzlyn
