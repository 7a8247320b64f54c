// The printable characters: the letters, marks, numbers, punctuation and symbols of Unicode 8.0.0,
// and the space.
#pragma once

#include <algorithm>
#include <array>

namespace platform {

// Keep one for a whole text: it remembers the range of its last find, where the next letter is
// likely to lie too.
class PrintableSet {
 public:
  constexpr bool Contains(char32_t code) {
    // ASCII bypasses the table, so that the spaces between words do not displace the recent range.
    if (code < 0x80) return ' ' <= code && code <= '~';
    if (recent_.first <= code && code <= recent_.last) return true;

    const auto* range = std::ranges::lower_bound(kRanges, code, {}, &Range::last);
    if (range == kRanges.end() || code < range->first) return false;
    recent_ = *range;
    return true;
  }

 private:
  struct Range {
    char32_t first;
    char32_t last;
  };

  static constexpr auto kRanges = std::to_array<Range>({
#include "platform/generated/printable_ranges.inc"
  });

  Range recent_ = kRanges.front();
};

}  // namespace platform
