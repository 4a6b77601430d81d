/*
 * Checks parse_options: each accepted argument list must yield the expected fields, and each
 * refused one must give an empty result with a non-empty error. Both the "--flag value" and
 * "--flag=value" spellings are exercised, as are bracketed IPv6 addresses and one-shot commands
 * that need no --listen.
 */
#include <gtest/gtest.h>

#include "app/options.h"

namespace tomewright::app {
namespace {

TEST(Options, ReadsEveryFlag) {
  auto options = parse_options({"--listen", "127.0.0.1:8765", "--data", "/tmp/d", "--web-root=dist", "--demo"});
  ASSERT_TRUE(options) << options.error();
  EXPECT_EQ(options->host, "127.0.0.1");
  EXPECT_EQ(options->port, 8765);
  EXPECT_EQ(options->data_dir, "/tmp/d");
  EXPECT_EQ(options->web_root, std::filesystem::path("dist"));
  EXPECT_TRUE(options->demo);

  // The brackets are stripped from an IPv6 host, port 0 is accepted, and web_root stays empty when
  // --web-root is not given.
  auto ipv6 = parse_options({"--listen=[::1]:0", "--data=d"});
  ASSERT_TRUE(ipv6) << ipv6.error();
  EXPECT_EQ(ipv6->host, "::1");
  EXPECT_EQ(ipv6->port, 0);
  EXPECT_FALSE(ipv6->web_root);
}

TEST(Options, OneShotCommandsNeedOnlyTheDataDirectory) {
  auto reports = parse_options({"--list-reports", "--data", "d"});
  ASSERT_TRUE(reports) << reports.error();
  EXPECT_TRUE(reports->list_reports);
  auto homebrew = parse_options({"--data", "d", "--load-homebrew", "brew.json"});
  ASSERT_TRUE(homebrew) << homebrew.error();
  EXPECT_EQ(homebrew->load_homebrew, std::filesystem::path("brew.json"));
  auto faults = parse_options({"--listen", "127.0.0.1:0", "--data", "d", "--fault-injection"});
  ASSERT_TRUE(faults) << faults.error();
  EXPECT_TRUE(faults->fault_injection);
  EXPECT_FALSE(parse_options({"--listen", "127.0.0.1:0", "--data", "d"})->fault_injection);
  // One-shot commands still need --data, and flags that take no value refuse an "=" value.
  EXPECT_FALSE(parse_options({"--list-reports"}));
  EXPECT_FALSE(parse_options({"--data", "d", "--load-homebrew"}));
  EXPECT_FALSE(parse_options({"--data", "d", "--list-reports=1"}));
  EXPECT_FALSE(parse_options({"--listen", "127.0.0.1:0", "--data", "d", "--fault-injection=on"}));
}

TEST(Options, RefusesBadInvocations) {
  // Each list must fail: no arguments, a missing --listen or --data, no port, a port outside
  // 0..65535 or with trailing text, an empty host, an unbracketed IPv6 host, a flag without its
  // value, an unknown flag, a value on a bare flag, and a stray positional argument.
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"--data", "d"},
      {"--listen", "127.0.0.1:1"},
      {"--listen", "127.0.0.1", "--data", "d"},
      {"--listen", "127.0.0.1:65536", "--data", "d"},
      {"--listen", "127.0.0.1:-1", "--data", "d"},
      {"--listen", "127.0.0.1:80x", "--data", "d"},
      {"--listen", ":80", "--data", "d"},
      {"--listen", "::1:80", "--data", "d"},
      {"--listen", "127.0.0.1:0", "--data"},
      {"--listen", "127.0.0.1:0", "--data", "d", "--frobnicate"},
      {"--listen", "127.0.0.1:0", "--data", "d", "--demo=yes"},
      {"--listen", "127.0.0.1:0", "--data", "d", "stray"},
  };
  for (const auto& args : cases) {
    auto options = parse_options(args);
    std::string joined;
    for (const auto& a : args) joined += a + ' ';
    EXPECT_FALSE(options) << joined;
    // error() is read only when the parse has failed.
    if (!options) {
      EXPECT_FALSE(options.error().empty()) << joined;
    }
  }
}

}  // namespace
}  // namespace tomewright::app
