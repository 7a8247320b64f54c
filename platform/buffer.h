// A byte buffer that owns its storage.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/fatal.h"
#include "platform/size.h"
#include "platform/view.h"

namespace platform {

class Buffer {
 public:
  // Zero-filled. A negative size is fatal.
  explicit Buffer(Size size) {
    if (size < 0) Fatal("negative buffer size");
    bytes_.resize(static_cast<std::size_t>(size));
  }

  // Views: the storage must outlive them.
  operator Bytes() & { return std::span(bytes_); }
  operator std::string_view() const { return {bytes_.data(), bytes_.size()}; }

  [[nodiscard]] const char* data() const { return bytes_.data(); }
  [[nodiscard]] Size size() const { return static_cast<Size>(bytes_.size()); }

  // The first n bytes, which take over the storage: nothing is copied. Bounded as a view is.
  [[nodiscard]] Buffer Prefix(Size n) && {
    const std::span<char> prefix = Bytes(*this).Prefix(n);
    bytes_.resize(prefix.size());
    return std::move(*this);
  }

 private:
  std::vector<char> bytes_;
};

}  // namespace platform
