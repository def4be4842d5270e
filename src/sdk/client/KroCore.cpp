#include "sdk/client/KroCore.h"

#include "engine/scene/SceneManager.h"

namespace sizzlyn {

KroCore& KroCore::Instance() {
    if (IsAlive(instance)) return *instance;
    Log::Error("Kro is NOT set up!!! Please drag KroObject to the scene and fill in appId");
    KroCore& decoy = Scenes().PersistentRoot().AddChild("Kro Decoy").Add<KroCore>();
    decoy.isDecoy = true;
    return decoy;
}

void KroCore::OnCreate() {
    if (IsAlive(instance) && instance->isDecoy) instance->DestroyObject();
    if (ClaimInstance(Lifetime::App)) KroClient::OnCreate();
}

}  // namespace sizzlyn
