#pragma once

#include <string>
#include <string_view>

#include "engine/input/PointerTarget.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ValueSignal.h"
#include "platform/input/InputEvent.h"

namespace sizzlyn {

/// Takes typing after a tap on its object's rectangle, until Enter or a press elsewhere.
class TextField : public PointerTarget {
public:
    /// Shows the text, on a child. Unless it wraps, a long text slides out to the left, so clip it with a parent.
    Ref<Label> label;
    /// Active while the field is empty.
    Ref<Object> placeholder;
    /// In characters.
    std::size_t maxLength = 200;

    ValueSignal<const std::string&> onValueChanged;
    /// Enter was pressed.
    ValueSignal<const std::string&> onSubmit;

    const std::string& Text() const { return text; }
    /// Drops control characters, and what is beyond `maxLength`.
    void SetText(std::string_view newText);
    bool IsFocused() const { return isFocused; }
    void SetFocused(bool focused);

    std::string ActionName() const override { return "TextField::SetFocused"; }

private:
    void OnCreate() override;
    void OnDisable() override { SetFocused(false); }
    void OnLateUpdate() override;
    void OnRelease(const Pointer&, bool isTap) override;

    void OnKey(KeyEvent::Key key);
    void ShowText();
    void PlaceCaret();

    std::string text;
    bool isFocused = false;
    Ref<Object> caret;
    TextAlign restingAlign = TextAlign::Left;
    double blinkStart = 0;
};

}  // namespace sizzlyn
