// Tests of the finished program on Linux. It runs under strace, which shows the writes that it
// tries and can send it a signal at an exact step.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// Holds the little that a run writes, so it can be read after the run.
class Pipe {
 public:
  Pipe() { EXPECT_EQ(pipe(ends_.data()), 0); }

  [[nodiscard]] int input() const { return ends_[1]; }

  // Closes the pipe.
  std::string Drain() {
    close(input());
    std::string bytes;
    for (char byte = 0; read(ends_[0], &byte, 1) == 1;) bytes += byte;
    close(ends_[0]);
    return bytes;
  }

 private:
  std::array<int, 2> ends_{};
};

struct Outcome {
  int status = -1;  // As waitpid gives it.
  std::string out;
  std::string err;
  std::string trace;
};

// `prepare` runs in the child. A `signal` is sent in place of the program's second write.
Outcome RunProgram(void (*prepare)(), int signal = 0) {
  Pipe out;
  Pipe err;
  Pipe trace;
  // The leak check of the sanitized build cannot work under a tracer.
  std::string command = "exec env --default-signal ASAN_OPTIONS=detect_leaks=0 strace -s0";
  command += " -e trace=write -o /dev/fd/" + std::to_string(trace.input());
  if (signal != 0)
    command += " -e inject=write:when=2:error=EINTR:signal=" + std::to_string(signal);
  command += " \"$0\" --help ignored";

  const pid_t child = fork();
  if (child == 0) {
    dup2(out.input(), STDOUT_FILENO);
    dup2(err.input(), STDERR_FILENO);
    prepare();
    execl("/bin/sh", "sh", "-c", command.c_str(), PROGRAM, nullptr);
    std::_Exit(127);
  }
  int status = -1;
  waitpid(child, &status, 0);
  return {status, out.Drain(), err.Drain(), trace.Drain()};
}

void ExpectCompleteRun(const Outcome& run) {
  std::vector<int> sizes;
  std::istringstream lines(run.trace);
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("write(1,")) sizes.push_back(std::stoi(line.substr(line.rfind(',') + 1)));
  }
  EXPECT_EQ(sizes, std::vector({1, 25, 19, 1})) << run.trace;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.status, W_EXITCODE(0, 0));
}

void LeaveOutput() {}

void CloseOutput() { close(STDOUT_FILENO); }

void FillOutput() { dup2(open("/dev/full", O_WRONLY), STDOUT_FILENO); }

void BreakOutputPipe() {
  std::array<int, 2> ends{};
  if (pipe(ends.data()) != 0) return;
  close(ends[0]);
  dup2(ends[1], STDOUT_FILENO);
}

void LimitOutputFile() {
  dup2(fileno(std::tmpfile()), STDOUT_FILENO);
  const rlimit limit{.rlim_cur = 10, .rlim_max = 10};
  setrlimit(RLIMIT_FSIZE, &limit);
}

TEST(Process, WritesItsFourLines) {
  const Outcome run = RunProgram(LeaveOutput);
  EXPECT_EQ(run.out, "\n\"ДольмВескор\"\n\"ШюкТюмар\"\n\n");
  ExpectCompleteRun(run);
}

TEST(Process, TakesEveryStepThoughWritesFail) {
  for (const auto& [prepare, error] : {std::pair(&CloseOutput, "EBADF"),
                                       {&FillOutput, "ENOSPC"},
                                       {&BreakOutputPipe, "EPIPE"},
                                       {&LimitOutputFile, "EFBIG"}}) {
    SCOPED_TRACE(error);
    const Outcome run = RunProgram(prepare);
    EXPECT_NE(run.trace.find(error), std::string::npos) << run.trace;
    ExpectCompleteRun(run);
  }
}

TEST(Process, StopsAtOnceAndInSilence) {
  for (const auto& [signal, status] : {std::pair(SIGINT, W_EXITCODE(2, 0)),
                                       {SIGQUIT, W_EXITCODE(2, 0)},
                                       {SIGTERM, W_EXITCODE(0, SIGTERM)},
                                       {SIGHUP, W_EXITCODE(0, SIGHUP)}}) {
    SCOPED_TRACE(signal);
    const Outcome run = RunProgram(LeaveOutput, signal);
    EXPECT_EQ(run.status, status);
    EXPECT_EQ(run.out, "\n");
    EXPECT_EQ(run.err, "");
  }
}

}  // namespace
