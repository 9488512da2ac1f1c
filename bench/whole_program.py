#!/usr/bin/env python3
"""The whole program's figures against a bare SDL2 + OpenGL window, in one run.

Each figure comes from several runs of every program, the programs taking turns, and is printed as
the median with the range [lowest - highest] of the runs:
  - start-up: time to the first frame and to the first scene frame (a first start's startup
    questions; a later start's complete menu), and peak memory at start and in play, of the game
    against the bare window with and without one shaded triangle;
  - frames per second with the bot playing (--bot --uncapped) at 540x960 and 1280x720 at each
    quality (--quality high, medium, low) against the bare loop drawing one full-window triangle a
    frame, with the frame-time percentiles;
  - the battery figure: CPU seconds a second at the 60 FPS cap in a window on the startup questions,
    the menu, the run (the bot playing) and the game-over screen (--bot-idle), against the bare loop
    paced the same way;
  - hitches: a five-minute bot run at the 60 FPS cap from a first start, counting the frames of play
    that took over twice the median after the first second, and (with build/bench/libjitwatch.so)
    the shader variants the driver compiled in frames of play; the render scale the automatic
    quality settles on and the peak memory after the five minutes, and again after five minutes of
    play from a later start (the disk shader cache on, as the in-play figure);
  - the instruction count of a seeded 10,000-frame headless run under callgrind (one run: it is
    stable to a fraction of a percent, where wall time is not).
Then the ratios against the goals.

Frames the program marks as loading (a scene's build steps, the frame that switches and the new
scene's first frame; the third column of the frame log) are left out of the frame figures.

Usage: bench/whole_program.py [--build DIR] [--runs N] [--quick] [--no-callgrind] [--only SECTION,...]
Without a display it starts a virtual X server (Xvfb) of its own; tools/setup --bench installs it
and valgrind. Mesa draws in software with LP_NUM_THREADS=2 unless the environment says otherwise.
"""
import argparse
import bisect
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

GOALS = [
    # (label, figure key, comparison, goal)
    ("FPS 540x960 high / bare loop", "fps 540x960 high", ">=", 0.45),
    ("FPS 1280x720 high / bare loop", "fps 1280x720 high", ">=", 0.5),
    ("FPS 540x960 medium / bare loop", "fps 540x960 medium", ">=", 0.6),
    ("FPS 1280x720 medium / bare loop", "fps 1280x720 medium", ">=", 0.6),
    ("FPS 540x960 low / bare loop", "fps 540x960 low", ">=", 0.8),
    ("FPS 1280x720 low / bare loop", "fps 1280x720 low", ">=", 0.8),
    ("CPU/s at the cap, run / bare loop", "cpu run", "<=", 2.0),
    ("CPU/s at the cap, menu / bare loop", "cpu menu", "<=", 1.5),
    ("CPU/s at the cap, startup / bare loop", "cpu startup", "<=", 1.5),
    ("first scene frame / bare window", "first scene frame", "<=", 1.2),
    ("peak memory after 5 min / bare + triangle", "peak memory 5 min", "<=", 1.2),
    ("the same, a later start / bare + triangle", "peak memory 5 min, later start", "<=", 1.2),
]
SECTIONS = ("start", "fps", "cap", "hitches", "callgrind")
QUALITIES = ("high", "medium", "low")


