#include "platform/graphics/RetainedRenderer.h"

#include <algorithm>
#include <limits>
#include <tuple>
#include <utility>

namespace sizzlyn {
namespace {

/// Beyond this share of the window, drawing all of it is as quick as drawing its parts.
constexpr float MOST_DAMAGED_SHARE = 0.6f;
/// Beyond this, the damaged parts are drawn as the one rectangle around them.
constexpr std::size_t MOST_DAMAGED_RECTS = 8;
/// How far ahead in the other frame an operation is looked for, to tell one that comes or goes from one that changes.
constexpr std::size_t LOOKAHEAD = 8;

Rect OutToWholePixels(const Rect& rect) {
    return Rect::Between(glm::floor(rect.min), glm::ceil(rect.Max()));
}

bool IsWhole(Vec2 v) {
    return v == glm::round(v);
}

/// A rectangle as the renderer below draws it, whose corners go to the nearest whole pixels: a picture that moves by
/// less than that draws the same pixels, and so is no change.
Rect ToWholePixels(const Rect& rect) {
    return Rect::Between(glm::round(rect.min), glm::round(rect.Max()));
}

bool Overlap(const Rect& a, const Rect& b) {
    return !a.Intersection(b).IsEmpty();
}

float Area(const Rect& rect) {
    return rect.size.x * rect.size.y;
}

}  // namespace

class RetainedRenderer::Texture final : public ITexture {
public:
    Texture(RetainedRenderer& owner, std::unique_ptr<ITexture> inner)
        : owner(owner), inner(std::move(inner)), picture(++owner.lastPicture) {}
    ~Texture() override {
        if (IsPending()) owner.DrawPending();
    }

    Size2i Size() const override { return inner->Size(); }

    void Update(const Bitmap& bitmap) override {
        if (IsPending()) owner.DrawPending();
        inner->Update(bitmap);
        picture = ++owner.lastPicture;
    }

    RetainedRenderer& owner;
    const std::unique_ptr<ITexture> inner;
    /// Changes with the pixels.
    std::uint64_t picture;
    /// Set by drawing it.
    mutable std::uint64_t lastBatch = 0;

private:
    bool IsPending() const { return lastBatch == owner.batch; }
};

struct RetainedRenderer::Operation {
    enum class Kind : std::uint8_t { Fill, Copy, Triangles };

    Kind kind;
    const Texture* texture = nullptr;
    /// A fill's rectangle is the target, and its colour the tint.
    Quad quad;
    std::vector<Vertex> vertices;
    std::optional<Rect> clip;
    /// The texture's pixels when it was drawn; 0 for a fill.
    std::uint64_t picture = 0;
    /// The window pixels that it may change.
    Rect bounds;
    /// A fill or a plain copy changes the same pixels within any clip as without it. SDL samples a scaled copy from
    /// where its clip begins, so that and whatever turns or mirrors are only ever drawn whole.
    bool isExact = false;

    bool IsSameAs(const Operation& other) const {
        return kind == other.kind && picture == other.picture && quad == other.quad && vertices == other.vertices &&
               clip == other.clip;
    }
};

namespace {

/// Rectangles of the window to draw again, none of which overlap.
class Damage {
public:
    explicit Damage(const Rect& window) : window(window) {}

    void Add(const Rect& rect) {
        const Rect added = rect.Intersection(window);
        if (added.IsEmpty()) return;
        Insert(added);
        // Scattered sparks would otherwise be drawn as the one rectangle around them all.
        while (rects.size() > MOST_DAMAGED_RECTS) MergeClosest();
    }

    /// Whether a rectangle is partly damaged.
    bool Cuts(const Rect& rect) const {
        const Rect inside = rect.Intersection(window);
        return std::ranges::any_of(rects, [&](const Rect& r) { return Overlap(r, inside) && r.Union(inside) != r; });
    }

