/*
 * Checks signing in, the per-user database and the remote configuration by letting headless
 * devices talk to the local services over HTTP. Each Client is one device with its own folder and
 * session, and its methods wait until the answer to an asynchronous call has arrived. The fixture
 * offers one such device, and tests add a second Client when they need a stranger. Database nodes
 * are named by the user id that SignInAs returns, so signing in comes before reading or writing.
 */
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/base/Crypto.h"
#include "platform/cloud/http/CloudRoutes.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/signin/StandInToken.h"
#include "services/LocalServices.h"
#include "tests/support/ErrorLog.h"
#include "tests/support/TempDir.h"

namespace sizzlyn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A player's device, whose calls to the cloud are waited for.
struct Client {
    explicit Client(const std::string& url)
        : platform(MakeHeadlessPlatform({.dataDir = dir.Path(), .cloudUrl = url})) {}

    // Hands the call a callback that fills a local result, then waits until the client is idle,
    // since the callback must not run after this returns. If it never ran, value throws and the
    // test fails at this point.
    template <class Result, class Call>
    Result Await(Call call) {
        std::optional<Result> result;
        call([&](Result answer) { result = std::move(answer); });
        EXPECT_TRUE(platform.http->WaitUntilIdle(30));
        return result.value();
    }

    CloudResult<std::string> SignIn(const ProviderCredential& credential) {
        return Await<CloudResult<std::string>>([&](auto done) { platform.cloudAuth->SignIn(credential, done); });
    }
    // Answers the user id, which is empty when signing in did not succeed.
    std::string SignInAs(std::string_view profile) {
        return SignIn({.token = StandInToken::ForProfile(profile).ToText()}).value;
    }
    CloudResult<ICloudDatabase::Snapshot> Read(std::string_view node) {
        return Await<CloudResult<ICloudDatabase::Snapshot>>(
            [&](auto done) { platform.cloudDatabase->Read(node, done); });
    }
    CloudResult<> Remove(std::string_view node) {
        return Await<CloudResult<>>([&](auto done) { platform.cloudDatabase->Remove(node, done); });
    }
    CloudResult<> Fetch() {
        return Await<CloudResult<>>([&](auto done) { platform.remoteConfig->Fetch(done); });
    }

    // Declared before the platform, whose construction already uses this folder's path.
    TempDir dir;
    Platform platform;
};

class CloudThreadedTest : public testing::Test {
protected:
    ErrorLog errors;
    TempDir dir;
    // The services take the clock and the path of the configuration, and the client takes the
    // services' address, so these members must stay in this order. The file need not exist yet; a
    // test writes it before fetching.
    SimulatedClock clock{DateTime::FromCalendar(2027, 3, 1)};
    Files::Path configFile = dir.Path() / "config.json";
    LocalServices services{clock, {.remoteConfigFile = configFile}};
    Client client{services.Url()};
};

TEST_F(CloudThreadedTest, ANodeOpensOnlyToItsOwnUser) {
    const std::string ann = client.SignInAs("Ann");
    // Write offers no callback. The Read after it both waits and shows that the value arrived.
    client.platform.cloudDatabase->Write(ann, R"({"gold":1})");
    ASSERT_EQ(client.Read(ann).value, R"({"gold":1})");

    Client stranger(services.Url());
    ASSERT_NE(stranger.SignInAs("Bob"), ann);
    // Nothing is reported here when the write is refused. The last read by the owner proves that
    // the gold is still 1.
    stranger.platform.cloudDatabase->Write(ann, R"({"gold":0})");
    EXPECT_FALSE(stranger.Read(ann).IsCompleted());
    EXPECT_FALSE(stranger.Remove(ann).IsCompleted());

    for (const char* method : {"GET", "PUT", "DELETE"}) {
        // Sent past the client's own checks, with no token, with the bare user id and with the
        // identity token used for signing in. None of them is the session's token, so all nine
        // requests must get 401.
        for (const std::string& token : {std::string(), ann, StandInToken::ForProfile("Ann").ToText()}) {
            const HttpRequest request{method,
                                      services.Url() + CloudRoutes::NODES + ann,
                                      {{"Authorization", "Bearer " + token}},
                                      method[0] == 'P' ? "{}" : ""};
            const auto send = [&](auto done) { stranger.platform.http->Send(request, done); };
            EXPECT_EQ(stranger.Await<HttpResponse>(send).status, HttpStatus::UNAUTHORIZED) << method << token;
        }
    }
    EXPECT_EQ(client.Read(ann).value, R"({"gold":1})");

    // Signing out closes the node even to its owner on the same device.
    client.platform.cloudAuth->SignOut();
    EXPECT_FALSE(client.platform.cloudAuth->CurrentUserId());
    EXPECT_FALSE(client.Read(ann).IsCompleted());
}

