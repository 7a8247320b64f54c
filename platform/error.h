// The error value that an operation returns beside its results.
#pragma once

#include <string_view>

namespace platform {

// One way to fail. It is known by its address: another with the same message is another failure.
struct Failure {
  std::string_view message;
};

inline constexpr Failure kEndOfStream{"EOF"};

// None, or a reference to a failure, which must outlive it.
class Error {
 public:
  constexpr Error() = default;
  constexpr Error(const Failure& failure) : failure_(&failure) {}
  Error(const Failure&&) = delete;

  constexpr explicit operator bool() const { return failure_ != nullptr; }
  constexpr bool operator==(const Error&) const = default;

  // Empty for none.
  [[nodiscard]] constexpr std::string_view message() const {
    return failure_ != nullptr ? failure_->message : "";
  }

 private:
  const Failure* failure_ = nullptr;
};

}  // namespace platform
