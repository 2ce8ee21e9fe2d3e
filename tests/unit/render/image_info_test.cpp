#include "platform/render/image_info.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/core/assets.hpp"

namespace fb {
namespace {

namespace fs = std::filesystem;

class ImageInfoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("fb_image_info_" + std::to_string(::getpid()));
    fs::create_directories(root_ / "art" / "t");
    Assets::get().setRoots({root_});
  }
  void TearDown() override {
    Assets::get().setRoots({});
    fs::remove_all(root_);
  }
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
    EXPECT_FLOAT_EQ(imageWorldSize(Image(c.name)).x, c.pixels.x / 100.0f) << c.name;
  }
}

TEST_F(ImageInfoTest, ReadsPngSizeFromItsHeader) {
  // Signature, then the IHDR chunk: length, type, width 300, height 7.
  const unsigned char png[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13, 'I', 'H', 'D',
                               'R',  0,   0,   1,   44,   0,    0,    0,    7, 8, 6, 0,  0,   0};
  write("t/photo.png", std::string(reinterpret_cast<const char*>(png), sizeof png));
  const Vec2 px = imagePixelSize(Image("t/photo"));
  EXPECT_FLOAT_EQ(px.x, 300);
  EXPECT_FLOAT_EQ(px.y, 7);
}

TEST_F(ImageInfoTest, MissingOrEmptyImageHasNoSize) {
  EXPECT_EQ(imageWorldSize(Image("t/none")), Vec2(0, 0));
  EXPECT_EQ(imageWorldSize(Image()), Vec2(0, 0));
}

}  // namespace
}  // namespace fb
