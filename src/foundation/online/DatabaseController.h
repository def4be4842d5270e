#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"
#include "engine/scene/Template.h"
#include "foundation/online/account/DatabaseClient.h"
#include "platform/cloud/CloudAuth.h"

namespace sizzlyn {

class AccountAlert;
class AppleSignInController;

/// -1 while a sign-in from the settings runs, 1 once the account has changed. The main menu reads and deletes it.
inline constexpr std::string_view ACCOUNT_STATUS_CHANGED = "account_status_changed";

/// The player's account: signs in, settles between the local save and the cloud's copy, keeps that copy up to date,
/// signs out and deletes. What the cloud's threads answer is taken up on the main thread, one step a frame. A sign-in
/// ends, whatever its outcome, by going on to the first scene, unless the player closes the account alert.
class DatabaseController final : public Component, public Singleton<DatabaseController> {
public:
    /// The id of a user who signed in without a cloud copy; it names their node until the save has an id.
    static constexpr std::string_view AUTH_USER_ID = "ath_user_id";
    /// A key of the secrets, not of the preferences.
    static constexpr std::string_view FACEBOOK_TOKEN = "facebook_token";

    /// Each of these brings its own canvas.
    Template<AccountAlert> accountAlert;
    Template<> loadingOverlay;
    Template<> restoreOverlay;
    Template<> restoreFailOverlay;
    Template<> removeAdsSuccessOverlay;
    Template<> deleteFailOverlay;

    void InitFB();
    void LoginWithFaceBook();
    void LoginWithAppleID();
    void QuickLoginWithAppleID();
    /// Signs in to the cloud with a stored social token, and leaves the save alone.
    void PassiveLoginInFacebook(std::string token);
    void LogOutFacebook();
    void LogoutAppleId();
    /// Whether the save says that the player signed in, with either provider.
    static bool IsSignedIn();
    /// Whether the cloud knows who the player is, so that their copy there can be written and removed. A sign-in of an
    /// earlier launch is not confirmed until the keyring that holds it has been read.
    static bool HasCloudUser();
    /// Removes the cloud's copy and then everything on the device, under the loading overlay. With nobody signed in,
    /// only the latter. When the cloud does not remove its copy, nothing is erased, and the player is told so. Asked
    /// again before it is over, it does nothing.
    void DeleteAccount();

    /// Sends the save to the cloud, unless the player is a guest.
    void PostData();
    /// Downloads a user's record, and then settles between it and the local save.
    void GetData(std::string user);
    /// Goes on to the first scene under the downloaded record's id: with its save if `writeOver`, else the local one.
    void ProgressAfterLogin(bool writeOver);
    /// Ends a sign-in that came to nothing: goes on to the first scene with the local save.
    void AbandonSignIn();

    void SpawnLoadingOverlay();
    void DespawnLoadingOverlay();
    void SpawnRestoreOverlay() const { restoreOverlay.Instantiate(); }
    void SpawnRestoreFailOverlay() const { restoreFailOverlay.Instantiate(); }
    void SpawnRemoveAdsSuccessOverlay() const { removeAdsSuccessOverlay.Instantiate(); }
    void SpawnDeleteFailOverlay() const { deleteFailOverlay.Instantiate(); }

private:
    void OnCreate() override;
    void OnUpdate() override;

    void InitCallback() const;
    void CheckKeptSignIn();
    void ForgetSignInThatWasNotKept() const;
    void BeginSignIn();
    void AuthCallback();
    void AuthAppleIDCallBack(const std::string& user);
    Routine SignInSocially();
    Routine LookForRecord(std::string user, SignInProvider provider);
    void FailSignIn(SignInProvider provider);
    Routine SignInPassively(std::string token);
    Routine Download(std::string user);

    void ContinueWithoutRecord();
    void PullRecord();
    void WelcomeNewUser();
    void MergeWithLocalSave();

    Routine DeleteEverything();
    void ReloadAfterDeleteAcc();

    Ref<AppleSignInController> appleSignIn;
    Ref<Object> activeLoadingPanel;
    /// The record downloaded by the latest sign-in.
    DatabaseClient data;
    std::string fbToken;
    /// Who the latest sign-in found to have no record yet.
    std::optional<std::string> newUser;
    bool hasStartedSocialLogin = false;
    bool hasCheckedKeptSignIn = false;
    bool hasToldUnconfirmed = false;
    bool isDeleting = false;

    // What the cloud has answered, in the order in which it is handled.
    bool isNoServerData = false;
    bool pulldata = false;
    bool IsNewUser = false;
    bool passiveAuthFailed = false;
    bool dataReady = false;
};

}  // namespace sizzlyn
