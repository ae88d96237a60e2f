"""Tidies layout trees the way a screen's designer lays them out.

The engine places a widget's children from the widget's bottom-left corner. Layouts written as if
the origin were the widget's centre put a button's label on its corner, half outside; buttons and
panels written without a picture show nothing. This module mends both, on the tree:

- a child of a button or a sized picture that stands at x = 0 or left of it is moved by half the
  widget's size, so that what was meant as an offset from the centre is one;
- a loading bar without a picture gets a stand-in fill and a back that shows what is left to fill;
- a button without a picture gets the stand-in picture of its size ("ui/button_WxH.png", a close
  button "ui/close_WxH.png", a help button with no label "ui/help_WxH.png"); a panel background without one "ui/panel_WxH.png", a title banner
  "ui/banner_WxH.png". The placeholder art draws every picture a layout names, at that size.

Touch shields the size of the screen, buttons made invisible on purpose (opacity 0) and buttons
that are the touch area of a picture drawn under them keep no picture. Generators of layouts call tidy_tree before they write; tidy_layouts.py mends the files
written by hand.
"""

import re

# A button this large is a touch shield over the screen, not something a player aims at.
SHIELD_AREA = 0.5 * 720 * 1280
CHILD_MOVERS = ("Button", "ImageView")
PANEL_NAMES = re.compile(r"^(Background|Backdrop|Panel|PanelBackground)$")
BANNER_NAMES = re.compile(r"^(Title|TitlePicture|TitlePicture\w*|\w*TitlePicture)$")
CLOSE_NAMES = re.compile(r"close", re.IGNORECASE)
HELP_NAMES = re.compile(r"help|info", re.IGNORECASE)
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


def _draws(node):
    if node.get("type") == "Panel":
        return bool(node.get("backgroundColor") or node.get("backgroundImage"))
    return node.get("type") in ("ImageView", "Sprite") and bool(node.get("image") or node.get("frame"))


ANCHORED_AT_CENTRE = ("Button", "ImageView", "Sprite", "Text", "TextBMFont", "TextAtlas", "LoadingBar", "Widget",
                      "Particle", "Label")


def _centre(node, size):
    x, y = _pair(node.get("position", [0, 0])) or (0, 0)
    default = 0.5 if node.get("type") in ANCHORED_AT_CENTRE else 0.0
    ax, ay = _pair(node.get("anchor", [default, default])) or (default, default)
    return x + (0.5 - ax) * size[0], y + (0.5 - ay) * size[1]


def _under_a_picture(node, siblings):
    """True when a sibling drawn before the button is a picture of about its size: the button is
    the touch area of a look drawn by that picture."""
    size = _pair(node.get("size"))
    for sibling in siblings:
        if sibling is node:
            return False
        other = _pair(sibling.get("size"))
        # A picture moved behind its siblings (z < 0) is a highlight that frames a button, not its look.
        if not _draws(sibling) or other is None or sibling.get("z", 0) < 0:
            continue
        same_size = all(0.8 * mine <= theirs <= 1.5 * mine for mine, theirs in zip(size, other))
        mine, theirs = _centre(node, size), _centre(sibling, other)
        same_place = all(abs(a - b) <= 0.25 * extent for a, b, extent in zip(mine, theirs, size))
        if same_size and same_place:
            return True
    return False


STAND_IN = re.compile(r"^ui/(button|close|help|panel|banner)_\d+x\d+\.png$")


def _labels(node):
    return any(child.get("type") == "Text" or _labels(child) for child in node.get("children", []))


def _give_picture(node, changes, path, siblings=()):
    kind = node.get("type")
    size = _pair(node.get("size"))
    # A stand-in picture of ours follows the size of its node.
    had = node.get("image")
    if STAND_IN.match(had or ""):
        del node["image"]
    if size is None or node.get("image") or node.get("frame"):
        return
    width, height = (_number(v) for v in size)
    name = node.get("name", "")
    picture = None
    if kind == "Button":
        if width * height >= SHIELD_AREA or node.get("opacity") == 0 or _under_a_picture(node, siblings):
            return
        # A close button shows its cross, a help button its "i", when no label is written on them.
        kind_of = "close" if CLOSE_NAMES.search(name) else "help" if HELP_NAMES.search(name) and not _labels(node) \
            else "button"
        picture = "ui/%s_%dx%d.png" % (kind_of, width, height)
    elif kind == "ImageView" and min(width, height) >= MIN_PANEL and PANEL_NAMES.match(name):
        picture = "ui/panel_%dx%d.png" % (width, height)
    elif kind == "ImageView" and width >= MIN_PANEL and BANNER_NAMES.match(name):
        picture = "ui/banner_%dx%d.png" % (width, height)
    if picture is not None:
        node["image"] = picture
    if node.get("image") != had:
        changes.append("%s: shows %s" % (path, node.get("image", "no picture")))


