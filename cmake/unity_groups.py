#!/usr/bin/env python3
"""Sorts a target's sources into unity batches whose files share no file-local name.

A unity build compiles several sources as one file, so two helpers of the same name in two
anonymous namespaces (or two file-static functions, or two namespace-scope constants) collide, and
a `using namespace` or a `#define` in one file reaches the files after it. Rather than renaming the
helpers, the batches are chosen so that no two files in one batch declare the same file-local name,
and a file that leaks a directive or a macro ends its batch. A relative name such as `managers::Foo`
means the innermost namespace `managers` the file can see; in a batch it can see the namespaces the
files before it included too, so a file joins a batch only if none of them is a nearer `managers`
than its own includes give it. The scan is textual and errs on the side of a conflict: a name that
may be file-local counts as one.

usage: unity_groups.py BATCH_SIZE SOURCE_LIST OUTPUT
  SOURCE_LIST holds one "TARGET<TAB>PATH" line per source; OUTPUT gets one "TARGET<TAB>GROUP<TAB>PATH"
  line per batched source (a source left out is compiled alone).
"""

import os
import re
import sys

KEYWORDS = {
    "alignas", "alignof", "auto", "bool", "char", "const", "constexpr", "consteval", "constinit",
    "decltype", "double", "enum", "explicit", "extern", "float", "friend", "inline", "int", "long",
    "noexcept", "operator", "return", "short", "signed", "sizeof", "static", "static_assert",
    "struct", "class", "template", "thread_local", "typename", "union", "unsigned", "using", "void",
    "volatile", "namespace", "if", "for", "while", "switch", "mutable", "virtual", "override", "final",
    "requires", "concept", "size_t", "uint8_t", "uint16_t", "uint32_t", "uint64_t", "int8_t",
    "int16_t", "int32_t", "int64_t", "std",
}


LEXEMES = re.compile(r"""//[^\n]*|/\*.*?\*/|\bR"([^(\s"]{0,16})\(.*?\)\1"|"(?:\\.|[^"\\\n])*"|'(?:\\.|[^'\\\n])*'""",
                     re.S)


def strip_comments_and_literals(text):
    """The text with its comments blanked and its string and character literals emptied."""
    return LEXEMES.sub(lambda m: " " if m.group(0)[0] == "/" else '""', text)


def declared_name(decl):
    """The name a namespace-scope declaration introduces, or None."""
    decl = re.sub(r"\[\[.*?\]\]", " ", decl)
    decl = re.sub(r"^\s*template\s*<[^;{]*?>\s*(?=[A-Za-z_])", " ", decl)
    m = re.match(r"\s*(?:using|namespace)\s+([A-Za-z_]\w*)\s*=", decl)
    if m:
        return m.group(1)
    m = re.search(r"\b(?:struct|class|union|enum(?:\s+class|\s+struct)?)\s+([A-Za-z_]\w*)\s*(?:final\s*)?[:{;]?", decl)
    if m and not re.match(r"\s*(?:struct|class|union|enum)\s+[A-Za-z_]\w*\s*[*&]", decl[m.start():]):
        if m.group(1) not in KEYWORDS:
            return m.group(1)
    # GoogleTest's matchers and actions declare the name they are given; its test macros declare
    # classes whose names are unique in a program already.
    m = re.match(r"\s*(?:MATCHER|ACTION)(?:_P\d*)?\s*\(\s*([A-Za-z_]\w*)", decl)
    if m:
        return m.group(1)
    for m in re.finditer(r"([A-Za-z_]\w*)\s*(?=[(={\[;])", decl):
        name = m.group(1)
        before = decl[: m.start()].rstrip()
        if name in KEYWORDS or before.endswith("::") or before.endswith(".") or before.endswith("->"):
            continue
        if re.fullmatch(r"[A-Z][A-Z0-9_]*", name) and decl[m.end():].lstrip().startswith("("):
            return None  # a macro's use
        return name
    return None


NAMESPACE_HEAD = re.compile(r"\bnamespace\s*([A-Za-z_][\w:]*)?\s*(?:\[\[.*?\]\])?\s*$")
EXTERN_HEAD = re.compile(r'extern\s*""\s*$')
FUNCTION_HEAD = re.compile(r"\)\s*(?:const\s*)?(?:noexcept\s*)?(?:override\s*)?$")
PREPROCESSOR_LINE = re.compile(r"^\s*#.*?(?<!\\)$", re.M | re.S)
BRACES_AND_ENDS = re.compile(r"[{};]")

_texts = {}


