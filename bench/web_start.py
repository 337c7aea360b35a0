#!/usr/bin/python3
"""The web page's start as a visitor waits for it: from the navigation's start to the window's
first paint (the page's mark "nachlasswaage-painted"), in Debian's Chromium, headless, drawing
WebGL with SwiftShader, the page served from 127.0.0.1. A first visit in a new profile each
round (the page, the program and its compilation fetched and done anew), and a visit again in
the same profile (the browser's caches warm). Medians of ROUNDS each.

usage: web_start.py SITE-FOLDER [ROUNDS]
"""

import os
import statistics
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests",
                                "desktop"))
from desktop_session import wait_for  # noqa: E402
from test_web import Browser, Site  # noqa: E402

PAINTED = ("const m = performance.getEntriesByName('nachlasswaage-painted');"
           "return m.length ? m[0].startTime : null")


def painted(browser, address):
    browser.open(address)
    return wait_for("the window's first paint", lambda: browser.driver.execute_script(PAINTED),
                    120, 0.01)


def main():
    folder, rounds = sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else 7
    first, again = [], []
    with Site(folder) as site:
        for _ in range(rounds):
            with tempfile.TemporaryDirectory() as scratch, Browser(scratch) as browser:
                first.append(painted(browser, site.address))
                again.append(painted(browser, site.address))
    size = sum(os.path.getsize(os.path.join(folder, name)) for name in os.listdir(folder)
               if os.path.isfile(os.path.join(folder, name)))
    print(f"median navigation to the window's first paint: first visit "
          f"{statistics.median(first):.0f} ms, visit again {statistics.median(again):.0f} ms "
          f"({rounds} each; the page's files {size / 1e6:.1f} MB)")


if __name__ == "__main__":
    main()
