// Must not compile, with any of the ARGUMENTS that CMakeLists.txt gives it.
#include "platform/format.h"

const auto text = platform::Format(ARGUMENTS);
