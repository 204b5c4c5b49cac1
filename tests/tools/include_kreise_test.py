#!/usr/bin/env python3
"""Checks tools/include-kreise on a scratch copy of src/: the copy as it is
has no include cycle, and three files that include each other in a ring
(A -> B -> C -> A, no two of them both ways) are found and fail the tool.
Usage: include_kreise_test.py TOOL SRC-FOLDER
"""
import pathlib
import shutil
import subprocess
import sys
import tempfile

werkzeug, quelle = sys.argv[1], pathlib.Path(sys.argv[2])


def lauf(ordner):
    r = subprocess.run([sys.executable, werkzeug, str(ordner)], capture_output=True, text=True)
    return r.returncode, r.stdout


fehler = []
with tempfile.TemporaryDirectory(prefix="include-kreise-") as tmp:
    kopie = pathlib.Path(tmp) / "src"
    shutil.copytree(quelle, kopie)
    rc, text = lauf(kopie)
    if rc != 0 or text:
        fehler.append(f"the copy of src as it is: exit {rc}, output {text!r}, expected 0 and nothing")

    ring = kopie / "ring"
    ring.mkdir()
    for name, ziel in (("A", "B"), ("B", "C"), ("C", "A")):
        (ring / f"{name}.h").write_text(f'#pragma once\n#include "ring/{ziel}.h"\n')
    rc, text = lauf(kopie)
    if rc != 1 or "ring/A -> ring/B -> ring/C -> ring/A" not in text:
        fehler.append(f"a ring of three: exit {rc}, output {text!r}, expected 1 and the ring named")

for f in fehler:
    print(f, file=sys.stderr)
sys.exit(1 if fehler else 0)
