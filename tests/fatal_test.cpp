// Tests of the faults that the platform layer finds by itself.
#include <gtest/gtest.h>

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "platform/size.h"
#include "platform/view.h"
#include "tests/expect_fatal.h"

namespace {

using namespace std::string_view_literals;

// Steps over a limit of the platform layer inside EXPECT_FATAL, which expects the statement to end
// a child process, so the test itself goes on. Where a limit can be met exactly, the last
// permitted value is tried as well.
TEST(Fatal, BrokenBound) {
  const platform::Text text = "abc"sv;
  EXPECT_EQ(text.Prefix(3), "abc"sv);
  EXPECT_EQ(text.Tail(3), ""sv);
  EXPECT_FATAL(text.Prefix(4), "broken bound");
  EXPECT_FATAL(text.Tail(4), "broken bound");
  EXPECT_FATAL(text.Tail(-1), "broken bound");
}

TEST(Fatal, TextTooLong) {
  constexpr std::size_t kLongest = std::numeric_limits<platform::Size>::max();
  const char* const unread = "";
  // Only the length is checked and the bytes are never touched, so a pointer to an empty literal
  // will do.
  EXPECT_EQ(platform::Text({unread, kLongest}).size(), 2'147'483'647);
  EXPECT_FATAL(platform::Text({unread, kLongest + 1}), "text or buffer too long");
}

TEST(Fatal, ExhaustedMemory) {
  std::vector<char> bytes;
  EXPECT_FATAL(bytes.resize(bytes.max_size()), "out of memory");
}

TEST(Fatal, MoreThanAContainerCanHold) {
  std::string text;
  // The string refuses this length by throwing before it allocates, so the fault comes from the
  // terminate handler and not from the new handler.
  EXPECT_FATAL(text.reserve(text.max_size() + 1), "out of memory");
}

}  // namespace
