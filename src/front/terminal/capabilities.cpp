#include "front/terminal/capabilities.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "front/terminal/environment.h"

namespace orv::terminal {

namespace {

// Terminal families that show colour; an unknown name is taken to have none.
constexpr std::array<std::string_view, 22> COLOUR_FAMILIES = {
    "xterm",   "screen", "tmux",   "rxvt",      "linux",  "ansi",        "cygwin", "putty",
    "konsole", "gnome",  "vte",    "alacritty", "kitty",  "foot",        "st",     "wezterm",
    "eterm",   "iterm",  "iterm2", "contour",   "mintty", "ms-terminal",
};

// ASCII letters only, as tolower does in the C locale the program runs in, without its
// call per character.
std::string lower(std::string_view text) {
  std::string result(text);
  for (char& c : result) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return result;
}

bool in_family(const std::string& term, std::string_view family) {
  return term == family || term.rfind(std::string(family) + "-", 0) == 0;
}

bool term_has_colour(std::string_view term_name) {
  const std::string term = lower(term_name);
  if (term.empty() || term == "dumb") return false;
  if (term.ends_with("-mono") || term.ends_with("-m")) return false;
  if (term.find("color") != std::string::npos || term.find("direct") != std::string::npos) {
    return true;
  }
  return std::any_of(COLOUR_FAMILIES.begin(), COLOUR_FAMILIES.end(),
                     [&](std::string_view family) { return in_family(term, family); });
}

// Terminal families known to erase characters (ECH).
constexpr std::array<std::string_view, 19> ERASING_FAMILIES = {
    "xterm", "screen", "tmux",      "rxvt",    "linux",       "kitty", "konsole",
    "gnome", "vte",    "alacritty", "foot",    "wezterm",     "putty", "mintty",
    "st",    "iterm",  "iterm2",    "contour", "ms-terminal",
};

bool announces_truecolor(std::string_view colorterm) {
  const std::string value = lower(colorterm);
  return value == "truecolor" || value == "24bit";
}

bool announces_256_colours(const TerminalEnvironment& environment) {
  return lower(environment.term).ends_with("256color") ||
         lower(environment.colorterm) == "256color";
}

}  // namespace

TerminalEnvironment read_terminal_environment() {
  return TerminalEnvironment{environment_variable("TERM"),     environment_variable("COLORTERM"),
                             environment_variable("NO_COLOR"), environment_variable("LC_ALL"),
                             environment_variable("LC_CTYPE"), environment_variable("LANG"),
                             environment_variable("STY"),      environment_variable("TMUX")};
}

bool is_monochrome(const TerminalEnvironment& environment, ColorChoice color) {
  if (color != ColorChoice::automatic) return color == ColorChoice::never;
  return !environment.no_color.empty() || !term_has_colour(environment.term);
}

bool locale_is_utf8(const TerminalEnvironment& environment) {
  const std::string& locale = !environment.lc_all.empty()     ? environment.lc_all
                              : !environment.lc_ctype.empty() ? environment.lc_ctype
                                                              : environment.lang;
  const std::string name = lower(locale);
  const std::size_t dot = name.find('.');
  if (dot == std::string::npos) return false;
  const std::string_view codeset = std::string_view(name).substr(dot + 1);
  return codeset.rfind("utf-8", 0) == 0 || codeset.rfind("utf8", 0) == 0;
}

bool erase_fills_background(const TerminalEnvironment& environment) {
  if (!environment.sty.empty()) return false;
  return lower(environment.term).rfind("screen", 0) != 0 || !environment.tmux.empty();
}

bool has_erase_characters(const TerminalEnvironment& environment) {
  const std::string term = lower(environment.term);
  return std::any_of(ERASING_FAMILIES.begin(), ERASING_FAMILIES.end(),
                     [&](std::string_view family) { return in_family(term, family); });
}

TerminalCapabilities detect_capabilities(const TerminalEnvironment& environment,
                                         bool output_is_terminal, TerminalSize size,
                                         ColorChoice color) {
  TerminalCapabilities capabilities;
  capabilities.utf8 = locale_is_utf8(environment);
  capabilities.size = size;
  capabilities.erase_characters = has_erase_characters(environment);
  capabilities.erase_fills_background = erase_fills_background(environment);
  const std::string term = lower(environment.term);
  const bool plain_output = !output_is_terminal || term.empty() || term == "dumb";
  capabilities.cursor_control = !plain_output;
  if (plain_output && color != ColorChoice::always) {
    capabilities.style = DisplayStyle::plain;
  } else if (is_monochrome(environment, color)) {
    capabilities.style = DisplayStyle::monochrome;
  } else if (announces_truecolor(environment.colorterm)) {
    capabilities.style = DisplayStyle::truecolor;
  } else if (announces_256_colours(environment)) {
    capabilities.style = DisplayStyle::ansi256;
  } else {
    capabilities.style = DisplayStyle::ansi16;
  }
  return capabilities;
}

}  // namespace orv::terminal
