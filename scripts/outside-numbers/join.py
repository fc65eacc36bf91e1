# Joins the facts the AST tool wrote for each unit (one file per unit in FACTS_DIR) and prints each site
# that reads a number from outside without the checked reader, narrows one, or computes on two of them:
#   python3 join.py FACTS_DIR ALLOW_FILE [--todo TODO_FILE] [--write-todo] [--roads]
# With --roads it also prints, per road a number took to its site, how many sites it found.
# TODO_FILE counts, per file and kind of site, the sites still to be mended ("src/a/B.cpp  arithmetic  3"):
# up to that many pass, one more fails (with every site of that file and kind printed), fewer is noted so
# the count can come down. --write-todo prints the counts found now in that form.
import collections, glob, os, re, sys

facts_dir, allow_path = sys.argv[1], sys.argv[2]
options = sys.argv[3:]
show_roads = "--roads" in options
write_todo = "--write-todo" in options
todo_path = options[options.index("--todo") + 1] if "--todo" in options else None
sources, edges, casts, reads, sums = set(), collections.defaultdict(set), {}, {}, {}


def side(text):
    deps, _, outside = text.partition(" | ")
    return set(deps.split()), outside.strip() == "outside"


for path in glob.glob(os.path.join(facts_dir, "*")):
    if path.endswith(".err") or path.endswith("units"):
        continue
    for line in open(path, encoding="utf-8", errors="replace"):
        line = line.rstrip("\n")
        kind, _, rest = line.partition(" ")
        if kind == "S":
            sources.add(rest)
        elif kind == "D":
            target, dep, road = (rest.split(" ") + ["flow"])[:3]
            edges[dep].add((target, road))
        elif kind == "C":
            where, _, rest = rest.partition(" ")
            what, _, deps = rest.partition(" |")
            deps, outside = side(deps)
            key = where.rsplit(":", 1)[0]
            entry = casts.setdefault(key, [what, set(), False])
            entry[1].update(deps)
            entry[2] = entry[2] or outside
        elif kind == "A":
            where, _, what = rest.partition(" ")
            reads.setdefault(where.rsplit(":", 1)[0], what)
        elif kind == "X":
            where, _, rest = rest.partition(" ")
            what, _, rest = rest.partition(" |")
            left, _, right = rest.partition(" ||")
            sums.setdefault(where.rsplit(":", 1)[0], []).append((what, side(left), side(right)))

# allow list: "file:line  reason" for a site, "symbol NAME  reason" for a symbol that holds no outside number
allowed_sites, allowed_symbols, used = {}, set(), set()
for raw in open(allow_path, encoding="utf-8"):
    line = "" if raw.lstrip().startswith("#") else raw.strip()
    if not line:
        continue
    parts = line.split(None, 2)
    if parts[0] == "symbol" and len(parts) >= 3:
        allowed_symbols.add(parts[1])
    elif len(parts) >= 2 and re.match(r"^src/.*:\d+$", parts[0]):
        allowed_sites[parts[0]] = parts[1]
    else:
        sys.exit(f"outside-numbers: an allow line without a reason or a place: {raw.strip()}")

# the symbols that hold an outside number, and for each the one it came from and by which road
origin = {}
queue = collections.deque()
for s in sorted(sources):
    if s not in allowed_symbols:
        origin[s] = None
        queue.append(s)
while queue:
    s = queue.popleft()
    for t, road in sorted(edges.get(s, ())):
        if t not in origin and t not in allowed_symbols:
            origin[t] = (s, road)
            queue.append(t)


def chain(symbol):
    out = []
    while symbol is not None and len(out) < 4:
        out.append(symbol)
        step = origin.get(symbol)
        symbol = step[0] if step else None
    return " <- ".join(out)


def roads_of(symbols):
    # the roads other than plain flow a number took to reach one of the symbols
    found = set()
    for symbol in symbols:
        seen = 0
        while symbol is not None and seen < 200:
            step = origin.get(symbol)
            if not step:
                break
            symbol, road = step
            if road != "flow":
                found.add(road)
            seen += 1
    return found


def tainted(deps, outside):
    return outside or any(d in origin for d in deps)


