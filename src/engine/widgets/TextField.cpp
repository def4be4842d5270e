/*
 * Edits a single string at its end, and shows it with a blinking caret. Typed text and Backspace
 * both go through `SetText`, which filters, stores, shows and announces the result. Focus decides
 * whether keys count, and `SetFocused` keeps it to one field at a time and tells the device when
 * typing starts and stops. The caret is made in `OnCreate`; before that, text and focus are merely
 * stored, and `OnCreate` then shows them.
 */
#include "engine/widgets/TextField.h"

#include <cmath>

#include "engine/Host.h"
#include "engine/draw/ColorFill.h"
#include "engine/input/InputRouter.h"
#include "engine/scene/Find.h"
#include "platform/base/Utf8.h"

namespace sizzlyn {
namespace {

constexpr float CARET_WIDTH = 4;
constexpr double BLINK_SECONDS = 1.06;

bool IsControl(char32_t character) {
    return character < U' ' || (character >= U'\x7f' && character <= U'\x9f');
}

}  // namespace

// `label` must be set by now, as the caret becomes a child of its object and takes its colour.
void TextField::OnCreate() {
    caret = label->Owner().AddChild("Caret");
    caret->Add<ColorFill>(label->color);
    caret->anchors = Anchors::TOP_LEFT;
    caret->pivot.x = 0;
    caret->SetActive(isFocused);
    restingAlign = label->align;
    ShowText();

    Input().onKey.Connect(*this, [this](KeyEvent::Key key) { OnKey(key); });
    Input().onText.Connect(*this, [this](const std::string& typed) {
        if (isFocused) SetText(text + typed);
    });
}

void TextField::SetText(std::string_view newText) {
    // Decoded first, so that the limit counts characters and never cuts through the bytes of one.
    std::u32string characters = Utf8::Decode(newText);
    std::erase_if(characters, IsControl);
    std::string accepted = Utf8::Encode(characters.substr(0, maxLength));
    if (accepted == text) return;

    text = std::move(accepted);
    if (caret) ShowText();
    onValueChanged.Emit(text);
}

void TextField::SetFocused(bool focused) {
    if (focused == isFocused) return;
    if (focused) {
        // This field is still marked as unfocused here, so its own turn in the loop does nothing.
        // The others go first, or their `SetTyping(false)` would come after this field's `true`.
        for (TextField* other : FindAll<TextField>()) other->SetFocused(false);
    }
    isFocused = focused;
    blinkStart = Time::Now(TimeBase::Real);
    if (caret) caret->SetActive(focused);
    Host().device->SetTyping(focused);
}

void TextField::OnRelease(const Pointer&, bool isTap) {
    if (isTap) SetFocused(true);
}

void TextField::OnKey(KeyEvent::Key key) {
    if (!isFocused) return;
    if (key == KeyEvent::Key::Backspace && !text.empty()) {
        std::u32string characters = Utf8::Decode(text);
        characters.pop_back();
        SetText(Utf8::Encode(characters));
    } else if (key == KeyEvent::Key::Enter) {
        // Focus is given up before the signal, so a handler that focuses a field again has the
        // last word.
        SetFocused(false);
        onSubmit.Emit(text);
    }
}

void TextField::OnLateUpdate() {
    if (!isFocused) return;
    if (Input().WasPressed() && InputRouter::TargetAt(Input().PointerPosition()) != this) return SetFocused(false);
    PlaceCaret();
}

void TextField::ShowText() {
    label->SetPlainText(text);
    if (placeholder) placeholder->SetActive(text.empty());
    blinkStart = Time::Now(TimeBase::Real);

    // The room in the label's own units. Text that is wider is aligned right, which keeps its end
    // and the caret in view.
    const float room = label->Owner().LocalRect().size.x / Owner().PixelSize();
    label->align = label->Bounds().size.x > room ? TextAlign::Right : restingAlign;
}

void TextField::PlaceCaret() {
    const TextLayout& layout = label->CurrentLayout();
    const float pixel = Owner().PixelSize();
    // The layout counts y downwards, the object upwards.
    caret->localPosition = Vec3(layout.end.x, -layout.end.y, 0) * pixel;
    caret->size = Vec2(CARET_WIDTH, layout.size) * pixel;
    // Shown for the first half of each period. Every edit restarts it, so the caret stays visible
    // during typing.
    caret->opacity = std::fmod(Time::Now(TimeBase::Real) - blinkStart, BLINK_SECONDS) < BLINK_SECONDS / 2 ? 1 : 0;
}

}  // namespace sizzlyn
