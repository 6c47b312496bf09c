#!/usr/bin/python3
"""No include loop: between the top folders, between the folders of ui/, nor inside core/
between its units (a header and its source are one unit: a.cpp including b.h that includes a.h
is a loop). Usage: include_loops.py <the tree's top folder>"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
FOLDERS = ["core", "text", "fileio", "diagram", "process", "render", "ui", "app", "cli", "lib",
           "python", "translations"]


def sources(root):
    for top in FOLDERS:
        for folder, _, names in os.walk(os.path.join(root, top)):
            for name in names:
                if name.endswith((".h", ".cpp")):
                    path = os.path.join(folder, name)
                    yield os.path.relpath(path, root).replace(os.sep, "/"), path


def graph(root, node):
    """Edges node(source) -> node(included) between different nodes; node() None leaves a file out."""
    edges = {}
    for rel, path in sources(root):
        a = node(rel)
        if a is None:
            continue
        with open(path, encoding="utf-8", errors="replace") as f:
            for included in INCLUDE.findall(f.read()):
                b = node(included)
                if b is not None and b != a:
                    edges.setdefault(a, set()).add(b)
    return edges


def loops(edges):
    """The strongly connected parts of more than one node (Tarjan's algorithm, iterative)."""
    index, low, stack, on, found = {}, {}, [], set(), []
    counter = 0
    for start in sorted(edges):
        if start in index:
            continue
        work = [(start, iter(sorted(edges.get(start, ()))))]
        index[start] = low[start] = counter
        counter += 1
        stack.append(start)
        on.add(start)
        while work:
            node, children = work[-1]
            child = next(children, None)
            if child is None:
                work.pop()
                if work:
                    low[work[-1][0]] = min(low[work[-1][0]], low[node])
                if low[node] == index[node]:
                    part = []
                    while True:
                        m = stack.pop()
                        on.discard(m)
                        part.append(m)
                        if m == node:
                            break
                    if len(part) > 1:
                        found.append(sorted(part))
            elif child not in index:
                index[child] = low[child] = counter
                counter += 1
                stack.append(child)
                on.add(child)
                work.append((child, iter(sorted(edges.get(child, ())))))
            elif child in on:
                low[node] = min(low[node], index[child])
    return found


def main():
    root = sys.argv[1]
    views = {
        "top folders": lambda p: p.split("/")[0] if "/" in p else None,
        "folders of ui/": lambda p: p.split("/")[1] if p.startswith("ui/") and p.count("/") >= 2
        else None,
        "units of core/": lambda p: os.path.splitext(p)[0] if p.startswith("core/") else None,
    }
    faults = 0
    for name, node in views.items():
        edges = graph(root, node)
        for part in loops(edges):
            print(f"include loop between the {name}: {' <-> '.join(part)}")
            faults += 1
        print(f"{name}: {len(edges)} with includes, {faults} loops so far")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
