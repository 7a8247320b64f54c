// The placeholder %q: any bytes as a double-quoted literal.
#pragma once

#include <string>

#include "platform/view.h"

namespace platform {

// Printable characters stand as they are, except for the double quote and the backslash. All else
// is escaped, invalid UTF-8 byte by byte. The text must not be a view of `out`.
void AppendQuoted(std::string& out, Text text);

}  // namespace platform
