// The printed character sheet, read back as a reader's PDF tools see it: the
// text poppler extracts, the page size it reports and the pixels of a page.
#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "character_calls.h"
#include "service_fixture.h"
#include "test_images.h"

namespace tomewright::testing {
namespace {

using nlohmann::json;

// Runs one of poppler's tools on our own temporary file and returns what it printed.
std::string run(const std::string& command) {
  // Reads the command's standard output in 4096-byte chunks until fread returns 0 and appends each
  // chunk. The exit status from pclose is dropped, so a tool that fails yields only what it
  // printed, often nothing. Every caller adds 2>/dev/null, so error text never reaches the result.
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  // If the pipe cannot be opened, the result is empty. read_pdf then leaves the matching
  // PdfReading fields at their defaults.
  if (!pipe) return out;
  std::array<char, 4096> buffer{};
  std::size_t n = 0;
  while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) out.append(buffer.data(), n);
  // pclose waits for the tool to finish. This is why the whole output has been read before the
  // string is returned.
  pclose(pipe);
  return out;
}

// Turns every run of white space (space, newline, tab, form feed, carriage return) into one space
// and drops leading white space. A single trailing space can remain. Example: "\n  Armor
// Class\n\f16" skips the leading "\n" and both spaces, copies "Armor Class", turns the "\n" into '
// ', skips "\f" and gives "Armor Class 16". Because of this, a phrase can match even when layout
// mode spreads a label and its value apart or a page break falls between them.
std::string collapsed(const std::string& text) {
  std::string out;
  for (char c : text) {
    bool space = c == ' ' || c == '\n' || c == '\t' || c == '\f' || c == '\r';
    // A white space character is kept only as the first one after a non-space character. Skipping
    // when out is empty removes leading white space.
    if (space && (out.empty() || out.back() == ' ')) continue;
    out += space ? ' ' : c;
  }
  return out;
}

// Filled once per download by read_pdf. A field keeps its default (empty or 0) when its tool fails
// or its output lacks the expected line, which makes the tests' checks fail instead of crash.
struct PdfReading {
  std::string text;       // every page, white space collapsed
  std::string page_two;   // the second page alone
  std::string page_size;  // as pdfinfo names it: "612 x 792 pts (letter)"
  // Taken from pdfinfo's "Pages:" line.
  int pages = 0;
  int dark_pixels = 0;    // on page one, rendered in grey at 20 dpi
  int images = 0;         // pictures placed on the pages
};

// Saves the PDF bytes as sheet.pdf in the test's directory, overwriting the previous download. It
// then runs pdftotext twice (all pages, then page two), pdfinfo, pdfimages -list and pdftoppm on
// that one file.
PdfReading read_pdf(const TempDir& dir, const std::string& bytes) {
  std::filesystem::path file = dir.path() / "sheet.pdf";
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before any tool opens it.
  std::ofstream(file, std::ios::binary) << bytes;
  // Single quotes keep the path one shell argument even if the temporary directory's name holds
  // spaces.
  std::string quoted = "'" + file.string() + "'";
  PdfReading reading;
  // The layout mode keeps a grid's rows together, each label beside its value.
  reading.text = collapsed(run("pdftotext -layout -enc UTF-8 " + quoted + " - 2>/dev/null"));
  // -f 2 -l 2 limits extraction to the second page. For a one-page sheet, page_two holds none of
  // page one's text.
  reading.page_two = collapsed(run("pdftotext -layout -enc UTF-8 -f 2 -l 2 " + quoted + " - 2>/dev/null"));
  std::istringstream info(run("pdfinfo " + quoted + " 2>/dev/null"));
  for (std::string line; std::getline(info, line);) {
    // substr(6) drops "Pages:", and stoi skips the spaces that follow. For example, "Pages:
    // 3" gives 3.
    if (line.starts_with("Pages:")) reading.pages = std::stoi(line.substr(6));
    // "Page size:" is 10 characters, so the search starts after it and skips the padding.
    // Collapsing then squeezes any inner runs. Example: "Page size:      612 x 792 pts (letter)"
    // becomes "612 x 792 pts (letter)".
    if (line.starts_with("Page size:")) reading.page_size = collapsed(line.substr(line.find_first_not_of(' ', 10)));
  }
  std::istringstream images(run("pdfimages -list " + quoted + " 2>/dev/null"));
  for (std::string line; std::getline(images, line);) {
    // pdfimages -list prints a heading and a rule, then one row per picture. Only rows with "
    // image " are counted.
    if (line.find(" image ") != std::string::npos) ++reading.images;
  }
  // A binary PGM: "P5\n<width> <height>\n255\n" then one byte a pixel.
  std::string image = run("pdftoppm -gray -r 20 -f 1 -l 1 " + quoted + " 2>/dev/null");
  // pdftoppm is given no output name, so the PGM arrives on standard output. At 20 dpi a letter
  // page is 170 by 220 pixels, 37,400 bytes.
  std::istringstream header(image);
  std::string magic;
  int width = 0;
  int height = 0;
  int depth = 0;
  header >> magic >> width >> height >> depth;
  // After depth is read, tellg points at the single white space byte that ends the header. Adding
  // 1 lands on the first pixel byte.
  std::size_t start = static_cast<std::size_t>(header.tellg()) + 1;
  // Pixels are counted only when the output is a binary PGM and holds all width*height bytes.
  // Otherwise dark_pixels stays 0 and every "> 50" check fails.
  if (magic == "P5" && start + static_cast<std::size_t>(width) * height <= image.size()) {
    for (std::size_t i = start; i < start + static_cast<std::size_t>(width) * height; ++i) {
      // With a maximum value of 255, 0 is black and 255 is white, so below 128 means darker than
      // mid-grey. The cast matters where char is signed: bytes of 128 and above would otherwise be
      // negative and counted as dark.
      if (static_cast<unsigned char>(image[i]) < 128) ++reading.dark_pixels;
    }
  }
  return reading;
}

// Fixture for the sheet tests. Its helpers build up a character over the service's JSON routes and
// then download and read its PDF.
class SheetPdfTest : public ServiceTest {
protected:
  std::string m_token;
  void SetUp() override {
    ServiceTest::SetUp();
    // The base SetUp runs first. The token obtained afterwards is sent by create, give and note;
    // pdf goes through get without passing it.
    m_token = token_for("reader");
  }

