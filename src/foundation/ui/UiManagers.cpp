/*
 * Puts four managers under the given parent, each on a named child. The bus goes first, since
 * `Subscribe` and `Broadcast` do nothing until it has claimed its instance.
 */
#include "foundation/ui/UiManagers.h"

#include "foundation/ui/AudioController.h"
#include "foundation/ui/bus/MessageManager.h"
#include "foundation/ui/flow/SceneController.h"
#include "foundation/ui/panels/UIController.h"

namespace sizzlyn {

void AddUiManagers(Object& parent) {
    parent.AddChild("MessageManager").Add<MessageManager>();
    parent.AddChild("AudioController").Add<AudioController>();
    parent.AddChild("SceneController").Add<SceneController>();
    parent.AddChild("UIController").Add<UIController>();
}

}  // namespace sizzlyn
