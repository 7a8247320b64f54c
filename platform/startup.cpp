// What happens before main. Nothing refers to this file: linking it in is what makes it run.
#include <exception>
#include <new>

#include "platform/fatal.h"
#include "platform/os.h"

namespace platform {
namespace {

[[noreturn]] void OutOfMemory() { Fatal("out of memory"); }

const struct Startup {
  Startup() {
    os::Start();
    std::set_new_handler(OutOfMemory);
    // A container asked for more than it can ever hold throws without trying to allocate. Nothing
    // else in the program throws, and nothing catches.
    std::set_terminate(OutOfMemory);
  }
} startup;

}  // namespace
}  // namespace platform
