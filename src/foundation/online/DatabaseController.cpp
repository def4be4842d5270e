#include "foundation/online/DatabaseController.h"

#include <utility>

#include "engine/Host.h"
#include "engine/json/Json.h"
#include "engine/routine/Pending.h"
#include "engine/scene/SceneManager.h"
#include "foundation/data/DataController.h"
#include "foundation/data/LevelDataController.h"
#include "foundation/data/LoginType.h"
#include "foundation/online/account/AccountAlert.h"
#include "foundation/online/account/AppleSignInController.h"
#include "foundation/ui/flow/SceneController.h"
#include "foundation/ui/flow/SceneNames.h"
#include "platform/base/Log.h"

namespace sizzlyn {
namespace {

using NodeResult = CloudResult<ICloudDatabase::Snapshot>;

constexpr std::string_view SAVE_EXTENSION = ".dat";

DataController& Save() {
    return *DataController::instance;
}

std::string CurrentUser() {
    return Host().cloudAuth->CurrentUserId().value_or("");
}

/// Only a sign-in that the settings began is reported to the main menu.
void ReportAccountChange() {
    if (Prefs().HasKey(ACCOUNT_STATUS_CHANGED)) Prefs().SetInt(ACCOUNT_STATUS_CHANGED, 1);
}

Pending<CloudResult<std::string>> SignInWithSocialToken(const std::string& token) {
    Pending<CloudResult<std::string>> user;
    Host().cloudAuth->SignIn({SignInProvider::Social, token}, user.Receiver());
    return user;
}

Pending<NodeResult> ReadNode(const std::string& user) {
    Pending<NodeResult> node;
    Host().cloudDatabase->Read(user, node.Receiver());
    return node;
}

void DeleteSaveFiles() {
    for (const Files::Path& file : Files::List(Host().dataDir)) {
        if (file.filename().string().find(SAVE_EXTENSION) != std::string::npos) Files::Remove(file);
    }
}

}  // namespace

void DatabaseController::OnCreate() {
    if (!ClaimInstance(Lifetime::App)) return;
    appleSignIn = Owner().Get<AppleSignInController>();
    InitFB();
}

void DatabaseController::OnUpdate() {
    if (!hasCheckedKeptSignIn) CheckKeptSignIn();

    if (std::exchange(isNoServerData, false)) {
        ContinueWithoutRecord();
    } else if (std::exchange(pulldata, false)) {
        PullRecord();
    } else if (std::exchange(IsNewUser, false)) {
        WelcomeNewUser();
    } else if (std::exchange(passiveAuthFailed, false)) {
        SetLoginType(LoginType::Guest);
    } else if (std::exchange(dataReady, false)) {
        MergeWithLocalSave();
    } else {
        return;
    }
    DespawnLoadingOverlay();
}

// Signing in

void DatabaseController::InitFB() {
    ISocialLogin& social = *Host().socialLogin;
    if (social.IsInitialized()) {
        social.ActivateApp();
    } else if (!std::exchange(hasStartedSocialLogin, true)) {
        social.Init(Guard([this] { InitCallback(); }),
                    Guard([](bool isGameShown) { Time::SetScale(isGameShown ? 1 : 0); }));
    }
}

void DatabaseController::InitCallback() const {
    if (Host().socialLogin->IsInitialized()) {
        Host().socialLogin->ActivateApp();
    } else {
        Log::Info("The social login could not be initialised.");
    }
}

// The preferences outlast every launch, the secrets only where a keyring keeps them. Once the secrets have been read in
// full, a sign-in that they do not hold is shown for what it is: the player is a guest again, with the save as it was,
// and is offered the sign-in anew. Signing in to the same account then settles by the later save, as on any other
// device. A keyring that is locked or answers with an error is no answer: the sign-in stays as the save knows it, and
// is looked at again once the keyring has been read.
void DatabaseController::CheckKeptSignIn() {
    const ISecrets::Recall recalled = Host().secrets->Recalled();
    if (recalled == ISecrets::Recall::Complete) {
        hasCheckedKeptSignIn = true;
        ForgetSignInThatWasNotKept();
    } else if (recalled == ISecrets::Recall::Failed && IsSignedIn() && !HasCloudUser() &&
               !std::exchange(hasToldUnconfirmed, true)) {
        Log::Info("The sign-in could not be confirmed, as the keyring could not be read. It is asked again.");
    }
}

void DatabaseController::ForgetSignInThatWasNotKept() const {
    if (!IsSignedIn() || HasCloudUser()) return;
    Log::Info("The keyring does not hold the earlier sign-in, so the player is a guest until signing in again.");
    SetLoginType(LoginType::Guest);
}

void DatabaseController::BeginSignIn() {
    // What an earlier sign-in found may be another user's.
    data = {};
    newUser.reset();
    SpawnLoadingOverlay();
}

void DatabaseController::LoginWithFaceBook() {
    BeginSignIn();
    Host().socialLogin->LogIn({"public_profile"}, Guard([this] { AuthCallback(); }));
}

void DatabaseController::LoginWithAppleID() {
    BeginSignIn();
    appleSignIn->PerformLoginWithAppleIdAndFirebase(Guard([this](const auto& user) { AuthAppleIDCallBack(user); }));
}

void DatabaseController::QuickLoginWithAppleID() {
    BeginSignIn();
    appleSignIn->AttemptQuickLogin(Guard([this](const auto& user) { AuthAppleIDCallBack(user); }));
}

void DatabaseController::AbandonSignIn() {
    DespawnLoadingOverlay();
    Save().LoadData();
}

void DatabaseController::AuthCallback() {
    const auto token = Host().socialLogin->AccessToken();
    if (!token) return AbandonSignIn();
    fbToken = *token;
    ReportAccountChange();
    StartRoutine(SignInSocially());
}

void DatabaseController::AuthAppleIDCallBack(const std::string& user) {
    SpawnLoadingOverlay();
    StartRoutine(LookForRecord(user, SignInProvider::Apple));
}

Routine DatabaseController::SignInSocially() {
    const CloudResult<std::string> user = co_await SignInWithSocialToken(fbToken);
    if (user.IsCompleted()) {
        co_await LookForRecord(user.value, SignInProvider::Social);
    } else {
        Log::Info("The cloud sign-in did not complete: {}", user.error);
        FailSignIn(SignInProvider::Social);
    }
}

Routine DatabaseController::LookForRecord(std::string user, SignInProvider provider) {
    const NodeResult node = co_await ReadNode(user);
    if (!node.IsCompleted()) {
        FailSignIn(provider);
    } else if (provider == SignInProvider::Apple) {
        (node.value ? pulldata : isNoServerData) = true;
    } else {
        Log::Info("newUser.UserId {} {}", node.value ? "snapshot" : "IsNewUser", user);
        (node.value ? pulldata : IsNewUser) = true;
    }
}

void DatabaseController::FailSignIn(SignInProvider provider) {
    if (provider == SignInProvider::Social) SetLoginType(LoginType::Guest);
    dataReady = true;
}

void DatabaseController::PassiveLoginInFacebook(std::string token) {
    StartRoutine(SignInPassively(std::move(token)));
}

Routine DatabaseController::SignInPassively(std::string token) {
    const CloudResult<std::string> user = co_await SignInWithSocialToken(token);
    switch (user.status) {
        case CloudStatus::Completed: Log::Info("PassiveAuthen was Success."); break;
        case CloudStatus::Canceled: Log::Info("PassiveAuthen was canceled."); break;
        case CloudStatus::Failed:
            Log::Info("PassiveAuthen was Failded.");
            passiveAuthFailed = true;
            break;
    }
}

// Settling between the two saves

void DatabaseController::ContinueWithoutRecord() {
    ReportAccountChange();
    SetLoginType(LoginType::Guest);
    Save().LoadData();
    Save().SaveUserID(CurrentUser());
}

void DatabaseController::PullRecord() {
    // The save gets the user's id only from the merge. Written with that id any sooner, it would pass for the newest
    // copy of the account and replace the cloud's.
    GetData(CurrentUser());
    SetLoginType(LoginType::SignedIn);
    if (!fbToken.empty()) Host().secrets->Set(FACEBOOK_TOKEN, fbToken);
}

void DatabaseController::WelcomeNewUser() {
    newUser = CurrentUser();
    SetLoginType(LoginType::SignedIn);
    Prefs().SetString(AUTH_USER_ID, *newUser);
    dataReady = true;
}

void DatabaseController::GetData(std::string user) {
    StartRoutine(Download(std::move(user)));
}

Routine DatabaseController::Download(std::string user) {
    const NodeResult node = co_await ReadNode(user);
    if (auto record = node.value ? FromJson<DatabaseClient>(*node.value) : std::nullopt) {
        data = std::move(*record);
    } else {
        Log::Info("Cant download player data, use local one");
    }
    dataReady = true;
}

void DatabaseController::MergeWithLocalSave() {
    DataController& save = Save();
    save.LoadLocalData();
    if (const auto user = std::exchange(newUser, std::nullopt)) {
        save.SetIsNewUser(true);
        // An earlier account's id would send every upload to a node that this user cannot write.
        if (!save.gameData.userID.empty()) save.SaveUserID(*user);
        save.SaveData(false);
    }

    const MergeDecision decision = DecideMerge(data, save.gameData);
    if (decision == MergeDecision::NoCloudCopy) {
        Prefs().DeleteKey(ACCOUNT_STATUS_CHANGED);
        save.PrepareGameData();
        return;
    }
    ReportAccountChange();
    if (decision == MergeDecision::AskPlayer) {
        AccountAlert::Spawn(save.gameData, data.GameData);
    } else {
        ProgressAfterLogin(decision == MergeDecision::TakeCloud);
    }
}

void DatabaseController::ProgressAfterLogin(bool writeOver) {
    Save().SaveUserID(data.ClientID);
    if (writeOver) {
        Save().SaveData(data.GameData);
    } else {
        // Without the id in the file, the next launch would be signed in and yet upload nothing.
        Save().SaveData(false);
    }
    Save().PrepareGameData();
}

void DatabaseController::PostData() {
    // An upload behind the removal would bring the record back.
    if (GetLoginType() == LoginType::Guest || isDeleting) return;

    GameData& save = Save().gameData;
    if (save.userID.empty()) save.userID = Prefs().GetString(AUTH_USER_ID);
    Log::Info("DatabaseClient.ClientID {}", save.userID);
    if (save.userID.empty()) return;
    Host().cloudDatabase->Write(save.userID, ToJson(DatabaseClient{save.userID, save.SaveTime, save}));
}

// Leaving

void DatabaseController::LogOutFacebook() {
    data = {};
    fbToken.clear();
    LevelDataController::instance->lastestPassedLevel = nullptr;
    SetLoginType(LoginType::Guest);
    Prefs().SetInt(ACCOUNT_STATUS_CHANGED, 1);
    Host().secrets->Erase(FACEBOOK_TOKEN);
    Host().socialLogin->LogOut();
    Host().cloudAuth->SignOut();
}

void DatabaseController::LogoutAppleId() {
    SetLoginType(LoginType::Guest);
}

bool DatabaseController::IsSignedIn() {
    const LoginType type = GetLoginType();
    return type == LoginType::SignedIn || type == LoginType::Apple;
}

bool DatabaseController::HasCloudUser() {
    return Host().cloudAuth->CurrentUserId().has_value();
}

void DatabaseController::DeleteAccount() {
    if (std::exchange(isDeleting, true)) return;
    SpawnLoadingOverlay();
    StartRoutine(DeleteEverything());
}

Routine DatabaseController::DeleteEverything() {
    if (const auto user = Host().cloudAuth->CurrentUserId()) {
        const Pending<CloudResult<>> removal;
        Host().cloudDatabase->Remove(*user, removal.Receiver());
        const CloudResult<> result = co_await removal;
        if (!result.IsCompleted()) {
            isDeleting = false;
            DespawnLoadingOverlay();
            if (result.status == CloudStatus::Failed) {
                Log::Error("can't delete data");
                Log::Info("{}", result.error);
                // The question stays up behind the notice, for another try.
                SpawnDeleteFailOverlay();
            }
            co_return;
        }
    }
    ReloadAfterDeleteAcc();
    // The question goes with its scene, behind the loading screen; until then it is not asked twice.
    co_await Until([] { return Scenes().IsLoaded(SceneNames::LOADING); });
    isDeleting = false;
    DespawnLoadingOverlay();
}

void DatabaseController::ReloadAfterDeleteAcc() {
    LevelDataController::instance->LoadLevel(1, 1);
    Prefs().DeleteAll();
    Prefs().Save();
    DeleteSaveFiles();
    LogOutFacebook();
    Save().ResetAllData();
    SceneController::instance->LoadScene(SceneNames::RE_LOGIN, true);
}

// Overlays

void DatabaseController::SpawnLoadingOverlay() {
    DespawnLoadingOverlay();
    activeLoadingPanel = loadingOverlay.Instantiate();
    activeLoadingPanel->KeepAcrossScenes();
}

void DatabaseController::DespawnLoadingOverlay() {
    if (activeLoadingPanel) activeLoadingPanel->Destroy();
}

}  // namespace sizzlyn
