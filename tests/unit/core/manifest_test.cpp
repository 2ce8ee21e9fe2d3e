/*
 * The test writes a series of broken manifests to one temporary file and checks that loadManifest
 * returns no value and sets an error starting with the file's path.
 */
#include "platform/core/manifest.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace fb {
namespace {

namespace fs = std::filesystem;

TEST(Manifest, ABrokenFileIsNamedWithLineAndColumn) {
  // The process id keeps test processes that run at the same time from sharing the file.
  const fs::path path = fs::temp_directory_path() / ("fb_manifest_" + std::to_string(::getpid()) + ".json");
  struct Case {
    const char* text;
    const char* error;  // after the path
  };
  const Case cases[] = {
      {"{\n  \"sceneOrder\": [\"a\",]\n}\n",
       ": not valid JSON ([json.exception.parse_error.101] parse error at line 2, "
       "column 22: syntax error while parsing value"},
      {"", ": not valid JSON ([json.exception.parse_error.101] parse error at line 1, column 1:"},
      {"[1]", ": expected a top-level object"},
      {"{\"sceneOrder\": []}", ": sceneOrder is empty"},
  };
  for (const auto& c : cases) {
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // loadManifest opens it. Opening truncates, so each case replaces the last.
    std::ofstream(path, std::ios::binary) << c.text;
    std::string error;
    EXPECT_FALSE(loadManifest(path.string(), error).has_value()) << c.text;
    const std::string expected = path.string() + c.error;
    EXPECT_EQ(error.substr(0, expected.size()), expected) << c.text;
  }
  fs::remove(path);
}

}  // namespace
}  // namespace fb
