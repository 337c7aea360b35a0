"""A private desktop for one run of the real program, and a screen reader's view of it.

A Desktop, used in a with statement, starts its own display server (Xvfb, optionally with the openbox window manager, or a
headless weston for Wayland), its own session bus with the accessibility bus on it, a fresh
runtime folder, and fresh home folders for the helpers and for the program. It ends every
process it started, also those that left their process group, found by a mark in their
environment, and checks that none is left.

The screen reader's side is libatspi through GObject introspection; it must be Debian's own
python3, which has the bindings.
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import uuid
import weakref

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

AT_SPI_BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
MARK = "NACHLASSWAAGE_DESKTOP_RUN"


class Failure(Exception):
    """A check of the desktop tier that did not hold."""


class Skipped(Exception):
    """A test of the tier that cannot run here: a piece is missing, or it would disturb the
    user."""


# The status of a test's program that was skipped, as ctest is told (SKIP_RETURN_CODE).
SKIPPED = 77


def run_test(name, test):
    """Runs a test of the tier and says how it ended; returns the status for its program."""
    try:
        test()
    except Skipped as skipped:
        print(f"{name}: skipped: {skipped}")
        return SKIPPED
    except Failure as failure:
        print(f"{name}: FAILED: {failure}", file=sys.stderr)
        return 1
    print(f"{name}: passed")
    return 0


def wait_for(what, condition, seconds=20.0, interval=0.02):
    """Polls condition until it returns something true; fails naming what was awaited."""
    deadline = time.monotonic() + seconds
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            raise Failure(f"gave up after {seconds:.0f} s waiting for {what}")
        pump_events(interval)


def pump_events(seconds):
    """Lets libatspi deliver the events that have arrived, for the given time."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while True:
        while context.pending():
            context.iteration(False)
        if time.monotonic() >= deadline:
            return
        time.sleep(0.005)


# The screen sizes an Xorg with the dummy driver can change to, with their timings (cvt's).
DUMMY_MODELINES = {
    "1920x1080": "148.50 1920 2008 2052 2200 1080 1084 1089 1125 +hsync +vsync",
    "1366x768": "85.50 1366 1436 1579 1792 768 771 774 798 +hsync +vsync",
    "1024x768": "65.00 1024 1048 1184 1344 768 771 777 806 -hsync -vsync",
    "1280x1024": "108.00 1280 1328 1440 1688 1024 1025 1028 1066 +hsync +vsync",
    "640x480": "25.18 640 656 752 800 480 490 492 525 -hsync -vsync",
}


