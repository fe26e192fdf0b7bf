"""Plays the real game by keys alone, as a blind player does, with Orca.

Started by orca_play_test.sh in a session where Orca already listens:
    orca_play_test.py PROGRAM DEAL_FINDER
with ORLENA_ORCA_LOG naming Orca's debug log.
It starts PROGRAM with its calendar clock stopped at a second the deal
finder chose (libfaketime), so that the deal is known: first a deal that
can be won, played to its victory, then one that is lost, to its box. Every
move goes by the keys of the table (Home, Down, Right, End, Enter), and what
Orca says is read from its debug log: the start, each removal and deal with
its counts and the focused item's new name, a move that changes nothing,
"where am I" and the status bar read by Orca's own keypad commands, which
must change nothing, the victory, the box and the new deal after it. Every
wait is for a line of the log, with a deadline that only guards against a
hang.
"""

import datetime
import json
import os
import re
import subprocess
import sys
import time

TITLE = 'Пасьянс "Орлены Вей"'
DEADLINE_SECONDS = 30
# The first second the deal finder tries; the web tests start there too.
FIRST_SECOND = 1765800000
FAKETIME = "/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1"
# What the table says after a move, and nothing else does, wherever Orca
# says it (as an object's description, say). Orca ends what it says with a
# full stop.
ANNOUNCEMENT = re.compile(r"Снята? |Сдана? |Победа!|Ход невозможен")

program_path, finder = sys.argv[1:3]
orca_log = os.environ["ORLENA_ORCA_LOG"]
program = None
# How many of Orca's utterances the test has heard: each is looked at once.
heard = 0


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    print("Orca said, last:\n  " + "\n  ".join(said()[-25:]), file=sys.stderr)
    sys.exit(1)


def said():
    """Everything Orca has said so far, one utterance an item."""
    utterances = []
    with open(orca_log, encoding="utf-8", errors="replace") as log:
        for line in log:
            match = re.search(r"SPEECH OUTPUT: '(.*)'( *\{.*\})?$", line)
            if match:
                utterances.append(match.group(1))
    return utterances


def wait_for_speech(pattern, what):
    """Waits until Orca says something matching `pattern` among what the test
    has not heard yet; fails at once if Orca announces a move meanwhile."""
    global heard
    expected = re.compile(pattern)
    deadline = time.monotonic() + DEADLINE_SECONDS
    while True:
        utterances = said()
        while heard < len(utterances):
            text = utterances[heard]
            heard += 1
            if expected.search(text):
                return
            if ANNOUNCEMENT.search(text):
                fail(f"Orca said {text!r}, not {what} ({pattern})")
        if program is not None and program.poll() is not None:
            fail(f"the program ended (exit code {program.returncode}) before {what}")
        if time.monotonic() > deadline:
            fail(f"Orca did not say {what} within {DEADLINE_SECONDS} s")
        time.sleep(0.05)


def log_size():
    return os.path.getsize(orca_log)


def wait_for_focus(offset, pattern, what):
    """Waits until Orca's log, after its first `offset` bytes, says that Orca's
    focus went to an object matching `pattern` ("[role | name]")."""
    expected = re.compile(r"ORCA: Changing locusOfFocus from .* to " + pattern)
    deadline = time.monotonic() + DEADLINE_SECONDS
    while True:
        with open(orca_log, "rb") as log:
            log.seek(offset)
            text = log.read().decode("utf-8", errors="replace")
        if expected.search(text):
            return
        if time.monotonic() > deadline:
            fail(f"Orca's focus did not go to {what} within {DEADLINE_SECONDS} s")
        time.sleep(0.05)


def keys(*names):
    subprocess.run(["xdotool", "key", *names], check=True)


