#pragma once

#include <functional>
#include <source_location>
#include <string>

#include "engine/core/Action.h"
#include "engine/core/Signal.h"

namespace sizzlyn {

/// A control's value-changed event, which can also name the operation that it runs, as a button's `Action` does.
template <class Value>
class ValueSignal : public Signal<Value> {
public:
    /// `toggle.onValueChanged.Bind<&LanguagesPanel::OnClickEnglishToggle>(panel)`.
    template <auto Method, class Target>
    void Bind(Target& target) {
        if (name.empty()) name = MethodNameIn(std::source_location::current().function_name());
        this->Connect(target, [&target](Value value) { std::invoke(Method, target, value); });
    }

    /// The first operation that was bound.
    const std::string& Name() const { return name; }

private:
    std::string name;
};

}  // namespace sizzlyn
