#pragma once

#include <functional>
#include <optional>
#include <string>

namespace tomewright::services {

struct Credentials {
    std::string username;
    std::string password;
};

// The platform's protected storage of secrets, holding one record: the
// remembered sign-in. Every operation is asynchronous and must not block the
// main thread; done is called once, on the main thread. Error texts never
// contain the secret.
class CredentialStore {
public:
    using Done = std::function<void(std::optional<std::string> error)>;
    using Found = std::function<void(std::optional<Credentials> credentials, std::optional<std::string> error)>;

    virtual ~CredentialStore() = default;
    virtual void get(Found found) = 0;
    virtual void set(const Credentials& credentials, Done done) = 0;
    virtual void clear(Done done) = 0;
};

}  // namespace tomewright::services
