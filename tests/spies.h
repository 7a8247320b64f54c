// What the code under test writes and allocates. Link spies.cpp in place of an os_*.cpp.
#pragma once

#include <string>
#include <vector>

namespace spies {

using Writes = std::vector<std::string>;

// The writes to standard output since the last call, each by itself.
Writes TakeWrites();

// The number of allocations since the last call.
int TakeAllocations();

}  // namespace spies
