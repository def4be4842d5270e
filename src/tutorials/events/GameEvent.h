#pragma once

#include <string>
#include <string_view>

#include "foundation/ui/bus/Message.h"

namespace sizzlyn {

/// An explanation that waits on the bus for its situation to arise, is given once, and is remembered in the save.
class GameEvent : public Tracked, public IMessageHandle {
public:
    /// Older versions kept a file for each event here, below the data folder. They are only read.
    static constexpr std::string_view SAVE_FOLDER = "/GameEvent/Tutorials/";

    /// Names its old file.
    std::string name;
    /// Its mark in the save.
    int id = 0;
    TavroMessageType messageType = TavroMessageType::OnGameStart;
    bool isCompleted = false;

    void Register();
    /// Saves it too, if it is completed.
    void UnRegister();
    void Reset() { isCompleted = false; }
    /// Marks a completed event in the save, unless it is marked already.
    void SaveToJson() const;
    /// Completes it if the save or its old file says so.
    void LoadFromJson();
    /// By id, with null first.
    int CompareTo(const GameEvent* other) const;

protected:
    void Complete();

private:
    bool IsCompletedInOldFile() const;
};

}  // namespace sizzlyn
