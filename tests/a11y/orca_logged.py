"""Starts Orca (its arguments as given) with its debug log written line by line.

Orca writes the log through an ordinary buffered file, so what it has just said would reach the file only
kilobytes later; the harness reads the log while Orca runs and needs each line at once.
"""
import builtins
import runpy
import sys

ORCA = "/usr/bin/orca"
log = sys.argv[sys.argv.index("--debug-file") + 1]
buffered_open = builtins.open


def line_buffered_open(file, mode="r", *args, **kwargs):
    if file == log and "w" in mode and not args and "buffering" not in kwargs:
        kwargs["buffering"] = 1
    return buffered_open(file, mode, *args, **kwargs)


builtins.open = line_buffered_open
sys.argv[0] = ORCA
runpy.run_path(ORCA, run_name="__main__")
