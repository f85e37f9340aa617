#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "machine/machine.h"

// The words a profile uses for the display hardware, the monitor, the processor and yes or
// no; the reader takes them and the writer writes them.
namespace orv::profile {

template <typename Choice, std::size_t N>
using Words = std::array<std::pair<std::string_view, Choice>, N>;

inline constexpr Words<Adapter, 6> ADAPTER_WORDS = {{
    {"mda", Adapter::mda},
    {"cga", Adapter::cga},
    {"ega", Adapter::ega},
    {"ega-ecd", Adapter::ega_ecd},
    {"vga", Adapter::vga},
    {"mcga", Adapter::mcga},
}};

// Declared with the monitor kinds, as the command line names them too.
using orv::MONITOR_WORDS;

inline constexpr Words<Cpu, 7> CPU_WORDS = {{
    {"8086", Cpu::i8086},
    {"8088", Cpu::i8088},
    {"80186", Cpu::i80186},
    {"80188", Cpu::i80188},
    {"80286", Cpu::i80286},
    {"80386", Cpu::i80386},
    {"80486", Cpu::i80486},
}};

inline constexpr Words<bool, 2> YES_NO_WORDS = {{{"yes", true}, {"no", false}}};

// The word for a choice; every choice of the enumerations above has one.
template <typename Choice, std::size_t N>
constexpr std::string_view word_for(Choice choice, const Words<Choice, N>& words) {
  for (const auto& [word, listed] : words) {
    if (listed == choice) return word;
  }
  return {};
}

}  // namespace orv::profile
