#pragma once

#include <concepts>
#include <string>
#include <vector>

#include "sdk/client/LoginResponse.h"
#include "sdk/net/ResponseFormatters.h"

namespace sizzlyn {

/// The formatters that a client chooses for itself.
class IKroResponseResolver {
public:
    virtual ~IKroResponseResolver() = default;

    virtual const IResponseFormatter<LoginResponse>& GetLoginResponseFormatter() const = 0;
    virtual const IResponseFormatter<std::vector<MailBoxItem>>& GetMailBoxResponseFormatter() const = 0;
};

class JsonResonseResolver final : public IKroResponseResolver {
public:
    const JsonFormatter<LoginResponse>& GetLoginResponseFormatter() const override {
        return loginResponseJsonFormatter;
    }
    const MailBoxItemFormatter& GetMailBoxResponseFormatter() const override { return mailboxFormmater; }

private:
    JsonFormatter<LoginResponse> loginResponseJsonFormatter;
    MailBoxItemFormatter mailboxFormmater;
};

/// Finds the formatter for a type of answer: the client's own where it has one, else plain text or JSON.
class ResponseResolver {
public:
    explicit ResponseResolver(const IKroResponseResolver& responseResolver) : responseResolver(responseResolver) {}

    template <class T>
    decltype(auto) GetFormatter() const {
        if constexpr (std::same_as<T, std::string>) {
            return StringFormatter();
        } else if constexpr (std::same_as<T, LoginResponse>) {
            return responseResolver.GetLoginResponseFormatter();
        } else if constexpr (std::same_as<T, std::vector<MailBoxItem>>) {
            return responseResolver.GetMailBoxResponseFormatter();
        } else {
            return JsonFormatter<T>();
        }
    }

private:
    const IKroResponseResolver& responseResolver;
};

}  // namespace sizzlyn