TEST_F(CloudThreadedTest, AWriteThatDoesNotLandIsLoggedAsAWarning) {
    // The log may be written from another thread than the test's, so both the listener and the
    // reader of the list take the lock.
    std::mutex mutex;
    std::vector<std::string> warnings;
    const Log::Listener listener([&](Log::Level level, std::string_view line) {
        const std::scoped_lock lock(mutex);
        if (level == Log::Level::Warning) warnings.emplace_back(line);
    });
    // Returns the warnings of this one write and empties the list for the next. The lock is taken
    // after the wait; holding it during the wait could block the listener and with it the call
    // being waited for.
    const auto write = [&](Client& device, const std::string& node) {
        device.platform.cloudDatabase->Write(node, R"({"gold":2})");
        EXPECT_TRUE(device.platform.http->WaitUntilIdle(30));
        const std::scoped_lock lock(mutex);
        return std::exchange(warnings, {});
    };

    const std::string ann = client.SignInAs("Ann");
    EXPECT_THAT(write(client, ann), IsEmpty());
    Client stranger(services.Url());
    // Without a session the write ends on the device. With the wrong user it reaches the cloud,
    // which answers 403, so the two texts differ.
    EXPECT_THAT(write(stranger, ann), ElementsAre("The cloud did not take the save: nobody is signed in"));
    stranger.SignInAs("Bob");
    EXPECT_THAT(write(stranger, ann), ElementsAre("The cloud did not take the save: the cloud answered 403"));
    EXPECT_EQ(client.Read(ann).value, R"({"gold":2})");
}

TEST_F(CloudThreadedTest, CallsTakeEffectInTheOrderInWhichTheyWereMade) {
    const std::string user = client.SignInAs("Ann");
    // Starts fifty writes without waiting for any of them. If they overtook one another, the final
    // value could be something other than 50.
    const auto writeMany = [&] {
        for (int i = 1; i <= 50; ++i) client.platform.cloudDatabase->Write(user, std::to_string(i));
    };
    writeMany();
    EXPECT_EQ(client.Read(user).value, "50");

    writeMany();
    // The removal follows the writes at once, and a late write would bring the node back.
    EXPECT_TRUE(client.Remove(user).IsCompleted());
    const auto gone = client.Read(user);
    // A node that does not exist is a completed read without a value, not a failure. Callers have
    // to look at both.
    EXPECT_TRUE(gone.IsCompleted());
    EXPECT_FALSE(gone.value);
}

TEST_F(CloudThreadedTest, AnIdentityTokenIsGoodOnlyWithItsNonce) {
    // The token carries the hash of "raw", while the credential has to bring "raw" itself, which
    // is hashed for the comparison.
    const std::string token = StandInToken::ForProfile("Ann", Sha256Hex("raw")).ToText();
    // Refused in turn: a different raw value, the hash in place of the raw value, a token that
    // holds no nonce, a token with a nonce but no raw value beside it, and a malformed text.
    const ProviderCredential refused[] = {{SignInProvider::Apple, token, "other"},
                                          {SignInProvider::Apple, token, Sha256Hex("raw")},
                                          {SignInProvider::Apple, StandInToken::ForProfile("Ann").ToText(), ""},
                                          {SignInProvider::Social, token},
                                          {SignInProvider::Social, "stand-in.../x."}};
    for (const auto& credential : refused) EXPECT_FALSE(client.SignIn(credential).IsCompleted()) << credential.token;
    EXPECT_FALSE(client.platform.cloudAuth->CurrentUserId());

    const auto accepted = client.SignIn({SignInProvider::Apple, token, "raw"});
    EXPECT_EQ(client.platform.cloudAuth->CurrentUserId(), accepted.value);
}

TEST_F(CloudThreadedTest, RemoteValuesCountOnceActivatedAndOutliveABadFetch) {
    IRemoteConfig& config = *client.platform.remoteConfig;
    Files::Write(configFile, R"({"sale": "1.9", "word": "1x", "huge": "inf"})");
    EXPECT_TRUE(client.Fetch().IsCompleted());
    EXPECT_EQ(config.LastFetch().status, FetchStatus::Success);
    // Fetching alone changes no visible value; the new ones count after Activate.
    EXPECT_EQ(config.GetString("sale"), "");

    config.Activate([](auto) {});
    EXPECT_EQ(config.GetNumber("sale"), 1.9);
    // A number must be finite and fill the whole text, so "1x" and "inf" give 0, the same as a
    // missing key. The result alone does not tell these cases apart.
    for (const char* key : {"word", "huge", "absent"}) EXPECT_EQ(config.GetNumber(key), 0) << key;

    // Readable JSON, but a list and not an object. The fetch fails, and activating again keeps the
    // values that were active before.
    Files::Write(configFile, "[1]");
    EXPECT_FALSE(client.Fetch().IsCompleted());
    config.Activate([](auto) {});
    EXPECT_EQ(config.GetString("sale"), "1.9");
}

TEST_F(CloudThreadedTest, ACloudOutOfReachIsNoFault) {
    // Two ways of having no cloud: this device was given no address, and the fixture's device is
    // offline.
    Client unaddressed("");
    Simulated(client.platform).device.isOnline = false;
    for (Client* each : {&unaddressed, &client}) {
        // The call completes although nothing was fetched, so the status of the last fetch is what
        // tells success from failure.
        EXPECT_TRUE(each->Fetch().IsCompleted());
        EXPECT_EQ(each->platform.remoteConfig->LastFetch().status, FetchStatus::Failure);
        EXPECT_EQ(each->SignInAs("Ann"), "");
    }
}

}  // namespace
}  // namespace sizzlyn
