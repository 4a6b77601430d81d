/*
 * Declares the user-visible messages and the two calls that turn one into text for a locale. Each
 * enumerator's numeric value is its row number in the message table, so the order here is part of
 * the contract. message_template returns the stored template for a message and locale.
 * message_text also fills in a name.
 */
#pragma once

#include <string>
#include <string_view>

#include "i18n/locale.h"

namespace tomewright::i18n {

// Every text the service shows a user. The table in messages.cpp holds each in
// English, Russian and Spanish.
enum class Message {
  // Enumerators take implicit values from 0 upward, with not_found as 0. Inserting one in the
  // middle shifts every later value, and the table rows must shift with it.
  not_found,
  method_not_allowed,
  bad_request,
  body_too_large,
  malformed_json,
  body_not_object,
  // message_text fills {{name}} with whatever the caller passes. With no argument it becomes
  // empty, giving "Missing field: ".
  member_missing,     // {{name}}
  member_wrong_type,  // {{name}}
  username_blank,
  username_too_long,
  username_invalid_characters,
  username_taken,
  password_too_short,
  password_too_long,
  password_confirmation_mismatch,
  wrong_credentials,
  unauthorized,
  // The dice bot; placeholders {{name}}, {{min}}, {{max}}.
  bot_values_empty,
  // Its text carries {{max}} and no {{name}}, so message_text returns it with that placeholder
  // still in place.
  bot_too_many_values,
  bot_command_too_long,
  bot_too_many_words,
  bot_not_a_command,
  bot_unknown_command,
  bot_check_missing,
  bot_unknown_check,
  bot_argument_missing,
  bot_unexpected_argument,
  bot_unclosed_quote,
  bot_misplaced_quote,
  bot_unknown_option,
  bot_option_needs_value,
  bot_option_repeated,
  bot_option_not_applicable,
  bot_option_required,
  bot_options_conflict,
  bot_not_a_number,
  // Its text carries {{min}} and {{max}} besides {{name}}. message_text replaces only {{name}}, so
  // both bounds stay in the returned text as placeholders.
  bot_number_out_of_range,
  bot_not_a_die,
  bot_die_faces,
  bot_no_dice,
  bot_too_many_dice,
  bot_bonus_not_last,
  bot_unknown_key,
  // Accounts: profile, Telegram sign-in, notifications, feedback.
  locale_invalid,
  color_schema_invalid,
  provider_locale_invalid,  // {{name}}
  feedback_blank,
  feedback_too_long,
  telegram_unavailable,
  telegram_invalid,
  telegram_expired,
  // welcome_title and welcome_text carry no placeholders, so message_text returns them exactly as
  // stored.
  welcome_title,
  welcome_text,
  // Items, bonuses, notes, custom resources and the sheet's stored fields.
  item_state_invalid,  // {{name}}
  item_count_invalid,
  item_amount_invalid,
  item_not_enough,
  item_not_consumable,
  item_consumed,  // {{name}}
  item_not_upgradable,
  upgrade_missing,
  item_name_invalid,
  text_too_long,  // {{name}}
  hidden_storage_owner_only,
  send_target_invalid,
  bonus_empty,
  bonus_comment_invalid,
  resource_name_invalid,
  resource_limit_invalid,
  resource_value_invalid,
  money_invalid,
  texts_list_invalid,  // {{name}}
  feature_change_invalid,
  // Characters, avatars, sheets, fault injection.
  character_name_invalid,
  provider_unknown,
  character_too_large,
  avatar_too_large,
  avatar_not_image,
  avatar_undecodable,
  avatar_url_invalid,
  multipart_invalid,
  // Has an ordinary three-language row like any other message, so it is shown in the user's
  // locale.
  fault_injected,
  identity_last_sign_in,
  // Campaigns.
  campaign_name_invalid,
  campaign_owner_only,
  campaign_leave_forbidden,
  campaign_wrong_system,
  campaign_already_joined,
  // Abuse limits and account safety.
  too_many_attempts,  // {{name}}: seconds to wait
  text_has_nul,
  current_password_wrong,
  avatar_too_many_pixels,
  service_busy,
  // Character creation and import.
  character_unknown_key,  // {{name}}
  dc20_too_many_ancestries,
  dc20_too_many_negative_traits,
  dc20_too_many_minor_traits,
  dc20_ancestry_points_mismatch,
  cosmere_too_many_cultures,
  import_source_unknown,
  import_unreadable,
  // D&D sheets.
  dnd_rest_unknown,
  dnd_spell_unknown,
  dnd_spell_known,
  dnd_spell_level_too_high,
  dnd_spell_class_unknown,
  dnd_talent_unknown,
  dnd_talent_taken,
  dnd_talent_unavailable,
  dnd_talent_requirement,
  dnd_craft_tool_unknown,
  dnd_craft_amount_invalid,
  dnd_craft_price_invalid,
  dnd_craft_not_enough_money,
  dnd_level_limit,
  dnd_subclass_missing,
  dnd_character_dead,
  dnd_arcanum_taken,
  // Cosmere and Fate sheets.
  cosmere_attribute_out_of_range,
  cosmere_attribute_points_overspent,
  cosmere_skill_rank_too_high,
  cosmere_skill_points_overspent,
  cosmere_talent_unknown,
  cosmere_talent_held,
  cosmere_talent_not_held,
  cosmere_talent_needs_parent,
  cosmere_talent_no_points,
  cosmere_talent_nested,
  cosmere_talent_surge_closed,
  cosmere_rest_unknown,
  fate_too_many_stunts,
  // Fallout and Call of Cthulhu sheets.
  level_invalid,
  fallout_attribute_out_of_range,  // {{name}}
  fallout_attribute_points_overspent,
  fallout_skill_rank_too_high,  // {{name}}
  fallout_skill_points_overspent,
  fallout_too_many_tag_skills,
  fallout_perk_unknown,
  fallout_perk_full_ranked,
  fallout_perk_unavailable,
  fallout_perk_requirement,
  number_invalid,  // {{name}}
  cthulhu7_item_kind_invalid,
  cthulhu7_skill_unknown,
  cthulhu7_damage_invalid,
  cthulhu7_attacks_invalid,
  // Pathfinder 2 rules.
  pf2_rules_level_invalid,
  pf2_rules_feat_slot_unknown,
  pf2_rules_feat_slot_level,
  pf2_rules_feat_no_slot,
  pf2_rules_feat_slot_filled,
  pf2_rules_feat_level_too_high,
  pf2_rules_feat_wrong_slot,
  // Pathfinder 2 sheet endpoints.
  pf2_max_level_invalid,
  pf2_spell_unknown,
  pf2_spell_kind_invalid,
  pf2_spell_class_unknown,
  pf2_spell_no_casting,
  pf2_spell_rank_invalid,
  pf2_spell_known,
  pf2_spell_not_focus,
  pf2_spell_focus_book,
  pf2_spell_slots_full,
  pf2_spell_signature_unavailable,
  pf2_feat_unknown,
  pf2_companion_missing,
  pf2_companion_exists,
  pf2_companion_not_allowed,
  pf2_companion_kind_invalid,
  pf2_companion_name_invalid,
  pf2_companion_caption_invalid,
  pf2_companion_mature,
  pf2_companion_feat_invalid,
  pf2_companion_feats_limit,
  // Daggerheart rules.
  dh_rules_level_invalid,
  dh_rules_slots_exceeded,
  dh_rules_boxes_exceeded,  // {{name}}
  dh_rules_traits_invalid,
  dh_rules_late_options,
  dh_rules_mastery_invalid,
  dh_rules_upgrades_exceeded,
  dh_rules_multiclass_exceeded,
  dh_rules_multiclass_incomplete,
  dh_rules_rally_invalid,
  dh_rules_stance_invalid,
  dh_rules_beastform_unavailable,
  dh_rules_beast_invalid,
  dh_rules_hybrid_forms,
  dh_rules_hybrid_choices,
  dh_rules_card_unknown,
  dh_rules_card_domain,
  dh_rules_card_level,
  dh_rules_card_owned,
  dh_rules_card_limit,
  dh_rules_loadout_full,
  dh_rules_companion_training,
  dh_rules_companion_attack,
  // Must stay the last enumerator: the table check counts rows as internal_error + 1. New messages
  // go above it, and it keeps the highest value.
  internal_error,
};

// Returns a view of the stored template with its placeholders intact. The view refers to static
// storage, so it may be kept for as long as the program runs.
std::string_view message_template(Message message, Locale locale);

// The message with "{{name}}" replaced by `name` (member names are not translated).
std::string message_text(Message message, Locale locale, std::string_view name = {});

}  // namespace tomewright::i18n
