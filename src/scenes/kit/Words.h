#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/widgets/Label.h"

namespace sizzlyn::Kit {

/// What a label says: a localization key (`"shop_title"`), a key with arguments (`Key("level_number", 3)`), a text put
/// together from several (`Worded(...)`), a number, or a text that is not translated (`Plain("+1")`). `Plain("")` asks
/// for a label that code fills in later.
class Words {
public:
    Words() = default;
    Words(const char* key) : Words(std::string_view(key)) {}
    Words(std::string_view key) : show([key = std::string(key)](Label& label) { label.SetKey(key); }) {}
    Words(int number) : show([number](Label& label) { label.SetText(std::to_string(number)); }) {}
    explicit Words(std::function<void(Label&)> show) : show(std::move(show)) {}

    explicit operator bool() const { return static_cast<bool>(show); }

    void ShowOn(Label& label) const {
        if (show) show(label);
    }

private:
    std::function<void(Label&)> show;
};

template <class... Args>
Words Key(std::string_view key, Args... arguments) {
    return Words([key = std::string(key), ... arguments = std::move(arguments)](Label& label) {
        label.SetKey(key, arguments...);
    });
}

inline Words Worded(Wording wording) {
    return Words([wording = std::move(wording)](Label& label) { label.SetWording(wording); });
}

inline Words Plain(std::string_view text) {
    return Words([text = std::string(text)](Label& label) { label.SetText(text); });
}

}  // namespace sizzlyn::Kit
