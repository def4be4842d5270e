#pragma once

#include "engine/scene/Template.h"

/// What sparkles, flies and floats during a level. All of it runs in game time, so it stands still in a pause.
namespace sizzlyn {

class ComboTextController;
class InstructionController;

/// The `PropFactory`, with its coins, hearts and dishes.
void AddProps(Object& root);
InstructionController& AddHintHand(Object& root);

// Templates.
Object& AddServedEffect(Object& parent);
Object& AddPuddingEffect(Object& parent);
Object& AddIceCreamProp(Object& parent);
ComboTextController& AddFloatingText(Object& parent);
/// The gold of a combo, placed to go under the word of `ComboEffect`.
ComboTextController& AddComboBonusText(Object& parent);
/// For the third, fourth or fifth dish of a run, each grander than the one before.
Template<> ComboEffect(int step);

}  // namespace sizzlyn
