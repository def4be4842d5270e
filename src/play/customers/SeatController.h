#pragma once

#include <array>
#include <string_view>

#include "engine/scene/Template.h"

namespace sizzlyn {

class Animator;
class Image;

/// A place at the counter, and the board beside it that shows the order and the patience of whoever stands there.
class SeatController final : public Component {
public:
    static constexpr std::string_view APPEAR = "Appear";
    static constexpr std::string_view DISAPPEAR = "Disappear";
    /// Below these shares of patience the bar changes colour.
    static constexpr float PLENTY = 0.5f, LOW = 0.2f;

    /// From the top down, around the middle of the board.
    std::array<Ref<Object>, 5> productsPos;
    Ref<Object> orderBoard;
    Ref<Object> heartIcon;
    Ref<Object> tickIcon;
    Ref<Animator> orderAnimator;
    Ref<Image> frontBar;
    /// The bar's pictures for plenty, some and little patience.
    std::array<std::string_view, 3> frontBars;
    /// The board's height for an order of one, two and three dishes.
    std::array<float, 3> boardHeights{};
    /// Shown while patience is low.
    Ref<Object> alarm;
    /// Shown where a served dish lands.
    Template<> servedEffect;

    /// Opens the board for a customer who has just arrived.
    void Welcome(const Component& customer, int dishes, bool showsHeart);
    /// A seat is given away as soon as a customer begins to leave, so the next one may have the board already.
    bool IsBoardOf(const Component& customer) const { return occupant == &customer; }

    /// Closes the board up around what is left of the order.
    void Shrink(int dishes) const;
    void Play(std::string_view anim) const;
    void UpdateWaitBar(float fillAmount) const;
    /// The anchor of one icon out of one to three; otherwise null.
    Object* GetProductPos(int index, int total) const;

private:
    void FitTo(int dishes) const;

    Ref<const Component> occupant;
};

}  // namespace sizzlyn
