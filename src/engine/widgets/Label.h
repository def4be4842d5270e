#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/draw/Graphic.h"
#include "engine/text/Format.h"
#include "engine/text/Language.h"
#include "engine/text/Localization.h"
#include "engine/text/RichText.h"
#include "engine/text/TextRasteriser.h"

namespace sizzlyn {

class ITexture;

/// Text in its object's rectangle; a side of zero sets no limit. `color` is the colour of the letters, and its alpha
/// fades the outline and shadow too. Lengths are canvas pixels, also in the world.
///
/// Nothing is laid out or rasterised until it is drawn or measured, and the fields may be changed at any time.
class Label : public Graphic {
public:
    static constexpr Color INK = Color::Hex(0x4a2c2a);

    explicit Label(std::string_view text = {});
    ~Label() override;

    float fontSize = 36;
    TextAlign align = TextAlign::Centre;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = true;
    /// Lets the text get smaller to fit, down to `MIN_TEXT_SIZE`. Outline and shadow shrink with it.
    bool shrink = true;
    float outlineWidth = 0;
    Color outlineColor = INK;
    /// With y up; zero for no shadow.
    Vec2 shadowOffset{0};
    Color shadowColor = INK;

    /// Shows a text in which `<color=#rrggbb>` tags count.
    void SetText(std::string_view markup);
    /// Shows a text exactly as it is, such as one that the player typed.
    void SetPlainText(std::string_view plain);
    /// Shows the text of a localization key, in whatever language is current from now on.
    template <class... Args>
    void SetKey(std::string_view key, const Args&... arguments) {
        SetPhrase({std::string(key), {TextArgument(arguments)...}});
    }
    /// Shows what `wording` puts together, in whatever language is current from now on. `<color=#rrggbb>` tags count.
    void SetWording(Wording wording);

    /// With its tags.
    const std::string& Text() const;
    /// As shown.
    std::string PlainText() const { return Parsed().Plain(); }
    /// Whether it was given a text to show exactly as it is, which is never one of the game's own.
    bool IsVerbatim() const { return std::holds_alternative<std::monostate>(source) && !hasMarkup; }
    /// Whether the text does not fit its rectangle, or has a character that is in no font.
    bool Overflows() const { return CurrentLayout().overflows; }
    const TextLayout& CurrentLayout() const;
    /// From a point of the layout to canvas pixels around the object's origin.
    Vec2 FromLayout(Vec2 point) const;

    void Draw(const Painter& painter) override;
    void Prepare(const Painter& painter) override;
    /// What the lines take up.
    Rect Bounds() const override;

private:
    struct Phrase {
        std::string key;
        TextArguments arguments;

        bool operator==(const Phrase&) const = default;
    };
    struct Rendering {
        TextPaint paint;
        std::unique_ptr<ITexture> texture;  ///< Null for a blank text.
        Vec2 offset;
    };

    /// Where a text that follows the language comes from.
    using Source = std::variant<std::monostate, Phrase, Wording>;

    void SetPhrase(Phrase newPhrase);
    void SetSource(Source newSource);
    void Show(std::string_view newText, bool isMarkup) const;
    const RichText& Parsed() const;
    TextFrame Frame() const;
    TextPaint Paint(const Painter& painter) const;
    Rendering Render(const TextPaint& paint) const;

    Source source;

    // Each is worked out from those above it when it is needed, and dropped when one of them changes.
    mutable const Language* sourceLanguage = nullptr;
    mutable std::string text;
    mutable bool hasMarkup = true;
    mutable std::optional<RichText> parsed;
    mutable TextFrame frame;
    mutable std::optional<TextLayout> layout;
    mutable std::optional<Rendering> rendering;
};

}  // namespace sizzlyn
