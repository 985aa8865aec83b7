#!/usr/bin/env python3
"""Lists the library sources the fuzz targets can reach, so that the fuzz tree compiles those alone.

A fuzz target links a handful of the game's parsers, and the linker takes from the static libraries
only the objects those need: most of the game library is compiled, instrumented, and never linked.
The reach follows the project's includes from each target, and from a header to the sources that
implement it: its namesake (`Foo.h`, `Foo.cpp`), the sources named after it that include it
(`FooQueries.cpp`), and the sources beside it that have no header of their own and include it (one
file implementing several small headers). That is wider than what the linker takes, never narrower
in practice; a symbol that escapes it fails the fuzz tree's link, which names it.

usage: fuzz_reach.py SOURCE_ROOT OUTPUT START...
  OUTPUT gets one reached source under SOURCE_ROOT/src per line.
"""

import glob
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)


def main():
    root, output, start = sys.argv[1], sys.argv[2], sys.argv[3:]
    # The folders the fuzz targets and the libraries name their includes from.
    roots = [os.path.join(root, d) for d in ("src", "tests", "fuzz", "tools/gameserver")]
    includes = {}

    def included(path):
        if path not in includes:
            with open(path, encoding="utf-8", errors="replace") as f:
                names = INCLUDE.findall(f.read())
            found = []
            for name in names:
                for base in [os.path.dirname(path)] + roots:
                    candidate = os.path.normpath(os.path.join(base, name))
                    if os.path.isfile(candidate):
                        found.append(candidate)
                        break
            includes[path] = found
        return includes[path]

    def implementations(header):
        stem = header[:-2]
        folder = os.path.dirname(header)
        found = [stem + ".cpp"] if os.path.isfile(stem + ".cpp") else []
        for source in glob.glob(os.path.join(folder, "*.cpp")):
            if source in found:
                continue
            own_header = os.path.isfile(source[:-4] + ".h")
            named_after = os.path.basename(source).startswith(os.path.basename(stem))
            if (named_after or not own_header) and header in included(source):
                found.append(source)
        return found

    seen, todo, reached = set(), [os.path.abspath(p) for p in start], set()
    while todo:
        path = todo.pop()
        if path in seen:
            continue
        seen.add(path)
        todo.extend(included(path))
        if path.endswith(".h"):
            for source in implementations(path):
                reached.add(source)
                todo.append(source)
    src = os.path.join(root, "src") + os.sep
    with open(output, "w", encoding="utf-8") as f:
        f.writelines(p + "\n" for p in sorted(reached) if p.startswith(src))


if __name__ == "__main__":
    main()
