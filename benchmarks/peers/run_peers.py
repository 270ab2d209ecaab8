#!/usr/bin/python3
"""Sidaro side by side with its peers: the same workloads as whole processes.

For each workload both programs run as separate processes, several times,
alternating (sdro, peer, sdro, peer, ...), so that a slow phase of the machine
hits both alike. The CPU time of each process (user + system, from wait4) and
its wall time are recorded; the script prints the medians and the ratio
peer / sdro (above 1: sdro uses less). It never fails a build: a missing node
or npm only skips the peer.

Peers: astronomy-engine 2.1.19 and satellite.js 7.1.0 on node, fetched once
with npm into benchmarks/peers/.cache (git-ignored; PEERS_CACHE chooses
another folder).

Workloads:
  ephemeris   apparent places of the ten bodies at 10,000 instants each,
              one process per body: `sdro --ephemeris BODY --place Kassel`
              against astronomy-engine's Equator/Ecliptic/Horizon
  riseset     rise, transit and set of the Sun and the Moon for ten years at
              Kassel, one process per body: `sdro --riseset` against
              SearchRiseSet/SearchHourAngle
  eclipses    solar eclipses: every one of 1900-2100 with its global course
              (`sdro --eclipses solar`) against SearchGlobalSolarEclipse /
              NextGlobalSolarEclipse; and those seen at Kassel (51.3167 N,
              9.5 E) 2000-2100 with their local circumstances (`sdro
              --eclipses solar --filter visible --place`) against
              SearchLocalSolarEclipse / NextLocalSolarEclipse
  propagate   SGP4/SDP4 propagations of a near-Earth and a deep-space set,
              minutes 0..1440 in steps of one minute, measured inside each
              process (the model alone, no start-up or output):
              bench_sgp4's BM_PropagateNearEarth and BM_PropagateDeepSpace
              against satellite_js_propagate.mjs; CPU time per propagation

Usage: benchmarks/peers/run_peers.py [--sdro build/release/app/sdro]
           [--bench-sgp4 build/release/benchmarks/bench_sgp4]
           [--runs 5] [--only ephemeris|riseset|eclipses|propagate]
SPDX-License-Identifier: GPL-3.0-or-later
"""
import argparse
import json
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
PEER_PACKAGE = "astronomy-engine@2.1.19"
SATELLITE_PACKAGE = "satellite.js@7.1.0"
BODIES = ["sun", "moon", "mercury", "venus", "mars", "jupiter", "saturn", "uranus", "neptune", "pluto"]
KASSEL = (51.19, 9.30, 160.0)
# 10,000 instants every half day from 2020-01-01 0h UT (Pluto is computed
# up to 2100 only).
EPHEMERIS_JD_FIRST = 2458849.5
EPHEMERIS_STEP = 0.5
EPHEMERIS_ROWS = 10000
RISESET_YEARS = (2020, 2029)
ECLIPSE_GLOBAL_YEARS = (1900, 2100)
ECLIPSE_LOCAL_YEARS = (2000, 2100)
ECLIPSE_PLACE = (51.3167, 9.5, 160.0)


def jd_to_iso(jd):
    """Julian Date (Gregorian era) to YYYY-MM-DDTHH:MM:SSZ."""
    z = int(jd + 0.5)
    f = jd + 0.5 - z
    a = int((z - 1867216.25) / 36524.25)
    a = z + 1 + a - int(a / 4)
    b = a + 1524
    c = int((b - 122.1) / 365.25)
    d = int(365.25 * c)
    e = int((b - d) / 30.6001)
    day = b - d - int(30.6001 * e)
    month = e - 1 if e < 14 else e - 13
    year = c - 4716 if month > 2 else c - 4715
    seconds = round(f * 86400)
    return "%04d-%02d-%02dT%02d:%02d:%02dZ" % (year, month, day, seconds // 3600, seconds // 60 % 60,
                                             seconds % 60)


def peer_cache():
    return os.environ.get("PEERS_CACHE", os.path.join(HERE, ".cache"))


def fetch_package(spec, module, prefix):
    """Installs an npm package into `prefix` once; the path of its
    node_modules, or None when node or npm is missing or the fetch fails."""
    node, npm = shutil.which("node"), shutil.which("npm")
    if not node or not npm:
        print("node or npm not found: %s is skipped" % spec)
        return None
    modules = os.path.join(prefix, "node_modules")
    if not os.path.exists(os.path.join(modules, module, "package.json")):
        os.makedirs(prefix, exist_ok=True)
        print("fetching %s into %s" % (spec, prefix))
        r = subprocess.run([npm, "install", "--no-save", "--no-audit", "--no-fund", "--prefix", prefix, spec],
                           stdout=subprocess.DEVNULL)
        if r.returncode != 0 or not os.path.exists(os.path.join(modules, module, "package.json")):
            print("npm could not fetch %s: the peer is skipped" % spec)
            return None
    return modules


