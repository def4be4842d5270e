#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "foundation/ui/Sounds.h"

namespace sizzlyn {

/// Answers the finger on the `Button` of its object: it shrinks while held, and sounds when clicked.
class ButtonClickAudio final : public Component {
public:
    static constexpr float PRESSED_SCALE = 0.85f;

    /// Empty for a silent button.
    std::string_view btnClickAudio = Sounds::CLICK;
    bool isNotScale = false;

    /// Something to bind a button to when the feedback is all that it does.
    void OnClick() {}

private:
    void OnCreate() override;
    void Press();
    void Release();

    Vec2 originScale{1};
};

}  // namespace sizzlyn
