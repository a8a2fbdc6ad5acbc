"""Screenshots of the browser page from headless Chromium, for review: the
title, a battle and its result panel, in English and in Chinese, at 640x960.

    web_shots.py PAGE_DIR DESKTOP_BINARY OUT_DIR

The battle is stage 1 at four times the speed, started from the save of a
desktop game that has won the first battle (the page is seeded with it as the
web_page test does); nobody defends, so the result panel is a defeat."""

import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
import page_test  # noqa: E402
from devtools import Browser, find_chromium  # noqa: E402

# Stage 1 undefended ends after about 2100 steps: 530 frames at four steps a frame.
RESULT_FRAMES = 700


def shots_for(language, page_dir, desktop, out_dir, chromium, server):
    browser = Browser(chromium, page_test.WIDTH, page_test.HEIGHT, "en-US")
    try:
        browser.open_page()
        browser.call("Emulation.setDeviceMetricsOverride",
                     {"width": page_test.WIDTH, "height": page_test.HEIGHT, "deviceScaleFactor": 1, "mobile": False})
        page = page_test.PageRun(browser, f"http://127.0.0.1:{server.server_port}/", out_dir)
        page.load(f"?lang={language}")
        page.shot(f"{language}-title.png")
        page.seed(page_test.desktop_save(desktop, language))
        browser.call("Page.navigate", {"url": page.base + "index.html?stage=1&speed=4"})
        browser.wait_for("typeof Module !== 'undefined' && Module.taScene === 'BattleScene' && Module.taFrames > 0",
                         120, "the battle")
        start = page.value("Module.taFrames")
        browser.wait_for(f"Module.taFrames > {start + 240}", 60, "the battle under way")
        page.shot(f"{language}-battle.png")
        browser.wait_for(f"Module.taFrames > {start + RESULT_FRAMES}", 120, "the end of the battle")
        page.shot(f"{language}-result.png")
        print(f"{language}: title, battle and result in {out_dir}")
    finally:
        browser.close()


def main(page_dir, desktop, out_dir):
    os.makedirs(out_dir, exist_ok=True)
    chromium = find_chromium()
    if not chromium:
        sys.exit("no chromium")
    server = page_test.serve(page_dir)
    try:
        for language in ("en", "zh"):
            shots_for(language, page_dir, desktop, out_dir, chromium, server)
    finally:
        server.shutdown()


if __name__ == "__main__":
    main(*sys.argv[1:4])
