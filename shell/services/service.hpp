#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "result/result.hpp"

namespace tomewright::services {

// A command's JSON result, or the message the page's promise is rejected with.
using CommandResult = Result<nlohmann::json, std::string>;
using Reply = std::function<void(CommandResult)>;

// A shell service the page can call through the bridge. Calls arrive on the
// main thread, after the permission check; the service answers through reply
// exactly once, on the main thread, at once or later.
class Service {
public:
    virtual ~Service() = default;
    virtual std::string_view name() const = 0;
    virtual void call(std::string_view command, const nlohmann::json& args, Reply reply) = 0;
};

}  // namespace tomewright::services
