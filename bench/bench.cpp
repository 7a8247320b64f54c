// Times Read, %q and a whole run, each in turns with a yardstick. The figure to read is time_ratio,
// our time over the yardstick's: lower is better.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstring>
#include <string>
#include <string_view>

// The program's own source is compiled in, with its main renamed so that it is an ordinary
// function here. Each benchmark wraps two rival pieces of work in lambdas and hands them to
// Compare, which runs them alternately through Time and publishes the quotient of the two sums.
// That quotient is a counter, because the library's own time covers both rivals together.
#define main ProgramMain
#include "main.cpp"  // NOLINT(bugprone-suspicious-include)
#undef main

namespace {

// The result of the work is a temporary that dies before the second clock reading, so freeing a
// returned string is counted too. DoNotOptimize keeps the compiler from dropping work whose result
// is unused.
std::chrono::duration<double> Time(const auto& work) {
  const auto start = std::chrono::steady_clock::now();
  benchmark::DoNotOptimize(work());
  return std::chrono::steady_clock::now() - start;
}

void Compare(benchmark::State& state, const auto& ours, const auto& yardstick) {
  std::chrono::duration<double> our_time{};
  std::chrono::duration<double> yardstick_time{};
  while (state.KeepRunning()) {
    // Both run in every iteration, so a change in the machine's speed falls on both sums. Sums of
    // 3 s and 2 s give 1.5.
    our_time += Time(ours);
    yardstick_time += Time(yardstick);
  }
  state.counters["time_ratio"] = our_time / yardstick_time;
}

void ReadVersusMemcpy(benchmark::State& state) {
  const std::string source(64 << 10, 'x');
  const std::string_view text = source;
  platform::Buffer buffer(64 << 10);
  const platform::Bytes target = buffer;
  const auto read = [&] {
    // Read consumes its record, so each call needs a new one. The halves of 32768 bytes make Read
    // copy twice and fill the buffer exactly.
    ПараСтрок record{text.substr(0, text.size() / 2), text.substr(text.size() / 2)};
    return Read(&record, target);
  };
  Compare(state, read, [&] { return std::memcpy(target.data(), text.data(), text.size()); });
}
BENCHMARK(ReadVersusMemcpy);

void QuoteVersusFmt(benchmark::State& state, std::string_view sample) {
  // Whole samples are added until the text has at least 1 MiB, so no letter is cut. An empty
  // sample would never end the loop.
  std::string text;
  while (text.size() < (1 << 20)) text += sample;
  const auto quote = [&] { return platform::Format("%q", text); };
  Compare(state, quote, [&] { return fmt::format("{:?}", text); });
}
BENCHMARK_CAPTURE(QuoteVersusFmt, ascii, "A pair of strings, read as one. ");
BENCHMARK_CAPTURE(QuoteVersusFmt, cyrillic, "ДольмВескорТюмар");
// The explicit length matters: made from the bare literal, the view would stop at the zero byte
// and be empty.
BENCHMARK_CAPTURE(QuoteVersusFmt, zeros, std::string_view("\0", 1));

// Runs a program to its end with its output discarded. A failed run is fatal.
int Run(std::string program) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  const std::array<char*, 2> arguments{program.data(), nullptr};
  pid_t child = 0;
  // Stays nonzero if the spawn or the wait fails, so those end in the same fatal fault as a bad
  // exit.
  int status = -1;
  if (posix_spawn(&child, program.c_str(), &actions, nullptr, arguments.data(), environ) == 0) {
    waitpid(child, &status, 0);
  }
  posix_spawn_file_actions_destroy(&actions);
  if (status != 0) platform::Fatal("could not run " + program);
  return status;
}

void RunVersusC(benchmark::State& state) {
  const auto run = [] { return Run(PROGRAM); };
  Compare(state, run, [] { return Run(FOUR_WRITES); });
}
// The work is done in child processes, whose processor time is not that of this one, so iterations
// are set by the wall clock.
BENCHMARK(RunVersusC)->UseRealTime();

}  // namespace
