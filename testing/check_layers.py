#!/usr/bin/env python3
"""Fails when a folder includes from, or a library links to, a layer above it.

The layers, from the bottom (ARCHITECTURE.md draws the same picture). Folders
on one rank do not use each other. Tests of a folder follow the folder's rank
and may use the shared test support (testing/); tools, benchmarks and
testing/ stand above everything.
    python3 testing/check_layers.py [SOURCE_ROOT]
"""
import os
import re
import sys

RANKS = {
    "libs": 0,
    "astro": 1,
    "ephem": 2, "catalog": 2, "elements": 2, "satellites": 2, "places": 2,
    "events": 3,
    "state": 4,
    "chart": 5,
    "engine": 6,
    "cli": 7,
    "app": 8,
}
TOP = {"tools", "benchmarks", "testing"}
TARGETS = {"sdro_" + name: name for name in RANKS if name != "libs"}
TARGETS.update({"plantheoc": "libs", "plantheod": "libs", "lunatheo": "libs"})

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"/]+)/')
LIBRARY = re.compile(r"sdro_library\(\s*(\w+)(.*?)\)", re.S)


def may_use(user, used, in_tests):
    if user in TOP or user == used:
        return True
    if used in TOP:
        return in_tests and used == "testing"
    if used not in RANKS:
        return True  # a system or third-party header
    return RANKS[used] < RANKS[user]


def include_faults(root):
    faults = []
    for folder in sorted(set(RANKS) | TOP):
        base = os.path.join(root, folder)
        for dirpath, _, files in os.walk(base):
            in_tests = "tests" in dirpath[len(base):].split(os.sep)
            for name in files:
                if not name.endswith((".h", ".hpp", ".cpp", ".c")):
                    continue
                path = os.path.join(dirpath, name)
                with open(path, encoding="utf-8", errors="replace") as f:
                    for number, line in enumerate(f, 1):
                        m = INCLUDE.match(line)
                        if m and not may_use(folder, m.group(1), in_tests):
                            rel = os.path.relpath(path, root)
                            faults.append(f"{rel}:{number}: {folder} includes from {m.group(1)}")
    return faults


def link_faults(root):
    faults = []
    for folder in sorted(RANKS):
        cmake = os.path.join(root, folder, "CMakeLists.txt")
        if not os.path.exists(cmake):
            continue
        with open(cmake, encoding="utf-8") as f:
            text = f.read()
        for name, body in LIBRARY.findall(text):
            deps = body.split("DEPS", 1)[1].split() if "DEPS" in body else []
            for dep in deps:
                used = TARGETS.get(dep)
                if used and not may_use(folder, used, False):
                    faults.append(f"{folder}/CMakeLists.txt: {name} links {dep} ({used})")
    return faults


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    faults = include_faults(root) + link_faults(root)
    for fault in faults:
        print(fault)
    print(f"{len(faults)} upward uses" if faults else "layers: no upward use")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
