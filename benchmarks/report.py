"""Runs benchmark programs one after another and prints all their figures as one list.

    report.py PROGRAM... [-- ARGUMENT...]

The arguments after -- go to every program, e.g. --benchmark_filter=Frame. Exits non-zero when a program or one of its benchmarks fails, after
the others have run.
"""

import json
import os
import subprocess
import sys
import tempfile

UNITS = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}


def milliseconds(entry, key):
    return entry[key] * UNITS[entry.get("time_unit", "ns")]


def figure(value):
    return f"{value:.4g}" if isinstance(value, float) else str(value)


def rows_of(program, arguments, failures):
    """The program's figures as rows. A benchmark that reports an error shows it in its row, and counts as a failure."""
    with tempfile.NamedTemporaryFile(suffix=".json") as output:
        run = subprocess.run([program, f"--benchmark_out={output.name}", "--benchmark_out_format=json", *arguments],
                             stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, errors="replace")
        if run.returncode != 0:
            raise RuntimeError(f"{os.path.basename(program)} failed with code {run.returncode}:\n{run.stderr}")
        results = json.load(open(output.name))
    known = {"name", "family_index", "per_family_instance_index", "run_name", "run_type", "repetitions",
             "repetition_index", "threads", "iterations", "real_time", "cpu_time", "time_unit", "label",
             "aggregate_name", "aggregate_unit", "error_occurred", "error_message"}
    for entry in results["benchmarks"]:
        if entry.get("error_occurred"):
            failures.append(f"{os.path.basename(program)}: {entry['name']}: {entry.get('error_message')}")
            yield [os.path.basename(program), entry["name"], "", "", "", f"error: {entry.get('error_message')}"]
            continue
        extras = [entry["label"]] if entry.get("label") else []
        extras += [f"{key} {figure(value)}" for key, value in entry.items() if key not in known]
        yield [os.path.basename(program), entry["name"], f"{milliseconds(entry, 'real_time'):.4f}",
               f"{milliseconds(entry, 'cpu_time'):.4f}", str(entry["iterations"]), ", ".join(extras)]


def main():
    arguments = sys.argv[1:]
    programs, extra = (arguments[:arguments.index("--")], arguments[arguments.index("--") + 1:]) \
        if "--" in arguments else (arguments, [])
    header = ["program", "benchmark", "real ms", "cpu ms", "iterations", "figures"]
    rows, failures = [], []
    for program in programs:
        print(f"Running {os.path.basename(program)}", file=sys.stderr, flush=True)
        try:
            rows += list(rows_of(program, extra, failures))
        except RuntimeError as failure:
            failures.append(str(failure))
    widths = [max(len(row[column]) for row in [header, *rows]) for column in range(len(header) - 1)]
    for row in [header, *rows]:
        cells = [cell.rjust(width) if 2 <= column <= 4 else cell.ljust(width)
                 for column, (cell, width) in enumerate(zip(row, widths))]
        print("  ".join(cells + [row[-1]]).rstrip())
    for failure in failures:
        print(failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
