#pragma once

#include <optional>
#include <string>
#include <utility>

namespace orv {

// A fault the program reports: what failed, on which name, and why. The cause is put in
// words where it is found: where the operating system answers (its errno or error code,
// turned into its own words there, once) or where a rule refuses. Whoever knows what was
// being done, on which name, adds that on the way up; the command that owns the run prints
// the one line. An action's outcome is a std::optional<Fault>, nothing when it was done.
struct Fault {
  std::string action;  // what could not be done: "cannot write the picture"; "" for none
  std::string name;    // on which name, as a message shows it (printable): a path,
                       // "standard input"; "" for none
  int line = 0;        // where in the named file; 0 for the file as a whole
  std::string cause;   // why, in words: "No space left on device"
};

// The cause alone, for whoever knows the action and the name to add them.
inline Fault because(std::string cause) {
  return Fault{"", "", 0, std::move(cause)};
}

// The cause at a line of the named file.
inline Fault at_line(int line, std::string cause) {
  return Fault{"", "", line, std::move(cause)};
}

// The fault found below, as the fault of the action on the name.
inline Fault failed(std::string action, std::string name, Fault fault) {
  fault.action = std::move(action);
  fault.name = std::move(name);
  return fault;
}

// The line a message prints for the fault, without its newline: "orvandelmuir: cannot
// write the screen image out.bin: No space left on device", "orvandelmuir: pc.ini:3: cpu:
// ...", "orvandelmuir: no shipped machine is named 'xt'".
std::string fault_line(const Fault& fault);

// An errno in the words the C library has for it: "No space left on device".
Fault errno_fault(int error);

// A reading's outcome: the value, or the fault that kept it from being had.
template <typename Value>
class OrFault {
 public:
  OrFault(Value value) : value_(std::move(value)) {}
  OrFault(Fault fault) : fault_(std::move(fault)) {}

  explicit operator bool() const { return value_.has_value(); }
  Value& operator*() { return *value_; }
  const Value& operator*() const { return *value_; }
  Value* operator->() { return &*value_; }
  const Value* operator->() const { return &*value_; }
  // What kept the value from being had; only of an outcome without one.
  const Fault& fault() const { return fault_; }

 private:
  std::optional<Value> value_;
  Fault fault_;
};

}  // namespace orv
