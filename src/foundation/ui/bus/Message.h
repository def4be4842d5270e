#pragma once

#include <cstddef>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "foundation/ui/bus/TavroMessageType.h"
#include "platform/base/Math.h"

namespace sizzlyn {

/// One happening on the bus. Receivers read the payload by position; asking for the wrong place or kind throws.
struct Message {
    using Value = std::variant<int, Vec3, Ref<Component>>;

    explicit Message(TavroMessageType type, std::vector<Value> data = {}) : type(type), data(std::move(data)) {}

    int IntAt(std::size_t index) const { return std::get<int>(data.at(index)); }
    Vec3 PositionAt(std::size_t index) const { return std::get<Vec3>(data.at(index)); }

    /// Null if the component is gone or is not a `T`.
    template <class T>
    T* ComponentAt(std::size_t index) const {
        return dynamic_cast<T*>(std::get<Ref<Component>>(data.at(index)).Get());
    }

    TavroMessageType type;
    std::vector<Value> data;
};

/// A subscriber of the bus. It must also be `Tracked`, as every component is, so that the bus notices when it is gone.
class IMessageHandle {
public:
    virtual ~IMessageHandle() = default;

    virtual void Handle(const Message& message) = 0;
};

}  // namespace sizzlyn
