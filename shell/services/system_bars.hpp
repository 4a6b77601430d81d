#pragma once

#include "services/service.hpp"

namespace tomewright::services {

// The colour of the system bars and the screen insets ("bars:*") exist on
// Android only. On desktop every command answers with an error, which the
// page ignores; the arguments are still checked so a wrong call is told so.
class SystemBars final : public Service {
public:
    std::string_view name() const override { return "bars"; }
    void call(std::string_view command, const nlohmann::json& args, Reply reply) override;
};

}  // namespace tomewright::services
