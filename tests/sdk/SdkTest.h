#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "sdk/client/KroCore.h"
#include "services/server/HttpServer.h"
#include "tests/support/EngineTest.h"

namespace sizzlyn {

/// An engine beside a server on loopback that answers what the test tells it to, and remembers what it was asked. Each
/// of the back end's hosts is a path prefix of its own there, so that a request to the wrong host shows.
class SdkTest : public EngineTest {
protected:
    static constexpr const char* LOGIN = "/sso/api/auth/login";
    static constexpr const char* BATCH = "/kro/api/analytic/log/eventbatch";
    static constexpr const char* TOKEN = "s3cr3t";
    static constexpr std::int64_t SERVER_TIME = 639'000'000'000'000'000;
    /// As a status: no answer for as long as the test runs.
    static constexpr int SILENCE = -1;

    SdkTest();
    ~SdkTest() override;

    KroSettings Settings() const;
    /// Makes a client, and runs until its first login has been answered.
    KroCore& Launch() { return Launch(Settings()); }
    KroCore& Launch(KroSettings settings);
    /// Runs frames enough for a short chain of requests.
    void Settle() { Step(6); }

    /// Sets the answer to every target that begins so. The longest match counts; by default the answer is empty.
    void Answer(const std::string& prefix, std::string body, int status = 200);
    void Redirect(const std::string& prefix, const std::string& location);
    /// `fields` go into the answer beside the token and the time, with a leading comma.
    void AnswerLogin(const std::string& token, const std::string& fields = "");
    std::vector<ServiceRequest> Requests(const std::string& prefix = "");
    /// The requests so far, which are then forgotten.
    std::vector<ServiceRequest> TakeRequests();

    /// Every line logged so far, at any level.
    std::string Logged();

    /// A callback that adds a line to `heard`: its name and what it was called with.
    auto Hear(std::string name) {
        return [this, name](const auto&... values) {
            std::string line = name;
            ((line += fmt::format(" {}", values)), ...);
            heard.push_back(line);
        };
    }
    /// Settles, and answers what has been heard since the last time.
    std::vector<std::string> Heard();

    const std::string& Url() const { return server.Url(); }

    std::vector<std::string> heard;

private:
    ServiceResponse Serve(ServiceRequest request);

    std::mutex mutex;
    std::condition_variable testEnded;
    bool hasEnded = false;
    std::map<std::string, ServiceResponse> answers;
    std::vector<ServiceRequest> requests;
    std::string log;
    Log::Listener listener;
    HttpServer server;
};

}  // namespace sizzlyn
