#pragma once

#include <optional>
#include <string>

#include "services/service.hpp"

namespace tomewright::services {

// Facts about the operating system ("os:*"). The platform name is fixed when
// the shell is compiled; the rest is read when asked.
class OsInfo final : public Service {
public:
    std::string_view name() const override { return "os"; }
    void call(std::string_view command, const nlohmann::json& args, Reply reply) override;
};

// Lower-case: "linux", "macos", "windows", "android", "ios".
std::string_view os_platform();
std::string_view os_family();
std::string_view os_exe_extension();

// A BCP 47 tag ("ru-RU") from the POSIX locale variables; nullopt for the
// C/POSIX locale or none set.
std::optional<std::string> locale_tag_from(std::string_view posix_locale);

}  // namespace tomewright::services
