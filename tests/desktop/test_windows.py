"""The Windows build under Wine, beside the Linux program. What Windows reads of the built files
first: their manifest, version resources and hardening. The Windows installer installs the
program for all users into a folder of the user's choice, where a file of the user's lies
already; the program takes the README's course with the same real keys and clicks as the Linux
program, each on an X server of its own; the list of programs' quiet uninstall then removes what
the installer put there, and only that, before it ends. Then the same for the user alone, in the
user's own programs folder.

The Linux window is read through the accessibility bus, as in the desktop tier; a Windows
program under Wine has no such bridge, so the Windows window is read from its pixels and
compared with the Linux window's after each step, field by field.

usage: test_windows.py LINUX-PROGRAM WINDOWS-INSTALLER
Skipped (status 77) where the Windows build or Wine is missing.
"""

import collections
import os
import pwd
import subprocess
import sys

from desktop_session import Desktop, Failure, Reader, Skipped, run_test, wait_for
from test_desktop import (Keyboard, Pixels, Window, check, contrast, end_by_alt_c, expect_equal,
                          extents, frame_geometry, mapped_window, wait_for_exit)

WINE = "/usr/lib/wine/wine64"
# Both programs with the faces the Windows folder carries, whichever others the machine has:
# Wine offers the machine's fonts to Windows programs too, and the Windows Qt drew with
# fonts-liberation2's where the machine had them.
FONTS = os.path.realpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support",
                                      "fonts-liberation.conf"))

def expect_count(window, count):
    wait_for(f"the count {count}", lambda: Reader.text(window.count_edit) == count)


# The course: each step's input, given alike to both programs (a key, or a click on a button),
# and what the Linux window shows after it, read by the reader. The estate drawn is its own
# check's result, which the later checks are given.
COURSE = [
    ("the start", None, lambda window, estate: expect_count(window, "4")),
    ("Page Down", ("key", "Next"), lambda window, estate: expect_count(window, "24")),
    ("Enter", ("key", "Return"), lambda window, estate: window.expect_drawn(24)),
    ("a click on Sortieren", ("click", "Sortieren"),
     lambda window, estate: window.expect_sorted(estate)),
    ("a click on Gutschrift Agnes Konto", ("click", "Gutschrift Agnes Konto"),
     lambda window, estate: window.expect_credited(estate, 1)),
    ("a second click on it", ("click", "Gutschrift Agnes Konto"),
     lambda window, estate: window.expect_credited(estate, 2)),
    ("Alt+W", ("key", "alt+w"), lambda window, estate: window.expect_retried()),
]


class Picture(Pixels):
    """A window's pixels, addressed from the window's corner: the two windows stand at different
    places on their screens."""

    def __init__(self, desktop, x_window):
        super().__init__(desktop, x_window)
        self.origin = (0, 0)

    def strokes(self, area):
        """The area's commonest colour, and the pixels that stand out from it by 1.5:1 or more:
        the strokes of its texts and lines."""
        x0, y0, w, h = area
        pixels = {(x, y): self.at(x, y) for y in range(y0, y0 + h) for x in range(x0, x0 + w)}
        background = collections.Counter(pixels.values()).most_common(1)[0][0]
        return background, {place for place, colour in pixels.items()
                            if contrast(colour, background) >= 1.5}

    def save(self, path):
        subprocess.run(["convert", "-size", f"{self.width}x{self.height}", "-depth", "8",
                        "rgb:-", path], input=self.raw, check=True)


# How a field is compared: a list or grid in the window's own colours, which must match, and
# its strokes loosely (the grids' lines are the platform's); a short text, every solid stroke;
# the verdict's large letters loosely.
VIEW, TEXT, LARGE_TEXT = "view", "text", "large text"


