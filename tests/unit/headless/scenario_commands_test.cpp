#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "platform/headless/scenario_runner.hpp"

namespace fb {
namespace {

// The first cell of every command row of docs/scenarios.md's command tables ("wait
// SECONDS"), and whether its Checks table lists `expect` lines.
struct Documented {
  std::set<std::string> commands;
  bool checks = false;
};

Documented readDocs() {
  std::ifstream in(FB_SOURCE_DIR "/docs/scenarios.md");
  EXPECT_TRUE(in) << "docs/scenarios.md";
  Documented docs;
  std::string section, line;
  while (std::getline(in, line)) {
    if (line.starts_with("### ")) section = line.substr(4);
    if (!line.starts_with("| `")) continue;
    const size_t end = line.find('`', 3);
    std::string cell = line.substr(3, end - 3);
    for (size_t at; (at = cell.find("\\|")) != std::string::npos;) cell.replace(at, 2, "|");
    if (section == "Checks") {
      docs.checks = docs.checks || cell.starts_with("expect ");
    } else if (section == "Time and set-up" || section == "Input") {
      docs.commands.insert(cell);
    }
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
    table.insert(c.arguments.empty() ? std::string(c.name) : std::string(c.name) + " " + std::string(c.arguments));
  }
  EXPECT_EQ(docs.commands, table);
  EXPECT_TRUE(expect && docs.checks) << "expect is in the table and its checks in the docs";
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
