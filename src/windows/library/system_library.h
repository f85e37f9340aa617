#pragma once

#include <windows.h>

// The libraries that only some runs need, loaded when a run first needs one and kept until
// the program ends: a run that needs none loads none, nor what each brings with it (under
// Wine, ole32 and winmm bring user32 and the graphics, winmm's joysticks DirectInput too).
namespace orv::windows_library {

// The library of that name from the system's folder, never from the program's or the
// current folder; nullptr when it is missing.
inline HMODULE load_system_library(const wchar_t* name) {
  return LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
}

// The library's function of that name, typed as the caller declares it; false where the
// library has none.
template <typename Function>
bool find_function(HMODULE library, const char* name, Function& function) {
  // Through the generic function type, which GCC lets any other be cast to.
  function =
      reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(library, name)));
  return function != nullptr;
}

}  // namespace orv::windows_library
