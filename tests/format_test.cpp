// Tests of formatting and of %q.
#include "platform/format.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

namespace {

using namespace std::string_view_literals;
using platform::Format;

// Pairs input bytes with the literal expected between the quotes. Tables of such pairs go through
// ExpectRendered, which adds the outer quotes and compares with what Format gives for %q. The last
// test uses no table: it encodes every code point by itself and counts those that come back
// unescaped.
struct Case {
  std::string_view bytes;
  std::string rendered;
};

void ExpectRendered(std::initializer_list<Case> cases) {
  for (const auto& [bytes, rendered] : cases) EXPECT_EQ(Format("%q", bytes), '"' + rendered + '"');
}

// Encodes surrogates too, which the decoder then refuses. For U+20AC there are 2 trailing bytes:
// the shifted mask leaves 0xE0 in the low byte, the top bits add 2 to make 0xE2, and 0x82 and 0xAC
// follow.
std::string Encode(char32_t code) {
  if (code < 0x80) return {static_cast<char>(code)};
  const int trailing = code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
  std::string bytes{static_cast<char>((0xFF80U >> trailing) | (code >> (6 * trailing)))};
  for (int i = trailing - 1; i >= 0; --i) bytes += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
  return bytes;
}

TEST(Format, FillsThePlaceholdersInOrder) {
  EXPECT_EQ(Format("plain"), "plain");
  // Only the format is searched for placeholders, so an operand that reads %q is copied as text.
  // The q after the second placeholder is a literal.
  EXPECT_EQ(Format("<%q%qq %q>", "a", "%q", ""), R"(<"a""%q"q "">)");
}

// The row with a zero byte needs its sv suffix, or the view would end before that byte.
TEST(Quote, EscapesAscii) {
  ExpectRendered({
      {{}, ""},
      {" a'?+~", " a'?+~"},
      {R"(a"b\c)", R"(a\"b\\c)"},
      {"\a\b\t\n\v\f\r", R"(\a\b\t\n\v\f\r)"},
      {"\0\x06\x0e\x1f\x7f"sv, R"(\x00\x06\x0e\x1f\u007f)"},
  });
}

// Several rows put an unprintable character right after a printable neighbour, to show that the
// remembered range does not let it through.
TEST(Quote, EscapesWhatIsNotPrintableInUnicode8) {
  ExpectRendered({
      {"Я\u0301½«€中\uFFFD\U0001D11E", "Я\u0301½«€中\uFFFD\U0001D11E"},
      {"\u0080\u00A0¡¬\u00AD®", R"(\u0080\u00a0¡¬\u00ad®)"},
      {"\u0800\u2028\u3000\uFEFF",
       "\u0800"
       R"(\u2028\u3000\ufeff)"},
      {"\uD7FF\uE000\uFFFF", R"(\ud7ff\ue000\uffff)"},
      {"\U00010000\U000E0001\U0010FFFF", R"(𐀀\U000e0001\U0010ffff)"},
      {"®\u00AD", R"(®\u00ad)"},                      // Just below the range of the sign before it.
      {"\u20BE\u20BF\u20BE", R"(₾\u20bf₾)"},      // Assigned in 8.0 and in 10.0.
      {"\U0001F918\U0001F919", R"(🤘\U0001f919)"},  // Assigned in 8.0 and in 9.0.
  });
}

// A failed sequence costs one byte, and decoding starts again at the next. In the cut-off row 0xe2
// fails, 0x82 is then a stray byte, and z stands as it is.
TEST(Quote, EscapesInvalidUtf8ByteByByte) {
  ExpectRendered({
      {"\x80\xbfЯ\xff", R"(\x80\xbfЯ\xff)"},                // Stray bytes.
      {"\xc0\x80\xc1\xbf", R"(\xc0\x80\xc1\xbf)"},          // Overlong forms of two,
      {"\xe0\x9f\xbf", R"(\xe0\x9f\xbf)"},                  // three
      {"\xf0\x8f\xbf\xbf", R"(\xf0\x8f\xbf\xbf)"},          // and four bytes.
      {"\xed\xa0\x80", R"(\xed\xa0\x80)"},                  // The first surrogate
      {"\xed\xbf\xbf", R"(\xed\xbf\xbf)"},                  // and the last.
      {"\xf4\x90\x80\x80", R"(\xf4\x90\x80\x80)"},          // Above U+10FFFF.
      {"\xf8\x90\x80\x80\x80", R"(\xf8\x90\x80\x80\x80)"},  // Five bytes.
      {"\xe2\x82z\xd0Я", R"(\xe2\x82z\xd0Я)"},              // Cut off by a character,
      {"€"sv.substr(0, 2), R"(\xe2\x82)"},                  // and by the end of the view.
  });
}

TEST(Quote, PrintsAsManyCharactersAsUnicode8Has) {
  int printable = 0;
  int ranges = 0;
  bool in_range = false;
  for (char32_t code = 0; code <= 0x10FFFF; ++code) {
    const std::string bytes = Encode(code);
    // The quote and the backslash are printable yet always escaped, so they are counted by name.
    const bool shown = code == '"' || code == '\\' || Format("%q", bytes) == '"' + bytes + '"';
    if (shown) ++printable;
    // A range starts wherever a shown code follows a hidden one. Counting ranges as well catches
    // some errors that leave the total unchanged.
    if (shown && !in_range) ++ranges;
    in_range = shown;
  }
  EXPECT_EQ(printable, 120'504);
  EXPECT_EQ(ranges, 615);
}

}  // namespace
