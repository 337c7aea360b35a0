"""The real program on real display servers, driven as a user drives it and read as a screen
reader reads it.

    test_desktop.py SCENARIO PROGRAM [PROGRAM_ARGUMENT...]

Each scenario builds its own private desktop (see desktop_session.py), runs the program on its
real platform plugin, and ends every process it started. Run it with Debian's own python3,
which has the accessibility bindings.
"""

import collections
import contextlib
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time

from desktop_session import Desktop, Failure, Reader, pump_events, run_test, wait_for
from gi.repository import Atspi, Gio, GLib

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


def announcements(reader, awaited):
    """The names announced and the objects shown since the last call, by role, once the object
    awaited has been shown (a busy machine delivers it late) and any repeat would have come."""
    try:
        wait_for(f"the {awaited[0]} {awaited[1]!r}", lambda: awaited in reader.shown, 10)
    except Failure:
        pass  # counted as missing below
    pump_events(0.5)
    heard, shown = collections.Counter(reader.heard), collections.Counter(reader.shown)
    reader.forget()
    return heard, shown


def drawn_notification(values):
    """The notification of a draw: the total and the verdict."""
    total = sum(values)
    verdict = [EVEN_SUM, INHERIT] if total % 2 == 0 else [ODD_SUM, CONVENT]
    spoken = [sentence.lstrip(". ") for sentence in verdict]
    return ("notification", "; ".join([f"Summe: {total}", *spoken]))


