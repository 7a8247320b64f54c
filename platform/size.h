// The type of every length, size and count: a signed 32-bit integer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

#include "platform/fatal.h"

namespace platform {

using Size = std::int32_t;

// A length that no Size can hold is fatal.
constexpr void CheckLength(std::size_t length) {
  if (!std::in_range<Size>(length)) Fatal("text or buffer too long");
}

}  // namespace platform
