/*
 * Keeps a list of subscribers for each message type and calls them directly, within the sender's
 * own call. Lists hold shared entries, so a delivery in progress works on a copy of the list and
 * still sees removals. The free functions at the end forward to the current bus.
 */
#include "foundation/ui/bus/MessageManager.h"

#include <algorithm>
#include <exception>

#include "platform/base/Log.h"

namespace sizzlyn {
namespace {

/// A failing subscriber must not cost the others their message, nor end the sender's sequence.
void Deliver(const Message& message, IMessageHandle& handle) {
    if (dynamic_cast<const Tracked&>(handle).IsDestroyed()) return;
    try {
        handle.Handle(message);
    } catch (const std::exception& failure) {
        Log::Error("A subscriber of message {} failed: {}", static_cast<int>(message.type), failure.what());
    }
}

}  // namespace

void MessageManager::AddSubcriber(TavroMessageType type, IMessageHandle& handle) {
    auto& list = subcribers[type];
    // Removed and dead subscribers are cleared out here, when the next one joins the same type.
    std::erase_if(list, [](const auto& entry) { return !entry->handle; });
    if (std::ranges::none_of(list, [&](const auto& entry) { return entry->handle == &handle; }))
        list.push_back(std::make_shared<Subscription>(Subscription{handle}));
}

void MessageManager::RemoveSubcriber(TavroMessageType type, const IMessageHandle& handle) {
    // Emptying the shared entry, where erasing it would not, also reaches a delivery that is
    // already under way.
    for (const auto& entry : subcribers[type])
        if (entry->handle == &handle) entry->handle = nullptr;
}

void MessageManager::SendMessage(const Message& message) {
    // With A, B and C subscribed in that order, C hears first. If C then removes A and adds D, B
    // still hears this message, A is skipped for its null handle, and D is not in the copy.
    const auto snapshot = subcribers[message.type];
    for (auto entry = snapshot.rbegin(); entry != snapshot.rend(); ++entry)
        if (IMessageHandle* handle = (*entry)->handle) Deliver(message, *handle);
}

void Broadcast(TavroMessageType type, std::vector<Message::Value> data) {
    if (MessageManager* bus = MessageManager::instance) bus->SendMessage(Message(type, std::move(data)));
}

void Subscribe(TavroMessageType type, IMessageHandle& handle) {
    if (MessageManager* bus = MessageManager::instance) bus->AddSubcriber(type, handle);
}

void Unsubscribe(TavroMessageType type, const IMessageHandle& handle) {
    if (MessageManager* bus = MessageManager::instance) bus->RemoveSubcriber(type, handle);
}

}  // namespace sizzlyn