found = []  # (where, what, roads)
for where, what in reads.items():
    found.append((where, what, {"default read" if "default for a missing" in what else "raw read"}))
for where, (what, deps, outside) in casts.items():
    hit = sorted(d for d in deps if d in origin)
    road = {"compound assignment"} if what.startswith("compound") else set()
    if re.search(r"int(16|8)_t|short|signed char|unsigned char", what.split(" to ", 1)[-1]):
        road.add("narrowing to 8 or 16 bits")
    if outside:
        found.append((where, f"{what} of a number read from outside", road))
    elif hit:
        found.append((where, f"{what} of a number from outside ({chain(hit[0])})", road | roads_of(hit)))
for where, items in sums.items():
    for what, (ldeps, lout), (rdeps, rout) in items:
        if tainted(ldeps, lout) and tainted(rdeps, rout):
            lhit = sorted(d for d in ldeps if d in origin)
            rhit = sorted(d for d in rdeps if d in origin)
            left = "a read" if lout else chain(lhit[0])
            right = "a read" if rout else chain(rhit[0])
            found.append((where, f"arithmetic {what} of two numbers from outside, unchecked ({left}; {right})",
                          {"arithmetic"} | roads_of(lhit + rhit)))
            break


def order(item):
    file, _, line = item[0].rpartition(":")
    return (file, int(line))


def kind_of(what, roads):
    if "default read" in roads:
        return "default-read"
    if "raw read" in roads:
        return "raw-read"
    if "arithmetic" in roads:
        return "arithmetic"
    return "narrowing"


todo = {}
if todo_path and os.path.exists(todo_path):
    for raw in open(todo_path, encoding="utf-8"):
        line = "" if raw.lstrip().startswith("#") else raw.strip()
        if line:
            file, kind, n = line.split()
            todo[(file, kind)] = int(n)

groups = collections.defaultdict(list)
per_road = collections.Counter()
for where, what, roads in sorted(found, key=order):
    if where in allowed_sites:
        used.add(where)
        continue
    groups[(where.rsplit(":", 1)[0], kind_of(what, roads))].append(f"{where}: {what}")
    for road in roads or {"flow"}:
        per_road[road] += 1
if write_todo:
    for (file, kind), sites in sorted(groups.items()):
        print(f"{file}  {kind}  {len(sites)}")
    sys.exit(0)
failures, left, lower = [], 0, []
for key, sites in sorted(groups.items()):
    allowed = todo.get(key, 0)
    if len(sites) > allowed:
        note = f" (more than the {allowed} left to mend in scripts/outside-numbers.todo)" if allowed else ""
        failures.extend(site + note for site in sites)
    else:
        left += len(sites)
        if len(sites) < allowed:
            lower.append(f"{key[0]}  {key[1]}  {len(sites)}")
for key, allowed in sorted(todo.items()):
    if key not in groups:
        lower.append(f"{key[0]}  {key[1]}  0")
for f in failures:
    print(f)
stale = sorted(set(allowed_sites) - used)
for where in stale:
    print(f"{where}: allowed in scripts/outside-numbers.allow, but no such site is found any more (take it out)")
if show_roads:
    for road, n in sorted(per_road.items()):
        print(f"road {road}: {n}")
counts = collections.Counter(f.split(":", 1)[0].rsplit("/", 1)[0] for f in failures)
if failures or stale:
    print(f"outside-numbers: {len(failures)} site(s) read, narrow or compute on a number from outside without "
          "the checked reader (AnswerValue: Read/Of/Whole/Float, Sum/Product); by folder:", file=sys.stderr)
    for folder, n in sorted(counts.items()):
        print(f"  {n:4d} {folder}", file=sys.stderr)
    sys.exit(1)
if lower:
    print("outside-numbers: fewer sites are left than scripts/outside-numbers.todo counts; lower these lines:")
    for line in lower:
        print(f"  {line}")
print(f"outside-numbers: no new raw read, default read, narrowing or unchecked arithmetic of an outside number "
      f"({len(used)} allowed site(s), {left} left to mend as scripts/outside-numbers.todo counts)")
