/*
 * Plays the first restaurant through while a local HTTP server gives bad answers in place of the
 * back end and the cloud. Each test case picks one row of the answer table and says whether the
 * login gets it too. The server counts the requests, so the test can tell that the game really
 * talked to it and did not just play offline.
 */
#include <atomic>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "foundation/data/DataController.h"
#include "services/server/HttpServer.h"
#include "tests/support/ErrorLog.h"
#include "tools/dev/campaign/CampaignRun.h"

namespace sizzlyn {
namespace {

/// Ways that a back end and a cloud have been seen to go wrong, short of silence.
const std::pair<const char*, ServiceResponse> HOSTILE_ANSWERS[] = {
    {"Down", ServiceResponse::Error(HttpStatus::SERVER_ERROR, "down")},
    {"Unavailable", {.status = 503, .body = "<html><body>Unavailable</body></html>", .contentType = "text/html"}},
    {"Throttled", {.status = 429, .headers = {{"Retry-After", "3600"}}}},
    {"Html", {.body = "<!DOCTYPE html><html><body>Welcome</body></html>", .contentType = "text/html"}},
    {"Empty", ServiceResponse::Json("")},
    {"Array", ServiceResponse::Json("[1, 2, 3]")},
    {"WrongTypes", ServiceResponse::Json(R"({"data": 5, "environment": "x", "code": "zero", "result": [], "x": {}})")},
    {"Absurd", ServiceResponse::Json(R"({"data": "{}", "environment": 97, "code": -2147483648, "adSource": 1e300,)"
                                     R"( "utcTime": 9223372036854775807, "result": {"gift": "{"}})")},
    {"CutShort", ServiceResponse::Json(R"({"environment": 0, "da)")},
    {"NotText", ServiceResponse::Text("\xff\xfe\x00 not text")},
    {"RedirectLoop", {.status = 302, .headers = {{"Location", "/again"}}}},
};

// Compared as a prefix of the request's target, so a query after the path still matches.
const std::string LOGIN = "/api/auth/login";

// One test case: answer is an index into HOSTILE_ANSWERS, so it has to stay below the size of that
// table.
struct Hostility {
    std::size_t answer;
    bool evenTheLogin;
};

// GoogleTest finds this by argument-dependent lookup and uses it to show the parameter, which
// would otherwise be printed as raw bytes.
void PrintTo(const Hostility& hostility, std::ostream* out) {
    *out << HOSTILE_ANSWERS[hostility.answer].first << (hostility.evenTheLogin ? " even at the login" : "");
}

/// Gives one bad answer to everything, and the login a good one unless it is to fail too.
class HostileServices {
public:
    explicit HostileServices(Hostility hostility) : hostility(hostility) {}

    ServiceResponse Answer(const ServiceRequest& request) {
        // Counted before the login is told apart, so good logins are part of the total as well.
        ++answered;
        if (request.target.starts_with(LOGIN) && !hostility.evenTheLogin) {
            return ServiceResponse::Json(R"({"accessToken": "t", "utcTime": 639080000000000000, "userId": "u"})");
        }
        return HOSTILE_ANSWERS[hostility.answer].second;
    }

    const Hostility hostility;
    // Atomic, since the server's handler may add to it while the test reads it.
    std::atomic<int> answered = 0;
    /// Last, so that it stops answering before the rest is gone.
    HttpServer server{[this](const ServiceRequest& request) { return Answer(request); }};
};

class HostileServicesTest : public testing::TestWithParam<Hostility> {};

TEST_P(HostileServicesTest, TheCafeIsPlayedThroughWhateverTheBackEndAndTheCloudAnswer) {
    ErrorLog errors;
    HostileServices services(GetParam());
    DriverOptions options;
    // Both addresses have to be set before the Driver is built from the options, and the server
    // has to be up by then to have a Url.
    options.app.backendUrl = options.app.cloudUrl = services.server.Url();
    Driver game(options);

    CampaignRun campaign(game);
    campaign.Complete(1);

    EXPECT_EQ(DataController::instance->GetTotalKeyGranted(), 20);
    // With a good login at least 5 requests are expected. If the login fails too, 2 are enough, as
    // the game may get no further than asking for it again.
    EXPECT_GE(services.answered, GetParam().evenTheLogin ? 2 : 5) << "the game kept asking";
}

std::vector<Hostility> Hostilities() {
    std::vector<Hostility> all;
    for (std::size_t answer = 0; answer < std::size(HOSTILE_ANSWERS); ++answer) all.push_back({answer, false});
    // Rows 3 and 8 are Html and CutShort, so moving rows in the table changes which answers the
    // login gets. With the 11 rows above, this makes 13 cases.
    for (const std::size_t answer : {3, 8}) all.push_back({answer, true});
    return all;
}

// The generated names, such as Html and HtmlEvenAtLogin, must be unique and made of letters and
// digits, and so must the first column of the table.
INSTANTIATE_TEST_SUITE_P(, HostileServicesTest, testing::ValuesIn(Hostilities()), [](const auto& info) {
    return std::string(HOSTILE_ANSWERS[info.param.answer].first) + (info.param.evenTheLogin ? "EvenAtLogin" : "");
});

}  // namespace
}  // namespace sizzlyn
