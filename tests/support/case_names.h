#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>
#include <type_traits>

namespace orv::testing {

// The text as a test's name takes it: letters and digits kept, every other character an
// underscore ("ibm-pc-5150" gives "ibm_pc_5150").
inline std::string test_name(std::string_view text) {
  std::string name(text);
  for (char& c : name) {
    if (std::isalnum(static_cast<unsigned char>(c)) == 0) c = '_';
  }
  return name;
}

// Names each instance of a parameterised test after its parameter: the case's own name
// where it has one, else the parameter as gtest prints it (its PrintTo, or the text).
struct CaseName {
  template <class Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    if constexpr (requires { info.param.name; }) {
      return test_name(info.param.name);
    } else if constexpr (std::is_convertible_v<Case, std::string_view>) {
      return test_name(info.param);
    } else {
      return test_name(::testing::PrintToString(info.param));
    }
  }
};

}  // namespace orv::testing
