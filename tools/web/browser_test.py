#!/usr/bin/env python3
"""Plays the browser build in headless Chromium and checks what a player would.

Serves build/web on a free local port, drives Chromium through its DevTools
protocol over a pipe (no packages beyond Python's own), and checks:
  - the autopilot plays a whole run to victory from the URL, and the report
    it prints to the console as one JSON line says so;
  - a reload keeps the coins that run saved (the browser's persistent storage);
  - a screenshot of the first room is not blank;
  - a finger and the mouse walk the character on a phone-sized page;
  - without WebGL the game still starts (drawn on the processor) and the page
    says so; a game that cannot start is reported on the page.
It also prints the figures the README quotes (sizes, time to the first room,
frame time). Exits 0 when every check passes.

Usage: browser_test.py WEB_DIR [--seed N]... [--shot FILE]
"""
import argparse
import base64
import functools
import gzip
import http.server
import json
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import threading
import time
import zlib

# The autopilot's run ends when it wins; the frame cap (an hour of game time)
# and the wall-clock budget, which grows with the run's rooms, only catch a
# run that never gets there, so longer runs need no new numbers here.
RUN_FRAME_CAP = 216000
RUN_SECONDS_BASE = 60
RUN_SECONDS_PER_ROOM = 12


class Quiet(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm"}

    def log_message(self, *args):
        pass

    def end_headers(self):
        self.send_header("Cache-Control", "no-store")
        super().end_headers()


def serve(folder):
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Quiet, directory=folder))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def chromium_binary():
    for name in ("chromium", "chromium-browser", "google-chrome"):
        path = shutil.which(name)
        if path:
            return path
    sys.exit("no chromium found: install Debian's chromium package")


