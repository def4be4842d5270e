#include "app/Settings.h"

namespace sizzlyn {

GameSettings MakeGameSettings(std::string backendUrl) {
    GameSettings settings;
    settings.backendUrl = std::move(backendUrl);
    return settings;
}

}  // namespace sizzlyn
