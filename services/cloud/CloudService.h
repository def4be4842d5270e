#pragma once

#include "services/ServiceContext.h"

namespace sizzlyn {

/// The stand-in for the cloud: remote configuration, sign-in with a provider's credential, and one JSON node a user,
/// which only that user's tokens open.
void AddCloudRoutes(ServiceContext& context);

}  // namespace sizzlyn
