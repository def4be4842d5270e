#include "scenes/kit/parts/Shade.h"

#include <cmath>

#include "engine/draw/Painter.h"

namespace sizzlyn::Kit {
namespace {

/// Beyond the edge of any window.
constexpr float FAR = 20000;

constexpr float CORNER_RADIUS = 50;
constexpr int CORNER_STEPS = 20;

}  // namespace

void Shade::Draw(const Painter& painter) {
    const auto fill = [&](Vec2 corner, Vec2 opposite) { painter.Fill(Rect::Between(corner, opposite), color); };
    if (hole == Hole::None) return fill(Vec2(-FAR), Vec2(FAR));

    // Plain fills meet without a seam, which a picture of the hole would not. The ring over them hides their steps.
    const Vec2 low = Area().min, high = Area().Max();
    const auto fillBeside = [&](float fromY, float toY, float indent) {
        fill({-FAR, fromY}, {low.x + indent, toY});
        fill({high.x - indent, fromY}, {FAR, toY});
    };
    fill(Vec2(-FAR), {FAR, low.y});
    fill({-FAR, high.y}, Vec2(FAR));
    fillBeside(low.y + CORNER_RADIUS, high.y - CORNER_RADIUS, 0);
    for (int step = 0; step < CORNER_STEPS; ++step) {
        const float from = CORNER_RADIUS * step / CORNER_STEPS, to = CORNER_RADIUS * (step + 1) / CORNER_STEPS;
        const float rise = CORNER_RADIUS - (from + to) / 2;
        const float indent = CORNER_RADIUS - std::sqrt(CORNER_RADIUS * CORNER_RADIUS - rise * rise);
        fillBeside(low.y + from, low.y + to, indent);
        fillBeside(high.y - from, high.y - to, indent);
    }
}

}  // namespace sizzlyn::Kit