def fields(window, origin):
    """The fields that show an estate and what became of it, relative to the window's corner:
    their insides without frames and scroll bars, which each platform draws its own way."""
    def inside(accessible, right=2):
        x, y, w, h = extents(accessible)
        return x - origin[0] + 2, y - origin[1] + 2, w - 2 - right, h - 4

    found = {"Aktuell": (inside(window.count_edit), TEXT),
             "Kontostand Agnes": (inside(window.balance_edit), TEXT)}
    for name, view in (("green list", window.unsorted_list), ("navy grid", window.unsorted_grid),
                       ("purple list", window.sorted_list), ("maroon grid", window.sorted_grid),
                       ("Konto Agnes", window.agnes_grid)):
        found[name] = (inside(view, right=20), VIEW)
    bar = window.status_bar
    for i in range(bar.get_child_count()):
        found[f"status panel {i + 1}"] = (inside(bar.get_child_at_index(i)), TEXT)
    for label in window.verdict_labels():
        if window.showing(label):
            found["verdict"] = (inside(label), LARGE_TEXT)
    return found


def differences(linux, windows, places):
    """The fields in which the Windows window shows something else than the Linux one. Wine
    draws small text without smoothing and with hinting of its own, a stroke a pixel thinner than
    Linux's smoothed one, yet on it: a short text matches where every stroke pixel of either,
    counting Linux's solid ones only, has one of the other's within a pixel; another digit leaves
    some out. The rest matches where at most a tenth of the strokes do not meet so."""
    found = []
    for name, (area, kind) in places.items():
        linux_background, linux_ink = linux.strokes(area)
        windows_background, windows_ink = windows.strokes(area)
        if kind == VIEW and linux_background != windows_background:
            found.append(f"{name}: background {windows_background}, on Linux {linux_background}")
            continue
        if kind == TEXT:
            distance = letters_apart({place for place in linux_ink if contrast(
                linux.at(*place), linux_background) >= 3}, windows_ink)
            allowed = 0
        else:
            distance = apart(linux_ink, windows_ink)
            allowed = 2 + max(len(linux_ink), len(windows_ink)) // 10
        if distance > allowed:
            found.append(f"{name}: {distance} of {len(linux_ink)} and {len(windows_ink)} stroke "
                         "pixels apart")
    return found


def apart(strokes, others):
    """The stroke pixels of either set that have none of the other's within a pixel."""
    def unmatched(these, those):
        return sum(not any((x + dx, y + dy) in those for dx in (-1, 0, 1) for dy in (-1, 0, 1))
                   for x, y in these)
    return unmatched(strokes, others) + unmatched(others, strokes)


def letters_apart(linux_strokes, windows_strokes):
    """apart() for a short text, letter by letter: Wine's letters may each sit up to two pixels
    aside of Linux's, by advance widths of their own. Linux's strokes beside all of Wine's
    letters count as apart, as a letter Wine left out."""
    columns = sorted({x for x, _ in windows_strokes})
    letters = [[columns[0]]] if columns else []
    for x in columns[1:]:
        if x == letters[-1][-1] + 1:
            letters[-1].append(x)
        else:
            letters.append([x])
    distance = 0
    met = set()
    for letter in letters:
        strokes = {(x, y) for x, y in windows_strokes if letter[0] <= x <= letter[-1]}

        def fit(shift):
            span = range(letter[0] + shift - 1, letter[-1] + shift + 2)
            return apart({(x, y) for x, y in linux_strokes if x in span},
                         {(x + shift, y) for x, y in strokes}), shift

        letter_distance, shift = min(fit(shift) for shift in range(-2, 3))
        distance += letter_distance
        met.update(range(letter[0] + shift - 1, letter[-1] + shift + 2))
    return distance + sum(x not in met for x, _ in linux_strokes)


def line_ink(picture, area):
    """A list line's strokes, from the line's corner."""
    x0, y0, w, h = area
    _, ink = picture.strokes(area)
    return frozenset((x - x0, y - y0) for x, y in ink)


