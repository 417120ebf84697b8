"""One tool's run of entries in content/sprites.json, written where it stands (last, the first
time) so that the entries other tools and hands wrote before and after it stay as they are."""


def write_block(path, mine, entries):
    """Writes `entries` (entry lines, without their commas) in place of the lines `mine`
    picks, which are one run."""
    with open(path, encoding="utf-8") as f:
        lines = f.read().rstrip().split("\n")
    assert lines[-1].strip() == "] }", f'{path} should end with "] }}"'
    old = [i for i, line in enumerate(lines) if mine(line)]
    if old:
        a, b = old[0], old[-1] + 1
        assert b - a == len(old), f"{path}: the tool's entries are not one run"
        more = lines[b - 1].rstrip().endswith(",")
    else:
        a = b = len(lines) - 1
        # The entry before joins the list with a comma (a comment line takes none).
        k = a - 1
        while lines[k].lstrip().startswith("//"):
            k -= 1
        if lines[k].lstrip().startswith("{") and not lines[k].rstrip().endswith(","):
            lines[k] = lines[k].rstrip() + ","
        more = False
    lines[a:b] = [e + "," for e in entries[:-1]] + [entries[-1] + ("," if more else "")]
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
