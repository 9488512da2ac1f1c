#!/usr/bin/env python3
"""Start-up time and peak memory of the program against a bare SDL2 window with a GL context.

Both are started side by side, alternately, several times, with the same window size. Start-up is
the time from starting the process to its first presented frame (each program prints the wall-clock
time of its frames when LANERUNNER_REPORT_FIRST_FRAME is set); the program shows a blank frame as
soon as its window exists, like the bare window does, and its first scene frame after the world's
first step (which includes the GL driver compiling its first shaders). Peak memory is the process's
maximum resident set. Goals: start-up <= 1.5x and peak memory <= 1.3x those of the bare window.

Usage: bench/startup_vs_bare_window.py [build folder] [runs]
Without a display, SDL's offscreen driver is used (Mesa in software), as on the test machines.
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time


def run_once(command, env):
    start = time.time()
    process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    _, status, usage = os.wait4(process.pid, 0)
    stderr = process.stderr.read()
    process.stderr.close()
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{command[0]} failed:\n{stderr}")
    frames = {}
    for line in stderr.splitlines():
        for which in ("first frame", "first scene frame"):
            if line.startswith(which + " at "):
                frames[which] = float(line.split()[-1]) - start
    if "first frame" not in frames:
        sys.exit(f"{command[0]} did not report its first frame:\n{stderr}")
    return frames["first frame"], frames.get("first scene frame", frames["first frame"]), usage.ru_maxrss / 1024.0


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "build")
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 10
    env = dict(os.environ, LANERUNNER_REPORT_FIRST_FRAME="1", LP_NUM_THREADS=os.environ.get("LP_NUM_THREADS", "2"))
    if not env.get("DISPLAY") and not env.get("WAYLAND_DISPLAY"):
        env["SDL_VIDEODRIVER"] = "offscreen"
    data = tempfile.mkdtemp(prefix="lanerunner-startup-")
    program = os.path.join(build, "app", "lanerunner")
    subjects = {
        "bare SDL2 window + GL context": [os.path.join(build, "bench", "lanerunner_bare_window"), "540", "960"],
        "bare window + one triangle": [os.path.join(build, "bench", "lanerunner_bare_window"), "540", "960", "--triangle"],
        "lanerunner (game)": [program, "--data-dir", data, "--frames", "1"],
        "lanerunner --demo": [program, "--data-dir", data, "--demo", "--frames", "1"],
    }
    results = {name: [] for name in subjects}
    for name, command in subjects.items():
        run_once(command, env)  # warm the file cache once
    for _ in range(runs):
        for name, command in subjects.items():
            results[name].append(run_once(command, env))

    bare = results["bare SDL2 window + GL context"]
    bare_time = statistics.median(s[0] for s in bare)
    bare_memory = statistics.median(s[2] for s in bare)
    print(f"{runs} runs each, medians; driver {env.get('SDL_VIDEODRIVER', 'default')}")
    print(f"{'':32} {'first frame':>12} {'x bare':>7} {'scene frame':>12} {'x bare':>7} {'peak memory':>12} {'x bare':>7}")
    for name, samples in results.items():
        first = statistics.median(s[0] for s in samples)
        scene = statistics.median(s[1] for s in samples)
        memory = statistics.median(s[2] for s in samples)
        print(f"{name:32} {first * 1000:9.1f} ms {first / bare_time:7.2f} {scene * 1000:9.1f} ms "
              f"{scene / bare_time:7.2f} {memory:9.1f} MB {memory / bare_memory:7.2f}")


if __name__ == "__main__":
    main()