def read(path):
    """(raw text, text without comments and literals) of a file, read once per run."""
    if path not in _texts:
        with open(path, encoding="utf-8", errors="replace") as f:
            raw = f.read()
        _texts[path] = (raw, strip_comments_and_literals(raw))
    return _texts[path]


_scans = {}


def scan(path, every=False):
    """(file-local names, leaks): the names may collide in a batch; leaks reach later files. With
    every, the names are all those the file declares at namespace scope, local or not."""
    if path not in _scans:
        _scans[path] = scan_both(path)
    local, declared, leaks = _scans[path]
    return (declared if every else local), leaks


def scan_both(path):
    """(file-local names, every name declared at namespace scope, leaks), in one pass."""
    raw, text = read(path)
    leaks = bool(re.search(r"^\s*using\s+namespace\b", raw, re.M))
    defines = set(re.findall(r"^\s*#\s*define\s+(\w+)", raw, re.M))
    undefs = set(re.findall(r"^\s*#\s*undef\s+(\w+)", raw, re.M))
    if defines - undefs:
        leaks = True
    text = PREPROCESSOR_LINE.sub(" ", text)

    local, declared = set(), set()
    stack = []  # one entry per open namespace: True when it is anonymous
    # The text between two of these marks is one declaration's, or a part of one; a body (a
    # function's, a class's or an initializer's) is skipped whole, from its brace to the matching one.
    marks = [m.start() for m in BRACES_AND_ENDS.finditer(text)]
    closing = {}
    opened = []
    for k, pos in enumerate(marks):
        if text[pos] == "{":
            opened.append(k)
        elif text[pos] == "}" and opened:
            closing[opened.pop()] = k
    parts, since, k = [], 0, 0
    while k < len(marks):
        pos = marks[k]
        c = text[pos]
        if c == "{":
            head = "".join(parts) + text[since:pos]
            m = NAMESPACE_HEAD.search(head)
            if m or EXTERN_HEAD.search(head):
                stack.append(bool(m) and m.group(1) is None)
                parts, since, k = [], pos + 1, k + 1
                continue
            if FUNCTION_HEAD.search(head):
                record(head, stack, local, declared)
                parts = []
            else:
                parts = [head, " {} "]
            if k not in closing:
                break  # a body left open runs to the end of the file
            k = closing[k]
            since = marks[k] + 1
        elif c == "}":
            if stack:
                stack.pop()
            parts, since = [], pos + 1
        else:
            record("".join(parts) + text[since:pos], stack, local, declared)
            parts, since = [], pos + 1
        k += 1
    return local, declared, leaks


def record(decl, stack, local, declared):
    decl = decl.strip()
    if not decl or re.match(r"(?:using\s+namespace|extern\b|friend\b)", decl):
        return
    name = declared_name(decl)
    if not name:
        return
    declared.add(name)
    if any(stack) or re.match(r"(?:\[\[.*?\]\]\s*)?(?:static|const|constexpr)\b", decl) \
            or re.match(r"\s*(?:using|namespace)\s+\w+\s*=", decl) \
            or re.search(r"\b(?:struct|class|union|enum)\s+" + re.escape(name) + r"\b", decl):
        local.add(name)



NAMESPACE_TOKENS = re.compile(
    r"\bnamespace\s+([A-Za-z_][\w:]*)\s*(?:\[\[.*?\]\]\s*)?\{|\bnamespace\s*\{|\{|\}|(?<![\w:])([A-Za-z_]\w*)\s*::")


