#pragma once

namespace sizzlyn {

class Object;

/// The title screen, which is both "Login" and "ReLogin".
void BuildLoginScene(Object& root);

}  // namespace sizzlyn
