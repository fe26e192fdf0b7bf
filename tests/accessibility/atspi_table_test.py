"""Reads and plays the real game's window as Orca does, over AT-SPI.

Started by atspi_table_test.sh with a private X server and session bus:
    atspi_table_test.py PROGRAM X11_PROBE
It listens to the accessibility bus first and then starts PROGRAM, so that
the program learns of the listener as it starts. It checks the table's items
(names, roles, places), the status bar's panels, that keys sent to the window
move the focus (each focus event's source is the item expected), and that
Enter on the pile deals a card, which is announced by a notification shown
in the status bar; then it closes the window
as a window manager does and expects exit code 0. Every wait is for an event
or a condition, with a deadline that only guards against a hang.
"""

import os
import re
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
import pyatspi  # noqa: E402
from gi.repository import Atspi, GLib  # noqa: E402

TITLE = 'Пасьянс "Орлены Вей"'
DEADLINE_SECONDS = 60
CARD_NAME = re.compile(
    r"^(туз|король|дама|валет|десятка|девятка|восьмёрка|семёрка|шестёрка) "
    r"(треф|пик|бубён|червей), (\d+) из (\d+)$")

focus_events = []
# The names of the notifications shown, as they were when shown.
notifications = []
# The program under test, once started.
program = None


def on_event(event):
    if event.type.startswith("object:state-changed:focused") and event.detail1 == 1:
        focus_events.append((event.source.name, event.source.getRoleName()))
    elif (event.type.startswith("object:state-changed:showing") and event.detail1 == 1
          and event.source.getRole() == pyatspi.ROLE_NOTIFICATION):
        notifications.append(event.source.name)


