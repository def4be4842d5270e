#pragma once

#include <limits>

#include "engine/scene/Component.h"
#include "foundation/ui/panels/UIView.h"
#include "shop/MenuServices.h"

namespace sizzlyn {

class AchivementBadge;

/// The side menu: a button from which the settings and the achievements drop down. Any touch closes it again.
class SandwichPanelController final : public Component, public ISideMenu {
public:
    Ref<Object> sandwichBtn;
    /// What drops down, and the button in it that a new player does not have yet.
    Ref<Object> drawer;
    Ref<Object> achievementsBtn;
    Ref<AchivementBadge> achievementsBadge;
    Ref<Object> sandwichNoti;
    Ref<Object> settingNoti;
    Ref<UIView> settingPanel;

    void OnClickSandwichBtn();
    void OnClickSettingBtn();
    void OnHideAchivementNotification(bool unused) override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    Routine CloseOnRelease();
    void SetOpen(bool isOpen);

    double clickTimeStamp = -std::numeric_limits<double>::infinity();
    bool isSandwichOpen = false;
};

}  // namespace sizzlyn