class Desktop:
    def __init__(self, kind, session_bus=True, input_method=False, screen=(1920, 1200)):
        """kind: "x11", "x11-wm" (with openbox), "xorg-dummy" (an X server whose screens can
        change), "xorg-dummy-wm" (the same with openbox) or "wayland". input_method: an ibus daemon on the session bus, through which the
        program then sends every key, as on GNOME. screen: the X screen's width and height."""
        self.kind = kind
        self.screen = screen
        self.run = uuid.uuid4().hex
        self.root = tempfile.mkdtemp(prefix="nachlasswaage-desktop-")
        self.runtime = self._folder("runtime")
        self.helpers_home = self._folder("helpers-home")
        self.program_home = self._folder("program-home")
        self.environment = {
            "PATH": "/usr/bin:/bin",
            "LANG": "C.UTF-8",
            "HOME": self.helpers_home,
            "XDG_RUNTIME_DIR": self.runtime,
            MARK: self.run,
        }
        self.processes = []
        self.ibus_address = None
        try:
            self._start_display()
            if session_bus:
                self._start_buses()
            self.ibus_address = self._start_ibus() if input_method else None
        except BaseException:
            self.close()
            raise

    def __enter__(self):
        return self

    def __exit__(self, *exception):
        self.close()

    def _folder(self, name):
        path = os.path.join(self.root, name)
        os.mkdir(path, 0o700)
        return path

    def _spawn(self, command, environment=None, **options):
        process = subprocess.Popen(command, env=environment or self.environment,
                                   start_new_session=True, **options)
        self.processes.append(process)
        return process

    def _start_display(self):
        if self.kind == "wayland":
            socket = "wayland-nachlasswaage"
            self._spawn(["weston", "--backend=headless-backend.so", "--shell=kiosk-shell.so",
                         f"--socket={socket}", "--width=1920", "--height=1200", "--idle-time=0"],
                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            wait_for("weston's socket",
                     lambda: os.path.exists(os.path.join(self.runtime, socket)))
            self.environment["WAYLAND_DISPLAY"] = socket
            return
        reader, writer = os.pipe()
        width, height = self.screen
        if self.kind.startswith("xorg-dummy"):
            self._spawn(["Xorg", "-displayfd", str(writer), *self._dummy_configuration(),
                         "-nolisten", "tcp", "-noreset"],
                        pass_fds=(writer,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        else:
            self._spawn(["Xvfb", "-displayfd", str(writer), "-screen", "0",
                         f"{width}x{height}x24", "-nolisten", "tcp", "-noreset"],
                        pass_fds=(writer,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(writer)
        with os.fdopen(reader) as display:
            number = display.readline().strip()
        if not number:
            raise Failure("Xvfb did not start")
        self.environment["DISPLAY"] = f":{number}"
        if self.kind.endswith("-wm"):
            self._spawn(["openbox", "--sm-disable"],
                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            wait_for("openbox to manage the screen", lambda: subprocess.run(
                ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.environment,
                capture_output=True, text=True).stdout.find("window id") >= 0)

    def _dummy_configuration(self):
        """Xorg's options for its dummy video driver, which, unlike Xvfb, lets RandR change the
        screen's size and put a second screen beside the first: its own configuration, log and
        no other configuration folder."""
        width, height = self.screen
        # The screen's own size first, which it starts at, then the sizes it may change to.
        modes = " ".join(f'"{mode}"' for mode in
                         dict.fromkeys([f"{width}x{height}", *DUMMY_MODELINES]))
        modelines = "\n".join(f'  Modeline "{mode}" {timing}'
                               for mode, timing in DUMMY_MODELINES.items())
        configuration = os.path.join(self.root, "xorg.conf")
        with open(configuration, "w") as file:
            file.write(f"""Section "Device"
  Identifier "dummy"
  Driver "dummy"
  VideoRam 256000
EndSection
Section "Monitor"
  Identifier "monitor"
  HorizSync 5.0-1000.0
  VertRefresh 5.0-200.0
{modelines}
EndSection
Section "Screen"
  Identifier "screen"
  Device "dummy"
  Monitor "monitor"
  DefaultDepth 24
  SubSection "Display"
    Depth 24
    Virtual 3840 2160
    Modes {modes}
  EndSubSection
EndSection
""")
        return ["-config", configuration, "-configdir", self._folder("xorg.conf.d"),
                "-logfile", os.path.join(self.root, "xorg.log")]

    def _start_buses(self):
        # A session bus that starts no service of the machine's on request: what runs on it is
        # what the test starts, whatever else is installed (a desktop portal, say).
        configuration = os.path.join(self.root, "session-bus.conf")
        with open(configuration, "w") as written:
            written.write(f"""<busconfig>
  <type>session</type>
  <listen>unix:dir={self.runtime}</listen>
  <auth>EXTERNAL</auth>
  <servicedir>{self._folder("bus-services")}</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
""")
        bus = self._spawn(["dbus-daemon", f"--config-file={configuration}", "--nofork",
                           "--print-address=1"],
                          stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        address = bus.stdout.readline().strip()
        if not address:
            raise Failure("the session bus did not start")
        self.environment["DBUS_SESSION_BUS_ADDRESS"] = address
        self._spawn([AT_SPI_BUS_LAUNCHER, "--launch-immediately", "--a11y=1"],
                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        connection = Gio.DBusConnection.new_for_address_sync(
            address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
            | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)

        def accessibility_bus_up():
            reply = connection.call_sync(
                "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                "NameHasOwner", GLib.Variant("(s)", ("org.a11y.Bus",)), None,
                Gio.DBusCallFlags.NONE, 2000, None)
            return reply.unpack()[0]

        wait_for("the accessibility bus", accessibility_bus_up)
        connection.close_sync(None)
        # This process reads the program through the same buses.
        for name in ("DBUS_SESSION_BUS_ADDRESS", "DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"):
            if name in self.environment:
                os.environ[name] = self.environment[name]
        Atspi.set_timeout(5000, 20000)

    def _start_ibus(self):
        socket = os.path.join(self.runtime, "ibus")
        self._spawn(["ibus-daemon", "--panel=disable", f"--address=unix:path={socket}"],
                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for("ibus's socket", lambda: os.path.exists(socket))
        return f"unix:path={socket}"

    def program_environment(self, platform, home=None, traced=False, desktop=None):
        """desktop: the variables a desktop session sets, such as XDG_CURRENT_DESKTOP."""
        environment = dict(self.environment)
        environment.update(desktop or {})
        environment["HOME"] = home or self.program_home
        environment["QT_QPA_PLATFORM"] = platform
        if self.ibus_address:
            environment["QT_IM_MODULE"] = "ibus"
            environment["IBUS_ADDRESS"] = self.ibus_address
        for inherited in ("ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"):
            if inherited in os.environ:
                environment[inherited] = os.environ[inherited]
        if traced and "ASAN_OPTIONS" in environment:
            # LeakSanitizer cannot work under a tracer.
            environment["ASAN_OPTIONS"] += ":detect_leaks=0"
        elif platform == "wayland" and "ASAN_OPTIONS" in environment:
            # On Wayland, Qt loads EGL to ask whether it may decorate the window, and Mesa's
            # driver leaks an allocation of its own start there, then is unloaded before the leak
            # check. The fast unwinder stops in the driver, which has no frame pointers, so only
            # the full unwinder reaches libEGL_mesa, by which tests/leak_suppressions.txt names it.
            environment["ASAN_OPTIONS"] += ":fast_unwind_on_malloc=0"
        return environment

    def start_program(self, command, platform, home=None, traced=False, desktop=None, **options):
        """Starts the program; traced: under strace, which must then come first in command."""
        return self._spawn(command, self.program_environment(platform, home, traced, desktop),
                           **options)

    def folder(self, name):
        """A fresh folder of this run, removed with it."""
        return self._folder(name)

    def start_helper(self, command, environment, **options):
        """Starts a helper of the desktop, such as a screen reader, in an environment of its
        own; it carries this run's mark, so that it ends with the run, and whatever it starts."""
        return self._spawn(command, dict(environment, **{MARK: self.run}), **options)

    def marked_processes(self):
        """The processes still running with this run's mark, other than this one."""
        found = []
        for entry in os.listdir("/proc"):
            if not entry.isdigit() or int(entry) == os.getpid():
                continue
            try:
                with open(f"/proc/{entry}/environ", "rb") as environ:
                    if f"{MARK}={self.run}".encode() in environ.read().split(b"\0"):
                        found.append(int(entry))
            except OSError:
                continue
        return found

    def close(self):
        """Ends every process started, and checks that nothing of this run goes on."""
        for process in reversed(self.processes):
            if process.poll() is None:
                try:
                    os.killpg(process.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
        for process in self.processes:
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait()
        for pid in self.marked_processes():
            try:
                os.kill(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        wait_for("every process of the run to end", lambda: not self.marked_processes(), 5)
        shutil.rmtree(self.root, ignore_errors=True)


class Reader:
    """The program as a screen reader meets it: through the accessibility bus."""

    # Every reader of this test, for quiet_all().
    _all = weakref.WeakSet()

    def __init__(self, application_name="nachlasswaage"):
        self.application_name = application_name
        self.heard = []
        self._listener = Atspi.EventListener.new(self._hear)
        # What appears, by role and name: a screen reader speaks a notification as it appears.
        self.shown = []
        self._shown_listener = Atspi.EventListener.new(self._see)
        self.listen()
        Reader._all.add(self)

    def listen(self):
        self._listener.register("object:property-change:accessible-name")
        self._shown_listener.register("object:state-changed:showing")

    def quiet(self):
        self._listener.deregister("object:property-change:accessible-name")
        self._shown_listener.deregister("object:state-changed:showing")

    @staticmethod
    def quiet_all():
        """No reader listens for a while, as before a program is ended: while any listens, Qt's
        bridge passes every key to the bus first and holds a copy until the bus answers, and a
        copy it still holds when the program ends is lost (a leak the sanitizers report)."""
        for reader in list(Reader._all):
            reader.quiet()
        pump_events(0.3)

    @staticmethod
    def listen_all():
        for reader in list(Reader._all):
            reader.listen()

    @staticmethod
    def _named(event):
        """The event's object by role and name; None where it is gone. Asked again where the
        answer comes later than the bus waits, as on a busy machine."""
        for _ in range(3):
            try:
                return event.source.get_role_name(), event.source.get_name()
            except GLib.Error as error:
                said = str(error).lower()
                if "timeout" not in said and "did not receive a reply" not in said:
                    return None
        return None

    def _hear(self, event):
        if named := self._named(event):
            self.heard.append(named)

    def _see(self, event):
        if event.detail1 and (named := self._named(event)):
            self.shown.append(named)

    def forget(self):
        pump_events(0.05)
        self.heard = []
        self.shown = []

    def application(self):
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            application = desktop.get_child_at_index(i)
            if application is not None and application.get_name() == self.application_name:
                return application
        return None

    def window(self):
        return wait_for("the program's window on the accessibility bus", self._window)

    def _window(self):
        application = self.application()
        if application is None or application.get_child_count() == 0:
            return None
        return application.get_child_at_index(0)

    def find(self, role, name, within=None):
        """The first object of the role and name, depth first."""
        found = self.find_all(role, name, within, first=True)
        if not found:
            raise Failure(f"no {role} named {name!r}")
        return found[0]

    def find_all(self, role, name=None, within=None, first=False):
        found = []

        def visit(node):
            if node is None:
                return
            if node.get_role_name() == role and (name is None or node.get_name() == name):
                found.append(node)
                if first:
                    return
            if node.get_role_name() in ("table", "list"):
                return  # their children are cells and lines, read through lines() and cells()
            for i in range(node.get_child_count()):
                visit(node.get_child_at_index(i))
                if first and found:
                    return

        visit(within or self.window())
        return found

    @staticmethod
    def lines(list_box):
        """The names of a list's lines. The program may change the list between the reader's
        asking for the count and for the lines; then a line is missing, and the list is read
        again."""
        for _ in range(50):
            children = [list_box.get_child_at_index(i) for i in range(list_box.get_child_count())]
            if None not in children:
                return [child.get_name() for child in children]
            pump_events(0.02)
        raise Failure("the list's lines kept changing while they were read")

    @staticmethod
    def column(table, column, rows):
        """The names of a table's first rows in one column."""
        return [Atspi.Table.get_accessible_at(table, row, column).get_name()
                for row in range(rows)]

    @staticmethod
    def text(accessible):
        return Atspi.Text.get_text(accessible, 0, -1)

    @staticmethod
    def value(accessible):
        return Atspi.Value.get_current_value(accessible)

    @staticmethod
    def states(accessible):
        state_set = accessible.get_state_set()
        return {Atspi.StateType(s).value_nick for s in state_set.get_states()}

    @staticmethod
    def centre(accessible):
        extents = Atspi.Component.get_extents(accessible, Atspi.CoordType.SCREEN)
        return extents.x + extents.width // 2, extents.y + extents.height // 2

    @staticmethod
    def set_value(accessible, value):
        Atspi.Value.set_current_value(accessible, value)

    @staticmethod
    def press(accessible):
        """Carries out an object's first action, as a reader does on a button."""
        Atspi.Action.do_action(accessible, 0)
