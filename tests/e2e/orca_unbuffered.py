#!/usr/bin/python3
"""Starts Orca (/usr/bin/orca) with its debug file written line by line, so
that a test reads each line Orca sends to speech as soon as it is sent (Orca
itself buffers the file). Arguments are Orca's."""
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
runpy.run_path(ORCA, run_name="__main__")
