#pragma once

#include <stdexcept>
#include <string>

#include "i18n/messages.h"

namespace tomewright::systems {

// A creation form that cannot make a character: the message the player sees
// and, where it has one, the form member at fault (filled into "{{name}}").
class FormRefused : public std::invalid_argument {
public:
  explicit FormRefused(i18n::Message message, std::string member = {})
      : std::invalid_argument(member.empty() ? "character" : member), m_message(message), m_member(std::move(member)) {}

  i18n::Message message() const { return m_message; }
  const std::string& member() const { return m_member; }

private:
  i18n::Message m_message;
  std::string m_member;
};

}  // namespace tomewright::systems
