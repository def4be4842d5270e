/*
 * Runs KeyringSecrets against a simulated keyring whose state the tests switch between open,
 * locked, failing and missing. Launches in a test share one keyring, so a value that a later
 * launch finds must have passed through it. Recall finishes some time after construction, so the
 * tests poll Recalled before they trust what Get answers.
 */
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include <gtest/gtest.h>

#include "platform/headless/SimulatedKeyring.h"
#include "platform/secrets/KeyringSecrets.h"
#include "tests/support/ErrorLog.h"
#include "tests/support/Eventually.h"

namespace sizzlyn {
namespace {

using Found = IKeyring::Found;
using Recall = ISecrets::Recall;

struct KeyringSecretsThreaded : testing::Test {
    /// A launch over the keyring.
    std::unique_ptr<KeyringSecrets> Launch() const {
        return std::make_unique<KeyringSecrets>(keyring, SimulatedKeyring::REREADING);
    }

    ErrorLog errors;
    const std::shared_ptr<SimulatedKeyring> keyring = std::make_shared<SimulatedKeyring>();
};

TEST_F(KeyringSecretsThreaded, AKeyringThatCannotBeReadIsAskedAgainAndGetsTheChangesMadeMeanwhile) {
    // This launch ends with the statement and leaves "ann" in the keyring for the first round to
    // erase.
    Launch()->Set("user", "ann");
    for (const auto& [state, recalled] :
         {std::pair{Found::Locked, Recall::Waiting}, {Found::Failing, Recall::Failed}}) {
        SCOPED_TRACE(static_cast<int>(state));
        keyring->state = state;
        const auto secrets = Launch();
        ASSERT_TRUE(Eventually([&] { return secrets->Recalled() == recalled; }));
        EXPECT_EQ(secrets->Get("user"), std::nullopt);
        secrets->Set("token", "new");
        secrets->Erase("user");
        // Five rereading intervals give the retries time to run, so the state must hold across
        // them and not just at the first read.
        std::this_thread::sleep_for(5 * SimulatedKeyring::REREADING);
        EXPECT_EQ(secrets->Recalled(), recalled);

        keyring->state = Found::Open;
        ASSERT_TRUE(Eventually([&] { return secrets->Recalled() == Recall::Complete; }));
        // The erase made before the keyring could be read wins over the "ann" stored there.
        EXPECT_EQ(secrets->Get("user"), std::nullopt);
        EXPECT_EQ(secrets->Get("token"), "new");
        // Restores what the round erased, so the next round and the final launch have a stored
        // value to meet.
        secrets->Set("user", "ann");
    }
    const auto next = Launch();
    ASSERT_TRUE(Eventually([&] { return next->Recalled() == Recall::Complete; }));
    EXPECT_EQ(next->Get("user"), "ann");
    EXPECT_EQ(next->Get("token"), "new");
}

TEST_F(KeyringSecretsThreaded, WithNoKeyringTheSecretsLastForTheLaunchAlone) {
    keyring->state = Found::Missing;
    const auto secrets = Launch();
    ASSERT_TRUE(Eventually([&] { return secrets->Recalled() == Recall::Complete; }));
    secrets->Set("user", "ann");
    EXPECT_EQ(secrets->Get("user"), "ann");

    keyring->state = Found::Open;
    const auto next = Launch();
    ASSERT_TRUE(Eventually([&] { return next->Recalled() == Recall::Complete; }));
    // What was set while the keyring was missing did not reach it, even after it opened.
    EXPECT_EQ(next->Get("user"), std::nullopt);
}

}  // namespace
}  // namespace sizzlyn
