// Times the printed sheet of a well-used character: a level-10 D&D 2024 wizard
// with 30 spells, 50 items and a few notes, turned into a PDF again and again.
// Prints a Markdown section; exits non-zero when a PDF takes longer than the budget.
#include <algorithm>
#include <chrono>
#include <iomanip>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "media/sheet_pdf.h"
#include "systems/dnd/dnd_catalogue.h"
#include "systems/system.h"

namespace {

using nlohmann::json;
using namespace tomewright;

// The run passes when the 95th-percentile time, not the mean, is at most this many milliseconds.
constexpr double k_budget_ms = 100.0;

// A dnd2024 wizard raised to level 10 by hand. recompute runs after every edit so that derived
// values follow the new level, abilities and spells.
json wizard() {
  const systems::GameSystem* system = systems::find_system("dnd2024");
  json record = system->create({{"name", "Mordenkainen"}, {"species", "human"}, {"main_class", "wizard"}}, "en");
  record["classes"] = {{"wizard", 10}};
  record["subclasses"] = {{"wizard", nullptr}};
  record["level"] = 10;
  record["abilities"] = {{"str", 8}, {"dex", 14}, {"con", 14}, {"int", 20}, {"wis", 12}, {"cha", 10}};
  json spells = json::array();
  for (const char* slug : {"fire_bolt", "mage_hand", "light", "message", "minor_illusion", "magic_missile", "shield",
                           "sleep", "burning_hands", "detect_magic", "mage_armor", "alarm", "misty_step", "web",
                           "invisibility", "scorching_ray", "hold_person", "fireball", "counterspell",
                           "lightning_bolt", "fly", "haste", "dispel_magic", "banishment", "polymorph",
                           "greater_invisibility", "ice_storm", "cone_of_cold", "wall_of_force", "teleportation_circle"}) {
    // Only spells known to the catalogue are added, so the sheet may hold fewer than 30.
    if (!systems::dnd::find_spell(slug)) continue;
    spells.push_back({{"id", slug}, {"spell_id", slug}, {"ready_to_use", true}, {"prepared_by", "wizard"}, {"notes", ""}});
  }
  record["character_spells"] = std::move(spells);
  system->recompute(record);
  return record;
}

// 50 items with amounts cycling 1, 2, 3 and states cycling through four places, plus 3 session
// notes of the same text.
systems::SheetInputs inputs() {
  systems::SheetInputs inputs{.language = systems::SheetLanguage("en")};
  const char* states[] = {"hands", "equipment", "backpack", "storage"};
  for (int i = 0; i < 50; ++i) {
    inputs.items.push_back({"Item of the hoard number " + std::to_string(i + 1), 1 + i % 3, states[i % 4]});
  }
  for (int i = 0; i < 3; ++i) {
    inputs.notes.push_back({"Session " + std::to_string(i + 1),
                            "The party crossed the marsh, bargained with the hag and lost two mules on the way."});
  }
  return inputs;
}

}  // namespace

int main() {
  const systems::GameSystem* system = systems::find_system("dnd2024");
  json record = wizard();
  systems::SheetInputs given = inputs();
  std::vector<double> times;
  std::size_t bytes = 0;
  int pages = 0;
  // A warm-up round loads the fonts and the catalogues, as the first request of a running service would.
  for (int round = 0; round < 41; ++round) {
    auto start = std::chrono::steady_clock::now();
    // The timed span covers building the sheet document and rendering it to PDF, not the record
    // setup.
    systems::SheetDocument document = system->sheet(record, given);
    auto pdf = media::render_sheet_pdf(document, "", media::Paper::letter);
    auto end = std::chrono::steady_clock::now();
    if (!pdf) {
      std::cerr << "pdf_bench: " << pdf.error() << "\n";
      return 1;
    }
    bytes = pdf->size();
    pages = 0;
    // Page objects, not the "/Type /Pages" tree above them.
    for (std::size_t at = pdf->find("/Type /Page"); at != std::string::npos; at = pdf->find("/Type /Page", at + 1)) {
      // "/Type /Page" is 11 characters, so the character at at + 11 is 's' only for "/Type
      // /Pages". A match ending exactly at the end of the PDF is not counted.
      if (at + 11 < pdf->size() && (*pdf)[at + 11] != 's') ++pages;
    }
    if (round > 0) times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
  }
  std::sort(times.begin(), times.end());
  double mean = 0;
  for (double t : times) mean += t;
  mean /= static_cast<double>(times.size());
  // With 40 times, the index is 40 × 95 / 100 = 38, which is the second largest value.
  double p95 = times[times.size() * 95 / 100];
  bool within = p95 <= k_budget_ms;
  std::cout << std::fixed << std::setprecision(1);
  std::cout << "| PDF of the level-10 wizard (" << pages << " pages, " << bytes / 1024 << " KB) | mean " << mean
            << " ms | p95 " << p95 << " ms | budget " << k_budget_ms << " ms | "
            << (within ? "within budget" : "NOT within budget") << " |\n";
  // A failed render and a missed budget both exit with 1.
  return within ? 0 : 1;
}
