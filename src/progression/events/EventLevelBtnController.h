#pragma once

#include <array>
#include <string_view>

#include "engine/scene/Component.h"
#include "foundation/data/content/LevelId.h"

namespace sizzlyn {

class Image;
class Label;

/// One level in an event's list: a cake with its number and, once it is won, its key.
class EventLevelBtnController final : public Component {
public:
    /// Won, current and locked.
    std::array<std::string_view, 3> cakeSprites;
    Ref<Image> cakeBackground;
    Ref<Object> focusFrame;
    Ref<Object> key;
    Ref<Label> levelIndex;

    void Init(int chapter, int index);
    LevelId Level() const { return level; }

    void OnSelectLevel();
    void OnLostFocus() const { focusFrame->SetActive(false); }

private:
    Routine DelayInit();

    LevelId level;
    bool canInteract = false;
};

}  // namespace sizzlyn