def start_virtual_display():
    """Starts Xvfb on a free display; returns (process, display name)."""
    xvfb = shutil.which("Xvfb")
    if not xvfb:
        sys.exit("whole_program: no display and no Xvfb; install it with `tools/setup --bench` "
                 "(Debian package xvfb: sudo apt-get install xvfb)")
    read_end, write_end = os.pipe()
    process = subprocess.Popen([xvfb, "-displayfd", str(write_end), "-screen", "0", "1920x1080x24", "-nolisten",
                                "tcp"], pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        number = pipe.readline().strip()
    if not number:
        process.kill()
        sys.exit("whole_program: Xvfb did not start")
    return process, ":" + number


class Runner:
    def __init__(self, build, env):
        self.env = env
        self.bare = os.path.join(build, "bench", "lanerunner_bare_window")
        self.program = os.path.join(build, "app", "lanerunner")
        self.data = tempfile.mkdtemp(prefix="lanerunner-figures-")
        self.log = os.path.join(self.data, "frames.txt")
        for path in (self.bare, self.program):
            if not os.access(path, os.X_OK):
                sys.exit(f"whole_program: {path} is missing; build it first "
                         "(cmake --build build --target lanerunner lanerunner_bare_window)")
        help_text = subprocess.run([self.program, "--help"], capture_output=True, text=True).stdout
        self.has_bot = "--bot" in help_text
        self.jit_watch = os.path.join(build, "bench", "libjitwatch.so")

    def game(self, *arguments):
        return [self.program, "--data-dir", self.data, *arguments]

    def later_start(self):
        """A data folder whose startup questions are answered, so that the program starts on the menu."""
        folder = tempfile.mkdtemp(prefix="lanerunner-later-", dir=self.data)
        self.run([self.program, "--data-dir", folder, "--headless", "--bot", "--frames", "400"])
        return folder

    def bare_window(self, width, height, *arguments):
        return [self.bare, str(width), str(height), *arguments]

    def run(self, command, frame_log=False, extra_env=None):
        """Runs to the end; returns the reported frame times, the frame log and the peak memory (MB)."""
        env = dict(self.env, LANERUNNER_REPORT_FIRST_FRAME="1", **(extra_env or {}))
        if frame_log:
            env["LANERUNNER_FRAME_LOG"] = self.log
        start = time.time()
        self.started = time.monotonic()  # the frame log's clock
        process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        stderr = process.stderr.read()
        _, status, usage = os.wait4(process.pid, 0)
        process.stderr.close()
        if os.waitstatus_to_exitcode(status) != 0:
            sys.exit(f"whole_program: {' '.join(command)} failed:\n{stderr}")
        reported = {}
        for line in stderr.splitlines():
            for which in ("first frame", "first scene frame"):
                if line.startswith(which + " at "):
                    reported[which] = float(line.split()[-1]) - start
        frames = []
        if frame_log:
            with open(self.log) as log:
                frames = [tuple(map(float, line.split())) for line in log if line.strip()]
        return reported, frames, usage.ru_maxrss / 1024.0


def percentile(values, fraction):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(fraction * len(ordered)))]


def loading(frame):
    return len(frame) > 2 and frame[2] != 0


def play_gaps(frames):
    """(wall ms, CPU ms, wall time) of every frame of play: the time since the frame before it."""
    return [((b[0] - a[0]) * 1000.0, (b[1] - a[1]) * 1000.0, b[0]) for a, b in zip(frames, frames[1:])
            if not loading(b)]


def frame_figures(frames, warm_up):
    """Frames per second, CPU ms a frame and frame-time percentiles (ms) after the warm-up frames."""
    steady = play_gaps(frames[warm_up:])
    if len(steady) < 2:
        sys.exit("whole_program: too few frames logged")
    gaps = [gap[0] for gap in steady]
    return {
        "fps": len(gaps) * 1000.0 / sum(gaps),
        "cpu ms": sum(gap[1] for gap in steady) / len(steady),
        "p50": percentile(gaps, 0.5),
        "p99": percentile(gaps, 0.99),
        "p99.9": percentile(gaps, 0.999),
    }


def summary(values, unit="", digits=1):
    med = statistics.median(values)
    return f"{med:.{digits}f}{unit} [{min(values):.{digits}f}-{max(values):.{digits}f}]"


def take_turns(subjects, runs, measure):
    """Runs every subject once per round, `runs` rounds; returns {name: [measure(...) per run]}."""
    results = {name: [] for name in subjects}
    for _ in range(runs):
        for name, command in subjects.items():
            results[name].append(measure(command))
    return results


def first_play_frame(runner, frames):
    """Milliseconds from the start to the first presented frame that is not loading."""
    for frame in frames:
        if not loading(frame):
            return (frame[0] - runner.started) * 1000.0
    return float("nan")


