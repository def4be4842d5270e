/*
 * Carries secrets between the copy in memory and the desktop's keyring, so that callers of `Set`
 * and `Erase` never wait for the keyring itself. Both change the copy first, then queue the same
 * change for the worker thread, which calls the keyring without holding `queueMutex`. The worker
 * reads the keyring until a reading counts as final, and only then applies queued changes, in
 * order. The destructor gives it a limited time to drain the queue, then cancels whatever still
 * blocks and joins it.
 */
#include "platform/secrets/KeyringSecrets.h"

#include <utility>

#include <libsecret/secret.h>

#include "platform/base/Log.h"

namespace sizzlyn {
namespace {

/// How long quitting waits for the last changes to reach the keyring.
constexpr std::chrono::milliseconds CLOSING_GRACE{500};

constexpr const char* SCOPE = "scope";
constexpr const char* KEY = "key";
// Items are found again by this schema name and both attributes, so changing any of them leaves
// what was stored earlier unfound. The attribute slots not listed here are zeroed, and the first
// null name ends the list for libsecret.
const SecretSchema SCHEMA = {"com.hollowmere.sizzlyn",
                             SECRET_SCHEMA_NONE,
                             {{SCOPE, SECRET_SCHEMA_ATTRIBUTE_STRING}, {KEY, SECRET_SCHEMA_ATTRIBUTE_STRING}}};

/// Asking for a bus that is not there would launch one, with no keyring on it.
bool HasDesktopBus() {
    const std::string defaultSocket = std::string(g_get_user_runtime_dir()) + "/bus";
    return g_getenv("DBUS_SESSION_BUS_ADDRESS") || g_file_test(defaultSocket.c_str(), G_FILE_TEST_EXISTS);
}

/// A bus on which no secret service answers.
bool IsMissing(const GError* error) {
    return g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_SERVICE_UNKNOWN) ||
           g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_NAME_HAS_NO_OWNER);
}

bool IsLocked(gpointer entry, const GError* error) {
    return (SECRET_IS_ITEM(entry) && secret_item_get_locked(SECRET_ITEM(entry))) ||
           g_error_matches(error, SECRET_ERROR, SECRET_ERROR_IS_LOCKED);
}

/// The blocking calls into libsecret.
class DesktopKeyring final : public IKeyring {
public:
    explicit DesktopKeyring(std::string scope) : scope(std::move(scope)) {}

    Found ReadAll(const Receiver& receive) override {
        if (!HasDesktopBus()) return Found::Missing;
        g_autoptr(GError) error = nullptr;
        constexpr auto FLAGS = static_cast<SecretSearchFlags>(SECRET_SEARCH_ALL | SECRET_SEARCH_LOAD_SECRETS);
        GList* items = secret_password_search_sync(&SCHEMA, FLAGS, cancel.get(), &error, SCOPE, scope.c_str(), nullptr);
        if (error) return Failure(error);

        // One unreadable item does not stop the rest from being handed over. `Locked` outranks an
        // error: one locked item and one failing item give `Locked`, in whichever order they come.
        Found found = Found::Open;
        for (GList* item = items; item; item = item->next) {
            auto* const entry = static_cast<SecretRetrievable*>(item->data);
            g_autoptr(GError) itemError = nullptr;
            g_autoptr(GHashTable) attributes = secret_retrievable_get_attributes(entry);
            g_autoptr(SecretValue) value = secret_retrievable_retrieve_secret_sync(entry, cancel.get(), &itemError);
            const auto* const key = static_cast<const char*>(g_hash_table_lookup(attributes, KEY));
            const char* const secret = value ? secret_value_get_text(value) : nullptr;
            if (key && secret) {
                receive(key, secret);
            } else if (IsLocked(entry, itemError)) {
                found = Found::Locked;
            } else if (itemError && found == Found::Open) {
                found = Failure(itemError);
            }
        }
        g_list_free_full(items, g_object_unref);
        return found;
    }

    void Apply(std::string_view key, const std::optional<std::string>& secret) override {
        g_autoptr(GError) error = nullptr;
        const std::string keyText(key);
        if (secret) {
            secret_password_store_sync(&SCHEMA, SECRET_COLLECTION_DEFAULT, "Sizzlyn sign-in", secret->c_str(),
                                       cancel.get(), &error, SCOPE, scope.c_str(), KEY, keyText.c_str(), nullptr);
        } else {
            secret_password_clear_sync(&SCHEMA, cancel.get(), &error, SCOPE, scope.c_str(), KEY, keyText.c_str(),
                                       nullptr);
        }
        if (error) Log::Warning("The keyring did not take the change to {}: {}", key, error->message);
    }

