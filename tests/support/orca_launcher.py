"""Starts Debian's Orca with its debug log written line by line.

    orca_launcher.py LOG [ORCA OPTION...]

Orca writes its debug log (--debug-file) through a buffered file, so its
lines would reach the disk in blocks of kilobytes, long after they were
spoken. The tests read that log as Orca speaks; this runs /usr/bin/orca as it
is, with only that one file opened line-buffered.

Orca also refuses to start while any other Orca of the same user runs, on
any display and bus (it asks pgrep), and its --replace kills them. The
session a test starts Orca in is its own, so the Orcas of other sessions (a
test running beside it, the developer's own screen reader) are none of its
business: this Orca is told of none.

When a page has loaded, Orca reads it aloud from the top ("say all") and,
where that reading ends or a key stops it, puts its caret and with it the
keyboard. A player stops it when they like; a test cannot know whether the
reading ends before its key or after it, and a Tab that comes first is
undone. The tests' Orca says only the line where the page starts.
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
import orca.settings  # noqa: E402 (after the log's open is in place)

orca.settings.sayAllOnLoad = False
sys.argv = ["/usr/bin/orca", "--debug", "--debug-file", log] + sys.argv[2:]
script = runpy.run_path("/usr/bin/orca", run_name="orca_script")
script["main"].__globals__["otherOrcas"] = lambda: []
sys.exit(script["main"]())
