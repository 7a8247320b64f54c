// Renders %q as runs of plain characters, each copied whole, with escapes between them.
#include "platform/quote.h"

#include <string_view>

#include "platform/printable.h"
#include "platform/utf8.h"

namespace platform {
namespace {

// AppendQuoted alternates between PlainRun, which finds the longest stretch to copy unchanged, and
// one escape for the character or byte that stopped it. One PrintableSet serves the whole call, so
// the range it remembers carries over between runs. Each turn of the loop removes at least one
// byte, so it ends.
constexpr bool IsQuoteOrBackslash(char32_t code) { return code == '"' || code == '\\'; }

template <char kLetter, int kDigits>
void AppendHexEscape(std::string& out, char32_t value) {
  out += '\\';
  out += kLetter;
  // The highest digit goes first: 0x1f in two digits is shifted by 4 and then by 0, giving 1 and
  // f.
  for (int i = kDigits - 1; i >= 0; --i) out += "0123456789abcdef"[(value >> (4 * i)) & 0xF];
}

void AppendEscape(std::string& out, char32_t code) {
  if (IsQuoteOrBackslash(code)) {
    out += {'\\', static_cast<char>(code)};
  } else if ('\a' <= code && code <= '\r') {
    // The letters follow the codes 7 to 13 in order: a newline is 10, so index 3 gives n.
    out += {'\\', "abtnvfr"[code - '\a']};
  } else if (code < ' ') {
    AppendHexEscape<'x', 2>(out, code);
  } else if (code < 0x10000) {
    AppendHexEscape<'u', 4>(out, code);
  } else {
    AppendHexEscape<'U', 8>(out, code);
  }
}

// The leading characters that need no escape.
std::string_view PlainRun(std::string_view text, PrintableSet& printable) {
  std::string_view rest = text;
  while (!rest.empty()) {
    const auto next = DecodeFirst(rest);
    if (!next || IsQuoteOrBackslash(next->code) || !printable.Contains(next->code)) break;
    rest.remove_prefix(next->length);
  }
  return {text.data(), rest.data()};
}

}  // namespace

void AppendQuoted(std::string& out, Text text) {
  PrintableSet printable;
  out += '"';
  for (std::string_view rest = text; !rest.empty();) {
    if (const std::string_view run = PlainRun(rest, printable); !run.empty()) {
      out += run;
      rest.remove_prefix(run.size());
    } else if (const auto next = DecodeFirst(rest)) {
      AppendEscape(out, next->code);
      rest.remove_prefix(next->length);
    } else {
      AppendHexEscape<'x', 2>(out, static_cast<unsigned char>(rest.front()));
      rest.remove_prefix(1);
    }
  }
  out += '"';
}

}  // namespace platform
