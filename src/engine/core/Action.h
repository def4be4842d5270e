#pragma once

#include <functional>
#include <source_location>
#include <string>
#include <typeinfo>

#include "engine/core/Ref.h"

namespace sizzlyn {

/// What a control does, with a name by which tools and tests can find the control.
struct Action {
    std::string name;
    std::function<void()> run;
};

/// A class's name without its namespace.
std::string TypeName(const std::type_info& type);
/// Picks "Class::Method" out of the compiler's signature of a function templated on `Method`.
std::string MethodNameIn(std::string_view signature);

/// Binds an operation of a component: `Call<&LoginController::OnBtnPlayClick>(login)`.
template <auto Method, class Target, class... Args>
Action Call(Target& target, Args... args) {
    return {MethodNameIn(std::source_location::current().function_name()),
            Guard(target, [&target, args...] { std::invoke(Method, target, args...); })};
}

}  // namespace sizzlyn
