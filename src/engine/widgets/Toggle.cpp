/*
 * Keeps an on/off state that clicks and code both change through `SetOn`, which updates the check
 * mark and then announces it.
 */
#include "engine/widgets/Toggle.h"

#include "engine/scene/Find.h"

namespace sizzlyn {

void Toggle::OnAttach() {
    onClick.Connect(*this, [this] { SetOn(!isOn || group); });
}

void Toggle::SetOn(bool on) {
    if (on == isOn) return;
    if (on && group) {
        // Runs before `isOn` changes, so this toggle, still off, is passed over when its own turn
        // comes.
        for (Toggle* other : FindAll<Toggle>(Search::IncludeInactive)) {
            if (other && other->group.Get() == group.Get()) other->SetOn(false);
        }
    }
    isOn = on;
    ShowState();
    onValueChanged.Emit(on);
}

std::string Toggle::ActionName() const {
    if (!onValueChanged.Name().empty()) return onValueChanged.Name();
    const std::string bound = Button::ActionName();
    return bound.empty() ? "Toggle::SetOn" : bound;
}

void Toggle::ShowState() {
    if (checkMark) checkMark->SetActive(isOn);
}

}  // namespace sizzlyn
