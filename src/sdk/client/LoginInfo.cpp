#include "sdk/client/LoginInfo.h"

#include "engine/Host.h"
#include "sdk/base/Text.h"

namespace sizzlyn {

LoginInfo::LoginInfo(std::string_view appId, int os)
    : appId(SdkText::Trim(appId)),
      deviceId(Host().device->UniqueId()),
      version(Host().device->AppVersion()),
      os(os),
      pkName(os == OS_BROWSER ? "" : Host().device->PackageName()),
      sdkVersion(KRO_SDK_VERSION) {}

}  // namespace sizzlyn
