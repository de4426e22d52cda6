#include "platform/services/keyring.h"

#include <stdexcept>

#include <libsecret/secret.h>

namespace Engine::Keyring {
namespace {

const SecretSchema schema = {
    "game.velmarto.Credentials", SECRET_SCHEMA_NONE, {{"item", SECRET_SCHEMA_ATTRIBUTE_STRING}}};

bool Exists(const std::string& item) {
    GList* found =
        secret_password_search_sync(&schema, SECRET_SEARCH_NONE, nullptr, nullptr, "item", item.c_str(), nullptr);
    const bool exists = found != nullptr;
    g_list_free_full(found, g_object_unref);
    return exists;
}

/// A locked collection hides its items from a search, so an item that cannot be found may still be in the default
/// collection, where Write puts it, while that is locked. A keyring that cannot be asked counts as locked.
bool DefaultCollectionLocked() {
    g_autoptr(GError) error = nullptr;
    SecretService* service = secret_service_get_sync(SECRET_SERVICE_NONE, nullptr, &error);
    if (!service) return true;

    SecretCollection* collection =
        secret_collection_for_alias_sync(service, SECRET_COLLECTION_DEFAULT, SECRET_COLLECTION_NONE, nullptr, &error);
    const bool locked = error || (collection && secret_collection_get_locked(collection));
    if (collection) g_object_unref(collection);
    g_object_unref(service);
    return locked;
}

}  // namespace

std::optional<std::string> Read(const std::string& item) {
    g_autoptr(GError) error = nullptr;
    gchar* secret = secret_password_lookup_sync(&schema, nullptr, &error, "item", item.c_str(), nullptr);
    // A dismissed unlock prompt gives neither a secret nor an error, and neither does a locked keyring without a
    // prompt.
    if (!secret)
        return error || Exists(item) || DefaultCollectionLocked() ? std::nullopt : std::optional<std::string>("");

    std::string text = secret;
    secret_password_free(secret);
    return text;
}

void Write(const std::string& item, const std::string& secret) {
    g_autoptr(GError) error = nullptr;
    if (!secret_password_store_sync(&schema, SECRET_COLLECTION_DEFAULT, "Velmarto sign-ins", secret.c_str(), nullptr,
                                    &error, "item", item.c_str(), nullptr))
        throw std::runtime_error(std::string("cannot write to the keyring: ") + (error ? error->message : "refused"));
}

}  // namespace Engine::Keyring
