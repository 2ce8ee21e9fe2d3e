#!/usr/bin/env python3
"""Checks every `#include` of src/ against the layer table (cmake/layers.txt).

    check_layers.py TABLE SRC_DIR [--graph] [--stamp FILE]
    check_layers.py TABLE SRC_DIR --folders OUT_DIR

A quoted include names a header by its path under src/; its folder must be the including
file's own folder or one the table lets that folder include. An angle-bracket include of
an outside library (SDL, Box2D, emscripten) is allowed only in the folders the table names
for it. The table itself must have no cycle, and every folder of SRC_DIR holding C++ files
must be in it. Prints one line per fault (file:line, what, what is allowed) and exits 1;
--graph also prints the folder graph the includes make, with counts. --stamp writes FILE
when all is well (the build's record that the check ran).

--folders makes, for each folder of the table, OUT_DIR/<folder with / as _>/ holding links
to the folder itself and to every folder it reaches through the table (the headers it may
include and the headers those include), and prints the folders lowest first. The build
gives each layer's target only its own such folder to include from.
"""
import collections
import os
import re
import sys

QUOTED = re.compile(r'\s*#\s*include\s+"([^"]+)"')
ANGLED = re.compile(r'\s*#\s*include\s+<([^>]+)>')


def read_table(path):
    """Returns (folders: {folder: set of folders it may include}, outside: {prefix: set})."""
    folders, outside = {}, {}
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            if ":" not in line:
                sys.exit(f"{path}:{number}: expected 'folder: allowed folders', got \"{line}\"")
            name, rest = line.split(":", 1)
            name = name.strip()
            table = outside if name.startswith("<") else folders
            if name in table:
                sys.exit(f"{path}:{number}: {name} is listed twice")
            table[name] = set(rest.split())
    for name, allowed in list(folders.items()) + list(outside.items()):
        for other in allowed:
            if other not in folders:
                sys.exit(f"{path}: {name} names {other}, which is not a folder of the table")
    return folders, outside


def cycle_in(folders):
    """A list of folders that include each other in a ring, or None."""
    state = {}

    def visit(name, trail):
        state[name] = "open"
        for other in sorted(folders[name]):
            if state.get(other) == "open":
                return trail[trail.index(other):] + [other]
            if other not in state:
                found = visit(other, trail + [other])
                if found:
                    return found
        state[name] = "done"
        return None

    for name in sorted(folders):
        if name not in state:
            found = visit(name, [name])
            if found:
                return found
    return None


def folder_of(path, folders):
    """The table folder a src/-relative path belongs to: the longest matching one."""
    best = None
    for name in folders:
        # A folder that holds others of the table (platform/) owns only its own files, so
        # a new folder under it is in no layer until the table names it.
        holds = any(other.startswith(name + "/") for other in folders)
        inside = path.startswith(name + "/") and not holds
        if os.path.dirname(path) == name or inside:
            if best is None or len(name) > len(best):
                best = name
    return best


def header_edges(folders, src_dir):
    """For each folder, the other folders its headers include."""
    edges = {name: set() for name in folders}
    for rel, full in sources(src_dir):
        home = folder_of(rel, folders)
        if home is None or not rel.endswith((".hpp", ".h")):
            continue
        with open(full, encoding="utf-8", errors="replace") as f:
            for line in f:
                quoted = QUOTED.match(line)
                there = quoted and folder_of(quoted.group(1), folders)
                if there and there != home:
                    edges[home].add(there)
    return edges


def reach(folders, headers, name):
    """The folder, what it may include, and what those folders' headers include in turn."""
    seen, todo = {name}, list(folders[name])
    while todo:
        here = todo.pop()
        if here not in seen:
            seen.add(here)
            todo.extend(headers[here])
    return seen


def lowest_first(folders):
    done, order = set(), []

    def visit(name):
        if name in done:
            return
        done.add(name)
        for other in sorted(folders[name]):
            visit(other)
        order.append(name)

    for name in folders:  # the table's own order where it allows
        visit(name)
    return order


