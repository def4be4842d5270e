/*
 * Fills the settings panel from the game's stored state and passes each tap on to the controller
 * that owns the matter. Showing it redraws the account, the switches and the language, and the
 * account is then checked again on every update while the panel is open. Switch changes go to the
 * audio controller first and are read back from it. Popups are created from templates, and the
 * testers' level launcher checks its input before it touches the current chapter or the scene.
 */
#include "menus/settings/SettingPanelController.h"

#include <optional>
#include <utility>

#include "engine/Host.h"
#include "engine/text/Localization.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextField.h"
#include "engine/widgets/Toggle.h"
#include "foundation/data/DataController.h"
#include "foundation/data/LevelDataController.h"
#include "foundation/data/LoginType.h"
#include "foundation/data/content/TableText.h"
#include "foundation/online/DatabaseController.h"
#include "foundation/ui/AudioController.h"
#include "foundation/ui/Sounds.h"
#include "foundation/ui/flow/SceneController.h"
#include "foundation/ui/flow/SceneNames.h"
#include "foundation/ui/panels/UIController.h"
#include "menus/settings/LanguagesPanel.h"
#include "menus/settings/RateUsController.h"
#include "platform/base/Log.h"
#include "progression/levels/LevelStart.h"
#include "shop/offers/FlashSaleController.h"

