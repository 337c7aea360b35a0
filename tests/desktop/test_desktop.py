"""The real program on real display servers, driven as a user drives it and read as a screen
reader reads it.

    test_desktop.py SCENARIO PROGRAM [PROGRAM_ARGUMENT...]

Each scenario builds its own private desktop (see desktop_session.py), runs the program on its
real platform plugin, and ends every process it started. Run it with Debian's own python3,
which has the accessibility bindings.
"""

import collections
import os
import subprocess
import sys
import tempfile
import time

from desktop_session import Desktop, Failure, Reader, pump_events, wait_for

DENOMINATIONS = [1, 2, 5, 10, 20, 50, 100]
CAPTIONS = ["Anzahl 1 Euro-Münzen", "Anzahl 2 Euro-Münzen", "Anzahl 5 Euro-Scheine",
            "Anzahl 10 Euro-Scheine", "Anzahl 20 Euro-Scheine", "Anzahl 50 Euro-Scheine",
            "Anzahl 100 Euro-Schiene"]
EVEN_SUM, ODD_SUM = "... die Gesamtsumme ist gerade", "... die Gesamtsumme ist ungerade"
INHERIT, CONVENT = "... die Schwestern könnten also erben!!!", "... das Erbe fällt dem Kloster zu!!!"


def check(condition, message):
    if not condition:
        raise Failure(message)


def expect_equal(actual, expected, what):
    check(actual == expected, f"{what}: {actual!r}, expected {expected!r}")


class Window:
    """The program's window as the reader finds it, with the checks of an estate's course."""

    def __init__(self, reader):
        self.reader = reader
        self.frame = reader.window()
        find = reader.find
        self.scroll_bar = find("scroll bar", "Aktuell")
        self.count_edit = find("text", "Aktuell")
        self.balance_edit = find("text", "Kontostand Agnes")
        self.unsorted_list = find("list", "Unsortiertes Feld")
        self.sorted_list = find("list", "Sortiertes Feld")
        self.unsorted_grid = find("table", "Unsortiertes Feld")
        self.sorted_grid = find("table", "Sortiertes Feld")
        self.agnes_grid = find("table", "Konto Agnes")
        self.status_bar = find("status bar", "")
        self.buttons = {name: find("push button", name) for name in (
            "Eurowerte erstellen", "Sortieren", "Gutschrift Agnes Konto", "Wiederholen",
            "Schließen")}

    def status_values(self):
        """The status bar's panels as a reader meets them: each value with its caption."""
        bar = self.status_bar
        return [bar.get_child_at_index(i).get_name() for i in range(bar.get_child_count())]

    def showing(self, accessible):
        return "showing" in Reader.states(accessible)

    def verdict_labels(self):
        return [label for label in self.reader.find_all("label")
                if label.get_name() in (EVEN_SUM, ODD_SUM, INHERIT, CONVENT)]

    def drawn(self):
        return [int(line) for line in Reader.lines(self.unsorted_list)]

    def expect_drawn(self, count):
        """The unsorted side, the status bar and the verdict show one estate of count pieces."""
        values = wait_for(f"{count} lines in the unsorted list",
                          lambda: len(Reader.lines(self.unsorted_list)) == count and self.drawn())
        check(all(v in DENOMINATIONS for v in values), f"drawn values {values}")
        expect_equal(Reader.column(self.unsorted_grid, 0, count + 1),
                     [str(k) for k in range(1, count + 1)] + [""], "unsorted grid, positions")
        expect_equal(Reader.column(self.unsorted_grid, 1, count + 1),
                     [str(v) for v in values] + [""], "unsorted grid, values")
        tally = collections.Counter(values)
        total = sum(values)
        expect_equal(self.status_values(),
                     [f"{caption}: {tally[d]}" for caption, d in zip(CAPTIONS, DENOMINATIONS)]
                     + [f"Summe: {total}"], "status bar")
        even = total % 2 == 0
        shown = sorted(label.get_name() for label in self.verdict_labels()
                       if self.showing(label))
        expect_equal(shown, sorted([EVEN_SUM, INHERIT] if even else [ODD_SUM, CONVENT]),
                     "verdict")
        return values

    def expect_sorted(self, values):
        count = len(values)
        expected = [str(v) for v in sorted(values)]
        wait_for("the sorted list", lambda: Reader.lines(self.sorted_list) == expected)
        expect_equal(Reader.column(self.sorted_grid, 1, count + 1), expected + [""],
                     "sorted grid, values")

    def expect_credited(self, values, times):
        expected = [str(v) for v in sorted(values)]
        balance = str(times * sum(values))
        wait_for(f"the balance {balance}", lambda: Reader.text(self.balance_edit) == balance)
        expect_equal(Reader.column(self.agnes_grid, 1, len(values)), expected, "Agnes's grid")

    def expect_retried(self):
        wait_for("empty lists", lambda: not Reader.lines(self.unsorted_list)
                 and not Reader.lines(self.sorted_list))
        expect_equal(self.status_values(),
                     [f"{caption}: ?" for caption in CAPTIONS] + ["Summe: ?"], "status bar")
        check(not self.verdict_labels(), "the verdict is still there after a retry")

    def expect_focus(self, accessible, what):
        wait_for(f"the focus on {what}", lambda: "focused" in Reader.states(accessible))


