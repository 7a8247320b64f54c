// Views of text and of writable bytes that check their own bounds, in every build.
#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <string_view>

#include "platform/fatal.h"
#include "platform/size.h"

namespace platform {

// A standard view with checks added. It owns nothing: the bytes must outlive it.
template <class Unchecked>
class View {
 public:
  constexpr View() = default;
  constexpr View(Unchecked bytes) : bytes_(bytes) { CheckLength(bytes.size()); }
  constexpr operator Unchecked() const { return bytes_; }

  [[nodiscard]] constexpr auto* data() const { return bytes_.data(); }
  [[nodiscard]] constexpr Size size() const { return static_cast<Size>(bytes_.size()); }
  [[nodiscard]] constexpr bool empty() const { return bytes_.empty(); }

  // The first n bytes, and all but those. An n below 0 or above size() is fatal.
  [[nodiscard]] constexpr View Prefix(Size n) const { return Unchecked(data(), Bound(n)); }
  [[nodiscard]] constexpr View Tail(Size n) const {
    const std::size_t start = Bound(n);
    return Unchecked(data() + start, bytes_.size() - start);
  }

 private:
  [[nodiscard]] constexpr std::size_t Bound(Size n) const {
    const auto bound = static_cast<std::size_t>(n);  // A negative n lands above every length.
    if (bound > bytes_.size()) Fatal("broken bound");
    return bound;
  }

  Unchecked bytes_;
};

using Text = View<std::string_view>;
using Bytes = View<std::span<char>>;

// Copies as many leading bytes as fit and returns their number. The two must not overlap.
constexpr Size Copy(Text from, Bytes to) {
  const Size n = std::min(from.size(), to.size());
  std::copy_n(from.data(), n, to.data());
  return n;
}

}  // namespace platform
