#pragma once

#include <memory>
#include <string>

#include "services/credential_store.hpp"

namespace tomewright::platform::gtk {

// The remembered sign-in in the desktop's Secret Service (GNOME Keyring,
// KWallet) through libsecret's asynchronous calls, so the main thread never
// waits on D-Bus or on the keyring. One item, found by its schema and a fixed
// attribute; user name and password together form its secret.
std::unique_ptr<services::CredentialStore> make_secret_service_store(const std::string& bundle_identifier);

}  // namespace tomewright::platform::gtk