def announcements(reader):
    """The names announced and the objects shown since the last call, by role."""
    pump_events(0.5)
    heard, shown = collections.Counter(reader.heard), collections.Counter(reader.shown)
    reader.forget()
    return heard, shown


def expect_one_announcement_each(announced, values):
    """For one draw: one notification of the total and the verdict, and one new name of each
    status value."""
    heard, shown = announced
    total = sum(values)
    verdict = [EVEN_SUM, INHERIT] if total % 2 == 0 else [ODD_SUM, CONVENT]
    expect_equal(shown[("notification", "; ".join([f"Summe: {total}", *verdict]))], 1,
                 "notifications of the total and the verdict")
    tally = collections.Counter(values)
    for caption, d in zip(CAPTIONS, DENOMINATIONS):
        expect_equal(heard[("label", f"{caption}: {tally[d]}")], 1,
                     f"announcements of the count of {d}-euro pieces")
    expect_equal(heard[("label", f"Summe: {total}")], 1, "announcements of the total")


class Keyboard:
    """Real keys and clicks on an X server, through XTEST."""

    def __init__(self, desktop):
        self.environment = desktop.environment

    def _xdotool(self, *arguments):
        subprocess.run(["xdotool", *arguments], env=self.environment, check=True, timeout=10)

    def key(self, *keys):
        self._xdotool("key", "--delay", "20", *keys)

    def click(self, accessible):
        x, y = Reader.centre(accessible)
        self._xdotool("mousemove", str(x), str(y), "click", "1")

    def click_at(self, x, y):
        self._xdotool("mousemove", str(x), str(y), "click", "1")


def wait_for_exit(program, what):
    try:
        status = program.wait(timeout=15)
    except subprocess.TimeoutExpired:
        raise Failure(f"the program did not end after {what}")
    expect_equal(status, 0, f"exit status after {what}")


