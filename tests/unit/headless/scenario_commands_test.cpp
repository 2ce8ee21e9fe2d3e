#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>

#include "platform/headless/scenario_runner.hpp"

namespace fb {
namespace {

// The first cell of every command row of docs/scenarios.md's command tables ("wait
// SECONDS"), and the checks its Checks table names ("pos" of `expect pos TARGET X Y`, and
// "localx" of a row that adds `localx` to `expect localpos ...`).
struct Documented {
  std::set<std::string> commands;
  std::set<std::string> checks;
};

// The checks a row of the Checks table names: its first cell without its remarks in
// parentheses, each `expect NAME ...` or bare `NAME` in backticks.
void addChecks(const std::string& line, std::set<std::string>& checks) {
  std::string cell = line.substr(2, line.find(" | ", 2) - 2);
  for (size_t open; (open = cell.find('(')) != std::string::npos;) cell.erase(open, cell.find(')', open) - open + 1);
  for (size_t at = cell.find('`'); at != std::string::npos; at = cell.find('`', cell.find('`', at + 1) + 1)) {
    const std::string item = cell.substr(at + 1, cell.find('`', at + 1) - at - 1);
    if (item.starts_with("expect ")) {
      checks.insert(item.substr(7, item.find(' ', 7) - 7));
    } else if (item.find(' ') == std::string::npos) {
      checks.insert(item);
    }
  }
}

Documented readDocs() {
  std::ifstream in(FB_SOURCE_DIR "/docs/scenarios.md");
  EXPECT_TRUE(in) << "docs/scenarios.md";
  Documented docs;
  std::string section, line;
  while (std::getline(in, line)) {
    if (line.starts_with("### ")) section = line.substr(4);
    if (!line.starts_with("| `")) continue;
    for (size_t at; (at = line.find("\\|")) != std::string::npos;) line.replace(at, 2, "/");
    if (section == "Checks") {
      addChecks(line, docs.checks);
      continue;
    }
    const size_t end = line.find('`', 3);
    const std::string cell = line.substr(3, end - 3);
    if (section == "Time and set-up" || section == "Input") docs.commands.insert(cell);
  }
  return docs;
}

TEST(ScenarioCommands, TheDocsListExactlyTheCommandsOfTheTable) {
  const Documented docs = readDocs();
  std::set<std::string> table;
  bool expect = false;
  for (const ScenarioCommand& c : ScenarioRunner::commands()) {
    if (c.name == "expect") {
      expect = true;
      continue;
    }
    std::string usage =
        c.arguments.empty() ? std::string(c.name) : std::string(c.name) + " " + std::string(c.arguments);
    std::replace(usage.begin(), usage.end(), '|', '/');  // as the docs' escaped bars read here
    table.insert(usage);
  }
  EXPECT_EQ(docs.commands, table);
  EXPECT_TRUE(expect);
  const std::vector<std::string_view> names = ScenarioRunner::checks();
  EXPECT_EQ(docs.checks, std::set<std::string>(names.begin(), names.end()));
}

TEST(ScenarioCommands, EveryCommandHasAHandlerAndADocLine) {
  std::set<std::string_view> names;
  for (const ScenarioCommand& c : ScenarioRunner::commands()) {
    EXPECT_NE(c.run, nullptr) << c.name;
    EXPECT_FALSE(c.doc.empty()) << c.name;
    EXPECT_TRUE(names.insert(c.name).second) << c.name << " is listed twice";
  }
}

}  // namespace
}  // namespace fb
