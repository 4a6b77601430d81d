#include "service_fixture.h"

#include <random>

namespace tomewright::testing {

TempDir::TempDir() {
  std::random_device random;
  m_path = std::filesystem::temp_directory_path() /
           ("tomewright-service-test-" + std::to_string(random()) + std::to_string(random()));
  std::filesystem::create_directories(m_path);
}

TempDir::~TempDir() {
  std::error_code ignored;
  // The error_code overload keeps a failed cleanup from throwing out of a destructor.
  std::filesystem::remove_all(m_path, ignored);
}

void ServiceTest::start(std::optional<std::filesystem::path> web_root) {
  // Any running service is stopped first, so start() can be called again, as restart() does,
  // without two services on one data directory.
  stop();
  m_web_root = std::move(web_root);
  auto service = app::Service::create({.host = "127.0.0.1", .port = 0, .data_dir = m_data, .web_root = m_web_root});
  // ASSERT_TRUE returns from this void function on failure, leaving m_service empty and m_port
  // unchanged.
  ASSERT_TRUE(service) << service.error();
  m_service = std::move(*service);
  auto port = m_service->start();
  ASSERT_TRUE(port) << port.error();
  m_port = *port;
}

void ServiceTest::stop() {
  if (m_service) m_service->stop();
  m_service.reset();
}

void ServiceTest::restart() { start(m_web_root); }

HttpReply ServiceTest::get(const std::string& target, std::vector<std::pair<std::string, std::string>> headers) {
  return send(m_port, {.method = "GET", .target = target, .headers = std::move(headers)});
}

HttpReply ServiceTest::post(const std::string& target, const std::string& body,
                            std::vector<std::pair<std::string, std::string>> headers) {
  headers.emplace_back("Content-Type", "application/json");
  return send(m_port, {.method = "POST", .target = target, .headers = std::move(headers), .body = body});
}

HttpReply ServiceTest::sign_up(const std::string& username, const std::string& password,
                               std::vector<std::pair<std::string, std::string>> headers) {
  nlohmann::json body = {
      {"user", {{"username", username}, {"password", password}, {"password_confirmation", password}}},
      {"platform", nullptr}};
  return post("/frontend/signup.json?platform=web&version=0.4.36", body.dump(), std::move(headers));
}

HttpReply ServiceTest::sign_in(const std::string& username, const std::string& password,
                               std::vector<std::pair<std::string, std::string>> headers) {
  nlohmann::json body = {{"user", {{"username", username}, {"password", password}}}, {"platform", "linux"}};
  return post("/frontend/signin.json?platform=web&version=0.4.36", body.dump(), std::move(headers));
}

std::string ServiceTest::token_for(const std::string& username, const std::string& password) {
  HttpReply reply = sign_up(username, password);
  EXPECT_EQ(reply.status, 201u) << reply.body;
  auto json = reply.json();
  // When sign-up fails, the expectation above has already recorded it. Returning an empty token
  // lets the caller carry on.
  if (!json.is_object() || !json.contains("access_token")) return {};
  return json["access_token"].get<std::string>();
}

HttpReply ServiceTest::get_as(const std::string& token, const std::string& target) {
  return get(target, {{"Authorization", "Bearer " + token}});
}

}  // namespace tomewright::testing