def start_up(runner, runs, ratios):
    later = runner.later_start()
    subjects = {
        "bare window": runner.bare_window(540, 960),
        "bare window + triangle": runner.bare_window(540, 960, "--triangle"),
        "lanerunner": runner.game("--frames", "1"),
        "lanerunner, later start": [runner.program, "--data-dir", later, "--frames", "30"],
        "lanerunner, in play": runner.game("--bot", "--frames", "600"),
    }
    for command in subjects.values():
        runner.run(command)  # the file cache warmed once

    def measure(command):
        reported, frames, memory = runner.run(command, frame_log=True)
        first = reported["first frame"]
        scene = reported.get("first scene frame", first) * 1000.0
        if "--data-dir" in command and later in command:
            scene = first_play_frame(runner, frames)  # the menu complete, past the scene switch
        return first * 1000.0, scene, memory

    results = take_turns(subjects, runs, measure)
    print(f"\nStart-up and peak memory, 540x960, {runs} runs each: median [range]")
    print(f"{'':24} {'first frame':>24} {'first scene frame':>24} {'peak memory':>26}")
    for name, samples in results.items():
        print(f"{name:24} {summary([s[0] for s in samples], ' ms'):>24} {summary([s[1] for s in samples], ' ms'):>24} "
              f"{summary([s[2] for s in samples], ' MB'):>26}")
    bare = statistics.median(s[0] for s in results["bare window"])
    bare_triangle = statistics.median(s[0] for s in results["bare window + triangle"])
    memory_triangle = statistics.median(s[2] for s in results["bare window + triangle"])
    game = results["lanerunner"]
    scene = statistics.median(s[1] for s in game)
    menu = statistics.median(s[1] for s in results["lanerunner, later start"])
    play = statistics.median(s[2] for s in results["lanerunner, in play"])
    print(f"first frame / bare window: {statistics.median(s[0] for s in game) / bare:.2f}x; "
          f"first scene frame / bare window: {scene / bare:.2f}x, / bare window + triangle: {scene / bare_triangle:.2f}x; "
          f"later start's complete menu / bare window: {menu / bare:.2f}x; "
          f"peak memory / bare window + triangle: {statistics.median(s[2] for s in game) / memory_triangle:.2f}x "
          f"at start, {play / memory_triangle:.2f}x in play")
    ratios["first scene frame"] = scene / bare
    ratios["peak memory"] = statistics.median(s[2] for s in game) / memory_triangle
    ratios["memory triangle"] = memory_triangle


