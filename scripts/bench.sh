#!/usr/bin/env bash
# Builds the benchmarks (build/) and prints one table: the drawing pass,
# MusicXML import and export next to the floor (expat parsing the same
# bytes with empty handlers), memory per note, the growth of hostile shapes
# per doubling, and start-up to first paint with and without
# FontBoundingBox.xml (the start-up probe timed with hyperfine, 2 warm-up and
# ORVANE_STARTUP_RUNS (10) runs, in a copy of the run directory).
# Every figure of orvane-bench is the median of ORVANE_BENCH_REPETITIONS (5)
# repetitions of the process's CPU time (the machine may be shared, which
# stretches wall-clock times but not CPU times); every ratio comes from one
# run. Raw results stay in build/bench/results/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh >/dev/null
command -v hyperfine >/dev/null || { echo "hyperfine is missing (scripts/setup.sh installs it)"; exit 1; }
BUILD_DIR=build bash scripts/build.sh -DORVANE_BENCH=ON >/dev/null
results=$PWD/build/bench/results
mkdir -p "$results"
runs=${ORVANE_STARTUP_RUNS:-10}
repetitions=${ORVANE_BENCH_REPETITIONS:-5}

# The XML shapes run in a process of their own: their megabyte texts land
# wherever the heap has room, and after the import rows the same rows read
# up to twice as slow at one size and not the next.
bench() { # OUT FILTER
  scripts/with-display.sh build/bench/orvane-bench --benchmark_filter="$2" \
    --benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true \
    --benchmark_out="$results/$1" --benchmark_out_format=json >/dev/null
}
bench bench.json 'BM_DrawPass|AndDraw|BM_ExpatParse|BM_Import|BM_Export|BM_MemoryPerNote'
bench shapes.json 'BM_XmlShape|BM_ExpatShape'
bench growth.json 'BM_ManyParts|BM_PartChooser|BM_Accidentals|BM_CombiningMarks|BM_TieStartsNeverStopped|BM_TiesStoppedLate|BM_PaperSize'

startup() {
  local dir; dir=$(mktemp -d)
  cp -r build/run/. "$dir/"
  rm -f "$dir/FontBoundingBox.xml"
  local probe=$PWD/build/bench/orvane-startup-probe
  ( cd "$dir" && "$probe" ) # writes FontBoundingBox.xml, as a first start does
  ( cd "$dir" && hyperfine -N --style none --warmup 2 --runs "$runs" --export-json "$results/startup-with.json" \
      "$probe" >/dev/null )
  ( cd "$dir" && hyperfine -N --style none --warmup 2 --runs "$runs" --export-json "$results/startup-without.json" \
      --prepare "rm -f $dir/FontBoundingBox.xml" "$probe" >/dev/null )
  rm -rf "$dir"
}
export -f startup; export runs results
scripts/with-display.sh bash -c startup

# The window's repaint after wheel notches and scrollbar line steps on a
# 2,000-measure score, three runs of the probe (each the median of its 25
# steps of each kind); wall-clock times, and the paint handler's CPU time.
( cd build/run && for _ in 1 2 3; do ../../scripts/with-display.sh ../bench/orvane-paint-probe 2>/dev/null || true; done ) \
  > "$results/paint.txt"

python3 - "$results" <<'PY'
import json, re, sys
results = sys.argv[1]
bench = [b for f in ("bench.json", "shapes.json", "growth.json") for b in json.load(open(f"{results}/{f}"))["benchmarks"]]
# Median of the repetitions' CPU time, in milliseconds, by "name/arg" (a
# row's own minimum time, "/min_time:1.000", is left out of its name).
median = {re.sub(r"/min_time:[0-9.]+", "", b["run_name"]): b for b in bench if b.get("aggregate_name") == "median"}
def ms(name):
    b = median.get(name)
    if not b:
        return None
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b["time_unit"]]
    return b["cpu_time"] * scale
