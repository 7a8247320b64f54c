// Standard output. Each call forms its whole text and then makes one unbuffered write, whose
// failure is not reported.
#pragma once

#include <string>

#include "platform/format.h"
#include "platform/operand.h"
#include "platform/os.h"
#include "platform/view.h"

namespace platform {

void Print(const Operand auto& operand) { os::WriteOutput(Text(TextOf(operand))); }

void PrintLine(const Operand auto& operand) { Print(std::string(TextOf(operand)) + '\n'); }

template <Operand... Operands>
void PrintFormat(FormatString<sizeof...(Operands)> format, const Operands&... operands) {
  Print(Format(format, operands...));
}

}  // namespace platform
