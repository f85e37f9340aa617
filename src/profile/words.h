#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "platform/simulated/machine.h"

// The words a profile uses for the display hardware, the processor and yes or no; the
// reader takes them and the writer writes them.
namespace orv::profile {

template <typename Choice, std::size_t N>
using Words = std::array<std::pair<std::string_view, Choice>, N>;

inline constexpr Words<platform::Adapter, 6> ADAPTER_WORDS = {{
    {"mda", platform::Adapter::mda},
    {"cga", platform::Adapter::cga},
    {"ega", platform::Adapter::ega},
    {"ega-ecd", platform::Adapter::ega_ecd},
    {"vga", platform::Adapter::vga},
    {"mcga", platform::Adapter::mcga},
}};

inline constexpr Words<simulated::Cpu, 7> CPU_WORDS = {{
    {"8086", simulated::Cpu::i8086},
    {"8088", simulated::Cpu::i8088},
    {"80186", simulated::Cpu::i80186},
    {"80188", simulated::Cpu::i80188},
    {"80286", simulated::Cpu::i80286},
    {"80386", simulated::Cpu::i80386},
    {"80486", simulated::Cpu::i80486},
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