def fetch_peer():
    """astronomy-engine in the cache; node, or None when it is missing."""
    return shutil.which("node") if fetch_package(PEER_PACKAGE, "astronomy-engine", peer_cache()) else None


def fetch_satellite_peer():
    """satellite.js in a folder of its own in the cache (an npm install
    without a package file removes the packages it was not asked for)."""
    return fetch_package(SATELLITE_PACKAGE, "satellite.js", os.path.join(peer_cache(), "satellite.js"))


def measure(argv, env=None):
    """Runs argv to completion; returns (cpu seconds, wall seconds)."""
    start = time.monotonic()
    p = subprocess.Popen(argv, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, env=env)
    _, status, usage = os.wait4(p.pid, 0)
    wall = time.monotonic() - start
    p.returncode = os.waitstatus_to_exitcode(status)
    err = p.stderr.read().decode(errors="replace")
    p.stderr.close()
    if p.returncode != 0:
        raise RuntimeError("%s failed (%d): %s" % (" ".join(argv), p.returncode, err.strip()))
    return usage.ru_utime + usage.ru_stime, wall


def workloads(sdro, node, home):
    """Yields (workload, [(sdro argv, peer argv or None)]): one pair per process."""
    script = os.path.join(HERE, "astronomy_engine.js")
    lat, lon, height = KASSEL
    place = "%g,%g,%g" % KASSEL
    first = jd_to_iso(EPHEMERIS_JD_FIRST)
    last = jd_to_iso(EPHEMERIS_JD_FIRST + (EPHEMERIS_ROWS - 1) * EPHEMERIS_STEP)
    pairs = []
    for b in BODIES:
        mine = [sdro, "--ephemeris", b, "--from", first, "--to", last, "--step", str(EPHEMERIS_STEP),
                "--place", place]
        peer = [node, script, "ephemeris", b, str(EPHEMERIS_JD_FIRST), str(EPHEMERIS_STEP),
                str(EPHEMERIS_ROWS), str(lat), str(lon), str(height)] if node else None
        pairs.append((mine, peer))
    yield "ephemeris: 10 bodies x %d instants" % EPHEMERIS_ROWS, pairs
    pairs = []
    y0, y1 = RISESET_YEARS
    for b in ("sun", "moon"):
        mine = [sdro, "--riseset", b, "--from", "%d-01-01" % y0, "--to", "%d-12-31" % y1, "--place", place,
                "--ini", os.path.join(home, "sdro32.ini")]
        peer = [node, script, "riseset", b, str(y0), str(y1), str(lat), str(lon), str(height)] if node else None
        pairs.append((mine, peer))
    yield "riseset: Sun and Moon, %d-%d, Kassel" % RISESET_YEARS, pairs
    y0, y1 = ECLIPSE_GLOBAL_YEARS
    mine = [sdro, "--eclipses", "solar", "--from", "%d-01-01" % y0, "--to", "%d-12-31" % y1,
            "--ini", os.path.join(home, "sdro32.ini")]
    peer = [node, script, "solar-global", "-", str(y0), str(y1)] if node else None
    yield "eclipses: global solar eclipses %d-%d" % ECLIPSE_GLOBAL_YEARS, [(mine, peer)]
    y0, y1 = ECLIPSE_LOCAL_YEARS
    mine = [sdro, "--eclipses", "solar", "--from", "%d-01-01" % y0, "--to", "%d-12-31" % y1, "--filter", "visible",
            "--place", "%g,%g,%g" % ECLIPSE_PLACE, "--ini", os.path.join(home, "sdro32.ini")]
    peer = [node, script, "solar-local", "-", str(y0), str(y1)] + [str(v) for v in ECLIPSE_PLACE] if node else None
    yield "eclipses: local solar eclipses at Kassel %d-%d" % ECLIPSE_LOCAL_YEARS, [(mine, peer)]


