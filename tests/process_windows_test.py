"""Tests of the finished pair-reader.exe. They run on the host, where Wine can trace its calls.

Usage: process_windows_test.py OBJDUMP EMULATOR PROGRAM
"""

import os
import re
import subprocess
import sys
import tempfile
import unittest

OBJDUMP, EMULATOR, PROGRAM = sys.argv[1:]
HEADERS = subprocess.check_output([OBJDUMP, "-fp", PROGRAM], text=True, env={"LC_ALL": "C"})
OUTPUT = '\n"ДольмВескор"\n"ШюкТюмар"\n\n'


def run(stdout, redirection="", debug="-all"):
    """Runs the program, which must end with status 0, and returns its standard error."""
    with tempfile.TemporaryFile() as stderr:
        subprocess.run(
            ["sh", "-c", f'exec "$@" {redirection}', "sh", EMULATOR, PROGRAM, "--help", "ignored"],
            stdin=subprocess.DEVNULL,
            stdout=stdout,
            stderr=stderr,
            env=os.environ | {"WINEDEBUG": debug},
            check=True,
        )
        stderr.seek(0)
        return stderr.read().decode(errors="replace")


class Process(unittest.TestCase):
    def expect_writes(self, function, sizes, stdout, redirection="", succeed=True):
        """The program must ask once for a console, make these writes, and set no code page."""
        trace = run(stdout, redirection, debug="-all,+relay")
        # Wine's helpers are traced too. Our thread is the one that starts at our entry point.
        entry = re.search(r"start address 0x(\w+)", HEADERS)[1].upper()
        thread = re.search(rf"^(\w+):Starting thread proc {entry}", trace, re.M)[1]
        watched = r"KERNEL32\.(GetConsoleMode|SetConsole\w*CP|Write\w+)"
        calls = re.findall(rf"^{thread}:Call {watched}\((.*)\)", trace, re.M)
        results = re.findall(rf"^{thread}:Ret  {watched}\(\) retval=(\w+)", trace, re.M)

        self.assertEqual([name for name, _ in calls], ["GetConsoleMode"] + [function] * 4)
        self.assertEqual([int(arguments.split(",")[2], 16) for _, arguments in calls[1:]], sizes)
        self.assertEqual([int(result, 16) != 0 for _, result in results[1:]], [succeed] * 4)

    def test_is_a_32_bit_console_program_that_stands_alone(self):
        self.assertIn("file format pei-i386", HEADERS)
        self.assertIn("(Windows CUI)", HEADERS)
        imports = re.findall(r"dll name: (\S+)", HEADERS.lower())
        self.assertCountEqual(imports, ["kernel32.dll", "msvcrt.dll"])

    def test_redirected_output_is_the_bytes_unchanged(self):
        with tempfile.TemporaryFile() as file:
            self.assertEqual(run(file), "")
            file.seek(0)
            self.assertEqual(file.read(), OUTPUT.encode())

    def test_the_null_device_is_no_console(self):
        self.expect_writes("WriteFile", [1, 25, 19, 1], subprocess.DEVNULL)

    def test_a_console_gets_wide_characters(self):
        screen, terminal = os.openpty()
        self.addCleanup(os.close, screen)
        self.addCleanup(os.close, terminal)
        self.expect_writes("WriteConsoleW", [1, 14, 11, 1], terminal)

        os.write(terminal, b"\0")  # Marks the end of what there is to read.
        shown = b""
        while b"\0" not in shown:
            shown += os.read(screen, 4096)
        self.assertEqual(re.sub(r"\x1b\[[?\d;]*[A-Za-z]|\r|\0", "", shown.decode()), OUTPUT)

    def test_takes_every_step_though_writes_fail(self):
        reader, broken_pipe = os.pipe()
        os.close(reader)
        self.addCleanup(os.close, broken_pipe)
        for stdout, redirection in [(None, ">&-"), (None, ">/dev/full"), (broken_pipe, "")]:
            with self.subTest(redirection or "broken pipe"):
                self.expect_writes("WriteFile", [1, 25, 19, 1], stdout, redirection, succeed=False)


unittest.main(argv=sys.argv[:1])
