// The seam on Windows, where a console takes wide characters and everything else takes bytes.
#include "platform/os.h"

#include <windows.h>

#include <cstdlib>
#include <string>

namespace platform::os {
namespace {

bool output_is_console = false;

// Windows calls this on a thread of its own. Returning FALSE leaves the event to the default.
BOOL WINAPI OnConsoleEvent(DWORD event) {
  if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT) std::_Exit(kFailureStatus);
  return FALSE;
}

// Only a console has a mode, but one opened for writing alone will not tell it. That one is known
// by taking an empty wide write, which shows nothing. The file type would not do: NUL is a
// character device too.
bool IsConsole(HANDLE output) {
  DWORD unused = 0;
  return GetConsoleMode(output, &unused) != FALSE ||
         WriteConsoleW(output, L"", 0, &unused, nullptr) != FALSE;
}

void WriteBytes(HANDLE file, std::string_view bytes) {
  DWORD written = 0;
  WriteFile(file, bytes.data(), bytes.size(), &written, nullptr);
}

void WriteCharacters(HANDLE console, std::string_view utf8) {
  std::wstring wide(utf8.size(), L'\0');  // No byte decodes to more than one unit.
  const int size = static_cast<int>(utf8.size());
  const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), size);
  DWORD written = 0;
  WriteConsoleW(console, wide.data(), static_cast<DWORD>(length), &written, nullptr);
}

}  // namespace

void Start() {
  output_is_console = IsConsole(GetStdHandle(STD_OUTPUT_HANDLE));
  SetConsoleCtrlHandler(OnConsoleEvent, TRUE);
}

void WriteOutput(std::string_view utf8) {
  const auto write = output_is_console ? WriteCharacters : WriteBytes;
  write(GetStdHandle(STD_OUTPUT_HANDLE), utf8);
}

void WriteError(std::string_view ascii) { WriteBytes(GetStdHandle(STD_ERROR_HANDLE), ascii); }

}  // namespace platform::os