rows = []
def row(what, size, value, unit, target, ok):
    verdict = "" if ok is None else ("ok" if ok else "OVER")
    text = "n/a" if value is None else f"{value:.1f} {unit}"
    rows.append((what, size, text, target, verdict))
for m in (250, 1000, 2000, 4000):
    t = ms(f"BM_DrawPass/{m}")
    row("drawing pass", f"{m} measures", t, "ms", "<= 16 ms" if m == 2000 else "",
        (t <= 16) if (m == 2000 and t is not None) else None)
# One command through the command processor and the repaint after it; the
# growth from 1,000 to 4,000 measures shows how linear it is (4x at most).
for name, what in (("BM_EditAndDraw", "write a note + draw"), ("BM_EraseAndDraw", "erase + draw"),
                   ("BM_SelectAllAndDraw", "select all + draw")):
    for m in (1000, 2000, 4000):
        t, first = ms(f"{name}/{m}"), ms(f"{name}/1000")
        growth = f" ({t / first:.1f}x of 1000)" if m == 4000 and t is not None and first else ""
        row(what + growth, f"{m} measures", t, "ms", "<= 16 ms" if m == 4000 else "",
            (t <= 16) if (m == 4000 and t is not None) else None)
for n in (1000, 10000, 50000):
    floor = ms(f"BM_ExpatParse/{n}")
    parsed = median.get(f"BM_ExpatParse/{n}", {}).get("bytes")
    size = f" ({parsed / 1e6:.1f} MB)" if parsed else ""
    row(f"floor: expat parse{size}", f"{n} notes", floor, "ms", "", None)
    for op, what, limit in (("BM_Import", "import", 3), ("BM_Export", "export", 2)):
        t = ms(f"{op}/{n}")
        # The export's floor is that of the bytes it writes: say so when
        # they are not the bytes parsed.
        written = median.get(f"{op}/{n}", {}).get("bytes")
        other = f", wrote {written / 1e6:.1f} MB" if written and parsed and written != parsed else ""
        ratio = f" ({t / floor:.2f}x floor{other})" if t is not None and floor else ""
        checked = n in (10000, 50000)
        row(f"{what}{ratio}", f"{n} notes", t, "ms", f"<= {limit}x floor" if checked else "",
            (t <= limit * floor) if checked and t is not None and floor else None)
for m in (250, 2500):
    b = median.get(f"BM_MemoryPerNote/{m}")
    per = b["bytes_per_note"] if b else None
    size = f"{int(b['notes'])} notes" if b else f"{m} measures"
    row("memory per note", size, per, "bytes", "", None)
# Hostile shapes for the XML loader: time per doubling of the input, and
# bare expat on the same bytes (its own share and growth, no target).
for shape, label in enumerate(("one text node", "one attribute value", "many attributes", "one CDATA section",
                                "many element names")):
    for name, what, target in (("BM_XmlShape", "XML loader", True), ("BM_ExpatShape", "bare expat", False)):
        for mb in (1, 2, 4):
            t = ms(f"{name}/shape:{shape}/MB:{mb}")
            half = ms(f"{name}/shape:{shape}/MB:{mb // 2}") if mb > 1 else None
            growth = f" (x{t / half:.2f} per doubling)" if t is not None and half else ""
            checked = target and half is not None
            row(f"{what}, {label}{growth}", f"{mb} MB", t, "ms", "<= x2.3 per doubling" if checked else "",
                (t <= 2.3 * half) if checked and t is not None else None)
