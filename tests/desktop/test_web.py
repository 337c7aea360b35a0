#!/usr/bin/python3
"""The web page (scripts/web) in Debian's Chromium, headless, beside the Linux program. The page
is served from 127.0.0.1 by a server of the test's own, for the test's time; Chromium is driven
through Selenium and ChromeDriver, both Debian's (python3-selenium, chromium-driver), which drive
the machine's own Chromium without a download.

The README's course with ?seed=7 by real keys and clicks in the page, and the same course on the
Linux program with --seed 7 on an X server of its own: after each step the page's pixels must
show what the Linux window's did, field by field, as the Windows build's test compares Wine's
window; both with the Liberation faces the page carries. Then Alt+C ends the program and the page
says so, and a page whose ?seed= is no seed says what the program says of it. In browser windows
smaller than the program's, the page shows the window alone, fitted, without scroll bars of its
own.

The browser's look: after the screenshot tool's draws (?seed=1958), the page must show what the
same build renders offscreen (NACHLASSWAAGE_SCREENSHOT_TOOL) in each look as the browser is told
it (a dark colour scheme, forced colours as Windows' contrast themes give, more contrast), changed
while the page is open and set before it opens, within 3 s; the browser draws text a little
otherwise, so that at most 1 pixel in 500 may stand apart from the render's by 3:1.

usage: test_web.py LINUX-PROGRAM SITE-FOLDER
Skipped (status 77) where the page is not built or Chromium, ChromeDriver or Selenium is missing.
"""

import functools
import http.server
import os
import shutil
import subprocess
import sys
import tempfile
import threading

from desktop_session import Desktop, Failure, Skipped, run_test, wait_for
from test_desktop import check, expect_equal, luminance
from test_gnome import raw_rgb, render
from test_windows import COURSE as WINDOWS_COURSE
from test_windows import FONTS, Picture, expect_same, linux_course, looks_of

CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"
SEED = 7
# The browser's window: larger than the program's, whose page then shows it at its own size.
VIEWPORT = (1600, 900)

# The README's course as the Windows build's test takes it, the credits by Enter, as a visitor of
# the page gives them.
CREDIT = ("click", "Gutschrift Agnes Konto")
COURSE = [(what.replace("a click on Gutschrift Agnes Konto", "Enter after the sort")
           .replace("a second click on it", "Enter once more"),
           ("key", "Return") if step == CREDIT else step, expect)
          for what, step, expect in WINDOWS_COURSE]

# The screenshot tool's draws and course, given in the page by keys and a click.
TOOL_SEED = 1958
TOOL_COURSE = [("key", "Next"), ("key", "Return"), ("click", "Sortieren"), ("key", "Return")]
# The browser's looks, by the media features it is told, and the screenshot tool's name of each.
LOOKS = [
    ("dark-theme", {"prefers-color-scheme": "dark"}),
    ("high-contrast", {"forced-colors": "active"}),
    ("high-contrast-inverse", {"forced-colors": "active", "prefers-color-scheme": "dark"}),
    ("high-contrast", {"prefers-contrast": "more"}),
]
CHANGE_SECONDS = 3


class PagePicture(Picture):
    """The page's pixels, addressed from its corner, where the window stands."""

    def __init__(self, png):
        self.origin = (0, 0)
        self.raw, self.width, self.height = raw_rgb(png)


class Site:
    """The site's folder served on 127.0.0.1, on a port the system chooses, until the end."""

    def __init__(self, folder):
        class Quiet(http.server.SimpleHTTPRequestHandler):
            def log_message(self, *_):
                pass

        handler = functools.partial(Quiet, directory=folder)
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.address = f"http://127.0.0.1:{self.server.server_port}/"
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.server.shutdown()
        self.server.server_close()


