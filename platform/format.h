// Formatting into a text, under a format string that is checked while compiling.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/fatal.h"
#include "platform/operand.h"
#include "platform/quote.h"
#include "platform/size.h"
#include "platform/view.h"

namespace platform {

// A format with one %q for each operand and no other percent sign. Any other does not compile.
template <std::size_t kOperands>
struct FormatString {
  consteval FormatString(const char* format) {
    std::string_view rest = format;
    if (std::ranges::count(rest, '%') != kOperands) Fatal("format does not match its operands");
    for (std::size_t i = 0; i != kOperands; ++i) {
      literals[i] = rest.substr(0, rest.find('%'));
      rest.remove_prefix(literals[i].size() + 1);
      if (!rest.starts_with('q')) Fatal("format has an unknown placeholder");
      rest.remove_prefix(1);
    }
    literals.back() = rest;
  }

  // What stands before, between and after the placeholders.
  std::array<std::string_view, kOperands + 1> literals{};
};

// The result owns its bytes. One too long for a Size is fatal.
template <Operand... Operands>
[[nodiscard]] std::string Format(FormatString<sizeof...(Operands)> format,
                                 const Operands&... operands) {
  auto literal = format.literals.begin();
  std::string out(*literal);
  ((AppendQuoted(out, Text(TextOf(operands))), out += *++literal), ...);
  CheckLength(out.size());
  return out;
}

}  // namespace platform
