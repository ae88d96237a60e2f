#!/usr/bin/env python3
"""Writes the layout files of the wheels and passes and the string-table entries they need.

Screens name their nodes by string-table entry, so the layouts are written from the entries:
an entry another part of the table already defines keeps its text (and the layouts follow it),
an entry nobody defines yet is added to assets/strings/wheels.txt. Run this from anywhere after
changing it, or after the rest of the table changed, and commit what it writes
(assets/layouts/wheels/, assets/strings/wheels.txt).
"""
import json
import math
import os
import sys
import re

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "layout_tidy"))
import tidy  # noqa: E402  (lays buttons out as the engine places their children)

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
STRINGS = os.path.join(ROOT, "assets", "strings")
OUR_TABLE = "wheels.txt"


def read_table():
    known = {}
    for name in sorted(os.listdir(STRINGS)):
        if not name.endswith(".txt") or name == OUR_TABLE:
            continue
        with open(os.path.join(STRINGS, name)) as table:
            for line in table:
                match = re.match(r"^(\d+)\t(.*)$", line.rstrip("\n"))
                if match:
                    known[int(match.group(1))] = match.group(2)
    return known


KNOWN = read_table()
OURS = {}        # entry -> text, the entries this file adds
SECTIONS = []    # (heading, [entries])


def section(heading, pairs):
    """Entries of one screen: (number, text it gets when nobody defines it)."""
    numbers = []
    for number, text in pairs:
        if number in KNOWN:
            continue
        if number in OURS:
            if OURS[number] != text:
                raise SystemExit("entry %d named twice: %s / %s" % (number, OURS[number], text))
            continue
        OURS[number] = text
        numbers.append(number)
    if numbers:
        SECTIONS.append((heading, numbers))


def e(number):
    """The text of an entry, as the layouts use it."""
    if number in KNOWN:
        return KNOWN[number]
    if number in OURS:
        return OURS[number]
    raise SystemExit("entry %d is used but given no text" % number)


