#!/usr/bin/env python3
"""Profiles the browser build's frames in headless Chromium.

Plays the autopilot's run with fixed steps (nothing drawn, or drawn with
--drawn) under the DevTools sampling profiler and prints the functions that
took the most time of their own. Names show when the build keeps them
(link with --profiling-funcs).

Usage: profile.py WEB_DIR [--seed N] [--frames N] [--drawn] [--top N] [--time-only] [--under REGEX]
       profile.py WEB_DIR --versus build/release/rooms [--seed N] [--pairs N]
       profile.py WEB_DIR --startup N
"""
import argparse
import collections
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser_test  # noqa: E402


def inclusive_hits(nodes, pattern):
    """Samples taken inside a function whose name matches, its callees included (each sample once)."""
    by_id = {node["id"]: node for node in nodes}
    parent = {child: node["id"] for node in nodes for child in node.get("children", [])}
    hits = 0
    for node in nodes:
        at = node["id"]
        while at is not None:
            if pattern.search(by_id[at]["callFrame"]["functionName"]):
                hits += node.get("hitCount", 0)
                break
            at = parent.get(at)
    return hits


def browser_run(base, seed):
    """A whole fixed-step run of the autopilot, ended on the frame it is won: (report, frames, ms a frame)."""
    profile_dir = tempfile.mkdtemp(prefix="rooms-versus-")
    browser = browser_test.Browser(profile_dir)
    try:
        browser.open(f"{base}?seed={seed}&autopilot&headless&endOnVictory&frames={browser_test.RUN_FRAME_CAP}")
        report = browser.wait_for(lambda: browser.evaluate("!!window.roomsRunFrames") and browser.report(last=True),
                                  900, "no report from the run")
        busy, frames = browser.evaluate("[window.roomsBusyMs, window.roomsRunFrames]")
    finally:
        browser.close()
        shutil.rmtree(profile_dir, ignore_errors=True)
    return report, frames, busy / max(1, frames)