BAR_STAND_IN = re.compile(r"^ui/bar_(green|back)_\d+x\d+\.png$")


def _give_bars(tree, changes, path):
    """A loading bar without a picture shows nothing, and any bar shows nothing of what is still to
    fill: a bar without a picture gets the stand-in fill "ui/bar_green_WxH.png", and every bar,
    just before it, a full bar of its size and place, "ui/bar_back_WxH.png", named after it with
    "Back"."""
    children = tree.get("children", [])
    for child in list(children):
        size = _pair(child.get("size"))
        if child.get("type") != "LoadingBar" or size is None or child.get("name", "").endswith("Back"):
            continue
        # A full bar is a back already; a bar over one of its size and place has its back.
        if child.get("percent") == 100 or any(
                other.get("type") == "LoadingBar" and other.get("percent") == 100 and
                _pair(other.get("size")) == size and other.get("position") == child.get("position") and
                not other.get("name", "").endswith("Back") for other in children):
            continue
        width, height = (_number(v) for v in size)
        own = child.get("image") and not BAR_STAND_IN.match(child["image"])
        if not own and child.get("image") != "ui/bar_green_%dx%d.png" % (width, height):
            child["image"] = "ui/bar_green_%dx%d.png" % (width, height)
            changes.append("%s/%s: shows %s" % (path, child.get("name", ""), child["image"]))
        back_name = child.get("name", "") + "Back"
        back = next((c for c in children if c.get("name") == back_name), None)
        fields = {"name": back_name, "type": "LoadingBar", "size": [width, height],
                  "image": "ui/bar_back_%dx%d.png" % (width, height), "percent": 100}
        for key in ("position", "anchor", "visible", "z"):
            if key in child:
                fields[key] = child[key]
        if back is None:
            # Under the bar, and under a label written over the bar before it.
            at = children.index(child)
            labels = [i for i, other in enumerate(children[:at])
                      if other.get("type") == "Text" and other.get("position", [0, 0]) == child.get("position", [0, 0])]
            children.insert(min(labels + [at]), fields)
            changes.append("%s/%s: a back under the bar" % (path, back_name))
        elif any(back.get(k) != v for k, v in fields.items()):
            back.clear()
            back.update(fields)


def tidy_tree(tree, changes=None, path="", siblings=()):
    """Mends the tree in place; returns the list of what changed (text lines)."""
    if changes is None:
        changes = []
    if not isinstance(tree, dict):
        return changes
    here = path + "/" + tree.get("name", "")
    _give_picture(tree, changes, here, siblings)
    _move_children(tree, changes, here)
    _give_bars(tree, changes, here)
    children = tree.get("children", [])
    for child in children:
        tidy_tree(child, changes, here, children)
    return changes


# ---------------------------------------------------------------------------------------------
# The home map's icons. The map stacks them in columns 108 points apart, one icon a slot: each
# icon is a 92-point button with its timer on a ribbon across its foot and its badge on its
# top-right corner, inside the button, so that an icon's texts never reach the next slot.

MAP_ICONS = {
    "layouts/asia/home_icon.csb", "layouts/dream/icon.csb", "layouts/home/map_icon.csb", "layouts/jigsaw/icon.csb",
    "layouts/merge/event_icon.csb", "layouts/minigames/magic_pair_icon.csb", "layouts/minigames/monkey_run_icon.csb",
    "layouts/minigames/shell_icon.csb", "layouts/minigames/treasure_express_icon.csb", "layouts/monopoly/icon.csb",
    "layouts/store/flower_sale_icon.csb", "layouts/store/free_coins_icon.csb", "layouts/store/magical_sale_icon.csb",
    "layouts/store/piggy_bank_icon.csb", "layouts/store/sales_icon.csb", "layouts/store/treasure_wheel_icon.csb",
    "layouts/store/wonder_deals_icon.csb", "layouts/wheels/farm_pass_icon.csb", "layouts/wheels/jackpot_icon.csb",
    "layouts/wheels/monthly_pass_icon.csb", "layouts/wheels/tournament_icon.csb", "layouts/wheels/wish_wheel_icon.csb",
    "layouts/widgets/chest.csb", "layouts/widgets/level_quest.csb",
}
# The picture of each icon that has no art of its own: one of its own, so that the map's icons
# tell their events apart (tools/placeholder_art/screen_looks.txt draws them).
MAP_ICON_PICTURES = {
    "layouts/asia/home_icon.csb": "asia_journey", "layouts/dream/icon.csb": "dream_dash",
    "layouts/jigsaw/icon.csb": "jigsaw", "layouts/minigames/magic_pair_icon.csb": "magic_pair",
    "layouts/minigames/monkey_run_icon.csb": "monkey_run", "layouts/minigames/shell_icon.csb": "shell_floors",
    "layouts/minigames/treasure_express_icon.csb": "treasure_express", "layouts/monopoly/icon.csb": "monopoly",
    "layouts/store/flower_sale_icon.csb": "flower_sale", "layouts/store/free_coins_icon.csb": "free_coins",
    "layouts/store/magical_sale_icon.csb": "magical_sale", "layouts/store/piggy_bank_icon.csb": "piggy_bank",
    "layouts/store/sales_icon.csb": "sales", "layouts/store/treasure_wheel_icon.csb": "treasure_wheel",
    "layouts/store/wonder_deals_icon.csb": "wonder_deals", "layouts/widgets/chest.csb": "chest",
    "layouts/widgets/level_quest.csb": "level_quest",
}
ICON = 92
RIBBON_Y = 13
RIBBON_HEIGHT = 26
BADGE_INSET = 12
BADGE = 28
TIMER_GROUPS = ("TimerGroup", "ProgressGroupChest")
OUTLINE = {"size": 2, "color": "#000000"}