class Browser:
    """Chromium with --remote-debugging-pipe: NUL-terminated JSON on fds 3 and 4."""

    def __init__(self, profile):
        to_chrome_r, self.to_chrome = os.pipe()
        self.from_chrome, from_chrome_w = os.pipe()
        args = [chromium_binary(), "--headless", "--remote-debugging-pipe", "--user-data-dir=" + profile,
                "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--autoplay-policy=no-user-gesture-required",
                "--no-first-run", "--no-default-browser-check", "--disable-background-timer-throttling",
                "--disable-renderer-backgrounding", "--disable-backgrounding-occluded-windows",
                "--window-size=1600,740", "about:blank"]
        if os.geteuid() == 0:
            args.insert(1, "--no-sandbox")  # Chromium's sandbox refuses to run as root

        def wire():
            os.dup2(to_chrome_r, 3)
            os.dup2(from_chrome_w, 4)

        self.process = subprocess.Popen(args, pass_fds=(3, 4), preexec_fn=wire, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        os.close(to_chrome_r)
        os.close(from_chrome_w)
        self.buffer = b""
        self.next_id = 0
        self.events = []
        self.console = []
        targets = self.call("Target.getTargets")["targetInfos"]
        page = next(t for t in targets if t["type"] == "page")
        self.session = self.call("Target.attachToTarget", targetId=page["targetId"], flatten=True)["sessionId"]
        self.call("Runtime.enable", session=True)
        self.call("Page.enable", session=True)

    def close(self):
        try:
            self.call("Browser.close", timeout=5)
        except Exception:
            pass
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        os.close(self.to_chrome)
        os.close(self.from_chrome)

    def _read_message(self, deadline):
        while b"\0" not in self.buffer:
            if time.time() > deadline:
                raise TimeoutError("the browser did not answer in time")
            import select
            ready, _, _ = select.select([self.from_chrome], [], [], 0.5)
            if ready:
                chunk = os.read(self.from_chrome, 1 << 20)
                if not chunk:
                    raise RuntimeError("the browser closed its pipe")
                self.buffer += chunk
        message, self.buffer = self.buffer.split(b"\0", 1)
        return json.loads(message)

    def _note(self, message):
        if message.get("method") == "Runtime.consoleAPICalled":
            parts = [str(a.get("value", a.get("description", ""))) for a in message["params"]["args"]]
            self.console.append(" ".join(parts))
        elif message.get("method") == "Runtime.exceptionThrown":
            details = message["params"]["exceptionDetails"]
            self.console.append("exception: " + details.get("exception", {}).get("description", details["text"]))
        elif "method" in message:
            self.events.append(message)

    def call(self, method, session=False, timeout=30, **params):
        self.next_id += 1
        request = {"id": self.next_id, "method": method, "params": params}
        if session:
            request["sessionId"] = self.session
        os.write(self.to_chrome, json.dumps(request).encode() + b"\0")
        deadline = time.time() + timeout
        while True:
            message = self._read_message(deadline)
            if message.get("id") == self.next_id:
                if "error" in message:
                    raise RuntimeError(method + ": " + message["error"]["message"])
                return message["result"]
            self._note(message)

    def pump(self, seconds):
        """Reads events for a while."""
        deadline = time.time() + seconds
        while time.time() < deadline:
            try:
                self._note(self._read_message(deadline))
            except TimeoutError:
                return

    def evaluate(self, expression):
        result = self.call("Runtime.evaluate", session=True, expression=expression, returnByValue=True)
        return result["result"].get("value")

    def open(self, url):
        self.console.clear()
        self.call("Page.navigate", session=True, url=url)

    def wait_for(self, predicate, timeout, what):
        deadline = time.time() + timeout
        while time.time() < deadline:
            found = predicate()
            if found:
                return found
            self.pump(0.25)
        tail = "\n  ".join(self.console[-15:])
        raise AssertionError(f"{what} within {timeout} s; the console said:\n  {tail}")

    def report(self, last=False):
        for line in reversed(self.console) if last else self.console:
            if line.startswith("{") and line.endswith("}"):
                try:
                    return json.loads(line)
                except ValueError:
                    continue
        return None


def png_pixels(data):
    """(width, height, rows of RGBA bytes) of an 8-bit RGB(A) PNG."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    pos, idat, width, height, kind = 8, b"", 0, 0, 0
    while pos < len(data):
        length, tag = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if tag == b"IHDR":
            width, height, depth, kind = struct.unpack(">IIBB", body[:10])
            assert depth == 8 and kind in (2, 6), "unexpected PNG format"
        elif tag == b"IDAT":
            idat += body
        pos += 12 + length
    channels = 4 if kind == 6 else 3
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        filter_type = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if filter_type == 1:
                line[i] = (line[i] + left) & 255
            elif filter_type == 2:
                line[i] = (line[i] + up) & 255
            elif filter_type == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif filter_type == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append(bytes(line))
        previous = line
    return width, height, channels, rows


def picture_variety(png):
    """Distinct colours among a grid of samples, and the share of samples that are not near-black."""
    width, height, channels, rows = png_pixels(png)
    colours, lit, samples = set(), 0, 0
    for y in range(0, height, max(1, height // 60)):
        row = rows[y]
        for x in range(0, width, max(1, width // 100)):
            r, g, b = row[x * channels:x * channels + 3]
            colours.add((r // 8, g // 8, b // 8))
            lit += 1 if r + g + b > 45 else 0
            samples += 1
    return len(colours), lit / max(1, samples)


def live_report(browser):
    """The report of a game that runs on, printed on request."""
    browser.console.clear()
    browser.evaluate("Module._rooms_report()")
    return browser.wait_for(browser.report, 10, "no report on request")


def wait_for_state(browser, test, timeout, what):
    """Asks for reports until one passes `test`; a loaded machine may be slow to get there."""
    deadline = time.time() + timeout
    while True:
        report = live_report(browser)
        if test(report):
            return report
        if time.time() > deadline:
            raise AssertionError(f"{what} within {timeout} s; the last report: {json.dumps(report)[:400]}")
        browser.pump(0.25)


def play_to_the_end(browser, base, seed):
    """The autopilot's run from the URL, ended by the game on the frame it is won: the final report, seconds.
    A run that is not won within the budget is ended where it got to."""
    started = time.time()
    # Each run from a new profile, as a desktop run with an empty --data-dir: the coins and boosters an earlier
    # run saved would change this one.
    browser.open("about:blank")
    browser.pump(0.2)
    browser.call("Storage.clearDataForOrigin", session=True, origin=base.rsplit("/", 1)[0], storageTypes="indexeddb")
    browser.open(f"{base}?seed={seed}&autopilot&headless&endOnVictory&frames={RUN_FRAME_CAP}")
    browser.wait_for(lambda: browser.evaluate("typeof Module === 'object' && !!Module._rooms_report && "
                                              "!!window.roomsFirstFrameMs"), 60, f"seed {seed}: the game did not start")
    budget = RUN_SECONDS_BASE
    while not browser.evaluate("!!window.roomsRunFrames"):
        if budget == RUN_SECONDS_BASE:
            try:
                rooms = live_report(browser).get("totalRooms")
            except AssertionError:
                rooms = None  # the run ended as it was asked
            if rooms:
                budget = RUN_SECONDS_BASE + RUN_SECONDS_PER_ROOM * rooms
        if time.time() - started > budget:
            browser.evaluate("window.roomsRunFrames || Module._rooms_quit()")
            break  # the final report below says how far it got
        browser.pump(1.0)
    final = browser.wait_for(lambda: browser.evaluate("!!window.roomsRunFrames") and browser.report(last=True), 30,
                             f"seed {seed}: no report at the end of the run")
    return final, time.time() - started


# A phone in landscape, in CSS pixels, and its device pixel ratio.
PHONE = (800, 370, 3)


def hold_phone(browser, upright=False):
    width, height, ratio = PHONE
    if upright:
        width, height = height, width
    browser.call("Emulation.setDeviceMetricsOverride", session=True, width=width, height=height,
                 deviceScaleFactor=ratio, mobile=True)


def check_canvas_follows_the_page(browser, device):
    """The canvas' backing store is the page's size in device pixels, and the picture is drawn in them."""
    failures = []

    def sizes():
        return browser.evaluate("(() => { const c = document.getElementById('canvas');"
                                " return [c.width, c.height, Math.round(innerWidth * devicePixelRatio),"
                                " Math.round(innerHeight * devicePixelRatio)]; })()")

    def matches():
        w, h, page_w, page_h = sizes()
        return abs(w - page_w) <= 1 and abs(h - page_h) <= 1

    try:
        browser.wait_for(matches, 10, "the canvas did not follow the page")
    except AssertionError:
        failures.append(f"{device}: the canvas is {sizes()[:2]} pixels on a page of {sizes()[2:]} device pixels")
    width, height, ratio = PHONE
    picture = [line for line in browser.console if line.startswith("rooms: the picture is drawn at")]
    # Drawn in device pixels: the page's shape, and (within the few percent the
    # game's own resolution takes off) as many pixels tall as the phone has.
    drawn = re.search(r"(\d+)x(\d+)", picture[-1]) if picture else None
    tall = height * ratio
    if not drawn:
        failures.append(f"{device}: the game never said how large it draws the picture")
    else:
        w, h = int(drawn.group(1)), int(drawn.group(2))
        if h < 0.95 * tall or h > tall or abs(w / h - width / height) > 0.02:
            failures.append(f"{device}: the picture is drawn at {w}x{h}, not in the {width * ratio}x{tall} device pixels")
    return failures


def check_pointer_walks(browser, base, seed):
    """On a phone-sized page of 3 device pixels per CSS pixel, a finger, then the mouse, taps play and drags
    the joystick right: the character walks right both ways. The mouse's page opens upright and is turned.
    Also gives the first page's time to its first room shown and its screenshot."""
    failures, first_room_ms, shot = [], 0, b""
    for device in ("touch", "mouse"):
        turned = device == "mouse"
        hold_phone(browser, upright=turned)
        browser.open(f"{base}?seed={seed}&consent=accept")
        browser.wait_for(lambda: browser.evaluate("window.roomsFirstFrameMs"), 60, "no first frame")
        if not turned:
            # The first room of a first start, drawn by WebGL on the phone's page, read at half its device pixels.
            first_room_ms = browser.wait_for(lambda: browser.evaluate("window.roomsFirstRoomMs"), 60,
                                              "the first room was not shown")
            browser.pump(2.0)
            width, height, _ = PHONE
            clip = {"x": 0, "y": 0, "width": width, "height": height, "scale": 0.5}
            shot = base64.b64decode(browser.call("Page.captureScreenshot", session=True, format="png",
                                                 clip=clip)["data"])
        else:
            browser.pump(0.5)
            hold_phone(browser)
        browser.pump(1.0)
        failures += check_canvas_follows_the_page(browser, device)
        width, height = browser.evaluate("[window.innerWidth, window.innerHeight]")
        scale = min(width / 1600, height / 740)
        left, top = (width - 1600 * scale) / 2, (height - 740 * scale) / 2

        def at(x, y):
            return {"x": left + x * scale, "y": top + y * scale}

        def press(kind, point):
            if device == "touch":
                touch_type = {"down": "touchStart", "move": "touchMove", "up": "touchEnd"}[kind]
                points = [] if kind == "up" else [dict(point, id=1)]
                browser.call("Input.dispatchTouchEvent", session=True, type=touch_type, touchPoints=points)
            else:
                if kind == "down":  # a real mouse arrives before it presses; SDL clicks where it last moved
                    browser.call("Input.dispatchMouseEvent", session=True, type="mouseMoved", buttons=0, **point)
                mouse_type = {"down": "mousePressed", "move": "mouseMoved", "up": "mouseReleased"}[kind]
                browser.call("Input.dispatchMouseEvent", session=True, type=mouse_type, button="left",
                             buttons=0 if kind == "up" else 1, clickCount=1, **point)

        start = wait_for_state(browser, lambda r: r.get("scene") == "GamePlay" and "player" in r, 60,
                               "the play scene did not load")["player"]["x"]
        browser.pump(0.5)
        press("down", at(800, 611))  # the play button
        browser.pump(0.1)
        press("up", at(800, 611))
        wait_for_state(browser, lambda r: not r["player"]["inputFrozen"], 30, f"{device}: play did not start the run")
        press("down", at(250, 600))  # the joystick, lower left
        for step in range(1, 11):
            press("move", at(250 + 20 * step, 600))
            browser.pump(0.03)
        try:
            after = wait_for_state(browser, lambda r: r["player"]["x"] - start >= 1.0, 15, "no walk")
        except AssertionError:
            after = live_report(browser)
        press("up", at(450, 600))
        walked = after["player"]["x"] - start
        if os.environ.get("ROOMS_DEBUG"):
            print(json.dumps(after)[:1500])
        print(f"{device}: play tapped and the joystick dragged right; the character walked {walked:.2f} units")
        if walked < 1.0:
            failures.append(f"{device}: the character did not walk right ({walked:.2f} units)")
    return failures, first_room_ms, shot


def check_start_without_webgl(browser, base, seed):
    """A browser that gives no WebGL: the game still starts, draws on SDL's software renderer, and the page says
    it may be slow. Asked for wrongly, the game does not start and the page says why."""
    failures = []
    browser.call("Page.addScriptToEvaluateOnNewDocument", session=True, source="""
        const made = HTMLCanvasElement.prototype.getContext;
        HTMLCanvasElement.prototype.getContext = function (kind, attributes) {
          return /webgl/.test(kind) ? null : made.call(this, kind, attributes);
        };""")
    browser.open(f"{base}?seed={seed}")
    try:
        browser.wait_for(lambda: browser.evaluate("window.roomsFirstRoomMs"), 60, "no first room without WebGL")
        notice = browser.evaluate("(() => { const n = document.getElementById('notice');"
                                  " return n.classList.contains('hidden') ? '' : n.textContent; })()")
        print(f"without WebGL: the first room was shown; the page says \"{notice}\"")
        if "WebGL" not in notice:
            failures.append("without WebGL the page did not say the game draws without it")
    except AssertionError as e:
        failures.append(str(e))
    browser.open(f"{base}?size=huge")
    try:
        said = browser.wait_for(lambda: browser.evaluate("document.getElementById('failed').textContent"), 60,
                                "a game that cannot start was not reported")
        print(f"a bad start: the page says \"{said}\"")
        if "could not start" not in said or "size" not in said:
            failures.append(f"a bad start was reported as \"{said}\"")
    except AssertionError as e:
        failures.append(str(e))
    return failures


def gzipped_size(path):
    with open(path, "rb") as f:
        return len(gzip.compress(f.read(), 9))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("web_dir")
    parser.add_argument("--seed", type=int, action="append")
    parser.add_argument("--shot", default="", help="also keep the first room's screenshot here")
    options = parser.parse_args()
    seeds = options.seed or [1]

    server = serve(options.web_dir)
    base = f"http://127.0.0.1:{server.server_address[1]}/index.html"
    profile = tempfile.mkdtemp(prefix="rooms-browser-")
    failures = []
    browser = Browser(profile)
    try:
        # A whole run by the autopilot, fixed steps, as on the desktop.
        frame_figures = []
        for seed in seeds:
            report, seconds = play_to_the_end(browser, base, seed)
            frames = report.get("frames", 0)
            print(f"seed {seed}: victory {report.get('victory')}, doors {report.get('doorsPassed')}/"
                  f"{report.get('totalRooms')}, coins {report.get('profile', {}).get('coin')}, "
                  f"{frames} frames in {seconds:.1f} s")
            if not report.get("victory"):
                failures.append(f"seed {seed}: the autopilot did not win: {json.dumps(report)[:400]}")
            browser.wait_for(lambda: browser.evaluate("window.roomsRunFrames && window.roomsSavesStored !== false"),
                             30, "the saves were not stored in the browser")
            busy = browser.evaluate("window.roomsBusyMs / window.roomsRunFrames")
            frame_figures.append((seed, frames, busy, report.get("frameMs", {})))
        coins = (report or {}).get("profile", {}).get("coin", 0)

        # A reload: the coins saved by that run are still there.
        browser.open(f"{base}?headless&frames=5")
        again = browser.wait_for(browser.report, 60, "no report after the reload")
        kept = again.get("profile", {}).get("coin")
        print(f"after a reload the profile has {kept} coins (the run saved {coins})")
        if not coins or kept != coins:
            failures.append(f"a reload lost the coins: {coins} saved, {kept} read back")

        # A new player's first start: the earlier runs' profile (ads, prompts) stays out of the way.
        browser.close()
        shutil.rmtree(profile, ignore_errors=True)
        browser = Browser(profile)
        walks, first_room_ms, shot = check_pointer_walks(browser, base, seeds[0])
        if options.shot:
            with open(options.shot, "wb") as f:
                f.write(shot)
        colours, lit = picture_variety(shot)
        print(f"first room shown {first_room_ms:.0f} ms after the page opened; it shows {colours} "
              f"colours, {lit:.0%} of it lit")
        if colours < 12 or lit < 0.05:
            failures.append(f"the first room looks blank ({colours} colours, {lit:.0%} lit)")
        failures += walks
        problems = [line for line in browser.console if line.startswith("exception") or "Aborted" in line]
        if problems:
            failures.append("the page reported errors: " + "; ".join(problems[:5]))
        # Last: its page script stays on this tab.
        failures += check_start_without_webgl(browser, base, seeds[0])
    finally:
        browser.close()
        server.shutdown()
        shutil.rmtree(profile, ignore_errors=True)

    wasm = gzipped_size(os.path.join(options.web_dir, "rooms.wasm"))
    download = sum(gzipped_size(os.path.join(options.web_dir, f))
                   for f in ("index.html", "rooms.js", "rooms.wasm", "rooms.data"))
    print(f"figures: wasm {wasm / 1e6:.2f} MB gzipped, first download {download / 1e6:.2f} MB gzipped, "
          f"first room after {first_room_ms:.0f} ms")
    for seed, frames, busy, frame_ms in frame_figures:
        print(f"figures: seed {seed}, {frames} fixed-step frames: {busy:.4f} ms a frame inside the frame callbacks; "
              f"frameMs mean {frame_ms.get('mean', 0):.4f} p50 {frame_ms.get('p50', 0):.4f} ms "
              f"(compare: rooms --headless --autopilot --seed {seed} --frames {frames} --report r.json "
              f"--data-dir EMPTY_DIR)")
    for failure in failures:
        print("FAILED: " + failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
