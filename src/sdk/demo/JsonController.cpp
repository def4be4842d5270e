#include "sdk/demo/JsonController.h"

#include <nlohmann/json.hpp>

#include "engine/json/Json.h"
#include "platform/base/Log.h"

namespace sizzlyn {
namespace {

struct Named {
    std::string name;

    void ListFields(Fields& field) { field("name", name); }
};

}  // namespace

void JsonController::OnStart() {
    const nlohmann::ordered_json person = {
        {"name", "Pepper"}, {"age", 28}, {"address", {{"street", "7 Saffron Lane"}, {"town", "Crumbly"}}}};
    Log::Info("JsonUtility {}", ToJson(Named{"Pepper"}));
    Log::Info("JsonByNewTon {}", person.dump());
}

}  // namespace sizzlyn
