#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"
#include "foundation/ui/bus/Message.h"

namespace sizzlyn {

/// The bus: carries what happens in the game to whoever counts it or reacts to it, without either knowing the other.
class MessageManager final : public Component, public Singleton<MessageManager> {
public:
    /// A subscriber is listed at most once for a type.
    void AddSubcriber(TavroMessageType type, IMessageHandle& handle);
    void RemoveSubcriber(TavroMessageType type, const IMessageHandle& handle);

    /// Delivers at once, from the newest subscriber to the oldest. Handlers may send, subscribe and unsubscribe: one
    /// added meanwhile does not get this message, and nor does one removed before its turn.
    void SendMessage(const Message& message);

private:
    /// Shared with the deliveries in progress, which see a removal as an emptied `handle`.
    struct Subscription {
        Ref<IMessageHandle> handle;
    };

    void OnEnable() override { ClaimInstance(Lifetime::App); }

    std::map<TavroMessageType, std::vector<std::shared_ptr<Subscription>>> subcribers;
};

// Shorthands, which do nothing while there is no bus: `Broadcast(TavroMessageType::OnUseItem, {id})`.
void Broadcast(TavroMessageType type, std::vector<Message::Value> data = {});
void Subscribe(TavroMessageType type, IMessageHandle& handle);
void Unsubscribe(TavroMessageType type, const IMessageHandle& handle);

}  // namespace sizzlyn