def frame_rates(runner, runs, frames, ratios):
    warm_up = max(60, frames // 10)
    play = ["--bot"] if runner.has_bot else []
    print(f"\nUncapped frames per second and frame times, {frames} frames a run (the first {warm_up} left out), "
          f"{runs} runs each: median [range]")
    if not runner.has_bot:
        print("(this build has no --bot: the game stays on its menu)")
    print(f"{'':34} {'FPS':>18} {'p50 ms':>16} {'p99 ms':>16} {'p99.9 ms':>16} {'CPU ms/frame':>18}")
    for width, height in ((540, 960), (1280, 720)):
        bare_name = f"bare loop + triangle {width}x{height}"
        subjects = {bare_name: runner.bare_window(width, height, "--triangle", "--frames", str(frames))}
        for quality in QUALITIES:
            subjects[f"lanerunner {quality} {width}x{height}"] = runner.game(
                *play, "--uncapped", "--quality", quality, "--window", f"{width}x{height}", "--frames", str(frames))
        results = take_turns(subjects, runs, lambda c: frame_figures(runner.run(c, frame_log=True)[1], warm_up))
        for name, samples in results.items():
            print(f"{name:34} {summary([s['fps'] for s in samples], '', 0):>18} "
                  f"{summary([s['p50'] for s in samples], '', 2):>16} {summary([s['p99'] for s in samples], '', 2):>16} "
                  f"{summary([s['p99.9'] for s in samples], '', 2):>16} {summary([s['cpu ms'] for s in samples], '', 2):>18}")
        bare = statistics.median(s["fps"] for s in results[bare_name])
        shares = []
        for quality in QUALITIES:
            game = statistics.median(s["fps"] for s in results[f"lanerunner {quality} {width}x{height}"])
            ratios[f"fps {width}x{height} {quality}"] = game / bare
            shares.append(f"{quality} {game / bare:.2f}x")
        print(f"{'':34} in-game FPS / bare loop: {', '.join(shares)}")


def cpu_per_second(frames, skip, keep=None):
    """CPU seconds per wall second over the frames of play after `skip` frames (the last `keep`)."""
    steady = play_gaps(frames[skip:])
    if keep:
        steady = steady[-keep:]
    if len(steady) < 2:
        sys.exit("whole_program: too few frames logged")
    return sum(gap[1] for gap in steady) / sum(gap[0] for gap in steady), len(steady) * 1000.0 / sum(
        gap[0] for gap in steady)


def battery(runner, runs, frames, ratios):
    """CPU a second at the 60 cap in a window, scene by scene, against the bare loop at 60."""
    warm_up = max(60, frames // 10)
    later = runner.later_start()
    idle_frames = frames * 3  # the startup questions, the run to its first obstacle, then game over
    subjects = {
        "bare loop + triangle at 60": (runner.bare_window(540, 960, "--triangle", "--fps", "60", "--frames",
                                                          str(frames)), None),
        "startup questions": (None, None),
        "menu": ([runner.program, "--data-dir", later, "--frames", str(frames)], None),
        "run (bot)": ([runner.program, "--data-dir", later, "--bot", "--frames", str(frames * 2)], frames),
        "game over (--bot-idle)": ([runner.program, "--data-dir", later, "--bot-idle", "--frames",
                                    str(idle_frames)], frames // 2),
    }

    def measure(entry):
        command, keep = entry
        if command is None:  # a first start each time
            fresh = tempfile.mkdtemp(prefix="lanerunner-first-", dir=runner.data)
            command = [runner.program, "--data-dir", fresh, "--frames", str(frames)]
        return cpu_per_second(runner.run(command, frame_log=True)[1], warm_up, keep)

    results = take_turns(subjects, runs, measure)
    print(f"\nThe battery figure: CPU seconds a second at the 60 FPS cap in a window, 540x960, {runs} runs each "
          "(the bot's run and the game over: their last frames): median [range]")
    print(f"{'':34} {'CPU s/s':>18} {'FPS':>18} {'/ bare loop':>12}")
    bare = statistics.median(s[0] for s in results["bare loop + triangle at 60"])
    keys = {"startup questions": "cpu startup", "menu": "cpu menu", "run (bot)": "cpu run",
            "game over (--bot-idle)": "cpu game over"}
    for name, samples in results.items():
        cpu = statistics.median(s[0] for s in samples)
        print(f"{name:34} {summary([s[0] for s in samples], '', 3):>18} {summary([s[1] for s in samples], '', 1):>18} "
              f"{cpu / bare:11.2f}x")
        if name in keys:
            ratios[keys[name]] = cpu / bare


def compiles_in_play(compiled, logged):
    """The times of the driver's compiles that fell in frames of play (not loading), from the start."""
    shown = [frame[0] for frame in logged]
    in_play = []
    for when in compiled:
        index = bisect.bisect_left(shown, when)  # the frame being made when it compiled
        if index < len(logged) and index > 0 and not loading(logged[index]):
            in_play.append(when - shown[0])
    return in_play


def describe_slow_frames(logged, slow, median_cpu):
    """What the frame log says of each slow frame: its processor time (all threads) against the
    median's, what it handed the driver, a change of scale, and how far it is from the last load."""
    index = {frame[0]: i for i, frame in enumerate(logged)}
    lines = []
    for wall, cpu, when in slow:
        i = index[when]
        frame, before = logged[i], logged[i - 1]
        notes = [f"CPU {cpu:.1f} ms (median {median_cpu:.1f})"]
        if len(frame) > 4 and frame[4]:
            notes.append(f"{frame[4] / 1024:.0f} KB uploaded")
        if len(frame) > 3 and frame[3] != before[3]:
            notes.append(f"scale {before[3]:.2f} -> {frame[3]:.2f}")
        last_load = next((j for j in range(i - 1, -1, -1) if loading(logged[j])), None)
        if last_load is not None and i - last_load <= 30:
            notes.append(f"{i - last_load} frames after a load")
        if cpu < 2 * median_cpu and len(notes) == 1:
            notes.append("no more work than a usual frame: the machine's")
        lines.append(f"{wall:.1f} ms at {when - logged[0][0]:.1f} s: " + ", ".join(notes))
    return lines


def hitches(runner, frames, ratios):
    """A bot run at the cap; the frames of play after the first second over twice the median, and
    the shader compiles that fell in play (a first start: Mesa's disk cache off)."""
    play = ["--bot"] if runner.has_bot else []
    jit_log = os.path.join(runner.data, "jit.txt")
    watch = os.access(runner.jit_watch, os.R_OK)
    extra = {"MESA_SHADER_CACHE_DISABLE": "true"}
    if watch:
        extra.update(LD_PRELOAD=runner.jit_watch, LANERUNNER_JIT_LOG=jit_log)
    fresh = tempfile.mkdtemp(prefix="lanerunner-hitches-")
    _, logged, memory = runner.run([runner.program, "--data-dir", fresh, *play, "--frames", str(frames)],
                                   frame_log=True, extra_env=extra)
    shutil.rmtree(fresh, ignore_errors=True)
    start = logged[0][0]
    steady = [gap for gap in play_gaps(logged) if gap[2] - start > 1.0]
    median = statistics.median(gap[0] for gap in steady)
    slow = sorted((gap for gap in steady if gap[0] > 2 * median), key=lambda gap: -gap[0])
    loads = sum(1 for frame in logged if loading(frame))
    print(f"\nHitches: {frames} frames with the bot at the 60 FPS cap, 540x960 ({frames / 3600:.0f} min; "
          f"{loads} frames of loading left out)")
    print(f"median frame {median:.2f} ms; frames of play over twice that after the first second: {len(slow)}"
          + (" (the worst: " + ", ".join(f"{gap[0]:.1f} ms at {gap[2] - start:.1f} s" for gap in slow[:5]) + ")"
             if slow else ""))
    for line in describe_slow_frames(logged, slow[:12], statistics.median(gap[1] for gap in steady)):
        print("  " + line)
    ratios["hitches"] = len(slow)
    scales = [frame[3] for frame in logged if len(frame) > 3 and not loading(frame)]
    if scales:
        shares = {scale: scales.count(scale) / len(scales) for scale in sorted(set(scales), reverse=True)}
        print(f"automatic quality: settled on a render scale of {scales[-1]:.2f}; frames of play at each scale: "
              + ", ".join(f"{scale:.2f} {share:.0%}" for scale, share in shares.items()))
    triangle = ratios.get("memory triangle")
    print(f"peak memory after the run: {memory:.1f} MB" + (f", {memory / triangle:.2f}x the bare window + triangle"
                                                           if triangle else " (run the start section for the ratio)"))
    if triangle:
        ratios["peak memory 5 min"] = memory / triangle
    # The same length of play as the in-play figure is measured: a later start, the disk shader cache
    # on and nothing preloaded, so that what grows in play is told apart from a first start's compiles.
    later = runner.later_start()
    _, _, played = runner.run([runner.program, "--data-dir", later, *play, "--frames", str(frames)])
    print(f"peak memory after the same run from a later start (the disk shader cache on, as in play): {played:.1f} MB"
          + (f", {played / triangle:.2f}x the bare window + triangle" if triangle else ""))
    if triangle:
        ratios["peak memory 5 min, later start"] = played / triangle
    if not watch:
        print(f"(no {runner.jit_watch}: build the target jitwatch to count the shader compiles)")
        return
    with open(jit_log) as log:
        compiled = [float(line.split()[0]) for line in log if line.split()[1:2] == ["module"]]
    in_play = compiles_in_play(compiled, logged)
    print(f"shader compiles: {len(compiled)}, of them in frames of play: {len(in_play)}"
          + (" (at " + ", ".join(f"{when:.1f} s" for when in in_play[:8]) + ")" if in_play else ""))
    ratios["compiles in play"] = len(in_play)


def instruction_count(runner):
    valgrind = shutil.which("valgrind")
    print("\nInstructions of a seeded 10,000-frame headless run under callgrind (one run)")
    if not valgrind:
        print("valgrind is not installed (tools/setup --bench installs it)")
        return
    play = ["--bot"] if runner.has_bot else []
    # A fresh data folder, so that the run starts as a first start whatever ran before it.
    fresh = tempfile.mkdtemp(prefix="lanerunner-callgrind-")
    command = [valgrind, "--tool=callgrind", "--callgrind-out-file=/dev/null", runner.program, "--data-dir", fresh,
               "--headless", *play, "--seed", "1", "--frames", "10000"]
    started = time.time()
    result = subprocess.run(command, env=runner.env, capture_output=True, text=True)
    shutil.rmtree(fresh, ignore_errors=True)
    collected = [line for line in result.stderr.splitlines() if "Collected" in line]
    if result.returncode != 0 or not collected:
        print(f"callgrind run failed:\n{result.stderr[-2000:]}")
        return
    count = int(collected[-1].split(":")[-1].strip().replace(",", ""))
    print(f"lanerunner --headless {' '.join(play)} --seed 1 --frames 10000: {count:,} instructions "
          f"({count / 10000:,.0f} a frame; {time.time() - started:.0f} s under callgrind)")


def report_goals(ratios):
    print("\nGoals")
    for label, key, comparison, goal in GOALS:
        if key not in ratios:
            continue
        value = ratios[key]
        met = value >= goal if comparison == ">=" else value <= goal
        print(f"{label:40} {value:5.2f}x  goal {comparison} {goal}x  {'met' if met else 'MISSED'}")
    for label, key in (("frames over 2x the median in play", "hitches"), ("shader compiles in play", "compiles in play")):
        if key in ratios:
            count = ratios[key]
            print(f"{label:40} {count:5d}   goal 0   {'met' if count == 0 else 'MISSED'}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "build"))
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--quick", action="store_true", help="fewer and shorter runs, for a first look")
    parser.add_argument("--no-callgrind", action="store_true")
    parser.add_argument("--only", default=",".join(SECTIONS), help="the sections to run: " + ", ".join(SECTIONS))
    options = parser.parse_args()
    sections = set(options.only.split(","))
    if options.no_callgrind:
        sections.discard("callgrind")
    if not sections <= set(SECTIONS):
        parser.error(f"--only takes some of {', '.join(SECTIONS)}")
    runs = 2 if options.quick else options.runs
    uncapped_frames = 600 if options.quick else 2000
    capped_frames = 240 if options.quick else 600
    hitch_frames = 3600 if options.quick else 18000

    env = dict(os.environ, LP_NUM_THREADS=os.environ.get("LP_NUM_THREADS", "2"), SDL_AUDIODRIVER="dummy")
    env.pop("SDL_VIDEODRIVER", None)
    server = None
    if not env.get("DISPLAY"):
        server, env["DISPLAY"] = start_virtual_display()
    try:
        runner = Runner(options.build, env)
        print(f"display {env['DISPLAY']}{' (Xvfb, started here)' if server else ''}, LP_NUM_THREADS={env['LP_NUM_THREADS']}, "
              f"{os.cpu_count()} cores; the programs take turns")
        ratios = {}
        if "start" in sections:
            start_up(runner, runs, ratios)
        if "fps" in sections:
            frame_rates(runner, runs, uncapped_frames, ratios)
        if "cap" in sections:
            battery(runner, runs, capped_frames, ratios)
        if "hitches" in sections:
            hitches(runner, hitch_frames, ratios)
        if "callgrind" in sections:
            instruction_count(runner)
        report_goals(ratios)
        shutil.rmtree(runner.data, ignore_errors=True)
    finally:
        if server:
            server.terminate()
            server.wait()


if __name__ == "__main__":
    main()
