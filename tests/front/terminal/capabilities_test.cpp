/*
 * Hands made-up environment values to the terminal detection and checks what it concludes about
 * colour, erasing and character encoding. The tests fill a TerminalEnvironment in memory, so the
 * variables of the shell that runs them play no part. Most are tables: each row goes through
 * detect_capabilities or locale_is_utf8, one field of the answer is compared, and a failure prints
 * the variables of its row. A new terminal name or rule needs a row in the table for the field it
 * changes.
 */
#include "front/terminal/capabilities.h"

#include <gtest/gtest.h>

#include "support/style_print.h"

namespace orv::terminal {
namespace {

// Builds the environment from the three variables that decide the style. LANG is fixed to a UTF-8
// locale, while the other variables, such as sty, tmux and lc_all, keep the defaults of
// TerminalEnvironment until a test sets them.
terminal::TerminalEnvironment environment(const std::string& term,
                                          const std::string& colorterm = "",
                                          const std::string& no_color = "") {
  terminal::TerminalEnvironment values;
  values.term = term;
  values.colorterm = colorterm;
  values.no_color = no_color;
  values.lang = "en_GB.UTF-8";
  return values;
}

// The rows fix which rule wins. Output that is no terminal is plain whatever the variables say,
// and so is a dumb or empty TERM. A non-empty NO_COLOR then takes colour away, and a TERM without
// colour beats COLORTERM: vt220 with truecolor stays monochrome. Only after that does COLORTERM
// raise the style, as xterm with 256color becomes ansi256. A name nobody knows gets monochrome,
// not sixteen colours.
TEST(TerminalCapabilities, StyleFollowsTermColortermAndNoColor) {
  struct Case {
    terminal::TerminalEnvironment values;
    bool is_terminal;
    terminal::DisplayStyle style;
  };
  const Case cases[] = {
      {environment("xterm-256color", "truecolor"), true, terminal::DisplayStyle::truecolor},
      {environment("tmux-256color", "24bit"), true, terminal::DisplayStyle::truecolor},
      {environment("xterm"), true, terminal::DisplayStyle::ansi16},
      {environment("xterm-256color"), true,
       terminal::DisplayStyle::ansi256},  // ssh keeps no COLORTERM
      {environment("tmux-256color"), true, terminal::DisplayStyle::ansi256},
      {environment("xterm", "256color"), true, terminal::DisplayStyle::ansi256},
      {environment("xterm-256color", "truecolor", "1"), true, terminal::DisplayStyle::monochrome},
      {environment("screen"), true, terminal::DisplayStyle::ansi16},
      {environment("linux"), true, terminal::DisplayStyle::ansi16},
      {environment("rxvt-unicode"), true, terminal::DisplayStyle::ansi16},
      {environment("foot-direct"), true, terminal::DisplayStyle::ansi16},
      {environment("xterm", "yes"), true,
       terminal::DisplayStyle::ansi16},  // not a truecolour promise
      {environment("vt100"), true, terminal::DisplayStyle::monochrome},
      {environment("vt220", "truecolor"), true, terminal::DisplayStyle::monochrome},
      {environment("xterm-mono"), true, terminal::DisplayStyle::monochrome},
      {environment("linux-m"), true, terminal::DisplayStyle::monochrome},
      {environment("somethingnew"), true, terminal::DisplayStyle::monochrome},
      {environment("xterm-256color", "truecolor", "1"), true, terminal::DisplayStyle::monochrome},
      {environment("dumb"), true, terminal::DisplayStyle::plain},
      {environment(""), true, terminal::DisplayStyle::plain},
      {environment("xterm-256color", "truecolor"), false, terminal::DisplayStyle::plain},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(
        terminal::detect_capabilities(c.values, c.is_terminal, terminal::TerminalSize{}).style,
        c.style)
        << "TERM=" << c.values.term << " COLORTERM=" << c.values.colorterm
        << " NO_COLOR=" << c.values.no_color << (c.is_terminal ? " terminal" : " pipe");
  }
}

// is_monochrome sees only the environment, not whether the output is a terminal. That is why dumb
// counts as monochrome here, although detect_capabilities gives it the plain style.
TEST(TerminalCapabilities, MonochromeDisplayWhereTheTerminalShowsNoColour) {
  EXPECT_FALSE(terminal::is_monochrome(environment("xterm-256color")));
  EXPECT_TRUE(terminal::is_monochrome(environment("xterm-256color", "", "1")));
  EXPECT_FALSE(terminal::is_monochrome(environment("xterm-256color", "", "")));  // set but empty
  EXPECT_TRUE(terminal::is_monochrome(environment("vt100")));
  EXPECT_TRUE(terminal::is_monochrome(environment("dumb")));
}

// GNU Screen is recognised by STY or by a TERM that starts with screen in either case. TMUX
// excuses the TERM name, because tmux uses screen-256color too, but it does not excuse STY: with
// both set the answer is false.
TEST(TerminalCapabilities, EraseFillsTheBackgroundExceptInsideGnuScreen) {
  struct Case {
    const char* term;
    const char* sty;
    const char* tmux;
    bool erase_fills_background;
  };
  const Case cases[] = {
      {"xterm-256color", "", "", true},
      {"screen", "", "", false},
      {"screen.xterm-256color", "", "", false},
      {"Screen-256color", "", "", false},
      {"screen-256color", "", "/tmp/tmux-1000/default,123,0", true},  // tmux's own name
      {"tmux-256color", "", "/tmp/tmux-1000/default,123,0", true},
      {"xterm-256color", "1234.pts-0.host", "", false},  // screen with another TERM
      {"screen", "1234.pts-0.host", "/tmp/tmux-1000/default,123,0", false},
      {"vt100", "1234.pts-0.host", "", false},
  };
  for (const Case& c : cases) {
    // Only erase_fills_background is compared, so the vt100 row counts even though its style has
    // no colour.
    terminal::TerminalEnvironment values = environment(c.term);
    values.sty = c.sty;
    values.tmux = c.tmux;
    EXPECT_EQ(terminal::detect_capabilities(values, true, terminal::TerminalSize{})
                  .erase_fills_background,
              c.erase_fills_background)
        << "TERM=" << c.term << " STY=" << c.sty << " TMUX=" << c.tmux;
  }
}

// This answer is separate from the background one: plain screen has the erase although it does not
// fill with the background colour. Unknown and empty names must give false, since a terminal that
// ignores the sequence would leave old text where blanks belong.
TEST(TerminalCapabilities, EraseCharactersOnlyWhereTheTerminalIsKnownToHaveThem) {
  const struct {
    const char* term;
    bool erases;
  } cases[] = {{"xterm-256color", true}, {"tmux-256color", true},
               {"screen", true},         {"rxvt-unicode", true},
               {"linux", true},          {"xterm-kitty", true},
               {"vt100", false},         {"ansi", false},
               {"somethingnew", false},  {"", false}};
  for (const auto& c : cases) {
    EXPECT_EQ(terminal::detect_capabilities(environment(c.term), true, terminal::TerminalSize{})
                  .erase_characters,
              c.erases)
        << c.term;
  }
}

// The order is LC_ALL, LC_CTYPE, LANG, and an empty value counts as not set. The first one set
// decides alone: LC_ALL=C gives false even with LANG=en_US.UTF-8, and LC_CTYPE=fr_FR.UTF-8 gives
// true over LANG=C. The spelling utf8 is accepted as well as UTF-8.
TEST(TerminalCapabilities, Utf8FromTheFirstLocaleVariableSet) {
  struct Case {
    const char* lc_all;
    const char* lc_ctype;
    const char* lang;
    bool utf8;
  };
  const Case cases[] = {
      {"", "", "en_US.UTF-8", true},
      {"", "", "C.utf8", true},
      {"", "", "", false},
      {"", "", "C", false},
      {"", "", "de_DE.ISO-8859-1", false},
      {"C", "", "en_US.UTF-8", false},
      {"", "fr_FR.UTF-8", "C", true},
      {"POSIX", "en_US.UTF-8", "en_US.UTF-8", false},
  };
  for (const Case& c : cases) {
    terminal::TerminalEnvironment values;
    values.lc_all = c.lc_all;
    values.lc_ctype = c.lc_ctype;
    values.lang = c.lang;
    EXPECT_EQ(terminal::locale_is_utf8(values), c.utf8)
        << "LC_ALL=" << c.lc_all << " LC_CTYPE=" << c.lc_ctype << " LANG=" << c.lang;
  }
}

}  // namespace
}  // namespace orv::terminal
