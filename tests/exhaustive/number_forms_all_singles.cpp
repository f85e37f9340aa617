// Compares the number forms with the slow model for every finite single: the plain form of
// each, and one of the report's templates (in turn) for each. Runs on every core; prints
// progress, every difference (the first 50) and the total. Exit status 1 on a difference.

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "console/number_forms.h"
#include "report/templates.h"
#include "support/number_forms_model.h"

namespace {

std::atomic<std::uint64_t> differences{0};
std::mutex report_lock;

void report(std::uint32_t bits, const char* form, const std::string& expected,
            const std::string& actual) {
  if (differences++ >= 50) return;
  const std::lock_guard<std::mutex> lock(report_lock);
  std::printf("0x%08X (%.9g) in %s: model \"%s\", production \"%s\"\n", bits,
              static_cast<double>(std::bit_cast<float>(bits)), form, expected.c_str(),
              actual.c_str());
}

void check(std::uint32_t bits) {
  const orv::model::Value value = orv::model::value_of(bits);
  const std::string plain = orv::model::plain_form(value);
  const std::string plain_actual(orv::text_view(orv::format_single(orv::Single{bits})));
  if (plain != plain_actual) report(bits, "plain", plain, plain_actual);
  const char* t = orv::REPORT_TEMPLATES[bits % std::size(orv::REPORT_TEMPLATES)];
  const std::string field = orv::model::template_form(t, value);
  const orv::Text template_text = orv::text_of(t);
  const std::string field_actual(
      orv::text_view(orv::format_using_single(&template_text, orv::Single{bits})));
  if (field != field_actual) report(bits, t, field, field_actual);
}

}  // namespace

int main() {
  constexpr std::uint64_t ALL = std::uint64_t{1} << 32;
  constexpr std::uint64_t CHUNK = std::uint64_t{1} << 20;
  std::atomic<std::uint64_t> next{0};
  std::atomic<std::uint64_t> done{0};
  const unsigned workers = std::max(1u, std::thread::hardware_concurrency());
  std::vector<std::thread> threads;
  for (unsigned w = 0; w < workers; ++w) {
    threads.emplace_back([&] {
      for (std::uint64_t start = next.fetch_add(CHUNK); start < ALL;
           start = next.fetch_add(CHUNK)) {
        for (std::uint64_t b = start; b < start + CHUNK; ++b) {
          const auto bits = static_cast<std::uint32_t>(b);
          if ((bits & 0x7F800000u) != 0x7F800000u) check(bits);
        }
        const std::uint64_t finished = done.fetch_add(CHUNK) + CHUNK;
        if (finished % (CHUNK * 256) == 0) {
          const std::lock_guard<std::mutex> lock(report_lock);
          std::printf("%3.0f%% of all bit patterns\n", 100.0 * static_cast<double>(finished) / ALL);
          std::fflush(stdout);
        }
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  std::printf("%llu differences over all finite singles\n",
              static_cast<unsigned long long>(differences.load()));
  return differences.load() == 0 ? 0 : 1;
}
