#pragma once

#include "engine/ui/Button.h"
#include "engine/widgets/ValueSignal.h"

namespace sizzlyn {

/// What the toggles of one choice point at. At most one of them is on, and a tap does not turn that one off.
class ToggleGroup final : public Component {};

/// A button that is on or off, and changes over when tapped.
class Toggle : public Button {
public:
    explicit Toggle(bool isOn = false) : isOn(isOn) {}

    /// Active while the toggle is on.
    Ref<Object> checkMark;
    Ref<ToggleGroup> group;
    /// For every change, by a tap or by `SetOn`. In a group, the toggle that goes off is heard first.
    ValueSignal<bool> onValueChanged;

    bool IsOn() const { return isOn; }
    void SetOn(bool on);

    std::string ActionName() const override;

private:
    void OnAttach() override;
    void OnEnable() override { ShowState(); }
    void ShowState();

    bool isOn;
};

}  // namespace sizzlyn
