#!/usr/bin/python3
"""The program in a real GNOME session, as Debian 12 ships it: gnome-shell 43, headless, on a
virtual monitor of 1920 x 1080, with Xwayland, the settings daemon's Xft.dpi for X clients and
the desktop portal, each on a private session bus, the whole run in namespaces of its own (mount,
network, processes) with its own home and runtime folders and a layer of its own over /tmp:
whatever it starts ends with it, and nothing it writes stays on the machine.
Settings are changed with gsettings, as GNOME's Settings changes them; keys go through mutter's
RemoteDesktop interface, pictures come from gnome-screenshot.

The window, natively on Wayland and through Xwayland, must be what the same build renders
offscreen in each look (NACHLASSWAAGE_SCREENSHOT_TOOL), found in the picture of the screen:
GNOME's default; Large Text (1.5) before the start and changed while it runs; the High Contrast
switch before the start and switched while it runs, also under the Dark style (inverse); the
theme changed to Adwaita-dark while it runs. A change while it runs must show within 10 s, and
what the window shows stays. Where the shell stops answering its bus, the courses are taken once
more in a new session.

    test_gnome.py PROGRAM

Skipped (status 77) where gnome-shell is not installed.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

from desktop_session import SKIPPED, Failure, run_test, wait_for
from gi.repository import Gio, GLib

SCREEN = (1920, 1080)
# X's keysyms for the keys the course takes.
KEYSYMS = {"Right": 0xff53, "Return": 0xff0d, "Tab": 0xff09, "Escape": 0xff1b,
           "Alt": 0xffe9, "c": 0x0063}
# How long the desktop portal and each of its backends may take to start on a busy machine.
PORTAL_SECONDS = 90
# How long the program may take to show its window, and a change the person makes while it runs
# to show, on a busy machine of two cores under the sanitizers (a change took up to 3.7 s there).
START_SECONDS = 20
CHANGE_SECONDS = 10
# How long the shell may take to answer on the bus: within half a second nearly always, also
# on such a machine; when it does not, it has stopped answering for more than a minute.
BUS_MILLISECONDS = 20_000


class ShellStopped(Failure):
    """The shell answers no call on its bus."""


class GnomeSession:
    """gnome-shell with Xwayland, gsd-xsettings and the desktop portal, on buses of its own."""

    def __init__(self):
        self.root = tempfile.mkdtemp(prefix="nachlasswaage-gnome-")
        self.processes = []
        home = self._folder("home")
        runtime = self._folder("runtime")
        os.chmod(runtime, 0o700)
        self.environment = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": home, "XDG_RUNTIME_DIR": runtime,
            "XDG_CONFIG_HOME": os.path.join(home, ".config"),
            "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
            "XDG_CACHE_HOME": os.path.join(home, ".cache"),
            "XDG_SESSION_TYPE": "wayland", "XDG_CURRENT_DESKTOP": "GNOME",
            "XDG_SESSION_DESKTOP": "gnome", "DESKTOP_SESSION": "gnome",
            "LANG": "C.UTF-8", "NO_AT_BRIDGE": "1", "GTK_A11Y": "none",
        }

    def _folder(self, name):
        path = os.path.join(self.root, name)
        os.makedirs(path, exist_ok=True)
        return path

    def spawn(self, command, extra=None, **options):
        process = subprocess.Popen(command, env={**self.environment, **(extra or {})},
                                   stdin=subprocess.DEVNULL, **options)
        self.processes.append(process)
        return process

    def _bus(self, kind):
        bus = self.spawn(["dbus-daemon", f"--{kind}", "--nofork", "--print-address=1"]
                         if kind == "session" else
                         ["dbus-daemon", "--session", "--nofork", "--print-address=1",
                          f"--address=unix:path={os.path.join(self.root, 'system-bus')}"],
                         stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        address = bus.stdout.readline().strip()
        if not address:
            raise Failure(f"the {kind} bus did not start")
        return address

    def __enter__(self):
        try:
            return self._start()
        except BaseException:
            self.__exit__()
            raise

    def _start(self):
        # gnome-shell asks the system bus for logind and stays up without it; a bus of the
        # session's kind stands in for the system's.
        self.environment["DBUS_SYSTEM_BUS_ADDRESS"] = self._bus("system")
        self.environment["DBUS_SESSION_BUS_ADDRESS"] = self._bus("session")
        log = open(os.path.join(self.root, "gnome-shell.log"), "w+")
        shell = self.spawn(["gnome-shell", "--headless", "--wayland", "--virtual-monitor",
                            f"{SCREEN[0]}x{SCREEN[1]}"], stdout=log, stderr=subprocess.STDOUT)

        def display():
            log.seek(0)
            said = log.read()
            for line in said.splitlines():
                if "Using public X11 display" in line:
                    return line.split("display ")[1].split(",")[0]
            if shell.poll() is not None:
                raise Failure(f"gnome-shell ended with status {shell.returncode} before it "
                              f"gave X11 a display; it said: {said[-2000:]}")
            return None
        self.environment["DISPLAY"] = wait_for("Xwayland's display", display, 30)
        # Xwayland lets in the clients that show mutter's cookie.
        runtime = self.environment["XDG_RUNTIME_DIR"]
        self.environment["XAUTHORITY"] = os.path.join(runtime, wait_for(
            "Xwayland's authority", lambda: next((name for name in os.listdir(runtime)
                                                  if name.startswith(".mutter-Xwaylandauth")),
                                                 None), 30))
        self.environment["WAYLAND_DISPLAY"] = "wayland-0"
        self.bus = Gio.DBusConnection.new_for_address_sync(
            self.environment["DBUS_SESSION_BUS_ADDRESS"],
            Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
            | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
        wait_for("mutter's remote desktop", lambda: self._has("org.gnome.Mutter.RemoteDesktop"),
                 30)
        self.spawn(["/usr/libexec/gsd-xsettings"], stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)
        portal_log = os.path.join(self.root, "portal.log")
        with open(portal_log, "w") as written:
            # The portal's backends started first and awaited by their names: started by the
            # portal through D-Bus activation, a backend slow to start on a busy machine is given
            # up after 25 s, and the portal then answers nothing.
            # A backend that has not taken its name in a third of the time, or has ended, is
            # started anew; where none takes it, the failure says what they said.
            for backend in ("gnome", "gtk"):
                name = f"org.freedesktop.impl.portal.desktop.{backend}"
                for attempt in range(3):
                    started = self.spawn([f"/usr/libexec/xdg-desktop-portal-{backend}"],
                                         stdout=written, stderr=subprocess.STDOUT)
                    try:
                        wait_for(f"the portal's {backend} backend", lambda: self._has(name) or (
                            started.poll() is not None), PORTAL_SECONDS / 3)
                        if self._has(name):
                            break
                    except Failure:
                        pass
                    if started.poll() is None:
                        started.kill()
                    started.wait()
                else:
                    written.flush()
                    with open(portal_log) as said:
                        raise Failure(f"the portal's {backend} backend took no name in three "
                                      f"starts; they said: {said.read()[-2000:]}")
            self.spawn(["/usr/libexec/xdg-desktop-portal"], stdout=written,
                       stderr=subprocess.STDOUT)
        started = time.monotonic()
        try:
            wait_for("the desktop portal", lambda: self._has("org.freedesktop.portal.Desktop"),
                     PORTAL_SECONDS)
        except Failure as failure:
            with open(portal_log) as said:
                raise Failure(f"{failure}; it said: {said.read()[-2000:]}") from None
        print(f"GnomeSession: the portal answered after {time.monotonic() - started:.1f} s",
              flush=True)
        wait_for("the settings daemon's Xft.dpi", lambda: "Xft.dpi" in self.run(
            ["xrdb", "-query"]).stdout, 30)
        self._start_keys()
        # The shell opens on its overview, where a window shows small: the test leaves it as a
        # person would, by Escape, and waits until the shell says it has.
        wait_for("the shell's overview", lambda: self._overview() is not None, 30)
        wait_for("the shell to leave its overview", lambda: self.keys("Escape") or
                 time.sleep(0.5) or not self._overview(), 30)
        return self

    def _overview(self):
        """Whether the shell shows its overview; None while it cannot tell."""
        try:
            return self.bus.call_sync(
                "org.gnome.Shell", "/org/gnome/Shell", "org.freedesktop.DBus.Properties", "Get",
                GLib.Variant("(ss)", ("org.gnome.Shell", "OverviewActive")), None,
                Gio.DBusCallFlags.NONE, 2000, None).unpack()[0]
        except GLib.Error:
            return None

    def _has(self, name):
        return self.bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                  "org.freedesktop.DBus", "NameHasOwner",
                                  GLib.Variant("(s)", (name,)), None, Gio.DBusCallFlags.NONE,
                                  BUS_MILLISECONDS, None).unpack()[0]

    def _start_keys(self):
        self.remote = self.bus.call_sync(
            "org.gnome.Mutter.RemoteDesktop", "/org/gnome/Mutter/RemoteDesktop",
            "org.gnome.Mutter.RemoteDesktop", "CreateSession", None, None,
            Gio.DBusCallFlags.NONE, BUS_MILLISECONDS, None).unpack()[0]
        self._remote("Start")

    def _remote(self, method, parameters=None):
        try:
            self.bus.call_sync("org.gnome.Mutter.RemoteDesktop", self.remote,
                               "org.gnome.Mutter.RemoteDesktop.Session", method, parameters,
                               None, Gio.DBusCallFlags.NONE, BUS_MILLISECONDS, None)
        except GLib.Error as error:
            stopped = error.matches(Gio.io_error_quark(), Gio.IOErrorEnum.TIMED_OUT)
            raise (ShellStopped if stopped else Failure)(
                f"the shell did not take {method} {parameters}: {error.message}") from None

    def keys(self, *names):
        """Each key pressed and let go; a name with "+" holds the keys before it."""
        for name in names:
            held = [KEYSYMS[key] for key in name.split("+")]
            for keysym in held:
                self._remote("NotifyKeyboardKeysym", GLib.Variant("(ub)", (keysym, True)))
            for keysym in reversed(held):
                self._remote("NotifyKeyboardKeysym", GLib.Variant("(ub)", (keysym, False)))
            time.sleep(0.05)

    def run(self, command):
        return subprocess.run(command, env=self.environment, capture_output=True, text=True,
                              timeout=30)

    def setting(self, schema, key, value):
        self.run(["gsettings", "set", schema, key, value]).check_returncode()

    def screen(self):
        """The screen's pixels as raw RGB."""
        picture = os.path.join(self.root, "screen.png")
        # gnome-screenshot now and then never hears back from the shell on a busy machine: the
        # picture is asked for again, three times at most.
        for attempt in range(3):
            try:
                self.run(["gnome-screenshot", "-f", picture]).check_returncode()
                break
            except subprocess.TimeoutExpired:
                if attempt == 2:
                    raise Failure("gnome-screenshot took no picture in 30 s, three times")
        return subprocess.run(["convert", picture, "-depth", "8", "rgb:-"], capture_output=True,
                              check=True).stdout

    def __exit__(self, *_):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.kill()
            process.wait()
        shutil.rmtree(self.root, ignore_errors=True)


