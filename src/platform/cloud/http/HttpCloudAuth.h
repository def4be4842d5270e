#pragma once

#include "platform/cloud/CloudAuth.h"
#include "platform/cloud/http/CloudConnection.h"
#include "platform/secrets/Secrets.h"

namespace sizzlyn {

/// Sign-in at the cloud's server. The user and their token live in the secrets, which is how they outlast a launch.
class HttpCloudAuth final : public ICloudAuth {
public:
    HttpCloudAuth(CloudConnection connection, ISecrets& secrets);

    void SignIn(const ProviderCredential& credential, CloudCallback<std::string> done) override;
    std::optional<std::string> CurrentUserId() const override;
    void SignOut() override;

    /// What opens the current user's node.
    std::optional<std::string> CurrentToken() const;

private:
    CloudResult<std::string> Receive(const HttpResponse& response);

    CloudConnection connection;
    ISecrets& secrets;
};

}  // namespace sizzlyn
