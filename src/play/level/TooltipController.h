#pragma once

#include <cstdint>
#include <string_view>

#include "engine/scene/Component.h"

namespace sizzlyn {

class Image;
class Label;

/// Opens a short explanation of the thing that it is on, until the next touch anywhere.
class TooltipController final : public Component {
public:
    Ref<Object> tipPanel;
    /// These two may be left out of a plain tip.
    Ref<Image> icon;
    Ref<Label> amountText;
    Ref<Label> descriptionText;

    void OnClickObjectiveTips();
    void OnClickLimitTips();
    void OnClickConditionTips();
    /// Shows `descriptionText` as the caller has filled it.
    void OnClickNormalTip() { Open({}, {}); }

private:
    void OnUpdate() override;
    void Open(std::string_view iconArt, std::string_view amount);

    std::uint64_t openedInFrame = 0;
};

}  // namespace sizzlyn