def raw_rgb(png):
    """A PNG's pixels: its raw RGB, width and height."""
    size = subprocess.run(["identify", "-format", "%w %h", "png:-"], input=png,
                          capture_output=True, check=True).stdout.split()
    raw = subprocess.run(["convert", "png:-", "-depth", "8", "rgb:-"], input=png,
                         capture_output=True, check=True).stdout
    return raw, int(size[0]), int(size[1])


def render(look=None, variables=None):
    """The window as the same build renders it offscreen, after the course, in a look, with the
    environment's variables and those given: its raw RGB, width and height."""
    with tempfile.TemporaryDirectory() as scratch:
        picture = os.path.join(scratch, "render.png")
        subprocess.run([os.environ["NACHLASSWAAGE_SCREENSHOT_TOOL"], picture,
                        *([look] if look else [])],
                       env=dict(os.environ, QT_QPA_PLATFORM="offscreen", **(variables or {})),
                       capture_output=True, check=True)
        with open(picture, "rb") as png:
            return raw_rgb(png.read())


def find(screen, picture, width, height, rows, columns):
    """Where the top left block of a picture (rows by columns) stands on the screen, as x, y;
    None where it does not."""
    stride = SCREEN[0] * 3
    first = picture[:columns * 3]
    for y in range(SCREEN[1] - rows + 1):
        start = 0
        line = screen[y * stride:(y + 1) * stride]
        while (x := line.find(first, start)) >= 0:
            if x % 3 == 0 and all(
                    screen[(y + r) * stride + x:(y + r) * stride + x + columns * 3]
                    == picture[r * width * 3:r * width * 3 + columns * 3] for r in range(rows)):
                return x // 3, y
            start = x + 1
    return None


