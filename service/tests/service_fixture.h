#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/service.h"
#include "test_client.h"

namespace tomewright::testing {

// A directory under the system temp dir, removed with everything in it.
class TempDir {
public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return m_path; }

private:
  std::filesystem::path m_path;
};

// The real service, in-process, on 127.0.0.1 with a free port and its own
// data directory.
class ServiceTest : public ::testing::Test {
protected:
  void SetUp() override { start(); }
  void TearDown() override { stop(); }

  void start(std::optional<std::filesystem::path> web_root = std::nullopt);
  void stop();
  void restart();

  HttpReply get(const std::string& target, std::vector<std::pair<std::string, std::string>> headers = {});
  HttpReply post(const std::string& target, const std::string& body,
                 std::vector<std::pair<std::string, std::string>> headers = {});
  HttpReply sign_up(const std::string& username, const std::string& password,
                    std::vector<std::pair<std::string, std::string>> headers = {});
  HttpReply sign_in(const std::string& username, const std::string& password,
                    std::vector<std::pair<std::string, std::string>> headers = {});
  // Signs up and returns the access token (fails the test if it cannot).
  std::string token_for(const std::string& username, const std::string& password = "correct horse battery");
  HttpReply get_as(const std::string& token, const std::string& target);

  TempDir m_dir;
  std::filesystem::path m_data = m_dir.path() / "data";
  std::optional<std::filesystem::path> m_web_root;
  std::unique_ptr<app::Service> m_service;
  std::uint16_t m_port = 0;
};

}  // namespace tomewright::testing
