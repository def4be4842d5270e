#pragma once

#include <string_view>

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
    static void Tell(std::string_view message);

    void Show(std::string_view message);
    void OnHide() override;

private:
    void OnClosed() override { messagePanel->SetActive(false); }
};

}  // namespace sizzlyn
