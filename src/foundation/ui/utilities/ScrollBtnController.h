#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/ScrollView.h"

namespace sizzlyn {

/// The arrows beside a horizontal list, which sweep it to one end or the other.
class ScrollBtnController final : public Component {
public:
    Ref<ScrollView> scrollRect;

    void OnLeftScroll() { ScrollBy(-1); }
    void OnRightScroll() { ScrollBy(1); }

private:
    void ScrollBy(float distance);
};

}  // namespace sizzlyn
