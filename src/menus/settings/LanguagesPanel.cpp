/*
 * Marks the current language in the chooser and applies a new choice. Toggles are matched to
 * languages by their objects' names, while a choice arrives as a language code.
 */
#include "menus/settings/LanguagesPanel.h"

#include <algorithm>

#include "engine/Host.h"
#include "engine/scene/Find.h"
#include "engine/text/Localization.h"
#include "engine/widgets/Toggle.h"
#include "menus/settings/SettingPanelController.h"
#include "progression/levels/LevelListScroll.h"

namespace sizzlyn {
namespace {

/// From this toggle on, the list opens at its lower end.
constexpr int FIRST_LOW_TOGGLE = 7;

}  // namespace

void LanguagesPanel::OnShow() {
    Show();
    const int index = GetLanguageCode();
    toggles.at(index)->SetOn(true);
    // The list has two resting places: toggles 0 to 6 open it at 0, and from 7 on it opens at 168.
    scroll->ScrollTo(index < FIRST_LOW_TOGGLE ? 0 : SCROLL_RANGE);
}

int LanguagesPanel::GetLanguageCode() const {
    const auto current = std::ranges::find_if(toggles, [](const Ref<Toggle>& toggle) {
        return toggle->Owner().name == Localization::Get().CurrentLanguage().name;
    });
    return static_cast<int>(current - toggles.begin());
}

int LanguagesPanel::GetContentScrollPos(int index) {
    constexpr int PER_PAGE = 4, PAGE_HEIGHT = 310, TOP_MARGIN = 140;
    // Whole pages of four: index 5 gives 1 * 310 + 140 = 450.
    return index < PER_PAGE ? 0 : index / PER_PAGE * PAGE_HEIGHT + TOP_MARGIN;
}

void LanguagesPanel::Choose(std::string_view code, bool isOn) {
    if (!isOn) return;

    // The result is dereferenced unchecked, so each toggle's code must be one that `FindLanguage`
    // knows. The language is set before the settings panel refreshes its texts.
    Localization::Get().SetLanguage(*FindLanguage(code));
    Prefs().SetString(Localization::LANGUAGE_CODE_KEY, code);
    if (auto* settings = Find<SettingPanelController>()) settings->UpdateLanguage();
}

}  // namespace sizzlyn
