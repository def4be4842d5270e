/*
 * Welcome resets the whole board for a new customer before it plays the opening animation.
 * Afterwards callers drive the seat: UpdateWaitBar redraws the patience, and Shrink refits the
 * board through the same FitTo step that Welcome uses.
 */
#include "play/customers/SeatController.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/draw/Image.h"

namespace sizzlyn {

void SeatController::Welcome(const Component& customer, int dishes, bool showsHeart) {
    occupant = customer;
    FitTo(dishes);
    orderBoard->SetActive(true);
    tickIcon->SetActive(false);
    heartIcon->SetActive(showsHeart);
    UpdateWaitBar(1);
    Play(APPEAR);
}

void SeatController::Shrink(int dishes) const {
    FitTo(dishes);
    Play("Settle");
}

void SeatController::FitTo(int dishes) const {
    // The count is clamped before it becomes an index, so 0 dishes get the height for one and 4
    // get the height for three.
    orderBoard->size.y = boardHeights[std::clamp<int>(dishes, 1, boardHeights.size()) - 1];
}

void SeatController::Play(std::string_view anim) const {
    orderAnimator->Play(anim);
}

void SeatController::UpdateWaitBar(float fillAmount) const {
    // Both limits are strict: exactly 0.5 gets the middle picture, and exactly 0.2 gets the last
    // one and raises the alarm.
    frontBar->SetArt(frontBars[fillAmount > PLENTY ? 0 : fillAmount > LOW ? 1 : 2]);
    frontBar->fillAmount = std::clamp(fillAmount, 0.0f, 1.0f);
    alarm->SetActive(fillAmount <= LOW);
}

Object* SeatController::GetProductPos(int index, int total) const {
    if (total > std::ssize(boardHeights) || index < 0 || index >= total) return nullptr;
    // Icons take every other anchor, centred on the middle one.
    const int middle = std::ssize(productsPos) / 2;
    // With five anchors the middle is 2, so one icon takes 2, two take 1 and 3, and three take 0,
    // 2 and 4.
    return productsPos[middle - (total - 1) + 2 * index];
}

}  // namespace sizzlyn