namespace sizzlyn {
namespace {

constexpr float HIDE_SECONDS = 0.4f;
constexpr LevelId GIFT_CODE_LEVEL{1, 15};

}  // namespace

void SettingPanelController::OnShow() {
    DataController& data = *DataController::instance;
    // The gift code entry stays hidden until level 1-15 has a state above 0.
    GiftCode->SetActive(data.GetLevelState(GIFT_CODE_LEVEL.chapter, GIFT_CODE_LEVEL.id) > 0);
    newVersionNotification->SetActive(data.CheckVersion());
    TestGroup->SetActive(data.IsTestUser());
    ShowAccount();
    ShowSwitches();
    UpdateLanguage();

    Show();
    PlaySfx(Sounds::POPUP);
}

void SettingPanelController::OnHide() {
    Close(HIDE_SECONDS);
}

// The switches are set from the audio controller and not from their own last position, so they
// can't drift from the real setting.
void SettingPanelController::ShowSwitches() const {
    const AudioController& audio = *AudioController::instance;
    musicSwitch->SetOn(audio.Music());
    sfxSwitch->SetOn(audio.SFX());
    vibrationSwitch->SetOn(audio.Vibration());
}

void SettingPanelController::ChangeMusic() const {
    // Flips the controller's value, whatever the switch shows, and then redraws all three
    // switches.
    AudioController::instance->SetMusic(!AudioController::instance->Music());
    ShowSwitches();
}

void SettingPanelController::ChangeSfx() const {
    AudioController::instance->SetSFX(!AudioController::instance->SFX());
    ShowSwitches();
}

void SettingPanelController::ChangeVibration() const {
    AudioController::instance->SetVibration(!AudioController::instance->Vibration());
    ShowSwitches();
}

void SettingPanelController::UpdateLanguage() const {
    const std::string code = Prefs().GetString(Localization::LANGUAGE_CODE_KEY);
    // The label shows the language code itself; with none stored, it shows the code for English.
    textLanguage->SetPlainText(code.empty() ? ENGLISH.code : code);
}

void SettingPanelController::OnClickLanguageBtn() const {
    languagePanel->OnShow();
}

void SettingPanelController::OnClickRateUs() const {
    rateUs->Spawn(true);
}

void SettingPanelController::OnClickContactUs() const {
    FeedbackController::OpenMail(links.feedbackEmail);
}

void SettingPanelController::OnClickPolicy() const {
    Host().device->OpenUrl(links.policyUrl);
}

void SettingPanelController::OnClickNewVersion() const {
    Host().device->OpenUrl(links.storeUrl);
}

void SettingPanelController::OnClickGiftCodeBtn() {
    // The panel has to close first: if Close() refuses, no gift code popup is created.
    if (Close()) OpenPopup(GiftCodePanel);
}

// The account

void SettingPanelController::OnUpdate() {
    // The keyring may confirm or end a sign-in while the settings are open.
    if (IsOpen()) ShowAccount();
}

// Being signed in needs the saved login type, and being confirmed also needs a cloud user. A saved
// sign-in without a cloud user is Unconfirmed: it still gets the signed-in buttons, but with the
// other message and icon.
void SettingPanelController::ShowAccount() {
    const bool isSignedIn = GetLoginType(LoginType::Unset) == LoginType::SignedIn;
    const Account account = !isSignedIn                          ? Account::Guest
                            : DatabaseController::HasCloudUser() ? Account::SignedIn
                                                                 : Account::Unconfirmed;
    // OnUpdate calls this repeatedly, so widgets are touched only when the state has changed. The
    // exchange records the new state and compares the old one in a single step.
    if (std::exchange(shownAccount, account) == account) return;
    BtnFBLogin->SetActive(!isSignedIn);
    BtnFBLogged->SetActive(isSignedIn);
    deleteAccountBtn->SetActive(isSignedIn);
    const bool isUnconfirmed = account == Account::Unconfirmed;
    signedInMessage->SetKey(isUnconfirmed ? SIGNED_IN_UNCONFIRMED : SIGNED_IN);
    confirmedIcon->SetActive(!isUnconfirmed);
    unconfirmedIcon->SetActive(isUnconfirmed);
}

void SettingPanelController::OnLoginClick() const {
    if (Host().device->IsOnline()) {
        Prefs().SetInt(ACCOUNT_STATUS_CHANGED, -1);
        DatabaseController::instance->LoginWithFaceBook();
    } else {
        UIController::instance->UINoInternet = OpenPopup(noInternetPanel);
    }
}

void SettingPanelController::OnClickLogOut() {
    // Only the first tap logs out. The flag is never cleared, so later taps on this panel do
    // nothing while the main menu loads.
    if (std::exchange(hasLoggedOut, true)) return;

    DatabaseController::instance->LogOutFacebook();
    // Shows the new state at once instead of waiting for the next update.
    ShowAccount();
    SceneController::instance->_LoadScene(SceneNames::MAIN_MENU);
}

void SettingPanelController::OnClickSaveProcess() const {
    OpenPopup(Host().device->IsOnline() ? saveProcessPanelPrefab : noInternetPanel);
}

void SettingPanelController::OnClickDelete() const {
    OpenPopup(deleteAccountPanel);
}

// For testers

void SettingPanelController::CheatRuby1() const {
    DataController::instance->CheatRuby();
}

void SettingPanelController::RemoveRuby() const {
    DataController::instance->RemoveRuby();
}

void SettingPanelController::PlayAnyLevel() const {
    // An empty field ends the attempt silently; text that isn't a number is logged below.
    if (ChapterInf->Text().empty() || LevelInf->Text().empty()) return;

    const std::optional<int> chapter = TableText::ParseInt(ChapterInf->Text());
    const std::optional<int> level = TableText::ParseInt(LevelInf->Text());
    if (!chapter || !level) {
        Log::Info("Can't Parse");
        return;
    }

    DataController& data = *DataController::instance;
    const RestaurantData* restaurant = data.GetRestaurantById(*chapter);
    // Levels count from 1: in a restaurant with 40 levels, 1 to 40 pass, while 0 and 41 are
    // refused. The null check must come first, since the count is read from the restaurant.
    if (!restaurant || *level < 1 || *level > restaurant->LevelCount()) {
        Log::Info("There is no level {}-{}", *chapter, *level);
        return;
    }

    LevelDataController::instance->LoadLevel(*chapter, *level);
    // The won level and the current chapter are left as they were unless the level has really
    // loaded.
    if (!LevelDataController::instance->currentLevel) return;

    ForgetWonLevel();
    data.currentChapter = *chapter;
    SceneController::instance->LoadScene(restaurant->sceneName, true);
}

void SettingPanelController::ResetFlashSale() const {
    Prefs().SetFloat(FlashSaleController::WAIT_TIME, 0);
    Prefs().SetFloat(FlashSaleController::FLASH_SALE, 0);
}

void SettingPanelController::OnClickClearAllData() const {
    DataController::instance->ResetAllData();
}

}  // namespace sizzlyn