def expect_one_announcement_each(reader, values):
    """For one draw: one notification of the total and the verdict, and one new name of each
    status value."""
    heard, shown = announcements(reader, drawn_notification(values))
    total = sum(values)
    expect_equal(shown[drawn_notification(values)], 1,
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

    def click(self, accessible, button=1):
        """button: 1 the left, 2 the middle, 3 the right one."""
        x, y = Reader.centre(accessible)
        self._xdotool("mousemove", str(x), str(y), "click", str(button))

    def click_at(self, x, y):
        self._xdotool("mousemove", str(x), str(y), "click", "1")


def wait_for_exit(program, what, status=0):
    try:
        ended = program.wait(timeout=15)
    except subprocess.TimeoutExpired:
        raise Failure(f"the program did not end after {what}")
    expect_equal(ended, status, f"exit status after {what}")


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
    end_by_alt_c(Keyboard(desktop), program, "Alt+C")


def end_by_alt_c(keys, program, what):
    """Alt+C with no reader listening, which ends the program with status 0."""
    Reader.quiet_all()
    keys.key("alt+c")
    wait_for_exit(program, what)
    Reader.listen_all()


# The desktops a Debian user runs the program in, by the variables their sessions set. Each makes
# Qt 6.4 load another platform theme, with its own key handling, icons and colours: the generic
# one; gtk3 (qt6-gtk-platformtheme) for GNOME and the desktops built like it; KDE's own, which
# reads the user's colours from kdeglobals; and the themes asked for by name.
DESKTOPS = {
    "generic": {},
    "GNOME": {"XDG_CURRENT_DESKTOP": "GNOME", "XDG_SESSION_DESKTOP": "gnome",
              "DESKTOP_SESSION": "gnome"},
    "Xfce": {"XDG_CURRENT_DESKTOP": "XFCE"},
    "MATE": {"XDG_CURRENT_DESKTOP": "MATE"},
    "Cinnamon": {"XDG_CURRENT_DESKTOP": "X-Cinnamon"},
    "Budgie": {"XDG_CURRENT_DESKTOP": "Budgie:GNOME"},
    "Unity": {"XDG_CURRENT_DESKTOP": "Unity"},
    "KDE": {"XDG_CURRENT_DESKTOP": "KDE", "KDE_SESSION_VERSION": "5", "KDE_FULL_SESSION": "true"},
    "LXQt": {"XDG_CURRENT_DESKTOP": "LXQt"},
    "gtk3": {"QT_QPA_PLATFORMTHEME": "gtk3"},
    "gnome": {"QT_QPA_PLATFORMTHEME": "gnome"},
}

def kde_scheme(name, face, text, view, selection, selected_text, inactive=None, font=None):
    """A colour scheme and font in kdeglobals, as Plasma writes them; colours as "r,g,b"."""
    lines = []
    for group, background, foreground in (("Button", face, text),
                                          ("Selection", selection, selected_text),
                                          ("View", view, text), ("Window", face, text)):
        lines += [f"[Colors:{group}]", f"BackgroundNormal={background}",
                  f"ForegroundNormal={foreground}"]
        if inactive and group != "Selection":
            lines.append(f"ForegroundInactive={inactive}")
    lines += ["[General]", f"ColorScheme={name}"] + ([f"font={font}"] if font else [])
    return "\n".join(lines) + "\n"


# A KDE user's colours and font, as Plasma writes them with its default scheme, Breeze.
BREEZE = kde_scheme("Breeze", "239,240,241", "35,38,39", "252,252,252", "61,174,233",
                    "252,252,252", font="Noto Sans,10,-1,5,50,0,0,0,0,0")


def prepare_home(desktop, name, kdeglobals=None):
    """The program's home folder as the desktop keeps it, with KDE's colours and font where the
    desktop is KDE: Breeze's, or those given; returns the files in it."""
    for entry in os.listdir(desktop.program_home):
        shutil.rmtree(os.path.join(desktop.program_home, entry))
    if name != "KDE" and kdeglobals is None:
        return set()
    config = os.path.join(desktop.program_home, ".config")
    os.makedirs(config, exist_ok=True)
    with open(os.path.join(config, "kdeglobals"), "w") as written:
        written.write(kdeglobals or BREEZE)
    return home_files(desktop)


def home_files(desktop):
    return {os.path.join(folder, name) for folder, _, names in os.walk(desktop.program_home)
            for name in names}


def expect_theme_loaded(program, name):
    """GNOME and its kin must really run on the gtk3 platform theme."""
    if name in ("GNOME", "Xfce", "MATE", "Cinnamon", "Budgie", "Unity", "gtk3"):
        with open(f"/proc/{program.pid}/maps") as maps:
            check("libqgtk3" in maps.read(), f"{name}: Qt did not load its gtk3 platform theme")


def x11_course(program_command, desktop_name="generic"):
    """A whole course by keyboard and mouse on X11, read back through the accessibility bus, in
    a desktop's session; GNOME's with its input method, ibus, through which every key goes."""
    gnome = desktop_name == "GNOME"
    with Desktop("x11", input_method=gnome) as desktop:
        home = prepare_home(desktop, desktop_name)
        # On this seed the four draws of ten pieces give an even, two odd and an even total:
        # each verdict is announced once whether its text changes or not.
        program = desktop.start_program([*program_command, "--seed", "1"], "xcb",
                                        desktop=DESKTOPS[desktop_name])
        reader = Reader()
        window = Window(reader)
        keys = Keyboard(desktop)
        parities = []
        expect_theme_loaded(program, desktop_name)
        if gnome:
            with open(f"/proc/{program.pid}/maps") as maps:
                check("libibusplatforminputcontextplugin" in maps.read(),
                      "the program does not send its keys through ibus")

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
        expect_one_announcement_each(reader, values)
        parities.append(sum(values) % 2)

        # A right or middle click does not focus a button: the next Enter would have cleared the
        # estate. With neither default button enabled, Enter does nothing.
        for mouse_button in (3, 2):
            keys.click(window.buttons["Wiederholen"], mouse_button)
        window.expect_focus(window.scroll_bar, "the scroll bar after clicks on Wiederholen")
        keys.key("Return")
        pump_events(0.3)
        expect_equal(window.drawn(), values, "the estate after Enter")

        # Sort and credit twice by mouse.
        keys.click(window.buttons["Sortieren"])
        window.expect_sorted(values)
        keys.click(window.buttons["Gutschrift Agnes Konto"])
        window.expect_credited(values, 1)
        keys.click(window.buttons["Gutschrift Agnes Konto"])
        window.expect_credited(values, 2)

        # Retry by Alt+W, also with Shift, and the next estates by Enter, which the scroll bar
        # passes on; the last after right and middle clicks on "Schließen".
        for estate, retry in enumerate(("alt+w", "alt+shift+w", "alt+w")):
            keys.key(retry)
            window.expect_retried()
            window.expect_focus(window.scroll_bar, "the scroll bar after a retry")
            if estate == 2:
                for mouse_button in (3, 2):
                    keys.click(window.buttons["Schließen"], mouse_button)
            reader.forget()
            keys.key("Return")
            values = window.expect_drawn(10)
            expect_one_announcement_each(reader, values)
            parities.append(sum(values) % 2)
        changes = {parities[i] != parities[i + 1] for i in range(len(parities) - 1)}
        expect_equal(changes, {True, False}, "verdicts that changed and that did not")

        # A grid scrolled to its end starts at its top again once cleared.
        keys.click(Atspi.Table.get_accessible_at(window.unsorted_grid, 0, 1))
        window.expect_focus(window.unsorted_grid, "the navy grid")
        keys.key("ctrl+End")
        wait_for("the navy grid scrolled to its end",
                 lambda: not window.showing(Atspi.Table.get_accessible_at(window.unsorted_grid, 0, 0)))
        keys.key("alt+w")
        window.expect_retried()
        keys.key("Return")
        values = window.expect_drawn(10)
        first_cell = Atspi.Table.get_accessible_at(window.unsorted_grid, 0, 0)
        check(window.showing(first_cell), "the navy grid kept its old scroll position")
        window.expect_focus(first_cell, "the navy grid's first cell")

        # Back from the grid to the emptied green list; Enter draws, and the list's first line
        # carries the mark.
        keys.key("alt+w")
        window.expect_retried()
        keys.key("shift+Tab")
        window.expect_focus(window.unsorted_list, "the empty green list")
        keys.key("Return")
        values = window.expect_drawn(10)
        window.expect_focus(window.unsorted_list.get_child_at_index(0), "the green list's first line")

        # Page Down and Page Up in the filled list return, and move the current line.
        first_line = window.unsorted_list.get_child_at_index(0)
        keys.click(first_line)
        window.expect_focus(window.unsorted_list, "the unsorted list")
        for key in ("Next", "Next", "Prior", "End", "Prior", "Home"):
            keys.key(key)
            # The program answers the reader again: it has not frozen.
            Reader.lines(window.unsorted_list)
        window.expect_focus(window.unsorted_list, "the unsorted list after paging")

        # Letters typed in the list show nowhere, also through an input method.
        shown = (Reader.text(window.count_edit), Reader.text(window.balance_edit),
                 window.status_values())
        keys.key("a", "b", "7", "space", "adiaeresis", "shift+w")
        pump_events(0.3)
        expect_equal((Reader.text(window.count_edit), Reader.text(window.balance_edit),
                      window.status_values()), shown, "the fields and the status bar after typing")
        expect_equal(window.drawn(), values, "the green list after typing")

        end_by_alt_c(keys, program, "Alt+C")
        check(home_files(desktop) == home, "the program wrote into its home folder")


# A person's colour schemes as their desktop hands them to Qt, with the face Qt 6.4 gives the
# window under each. Qt 6.4's gtk3 theme tells only light from dark: under GTK's HighContrast and
# HighContrastInverse it gives its own light grey, as where a desktop gives no colours.
BREEZE_DARK = kde_scheme("BreezeDark", "49,54,59", "239,240,241", "35,38,41", "61,174,233",
                         "252,252,252", inactive="161,169,177")
BLACK_WHITE_AND_YELLOW = kde_scheme("BlackWhiteAndYellow", "0,0,0", "255,255,255", "0,0,0",
                                    "255,255,0", "0,0,0",
                                    font="Liberation Sans,14,-1,5,75,0,0,0,0,0")
GNOME = DESKTOPS["GNOME"]
KDE = DESKTOPS["KDE"]
SCHEMES = {
    "GTK's HighContrast": ({**GNOME, "GTK_THEME": "HighContrast"}, None, (0xef, 0xef, 0xef)),
    "GTK's HighContrastInverse": ({**GNOME, "GTK_THEME": "HighContrastInverse"}, None,
                                  (0xef, 0xef, 0xef)),
    "GTK's Adwaita:dark": ({**GNOME, "GTK_THEME": "Adwaita:dark"}, None, (0x32, 0x32, 0x32)),
    "KDE's Breeze": (KDE, BREEZE, (239, 240, 241)),
    "KDE's Breeze Dark": (KDE, BREEZE_DARK, (49, 54, 59)),
    "KDE in black, white and yellow": (KDE, BLACK_WHITE_AND_YELLOW, (0, 0, 0)),
}
GREEN, PURPLE, NAVY, MAROON = (0, 128, 0), (128, 0, 128), (0, 0, 128), (128, 0, 0)


def luminance(rgb):
    def linear(c):
        c /= 255
        return c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (linear(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


class Pixels:
    """A window's pixels as the X server holds them, addressed by screen coordinates."""

    def __init__(self, desktop, x_window):
        x, y, self.width, self.height = frame_geometry(desktop, x_window)
        self.origin = (x, y)
        self.raw = window_pixels(desktop, x_window)

    def at(self, x, y):
        i = 3 * ((y - self.origin[1]) * self.width + x - self.origin[0])
        return tuple(self.raw[i:i + 3])

    def ink(self, area, background):
        """The pixel of an area that stands out most from the background: a text's own colour,
        where its strokes are solid."""
        x0, y0, w, h = area
        return max((self.at(x, y) for y in range(y0, y0 + h) for x in range(x0, x0 + w)),
                   key=lambda pixel: contrast(pixel, background))

    def mark(self, other, area):
        """The pixels of an area that differ from another picture's by 3:1 or more."""
        x0, y0, w, h = area
        return sum(contrast(self.at(x, y), other.at(x, y)) >= 3
                   for y in range(y0, y0 + h) for x in range(x0, x0 + w))


def shrunk(area, left, top, right, bottom):
    x, y, w, h = area
    return x + left, y + top, w - left - right, h - top - bottom


def expect_legible(desktop, x_window, reader, window, keys, name, face):
    """The course of a draw, a sort and a credit by keys; on the way, the focus marks of the
    scroll bar and a button stand out by 3:1, and at its end the window's face is the scheme's,
    a raised button is lit from its top, and each text stands out from what it stands on: 4.5:1,
    3:1 for the verdict's large letters and for the disabled captions."""
    at_start = Pixels(desktop, x_window)
    check(at_start.at(at_start.origin[0] + 4, at_start.origin[1] + 4) == face,
          f"{name}: the window's face is {at_start.at(at_start.origin[0] + 4, at_start.origin[1] + 4)}, "
          f"expected {face}")
    keys.key("Return")
    wait_for(f"{name}: a draw by Enter", lambda: len(Reader.lines(window.unsorted_list)) == 4)
    drawn = Pixels(desktop, x_window)
    keys.key("Tab")
    window.expect_focus(window.buttons["Sortieren"], f"{name}: the focus on Sortieren")
    on_button = Pixels(desktop, x_window)
    marks = {"the scroll bar": (drawn, on_button, extents(window.scroll_bar)),
             "Sortieren": (on_button, drawn, extents(window.buttons["Sortieren"]))}
    for what, (focused, unfocused, area) in marks.items():
        visible = focused.mark(unfocused, area)
        check(visible >= 20, f"{name}: the focus mark on {what} has {visible} pixels at 3:1")
    keys.key("Return")
    wait_for(f"{name}: the sorted list", lambda: len(Reader.lines(window.sorted_list)) == 4)
    keys.key("Return")
    wait_for(f"{name}: the credit", lambda: Reader.text(window.balance_edit) != "0")
    pump_events(0.3)
    pixels = Pixels(desktop, x_window)

    def cell(table):
        return shrunk(extents(Atspi.Table.get_accessible_at(table, 0, 1)), 1, 1, 1, 1)

    def caption(button):
        x, y, w, h = extents(window.buttons[button])
        return x + w // 2, y + 4, w // 2 - 6, h - 8

    title = window.reader.find("panel", "Eingabe-Operationen")
    pairs = [("the title Eingabe-Operationen", shrunk(extents(title), 10, 0, 0, 0)[:2] + (85, 12),
              face, 4.5),
             ("yellow on green", extents(window.unsorted_list.get_child_at_index(0)), GREEN, 4.5),
             ("yellow on purple", extents(window.sorted_list.get_child_at_index(0)), PURPLE, 4.5),
             ("white on navy", cell(window.unsorted_grid), NAVY, 4.5),
             ("white on maroon", cell(window.sorted_grid), MAROON, 4.5),
             ("Agnes's account", cell(window.agnes_grid), None, 4.5),
             ("the status bar", shrunk(extents(window.status_bar.get_child_at_index(0)),
                                       2, 2, 2, 2), face, 4.5),
             ("the disabled Eurowerte erstellen", caption("Eurowerte erstellen"), face, 3),
             ("the disabled Sortieren", caption("Sortieren"), face, 3)]
    pairs += [(label.get_name(), extents(label), face, 3) for label in window.verdict_labels()
              if window.showing(label)]
    # A raised button is lit at its top and shaded at its bottom.
    x, y, w, h = extents(window.buttons["Schließen"])
    lit, shaded = pixels.at(x + w // 2, y), pixels.at(x + w // 2, y + h - 1)
    check(luminance(lit) >= luminance(shaded),
          f"{name}: Schließen is lit at its top in {lit} and shaded at its bottom in {shaded}")
    for what, area, background, ratio in pairs:
        # A field of the desktop's colours: its background where the text is not.
        background = background or pixels.at(area[0], area[1])
        ink = pixels.ink(area, background)
        check(contrast(ink, background) >= ratio,
              f"{name}: {what} in {ink} on {background}, {contrast(ink, background):.2f}:1")


def desktop_themes(program_command):
    """Under every desktop's platform theme: where the desktop gives no colours, the window at
    start is pixel for pixel the one of the generic theme; under a colour scheme, its face is
    the scheme's and every text is legible. Enter on the scroll bar draws, and Alt+C closes."""
    with Desktop("x11") as desktop:
        reader = Reader()
        keys = Keyboard(desktop)
        reference = None
        runs = [(name, variables, None, None) for name, variables in DESKTOPS.items()
                if name != "KDE"]
        runs += [(name, variables, kdeglobals, face)
                 for name, (variables, kdeglobals, face) in SCHEMES.items()]
        for name, variables, kdeglobals, face in runs:
            home = prepare_home(desktop, "", kdeglobals)
            program = desktop.start_program(program_command, "xcb", desktop=variables)
            window = Window(reader)
            x_window = wait_for("the mapped window", lambda: mapped_window(desktop))
            window.expect_focus(window.scroll_bar, f"{name}: the scroll bar at start")
            expect_theme_loaded(program, "GNOME" if name.startswith("GTK") else name)
            if face is None:
                picture = window_pixels(desktop, x_window)
                if reference is None:
                    reference = picture
                check(picture == reference, f"{name}: the window differs from the generic theme's")
                keys.key("Return")
                wait_for(f"{name}: a draw by Enter",
                         lambda: len(Reader.lines(window.unsorted_list)) == 4)
            else:
                expect_legible(desktop, x_window, reader, window, keys, name, face)
            end_by_alt_c(keys, program, f"Alt+C under {name}")
            wait_for("the program to leave the accessibility bus",
                     lambda: reader.application() is None)
            check(home_files(desktop) == home, f"{name}: the program wrote into its home folder")


def window_tests(test_command, desktop_name):
    """The window tests, whose keys and clicks go through Qt as a user's do, on a real X server
    under a desktop's platform theme, which has its own ideas of what keys do."""
    with Desktop("x11") as desktop:
        home = prepare_home(desktop, desktop_name)
        run = desktop.start_program(test_command, "xcb", desktop=DESKTOPS[desktop_name],
                                    stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        try:
            output, _ = run.communicate(timeout=600)
        except subprocess.TimeoutExpired:
            raise Failure(f"the window tests under {desktop_name} did not end in 10 minutes")
        if run.returncode != 0:
            lines = output.splitlines()
            # Each failure with what GoogleTest says of it, up to the next test's line.
            failed, inside = [], False
            for line in lines:
                inside = "Failure" in line or (inside and not line.startswith("["))
                if inside or "FAILED" in line:
                    failed.append(line)
            raise Failure(f"the window tests failed under {desktop_name} with status "
                          f"{run.returncode}:\n" + "\n".join(failed or lines[-40:]))
        check(home_files(desktop) == home, "the window tests wrote into their home folder")


def frame_geometry(desktop, x_window):
    """The window with its frame, if a window manager drew one, as x, y, width, height."""
    def query(*command):
        return subprocess.run(command, env=desktop.environment, capture_output=True, text=True,
                              check=True).stdout

    place = query("xwininfo", "-id", x_window)

    def field(name):
        return int(place.split(name)[1].split()[0])

    left = right = top = bottom = 0
    if desktop.kind == "x11-wm":
        extents = wait_for("the frame around the window", lambda: query(
            "xprop", "-id", x_window, "_NET_FRAME_EXTENTS").partition("=")[2])
        left, right, top, bottom = (int(e) for e in extents.split(","))
    return (field("Absolute upper-left X:") - left, field("Absolute upper-left Y:") - top,
            field("Width:") + left + right, field("Height:") + top + bottom)


def inside(rectangle, width, height):
    x, y, w, h = rectangle
    return x >= 0 and y >= 0 and x + w <= width and y + h <= height


def extents(accessible):
    box = Atspi.Component.get_extents(accessible, Atspi.CoordType.SCREEN)
    return box.x, box.y, box.width, box.height


def on_screen(program_command, size, kind="x11", factor=None):
    """On a screen people have, with or without a window manager, or at a desktop's scale factor:
    the window with its frame lies on the screen, the sorted grid and the status bar's total are
    on it or reachable by the window's scroll bars, and a draw by Enter shows its values. Where
    the window fits as laid out, it is pixel for pixel the README's picture; made smaller by hand,
    it scrolls, also by the wheel."""
    width, height = (int(n) for n in size.split("x"))
    what = f"{size}{' under openbox' if kind == 'x11-wm' else ''}"
    what += f" at the factor {factor}" if factor else ""
    with Desktop(kind, screen=(width, height)) as desktop:
        reader = Reader()
        program = desktop.start_program([*program_command, "--seed", "1958"], "xcb",
                                        desktop={"QT_SCALE_FACTOR": factor} if factor else None)
        window = Window(reader)
        x_window = wait_for("the mapped window", lambda: mapped_window(desktop))
        window.expect_focus(window.scroll_bar, f"{what}: the scroll bar at start")
        frame = frame_geometry(desktop, x_window)
        check(inside(frame, width, height), f"{what}: the window {frame} is off the screen")

        # The README's course: 24 pieces drawn, sorted and credited, all by keys.
        keys = Keyboard(desktop)
        keys.key(*["Right"] * 20)
        wait_for("the count 24", lambda: Reader.text(window.count_edit) == "24")
        keys.key("Return")
        values = window.expect_drawn(24)
        keys.key("Tab", "Return")
        window.expect_sorted(values)
        keys.key("Return")
        window.expect_credited(values, 1)

        wanted = {"the sorted grid": window.sorted_grid,
                  "the total": window.status_bar.get_child_at_index(
                      window.status_bar.get_child_count() - 1)}
        across = [bar for bar in reader.find_all("scroll bar", "Fenster waagrecht")
                  if window.showing(bar)]
        # The window scrolls on a screen too small for it at its own size, and where a factor
        # asks for larger text than the screen holds: the larger text is kept.
        whole = max(1, int(float(factor or 1)))
        larger = float(factor or 1) / whole
        check(bool(across) == (width < 1100 or (larger > 1 and 1417 * larger + 16 > width / whole)),
              f"{what}: the window {'scrolls' if across else 'does not scroll'}")
        if across:
            # By the keyboard alone, a Tab round brings the total into view on its way and ends
            # with the window as it began.
            def tab_to_the_scroll_bar():
                seen = False
                for _ in range(20):
                    keys.key("Tab")
                    pump_events(0.1)
                    seen = seen or inside(extents(wanted["the total"]), width, height)
                    if "focused" in Reader.states(window.scroll_bar):
                        break
                return seen

            tab_to_the_scroll_bar()
            total_seen = tab_to_the_scroll_bar()
            check(total_seen, f"{what}: a Tab round does not bring the total into view")
            wait_for(f"{what}: the window back at its start after a Tab round",
                     lambda: Reader.value(across[0]) == 0, 5)
            Reader.set_value(across[0], Atspi.Value.get_maximum_value(across[0]))
            pump_events(0.3)
        for name, accessible in wanted.items():
            check(inside(extents(accessible), width, height),
                  f"{what}: {name} at {extents(accessible)} is off the screen")
        if size == "1024x768" and kind == "x11":
            # Made smaller by hand, the window scrolls down too, also by the wheel over its face.
            Reader.set_value(across[0], 0)
            subprocess.run(["xdotool", "windowsize", x_window, "900", "400"],
                           env=desktop.environment, check=True)
            down = wait_for("the window's vertical scroll bar", lambda: [
                bar for bar in reader.find_all("scroll bar", "Fenster senkrecht")
                if window.showing(bar)])[0]
            group = reader.find("panel", "Eingabe-Operationen")
            x, y, _, _ = extents(group)
            subprocess.run(["xdotool", "mousemove", str(x + 365), str(y + 100), "click", "5"],
                           env=desktop.environment, check=True)
            wait_for("the wheel to scroll the window", lambda: Reader.value(down) > 0)
            # Tilted, or a touchpad stroked sideways: left and right.
            subprocess.run(["xdotool", "click", "7"], env=desktop.environment, check=True)
            wait_for("the tilted wheel to scroll the window sideways",
                     lambda: Reader.value(across[0]) > 0)
        if size == "1920x1080" and not factor:
            # The window as the same build renders it offscreen with the same fonts, whichever
            # the machine has: the real display adds nothing and takes nothing away.
            with tempfile.TemporaryDirectory() as scratch:
                picture = os.path.join(scratch, "screenshot.png")
                subprocess.run([os.environ["NACHLASSWAAGE_SCREENSHOT_TOOL"], picture],
                               env=dict(os.environ, QT_QPA_PLATFORM="offscreen"),
                               capture_output=True, check=True)
                expected = subprocess.run(["convert", picture, "-depth", "8", "rgb:-"],
                                          capture_output=True, check=True).stdout
            check(window_pixels(desktop, x_window) == expected,
                  f"{what}: the window differs from its offscreen render")
        end_by_alt_c(keys, program, f"Alt+C on {what}")


def screen_changes(program_command):
    """On a screen that shrinks and grows under the running program, and across two screens of
    different sizes: the window is fitted again each time, on its screen, whole where it fits at
    the readable scale and scrolled where not, and back to its full size on the larger screen."""
    with Desktop("xorg-dummy", screen=(1920, 1080)) as desktop:
        def xrandr(*arguments):
            subprocess.run(["xrandr", *arguments], env=desktop.environment, check=True,
                           stdout=subprocess.DEVNULL)

        program = desktop.start_program([*program_command, "--seed", "1958"], "xcb")
        x_window = wait_for("the mapped window", lambda: mapped_window(desktop))

        def expect_fitted(what, screen, size):
            def fitted():
                frame = frame_geometry(desktop, x_window)
                x, y, width, height = screen
                moved = (frame[0] - x, frame[1] - y, frame[2], frame[3])
                return frame if inside(moved, width, height) and frame[2:] == size else None
            try:
                wait_for(f"the window fitted {what}", fitted, 10)
            except Failure:
                raise Failure(f"{what}: the window is {frame_geometry(desktop, x_window)}, "
                              f"expected {size[0]} x {size[1]} inside the screen {screen}")

        expect_fitted("at start on 1920 x 1080", (0, 0, 1920, 1080), (1417, 487))
        # The laptop's size: the whole window at the scale that fits; smaller, the window keeps
        # its size and scrolls; larger again, the full layout.
        for mode, size in (("1366x768", (1350, 464)), ("1024x768", (1008, 487 + 16)),
                           ("1920x1080", (1417, 487))):
            xrandr("-s", mode)
            width, height = (int(n) for n in mode.split("x"))
            expect_fitted(f"after the screen changed to {mode}", (0, 0, width, height), size)
        # A second, smaller screen to the right: the window taken there and back.
        xrandr("--addmode", "DUMMY1", "1366x768")
        xrandr("--output", "DUMMY1", "--mode", "1366x768", "--right-of", "DUMMY0")
        for (x, y), screen, size in (((2000, 100), (1920, 0, 1366, 768), (1350, 464)),
                                     ((100, 100), (0, 0, 1920, 1080), (1417, 487))):
            subprocess.run(["xdotool", "windowmove", x_window, str(x), str(y)],
                           env=desktop.environment, check=True)
            expect_fitted(f"moved to {x}, {y}", screen, size)
        close_by_alt_c(desktop, program, x_window)


# The screens people put beside each other: the second above, below, left or right of the first,
# of other sizes, added, removed, turned off, and the window moved across.
SCREEN_SIZES = ["1920x1080", "1366x768", "1280x1024", "1024x768", "640x480"]
SIDES = ["above", "below", "left-of", "right-of"]
# At rest, the program takes no more than this of a core.
RESTING_SHARE = 0.1
# What one step of a campaign may take at most, waits included; a program that floods the X
# server with its own changes can slow every request of the test's tools to a crawl.
STEP_SECONDS = 30


@contextlib.contextmanager
def watchdog(seconds, message, program):
    """Fails with the message where the block has not ended after the given time: then ends the
    program, which frees whatever the block waits for (the reader's questions, an X server
    flooded by the program), and fails however the block ends."""
    expired = threading.Event()

    def expire():
        expired.set()
        program.kill()
    timer = threading.Timer(seconds, expire)
    timer.start()
    try:
        yield
    except Exception:
        if not expired.is_set():
            raise
    finally:
        timer.cancel()
    if expired.is_set():
        raise Failure(f"{message} within {seconds} s")


def screen_arrangements(program_command, kind, sizes, steps):
    """Whatever the screens do, the window comes to rest: after each arrangement, and after a
    storm of quick changes, it is mapped, wholly on a screen (after a move of the user's, mostly
    on one: the user may leave it across two), answers the reader within 5 s and takes no more
    processor time. The arrangements: the second screen at each side of the first
    in each of the sizes, the first in each size, the second turned off, the window moved onto
    each; then random changes, steps of them one at a time, and a storm of 60 without pauses
    that ends in a change of the screens, from a seed (NACHLASSWAAGE_SEED replays one)."""
    seed = int(os.environ.get("NACHLASSWAAGE_SEED", "35"))
    chance = random.Random(seed)
    with Desktop(kind, screen=(1920, 1080)) as desktop:
        def xrandr(*arguments):
            subprocess.run(["xrandr", *arguments], env=desktop.environment, check=True,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                           timeout=STEP_SECONDS)

        def monitors():
            listed = subprocess.run(["xrandr", "--listactivemonitors"], env=desktop.environment,
                                    capture_output=True, text=True, check=True).stdout
            return [(int(x), int(y), int(w), int(h)) for w, h, x, y in re.findall(
                r"(\d+)/\d+x(\d+)/\d+\+(\d+)\+(\d+)", listed)]

        for output in ("DUMMY0", "DUMMY1"):
            for size in SCREEN_SIZES:
                subprocess.run(["xrandr", "--addmode", output, size], env=desktop.environment,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        program = desktop.start_program([*program_command, "--seed", "35"], "xcb")
        reader = Reader()
        window = Window(reader)
        wait_for("the mapped window", lambda: mapped_window(desktop))
        Atspi.set_timeout(5000, 5000)

        def processor_seconds():
            with open(f"/proc/{program.pid}/stat") as stat:
                fields = stat.read().rpartition(")")[2].split()
            return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")

        def on_a_screen(frame, wholly):
            for x, y, w, h in monitors():
                if wholly and inside((frame[0] - x, frame[1] - y, *frame[2:]), w, h):
                    return True
                left, top = max(frame[0], x), max(frame[1], y)
                right, bottom = min(frame[0] + frame[2], x + w), min(frame[1] + frame[3], y + h)
                shared = max(0, right - left) * max(0, bottom - top)
                if not wholly and 2 * shared >= frame[2] * frame[3]:
                    return True
            return False

        def expect_at_rest(what, wholly=True):
            where = f"{kind}, seed {seed}, {what}"
            with watchdog(STEP_SECONDS, f"{where}: the window did not come to rest", program):
                at_rest(where, wholly)

        def at_rest(where, wholly):
            check(program.poll() is None, f"{where}: the program ended, status {program.returncode}")

            def resting():
                x_window = mapped_window(desktop)
                if not x_window:
                    return None
                frame = frame_geometry(desktop, x_window)
                pump_events(0.3)
                if mapped_window(desktop) != x_window or frame_geometry(desktop, x_window) != frame:
                    return None
                return frame if on_a_screen(frame, wholly) else None
            try:
                wait_for("the window at rest on a screen", resting, 5)
            except Failure:
                x_window = mapped_window(desktop)
                raise Failure(f"{where}: the window is "
                              f"{frame_geometry(desktop, x_window) if x_window else 'not mapped'}"
                              f" on the screens {monitors()}")
            before = processor_seconds()
            time.sleep(0.5)
            spent = processor_seconds() - before
            check(spent <= RESTING_SHARE * 0.5,
                  f"{where}: the window at rest, the program took {spent:.2f} s of processor "
                  f"time in half a second")
            try:
                Reader.text(window.count_edit)
            except GLib.Error as error:
                raise Failure(f"{where}: the program does not answer the reader: {error}")

        def move_onto(screen):
            x, y, w, h = screen
            x_window = mapped_window(desktop)
            if x_window:
                subprocess.run(["xdotool", "windowmove", x_window, str(x + w // 8),
                                str(y + h // 8)], env=desktop.environment, check=True)

        def random_change():
            """A change of the screens or a move of the window, and whether the screens changed."""
            before = monitors()
            described = random_step()
            return described, monitors() != before

        def random_step():
            step = chance.randrange(4)
            if step == 0:
                size = chance.choice(SCREEN_SIZES)
                xrandr("--output", "DUMMY0", "--mode", size)
                return f"the first screen at {size}"
            if step == 1:
                size, side = chance.choice(SCREEN_SIZES), chance.choice(SIDES)
                xrandr("--output", "DUMMY1", "--mode", size, f"--{side}", "DUMMY0")
                return f"the second screen at {size} {side} the first"
            if step == 2:
                xrandr("--output", "DUMMY1", "--off")
                return "the second screen turned off"
            screen = chance.choice(monitors())
            move_onto(screen)
            return f"the window moved onto {screen}"

        expect_at_rest("at start")
        # A laptop below or beside a larger monitor.
        for first, second, side in (("640x480", "1280x1024", "above"),
                                    ("640x480", "1280x1024", "left-of"),
                                    ("1366x768", "1920x1080", "above")):
            xrandr("--output", "DUMMY0", "--mode", first)
            xrandr("--output", "DUMMY1", "--mode", second, f"--{side}", "DUMMY0")
            expect_at_rest(f"the first screen at {first}, the second at {second} {side} it")
        xrandr("--output", "DUMMY0", "--mode", "1920x1080")
        for side in SIDES:
            for size in sizes:
                xrandr("--output", "DUMMY1", "--mode", size, f"--{side}", "DUMMY0")
                expect_at_rest(f"the second screen at {size} {side} the first")
            move_onto(monitors()[1])
            expect_at_rest(f"the window moved onto the screen {side} the first", wholly=False)
        for size in SCREEN_SIZES:
            xrandr("--output", "DUMMY0", "--mode", size)
            expect_at_rest(f"the first screen at {size}")
        xrandr("--output", "DUMMY1", "--off")
        expect_at_rest("the second screen turned off")
        for step in range(steps):
            change, changed = random_change()
            expect_at_rest(f"step {step}: {change}", wholly=changed)
        storm = [random_change() for _ in range(59)]
        while not storm[-1][1]:
            storm.append(random_change())
        expect_at_rest(f"a storm of {len(storm)} quick changes, the last {storm[-1][0]}")
        close_by_alt_c(desktop, program, mapped_window(desktop))


# The desktop's factors and text resolutions on a screen of 1920 x 1080: whole device pixels
# (2, 3), fractions the layout takes (1.25, 1.5, 2.5), and the resolutions GNOME's and KDE's text
# sizes set.
FACTORS = [{"QT_SCALE_FACTOR": factor} for factor in ("1", "1.25", "1.5", "2", "2.5", "3")]
FACTORS += [{"Xft.dpi": dpi} for dpi in ("120", "144", "192", "288")]


def near(pixel, colour):
    """A pixel of the colour, or of its edge drawn half over the face."""
    return sum((a - b) ** 2 for a, b in zip(pixel, colour)) < 40 ** 2


def factors(program_command):
    """At each factor: the window opens on the screen; where the layout takes the factor whole and
    the window does not scroll, it is that much larger than at the factor 1; a text resolution
    opens it as the factor of the same size does, at the same place and size, its draw button
    too; the draw button's image lies inside its bevel, as large as the layout makes it; the
    title "Eingabe-Operationen" keeps its descenders, its ink reaching below the baseline by at
    least a fifth of the capital E's height."""
    with Desktop("x11", screen=(1920, 1080)) as desktop:
        reader = Reader()
        # By factor: the window's frame and its draw button, in device pixels.
        opened = {}
        for setting in FACTORS:
            (name, value), = setting.items()
            what = f"{name}={value}"
            if name == "Xft.dpi":
                subprocess.run(["xrdb", "-nocpp", "-override"], input=f"Xft.dpi: {value}\n",
                               text=True, env=desktop.environment, check=True)
            program = desktop.start_program(
                [*program_command, "--seed", "1958"], "xcb",
                desktop=setting if name != "Xft.dpi" else None)
            x_window = wait_for(f"the window at {what}", lambda: mapped_window(desktop))
            window = Window(reader)
            window.expect_focus(window.scroll_bar, f"{what}: the scroll bar at start")
            frame = frame_geometry(desktop, x_window)
            check(inside(frame, 1920, 1080), f"{what}: the window is off the screen")
            pixels = Pixels(desktop, x_window)
            # Qt tells a reader places in its own pixels, of which a whole factor makes more
            # device pixels each.
            ratio = max(1, int(float(value)) if name != "Xft.dpi" else int(value) // 96)

            def device_extents(accessible):
                return tuple(ratio * n for n in extents(accessible))

            # The check mark's green, inside the button's bevel of two pixels.
            x, y, w, h = device_extents(reader.find("push button", "Eurowerte erstellen"))
            factor = float(value) if name != "Xft.dpi" else int(value) / 96
            if factor in opened:
                expect_equal((frame, (x, y, w, h)), opened[factor],
                             f"{what}: the window and its draw button, unlike at {factor:g},")
            opened[factor] = (frame, (x, y, w, h))
            # A factor that the layout takes whole makes the window that much larger than at the
            # factor 1, or where that would not fit the screen, scroll.
            scrolls = any(window.showing(bar)
                          for bar in reader.find_all("scroll bar", "Fenster waagrecht"))
            if ratio == 1 and not scrolls:
                _, _, width, height = opened[1.0][0]
                expect_equal(frame[2:], (round(factor * width), round(factor * height)),
                             f"{what}: the window's size")
            green = [(px, py) for py in range(y - 4, y + h + 4) for px in range(x - 4, x + w + 4)
                     if near(pixels.at(px, py), (0x1a, 0x8a, 0x1a))]
            check(bool(green), f"{what}: no image on the draw button at {(x, y, w, h)} in "
                               f"{frame_geometry(desktop, x_window)}")
            check(all(x + 2 <= px < x + w - 2 and y + 2 <= py < y + h - 2 for px, py in green),
                  f"{what}: the draw button's image reaches past its bevel "
                  f"{(x, y, w, h)}: {min(green)}, {max(green)}")
            # As large as the layout makes it: its 16 pixels of 25 in the button's height, of
            # which the check mark's ink takes about three quarters.
            ink = max(py for _, py in green) - min(py for _, py in green) + 1
            check(ink <= 0.6 * h, f"{what}: the check mark is {ink} pixels high in a button of {h}")

            # The title's ink, black on the face, in the box's top left: the capital E is its
            # first column of ink.
            x, y, w, h = device_extents(reader.find("panel", "Eingabe-Operationen"))
            ink_rows = {}
            for px in range(x + 3, x + w // 4):
                rows = [py for py in range(y, y + h // 8) if sum(pixels.at(px, py)) < 3 * 100]
                if rows:
                    ink_rows[px] = rows
            check(bool(ink_rows), f"{what}: no title")
            first = min(ink_rows)
            capital = ink_rows[first]
            lowest = max(max(rows) for rows in ink_rows.values())
            check(lowest - max(capital) >= (max(capital) - min(capital) + 1) / 5,
                  f"{what}: the title's descenders are cut ({lowest - max(capital)} rows below "
                  f"a capital of {max(capital) - min(capital) + 1})")
            program.kill()
            program.wait()
            reader.forget()
            if name == "Xft.dpi":
                subprocess.run(["xrdb", "-remove"], env=desktop.environment, check=True)


def window_pixels(desktop, x_window):
    """The window's pixels as the X server holds them, as raw RGB."""
    return subprocess.run(["import", "-silent", "-window", x_window, "-depth", "8", "rgb:-"],
                          env=desktop.environment, capture_output=True, check=True).stdout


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
            end_by_alt_c(keys, program, "Alt+C")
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


# Qt's options as a user may give them: the program opens its window and says nothing; those that
# would change its look are taken and change nothing, not even an unknown style or a missing
# style sheet draws a word from Qt.
QT_OPTIONS = [
    ["--seed", "4294967295", "-style", "Windows"],
    ["-platform", "xcb", "--seed=007"],
    ["--platform", "xcb"],
    ["-style", "NoSuchStyle", "-style=Fusion", "--stylesheet", "/no/such/file.qss", "-reverse"],
    ["-stylesheet=/no/such/file.qss", "-widgetcount", "-qwindowtitle", "Nachlass"],
    ["-qmljsdebugger=port:1234,block", "-platformtheme", "none", "-session", "x"],
    ["--"],
]


# Factors no desktop can mean: the program names each in one line and opens as without it.
NONSENSE_FACTORS = [{"QT_SCALE_FACTOR": "inf"}, {"QT_SCALE_FACTOR": "nan"},
                    {"QT_SCALE_FACTOR": "0"}, {"QT_SCALE_FACTOR": "100"},
                    {"QT_SCREEN_SCALE_FACTORS": "1.5;-1"}]


def qt_options(program_command):
    """With each set of Qt's options the window opens, nothing is said, and Alt+C ends it; with
    a factor or a text resolution no desktop can mean, the program says so in one line and opens
    as without it."""
    def refused(setting):
        return f"nachlasswaage: {setting} bleibt unbeachtet: kein Maßstab von 0,5 bis 4\n"

    runs = [(options, {}, None, "") for options in QT_OPTIONS]
    for variables in NONSENSE_FACTORS:
        (name, value), = variables.items()
        runs.append(([], variables, None, refused(f"{name}={value}")))
    # The text resolution as X11 desktops give it, through the X server's resources; Qt would
    # take a device pixel ratio of ten million from the first.
    for dpi, shown in (("1e9", "1000000000"), ("10", "10")):
        runs.append(([], {}, dpi, refused(f"Xft.dpi={shown}")))
    with Desktop("x11") as desktop:
        errors = os.path.join(desktop.folder("errors"), "stderr")
        for options, variables, dpi, expected in runs:
            what = options or variables or f"Xft.dpi {dpi}"
            if dpi:
                subprocess.run(["xrdb", "-nocpp", "-override"], input=f"Xft.dpi: {dpi}\n",
                               text=True, env=desktop.environment, check=True)
            with open(errors, "w") as stderr:
                program = desktop.start_program([*program_command, *options], "xcb",
                                                desktop=variables, stdout=stderr, stderr=stderr)
            window = wait_for(f"the window with {what}", lambda: subprocess.run(
                ["xdotool", "search", "--onlyvisible", "--pid", str(program.pid)],
                env=desktop.environment, capture_output=True, text=True).stdout.split())[0]
            pump_events(0.2)
            with open(errors) as said:
                expect_equal(said.read(), expected, f"what the program said with {what}")
            if variables or dpi:
                size = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window],
                                      env=desktop.environment, capture_output=True,
                                      text=True).stdout
                check("WIDTH=1417" in size and "HEIGHT=487" in size,
                      f"the window with {what}: {size}")
            close_by_alt_c(desktop, program, window)
        # Where the start anew for such a resolution fails, the program says so and ends. strace
        # counts from the first call after its own start of the program.
        with open(errors, "w") as stderr:
            program = desktop.start_program(
                ["strace", "-f", "-o", "/dev/null", "-e", "trace=execve",
                 "-e", "inject=execve:error=ENOENT:when=1", *program_command], "xcb",
                traced=True, stdout=stderr, stderr=stderr)
        wait_for_exit(program, "a start anew that fails", status=1)
        with open(errors) as said:
            expect_equal(said.read(), refused("Xft.dpi=10") +
                         "nachlasswaage: das Programm ließ sich nicht neu starten\n",
                         "what the program said where it could not start anew")


# A screen reader's questions of a table with rows, columns and indices in range, at the edge and
# out of range, as a reader may ask them of a grid whose rows it remembers.
INT_MIN = -2 ** 31
TABLE_QUESTIONS = [
    ("GetAccessibleAt", lambda grid, r, c: Atspi.Table.get_accessible_at(grid, r, c)),
    ("GetIndexAt", lambda grid, r, c: Atspi.Table.get_index_at(grid, r, c)),
    ("GetRowExtentAt", lambda grid, r, c: Atspi.Table.get_row_extent_at(grid, r, c)),
    ("GetColumnExtentAt", lambda grid, r, c: Atspi.Table.get_column_extent_at(grid, r, c)),
    ("IsSelected", lambda grid, r, c: Atspi.Table.is_selected(grid, r, c)),
    ("GetRowColumnExtentsAtIndex",
     lambda grid, r, c: Atspi.Table.get_row_column_extents_at_index(grid, r * 2 + c)),
    ("GetRowDescription", lambda grid, r, c: Atspi.Table.get_row_description(grid, r)),
    ("GetColumnDescription", lambda grid, r, c: Atspi.Table.get_column_description(grid, c)),
    ("IsRowSelected", lambda grid, r, c: Atspi.Table.is_row_selected(grid, r)),
    ("IsColumnSelected", lambda grid, r, c: Atspi.Table.is_column_selected(grid, c)),
]
PLACES = [(0, 0), (99, 1), (100, 0), (0, 2), (0, 5), (-1, 0), (0, -1), (1000, 1), (500, 0),
          (INT_MIN, 0), (0, INT_MIN), (2 ** 31 - 1, 2 ** 31 - 1)]


def started_for_a_reader(desktop, program_command):
    """The program started on the desktop's X server, once its window is mapped with the focus
    on the scroll bar: the reader, the program, the window as the reader sees it, the X window
    and the keyboard."""
    reader = Reader()
    program = desktop.start_program(program_command, "xcb")
    window = Window(reader)
    x_window = wait_for("the mapped window", lambda: mapped_window(desktop))
    window.expect_focus(window.scroll_bar, "the scroll bar at start")
    return reader, program, window, x_window, Keyboard(desktop)


def reader_questions(program_command):
    """Every table question a reader may ask of the four grids and the two lists, in range and
    out of it, before and after a retry: the program answers each and lives on; Alt+C ends it."""
    with Desktop("x11") as desktop:
        reader, program, window, x_window, keys = started_for_a_reader(desktop, program_command)
        grids = {name: reader.find("table", name) for name in (
            "Unsortiertes Feld", "Sortiertes Feld", "Konto Agnes", "Konto Berthe")}
        # Lists are tables of one column to a reader.
        grids.update({f"list {name}": reader.find("list", name) for name in (
            "Unsortiertes Feld", "Sortiertes Feld")})
        keys.key("Return")
        window.expect_drawn(4)
        for stage in ("drawn", "retried"):
            for name, grid in grids.items():
                for question, ask in TABLE_QUESTIONS:
                    for row, column in PLACES:
                        try:
                            ask(grid, row, column)
                        except Exception:  # an error answer is an answer
                            pass
                        check(program.poll() is None,
                              f"{stage}: the program ended on {question}({row}, {column}) of "
                              f"{name!r}, status {program.returncode}")
            keys.key("alt+w")
            window.expect_retried()
        close_by_alt_c(desktop, program, x_window)


# Arguments at and around the edges of what a reader may send.
EDGES = [0, 1, -1, -2, 2, 5, 99, 100, 2 ** 31 - 1, INT_MIN]
VALUE_EDGES = [0.0, -1.0, 1e308, -1e308, float("inf"), float("-inf"), float("nan")]
# AT-SPI's text boundaries (char, word start and end, sentence start and end, line start and end)
# and granularities (char, word, sentence, line, paragraph).
BOUNDARIES = range(7)
GRANULARITIES = range(5)
SCREEN = 0


def edge(chance):
    return chance.choice(EDGES)


# Every question of each interface as AT-SPI sends it: (method, signature, arguments from a
# chance). A property is asked by its Get and, where a reader may set it, its Set. Left out: an
# action done in range, which would end the program or retry the estate.
def property_get(interface, name):
    return ("org.freedesktop.DBus.Properties.Get", "(ss)",
            lambda c: (f"org.a11y.atspi.{interface}", name))


INTERFACE_QUESTIONS = {
    "Table": [
        *(property_get("Table", name) for name in (
            "NRows", "NColumns", "Caption", "Summary", "NSelectedRows", "NSelectedColumns")),
        *((method, "(ii)", lambda c: (edge(c), edge(c))) for method in (
            "GetAccessibleAt", "GetIndexAt", "GetRowExtentAt", "GetColumnExtentAt",
            "IsSelected")),
        *((method, "(i)", lambda c: (edge(c),)) for method in (
            "GetRowAtIndex", "GetColumnAtIndex", "GetRowDescription", "GetColumnDescription",
            "GetRowHeader", "GetColumnHeader", "IsRowSelected", "IsColumnSelected",
            "AddRowSelection", "AddColumnSelection", "RemoveRowSelection",
            "RemoveColumnSelection", "GetRowColumnExtentsAtIndex")),
        ("GetSelectedRows", None, None),
        ("GetSelectedColumns", None, None),
    ],
    "TableCell": [
        *(property_get("TableCell", name) for name in (
            "ColumnSpan", "RowSpan", "Position", "Table")),
        ("GetRowHeaderCells", None, None),
        ("GetColumnHeaderCells", None, None),
        ("GetRowColumnSpan", None, None),
    ],
    "Selection": [
        property_get("Selection", "NSelectedChildren"),
        *((method, "(i)", lambda c: (edge(c),)) for method in (
            "GetSelectedChild", "SelectChild", "DeselectSelectedChild", "DeselectChild",
            "IsChildSelected")),
        ("SelectAll", None, None),
        ("ClearSelection", None, None),
    ],
    "Text": [
        property_get("Text", "CharacterCount"),
        property_get("Text", "CaretOffset"),
        ("GetText", "(ii)", lambda c: (edge(c), edge(c))),
        ("SetCaretOffset", "(i)", lambda c: (edge(c),)),
        *((method, "(iu)", lambda c: (edge(c), c.choice(BOUNDARIES))) for method in (
            "GetTextBeforeOffset", "GetTextAtOffset", "GetTextAfterOffset")),
        ("GetStringAtOffset", "(iu)", lambda c: (edge(c), c.choice(GRANULARITIES))),
        ("GetCharacterAtOffset", "(i)", lambda c: (edge(c),)),
        ("GetAttributeValue", "(is)", lambda c: (edge(c), "font-family")),
        ("GetAttributes", "(i)", lambda c: (edge(c),)),
        ("GetAttributeRun", "(ib)", lambda c: (edge(c), c.choice([True, False]))),
        ("GetDefaultAttributes", None, None),
        ("GetDefaultAttributeSet", None, None),
        ("GetCharacterExtents", "(iu)", lambda c: (edge(c), SCREEN)),
        ("GetOffsetAtPoint", "(iiu)", lambda c: (edge(c), edge(c), SCREEN)),
        ("GetRangeExtents", "(iiu)", lambda c: (edge(c), edge(c), SCREEN)),
        ("GetBoundedRanges", "(iiiiuuu)", lambda c: (edge(c), edge(c), edge(c), edge(c), SCREEN,
                                                     c.choice(range(4)), c.choice(range(4)))),
        ("GetNSelections", None, None),
        ("GetSelection", "(i)", lambda c: (edge(c),)),
        ("AddSelection", "(ii)", lambda c: (edge(c), edge(c))),
        ("RemoveSelection", "(i)", lambda c: (edge(c),)),
        ("SetSelection", "(iii)", lambda c: (edge(c), edge(c), edge(c))),
        ("ScrollSubstringTo", "(iiu)", lambda c: (edge(c), edge(c), 0)),
        ("ScrollSubstringToPoint", "(iiuii)", lambda c: (edge(c), edge(c), SCREEN, edge(c),
                                                         edge(c))),
    ],
    "EditableText": [
        ("SetTextContents", "(s)", lambda c: ("x",)),
        ("InsertText", "(isi)", lambda c: (edge(c), "x", edge(c))),
        *((method, "(ii)", lambda c: (edge(c), edge(c))) for method in (
            "CopyText", "CutText", "DeleteText")),
        ("PasteText", "(i)", lambda c: (edge(c),)),
    ],
    "Action": [
        property_get("Action", "NActions"),
        *((method, "(i)", lambda c: (edge(c),)) for method in (
            "GetDescription", "GetName", "GetLocalizedName", "GetKeyBinding")),
        ("GetActions", None, None),
        ("DoAction", "(i)", lambda c: (c.choice([-1, 5, 2 ** 31 - 1, INT_MIN]),)),
    ],
    "Value": [
        *(property_get("Value", name) for name in (
            "MinimumValue", "MaximumValue", "MinimumIncrement", "CurrentValue", "Text")),
        ("org.freedesktop.DBus.Properties.Set", "(ssv)", lambda c: (
            "org.a11y.atspi.Value", "CurrentValue", GLib.Variant("d", c.choice(VALUE_EDGES)))),
    ],
    "Component": [
        ("Contains", "(iiu)", lambda c: (edge(c), edge(c), SCREEN)),
        ("GetAccessibleAtPoint", "(iiu)", lambda c: (edge(c), edge(c), SCREEN)),
        ("GetExtents", "(u)", lambda c: (SCREEN,)),
        ("GetPosition", "(u)", lambda c: (SCREEN,)),
        ("GetSize", None, None),
        ("GetLayer", None, None),
        ("GetMDIZOrder", None, None),
        ("GetAlpha", None, None),
        ("ScrollTo", "(u)", lambda c: (c.choice(range(7)),)),
    ],
    # Questions with arguments missing or of the wrong kind, as a faulty client may send them.
    "Malformed": [
        ("org.freedesktop.DBus.Properties.GetAll", "(s)", lambda c: ("org.a11y.atspi.Accessible",)),
        ("org.freedesktop.DBus.Properties.Get", "(s)", lambda c: ("org.a11y.atspi.Accessible",)),
        ("org.freedesktop.DBus.Properties.Get", None, None),
        ("org.a11y.atspi.Accessible.GetChildAtIndex", None, None),
        ("org.a11y.atspi.Component.Contains", "(i)", lambda c: (edge(c),)),
        ("org.a11y.atspi.Text.GetText", None, None),
        ("org.a11y.atspi.Text.GetTextAtOffset", "(s)", lambda c: ("x",)),
        ("org.a11y.atspi.Table.GetAccessibleAt", "(s)", lambda c: ("x",)),
        ("org.a11y.atspi.Action.DoAction", None, None),
    ],
}


EVERY_QUESTION = [(interface, *question) for interface, questions in INTERFACE_QUESTIONS.items()
                  for question in questions]


def accessibility_bus():
    """A connection of this process's own to the accessibility bus of its session."""
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                                None, GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, 2000,
                                None).unpack()[0]
    return Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
        | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)


def reader_fuzz(program_command):
    """Every question of every interface a reader may send (Table, TableCell, Selection, Text,
    EditableText, Action, Value, Component), to every object of the window, cells and lines
    included, whether it has the interface or not, with arguments at the edges; after a retry
    to the new objects and to those the retry took away. Led by the text questions a reader asks
    of each edit at and around its ends, by character, word, sentence and line. The program
    answers each within 5 s, an error being an answer, and lives on. The arguments come from a
    seed (NACHLASSWAAGE_SEED replays one)."""
    seed = int(os.environ.get("NACHLASSWAAGE_SEED", "38"))
    chance = random.Random(seed)
    with Desktop("x11") as desktop:
        reader, program, window, x_window, keys = started_for_a_reader(desktop, program_command)
        bus = accessibility_bus()
        # The program's own name on the bus, which its objects answer under.
        name = reader.application().app.bus_name
        asked = 0

        def ask(where, path, interface, method, signature, arguments):
            nonlocal asked
            asked += 1
            if "." in method:
                interface, method = method.rsplit(".", 1)
            else:
                interface = f"org.a11y.atspi.{interface}"
            parameters = GLib.Variant(signature, arguments) if signature else None
            try:
                bus.call_sync(name, path, interface, method, parameters, None,
                              Gio.DBusCallFlags.NONE, 5000, None)
            except GLib.Error as error:
                # An error is an answer; no reply within the time is none.
                check(not error.matches(Gio.io_error_quark(), Gio.IOErrorEnum.TIMED_OUT),
                      f"seed {seed}, {where}: no answer within 5 s")
            check(program.poll() is None,
                  f"seed {seed}, {where}: the program ended, status {program.returncode}")

        def objects():
            """The window's objects, each by its path, with what a failure calls it."""
            found, waiting = {}, ["/org/a11y/atspi/accessible/root"]
            while waiting:
                path = waiting.pop()
                if path in found:
                    continue
                role = bus.call_sync(name, path, "org.a11y.atspi.Accessible", "GetRoleName",
                                     None, None, Gio.DBusCallFlags.NONE, 5000, None).unpack()[0]
                label = bus.call_sync(name, path, "org.freedesktop.DBus.Properties", "Get",
                                      GLib.Variant("(ss)", ("org.a11y.atspi.Accessible", "Name")),
                                      None, Gio.DBusCallFlags.NONE, 5000, None).unpack()[0]
                found[path] = (role, f"{role} {label!r} ({path})")
                children = bus.call_sync(name, path, "org.a11y.atspi.Accessible", "GetChildren",
                                         None, None, Gio.DBusCallFlags.NONE, 5000,
                                         None).unpack()[0]
                waiting.extend(child for _, child in children)
            return found

        keys.key("Return")
        window.expect_drawn(4)
        edits = {f"{edit.get_name()!r}": edit.path for edit in (window.count_edit,
                                                                 window.balance_edit)}
        before = {}
        for stage in ("drawn", "retried"):
            for label, path in edits.items():
                count = bus.call_sync(name, path, "org.freedesktop.DBus.Properties", "Get",
                                      GLib.Variant("(ss)", ("org.a11y.atspi.Text",
                                                            "CharacterCount")),
                                      None, Gio.DBusCallFlags.NONE, 5000,
                                      None).unpack()[0]
                for offset in sorted({-2, -1, 0, 1, count - 1, count, count + 1}):
                    for boundary in BOUNDARIES:
                        for method in ("GetTextAtOffset", "GetTextBeforeOffset",
                                       "GetTextAfterOffset"):
                            ask(f"{stage}: {method}({offset}, {boundary}) of the edit {label}",
                                path, "Text", method, "(iu)", (offset, boundary))
                    for granularity in GRANULARITIES:
                        ask(f"{stage}: GetStringAtOffset({offset}, {granularity}) of the edit "
                            f"{label}", path, "Text", "GetStringAtOffset", "(iu)",
                            (offset, granularity))
                    # A range from the offset to the text's end, past it or as far as a range goes.
                    for end in (-1, count, count + 1, 2 ** 31 - 1):
                        for method in ("GetText", "GetRangeExtents"):
                            signature, arguments = ("(ii)", (offset, end)) if method == "GetText" \
                                else ("(iiu)", (offset, end, SCREEN))
                            ask(f"{stage}: {method}{arguments} of the edit {label}", path, "Text",
                                method, signature, arguments)
            found = objects()
            # The first objects of each role are asked every question, the many more alike
            # (the cells) a share of them, so that each question still reaches dozens of cells.
            seen = collections.Counter()
            for path, (role, label) in {**before, **found}.items():
                seen[role] += 1
                asking = EVERY_QUESTION if seen[role] <= 3 else chance.sample(EVERY_QUESTION, 12)
                for interface, method, signature, arguments in asking:
                    values = arguments(chance) if arguments else None
                    ask(f"{stage}: {interface} {method}{values or '()'} of {label}", path,
                        interface, method, signature, values)
            before = found
            keys.key("alt+w")
            window.expect_retried()
        print(f"ReaderFuzz: {asked} questions, seed {seed}")
        close_by_alt_c(desktop, program, x_window)


SCENARIOS = {
    "X11Course": x11_course,
    "X11CourseGNOME": lambda program: x11_course(program, "GNOME"),
    "X11CourseKDE": lambda program: x11_course(program, "KDE"),
    "DesktopThemes": desktop_themes,
    "Screen": on_screen,
    "WindowTestsGNOME": lambda tests: window_tests(tests, "GNOME"),
    "WindowTestsKDE": lambda tests: window_tests(tests, "KDE"),
    "SeedRepeatsTheEstates": seed_repeats_the_estates,
    "X11WindowManagerClose": x11_window_manager,
    "WaylandCourse": wayland_course,
    "NoSessionBus": no_session_bus,
    "QtOptions": qt_options,
    "ReaderFuzz": reader_fuzz,
    "ReaderQuestions": reader_questions,
    "ScreenChanges": screen_changes,
    "ScreenArrangements": lambda program: screen_arrangements(program, "xorg-dummy",
                                                              SCREEN_SIZES, 12),
    "ScreenArrangementsWindowManager": lambda program: screen_arrangements(
        program, "xorg-dummy-wm", ["1920x1080", "640x480"], 4),
    "Factors": factors,
}


def main():
    # SCENARIO or SCENARIO:PARAMETER:..., as Screen:1366x768:x11-wm.
    scenario, *parameters = sys.argv[1].split(":") if len(sys.argv) > 1 else [""]
    if len(sys.argv) < 3 or scenario not in SCENARIOS:
        print(f"usage: {sys.argv[0]} {{{','.join(SCENARIOS)}}}[:PARAMETER...] PROGRAM [ARGUMENT...]",
              file=sys.stderr)
        return 2
    return run_test(sys.argv[1], lambda: SCENARIOS[scenario](sys.argv[2:], *parameters))


if __name__ == "__main__":
    sys.exit(main())