def desktop_run(rooms, seed, frames):
    """The same run on the desktop, as many frames: (report, ms a frame)."""
    work = tempfile.mkdtemp(prefix="rooms-versus-")
    try:
        report_path = os.path.join(work, "r.json")
        subprocess.run([rooms, "--headless", "--autopilot", "--seed", str(seed), "--frames", str(frames),
                        "--report", report_path, "--data-dir", os.path.join(work, "data")],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        with open(report_path) as f:
            report = json.load(f)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    return report, report.get("frameMs", {}).get("mean", 0)


def without_slowest(mean_ms, report, frames):
    """The mean frame with the run's slowest frame left out."""
    slowest = report.get("frameMs", {}).get("max", 0)
    return (mean_ms * frames - slowest) / max(1, frames - 1)


def versus_desktop(base, seed, rooms, pairs):
    """Browser and desktop alternately, so both see the same load on the machine."""
    ratios, rests = [], []
    for attempt in range(pairs):
        report, frames, browser_ms = browser_run(base, seed)
        desktop, desktop_ms = desktop_run(rooms, seed, frames)
        ratio = browser_ms / desktop_ms if desktop_ms else float("inf")
        ratios.append(ratio)
        # The slowest frame is the play scene's loading, in the browser also the JIT's first pass over the code.
        browser_rest = without_slowest(browser_ms, report, frames)
        desktop_rest = without_slowest(desktop_ms, desktop, frames)
        rests.append(browser_rest / desktop_rest if desktop_rest else float("inf"))
        print(f"pair {attempt + 1}: {frames} frames (won: browser {report.get('victory')}, desktop "
              f"{desktop.get('victory')}); browser {browser_ms:.4f} ms a frame, desktop {desktop_ms:.4f} ms: "
              f"{ratio:.2f}x; without each side's slowest frame {browser_rest:.4f} / {desktop_rest:.4f} ms: "
              f"{rests[-1]:.2f}x", flush=True)
    ratios.sort()
    rests.sort()
    print(f"browser / desktop: {ratios[0]:.2f}-{ratios[-1]:.2f}x, median {ratios[len(ratios) // 2]:.2f}x; "
          f"without the slowest frames {rests[0]:.2f}-{rests[-1]:.2f}x, median {rests[len(rests) // 2]:.2f}x "
          f"({pairs} pairs, seed {seed})")
    return 0


def startup_times(base, seed, count):
    """Time from the page opening to its milestones, on the test's phone page, each a first start."""
    rooms_ms = []
    for attempt in range(count):
        profile_dir = tempfile.mkdtemp(prefix="rooms-startup-")
        browser = browser_test.Browser(profile_dir)
        try:
            browser_test.hold_phone(browser)
            browser.open(f"{base}?seed={seed}&consent=accept")
            browser.wait_for(lambda: browser.evaluate("window.roomsFirstRoomMs"), 60, "no first room")
            runtime, frame, room = browser.evaluate("[window.roomsRuntimeMs, window.roomsFirstFrameMs, "
                                                    "window.roomsFirstRoomMs]")
        finally:
            browser.close()
            shutil.rmtree(profile_dir, ignore_errors=True)
        rooms_ms.append(room)
        print(f"open {attempt + 1}: runtime up after {runtime:.0f} ms, first frame {frame:.0f} ms, "
              f"first room {room:.0f} ms")
    rooms_ms.sort()
    print(f"first room: {rooms_ms[0]:.0f}-{rooms_ms[-1]:.0f} ms, median {rooms_ms[len(rooms_ms) // 2]:.0f} ms "
          f"({count} opens)")
    return 0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("web_dir")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--frames", type=int, default=6000)
    parser.add_argument("--drawn", action="store_true", help="a windowed page: frames drawn by WebGL")
    parser.add_argument("--top", type=int, default=30)
    parser.add_argument("--startup", type=int, default=0, metavar="N",
                        help="instead: open the phone page N times, each a first start in a new browser, and print "
                             "when the runtime was up, the first frame ran and the first room was shown")
    parser.add_argument("--versus", metavar="ROOMS", default="",
                        help="instead: time whole won runs in the browser and in this desktop build (release), "
                             "alternately, over the same frames, and print the ratio")
    parser.add_argument("--pairs", type=int, default=3, help="with --versus: how many runs on each side")
    parser.add_argument("--time-only", action="store_true", help="no profiler: only the frame time")
    parser.add_argument("--save", default="", help="also write the profile here (.cpuprofile, for DevTools)")
    parser.add_argument("--under", action="append", default=[], metavar="REGEX",
                        help="also print the time spent inside functions whose names match (callees included)")
    options = parser.parse_args()

    server = browser_test.serve(options.web_dir)
    base = f"http://127.0.0.1:{server.server_address[1]}/index.html"
    if options.versus:
        try:
            return versus_desktop(base, options.seed, options.versus, options.pairs)
        finally:
            server.shutdown()
    if options.startup:
        try:
            return startup_times(base, options.seed, options.startup)
        finally:
            server.shutdown()
    profile_dir = tempfile.mkdtemp(prefix="rooms-profile-")
    browser = browser_test.Browser(profile_dir)
    try:
        if not options.time_only:
            browser.call("Profiler.enable", session=True)
            browser.call("Profiler.setSamplingInterval", session=True, interval=200)
            browser.call("Profiler.start", session=True)
        mode = "consent=accept" if options.drawn else "headless"
        browser.open(f"{base}?seed={options.seed}&autopilot&{mode}&frames={options.frames}")
        report = browser.wait_for(browser.report, 600, "no report from the run")
        profile = {"nodes": []} if options.time_only else browser.call("Profiler.stop", session=True,
                                                                                 timeout=120)["profile"]
        busy = browser.evaluate("window.roomsBusyMs")
        frames = browser.evaluate("window.roomsRunFrames")
    finally:
        browser.close()
        server.shutdown()
        shutil.rmtree(profile_dir, ignore_errors=True)

    if options.save:
        with open(options.save, "w") as f:
            json.dump(profile, f)
    deltas = profile.get("timeDeltas", [])
    interval_ms = (sum(deltas) / len(deltas) / 1000.0) if deltas else 0.2
    own = collections.Counter()
    for node in profile["nodes"]:
        frame = node["callFrame"]
        name = frame["functionName"] or "(anonymous " + os.path.basename(frame.get("url", "")) + ")"
        own[name] += node.get("hitCount", 0)
    total = sum(own.values()) or 1
    print(f"victory {report.get('victory')}, {frames} frames, {busy:.0f} ms inside the frames "
          f"({busy / max(1, frames):.4f} ms a frame), frameMs {report.get('frameMs')}")
    print(f"{total} samples of {interval_ms:.2f} ms; own time:")
    for name, hits in own.most_common(options.top):
        print(f"  {100.0 * hits / total:5.1f}%  {name[:140]}")
    for pattern in options.under:
        hits = inclusive_hits(profile["nodes"], re.compile(pattern))
        print(f"inside /{pattern}/, callees included: {100.0 * hits / total:.1f}%")
    return 0


if __name__ == "__main__":
    sys.exit(main())
