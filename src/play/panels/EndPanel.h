#pragma once

#include <string_view>

#include "foundation/ui/panels/Popup.h"

namespace sizzlyn {

class GameController;

/// What the win and the lose panel share: each waits switched off in its scene, opens once, and stays until the scene
/// is left, which happens only once however often it is asked for.
class EndPanel : public Popup {
protected:
    static GameController& Game();

    /// Switches the object on, and opens.
    void Show();
    bool IsLeaving() const { return isLoadScene; }
    void LeaveFor(std::string_view sceneName);
    /// By way of an interstitial, if one is due.
    void LeaveForMenu();

private:
    bool isLoadScene = false;
};

}  // namespace sizzlyn
