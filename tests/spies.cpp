// A seam that records standard output, and an allocator that counts.
#include "tests/spies.h"

#include <cstdlib>
#include <iostream>
#include <new>
#include <utility>

#include "platform/os.h"

namespace {

spies::Writes writes;
int allocations = 0;

}  // namespace

// Leaves an empty record behind, so a second call in a row returns no writes.
spies::Writes spies::TakeWrites() { return std::exchange(writes, {}); }
int spies::TakeAllocations() { return std::exchange(allocations, 0); }

void platform::os::Start() {}
// Recording can itself allocate, when the vector grows or the string is long, and that raises the
// allocation count too.
void platform::os::WriteOutput(std::string_view utf8) { writes.emplace_back(utf8); }
void platform::os::WriteError(std::string_view ascii) { std::cerr << ascii; }

// The default array forms forward here, so they are counted as well.
void* operator new(std::size_t size) {
  ++allocations;
  return std::malloc(size);
}
void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
  return operator new(size);
}
// Pairs with malloc above; change both together.
void operator delete(void* storage) noexcept { std::free(storage); }
void operator delete(void* storage, std::size_t /*size*/) noexcept { std::free(storage); }
