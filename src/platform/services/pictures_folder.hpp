#pragma once
// Where the desktop saves pictures: the user's pictures folder from the XDG user-dirs
// setting (~/.config/user-dirs.dirs, line XDG_PICTURES_DIR="$HOME/Pictures"), with $HOME
// expanded by hand, never by a shell.
#include <optional>
#include <string>
#include <string_view>

namespace fb {

/// The pictures folder named in the text of a user-dirs.dirs file, "$HOME" or "${HOME}"
/// at its start replaced by home; nothing when the line is absent, not quoted, empty,
/// relative, or names the home folder itself (user-dirs' way of saying "not set").
std::optional<std::string> picturesFolderFrom(std::string_view userDirs, std::string_view home);

/// The desktop's pictures folder when it is set and exists ($XDG_CONFIG_HOME or
/// ~/.config, user-dirs.dirs); nothing otherwise.
std::optional<std::string> desktopPicturesFolder();

}  // namespace fb
