#!/usr/bin/env python3
"""Mends the layout files written by hand (see tidy.py for what it mends).

    tools/layout_tidy/tidy_layouts.py [--check] [FILE...]

Without files it mends every layout under assets/ that no generator writes, and checks them all. A file keeps the
layout of its text: one written by json.dumps is written again the same way, in one laid out by
hand only the values that change are rewritten, in place. With --check
nothing is written and the exit status is 1 when something would change.
"""
import json
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import tidy  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
ASSETS = os.path.join(ROOT, "assets")
# Folders whose layouts a generator writes (tools/dice_layouts, tools/wheels_layouts,
# tools/build_layouts): the generators tidy what they write.
GENERATED = ("layouts/asia", "layouts/dream", "layouts/monopoly", "layouts/jigsaw", "layouts/wheels",
             "layouts/build")
BLANK = re.compile(r"\s*")
# Where a field the object did not have goes: after the first of these it has.
AFTER = {"image": ("size", "type", "name"), "position": ("type", "name")}


class Spans:
    """A JSON reader that also keeps where every object's values stand in the text."""

    def __init__(self, text):
        self.text = text
        self.objects = {}  # id(dict) -> (dict of key -> (start, end) of the value, end of the object)
        self.starts = {}  # id(dict) -> where the object's text begins

    def read(self):
        value, at = self._value(0)
        return value

    def _skip(self, at):
        return BLANK.match(self.text, at).end()

    def _value(self, at):
        at = self._skip(at)
        c = self.text[at]
        if c == "{":
            return self._object(at)
        if c == "[":
            items = []
            at = self._skip(at + 1)
            if self.text[at] == "]":
                return items, at + 1
            while True:
                item, at = self._value(at)
                items.append(item)
                at = self._skip(at)
                if self.text[at] == "]":
                    return items, at + 1
                at += 1  # ","
        value, end = json.JSONDecoder().raw_decode(self.text, at)
        return value, end

    def _object(self, at):
        result = {}
        keys = {}
        self.starts[id(result)] = at
        at = self._skip(at + 1)
        if self.text[at] == "}":
            self.objects[id(result)] = (keys, at)
            return result, at + 1
        while True:
            key, at = json.JSONDecoder().raw_decode(self.text, self._skip(at))
            at = self._skip(at) + 1  # ":"
            start = self._skip(at)
            value, at = self._value(start)
            result[key] = value
            keys[key] = (start, at)
            at = self._skip(at)
            if self.text[at] == "}":
                self.objects[id(result)] = (keys, at)
                return result, at + 1
            at += 1  # ","


def snapshot(tree, out):
    """Every object's own values (not its children), as text, before tidy runs."""
    if isinstance(tree, dict):
        out[id(tree)] = (tree, {k: json.dumps(v) for k, v in tree.items() if k != "children"})
        for child in tree.get("children", []):
            snapshot(child, out)
    return out


def patched(text, spans, before):
    """The text with the values tidy changed or added rewritten in place; None when it took
    something away, which only a new text shows."""
    edits = []
    for key, (tree, old) in before.items():
        keys, close = spans.objects[key]
        if any(field not in tree for field in old):
            return None
        for field, value in tree.items():
            if field == "children" or old.get(field) == json.dumps(value):
                continue
            shown = json.dumps(value, ensure_ascii=False)
            if field in keys:
                start, end = keys[field]
                edits.append((start, end, shown))
            else:
                # A new field goes beside the one it belongs with, on its line.
                after = next((keys[k][1] for k in AFTER.get(field, ()) if k in keys), None)
                if after is None:
                    after = max((end for k, (_, end) in keys.items() if k != "children"), default=close)
                edits.append((after, after, ', "%s": %s' % (field, shown)))
        # A node tidy added goes into the text just before the sibling it was put before.
        siblings = tree.get("children", [])
        for i, child in enumerate(siblings):
            if id(child) in spans.starts or not isinstance(child, dict):
                continue
            after = next((c for c in siblings[i + 1:] if id(c) in spans.starts), None)
            if after is None:
                return None
            at = spans.starts[id(after)]
            edits.append((at, at, json.dumps(child, ensure_ascii=False) + ", "))
    for start, end, shown in sorted(edits, key=lambda e: (e[0], e[1]), reverse=True):
        text = text[:start] + shown + text[end:]
    return text


def written_as(text, tree):
    """The indent json.dumps wrote the text with, and its ending; None when laid out otherwise."""
    for indent in (1, 2, None):
        shown = json.dumps(tree, indent=indent, ensure_ascii=False)
        for ending in ("", "\n"):
            if shown + ending == text:
                return indent, ending
    return None


def layout_files(generated):
    for folder, _, files in os.walk(ASSETS):
        relative = os.path.relpath(folder, ASSETS)
        if not generated and any(relative == g or relative.startswith(g + "/") for g in GENERATED):
            continue
        for name in sorted(files):
            if name.endswith(".csb"):
                yield os.path.join(folder, name)


def main(argv):
    check = "--check" in argv
    # A check also reads what the generators wrote: they tidy it, and a hand edit would not be.
    files = [a for a in argv if a != "--check"] or list(layout_files(check))
    changed = False
    for path in files:
        with open(path, encoding="utf-8") as f:
            text = f.read()
        spans = Spans(text)
        try:
            tree = spans.read()
        except (ValueError, IndexError):
            continue
        before = snapshot(tree, {})
        style = written_as(text, tree)
        changes = tidy.tidy_layout(os.path.relpath(path, ASSETS), tree)
        if not changes:
            continue
        changed = True
        if not check:
            mended = None
            if style is None:
                mended = patched(text, spans, before)
            # A node tidy added (a bar's back) is not a value to patch in: only a new text shows it.
            if mended is not None and json.loads(mended) != tree:
                mended = None
            if mended is None:
                indent, ending = style if style is not None else (2, "\n")
                mended = json.dumps(tree, indent=indent, ensure_ascii=False) + ending
            assert json.loads(mended) == tree, path
            with open(path, "w", encoding="utf-8") as f:
                f.write(mended)
        where = os.path.relpath(path, ROOT)
        for change in changes:
            print("%s: %s" % (where, change))
    return 1 if check and changed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
