#!/usr/bin/env python3
"""What a newcomer's first build costs: clones a commit into a new folder, builds it there with no compiler cache, and
prints the wall time, the CPU minutes and the load of the machine around it.

    benchmarks/build/fresh_build.py                          # the game, as ./play builds it
    benchmarks/build/fresh_build.py --preset release --all   # everything of a preset
    benchmarks/build/fresh_build.py --preset sanitize --all --commit main --jobs 8
    benchmarks/build/fresh_build.py --check                  # all of ./check: its builds and its tests

The CPU minutes are the figure to watch: the wall time depends on the cores and on what else the machine runs. Other
builds that run at the same time inflate both, so the load is printed beside them. The build runs on the first --jobs
processors that this script may use (where taskset is installed), so that a larger machine measures as one of that many
cores would, and other work can be kept to the rest.
"""

import argparse
import ctypes
import os
import resource
import shutil
import subprocess
import sys
import tempfile
import time


def load():
    with open("/proc/loadavg", encoding="ascii") as average:
        return " ".join(average.read().split()[:3])


def run(command, folder, environment, log):
    print("$", " ".join(command), file=sys.stderr)
    result = subprocess.run(command, cwd=folder, env=environment, stdout=log, stderr=subprocess.STDOUT, check=False)
    if result.returncode != 0:
        sys.exit(f"{command[0]} failed ({result.returncode}); see {log.name}")


def adopt_orphans():
    """Makes this script the parent of every process that the build leaves behind: the linker forks, and its parent
    exits while the child still links, so that no one would wait for the child, and its CPU would go uncounted. A
    kernel that refuses it would make every figure too small, so it stops the measure."""
    libc = ctypes.CDLL(None, use_errno=True)
    if libc.prctl(36, 1, 0, 0, 0) != 0:  # PR_SET_CHILD_SUBREAPER
        error = ctypes.get_errno()
        sys.exit(f"Cannot adopt the processes that the build leaves behind ({os.strerror(error)}), "
                 "so their CPU would not be counted.")


def reap_orphans():
    """Waits for the adopted processes, which adds their CPU to that of this script's children. Returns whether some
    still ran after a minute: their CPU is not counted."""
    deadline = time.monotonic() + 60
    while True:
        try:
            pid, _ = os.waitpid(-1, os.WNOHANG)
        except ChildProcessError:
            return False
        if pid == 0:
            if time.monotonic() > deadline:
                return True
            time.sleep(0.05)


def count_steps(build):
    with open(os.path.join(build, ".ninja_log"), encoding="utf-8") as log:
        return len({line.split("\t")[3] for line in log if not line.startswith("#")})


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--commit", default="HEAD", help="what to build (HEAD)")
    parser.add_argument("--preset", default="release", help="the configure and build preset (release)")
    parser.add_argument("--target", default="glimora", help="the target to build (glimora)")
    parser.add_argument("--all", action="store_true", help="build every target of the preset")
    parser.add_argument("--check", action="store_true", help="run ./check: its builds and every test")
    parser.add_argument("--jobs", type=int, default=8, help="parallel steps (8)")
    parser.add_argument("--keep", action="store_true", help="keep the clone, to look at its build")
    options = parser.parse_args()
    adopt_orphans()

    commit = subprocess.run(["git", "-C", root, "rev-parse", "--short", options.commit], check=True,
                            capture_output=True, text=True).stdout.strip()
    clone = tempfile.mkdtemp(prefix="glimora-fresh-build-")
    environment = dict(os.environ, CCACHE_DISABLE="1", CMAKE_BUILD_PARALLEL_LEVEL=str(options.jobs))
    pinned = []
    allowed = sorted(os.sched_getaffinity(0))
    if shutil.which("taskset") and options.jobs < len(allowed):
        pinned = ["taskset", "--cpu-list", ",".join(str(cpu) for cpu in allowed[:options.jobs])]
    try:
        with open(os.path.join(clone, "..", os.path.basename(clone) + ".log"), "w", encoding="utf-8") as log:
            run(["git", "clone", "--quiet", "--no-checkout", root, "source"], clone, environment, log)
            source = os.path.join(clone, "source")
            run(["git", "checkout", "--quiet", commit], source, environment, log)
            if options.check:
                build = ["./check"]
            else:
                run(["cmake", "--preset", options.preset, "--log-level=WARNING"], source, environment, log)
                build = ["cmake", "--build", "--preset", options.preset, f"-j{options.jobs}"]
                if not options.all:
                    build += ["--target", options.target]
            reap_orphans()
            before, load_before, start = resource.getrusage(resource.RUSAGE_CHILDREN), load(), time.monotonic()
            run(pinned + build, source, environment, log)
            # The build is over when its command returns; what it left running still counts for the CPU only.
            wall = time.monotonic() - start
            load_after = load()
            left = reap_orphans()
            after = resource.getrusage(resource.RUSAGE_CHILDREN)

        user, system = after.ru_utime - before.ru_utime, after.ru_stime - before.ru_stime
        if options.check:
            what = "./check"
            steps = sum(count_steps(os.path.join(source, "build", preset)) for preset in ("sanitize", "thread"))
        else:
            what = f"{options.preset}, " + ("every target" if options.all else options.target)
            steps = count_steps(os.path.join(source, "build", options.preset))
        print(f"{what} of {commit}, from a fresh clone with no cache, -j{options.jobs}:")
        print(f"  {(user + system) / 60:.1f} CPU minutes ({user:.0f} s user, {system:.0f} s system)")
        print(f"  {wall / 60:.1f} minutes ({wall:.0f} s), {steps} steps")
        print(f"  load {load_before} before, {load_after} after")
        if left:
            sys.exit("Processes that the build left behind still ran a minute after it: their CPU is not counted, "
                     "and the figure is too small.")
    finally:
        if options.keep:
            print(f"  the clone is in {clone}")
        else:
            shutil.rmtree(clone, ignore_errors=True)


if __name__ == "__main__":
    main()
