#!/usr/bin/python3
"""Results of the theory libraries as they stand, kept so that a faster
evaluation can be proven to change nothing beyond rounding.

Calls every computing export of plantheod, plantheoc and lunatheo of a
build tree (through ctypes) at instants over the program's whole range
(-67 to +80 Julian centuries from J2000.0, denser over 1900-2100) with the
complete series and with precision 8, and writes
libs/tests/data/theory_regression.csv: export, T (centuries; for ELP82B the
JD), precision and the six outputs (unused ones 0).

    /usr/bin/python3 tools/libs/make_regression_fixture.py build/release
"""
import ctypes
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
D = ["vsopmerkur_hel", "vsopsun_l", "vsopmars_hel", "vsopjupiter_hel", "vsopvenus_hel", "vsopsaturn_hel",
     "vsopuranus_hel", "vsopneptun_hel"]
C = ["vsopcsun", "vsop_c_jup", "vsop_c_mar", "vsop_c_mer", "vsop_c_nep", "vsop_c_sat", "vsop_c_ura", "vsop_c_ven"]


def instants():
    # 1900-2100 at an irrational step, then the whole range more coarsely.
    near = [-1.0 + 2.0 * ((k * 0.6180339887498949) % 1.0) for k in range(1, 25)]
    far = [-67.0 + 147.0 * ((k * 0.7548776662466927) % 1.0) for k in range(1, 13)]
    return [round(t, 9) for t in near + far]


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build", "release")
    d = ctypes.CDLL(os.path.join(build, "libs", "libplantheod.so"))
    c = ctypes.CDLL(os.path.join(build, "libs", "libplantheoc.so"))
    m = ctypes.CDLL(os.path.join(build, "libs", "lunatheo", "liblunatheo.so"))
    if d.ping() != 112 or c.ping_c() != 113 or m.ping_elp() != 17:
        sys.exit("the build carries placeholder libraries")
    out = ["# the theory libraries before the vectorised series; tools/libs/make_regression_fixture.py",
           "export,t,precision,v1,v2,v3,v4,v5,v6"]
    v = [ctypes.c_double() for _ in range(6)]
    dbl = ctypes.c_double
    for t in instants():
        for precision in (-1.0, 8.0):
            for name in D:
                getattr(d, name)(dbl(t), *[ctypes.byref(x) for x in v[:3]], dbl(precision))
                out.append("%s,%r,%g,%r,%r,%r,0,0,0" % (name, t, precision, v[0].value, v[1].value, v[2].value))
            for name in C:
                getattr(c, name)(dbl(t), *[ctypes.byref(x) for x in v], dbl(precision))
                out.append("%s,%r,%g,%s" % (name, t, precision, ",".join(repr(x.value) for x in v)))
            jd = 2451545.0 + 36525.0 * t
            m.ELP82B(dbl(jd), *[ctypes.byref(x) for x in v[:3]], dbl(precision))
            out.append("ELP82B,%r,%g,%r,%r,%r,0,0,0" % (jd, precision, v[0].value, v[1].value, v[2].value))
    path = os.path.join(ROOT, "libs", "tests", "data", "theory_regression.csv")
    with open(path, "w") as f:
        f.write("\n".join(out) + "\n")
    print("wrote %d rows to %s" % (len(out) - 2, path))


if __name__ == "__main__":
    main()
