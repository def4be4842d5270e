#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Utf8.h"
#include "sdk/net/JsonHelper.h"
#include "sdk/player/MailBoxItem.h"

namespace sizzlyn {

/// Turns the bytes of an answer into a `T`, or throws.
template <class T>
class IResponseFormatter {
public:
    virtual ~IResponseFormatter() = default;

    virtual std::optional<T> Deserialize(std::string_view bytes) const = 0;
};

/// Bytes that are not UTF-8 read as the empty text.
class StringFormatter final : public IResponseFormatter<std::string> {
public:
    std::optional<std::string> Deserialize(std::string_view bytes) const override {
        return Utf8::Encode(Utf8::Decode(bytes)) == bytes ? std::string(bytes) : std::string();
    }
};

template <Record T>
class JsonFormatter final : public IResponseFormatter<T> {
public:
    std::optional<T> Deserialize(std::string_view bytes) const override {
        if (bytes.empty()) return std::nullopt;
        return JsonHelper::RecordFromJson<T>(bytes);
    }
};

class MailBoxItemFormatter final : public IResponseFormatter<std::vector<MailBoxItem>> {
public:
    std::optional<std::vector<MailBoxItem>> Deserialize(std::string_view bytes) const override {
        return bytes.empty() ? std::vector<MailBoxItem>() : JsonHelper::ArrayFromJson<MailBoxItem>(bytes);
    }
};

}  // namespace sizzlyn