def read_lines(picture, reference, looks):
    """The values of the lines the Linux window showed, as the Windows window shows them: each
    line reads as the denomination whose look on Linux its strokes meet within a pixel, or as
    None. The lists draw their values in a bold face that both platforms draw alike."""
    read = {}
    for name, lines in reference.lines.items():
        read[name] = []
        for _, area in lines:
            strokes = line_ink(picture, area)
            read[name].append(next((value for value, drawn in looks.items()
                                    if any(apart(strokes, look) == 0 for look in drawn)), None))
    return read


def give(keys, step, place_of):
    if step[0] == "key":
        keys.key(step[1])
    else:
        keys.click_at(*place_of(step[1]))


def linux_course(desktop, program_command, course=COURSE, seed=1):
    """The course on the Linux program: the pictures after each step, the fields, and where each
    button's middle lies from the window's corner."""
    program = desktop.start_program([*program_command, "--seed", str(seed)], "xcb",
                                    desktop={"FONTCONFIG_FILE": FONTS})
    window = Window(Reader())
    keys = Keyboard(desktop)
    x_window = wait_for("the Linux window", lambda: mapped_window(desktop))
    origin = frame_geometry(desktop, x_window)[:2]
    buttons = {}
    for name, button in window.buttons.items():
        x, y = Reader.centre(button)
        buttons[name] = (x - origin[0], y - origin[1])
    pictures = []
    estate = None
    places = {}
    for _, step, expect in course:
        if step:
            give(keys, step, lambda name: (origin[0] + buttons[name][0],
                                           origin[1] + buttons[name][1]))
        estate = expect(window, estate) or estate
        places.update(fields(window, origin))
        picture = settled(desktop, x_window)
        picture.lines = {}
        for name, view in (("green list", window.unsorted_list),
                           ("purple list", window.sorted_list)):
            lines = [view.get_child_at_index(i) for i in range(view.get_child_count())]
            picture.lines[name] = [
                (line.get_name(), clipped(extents(line), origin, places[name][0]))
                for line in lines if window.showing(line)]
        pictures.append(picture)
    end_by_alt_c(keys, program, "Alt+C on Linux")
    return pictures, places, buttons


def clipped(area, origin, field):
    """A line's area from the window's corner, within its list's inside."""
    x, y, w, h = area
    x, y = max(x - origin[0], field[0]), max(y - origin[1], field[1])
    return (x, y, min(x + w, field[0] + field[2]) - x, min(y + h, field[1] + field[3]) - y)


def settled(desktop, x_window):
    """The window's picture once two in a row are the same: the reader may hear of a change
    before the window has drawn it."""
    pictures = [Picture(desktop, x_window)]

    def same_twice():
        pictures.append(Picture(desktop, x_window))
        return pictures[-1].raw == pictures[-2].raw and pictures[-1]

    return wait_for("the Linux window to settle", same_twice)


def windows_course(desktop, wine, exe, references, places, buttons, while_running):
    log_path = os.path.join(desktop.folder("log"), "wine.log")
    with open(log_path, "w") as log:
        program = desktop.start_helper([WINE, exe, "--seed", "1"], wine, stdout=log, stderr=log)
    try:
        x_window = wait_for("the Windows window under Wine", lambda: mapped_window(desktop), 60)
        x, y, width, height = frame_geometry(desktop, x_window)
        expect_equal((width, height), (references[0].width, references[0].height),
                     "the Windows window's size, beside the Linux window's")
        looks = looks_of(references)
        keys = Keyboard(desktop)
        # Without a window manager the X server gives the keys to the window under the pointer;
        # Wine, unlike Qt, asks for no focus of its own. The pointer rests on the window's margin.
        subprocess.run(["xdotool", "mousemove", str(x + 4), str(y + 4)], env=desktop.environment,
                       check=True)
        for (what, step, _), reference in zip(COURSE, references):
            if step:
                give(keys, step, lambda name: (x + buttons[name][0], y + buttons[name][1]))
            expect_same(lambda: Picture(desktop, x_window), reference, places, looks,
                        f"Windows window after {what}")
        while_running()
        keys.key("alt+c")
        wait_for_exit(program, "Alt+C under Wine")
    except Failure:
        with open(log_path) as log:
            print(f"Wine's output:\n{log.read()[-3000:]}", file=sys.stderr)
        raise


