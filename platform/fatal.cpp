// Reports a fatal fault. The message goes out in pieces, since there may be no memory to join them.
#include "platform/fatal.h"

#include <cstdlib>

#include "platform/os.h"

namespace platform {

void Fatal(std::string_view fault) {
  os::WriteError("fatal fault: ");
  os::WriteError(fault);
  os::WriteError("\n");
  std::_Exit(os::kFailureStatus);
}

}  // namespace platform
