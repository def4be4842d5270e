#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/json/Json.h"
#include "sdk/analytics/EventItem.h"
#include "sdk/client/LoginInfo.h"
#include "sdk/net/RequestInfo.h"

namespace sizzlyn {

/// A record of any type, on its way into a request's body.
class ISerializableObject {
public:
    template <Record T>
    explicit ISerializableObject(T record) : write([record = std::move(record)] { return sizzlyn::ToJson(record); }) {}

    std::string ToJson() const { return write(); }

private:
    std::function<std::string()> write;
};

/// Writes the body of a request.
template <class T>
class IRequestResolver {
public:
    virtual ~IRequestResolver() = default;

    virtual void Resolve(RequestInfo& requestInfo, const T& input) const = 0;
};

class IKroRequestResolver : public IRequestResolver<std::vector<EventItem>>,
                            public IRequestResolver<LoginInfo>,
                            public IRequestResolver<ISerializableObject> {
public:
    using IRequestResolver<std::vector<EventItem>>::Resolve;
    using IRequestResolver<LoginInfo>::Resolve;
    using IRequestResolver<ISerializableObject>::Resolve;
};

class KroRequestResolver final : public IKroRequestResolver {
public:
    void Resolve(RequestInfo& requestInfo, const std::vector<EventItem>& batch) const override {
        requestInfo.SetBodyRaw(BatchToJson(batch));
    }

    void Resolve(RequestInfo& requestInfo, const LoginInfo& login) const override {
        requestInfo.SetBodyRaw(ToJson(login));
    }

    void Resolve(RequestInfo& requestInfo, const ISerializableObject& record) const override {
        requestInfo.SetBodyRaw(record.ToJson());
    }
};

}  // namespace sizzlyn
