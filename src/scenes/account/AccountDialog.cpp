/*
 * Lays out one shared dialog: an inset with a glowing, bobbing picture and the message beside it,
 * and below them a row with one button for each option passed in.
 */
#include "scenes/account/AccountDialog.h"

#include <fmt/format.h>

#include "scenes/kit/Kit.h"

namespace sizzlyn {

using namespace Kit;

Label& AddAccountDialog(Object& popupRoot, const AccountDialog& dialog, const std::vector<ButtonOptions>& buttons) {
    Object& panel = AddPanel(popupRoot, {dialog.title, {1160, 680}, dialog.ribbon, dialog.onClose});
    Object& well = AddInset(panel, "Well", {0, 55, 1020, 340});
    AddGlow(well, {-325, 0, 340, 340});
    Animate(AddPicture(well, "Picture", {-325, 0}, dialog.picture).Owner(), Motion::BOB);
    Label& message = AddText(well, "Message", {170, 0, 600, 290}, dialog.message, BODY.Sized(40).Left());

    Object& row = AddRow(panel, "Buttons", {0, -210}, 40);
    // Numbering starts at one, so the first option becomes Button1, and an empty list leaves the
    // row empty.
    for (int number = 0; const ButtonOptions& button : buttons) {
        AddButton(row, fmt::format("Button{}", ++number), {0, 0, 390, 120}, button);
    }
    return message;
}

}  // namespace sizzlyn
