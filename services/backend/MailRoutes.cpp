#include <algorithm>

#include <nlohmann/json.hpp>

#include "services/backend/RouteGroups.h"

namespace sizzlyn {
namespace {

using Call = BackEnd::Call;
using Json = nlohmann::json;

constexpr int ASKS_FOR_INPUT = 4;

/// Delivers the seed's mail for a trigger point, once to a player. Mail with none is for everyone.
bool Deliver(const Call& call, const std::string& triggerPoint) {
    bool isKnown = false;
    for (const auto& [id, mail] : call.seed.at("mail").items()) {
        if (mail.value("triggerPoint", "") != triggerPoint) continue;
        call.db.Execute("INSERT OR IGNORE INTO mailboxes (player, mail) VALUES (?, ?)", {call.player, id});
        isKnown = true;
    }
    return isKnown;
}

Json Mailbox(const Call& call) {
    Deliver(call, "");
    Json mailbox = Json::array();
    const Json& mails = call.seed.at("mail");
    for (const auto& row : call.db.Query(
             "SELECT mail, is_read, input IS NOT NULL FROM mailboxes WHERE player = ? ORDER BY rowid", {call.player})) {
        const auto mail = mails.find(row.Text(0));
        if (mail == mails.end()) continue;
        mailbox.push_back({{"id", row.Text(0)},
                           {"title", BackEnd::InLanguage(mail->at("title"), call.request.Parameter("lang"))},
                           {"type", mail->at("type")},
                           {"read", row.Integer(1) != 0},
                           {"used", row.Integer(2) != 0},
                           {"metaData", mail->value("metaData", "")}});
    }
    return mailbox;
}

ServiceResponse CountMail(const Call& call) {
    return ServiceResponse::Text(std::to_string(Mailbox(call).size()));
}

ServiceResponse ListMail(const Call& call) {
    return BackEnd::Answer(Mailbox(call));
}

ServiceResponse ReadMail(const Call& call) {
    Deliver(call, "");
    return BackEnd::Done(call.db.Execute("UPDATE mailboxes SET is_read = 1 WHERE player = ? AND mail = ?",
                                         {call.player, call.request.Parameter("id")}) > 0);
}

ServiceResponse SubmitInput(const Call& call) {
    const std::string id = call.request.Parameter("id");
    const bool isOpen = std::ranges::any_of(Mailbox(call), [&](const Json& mail) {
        return mail.at("id") == id && mail.at("type") == ASKS_FOR_INPUT && mail.at("used") == false;
    });
    if (!isOpen) return BackEnd::Done(false);
    call.db.Execute("UPDATE mailboxes SET input = ? WHERE player = ? AND mail = ?",
                    {call.request.Parameter("inputValue"), call.player, id});
    return BackEnd::Done();
}

ServiceResponse ActivateTriggerPoint(const Call& call) {
    return BackEnd::Done(Deliver(call, call.request.Parameter("point")));
}

}  // namespace

void AddMailRoutes(BackEnd& backEnd) {
    backEnd.CreateTable(
        "CREATE TABLE IF NOT EXISTS mailboxes "
        "(player TEXT, mail TEXT, is_read INTEGER DEFAULT 0, input TEXT, PRIMARY KEY (player, mail))");

    backEnd.Add("GET", "/api/mail/count/all", CountMail);
    backEnd.Add("GET", "/api/mail/all", ListMail);
    backEnd.Add("GET", "/api/mail/read/{id}", ReadMail);
    backEnd.Add("GET", "/api/mail/processInput/{id}", SubmitInput);
    backEnd.Add("GET", "/api/mail/activated/{point}", ActivateTriggerPoint);
}

}  // namespace sizzlyn
