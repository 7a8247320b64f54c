// The seam to the operating system. One source file for each system stands behind it.
#pragma once

#include <string_view>

namespace platform::os {

// The exit status after a fatal fault or a console stop.
inline constexpr int kFailureStatus = 2;

// Called once, before main. From then on a console stop ends the process at once and in silence,
// and a failed write does not end it.
void Start();

// Each makes one unbuffered write, and ignores it if that fails or falls short.
void WriteOutput(std::string_view utf8);
void WriteError(std::string_view ascii);  // Allocates nothing.

}  // namespace platform::os
