/*
 * Pictures the splash 0.8 seconds after the start, and the loading screen 0.3 seconds after the
 * login scene is requested.
 */
#include "foundation/ui/flow/SceneController.h"
#include "tools/dev/gallery/GalleryEntry.h"

namespace sizzlyn {

GalleryEntries StartGallery() {
    return {
        {"start_splash", [](Driver& game) { game.Advance(0.8); }},
        {"start_loading",
         [](Driver& game) {
             SceneController::instance->_LoadScene(SceneNames::LOGIN);
             game.Advance(0.3);
         }},
    };
}

}  // namespace sizzlyn
