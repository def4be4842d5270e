/*
 * Plays whole account journeys through the real screens: a test launches the game on one device's
 * data folder, signs in by taps, changes the save, and then compares the running game with what
 * the server holds. The fixture owns a local server, a clock, a keyring and at most one running
 * game, so moving to another device means quitting and launching again. What the server holds is
 * read through a separate platform with its own sign-in, so the game cannot answer for it. Helpers
 * depend on where the game stands: SignIn starts at the title screen, and Own needs a loaded save.
 */
#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Host.h"
#include "engine/json/Json.h"
#include "engine/scene/Find.h"
#include "engine/scene/SceneManager.h"
#include "engine/widgets/Label.h"
#include "foundation/data/DataController.h"
#include "foundation/data/LoginType.h"
#include "foundation/online/DatabaseController.h"
#include "foundation/online/account/AccountAlert.h"
#include "foundation/online/account/AppleSignInController.h"
#include "foundation/online/account/ClearAllDataController.h"
#include "foundation/ui/flow/SceneNames.h"
#include "menus/settings/SettingPanelController.h"
#include "platform/base/Log.h"
#include "platform/signin/StandInToken.h"
#include "scenes/account/AccountPanels.h"
#include "services/LocalServices.h"
#include "tests/support/ErrorLog.h"
#include "tests/support/Eventually.h"
#include "tests/support/TempDir.h"
#include "tools/driver/Driver.h"

namespace sizzlyn {
namespace {

using testing::HasSubstr;

// Taken from the same token that a sign-in as this profile uses, so expected ids follow the token
// and are not written out in the tests.
std::string IdOf(std::string_view profile) {
    return StandInToken::ForProfile(profile).subject;
}

// Looked up on each call, so that no test keeps a reference to the save of a game that has since
// been quit.
DataController& Save() {
    return *DataController::instance;
}

/// Holds back removals from the cloud until they are let go, as a slow network would.
class SlowRemovals final : public ICloudDatabase {
public:
    explicit SlowRemovals(std::unique_ptr<ICloudDatabase> cloud) : cloud(std::move(cloud)) {}

    void Read(std::string_view node, CloudCallback<Snapshot> done) override { cloud->Read(node, std::move(done)); }
    void Write(std::string_view node, std::string json) override { cloud->Write(node, std::move(json)); }
    // The pair makes its own string of the node, because the view may not outlive this call. Until
    // LetGo, the cloud hears nothing and `done` does not run.
    void Remove(std::string_view node, CloudCallback<> done) override { held.emplace_back(node, std::move(done)); }

    void LetGo() {
        // The queue is emptied before anything is passed on, so a callback that asks for another
        // removal adds to a fresh queue and not to the one being walked.
        for (auto& [node, done] : std::exchange(held, {})) cloud->Remove(node, std::move(done));
    }

    // Open to the tests, which count it to see how many removals were asked for.
    std::vector<std::pair<std::string, CloudCallback<>>> held;

private:
    std::unique_ptr<ICloudDatabase> cloud;
};

/// Two devices, played in turn, and the one server that they share.
class AccountThreadedTest : public testing::Test {
protected:
    /// Quits the running game, and launches the one on `device` a minute later, as far as its title screen. Without a
    /// keyring, the new launch has secrets of its own.
    void Launch(const Files::Path& device, std::shared_ptr<SimulatedKeyring> keyring = nullptr) {
        QuitGame();
        // The launch below gets its starting time from this clock, so time played inside a game
        // does not count here. Successive launches start at different times, which tests about the
        // later save rely on.
        clock.Advance(60);
        game.emplace(DriverOptions{.app = {.dataDir = device, .cloudUrl = server->Url()},
                                   .now = clock.UtcNow(),
                                   .desktopKeyring = std::move(keyring)});
        game->WaitForScene(SceneNames::LOGIN);
    }

    /// Quits the running game, once its last secrets have reached the keyring.
    void QuitGame() {
        // There is no game before the first launch or after an earlier quit, and then this does
        // nothing.
        if (game) game->Quit();
        game.reset();
    }

