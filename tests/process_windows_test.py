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

FOLDER, NAME = os.path.split(PROGRAM)
DIRECTLY = [PROGRAM, "--help", "ignored"]
ON_WRITE_ONLY_CONSOLE = ["cmd", "/c", f"{NAME} > CON"]

# Calls as (function, size, succeeded). The empty write is a question, not output.
HAS_MODE = [("GetConsoleMode", None, True)]
TAKES_CHARACTERS = [("GetConsoleMode", None, False), ("WriteConsoleW", 0, True)]
NO_CONSOLE = [("GetConsoleMode", None, False), ("WriteConsoleW", 0, False)]
WIDE_WRITES = [("WriteConsoleW", size, True) for size in (1, 14, 11, 1)]
BYTE_WRITES = [("WriteFile", size, True) for size in (1, 25, 19, 1)]
FAILED_WRITES = [(function, size, False) for function, size, _ in BYTE_WRITES]


def run(stdout, redirection="", command=DIRECTLY, debug="-all"):
    """Runs the program, which must end with status 0, and returns its standard error."""
    with tempfile.TemporaryFile() as stderr:
        subprocess.run(
            ["sh", "-c", f'exec "$@" {redirection}', "sh", EMULATOR, *command],
            cwd=FOLDER,
            stdin=subprocess.DEVNULL,
            stdout=stdout,
            stderr=stderr,
            env=os.environ | {"WINEDEBUG": debug},
            check=True,
        )
        stderr.seek(0)
        return stderr.read().decode(errors="replace")


def trace(stdout, redirection="", command=DIRECTLY):
    """Runs the program and returns its calls that ask for a console, write, or set a code page."""
    log = run(stdout, redirection, command, debug="-all,+relay")
    # Wine's helpers are traced too. Our thread is the one that starts at our entry point.
    entry = re.search(r"start address 0x(\w+)", HEADERS)[1].upper()
    thread = re.search(rf"^(\w+):Starting thread proc {entry}", log, re.M)[1]
    watched = r"KERNEL32\.(GetConsoleMode|SetConsole\w*CP|Write\w+)"
    calls = re.findall(rf"^{thread}:Call {watched}\((?:\w+,.*?,(\w+),)?", log, re.M)
    results = re.findall(rf"^{thread}:Ret  {watched}\(\) retval=(\w+)", log, re.M)
    return [
        (function, int(size, 16) if size else None, int(result, 16) != 0)
        for (function, size), (_, result) in zip(calls, results, strict=True)
    ]


class Process(unittest.TestCase):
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
        self.assertEqual(trace(subprocess.DEVNULL), NO_CONSOLE + BYTE_WRITES)

    def expect_letters_on_a_console(self, command, questions):
        screen, terminal = os.openpty()
        self.addCleanup(os.close, screen)
        self.addCleanup(os.close, terminal)
        calls = trace(terminal, command=command)

        os.write(terminal, b"\0")  # Marks the end of what there is to read.
        shown = b""
        while b"\0" not in shown:
            shown += os.read(screen, 4096)
        self.assertEqual(re.sub(r"\x1b\[[?\d;]*[A-Za-z]|\r|\0", "", shown.decode()), OUTPUT)
        self.assertEqual(calls, questions + WIDE_WRITES)

    def test_a_console_gets_wide_characters(self):
        self.expect_letters_on_a_console(DIRECTLY, HAS_MODE)

    def test_a_write_only_console_gets_wide_characters(self):
        self.expect_letters_on_a_console(ON_WRITE_ONLY_CONSOLE, TAKES_CHARACTERS)

    def test_takes_every_step_though_writes_fail(self):
        reader, broken_pipe = os.pipe()
        os.close(reader)
        self.addCleanup(os.close, broken_pipe)
        for stdout, redirection in [(None, ">&-"), (None, ">/dev/full"), (broken_pipe, "")]:
            with self.subTest(redirection or "broken pipe"):
                self.assertEqual(trace(stdout, redirection), NO_CONSOLE + FAILED_WRITES)


unittest.main(argv=sys.argv[:1])
