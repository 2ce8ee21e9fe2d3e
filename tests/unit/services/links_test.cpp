/*
 * Checks that percent-encoding leaves unreserved characters alone and that buildLink puts the
 * encoded identifier into a named form.
 */
#include "platform/services/links.hpp"

#include <gtest/gtest.h>

#include "support/engine_fixture.hpp"

namespace fb {
namespace {

TEST(Links, PercentEncodingEscapesAllButUnreserved) {
  struct Case {
    const char* in;
    const char* out;
  };
  // Escaping goes byte by byte: the two UTF-8 bytes of one accented letter become two escapes,
  // %C3%A9.
  const Case cases[] = {{"com.fruitblend.smoothie", "com.fruitblend.smoothie"},
                        {"a b&c=d", "a%20b%26c%3Dd"},
                        {"x/y?z#", "x%2Fy%3Fz%23"},
                        {"~-_.", "~-_."},
                        {"\xC3\xA9", "%C3%A9"}};
  for (const auto& c : cases) EXPECT_EQ(percentEncode(c.in), c.out);
}

using test::EngineTest;

TEST_F(EngineTest, LinkFormsTakeTheEncodedIdentifier) {
  EXPECT_EQ(buildLink("store", "org.example.fixture app"), "https://store.example/details?id=org.example.fixture%20app");
  // An unknown form throws instead of giving an empty link.
  EXPECT_THROW((void)buildLink("nosuchform", "x"), Missing);
}

}  // namespace
}  // namespace fb
