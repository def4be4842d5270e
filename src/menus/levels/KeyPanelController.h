#pragma once

#include "foundation/ui/panels/Popup.h"

namespace sizzlyn {

class Image;
class Label;
class LevelSelectorController;

/// Tells how many keys a box still needs, and leads to the next level that has one.
class KeyPanelController final : public Popup {
public:
    Ref<Label> keyCount;
    Ref<Image> keyBar;

    void Init(LevelSelectorController& selector, int totalKeys, int totalLevels);
    void OnClickContinue();

private:
    Ref<LevelSelectorController> levelSelector;
};

}  // namespace sizzlyn
