#include <nlohmann/json.hpp>

#include "services/backend/RouteGroups.h"

namespace sizzlyn {
namespace {

using Call = BackEnd::Call;
using Json = nlohmann::json;

void InsertEvent(const Call& call, const std::string& name, const Json& parameters) {
    call.db.Execute("INSERT INTO player_events (player, received, name, parameters) VALUES (?, ?, ?, ?)",
                    {call.player, call.now.ticks, name, parameters.dump()});
}

/// Once a request is enough, since each runs in a transaction of its own.
void ForgetOldEvents(const Call& call) {
    call.db.Execute("DELETE FROM player_events WHERE id <= last_insert_rowid() - ?", {STORED_EVENT_LIMIT});
}

ServiceResponse StoreBatch(const Call& call) {
    for (const Json& event : call.Body().get<Json::array_t>())
        InsertEvent(call, event.at("eventName"), event.at("parameters"));
    ForgetOldEvents(call);
    return BackEnd::Done();
}

}  // namespace

void StoreEvent(const Call& call, const std::string& name, const Json& parameters) {
    InsertEvent(call, name, parameters);
    ForgetOldEvents(call);
}

void AddAnalyticsRoutes(BackEnd& backEnd) {
    backEnd.CreateTable(
        "CREATE TABLE IF NOT EXISTS player_events "
        "(id INTEGER PRIMARY KEY, player TEXT, received INTEGER, name TEXT, parameters TEXT)");

    backEnd.Add("POST", "/api/analytic/log/eventbatch", StoreBatch);
    backEnd.Add("POST", "/api/analytic/log/event/batch", StoreBatch);
}

}  // namespace sizzlyn
