#pragma once

#include "engine/text/Localization.h"
#include "foundation/ui/panels/Popup.h"

namespace sizzlyn {

class Label;

/// A scene's popup for a short message, such as how a locked thing unlocks. Its own object stays switched on, so that
/// it can be found by type.
class ItemMessagePanel final : public Popup {
public:
    Ref<Object> messagePanel;
    Ref<Label> messageText;

    /// Shows a message on the scene's panel, if it has one.
    static void Tell(Wording message);

    void Show(Wording message);
    void OnHide() override;

private:
    void OnClosed() override { messagePanel->SetActive(false); }
};

}  // namespace sizzlyn
