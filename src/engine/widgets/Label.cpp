/*
 * Works as a chain of cached stages: source, text, parsed text, layout, rendering. Each getter
 * first brings the stage before it up to date, and a stage that is rebuilt drops the one after it.
 * Changes to the public fields are found by comparing a fresh `TextFrame` or `TextPaint` with the
 * one last used, so setters for them are not needed.
 */
#include "engine/widgets/Label.h"

#include "engine/Engine.h"
#include "engine/Host.h"
#include "engine/draw/Painter.h"
#include "engine/text/Localization.h"

namespace sizzlyn {
namespace {

/// Outlined letters are set apart by this share of the outline's width, so that they do not clot.
constexpr float OUTLINE_TRACKING = 0.25f;

TextRasteriser& Rasteriser() {
    return Engine::Get().Service<TextRasteriser>();
}

}  // namespace

Label::Label(std::string_view text) : text(text) {}

Label::~Label() = default;

void Label::SetText(std::string_view markup) {
    Show(markup, true);
    source = std::monostate();
}

void Label::SetPlainText(std::string_view plain) {
    Show(plain, false);
    source = std::monostate();
}

void Label::SetPhrase(Phrase newPhrase) {
    // A label that is given the same key and values on every frame is spared putting its text together again.
    if (const auto* phrase = std::get_if<Phrase>(&source); phrase && *phrase == newPhrase) return;
    SetSource(std::move(newPhrase));
}

void Label::SetWording(Wording wording) {
    SetSource(std::move(wording));
}

void Label::SetSource(Source newSource) {
    source = std::move(newSource);
    // Matches no language, which forces `Text` to fill in the new source even if the language is
    // the same.
    sourceLanguage = nullptr;
    Text();  // so that an unknown key is noticed also where nothing is drawn
}

void Label::Show(std::string_view newText, bool isMarkup) const {
    // An unchanged text keeps its parsed form, and with it the layout and rendering.
    if (newText == text && isMarkup == hasMarkup) return;
    text = newText;
    hasMarkup = isMarkup;
    parsed.reset();
}

const std::string& Label::Text() const {
    const Language& current = Localization::Get().CurrentLanguage();
    // A fixed text has no source and ignores the language. The others are rebuilt when the current
    // language is a different object from the one they were filled in for.
    if (std::holds_alternative<std::monostate>(source) || sourceLanguage == &current) return text;

    sourceLanguage = &current;
    if (const auto* phrase = std::get_if<Phrase>(&source)) {
        Show(Localization::Get().Fill(phrase->key, phrase->arguments), true);
    } else if (const auto* wording = std::get_if<Wording>(&source); wording && *wording) {
        Show((*wording)(), true);
    } else {
        Show({}, true);
    }
    return text;
}

const RichText& Label::Parsed() const {
    const std::string& current = Text();
    if (!parsed) {
        parsed = hasMarkup ? RichText::Parse(current) : RichText::Literal(current);
        layout.reset();
    }
    return *parsed;
}

// Tracking is a share of the font size: an outline of 8 at size 40 gives 8 * 0.25 / 40 = 0.05.
TextFrame Label::Frame() const {
    return {.box = Area().size,
            .size = fontSize,
            .align = align,
            .verticalAlign = verticalAlign,
            .wrap = wrap,
            .shrink = shrink,
            .tracking = fontSize > 0 ? outlineWidth * OUTLINE_TRACKING / fontSize : 0,
            .language = &Localization::Get().CurrentLanguage()};
}

const TextLayout& Label::CurrentLayout() const {
    // Must come before the test of `layout`, because parsing a new text drops it.
    const RichText& rich = Parsed();
    if (const TextFrame wanted = Frame(); !layout || wanted != frame) {
        frame = wanted;
        layout = LayOutText(rich.characters, frame, *Host().fonts);
        rendering.reset();
    }
    return *layout;
}

// Layout points run down from the top left, canvas points run up. In an area from (-100, -50) to
// (100, 50), the layout point (10, 20) becomes (-90, 30).
Vec2 Label::FromLayout(Vec2 point) const {
    const Rect area = Area();
    return {area.min.x + point.x, area.Max().y - point.y};
}

Rect Label::Bounds() const {
    const Rect lines = CurrentLayout().bounds;
    return Rect::Between(FromLayout(lines.min), FromLayout(lines.Max()));
}

// The fill is opaque here and `Draw` applies the alpha, so fading a label does not rasterise it
// again. Outline and shadow follow the size that the layout settled on: text shrunk from 36 to 18
// halves both.
TextPaint Label::Paint(const Painter& painter) const {
    const float shrinkage = fontSize > 0 ? CurrentLayout().size / fontSize : 0;
    return {.density = painter.Density(),
            .fill = color.WithAlpha(1),
            .outlineWidth = outlineWidth * shrinkage,
            .outline = outlineColor,
            .shadowOffset = shadowOffset * Vec2(shrinkage, -shrinkage),
            .shadow = shadowColor,
            .isGrey = painter.IsGrey()};
}

Label::Rendering Label::Render(const TextPaint& paint) const {
    const auto picture = Rasteriser().Rasterise(CurrentLayout(), Parsed().colors, paint);
    // The paint is kept even without a picture, so a blank text is not rasterised anew in each
    // frame.
    if (!picture) return {paint};
    return {paint, Host().renderer->CreateTexture(picture->bitmap), picture->offset};
}

void Label::Draw(const Painter& painter) {
    const TextPaint paint = Paint(painter);
    // Catches what the layout does not depend on, such as colours, density and greyness.
    if (!rendering || rendering->paint != paint) rendering = Render(paint);
    if (!rendering->texture) return;

    // The picture is in rasterised pixels, so its offset and size are divided by the density: 300
    // pixels at density 2 cover 150.
    const Vec2 topLeft = FromLayout(rendering->offset / paint.density);
    const Vec2 size = Vec2(rendering->texture->Size()) / paint.density;
    painter.DrawTexture(*rendering->texture, {{topLeft.x, topLeft.y - size.y}, size}, Color{}.WithAlpha(color.a));
}

void Label::Prepare(const Painter& painter) {
    Rasteriser().Prepare(CurrentLayout(), Paint(painter));
}

}  // namespace sizzlyn
