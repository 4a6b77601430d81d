/*
 * Builds the outgoing Action Cable JSON frames and parses the client's subscribe and unsubscribe
 * commands. A command's identifier is itself a JSON text naming the channel and the campaign. Both
 * kinds of parsing go through parse_shallow, so invalid or deeply nested input yields no command
 * rather than an exception.
 */
#include "cable/frames.h"

#include <nlohmann/json.hpp>

namespace tomewright::cable {
namespace {

using nlohmann::json;

// Commands are a few flat members; anything nested deeper is not one of ours.
constexpr int k_max_depth = 4;

// The output is compact, and invalid UTF-8 in a string is replaced, so client text does not make
// dump throw.
std::string dump(const json& value) { return value.dump(-1, ' ', false, json::error_handler_t::replace); }

json parse_shallow(std::string_view text) {
  // The callback keeps only values at depth k_max_depth or less.
  json::parser_callback_t limit = [](int depth, json::parse_event_t, json&) { return depth <= k_max_depth; };
  // With exceptions off, malformed text gives a discarded value, which is not an object, so
  // callers treat it as no command.
  json value = json::parse(text, limit, /*allow_exceptions=*/false);
  return value;
}

// Example: the identifier {"channel":"CampaignChannel","campaign_id":"c1"} gives "c1", while a
// numeric campaign_id or any other channel gives nothing.
std::optional<std::string> campaign_of(std::string_view identifier) {
  json value = parse_shallow(identifier);
  if (!value.is_object()) return std::nullopt;
  auto channel = value.find("channel");
  if (channel == value.end() || !channel->is_string() || channel->get_ref<const std::string&>() != k_campaign_channel) {
    return std::nullopt;
  }
  auto id = value.find("campaign_id");
  if (id == value.end()) return std::nullopt;
  if (id->is_string()) return id->get<std::string>();
  return std::nullopt;
}

}  // namespace

std::string welcome_frame() { return R"({"type":"welcome"})"; }

std::string ping_frame(std::int64_t unix_seconds) { return dump({{"type", "ping"}, {"message", unix_seconds}}); }

std::string confirm_frame(std::string_view identifier) {
  return dump({{"identifier", identifier}, {"type", "confirm_subscription"}});
}

std::string reject_frame(std::string_view identifier) {
  return dump({{"identifier", identifier}, {"type", "reject_subscription"}});
}

std::string disconnect_frame(std::string_view reason, bool reconnect) {
  return dump({{"type", "disconnect"}, {"reason", reason}, {"reconnect", reconnect}});
}

std::string message_frame(std::string_view identifier, std::string_view markup) {
  return dump({{"identifier", identifier}, {"message", {{"message", markup}}}});
}

std::optional<Command> parse_command(std::string_view frame) {
  json value = parse_shallow(frame);
  if (!value.is_object()) return std::nullopt;
  auto command = value.find("command");
  auto identifier = value.find("identifier");
  if (command == value.end() || !command->is_string() || identifier == value.end() || !identifier->is_string()) {
    return std::nullopt;
  }
  const std::string& name = command->get_ref<const std::string&>();
  Command result;
  if (name == "subscribe") {
    result.kind = Command::Kind::subscribe;
  } else if (name == "unsubscribe") {
    result.kind = Command::Kind::unsubscribe;
  } else {
    return std::nullopt;
  }
  result.identifier = identifier->get<std::string>();
  // A missing campaign id does not drop the command: on_command answers such a subscribe with a
  // reject frame.
  result.campaign_id = campaign_of(result.identifier);
  return result;
}

}  // namespace tomewright::cable