class Browser:
    """Chromium, headless, with a profile of its own, at one device pixel a CSS pixel."""

    def __init__(self, folder):
        from selenium import webdriver
        from selenium.webdriver.chrome.service import Service
        options = webdriver.ChromeOptions()
        options.binary_location = CHROMIUM
        for argument in ("--headless=new", f"--window-size={VIEWPORT[0]},{VIEWPORT[1]}",
                         "--force-device-scale-factor=1", f"--user-data-dir={folder}/profile",
                         "--no-first-run", "--lang=de",
                         # WebGL through SwiftShader, the same on every machine, GPU or none.
                         "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
                         *(["--no-sandbox"] if os.geteuid() == 0 else [])):
            options.add_argument(argument)
        self.driver = webdriver.Chrome(
            service=Service(CHROMEDRIVER, log_output=os.path.join(folder, "chromedriver.log")),
            options=options)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.driver.quit()

    def open(self, address):
        self.driver.get(address)

    def open_window(self, address):
        """Opens the page and waits for the program's window in it."""
        self.open(address)
        wait_for("the program's window in the page", self.shows_window, 60, 0.2)

    def shows_window(self):
        return self.text("message") is None and self.window_size()[0] > 0

    def text(self, element_id):
        return self.driver.execute_script(
            "const e = document.getElementById(arguments[0]); return e.hidden ? null : "
            "e.textContent", element_id)

    def picture(self):
        return PagePicture(self.driver.get_screenshot_as_png())

    def window_size(self):
        """The size of the element that holds Qt's screen, in CSS pixels."""
        return tuple(self.driver.execute_script(
            "const r = document.getElementById('screen').getBoundingClientRect();"
            "return [r.width, r.height]"))

    def emulate(self, features):
        """Tells the page that the person's browser has the media features, and no others."""
        self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": [
            {"name": name, "value": value} for name, value in features.items()]})

    def click_at(self, x, y):
        from selenium.webdriver.common.actions.action_builder import ActionBuilder
        actions = ActionBuilder(self.driver)
        actions.pointer_action.move_to_location(x, y).click()
        actions.perform()

    def give(self, step, buttons):
        from selenium.webdriver.common.action_chains import ActionChains
        from selenium.webdriver.common.keys import Keys
        kind, what = step
        if kind == "click":
            self.click_at(*buttons[what])
            return
        chain = ActionChains(self.driver)
        if what.startswith("alt+"):
            chain.key_down(Keys.ALT).send_keys(what[len("alt+"):]).key_up(Keys.ALT)
        else:
            chain.send_keys({"Next": Keys.PAGE_DOWN, "Return": Keys.ENTER}[what])
        chain.perform()


def page_course(browser, site, references, places, buttons):
    browser.open_window(f"{site.address}?seed={SEED}")
    expect_equal(browser.window_size(), (references[0].width, references[0].height),
                 "the window's size in the page, beside the Linux window's")
    looks = looks_of(references)
    # The keys go to the page's canvas, which a click on the window's margin gives them.
    browser.click_at(4, 4)
    for (what, step, _), reference in zip(COURSE, references):
        if step:
            browser.give(step, buttons)
        expect_same(browser.picture, reference, places, looks, f"page after {what}")
    browser.give(("key", "alt+c"), buttons)
    wait_for("the page to say that the program has ended",
             lambda: browser.text("saying") == "Die Nachlasswaage ist beendet.", 20, 0.2)
    check(browser.text("again") == "Neu starten", "the ended page offers no new start")


def apart(picture, rendered):
    """How many pixels of the window in the page stand apart from the render's by 3:1 or more."""
    raw, width, height = rendered
    lightness = {}

    def light(pixel):
        if pixel not in lightness:
            lightness[pixel] = luminance(pixel) + 0.05
        return lightness[pixel]

    count = 0
    for y in range(height):
        line = picture.raw[y * picture.width * 3:(y * picture.width + width) * 3]
        expected = raw[y * width * 3:(y + 1) * width * 3]
        if line == expected:
            continue
        for x in range(0, width * 3, 3):
            a, b = light(tuple(line[x:x + 3])), light(tuple(expected[x:x + 3]))
            count += max(a, b) / min(a, b) >= 3
    return count


def expect_look(browser, rendered, what, seconds=CHANGE_SECONDS):
    raw, width, height = rendered
    allowed = width * height // 500
    found = []

    def shows():
        found.append(apart(browser.picture(), rendered))
        return found[-1] <= allowed

    try:
        wait_for(f"the page {what}", shows, seconds, 0.2)
    except Failure as failure:
        raise Failure(f"{failure}: {found[-1]} pixels apart from the render, at most {allowed}")


def open_after_the_tools_course(browser, site, buttons):
    browser.open_window(f"{site.address}?seed={TOOL_SEED}")
    browser.click_at(4, 4)
    for step in TOOL_COURSE:
        browser.give(step, buttons)


