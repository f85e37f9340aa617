#include "linux/output/input_files.h"

#include <unistd.h>

#include "linux/output/same_file.h"

namespace orv::linux_output {

namespace {

bool is_stream_of(int fd, const struct stat& target) {
  struct stat stream = {};
  return fstat(fd, &stream) == 0 && same_file(stream, target);
}

// A terminal or /dev/null is shared by the standard streams and the inputs as a matter of
// course (-m /dev/stdin typed at the terminal); only a file or a pipe holds data that
// output would destroy or swallow.
bool holds_data(const struct stat& target) {
  return S_ISREG(target.st_mode) || S_ISFIFO(target.st_mode);
}

// The input that is the file with the given status, or nothing.
const InputFile* input_that_is(const struct stat& file, const std::vector<InputFile>& inputs) {
  for (const InputFile& input : inputs) {
    struct stat status = {};
    if (stat(input.path.c_str(), &status) == 0 && same_file(status, file)) return &input;
  }
  return nullptr;
}

}  // namespace

std::optional<Fault> input_fault(const struct stat& target, bool named_as_descriptor,
                                 const std::vector<InputFile>& inputs) {
  if (!holds_data(target)) return std::nullopt;
  if (const InputFile* input = input_that_is(target, inputs)) return because("is " + input->role);
  if (is_stream_of(STDIN_FILENO, target)) {
    return because(S_ISFIFO(target.st_mode) ? "is the pipe standard input comes from"
                                            : "is the file standard input comes from");
  }
  // Through its descriptor's name the output follows what the stream holds; replacing
  // the file by its own name would throw that away.
  if (named_as_descriptor || !S_ISREG(target.st_mode)) return std::nullopt;
  if (is_stream_of(STDOUT_FILENO, target)) return because("is the file standard output goes to");
  if (is_stream_of(STDERR_FILENO, target)) return because("is the file standard error goes to");
  return std::nullopt;
}

std::optional<Fault> standard_output_fault(const std::vector<InputFile>& inputs) {
  // A report of the host reads no file that standard output could be.
  if (inputs.empty()) return std::nullopt;
  struct stat output = {};
  if (fstat(STDOUT_FILENO, &output) != 0 || !holds_data(output)) return std::nullopt;
  const InputFile* input = input_that_is(output, inputs);
  if (input == nullptr) return std::nullopt;
  return because("standard output goes to " + input->role);
}

}  // namespace orv::linux_output
