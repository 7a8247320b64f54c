// Keeps GoogleTest from starting a thread on Windows. Force-included into its sources alone.
//
// GoogleTest reports a failure through OutputDebugStringA, which raises an exception. Wine inside
// qemu-i386 survives that only in a program of one thread: with a second, a failing test hangs or
// dies with any status, even 0. So the Windows tests must stay on one thread.
#pragma once

#include <windows.h>

// The thread that GoogleTest asks for would only clean up after other threads. The handle in its
// place is of an unused event; the caller closes it.
inline HANDLE CreateNoThread(auto... /*arguments*/) {
  return CreateEventW(nullptr, FALSE, FALSE, nullptr);
}

#define CreateThread CreateNoThread
