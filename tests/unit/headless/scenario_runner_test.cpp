/*
 * Runs scenario scripts from text to exit code and checks both the parser and the runner. The
 * parser turns source into numbered lines of words, resolving quotes, comments and $names; the
 * runner carries them out against a live engine and recording services. A failing script gives
 * code 1 and logs a message with the script's name and line, which the tests search for. Scene and
 * recorders outlive a single run, so scripts run one after another in a test build on each other.
 */
#include "platform/headless/scenario_runner.hpp"

#include <gtest/gtest.h>

#include "platform/core/log.hpp"
#include "platform/core/random.hpp"
#include "platform/services/adverts.hpp"
#include "platform/services/announcer.hpp"
#include "platform/services/links.hpp"
#include "support/engine_fixture.hpp"
#include "support/probe.hpp"

namespace fb {
namespace {

class RunnerTest : public test::EngineTest {
 protected:
  // Parses and runs one script with a new runner on the test's engine and returns its exit code, 0
  // for a pass and 1 for a failure. The log is cleared just before the run, so `errors` holds the
  // lines of this run alone.
  int run(const std::string& script, std::string* errors = nullptr) {
    std::vector<ScriptLine> lines;
    std::string error;
    EXPECT_TRUE(parseScript(script, lines, error)) << error;
    ScenarioRunner runner(*engine, {&adverts, &links, &announcer, ""});
    Log::clear();
    const int code = runner.run(lines, "t.scn");
    if (errors) {
      errors->clear();
      for (const auto& l : Log::lines()) *errors += l + "\n";  // failures are logged as errors
    }
    return code;
  }
  RecordingAdverts adverts;
  RecordingLinkOpener links;
  RecordingAnnouncer announcer;
};

// The counter goes 0, 3, 6: the tap finds the button by object name, the second press finds it by
// its bound operation and argument. A name that no object has counts as inactive instead of
// failing the script, and quotes around a word are not part of it.
TEST_F(RunnerTest, PassingScriptDrivesPointerTimeAndLoads) {
  ASSERT_TRUE(enter("pointer"));
  const char* script = R"(
# comments and blank lines are skipped
wait 0.5
expect scene pointer
tap button                     # the button adds 3 to target's counter
expect field target Probe.counter 3
tap-binding bumpBy 3
expect field target Probe.counter 6
expect pos high 0.5 0
expect active "target" true
expect active nobody false
expect component high Probe true
expect order high 5
expect sprite high square
expect interactable button true
expect bindable bumpBy true
expect bindable nothing false
expect links 0
load second
expect scene second
)";
  std::string errors;
  EXPECT_EQ(run(script, &errors), 0) << errors;
}

TEST_F(RunnerTest, FailingExpectationPrintsLineExpectedAndActual) {
  ASSERT_TRUE(enter("pointer"));
  std::string errors;
  EXPECT_EQ(run("wait 0.1\nexpect pos high 1 1\n", &errors), 1);
  EXPECT_NE(errors.find("t.scn:2: expect pos high 1 1: expected 1 1, got 0.5 0"), std::string::npos) << errors;
}

TEST_F(RunnerTest, CommandErrorsFailTheRun) {
  ASSERT_TRUE(enter("pointer"));
  struct Case {
    const char* script;
    const char* message;
  };
  // Messages are searched for as parts, so most rows leave out the "t.scn:1:" prefix. The number
  // rows keep apart text that is no finite number (nan, inf), numbers out of range (1e10 frames, a
  // negative wait) and fractions where a whole number is needed. 2147483648 is one more than the
  // largest int.
  const Case cases[] = {
      {"jump 3\n", "t.scn:1: jump 3: unknown command"},
      {"tap-binding noSuchOperation\n", "no active, interactable button bound to noSuchOperation"},
      {"tap nobody\n", "no object nobody"},
      {"wait soon\n", "\"soon\" is not a number"},
      {"random 1.5\n", "a draw must be in [0, 1)"},
      {"load nowhere\n", "unknown scene nowhere"},
      {"expect pos high 1\n", "too few arguments"},
      {"expect sprite\n", "expect needs what and a value"},
      {"frames 1e10\n", "\"1e10\" is not a whole number from 0 to 10000000"},
      {"frames nan\n", "\"nan\" is not a number"},
      {"frames -1\n", "\"-1\" is not a whole number"},
      {"frames 2.5\n", "\"2.5\" is not a whole number"},
      {"wait 1e30\n", "\"1e30\" is not a number of seconds"},
      {"wait inf\n", "\"inf\" is not a number"},
      {"hold button -2\n", "\"-2\" is not a number of seconds"},
      {"random nan\n", "\"nan\" is not a number"},
      {"expect store k 1e10\n", "\"1e10\" is not a whole number that fits an int"},
      {"expect store k 2147483648\n", "\"2147483648\" is not a whole number that fits an int"},
      {"monkey -1\n", "\"-1\" is not a number of seconds"},
      {"load broken\n", "t.scn:1: load broken: scene broken failed to load"},
  };
  for (const auto& c : cases) {
    std::string errors;
    EXPECT_EQ(run(c.script, &errors), 1) << c.script;
    EXPECT_NE(errors.find(c.message), std::string::npos) << errors;
  }
}

TEST_F(RunnerTest, AnnouncementExpectationsReadWhatTheScreenReaderWasTold) {
  ASSERT_TRUE(enter("pointer"));
  // Told to the recorder directly, before any script runs; the count therefore stays 2 for all the
  // runs below.
  announcer.say("Pick your fun!");
  announcer.say("Saved");
  std::string errors;
  // Any announcement so far may match, not just the last: "Pick your fun!" is the first of the
  // two. Only the failure message names the last one.
  EXPECT_EQ(run("expect announced \"Pick your fun!\"\nexpect announced Saved\nexpect announcements 2\n", &errors), 0)
      << errors;
  EXPECT_EQ(run("expect announced Pick\n", &errors), 1) << "a whole text, not a part of one";
  EXPECT_NE(errors.find("expected \"Pick\" announced, got \"Saved\" last of 2"), std::string::npos) << errors;
  EXPECT_EQ(run("expect announcements 3\n", &errors), 1);
  EXPECT_NE(errors.find("expected 3, got 2"), std::string::npos) << errors;
}

TEST_F(RunnerTest, StoreExpectationsCompareWholeIntsExactly) {
  ASSERT_TRUE(enter("pointer"));
  // As 32-bit floats, 2147483647 and 2147483646 both round to 2147483648, so a comparison in
  // floats would let the second script pass.
  Store::get().setInt("big", INT32_MAX);
  std::string errors;
  EXPECT_EQ(run("expect store big 2147483647\n", &errors), 0) << errors;
  EXPECT_EQ(run("expect store big 2147483646\n", &errors), 1);
}

TEST_F(RunnerTest, MonkeyPlaysTheSceneAndRepeatsForTheSameSeed) {
  // Seeds first and enters the scene anew, so that two rounds with one seed start alike. Returns
  // the monkey's summary line from the log and the counter its taps reached.
  auto playOnce = [&](uint64_t seed) {
    Random::seed(seed);
    EXPECT_TRUE(enter("pointer"));
    std::string errors;
    EXPECT_EQ(run("monkey 20\nexpect scene pointer\n", &errors), 0) << errors;
    std::string summary;
    for (const auto& l : Log::lines()) {
      if (l.rfind("monkey: ", 0) == 0) summary = l;
    }
    return std::make_pair(summary, scene().require("target").require<Probe>().counter);
  };
  const auto [summary, counter] = playOnce(5);
  // 20 seconds at 60 frames each make 1200.
  EXPECT_EQ(summary.rfind("monkey: 1200 frames, ", 0), 0u) << summary;
  EXPECT_GT(counter, 0) << "taps aimed at the button reached its binding";
  // The button adds 3 a press, so any other remainder would mean a different change to the
  // counter.
  EXPECT_EQ(counter % 3, 0);
  EXPECT_EQ(playOnce(5), std::make_pair(summary, counter));
  EXPECT_NE(playOnce(6).first, summary);
}

// The blank line gives no entry but still counts, so "frames 2" is number 3. The kept text loses
// the comment and the space before it, but not its quotes.
TEST(ScriptParse, QuotesAndComments) {
  std::vector<ScriptLine> lines;
  std::string error;
  ASSERT_TRUE(parseScript("expect text a \"two words\" # note\n\n  frames 2\n", lines, error));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].words, (std::vector<std::string>{"expect", "text", "a", "two words"}));
  EXPECT_EQ(lines[0].text, "expect text a \"two words\"");
  EXPECT_EQ(lines[1].number, 3);
  EXPECT_FALSE(parseScript("expect text a \"open\n", lines, error));
}

