#!/usr/bin/python3
"""Writes the element-file fixtures of elements/tests/data: lines laid out by
the published column descriptions of the Minor Planet Center (MPCORB and
the one-line comet elements of CometEls.txt) and of Lowell Observatory's
ASTORB, filled with published elements (MPCORB of 2023 June, CometEls of
2020 and 2024, ASTORB of 2005 November).

Run: /usr/bin/python3 tools/elements/make_format_fixtures.py
"""
import pathlib

OUT = pathlib.Path(__file__).resolve().parents[2] / "elements" / "tests" / "data"


def mpcorb(des, h, g, epoch, m, w, node, i, e, n, a, name):
    s = (f"{des:<7} {h:5.2f} {g:5.2f} {epoch:5} {m:9.5f}  {w:9.5f}  {node:9.5f}  {i:9.5f}  "
         f"{e:9.7f} {n:11.8f} {a:11.7f}")
    s = s.ljust(105) + "0 MPO752723  7330 125 1801-2023 0.65 M-v 30k MPCLINUX   0000"
    return s.ljust(166) + f"{name:<28}" + "20230611"


def comet(number, packed, y, m, d, q, e, w, node, i, epoch, h, g, name, ref):
    head = (number.rjust(4) + packed).ljust(14)
    return (f"{head}{y:4d} {m:02d} {d:7.4f} {q:9.6f}  {e:8.6f}  {w:8.4f}  {node:8.4f}  {i:8.4f}  "
            f"{epoch:8}  {h:4.1f} {g:4.1f}  {name:<56}{ref}")


def astorb(number, name, computer, h, g, epoch, m, w, node, i, e, a):
    # A6,1X,A18,1X,A15,1X,F5.2,1X,F5.2,1X,F4.2,1X,F5.1,1X,A4,1X,6I4,1X,2I5,1X,I4,2I2.2,1X,
    # 3(F10.6,1X),F9.6,1X,F10.8,1X,F12.8,…
    codes = "".join(f"{0:4d}" for _ in range(6))
    return (f"{number:6d} {name:<18} {computer:<15} {h:5.2f} {g:5.2f} {0.72:4.2f} {848.4:5.1f} {'G?':<4} "
            f"{codes} {56959:5d}{4750:5d} {epoch} {m:10.6f} {w:10.6f} {node:10.6f} {i:9.6f} {e:10.8f} {a:12.8f} "
            "20051126 2.5E-02  1.7E-04 20051126 2.4E-02 20060203 2.4E-02 20060203 2.4E-02 20060203")


def main():
    lines = ["MINOR PLANET CENTER ORBIT DATABASE (MPCORB)", "",
             "Des'n     H     G   Epoch     M        Peri.      Node       Incl.       e            n"
             "           a        Reference #Obs #Opp    Arc    rms  Perts   Computer",
             "-" * 160,
             mpcorb("00001", 3.34, 0.15, "K239D", 60.07881, 73.42179, 80.25496, 10.58688, 0.0789126,
                    0.21411523, 2.7672015, "(1) Ceres"),
             mpcorb("00004", 3.25, 0.32, "K239D", 85.44220, 151.53712, 103.70844, 7.14394, 0.0894098,
                    0.27157986, 2.3612210, "(4) Vesta"),
             "",
             mpcorb("A0345", 14.2, 0.15, "K0232", 12.34567, 200.12345, 30.54321, 5.43210, 0.1234567,
                    0.25, 2.52, "(100345) 2002 CQ45"),
             "this line is damaged"]
    (OUT / "mpcorb_sample.txt").write_bytes(("\n".join(lines) + "\n").encode())
    comets = [comet("0001P", "", 2061, 7, 28.8870, 0.583184, 0.967927, 112.2467, 59.4532, 162.1895, "20240501",
                    4.0, 6.0, "1P/Halley", "98, 883"),
              comet("", "CK20F030", 2020, 7, 3.6788, 0.294654, 0.999176, 37.2778, 61.0107, 128.9376,
                    "20200723", 12.0, 3.2, "C/2020 F3 (NEOWISE)", "MPEC 2020-P16"),
              comet("", "CK19Y04A", 2020, 5, 31.0169, 0.252926, 1.000977, 177.4109, 120.5661, 45.3854, "",
                    8.4, 4.0, "C/2019 Y4-A (ATLAS)", "MPEC 2020-H12")]
    (OUT / "CometEls_sample.txt").write_bytes(("\n".join(comets) + "\n").encode())
    rows = [astorb(1, "Ceres", "E. Bowell", 3.34, 0.12, 20051126, 80.477333, 73.984495, 80.398870,
                   10.583154, 0.0791152, 2.76626450),
            astorb(4, "Vesta", "E. Bowell", 3.20, 0.32, 20051126, 258.816080, 149.947710, 103.914790,
                   7.134050, 0.0889058, 2.36144470)]
    # Line feeds only: the reader goes by lines, not by 266-byte records.
    (OUT / "astorb_sample.dat").write_bytes(("\n".join(rows) + "\n").encode())


if __name__ == "__main__":
    main()