def start_program(seconds):
    """The program with its clock stopped at `seconds`, and Orca's greeting."""
    global program
    stopped_at = datetime.datetime.fromtimestamp(seconds, datetime.timezone.utc)
    environment = dict(
        os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", TZ="UTC", LD_PRELOAD=FAKETIME,
        FAKETIME=stopped_at.strftime("%Y-%m-%d %H:%M:%S"), FAKETIME_DONT_FAKE_MONOTONIC="1")
    program = subprocess.Popen([program_path], env=environment, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    wait_for_speech("^" + re.escape(TITLE) + " frame", "the window's title")
    wait_for_speech(r"^колода, 33 карты push button\.$", "the pile, focused")


def end_program():
    program.terminate()
    program.wait(timeout=DEADLINE_SECONDS)


def keys_to_card(index):
    """Home, then Down to the card's grid row (nine cards a row), then Right."""
    return ["Home"] + ["Down"] * (index // 9) + ["Right"] * (index % 9)


class Table:
    """The counts of the game as the test has played it."""

    def __init__(self):
        self.row = 3
        self.deck = 33

    def play(self, click, last):
        if click == "D":
            self.deck -= 1
            self.row += 1
            keys("End", "Return")
            if self.deck > 0:
                pattern = (rf"^Сдана? [^.]+\. В колоде {self.deck} карт[аы]?\. "
                           rf"колода, {self.deck} карт[аы]?\.?$")
            else:
                # The focus goes from the pile that ran out to the card dealt.
                pattern = rf"^Сдана? ([^.]+)\. Колода пуста\. \1, {self.row} из {self.row}\.?$"
            wait_for_speech(pattern, f"the deal of card {self.row}")
            return
        index = int(click)
        self.row -= 1
        keys(*keys_to_card(index), "Return")
        if last:
            pattern = r"^Победа! Пасьянс сошёлся\. [^,]+, 1 из 2\.?$"
        else:
            # The card played stays focused, one place to the left.
            pattern = (rf"^Снята? [^.]+\. В ряду {self.row} карт[аы]?\. "
                       rf"[^,]+, {index} из {self.row}\.?$")
        wait_for_speech(pattern, f"the removal by card {index + 1}")


def find_deal(mode):
    found = json.loads(subprocess.run([finder, mode, str(FIRST_SECOND)], check=True,
                                      capture_output=True, text=True).stdout)
    return found["seconds"], found["clicks"]


def check_no_move_and_screen_reader_commands():
    """Enter on the first card removes nothing, which is said once: not again
    on coming back to the card. Orca's "where am I" (KP_Enter) and its status
    bar command (Insert + KP_Enter twice) are Orca's alone: the table stays
    as it was, which the status bar Orca reads and the next move's counts
    show; "where am I" counts the card's place as its name does."""
    keys("Home")
    wait_for_speech(r"^[^,]+, 1 из 3\.$", "the first card, focused")
    keys("Return")
    wait_for_speech(r"^Ход невозможен\.$", "that no move was made")
    keys("Right")
    wait_for_speech(r"^[^,]+, 2 из 3\.$", "the second card")
    keys("Left")
    wait_for_speech(r"^[^,]+, 1 из 3\.$", "the first card again")
    keys("KP_Enter")
    wait_for_speech(r"^list item\.$", "where am I: the role")
    wait_for_speech(r"^1 of 3\.$", "where am I: the place Orca counts")
    subprocess.run(["xdotool", "keydown", "Insert", "key", "KP_Enter", "KP_Enter", "keyup",
                    "Insert"], check=True)
    wait_for_speech(r"^statusbar\.$", "the status bar")
    for panel in ("Карт в колоде: 33", "Карт на столе: 3", "Удачных цепочек: 0"):
        wait_for_speech("^" + re.escape(panel) + r"\.$", f"the panel {panel!r}")
    # Insert + Return is no command of Orca's, which may or may not hand it on
    # in time; with Orca's modifier held it is no key of the table's either.
    # Where am I again then comes after it.
    subprocess.run(["xdotool", "keydown", "Insert", "key", "Return", "keyup", "Insert"],
                   check=True)
    keys("KP_Enter")
    wait_for_speech(r"^1 of 3\.$", "where am I, again")
    # F10 takes the keyboard to the menu bar; Escape gives it back to the card.
    offset = log_size()
    keys("F10")
    wait_for_focus(offset, r"\[menu item \| Игра\]", "the first menu's title")
    offset = log_size()
    keys("Escape")
    wait_for_focus(offset, r"\[list item \| [^,]+, 1 из 3\]", "the first card after the menu bar")


def play_to_victory():
    seconds, clicks = find_deal("winnable")
    start_program(seconds)
    check_no_move_and_screen_reader_commands()
    table = Table()
    for number, click in enumerate(clicks):
        table.play(click, number == len(clicks) - 1)
    end_program()


def play_to_the_box():
    seconds, clicks = find_deal("losing")
    start_program(seconds)
    table = Table()
    for click in clicks[:-1]:
        table.play(click, False)
    keys(*(keys_to_card(int(clicks[-1])) if clicks[-1] != "D" else ["End"]), "Return")
    wait_for_speech(r"^alert Пасьянс не сошёлся !$", "the box's caption")
    wait_for_speech(r"К сожалению, возможных ходов нет|Как жаль",
                            "the box's text")
    wait_for_speech(r"^OK push button", "the box's button")
    # OK deals anew, with the focus on the pile.
    keys("Return")
    wait_for_speech(r"^колода, 33 карты push button\.$", "the new deal's pile")
    end_program()


def main():
    try:
        play_to_victory()
        play_to_the_box()
    finally:
        if program is not None and program.poll() is None:
            program.kill()
            program.wait()
    print("PASS: Orca says the start, every move, a move that changes nothing, the victory, "
          "the box and the new deal; its own commands change nothing")


if __name__ == "__main__":
    main()