def _texts_of(node):
    for child in node.get("children", []):
        if child.get("type") == "Text":
            yield child
        else:
            yield from _texts_of(child)


def _fit_ribbon(group, button_width):
    for child in group.get("children", []):
        if child.get("type") == "Text":
            child.update({"fontSize": 18, "customProperty": "%d*%d" % (button_width - 6, RIBBON_HEIGHT - 4),
                          "outline": OUTLINE})
            child.setdefault("position", [0, 0])
        elif child.get("type") == "LoadingBar":
            child["size"] = [button_width - 12, 16]
        elif child.get("type") in ("Sprite", "ImageView", "Panel") and child.get("name") == "Back":
            child["size"] = [button_width, RIBBON_HEIGHT]
            if child.get("type") == "Panel":
                child["position"] = [_number(-button_width / 2), _number(-RIBBON_HEIGHT / 2)]


def _fit_badge(badge):
    if badge.get("type") == "Sprite":
        badge["size"] = [BADGE, BADGE]
    for child in badge.get("children", []):
        if child.get("type") == "Text":
            child.update({"fontSize": 18, "customProperty": "%d*%d" % (BADGE - 4, BADGE - 4), "outline": OUTLINE})
        elif child.get("type") == "Sprite":
            child["size"] = [BADGE, BADGE]


def _scaled(node, sx, sy):
    position = _pair(node.get("position", [0, 0]))
    if position is not None:
        node["position"] = [_number(round(position[0] * sx, 1)), _number(round(position[1] * sy, 1))]
    size = _pair(node.get("size"))
    if size is not None:
        factor = min(sx, sy)
        node["size"] = [_number(round(size[0] * factor)), _number(round(size[1] * factor))]


def fit_map_icon(tree, changes, path, picture=None):
    children = tree.get("children", [])
    button = next((c for c in children if c.get("type") == "Button"), None)
    if button is None:
        return
    if picture is not None and STAND_IN.match(button.get("image") or "ui/button_1x1.png"):
        button["image"] = "icons/map/%s.png" % picture
        changes.append("%s/%s: shows %s" % (path, button.get("name", ""), button["image"]))
    width, height = _pair(button.get("size", [ICON, ICON])) or (ICON, ICON)
    if [width, height] != [ICON, ICON]:
        changes.append("%s/%s: a map icon of %d points" % (path, button.get("name", ""), ICON))
    button["size"] = [ICON, ICON]
    sx, sy = ICON / width, ICON / height
    for child in button.get("children", []):
        name = child.get("name", "")
        if name in TIMER_GROUPS or (child.get("type") == "Text" and name == "Text"):
            child["position"] = [_number(ICON / 2), RIBBON_Y]
            if child.get("type") == "Text":
                child.update({"fontSize": 18, "customProperty": "%d*%d" % (ICON - 6, RIBBON_HEIGHT - 4),
                              "outline": OUTLINE})
            _fit_ribbon(child, ICON)
        elif name == "FullMarker":
            child["position"] = [ICON - BADGE_INSET, ICON - BADGE_INSET]
            _fit_badge(child)
        else:
            _scaled(child, sx, sy)
            for text in _texts_of(child):
                text.setdefault("outline", OUTLINE)
    # Timers and badges laid out beside the button, around its centre.
    for child in children:
        if child is button:
            continue
        name = child.get("name", "")
        if name in TIMER_GROUPS:
            child["position"] = [0, _number(RIBBON_Y - ICON / 2)]
            _fit_ribbon(child, ICON)
        elif name == "FullMarker":
            child["position"] = [_number(ICON / 2 - BADGE_INSET), _number(ICON / 2 - BADGE_INSET)]
            _fit_badge(child)


def tidy_layout(path, tree):
    """tidy_tree, and for the home map's icons their slot's shape; `path` is the layout's path
    below assets/ ("layouts/home/map_icon.csb")."""
    changes = []
    path = path.replace("\\", "/")
    if path in MAP_ICONS:
        fit_map_icon(tree, changes, "/" + tree.get("name", ""), MAP_ICON_PICTURES.get(path))
    return tidy_tree(tree, changes)