class Includes:
    """The namespaces each file declares, itself and through the project's headers it includes."""

    def __init__(self, roots):
        self.roots = roots
        self.own = {}
        self.closure = {}
        self.reached = {}
        self.nearer = {}
        self.declared_names = {}
        self.visible_names = {}

    def resolve(self, name, base):
        for d in [base] + self.roots:
            path = os.path.normpath(os.path.join(d, name))
            if os.path.isfile(path):
                return path
        return None

    def scan_own(self, path):
        if path not in self.own:
            try:
                raw, text = read(path)
            except OSError:
                raw, text = "", ""
            includes = [self.resolve(m, os.path.dirname(path))
                        for m in re.findall(r'^\s*#\s*include\s*"([^"]+)"', raw, re.M)]
            declared, refs, stack = set(), [], []
            for m in NAMESPACE_TOKENS.finditer(text):
                token = m.group(0)
                if token == "{":
                    stack.append(None)
                elif token == "}":
                    if stack:
                        stack.pop()
                elif m.group(1):
                    stack.append(m.group(1).split("::"))
                    here = tuple(x for e in stack if e for x in e)
                    declared.update(here[:k] for k in range(1, len(here) + 1))
                elif token.startswith("namespace"):
                    stack.append([])
                else:
                    here = tuple(x for e in stack if e for x in e)
                    refs.append((here, m.group(2)))
            self.own[path] = (declared, [i for i in includes if i], refs)
        return self.own[path]

    def namespaces(self, path):
        if path in self.closure:
            return self.closure[path]
        self.closure[path] = set()  # an include cycle adds nothing twice
        declared, includes, _ = self.scan_own(path)
        result = set(declared)
        for inc in includes:
            result |= self.namespaces(inc)
        self.closure[path] = result
        return result

    def names(self, path):
        """Every name declared at namespace scope by the file and the project's headers it includes."""
        if path in self.visible_names:
            return self.visible_names[path]
        self.visible_names[path] = set()
        if path not in self.declared_names:
            try:
                self.declared_names[path] = scan(path, every=True)[0]
            except OSError:
                self.declared_names[path] = set()
        result = set(self.declared_names[path])
        for inc in self.scan_own(path)[1]:
            result |= self.names(inc)
        self.visible_names[path] = result
        return result

    def reach(self, path):
        """The file and every project header it includes, directly or not."""
        if path not in self.reached:
            seen, todo = set(), [path]
            while todo:
                p = todo.pop()
                if p not in seen:
                    seen.add(p)
                    todo.extend(self.scan_own(p)[1])
            self.reached[path] = seen
        return self.reached[path]

    def nearer_own(self, path):
        """The namespaces that, visible beside the file, would change what one of its own relative
        names means: a header's names are read where it is first included, so against its own
        includes."""
        if path not in self.nearer:
            nearer = set()
            visible = self.namespaces(path)
            for here, name in set(self.scan_own(path)[2]):
                alone = innermost(here, name, visible)
                if alone is not None:
                    nearer.update(here[:k] + (name,) for k in range(alone + 1, len(here) + 1))
            self.nearer[path] = nearer
        return self.nearer[path]


def innermost(here, name, seen):
    for k in range(len(here), -1, -1):
        if here[:k] + (name,) in seen:
            return k
    return None


def nearer_namespaces(src, includes):
    """The namespaces that, visible beside src, would change what one of its relative names means."""
    nearer = set()
    for path in includes.reach(src):
        nearer |= includes.nearer_own(path)
    return nearer


def batches(sources, batch, scanned, includes):
    groups = []  # [local names, files, open, namespaces visible after the files, names seen]
    for src in sources:
        if not re.search(r"\.(cpp|cc|cxx)$", src):
            continue
        if src not in scanned:
            try:
                scanned[src] = scan(src)
            except OSError:
                scanned[src] = None
        if scanned[src] is None:
            continue
        names, leaks = scanned[src]
        nearer = nearer_namespaces(src, includes)
        # A local name must not meet a name of the batch's other files, local or declared by
        # them or their headers, nor may a name this file sees meet another file's local one.
        seen = includes.names(src)
        for g in groups:
            if g[2] and names.isdisjoint(g[0]) and names.isdisjoint(g[4]) and seen.isdisjoint(g[0]) \
                    and nearer.isdisjoint(g[3]):
                break
        else:
            g = [set(), [], True, set(), set()]
            groups.append(g)
        g[0] |= names
        g[3] |= includes.namespaces(src)
        g[4] |= seen
        g[1].append(src)
        if leaks or len(g[1]) >= batch:
            g[2] = False
        # Keep the batches near the sorted order, so that a batch's files share their headers.
        if sum(1 for x in groups if x[2]) > 4:
            next(x for x in groups if x[2])[2] = False
    return [g[1] for g in groups if len(g[1]) > 1]


def main():
    batch = int(sys.argv[1])
    targets = {}
    with open(sys.argv[2], encoding="utf-8") as f:
        for line in f:
            if "\t" in line:
                target, src = line.rstrip("\n").split("\t", 1)
                targets.setdefault(target, []).append(src)
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    includes = Includes([os.path.join(root, d) for d in ("src", "tests", "tools", "tools/gallerysupport", "tools/contentgen/src",
                                                                   "tools/gameserver", "tests/tools")])
    scanned = {}
    out = []
    for target, sources in targets.items():
        for index, files in enumerate(batches(sources, batch, scanned, includes)):
            out.extend(f"{target}\t{index}\t{src}\n" for src in files)
    with open(sys.argv[3], "w", encoding="utf-8") as f:
        f.writelines(out)


if __name__ == "__main__":
    main()
