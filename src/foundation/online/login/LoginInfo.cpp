/*
 * Fills the back end's login record from the device and the preferences, and names its fields for
 * serialisation.
 */
#include "foundation/online/login/LoginInfo.h"

#include "engine/Host.h"
#include "foundation/data/PlayerClassifyController.h"

namespace sizzlyn::GameApi {

// A system string such as "Android OS 13" gives "1" and "Windows 11" gives "2". The user type is
// "f1" until a paying type has been stored.
LoginInfo::LoginInfo(std::string_view appId)
    : appId(appId),
      deviceId(Host().device->UniqueId()),
      version(Host().device->AppVersion()),
      os(Host().device->OperatingSystem().starts_with("Android") ? "1" : "2"),
      deviceName(Host().device->Model()),
      userType(Prefs().GetString(PAYING_TYPE, "f1")) {}

void LoginInfo::ListFields(Fields& field) {
    field("appId", appId);
    field("deviceId", deviceId);
    field("version", version);
    field("os", os);
    field("deviceName", deviceName);
    field("userType", userType);
}

}  // namespace sizzlyn::GameApi
