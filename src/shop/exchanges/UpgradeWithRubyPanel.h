#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/scene/Object.h"
#include "foundation/ui/panels/Popup.h"

namespace sizzlyn {

class Label;

/// Lets rubies make up for the gold that an upgrade lacks. The menu has one, whose own object stays switched on so that
/// it can be found by type.
class UpgradeWithRubyPanel final : public Popup {
public:
    /// A preference that is set to 1 when the exchange is declined.
    static constexpr std::string_view CLOSE_RUBY_UPGRADE = "close_ruby_upgrade";
    static constexpr int GOLD_PER_RUBY = 20;

    Ref<Object> panel;
    Ref<Label> goldAmount;
    Ref<Label> rubyAmount;

    /// `callback` performs the upgrade; `upgradeDes` names it for analytics.
    void Init(int upgradeGold, std::function<void()> callback, std::string_view upgradeDes);
    void OnClickUpgrade();
    void OnHide() override;

private:
    void OnClosed() override { panel->SetActive(false); }

    int ruby = 0;
    std::function<void()> aUpgradeUsingRuby;
    std::string upgradeDestination;
};

}  // namespace sizzlyn
