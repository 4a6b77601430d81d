/*
 * Parses the command line into Options and holds the usage text. Each argument is matched by name,
 * and its value comes either from '--name=value' or from the next argument; parse_listen splits
 * the address. After the loop, the required options are checked unless --help was given. A later
 * repeat of an option replaces the earlier value.
 */
#include "app/options.h"

#include <charconv>

namespace tomewright::app {

const char* const k_usage =
    "usage: tomewright-service --listen HOST:PORT --data DIR [--web-root DIR] [--account-settings FILE] [--demo]\n"
    "  --listen HOST:PORT  address to listen on; port 0 picks a free one ([::1]:PORT for IPv6)\n"
    "  --data DIR          data directory (created if missing), holds tomewright.sqlite3\n"
    "  --web-root DIR      serve the client build from DIR\n"
    "  --account-settings FILE\n"
    "                      JSON with oauth_links and telegram_widget for linking outside sign-ins\n"
    "  --demo              create the demo account (prints its user name and password)\n"
    "  --fault-injection   let loopback clients make routes fail on purpose (POST /__faults.json)\n"
    "  --list-reports      print the stored error reports and exit (needs only --data)\n"
    "  --load-homebrew FILE\n"
    "                      load homebrew from a JSON file ({\"username\": ..., \"homebrew\": {...}}\n"
    "                      or a list of them) and exit (needs only --data)\n"
    "The Telegram Mini App sign-in needs the bot token in the environment variable\n"
    "TOMEWRIGHT_TELEGRAM_BOT_TOKEN.\n";

namespace {

using R = Result<Options, std::string>;

Result<std::pair<std::string, std::uint16_t>, std::string> parse_listen(const std::string& value) {
  using L = Result<std::pair<std::string, std::uint16_t>, std::string>;
  // Splits at the last colon so a bracketed IPv6 address keeps its own colons: '[::1]:8765' gives
  // host '::1' and port 8765.
  auto colon = value.rfind(':');
  if (colon == std::string::npos) return L::fail("--listen wants HOST:PORT, got '" + value + "'");
  std::string host = value.substr(0, colon);
  std::string port_text = value.substr(colon + 1);
  if (host.size() >= 2 && host.front() == '[' && host.back() == ']') {
    host = host.substr(1, host.size() - 2);
  } else if (host.find(':') != std::string::npos) {
    return L::fail("--listen: write an IPv6 address in brackets, as [::1]:8765");
  }
  if (host.empty()) return L::fail("--listen: the host is missing in '" + value + "'");
  unsigned port = 0;
  auto [end, ec] = std::from_chars(port_text.data(), port_text.data() + port_text.size(), port);
  // The whole text must be digits in range, so '80x' stops early and '70000' exceeds 65535. '0' is
  // accepted and asks for a free port.
  if (port_text.empty() || ec != std::errc() || end != port_text.data() + port_text.size() || port > 65535) {
    return L::fail("--listen: '" + port_text + "' is not a port number (0-65535)");
  }
  return L::ok({host, static_cast<std::uint16_t>(port)});
}

}  // namespace

R parse_options(const std::vector<std::string>& args) {
  Options options;
  bool have_listen = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i];
    std::optional<std::string> inline_value;
    // Only arguments that start with '--' are split at '=', so '--data=/srv' becomes the name
    // '--data' with the value '/srv'.
    if (auto eq = name.find('='); name.starts_with("--") && eq != std::string::npos) {
      inline_value = name.substr(eq + 1);
      name = name.substr(0, eq);
    }
    // Without an inline value, this consumes the next argument by advancing i, so the loop skips
    // it; at the end of args it yields nothing.
    auto value = [&]() -> std::optional<std::string> {
      if (inline_value) return inline_value;
      if (i + 1 < args.size()) return args[++i];
      return std::nullopt;
    };

    if (name == "--help" || name == "-h") {
      options.help = true;
    } else if (name == "--demo") {
      // Flags reject an inline value. A separate word after a flag is read as the next option, so
      // '--demo yes' fails with 'yes' as an unknown option.
      if (inline_value) return R::fail("--demo takes no value");
      options.demo = true;
    } else if (name == "--fault-injection" || name == "--list-reports") {
      if (inline_value) return R::fail(name + " takes no value");
      (name == "--list-reports" ? options.list_reports : options.fault_injection) = true;
    } else if (name == "--load-homebrew") {
      auto v = value();
      if (!v || v->empty()) return R::fail("--load-homebrew needs a file");
      options.load_homebrew = *v;
    } else if (name == "--listen") {
      auto v = value();
      // An empty value is passed on, and parse_listen rejects it because it has no colon.
      if (!v) return R::fail("--listen needs a value");
      auto listen = parse_listen(*v);
      if (!listen) return R::fail(listen.error());
      options.host = listen->first;
      options.port = listen->second;
      have_listen = true;
    } else if (name == "--data") {
      auto v = value();
      if (!v || v->empty()) return R::fail("--data needs a directory");
      options.data_dir = *v;
    } else if (name == "--web-root") {
      auto v = value();
      if (!v || v->empty()) return R::fail("--web-root needs a directory");
      options.web_root = *v;
    } else if (name == "--account-settings") {
      auto v = value();
      if (!v || v->empty()) return R::fail("--account-settings needs a file");
      options.account_settings = *v;
    } else {
      return R::fail("unknown option '" + args[i] + "'");
    }
  }
  // With --help set, nothing else is required, so '--help' alone succeeds.
  if (options.help) return R::ok(options);
  const bool one_shot = options.list_reports || options.load_homebrew;
  // The one-shot commands do not serve requests, so they need no --listen, but every run still
  // needs --data.
  if (!have_listen && !one_shot) return R::fail("--listen HOST:PORT is required");
  if (options.data_dir.empty()) return R::fail("--data DIR is required");
  return R::ok(options);
}

}  // namespace tomewright::app