TEST(ScriptParse, DefinedNamesStandForTheirValuesAndAnUndefinedOneIsAnError) {
  const ScriptDefines defines{{"n", "3"}, {"glass_name", "glass3"}};
  struct Case {
    const char* source;
    std::vector<std::string> words;
    const char* error;  // "" when it parses
  };
  // A name runs as far as letters, digits and underscores go: "$n#0" and "$n.png" both read n,
  // while "$glass" is not taken for the start of glass_name. Values are filled in inside quotes
  // too, a # within a word starts no comment, and a $ in a comment is not looked up.
  const Case cases[] = {
      {"expect active $glass_name true", {"expect", "active", "glass3", "true"}, ""},
      {"tap-binding glass_select $n", {"tap-binding", "glass_select", "3"}, ""},
      {"expect active drink$n#0 \"$n$n\"", {"expect", "active", "drink3#0", "33"}, ""},
      {"shot pour_$n.png", {"shot", "pour_3.png"}, ""},
      {"frames 1 # $undefined in a comment", {"frames", "1"}, ""},
      {"tap $glass", {}, "line 1: $glass is not defined (--define glass=VALUE)"},
      {"tap glass$", {}, "line 1: a $ with no name after it"},
  };
  for (const Case& c : cases) {
    std::vector<ScriptLine> lines;
    std::string error;
    const bool ok = parseScript(c.source, lines, error, defines);
    EXPECT_EQ(error, c.error) << c.source;
    if (ok) {
      // `at` throws if the parser reported success without a line, where an index would read past
      // the end.
      EXPECT_EQ(lines.at(0).words, c.words) << c.source;
    }
  }
}

