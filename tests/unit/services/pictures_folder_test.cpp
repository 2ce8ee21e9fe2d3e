/*
 * Checks how the pictures folder is read out of the text of a user-dirs file, with the home folder
 * passed in, so neither the disk nor the environment has to be set up. A result is an absolute
 * path or nothing.
 */
#include "platform/services/pictures_folder.hpp"

#include <gtest/gtest.h>

namespace fb {
namespace {

TEST(PicturesFolder, ReadsTheUserDirsLineAndExpandsHomeByHand) {
  struct Case {
    const char* text;
    const char* home;
    const char* expected;  // nullptr: none
  };
  // The accepted rows fix the details: spaces around the name and value are skipped, a trailing
  // slash is dropped, an escaped quote is unescaped, and of two assignments the last wins (b, not
  // a). A value without quotes gives none, and so does $HOME when home is empty.
  const Case cases[] = {
      {"XDG_PICTURES_DIR=\"$HOME/Pictures\"\n", "/home/ann", "/home/ann/Pictures"},
      {"XDG_PICTURES_DIR=\"${HOME}/Bilder/\"", "/home/ann", "/home/ann/Bilder"},
      {"# comment\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n  XDG_PICTURES_DIR = \"/data/pics\"  \r\n", "/home/ann",
       "/data/pics"},
      {"XDG_PICTURES_DIR=\"$HOME/My\\\"Pics\"\n", "/home/ann", "/home/ann/My\"Pics"},
      {"XDG_PICTURES_DIR=\"$HOME/a\"\nXDG_PICTURES_DIR=\"$HOME/b\"\n", "/home/ann", "/home/ann/b"},
      // A shell would run this; here it is only a name, and a relative one at that.
      {"XDG_PICTURES_DIR=\"$(rm -rf ~)/x\"", "/home/ann", nullptr},
      {"XDG_PICTURES_DIR=\"$HOME/\"", "/home/ann", nullptr},  // the home folder: not set
      {"XDG_PICTURES_DIR=$HOME/Pictures", "/home/ann", nullptr},
      {"XDG_PICTURES_DIR=\"\"", "/home/ann", nullptr},
      {"XDG_PICTURES_DIR=\"$HOME/Pictures\"", "", nullptr},
      {"XDG_MUSIC_DIR=\"$HOME/Music\"", "/home/ann", nullptr},
      {"", "/home/ann", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto folder = picturesFolderFrom(c.text, c.home);
    if (c.expected) {
      ASSERT_TRUE(folder.has_value());
      EXPECT_EQ(*folder, c.expected);
    } else {
      EXPECT_FALSE(folder.has_value()) << *folder;
    }
  }
}

}  // namespace
}  // namespace fb