    void EnterProfile(std::string_view profile) {
        // The dialog comes up after the tap that asked for it, so typing waits for its text field.
        // A failed ASSERT in a helper leaves the helper alone, and the calling test goes on.
        ASSERT_TRUE(game->AdvanceUntil([&] { return game->Look().TappableFor("TextField::SetFocused"); }));
        game->Type(profile);
        game->TapAction("StandInSignInDialog::OnClickSignIn");
    }

    void SignIn(std::string_view profile) {
        // This goes by the title screen's buttons and returns once the dialog has been answered.
        // What follows differs, so the caller waits for the game or for the question between two
        // saves.
        game->TapAction("LoginController::OnBtnFacebookClick");
        game->TapAction("LoginPanelController::OnClickLogIn");
        EnterProfile(profile);
    }

    void SignInWithApple(std::string_view profile) {
        game->TapAction("LoginController::OnClickSignInWithApple");
        EnterProfile(profile);
    }

    void WaitForGame() {
        // Waits for the title and loading scenes to be gone and names no destination, because a
        // player may land in a tutorial as well as in the main menu.
        ASSERT_TRUE(game->AdvanceUntil(
            [] { return !Scenes().IsLoaded(SceneNames::LOGIN) && !Scenes().IsLoaded(SceneNames::LOADING); }));
        EXPECT_FALSE(game->Look().AtPath("LoadingOverlay"));
    }

    void Play() {
        game->TapAction("LoginController::OnBtnPlayClick");
        WaitForGame();
    }

    void Own(int gold, int ruby) {
        Save().SetGold(gold);
        Save().SetRuby(ruby);
        Save().SaveData(true);
        // Gives the save and its upload time to run, as callers read the server straight
        // afterwards.
        game->Advance(0.2);
    }

    /// Leaves Ann's account with 500 gold and 5 rubies, saved from the phone.
    void GiveAnnACloudCopy(std::shared_ptr<SimulatedKeyring> keyring = nullptr) {
        // Ends with the phone's game still running and Ann signed in. A test that wants the
        // sign-in to survive another launch must pass the same keyring to both.
        Launch(phone, std::move(keyring));
        SignIn("Ann");
        WaitForGame();
        Own(1, 1);  // The first upload gives the save its id, which the second write puts into the file.
        Own(500, 5);
        ASSERT_EQ(CloudGold("Ann"), 500);
    }

    /// Leaves the tablet at its title screen, with a guest's save.
    void PlayAsGuestOnTablet(int gold, int ruby) {
        // The first launch makes the save and the second reads it back, stopping where SignIn can
        // begin. The folder is not cleared here, so a test that repeats this removes it first.
        Launch(tablet);
        Play();
        Own(gold, ruby);
        Launch(tablet);
    }

    /// What the delete-account confirmation says it will erase.
    std::string DeletionMessage() const {
        // Builds the panel just to read its text, copies the text out, and destroys the panel so
        // that later looks and taps do not meet it.
        auto& panel = Template<ClearAllDataController>(AddDeleteAccountPanel).Instantiate(*FindObject("OverlayCanvas"));
        std::string message = panel.message->PlainText();
        panel.Owner().Destroy();
        return message;
    }

    /// Waits until the launch has read its keyring, and lets the game take that in.
    void WaitForKeyring() {
        ASSERT_TRUE(Eventually([] { return Host().secrets->Recalled() == ISecrets::Recall::Complete; }));
        game->Advance(0.1);
    }

    /// What the open settings say of the account.
    std::string AccountSays() const {
        // The signed-in message is tried before the guest's. With neither on screen the result is
        // empty, so a caller's text match fails instead of following a null pointer. The view is
        // kept in a local while its nodes are in use.
        const View view = game->Look();
        const Node* message = view.AtPath("Account/SignedIn/Message");
        if (!message) message = view.AtPath("Account/Guest/Message");
        return message ? message->text->shown : "";
    }

