#pragma once

#include <nlohmann/json.hpp>

#include <string>

#include "character_calls.h"
#include "service_fixture.h"

namespace tomewright::testing {

// Characters, campaigns and items for the tests of the shared sheet blocks.
class BlocksTest : public ServiceTest {
protected:
  HttpReply call(const std::string& token, const std::string& method, const std::string& path,
                 const nlohmann::json& body = nullptr) {
    return call_as(m_port, token, method, path, body.is_null() ? std::string() : body.dump());
  }
  // A character of that system; its id.
  std::string character(const std::string& token, const std::string& provider, const std::string& name = "Hero");
  // A campaign of `owner` (a user name) with the given member characters; its id.
  std::string campaign(const std::string& owner, const std::string& provider,
                       const std::vector<std::string>& members = {});
  // The character's items list, by catalogue id for short assertions.
  nlohmann::json items(const std::string& token, const std::string& base);
  nlohmann::json item_by_catalogue_id(const std::string& token, const std::string& base, const std::string& item_id);
  // The user's homebrew items of a system ("homebrew=1").
  nlohmann::json homebrew_catalogue(const std::string& token, const std::string& provider);
  nlohmann::json record(const std::string& token, const std::string& id);
};

}  // namespace tomewright::testing
