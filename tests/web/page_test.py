"""The browser page in a real browser: headless Chromium loads the page from
127.0.0.1, the title must look as the desktop draws it, a tap on PLAY must
reach the home base, and after a reload the save must still be there.

    page_test.py PAGE_DIR DESKTOP_BINARY OUT_DIR

Screenshots and the page's console go to OUT_DIR; the figures (time to the
first title frame, frames a second, the page's size) are printed."""

import functools
import http.server
import os
import struct
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import png  # noqa: E402
from devtools import Browser, BrowserError, find_chromium  # noqa: E402

WIDTH, HEIGHT = 640, 960  # the design size: one page pixel is one design point
PLAY = (320, 585)  # the title's first button, in page pixels from the top left
TITLE_FRAMES = 45  # the title has faded in by then
HOME_SCENES = ("SpaceStationScene", "BattleScene")


# The page's runtime with its storage mounted and the game not started.
SEED_PAGE = "seed-the-save.html"
SEED_HTML = b"""<!doctype html><canvas id="canvas"></canvas><script>
var Module = {noInitialRun: true, canvas: document.getElementById('canvas'),
              onRuntimeInitialized: function() { Module.taReady = true; }};
</script><script src="index.js"></script>"""


class Quiet(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm"}

    def do_GET(self):
        if self.path.lstrip("/") != SEED_PAGE:
            return super().do_GET()
        self.send_response(200)
        self.send_header("Content-Type", "text/html")
        self.send_header("Content-Length", str(len(SEED_HTML)))
        self.end_headers()
        self.wfile.write(SEED_HTML)

    def log_message(self, *args):
        pass


def serve(folder):
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Quiet, directory=folder))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def blocks(rows, side=32):
    """The picture as the mean colour of each side x side block."""
    out = []
    for top in range(0, len(rows) - side + 1, side):
        for left in range(0, len(rows[0]) - side + 1, side):
            total = [0, 0, 0]
            for y in range(top, top + side):
                for pixel in rows[y][left : left + side]:
                    for c in range(3):
                        total[c] += pixel[c]
            out.append(tuple(t / (side * side) for t in total))
    return out


def share_alike(a, b, tolerance=20):
    """The share of blocks whose mean colours differ by at most `tolerance` in every channel."""
    ba, bb = blocks(a), blocks(b)
    alike = sum(1 for x, y in zip(ba, bb) if max(abs(p - q) for p, q in zip(x, y)) <= tolerance)
    return alike / len(ba)


def save_entries(data):
    """The settings store's file (magic, version, count, key/value pairs, checksum) as a dict."""
    if data[:4] != b"TKAS":
        raise ValueError("not a save file")
    count = struct.unpack_from("<I", data, 8)[0]
    pos, entries = 12, {}
    for _ in range(count):
        (n,) = struct.unpack_from("<I", data, pos)
        key = data[pos + 4 : pos + 4 + n].decode()
        pos += 4 + n
        (n,) = struct.unpack_from("<I", data, pos)
        entries[key] = data[pos + 4 : pos + 4 + n]
        pos += 4 + n
    return entries


def read_save(browser):
    data = browser.evaluate(
        "FS.analyzePath('/save/settings.dat').exists ? Array.from(FS.readFile('/save/settings.dat')) : null"
    )
    return save_entries(bytes(data)) if data else None


def label_distance(a, b):
    """The mean difference of two pictures over the PLAY button's label."""
    total = count = 0
    for y in range(PLAY[1] - 22, PLAY[1] + 22):
        for x in range(PLAY[0] - 110, PLAY[0] + 110):
            total += sum(abs(p - q) for p, q in zip(a[y][x], b[y][x]))
            count += 1
    return total / count


def in_chinese(shot, title_zh, title_en):
    to_zh, to_en = label_distance(shot, title_zh), label_distance(shot, title_en)
    print(f"   PLAY label distance {to_zh:.1f} to the Chinese title, {to_en:.1f} to the English one")
    return to_zh < to_en / 3


