// The cost of one call of each number form, on the report's own values and near the ends
// of the single range; the aim is a median under 2 microseconds a call. Run with the
// repetitions below, the median line of each is the figure.

#include <benchmark/benchmark.h>

#include <string>

#include "base/single.h"
#include "console/number_forms.h"
#include "report/templates.h"

namespace {

using orv::Single;

// The name goes into the benchmark's own name; the value is the argument each call formats.
struct Sample {
  const char* name;
  Single value;
};

// Defined before VALUES, which divides by it: both are set up in file order when the program
// starts.
const Single HUNDRED = orv::single_from_integer(100);

// The ends of the range are given as bits, so no arithmetic can round them; 0x53800000 has the
// exponent field 167, and 167 - 127 = 40.
const Sample VALUES[] = {
    {"640", orv::single_from_integer(640)},
    {"3.30 (330/100)", orv::single_from_integer(330) / HUNDRED},
    {"2/3", orv::single_from_integer(2) / orv::single_from_integer(3)},
    {"21399552", orv::single_from_long(21399552)},
    {"134180864", orv::single_from_long(134180864)},
    {"2^40", Single{0x53800000u}},
    {"largest normal", Single{0x7F7FFFFFu}},
    {"smallest normal", Single{0x00800000u}},
    {"smallest subnormal", Single{0x00000001u}},
    {"-largest subnormal", Single{0x807FFFFFu}},
};

void format_number_of(benchmark::State& state, Single value) {
  for (auto _ : state) benchmark::DoNotOptimize(orv::format_single(value));
}

// The text is made once before the loop, so the time is that of the formatting alone.
void format_using_of(benchmark::State& state, const char* template_text, Single value) {
  const orv::Text text = orv::text_of(template_text);
  for (auto _ : state) benchmark::DoNotOptimize(orv::format_using_single(&text, value));
}

void format_number_of_integer(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(orv::format_integer(-32768));
}

// One iteration does all four operations, so its time is that of the four together. Each result
// goes through DoNotOptimize, or the compiler could drop the work.
void arithmetic(benchmark::State& state) {
  const Single a = orv::single_from_long(21399552);
  const Single b = orv::single_from_integer(1024);
  for (auto _ : state) {
    benchmark::DoNotOptimize(a * b);
    benchmark::DoNotOptimize(a / b);
    benchmark::DoNotOptimize(a + b);
    benchmark::DoNotOptimize(a - b);
  }
}

// Each sample gives one benchmark, plus one for each report template; with 10 samples and T
// templates that is 10 * (1 + T), and two more follow.
void register_all() {
  for (const Sample& sample : VALUES) {
    benchmark::RegisterBenchmark((std::string("format_number/") + sample.name).c_str(),
                                 format_number_of, sample.value);
    for (const char* t : orv::REPORT_TEMPLATES) {
      benchmark::RegisterBenchmark(
          (std::string("format_using/\"") + t + "\"/" + sample.name).c_str(), format_using_of, t,
          sample.value);
    }
  }
  benchmark::RegisterBenchmark("format_number/integer -32768", format_number_of_integer);
  benchmark::RegisterBenchmark("single + - * / (four operations)", arithmetic);
}

}  // namespace

int main(int argc, char** argv) {
  // Must come before the run, which covers only what is registered by then.
  register_all();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
