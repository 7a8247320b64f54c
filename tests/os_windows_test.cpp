// Tests that need Windows' own calls: console events, and handles that only a Windows parent can
// pass to the program.
#include <gtest/gtest.h>
#include <windows.h>

#include <utility>

namespace {

// Delivers an event as the console does, and sends any output to where a death test sees it.
void Deliver(DWORD event) {
  SetStdHandle(STD_OUTPUT_HANDLE, GetStdHandle(STD_ERROR_HANDLE));
  auto* const routine =
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "CtrlRoutine"));
  reinterpret_cast<DWORD(WINAPI*)(DWORD)>(routine)(event);
}

TEST(ConsoleEvent, StopsInSilenceOrIsLeftToTheDefault) {
  constexpr int kDefaultOfWine = 0;
  for (const auto& [event, status] : {std::pair<DWORD, int>(CTRL_C_EVENT, 2),
                                      {CTRL_BREAK_EVENT, 2},
                                      {CTRL_CLOSE_EVENT, kDefaultOfWine},
                                      {CTRL_LOGOFF_EVENT, kDefaultOfWine},
                                      {CTRL_SHUTDOWN_EVENT, kDefaultOfWine}}) {
    EXPECT_EXIT(Deliver(event), testing::ExitedWithCode(status), "^$") << "event " << event;
  }
}

// The exit status of the finished program.
DWORD RunWithOutput(HANDLE output) {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = output;
  PROCESS_INFORMATION child{};
  EXPECT_TRUE(CreateProcessW(L"" PROGRAM, nullptr, nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                             &startup, &child));
  WaitForSingleObject(child.hProcess, INFINITE);
  DWORD status = STILL_ACTIVE;
  GetExitCodeProcess(child.hProcess, &status);
  CloseHandle(child.hThread);
  CloseHandle(child.hProcess);
  return status;
}

TEST(Process, EndsWellWithoutAnOutputHandle) {
  EXPECT_EQ(RunWithOutput(nullptr), 0U);
  EXPECT_EQ(RunWithOutput(INVALID_HANDLE_VALUE), 0U);
}

}  // namespace
