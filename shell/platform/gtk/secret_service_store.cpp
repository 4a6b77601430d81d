/*
 * Keeps the remembered sign-in as one libsecret item whose secret is JSON text holding the user
 * name and password. The item sits under a schema named after the bundle identifier and is found
 * by a fixed record attribute. Each of get, set and clear hands its callback to libsecret as a
 * heap-allocated user-data pointer. The static completion handler takes it back into a unique_ptr,
 * so it is freed once when the answer arrives. Completion handlers run inside guarded, so no C++
 * exception crosses libsecret's C callbacks.
 */
#include "platform/gtk/secret_service_store.hpp"

#include <libsecret/secret.h>

#include <nlohmann/json.hpp>

namespace tomewright::platform::gtk {
namespace {

constexpr const char* k_record_attribute = "record";
constexpr const char* k_record_value = "remembered-sign-in";

// The secret is cleared from every buffer the shell made for it.
void wipe(std::string& text) {
    // Writing through volatile keeps the zeroing stores from being dropped as dead writes before
    // the clear.
    volatile char* bytes = text.data();
    for (std::size_t i = 0; i < text.size(); ++i) bytes[i] = 0;
    text.clear();
}

std::string take_message(GError* error) {
    std::string message = error != nullptr ? error->message : "unknown error";
    // Frees the GError, so the caller must not use it afterwards.
    g_clear_error(&error);
    return message;
}

// libsecret calls back through C: nothing may be thrown across it.
template <typename Body>
void guarded(Body&& body) {
    try {
        body();
    } catch (...) {
        g_warning("tomewright: a protected-storage answer could not be delivered");
    }
}

class SecretServiceStore final : public services::CredentialStore {
public:
    explicit SecretServiceStore(const std::string& bundle_identifier)
        : m_schema_name(bundle_identifier + ".RememberedSignIn") {
        // The single string attribute record is the key: every call below matches
        // record=remembered-sign-in, so get, set and clear all address the same item.
        m_schema = secret_schema_new(m_schema_name.c_str(), SECRET_SCHEMA_NONE, k_record_attribute,
                                     SECRET_SCHEMA_ATTRIBUTE_STRING, nullptr);
    }
    ~SecretServiceStore() override { secret_schema_unref(m_schema); }

    void get(Found found) override {
        secret_password_lookup(m_schema, nullptr, on_lookup, new Found(std::move(found)), k_record_attribute,
                               k_record_value, nullptr);
    }

    void set(const services::Credentials& credentials, Done done) override {
        // error_handler_t::replace turns invalid UTF-8 in the name or password into replacement
        // characters instead of throwing.
        std::string secret = nlohmann::json{{"username", credentials.username}, {"password", credentials.password}}.dump(
            -1, ' ', false, nlohmann::json::error_handler_t::replace);
        secret_password_store(m_schema, SECRET_COLLECTION_DEFAULT, "Tomewright remembered sign-in", secret.c_str(),
                              nullptr, on_stored, new Done(std::move(done)), k_record_attribute, k_record_value,
                              nullptr);
        // The JSON text holding the password is zeroed as soon as the store call returns.
        wipe(secret);
    }

    void clear(Done done) override {
        secret_password_clear(m_schema, nullptr, on_cleared, new Done(std::move(done)), k_record_attribute,
                              k_record_value, nullptr);
    }

private:
    static void on_lookup(GObject*, GAsyncResult* result, gpointer data) {
        // The unique_ptr is made first thing, so Found is freed even if the callback throws.
        guarded([&] { finish_lookup(result, std::unique_ptr<Found>(static_cast<Found*>(data))); });
    }

    static void finish_lookup(GAsyncResult* result, std::unique_ptr<Found> found) {
        GError* error = nullptr;
        gchar* secret = secret_password_lookup_finish(result, &error);
        if (secret == nullptr) {
            // A null secret with no error means no item matched: the caller gets neither
            // credentials nor an error.
            if (error != nullptr) return (*found)(std::nullopt, take_message(error));
            return (*found)(std::nullopt, std::nullopt);
        }
        // With exceptions off, unparsable text yields a discarded value, which fails the is_object
        // check below.
        auto parsed = nlohmann::json::parse(secret, nullptr, /*allow_exceptions=*/false);
        secret_password_free(secret);
        const bool valid = parsed.is_object() && parsed.contains("username") && parsed["username"].is_string() &&
                           parsed.contains("password") && parsed["password"].is_string();
        if (!valid) {
            return (*found)(std::nullopt, std::string("the stored record is not a sign-in"));
        }
        services::Credentials credentials{parsed["username"].get<std::string>(), parsed["password"].get<std::string>()};
        // Zeroes the password held inside the parsed JSON; credentials already holds its own copy.
        wipe(parsed["password"].get_ref<std::string&>());
        (*found)(std::move(credentials), std::nullopt);
    }

    static void on_stored(GObject*, GAsyncResult* result, gpointer data) {
        guarded([&] {
            std::unique_ptr<Done> done(static_cast<Done*>(data));
            GError* error = nullptr;
            if (!secret_password_store_finish(result, &error)) return (*done)(take_message(error));
            (*done)(std::nullopt);
        });
    }

    static void on_cleared(GObject*, GAsyncResult* result, gpointer data) {
        guarded([&] {
            std::unique_ptr<Done> done(static_cast<Done*>(data));
            GError* error = nullptr;
            // False with no error means there was nothing to forget, which is fine.
            if (!secret_password_clear_finish(result, &error) && error != nullptr) {
                return (*done)(take_message(error));
            }
            (*done)(std::nullopt);
        });
    }

    std::string m_schema_name;
    SecretSchema* m_schema;
};

}  // namespace

std::unique_ptr<services::CredentialStore> make_secret_service_store(const std::string& bundle_identifier) {
    return std::make_unique<SecretServiceStore>(bundle_identifier);
}

}  // namespace tomewright::platform::gtk