def run(name, pairs, runs, env):
    """Alternates whole workloads of both sides; prints medians and ratios."""
    mine_cpu, mine_wall, peer_cpu, peer_wall = [], [], [], []
    for _ in range(runs):
        c = w = pc = pw = 0.0
        for mine, peer in pairs:
            dc, dw = measure(mine, env)
            c, w = c + dc, w + dw
            if peer:
                dc, dw = measure(peer, env)
                pc, pw = pc + dc, pw + dw
        mine_cpu.append(c)
        mine_wall.append(w)
        peer_cpu.append(pc)
        peer_wall.append(pw)
    m = statistics.median
    print("%s (%d runs, medians)" % (name, runs))
    print("  sdro              cpu %8.3f s   wall %8.3f s" % (m(mine_cpu), m(mine_wall)))
    if pairs[0][1]:
        print("  astronomy-engine  cpu %8.3f s   wall %8.3f s" % (m(peer_cpu), m(peer_wall)))
        print("  ratio astronomy-engine / sdro (cpu): %.2f  (%s)" %
              (m(peer_cpu) / m(mine_cpu), "sdro uses less" if m(peer_cpu) > m(mine_cpu) else "sdro uses more"))


def sdro_propagation_ns(bench):
    """bench_sgp4's CPU time per propagation, ns: {near, deep}."""
    out = subprocess.run([bench, "--benchmark_filter=BM_Propagate", "--benchmark_format=json",
                          "--benchmark_min_time=2"], capture_output=True, text=True, check=True).stdout
    times = {}
    for b in json.loads(out)["benchmarks"]:
        scale = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}[b.get("time_unit", "ns")]
        key = "near" if "NearEarth" in b["name"] else "deep"
        times[key] = b["cpu_time"] * scale
    return times


def peer_propagation_ns(node, modules):
    """satellite.js's process CPU time per propagation, ns: {near, deep}."""
    script = os.path.join(HERE, "satellite_js_propagate.mjs")
    out = subprocess.run([node, script], capture_output=True, text=True, check=True,
                         env=dict(os.environ, NODE_PATH=modules)).stdout
    times = {}
    for line in out.splitlines():
        m = re.match(r"(near|deep): .* ([0-9.]+) ns of process CPU time", line)
        if m:
            times[m.group(1)] = float(m.group(2))
    return times


def run_propagate(bench, runs):
    """Alternates the two benchmark processes; prints medians and ratios."""
    if not os.access(bench, os.X_OK):
        print("no benchmark at %s: build the target bench_sgp4 first" % bench)
        return
    modules = fetch_satellite_peer()
    node = shutil.which("node")
    mine, peer = {"near": [], "deep": []}, {"near": [], "deep": []}
    for _ in range(runs):
        for k, v in sdro_propagation_ns(bench).items():
            mine[k].append(v)
        if modules:
            for k, v in peer_propagation_ns(node, modules).items():
                peer[k].append(v)
    m = statistics.median
    print("propagate: SGP4 near-Earth (06251) and SDP4 deep-space (28129), minutes 0..1440 "
          "(%d runs, medians, CPU time per propagation)" % runs)
    for key, name in (("near", "near-Earth"), ("deep", "deep-space")):
        line = "  %-10s  sdro %8.0f ns (%6.0fk/s)" % (name, m(mine[key]), 1e6 / m(mine[key]))
        if peer[key]:
            line += "   satellite.js %8.0f ns (%6.0fk/s)   ratio satellite.js / sdro: %.2f" % (
                m(peer[key]), 1e6 / m(peer[key]), m(peer[key]) / m(mine[key]))
        print(line)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--sdro", default=os.path.join(ROOT, "build", "release", "app", "sdro"))
    ap.add_argument("--bench-sgp4", default=os.path.join(ROOT, "build", "release", "benchmarks", "bench_sgp4"))
    ap.add_argument("--runs", type=int, default=5)
    ap.add_argument("--only", choices=["ephemeris", "riseset", "eclipses", "propagate"])
    args = ap.parse_args()
    if args.only != "propagate":
        if not os.access(args.sdro, os.X_OK):
            print("no program at %s: build the target sdro first" % args.sdro)
        else:
            node = fetch_peer()
            with tempfile.TemporaryDirectory(prefix="sdro-peers-") as home:
                # A fresh home: no settings of the user's influence the program.
                env = dict(os.environ, HOME=home, QT_QPA_PLATFORM="offscreen")
                for name, pairs in workloads(args.sdro, node, home):
                    if args.only and not name.startswith(args.only):
                        continue
                    run(name, pairs, args.runs, env)
    if args.only in (None, "propagate"):
        run_propagate(args.bench_sgp4, args.runs)
    return 0


if __name__ == "__main__":
    sys.exit(main())
