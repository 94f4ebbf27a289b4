#!/usr/bin/python3
"""Starts Orca (/usr/bin/orca) for a test: its debug file written line by
line, so that the test reads each line Orca sends to speech as soon as it is
sent (Orca itself buffers the file), and beside any other Orca of the same
user (Orca refuses to start then, or with --replace ends the others; each test
has a session bus and a display of its own). Arguments are Orca's."""
import builtins
import runpy
import sys

ORCA = "/usr/bin/orca"
debug_file = sys.argv[sys.argv.index("--debug-file") + 1] if "--debug-file" in sys.argv else None
_open = builtins.open


def line_buffered_open(file, mode="r", *args, **kw):
    if debug_file is not None and file == debug_file and "w" in mode:
        return _open(file, mode, 1, encoding="utf-8")
    return _open(file, mode, *args, **kw)


builtins.open = line_buffered_open
sys.argv = [ORCA] + sys.argv[1:]
script = runpy.run_path(ORCA, run_name="orca_launcher")
main = script["main"]
main.__globals__["otherOrcas"] = lambda: []
sys.exit(main())