def looks_of(references):
    """The look of each denomination in the Linux window's lists."""
    looks = {}
    for reference in references:
        for lines in reference.lines.values():
            for value, area in lines:
                looks.setdefault(value, set()).add(line_ink(reference, area))
    return looks


def expect_same(picture_now, reference, places, looks, what):
    """Waits until the picture shows what the Linux window did after the same step (what: "the
    Windows window after Enter"); if it never does, keeps both pictures in the current folder
    and names the fields that differ."""
    found = []

    def same():
        nonlocal found
        picture = picture_now()
        found = differences(reference, picture, places)
        if not found:
            lines = read_lines(picture, reference, looks)
            for name, expected in reference.lines.items():
                if lines[name] != [value for value, _ in expected]:
                    found.append(f"{name} read as {lines[name]}, on Linux {expected}")
        return not found

    try:
        wait_for(f"the {what} to show what the Linux one did", same, 20, 0.2)
    except Failure as failure:
        name = what.replace(" ", "-").replace("+", "")
        reference.save(f"{name}-linux.png")
        picture_now().save(f"{name}.png")
        raise Failure(f"{failure}: {'; '.join(found)} (pictures: {os.getcwd()}/{name}-*.png)")


# Where the user installs the program for all users, beside a file of their own, as Windows and
# as Wine's folders on this machine show it; and what the installer puts there and in the
# registry for all users or for the user alone.
FOLDER = r"C:\users\Public\Documents\Nachlasswaage"
USERS_FILE = "Notizen.txt"
UNINSTALL_KEY = r"Software\Microsoft\Windows\CurrentVersion\Uninstall\Nachlasswaage"
START_MENUS = {"AllUsers": r"C:\ProgramData\Microsoft\Windows\Start Menu\Programs",
               "CurrentUser": r"C:\users\{user}\AppData\Roaming\Microsoft\Windows\Start Menu\Programs"}
ROOTS = {"AllUsers": "HKLM", "CurrentUser": "HKCU"}
# The user's own programs folder, where a user without administrator rights installs.
USERS_PROGRAMS = r"C:\users\{user}\AppData\Local\Programs\Nachlasswaage"


def on_drive_c(wine, path):
    return os.path.join(wine["WINEPREFIX"], "drive_c", *path[3:].split("\\"))


def run_wine(wine, *command):
    try:
        return subprocess.run([WINE, *command], env=wine, capture_output=True, text=True,
                              timeout=120)
    except subprocess.TimeoutExpired:
        raise Failure(f"{' '.join(command)} did not end in 120 s under Wine")


def windows_user(wine):
    """The Windows user Wine runs as: the Linux user, by name."""
    return pwd.getpwuid(os.getuid()).pw_name


def registry_value(wine, mode, name):
    """A value of the program's entry in the list of programs, or None where there is none."""
    read = run_wine(wine, "reg", "query", f"{ROOTS[mode]}\\{UNINSTALL_KEY}", "/v", name)
    if read.returncode != 0:
        return None
    line = next((line for line in read.stdout.splitlines() if line.strip().startswith(name)), "")
    return line.split("REG_SZ", 1)[1].strip() if "REG_SZ" in line else None


