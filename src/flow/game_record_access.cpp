// Lets scenarios read and write the game record by field name ("set record", "expect
// record"). Installed when the program starts.
#include <charconv>
#include <functional>
#include <map>

#include "flow/game_manager.hpp"
#include "platform/core/field_traits.hpp"
#include "platform/headless/record_access.hpp"

namespace fb {
namespace {

// Converts one field to and from text. Both functions take the record as an argument and the
// helpers below capture only a pointer to member, so the table stays valid after resetForTests
// replaces the record.
struct FieldAccess {
  std::function<std::string(const GameManager&)> read;
  std::function<bool(GameManager&, std::string_view)> write;
};

// Succeeds only when the whole text is one decimal int32. "-12" passes; empty text, "12x", " 12"
// and "+12" fail, and so does "3000000000", which is out of range.
bool parseInt(std::string_view text, int32_t& out) {
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && p == text.data() + text.size();
}

FieldAccess intField(int32_t GameManager::*m) {
  return {[m](const GameManager& g) { return std::to_string(g.*m); },
          [m](GameManager& g, std::string_view v) { return parseInt(v, g.*m); }};
}

FieldAccess textField(std::optional<std::string> GameManager::*m) {
  // An unset field reads as empty text, just like one that holds an empty string. Writing stores a
  // string even for empty text, so a scenario can't make a field unset again.
  return {[m](const GameManager& g) { return (g.*m).value_or(""); },
          [m](GameManager& g, std::string_view v) {
            g.*m = std::string(v);
            return true;
          }};
}

// Built on the first call and shared by later ones. std::less<> lets find take a string_view
// without making a std::string. oldPos can only be read, as "x y"; its writer refuses every value.
const std::map<std::string, FieldAccess, std::less<>>& fields() {
  static const std::map<std::string, FieldAccess, std::less<>> table = {
      {"topping", intField(&GameManager::topping)},
      {"topping_design", intField(&GameManager::topping_design)},
      {"background", intField(&GameManager::background)},
      {"straw", intField(&GameManager::straw)},
      {"glass_design", intField(&GameManager::glass_design)},
      {"glass_num", intField(&GameManager::glass_num)},
      {"selected_mango",
       {[](const GameManager& g) { return std::string(g.selected_mango ? "true" : "false"); },
        [](GameManager& g, std::string_view v) {
          // Only these two exact words count: "1" or "True" is refused before the flag is touched.
          if (v != "true" && v != "false") return false;
          g.selected_mango = v == "true";
          return true;
        }}},
      {"name", textField(&GameManager::name)},
      {"currentBoxName", textField(&GameManager::currentBoxName)},
      {"currentRibbonName", textField(&GameManager::currentRibbonName)},
      {"sceneName", textField(&GameManager::sceneName)},
      {"oldPos", {[](const GameManager& g) { return showFloat(g.oldPos.x) + " " + showFloat(g.oldPos.y); },
                  [](GameManager&, std::string_view) { return false; }}},
      {"questionCounter", intField(&GameManager::questionCounter)},
      {"i", intField(&GameManager::i)},
      {"clickName", textField(&GameManager::clickName)},
      {"knifeName", textField(&GameManager::knifeName)},
      {"GameCounter", intField(&GameManager::GameCounter)},
      {"GameScoreCounter", intField(&GameManager::GameScoreCounter)},
      {"LevelCounter", intField(&GameManager::LevelCounter)},
  };
  return table;
}

// Looks a field up by name and applies its converter to the current record, which Instance creates
// if there is none yet. An unknown name reads as nullopt; a write returns false both for an
// unknown name and for a refused value.
class GameRecordAccess : public RecordAccess {
 public:
  std::optional<std::string> read(std::string_view field) const override {
    auto it = fields().find(field);
    if (it == fields().end()) return std::nullopt;
    return it->second.read(GameManager::Instance());
  }
  bool write(std::string_view field, std::string_view value) override {
    auto it = fields().find(field);
    return it != fields().end() && it->second.write(GameManager::Instance(), value);
  }
};

// Initializing this constant runs the lambda, which is how the accessor gets installed without an
// explicit call. access is static because its address is handed out and must outlive the lambda.
[[maybe_unused]] const bool installed = [] {
  static GameRecordAccess access;
  RecordAccess::install(&access);
  return true;
}();

}  // namespace
}  // namespace fb
