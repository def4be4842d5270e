#pragma once

#include <array>
#include <string_view>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace sizzlyn {

class Image;
class Label;
class LevelSelectorController;
class Skeleton;

/// One level in the list: a cake with its number, its stars, and its key for as long as that is still to be won.
class LevelBtnController final : public Component {
public:
    /// Played, current and locked.
    std::array<std::string_view, 3> cakeSprites;
    Ref<Image> cakeBackground;
    Ref<Object> focusFrame;
    Ref<Skeleton> key;
    Ref<Label> levelIndex;
    /// Three empty stars, for a level that was never won.
    Ref<Object> bgStar;
    /// One object for each number of wins.
    std::array<Ref<Object>, 3> stars;
    Ref<Object> extraJobslevel;

    void Init(int newChapter, int newIndex);
    int Chapter() const { return chapter; }
    int Index() const { return index; }
    bool CanInteract() const { return canInteract; }

    void OnSelectLevel();
    void OnLostFocus() const;

private:
    Routine Settle();

    Ref<LevelSelectorController> levelSelector;
    int chapter = 0;
    int index = 0;
    bool canInteract = false;
};

}  // namespace sizzlyn
