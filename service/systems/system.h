#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "i18n/messages.h"
#include "systems/sheet_document.h"

namespace tomewright::systems {

// What the dice bot asks of a character's record. Every lookup answers the
// modifier (or value) or nothing when the record has no such key.
enum class CheckKind { attribute, save, skill, attack, spell_attack, initiative, language, stunt };

// One game system's rules over a character record (a JSON document). The
// service never interprets a record itself: it asks the record's system.
// Implementations are stateless and shared between threads.
class GameSystem {
public:
  virtual ~GameSystem() = default;

  virtual std::string_view provider() const = 0;

  // The record of a new character from a creation body's `character` member.
  // Throws std::invalid_argument with a message key when the body cannot make
  // a character (the caller answers 422 with that message).
  virtual nlohmann::json create(const nlohmann::json& body, std::string_view locale) const = 0;

  // The same for a signed-in user whose homebrew (the homebrews reply) may
  // offer keys beyond the reference tables. Systems without homebrew
  // choices need not override it.
  virtual nlohmann::json create_for_user(const nlohmann::json& body, std::string_view locale,
                                         const nlohmann::json& homebrew) const {
    (void)homebrew;
    return create(body, locale);
  }

  // Why the members a character update sends cannot be stored on this record
  // (the caller answers 422), or nothing. Members only the service may write
  // are dropped from `sent` here.
  struct UpdateRefusal {
    i18n::Message message;
    std::string name;
  };
  virtual std::optional<UpdateRefusal> check_update(const nlohmann::json& stored, nlohmann::json& sent) const {
    (void)stored;
    (void)sent;
    return std::nullopt;
  }

  // Derived values after a full update; never throws on odd member types.
  virtual void recompute(nlohmann::json& record) const = 0;

  // The members the characters list shows for this system.
  virtual nlohmann::json summary(const nlohmann::json& record) const = 0;

  // Back to level 1, equipment and identity kept.
  virtual void reset(nlohmann::json& record) const = 0;

  virtual std::optional<int> modifier(const nlohmann::json& record, CheckKind kind,
                                      std::string_view key) const = 0;

  // The printed sheet: this system's blocks in the order its sheet shows
  // them, labelled in the reader's language. By default the name, the level,
  // the equipment and the notes. Defined here, so that the class keeps no key
  // function and every program that links a piece of it (the fuzzers do) gets
  // its type information without the sheet code.
  virtual SheetDocument sheet(const nlohmann::json& record, const SheetInputs& inputs) const {
    return default_sheet(record, provider(), inputs);
  }
};

// nullptr for an unknown provider.
const GameSystem* find_system(std::string_view provider);

// Every provider the service knows, in display order.
std::span<const std::string_view> providers();

}  // namespace tomewright::systems
