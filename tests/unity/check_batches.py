"""Runs cmake/unity_groups.py on the small tree beside this file and checks its batches: files
with the same local name apart, a file leaking a directive last in its batch, a relative namespace
name kept from a nearer namespace a neighbour brings in, and the rest batched together."""

import os
import subprocess
import sys
import tempfile

here = os.path.dirname(os.path.abspath(__file__))
script = sys.argv[1]
tree = os.path.join(here, "tree")
files = sorted(os.path.join(dp, f) for dp, _, fs in os.walk(tree) for f in fs if f.endswith(".cpp"))
with tempfile.TemporaryDirectory() as tmp:
    listing = os.path.join(tmp, "sources.txt")
    out = os.path.join(tmp, "batches.txt")
    with open(listing, "w", encoding="utf-8") as f:
        f.writelines(f"t\t{p}\n" for p in files)
    subprocess.run([sys.executable, script, "8", listing, out], check=True)
    with open(out, encoding="utf-8") as f:
        rows = [line.rstrip("\n").split("\t") for line in f]

group = {os.path.relpath(p, tree): g for _, g, p in rows}
order = [os.path.relpath(p, tree) for _, _, p in rows]
print(sorted(group.items()))
faults = []


def apart(x, y, why):
    if x in group and y in group and group[x] == group[y]:
        faults.append(f"{x} and {y} share a batch: {why}")


apart("a/One.cpp", "a/Two.cpp", "both declare a local helper()")
apart("a/Five.cpp", "a/Four.cpp", "Five's local save() meets the save() Four's header declares")
apart("b/Near.cpp", "b/Ref.cpp", "Near brings in game::b::managers, a nearer managers:: for Ref")
three = group.get("a/Using.cpp")
if three is not None and any(group[p] == three and order.index(p) > order.index("a/Using.cpp") for p in order):
    faults.append("a file follows a/Using.cpp, whose using-directive would reach it")
if group.get("a/One.cpp") is None or group.get("a/One.cpp") != group.get("a/Five.cpp"):
    faults.append("a/One.cpp and a/Five.cpp share no name and should share a batch")
if group.get("a/Two.cpp") is None or group.get("a/Two.cpp") != group.get("a/Four.cpp"):
    faults.append("a/Two.cpp and a/Four.cpp share no name and should share a batch")
for fault in faults:
    print(fault)
sys.exit(1 if faults else 0)
