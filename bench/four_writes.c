// The yardstick for a whole run: the program's four writes and nothing else.
#include <string.h>
#include <unistd.h>

int main(void) {
  const char* const lines[] = {"\n", "\"ДольмВескор\"\n", "\"ШюкТюмар\"\n", "\n"};
  for (int i = 0; i < 4; ++i) {
    if (write(STDOUT_FILENO, lines[i], strlen(lines[i])) < 0) return 1;
  }
  return 0;
}