    /// As a third device finds it on the server; nothing when there is no record.
    std::optional<int> CloudGold(std::string_view profile) const {
        // This platform shares nothing with the game but the server, so it sees neither unsent
        // changes nor a database that a test has wrapped.
        const Platform third = MakeHeadlessPlatform({.dataDir = folder / "third", .cloudUrl = server->Url()});
        CloudResult<ICloudDatabase::Snapshot> node;
        // The read is nested because it needs the user id that the sign-in returns. Both callbacks
        // write to locals of this function, so it has to wait for the network before it returns.
        third.cloudAuth->SignIn({.token = StandInToken::ForProfile(profile).ToText()}, [&](auto user) {
            third.cloudDatabase->Read(user.value, [&](auto result) { node = result; });
        });
        third.http->WaitUntilIdle(Driver::PATIENCE);
        // Tells an absent record from a read that did not complete: the first gives nullopt, the
        // second fails the test.
        EXPECT_TRUE(node.IsCompleted());
        if (!node.value) return std::nullopt;
        return FromJson<DatabaseClient>(*node.value).value().GameData.gold;
    }

    // Members are destroyed in reverse order, so the game goes first, then the server, and the
    // folder and this log last. Keep `game` at the end, or it would outlive what it runs on.
    ErrorLog errors;
    TempDir folder;
    // The parent's name contains .dat, which lets the deletion test tell whether files are picked
    // by their own name or by their whole path.
    const Files::Path phone = folder / "my.data" / "phone";
    const Files::Path tablet = folder / "tablet";
    SimulatedClock clock{HeadlessOptions().now};
    // Optional, so that a test can take the server away in the middle of a game by resetting it.
    std::optional<LocalServices> server{std::in_place, clock};
    // Belongs to the fixture and is shared with the launches that are given it, so its contents
    // and its state last from one launch to the next.
    const std::shared_ptr<SimulatedKeyring> desktopKeyring = std::make_shared<SimulatedKeyring>();
    std::optional<Driver> game;
};

TEST_F(AccountThreadedTest, AFreshInstallTakesTheCloudCopyFromTheTitleScreen) {
    GiveAnnACloudCopy();
    EXPECT_EQ(Prefs().GetString(DatabaseController::AUTH_USER_ID), IdOf("Ann"));

    Launch(tablet);
    SignIn("Ann");
    WaitForGame();
    EXPECT_EQ(Save().Gold(), 500);
    EXPECT_EQ(GetLoginType(), LoginType::SignedIn);
    const std::string token = Host().secrets->Get(DatabaseController::FACEBOOK_TOKEN).value();
    // The token may stand in the secrets, but its text may not appear in a file of the tablet's
    // folder.
    for (const auto& file : Files::List(tablet)) EXPECT_EQ(Files::Read(file)->find(token), std::string::npos) << file;

    // Killed rather than quit, so the next launch has just what was already stored. Uploading 600
    // afterwards with no new sign-in shows that the account was kept too.
    game->Restart(Driver::Ending::Kill);
    Play();
    EXPECT_EQ(Save().Gold(), 500);
    Own(600, 5);
    EXPECT_EQ(CloudGold("Ann"), 600);
}

TEST_F(AccountThreadedTest, ALocalSaveThatIsAheadIsKeptAndUploaded) {
    GiveAnnACloudCopy();
    // 900 gold against 500, with 5 rubies on both sides: the local save is ahead in one and behind
    // in neither, so no question comes up on the way to the game.
    PlayAsGuestOnTablet(900, 5);
    SignIn("Ann");
    WaitForGame();
    game->Restart();
    Play();
    EXPECT_EQ(Save().Gold(), 900);
    Own(901, 5);
    EXPECT_EQ(CloudGold("Ann"), 901);

    // Back on the phone it is the same account, so the later save wins although it is poorer.
    Own(10, 0);
    // The phone still holds 500 gold from an earlier launch, while the tablet has since uploaded
    // 10. Amounts alone would favour the phone.
    Launch(phone);
    SignIn("Ann");
    WaitForGame();
    EXPECT_EQ(Save().Gold(), 10);
}

TEST_F(AccountThreadedTest, ThePlayerChoosesWhenNeitherSaveIsAhead) {
    GiveAnnACloudCopy();
    // Neither side is ahead: the cloud has more gold, 500 to 70, and the guest more rubies, 80 to
    // 5. The cloud card has to be played first, since choosing it leaves 500 and 5 on the server
    // for the second round, whereas the local card overwrites them.
    for (const auto& [card, gold] : {std::pair{"CloudSave", 500}, std::pair{"LocalSave", 70}}) {
        Files::Remove(tablet);
        PlayAsGuestOnTablet(70, 80);
        SignIn("Ann");
        // Closing the question turns the sign-in down: the player stays at the title screen as a
        // guest and can try again.
        game->TapAction("AccountAlert::OnClickClose");
        game->Advance(1);
        EXPECT_EQ(game->Look().scene, SceneNames::LOGIN);
        EXPECT_EQ(GetLoginType(), LoginType::Guest);

        SignIn("Ann");
        game->Advance(2);
        const View alert = game->Look();
        for (const char* text : {"70", "80", "500", "5", "FaceBook Progress"})
            EXPECT_TRUE(alert.WithText(text)) << text;
        // Continue cannot be tapped until one of the two cards has been picked.
        EXPECT_FALSE(alert.TappableFor("AccountAlert::OnClickContinue"));
        game->TapPath(card);
        game->TapAction("AccountAlert::OnClickContinue");
        WaitForGame();
        EXPECT_EQ(Save().Gold(), gold);
        // Saves the chosen amounts again unchanged, so that they are uploaded and the server can
        // be checked against the choice.
        Own(Save().Gold(), Save().Ruby());
        EXPECT_EQ(CloudGold("Ann"), gold);
        // Moves the running game off the tablet's folder before the next round removes it.
        Launch(phone);
    }
}

TEST_F(AccountThreadedTest, ASaveWrittenDuringTheDownloadDoesNotReplaceTheCloudCopy) {
    GiveAnnACloudCopy();
    Launch(tablet);
    Play();
    // Starts at -1 and has to read 1 once the cloud copy has been taken in.
    Prefs().SetInt(ACCOUNT_STATUS_CHANGED, -1);
    DatabaseController::instance->LoginWithFaceBook();
    Host().profilePrompt->Answer("Ann");
    // Stops at the moment when the account is known but the cloud copy has not yet been applied.
    // The save and the pause below fall into that gap, where uploading the new guest's save would
    // wipe out Ann's 500.
    ASSERT_TRUE(game->AdvanceUntil([] { return GetLoginType() == LoginType::SignedIn; }));
    Save().SaveData(true);
    game->SetPaused(true);
    game->SetPaused(false);

    EXPECT_TRUE(game->AdvanceUntil([] { return Save().Gold() == 500; }, 1));
    EXPECT_EQ(Prefs().GetInt(ACCOUNT_STATUS_CHANGED), 1);
    EXPECT_EQ(CloudGold("Ann"), 500);
}

TEST_F(AccountThreadedTest, SigningOutStopsUploadsAndTheNextAccountGetsItsOwn) {
    GiveAnnACloudCopy();
    game->Restart();
    game->WaitForScene(SceneNames::LOGIN);
    Template<Popup>(AddLogOutPanel).Instantiate(*FindObject("OverlayCanvas"));
    game->TapAction("LogOutController::OnClickLogOut");
    // With no cloud user left, the 700 gold saved next stays on the phone and Ann's copy keeps its
    // 500.
    EXPECT_FALSE(Host().cloudAuth->CurrentUserId());
    Play();
    Own(700, 5);
    EXPECT_EQ(CloudGold("Ann"), 500);

    // Bob takes over a phone that holds someone else's progress. His 800 must go to his own record
    // and leave Ann's alone.
    Launch(phone);
    SignIn("Bob");
    WaitForGame();
    Own(800, 5);
    EXPECT_EQ(CloudGold("Bob"), 800);
    EXPECT_EQ(CloudGold("Ann"), 500);
}

TEST_F(AccountThreadedTest, ASignInThatTheDeviceCouldNotKeepIsShownAsSignedOutUntilTheNextOne) {
    GiveAnnACloudCopy();
    game->Restart();
    game->WaitForScene(SceneNames::LOGIN);
    EXPECT_EQ(GetLoginType(), LoginType::SignedIn);
    EXPECT_THAT(DeletionMessage(), HasSubstr("here and in the cloud"));

    // A launch of its own has secrets of its own, as where there is no keyring, while the preferences remain.
    Launch(phone);
    EXPECT_EQ(GetLoginType(), LoginType::Guest);
    EXPECT_THAT(DeletionMessage(), HasSubstr("erased from this device"));
    Play();
    Own(900, 5);
    // The save still carries Ann's id, yet that alone does not permit an upload: 900 stays on the
    // device while the server keeps 500.
    EXPECT_EQ(Save().gameData.userID, IdOf("Ann"));
    EXPECT_EQ(CloudGold("Ann"), 500);

    Find<SettingPanelController>()->OnShow();
    game->TapAction("SettingPanelController::OnLoginClick");
    EnterProfile("Ann");
    ASSERT_TRUE(game->AdvanceUntil([] { return GetLoginType() == LoginType::SignedIn; }));
    game->WaitForScene(SceneNames::MAIN_MENU);
    // Signing in from the settings keeps the 900 gold of this device over the 500 in the cloud,
    // and the next save is uploaded again.
    EXPECT_EQ(Save().Gold(), 900);
    Own(901, 5);
    EXPECT_EQ(CloudGold("Ann"), 901);
}

TEST_F(AccountThreadedTest, AKeyringThatCannotBeReadKeepsTheSignInUntilItCan) {
    for (const IKeyring::Found state : {IKeyring::Found::Locked, IKeyring::Found::Failing}) {
        SCOPED_TRACE(static_cast<int>(state));
        // Atomic because the listener may be called from a thread other than the test's. It is
        // declared before the listener, which refers to it, and so outlives it.
        std::atomic<int> unconfirmedLines = 0;
        const Log::Listener log([&](Log::Level, std::string_view line) {
            if (line.find("could not be confirmed") != std::string_view::npos) ++unconfirmedLines;
        });
        Files::Remove(phone);
        GiveAnnACloudCopy(desktopKeyring);
        // The quit has to come before the state changes, as it waits for the last secrets to reach
        // the keyring, which must still be open to take them.
        QuitGame();
        desktopKeyring->state = state;
        Launch(phone, desktopKeyring);
        game->Advance(5);
        // An unreadable keyring does not count as signed out: the stored login type stands, and
        // the player is told that it is unconfirmed.
        EXPECT_EQ(GetLoginType(), LoginType::SignedIn);
        EXPECT_THAT(DeletionMessage(), HasSubstr("could not be confirmed"));
        Play();
        Own(600, 5);
        // Until the sign-in is confirmed nothing is uploaded, so 600 stays on the phone.
        EXPECT_EQ(CloudGold("Ann"), 500);
        Find<SettingPanelController>()->OnShow();
        game->Advance(1);
        EXPECT_THAT(AccountSays(), HasSubstr("could not be confirmed"));
        // Said once, although the keyring is asked again and again.
        std::this_thread::sleep_for(5 * SimulatedKeyring::REREADING);
        game->Advance(1);
        // A failing keyring is logged once, and a locked one not at all.
        EXPECT_EQ(unconfirmedLines, state == IKeyring::Found::Failing ? 1 : 0);

        // Opened during the launch, as by a player who unlocks it late, while the settings are open.
        desktopKeyring->state = IKeyring::Found::Open;
        WaitForKeyring();
        EXPECT_TRUE(DatabaseController::HasCloudUser());
        EXPECT_THAT(AccountSays(), HasSubstr("You are signed in. Your progress is kept in the cloud."));
        // No new sign-in was made: the one in the keyring is taken up again, and uploads resume
        // with this save.
        Own(601, 5);
        EXPECT_EQ(CloudGold("Ann"), 601);
    }
}

TEST_F(AccountThreadedTest, AKeyringThatHasNoSignInSignsThePlayerOutWhenItIsRead) {
    for (const IKeyring::Found state : {IKeyring::Found::Open, IKeyring::Found::Missing, IKeyring::Found::Locked}) {
        SCOPED_TRACE(static_cast<int>(state));
        Files::Remove(phone);
        // Launched without the desktop keyring, so Ann's sign-in does not get into it. The next
        // launch then finds preferences that say signed in and a keyring with nothing to back
        // them.
        GiveAnnACloudCopy();
        QuitGame();
        desktopKeyring->state = state;
        Launch(phone, desktopKeyring);
        Play();
        Find<SettingPanelController>()->OnShow();
        game->Advance(1);
        // A locked keyring settles nothing yet, so the player still counts as signed in until it
        // opens. The other two states need no such step, and a missing keyring also counts as
        // completely read.
        if (state == IKeyring::Found::Locked) {
            EXPECT_EQ(GetLoginType(), LoginType::SignedIn);
            desktopKeyring->state = IKeyring::Found::Open;
        }
        WaitForKeyring();
        EXPECT_EQ(GetLoginType(), LoginType::Guest);
        EXPECT_THAT(AccountSays(), HasSubstr("Sign in to keep your progress safe"));
        Own(700, 5);
        EXPECT_EQ(CloudGold("Ann"), 500);
    }
}

TEST_F(AccountThreadedTest, ASlowDeletionShowsTheOverlayAndIsCarriedOutOnce) {
    GiveAnnACloudCopy();
    game->LoadScene(SceneNames::LOGIN);
    auto slow = std::make_unique<SlowRemovals>(std::move(Host().cloudDatabase));
    // The reference is taken before ownership moves to the host, and stays good for as long as the
    // host keeps this database.
    SlowRemovals& removals = *slow;
    Host().cloudDatabase = std::move(slow);
    auto& question = Template<ClearAllDataController>(AddDeleteAccountPanel).Instantiate(*FindObject("OverlayCanvas"));

    game->TapAction("ClearAllDataController::OnClickYes");
    game->Advance(2);
    EXPECT_TRUE(game->Look().AtPath("LoadingOverlay"));
    EXPECT_FALSE(game->Look().TappableFor("ClearAllDataController::OnClickYes"));
    // Called directly, because the overlay keeps a tap from reaching the button. One held removal
    // afterwards means that the second answer asked for nothing more.
    question.OnClickYes();
    EXPECT_EQ(removals.held.size(), 1u);

    removals.LetGo();
    game->WaitForScene(SceneNames::RE_LOGIN);
    EXPECT_FALSE(game->Look().AtPath("LoadingOverlay"));
    EXPECT_EQ(CloudGold("Ann"), std::nullopt);
    EXPECT_EQ(Save().Gold(), 0);
}

TEST_F(AccountThreadedTest, DeletingErasesTheCloudCopyAndTheDeviceButOnlyOnline) {
    GiveAnnACloudCopy();
    Files::Write(phone / "old.dat.1", "progress");
    Files::Write(phone / "notes.txt", "kept, although its folder's path has .dat in it");
    Prefs().SetInt("rating", 5);
    game->LoadScene(SceneNames::LOGIN);
    Template<Popup>(AddDeleteAccountPanel).Instantiate(*FindObject("OverlayCanvas"));

    // Offline, the answer brings up a notice and erases nothing. The question stays open beneath
    // it, so the same button can be tapped again once the device is online.
    game->Simulation().device.isOnline = false;
    game->TapAction("ClearAllDataController::OnClickYes");
    game->TapAction("NoticePanel::OnClickClose");
    EXPECT_EQ(CloudGold("Ann"), 500);
    EXPECT_TRUE(Prefs().HasKey("rating"));

    game->Simulation().device.isOnline = true;
    game->TapAction("ClearAllDataController::OnClickYes");
    // An upload asked for in the middle of the deletion must not bring the record back, which the
    // check for an absent record below would reveal.
    DatabaseController::instance->PostData();
    game->WaitForScene(SceneNames::RE_LOGIN);
    EXPECT_EQ(CloudGold("Ann"), std::nullopt);
    EXPECT_FALSE(Prefs().HasKey("rating"));
    EXPECT_FALSE(Files::Exists(phone / "old.dat.1"));
    EXPECT_TRUE(Files::Exists(phone / "notes.txt"));

    game->TapAction("LoginController::OnBtnPlayClick");
    game->WaitForScene(SceneNames::FIRST_TUTORIAL);
    EXPECT_EQ(Save().Gold(), 0);
    EXPECT_EQ(Save().gameData.userID, "");
}

TEST_F(AccountThreadedTest, ADeletionThatTheCloudDidNotConfirmErasesNothingAndSaysSo) {
    GiveAnnACloudCopy();
    Prefs().SetInt("rating", 5);
    game->LoadScene(SceneNames::LOGIN);
    Template<Popup>(AddDeleteAccountPanel).Instantiate(*FindObject("OverlayCanvas"));
    // The device still believes that it is online, so the deletion is really attempted and fails
    // at the server, unlike in the offline case.
    server.reset();
    game->TapAction("ClearAllDataController::OnClickYes");
    ASSERT_TRUE(game->AdvanceUntil([&] { return game->Look().AtPath("DeleteFailOverlay"); }, 1));
    errors.Expect("can't delete data");
    EXPECT_TRUE(game->Look().WithText(
        "We could not erase your copy in the cloud, so nothing was erased. Please try again later."));
    EXPECT_EQ(Save().Gold(), 500);
    EXPECT_EQ(GetLoginType(), LoginType::SignedIn);
    EXPECT_TRUE(Prefs().HasKey("rating"));
    EXPECT_TRUE(Files::Exists(phone / DataController::FILE_NAME));

    // Behind the notice, the question waits for another try.
    game->TapAction("NoticePanel::OnClickClose");
    game->Advance(1);
    EXPECT_FALSE(game->Look().AtPath("DeleteFailOverlay"));
    EXPECT_TRUE(game->Look().TappableFor("ClearAllDataController::OnClickYes"));
    EXPECT_EQ(game->Look().scene, SceneNames::LOGIN);

    // Once logged out, the deletion no longer depends on the cloud, so it completes on the device
    // although the server is still gone.
    DatabaseController::instance->LogOutFacebook();
    DatabaseController::instance->DeleteAccount();
    game->WaitForScene(SceneNames::RE_LOGIN);
    EXPECT_EQ(Save().Gold(), 0);
}

TEST_F(AccountThreadedTest, AppleFindsAnExistingCopyButLeavesANewUserAGuest) {
    Launch(tablet);
    SignInWithApple("Ann");
    WaitForGame();
    Own(1, 1);
    // Ann has no record yet, so Apple's id is remembered but she stays a guest, and her save of 1
    // and 1 is not uploaded.
    EXPECT_EQ(GetLoginType(), LoginType::Guest);
    EXPECT_EQ(Prefs().GetString(AppleSignInController::APPLE_USER_ID), IdOf("Ann"));
    EXPECT_EQ(CloudGold("Ann"), std::nullopt);

    GiveAnnACloudCopy();
    DatabaseController::instance->LogoutAppleId();
    Launch(tablet);
    SignInWithApple("Ann");
    WaitForGame();
    // The cloud's 500 and 5 are ahead of the tablet's 1 and 1 in both amounts, so they are taken
    // without a question.
    EXPECT_EQ(Save().Gold(), 500);

    DatabaseController::instance->LogoutAppleId();
    // Signs in again with no dialog to answer.
    DatabaseController::instance->QuickLoginWithAppleID();
    EXPECT_TRUE(game->AdvanceUntil([] { return GetLoginType() == LoginType::SignedIn; }, 1));
}

TEST_F(AccountThreadedTest, ASignInThatComesToNothingGoesOnWithTheLocalSave) {
    PlayAsGuestOnTablet(70, 80);
    // Each attempt must end in the game with the guest's 70 gold. The restart then brings back the
    // title screen for the next attempt.
    const auto expectGuest = [&] {
        WaitForGame();
        EXPECT_EQ(Save().Gold(), 70);
        EXPECT_EQ(GetLoginType(), LoginType::Guest);
        game->Restart();
    };
    game->TapAction("LoginController::OnBtnFacebookClick");
    game->TapAction("LoginPanelController::OnClickLogIn");
    game->TapAction("StandInSignInDialog::OnClickCancel");
    expectGuest();
    game->TapAction("LoginController::OnClickSignInWithApple");
    game->TapAction("StandInSignInDialog::OnClickCancel");
    expectGuest();

    server.reset();
    SignInWithApple("Ann");
    expectGuest();
    // Set by hand so that the check for a guest means something: the type was Guest already, and
    // would pass even if the failed sign-in had left it untouched.
    SetLoginType(LoginType::SignedIn);
    SignIn("Ann");
    expectGuest();
    SetLoginType(LoginType::SignedIn);
    DatabaseController::instance->PassiveLoginInFacebook(StandInToken::ForProfile("Ann").ToText());
    EXPECT_TRUE(game->AdvanceUntil([] { return GetLoginType() == LoginType::Guest; }, 1));
}

}  // namespace
}  // namespace sizzlyn