    void Cancel() override { g_cancellable_cancel(cancel.get()); }

private:
    /// The reason is logged the first time only, as the keyring is asked again and again.
    Found Failure(const GError* error) {
        // Tested before `hasFailed` is touched, so a missing service does not use up the single
        // warning.
        if (IsMissing(error)) return Found::Missing;
        if (!std::exchange(hasFailed, true)) Log::Warning("The keyring answered with an error: {}", error->message);
        return Found::Failing;
    }

    std::string scope;
    std::unique_ptr<GCancellable, void (*)(gpointer)> cancel{g_cancellable_new(), g_object_unref};
    bool hasFailed = false;
};

}  // namespace

std::unique_ptr<IKeyring> MakeDesktopKeyring(std::string scope) {
    return std::make_unique<DesktopKeyring>(std::move(scope));
}

// The worker is the last member declared, so all that `Work` uses is constructed before the thread
// starts.
KeyringSecrets::KeyringSecrets(std::shared_ptr<IKeyring> keyring, std::chrono::milliseconds rereading)
    : keyring(std::move(keyring)), rereading(rereading), worker([this] { Work(); }) {}

KeyringSecrets::~KeyringSecrets() {
    {
        std::unique_lock lock(queueMutex);
        isClosing = true;
        queueChanged.notify_all();
        // Waiting gives up the mutex, which the worker needs to finish. The wait ends early once
        // the queue is drained. Otherwise it ends after 500 ms, and `Cancel` then fails the
        // blocked call and those for changes still queued, so that `join` does not wait on the
        // keyring.
        queueChanged.wait_for(lock, CLOSING_GRACE, [this] { return hasFinished; });
    }
    keyring->Cancel();
    worker.join();
}

void KeyringSecrets::Set(std::string_view key, std::string_view secret) {
    // The copy in memory goes first: its entry keeps a reading in progress from restoring an older
    // secret over this one.
    MemorySecrets::Set(key, secret);
    Enqueue({std::string(key), std::string(secret)});
}

void KeyringSecrets::Erase(std::string_view key) {
    MemorySecrets::Erase(key);
    Enqueue({std::string(key)});
}

void KeyringSecrets::Enqueue(Change change) {
    const std::scoped_lock lock(queueMutex);
    changes.push_back(std::move(change));
    queueChanged.notify_all();
}

// A change waits until the keyring has been read, so that one made while it is locked is not lost to it, unless the
// game closes first.
void KeyringSecrets::Work() {
    using Clock = std::chrono::steady_clock;
    std::unique_lock lock(queueMutex);
    bool isRead = false;
    Clock::time_point nextReading = Clock::now();
    for (;;) {
        // Closing skips a reading that is due, and sends the waiting changes even to a keyring
        // that was never read.
        if (!isRead && !isClosing && Clock::now() >= nextReading) {
            lock.unlock();
            isRead = Read();
            lock.lock();
            // Counted from the end of the reading: with 15 s between them, one that ends at 3 s is
            // followed by the next at 18 s.
            nextReading = Clock::now() + rereading;
        } else if (!changes.empty() && (isRead || isClosing)) {
            // Taken out before unlocking, as `Enqueue` may alter the deque while `Apply` blocks.
            const Change change = std::move(changes.front());
            changes.pop_front();
            lock.unlock();
            if (hasKeyring) keyring->Apply(change.key, change.secret);
            lock.lock();
        } else if (isClosing) {
            break;
        } else if (isRead) {
            queueChanged.wait(lock, [this] { return isClosing || !changes.empty(); });
        } else {
            // A new change wakes this wait but does not end it, since it cannot be applied before
            // a reading succeeds.
            queueChanged.wait_until(lock, nextReading, [this] { return isClosing; });
        }
    }
    hasFinished = true;
    queueChanged.notify_all();
}

bool KeyringSecrets::Read() {
    // `recalled` changes only after `ReadAll` has returned, so whoever sees `Complete` also finds
    // the restored secrets.
    const IKeyring::Found found =
        keyring->ReadAll([this](std::string_view key, std::string_view secret) { Restore(key, secret); });
    // `lastFound` starts empty, so the first outcome counts as new. Locked, locked, failing logs
    // the first and the third.
    const bool isNew = std::exchange(lastFound, found) != found;
    switch (found) {
        case IKeyring::Found::Open: recalled = Recall::Complete; return true;
        case IKeyring::Found::Missing:
            Log::Info("There is no keyring, so a sign-in lasts only until the game is closed.");
            // Counts as read for good: the worker stops asking, and takes later changes off the
            // queue without applying them.
            hasKeyring = false;
            recalled = Recall::Complete;
            return true;
        case IKeyring::Found::Locked:
            if (isNew) Log::Info("The keyring is locked. What it holds is read once it is opened.");
            recalled = Recall::Waiting;
            return false;
        case IKeyring::Found::Failing:
            if (isNew) Log::Info("The keyring could not be read, so it is asked again a while later.");
            recalled = Recall::Failed;
            return false;
    }
    return false;
}

}  // namespace sizzlyn
