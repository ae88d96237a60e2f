"""Tidies layout trees the way a screen's designer lays them out.

The engine places a widget's children from the widget's bottom-left corner. Layouts written as if
the origin were the widget's centre put a button's label on its corner, half outside; buttons and
panels written without a picture show nothing. This module mends both, on the tree:

- a child of a button or a sized picture that stands at x = 0 or left of it is moved by half the
  widget's size, so that what was meant as an offset from the centre is one;
- a button without a picture gets the stand-in picture of its size ("ui/button_WxH.png", a close
  button "ui/close_WxH.png"); a panel background without one "ui/panel_WxH.png", a title banner
  "ui/banner_WxH.png". The placeholder art draws every picture a layout names, at that size.

Touch shields the size of the screen, and buttons made invisible on purpose (opacity 0), keep no
picture. Generators of layouts call tidy_tree before they write; tidy_layouts.py mends the files
written by hand.
"""

import re

# A button this large is a touch shield over the screen, not something a player aims at.
SHIELD_AREA = 0.5 * 720 * 1280
CHILD_MOVERS = ("Button", "ImageView")
PANEL_NAMES = re.compile(r"^(Background|Backdrop|Panel|PanelBackground)$")
BANNER_NAMES = re.compile(r"^(Title|TitlePicture|TitlePicture\w*|\w*TitlePicture)$")
CLOSE_NAMES = re.compile(r"close", re.IGNORECASE)
# Panels and banners smaller than this are badges and marks the game fills itself.
MIN_PANEL = 200


def _pair(value):
    if isinstance(value, list) and len(value) >= 2 and all(isinstance(v, (int, float)) for v in value[:2]):
        return value[0], value[1]
    if isinstance(value, dict) and "x" in value and "y" in value:
        return value["x"], value["y"]
    return None


def _number(v):
    return int(v) if float(v).is_integer() else v


def _move_children(node, changes, path):
    size = _pair(node.get("size"))
    if node.get("type") not in CHILD_MOVERS or size is None:
        return
    width, height = size
    for child in node.get("children", []):
        position = _pair(child.get("position", [0, 0]))
        if position is None:
            continue
        x, y = position
        # Laid out from the centre: centred (x = 0) or to the left of it. A child at x > 0 is
        # placed from the corner already, a timer under its icon for one.
        if x > 0:
            continue
        moved = [_number(x + width / 2), _number(y + height / 2)]
        child["position"] = moved
        changes.append("%s/%s: placed from the centre of its %s, at %s" % (
            path, child.get("name", ""), node.get("type"), moved))


def _give_picture(node, changes, path):
    kind = node.get("type")
    size = _pair(node.get("size"))
    if size is None or node.get("image") or node.get("frame"):
        return
    width, height = (_number(v) for v in size)
    name = node.get("name", "")
    picture = None
    if kind == "Button":
        if width * height >= SHIELD_AREA or node.get("opacity") == 0:
            return
        picture = "ui/%s_%dx%d.png" % ("close" if CLOSE_NAMES.search(name) else "button", width, height)
    elif kind == "ImageView" and min(width, height) >= MIN_PANEL and PANEL_NAMES.match(name):
        picture = "ui/panel_%dx%d.png" % (width, height)
    elif kind == "ImageView" and width >= MIN_PANEL and BANNER_NAMES.match(name):
        picture = "ui/banner_%dx%d.png" % (width, height)
    if picture is not None:
        node["image"] = picture
        changes.append("%s: shows %s" % (path, picture))


def tidy_tree(tree, changes=None, path=""):
    """Mends the tree in place; returns the list of what changed (text lines)."""
    if changes is None:
        changes = []
    if not isinstance(tree, dict):
        return changes
    here = path + "/" + tree.get("name", "")
    _give_picture(tree, changes, here)
    _move_children(tree, changes, here)
    for child in tree.get("children", []):
        tidy_tree(child, changes, here)
    return changes
