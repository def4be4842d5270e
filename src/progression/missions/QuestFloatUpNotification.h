#pragma once

#include "engine/scene/Component.h"

namespace sizzlyn {

class Image;
class Label;
class Quest;

/// The toast that counts one mission's progress up from what the player last saw.
class QuestFloatUpNotification final : public Component {
public:
    Ref<Label> tittle;
    Ref<Label> description;
    Ref<Label> progressText;
    Ref<Image> progressBar;
    Ref<Object> tickImage;

    void Init(const Quest& quest);
    void HideFloatNotification() { Owner().SetActive(false); }

private:
    Routine Play(Ref<const Quest> quest);
    void ShowCount(const Quest& quest, float count) const;
};

}  // namespace sizzlyn