def write_layout(path, tree):
    tidy.tidy_layout(path, tree)
    full = os.path.join(ROOT, "assets", path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as out:
        json.dump(tree, out, indent=1)
        out.write("\n")


def write_table():
    with open(os.path.join(STRINGS, OUR_TABLE), "w") as out:
        out.write("## Written by tools/wheels_layouts/make_layouts.py: the entries of the wheels and passes\n")
        out.write("## that no other part of the table defines.\n")
        for heading, numbers in SECTIONS:
            out.write("\n## %s\n" % heading)
            for number in numbers:
                out.write("%d\t%s\n" % (number, OURS[number]))


def node(name, kind="Node", **fields):
    tree = {"name": name}
    if kind != "Node":
        tree["type"] = kind
    children = fields.pop("children", None)
    tree.update(fields)
    if children:
        tree["children"] = children
    return tree


def text(name, box="240*44", size=26, **fields):
    return node(name, "Text", fontSize=size, customProperty=box, **fields)


def sprite(name, image, size, **fields):
    # A backing picture stretches to the size laid out for it: a sprite would show its picture's
    # own size, whatever the popup.
    kind = "ImageView" if name == "Back" else "Sprite"
    return node(name, kind, image=image, size=size, **fields)


def button(name, size, image=None, **fields):
    if image is not None:
        fields["image"] = image
    return node(name, "Button", size=size, **fields)


def bar(name, size, image, **fields):
    return node(name, "LoadingBar", size=size, image=image, **fields)


def r(value):
    return round(value, 2)


# The shared popup pieces: the dim area and a panel with its closing frames.
SCREEN = [720, 1280]



def dim():
    return node(e(11), "Panel", size=SCREEN, touchEnabled=True)


def countdown(position):
    """The placeholder a NodeCountdown takes over."""
    return node(e(903), position=position, children=[
        node(e(1064), children=[
            text("Text", "240*44", 28),
            node(e(1065), children=[
                node(e(1067), "ImageView", position=[-140, 0], size=[40, 40], image="wheels/countdown_slow.png"),
                node(e(1066), "ImageView", position=[-140, 0], size=[24, 24], image="wheels/countdown_fast.png"),
            ]),
        ]),
    ])


# =================================================================================================
# The countdown badge
section("Countdown badge", [
    (903, "Countdown"), (1064, "CountdownLabel"), (1065, "CountdownWheels"), (1066, "WheelFast"),
    (1067, "WheelSlow"),
])

# =================================================================================================
# The jackpot
section("Jackpot screen", [
    (705, "layouts/wheels/jackpot.csb"), (707, "JackpotFrame"), (708, "JackpotBoard"), (741, "Ball"),
    (738, "CatcherBox"), (740, "Spinner"), (742, "PegLights"), (743, "TurningPair"), (744, "PairLeft"),
    (745, "PairRight"), (747, "Bar"), (748, "Block"), (749, "WallRight"), (750, "WallLeft"), (751, "SlotFrame"),
    (714, "ButtonDrop"), (715, "DropLabel"), (716, "DropCounter"), (717, "PriceView"), (719, "FreeDropView"),
    (720, "BoxCaption"), (721, "BoxCaptionArt"), (723, "CaptionLabel"), (724, "PriceLabel2"),
    (725, "FreeDropLabel"), (710, "TitleGroup"), (711, "HelpGroup"), (712, "HelpTitle"), (280, "HelpText"),
    (752, "DecorA"), (753, "DecorArt"), (754, "DecorB"), (756, "ResultPopup"), (757, "ResultPanel"),
    (758, "ButtonResultClose"), (760, "RewardLabel"), (761, "SkeletonHolder"), (762, "BoxSkeletonHolder"),
    (768, "ResultShine"), (770, "ResultBurst"), (228, "ButtonBack"), (493, "VisitorPanel"),
    (728, "ButtonGood"), (729, "VisitorLine2"), (730, "VisitorLine1"), (226, "VisitorTitle"),
    (732, "VisitorName"), (733, "VisitorDecor"), (734, "GoodBarHolder"), (735, "GoodBar"),
    (736, "AvatarHolder"), (737, "AvatarMarker"), (763, "VideoPanel"), (764, "ButtonVideo"),
    (765, "VideoLabel"), (766, "VideoButtonLabel"),
])

# Where the board stands on the screen: the slot rectangles the drop is judged by are given in
# scene points, the board's own points are measured from here.
BOARD_ORIGIN = (295.0, 900.0)
BALL_START = (65.0, 121.0)
BALL_SIZE = 24
PEG_SIZE = 16
SLOT_RECTS = [(207, 599, 32, 32), (241, 559, 32, 32), (273.69, 538.45, 32, 32), (307.91, 526.87, 32, 32),
              (344, 436, 32, 50), (379.85, 526.87, 32, 32), (413.85, 538.45, 32, 32), (447, 559, 32, 32),
              (480.16, 599, 32, 32)]
PANEL_POINTS = {
    1: ([(2.8, 191.82), (2.8, 66.82), (44.5, 1.82), (44.5, 118.82), (47.5, 123.82), (50.5, 118.82)], (-15.65, -55.21)),
    2: ([(3.22, 158.5), (3.22, 32.5), (44.22, 0.5), (44.22, 119.5), (47.22, 124.5), (50.22, 119.5)], (-16.65, -44.21)),
    3: ([(2.63, 141.27), (2.63, 18.27), (43.63, 1.27), (43.63, 120.27), (47, 125.27), (50.5, 120.27)], (-15.65, -40.21)),
    4: ([(2.49, 133.05), (2, 12.04), (44, 2.04), (44, 122.04), (46.2, 127.04), (48.5, 122.04)], (-15.65, -39.21)),
    5: ([(0.94, 204.29), (0.94, -19), (42.94, -19), (42.94, 204.3), (45.94, 209.3), (48.94, 204.3)], (-13.1, -78.04)),
}
PANEL_SCALE = 0.75
# The centre shaft sinks below the hole's line, so that a ball falling in passes it.
SHAFT_FLOOR = -413.0


def board_point(scene_x, scene_y):
    return scene_x - BOARD_ORIGIN[0], scene_y - BOARD_ORIGIN[1]


BALL_RADIUS = BALL_SIZE * 0.5 * 0.9
# Where a ball resting in a slot frame stands above the bottom of the slot's rectangle.
BALL_REST_ABOVE_RECT = 14.0


def resting_height(points, offset):
    """How high above its node a ball rests in a frame's low corner (the sloped floor meets the
    inner wall there)."""
    (lx, ly), (wx, wy) = [((x + offset[0]) * PANEL_SCALE, (y + offset[1]) * PANEL_SCALE) for x, y in points[1:3]]
    centre_x = wx - BALL_RADIUS
    run = wx - lx
    drop = ly - wy
    line_y = wy + drop * (wx - centre_x) / run
    return line_y + BALL_RADIUS * math.hypot(run, drop) / run


def panel_node(number):
    """Slot frame `number` (1..9) placed on its slot rectangle; 6..9 mirror 4..1."""
    mirrored = number > 5
    points, offset = PANEL_POINTS[10 - number if mirrored else number]
    rx, ry, rw, rh = SLOT_RECTS[number - 1]
    rx, ry = board_point(rx, ry)
    if mirrored:
        # Mirrored frames take the offset with its x negated (as the screen adds their bodies), so
        # their inside runs from -(wall + x) to -(left + x) scaled.
        inside_left = -(points[2][0] - offset[0]) * PANEL_SCALE
    else:
        inside_left = (points[1][0] + offset[0]) * PANEL_SCALE
    x = rx - inside_left
    floor = min(points[1][1], points[2][1]) + offset[1]
    if number == 5:
        y = SHAFT_FLOOR - floor * PANEL_SCALE
    else:
        y = ry + BALL_REST_ABOVE_RECT - resting_height(points, offset)
    fields = {"position": [r(x), r(y)], "scale": [-PANEL_SCALE if mirrored else PANEL_SCALE, PANEL_SCALE]}
    return node("panel_%d" % number, **fields, children=[
        node(e(751), tag=50 + number),
        sprite("Art", "wheels/jackpot_slot.png", [48, 200], position=[24, 60], opacity=140),
    ])


def peg_positions():
    """42 pegs in six rows of seven, every other row shifted by half a gap."""
    pegs = []
    for row in range(6):
        y = 30.0 - 38.0 * row
        shift = 0.0 if row % 2 == 0 else 19.0
        for column in range(7):
            pegs.append((r(-49.0 + 38.0 * column + shift), r(y)))
    return pegs


PEGS = peg_positions()
assert len(PEGS) == 42


def jackpot_screen():
    board = node(e(708), position=list(BOARD_ORIGIN), children=[
        sprite("BoardArt", "wheels/jackpot_board.png", [380, 700], position=[65, -150], z=-1),
        node("dot", children=[sprite("dot_%d" % (i + 1), "wheels/jackpot_peg.png", [PEG_SIZE, PEG_SIZE],
                                     position=list(p)) for i, p in enumerate(PEGS)]),
        node(e(742), children=[sprite("dot_%d" % (i + 1), "wheels/jackpot_peg_lit.png", [PEG_SIZE + 6, PEG_SIZE + 6],
                                      position=list(p), visible=False) for i, p in enumerate(PEGS)]),
        node(e(743), position=[-40, 80], scale=0.6, children=[
            sprite(e(744), "wheels/jackpot_pair.png", [40, 67], position=[-22, 0]),
            sprite(e(745), "wheels/jackpot_pair.png", [40, 67], position=[22, 0], flippedX=True),
        ]),
        sprite(e(740), "wheels/jackpot_spinner.png", [60, 12], position=[65, 75]),
        sprite(e(747), "wheels/jackpot_bar.png", [186, 42], position=[160, 82], scale=0.35, rotation=14),
        sprite(e(748), "wheels/jackpot_block.png", [20, 20], position=[12, 98], rotation=45),
        # The zigzag side walls reach from above the ball down into the outer slots.
        node(e(749), position=[-128.4, -110], scale=[1, 1.3]),
        node(e(750), position=[-41.6, -110], scale=[-1, 1.3]),
    ] + [panel_node(n) for n in range(1, 10)] + [
        node(e(738), position=[-111, -574.41], children=[
            node(e(740)),
            sprite("BoxArt", "wheels/jackpot_box.png", [54, 40], position=[0, 14]),
            text(e(723), "120*30", 20, position=[0, -20]),
        ]),
        sprite(e(741), "wheels/jackpot_ball.png", [BALL_SIZE, BALL_SIZE], position=list(BALL_START)),
        button(e(714), [220, 86], "wheels/jackpot_drop.png", position=[65, -708], children=[
            text(e(715), "180*44", 30, position=[110, 52]),
        ]),
        node(e(716), position=[65, -762], children=[
            node(e(719), children=[text("mub", "60*30", 24, position=[30, 0]), text(e(725), "120*30", 20, position=[-40, 0])]),
            node(e(717), children=[text("mub", "80*30", 24, position=[30, 0]), text(e(724), "120*30", 20, position=[-50, 0])]),
        ]),
    ])
    frame = node(e(707), children=[
        board,
        button(e(228), [90, 90], "wheels/jackpot_back.png", position=[60, 1215]),
        node(e(67), "ProjectNode", position=[360, 1215], file="layouts/widgets/coins.csb"),
        node(e(710), position=[360, 1120], children=[text("title", "400*60", 44)]),
        node(e(711), position=[620, 1040], children=[text(e(712), "160*36", 24), text(e(280), "180*120", 18, position=[0, -80])]),
        node(e(720), position=[184, 250], children=[sprite(e(721), "wheels/jackpot_caption.png", [120, 30]), text(e(723), "120*30", 20)]),
        node(e(752), children=[node(e(753))]),
        node(e(754), children=[node(e(753))]),
        node(e(493), position=[95, 640], children=[
            text(e(226), "170*36", 24, position=[0, 180]),
            node(e(736), position=[0, 100], children=[sprite(e(737), "wheels/jackpot_avatar_marker.png", [90, 90])]),
            text(e(732), "170*30", 22, position=[0, 40]),
            text(e(730), "170*60", 20, position=[0, -10]),
            node(e(734), position=[0, -60], children=[bar(e(735), [150, 20], "wheels/jackpot_good_bar.png")]),
            node(e(733), position=[0, -60]),
            text(e(729), "170*60", 20, position=[0, -110]),
            button(e(728), [120, 70], "wheels/jackpot_good.png", position=[0, -180]),
        ]),
        node(e(763), position=[625, 640], children=[
            text(e(765), "170*60", 20, position=[0, 80]),
            button(e(764), [130, 70], "wheels/jackpot_video.png", position=[0, -100], children=[
                text(e(766), "110*40", 24, position=[65, 35]),
            ]),
        ]),
        node(e(761), position=[360, 640]),
        node(e(762), position=[360, 300]),
    ])
    result = node(e(756), position=[360, 350.09], visible=False, children=[
        button(e(758), SCREEN, position=[0, 290], opacity=0),
        node(e(757), children=[sprite("success_%d" % (i + 1), "wheels/jackpot_success_%d.png" % (i + 1), [220, 220])
                               for i in range(17)] + [
            sprite(e(768), "wheels/jackpot_shine.png", [300, 300], z=-1),
            sprite(e(770), "wheels/jackpot_burst.png", [260, 80], position=[0, -150]),
            text(e(760), "300*50", 30, position=[29.45, 466.82]),
        ]),
    ])
    tree = node("JackpotScreen", children=[
        sprite("bg_1", "wheels/jackpot_bg.png", SCREEN, position=[360, 640]),
        frame,
        result,
    ])
    tree["timeline"] = {"duration": 130, "tracks": {e(707): {"opacity": [[0, 0], [20, 255]]}}}
    return tree


section("Jackpot icon and ticket panel", [
    (785, "layouts/wheels/jackpot_icon.csb"), (354, "CountdownText"), (790, "DropBadgeLabel"),
    (771, "layouts/wheels/jackpot_ticket.csb"), (340, "PanelTitle"), (342, "ProgressLabel"),
    (344, "LoadingBar"), (349, "MarkerTrack"),
])


def jackpot_icon():
    tree = node("JackpotIconLayout", children=[
        button(e(50), [110, 110], "wheels/jackpot_icon.png", children=[
            node(e(493), position=[55, -10], children=[
                sprite("Back", "wheels/icon_timer_back.png", [110, 34]),
                text(e(354), "104*30", 22),
            ]),
            node(e(346), position=[100, 100], children=[
                sprite("Back", "wheels/icon_badge.png", [36, 36]),
                text(e(790), "30*30", 20),
            ]),
        ]),
    ])
    tree["timeline"] = {"duration": 60, "tracks": {e(50): {"scale": [[0, 1], [30, 1.05], [60, 1]]}}}
    return tree


def ticket_bar_panel(name, holder=339):
    """The level-won panel of an event's ticket bar: a title, a count, a bar and its marker."""
    tree = node(name, children=[
        node(e(holder), children=[
            sprite("Back", "wheels/ticket_panel.png", [560, 100]),
            text(e(340), "300*40", 26, position=[-60, 28]),
            text(e(342), "80*30", 22, position=[200, 28]),
            bar(e(344), [222, 24], "wheels/ticket_bar.png", position=[0, -12]),
            node(e(349), position=[-111, -12], children=[sprite(e(350), "wheels/ticket_marker.png", [30, 30])]),
            node(e(346), position=[230, -12], children=[
                sprite("Back", "wheels/icon_badge.png", [40, 40]),
                text(e(77), "34*30", 22),
            ]),
        ]),
    ])
    tree["timeline"] = {"duration": 275, "tracks": {e(holder): {
        "scale": [[0, 0.2], [12, 1.05], [20, 1.0], [35, 1.0]],
        "opacity": [[0, 0], [10, 255]]}}}
    return tree



def popup(name, panel_children, size=(600, 700), timeline_extra=None, duration=100):
    """A popup layout: the dim area and the panel (child 3 of child 2) with its buttons."""
    tree = node(name, children=[
        dim(),
        node(e(2), position=[360, 640], children=[
            node(e(3), children=[sprite("Back", "wheels/popup_panel.png", list(size))] + panel_children),
        ]),
    ])
    tracks = {e(3): {"scale": [[0, 0.3], [12, 1.06], [20, 1.0], [80, 1.0], [92, 1.06], [100, 0.3]],
                     "opacity": [[0, 0], [10, 255], [90, 255], [100, 0]]}}
    if timeline_extra:
        tracks.update(timeline_extra)
    tree["timeline"] = {"duration": duration, "tracks": tracks}
    return tree


def labelled_button(entry_or_name, size, position, image="wheels/button.png", label_size=24, caption=None, **fields):
    """A button with its label; `caption` is a label the layout writes itself (a price)."""
    name = e(entry_or_name) if isinstance(entry_or_name, int) else entry_or_name
    label = {"text": caption} if caption is not None else {}
    return button(name, size, image, position=position, children=[
        text("Text", "%d*%d" % (size[0] - 20, size[1] - 20), label_size, position=[size[0] / 2, size[1] / 2], **label),
    ], **fields)


def icon_badge(position):
    return node(e(346), position=position, children=[
        sprite("Back", "wheels/icon_badge.png", [36, 36]),
        text("Text", "30*30", 20),
    ])


# =================================================================================================
# The season pass
section("Season pass", [
    (168, "LayerFarmPass"), (1763, "layouts/wheels/farm_pass.csb"), (1768, "Header"), (1096, "SeasonOverLabel"),
    (1770, "HeaderLightBlue"), (1771, "HeaderLightPurple"), (1038, "MailText"), (700, "VillaProgress"),
    (1776, "ClaimGroup"), (1777, "ButtonClaimAll"), (1778, "ButtonVipOffer"), (1779, "VipBuyGroup"),
    (1781, "VipPanel"), (926, "CaptionBefore"), (1785, "VipPriceLabel"), (690, "PickedMark"),
    (277, "TrackSlot"), (1792, "NormalSlot"), (1059, "NormalFrame"), (1798, "RowLabelGroup"),
    (1799, "RowLabelHolder"), (902, "UpgradeCount"), (663, "TipPanel"), (6, "LanguageList"),
    (1801, "layouts/wheels/farm_pass_vip_offer.csb"), (1807, "ButtonVipBuy"), (363, "HelpText1"),
    (1812, "layouts/wheels/farm_pass_vip_bought.csb"), (1834, "layouts/wheels/farm_pass_reset.csb"),
    (1840, "ButtonLeave"), (1827, "layouts/wheels/farm_pass_icon.csb"), (3433, "LayerFarmPassVipOffer"),
    (1819, "layouts/wheels/reward_multi.csb"),
])

FARM_ROWS_HEIGHT = 3300


def farm_row(tier):
    return node("%s%d" % (e(277), tier + 1), children=[
        sprite("Back", "wheels/farm_pass_row.png", [520, 150]),
        sprite("Reached", "wheels/farm_pass_reached.png", [520, 150], visible=False),
        node(e(1792), position=[-160, -60], children=[sprite("Back", "wheels/farm_pass_slot.png", [200, 150], position=[100, 75])]),
        sprite(e(1059), "wheels/farm_pass_slot_frame.png", [200, 150], position=[-60, 15], z=-1),
        sprite("Claimed", "wheels/farm_pass_claimed.png", [40, 40], position=[-120, 40], visible=False),
        sprite("Ready", "wheels/farm_pass_ready.png", [40, 40], position=[-20, 40], visible=False),
        node(e(1781), position=[60, -60], children=[sprite("Back", "wheels/farm_pass_vip_slot.png", [240, 150], position=[120, 75])]),
        sprite("VipLock", "wheels/farm_pass_lock.png", [40, 40], position=[220, 40]),
        sprite("VipClaimed", "wheels/farm_pass_claimed.png", [40, 40], position=[160, 40], visible=False),
        node(e(1798), position=[0, 60], children=[node(e(1799), children=[text(e(902), "100*30", 22)])]),
    ])


def farm_pass_screen():
    return popup("FarmPass", [
        node(e(1768), position=[0, 560], children=[
            node(e(1770), position=[-200, 0]), node(e(1771), position=[200, 0]),
        ]),
        text(e(1096), "400*50", 30, position=[0, 548], visible=False),
        button(e(4), [80, 80], "wheels/button_close.png", position=[280, 595]),
        text(e(60), "400*50", 30, position=[0, 600]),
        text(e(1038), "120*40", 26, position=[200, 500]),
        text(e(700), "100*40", 26, position=[0, 470]),
        bar(e(53), [300, 24], "wheels/farm_pass_bar.png", position=[0, 500]),
        node(e(1776), position=[0, -560], children=[
            labelled_button(1777, [220, 80], [-120, 0]),
            labelled_button(1778, [220, 80], [120, 0]),
        ]),
        node(e(1779), position=[0, 420], children=[
            labelled_button(1778, [200, 70], [-200, 0]),
            button(e(1781), [240, 90], "wheels/farm_pass_vip_panel.png", position=[150, 0], children=[
                node(e(419), position=[120, 45]),
                node(e(926), position=[120, 20], children=[text(e(1785), "200*30", 22)]),
                sprite(e(690), "wheels/farm_pass_vip_owned.png", [80, 40], position=[120, 45], visible=False),
            ]),
        ]),
        node(e(6), "ScrollView", position=[-280, -470], size=[560, 545], innerSize=[560, FARM_ROWS_HEIGHT],
             direction="vertical", children=[farm_row(t) for t in range(20)]),
        node(e(663), position=[0, -300], visible=False, children=[
            sprite("Back", "wheels/tip.png", [300, 100]), text("Text", "280*80", 22),
        ]),
    ], size=(640, 1240))


def farm_pass_vip_offer():
    return popup("FarmPassVipOffer", [
        button(e(4), [80, 80], "wheels/button_close.png", position=[270, 320]),
        labelled_button(1807, [260, 90], [0, -280]),
        text(e(1038), "400*50", 30, position=[0, 260]),
        text(e(363), "400*50", 24, position=[0, 200]),
        text(e(60), "400*50", 34, position=[0, 320]),
        node(e(6), "ScrollView", position=[-260, -150], size=[520, 260], innerSize=[2300, 260], direction="horizontal",
             children=[node("Item_%d" % i, position=[113 * i + 60, 130]) for i in range(20)]),
    ])


def farm_pass_vip_bought():
    return popup("FarmPassVipBought", [
        labelled_button(212, [220, 80], [0, -200]),
        text(e(60), "400*50", 34, position=[0, 200]),
    ], size=(520, 520))


def farm_pass_reset():
    return popup("FarmPassReset", [
        button(e(4), [80, 80], "wheels/button_close.png", position=[250, 250]),
        labelled_button(1840, [220, 80], [0, -200]),
        node(e(9), position=[0, 220], children=[text("Text", "400*50", 34)]),
        text(e(1038), "440*200", 24, position=[0, 20]),
    ], size=(560, 560))


def farm_pass_icon():
    tree = node("FarmPassIconLayout", children=[
        button(e(50), [110, 110], "wheels/farm_pass_icon.png", children=[
            icon_badge([100, 100]),
            node(e(419), position=[55, 55]),
            node(e(493), position=[55, -10], children=[
                bar(e(53), [100, 20], "wheels/icon_bar.png"),
                text("Text", "100*26", 20),
            ]),
        ]),
    ])
    tree["timeline"] = {"duration": 60, "tracks": {e(50): {"scale": [[0, 1], [30, 1.05], [60, 1]]}}}
    return tree


def reward_multi():
    return popup("RewardMulti", [
        node(e(9), position=[0, 220], children=[
            sprite("Image", "wheels/reward_multi_title.png", [360, 80]),
            text("Text", "400*60", 36),
        ]),
    ], size=(720, 520))


# =================================================================================================
# The monthly pass
section("Monthly pass", [
    (171, "LayerMonthlyPass"), (3022, "layouts/wheels/monthly_pass.csb"), (3029, "MonthLabel"),
    (3030, "DaysLeftLabel"), (3031, "TiersLabel"), (3038, "TierFromLabel"), (3039, "TierToLabel"),
    (3042, "BuyLabel"), (3045, "layouts/wheels/monthly_pass_row.csb"), (2287, "ButtonClaim"),
    (3056, "layouts/wheels/monthly_pass_vip_offer.csb"), (893, "ButtonBuy"), (3067, "FreeTrackCaption"),
    (3070, "VipTrackCaption"), (2268, "LastDayTitlePicture"), (115, "LeftGroup"), (113, "RightGroup"),
    (216, "AmountBitmapLabel"), (3076, "layouts/wheels/monthly_pass_vip_bought.csb"), (3435, "LayerMonthlyPassVipOffer"),
    (1060, "layouts/wheels/monthly_pass_icon.csb"), (3090, "VipBadge"), (111, "Holder"),
])


def monthly_pass_screen():
    return popup("MonthlyPass", [
        node(e(1768), position=[0, 560]),
        text(e(1096), "400*50", 30, position=[0, 560], visible=False),
        text(e(3029), "200*40", 26, position=[-200, 520]),
        text(e(3030), "200*40", 26, position=[200, 520]),
        text(e(3031), "200*40", 26, position=[0, 470]),
        button(e(4), [80, 80], "wheels/button_close.png", position=[280, 600]),
        text(e(1038), "480*40", 24, position=[0, 430]),
        text(e(700), "100*40", 26, position=[0, 390]),
        bar(e(53), [300, 24], "wheels/monthly_pass_bar.png", position=[0, 390]),
        text(e(3038), "60*40", 26, position=[-180, 390]),
        text(e(3039), "60*40", 26, position=[180, 390]),
        node(e(1779), position=[0, -560], children=[labelled_button(1778, [240, 80], [0, 0])]),
        text(e(3042), "300*40", 24, position=[0, -500]),
        node(e(6), "ScrollView", position=[-280, -460], size=[560, 800], innerSize=[560, 3900], direction="vertical"),
        node(e(663), position=[0, -300], visible=False, children=[
            sprite("Back", "wheels/tip.png", [300, 100]), text("Text", "280*80", 22),
        ]),
    ], size=(640, 1240))


def monthly_pass_row():
    return node("MonthlyPassRow", children=[
        sprite("Back", "wheels/monthly_pass_row.png", [500, 120], position=[40, 0]),
        sprite("Reached", "wheels/monthly_pass_reached.png", [500, 120], position=[40, 0], visible=False),
        node(e(1792), position=[-160, -60], children=[
            sprite("Back", "wheels/monthly_pass_slot.png", [160, 120], position=[80, 60]),
            sprite(e(690), "wheels/monthly_pass_claimed.png", [40, 40], position=[140, 100], visible=False),
        ]),
        node(e(1781), position=[60, -60], children=[
            sprite("Back", "wheels/monthly_pass_vip_slot.png", [160, 120], position=[80, 60]),
            sprite(e(690), "wheels/monthly_pass_claimed.png", [40, 40], position=[140, 100], visible=False),
        ]),
        labelled_button(1807, [120, 50], [250, 25], label_size=20),
        labelled_button(2287, [120, 50], [30, -40], label_size=20),
        node(e(1798), position=[-220, 0], children=[node(e(1799), children=[
            text(e(902), "60*30", 24, outline={"size": 2, "color": "#000000"})])]),
    ])


def summary_slot(i):
    """Eleven slots in two rows, six over five, a finger's width apart."""
    if i < 6:
        return [-225 + 90 * i, 40]
    return [-180 + 90 * (i - 6), -40]


def summary_panel(entry, position):
    return node(e(entry), position=position, children=[
        node("Node", children=[node("Node_%d" % i, position=summary_slot(i)) for i in range(11)]),
    ])


def monthly_pass_vip_offer():
    tree = popup("MonthlyPassVipOffer", [
        node(e(663), position=[0, 0], children=[
            sprite("Back", "wheels/tip.png", [300, 100]), text("Text", "280*80", 22),
        ]),
        button(e(4), [80, 80], "wheels/button_close.png", position=[255, 375]),
        labelled_button(893, [260, 90], [0, -355]),
        text(e(1038), "440*60", 26, position=[0, 310]),
        text(e(363), "440*60", 22, position=[0, 250]),
        node(e(9), position=[0, 375], children=[text("Text", "400*50", 34)]),
        node(e(3067), position=[-150, 215], children=[text("Text", "200*30", 22),
                                                       node(e(2268), position=[260, 0], scale=0.5)]),
        node(e(3070), position=[-150, -10], children=[text("Text", "200*30", 22),
                                                       node(e(2268), position=[260, 0], scale=0.5)]),
        summary_panel(115, [0, 90]),
        summary_panel(113, [0, -130]),
    ], size=(600, 860))
    return tree


def monthly_pass_vip_bought():
    return popup("MonthlyPassVipBought", [
        labelled_button(212, [220, 80], [0, -200]),
        text(e(60), "400*50", 34, position=[0, 200]),
    ], size=(520, 520))


def monthly_pass_icon():
    tree = node("MonthlyPassIconLayout", children=[
        button(e(50), [110, 110], "wheels/monthly_pass_icon.png", children=[
            icon_badge([100, 100]),
            node(e(493), position=[55, -10], children=[
                bar(e(53), [100, 20], "wheels/icon_bar.png"),
                text("Text", "100*26", 20),
            ]),
            node(e(111), position=[15, 100], children=[sprite(e(3090), "wheels/monthly_pass_vip_badge.png", [40, 30])]),
        ]),
    ])
    tree["timeline"] = {"duration": 221, "tracks": {e(50): {"scale": [[0, 1], [1, 1], [110, 1.08], [221, 1]]}}}
    return tree


# =================================================================================================
# The daily login reward
section("Daily login reward", [
    (992, "layouts/wheels/daily_feature.csb"), (994, "DailyContent"), (1005, "ButtonWater"), (1006, "DayRow"),
    (339, "VariantSmall"), (1000, "Stretch"), (1001, "FlowerGroup"), (1002, "Station"), (1004, "DailyMessage"),
    (1007, "Day"), (433, "Ray"), (1010, "TodayFrame"), (1012, "ClaimedMark"), (1013, "GemPart"),
    (1014, "Highlight"),
])


def daily_day(index):
    return node("%s%d" % (e(1007), index + 1), position=[-255 + 85 * index, 0], children=[
        sprite(e(902), "wheels/daily_frame.png", [80, 110]),
        sprite(e(1010), "wheels/daily_today_frame.png", [84, 114], visible=False),
        sprite(e(433), "wheels/daily_today_marker.png", [40, 20], position=[0, 70], visible=False),
        sprite(e(1012), "wheels/daily_claimed.png", [50, 50], visible=False),
        sprite(e(690), "wheels/daily_claimed_tick.png", [30, 30], position=[25, -35], visible=False),
        # The day's number and what it pays: its coins, and a booster from the fourth day on.
        node(e(1013), position=[-12, 36], children=[text(e(1014), "46*24", 18)]),
        text("DayNumber", "20*24", 18, text=str(index + 1), position=[26, 36]),
        sprite("Coins", "icons/coins.png", [96, 96], position=[0, 2], scale=0.42),
        text("CoinAmount", "74*24", 17, text="{:,}".format(2000 + 500 * index), position=[0, -34],
             outline={"size": 2, "color": "#000000"}),
    ] + ([sprite("Booster", "icons/lightning.png", [96, 96], position=[26, -12], scale=0.3)] if index >= 3 else []))


def daily_feature():
    tree = node("DailyFeature", children=[
        dim(),
        node(e(994), position=[360, 640], children=[
            sprite("Back", "wheels/daily_panel.png", [640, 900]),
            node(e(2), children=[
                labelled_button(1005, [240, 90], [0, -380]),
                node(e(1006), position=[0, -240], children=[daily_day(i) for i in range(7)]),
            ]),
            button(e(4), [80, 80], "wheels/button_close.png", position=[280, 420], visible=False),
            node(e(9), position=[0, 400], children=[
                text("Text", "400*60", 38),
                sprite(e(339), "wheels/daily_title.png", [380, 80]),
            ]),
            node(e(1000), "Panel", position=[-320, -450], size=[640, 40]),
            node(e(1001), position=[0, 80], children=[
                node(e(1002), position=[0, -40]),
                node(e(1004), position=[0, 200], children=[text("Text", "440*100", 24)]),
            ]),
        ]),
    ])
    tree["timeline"] = {"duration": 513, "tracks": {e(994): {
        "scale": [[0, 0.3], [20, 1.06], [30, 1.0], [483, 1.0], [500, 1.06], [513, 0.3]],
        "opacity": [[0, 0], [10, 255], [490, 255], [513, 0]]}}}
    return tree


# =================================================================================================
# The tournament
section("Tournament", [
    (172, "LayerTournament"), (1041, "layouts/wheels/tournament_start.csb"), (364, "HelpText2"),
    (365, "HelpText3"), (1026, "layouts/wheels/tournament.csb"), (1031, "NoRankingLabel"),
    (1032, "PinnedRow"), (1035, "layouts/wheels/tournament_row.csb"), (1055, "PlaceLabel"),
    (1056, "NameLabel"), (214, "AmountGroup"), (1059, "NormalFrame"), (20, "FrameNormal"),
    (141, "MonthlyPassIcon"),
])


def tournament_row():
    return node("TournamentRow", children=[
        node(e(20), "Widget", size=[540, 70], touchEnabled=True, swallow=False, children=[
            sprite("Back", "wheels/tournament_row.png", [540, 70], position=[270, 35]),
            sprite(e(1059), "wheels/tournament_row_player.png", [540, 70], position=[270, 35], visible=False),
            text(e(1055), "50*40", 28, position=[40, 35]),
            text(e(1056), "200*40", 24, position=[190, 35]),
            node(e(214), position=[360, 35], children=[text("Text", "110*36", 22)]),
            text(e(77), "60*40", 26, position=[490, 35]),
        ]),
    ])


def tournament_start():
    return popup("TournamentStart", [
        button(e(4), [80, 80], "wheels/button_close.png", position=[270, 320]),
        text(e(363), "440*60", 22, position=[0, 160]),
        text(e(364), "440*60", 22, position=[0, 80]),
        text(e(365), "440*60", 22, position=[0, 0]),
        countdown([0, 240]),
        labelled_button(212, [220, 80], [0, -250]),
        node(e(9), position=[0, 320], children=[text("Text", "400*50", 34)]),
    ])


def tournament_ranking():
    return popup("TournamentRanking", [
        text(e(1031), "440*80", 26, position=[0, 0], visible=False),
        node(e(1032), "ProjectNode", position=[-270, -300], file="layouts/wheels/tournament_row.csb"),
        node(e(6), "ScrollView", position=[-270, -230], size=[540, 375], innerSize=[540, 2265], direction="vertical",
             children=[node("%s%d" % (e(103), i + 1), "ProjectNode", file="layouts/wheels/tournament_row.csb")
                       for i in range(3)]),
        countdown([0, 250]),
        button(e(4), [80, 80], "wheels/button_close.png", position=[270, 320]),
        text(e(1038), "440*60", 22, position=[0, 190]),
        labelled_button(212, [220, 80], [0, -330]),
        node(e(9), position=[0, 320], children=[text("Text", "400*50", 34)]),
    ], size=(640, 800))


def tournament_icon():
    tree = node("TournamentIconLayout", children=[
        button(e(50), [110, 110], "wheels/tournament_icon.png", children=[
            icon_badge([100, 100]),
            node(e(25), position=[55, -10], children=[
                sprite("Back", "wheels/icon_timer_back.png", [110, 34]),
                text("Text", "104*30", 22),
            ]),
        ]),
    ])
    return tree


# =================================================================================================
# The wish wheel
section("Wish wheel", [
    (3184, "layouts/wheels/wish_wheel.csb"), (908, "Wheel"), (3194, "WheelLights"),
    (3195, "layouts/wheels/wish_wheel_light.csb"), (918, "layouts/store/wheel_light_booster.csb"),
    (919, "layouts/store/wheel_light_booster_first.csb"), (924, "SpinShine"),
    (3210, "layouts/wheels/wish_wheel_shine.csb"), (3197, "EffectAnchor"), (927, "CaptionPicture"),
    (928, "CaptionLabel"), (1223, "PriceLabel"), (3220, "BonusGlow"), (3221, "layouts/wheels/wish_wheel_glow.csb"),
    (923, "ButtonSpin"), (3202, "SpinActive"), (3203, "SpinInactive"), (3229, "layouts/wheels/wish_wheel_stars.csb"),
    (3231, "layouts/wheels/wish_wheel_raise.csb"), (3446, "LayerWishWheel"),
    (3267, "layouts/wheels/wish_wheel_win.csb"), (3247, "layouts/wheels/wish_wheel_complete.csb"),
    (3255, "CoinAmountLabel"), (3258, "layouts/wheels/wish_wheel_keep_spinning.csb"), (202, "OfferText"),
    (3281, "layouts/wheels/wish_wheel_icon.csb"), (3286, "BannerText"), (3287, "BannerPicture"),
    (3265, "layouts/wheels/wish_wheel_ticket.csb"), (3266, "layouts/wheels/wish_wheel_counter.csb"),
])


# The wheel's segments' bonuses, and the bundle's rewards by their item icons: coins, then the
# boosters of items 0, 2, 1 and 5.
WISH_WHEEL_BONUSES = [100, 50, 200, 30, 120, 90, 160, 70]
WISH_WHEEL_REWARDS = ["coins", "booster_0", "booster_2", "extra_moves", "glowworms"]


def wish_wheel_screen():
    rim = [node("NodeWheelLight2_%d" % i if i % 2 == 0 else "NodeWheelLight_%d" % i,
                position=[r(250 * math.cos(math.radians(45 * i))), r(250 * math.sin(math.radians(45 * i)))],
                children=[sprite("Bulb", "wheels/wish_wheel_bulb.png", [30, 30])]) for i in range(8)]
    lights = [sprite("Light_%d" % i, "wheels/wish_wheel_light.png", [24, 24],
                     position=[r(280 * math.cos(math.radians(22.5 + 45 * i))), r(280 * math.sin(math.radians(22.5 + 45 * i)))])
              for i in range(8)]
    tree = node("WishWheel", children=[
        dim(),
        node("Content", position=[360, 640], children=[
            sprite("Back", "wheels/wish_wheel_bg.png", [700, 1200]),
            node(e(3194), position=[0, 180], children=lights),
            # The wheel carries its segments' bonuses; it turns with them.
            sprite(e(908), "wheels/wish_wheel.png", [500, 500], position=[0, 180], children=[
                text("Bonus_%d" % s, "110*40", 30, text="%d%%" % percent, rotation=-45 * s,
                     outline={"size": 2, "color": "#000000"},
                     position=[r(250 + 170 * math.cos(math.radians(90 + 45 * s))),
                               r(250 + 170 * math.sin(math.radians(90 + 45 * s)))])
                for s, percent in enumerate(WISH_WHEEL_BONUSES)]),
            node(e(419), position=[0, 180], children=rim),
            node(e(924), position=[0, 180], children=[sprite("Art", "wheels/wish_wheel_shine.png", [520, 520])]),
            sprite("Pointer", "wheels/wish_wheel_pointer.png", [60, 90], position=[0, 440], rotation=180),
            sprite("Highlight", "wheels/wish_wheel_highlight.png", [200, 260], position=[0, 320], visible=False),
            node(e(3197), position=[0, 180]),
            sprite(e(927), "wheels/wish_wheel_title.png", [360, 80], position=[0, 540]),
            text(e(928), "400*60", 38, position=[0, 540]),
            text(e(77), "120*40", 28, position=[200, -120]),
            node("RewardPanel", position=[0, -260], children=[
                sprite("Back", "wheels/wish_wheel_rewards.png", [620, 220]),
                node("BonusBox", position=[-220, 40], children=[
                    text("BonusLabel", "120*50", 36),
                    text(e(1223), "140*30", 20, position=[0, -40]),
                    node(e(3220)),
                ]),
            ] + [sprite("Reward_%d" % i, "icons/%s.png" % picture, [96, 96], position=[-120 + 100 * i, 0], scale=0.6)
                 for i, picture in enumerate(WISH_WHEEL_REWARDS)]
              + [text("Amount_%d" % i, "100*30", 22, position=[-120 + 100 * i, -60]) for i in range(5)]),
            button(e(4), [80, 80], "wheels/button_close.png", position=[300, 560]),
            button(e(923), [220, 100], "wheels/wish_wheel_spin.png", position=[0, -110], children=[
                sprite(e(3202), "wheels/wish_wheel_spin_on.png", [220, 100], position=[110, 50]),
                sprite(e(3203), "wheels/wish_wheel_spin_off.png", [220, 100], position=[110, 50], visible=False),
            ]),
            labelled_button(893, [260, 90], [0, -460], caption="$4.99"),
        ]),
    ])
    tree["timeline"] = {"duration": 531, "tracks": {"Content": {
        "scale": [[0, 0.3], [20, 1.05], [30, 1.0], [500, 1.0], [515, 1.05], [531, 0.3]],
        "opacity": [[0, 0], [10, 255], [515, 255], [531, 0]]}}}
    return tree


def blink_timeline(name, duration):
    return {"name": name, "timeline": {"duration": duration, "tracks": {"": {
        "opacity": [[0, 255], [duration // 2, 120], [duration, 255]]}}}}


def wish_wheel_stars():
    return node("WishWheelStars", children=[
        node(e(111), children=[sprite("Star_%d" % i, "wheels/wish_wheel_star.png", [20, 20]) for i in range(8)]),
    ])


def wish_wheel_raise():
    tree = node("WishWheelRaise", children=[sprite("Burst", "wheels/wish_wheel_burst.png", [200, 200])])
    tree["timeline"] = {"duration": 120, "tracks": {"Burst": {"scale": [[0, 0.2], [30, 1.2], [120, 1.0]]}}}
    return tree


def wish_wheel_complete():
    return popup("WishWheelComplete", [
        labelled_button(212, [220, 80], [0, -250]),
        sprite(e(9), "wheels/wish_wheel_complete_title.png", [360, 80], position=[0, 300]),
        text(e(60), "400*50", 34, position=[0, 300]),
        node(e(3255), "TextBMFont", position=[0, 160], font="wheels/numbers.fnt"),
    ] + [node("%s%d" % (e(103), i), position=[-180 + 120 * i, 20], children=[
        node(e(216), "TextBMFont", position=[0, -50], font="wheels/numbers.fnt"),
    ]) for i in range(4)])


def wish_wheel_keep_spinning():
    return popup("WishWheelKeepSpinning", [
        button(e(4), [80, 80], "wheels/button_close.png", position=[250, 250]),
        text(e(202), "440*200", 26, position=[0, 0]),
    ], size=(560, 560))


def wish_wheel_icon():
    tree = node("WishWheelIconLayout", children=[
        button(e(50), [110, 110], "wheels/wish_wheel_icon.png", children=[
            node(e(25), position=[55, -10], children=[
                sprite("Back", "wheels/icon_timer_back.png", [110, 34]),
                text("Text", "104*30", 22),
            ]),
            icon_badge([100, 100]),
            node(e(88), position=[55, 110], children=[
                text(e(3286), "100*26", 18),
                sprite(e(3287), "wheels/wish_wheel_banner.png", [100, 26]),
            ]),
        ]),
    ])
    tree["timeline"] = {"duration": 120, "tracks": {e(50): {"rotation": [[0, 0], [1, 0], [30, 8], [60, -8], [90, 4], [120, 0]]}}}
    return tree


def wish_wheel_counter():
    tree = node("WishWheelCounter", children=[
        sprite("Back", "wheels/wish_wheel_counter.png", [90, 70]),
        text("Text", "80*30", 24, position=[0, -30]),
    ])
    tree["timeline"] = {"duration": 40, "tracks": {"Back": {"scale": [[0, 1], [20, 1.2], [40, 1]]}}}
    return tree


# The particle effects of these screens: (file, seconds, particles a second, life, picture).
PARTICLES = [
    ("option/pla_tcp_twentieth.plist", 0.4, 60, 0.4, "option/pla_spark.png"),
    ("option/pla_pri_windows.plist", 0.5, 80, 0.5, "option/pla_spark.png"),
    ("option/pla_bee_thin.plist", 1.2, 40, 0.8, "option/pla_star.png"),
    ("option/pla_sis_calendrical.plist", 1.2, 30, 1.0, "option/pla_star.png"),
    ("table/sing_queue.plist", 1.0, 30, 0.3, "table/sing_spark.png"),
    ("table/sing_workplace.plist", 1.0, 40, 0.4, "table/sing_spark.png"),
]


def write_particles():
    for path, seconds, rate, life, picture in PARTICLES:
        full = os.path.join(ROOT, "assets", path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w") as out:
            out.write("""<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
    <key>maxParticles</key>
    <integer>%d</integer>
    <key>duration</key>
    <real>%g</real>
    <key>emissionRate</key>
    <real>%d</real>
    <key>particleLifespan</key>
    <real>%g</real>
    <key>particleLifespanVariance</key>
    <real>0.1</real>
    <key>positionType</key>
    <integer>1</integer>
    <key>textureFileName</key>
    <string>%s</string>
</dict>
</plist>
""" % (int(rate * life) + 4, seconds, rate, life, picture))


def main():
    write_layout("layouts/wheels/jackpot.csb", jackpot_screen())
    write_layout("layouts/wheels/jackpot_icon.csb", jackpot_icon())
    write_layout("layouts/wheels/jackpot_ticket.csb", ticket_bar_panel("JackpotTicket"))
    write_layout("layouts/wheels/farm_pass.csb", farm_pass_screen())
    write_layout("layouts/wheels/farm_pass_vip_offer.csb", farm_pass_vip_offer())
    write_layout("layouts/wheels/farm_pass_vip_bought.csb", farm_pass_vip_bought())
    write_layout("layouts/wheels/farm_pass_reset.csb", farm_pass_reset())
    write_layout("layouts/wheels/farm_pass_icon.csb", farm_pass_icon())
    write_layout("layouts/wheels/reward_multi.csb", reward_multi())
    write_layout("layouts/wheels/monthly_pass.csb", monthly_pass_screen())
    write_layout("layouts/wheels/monthly_pass_row.csb", monthly_pass_row())
    write_layout("layouts/wheels/monthly_pass_vip_offer.csb", monthly_pass_vip_offer())
    write_layout("layouts/wheels/monthly_pass_vip_bought.csb", monthly_pass_vip_bought())
    write_layout("layouts/wheels/monthly_pass_icon.csb", monthly_pass_icon())
    write_layout("layouts/wheels/daily_feature.csb", daily_feature())
    write_layout("layouts/wheels/tournament_start.csb", tournament_start())
    write_layout("layouts/wheels/tournament.csb", tournament_ranking())
    write_layout("layouts/wheels/tournament_row.csb", tournament_row())
    write_layout("layouts/wheels/tournament_icon.csb", tournament_icon())
    write_layout("layouts/wheels/wish_wheel.csb", wish_wheel_screen())
    write_layout("layouts/wheels/wish_wheel_light.csb", blink_timeline("WishWheelLight", 180))
    write_layout("layouts/wheels/wish_wheel_shine.csb", blink_timeline("WishWheelShine", 60))
    write_layout("layouts/wheels/wish_wheel_glow.csb", blink_timeline("WishWheelGlow", 19))
    write_layout("layouts/wheels/wish_wheel_stars.csb", wish_wheel_stars())
    write_layout("layouts/wheels/wish_wheel_raise.csb", wish_wheel_raise())
    write_layout("layouts/wheels/wish_wheel_win.csb", ticket_bar_panel("WishWheelWin", 3))
    write_layout("layouts/wheels/wish_wheel_complete.csb", wish_wheel_complete())
    write_layout("layouts/wheels/wish_wheel_keep_spinning.csb", wish_wheel_keep_spinning())
    write_layout("layouts/wheels/wish_wheel_icon.csb", wish_wheel_icon())
    write_layout("layouts/wheels/wish_wheel_counter.csb", wish_wheel_counter())
    write_layout("layouts/wheels/wish_wheel_ticket.csb", node("WishWheelTicket", children=[
        sprite("Ticket", "wheels/wish_wheel_ticket.png", [40, 40])]))
    write_particles()
    write_table()


if __name__ == "__main__":
    main()
