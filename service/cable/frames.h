#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The JSON frames of the Action Cable protocol, as its browser client speaks it.
namespace tomewright::cable {

inline constexpr std::string_view k_subprotocol = "actioncable-v1-json";
inline constexpr std::string_view k_campaign_channel = "CampaignChannel";

std::string welcome_frame();
std::string ping_frame(std::int64_t unix_seconds);
std::string confirm_frame(std::string_view identifier);
std::string reject_frame(std::string_view identifier);
std::string disconnect_frame(std::string_view reason, bool reconnect);
// A broadcast: {"identifier": ..., "message": {"message": markup}}.
std::string message_frame(std::string_view identifier, std::string_view markup);

struct Command {
  enum class Kind { subscribe, unsubscribe };
  Kind kind;
  // Exactly as the client sent it: replies must carry the same text.
  std::string identifier;
  // Absent when the identifier is not a campaign channel's.
  std::optional<std::string> campaign_id;
};

// Nothing for frames that are not a subscribe or unsubscribe command (junk,
// or "message" commands, which this channel does not take).
std::optional<Command> parse_command(std::string_view frame);

}  // namespace tomewright::cable
