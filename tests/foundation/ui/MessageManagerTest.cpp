/*
 * Checks the order in which MessageManager delivers, and that it holds when handlers subscribe,
 * unsubscribe, send or throw in the middle of a delivery. Every Listener adds its letter to one
 * shared string, so the string shows who was called and in what order.
 */
#include <functional>
#include <stdexcept>
#include <string>

#include "foundation/ui/bus/MessageManager.h"
#include "tests/support/EngineTest.h"

namespace sizzlyn {
namespace {

constexpr auto SERVED = TavroMessageType::OnFoodServed;

/// Writes its letter for each message, and then does what the test asks.
struct Listener final : Tracked, IMessageHandle {
    Listener(char letter, std::string& heard) : letter(letter), heard(heard) { Subscribe(SERVED, *this); }

    void Handle(const Message&) override {
        heard += letter;
        if (react) react();
    }

    char letter;
    std::string& heard;
    std::function<void()> react;
};

class MessageManagerTest : public EngineTest {
protected:
    std::string Send() {
        heard.clear();
        Broadcast(SERVED);
        return heard;
    }

    // Bus and string stand before the listeners, which subscribe and bind to the string as they
    // are constructed.
    MessageManager& bus = Spawn<MessageManager>();
    std::string heard;
    Listener a{'A', heard}, b{'B', heard}, c{'C', heard};
};

TEST_F(MessageManagerTest, DeliversOnceEachNewestFirstAndOnlyTheSubscribedType) {
    // A second subscription neither doubles A nor moves it to the front.
    Subscribe(SERVED, a);
    Unsubscribe(TavroMessageType::OnGameEnd, b);
    EXPECT_EQ(Send(), "CBA");

    Broadcast(TavroMessageType::OnGameEnd);
    EXPECT_EQ(heard, "CBA");
}

TEST_F(MessageManagerTest, RemovalsDuringADeliverySkipAndRepeatNobodyElse) {
    c.react = [&] {
        Unsubscribe(SERVED, c);
        Unsubscribe(SERVED, a);
    };
    EXPECT_EQ(Send(), "CB");
    EXPECT_EQ(Send(), "B");
}

TEST_F(MessageManagerTest, OneAddedDuringADeliveryWaitsForTheNext) {
    c.react = [&] {
        Unsubscribe(SERVED, a);
        Subscribe(SERVED, a);
    };
    EXPECT_EQ(Send(), "CB");
    // A was subscribed anew, which makes it the newest and puts it first.
    EXPECT_EQ(Send(), "ACB");
}

TEST_F(MessageManagerTest, ANestedSendIsDeliveredInsideTheOuterOne) {
    b.react = [&] {
        Unsubscribe(SERVED, b);
        Broadcast(SERVED);
    };
    // The outer send reaches C and B, B's own send reaches C and A, and then the outer one goes on
    // to A.
    EXPECT_EQ(Send(), "CBCAA");
}

TEST_F(MessageManagerTest, SubscribersThatAreGoneOrFailDoNotStopTheRest) {
    { const Listener shortLived('D', heard); }
    // B writes its letter before it throws, so only the A after it proves that delivery went on.
    b.react = [] { throw std::runtime_error("out of flour"); };
    EXPECT_EQ(Send(), "CBA");
    errors.Expect("out of flour");
}

}  // namespace
}  // namespace sizzlyn