TEST(ScriptParse, BadBytesAreRefusedWithTheirLineAndAByteOrderMarkIsSkipped) {
  struct Case {
    std::string source;
    std::string error;  // empty: the script parses
  };
  // The lengths are given because a string made from a plain literal would end at the first NUL.
  // The byte order marks are literals of their own, since the f of "frames" is a hex digit and
  // would be read as part of the \xBF escape. Columns count from 1: in "fra" and a NUL, the NUL is
  // at 4. A NUL in a comment is refused as well.
  const std::vector<Case> cases = {
      {std::string("frames 1\nfra\0mes 2\n", 20), "line 2: a NUL byte at column 4 (a script is text)"},
      {std::string("expect text a \"x\0y\"\n", 20), "line 1: a NUL byte at column 17"},
      {std::string("# note \0\n", 9), "line 1: a NUL byte at column 8"},
      {"\xEF\xBB\xBF"
       "frames 1\n",
       ""},
      {"frames 1\n\xEF\xBB\xBF"
       "frames 2\n",
       ""},  // only the file's start is skipped
  };
  for (const auto& c : cases) {
    std::vector<ScriptLine> lines;
    std::string error;
    EXPECT_EQ(parseScript(c.source, lines, error), c.error.empty()) << c.error;
    // Compares only as much as the row gives, so a row may stop before the remark in parentheses.
    EXPECT_EQ(error.substr(0, c.error.size()), c.error);
  }
  std::vector<ScriptLine> lines;
  std::string error;
  ASSERT_TRUE(
      parseScript("\xEF\xBB\xBF"
                  "frames 1\n",
                  lines, error));
  // The mark must not stick to the first word, or the command would be unknown.
  EXPECT_EQ(lines[0].words, (std::vector<std::string>{"frames", "1"}));
  EXPECT_EQ(lines[0].number, 1);
}

TEST_F(RunnerTest, AHugeBadLineIsEchoedCut) {
  ASSERT_TRUE(enter("pointer"));
  const std::string huge(10'000'000, '9');
  // Three ways to fail: an unknown command, a bad number and a bad file name.
  for (const std::string& script : {"zz" + huge + "\n", "frames " + huge + "\n", "shot " + huge + ".png\n"}) {
    std::string errors;
    EXPECT_EQ(run(script, &errors), 1);
    EXPECT_LT(errors.size(), 4 * kEchoedBytes) << errors.substr(0, 600);
    // The 8 leaves room for the command before the nines, at most the 7 characters of "frames ".
    EXPECT_NE(errors.find(std::string(kEchoedBytes - 8, '9') + "..."), std::string::npos) << errors.substr(0, 600);
  }
  std::string errors;
  run("frames " + huge + "\n", &errors);
  // The value quoted inside the message is cut too, not only the echoed line.
  EXPECT_NE(errors.find("...\" is not a number"), std::string::npos) << errors;
}

TEST_F(RunnerTest, ShotNamesStayInTheScreenshotsFolder) {
  ASSERT_TRUE(enter("pointer"));
  struct Case {
    const char* script;
    const char* message;
  };
  // The second path starts inside the folder, but its two steps up undo "a" and then leave the
  // folder, so looking at the start of the name would not be enough.
  const Case cases[] = {
      {"shot ../x.png\n", "t.scn:1: shot ../x.png: a shot name may not leave the screenshots folder"},
      {"shot a/../../x.png\n", "a shot name may not leave the screenshots folder"},
      {"shot /tmp/x.png\n", "a shot name may not leave the screenshots folder"},
      {"shot x.jpg\n", "shot needs a file name ending in .png"},
  };
  for (const auto& c : cases) {
    std::string errors;
    EXPECT_EQ(run(c.script, &errors), 1) << c.script;
    EXPECT_NE(errors.find(c.message), std::string::npos) << errors;
  }
}

}  // namespace
}  // namespace fb
