#include "platform/render/screenshot.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/render/view.hpp"
#include "platform/sdl/software_target.hpp"
#include "support/engine_fixture.hpp"

namespace fb {
namespace {

namespace fs = std::filesystem;

struct Rgb {
  int r, g, b;
};

Rgb rgb(uint32_t rgba) {
  return {static_cast<int>(rgba >> 24), static_cast<int>(rgba >> 16 & 0xFF), static_cast<int>(rgba >> 8 & 0xFF)};
}

bool near(Rgb a, Rgb b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// The demo scene drawn headless: colours sampled where the scene file puts things.
class DemoScreenshot : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Assets::get().setRoots({FB_BUILD_ASSETS});
    std::string error;
    auto manifest = loadManifest(FB_BUILD_ASSETS "/game.json", error);
    ASSERT_TRUE(manifest) << error;
    SceneManager::get().setManifest(*manifest);
    ASSERT_TRUE(enter("demo"));
    // The burst flies over the tinted cup; the fountain's sparkles stay clear of the
    // sampled sprites for the first 20 frames.
    scene().findAny("burst")->setActive(false);
    frames(20);
    path_ = fs::temp_directory_path() / ("fb_demo_shot_" + std::to_string(::getpid()) + ".png");
    std::string why;
    ASSERT_TRUE(saveScreenshot(path_.string(), why)) << why;
  }
  void TearDown() override {
    fs::remove(path_);
    EngineTest::TearDown();
  }
  // Colour at a world point, offset in world units from an object.
  Rgb at(const char* object, float dx = 0, float dy = 0) {
    const Vec3 p = scene().findAny(object)->position() + Vec3{dx, dy, 0};
    const Vec2 px = view_.toPixels(p);
    return rgb(SoftwareTarget::get().pixel(static_cast<int>(px.x), static_cast<int>(px.y)));
  }
  int countIn(Vec3 centre, float halfW, float halfH, bool (*match)(Rgb)) {
    const Vec2 a = view_.toPixels(centre + Vec3{-halfW, halfH, 0});
    const Vec2 b = view_.toPixels(centre + Vec3{halfW, -halfH, 0});
    int n = 0;
    for (int y = static_cast<int>(a.y); y < static_cast<int>(b.y); ++y) {
      for (int x = static_cast<int>(a.x); x < static_cast<int>(b.x); ++x) {
        if (match(rgb(SoftwareTarget::get().pixel(x, y)))) ++n;
      }
    }
    return n;
  }
  View view_ = View::letterbox(540, 960);
  fs::path path_;
};

TEST_F(DemoScreenshot, WritesAPngOfTheFrame) {
  ASSERT_TRUE(fs::exists(path_));
  EXPECT_GT(fs::file_size(path_), 10000u);
}

TEST_F(DemoScreenshot, SpritesShowTheirColoursTintsAndAlpha) {
  const Rgb sky{143, 211, 244};
  struct Case {
    const char* object;
    Rgb expected;
    int tolerance;
  };
  const Case cases[] = {
      {"mango", {0xFF, 0xB6, 0x27}, 6},
      {"cup_white", {255, 255, 255}, 4},
      {"cup_tinted", {255, 112, 168}, 6},  // white times [1, 0.44, 0.66]
      // [0.45, 0.72, 1] at alpha 0.55 over the sky.
      {"cup_clear",
       {static_cast<int>(0.55 * 115 + 0.45 * sky.r), static_cast<int>(0.55 * 184 + 0.45 * sky.g),
        static_cast<int>(0.55 * 255 + 0.45 * sky.b)},
       8},
  };
  for (const auto& c : cases) {
    const Rgb got = at(c.object);
    EXPECT_TRUE(near(got, c.expected, c.tolerance))
        << c.object << ": " << got.r << " " << got.g << " " << got.b << " expected " << c.expected.r << " "
        << c.expected.g << " " << c.expected.b;
  }
}

TEST_F(DemoScreenshot, FlipXMirrorsTheSprite) {
  // Above the shaft, the arrow head is only on the side it points to.
  const Rgb orange{0xFF, 0x7A, 0x45};
  EXPECT_TRUE(near(at("arrow", 0.16f, 0.26f), orange, 10));
  EXPECT_FALSE(near(at("arrow", -0.16f, 0.26f), orange, 40));
  EXPECT_TRUE(near(at("arrow_flipped", -0.16f, 0.26f), orange, 10));
  EXPECT_FALSE(near(at("arrow_flipped", 0.16f, 0.26f), orange, 40));
}

TEST_F(DemoScreenshot, TextAndParticlesAreDrawn) {
  const int ink = countIn(scene().findAny("title")->position(), 1.6f, 0.3f, [](Rgb c) {
    return near(c, {0x3B, 0x2A, 0x4A}, 30);
  });
  EXPECT_GT(ink, 1500);  // the letters of "fruitblend" at 0.62 units
  // Yellow sparkles above the fountain: nothing else there is yellow.
  const int sparkles = countIn(scene().findAny("fountain")->position() + Vec3{0, 0.6f, 0}, 0.5f, 0.6f,
                               [](Rgb c) { return c.r > 200 && c.g > 140 && c.b < 150; });
  EXPECT_GT(sparkles, 20);
}

TEST_F(DemoScreenshot, ATallerWindowDrawsTheSameViewWithTheBackdropAboveAndBelow) {
  const Rgb mango = at("mango");
  Camera::setWindowSize(540, 1170);
  std::string why;
  ASSERT_TRUE(saveScreenshot(path_.string(), why)) << why;
  view_ = View::letterbox(540, 1170);
  EXPECT_EQ(view_.viewport.y, 105);
  EXPECT_TRUE(near(at("mango"), mango, 2));
  // Above and below the 9:16 area the backdrop goes on: its sky band at the top, the
  // wallpaper at the bottom.
  const Rgb topOfView = rgb(SoftwareTarget::get().pixel(20, 106));
  EXPECT_TRUE(near(rgb(SoftwareTarget::get().pixel(20, 50)), topOfView, 2)) << "above the 9:16 area";
  EXPECT_TRUE(near(rgb(SoftwareTarget::get().pixel(20, 1)), topOfView, 2)) << "at the window's top";
  const Rgb bottomOfView = rgb(SoftwareTarget::get().pixel(250, 1063));
  EXPECT_TRUE(near(rgb(SoftwareTarget::get().pixel(250, 1168)), bottomOfView, 2)) << "at the window's bottom";
  EXPECT_EQ(SoftwareTarget::get().pixel(539, 1169) != 0, true) << "the surface has the window's size";
  EXPECT_EQ(SoftwareTarget::get().pixel(539, 1170), 0u) << "and no more";
  Camera::setWindowSize(540, 960);
}

}  // namespace
}  // namespace fb