def install(wine, installer, mode, folder=None):
    """Installs silently for all users or for the user alone, into the folder where one is
    given, where the user's file lies; returns the program's path."""
    if folder:
        os.makedirs(on_drive_c(wine, folder))
        with open(os.path.join(on_drive_c(wine, folder), USERS_FILE), "w") as notes:
            notes.write("Meine Notizen\n")
    installed = run_wine(wine, installer, "/S", f"/{mode}", *([f"/D={folder}"] if folder else []))
    expect_equal(installed.returncode, 0, f"the installer's exit status ({mode})")
    folder = folder or USERS_PROGRAMS.format(user=windows_user(wine))
    for path in ("nachlasswaage.exe", "Deinstallieren.exe", "Qt6Widgets.dll",
                 "plugins/platforms/qwindows.dll", "fonts/LiberationSans-Regular.ttf"):
        check(os.path.exists(os.path.join(on_drive_c(wine, folder), path)),
              f"the installer ({mode}) left out {path} in {folder}")
    start_menu = START_MENUS[mode].format(user=windows_user(wine)) + "\\Nachlasswaage.lnk"
    check(os.path.exists(on_drive_c(wine, start_menu)),
          f"the installer ({mode}) made no Start menu entry at {start_menu}")
    check(registry_value(wine, mode, "DisplayName") == "Nachlasswaage",
          f"the installer ({mode}) made no entry in {ROOTS[mode]}'s list of programs")
    other = "CurrentUser" if mode == "AllUsers" else "AllUsers"
    check(registry_value(wine, other, "DisplayName") is None,
          f"the installer ({mode}) made an entry in {ROOTS[other]}'s list of programs too")
    return folder, start_menu


def run_quiet_uninstall(wine, mode):
    """The list of programs' quiet uninstall, as a deployment tool runs it; its exit status."""
    quietly = registry_value(wine, mode, "QuietUninstallString")
    check(quietly is not None, f"the list of programs has no quiet uninstall ({mode})")
    with open(on_drive_c(wine, r"C:\uninstall.bat"), "w") as written:
        written.write(quietly + "\r\n")
    # Waited for as a deployment tool waits, for the process alone: a pipe for its output would
    # also wait for whatever it leaves running, which has inherited the pipe.
    try:
        return subprocess.run([WINE, "cmd", "/c", r"C:\uninstall.bat"], env=wine,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                              timeout=120).returncode
    except subprocess.TimeoutExpired:
        raise Failure(f"the quiet uninstall ({mode}) did not end in 120 s")


def refused_while_running(wine, mode, folder):
    """While the program runs, the quiet uninstall fails and leaves the program whole and in the
    list of programs, for a deployment tool to try again."""
    check(run_quiet_uninstall(wine, mode) != 0,
          f"the quiet uninstall ({mode}) said it succeeded while the program ran")
    for path in ("nachlasswaage.exe", "Deinstallieren.exe", "Qt6Widgets.dll", "qt.conf"):
        check(os.path.exists(os.path.join(on_drive_c(wine, folder), path)),
              f"the quiet uninstall ({mode}) took {path} away while the program ran")
    check(registry_value(wine, mode, "DisplayName") == "Nachlasswaage",
          f"the quiet uninstall ({mode}) took the list's entry away while the program ran")


def uninstall(wine, mode, folder, start_menu, users_file):
    """The list of programs' quiet uninstall, as a deployment tool runs it: when it ends, the
    program, its Start menu entry and its entry in the list are gone, and the user's file and the
    folder that holds it stay."""
    expect_equal(run_quiet_uninstall(wine, mode), 0, f"the quiet uninstall's exit status ({mode})")
    on_c = on_drive_c(wine, folder)
    left = set(os.listdir(on_c)) - {USERS_FILE} if os.path.isdir(on_c) else set()
    check(not left, f"the quiet uninstall ({mode}) ended before it removed {sorted(left)}")
    check(not os.path.exists(on_drive_c(wine, start_menu)),
          f"the quiet uninstall ({mode}) left the Start menu entry")
    check(registry_value(wine, mode, "DisplayName") is None,
          f"the program is still in the list of programs ({mode})")
    if users_file:
        check(os.path.exists(os.path.join(on_c, USERS_FILE)),
              "the uninstaller removed the user's file beside the program")
    else:
        check(not os.path.exists(on_c), f"the quiet uninstall ({mode}) left the folder {folder}")


