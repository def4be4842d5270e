/*
 * Carries one letter between JSON and the game, with `ListFields` tying each member to its key.
 */
#pragma once

#include <string>

#include "engine/json/Fields.h"

namespace sizzlyn {

enum class MailContentType { Normal = 1, Reward = 2, OpenLink = 3, Input = 4 };

/// One letter in the player's mailbox.
struct MailBoxItem {
    std::string id;
    std::string title;
    // Starts at 0, which is none of the enumerators, so an unset type differs from `Normal`.
    MailContentType type{};
    bool read = false;
    bool used = false;
    std::string metaData;

    void ListFields(Fields& field) {
        field("id", id);
        field("title", title);
        field("type", type);
        field("read", read);
        field("used", used);
        field("metaData", metaData);
    }
};

}  // namespace sizzlyn
