#pragma once

#include <memory>

#include "services/credential_store.hpp"
#include "services/service.hpp"

namespace tomewright::services {

// The remembered sign-in in protected storage ("credentials:*"). When the
// storage is unavailable (no keyring running) get yields null and set/clear
// are refused; the cause is logged, never the secret.
class CredentialsService final : public Service {
public:
    explicit CredentialsService(std::unique_ptr<CredentialStore> store);

    std::string_view name() const override { return "credentials"; }
    void call(std::string_view command, const nlohmann::json& args, Reply reply) override;

private:
    std::unique_ptr<CredentialStore> m_store;
};

}  // namespace tomewright::services