class Look:
    """A look of the window, as the offscreen render gives it, and the block of it compared: all
    of it where the window fits the screen, its top left where it scrolls."""

    def __init__(self, name, argument=None, scrolls=False):
        self.name = name
        self.picture, self.width, self.height = render(argument)
        self.rows = 400 if scrolls else self.height
        self.columns = 1600 if scrolls else self.width

    def on(self, screen):
        return find(screen, self.picture, self.width, self.height, self.rows, self.columns)


def course(session, program_command, platform, what):
    """The program started, 24 pieces drawn, sorted and credited by keys."""
    variables = {"QT_QPA_PLATFORM": platform}
    for inherited in ("ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"):
        if inherited in os.environ:
            variables[inherited] = os.environ[inherited]
    if platform == "wayland" and "ASAN_OPTIONS" in variables:
        # Mesa's leak of its own start, named only by the full unwinder (desktop_session.py).
        variables["ASAN_OPTIONS"] += ":fast_unwind_on_malloc=0"
    program = session.spawn([*program_command, "--seed", "1958"], variables,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(1.5)
    if program.poll() is not None:
        raise Failure(f"{what}: the program ended at its start, status {program.returncode}")
    session.keys(*["Right"] * 20, "Return", "Tab", "Return", "Return")
    return program


def expect(session, look, what, seconds=CHANGE_SECONDS):
    """The window in the look within the time; returns where."""
    deadline = time.monotonic() + seconds
    while True:
        place = look.on(session.screen())
        if place:
            return place
        if time.monotonic() > deadline:
            raise Failure(f"{what}: the window is not {look.name} within {seconds} s")
        time.sleep(0.2)


def end(session, program, what):
    session.keys("Alt+c")
    try:
        status = program.wait(timeout=10)
    except subprocess.TimeoutExpired:
        raise Failure(f"{what}: Alt+C did not end the program")
    if status != 0:
        raise Failure(f"{what}: the program ended with status {status}")


INTERFACE = "org.gnome.desktop.interface"
A11Y = "org.gnome.desktop.a11y.interface"


def gnome_session(program_command):
    looks = {
        "default": Look("GNOME's default look"),
        "large": Look("at Large Text", "text-scaling=1.5", scrolls=True),
        "contrast": Look("in high contrast", "high-contrast"),
        "dark": Look("dark", "dark-theme"),
        "inverse": Look("in inverse high contrast", "high-contrast-inverse"),
    }
    try:
        courses(program_command, looks)
    except ShellStopped as stopped:
        # On two busy cores (the sanitizers' build beside the random walk) the shell stops
        # answering its bus in about one run of thirty, at a course's first key: the courses are
        # taken again, once, in a session of their own.
        print(f"GnomeSession: {stopped}; the courses again in a new session", flush=True)
        courses(program_command, looks)


def courses(program_command, looks):
    """Each course on Wayland and through Xwayland, in one session."""
    with GnomeSession() as session:
        for platform, kind in (("wayland", "on Wayland"), ("xcb", "through Xwayland")):
            what = f"{kind}, GNOME's default"
            program = course(session, program_command, platform, what)
            expect(session, looks["default"], what, START_SECONDS)
            for schema, key, value, back, look in (
                    (INTERFACE, "text-scaling-factor", "1.5", "1.0", "large"),
                    (A11Y, "high-contrast", "true", "false", "contrast"),
                    (INTERFACE, "gtk-theme", "Adwaita-dark", "Adwaita", "dark")):
                what = f"{kind}, {key} set to {value} while the program runs"
                session.setting(schema, key, value)
                expect(session, looks[look], what)
                session.setting(schema, key, back)
                expect(session, looks["default"], f"{kind}, {key} set back to {back}")
            # High Contrast with GNOME's Dark style: white on black.
            what = f"{kind}, high-contrast set to true under the dark style"
            session.setting(INTERFACE, "color-scheme", "prefer-dark")
            session.setting(A11Y, "high-contrast", "true")
            expect(session, looks["inverse"], what)
            session.setting(A11Y, "high-contrast", "false")
            session.setting(INTERFACE, "color-scheme", "default")
            expect(session, looks["default"], f"{kind}, high contrast and the dark style set back")
            end(session, program, what)
            for schema, key, value, back, look in (
                    (INTERFACE, "text-scaling-factor", "1.5", "1.0", "large"),
                    (A11Y, "high-contrast", "true", "false", "contrast")):
                what = f"{kind}, started with {key} {value}"
                session.setting(schema, key, value)
                program = course(session, program_command, platform, what)
                expect(session, looks[look], what, START_SECONDS)
                end(session, program, what)
                session.setting(schema, key, back)


def private_temporary_folder(layer):
    """/tmp seen through a layer of the namespace's own, in which no X lock file stands, and a
    folder of X sockets of its own. mutter takes the first display whose lock names no process
    it can see and leaves its locks behind when it is killed: written with this namespace's
    process numbers, which the next run's processes bear again, they would stand in the
    machine's /tmp as displays in use until mutter, finding 50, gives up and ends."""
    subprocess.run(["mount", "-t", "tmpfs", "tmpfs", layer], check=True)
    upper, work = os.path.join(layer, "upper"), os.path.join(layer, "work")
    os.mkdir(upper)
    os.mkdir(work)
    subprocess.run(["mount", "-t", "overlay", "overlay", "-o",
                    f"lowerdir=/tmp,upperdir={upper},workdir={work}", "/tmp"], check=True)
    for name in os.listdir("/tmp"):
        if name.startswith(".X") and name.endswith("-lock"):
            try:
                os.unlink(os.path.join("/tmp", name))
            except PermissionError:
                pass  # another user's, which mutter passes over as it does outside
    subprocess.run(["mount", "-t", "tmpfs", "tmpfs", "/tmp/.X11-unix"], check=True)


def main():
    if len(sys.argv) < 2:
        print(f"usage: {sys.argv[0]} PROGRAM [ARGUMENT...]", file=sys.stderr)
        return 2
    if not shutil.which("gnome-shell"):
        print("GnomeSession: skipped: gnome-shell is not installed")
        return SKIPPED
    if os.environ.get("NACHLASSWAAGE_GNOME_NAMESPACES") != "1":
        # Namespaces of the run's own: X's sockets, D-Bus's abstract ones and every process the
        # session starts stay inside and end with it.
        user = [] if os.geteuid() == 0 else ["--user", "--map-root-user"]
        layer = tempfile.mkdtemp(prefix="nachlasswaage-gnome-layer-")
        try:
            return subprocess.run(
                ["unshare", *user, "--mount", "--net", "--pid", "--fork", "--mount-proc",
                 sys.executable, *sys.argv],
                env=dict(os.environ, NACHLASSWAAGE_GNOME_NAMESPACES="1",
                         NACHLASSWAAGE_GNOME_LAYER=layer)).returncode
        finally:
            os.rmdir(layer)
    private_temporary_folder(os.environ["NACHLASSWAAGE_GNOME_LAYER"])
    return run_test("GnomeSession", lambda: gnome_session(sys.argv[1:]))


if __name__ == "__main__":
    sys.exit(main())
