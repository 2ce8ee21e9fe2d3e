/*
 * Tests the registry of pictures made at run time: putting, replacing, refusing and removing them,
 * and what the image size and header queries answer for them. A picture is put under a run-time
 * name with its pixels and a row pitch in bytes, then found again by the image's id. The registry
 * outlives each test, so the fixture hands out names and removes them all afterwards. Counts are
 * therefore compared with a value read earlier, not with a fixed number.
 */
#include "platform/core/runtime_images.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/image_info.hpp"

namespace fb {
namespace {

// The registry lives for the process: every test takes away the names it put.
class RuntimeImagesTest : public ::testing::Test {
 protected:
  // Also runs for names whose put was refused or that the test already removed; remove just
  // returns false for those.
  void TearDown() override {
    for (const Image& image : used_) RuntimeImages::get().remove(image);
  }
  // Tests must take their names from here, because a name made directly would stay in the registry
  // after the test.
  Image name(const std::string& n) {
    used_.push_back(RuntimeImages::named(n));
    return used_.back();
  }
  // A width x height picture of one colour, rows pitchPixels apart (the rest of a row 0).
  static std::vector<uint32_t> filled(int width, int height, int pitchPixels, uint32_t argb) {
    // The padding past the width stays 0, so copying it by mistake would show in the stored
    // pixels.
    std::vector<uint32_t> px(static_cast<size_t>(pitchPixels) * static_cast<size_t>(height), 0);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) px[static_cast<size_t>(y * pitchPixels + x)] = argb;
    return px;
  }
  std::vector<Image> used_;
};

TEST_F(RuntimeImagesTest, APictureIsCopiedRowByRowAndSizedLikeAFile) {
  const Image shot = name("shot");
  std::vector<uint32_t> px = filled(3, 2, 5, 0xFF102030u);
  // Rows are 5 pixels apart, so index 5 + 2 = 7 is column 2 of row 1.
  px[5 + 2] = 0xFFABCDEFu;  // last pixel of the second row
  std::string error;
  // The pitch is given in bytes: 5 pixels of 4 bytes are 20, although the picture is only 3 pixels
  // wide.
  ASSERT_TRUE(RuntimeImages::get().put(shot, 3, 2, px.data(), 5 * 4, error)) << error;
  const RuntimeImages::Picture* p = RuntimeImages::get().find(shot.id());
  ASSERT_NE(p, nullptr);
  // Six pixels are kept out of the ten passed in; the two padding pixels of each row are dropped.
  EXPECT_EQ(p->argb,
            (std::vector<uint32_t>{0xFF102030u, 0xFF102030u, 0xFF102030u, 0xFF102030u, 0xFF102030u, 0xFFABCDEFu}));
  EXPECT_EQ(imagePixelSize(shot), Vec2(3, 2));
  // World size is the pixel size divided by 100: 3 x 2 pixels become 0.03 x 0.02.
  EXPECT_EQ(imageWorldSize(shot), Vec2(0.03f, 0.02f));
  EXPECT_TRUE(imageHeader(shot).ok());
}

TEST_F(RuntimeImagesTest, ReplacingAPictureKeepsOneSlotAndItsMemory) {
  const Image shot = name("shot");
  std::string error;
  const std::vector<uint32_t> red = filled(4, 4, 4, 0xFFFF0000u);
  const std::vector<uint32_t> blue = filled(4, 4, 4, 0xFF0000FFu);
  ASSERT_TRUE(RuntimeImages::get().put(shot, 4, 4, red.data(), 16, error));
  const RuntimeImages::Picture* first = RuntimeImages::get().find(shot.id());
  ASSERT_NE(first, nullptr);
  // These values are copied out before the loop because first points into the registry, where the
  // following puts change what it shows.
  const uint32_t* memory = first->argb.data();
  const uint64_t version = first->version;
  const uint64_t changes = RuntimeImages::get().changes();
  const size_t kept = RuntimeImages::get().pictures().size();
  // Even rounds put red and odd ones blue, so the last round, 99, leaves blue.
  for (int i = 0; i < 100; ++i)
    ASSERT_TRUE(RuntimeImages::get().put(shot, 4, 4, (i % 2 ? blue : red).data(), 16, error));
  const RuntimeImages::Picture* now = RuntimeImages::get().find(shot.id());
  EXPECT_EQ(RuntimeImages::get().pictures().size(), kept);
  EXPECT_EQ(now->argb.data(), memory) << "the same size reuses the pixels' memory";
  EXPECT_EQ(now->argb.front(), 0xFF0000FFu) << "the last put, blue";
  EXPECT_NE(now->version, version);
  // Every put counts as a change, including one that brings the same size.
  EXPECT_EQ(RuntimeImages::get().changes(), changes + 100);

  // Another size is the picture's new size.
  const std::vector<uint32_t> wide = filled(8, 2, 8, 0xFF00FF00u);
  ASSERT_TRUE(RuntimeImages::get().put(shot, 8, 2, wide.data(), 32, error));
  EXPECT_EQ(imagePixelSize(shot), Vec2(8, 2));
  // 8 x 2 holds 16 pixels just as 4 x 4 did, so the size check above is what proves the new shape.
  EXPECT_EQ(RuntimeImages::get().find(shot.id())->argb.size(), 16u);
}

TEST_F(RuntimeImagesTest, RefusesWhatItCannotKeep) {
  const std::vector<uint32_t> px = filled(4, 4, 4, 0xFFFFFFFFu);
  struct Case {
    const char* what;
    Image image;
    int width, height, pitchBytes;
    const uint32_t* pixels;
  };
  const Image ok = name("ok");
  // Each row breaks one rule and is otherwise valid. In the last, 12 bytes hold 3 pixels, too few
  // for a width of 4.
  const Case cases[] = {
      {"a file's name", Image("recipe/jug"), 4, 4, 16, px.data()},
      {"no name", Image(), 4, 4, 16, px.data()},
      {"no pixels", ok, 4, 4, 16, nullptr},
      {"no width", ok, 0, 4, 16, px.data()},
      {"past the largest side", ok, 4097, 1, 4097 * 4, px.data()},
      {"rows shorter than the width", ok, 4, 4, 12, px.data()},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(RuntimeImages::get().put(c.image, c.width, c.height, c.pixels, c.pitchBytes, error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
    EXPECT_EQ(RuntimeImages::get().find(c.image.id()), nullptr) << c.what;
  }
  EXPECT_EQ(imagePixelSize(Image("recipe/jug")), Vec2(0, 0)) << "a file's name is never given a run-time size";

  // Names are bounded: one more than kMaxImages is refused, a kept one can still be replaced.
  std::string error;
  // Starts from the number already kept, so the loop fills exactly the free places.
  for (size_t i = RuntimeImages::get().pictures().size(); i < RuntimeImages::kMaxImages; ++i)
    ASSERT_TRUE(RuntimeImages::get().put(name("n" + std::to_string(i)), 4, 4, px.data(), 16, error)) << error;
  EXPECT_FALSE(RuntimeImages::get().put(name("one-more"), 4, 4, px.data(), 16, error));
  EXPECT_EQ(RuntimeImages::get().pictures().size(), RuntimeImages::kMaxImages);
  // used_[0] is "ok", which was never kept; used_[1] is the first name put by the loop. Replacing
  // it needs no free place, so it works in a full registry.
  EXPECT_TRUE(RuntimeImages::get().put(used_[1], 4, 4, px.data(), 16, error)) << error;
}

TEST_F(RuntimeImagesTest, ARemovedPictureLeavesNothingBehind) {
  const Image shot = name("shot");
  const std::vector<uint32_t> px = filled(4, 4, 4, 0xFFFFFFFFu);
  std::string error;
  const size_t before = RuntimeImages::get().pictures().size();
  ASSERT_TRUE(RuntimeImages::get().put(shot, 4, 4, px.data(), 16, error));
  const uint64_t changes = RuntimeImages::get().changes();
  EXPECT_TRUE(RuntimeImages::get().remove(shot));
  EXPECT_EQ(RuntimeImages::get().find(shot.id()), nullptr);
  EXPECT_EQ(RuntimeImages::get().pictures().size(), before);
  EXPECT_EQ(RuntimeImages::get().changes(), changes + 1);
  EXPECT_EQ(imagePixelSize(shot), Vec2(0, 0));
  EXPECT_FALSE(imageHeader(shot).ok());
  EXPECT_FALSE(RuntimeImages::get().remove(shot));
  // Removing a name that is not there returns false and must not count as a change.
  EXPECT_EQ(RuntimeImages::get().changes(), changes + 1);
}

TEST(RuntimeImageNames, AreNoAssetNames) {
  const Image image = RuntimeImages::named("photo");
  EXPECT_EQ(image.path(), "run-time:photo");
  EXPECT_TRUE(RuntimeImages::isRuntimeName(image.path()));
  EXPECT_FALSE(RuntimeImages::isRuntimeName("recipe/deco/flash"));
}

}  // namespace
}  // namespace fb
