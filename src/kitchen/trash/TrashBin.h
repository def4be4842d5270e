#pragma once

#include <string_view>

#include "engine/animation/Skeleton.h"
#include "play/Stations.h"

namespace sizzlyn {

/// Takes what the player throws away, tells the level, and announces it in a level that forbids it.
class TrashBin : public Component, public ITrashBin {
public:
    std::string_view binOpenSound;

    void TossTrash(int foodId) final;

private:
    void OnStart() override { tossTimeStamp = Time::Now(); }
    virtual void OpenLid() = 0;

    double tossTimeStamp = 0;
};

/// The ordinary bin, a puppet.
class TrashBinController final : public TrashBin {
public:
    Ref<Skeleton> skeletonAnimation;

    bool IsApplePieBin() const override { return false; }

private:
    void OpenLid() override { skeletonAnimation->Play("on", false); }
};

/// The bin of a kitchen with an apple-pie oven: two pictures, open and shut.
class TrashBinApplePie final : public TrashBin {
public:
    Ref<Object> Open, Close;

    bool IsApplePieBin() const override { return true; }

private:
    void OnCreate() override { ShowLid(false); }
    void OpenLid() override;
    void ShowLid(bool isOpen) const;
};

}  // namespace sizzlyn