def browser_looks(browser, site, buttons):
    """The page in each look of the browser, changed while it is open, and set before it opens."""
    default = render(variables={"FONTCONFIG_FILE": FONTS})
    renders = {name: render(name, {"FONTCONFIG_FILE": FONTS}) for name, _ in LOOKS}
    open_after_the_tools_course(browser, site, buttons)
    expect_look(browser, default, "in the default look after the tool's course", 10)
    for name, features in LOOKS:
        browser.emulate(features)
        expect_look(browser, renders[name], f"{name} once told {features}")
        browser.emulate({})
        expect_look(browser, default, f"in the default look once {features} ended")
    name, features = LOOKS[1]
    browser.emulate(features)
    open_after_the_tools_course(browser, site, buttons)
    expect_look(browser, renders[name], f"{name} where {features} stood before it opened", 10)
    browser.emulate({})


# What Qt's WebAssembly platform paints where its screen shows no window.
SCREEN_BACKGROUND = (51, 51, 51)


def smaller_viewports(browser, site):
    """In a browser window smaller than the program's window, the window fits it as a smaller
    screen, and the page shows nothing else: no scroll bars of its own over the window's, and
    nothing of Qt's screen beside the window."""
    for width, height in ((1280, 800), (800, 480)):
        browser.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": 1, "mobile": False})
        browser.open_window(site.address)
        what = f"in a browser window of {width} x {height}"
        scrolled = browser.driver.execute_script(
            "const e = document.documentElement;"
            "return [e.scrollWidth > innerWidth, e.scrollHeight > innerHeight]")
        check(scrolled == [False, False], f"the page scrolls {what}, beside the window")
        # Beside the window: a line or a column of the page mostly in Qt's screen's grey; the
        # window's text has a few such pixels of its own.
        picture = browser.picture()
        grey = bytes(SCREEN_BACKGROUND)
        rows = [y for y in range(picture.height) if sum(
            picture.raw[(y * picture.width + x) * 3:(y * picture.width + x) * 3 + 3] == grey
            for x in range(picture.width)) > picture.width // 2]
        columns = [x for x in range(picture.width) if sum(
            picture.raw[(y * picture.width + x) * 3:(y * picture.width + x) * 3 + 3] == grey
            for y in range(picture.height)) > picture.height // 2]
        check(not rows and not columns, f"{what}, Qt's screen shows beside the window in "
              f"{len(rows)} lines and {len(columns)} columns")
    browser.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})


def bad_seed(browser, site, linux_program):
    """The page with ?seed=abc says, in the page, the line the program says of --seed=abc, and
    offers a start without the seed, which shows the window."""
    said = subprocess.run([linux_program, "--seed=abc"], capture_output=True, text=True)
    expected = said.stderr.split("\n\n")[0]
    browser.open(f"{site.address}?seed=abc")
    wait_for("the page to say that the program could not start",
             lambda: browser.text("saying") == "Die Nachlasswaage ließ sich nicht starten.",
             60, 0.2)
    expect_equal(browser.text("said"), expected, "what the page says of ?seed=abc")
    expect_equal(browser.text("again"), "Ohne Startwert starten", "the button after ?seed=abc")
    from selenium.webdriver.common.by import By
    browser.driver.find_element(By.ID, "again").click()
    wait_for("the program's window in the page, started without the seed",
             browser.shows_window, 60, 0.2)


def web_page(linux_program, folder):
    if not os.path.exists(os.path.join(folder, "index.html")):
        raise Skipped(f"no web page in {folder}; scripts/web makes it (the first time with its "
                      "Qt, about 8 minutes), and scripts/test then keeps it current")
    missing = [path for path in (CHROMIUM, CHROMEDRIVER) if not shutil.which(path)]
    try:
        import selenium  # noqa: F401
    except ImportError:
        missing.append("Selenium for python3")
    if missing:
        raise Skipped(f"{', '.join(missing)} missing; scripts/install-deps web installs them")
    with tempfile.TemporaryDirectory(prefix="nachlasswaage-web-") as scratch, \
            Site(folder) as site, Browser(scratch) as browser:
        with Desktop("x11") as linux:
            references, places, buttons = linux_course(linux, [linux_program], COURSE, SEED)
        page_course(browser, site, references, places, buttons)
        browser_looks(browser, site, buttons)
        smaller_viewports(browser, site)
        bad_seed(browser, site, linux_program)


def main():
    if len(sys.argv) != 3:
        print(f"usage: {sys.argv[0]} LINUX-PROGRAM SITE-FOLDER", file=sys.stderr)
        return 2
    return run_test("WebCourse", lambda: web_page(*sys.argv[1:]))

if __name__ == "__main__":
    sys.exit(main())
