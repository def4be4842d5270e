#include <algorithm>
#include <cctype>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "services/backend/RouteGroups.h"

namespace sizzlyn {
namespace {

using Call = BackEnd::Call;
using Json = nlohmann::json;

constexpr int GIFT_GRANTED = 0;
constexpr int GIFT_REFUSED = 1;

ServiceResponse GetConfig(const Call& call) {
    return BackEnd::Answer(call.seed.at("config"));
}

ServiceResponse GetTime(const Call& call) {
    return ServiceResponse::Text(std::to_string(call.now.ticks));
}

std::vector<int> VersionNumbers(const std::string& version) {
    std::vector<int> numbers;
    std::istringstream text(version);
    for (int number = 0; text >> number; text.ignore()) numbers.push_back(number);
    return numbers;
}

ServiceResponse GetUpdate(const Call& call) {
    const Json app = call.Body();
    Json update = call.seed.at("update");
    if (VersionNumbers(app.at("version")) >= VersionNumbers(update.at("version"))) return ServiceResponse::Text("");
    update["message"] = BackEnd::InLanguage(update.at("message"), app.value("lang", ""));
    return BackEnd::Answer(update);
}

/// Codes are typed by hand, so case and blanks do not count.
std::string Normalised(std::string code) {
    std::erase(code, ' ');
    std::ranges::transform(code, code.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return code;
}

ServiceResponse RefuseGift(std::string_view message) {
    return BackEnd::Answer({{"code", GIFT_REFUSED}, {"result", {{"message", message}}}});
}

ServiceResponse RedeemGiftCode(const Call& call) {
    const std::string code = Normalised(call.request.Parameter("code"));
    const Json& gifts = call.seed.at("giftCodes");
    if (!gifts.contains(code)) return RefuseGift("This gift code does not exist.");
    if (call.db.Execute("INSERT OR IGNORE INTO used_gift_codes VALUES (?, ?)", {code, call.player}) == 0) {
        return RefuseGift("This gift code has already been used.");
    }
    return BackEnd::Answer({{"code", GIFT_GRANTED}, {"result", {{"gift", gifts.at(code).dump()}, {"message", ""}}}});
}

}  // namespace

void AddAppRoutes(BackEnd& backEnd) {
    backEnd.CreateTable("CREATE TABLE IF NOT EXISTS used_gift_codes (code TEXT PRIMARY KEY, player TEXT)");

    backEnd.AddPublic("GET", "/api/config", GetConfig);
    backEnd.AddPublic("POST", "/api/app/getUpdate", GetUpdate);
    backEnd.Add("GET", "/api/time/utctime", GetTime);
    backEnd.Add("GET", "/api/giftcode/sdk/check/{code}", RedeemGiftCode);
}

}  // namespace sizzlyn