def desktop_title(binary, language, out_dir):
    shot = os.path.join(out_dir, f"desktop-title-{language}.png")
    with tempfile.TemporaryDirectory() as data_dir:
        subprocess.run(
            [binary, "--headless", "--data-dir", data_dir, "--lang", language, "--seed", "7",
             "--frames", str(TITLE_FRAMES + 1), "--screenshot", f"{TITLE_FRAMES}:{shot}"],
            check=True, stdout=subprocess.DEVNULL, timeout=120)
    with open(shot, "rb") as f:
        return png.decode(f.read())


def desktop_save(binary, language="zh"):
    """The save of a desktop game that has won the first battle, in `language`."""
    with tempfile.TemporaryDirectory() as data_dir:
        subprocess.run(
            [binary, "--headless", "--data-dir", data_dir, "--lang", language, "--seed", "7",
             "--stage", "1", "--autoplay", "--frames", "3000"],
            check=True, stdout=subprocess.DEVNULL, timeout=120)
        with open(os.path.join(data_dir, "settings.dat"), "rb") as f:
            return f.read()


class PageRun:
    def __init__(self, browser, base, out_dir):
        self.browser, self.base, self.out_dir = browser, base, out_dir

    def load(self, query, timeout=120):
        self.browser.call("Page.navigate", {"url": self.base + "index.html" + query})
        self.browser.wait_for(
            f"typeof Module !== 'undefined' && Module.taScene === 'MainMenuScene' && Module.taFrames > {TITLE_FRAMES}",
            timeout, "the title")

    def shot(self, name):
        data = self.browser.screenshot()
        with open(os.path.join(self.out_dir, name), "wb") as f:
            f.write(data)
        return png.decode(data)

    def value(self, expression):
        return self.browser.evaluate(expression)

    def frames(self, count):
        self.browser.wait_for(f"Module.taFrames > {self.value('Module.taFrames') + count}", 30, f"{count} frames")

    def wait_for_copy(self):
        """Until the save's last copy to the browser's storage has finished."""
        self.browser.wait_for("Module.taSavedCopies > 0 && !Module.taSaving", 30, "the save copied out")

    def hide_and_show(self):
        """The page goes out of sight, as when its tab is switched away, and comes back."""
        copies = self.value("Module.taSavedCopies || 0")
        for hidden in (True, False):
            self.browser.evaluate(
                f"Object.defineProperty(document, 'hidden', {{configurable: true, get: () => {str(hidden).lower()}}});"
                f"Object.defineProperty(document, 'visibilityState', {{configurable: true, get: () => '{'hidden' if hidden else 'visible'}'}});"
                "document.dispatchEvent(new Event('visibilitychange')); true")
            if hidden:
                self.browser.wait_for(f"Module.taSavedCopies > {copies} && !Module.taSaving", 30,
                                      "the save copied out when the page was hidden")

    def seed(self, save):
        """Puts `save` in the page's storage through the page's own runtime, its game not started."""
        self.browser.call("Page.navigate", {"url": self.base + SEED_PAGE})
        self.browser.wait_for("typeof Module !== 'undefined' && Module.taReady", 60, "the page's runtime")
        self.browser.evaluate(
            f"FS.writeFile('/save/settings.dat', new Uint8Array({list(save)}));"
            "FS.syncfs(false, function(error) { Module.taSeeded = !error; }); true")
        self.browser.wait_for("Module.taSeeded", 30, "the save written to the storage")


def check(condition, message):
    if not condition:
        raise AssertionError(message)
    print("ok:", message)


