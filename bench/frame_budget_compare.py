#!/usr/bin/env python3
"""Draws saves as a player would, in views moved by a control script, with a build under test and with a
build that draws everything (no fill budget, nothing of a solid's inside left out), and prints one Markdown
row a picture: the share of pixels that differ, the background pixels where everything shows geometry, the
marker (pure red) and lattice (pure green) pixels kept, the `left=N` the frame reported, and the seconds of
the view's frame and of its screenshot.

  bench/frame_budget_compare.py --zinta BUILD/viewer/app/zinta --everything OTHER/viewer/app/zinta \
      [--saves DIR] [--out DIR] [--sizes 640x360,1280x720] [--views framed,half] [--cpus 0,1] SAVE...

Each view is drawn by a process of its own (`--headless --control --fixed-step 60`), moved to from the framed
view (the keys held for one frame at a speed) and its screenshot taken: moving back by the opposite keys does
not return the camera exactly, and an edge passing a hair from a pixel centre would then be drawn by views
taken in another order. The pictures drawn with everything are kept under OUT/everything and drawn again only
when missing, so that one set serves every build tried. picture_difference (bench/) compares the pictures;
a build dir's bench/picture_difference is found beside --zinta unless --compare names it.
"""
import argparse
import os
import subprocess
import sys
import time

# name: the moves from the framed view there, each a key held for one frame at a speed.
VIEWS = {
    "framed": [],
    "half": [("q", 471.2)],
    "quarter": [("e", 235.6)],
    "quarter_left": [("q", 235.6)],
    "pitch_down": [("f", 90)],
    "pitch_up": [("r", 60)],
    "half_pitch": [("q", 471.2), ("f", 60)],
    "zoom": [("=", 70)],
    "zoom_far": [("=", 200)],
    "pan": [("d", 60)],
    "zoom_pan": [("=", 140), ("w", 60)],
}


def view_moves(view):
    """The moves of a named view, or of `through:S`: the target moved along the framed line of sight (`w` at
    speed S * sqrt(2), then `ctrl` at S), so that the eye's near plane cuts into the scene."""
    if view.startswith("through:"):
        down = float(view.split(":", 1)[1])
        return [("w", round(down * 2 ** 0.5, 3)), ("ctrl", down)]
    return VIEWS[view]


def view_commands(view):
    """The commands that move the framed view to `view`."""
    return [line for key, speed in view_moves(view)
            for line in [f"speed {speed}", f"key {key} down", "frame 1", f"key {key} up"]]


DEFAULT_VIEWS = "framed,half,quarter,quarter_left,pitch_down,half_pitch,zoom,zoom_far,pan"
DEFAULT_SIZES = "640x360,1280x720,1920x1080,2560x1440"


class Run:
    """One zinta process driven a command at a time, each reply awaited and timed."""

    def __init__(self, zinta, save, size, cpus, err_path):
        command = [zinta, "--headless", "--control", "--fixed-step", "60", "--save", save, "--size", size]
        if cpus:
            command = ["taskset", "-c", cpus] + command
        self.err = open(err_path, "w")
        self.process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=self.err, text=True, bufsize=1)

    def say(self, line):
        """The reply and the seconds it took, or (None, seconds) when the process ended first."""
        start = time.monotonic()
        try:
            self.process.stdin.write(line + "\n")
            self.process.stdin.flush()
            # The load's report and the scene's bounds come before the first reply.
            reply = self.process.stdout.readline()
            while reply and not reply.startswith(("ok", "err")):
                reply = self.process.stdout.readline()
        except (BrokenPipeError, OSError):
            reply = ""
        seconds = time.monotonic() - start
        return (reply.strip() if reply else None), seconds

    def close(self):
        try:
            self.say("quit")
            self.process.stdin.close()
        except (BrokenPipeError, OSError, ValueError):
            pass
        try:
            code = self.process.wait(timeout=60)
        except subprocess.TimeoutExpired:
            self.process.kill()
            code = self.process.wait()
        self.err.close()
        return code


