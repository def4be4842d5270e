#include "platform/secrets/KeyringSecrets.h"

#include <chrono>
#include <utility>

#include <libsecret/secret.h>

#include "platform/base/Log.h"

namespace sizzlyn {
namespace {

/// How long quitting waits for the last changes to reach the keyring.
constexpr std::chrono::milliseconds CLOSING_GRACE{500};

constexpr const char* SCOPE = "scope";
constexpr const char* KEY = "key";
const SecretSchema SCHEMA = {"com.hollowmere.sizzlyn",
                             SECRET_SCHEMA_NONE,
                             {{SCOPE, SECRET_SCHEMA_ATTRIBUTE_STRING}, {KEY, SECRET_SCHEMA_ATTRIBUTE_STRING}}};

/// Asking for a bus that is not there would launch one, with no keyring on it.
bool HasDesktopBus() {
    const std::string defaultSocket = std::string(g_get_user_runtime_dir()) + "/bus";
    return g_getenv("DBUS_SESSION_BUS_ADDRESS") || g_file_test(defaultSocket.c_str(), G_FILE_TEST_EXISTS);
}

}  // namespace

/// The blocking calls into libsecret.
class KeyringSecrets::Keyring {
public:
    explicit Keyring(std::string scope) : scope(std::move(scope)) {}

    /// Hands over every secret that can be had without asking the player to unlock. False when there is no keyring.
    template <class Receiver>
    bool ReadAll(Receiver receive) {
        if (!HasDesktopBus()) return false;
        g_autoptr(GError) error = nullptr;
        constexpr auto FLAGS = static_cast<SecretSearchFlags>(SECRET_SEARCH_ALL | SECRET_SEARCH_LOAD_SECRETS);
        GList* items = secret_password_search_sync(&SCHEMA, FLAGS, cancel.get(), &error, SCOPE, scope.c_str(), nullptr);
        for (GList* item = items; item; item = item->next) {
            auto* const entry = static_cast<SecretRetrievable*>(item->data);
            g_autoptr(GHashTable) attributes = secret_retrievable_get_attributes(entry);
            g_autoptr(SecretValue) value = secret_retrievable_retrieve_secret_sync(entry, cancel.get(), nullptr);
            const auto* const key = static_cast<const char*>(g_hash_table_lookup(attributes, KEY));
            const char* const secret = value ? secret_value_get_text(value) : nullptr;
            if (key && secret) receive(key, secret);
        }
        g_list_free_full(items, g_object_unref);
        return !error;
    }

    void Apply(const Change& change) {
        g_autoptr(GError) error = nullptr;
        const char* const key = change.key.c_str();
        if (change.secret) {
            secret_password_store_sync(&SCHEMA, SECRET_COLLECTION_DEFAULT, "Sizzlyn sign-in", change.secret->c_str(),
                                       cancel.get(), &error, SCOPE, scope.c_str(), KEY, key, nullptr);
        } else {
            secret_password_clear_sync(&SCHEMA, cancel.get(), &error, SCOPE, scope.c_str(), KEY, key, nullptr);
        }
        if (error) Log::Warning("The keyring did not take the change to {}: {}", change.key, error->message);
    }

    /// From any thread: ends the call in progress and fails every later one.
    void Cancel() { g_cancellable_cancel(cancel.get()); }

private:
    std::string scope;
    std::unique_ptr<GCancellable, void (*)(gpointer)> cancel{g_cancellable_new(), g_object_unref};
};

KeyringSecrets::KeyringSecrets(std::string scope)
    : keyring(std::make_unique<Keyring>(std::move(scope))), worker([this] { Work(); }) {}

KeyringSecrets::~KeyringSecrets() {
    {
        std::unique_lock lock(queueMutex);
        isClosing = true;
        queueChanged.notify_all();
        queueChanged.wait_for(lock, CLOSING_GRACE, [this] { return hasFinished; });
    }
    keyring->Cancel();
    worker.join();
}

void KeyringSecrets::Set(std::string_view key, std::string_view secret) {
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

void KeyringSecrets::Work() {
    const bool hasKeyring = keyring->ReadAll([this](const char* key, const char* secret) { Recall(key, secret); });
    if (!hasKeyring) {
        Log::Info("There is no keyring, so a sign-in lasts only until the game is closed.");
        hasNoKeyring = true;
    }
    while (const auto change = NextChange()) {
        if (hasKeyring) keyring->Apply(*change);
    }

    const std::scoped_lock lock(queueMutex);
    hasFinished = true;
    queueChanged.notify_all();
}

std::optional<KeyringSecrets::Change> KeyringSecrets::NextChange() {
    std::unique_lock lock(queueMutex);
    queueChanged.wait(lock, [this] { return isClosing || !changes.empty(); });
    if (changes.empty()) return std::nullopt;
    Change change = std::move(changes.front());
    changes.pop_front();
    return change;
}

}  // namespace sizzlyn
