/*
 * Builds the room where customers sit: the seats with their order boards, the two doors, and a
 * factory holding one builder for each customer look. AddDiningRoom makes the seats, then the
 * doors and the builders, and last hands PrepareArtOf a sample that holds the looks, board
 * heights, bar colours and effects that play may call for. Boards start switched off, and effects
 * are stored as builder functions. AddCustomer also serves callers other than the factory, which
 * then set the seat and the exit themselves.
 */
#include "scenes/level/DiningRoom.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "play/customers/CustomerAnimationController.h"
#include "play/customers/CustomerController.h"
#include "play/customers/CustomerFactory.h"
#include "play/customers/SeatController.h"
#include "scenes/kit/Kit.h"
#include "scenes/level/LevelEffects.h"
#include "scenes/level/Stage.h"

namespace sizzlyn {
namespace {

using namespace Kit;
using Voice = CustomerAnimationController::Voice;

constexpr int FIRST_LOOK = 100, LAST_LOOK = 113;
constexpr Voice HIGH_VOICE{Sounds::APPEAR_HIGH, Sounds::HAPPY_HIGH, Sounds::ANGRY_HIGH, Sounds::SAD_HIGH};
constexpr Voice LOW_VOICE{Sounds::APPEAR_LOW, Sounds::HAPPY_LOW, Sounds::ANGRY_LOW, Sounds::SAD_LOW};

// The order board, in canvas pixels. It stands left of its customer and grows upwards with the order.
constexpr Vec2 BOARD_FOOT{-206, 14};
constexpr float BOARD_WIDTH = 200;
constexpr float BOARD_MARGIN = 52;
constexpr float DISH_PITCH = 110;

void AddPatienceBar(SeatController& seat, Object& board) {
    // The anchors span the board's right edge, so the bar lengthens with the board: on a board 162
    // high it is 162 - 46 = 116 long.
    const Place alongRightEdge(Anchors{{1, 0}, {1, 1}}, -33, 4, 32, -46);
    Object& track = AddPicture(board, "Patience", alongRightEdge, "level/patience_track").Owner();
    seat.frontBars = {"level/patience_green", "level/patience_gold", "level/patience_red"};
    seat.frontBar = AddPicture(track, "Fill", Place::Inside(5), seat.frontBars[0]);
    seat.frontBar->fill = Image::Fill::Vertical;

    seat.alarm = AddPicture(board, "Alarm", Place::Inside(-8, -8, -8, 0), "level/alarm").Owner();
    seat.alarm->Add<Animator>("level/seat", "Alarm");
    seat.alarm->SetActive(false);
}

void AddOrderBoard(SeatController& seat) {
    Object& board = AddCard(seat.Owner(), "OrderBoard", {BOARD_FOOT, Vec2(BOARD_WIDTH)});
    // With the pivot on the bottom edge, a change of height leaves the foot where it is.
    board.pivot = {0.5f, 0};
    // The seat already stands at CUSTOMER_Z and this position is relative to it, so the difference
    // brings the board to ORDER_BOARD_Z.
    board.localPosition.z = Stage::ORDER_BOARD_Z - Stage::CUSTOMER_Z;
    board.SetActive(false);
    seat.orderBoard = board;
    // In real time, since a tutorial may freeze the game to point at a board that has only begun to open.
    seat.orderAnimator = board.Add<Animator>("level/seat", "", TimeBase::Real);
    // One height per number of dishes: 52 + 110 = 162 pixels for one, 272 for two, 382 for three.
    // They are divided into units because they go straight into size.y.
    for (int i = 0; i < std::ssize(seat.boardHeights); ++i)
        seat.boardHeights[i] = (BOARD_MARGIN + DISH_PITCH * static_cast<float>(i + 1)) / PIXELS_PER_UNIT;

    AddPatienceBar(seat, board);
    AddPicture(board, "Tail", {Anchors::BOTTOM_RIGHT, 7, 78}, "level/board_tail");
    // Slots lie half a dish apart, at 116, 61, 6 and on downwards, so taking every second slot
    // sets dishes a full 110 apart.
    for (int i = 0; i < std::ssize(seat.productsPos); ++i)
        seat.productsPos[i] = AddGroup(board, "Slot" + std::to_string(i), {-20, 6 + DISH_PITCH * (2 - i) / 2});

    // Anchored to the top right corner, the heart rises as the board grows, while the tick keeps
    // to the middle.
    seat.heartIcon = AddPicture(board, "Heart", {Anchors::TOP_RIGHT, 0, -6, 70, 70}, "icons/heart").Owner();
    seat.heartIcon->Add<Animator>("level/seat", "Heartbeat");
    seat.tickIcon = AddPicture(board, "Tick", {-20, 6, 112, 112}, "icons/tick").Owner();
    Animate(*seat.tickIcon, Motion::POP_IN);
}

SeatController& AddSeat(Object& parent, std::string name, float x) {
    auto& seat = parent.AddChild(std::move(name), Vec3(x, Stage::COUNTER_Y, Stage::CUSTOMER_Z)).Add<SeatController>();
    AddOrderBoard(seat);
    seat.servedEffect = AddServedEffect;
    return seat;
}

/// The board at every height, with the bar in every colour.
void AddEveryBoard(Object& sample) {
    // One seat for each board height. The extra images bring in the gold and red bars, which a
    // fresh bar, green at first, would leave out of the sample.
    for (int dishes = 0; dishes < 3; ++dishes) {
        SeatController& seat = AddSeat(sample, "Seat", 0);
        seat.orderBoard->size.y = seat.boardHeights[dishes];
        for (const std::string_view bar : seat.frontBars) seat.frontBar->Owner().Add<Image>(bar);
    }
}

}  // namespace

CustomerController& AddCustomer(Object& parent, int look) {
    Object& body = parent.AddChild("Customer" + std::to_string(look));
    auto& puppet = body.Add<Skeleton>("customer");
    puppet.SetSkin(std::to_string(look));

    auto& animation = body.Add<CustomerAnimationController>();
    animation.skeletonAnimation = puppet;
    // Even looks speak high and odd ones low: 100 gets HIGH_VOICE and 113 LOW_VOICE.
    animation.voice = look % 2 == 0 ? HIGH_VOICE : LOW_VOICE;

    auto& customer = body.Add<CustomerController>();
    customer.customerId = look;
    customer.animationController = animation;
    customer.puddingEffectPrefab = AddPuddingEffect;
    return customer;
}

CustomerFactory& AddDiningRoom(Object& root) {
    Object& room = root.AddChild("DiningRoom");
    auto& factory = room.Add<CustomerFactory>();
    // The name takes the count before the seat is added, so Seat0 is seats[0].
    for (const float x : Stage::SEAT_X)
        factory.seats.emplace_back(AddSeat(room, "Seat" + std::to_string(factory.seats.size()), x));
    // Left is 0 and right is 1; AddScriptedCustomer picks its doors by these indices.
    factory.spawnPos = {room.AddChild("LeftDoor", Vec3(-Stage::DOOR_X, Stage::COUNTER_Y, Stage::CUSTOMER_Z)),
                        room.AddChild("RightDoor", Vec3(Stage::DOOR_X, Stage::COUNTER_Y, Stage::CUSTOMER_Z))};
    // Both ends count, which makes 14 looks. Each lambda copies its own look, since the loop
    // variable is gone when it runs later, and names its return type because a deduced one would
    // be a copy and not a reference.
    for (int look = FIRST_LOOK; look <= LAST_LOOK; ++look)
        factory.customerPrefabs.push_back(
            {look, [look](Object& parent) -> CustomerController& { return AddCustomer(parent, look); }});

    PrepareArtOf(room, [&](Object& sample) {
        for (const CustomerPrefab& prefab : factory.customerPrefabs) prefab.build(sample);
        AddEveryBoard(sample);
        AddServedEffect(sample);
        AddPuddingEffect(sample);
    });
    return factory;
}

}  // namespace sizzlyn
