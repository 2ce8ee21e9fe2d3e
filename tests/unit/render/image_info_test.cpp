/*
 * Writes small SVG and PNG files into a temporary asset root and checks the size, or the reason
 * for refusal, that comes back for each. Files are read by path, by asset name without folder or
 * extension, and as bare text handed to the SVG sniffer. All lookups by name go through the one
 * shared Assets object, so the fixture points it at the temporary folder before each test and
 * clears it afterwards.
 */
#include "platform/core/image_info.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/core/assets.hpp"
#include "platform/core/log.hpp"

namespace fb {
namespace {

namespace fs = std::filesystem;

class ImageInfoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's folder.
    root_ = fs::temp_directory_path() / ("fb_image_info_" + std::to_string(::getpid()));
    fs::create_directories(root_ / "art" / "t");
    Assets::get().setRoots({root_});
  }
  void TearDown() override {
    // The shared roots are cleared before the folder goes, so that no later lookup points at
    // deleted files.
    Assets::get().setRoots({});
    fs::remove_all(root_);
  }
  // The folder must already exist, since the stream does not create one. The temporary stream
  // closes at the end of the statement, so the bytes are on disk before the caller reads them.
  void write(const std::string& name, const std::string& bytes) {
    std::ofstream(root_ / "art" / name, std::ios::binary) << bytes;
  }
  fs::path root_;
};

TEST_F(ImageInfoTest, ReadsSvgSizeFromItsRootElement) {
  struct Case {
    const char* name;
    const char* svg;
    Vec2 pixels;
  };
  // A percentage gives no pixel size, so 100% by 100% falls back to the viewBox and yields 64x32.
  // The viewBox numbers may be split by spaces or commas, and a px suffix or single quotes change
  // nothing.
  const Case cases[] = {
      {"t/plain", R"(<svg xmlns="http://www.w3.org/2000/svg" width="150" height="80"></svg>)", {150, 80}},
      {"t/px",
       R"(<?xml version="1.0"?><svg width='250px'
           height='40.5px' viewBox="0 0 10 10"></svg>)",
       {250, 40.5f}},
      {"t/viewbox", R"(<svg viewBox="0 0 320 200" xmlns="http://www.w3.org/2000/svg"></svg>)", {320, 200}},
      {"t/percent", R"(<svg width="100%" height="100%" viewBox="0,0,64,32"></svg>)", {64, 32}},
      {"t/garbage", "not an svg at all", {0, 0}},
  };
  for (const auto& c : cases) {
    write(std::string(c.name) + ".svg", c.svg);
    const Vec2 px = imagePixelSize(Image(c.name));
    EXPECT_FLOAT_EQ(px.x, c.pixels.x) << c.name;
    EXPECT_FLOAT_EQ(px.y, c.pixels.y) << c.name;
    // One world unit is 100 pixels, so the 150 pixel wide picture is 1.5 units wide.
    EXPECT_FLOAT_EQ(imageWorldSize(Image(c.name)).x, c.pixels.x / 100.0f) << c.name;
  }
}

TEST_F(ImageInfoTest, ReadsPngSizeFromItsHeader) {
  // Signature, then the IHDR chunk: length, type, width 300, height 7.
  const unsigned char png[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13, 'I', 'H', 'D',
                               'R',  0,   0,   1,   44,   0,    0,    0,    7, 8, 6, 0,  0,   0};
  // The explicit length keeps the zero bytes, where a plain C string would end at the first one.
  // The width is big-endian: 0, 0, 1, 44 is 256 + 44 = 300. Pixel data is not needed for the size.
  write("t/photo.png", std::string(reinterpret_cast<const char*>(png), sizeof png));
  const Vec2 px = imagePixelSize(Image("t/photo"));
  EXPECT_FLOAT_EQ(px.x, 300);
  EXPECT_FLOAT_EQ(px.y, 7);
}

TEST_F(ImageInfoTest, BrokenPicturesAreRefusedWithTheirReason) {
  const std::string bg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="150" height="80"><rect/></svg>)";
  const std::string png = "\x89PNG\r\n\x1a\n";
  // Builds a header from the low two bytes of each dimension, high byte first: 0x27, 0x10 is 39 *
  // 256 + 16 = 10000. The lengths passed to std::string keep the embedded zeros.
  auto ihdr = [&](unsigned char w0, unsigned char w1, unsigned char h0, unsigned char h1) {
    return png + std::string("\0\0\0\x0dIHDR\0\0", 10) + char(w0) + char(w1) + std::string("\0\0", 2) + char(h0) +
           char(h1) + std::string("\x08\x06\0\0\0", 5);
  };
  // 9 * 1048576 = 9437184 spaces. With the 77 bytes of bg in front, the file has the 9437261 bytes
  // named in the expected message.
  const std::string nineMiB(9u << 20, ' ');
  struct Case {
    const char* name;
    std::string bytes;
    const char* problem;  // empty: drawn
    Vec2 pixels;
  };
  // The accepted cases mark the edges: exactly 4096 passes while 4096.5 is refused and reported
  // rounded up to 4097. A tag inside a comment, or one that merely starts with "svg", must not be
  // taken for the root, and the root may start beyond the first 8 KiB.
  const Case cases[] = {
      {"b/cut_after_viewbox.svg",
       R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox=)",
       "not an SVG picture (the <svg> tag is cut off)",
       {0, 0}},
      {"b/closed_after_viewbox.svg",
       "<svg viewBox=></svg>",
       "no picture size (the <svg> tag needs width and height, or a viewBox)",
       {0, 0}},
      {"b/empty.svg", "", "empty file", {0, 0}},
      {"b/garbage.svg", "GIF89a\x01\x02 not a picture", "not an SVG picture (no <svg> tag)", {0, 0}},
      {"b/cut_body.svg", bg.substr(0, bg.size() - 10), "not an SVG picture (cut off: no </svg> end tag)", {0, 0}},
      {"b/zero_byte.svg",
       std::string("<svg width=\"1\"") + '\0' + " height=\"1\"></svg>",
       "not an SVG picture (holds a zero byte)",
       {0, 0}},
      {"b/after_8k.svg", "<?xml version=\"1.0\"?>\n<!-- " + std::string(9000, 'm') + " -->\n" + bg, "", {150, 80}},
      {"b/tag_in_comment.svg", "<!-- <svg width=\"1\" height=\"1\"> -->" + bg, "", {150, 80}},
      {"b/svgfont.svg", "<svgfoo width=\"1\" height=\"1\">" + bg, "", {150, 80}},
      {"b/no_size.svg", "<svg></svg>", "no picture size (the <svg> tag needs width and height, or a viewBox)", {0, 0}},
      {"b/zero_size.svg",
       R"(<svg width="0" height="5"/>)",
       "no picture size (width and height must be above 0)",
       {0, 0}},
      {"b/largest.svg", R"(<svg width="4096" height="4096"/>)", "", {4096, 4096}},
      {"b/wide.svg", R"(<svg width="4096.5" height="10"/>)", "4097x10 pixels, larger than the 4096x4096 limit", {0, 0}},
      {"b/oversize_file.svg", bg + nineMiB, "9437261 bytes, larger than the 8 MiB limit", {0, 0}},
      {"b/empty_png.png", "", "empty file", {0, 0}},
      {"b/garbage_png.png", "not a png, just text", "not a PNG picture (no PNG signature)", {0, 0}},
      {"b/cut.png", png + "\0\0\0", "not a PNG picture (cut off before its size)", {0, 0}},
      {"b/huge.png", ihdr(0x27, 0x10, 0x27, 0x10), "10000x10000 pixels, larger than the 4096x4096 limit", {0, 0}},
      {"b/zero.png", ihdr(0, 0, 0, 5), "no picture size (width and height must be above 0)", {0, 0}},
      {"b/small.png", ihdr(1, 0, 0, 3), "", {256, 3}},
  };
  // SetUp makes only art/t, and write() needs the folder to be there.
  fs::create_directories(root_ / "art" / "b");
  for (const auto& c : cases) {
    write(c.name, c.bytes);
    const ImageHeader h = readImageHeader(root_ / "art" / c.name);
    EXPECT_EQ(h.problem, c.problem) << c.name;
    EXPECT_EQ(h.pixels, c.pixels) << c.name;
    // Without its extension the path is an asset name, such as b/small, so the same file is also
    // found through the roots and must give the same answer.
    const std::string stem = fs::path(c.name).replace_extension().string();
    EXPECT_EQ(imageHeader(Image(stem)).problem, c.problem) << c.name;
    EXPECT_EQ(imagePixelSize(Image(stem)), c.pixels) << c.name;
  }
}

