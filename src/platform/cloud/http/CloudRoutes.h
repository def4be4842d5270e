#pragma once

/// Where the cloud answers, below its base address. Shared by the client and the local services.
namespace sizzlyn::CloudRoutes {

inline constexpr const char* CONFIG = "/cloud/config";
inline constexpr const char* SIGN_IN = "/cloud/sign-in";
/// Followed by a user's id.
inline constexpr const char* NODES = "/cloud/nodes/";

inline constexpr const char* SOCIAL_PROVIDER = "social";
inline constexpr const char* APPLE_PROVIDER = "apple";

}  // namespace sizzlyn::CloudRoutes