def mapped_window(desktop):
    """The X window of the program once it is mapped, or None."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Nachlasswaage$"],
                           env=desktop.environment, capture_output=True, text=True)
    return found.stdout.split()[0] if found.stdout.split() else None


def close_by_alt_c(desktop, program, window):
    """Alt+C, once the window has the keyboard; the program must end with status 0."""
    def focused():
        return subprocess.run(["xdotool", "getwindowfocus"], env=desktop.environment,
                              capture_output=True, text=True).stdout.strip() == window
    wait_for("the keyboard focus in the window", focused)
    Keyboard(desktop).key("alt+c")
    wait_for_exit(program, "Alt+C")


def x11_course(program_command):
    """A whole course by keyboard and mouse on X11, read back through the accessibility bus."""
    with Desktop("x11") as desktop:
        # On this seed the four draws of ten pieces give an even, two odd and an even total:
        # each verdict is announced once whether its text changes or not.
        program = desktop.start_program([*program_command, "--seed", "1"], "xcb")
        reader = Reader()
        window = Window(reader)
        keys = Keyboard(desktop)
        parities = []

        expect_equal(window.frame.get_role_name(), "frame", "the window's role")
        expect_equal(window.frame.get_name(), "Nachlasswaage", "the window's name")
        size = subprocess.run(["xdotool", "getwindowgeometry", "--shell",
                               wait_for("the mapped window", lambda: mapped_window(desktop))],
                              env=desktop.environment, capture_output=True, text=True).stdout
        check("WIDTH=1417" in size and "HEIGHT=487" in size, f"window geometry {size}")
        window.expect_focus(window.scroll_bar, "the scroll bar at start")

        # The count by the arrow keys, the draw by Enter.
        keys.key(*["Right"] * 6)
        wait_for("the count 10", lambda: Reader.text(window.count_edit) == "10")
        expect_equal(Reader.value(window.scroll_bar), 10.0, "the scroll bar's value")
        reader.forget()
        keys.key("Return")
        values = window.expect_drawn(10)
        expect_one_announcement_each(announcements(reader), values)
        parities.append(sum(values) % 2)

        # Sort and credit twice by mouse.
        keys.click(window.buttons["Sortieren"])
        window.expect_sorted(values)
        keys.click(window.buttons["Gutschrift Agnes Konto"])
        window.expect_credited(values, 1)
        keys.click(window.buttons["Gutschrift Agnes Konto"])
        window.expect_credited(values, 2)

        # Retry by Alt+W, and the next estates by Enter, which the scroll bar passes on.
        for estate in range(3):
            keys.key("alt+w")
            window.expect_retried()
            window.expect_focus(window.scroll_bar, "the scroll bar after a retry")
            reader.forget()
            keys.key("Return")
            values = window.expect_drawn(10)
            expect_one_announcement_each(announcements(reader), values)
            parities.append(sum(values) % 2)
        changes = {parities[i] != parities[i + 1] for i in range(len(parities) - 1)}
        expect_equal(changes, {True, False}, "verdicts that changed and that did not")

        # Page Down and Page Up in the filled list return, and move the current line.
        first_line = window.unsorted_list.get_child_at_index(0)
        keys.click(first_line)
        window.expect_focus(window.unsorted_list, "the unsorted list")
        for key in ("Next", "Next", "Prior", "End", "Prior", "Home"):
            keys.key(key)
            # The program answers the reader again: it has not frozen.
            Reader.lines(window.unsorted_list)
        window.expect_focus(window.unsorted_list, "the unsorted list after paging")

        keys.key("alt+c")
        wait_for_exit(program, "Alt+C")
        check(not os.listdir(desktop.program_home), "the program wrote into its home folder")


def seed_repeats_the_estates(program_command):
    """The same --seed gives the same estates for the same counts; another seed others."""
    with Desktop("x11") as desktop:
        reader = Reader()

        def estates(seed):
            program = desktop.start_program([*program_command, "--seed", seed], "xcb")
            window = Window(reader)
            keys = Keyboard(desktop)
            drawn = []
            for count, moves in ((10, ["Right"] * 6), (37, ["Next"] + ["Right"] * 13)):
                keys.key("Home", *moves)
                wait_for(f"the count {count}",
                         lambda: Reader.text(window.count_edit) == str(count))
                keys.key("Return")
                drawn.append(window.expect_drawn(count))
                keys.key("alt+w")
                window.expect_retried()
            keys.key("alt+c")
            wait_for_exit(program, "Alt+C")
            wait_for("the program to leave the accessibility bus",
                     lambda: reader.application() is None)
            return drawn

        first = estates("4242")
        expect_equal(estates("4242"), first, "the estates of a second run on seed 4242")
        check(estates("4243") != first, "seeds 4242 and 4243 gave the same estates")


def x11_window_manager(program_command):
    """Under a window manager, the frame's close button ends the program."""
    with Desktop("x11-wm") as desktop:
        program = desktop.start_program(program_command, "xcb")
        window = wait_for("the mapped window", lambda: mapped_window(desktop))

        def query(*command):
            return subprocess.run(command, env=desktop.environment, capture_output=True,
                                  text=True, check=True).stdout

        place = query("xwininfo", "-id", window)
        x = int(place.split("Absolute upper-left X:")[1].split()[0])
        y = int(place.split("Absolute upper-left Y:")[1].split()[0])
        width = int(place.split("Width:")[1].split()[0])
        extents = wait_for("the frame around the window", lambda: query(
            "xprop", "-id", window, "_NET_FRAME_EXTENTS").partition("=")[2])
        right, top = (int(e) for e in extents.split(",")[1:3])
        # Openbox puts the close button at the right end of the title bar above the window.
        Keyboard(desktop).click_at(x + width + right - 11, y - top // 2)
        wait_for_exit(program, "a click on the frame's close button")


def wayland_course(program_command):
    """On Wayland: the program runs natively, and a course by the reader's actions reads right."""
    with Desktop("wayland") as desktop:
        program = desktop.start_program(program_command, "wayland")
        reader = Reader()
        window = Window(reader)
        with open(f"/proc/{program.pid}/maps") as maps:
            check("libqwayland" in maps.read(), "the program does not run on Qt's Wayland platform")

        Reader.set_value(window.scroll_bar, 12)
        wait_for("the count 12", lambda: Reader.text(window.count_edit) == "12")
        Reader.press(window.buttons["Eurowerte erstellen"])
        values = window.expect_drawn(12)
        Reader.press(window.buttons["Sortieren"])
        window.expect_sorted(values)
        Reader.press(window.buttons["Gutschrift Agnes Konto"])
        window.expect_credited(values, 1)
        Reader.press(window.buttons["Wiederholen"])
        window.expect_retried()
        Reader.press(window.buttons["Schließen"])
        wait_for_exit(program, "Schließen")


def time_to_mapped_window(desktop, command, home):
    started = time.monotonic()
    program = desktop.start_program(command, "xcb", home=home)
    window = wait_for("the mapped window", lambda: mapped_window(desktop), seconds=30,
                      interval=0.01)
    elapsed = time.monotonic() - started
    close_by_alt_c(desktop, program, window)
    return elapsed


def no_session_bus(program_command):
    """Without a session bus the program starts no other program, leaves nothing running,
    writes nothing into its home folder, and starts in its usual time with a read-only home."""
    with Desktop("x11", session_bus=False) as desktop:
        trace = os.path.join(desktop.root, "trace")
        # With -D the tracer steps aside: the program stays the started process, and the
        # tracer ends once every process it follows has ended.
        program = desktop.start_program(
            ["strace", "-D", "-f", "-qq", "-e", "trace=execve", "-o", trace, *program_command],
            "xcb", traced=True)
        window = wait_for("the mapped window", lambda: mapped_window(desktop))
        pump_events(1.0)
        close_by_alt_c(desktop, program, window)
        ours = {process.pid for process in desktop.processes}

        def left_running():
            return [open(f"/proc/{pid}/cmdline").read().replace("\0", " ")
                    for pid in desktop.marked_processes() if pid not in ours]

        try:
            wait_for("the program's processes to end", lambda: not left_running(), 5)
        except Failure:
            raise Failure(f"left running after the program ended: {left_running()}")
        with open(trace) as calls:
            started = [line for line in calls if "execve(" in line]
        expect_equal(len(started), 1, f"programs started ({''.join(started)})")
        check(not os.listdir(desktop.program_home),
              f"the program wrote into its home folder: {os.listdir(desktop.program_home)}")

        # A home folder the program cannot write to: D-Bus would wait for its own bus there.
        usual = time_to_mapped_window(desktop, program_command, desktop.program_home)
        read_only = tempfile.mkdtemp(dir=desktop.root)
        os.chmod(read_only, 0o555)
        command = program_command
        if os.geteuid() == 0:
            # Folder permissions do not hold the superuser back: the program runs as nobody,
            # with a runtime folder of its own.
            os.chmod(desktop.root, 0o755)
            runtime = tempfile.mkdtemp(dir=desktop.root)
            os.chown(runtime, 65534, 65534)
            command = ["env", f"XDG_RUNTIME_DIR={runtime}", "setpriv", "--reuid=nobody",
                       "--regid=nogroup", "--clear-groups", *program_command]
        slow = time_to_mapped_window(desktop, command, read_only)
        check(slow < usual + 1.5,
              f"{slow:.2f} s to the mapped window with a read-only home, {usual:.2f} s without")


SCENARIOS = {
    "X11Course": x11_course,
    "SeedRepeatsTheEstates": seed_repeats_the_estates,
    "X11WindowManagerClose": x11_window_manager,
    "WaylandCourse": wayland_course,
    "NoSessionBus": no_session_bus,
}


def main():
    if len(sys.argv) < 3 or sys.argv[1] not in SCENARIOS:
        print(f"usage: {sys.argv[0]} {{{','.join(SCENARIOS)}}} PROGRAM [ARGUMENT...]",
              file=sys.stderr)
        return 2
    try:
        SCENARIOS[sys.argv[1]](sys.argv[2:])
    except Failure as failure:
        print(f"{sys.argv[1]}: FAILED: {failure}", file=sys.stderr)
        return 1
    print(f"{sys.argv[1]}: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