  json create(const std::string& provider, json form) { return create_character(m_port, m_token, provider, std::move(form)); }

  // Adds the catalogue item, lists the character's items and patches the states of the first
  // listed item with that item_id. If the character already held the same item, the earlier copy
  // is the one patched. The ASSERT and FAIL macros only leave this helper, so the calling test
  // carries on after a failure here.
  void give(const std::string& provider, const std::string& id, const std::string& catalogue_id, json states) {
    std::string items = "/frontend/" + provider + "/characters/" + id + "/items";
    // Any status below 300 counts as added, not only 201.
    ASSERT_LT(call_as(m_port, m_token, "POST", items + ".json", json{{"item_id", catalogue_id}}.dump()).status, 300u);
    json listed = call_as(m_port, m_token, "GET", items + ".json").json();
    for (const json& item : listed["items"]) {
      if (item["item_id"] != catalogue_id) continue;
      // The listed entry's numeric id, not the catalogue id, names the item in the patch route.
      HttpReply moved = call_as(m_port, m_token, "PATCH", items + "/" + std::to_string(item["id"].get<long long>()) + ".json",
                                json{{"character_item", {{"states", std::move(states)}}}}.dump());
      ASSERT_EQ(moved.status, 200u) << moved.body;
      return;
    }
    FAIL() << catalogue_id << " was not added";
  }

  // Notes use a route without the provider segment. Success must be exactly 201.
  void note(const std::string& id, const std::string& title, const std::string& value) {
    HttpReply added = call_as(m_port, m_token, "POST", "/frontend/characters/" + id + "/notes.json",
                              json{{"note", {{"title", title}, {"value", value}}}}.dump());
    ASSERT_EQ(added.status, 201u) << added.body;
  }