def draw(zinta, save, size, views, folder, cpus):
    """Draws each view into FOLDER/VIEW.png: per view, (frame seconds, screenshot seconds, status, failure)."""
    os.makedirs(folder, exist_ok=True)
    found = {}
    for view in views:
        err_path = os.path.join(folder, f"{view}.stderr.txt")
        run = Run(zinta, save, size, cpus, err_path)
        there = view_commands(view)
        frame_seconds = 0.0
        failure = None
        for line in there + (["frame 1"] if not there else []):
            reply, seconds = run.say(line)
            if reply is None or reply.startswith("err"):
                failure = f"`{line}`: {reply or 'the process ended'}"
                break
            if line.startswith("frame"):
                frame_seconds += seconds
        status = None
        shot_seconds = None
        if not failure:
            picture = os.path.join(folder, f"{view}.png")
            reply, shot_seconds = run.say(f"screenshot {picture}")
            status, _ = run.say("status")
            if reply is None or not reply.startswith("ok"):
                failure = f"screenshot: {reply or 'the process ended'}"
        code = run.close()
        if code != 0:
            with open(err_path) as err:
                last = (err.read().strip().splitlines() or [""])[-1]
            failure = (failure + "; " if failure else "") + f"exit {code}: {last}"
        found[view] = (frame_seconds, shot_seconds, status, failure)
    return found


def status_field(status, name):
    for word in (status or "").split():
        if word.startswith(name + "="):
            return word[len(name) + 1:]
    return "0" if name == "left" else "?"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--zinta", required=True, help="the build under test")
    parser.add_argument("--everything", required=True, help="a build that draws everything")
    parser.add_argument("--compare", help="picture_difference (default: beside --zinta's build)")
    parser.add_argument("--saves", default="build/frame-saves")
    parser.add_argument("--out", default="build/frame-compare")
    parser.add_argument("--label", help="the folder of the pictures under test (default: from --zinta)")
    parser.add_argument("--sizes", default=DEFAULT_SIZES)
    parser.add_argument("--views", default=DEFAULT_VIEWS)
    parser.add_argument("--cpus", help="cores of the runs under test, for taskset -c (e.g. 0,1)")
    parser.add_argument("--everything-cpus", help="cores of the runs that draw everything")
    parser.add_argument("--everything-only", action="store_true",
                        help="only draw the missing pictures with everything (to draw them ahead)")
    parser.add_argument("saves_chosen", nargs="+", metavar="SAVE")
    options = parser.parse_args()
    views = options.views.split(",")
    for view in views:
        if view not in VIEWS and not view.startswith("through:"):
            sys.exit(f"frame_budget_compare: unknown view {view} (views: {', '.join(VIEWS)})")
    zinta = os.path.abspath(options.zinta)
    build = os.path.dirname(os.path.dirname(os.path.dirname(zinta)))
    compare = options.compare or os.path.join(build, "bench", "picture_difference")
    label = options.label or os.path.basename(os.path.dirname(build)) + "-" + os.path.basename(build)

    print(f"load average {os.getloadavg()[0]:.1f}; under test {zinta}"
          f"{', cores ' + options.cpus if options.cpus else ''}")
    print("| save | size | view | differ | holes | marker | lattice | left | frame s | shot s | notes |")
    print("|---|---|---|---|---|---|---|---|---|---|---|")
    for save in options.saves_chosen:
        path = save if os.path.exists(save) else os.path.join(options.saves, save)
        name = os.path.basename(path).rsplit(".", 1)[0]
        for size in options.sizes.split(","):
            reference = os.path.join(options.out, "everything", name, size)
            missing = [v for v in views if not os.path.exists(os.path.join(reference, f"{v}.png"))]
            if missing:
                draw(options.everything, path, size, missing, reference, options.everything_cpus)
            if options.everything_only:
                print(f"| {name} | {size} | drawn with everything: {', '.join(missing) or 'none missing'} |",
                      flush=True)
                continue
            tried = os.path.join(options.out, label, name, size)
            found = draw(zinta, path, size, views, tried, options.cpus)
            for view in views:
                frame_seconds, shot_seconds, status, failure = found[view]
                full = os.path.join(reference, f"{view}.png")
                picture = os.path.join(tried, f"{view}.png")
                measured = ["", "", "", ""]
                if failure is None and os.path.exists(full):
                    result = subprocess.run([compare, full, picture, os.path.join(tried, f"{view}.diff.png")],
                                            capture_output=True, text=True)
                    fields = dict(w.split("=", 1) for w in result.stdout.split())
                    if result.returncode == 0:
                        measured = [fields["differ"], fields["holes"], fields["marker"], fields["lattice"]]
                    else:
                        failure = result.stderr.strip()
                elif failure is None:
                    failure = "no picture drawn with everything"
                timing = [f"{frame_seconds:.2f}" if frame_seconds is not None else "",
                          f"{shot_seconds:.2f}" if shot_seconds is not None else ""]
                print(f"| {name} | {size} | {view} | " + " | ".join(measured) +
                      f" | {status_field(status, 'left')} | " + " | ".join(timing) + f" | {failure or ''} |",
                      flush=True)


if __name__ == "__main__":
    main()
