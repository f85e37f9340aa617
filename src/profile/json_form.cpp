#include "profile/json_form.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <map>
#include <optional>
#include <string>

#include "base/calendar.h"
#include "message/printable.h"
#include "profile/key_lines.h"
#include "profile/key_reader.h"
#include "profile/schema.h"

namespace orv::profile {

namespace {

// A key line's value: what follows "key = ".
std::string key_line_value(const Machine& machine, int key) {
  const Text line = key_line(&machine, key);
  const std::string_view text = text_view(line);
  return std::string(text.substr(text.find(" = ") + 3));
}

bool is_derived_member(std::string_view name) {
  return std::find(std::begin(JSON_DERIVED_MEMBERS), std::end(JSON_DERIVED_MEMBERS), name) !=
         std::end(JSON_DERIVED_MEMBERS);
}

// The bytes of the document as the parser reads them, each read noting how far it got, so
// that a fault can name the line the parser was on.
class ReadingPlace {
 public:
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  ReadingPlace(const char* at, const char** reached) : at_(at), reached_(reached) {}

  reference operator*() const { return *at_; }
  ReadingPlace& operator++() {
    *reached_ = ++at_;
    return *this;
  }
  ReadingPlace operator++(int) {
    ReadingPlace before = *this;
    ++*this;
    return before;
  }
  bool operator==(const ReadingPlace& other) const { return at_ == other.at_; }

 private:
  const char* at_;
  const char** reached_;
};

// A value as a message shows it: a string quoted, a number or a word as JSON writes it.
std::string shown(const Json& value) {
  if (value.is_string()) return profile::quoted(value.get_ref<const std::string&>());
  if (value.is_object()) return "an object";
  if (value.is_array()) return "an array";
  return value.dump();
}

// The SAX events of the document, turned into the profile's keys. Parsing stops at the
// first fault.
class JsonReader {
 public:
  JsonReader(std::string_view text, const CalendarDate& today)
      : begin_(text.data()), reached_(text.data()), counted_to_(text.data()), keys_(today) {}

  const char** reached() { return &reached_; }

  // A value said of the machine is passed over as it comes, unmade.
  bool null() { return ignored() || value(nullptr); }
  bool boolean(bool taken) { return ignored() || value(taken); }
  bool number_integer(Json::number_integer_t taken) { return ignored() || value(taken); }
  bool number_unsigned(Json::number_unsigned_t taken) { return ignored() || value(taken); }
  bool number_float(Json::number_float_t taken, const Json::string_t&) {
    return ignored() || value(taken);
  }
  bool string(Json::string_t& taken) { return ignored() || value(taken); }
  // JSON text has no binary values.
  bool binary(Json::binary_t&) { return false; }

  bool start_object(std::size_t) { return open(true); }
  bool start_array(std::size_t) { return open(false); }
  bool end_object() {
    --depth_;
    return true;
  }
  bool end_array() {
    --depth_;
    return true;
  }

  bool key(Json::string_t& name) {
    if (depth_ > 1) return true;
    name_ = name;
    line_ = line();
    derived_ = is_derived_member(name);
    if (key_row(name) != nullptr) return true;
    if (name != JSON_FORMAT_MEMBER && !derived_) {
      return fail("unknown key " + profile::quoted(name));
    }
    const auto [first, fresh] = members_.emplace(name, line_);
    if (!fresh) {
      return fail("repeated key " + profile::quoted(name) + " (first set on line " +
                  std::to_string(first->second) + ")");
    }
    return true;
  }

  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& fault) {
    // The library's message after its own "parse error at line L, column C: ".
    const std::string_view what = fault.what();
    const std::size_t column = what.find(", column ");
    const std::size_t start = column == std::string_view::npos ? column : what.find(": ", column);
    return fail("not valid JSON: " +
                printable(start == std::string_view::npos ? what : what.substr(start + 2)));
  }

  ProfileResult finish() const {
    if (fault_) return *fault_;
    return keys_.finish();
  }

 private:
  // The line the parser is on: that of the last byte it has read, but for one it read only
  // to see that a number ended there.
  int line() {
    const char* last = reached_ == begin_ ? begin_ : reached_ - 1;
    lines_before_ += static_cast<int>(std::count(counted_to_, last, '\n'));
    counted_to_ = last;
    return 1 + lines_before_;
  }

  // Within a member said of the machine.
  bool ignored() const { return depth_ > 1 || (depth_ == 1 && derived_); }

