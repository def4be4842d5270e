#pragma once

#include <string>

#include "engine/scene/Template.h"
#include "tutorials/Tutor.h"

/// How tutorials look.
namespace sizzlyn {

/// A spotlight on the remark's area, with the chef's speech bubble wherever there is room.
Object& AddTutorPage(Object& parent, const Remark& remark, Action onTap);

/// Has the art of the pages rasterised while a scene loads.
void PrepareTutorPages(Object& parent);

/// An object as large as the window, on the layer of popups.
Object& AddTutorScreen(Object& parent, std::string name);
/// Swallows the taps that nothing on a higher layer takes.
void AddTapShield(Object& screen, int layer);
void Furnish(Tutor& tutor);

/// Also the template of a tutorial that needs no settings.
template <class T>
T& AddTutor(Object& parent) {
    T& tutor = AddTutorScreen(parent, TypeName(typeid(T))).template Add<T>();
    Furnish(tutor);
    return tutor;
}

}  // namespace sizzlyn
