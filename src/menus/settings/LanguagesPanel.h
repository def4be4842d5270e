#pragma once

#include <string_view>
#include <vector>

#include "menus/ResidentPopup.h"

namespace sizzlyn {

class LevelListScroll;
class Toggle;

/// The language chooser. A choice takes effect at once.
class LanguagesPanel final : public ResidentPopup {
public:
    /// How far the list can move.
    static constexpr int SCROLL_RANGE = 168;

    /// Each on an object that is named after its language.
    std::vector<Ref<Toggle>> toggles;
    Ref<LevelListScroll> scroll;

    void OnShow() override;

    /// Finds the current language's toggle, and answers its place.
    int GetLanguageCode() const;
    static int GetContentScrollPos(int index);

    void OnClickEnglishToggle(bool state) { Choose("EN", state); }
    void OnClickFrenchToggle(bool state) { Choose("FR", state); }
    void OnClickIndonesiaToggle(bool state) { Choose("ID", state); }
    void OnClickDeutschToggle(bool state) { Choose("DE", state); }
    void OnClickEspanolToggle(bool state) { Choose("ES", state); }
    void OnClickItalianToggle(bool state) { Choose("IT", state); }
    void OnClickChineseToggle(bool state) { Choose("CN", state); }
    void OnClickKoreanToggle(bool state) { Choose("KR", state); }
    void OnClickJapaneseToggle(bool state) { Choose("JP", state); }
    void OnClickRussiaToggle(bool state) { Choose("RU", state); }
    void OnClickPortugalToggle(bool state) { Choose("PT", state); }
    void OnClickVietNamToggle(bool state) { Choose("VN", state); }

private:
    static void Choose(std::string_view code, bool isOn);
};

}  // namespace sizzlyn
