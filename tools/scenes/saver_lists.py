#!/usr/bin/env python3
"""Writes the lists of a pretend-play scene's saver: which objects the scene remembers between
visits. Run from the repository's root after changing a scene's items, areas or tap objects:

    python3 tools/scenes/saver_lists.py "content/scenes/Pool Party.json" [--refresh-all]

The saver is the object "State Saver" first among the scene's objects, between marker
comments, replaced on every run. The lists:
- items: every object with an item component (Interactable and the types built on it);
- generators, switchers and state changers: every object with one;
- all objects: the items, every place an item can stand in (the points of every drop area,
  the drop areas themselves, the characters' hands and what is under them), and every
  ancestor of those, so that restoring a parent never cuts an object loose from one;
- areas to refresh: the drop areas whose items land again after a restore (those that play a
  clip, such as seats, or that unfold cloths), or every drop area with --refresh-all.
"""

import json
import re
import sys

ITEM_TYPES = {"Interactable", "CharacterManager", "ClothAttacherObjects", "ShoeAttacher",
              "AttacherObjects"}
BEGIN = "// The scene's memory (written by tools/scenes/saver_lists.py)."
END = "// End of the scene's memory."


def strip_comments(text):
    out, i, n, in_str = [], 0, len(text), False
    while i < n:
        c = text[i]
        if in_str:
            out.append(c)
            if c == "\\":
                out.append(text[i + 1])
                i += 1
            elif c == '"':
                in_str = False
        elif c == '"':
            in_str = True
            out.append(c)
        elif text.startswith("//", i):
            while i < n and text[i] != "\n":
                i += 1
            continue
        elif text.startswith("/*", i):
            i = text.index("*/", i) + 2
            continue
        else:
            out.append(c)
        i += 1
    return "".join(out)


def walk(objs, parent_path, parent, out):
    names = [o.get("name", "") for o in objs]
    for o in objs:
        name = o.get("name", "")
        if names.count(name) > 1:
            k = sum(1 for x in objs[: objs.index(o)] if x.get("name", "") == name)
            seg = f"{name}[{k}]"
        else:
            seg = name
        path = f"{parent_path}/{seg}" if parent_path else seg
        node = {"obj": o, "path": path, "parent": parent, "children": []}
        out.append(node)
        if parent is not None:
            parent["children"].append(node)
        walk(o.get("children", []), path, node, out)


def types(node):
    return [c.get("type") for c in node["obj"].get("components", [])]


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    scene = sys.argv[1]
    refresh_all = "--refresh-all" in sys.argv
    text = open(scene, encoding="utf-8").read()
    if BEGIN in text:
        a = text.rindex("\n", 0, text.index(BEGIN)) + 1
        b = text.index("\n", text.index(END, a)) + 1
        text = text[:a] + text[b:]
    data = json.loads(strip_comments(text))
    nodes = []
    walk(data["objects"], "", None, nodes)
    by_path = {n["path"]: n for n in nodes}

    items = [n for n in nodes if ITEM_TYPES & set(types(n))]
    areas = [n for n in nodes if "PlacingObjectData" in types(n)]
    places = []
    for a in areas:
        places.append(a)
        places.extend(a["children"])
    for n in items:
        for c in n["obj"].get("components", []):
            for ref in c.get("arrayOfHands", []) if c.get("type") == "CharacterManager" else []:
                hand = by_path.get(ref.lstrip("@/").split("#")[0])
                if hand:
                    places.append(hand)
                    places.extend(hand["children"])
    listed, seen = [], set()

    def add(n):
        chain = []
        while n is not None:
            chain.append(n)
            n = n["parent"]
        for m in reversed(chain):
            if m["path"] not in seen:
                seen.add(m["path"])
                listed.append(m)

    for n in items + places:
        add(n)

    def refs(ns, typ=None):
        return [f"@/{n['path']}" + (f"#{typ}" if typ else "") for n in ns]

    def item_ref(n):
        t = [x for x in types(n) if x in ITEM_TYPES][0]
        return f"@/{n['path']}#{t}"

    def comp(ns, typ):
        return [f"@/{n['path']}#{typ}" for n in ns if typ in types(n)]

    def refreshed(a):
        if refresh_all:
            return True
        pod = [c for c in a["obj"]["components"] if c.get("type") == "PlacingObjectData"][0]
        return bool(pod.get("clipToPlay")) or "Unfolded" in types(a)

    saver = {
        "name": "State Saver",
        "components": [{
            "type": "StateSaverAndLoader",
            "arrayOfObjectStateToSave": [item_ref(n) for n in items],
            "arrayOfPlacingObjectsToRefresh": comp([a for a in areas if refreshed(a)],
                                                   "PlacingObjectData"),
            "arrayOfGeneratorsObjects": comp(nodes, "ObjectGenerator"),
            "arrayOfSwitcherObjects": comp(nodes, "SwitcherObject"),
            "arrayOfStateChangerObjects": comp(nodes, "StateChangerObject"),
            "arrayOfAllObjects": refs(listed),
        }],
    }
    body = json.dumps(saver, indent=2, ensure_ascii=False)
    body = "\n".join("    " + line for line in body.splitlines())
    block = f"    {BEGIN}\n{body},\n    {END}\n"
    # First among the scene's objects, so that the blocks other tools write stay as they are.
    start = re.search(r'"objects"\s*:\s*\[[^\n]*\n', text).end()
    text = text[:start] + block + text[start:]
    open(scene, "w", encoding="utf-8").write(text)
    print(f"{scene}: {len(items)} items, {len(listed)} objects, "
          f"{len(saver['components'][0]['arrayOfPlacingObjectsToRefresh'])} areas to refresh")
    return 0


if __name__ == "__main__":
    sys.exit(main())