  // The locale prefix picks the sheet's language, and also its paper when no query overrides it.
  // Both checks are non-fatal, so an error reply is still passed to read_pdf, and the empty
  // reading then fails the caller's checks too.
  PdfReading pdf(const std::string& locale, const std::string& id, const std::string& query = "") {
    HttpReply reply = get("/" + locale + "/characters/" + id + ".pdf" + query);
    EXPECT_EQ(reply.status, 200u) << reply.body;
    EXPECT_EQ(reply.header("content-type"), "application/pdf");
    return read_pdf(m_dir, reply.body);
  }
};

// Members a record keeps for its own bookkeeping; a printed sheet never shows them.
const std::vector<std::string> k_internal_members = {"guide_step", "ability_baseline", "creation_abilities",
                                                     "max_health_auto", "skill_boosts", "selected_skills",
                                                     "modified_abilities", "updated_at", "\"", "{"};

// One dwarf fighter is printed in three languages. Each print is checked for its page size,
// visible ink on page one, the listed phrases and the absence of every internal member name.
TEST_F(SheetPdfTest, TheChainMailFighterReadsAsAD20SheetInTheReadersLanguage) {
  json hero = create("dnd2024", {{"name", "Brunhild"}, {"species", "dwarf"}, {"main_class", "fighter"}});
  const std::string id = hero["id"];
  // The states sent here put the armour on the body and the sword in hand. The English sheet shows
  // them as "On body" and "In hands".
  give("dnd2024", id, "dnd2024-chain_mail", {{"equipment", 1}});
  give("dnd2024", id, "dnd2024-longsword", {{"hands", 1}});
  note(id, "Oath", "Never again the mines of Khaz.");

  struct Expectation {
    const char* locale;
    const char* paper;
    std::vector<std::string> found;
  };
  // The English sheet comes out on letter paper, while the Russian and Spanish ones come out on
  // A4.
  for (const Expectation& e : {
           Expectation{"en", "612 x 792 pts (letter)",
                       // Chain mail wants Strength 13: at 10 it slows her by 10 feet.
                       {"Brunhild", "D&D 2024", "Level 1 · Fighter 1", "Dwarf", "Armor Class 16", "Initiative +0",
                        "Speed 20", "Strength 10 (+0)", "Proficiency bonus +2", "Longsword", "Chain mail", "On body",
                        "In hands", "Never again the mines of Khaz.", "Fighting Style"}},
           Expectation{"ru", "595 x 842 pts (A4)",
                       {"Brunhild", "Уровень 1 · Воин 1", "Класс доспеха 16", "Инициатива +0", "Сила 10 (+0)",
                        "Бонус мастерства +2", "На теле", "Боевой стиль"}},
           Expectation{"es", "595 x 842 pts (A4)", {"Clase de armadura 16", "Fuerza 10 (+0)", "Equipado"}},
       }) {
    PdfReading sheet = pdf(e.locale, id);
    EXPECT_EQ(sheet.page_size, e.paper) << e.locale;
    // A failed render leaves dark_pixels at 0, and a page without visible drawing stays near it.
    // Fifty is the floor.
    EXPECT_GT(sheet.dark_pixels, 50) << e.locale << ": the first page draws next to nothing";
    // Phrases are matched against collapsed text, so each must be written with single spaces. On
    // failure the whole extracted text is printed.
    for (const std::string& text : e.found) EXPECT_NE(sheet.text.find(text), std::string::npos) << e.locale << " lacks \"" << text << "\" in: " << sheet.text;
    // Besides member names, the list holds a double quote and an opening brace. Either one in the
    // text would point to raw JSON printed onto the sheet.
    for (const std::string& member : k_internal_members) {
      EXPECT_EQ(sheet.text.find(member), std::string::npos) << e.locale << " shows " << member;
    }
  }
}

// Every system prints its own blocks with the numbers its rules derive, in
// English and Russian, and none of its record's bookkeeping.
TEST_F(SheetPdfTest, EverySystemPrintsItsOwnLabelledNumbers) {
  // hidden lists raw keys that must not appear in any printed language. These include the ids of
  // chosen options, such as "woodland_elf", which should appear only as their labels.
  struct Case {
    std::string provider;
    json form;
    json update;  // a full update after creation, when creation takes only a name
    std::vector<std::string> en;
    std::vector<std::string> ru;
    std::vector<std::string> hidden;
  };
  // Eight providers, one character each. Only the fate case needs an update, because its creation
  // form holds just a name.
  const std::vector<Case> cases = {
      {"dnd5", {{"name", "Elmo"}, {"race", "human"}, {"main_class", "wizard"}}, nullptr,
       {"Level 1 · Wizard 1", "Human", "Strength 11 (+0)", "Armor Class 10", "Proficiency bonus +2", "Intelligence +2"},
       {"Уровень 1 · Волшебник 1", "Человек", "Класс доспеха 10", "Бонус мастерства +2"},
       {"spells_slots", "spell_classes", "improvement_levels_counted"}},
      {"pathfinder2",
       {{"name", "Ezren"}, {"race", "elf"}, {"subrace", "woodland_elf"}, {"background", "scholar"},
        {"main_class", "wizard"}, {"subclass", "battle_magic"}},
       nullptr,
       {"Woodland elf", "Wizard", "Background Scholar", "Intelligence +2", "Reflex +4", "Will +5", "Armor Class 14",
        "Health 11 / 11", "Perception +3", "Class DC 15", "Spell DC 15"},
       {"Лесной эльф", "Волшебник", "Предыстория Учёный", "Воля +5", "Класс доспеха 14", "Здоровье 11 / 11"},
       {"ability_boost_baseline", "trained_skill_allowance", "ability_boosts_v2", "woodland_elf", "battle_magic"}},
      {"daggerheart",
       {{"name", "Ash"}, {"heritage", "elf"}, {"community", "loreborne"}, {"main_class", "warrior"},
        {"subclass", "call_of_the_brave"}, {"skip_guide", true}},
       nullptr,
       {"Elf, Loreborne", "Warrior (Call of the Brave)", "Agility +2", "Evasion 11", "Major threshold 1",
        "Severe threshold 2", "Hope 2 / 6"},
       {"Эльф", "Воин", "Проворство +2", "Уклонение 11", "Надежда 2 / 6"},
       {"spellcast_traits", "hope_marked", "subclasses_mastery", "homebrew_names", "call_of_the_brave"}},
      {"dc20", {{"name", "Kor"}, {"main_class", "wizard"}, {"ancestry_feats", {{"orc", {"relentless", "reckless"}}, {"elf", {"trance"}}}}},
       nullptr,
       {"Wizard", "Intelligence +3", "Might −2", "Prime +3", "Combat Mastery +1", "Precision Defense 13",
        "Health Points 4 / 4", "Death Threshold −4", "Mana Points 6 / 6"},
       {"Волшебник", "Интеллект +3", "Боевое мастерство +1", "Очки здоровья 4 / 4"},
       {"ancestry_points", "skill_points", "maneuver_points", "attribute_saves", "ancestry_feats"}},
      {"fate", {{"name", "Flux"}},
       {{"selected_skills", {{"fight", 4}, {"athletics", 3}, {"physique", 2}, {"will", 1}}},
        {"aspects", {{"concept", "Wandering swordsman"}, {"trouble", "Owes the Guild"}}},
        {"consequences", {{"mild", "Bruised ribs"}}}},
       {"Fate points 3 / 3", "High concept Wandering swordsman", "Trouble Owes the Guild", "Great +4 Fight",
        "Average +1 Will", "Mild Bruised ribs"},
       {"Очки судьбы 3 / 3", "Отлично +4 Драка", "Средне +1 Воля"},
       {"refresh_points", "max_stress", "selected_stress", "skills_system", "phase_trio"}},
      {"cosmere", {{"name", "Kal"}, {"ancestry", "singer"}, {"cultures", {"alethi", "veden"}}, {"path", "warrior"}},
       nullptr,
       {"Warrior", "Ancestry Singer", "Physical defense 10", "Cognitive defense 10", "Health 10 / 10", "Focus 2 / 2"},
       {"Воин", "Происхождение Певец", "Физическая защита 10", "Здоровье 10 / 10"},
       {"modified_abilities", "attribute_points", "selected_talents", "talent_points"}},
      {"fallout", {{"name", "Nate"}, {"origin", "survivor"}}, nullptr,
       {"Survivor", "Strength 5", "Health 10 / 10", "Initiative 10", "Luck points 5 / 5", "Carry weight 200"},
       {"Выживший", "Сила 5", "Здоровье 10 / 10", "Очки удачи 5 / 5"},
       {"ability_boosts", "tag_skill_boosts", "perks_boosts", "modified_abilities"}},
      {"cthulhu7", {{"name", "Harvey"}}, nullptr,
       {"Strength 50 (25 / 10)", "Sanity 50 / 99", "Luck 50 / 50", "Health 11 / 11", "Dodge 25 (12 / 5)"},
       {"Сила 50 (25 / 10)", "Рассудок 50 / 99", "Здоровье 11 / 11"},
       {"selected_skills", "hidden_skills", "sanity_max", "luck_max"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.provider);
    const std::string id = create(c.provider, c.form)["id"];
    // When present, the update is applied with a PATCH before any sheet is read, so the fate
    // expectations depend on it.
    if (!c.update.is_null()) {
      HttpReply updated = call_as(m_port, m_token, "PATCH", "/frontend/" + c.provider + "/characters/" + id + ".json",
                                  json{{"character", c.update}}.dump());
      ASSERT_EQ(updated.status, 200u) << updated.body;
    }
    // Each locale is paired with a pointer to its expected list, so both lists are read in place
    // rather than copied into the loop's pairs.
    for (const auto& [locale, found] : {std::pair{"en", &c.en}, std::pair{"ru", &c.ru}}) {
      PdfReading sheet = pdf(locale, id);
      EXPECT_GT(sheet.dark_pixels, 50) << locale;
      for (const std::string& text : *found) {
        EXPECT_NE(sheet.text.find(text), std::string::npos) << locale << " lacks \"" << text << "\" in: " << sheet.text;
      }
      for (const std::string& member : c.hidden) EXPECT_EQ(sheet.text.find(member), std::string::npos) << locale << " shows " << member;
      for (const std::string& member : k_internal_members) {
        EXPECT_EQ(sheet.text.find(member), std::string::npos) << locale << " shows " << member;
      }
    }
  }
}

// A paper query overrides the locale's default in both directions. An unknown size is refused with
// 400 and at least one error message.
TEST_F(SheetPdfTest, PaperIsChosenByTheReaderOrTheQuery) {
  const std::string id = create("fate", {{"name", "Zird"}})["id"];
  EXPECT_EQ(pdf("en", id, "?paper=a4").page_size, "595 x 842 pts (A4)");
  EXPECT_EQ(pdf("ru", id, "?paper=letter").page_size, "612 x 792 pts (letter)");
  HttpReply refused = get("/en/characters/" + id + ".pdf?paper=legal");
  EXPECT_EQ(refused.status, 400u);
  EXPECT_FALSE(refused.errors().empty());
}

// A character without an avatar prints no picture. After a 64 by 64 PNG is uploaded through a
// multipart PATCH, exactly one picture appears.
TEST_F(SheetPdfTest, TheAvatarIsDrawnInTheHeaderWhenThereIsOne) {
  const std::string id = create("fate", {{"name", "Zird"}})["id"];
  EXPECT_EQ(pdf("en", id).images, 0);
  HttpReply uploaded = call_as(m_port, m_token, "PATCH", "/frontend/fate/characters/" + id + ".json",
                               multipart_body({{"file", "me.png", make_image(64, 64, "png"), "image/png"},
                                               {"only_head", "", "true"}}),
                               multipart_type());
  ASSERT_EQ(uploaded.status, 200u) << uploaded.body;
  EXPECT_EQ(pdf("en", id).images, 1);
}

// The name mixes Cyrillic letters, a tag and an entity. The 120-line note must push the sheet onto
// at least two pages.
TEST_F(SheetPdfTest, LongNotesFlowOntoMorePagesThatRepeatTheHeader) {
  const std::string id = create("dnd5", {{"name", "Длинный <b>&amp;</b>"}, {"main_class", "wizard"}})["id"];
  std::string long_text;
  // i runs from 0 to 119, so "Строка número 119" is the note's last line.
  for (int i = 0; i < 120; ++i) long_text += "Строка número " + std::to_string(i) + " — a line of the diary.\n";
  note(id, "Дневник", long_text);
  PdfReading sheet = pdf("ru", id);
  EXPECT_GE(sheet.pages, 2);
  // The name is shown as the characters it is, never read as markup.
  EXPECT_NE(sheet.page_two.find("Длинный <b>&amp;</b> — D&D 5"), std::string::npos) << sheet.page_two;
  // Finding the last line anywhere in the text shows that the note was carried over in full rather
  // than cut off.
  EXPECT_NE(sheet.text.find("Строка número 119"), std::string::npos);
}

}  // namespace
}  // namespace tomewright::testing
