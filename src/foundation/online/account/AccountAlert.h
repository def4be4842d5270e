#pragma once

#include <array>

#include "foundation/ui/panels/Popup.h"

namespace sizzlyn {

class Button;
class Label;
class Toggle;
struct GameData;

/// Asks which save to go on with, when neither the one on this device nor the cloud's is ahead in everything.
class AccountAlert final : public Popup {
public:
    enum Choice { THIS_DEVICE, CLOUD };

    Ref<Label> localGold;
    Ref<Label> localRuby;
    Ref<Label> remoteGold;
    Ref<Label> remoteRuby;
    Ref<Label> remoteTitle;
    /// By `Choice`.
    std::array<Ref<Toggle>, 2> toogles;
    Ref<Button> continueBtn;

    static void Spawn(const GameData& localData, const GameData& remoteData);
    void Init(const GameData& localData, const GameData& remoteData);

    void OnClickToggle(bool state);
    void OnClickContinue();
    /// Leaves the player a guest, in the scene that they are in.
    void OnClickClose();
    void OnHide() override { OnClickClose(); }

private:
    void OnCreate() override;
    void AllowContinue(bool allowed);
};

}  // namespace sizzlyn
