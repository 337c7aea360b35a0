"""What a blind user hears: the real program with the screen reader Orca, in German, on a
private desktop, driven by real keys, with everything Orca says read from its debug log.

    test_orca.py PROGRAM [PROGRAM_ARGUMENT...]

Run it with Debian's own python3, which has the accessibility bindings. Orca speaks through
speech-dispatcher's dummy output module, which would play a recorded notice through play, aplay
or paplay; silent stand-ins of these come first on its path, so nothing is audible. Orca will not
start beside another Orca of the same user, and ends every one of them when told to replace
them: the test therefore takes turns with other runs of itself, and is skipped (status 77) while
another Orca of the user runs, such as the user's own screen reader.
"""

import fcntl
import os
import pty
import re
import subprocess
import sys
import tempfile
import threading
import time
import tty

from desktop_session import Desktop, Failure, Reader, Skipped, pump_events, run_test, wait_for

CAPTIONS = ["Anzahl 1 Euro-Münzen", "Anzahl 2 Euro-Münzen", "Anzahl 5 Euro-Scheine",
            "Anzahl 10 Euro-Scheine", "Anzahl 20 Euro-Scheine", "Anzahl 50 Euro-Scheine",
            "Anzahl 100 Euro-Schiene", "Summe"]
VERDICTS = {0: "die Gesamtsumme ist gerade; die Schwestern könnten also erben!!!",
            1: "die Gesamtsumme ist ungerade; das Erbe fällt dem Kloster zu!!!"}
SCROLL_BAR = ["Aktuell Rollbalken 24.", "Anzahl der Eurowerte, von 4 bis 100."]
# A line of Orca's debug log that says what it speaks: the text in quotes, then the voice.
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: voice=\S+)? ?(?:\{.*\}|None)?$")


class Failed(Failure):
    """What Orca said did not hold; says what it said."""


def check(condition, message):
    if not condition:
        raise Failed(message)


def other_orcas():
    """The processes of this user that are named orca, as Orca looks for them."""
    found = []
    for entry in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open(f"/proc/{entry}/comm") as comm:
                named_orca = comm.read().strip() == "orca"
            if named_orca and os.stat(f"/proc/{entry}").st_uid == os.getuid():
                found.append(int(entry))
        except OSError:
            continue
    return found


