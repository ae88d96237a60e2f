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
import re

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
        if number in OURS and OURS[number] != text:
            raise SystemExit("entry %d named twice: %s / %s" % (number, OURS[number], text))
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
    return node(name, "Sprite", image=image, size=size, **fields)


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
POPUP_TIMELINE = {"duration": 100, "animations": {"open": [0, 20], "close": [80, 100]},
                  "tracks": {e(3) if 3 in KNOWN else "Panel": {
                      "scale": [[0, 0.3], [12, 1.06], [20, 1.0], [80, 1.0], [92, 1.06], [100, 0.3]],
                      "opacity": [[0, 0], [10, 255], [90, 255], [100, 0]]}}}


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


def ticket_bar_panel(name, title_entry_text_box="300*40"):
    """The level-won panel of an event's ticket bar: a title, a count, a bar and its marker."""
    tree = node(name, children=[
        node(e(339), children=[
            sprite("Back", "wheels/ticket_panel.png", [560, 100]),
            text(e(340), title_entry_text_box, 26, position=[-60, 28]),
            text(e(342), "80*30", 22, position=[200, 28]),
            bar(e(344), [222, 24], "wheels/ticket_bar.png", position=[0, -12]),
            node(e(349), position=[-111, -12], children=[sprite(e(350), "wheels/ticket_marker.png", [30, 30])]),
            node(e(346), position=[230, -12], children=[
                sprite("Back", "wheels/icon_badge.png", [40, 40]),
                text(e(77), "34*30", 22),
            ]),
        ]),
    ])
    tree["timeline"] = {"duration": 275, "tracks": {e(339): {
        "scale": [[0, 0.2], [12, 1.05], [20, 1.0], [35, 1.0]],
        "opacity": [[0, 0], [10, 255]]}}}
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
    write_particles()
    write_table()


if __name__ == "__main__":
    main()
