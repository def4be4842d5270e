#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Action.h"
#include "platform/base/Log.h"
#include "sdk/net/ResponseResolver.h"

namespace sizzlyn::KroSerializer {

template <class T>
std::string AnswerTypeName() {
    if constexpr (Record<T>) {
        return TypeName(typeid(T));
    } else {
        return TypeName(typeid(typename T::value_type)) + "[]";
    }
}

/// Reads an answer. One that cannot be read is the server's fault rather than ours: it is warned of, and gives nothing.
template <class T>
std::optional<T> Deserialize(std::string_view bytes, const ResponseResolver& resolver) {
    try {
        return resolver.GetFormatter<T>().Deserialize(bytes);
    } catch (const std::exception& failure) {
        Log::Warning("Failed to KroSerializer Deserialize {} error: ${}", AnswerTypeName<T>(), failure.what());
        return std::nullopt;
    }
}

}  // namespace sizzlyn::KroSerializer
