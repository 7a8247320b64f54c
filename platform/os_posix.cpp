// The seam on Linux, where SIGINT and SIGQUIT stand for Ctrl+C and Ctrl+Break.
#include "platform/os.h"

#include <unistd.h>

#include <csignal>
#include <cstdlib>

namespace platform::os {
namespace {

void Stop(int /*signal*/) { std::_Exit(kFailureStatus); }

void Write(int descriptor, std::string_view bytes) {
  [[maybe_unused]] const auto written = write(descriptor, bytes.data(), bytes.size());
}

}  // namespace

void Start() {
  std::signal(SIGINT, Stop);
  std::signal(SIGQUIT, Stop);
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
}

void WriteOutput(std::string_view utf8) { Write(STDOUT_FILENO, utf8); }

void WriteError(std::string_view ascii) { Write(STDERR_FILENO, ascii); }

}  // namespace platform::os