def take_turn(seconds=120):
    """Waits until no other run of this test on the machine holds Orca; returns the held lock."""
    lock = open(os.path.join(tempfile.gettempdir(), f"nachlasswaage-orca-{os.getuid()}.lock"),
                "w")
    deadline = time.monotonic() + seconds
    while True:
        try:
            fcntl.flock(lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
            return lock
        except BlockingIOError:
            if time.monotonic() > deadline:
                raise Failure(f"another run of the Orca test held Orca for {seconds} s")
            time.sleep(0.5)


class SpeechLog:
    """Orca's debug log, as Orca writes it: through a terminal, to which Python writes each line
    at once, where into a file it would write in blocks of several kilobytes."""

    def __init__(self):
        self._terminal, self._writer = pty.openpty()
        tty.setraw(self._writer)
        self.path = os.ttyname(self._writer)
        self.lines = []
        self._lock = threading.Lock()
        self._reader = threading.Thread(target=self._read, daemon=True)
        self._reader.start()

    def _read(self):
        rest = b""
        while True:
            try:
                data = os.read(self._terminal, 65536)
            except OSError:
                return
            if not data:
                return
            *lines, rest = (rest + data).split(b"\n")
            with self._lock:
                self.lines.extend(line.decode("utf-8", "replace") for line in lines)

    def close(self):
        """Call once Orca has ended: the reader then comes to the terminal's end."""
        os.close(self._writer)
        self._reader.join(5)
        os.close(self._terminal)

    def mark(self):
        with self._lock:
            return len(self.lines)

    def said(self, since=0):
        """What Orca has said since the mark, utterance by utterance."""
        with self._lock:
            lines = self.lines[since:]
        return [m.group(1) for m in map(SPEECH.search, lines) if m]


def said_in_order(heard, expected):
    """Whether the expected utterances are among those heard, in this order. An expected
    utterance is its text, or a test of the text."""
    rest = iter(heard)
    return all(any(wanted(utterance) if callable(wanted) else utterance == wanted
                   for utterance in rest) for wanted in expected)


def containing(text):
    return lambda utterance: text in utterance


class Orca:
    """Orca on the desktop, as a new user starts it: default settings, German."""

    def __init__(self, desktop, log):
        self.log = log
        home = desktop.folder("orca-home")
        config = os.path.join(home, ".config")
        speechd = os.path.join(config, "speech-dispatcher")
        os.makedirs(speechd)
        with open(os.path.join(speechd, "speechd.conf"), "w") as conf:
            conf.write('AddModule "dummy" "sd_dummy" ""\nDefaultModule dummy\n'
                       # A module opens the sound output at its start: ALSA's null device,
                       # which takes everything and plays nothing.
                       'AudioOutputMethod "alsa"\nAudioALSADevice "null"\n')
        silent = desktop.folder("silent-players")
        self.played = os.path.join(desktop.root, "played")
        for player in ("play", "aplay", "paplay"):
            path = os.path.join(silent, player)
            with open(path, "w") as script:
                script.write(f'#!/bin/sh\necho "$@" >> "{self.played}"\n')
            os.chmod(path, 0o755)
        environment = dict(desktop.environment)
        environment.update({
            "PATH": f"{silent}:{environment['PATH']}",
            "HOME": home,
            "XDG_CONFIG_HOME": config,
            "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
            "XDG_CACHE_HOME": os.path.join(home, ".cache"),
            "XDG_STATE_HOME": os.path.join(home, ".local", "state"),
            "LANGUAGE": "de",
            # Orca's settings stay in this run.
            "GSETTINGS_BACKEND": "memory",
        })
        # No braille display and no sounds of Orca's own: its speech is what the test hears.
        self.process = desktop.start_helper(
            ["orca", "-u", desktop.folder("orca-prefs"), "--debug-file", self.log.path,
             "--disable", "braille,sound"],
            environment, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL)
        self.wait_to_say(["Bildschirmleser an."], 0, "Orca's greeting", seconds=60)

    def wait_to_say(self, expected, since, what, seconds=20):
        """Waits until Orca has said the expected utterances in order, and then until it has
        been quiet for a moment, so that whatever it repeats is heard too; returns all it said."""
        try:
            wait_for(what, lambda: said_in_order(self.log.said(since), expected), seconds)
        except Failure:
            if self.process.poll() is not None:
                raise Failed(f"Orca ended with status {self.process.returncode}")
            raise Failed(f"waiting for {what}: Orca said {self.log.said(since)}, "
                         f"expected {expected} in this order")
        heard = self.log.mark()
        quiet_since = time.monotonic()
        deadline = quiet_since + 5
        while time.monotonic() < deadline and time.monotonic() - quiet_since < 0.4:
            pump_events(0.05)
            if self.log.mark() != heard:
                heard, quiet_since = self.log.mark(), time.monotonic()
        return self.log.said(since)

    def end(self):
        self.process.terminate()
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            raise Failed("Orca did not end within 10 s of being told to")


class Course:
    """Real keys through XTEST, and what Orca says after each."""

    def __init__(self, desktop, orca):
        self.environment = desktop.environment
        self.orca = orca

    def press(self, keys, expected, what=None):
        since = self.orca.log.mark()
        # A pause between keys lets Orca tell a double press of its own keys from two presses.
        subprocess.run(["xdotool", "key", "--delay", "100", *keys], env=self.environment,
                       check=True, timeout=30)
        return self.orca.wait_to_say(expected, since, what or f"Orca's answer to {keys}")


def expect_heard(heard, expected, what):
    check(heard == expected, f"{what}: Orca said {heard}, expected {expected}")


def status_bar(reader):
    """The status bar's values as the program shows them, through the accessibility bus."""
    bar = reader.find("status bar", None)
    return [bar.get_child_at_index(i).get_name() for i in range(bar.get_child_count())]


def orca_course(program_command):
    turn = take_turn()
    try:
        if other_orcas():
            raise Skipped("another Orca of this user runs; the test would disturb it")
        log = SpeechLog()
        try:
            with Desktop("x11") as desktop:
                orca = Orca(desktop, log)
                hear_the_course(desktop, orca, program_command)
                wait_for("speech through speech-dispatcher's dummy module",
                         lambda: os.path.exists(orca.played))
        finally:
            log.close()
    finally:
        turn.close()


def hear_the_course(desktop, orca, program_command):
    since = orca.log.mark()
    program = desktop.start_program([*program_command, "--seed", "4242"], "xcb")
    reader = Reader()
    course = Course(desktop, orca)
    orca.wait_to_say(["Nachlasswaage Rahmen.", "Aktuell Rollbalken 4.", SCROLL_BAR[-1]], since,
                     "the window and the focused scroll bar")

    # Orca+KP_Enter twice reads the status bar: each value once, with its caption. Orca meets
    # the hidden verdict on the way, which it must find again once a draw shows it.
    heard = course.press(["Insert+KP_Enter", "Insert+KP_Enter"], ["Statusleiste.", "Summe: ?"])
    expect_heard(heard, ["Nachlasswaage", "Statusleiste."]
                 + [f"{caption}: ?" for caption in CAPTIONS], "the status bar before a draw")

    # Page Down moves the scroll bar by 20, and Orca says the new count.
    course.press(["Next"], ["24"])

    # A draw by Enter: the total and the verdict, once, in one notification.
    heard = course.press(["Return"], ["Enter ", containing("Benachrichtigung Summe: ")],
                         "the draw")
    values = status_bar(reader)
    total = int(values[-1].split(": ")[1])
    expect_heard(heard, ["Enter ", f"Benachrichtigung Summe: {total}; {VERDICTS[total % 2]}"],
                 "the draw")

    # The verdict stays findable: Orca's flat review reads the whole window, down to the
    # status bar.
    heard = course.press(["KP_Add", "KP_Add"], [containing(f"Summe: {total}")], "the flat review")
    for sentence in VERDICTS[total % 2].split("; "):
        check(any(sentence in line for line in heard),
              f"the flat review does not read {sentence!r}: Orca said {heard}")
    course.press(["KP_Subtract"], ["Die Übersicht wird verlassen."])

    heard = course.press(["Insert+KP_Enter", "Insert+KP_Enter"],
                         ["Statusleiste.", f"Summe: {total}."])
    expect_heard(heard, ["Nachlasswaage", "Statusleiste."] + [f"{value}." for value in values],
                 "the status bar after the draw")

    # Sorting and crediting by keys: the focus goes back to the scroll bar, Enter credits.
    course.press(["Tab"], ["Sortieren Druckknopf."])
    heard = course.press(["space"], ["Benachrichtigung 24 Eurowerte sortiert."], "the sort")
    check(heard.count("Benachrichtigung 24 Eurowerte sortiert.") == 1, f"the sort: {heard}")
    for times in (1, 2):
        heard = course.press(["Return"], ["Enter "], "a credit")
        expect_heard(heard, ["Enter ", f"Benachrichtigung Kontostand Agnes: {times * total}."],
                     "a credit")

    # The Tab round: every control that takes the focus, by its name and its role.
    # A list names its current line, the first, on entry. A grid tells how many of its rows hold
    # values, so an empty one is told apart from a full one, and its current row, the first.
    first = {name: f"{Reader.lines(reader.find('list', name))[0]}."
             for name in ("Unsortiertes Feld", "Sortiertes Feld")}

    def grid_entered(name, row=1):
        value = Reader.column(reader.find("table", name), 1, row)[row - 1]
        return [f"{name}.", "Tabelle mit 100 Zeilen 2 Spalten.",
                f"24 Zeilen gefüllt; aktuell Platz {row}, EURO {value}."]

    for expected in (["Unsortiertes Feld Panel.", "Unsortiertes Feld.", "Liste mit 24 Einträgen.",
                      first["Unsortiertes Feld"]],
                     grid_entered("Unsortiertes Feld"),
                     ["Sortiertes Feld Panel.", "Sortiertes Feld.", "Liste mit 24 Einträgen.",
                      first["Sortiertes Feld"]],
                     grid_entered("Sortiertes Feld"),
                     grid_entered("Konto Agnes"),
                     ["Konto Berthe.", "Tabelle mit 100 Zeilen 2 Spalten.", "leer."],
                     ["Gutschrift Agnes Konto Druckknopf."],
                     ["Wiederholen Druckknopf."],
                     ["Schließen Druckknopf."],
                     SCROLL_BAR):
        course.press(["Tab"], expected, f"the Tab round at {expected[0]!r}")

    # A cell of a grid with its column.
    course.press(["Tab", "Tab"], ["Unsortiertes Feld.", "Tabelle mit 100 Zeilen 2 Spalten."])
    grid = reader.find("table", "Unsortiertes Feld")
    second = Reader.column(grid, 1, 2)[1]
    course.press(["ctrl+Home", "Down"], ["2."])
    course.press(["Right"], [f"EURO Spaltenkopf {second}."], "a cell in the column EURO")
    course.press(["Left"], ["Platz Spaltenkopf 2."], "a cell in the column Platz")
    # A page down, after the flat review above: the row that came into view is read whole. A
    # reader that once asked for its cells out of view kept them for hidden, and Orca read "8."
    # without the value.
    eighth = Reader.column(grid, 1, 8)[7]
    course.press(["Page_Down"], ["8.", f"{eighth}."], "a page down the grid")
    # Back into the grid, its current row is the one left, not the one a reader heard before.
    course.press(["Tab"], ["Sortiertes Feld Panel."])
    course.press(["shift+Tab"], grid_entered("Unsortiertes Feld", 8), "back into the grid")

    # A retry: the window is cleared.
    retried = "Benachrichtigung Felder und Statusleiste geleert; Kontostand Agnes: 0."
    heard = course.press(["alt+w"], [retried], "the retry")
    check(heard.count(retried) == 1, f"the retry: {heard}")

    # A list cleared under the focus: Orca is handed the list itself, and where am I is answered
    # at once, not left silent on the line that went.
    course.press(["Return"], ["Enter ", containing("Benachrichtigung Summe: ")], "a draw")
    unsorted = reader.find("list", "Unsortiertes Feld")
    course.press(["shift+Tab"], ["Liste mit 24 Einträgen.", f"{Reader.lines(unsorted)[0]}."],
                 "back into the filled list, on its current line")
    course.press(["Down"], [f"{Reader.lines(unsorted)[1]}."], "a line of the list")
    course.press(["alt+w"], [retried], "the retry in the list")
    since = orca.log.mark()
    subprocess.run(["xdotool", "key", "KP_Enter"], env=desktop.environment, check=True,
                   timeout=30)
    # The list is told empty, as an empty grid is.
    orca.wait_to_say([containing("Unsortiertes Feld"), "leer."], since,
                     "where am I in the list just cleared", seconds=2)

    # Orca ends before the program: Qt's accessibility bridge would leak the requests and key
    # events of Orca's that it holds when the program ends in the middle of them, and the
    # sanitizers would report that.
    orca.end()
    subprocess.run(["xdotool", "key", "alt+c"], env=desktop.environment, check=True, timeout=30)
    try:
        status = program.wait(timeout=30)
    except subprocess.TimeoutExpired:
        raise Failed("the program did not end after Alt+C")
    check(status == 0, f"exit status {status} after Alt+C")


def main():
    if len(sys.argv) < 2:
        print(f"usage: {sys.argv[0]} PROGRAM [ARGUMENT...]", file=sys.stderr)
        return 2
    return run_test("OrcaCourse", lambda: orca_course(sys.argv[1:]))


if __name__ == "__main__":
    sys.exit(main())
