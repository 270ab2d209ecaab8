"""The layering check finds an upward include and an upward link, and accepts
a tree that only looks down."""
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "check_layers.py")


def write(root, path, text):
    full = os.path.join(root, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        f.write(text)


def run(root):
    return subprocess.run([sys.executable, SCRIPT, root], capture_output=True, text=True)


class CheckLayersTest(unittest.TestCase):
    def tree(self):
        root = tempfile.mkdtemp()
        write(root, "astro/a.h", "#pragma once\n#include <vector>\n")
        write(root, "chart/c.cpp", '#include "astro/a.h"\n#include "state/s.h"\n')
        write(root, "engine/tests/t.cpp", '#include "engine/e.h"\n#include "testing/x.h"\n')
        write(root, "chart/CMakeLists.txt", "sdro_library(sdro_chart SOURCES c.cpp\n  DEPS sdro_astro Qt6::Gui)\n")
        return root

    def test_downward_uses_pass(self):
        result = run(self.tree())
        self.assertEqual(result.returncode, 0, result.stdout)

    def test_upward_include_and_link_fail(self):
        cases = [
            ("chart/d.cpp", '#include "engine/engine.h"\n', "chart/d.cpp:1: chart includes from engine"),
            ("places/p.cpp", '  #  include "catalog/x.h"\n', "places includes from catalog"),
            ("chart/e.cpp", '#include "testing/x.h"\n', "chart includes from testing"),
            ("state/CMakeLists.txt", "sdro_library(sdro_state SOURCES s.cpp DEPS sdro_chart)\n",
             "sdro_state links sdro_chart"),
        ]
        for path, text, expected in cases:
            with self.subTest(path=path):
                root = self.tree()
                write(root, path, text)
                result = run(root)
                self.assertEqual(result.returncode, 1)
                self.assertIn(expected, result.stdout)


if __name__ == "__main__":
    unittest.main()
