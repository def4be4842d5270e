#pragma once

/// What the start-up asks of features further up. Each is found by type, and passed over when no object has it.
namespace sizzlyn {

class IAdsStartup {
public:
    /// The classification is loaded: take the ads settings of the player's class.
    virtual void InitAds() = 0;

protected:
    ~IAdsStartup() = default;
};

class ITutorialStartup {
public:
    /// The save is loaded: register the tutorial events that are still to come. Called again after every sign-in.
    virtual void InitiateGameEvent() = 0;

protected:
    ~ITutorialStartup() = default;
};

class INotificationStartup {
public:
    /// Schedule the local reminders. Called once the save is loaded, and at quit.
    virtual void SetUpNotification() = 0;

protected:
    ~INotificationStartup() = default;
};

}  // namespace sizzlyn
