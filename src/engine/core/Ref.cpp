/*
 * Raises the error that dereferencing an empty `Ref` ends in.
 */
#include "engine/core/Ref.h"

namespace sizzlyn {

void ThrowEmptyRef() {
    throw std::logic_error("used a reference that is empty, or whose target is gone");
}

}  // namespace sizzlyn
