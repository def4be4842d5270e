/*
 * Implements the fixture's scripted server and its records. Serve runs for the server while the
 * test sets answers and reads requests, so one mutex guards the answers, the requests, the log and
 * the end flag. The heard lines are outside it.
 */
#include "tests/sdk/SdkTest.h"

#include <utility>

namespace sizzlyn {

SdkTest::SdkTest()
    : listener([this](Log::Level, std::string_view line) {
          const std::scoped_lock lock(mutex);
          log.append(line).append("\n");
      }),
      server([this](ServiceRequest request) { return Serve(std::move(request)); }) {
    AnswerLogin(TOKEN);
}

SdkTest::~SdkTest() {
    // Closed first, so that lines logged up to then are searched for the token. Logged locks the
    // mutex itself and must therefore come before the lock below. Setting the flag frees the
    // silent requests before the server is destroyed.
    platform.http.reset();
    EXPECT_THAT(Logged(), Not(testing::HasSubstr(TOKEN)));
    const std::scoped_lock lock(mutex);
    hasEnded = true;
    testEnded.notify_all();
}

KroSettings SdkTest::Settings() const {
    return {
        .appId = " app ",
        .hosts = {Url() + "/config", Url() + "/kro", Url() + "/sso", Url() + "/game", Url() + "/ads", Url() + "/dev"}};
}

KroCore& SdkTest::Launch(KroSettings settings) {
    KroCore& client = Spawn<KroCore>(std::move(settings));
    Settle();
    return client;
}

void SdkTest::Answer(const std::string& prefix, std::string body, int status) {
    const std::scoped_lock lock(mutex);
    answers[prefix] = {status, std::move(body)};
}

void SdkTest::Redirect(const std::string& prefix, const std::string& location) {
    const std::scoped_lock lock(mutex);
    answers[prefix] = {.status = 302, .headers = {{"Location", location}}};
}

void SdkTest::AnswerLogin(const std::string& token, const std::string& fields) {
    Answer(LOGIN, fmt::format(R"({{"accessToken":"{}","utcTime":{},"userId":"u1"{}}})", token, SERVER_TIME, fields));
}

std::vector<ServiceRequest> SdkTest::Requests(const std::string& prefix) {
    const std::scoped_lock lock(mutex);
    std::vector<ServiceRequest> matches = requests;
    std::erase_if(matches, [&](const ServiceRequest& request) { return !request.target.starts_with(prefix); });
    return matches;
}

std::vector<ServiceRequest> SdkTest::TakeRequests() {
    const std::scoped_lock lock(mutex);
    return std::exchange(requests, {});
}

std::string SdkTest::Logged() {
    const std::scoped_lock lock(mutex);
    return log;
}

std::vector<std::string> SdkTest::Heard() {
    Settle();
    return std::exchange(heard, {});
}

ServiceResponse SdkTest::Serve(ServiceRequest request) {
    std::unique_lock lock(mutex);
    ServiceResponse response;
    // The map is sorted, so a longer prefix comes after the shorter ones it begins with, and the
    // last match wins: "/game/api" over "/game".
    for (const auto& [prefix, answer] : answers) {
        if (request.target.starts_with(prefix)) response = answer;
    }
    // Recorded before any waiting, so a request left without an answer can still be counted.
    requests.push_back(std::move(request));
    if (response.status != SILENCE) return response;
    testEnded.wait(lock, [this] { return hasEnded; });
    return {};
}

}  // namespace sizzlyn
