/*
 * Builds the manual page as one roff string. The hand-written sections are constants that are roff
 * already, while the synopsis and option sections are generated on each call from synopsisLines()
 * and optionHelp(), with their words passed through roffEscaped. manualPage joins the pieces in
 * page order. The code here keeps no state between calls.
 */
#include "app/manual_page.hpp"

#include "app/options.hpp"

namespace fb {
namespace {

// What only the manual says: how the game is played, where its files are, what its exit
// statuses mean. Each entry is roff already.
constexpr std::string_view kHeader =
    ".TH FRUITBLEND 6 \"\" \"fruitblend\" \"Games\"\n"
    ".SH NAME\n"
    "fruitblend \\- portrait casual game: make a fruit drink, or play a throwing minigame\n";

// The backslashes are doubled for C++, so roff sees \-\-headless. These constants must not go
// through roffEscaped: it would turn each backslash into \e and disarm the leading dots, and the
// requests would print as text.
constexpr std::string_view kDescription =
    ".SH DESCRIPTION\n"
    "Fruit Blend is a portrait 2D casual game. On the drink road you pick a fruit, fill and\n"
    "mix a bowl, pour it into the blender, choose a glass and a pattern, dress the drink\n"
    "with a background, straw, topping and sticker and sip it through the straw; the camera\n"
    "button saves the drink as a picture. The second road is a throwing minigame: tap to\n"
    "throw items into a turning board without hitting the ones already in it.\n"
    ".PP\n"
    "The mouse or a touch screen is the pointer.\n"
    ".B Escape\n"
    "is the back button (in the main menu it opens the exit dialog),\n"
    ".B F11\n"
    "toggles fullscreen, and closing the window quits.\n"
    ".PP\n"
    "With\n"
    ".B \\-\\-headless\n"
    "or\n"
    ".B \\-\\-script\n"
    "the game runs without a window or sound, a fixed frame of 1/60 s at a time, for tests\n"
    "and screenshots.\n";

// Playing without a pointer: the keys and pad buttons move a focus ring over the controls.
constexpr std::string_view kAccessibility =
    ".SH ACCESSIBILITY\n"
    "Every screen plays without a pointer, with the keyboard or a game pad: a ring shows\n"
    "the control that has the focus, and pressing it does what a tap on it does.\n"
    ".TP\n"
    ".BR \"Arrow keys\" \", \" Tab \", \" Shift+Tab\n"
    "Move the focus to the next control in that direction, or to the next or previous one\n"
    "in reading order.\n"
    ".TP\n"
    ".BR Enter \" or \" Space\n"
    "Press the control that has the focus; held, they hold it (the straw, a pour).\n"
    ".TP\n"
    ".B Escape\n"
    "Back, as the back button.\n"
    ".TP\n"
    ".B P\n"
    "Pause.\n"
    ".TP\n"
    ".B F11\n"
    "Fullscreen on or off.\n"
    ".TP\n"
    "Game pad\n"
    "The D\\-pad moves the focus and the shoulder buttons move it to the next or previous\n"
    "control;\n"
    ".B A\n"
    "presses,\n"
    ".B B\n"
    "goes back and\n"
    ".B Start\n"
    "pauses.\n"
    ".PP\n"
    "In a browser the page names the game to a screen reader and reads out each screen's\n"
    "title, the hints, the messages and the score at the end of the minigame.\n";

constexpr std::string_view kFiles =
    ".SH FILES\n"
    ".TP\n"
    ".I /usr/share/fruitblend/assets/\n"
    "The game's scenes, pictures, sounds and font. The game looks for them in\n"
    ".I assets/\n"
    "beside the program, then in\n"
    ".I ../share/fruitblend/assets/\n"
    "from the program's folder.\n"
    ".TP\n"
    ".I ~/.local/share/fruitblend/fruitblend/store.txt\n"
    "The saved counters: the sound and music switches, the minigame's best score, the\n"
    "number of the last picture and the like\n"
    "(under\n"
    ".B $XDG_DATA_HOME\n"
    "when that is set), or in the folder given with\n"
    ".BR \\-\\-prefs .\n"
    "A second game on the same folder keeps its changes in memory.\n"
    ".TP\n"
    ".I drink\\-N.png\n"
    "Saved drinks, in the pictures folder of\n"
    ".I ~/.config/user\\-dirs.dirs\n"
    "(XDG_PICTURES_DIR), or in the folder of the saved counters without one.\n";

// Written by hand, unlike the options, so a change of the exit codes has to be repeated here.
constexpr std::string_view kExitStatus =
    ".SH \"EXIT STATUS\"\n"
    ".TP\n"
    ".B 0\n"
    "The game ended normally, the scenario passed, or the content check found no error.\n"
    ".TP\n"
    ".B 1\n"
    "The game could not run (no assets, no display, a scene that cannot be entered), a\n"
    "scenario failed, or the content check found errors.\n"
    ".TP\n"
    ".B 2\n"
    "The command line was wrong: an unknown option, a missing or bad value, an unknown\n"
    "scene, a script that cannot be read, or a\n"
    ".B \\-\\-prefs\n"
    "or\n"
    ".B \\-\\-screenshots\n"
    "folder that cannot be used.\n";

// Each form becomes a bold program name with its escaped text on the next source line. A newline
// inside a form only starts another source line, which roff fills into the same paragraph.
std::string synopsis() {
  std::string text = ".SH SYNOPSIS\n";
  bool first = true;
  for (std::string_view line : synopsisLines()) {
    // Goes between forms only; without the break roff would run them together in one paragraph.
    if (!first) text += ".br\n";
    first = false;
    text += ".B fruitblend\n" + roffEscaped(line) + "\n";
  }
  return text;
}

// A .TP request takes the line after it as the tag and what follows as the indented body, so the
// order of these lines matters. For --script they are .TP, then .B \-\-script \fIFILE\fR, then the
// help text.
std::string options() {
  std::string text = ".SH OPTIONS\n";
  for (const auto& o : optionHelp()) {
    text += ".TP\n.B " + roffEscaped(o.name);
    if (!o.value.empty()) text += " \\fI" + roffEscaped(o.value) + "\\fR";
    text += "\n" + roffEscaped(o.text) + "\n";
  }
  return text;
}

}  // namespace

std::string roffEscaped(std::string_view text) {
  std::string out;
  bool lineStart = true;
  for (char c : text) {
    // \& prints nothing but keeps the dot or quote from standing first on the line. The test comes
    // before lineStart is updated, so the flag still tells whether the character before c was a
    // newline.
    if (lineStart && (c == '.' || c == '\'')) out += "\\&";
    lineStart = c == '\n';
    if (c == '-') {
      out += "\\-";
    } else if (c == '\\') {
      // A bare backslash would start an escape with the character after it.
      out += "\\e";
    } else {
      out += c;
    }
  }
  return out;
}

// Each piece ends in a newline, and the next relies on it: .SH is a request only at the start of a
// line.
std::string manualPage() {
  std::string page(kHeader);
  page += synopsis();
  page += kDescription;
  page += options();
  page += kAccessibility;
  page += kFiles;
  page += kExitStatus;
  return page;
}

}  // namespace fb
