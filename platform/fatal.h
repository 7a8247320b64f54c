// Fatal faults: the way out of the process when it cannot soundly go on.
#pragma once

#include <string_view>

namespace platform {

// Names the fault on standard error and ends the process with status 2. Allocates nothing and
// runs no destructor.
[[noreturn]] void Fatal(std::string_view fault);

}  // namespace platform
