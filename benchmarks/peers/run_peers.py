#!/usr/bin/python3
"""Sidaro side by side with its peers: the same workloads as whole processes.

For each workload both programs run as separate processes, several times,
alternating (sdro, peer, sdro, peer, ...), so that a slow phase of the machine
hits both alike. The CPU time of each process (user + system, from wait4) and
its wall time are recorded; the script prints the medians and the ratio
peer / sdro (above 1: sdro uses less). It never fails a build: a missing node
or npm only skips the peer.

Peer: astronomy-engine 2.1.19 on node, fetched once with npm into
benchmarks/peers/.cache (git-ignored; PEERS_CACHE chooses another folder).

Workloads:
  ephemeris   apparent places of the ten bodies at 10,000 instants each,
              one process per body: `sdro --ephemeris BODY --place Kassel`
              against astronomy-engine's Equator/Ecliptic/Horizon
  riseset     rise, transit and set of the Sun and the Moon for ten years at
              Kassel, one process per body: `sdro --riseset` against
              SearchRiseSet/SearchHourAngle

Usage: benchmarks/peers/run_peers.py [--sdro build/release/app/sdro]
           [--runs 5] [--only ephemeris|riseset]
SPDX-License-Identifier: GPL-3.0-or-later
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
PEER_PACKAGE = "astronomy-engine@2.1.19"
BODIES = ["sun", "moon", "mercury", "venus", "mars", "jupiter", "saturn", "uranus", "neptune", "pluto"]
KASSEL = (51.19, 9.30, 160.0)
# 10,000 instants every half day from 2020-01-01 0h UT (Pluto is computed
# up to 2100 only).
EPHEMERIS_JD_FIRST = 2458849.5
EPHEMERIS_STEP = 0.5
EPHEMERIS_ROWS = 10000
RISESET_YEARS = (2020, 2029)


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


def fetch_peer():
    """Installs the peer into the cache once; None when node or npm is missing."""
    node, npm = shutil.which("node"), shutil.which("npm")
    if not node or not npm:
        print("node or npm not found: the peer is skipped")
        return None
    cache = peer_cache()
    package = os.path.join(cache, "node_modules", "astronomy-engine", "package.json")
    if not os.path.exists(package):
        os.makedirs(cache, exist_ok=True)
        print("fetching %s into %s" % (PEER_PACKAGE, cache))
        r = subprocess.run([npm, "install", "--no-save", "--no-audit", "--no-fund", "--prefix", cache,
                            PEER_PACKAGE], stdout=subprocess.DEVNULL)
        if r.returncode != 0 or not os.path.exists(package):
            print("npm could not fetch %s: the peer is skipped" % PEER_PACKAGE)
            return None
    return node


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


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--sdro", default=os.path.join(ROOT, "build", "release", "app", "sdro"))
    ap.add_argument("--runs", type=int, default=5)
    ap.add_argument("--only", choices=["ephemeris", "riseset"])
    args = ap.parse_args()
    if not os.access(args.sdro, os.X_OK):
        print("no program at %s: build the target sdro first" % args.sdro)
        return 0
    node = fetch_peer()
    with tempfile.TemporaryDirectory(prefix="sdro-peers-") as home:
        # A fresh home: no settings of the user's influence the program.
        env = dict(os.environ, HOME=home, QT_QPA_PLATFORM="offscreen")
        for name, pairs in workloads(args.sdro, node, home):
            if args.only and not name.startswith(args.only):
                continue
            run(name, pairs, args.runs, env)
    return 0


if __name__ == "__main__":
    sys.exit(main())