def link(target, link_path):
    os.makedirs(os.path.dirname(link_path), exist_ok=True)
    if os.path.islink(link_path) and os.readlink(link_path) == target:
        return
    if os.path.lexists(link_path):
        os.remove(link_path)
    os.symlink(target, link_path)


def write_folders(folders, src_dir, out_dir):
    headers = header_edges(folders, src_dir)
    src_dir = os.path.abspath(src_dir)
    for name in lowest_first(folders):
        top = os.path.join(out_dir, name.replace("/", "_"))
        for folder in sorted(reach(folders, headers, name)):
            source = os.path.join(src_dir, folder)
            if not os.path.isdir(source):
                continue
            if not any(other.startswith(folder + "/") for other in folders):
                link(source, os.path.join(top, folder))
            else:
                # A folder that holds others (platform/): its own headers only, one by one.
                for entry in sorted(os.listdir(source)):
                    if entry.endswith((".hpp", ".h")):
                        link(os.path.join(source, entry), os.path.join(top, folder, entry))
        print(name)


def sources(src_dir):
    for parent, _, files in os.walk(src_dir):
        for name in sorted(files):
            if name.endswith((".cpp", ".hpp", ".h")):
                full = os.path.join(parent, name)
                yield os.path.relpath(full, src_dir).replace(os.sep, "/"), full


def main(argv):
    args = [a for a in argv[1:] if not a.startswith("--")]
    want_graph = "--graph" in argv
    if "--folders" in argv:
        out_dir = argv[argv.index("--folders") + 1]
        args.remove(out_dir)
        folders, _ = read_table(args[0])
        ring = cycle_in(folders)
        if ring:
            sys.exit(f"{args[0]}: the table has a cycle: {' -> '.join(ring)}")
        write_folders(folders, args[1], out_dir)
        return 0
    stamp = None
    if "--stamp" in argv:
        stamp = argv[argv.index("--stamp") + 1]
        args.remove(stamp)
    if len(args) != 2:
        sys.exit(__doc__)
    table_path, src_dir = args
    folders, outside = read_table(table_path)
    faults = []
    ring = cycle_in(folders)
    if ring:
        faults.append(f"{table_path}: the table has a cycle: {' -> '.join(ring)}")
    graph = collections.Counter()
    for rel, full in sources(src_dir):
        home = folder_of(rel, folders)
        if home is None:
            faults.append(f"{rel}: its folder {os.path.dirname(rel)} is not in {table_path}")
            continue
        with open(full, encoding="utf-8", errors="replace") as f:
            for number, line in enumerate(f, 1):
                quoted = QUOTED.match(line)
                if quoted:
                    header = quoted.group(1)
                    if "/" not in header:
                        faults.append(f"{rel}:{number}: \"{header}\": name headers by their path under src/")
                        continue
                    there = folder_of(header, folders)
                    if there is None:
                        faults.append(f"{rel}:{number}: \"{header}\" is in no folder of the table")
                    elif there != home:
                        graph[(home, there)] += 1
                        if there not in folders[home]:
                            allowed = " ".join(sorted(folders[home])) or "nothing else"
                            faults.append(f"{rel}:{number}: {home} may not include {header} "
                                          f"({home} may include: {allowed})")
                    continue
                angled = ANGLED.match(line)
                if angled:
                    header = angled.group(1)
                    for prefix, allowed in outside.items():
                        if header.startswith(prefix[1:]) and home not in allowed:
                            faults.append(f"{rel}:{number}: {home} may not include <{header}> "
                                          f"(only {' '.join(sorted(allowed))})")
    if want_graph:
        print("folder graph of src/ (includes between folders):")
        for (a, b), n in sorted(graph.items()):
            print(f"  {a:18} -> {b:18} {n:3}")
        mutual = sorted((a, b) for (a, b) in graph if a < b and (b, a) in graph)
        print("folders that include each other:", ", ".join(f"{a} <-> {b}" for a, b in mutual) or "none")
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} fault(s) against the layers of {table_path}")
        return 1
    print(f"layers: every include of {src_dir} follows {table_path}")
    if stamp:
        with open(stamp, "w", encoding="utf-8") as f:
            f.write("ok\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