def check_build(installer):
    """What Windows reads of the program and its installer before it runs them: the program's
    manifest (its user's own rights, the Windows versions from 7 to 11 it was made for, long
    paths, UTF-8, and no DPI awareness of its own, which Qt sets), both version resources, and the
    hardening the Linux build has, as far as MinGW-w64 goes: the stack protector, with the
    run-time library it needs beside the program, and fitness for a terminal server's sessions."""
    folder = os.path.join(os.path.dirname(installer), "Nachlasswaage")
    exe = os.path.join(folder, "nachlasswaage.exe")

    def read(*command):
        return subprocess.run(command, capture_output=True, text=True, check=True).stdout

    headers = read("x86_64-w64-mingw32-objdump", "-p", exe)
    check("TERMINAL_SERVICE_AWARE" in headers, "the program is not marked fit for a terminal server")
    check("__stack_chk_fail" in headers, "the program is built without the stack protector")
    check(os.path.exists(os.path.join(folder, "libssp-0.dll")),
          "the stack protector's libssp-0.dll is not beside the program")
    resources = read("x86_64-w64-mingw32-windres", "-i", exe, "-O", "rc")
    for wanted, what in (('level=""asInvoker""', "to run with the user's own rights"),
                         ("longPathAware", "long paths"), (">UTF-8<", "UTF-8 as its code page")):
        check(wanted in resources, f"the program's manifest does not ask for {what}")
    check(resources.count("supportedOS") == 4,
          "the program's manifest does not name Windows 7, 8, 8.1 and 10 to 11")
    check("<dpiAware" not in resources, "the program's manifest sets a DPI awareness of its own")
    check("FILEOS 0x40004" in resources and "FILETYPE 0x1" in resources,
          "the program's version resource does not say it is a Windows program")
    for name, resource in (("program", resources),
                           ("installer", read("x86_64-w64-mingw32-windres", "-i", installer,
                                              "-O", "rc"))):
        for key in ("CompanyName", "LegalCopyright", "ProductVersion"):
            check(f'VALUE "{key}", "' in resource and f'VALUE "{key}", ""' not in resource,
                  f"the {name}'s version resource has no {key}")


def windows_build(linux_program, installer):
    if not os.path.exists(installer):
        raise Skipped(f"no Windows build at {installer}; scripts/windows makes it (the first time "
                      "with its Qt, about 45 minutes), and scripts/test then keeps it current")
    if not os.path.exists(WINE):
        raise Skipped("Wine is missing; scripts/install-deps windows installs it")
    check_build(installer)
    with Desktop("x11") as linux, Desktop("x11", session_bus=False) as windows:
        # A Windows of its own for the run, set up while the Linux program takes its course:
        # no Wine debugging output, no offer to install Wine's .NET and browser, and no
        # entries in the Linux desktop's menus for what is installed.
        wine = dict(windows.environment, WINEPREFIX=windows.folder("wine"), WINEDEBUG="-all",
                    WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d",
                    FONTCONFIG_FILE=FONTS)
        setup = windows.start_helper([WINE, "wineboot", "--init"], wine,
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        references, places, buttons = linux_course(linux, [linux_program])
        try:
            check(setup.wait(timeout=120) == 0, "wineboot could not set up Wine's Windows")
        except subprocess.TimeoutExpired:
            raise Failure("wineboot did not set up Wine's Windows in 120 s")
        folder, start_menu = install(wine, installer, "AllUsers", FOLDER)
        windows_course(windows, wine, folder + "\\nachlasswaage.exe", references, places,
                       buttons, lambda: refused_while_running(wine, "AllUsers", folder))
        uninstall(wine, "AllUsers", folder, start_menu, users_file=True)
        # A pupil's account: for the user alone, into the user's own programs folder. Wine's
        # user has administrator rights, which the installer then does not use.
        folder, start_menu = install(wine, installer, "CurrentUser")
        uninstall(wine, "CurrentUser", folder, start_menu, users_file=False)


def main():
    if len(sys.argv) != 3:
        print(f"usage: {sys.argv[0]} LINUX-PROGRAM WINDOWS-INSTALLER", file=sys.stderr)
        return 2
    return run_test("WindowsCourse", lambda: windows_build(*sys.argv[1:]))


if __name__ == "__main__":
    sys.exit(main())
