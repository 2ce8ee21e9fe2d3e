/*
 * Checks that images, fonts and sounds are really decoded and that a broken one is reported with
 * its path and reason. Each test writes damaged files into a temporary root placed in front of the
 * built assets. A file there hides the built one of the same name, and anything not written still
 * comes from the built assets. The last test runs the check over the asset lists of two load
 * results together.
 */
#include "platform/sdl/asset_check.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/core/assets.hpp"
#include "platform/core/scene_loader.hpp"

namespace fb {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string, not an error, so a caller that depends on
// the content has to check its size.
std::string fileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A folder in front of the game's own assets, as --assets lays one over them.
class AssetCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("fb_asset_check_" + std::to_string(::getpid()));
    fs::create_directories(root_);
    // Order matters: the temporary root comes first, so its files win over built ones with the
    // same relative path.
    Assets::get().setRoots({root_, FB_BUILD_ASSETS});
  }
  void TearDown() override {
    Assets::get().setRoots({});
    fs::remove_all(root_);
  }
  void write(const std::string& relative, const std::string& bytes) {
    fs::create_directories((root_ / relative).parent_path());
    std::ofstream(root_ / relative, std::ios::binary) << bytes;
  }
  fs::path root_;
};

TEST_F(AssetCheckTest, ImagesAreDecodedOrNamedWithTheirReason) {
  const std::string goodPng = fileBytes(FB_SOURCE_DIR "/fuzz/seeds/image/rgba_4x3.png");
  struct Case {
    const char* file;
    std::string bytes;
    const char* problem;  // the whole line; empty when the image decodes
  };
  // The first 40 bytes of the PNG hold the signature and the whole size header, 33 bytes together,
  // so a check of the header alone would accept the cut file.
  const Case cases[] = {
      {"art/c/good.svg", R"(<svg width="40" height="20"><rect width="10" height="10"/></svg>)", ""},
      {"art/c/good.png", goodPng, ""},
      {"art/c/cut_view.svg", R"(<svg width="40" viewBox=)",
       "art/c/cut_view.svg: not an SVG picture (the <svg> tag is cut off)"},
      {"art/c/empty.svg", "", "art/c/empty.svg: empty file"},
      {"art/c/garbage.svg", "\x01\x02garbage", "art/c/garbage.svg: not an SVG picture (no <svg> tag)"},
      {"art/c/empty_png.png", "", "art/c/empty_png.png: empty file"},
      // A header that passes, then pixel data cut off: only decoding finds it.
      {"art/c/cut_data.png", goodPng.substr(0, 40), "art/c/cut_data.png: cannot be decoded ("},
  };
  for (const auto& c : cases) write(c.file, c.bytes);
  for (const auto& c : cases) {
    // Drops the extension and the four characters of "art/", so art/c/good.svg becomes the asset
    // name c/good.
    const std::string name = fs::path(c.file).replace_extension().string().substr(4);
    const std::string problem = AssetCheck::imageProblem(Image(name));
    // Only the start is compared, because some expected texts stop at an open bracket and the
    // decoder's own words follow it.
    EXPECT_EQ(problem.substr(0, std::string(c.problem).size()), c.problem) << c.file;
    // An empty expected text matches any start, so this line is what makes a good image report no
    // problem at all.
    EXPECT_EQ(problem.empty(), std::string(c.problem).empty()) << c.file << ": " << problem;
  }
}

TEST_F(AssetCheckTest, ABrokenFontGivesTheRealReason) {
  const std::string font = fileBytes(FB_BUILD_ASSETS "/fonts/DejaVuSans-Bold.ttf");
  // Shows that the font was read and is long enough for the cut at 400 bytes to remove something.
  ASSERT_GT(font.size(), 1000u);
  struct Case {
    std::string bytes;
    const char* problem;
  };
  const Case cases[] = {
      {"", "fonts/DejaVuSans-Bold.ttf: empty file"},
      {"ab", "fonts/DejaVuSans-Bold.ttf: cut off (2 bytes)"},
      {"this is no font at all", "fonts/DejaVuSans-Bold.ttf: not a TrueType or OpenType font (no font signature)"},
      {font.substr(0, 400), "fonts/DejaVuSans-Bold.ttf: cut off or damaged ("},
  };
  for (const auto& c : cases) {
    write("fonts/DejaVuSans-Bold.ttf", c.bytes);
    std::string problem;
    TTF_Font* f = AssetCheck::openFont(20, problem);
    EXPECT_EQ(f, nullptr) << c.problem;
    // Frees a font that was opened against expectation, so a failed check does not also leak.
    if (f) TTF_CloseFont(f);
    EXPECT_EQ(problem.substr(0, std::string(c.problem).size()), c.problem);
  }
  fs::remove(root_ / "fonts/DejaVuSans-Bold.ttf");  // the game's own font
  std::string problem;
  // With the damaged copy deleted, the lookup reaches the built font behind it, so the earlier
  // failures must not stick.
  TTF_Font* f = AssetCheck::openFont(20, problem);
  EXPECT_NE(f, nullptr) << problem;
  if (f) TTF_CloseFont(f);
}

TEST_F(AssetCheckTest, SoundsAreDecoded) {
  write("sounds/c/not_wav.wav", "RIFF....WAVE but nothing after");
  EXPECT_EQ(AssetCheck::clipProblem(Clip("c/not_wav")), "sounds/c/not_wav.wav: not a PCM WAV sound");
  // This sound is not written by the test, so it is found in the built assets.
  EXPECT_EQ(AssetCheck::clipProblem(Clip("click")), "");
}

TEST_F(AssetCheckTest, TheContentCheckNamesEachBrokenFileOnce) {
  write("art/c/twice.svg", "not a picture");
  write("art/c/fine.svg", R"(<svg width="8" height="8"></svg>)");
  write("sounds/c/bad.wav", "not a sound");
  LoadResult a, b;
  a.images = {"c/fine", "c/twice"};
  // The same broken image is listed in both results but may appear only once in the answer.
  b.images = {"c/twice"};
  b.clips = {"c/bad", "click"};
  const std::vector<std::string> expected = {"art/c/twice.svg: not an SVG picture (no <svg> tag)",
                                             "sounds/c/bad.wav: not a PCM WAV sound"};
  // The whole list is compared, so the order counts too: the image comes before the sound, and the
  // good files add no line.
  EXPECT_EQ(AssetCheck::problems({a, b}), expected);
}

}  // namespace
}  // namespace fb
