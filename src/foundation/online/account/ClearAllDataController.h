#pragma once

#include "engine/scene/Template.h"
#include "foundation/ui/panels/Popup.h"

namespace sizzlyn {

class Label;

/// Asks whether to delete the account and all that is saved, and says what that will erase: the cloud's copy only while
/// the cloud knows who the player is. After a yes it stays up until the scene goes, so that a deletion that failed can
/// be tried again.
class ClearAllDataController final : public Popup {
public:
    /// The texts of what a deletion erases.
    static constexpr const char* CLOUD_AND_DEVICE = "delete_message";
    static constexpr const char* DEVICE_ONLY = "delete_message_device";
    /// While the keyring has not confirmed a sign-in of an earlier launch.
    static constexpr const char* DEVICE_ONLY_UNCONFIRMED = "delete_message_unconfirmed";

    Template<UIView> noInternetPanel;
    Ref<Label> message;

    void OnClickYes();
    void OnClickNo();
    void OnHide() override { OnClickNo(); }

private:
    void OnCreate() override;
};

}  // namespace sizzlyn