def run(page_dir, desktop, out_dir):
    os.makedirs(out_dir, exist_ok=True)
    chromium = find_chromium()
    if not chromium:
        print("no chromium: skipped")
        return 77
    server = serve(page_dir)
    base = f"http://127.0.0.1:{server.server_port}/"
    sizes = {f: os.path.getsize(os.path.join(page_dir, f)) for f in ("index.wasm", "index.data", "index.js")}
    print("page size:", ", ".join(f"{f} {n / 1e6:.2f} MB" for f, n in sizes.items()))

    browser = Browser(chromium, WIDTH, HEIGHT, "en-US", os.path.join(out_dir, "chromium.log"))
    try:
        browser.open_page()
        browser.call("Emulation.setDeviceMetricsOverride",
                     {"width": WIDTH, "height": HEIGHT, "deviceScaleFactor": 1, "mobile": False})
        browser.call("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 1})
        page = PageRun(browser, base, out_dir)

        # A first visit, asking for English.
        page.load("?lang=en")
        check(page.value("Module.taSaveFound") is False, "a new browser profile starts without a save")
        first_frame = page.value("Module.taSceneShownAt.MainMenuScene")
        frames0, at0 = page.value("Module.taFrames"), time.monotonic()
        title_en = page.shot("title-en.png")
        time.sleep(3)
        rate = (page.value("Module.taFrames") - frames0) / (time.monotonic() - at0)
        print(f"first title frame {first_frame:.0f} ms after the navigation; {rate:.1f} frames a second")
        # Never faster than 30, whatever the display's refresh; a busy machine may drop frames.
        check(15 <= rate <= 31, f"the frame loop runs 30 frames a second ({rate:.1f})")
        alike = share_alike(title_en, desktop_title(desktop, "en", out_dir))
        check(alike >= 0.9, f"the English title looks as the desktop draws it ({alike:.0%} of blocks alike)")
        page.load("?lang=zh")
        title_zh = page.shot("title-zh.png")
        alike = share_alike(title_zh, desktop_title(desktop, "zh", out_dir))
        check(alike >= 0.9, f"the Chinese title looks as the desktop draws it ({alike:.0%} of blocks alike)")
        apart = label_distance(title_zh, title_en)
        check(apart > 15, f"the two titles' PLAY labels differ (distance {apart:.1f})")

        browser.tap(*PLAY)
        browser.wait_for(f"{list(HOME_SCENES)}.includes(Module.taScene)", 60, "the home base after PLAY")
        check(True, f"PLAY leads to {page.value('Module.taScene')}")
        page.frames(30)
        page.shot("home-zh.png")
        page.wait_for_copy()
        check(read_save(browser) is not None, "the page has written its save")

        # Until the first battle is won every start is a new game, so the
        # save carried over is one the desktop game made by winning it, in
        # Chinese, put in the page's storage with the game not started.
        page.seed(desktop_save(desktop))
        # An English browser and no language asked for: only the kept save
        # can make the title Chinese.
        page.load("")
        check(page.value("Module.taSaveFound") is True, "the page starts from the save in its storage")
        seeded = page.shot("title-seeded.png")
        check(in_chinese(seeded, title_zh, title_en), "the title is in the save's language, Chinese")
        browser.tap(*PLAY)
        browser.wait_for(f"{list(HOME_SCENES)}.includes(Module.taScene)", 60, "the home base after PLAY")
        page.frames(30)
        page.shot("home-seeded.png")
        page.hide_and_show()
        check(True, "hiding the page copies the save out")
        before = read_save(browser)
        check(page.value("FS.analyzePath('/save/settings.dat.bak').exists"), "the save has its backup")

        page.load("")
        after = read_save(browser)
        check(page.value("Module.taSaveFound") is True, "after a reload the save is found")
        changed = sorted(k for k in before if after.get(k) != before[k])
        check(not changed, f"the save after the reload is the one written before it ({len(before)} values)")
        again = page.shot("title-after-reload.png")
        check(in_chinese(again, title_zh, title_en), "the title is still Chinese")
        return 0
    except (AssertionError, BrowserError) as error:
        print("FAILED:", error)
        print("the page's console:")
        for line in browser.console_lines()[-40:]:
            print("  ", line)
        return 1
    finally:
        with open(os.path.join(out_dir, "console.log"), "w") as f:
            f.write("\n".join(browser.console_lines()) + "\n")
        browser.close()
        server.shutdown()


if __name__ == "__main__":
    sys.exit(run(*sys.argv[1:4]))
