"""Starts Debian's Orca with its debug log written line by line.

    orca_launcher.py LOG [ORCA OPTION...]

Orca writes its debug log (--debug-file) through a buffered file, so its
lines would reach the disk in blocks of kilobytes, long after they were
spoken. The tests read that log as Orca speaks; this runs /usr/bin/orca as it
is, with only that one file opened line-buffered.
"""

import builtins
import runpy
import sys

log = sys.argv[1]
real_open = builtins.open


def open_line_buffered(file, mode="r", *args, **kwargs):
    if file == log and "w" in mode:
        return real_open(file, mode, buffering=1, encoding="utf-8")
    return real_open(file, mode, *args, **kwargs)


builtins.open = open_line_buffered
sys.argv = ["/usr/bin/orca", "--debug", "--debug-file", log] + sys.argv[2:]
runpy.run_path("/usr/bin/orca", run_name="__main__")