  // The document's own object, or an object or array within a member said of the machine,
  // is entered; any other is a value no key's form takes, and a fault.
  bool open(bool object) {
    if (depth_ == 0 ? !object : !ignored()) return value(object ? Json::object() : Json::array());
    ++depth_;
    return true;
  }

  bool fail(const std::string& message) { return fail_at(line(), message); }

  bool fail_at(int line, const std::string& message) {
    if (!fault_) fault_ = at_line(line, message);
    return false;
  }

  // A value: of a key of the profile, the format, or a member said of the machine. A
  // value's fault is cited at its key's line.
  bool value(const Json& taken) {
    if (depth_ == 0) return fail("the document is not a JSON object");
    if (name_ == JSON_FORMAT_MEMBER) return take_format(taken);
    const KeyRow& row = *key_row(name_);
    const std::optional<std::string> text = key_line_text(row, taken);
    if (!text) return fail_at(line_, name_ + ": " + shown(taken) + " is " + form_wanted(row));
    if (text->starts_with("-")) {
      return fail_at(line_, name_ + ": " + shown(taken) + out_of_range(row.max));
    }
    if (auto fault = keys_.take(name_, *text, line_, [&taken] { return shown(taken); })) {
      return fail_at(line_, fault->cause);
    }
    return true;
  }

  bool take_format(const Json& taken) {
    if (taken.is_number_unsigned() && taken.get<unsigned long long>() == JSON_FORMAT) return true;
    return fail_at(line_, "format " + shown(taken) + " is not the layout this program reads (" +
                              std::to_string(JSON_FORMAT) + ")");
  }

  // The value as a key line writes it, when it is of the JSON type of the key's form.
  static std::optional<std::string> key_line_text(const KeyRow& row, const Json& taken) {
    switch (row.form) {
      case FORM_HEX_BYTE:
      case FORM_NUMBER:
        return whole_number_text(taken);
      case FORM_YES_NO:
        if (!taken.is_boolean()) return std::nullopt;
        return taken.get<bool>() ? "yes" : "no";
      case FORM_ADAPTER:
      case FORM_MONITOR:
      case FORM_CPU:
      case FORM_DOS_VERSION:
      case FORM_DATE:
        if (!taken.is_string()) return std::nullopt;
        return taken.get<std::string>();
    }
    return std::nullopt;
  }

  // A whole number in decimal, "-" in front of a negative one; one beyond every range
  // stands for any larger. JSON has one kind of number: 2.0 and 2e0 are 2.
  static std::optional<std::string> whole_number_text(const Json& taken) {
    if (!taken.is_number()) return std::nullopt;
    const double number = taken.get<double>();
    if (number != std::floor(number)) return std::nullopt;
    if (number < 0) return "-";
    return std::to_string(static_cast<unsigned long long>(std::min(number, 0x1p32)));
  }

  static std::string form_wanted(const KeyRow& row) {
    switch (row.form) {
      case FORM_HEX_BYTE:
      case FORM_NUMBER:
        return "not a whole number";
      case FORM_YES_NO:
        return "not true or false";
      default:
        return "not a string";
    }
  }

  const char* begin_;
  const char* reached_;
  const char* counted_to_;  // the lines before it are counted: lines_before_
  int lines_before_ = 0;
  KeyReader keys_;
  int depth_ = 0;
  std::string name_;  // the last key of the top object, the line it is on, and whether it is
  int line_ = 0;      // a member said of the machine
  bool derived_ = false;
  std::map<std::string, int> members_;  // the members beside the keys, and their lines
  std::optional<Fault> fault_;
};

}  // namespace

void add_profile_keys(Json& object, const Machine& machine) {
  for (int key = 0; key < PROFILE_KEY_COUNT; ++key) {
    const KeyRow& row = PROFILE_SCHEMA[key];
    switch (row.form) {
      case FORM_HEX_BYTE:
      case FORM_NUMBER:
        object[row.name] = row.get(&machine);
        break;
      case FORM_YES_NO:
        object[row.name] = row.get(&machine) != 0;
        break;
      case FORM_DATE:
        if (!is_dos_date(machine.date.year, machine.date.month, machine.date.day)) break;
        object[row.name] = key_line_value(machine, key);
        break;
      default:
        object[row.name] = key_line_value(machine, key);
        break;
    }
  }
}

ProfileResult parse_profile_json(std::string_view text, const CalendarDate& today) {
  JsonReader reader(text, today);
  Json::sax_parse(ReadingPlace(text.data(), reader.reached()),
                  ReadingPlace(text.data() + text.size(), reader.reached()), &reader);
  return reader.finish();
}

}  // namespace orv::profile
