// What formatting and output accept, and the text that each such value stands for.
#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "platform/error.h"

namespace platform {

// The text-form interface. A type implements it with a free function String.
template <class Value>
concept HasTextForm = requires(const Value& value) {
  { String(value) } -> std::same_as<std::string>;
};

std::string TextOf(const HasTextForm auto& value) { return String(value); }

// A text or a buffer stands for its own bytes, and an error for its message.
constexpr std::string_view TextOf(std::string_view bytes) { return bytes; }
constexpr std::string_view TextOf(Error err) { return err.message(); }

template <class Value>
concept Operand = requires(const Value& value) {
  TextOf(value);
};

}  // namespace platform
