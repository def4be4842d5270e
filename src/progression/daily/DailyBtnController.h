#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "engine/scene/Component.h"
#include "shop/MenuServices.h"

namespace sizzlyn {

class Image;
class Label;

/// One day's tile of the login reward. Today's hands its reward to the reward popup when it is tapped.
class DailyBtnController final : public Component {
public:
    static constexpr Vec2 LARGE_SIZE{360, 335};

    Ref<Label> dayLabelText;
    Ref<Label> quantityLabelText;
    Ref<Image> itemSprite;
    Ref<Image> panelSprite;
    /// An ordinary day, today, and a day with a large reward.
    std::array<std::string_view, 3> backgroundImages;
    Ref<Object> highlightSprite;
    Ref<Object> tickIconSprite;

    static bool IsLargeDay(int date) { return date == 3 || date == 7; }

    /// `date` counts from 1; `receivedProgress` is how many days of this week were taken.
    void Init(int itemId, int quantity, int date, int receivedProgress, bool canDouble, std::function<void()> onClose);
    void OnClick();

private:
    Reward reward;
    std::function<void()> onCloseCallback;
    bool canClamed = false;
};

}  // namespace sizzlyn