TEST_F(ImageInfoTest, SniffingReadsNoFurtherThanTheText) {
  // Every prefix of a tag is a complete text of its own: the sanitizers catch a read past it.
  const std::string tag = R"(<svg width="5px" height='7' viewBox="0 0 5 7">)";
  for (size_t n = 0; n <= tag.size(); ++n) {
    const std::string text = tag.substr(0, n);
    const ImageHeader h = sniffSvg(text);
    // Even the last round, which holds the whole opening tag with both sizes, is refused because
    // the end tag is absent.
    EXPECT_FALSE(h.ok()) << text;
  }
  EXPECT_EQ(sniffSvg(tag + "</svg>").pixels, Vec2(5, 7));
}

TEST_F(ImageInfoTest, ABrokenImageIsLoggedOncePerFile) {
  write("t/broken_once.svg", "no picture here");
  Log::clear();
  // The repeat inside one call and the repeat in a later call must both stay silent. The file name
  // is used by no other test here, so no earlier report can hide the first line.
  reportImageProblems({"t/broken_once", "t/broken_once"});
  reportImageProblems({"t/broken_once"});
  const std::string line = "art/t/broken_once.svg: not an SVG picture (no <svg> tag)";
  EXPECT_EQ(std::count(Log::lines().begin(), Log::lines().end(), line), 1);
}

TEST_F(ImageInfoTest, MissingOrEmptyImageHasNoSize) {
  EXPECT_EQ(imageWorldSize(Image("t/none")), Vec2(0, 0));
  EXPECT_EQ(imageWorldSize(Image()), Vec2(0, 0));
}

}  // namespace
}  // namespace fb
