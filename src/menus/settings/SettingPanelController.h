/*
 * Declares the settings panel, which is wired to its widgets and panels through references and
 * templates. The click handlers are mostly const because they change other controllers or stored
 * preferences and not the panel itself. What the panel remembers is small: the account state last
 * drawn, and whether logging out has begun. Both let repeated calls return early.
 */
#pragma once

#include "engine/scene/Template.h"
#include "menus/ResidentPopup.h"
#include "menus/settings/SupportLinks.h"

namespace sizzlyn {

class Label;
class LanguagesPanel;
class RateUsController;
class TextField;
class Toggle;

/// The settings: sound, language, the account, ways to reach us, and the testers' tools.
class SettingPanelController final : public ResidentPopup {
public:
    /// What the account says of a sign-in: confirmed by the keyring, or only remembered by the save.
    static constexpr const char* SIGNED_IN = "settings_signed_in";
    static constexpr const char* SIGNED_IN_UNCONFIRMED = "settings_signed_in_unconfirmed";

    SupportLinks links;

    Ref<Toggle> musicSwitch;
    Ref<Toggle> sfxSwitch;
    Ref<Toggle> vibrationSwitch;
    Ref<Label> textLanguage;
    Ref<Object> newVersionNotification;
    Ref<Object> BtnFBLogin;
    Ref<Object> BtnFBLogged;
    Ref<Label> signedInMessage;
    Ref<Object> confirmedIcon;
    Ref<Object> unconfirmedIcon;
    Ref<Object> deleteAccountBtn;
    Ref<Object> GiftCode;
    Ref<Object> TestGroup;
    Ref<TextField> ChapterInf;
    Ref<TextField> LevelInf;

    // The references point to panels that already exist and are told to show themselves; the
    // templates below are instantiated anew for each opening.
    Ref<LanguagesPanel> languagePanel;
    Ref<RateUsController> rateUs;
    Template<Component> saveProcessPanelPrefab;
    Template<Component> noInternetPanel;
    Template<Component> deleteAccountPanel;
    Template<Component> GiftCodePanel;

    void OnShow() override;
    void OnHide() override;

    void ChangeMusic() const;
    void ChangeSfx() const;
    void ChangeVibration() const;
    void UpdateLanguage() const;

    void OnClickLanguageBtn() const;
    void OnClickRateUs() const;
    void OnClickContactUs() const;
    void OnClickPolicy() const;
    void OnClickNewVersion() const;
    void OnClickGiftCodeBtn();

    // The account
    void OnLoginClick() const;
    void OnClickLogOut();
    void OnClickSaveProcess() const;
    void OnClickDelete() const;

    // For testers
    void CheatRuby1() const;
    void RemoveRuby() const;
    void PlayAnyLevel() const;
    void ResetFlashSale() const;
    void OnClickClearAllData() const;

private:
    // Unshown is never computed from the login. As the initial value it differs from every real
    // state, so the first ShowAccount always draws.
    enum class Account { Unshown, Guest, SignedIn, Unconfirmed };

    void OnUpdate() override;
    void ShowSwitches() const;
    void ShowAccount();
    // The popup becomes a sibling of the settings and not their child, so it isn't tied to this
    // panel's own object.
    Component& OpenPopup(const Template<Component>& popup) const { return popup.Instantiate(*Owner().Parent()); }

    Account shownAccount = Account::Unshown;
    bool hasLoggedOut = false;
};

}  // namespace sizzlyn
