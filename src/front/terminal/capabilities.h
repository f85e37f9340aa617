#pragma once

#include <string>

#include "front/monitor/look.h"

namespace orv::terminal {

// The environment values that decide how the screen is shown. An unset variable and an
// empty one are both the empty string.
struct TerminalEnvironment {
  std::string term;
  std::string colorterm;
  std::string no_color;
  std::string lc_all;
  std::string lc_ctype;
  std::string lang;
  std::string sty;   // set inside GNU screen
  std::string tmux;  // set inside tmux
};

struct TerminalSize {
  int rows = 25;
  int columns = 80;
};

// What the user asked for with --color: colour as the terminal allows, colour escapes
// even where the output is no terminal, or no colour at all.
enum class ColorChoice { automatic, always, never };

enum class DisplayStyle {
  plain,       // a pipe, a file or a dumb terminal: text only, no escape sequences
  monochrome,  // normal, bright and reverse video only
  ansi16,      // the 16 ANSI colours
  ansi256,     // the 256-colour palette's entries nearest to the monitor's colours
  truecolor,   // the monitor's colours as exact RGB
};

struct TerminalCapabilities {
  DisplayStyle style = DisplayStyle::plain;
  bool utf8 = true;  // false: code page 437 falls back to ASCII
  TerminalSize size;
  // An erase (ECH) fills with the current background colour; where it fills with the
  // terminal's own background instead, blanks in colour are written as spaces.
  bool erase_fills_background = true;
  // The terminal is known to erase characters (ECH); elsewhere blanks are written as spaces.
  bool erase_characters = true;
  // The machine's monitor, which the screen is shown as.
  MonitorKind monitor = MONITOR_COLOUR;
  // The output is a terminal whose cursor can be moved. Not so for colour asked for into a
  // pipe or a file (less -R, a saved copy), or on a dumb terminal: the rows are then
  // written as coloured text, line after line.
  bool cursor_control = true;
};

// The variables above as the process sees them.
TerminalEnvironment read_terminal_environment();

// A terminal that cannot show colour: NO_COLOR set, or a TERM without colour capability;
// a choice other than automatic decides instead.
bool is_monochrome(const TerminalEnvironment& environment,
                   ColorChoice color = ColorChoice::automatic);

// The character set of the locale (LC_ALL, else LC_CTYPE, else LANG) is UTF-8.
bool locale_is_utf8(const TerminalEnvironment& environment);

// An erase fills with the current background colour. Not so inside GNU screen, which
// erases with the terminal's own background: STY is set, or TERM names screen without
// TMUX (tmux uses the same names, and erases in the current colour).
bool erase_fills_background(const TerminalEnvironment& environment);

// The terminal erases characters (ECH): TERM names a family known to (xterm, tmux, screen,
// rxvt, linux, kitty and the like). Not vt100 (ECH came with the VT220), not an unknown name.
bool has_erase_characters(const TerminalEnvironment& environment);

TerminalCapabilities detect_capabilities(const TerminalEnvironment& environment,
                                         bool output_is_terminal, TerminalSize size,
                                         ColorChoice color = ColorChoice::automatic);

}  // namespace orv::terminal
