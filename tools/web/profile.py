#!/usr/bin/env python3
"""Profiles the browser build's frames in headless Chromium.

Plays the autopilot's run with fixed steps (nothing drawn, or drawn with
--drawn) under the DevTools sampling profiler and prints the functions that
took the most time of their own. Names show when the build keeps them
(link with --profiling-funcs).

Usage: profile.py WEB_DIR [--seed N] [--frames N] [--drawn] [--top N] [--time-only]
"""
import argparse
import collections
import os
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser_test  # noqa: E402


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("web_dir")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--frames", type=int, default=6000)
    parser.add_argument("--drawn", action="store_true", help="a windowed page: frames drawn by WebGL")
    parser.add_argument("--top", type=int, default=30)
    parser.add_argument("--time-only", action="store_true", help="no profiler: only the frame time")
    options = parser.parse_args()

    server = browser_test.serve(options.web_dir)
    base = f"http://127.0.0.1:{server.server_address[1]}/index.html"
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
    return 0


if __name__ == "__main__":
    sys.exit(main())