# Inputs shaped to grow faster than they are long (bench/HostileGrowthBench.cpp):
# at most x2 per doubling.
for name, what, unit, sizes in (("BM_ManyParts", "parts read and part 1 imported", "parts", (10000, 20000, 40000, 80000)),
                                ("BM_PartChooser", "part chooser filled", "choices", (2500, 5000, 10000, 20000)),
                                ("BM_Accidentals", "accidentals recomputed + drawn", "notes", (5000, 10000, 20000)),
                                ("BM_CombiningMarks", "title of combining marks read + drawn", "marks",
                                 (12500, 25000, 50000, 100000)),
                                ("BM_TieStartsNeverStopped", "ties never stopped, two passes", "measures",
                                 (1000, 2000, 4000, 8000)),
                                ("BM_TiesStoppedLate", "ties stopped late, two passes", "measures",
                                 (1000, 2000, 4000, 8000)),
                                ("BM_PaperSize", "400 measures laid out + drawn on square paper", "mm",
                                 (313, 625, 1250, 2500, 5000))):
    for i, n in enumerate(sizes):
        t = ms(f"{name}/{n}")
        half = ms(f"{name}/{sizes[i - 1]}") if i > 0 else None
        growth = f" (x{t / half:.2f} per doubling)" if t is not None and half else ""
        checked = half is not None
        row(what + growth, f"{n} {unit}", t, "ms", "<= x2 per doubling" if checked else "",
            (t <= 2 * half) if checked and t is not None else None)
# What the renderer keeps between passes, per measure: flat (x1.2 per
# doubling at most) when the kept lines are linear in the score.
for name, what in (("BM_TieStartsNeverStopped", "kept per measure, ties never stopped"),
                   ("BM_TiesStoppedLate", "kept per measure, ties stopped late")):
    sizes = (1000, 2000, 4000, 8000)
    for i, n in enumerate(sizes):
        b = median.get(f"{name}/{n}")
        kept = b.get("bytes_per_measure") if b else None
        half = median.get(f"{name}/{sizes[i - 1]}", {}).get("bytes_per_measure") if i > 0 else None
        growth = f" (x{kept / half:.2f} per doubling)" if kept is not None and half else ""
        checked = half is not None
        row(what + growth, f"{n} measures", kept, "bytes", "<= x1.2 per doubling" if checked else "",
            (kept <= 1.2 * half) if checked and kept is not None else None)
for label, name, target in (("start-up to first paint, metrics file present", "with", 300),
                            ("start-up to first paint, no metrics file", "without", None)):
    r = json.load(open(f"{results}/startup-{name}.json"))["results"][0]
    t = r["median"] * 1000
    row(label + f" (sd {r['stddev'] * 1000:.0f} ms)", f"{len(r['times'])} runs", t, "ms",
        f"<= {target} ms" if target else "", (t <= target) if target else None)
# Paint probe: "wheel|line|paint MEDIAN MAX" per run; the median of the
# runs' medians and the largest maximum.
probe = {}
for line in open(f"{results}/paint.txt"):
    fields = line.split()
    if len(fields) == 3 and fields[0] in ("wheel", "line", "paint", "paint-cpu"):
        probe.setdefault(fields[0], []).append((float(fields[1]), float(fields[2])))
for key, what, target in (("wheel", "wheel notch, event to end of its paint", 33),
                          ("line", "scrollbar line step, event to end of its paint", None),
                          ("paint", "canvas paint handler", None),
                          ("paint-cpu", "canvas paint handler, CPU time", None)):
    runs = probe.get(key, [])
    medians = sorted(m for m, _ in runs)
    value = medians[len(medians) // 2] if medians else None
    worst = f" (max {max(x for _, x in runs):.0f} ms)" if runs else ""
    row(what + worst, "2000 measures", value, "ms", f"<= {target} ms" if target else "",
        (value <= target) if target and value is not None else None)
widths = [max(len(r[i]) for r in rows + [("what", "size", "median", "target", "")]) for i in range(5)]
def line(cells):
    print("| " + " | ".join(c.ljust(w) for c, w in zip(cells, widths)) + " |")
line(("what", "size", "median", "target", ""))
print("|" + "|".join("-" * (w + 2) for w in widths) + "|")
for r in rows:
    line(r)
PY
