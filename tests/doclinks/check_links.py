#!/usr/bin/env python3
"""Fails when a relative link of a Markdown page leads nowhere.

Each [text](target) and ![picture](target) whose target is no web address or in-page anchor must
name a file or folder, read from the page's own folder. Fenced code blocks show commands and
scripts, not links, and are skipped.

    check_links.py PAGE...
"""
import os
import re
import sys

LINK = re.compile(r"\]\(([^)\s]+)\)")


def dead_links(page):
    folder = os.path.dirname(os.path.abspath(page))
    in_code = False
    with open(page, encoding="utf-8") as text:
        for number, line in enumerate(text, 1):
            if line.startswith("```"):
                in_code = not in_code
                continue
            if in_code:
                continue
            for target in LINK.findall(line):
                if re.match(r"(https?:|mailto:|#)", target):
                    continue
                yield number, target, os.path.exists(os.path.join(folder, target.split("#", 1)[0]))


def main(pages):
    links = broken = 0
    for page in pages:
        if not os.path.isfile(page):
            print(f"{page}: no such page")
            broken += 1
            continue
        for number, target, found in dead_links(page):
            links += 1
            if not found:
                print(f"{page}:{number}: the link '{target}' leads nowhere")
                broken += 1
    if broken:
        print(f"{broken} of {links} link(s) lead nowhere")
        return 1
    print(f"{links} link(s), each leads to its file")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
