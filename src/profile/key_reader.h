#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "machine/machine.h"
#include "profile/parser.h"
#include "profile/schema.h"

// The profile's rules over its keys, whatever form the file has: each key known and given
// at most once, each value of its form and range, every required key there, and a machine
// that real hardware could be. The reader of key lines and the reader of JSON both feed it.
namespace orv::profile {

// The text quoted for a message, made printable and shortened when it is long.
std::string quoted(std::string_view text);

// What a message says after a number beyond a key's range.
std::string out_of_range(FieldValue max);

// The row of the key of that name, nullptr for a name that is no key.
const KeyRow* key_row(std::string_view name);

class KeyReader {
 public:
  explicit KeyReader(const CalendarDate& today);

  // Takes the value, written as a key line writes it, of the key set at that line; the
  // fault, at that line, when the key is unknown or repeated, or its value is not of its
  // form and range, which shows the value as given (shown is asked only then).
  std::optional<Fault> take(std::string_view name, std::string_view value, int line,
                            const std::function<std::string()>& shown);

  bool any_key() const { return any_key_; }

  // The machine, or the fault of the keys as a whole: missing keys, or hardware no real
  // machine could have.
  ProfileResult finish() const;

 private:
  std::optional<Fault> missing_keys_fault() const;

  Machine machine_;
  int lines_[PROFILE_KEY_COUNT] = {};  // where each key was set, 0 while it is not
  bool any_key_ = false;
};

}  // namespace orv::profile