def wait_until(what, condition):
    """Runs the event loop until condition() holds; fails after the deadline.
    `what` names the wait, or is a function that names it when it fails."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + DEADLINE_SECONDS
    while True:
        while context.pending():
            context.iteration(False)
        result = condition()
        if result:
            return result
        if program is not None and program.poll() is not None:
            fail(f"the program ended (exit code {program.returncode}) while waiting for "
                 f"{described(what)}: {program.stderr.read().decode(errors='replace')}")
        if time.monotonic() > deadline:
            fail(f"no {described(what)} within {DEADLINE_SECONDS} s")
        context.iteration(False)
        time.sleep(0.02)


def described(what):
    return what() if callable(what) else what


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def expect(condition, message):
    if not condition:
        fail(message)


def find(root, role, name=None):
    """The first descendant of root with this role (and name), depth first."""
    for child in root:
        if child is None:
            continue
        if child.getRole() == role and (name is None or child.name == name):
            return child
        found = find(child, role, name)
        if found is not None:
            return found
    return None


def game_frame():
    for app in pyatspi.Registry.getDesktop(0):
        if app is None:
            continue
        # Read the program live: a cache filled while its window was still
        # being made would hide the window.
        app.clearCache()
        app.set_cache_mask(Atspi.Cache.NONE)
        for window in app:
            if window is not None and window.name == TITLE:
                return window
    return None


def names(accessible):
    return [child.name for child in accessible]


def panel_names(status):
    """The status bar's panels: its children but the announcer, a
    notification that is never on the screen."""
    return [child.name for child in status if child.getRole() != pyatspi.ROLE_NOTIFICATION]


def extents(accessible):
    box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (box.x, box.y, box.width, box.height)


def send_key(key):
    subprocess.run(["xdotool", "key", key], check=True)


def expect_focus(key, expected_name, expected_role):
    count = len(focus_events)
    send_key(key)
    expected = (expected_name, expected_role)
    wait_until(lambda: f"focus event on {expected} after {key} (seen: {focus_events[count:]})",
               lambda: focus_events[count:] and focus_events[-1] == expected)


def main():
    global program
    pyatspi.Registry.registerEventListener(
        on_event, "object:state-changed:focused", "object:state-changed:showing")
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    program = subprocess.Popen([sys.argv[1]], env=environment,
                               stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    try:
        window = check()
        # Closed while screen readers hold its interfaces, it ends cleanly.
        subprocess.run([sys.argv[2], "close", window], check=True)
        try:
            code = program.wait(timeout=DEADLINE_SECONDS)
        except subprocess.TimeoutExpired:
            fail(f"the program did not end within {DEADLINE_SECONDS} s of its window closing")
        expect(code == 0, f"the program ended with exit code {code}: "
               f"{program.stderr.read().decode(errors='replace')}")
    finally:
        if program.poll() is None:
            program.kill()
            program.wait()
    print("PASS: the table's cards and pile, the status bar's panels, focus by keys, "
          "a deal by Enter and its announcement, as AT-SPI reads them")


def check():
    frame = wait_until("window on the accessibility bus", game_frame)
    table = wait_until("table named Ряд карт",
                       lambda: find(frame, pyatspi.ROLE_LIST, "Ряд карт"))
    # The list holds the cards alone, so that a card's place among its
    # siblings is the place its name says; the pile follows the list.
    items = list(table)
    expect(len(items) == 3, f"the table's list has {len(items)} items, not 3 cards")
    client = table.parent
    expect(table.getIndexInParent() == 0 and client.childCount > 1,
           "the table's list is not the first child of the client area")
    items.append(client.getChildAtIndex(1))
    first_left = None
    for place, card in enumerate(items[:3], start=1):
        match = CARD_NAME.match(card.name)
        expect(match and match.group(3) == str(place) and match.group(4) == "3",
               f"card {place} is named {card.name!r}")
        expect(card.getRole() == pyatspi.ROLE_LIST_ITEM, f"card {place} is a {card.getRoleName()}")
        expect(card.getState().contains(pyatspi.STATE_FOCUSABLE), f"card {place} is not focusable")
        x, y, width, height = extents(card)
        expect((width, height) == (71, 96), f"card {place} measures {width} x {height}")
        if first_left is None:
            first_left = (x, y)
        expect((x, y) == (first_left[0] + 76 * (place - 1), first_left[1]),
               f"card {place} lies at {(x, y)}, not one card pitch right of the one before")
    pile = items[3]
    expect(pile.name == "колода, 33 карты", f"the pile is named {pile.name!r}")
    expect(pile.getRole() == pyatspi.ROLE_PUSH_BUTTON, f"the pile is a {pile.getRoleName()}")
    expect(pile.parent == client, "the pile is not a child of the client area")
    action = pile.queryAction()
    expect([action.getKeyBinding(i) for i in range(action.nActions)] == [""] * action.nActions,
           "the pile names keys, which a screen reader reads after its name")

    status = find(frame, pyatspi.ROLE_STATUS_BAR)
    expect(status is not None, "no status bar")
    expect(panel_names(status) == ["Карт в колоде: 33", "Карт на столе: 3", "Удачных цепочек: 0",
                                   "Новая игра."], f"the status bar reads {panel_names(status)}")
    announcer = status.getChildAtIndex(status.childCount - 1)
    expect(announcer.getRole() == pyatspi.ROLE_NOTIFICATION
           and not announcer.getState().contains(pyatspi.STATE_SHOWING),
           "the status bar's last child is not a notification off the screen")

    # The window gets the keyboard focus, and with it the pile, as a new
    # deal's focused item.
    window = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(program.pid),
                             "--name", f"^{TITLE}$"], capture_output=True, text=True,
                            check=True).stdout.split()[0]
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
    wait_until("focus on the pile",
               lambda: focus_events and focus_events[-1] == (pile.name, "push button"))
    expect_focus("Left", items[2].name, "list item")
    expect_focus("Home", items[0].name, "list item")
    expect_focus("Right", items[1].name, "list item")
    expect_focus("End", pile.name, "push button")

    # Enter on the pile deals: a fourth card, the pile one card lower, the
    # deal said by a notification of the status bar, with the focused pile's
    # new name after it, and the status bar's new counts.
    send_key("Return")
    wait_until("a fourth card", lambda: table.childCount == 4)
    dealt = table.getChildAtIndex(3).name
    expect(CARD_NAME.match(dealt) and dealt.endswith(", 4 из 4"), f"the dealt card is {dealt!r}")
    said = wait_until("the deal's announcement",
                      lambda: [n for n in notifications if n.startswith("Сдан")])
    card = dealt.split(",")[0]
    expect(said[-1] in (f"Сдан {card}. В колоде 32 карты. колода, 32 карты",
                        f"Сдана {card}. В колоде 32 карты. колода, 32 карты"),
           f"the deal was announced as {said[-1]!r}")
    wait_until("the pile's new name", lambda: client.getChildAtIndex(1).name == "колода, 32 карты")
    wait_until("the status bar's new counts", lambda: panel_names(status)[:2] == [
        "Карт в колоде: 32", "Карт на столе: 4"])
    return window


if __name__ == "__main__":
    main()