    std::vector<Rect> Rects() const {
        float area = 0;
        for (const Rect& rect : rects) area += Area(rect);
        return area > MOST_DAMAGED_SHARE * Area(window) ? std::vector{window} : rects;
    }

private:
    std::vector<Rect>::iterator Overlapping(const Rect& rect) {
        return std::ranges::find_if(rects, [&](const Rect& r) { return Overlap(r, rect); });
    }

    /// Keeps the rectangles apart by joining the new one with any that it overlaps.
    void Insert(Rect added) {
        for (auto overlap = Overlapping(added); overlap != rects.end(); overlap = Overlapping(added)) {
            added = added.Union(*overlap);
            rects.erase(overlap);
        }
        rects.push_back(added);
    }

    /// Joins the two rectangles whose union takes in the least that neither of them covers.
    void MergeClosest() {
        std::size_t first = 0, second = 1;
        float leastWaste = std::numeric_limits<float>::infinity();
        for (std::size_t i = 0; i < rects.size(); ++i) {
            for (std::size_t j = i + 1; j < rects.size(); ++j) {
                const float waste = Area(rects[i].Union(rects[j])) - Area(rects[i]) - Area(rects[j]);
                if (waste < leastWaste) std::tie(first, second, leastWaste) = std::tuple(i, j, waste);
            }
        }
        const Rect merged = rects[first].Union(rects[second]);
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(second));
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(first));
        Insert(merged);
    }

    Rect window;
    std::vector<Rect> rects;
};

/// How far ahead of `from` the operation comes in `operations`, or `LOOKAHEAD` if not so soon.
template <class Operation>
std::size_t Ahead(const std::vector<Operation>& operations, std::size_t from, const Operation& operation) {
    std::size_t distance = 1;
    while (distance < LOOKAHEAD &&
           !(from + distance < operations.size() && operations[from + distance].IsSameAs(operation)))
        ++distance;
    return distance;
}

/// Damages whatever an operation of one frame, unmatched in the other, touches. Matched operations keep their order, so
/// any pixel that only they touch is drawn alike in both.
template <class Operation>
void Compare(const std::vector<Operation>& before, const std::vector<Operation>& now, Damage& damage) {
    std::size_t i = 0, j = 0;
    const auto skip = [&damage](const std::vector<Operation>& operations, std::size_t& at, std::size_t count) {
        for (const std::size_t end = at + count; at < end; ++at) damage.Add(operations[at].bounds);
    };
    while (i < before.size() && j < now.size()) {
        if (before[i].IsSameAs(now[j])) {
            ++i, ++j;
            continue;
        }
        const std::size_t added = Ahead(now, j, before[i]), removed = Ahead(before, i, now[j]);
        if (added < LOOKAHEAD && added <= removed) {
            skip(now, j, added);
        } else if (removed < LOOKAHEAD) {
            skip(before, i, removed);
        } else {
            skip(before, i, 1);
            skip(now, j, 1);
        }
    }
    skip(before, i, before.size() - i);
    skip(now, j, now.size() - j);
}

}  // namespace

RetainedRenderer::RetainedRenderer(std::unique_ptr<IRenderer> target) : target(std::move(target)) {}

RetainedRenderer::~RetainedRenderer() = default;

std::unique_ptr<ITexture> RetainedRenderer::CreateTexture(const Bitmap& bitmap) {
    return std::make_unique<Texture>(*this, target->CreateTexture(bitmap));
}

void RetainedRenderer::BeginFrame(Color color) {
    // What was recorded and not drawn would have been cleared away.
    frame.clear();
    drawn = 0;
    isDifference = true;
    ++batch;
    if (color != background) shownSize.reset();
    background = color;
}

void RetainedRenderer::Fill(const Rect& area, Color color) {
    const Rect whole = ToWholePixels(area);
    Record({.kind = Operation::Kind::Fill, .quad = {.target = whole, .tint = color}, .bounds = whole, .isExact = true});
}

void RetainedRenderer::Draw(const ITexture& texture, const Quad& given) {
    Quad quad = given;
    quad.source = ToWholePixels(quad.source);
    quad.target = ToWholePixels(quad.target);
    const bool isPlain = quad.clockwiseDegrees == 0 && !quad.flipX && !quad.flipY;
    const Rect turned = Rect::Around(quad.target.Centre(), Vec2(glm::length(quad.target.size)));
    Record({.kind = Operation::Kind::Copy,
            .texture = &static_cast<const Texture&>(texture),
            .quad = quad,
            .bounds = quad.clockwiseDegrees == 0 ? quad.target : turned,
            .isExact = isPlain && quad.source.size == quad.target.size && IsWhole(quad.target.min) &&
                       IsWhole(quad.source.min) && IsWhole(quad.source.size)});
}

void RetainedRenderer::DrawTriangles(const ITexture& texture, std::span<const Vertex> vertices, Color tint) {
    if (vertices.empty()) return;
    Rect bounds{vertices.front().position, Vec2(0)};
    for (const Vertex& vertex : vertices)
        bounds = Rect::Between(glm::min(bounds.min, vertex.position), glm::max(bounds.Max(), vertex.position));
    Record({.kind = Operation::Kind::Triangles,
            .texture = &static_cast<const Texture&>(texture),
            .quad = {.tint = tint},
            .vertices = {vertices.begin(), vertices.end()},
            .bounds = bounds});
}

void RetainedRenderer::Record(Operation operation) {
    operation.bounds = OutToWholePixels(clip ? operation.bounds.Intersection(*clip) : operation.bounds);
    if (operation.bounds.IsEmpty()) return;

    operation.clip = clip;
    if (operation.texture) {
        operation.picture = operation.texture->picture;
        operation.texture->lastBatch = batch;
    }
    frame.push_back(std::move(operation));
}

std::vector<Rect> RetainedRenderer::Damaged(const Rect& window) const {
    if (shownSize != Size2i(window.size)) return {window};

    Damage damage(window);
    Compare(shown, frame, damage);
    for (bool hasGrown = true; hasGrown;) {
        hasGrown = false;
        for (const Operation& operation : frame) {
            if (operation.isExact || !damage.Cuts(operation.bounds)) continue;
            damage.Add(operation.bounds);
            hasGrown = true;
        }
    }
    return damage.Rects();
}

void RetainedRenderer::DrawWithin(std::span<const Operation> operations, const Rect& area) {
    for (const Operation& operation : operations) {
        if (!Overlap(operation.bounds, area)) continue;
        target->SetClip(operation.clip ? operation.clip->Intersection(area) : area);
        switch (operation.kind) {
            case Operation::Kind::Fill: target->Fill(operation.quad.target, operation.quad.tint); break;
            case Operation::Kind::Copy: target->Draw(*operation.texture->inner, operation.quad); break;
            case Operation::Kind::Triangles:
                target->DrawTriangles(*operation.texture->inner, operation.vertices, operation.quad.tint);
                break;
        }
    }
}

void RetainedRenderer::DrawPending() {
    const Rect window{Vec2(0), Vec2(Size())};
    if (std::exchange(isDifference, false)) {
        const std::vector<Rect> damaged = Damaged(window);
        for (const Rect& area : damaged) {
            target->SetClip(area);
            target->Fill(area, background.WithAlpha(1));
            DrawWithin(frame, area);
        }
        if (unpresented) unpresented->insert(unpresented->end(), damaged.begin(), damaged.end());
    } else if (drawn < frame.size()) {
        DrawWithin(std::span(frame).subspan(drawn), window);
        unpresented.reset();
    }
    target->SetClip(std::nullopt);

    drawn = frame.size();
    shown = frame;
    shownSize = Size();
    ++batch;
}

Bitmap RetainedRenderer::ReadPixels() {
    DrawPending();
    return target->ReadPixels();
}

void RetainedRenderer::Present() {
    DrawPending();
    if (unpresented) {
        target->PresentChanged(*unpresented);
    } else {
        target->Present();
    }
    unpresented = std::vector<Rect>{};
}

}  // namespace sizzlyn
