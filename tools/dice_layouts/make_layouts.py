#!/usr/bin/env python3
"""Writes the layout files of the dice-board events and their string-table entries.

The asia journey's board (375 cells, the buildings, the landmark), the dream dash's position
tables and map, the monopoly's board of 24 cells and twelve buildings and the jigsaw's screen are
laid out here rather than by hand: run this from the repository root after changing it, and commit
what it writes (assets/layouts/asia/, dream/, monopoly/, jigsaw/, assets/strings/dice.txt).
"""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "layout_tidy"))
import tidy  # noqa: E402  (lays buttons out as the engine places their children)

ROOT = os.path.join(os.path.dirname(__file__), "..", "..")
ENTRIES = {}          # entry number -> text
SECTIONS = []         # (heading, [entry numbers])


def section(heading, pairs):
    numbers = []
    for number, text in pairs:
        if number in ENTRIES and ENTRIES[number] != text:
            raise SystemExit("entry %d named twice: %s / %s" % (number, ENTRIES[number], text))
        ENTRIES[number] = text
        numbers.append(number)
    SECTIONS.append((heading, numbers))


def write_layout(path, tree):
    tidy.tidy_layout(path, tree)
    full = os.path.join(ROOT, "assets", path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as out:
        json.dump(tree, out, indent=1)
        out.write("\n")


def node(name, kind="Node", **fields):
    tree = {"name": name}
    if kind != "Node":
        tree["type"] = kind
    children = fields.pop("children", None)
    tree.update(fields)
    if children:
        tree["children"] = children
    return tree


def text(name, **fields):
    fields.setdefault("customProperty", "240*50")
    return node(name, "Text", **fields)


def button(name, size, **fields):
    return node(name, "Button", size=size, **fields)


# --- shared names already in the table (other files) -------------------------------------------
NAMES = {
    "Root": 2, "Panel": 3, "ButtonClose": 4, "Title": 9, "Dim": 11, "TimerGroup": 25, "Button": 50,
    "ProgressBar": 53, "CountLabel": 77, "Item": 88, "Holder": 111, "ButtonOk": 212,
    "AmountBitmapLabel": 216, "FullMarker": 346, "HeadMarker": 350, "Shine": 419, "Image": 582,
    "TimerLabel": 594, "StreakBar": 618, "RewardHolder": 622, "TipText": 639, "VillaProgress": 700,
    "BuildableBadge": 702, "Look": 1108, "Picture": 1172, "Row": 103, "ButtonBuy": 893, "MailText": 1038, "RightGroup": 113, "LeftGroup": 115,
    "PriceLabel": 1223, "OfferText": 202, "Label": 60, "LayerDreamDash": 169, "LayerAsiaJourney": 183, "Background": 1159, "ShellContent": 219,
    "TrackSlot": 277, "PanelTitle": 340, "ProgressLabel": 342, "LoadingBar": 344, "MarkerTrack": 349,
    "CountdownText": 354, "Ray": 433, "CollectLabel": 438, "ButtonHelp": 894, "HelpText1": 363, "HelpText2": 364,
    "HelpText3": 365,
}

# --- the asia journey board -------------------------------------------------------------------
PLACES = 376
COLUMNS = 6
LAST = PLACES - 1
BUILDINGS = [45, 95, 145, 195, 245, 295, 345]
ASIA_BUILDINGS = ["than_integrate.png", "than_yourselves.png", "than_dialogue.png", "than_practice.png",
                  "than_traverse.png", "than_boy.png", "than_html.png"]


# The first row stands above the bottom panels, the last below the top panel.
ASIA_FOOT = 330
ASIA_HEAD = 290


def place_position(place):
    row, index = divmod(place, COLUMNS)
    column = index if row % 2 == 0 else COLUMNS - 1 - index
    return [110 + column * 100, ASIA_FOOT + row * 120]


def cell_kind(place):
    if place == LAST:
        return 10
    if place in BUILDINGS:
        return 3 + BUILDINGS.index(place)
    if place % 13 == 6:
        return 2
    if place % 5 == 2:
        return 1
    return 0


section("Asia journey board screen", [
    (1068, "layouts/asia/journey.csb"), (78, "CoinMark"),
    (1080, "layouts/asia/cell_plain.csb"),
] + [(1081 + b, "layouts/asia/cell_building.csb") for b in range(7)] + [
    (1103, "ExtraCoins"), (1104, "SuperDice"), (1137, "TaskHolder"), (1148, "LayerAsiaJourneyBuilding"),
    (1149, "LayerAsiaJourneyComplete"), (1150, "layouts/asia/landing.csb"), (1152, "layouts/asia/coin_pop.csb"),
    (3451, "LayerAsiaJourneyShopExtraCoins"),
    (3761, "Board"), (3762, "StartMarker"), (3763, "Token"), (3764, "layouts/asia/token.csb"),
    (3765, "Landmark"), (3766, "LandmarkPicture"), (3767, "Flash"), (3768, "LandmarkBar"),
    (3769, "LandmarkLabel"), (3770, "LandmarkTip"), (3771, "TopPanel"), (3772, "TitleLabel"),
    (3773, "PotButton"), (3774, "PotLabel"), (3775, "GuideButton"), (3776, "RollPanel"),
    (3777, "layouts/asia/roll_panel.csb"), (3778, "RollButton"), (3779, "RollImage"), (3780, "Die"),
    (3781, "DiceLabel"), (3782, "Tip"), (3783, "layouts/asia/die_roll.csb"), (3784, "StarPanel"),
    (3785, "layouts/asia/star_panel.csb"), (3786, "StarBar"), (3787, "StarLabel"), (3788, "PlayButton"),
    (3789, "InfoLabel"), (3790, "BuildingPanel"), (3791, "layouts/asia/building_panel.csb"),
    (3792, "BuildingPicture"), (3793, "BuildingImage"), (3794, "BuildingButton"),
    (3795, "layouts/asia/landmark.csb"), (3796, "LandmarkPotLabel"), (3797, "TokenLook"), (3798, "GuideTarget"),
])
section("Asia journey boost buttons and task button, as the board screen holds them", [
    (1193, "BuyCaption"), (1195, "CountdownGroup"), (1196, "CountdownCaption"), (1198, "BoostTip"),
    (1093, "TipPanel2"), (1395, "ExpiryMarker"), (1396, "TaskPicture"), (1397, "TaskTitle"),
    (1398, "TaskFrame"), (1401, "ExpiredLabel"), (1139, "TipA"), (1403, "TipB"), (1405, "TipLabel"),
])


def boost_button(name, position):
    return node(name, position=position, children=[
        button("Button", [150, 90], children=[
            node("Image", children=[node("BuyCaption", children=[text("TimerLabel")])]),
            node("CountdownGroup", visible=False, children=[node("CountdownCaption", children=[text("TimerLabel")])]),
        ]),
        node("BoostTip", position=[130, -40], scale=0, children=[node("TipPanel2", children=[text("Text")])]),
    ])


def task_button(position):
    tip = lambda name, x: node(name, position=[x, -90], scale=0, children=[node("TipText", children=[text("TipLabel")])])
    return node("TaskHolder", position=position, children=[
        node("Holder", children=[button("Button", [140, 140], children=[
            node("TipPanel2", children=[
                node("TaskPicture", "Sprite"), node("TaskFrame", "Sprite"), text("TaskTitle", position=[0, 50]),
                node("ProgressBar", "LoadingBar", position=[0, -40], size=[120, 20]),
                text("VillaProgress", position=[0, -40]), text("ExpiredLabel", position=[0, 0], visible=False),
            ]),
            node("ExpiryMarker", "Sprite", position=[60, 60], visible=False),
        ])]),
        tip("TipA", -120), tip("TipB", -120),
    ])


ASIA_CELL = 84
# The cells' tiles by kind: plain, coins, chest; the buildings and the landmark stand on a tile
# of their own.
ASIA_TILES = {0: "plain", 1: "coins", 2: "chest", 10: "landmark"}


def asia_board():
    cells = []
    for place in range(1, PLACES):
        kind = cell_kind(place)
        look = {0: node("CoinMark", "Sprite", visible=False, frame="searching/browser/advanced/than_coin.png", scale=0.6),
                1: node("Picture", "Sprite", frame="searching/browser/advanced/than_coins.png", scale=0.6),
                2: node("Picture", "Sprite", frame="searching/browser/advanced/than_chest.png", scale=0.6),
                10: node("Look", "Sprite", frame="searching/browser/interacts/than_imagine.png", scale=0.4)}.get(
                    kind, node("Look", "Sprite", opacity=120, scale=0.5,
                               frame="searching/browser/interacts/%s" % ASIA_BUILDINGS[min(max(kind - 3, 0), 6)]))
        tile = node("Tile", "Sprite", image="asia/cell_%s.png" % ASIA_TILES.get(kind, "building"),
                    size=[ASIA_CELL, ASIA_CELL])
        cell = node("Row%d" % (place - 1), position=place_position(place), children=[tile, look])
        if kind:
            cell["userData"] = str(kind)
        cells.append(cell)
    # The road under the cells: along each row, and up at its end to the next.
    road = []
    rows = (PLACES + COLUMNS - 1) // COLUMNS
    for row in range(rows):
        first, last = row * COLUMNS, min(row * COLUMNS + COLUMNS - 1, LAST)
        (x0, y), (x1, _) = place_position(first), place_position(last)
        width = abs(x1 - x0) + 20
        road.append(node("RoadRow%d" % row, "Sprite", image="asia/road_%s.png" % ("row" if width == 520 else "end"),
                         position=[(x0 + x1) / 2, y], size=[width, 36]))
        if last < LAST:
            x, y = place_position(last)
            road.append(node("RoadTurn%d" % row, "Sprite", image="asia/road_turn.png", position=[x, y + 60],
                             size=[36, 120]))
    last = place_position(LAST)
    # The view stands on its centre: a tall screen grows it about it and moves it up by half.
    board = node("Board", "ScrollView", size=[720, 1280], anchor=[0.5, 0.5], position=[360, 640],
                 innerSize=[720, ASIA_FOOT + (PLACES // COLUMNS) * 120 + ASIA_HEAD], backgroundColor="#2F5A3C",
                 backgroundOpacity=255, direction="vertical", scrollBar=False, bounce=False, children=road + [
                     node("StartMarker", "Sprite", position=place_position(0), image="asia/start.png",
                          size=[ASIA_CELL, ASIA_CELL]),
                 ] + cells + [
                     node("Landmark", position=[last[0], last[1] + 40], z=2, children=[
                         node("LandmarkPicture", "Sprite", color=[128, 128, 128],
                              frame="searching/browser/interacts/than_imagine.png"),
                         node("Flash", "Sprite", visible=False),
                         node("LandmarkBar", "LoadingBar", position=[0, -70], size=[200, 20]),
                         text("LandmarkLabel", position=[0, -70]),
                         text("LandmarkPotLabel", position=[0, 70]),
                         node("LandmarkTip", position=[0, 120], scale=0, children=[text("Text")]),
                     ]),
                     node("Token", position=place_position(0), z=3, children=[
                         node("TokenLook", "Sprite", image="asia/token.png", size=[48, 64], position=[0, 26])]),
                 ])
    # The bottom panels stand on a bar of their own over the board.
    roll_panel = node("RollPanel", position=[360, -200], children=[
        node("RollBack", "Sprite", image="asia/panel_bar.png", size=[720, 250], position=[0, 5]),
        button("RollButton", [160, 160], children=[node("RollImage", "Sprite"), node("Die", "Sprite")]),
        node("DiceBadge", "Sprite", image="asia/dice_badge.png", size=[48, 48], position=[70, -60]),
        text("DiceLabel", position=[70, -60], fontSize=26, customProperty="40*34", outline={"size": 2, "color": "#000000"}),
        node("Tip", "Sprite", position=[0, 105], scale=0, image="asia/tip_bubble.png", size=[420, 44], children=[
            text("Text", position=[210, 22], fontSize=24, customProperty="400*34")]),
    ])
    star_panel = node("StarPanel", position=[360, -200], children=[
        node("StarBack", "Sprite", image="asia/panel_bar.png", size=[720, 250], position=[0, 5]),
        node("StarBar", "LoadingBar", position=[0, 30], size=[300, 30]),
        text("StarLabel", position=[0, 30]),
        text("InfoLabel", position=[0, 90], customProperty="600*90"),
        button("PlayButton", [220, 80], position=[0, -40], children=[text("Text")]),
    ])
    building_panel = node("BuildingPanel", position=[360, -260], children=[
        node("BuildingBack", "Sprite", image="asia/panel_bar.png", size=[720, 250], position=[0, 0]),
        button("BuildingPicture", [180, 180], position=[-150, 0], children=[node("BuildingImage", "Sprite")]),
        button("BuildingButton", [220, 80], position=[120, 0], children=[text("Text"), node("GuideTarget", position=[110, 40])]),
    ])
    top_panel = node("TopPanel", position=[360, 1200], children=[
        node("TopBack", "Sprite", image="asia/top_bar.png", size=[720, 180], position=[0, -10]),
        text("TitleLabel", fontSize=36, customProperty="400*48"),
        button("PotButton", [140, 60], position=[220, -70], children=[text("PotLabel")]),
        button("ButtonClose", [80, 80], position=[310, 30]),
        button("ButtonHelp", [80, 80], position=[-310, 30]),
    ])
    return node("AsiaJourney", size=[720, 1280], children=[
        node("Dim", "Panel", size=[720, 1280], touchEnabled=True),
        board,
        building_panel, star_panel, roll_panel, top_panel,
        boost_button("ExtraCoins", [90, 1040]), boost_button("SuperDice", [90, 940]),
        task_button([630, 1040]),
        button("GuideButton", [100, 100], position=[360, 640], opacity=0, children=[node("GuideTarget", position=[50, 50])]),
    ], timeline={"duration": 136, "tracks": {"": {"opacity": [[0, 0], [35, 255], [102, 255], [136, 0]]}}})


def timeline_only(name, duration, tracks):
    return {"name": name, "timeline": {"duration": duration, "tracks": tracks}}


def write_asia():
    write_layout("layouts/asia/journey.csb", asia_board())
    write_layout("layouts/asia/cell_plain.csb", timeline_only("CellPlain", 20, {
        "CoinMark": {"visible": [[0, False], [1, True]], "scale": [[1, 0.2], [20, 1]]}}))
    write_layout("layouts/asia/cell_building.csb", timeline_only("CellBuilding", 49, {
        "Look": {"opacity": [[0, 120], [49, 255]]}}))
    write_layout("layouts/asia/token.csb", timeline_only("Token", 80, {
        "TokenLook": {"position": [[0, 0, 26], [40, 0, 38], [80, 0, 26]]}}))
    write_layout("layouts/asia/roll_panel.csb", timeline_only("RollPanel", 370, {
        "": {"position": [[0, 360, -200], [1, 360, -200], [21, 360, 140], [350, 360, 140], [370, 360, -200]]},
        "RollButton": {"scale": [[30, 1], [140, 1.06], [250, 1]]}}))
    write_layout("layouts/asia/die_roll.csb", timeline_only("DieRoll", 58, {
        "Die": {"rotation": [[0, 0], [18, 360], [40, 0], [58, 720]]}}))
    write_layout("layouts/asia/star_panel.csb", timeline_only("StarPanel", 70, {
        "": {"position": [[0, 360, -200], [1, 360, -200], [21, 360, 140], [50, 360, 140], [70, 360, -200]]}}))
    write_layout("layouts/asia/building_panel.csb", timeline_only("BuildingPanel", 21, {
        "": {"position": [[0, 360, -260], [1, 360, -260], [21, 360, 200]]}}))
    write_layout("layouts/asia/landmark.csb", timeline_only("Landmark", 101, {
        "LandmarkPicture": {"scale": [[0, 1], [50, 1.3], [101, 1]]}}))
    landing = node("Landing", children=[node("Ring", "Sprite")])
    landing["timeline"] = {"duration": 95, "tracks": {"Ring": {"scale": [[0, 0.2], [40, 1.2], [95, 1.4]],
                                                              "opacity": [[0, 255], [95, 0]]}}}
    write_layout("layouts/asia/landing.csb", landing)
    coin_pop = node("CoinPop", children=[node("Coin", "Sprite"), text("Text", position=[0, -40])])
    coin_pop["timeline"] = {"duration": 75, "tracks": {"": {"opacity": [[0, 0], [10, 255], [60, 255], [75, 0]]},
                                                       "Coin": {"position": [[0, 0, 0], [75, 0, 60]]}}}
    write_layout("layouts/asia/coin_pop.csb", coin_pop)


# --- the dream dash -----------------------------------------------------------------------------
section("Dream dash screen", [
    (217, "layouts/dream/dream_dash.csb"), (218, "DashBoard"),
    (220, "MoneyBar"), (221, "MoneyGroup"), (222, "OpenMark_1"), (223, "OpenMark_2"), (224, "OpenMark_3"),
    (225, "DashPotLabel"), (226, "BoardCoinsLabel"), (227, "DashCountdown"), (228, "DashClose"), (229, "DashSale"),
    (230, "TicketBar"), (231, "DashRoll"), (232, "TicketLabel"), (233, "DashDiceLabel"), (234, "NoDicePanel"),
    (235, "DiceIcon"), (236, "GuideBubble"), (237, "HintNode"), (238, "DashPlay"), (239, "TallHint"),
    (240, "DiceHolder"), (241, "BannerHolder"), (243, "DashHelp"),
] + [(245 + i, "InfoText_%d" % (i + 1)) for i in range(8)] + [
    (260, "HintHand"), (270, "layouts/dream/banner.csb"), (272, "layouts/dream/reward_panel.csb"),
    (276, "ButtonCollect"), (283, "layouts/dream/board_complete.csb"), (284, "TotalLabel"),
    (303, "layouts/dream/glow.csb"), (305, "EffectHolder"), (306, "layouts/dream/enter_effect.csb"),
    (308, "layouts/dream/dice_gift.csb"), (309, "GiftText"), (311, "GiftCount"), (319, "layouts/dream/gift_box.csb"),
    (320, "GiftHolder"), (1633, "layouts/dream/positions.csb"),
] + [(324 + i, "option/pla_gift_box_%d.plist" % (i + 2)) for i in range(4)]
  + [(329 + i, "option/pla_gift_burst_%d.plist" % (i + 1)) for i in range(6)])
section("Dream dash sale, ticket panel, help and icon", [
    (337, "layouts/dream/ticket_panel.csb"),
    (351, "layouts/dream/icon.csb"),
    (356, "layouts/dream/help.csb"),
    (366, "layouts/dream/sale.csb"), (376, "ButtonBuy"), (383, "layouts/dream/sale_complete.csb"),
])


def dream_places(level):
    """The token's spot of each of the 30 places of a board level, and the spot of each place's
    tool (place p's at entry p - 1; place 0 is also place 30): the tool lies on the path, the token
    stands over it."""
    given_arrows = {0: (241.42, 918.25), 1: (295.45, 881.34), 2: (348.81, 923.14)}
    given_tools = {1: (294.26, 812.14), 2: (347.55, 854.48)}
    places = []
    for place in range(30):
        zig = 37 if place % 2 else 0
        if place < 8:
            x, y = 241.42 + 53.7 * place, 918.25 - zig
        elif place < 15:
            x, y = 640 - zig, 860 - 62 * (place - 8)
        elif place < 23:
            x, y = 616 - 53.7 * (place - 15), 420 + zig
        else:
            x, y = 160 + zig, 460 + 62 * (place - 23)
        if level == 0 and place in given_arrows:
            x, y = given_arrows[place]
        places.append((round(x + level * 4, 2), round(y - level * 6, 2)))
    tools = []
    for p in range(1, 31):
        ax, ay = places[p % 30]
        tool = given_tools.get(p) if level == 0 else None
        tools.append(tool or (round(ax - 1.2, 2), round(ay - 69, 2)))
    return places, tools


def dream_positions():
    levels = []
    for level in range(5):
        places, tools = dream_places(level)
        children = [node("Arrow_%d" % p, position=list(places[p])) for p in range(30)]
        children += [node("Tool_%d" % (p + 1), position=list(tools[p])) for p in range(30)]
        levels.append(node("Level_%d" % level, children=children))
    return node("DreamDashPositions", children=levels)


def popup_root(children, size=(560, 640)):
    return [node("Dim", "Panel", size=[720, 1280], touchEnabled=True),
            node("Root", position=[360, 640], children=[node("Panel", children=[
                node("Background", "ImageView", size=list(size))] + children)])]


def opening(duration, open_to):
    return {"duration": duration, "tracks": {"Root": {"scale": [[0, 0.3], [open_to, 1.0]]}}}


def write_dream():
    write_layout("layouts/dream/positions.csb", dream_positions())
    # The board of each level: its ground, and the path of its 30 places, a stone each, the
    # tools' icons lying on them and the token standing over them. The board stands on the
    # screen's middle; its places are given in the screen's points.
    grounds, paths = [], []
    for level in range(5):
        _, tools = dream_places(level)
        grounds.append(node("map_%d" % level, "Sprite", visible=level == 0, position=[40, 25],
                            image="dream/board_%d.png" % level, size=[560, 600]))
        stones = []
        for p in range(30):
            x, y = tools[p - 1] if p > 0 else tools[29]
            stones.append(node("Place_%d" % p, "Sprite", position=[round(x - 360, 2), round(y + 10 - 640, 2)],
                               image="dream/place_%s.png" % ("start" if p == 0 else "stone"), size=[52, 52]))
        paths.append(node("node_bg_%d" % level, "Sprite", visible=level == 0, children=stones))
    board = node("DashBoard", position=[360, 640], children=grounds + paths +
                 [node("tree_%d" % l, "Sprite", visible=l == 0) for l in range(5)] +
                 [node("ShellContent", "Sprite", z=5, image="dream/token.png", size=[48, 64])])
    outline = {"size": 2, "color": "#000000"}
    # The money bar leads through two goals to the board's prize: a chest at each goal, a tick
    # once it is reached, the money it takes above it.
    money = node("MoneyGroup", position=[360, 1070], children=[
        node("MoneyBar", "LoadingBar", size=[420, 30])] +
        [text("gold_item_%d" % t, position=[-210 + 140 * t, 40], fontSize=22, customProperty="110*28", outline=outline)
         for t in (1, 2, 3)] +
        [node("img_money_%d" % t, "Sprite", position=[-210 + 140 * t, 0], visible=False, image="dream/goal_done.png",
              size=[48, 48]) for t in (1, 2, 3)] +
        [node("OpenMark_%d" % t, "Sprite", position=[-210 + 140 * t, 0], image="dream/goal_chest.png", size=[48, 48])
         for t in (1, 2, 3)])
    info_positions = {0: [360, 1222], 1: [80, 928], 7: [360, 1172]}
    info_sizes = {0: (44, "400*56"), 1: (22, "110*28"), 7: (20, "300*26")}
    infos = []
    for i in range(8):
        size, box = info_sizes.get(i, (22, "240*30"))
        infos.append(text("InfoText_%d" % (i + 1), position=info_positions.get(i, [360, 1120]), visible=i in info_positions,
                          fontSize=size, customProperty=box, outline=outline))
    screen = node("DreamDash", children=[
        # The screen covers the map, a tall screen's too.
        node("Dim", "Panel", position=[0, -160], size=[720, 1600], touchEnabled=True, backgroundColor="#1E2D4A",
             backgroundOpacity=255),
        board, money,
        # The star pot of the board and the board's prize, each beside its picture.
        node("PotPanel", "Sprite", position=[300, 1000], image="dream/pot_panel.png", size=[220, 52], children=[
            node("PotStar", "Sprite", position=[28, 26], image="dream/pot_star.png", size=[40, 40])]),
        node("PrizePanel", "Sprite", position=[550, 1000], image="dream/prize_panel.png", size=[220, 52], children=[
            node("PrizeCoin", "Sprite", position=[28, 26], image="dream/prize_coin.png", size=[40, 40])]),
        text("DashPotLabel", position=[322, 1000], fontSize=26, customProperty="150*36"),
        text("BoardCoinsLabel", position=[572, 1000], fontSize=26, customProperty="150*36"),
        text("DashCountdown", position=[360, 1145], fontSize=26, customProperty="300*34", outline=outline),
        button("DashClose", [80, 80], position=[660, 1220]),
        button("DashSale", [100, 100], position=[80, 1000], image="dream/sale_button.png"),
        button("DashHelp", [80, 80], position=[60, 1220]),
        button("DashRoll", [180, 180], position=[360, 180], image="dream/roll_button.png", children=[
            node("DiceBadge", "Sprite", position=[156, 30], image="dream/dice_badge.png", size=[52, 52]),
            text("DashDiceLabel", position=[156, 30], fontSize=28, customProperty="44*36", outline=outline)]),
        node("NoDicePanel", position=[360, 180], visible=False, children=[
            node("TicketIcon", "Sprite", position=[-180, 40], image="dream/ticket_icon.png", size=[56, 56]),
            node("TicketBar", "LoadingBar", size=[300, 30], position=[20, 40]), text("TicketLabel", position=[20, 40]),
            # The play button shows where it leads: a level, to win tickets.
            button("DashPlay", [200, 80], position=[0, -50], image="dream/play_button.png")]),
        node("DiceIcon", "Sprite", position=[170, 180], image="dream/dice_icon.png", size=[72, 72]),
        node("GuideBubble", position=[360, 300], visible=False),
        node("HintNode", position=[360, 420], visible=False), node("TallHint", position=[360, 460], visible=False),
        button("HintHand", [120, 120], position=[360, 300], visible=False),
        node("DiceHolder", position=[360, 640]), node("BannerHolder", position=[360, 800]),
        node("EffectHolder", position=[360, 640]),
    ] + infos,
        timeline={"duration": 360, "tracks": {"DashBoard": {"opacity": [[0, 0], [70, 255], [335, 255], [360, 0]]}}})
    write_layout("layouts/dream/dream_dash.csb", screen)
    panel_buttons = [button("ButtonCollect", [220, 80], position=[0, -220], children=[text("Text")])]
    reward = node("RewardPanel", children=popup_root([
        node("Title", "Sprite", position=[0, 260]), text("Label", position=[0, 260]),
        text("OfferText", position=[0, 170], customProperty="480*80")] +
        [node("TrackSlot%d" % (i + 1), position=[-160 + 160 * i, 0]) for i in range(3)] + panel_buttons),
        timeline=opening(365, 36))
    write_layout("layouts/dream/reward_panel.csb", reward)
    complete = node("BoardComplete", children=popup_root([
        text("Label", position=[0, 260]), text("OfferText", position=[0, 170]),
        text("DashPotLabel", position=[0, 60]), text("TotalLabel", position=[0, -40])] + panel_buttons),
        timeline=opening(284, 43))
    write_layout("layouts/dream/board_complete.csb", complete)
    gift = node("DiceGift", children=popup_root([
        node("Title", "Sprite", position=[0, 260]), text("Label", position=[0, 260]),
        text("GiftText", position=[0, 120], customProperty="480*80"), text("GiftCount", position=[0, 0])] + panel_buttons),
        timeline=opening(357, 36))
    write_layout("layouts/dream/dice_gift.csb", gift)
    write_layout("layouts/dream/glow.csb", node("Glow", "Sprite",
                                               timeline={"duration": 155, "tracks": {"": {"rotation": [[0, 0], [155, 360]]}}}))
    write_layout("layouts/dream/enter_effect.csb", node("EnterEffect", children=[node("Spark", "Sprite")],
                                                       timeline={"duration": 100, "tracks": {"Spark": {"opacity": [[0, 0], [50, 255], [100, 0]]}}}))
    write_layout("layouts/dream/banner.csb", node("Banner", children=[node("Ribbon", "Sprite")],
                                                 timeline={"duration": 70, "tracks": {"Ribbon": {"scale": [[0, 0.2], [20, 1.1], [70, 1]]}}}))
    write_layout("layouts/dream/gift_box.csb", node("GiftBox", children=[node("Box", "Sprite"), node("GiftHolder", position=[0, 80])],
                                                   timeline={"duration": 290, "tracks": {"Box": {"scale": [[0, 0.3], [30, 1], [290, 1]]}}}))
    ticket = node("DreamRub", children=[node("Panel", children=[
        node("Background", "ImageView", size=[600, 120]), text("PanelTitle", position=[-180, 30]),
        node("LoadingBar", "LoadingBar", size=[222, 20], position=[0, -10]), text("ProgressLabel", position=[0, -10]),
        node("FullMarker", "Sprite", position=[200, 20], children=[text("CountLabel")]),
        node("MarkerTrack", position=[-111, -10], children=[node("HeadMarker", "Sprite")])])],
        timeline={"duration": 275, "tracks": {"Panel": {"opacity": [[0, 0], [35, 255]]}}})
    write_layout("layouts/dream/ticket_panel.csb", ticket)
    write_layout("layouts/dream/icon.csb", node("DreamIcon", children=[
        button("Button", [120, 120]), node("TimerGroup", position=[0, -70], children=[text("CountdownText")]),
        node("FullMarker", "Sprite", position=[50, 50], children=[text("Text")])],
        timeline={"duration": 60, "tracks": {"Button": {"scale": [[0, 1], [30, 1.05], [60, 1]]}}}))
    help_popup = node("DreamHelp", children=popup_root([
        button("ButtonClose", [80, 80], position=[250, 290]), node("Title", "Sprite", position=[0, 260]),
        text("Label", position=[0, 260])] + [text("HelpText%d" % (i + 1), position=[0, 120 - 120 * i],
                                                      customProperty="480*100") for i in range(3)]),
        timeline=opening(140, 108))
    write_layout("layouts/dream/help.csb", help_popup)
    packs = []
    for i in range(3):
        packs.append(node("bubble_%d" % (i + 1), position=[-180 + 180 * i, 0], children=
                          [text("Count_%d" % (c + 1), position=[0, 80 - 40 * c]) for c in range(3)] +
                          [button("ButtonBuy", [150, 70], position=[0, -120], children=[text("Text")])]))
        packs.append(node("collect_tool_%d" % (i + 1), position=[-180 + 180 * i, 120]))
    sale = node("DreamSale", children=popup_root([button("DashClose", [80, 80], position=[250, 290])] + packs, (620, 660)),
                timeline=opening(100, 20))
    write_layout("layouts/dream/sale.csb", sale)
    complete_sale = node("DreamSaleComplete", children=popup_root([
        text("Label", position=[0, 260]),
        button("ButtonCollect", [220, 80], position=[0, -220], children=[text("Text")])] +
        [node("node_tool_%d" % (i + 1), "Sprite", position=[0, 20], children=[text("Text", position=[0, -60])])
         for i in range(6)]), timeline=opening(365, 35))
    write_layout("layouts/dream/sale_complete.csb", complete_sale)
    for folder, name, animations in (("les_maintaining", "dice_white", {"dice_throw%d" % f: 1.5 for f in range(1, 7)}),
                                     ("les_loop", "airplane", {"airplane_fly1": 2.0})):
        full = os.path.join(ROOT, "assets", "les_checked", folder, name + ".anim.json")
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w") as out:
            json.dump({"animations": animations}, out)
            out.write("\n")


# --- the asia journey's popups and screens of the second part -----------------------------------
COMPLETE_SUPER_FILE = "asia_complete_super.csb"
section("Countdown badge that popups share", [
    (903, "NodeCountdown"), (1064, "CountdownPanel"), (1065, "CountdownDecorations"), (1066, "DecorationFast"),
    (1067, "DecorationSlow"),
])
section("Asia journey task screen, building screen and level-win panel", [
    (1155, "layouts/asia/task.csb"), (116, "Body"), (1166, "BodyDeco"), (1143, "ProgressHolder"),
    (1114, "DicePicture"), (1162, "BonusA"), (1163, "BonusText"), (1165, "OrdinalGroup"), (1171, "ContentDeco"),
    (1173, "BonusIcon"), (1174, "BonusDeco"), (1100, "BonusLabel"), (1178, "ButtonClaim"),
    (1252, "layouts/asia/building.csb"), (1105, "DiePanel"),
    (1106, "layouts/asia/building_die_panel.csb"), (1112, "layouts/asia/building_die.csb"), (1109, "DieBacking"),
    (1110, "ButtonRoll"), (1111, "DieNode"), (1116, "DiceCount"), (1117, "DieTip"), (1119, "StarPanelB"),
    (1120, "layouts/asia/building_star_panel.csb"), (1121, "StarGroup"), (1123, "ButtonPlay"), (1124, "StarDeco"),
    (1125, "StarBarB"), (1284, "AsiaJourneyChestCountdown"),
    (1287, "BuildingPictureB"), (1288, "BuildingName"), (1289, "CoinsGroup"), (1145, "PieceTarget"),
    (1146, "PieceFlash"), (1408, "layouts/asia/win_panel.csb"),
])
section("Asia journey shops, boost buttons, task button and popups", [
    (1225, "layouts/asia/shop_super_dice.csb"), (1210, "layouts/asia/shop_extra_coins.csb"), (1218, "ShopNote"),
    (1221, "PackFrame"), (1222, "PackDeco"),
    # Entry 1343 names both the super-dice complete popup's layout and the second reward cell of
    # either complete popup: the file sits at the top of the assets under a name that serves as both.
    (1343, COMPLETE_SUPER_FILE),
    (1333, "layouts/asia/complete_extra_coins.csb"), (1340, "PanelDeco")] +
    [(1342 + i, "Cell_%d" % i) for i in range(7) if i != 1] + [
    (1353, "layouts/asia/bonus_dice.csb"), (1362, "PanelDecoB"), (1200, "layouts/asia/boost_super_dice.csb"),
    (1190, "layouts/asia/boost_extra_coins.csb"), (1391, "layouts/asia/task_button.csb"),
    (1322, "layouts/asia/task_expired.csb"), (1330, "ExpiredText"), (1331, "ExpiredInfo"),
    (1240, "layouts/asia/chest.csb"), (1245, "ChestGroup"), (1246, "ChestLid"), (1247, "ChestBase"),
    (1250, "ButtonChest"), (1301, "layouts/asia/chest_countdown.csb"), (1309, "RewardTip"),
    (1310, "RewardTipLabel"), (1364, "layouts/asia/complete.csb"), (1375, "PotBitmapLabel"),
    (1378, "ShineDeco"), (1380, "ShineDecoB"), (1381, "layouts/asia/restart.csb"), (1422, "layouts/asia/home_icon.csb"),
    (1180, "layouts/asia/help.csb"), (1312, "layouts/asia/build_help.csb"),
    ])


def cell_name(i):
    return COMPLETE_SUPER_FILE if i == 1 else "Cell_%d" % i


def content_root(children, size=(560, 700)):
    return [node("Dim", "Panel", size=[720, 1280], touchEnabled=True),
            node("Root", position=[360, 640], children=[
                node("Background", children=[node("Backdrop", "ImageView", size=list(size))] + children),
                button("ButtonClose", [80, 80], position=[250, 320])])]


def panel_root(children, size=(560, 640), close=True):
    extra = [button("ButtonClose", [80, 80], position=[250, 290])] if close else []
    return [node("Dim", "Panel", size=[720, 1280], touchEnabled=True),
            node("Root", position=[360, 640], children=[node("Panel", children=[
                node("Background", "ImageView", size=list(size))] + children)] + extra)]


def popup_timeline(duration, open_to, close_from):
    return {"duration": duration, "tracks": {"Root": {"scale": [[0, 0.3], [open_to, 1.0], [close_from, 1.0],
                                                                  [duration, 0.3]]}}}


def countdown_panel(position):
    return node("NodeCountdown", position=position, children=[node("CountdownPanel", children=[
        text("Text"), node("CountdownDecorations", children=[node("DecorationFast", "Sprite"),
                                                               node("DecorationSlow", "Sprite")])])])


def ok_button(label="Text"):
    return button("ButtonOk", [220, 80], position=[0, -220], children=[text(label)])


def chest_countdown(position):
    return node("AsiaJourneyChestCountdown", position=position, children=[
        node("Holder", children=[node("ChestGroup", children=[node("ChestLid", "Sprite"), node("ChestBase", "Sprite")])]),
        button("Button", [120, 120]),
        node("CountdownCaption", position=[0, -70], children=[text("TimerLabel")]),
        node("RewardTip", position=[-160, 0], scale=0, children=[text("RewardTipLabel", position=[0, 60])] +
             [node("Row%d" % i, position=[-80 + 80 * i, 0]) for i in range(3)]),
    ])


def write_asia_second():
    task = node("AsiaJourneyTask", children=content_root([
        text("Label", position=[0, 300]),
        # The task's body stays clear of the guide's text, which stands over the top of the panel.
        node("Body", children=[
            text("OfferText", position=[0, 40], customProperty="480*80"), node("BodyDeco", "Sprite"),
            node("ProgressHolder", position=[0, -40], children=[
                node("ProgressBar", "LoadingBar", size=[360, 30]), text("VillaProgress")]),
            node("DicePicture", "Sprite", position=[0, -130])]),
        node("BonusA", position=[0, -215], children=[text("BonusText")]),
        node("OrdinalGroup", position=[-200, 240], children=[text("Text")]),
        node("ContentDeco", "Sprite"),
        node("Picture", position=[160, -130], children=[node("BonusIcon", "Sprite"), node("BonusDeco", "Sprite"),
                                                        text("BonusLabel", position=[0, -50])]),
        countdown_panel([0, 200]),
    ]), timeline=popup_timeline(100, 20, 80))
    task["children"][1]["children"].append(button("ButtonClaim", [220, 80], position=[0, -280], children=[
        node("Item", "Sprite"), text("Text")]))
    write_layout("layouts/asia/task.csb", task)
    write_layout("searching/runtime/impr_ms.csb", {"name": "CountdownTimeline", "timeline": {"duration": 20, "tracks": {
        "CountdownPanel": {"scale": [[0, 1], [10, 1.05], [20, 1]]}}}})

    building = node("AsiaJourneyBuilding", children=[
        node("Dim", "Panel", size=[720, 1280], touchEnabled=True),
        node("Root", children=[
            # The building on a stage of its own over the dark backdrop, a light behind it.
            node("Holder", position=[360, 760], children=[
                node("Stage", "Sprite", position=[0, 30], image="asia/building_stage.png", size=[620, 560]),
                node("Ray", "Sprite", image="asia/building_light.png", size=[320, 320], position=[0, 40]),
                node("BuildingPictureB", "Sprite", scale=1.5, position=[0, 40]),
                text("BuildingName", position=[0, 260], fontSize=36, customProperty="500*46",
                     outline={"size": 2, "color": "#000000"}),
                node("CoinsGroup", position=[0, -200], children=[
                    node("AmountBitmapLabel", "TextBMFont", position=[20, 0]),
                    node("CoinMark", "Sprite", position=[-90, 0], frame="searching/browser/advanced/than_coin.png",
                         scale=0.5)]),
                node("ProgressHolder", position=[0, -140], children=[
                    node("ProgressBar", "LoadingBar", size=[360, 30]), text("VillaProgress"),
                    node("PieceTarget", position=[180, 0], children=[node("PieceFlash", "Sprite", visible=False)])]),
            ]),
            node("RightGroup", children=[
                button("ButtonClose", [80, 80], position=[660, 1220]),
                node("DiePanel", position=[360, 160], children=[node("StreakBar", children=[
                    node("DieBacking", "Sprite", image="asia/die_backing.png", size=[240, 240]),
                    button("ButtonRoll", [180, 180], children=[node("DieNode", children=[node("Holder", children=[
                        node("DicePicture", "Sprite")])])]),
                    node("BuildableBadge", "Sprite", position=[80, -70], image="asia/dice_badge.png", size=[48, 48],
                         children=[text("DiceCount", position=[24, 24], fontSize=26, customProperty="40*34",
                                        outline={"size": 2, "color": "#000000"})]),
                    node("DieTip", "Sprite", position=[0, 140], scale=0, image="asia/tip_bubble.png", size=[420, 44],
                         children=[text("OfferText", position=[210, 22], fontSize=24, customProperty="400*34")]),
                    node("Look", "Sprite"),
                ])]),
                node("StarPanelB", position=[360, 160], children=[node("StarGroup", children=[
                    node("StarBarB", "LoadingBar", size=[300, 30], position=[0, 30]),
                    text("VillaProgress", position=[0, 30]), text("MailText", position=[0, 90], customProperty="600*90"),
                    button("ButtonPlay", [220, 80], position=[0, -40], children=[text("Text")]),
                    node("StarDeco", "Sprite")])]),
            ]),
            node("LeftGroup", children=[
                button("ButtonHelp", [80, 80], position=[60, 1220], children=[node("Item", "Sprite")]),
                task_button([630, 1040]), chest_countdown([630, 880]),
            ]),
        ]),
    ], timeline={"duration": 620, "tracks": {"Root": {"opacity": [[0, 0], [20, 255], [600, 255], [620, 0]]},
                                            "BuildingPictureB": {"scale": [[420, 1.5], [500, 1.8], [570, 1.5]]}}})
    write_layout("layouts/asia/building.csb", building)
    write_layout("layouts/asia/building_die_panel.csb", timeline_only("DiePanel", 21, {
        "": {"position": [[0, 360, -200], [1, 360, -200], [21, 360, 160]]}}))
    write_layout("layouts/asia/building_die.csb", timeline_only("Die", 78, {
        "DicePicture": {"rotation": [[20, 0], [38, 360], [60, 0], [78, 720]]}}))
    write_layout("layouts/asia/building_star_panel.csb", timeline_only("StarPanel", 70, {
        "": {"position": [[0, 360, -400], [1, 360, -400], [21, 360, 160], [50, 360, 160], [70, 360, -400]]}}))

    win = node("AsiaJourneyWin", children=[node("Panel", children=[
        node("Background", "ImageView", size=[600, 120]), text("PanelTitle", position=[-180, 30]),
        node("LoadingBar", "LoadingBar", size=[222, 20], position=[0, -10]), text("ProgressLabel", position=[0, -10]),
        node("FullMarker", "Sprite", position=[200, 20], children=[text("CountLabel")]),
        node("MarkerTrack", position=[-111, -10], children=[node("HeadMarker", "Sprite")])])],
        timeline={"duration": 275, "tracks": {"Panel": {"opacity": [[0, 0], [35, 255]]}}})
    write_layout("layouts/asia/win_panel.csb", win)

    for file in ("shop_super_dice", "shop_extra_coins"):
        packs = [node("Row%d" % i, position=[-180 + 180 * i, -40], children=[
            button("ButtonBuy", [150, 70], position=[0, -120], children=[text("Text")]),
            node("PackFrame", children=[text("PriceLabel"), node("PackDeco", "Sprite")])]) for i in range(3)]
        write_layout("layouts/asia/%s.csb" % file, node("AsiaJourneyShop", children=content_root([
            node("Title", "Sprite", position=[0, 300]), text("Label", position=[0, 300]),
            text("BonusText", position=[0, 220], customProperty="480*80"), text("ShopNote", position=[0, 160])] + packs,
            (640, 720)), timeline=popup_timeline(100, 20, 80)))
    for file in (COMPLETE_SUPER_FILE, "layouts/asia/complete_extra_coins.csb"):
        write_layout(file, node("AsiaJourneyShopComplete", children=panel_root([
            text("Label", position=[0, 260]), ok_button(), node("PanelDeco", "Sprite"),
            text("OfferText", position=[0, 170], customProperty="480*80")] +
            [node(cell_name(i), position=[-160 + 160 * i, 0] if i < 3 else [-240 + 160 * (i - 3), 0])
             for i in range(7)], close=False), timeline=popup_timeline(100, 20, 80)))
    write_layout("layouts/asia/bonus_dice.csb", node("AsiaJourneyBonusDice", children=panel_root([
        text("Label", position=[0, 260]), ok_button(), node("DicePicture", "Sprite", position=[0, 40]),
        text("OfferText", position=[0, 170]), node("PanelDecoB", "Sprite"),
        button("ButtonClose", [80, 80], position=[250, 290])], close=False), timeline=popup_timeline(100, 20, 80)))
    write_layout("layouts/asia/boost_super_dice.csb", timeline_only("BoostSuperDice", 20, {
        "Button": {"scale": [[0, 1], [10, 1.05], [20, 1]]}}))
    write_layout("layouts/asia/boost_extra_coins.csb", timeline_only("BoostExtraCoins", 20, {
        "Button": {"scale": [[0, 1], [10, 1.05], [20, 1]]}}))
    write_layout("layouts/asia/task_button.csb", timeline_only("TaskButton", 100, {
        "Holder": {"rotation": [[0, 0], [25, 8], [50, 0], [75, -8], [100, 0]]}}))
    write_layout("layouts/asia/task_expired.csb", node("AsiaJourneyTaskExpired", children=panel_root([
        text("Label", position=[0, 260]), node("Title", "Sprite", position=[0, 260]), ok_button(),
        text("ExpiredText", position=[0, 120]), text("ExpiredInfo", position=[0, 40], customProperty="480*80")]),
        timeline=popup_timeline(140, 20, 120)))
    write_layout("layouts/asia/chest.csb", node("AsiaJourneyChest", children=[
        node("Dim", "Panel", size=[720, 1280], touchEnabled=True), node("Root", position=[360, 640]),
        node("Holder", position=[360, 640], children=[node("ChestGroup", children=[
            node("ChestLid", "Sprite"), node("ChestBase", "Sprite"), node("RewardHolder", position=[0, 60])])]),
        button("ButtonChest", [300, 300], position=[360, 640], opacity=0),
    ], timeline={"duration": 150, "tracks": {"ChestLid": {"position": [[0, 0, 0], [60, 0, 80], [150, 0, 80]]}}}))
    write_layout("layouts/asia/chest_countdown.csb", timeline_only("ChestCountdown", 220, {
        "ChestGroup": {"rotation": [[0, 0], [55, 6], [110, 0], [165, -6], [220, 0]]}}))
    write_layout("layouts/asia/complete.csb", node("AsiaJourneyComplete", children=panel_root([
        node("Title", "Sprite", position=[0, 260]), text("Label", position=[0, 260]),
        button("ButtonOk", [220, 80], position=[0, -220], children=[text("CollectLabel")]),
        text("OfferText", position=[0, 170]), text("AmountBitmapLabel", position=[0, 40]),
        node("PotBitmapLabel", "TextBMFont", position=[0, -60]), node("Item", "Sprite"),
        node("Shine", children=[node("ShineDeco", children=[node("Ray", "Sprite")]), node("ShineDecoB", "Sprite")]),
    ], close=False), timeline=popup_timeline(290, 20, 255)))
    write_layout("layouts/asia/restart.csb", node("AsiaJourneyRestart", children=panel_root([
        text("Label", position=[0, 260]), ok_button(), text("OfferText", position=[0, 120], customProperty="480*80")]),
        timeline=popup_timeline(100, 20, 80)))
    write_layout("layouts/asia/home_icon.csb", node("AsiaJourneyHomeIcon", children=[
        button("Button", [120, 120], children=[node("TimerGroup", position=[60, -10], children=[text("Text")]),
                                               node("FullMarker", "Sprite", position=[110, 110], children=[text("Text")]),
                                               node("Item", "Sprite")])],
        timeline={"duration": 180, "tracks": {"Button": {"scale": [[0, 1], [90, 1.06], [180, 1]]}}}))
    for file in ("help", "build_help"):
        write_layout("layouts/asia/%s.csb" % file, node("AsiaJourneyHelp", children=[
            node("Dim", "Panel", size=[720, 1280], touchEnabled=True),
            node("Root", position=[360, 640], children=[
                node("Background", "ImageView", size=[560, 700]), button("ButtonClose", [80, 80], position=[250, 320]),
                node("Title", "Sprite", position=[0, 290]), text("Label", position=[0, 290])] +
                [text("HelpText%d" % (i + 1), position=[0, 150 - 150 * i], customProperty="480*120") for i in range(3)])],
            timeline=popup_timeline(140, 108, 120)))


# --- names of entries, wherever the table defines them ------------------------------------------
def other_entries():
    table = {}
    folder = os.path.join(ROOT, "assets", "strings")
    for file in sorted(os.listdir(folder)):
        if not file.endswith(".txt") or file == "dice.txt":
            continue
        with open(os.path.join(folder, file)) as lines:
            for line in lines:
                number, tab, text = line.rstrip("\n").partition("\t")
                if tab and number.isdigit():
                    table[int(number)] = text
    return table


OTHER_ENTRIES = other_entries()


def E(number):
    """The node name (or file) of a string-table entry, from this script's sections or the table."""
    if number in ENTRIES:
        return ENTRIES[number]
    if number in OTHER_ENTRIES:
        return OTHER_ENTRIES[number]
    raise SystemExit("entry %d has no text" % number)


def dim():
    return node(E(11), "Panel", size=[720, 1280], touchEnabled=True)


def blocker():
    # It takes every touch of the screen, a tall one's too.
    return node("TouchBlocker", "Panel", position=[0, -160], size=[720, 1600], touchEnabled=True)


def scaled_popup(duration, open_to, close_from, target):
    return {"duration": duration, "tracks": {target: {"scale": [[0, 0.3], [open_to, 1.0], [close_from, 1.0],
                                                                  [duration, 0.3]]}}}


def effect(name, duration, child="Spark", picture=None):
    look = node(child, "Sprite", image=picture) if picture else node(child, "Sprite")
    return node(name, children=[look],
                timeline={"duration": duration, "tracks": {child: {"scale": [[0, 0.2], [duration // 3, 1.2],
                                                                                [duration, 1.0]],
                                                                      "opacity": [[0, 0], [10, 255],
                                                                                  [duration - 10, 255],
                                                                                  [duration, 0]]}}})


# --- the monopoly -------------------------------------------------------------------------------
section("Monopoly board", [
    (2466, "layouts/monopoly/board.csb"), (2469, "BoardHolder"), (2471, "TopBar"), (2472, "BottomBar"),
    (2473, "BuiltA"), (2474, "BuiltB"), (2475, "SitesA"), (2476, "SitesB"), (2477, "SitesC"), (2479, "CellsA"),
    (2480, "CellsB"), (2481, "Built"), (2486, "CashHolder"), (2487, "TopButtons"), (2488, "HelpGroup"),
    (2491, "InfoGroup"), (2494, "BonusLabel"), (2495, "CashWidget"), (2497, "RollHolder"),
    (2499, "layouts/monopoly/roll_button.csb"), (2500, "RollLabel"), (2503, "PanelHolder"),
    (2505, "layouts/monopoly/dice_panel.csb"), (2507, "PlayButton"), (2510, "Token"),
    (2511, "layouts/monopoly/token.csb"), (2512, "BuildPanel"), (2513, "layouts/monopoly/build_panel.csb"),
    (2516, "BuildCaption"), (2520, "BuildGlow"), (2522, "LayerMonopolyHelp"),
    (2523, "layouts/monopoly/construction.csb"), (2525, "ui_dream_dash_level_complete"),
    (2526, "layouts/monopoly/cash_bubble.csb"), (2529, "layouts/monopoly/start_burst.csb"),
    (2531, "layouts/monopoly/plane.csb"), (2533, "layouts/monopoly/random_reward.csb"), (2542, "ChoiceCash"),
    (2543, "ChoiceDice"), (2410, "ChoiceBonus"), (2545, "layouts/monopoly/board_complete.csb"),
    (2549, "PrizeNode"), (278, "TitleImage"), (279, "TitleText"),
    (281, "ButtonLabel"),
])
section("Monopoly popups and icon", [
    (35, "LayerMonopolyIntro"), (2556, "layouts/monopoly/intro.csb"), (2570, "layouts/monopoly/icon.csb"),
    (2575, "layouts/monopoly/build_reward.csb"), (2579, "RotatingLight"), (2580, "CollectButton"),
    (450, "RewardText"), (2584, "layouts/monopoly/pick_three.csb"),
    (2591, "layouts/monopoly/box_1.csb"), (2593, "layouts/monopoly/box_2.csb"), (2595, "layouts/monopoly/box_3.csb"),
    (2597, "layouts/monopoly/box_4.csb"), (2602, "layouts/monopoly/help.csb"),
])


def monopoly_cell(index):
    """Cell 0 is the bottom-left corner; the token goes right, up, left and down again."""
    if index <= 6:
        return [90 + 90 * index, 330]
    if index <= 12:
        return [630, 330 + 90 * (index - 6)]
    if index <= 18:
        return [630 - 90 * (index - 12), 870]
    return [90, 870 - 90 * (index - 18)]


def monopoly_site(index):
    row, column = divmod(index, 4)
    return [225 + 90 * column, 460 + 130 * row]


# What each cell of the board does when the token lands on it, as its picture shows it; the
# plain cells only pay the step's cash. The coin cells carry their amount.
MONOPOLY_CELL_LOOKS = {0: "start", 1: "lightning", 3: "surprise", 6: "plane", 9: "coins", 11: "booster",
                       12: "pick_three", 14: "surprise", 17: "coins", 21: "extra_moves", 23: "coins"}
MONOPOLY_CELL_COINS = {0: "+3000", 9: "1000", 17: "1500", 23: "1500"}
MONOPOLY_CELL = 84


def monopoly_cell_node(index):
    look = MONOPOLY_CELL_LOOKS.get(index, "plain")
    children = []
    if index in MONOPOLY_CELL_COINS:
        # Over the tile's foot, inside it.
        children.append(text("Amount", text=MONOPOLY_CELL_COINS[index], position=[MONOPOLY_CELL / 2, 14], fontSize=18,
                             customProperty="%d*22" % (MONOPOLY_CELL - 8), outline={"size": 2, "color": "#000000"}))
    return node("Node_%d" % (index + 1), "Sprite", position=monopoly_cell(index), image="monopoly/cell_%s.png" % look,
                size=[MONOPOLY_CELL, MONOPOLY_CELL], children=children)


def write_monopoly():
    cells_a = [monopoly_cell_node(i) for i in range(12)]
    # The pawn stands on its cell and bounces on it.
    cells_a.append(node(E(2510), position=monopoly_cell(0), z=3, children=[
        node("TokenLook", "Sprite", image="monopoly/token.png", size=[48, 64], position=[0, 18])]))
    cells_b = [monopoly_cell_node(i) for i in range(12, 24)]
    sites = [[node(E(88) + str(i + 1), "Sprite", position=monopoly_site(i), image="monopoly/site.png", size=[80, 80])
              for i in range(g * 4, g * 4 + 4)] for g in range(3)]
    built = [[node(E(2481) + str(i + 1), "Sprite", position=monopoly_site(i), visible=False,
                   image="monopoly/house.png", size=[80, 80]) for i in range(g * 6, g * 6 + 6)] for g in range(2)]
    board = node(E(2469), size=[720, 900], children=[
        node("BoardGround", "Sprite", position=[360, 600], image="monopoly/board_ground.png", size=[660, 660]),
        # The token's cells over the others: where the pawn stands it reaches into the cell above.
        node(E(2479), z=1, children=cells_a), node(E(2480), children=cells_b),
        node(E(2475), children=sites[0]), node(E(2476), children=sites[1]), node(E(2477), children=sites[2]),
        node(E(2473), children=built[0]), node(E(2474), children=built[1]),
        node(E(1105), position=[360, 640], z=4),
    ])
    outline = {"size": 2, "color": "#000000"}
    top = node(E(2471), children=[
        # The board's cash beside a coin, the bonus coins beside a gift.
        node(E(2486), position=[200, 1020], children=[node(E(2495), "Sprite", image="monopoly/cash_panel.png",
                                                           size=[200, 60], children=[
            node("CashCoin", "Sprite", image="monopoly/cash_coin.png", size=[44, 44], position=[30, 30]),
            text("Text", position=[115, 30], fontSize=28, customProperty="120*40")])]),
        node("BonusPanel", "Sprite", image="monopoly/bonus_panel.png", size=[200, 60], position=[520, 1020], children=[
            node("BonusGift", "Sprite", image="monopoly/bonus_gift.png", size=[44, 44], position=[30, 30])]),
        node(E(2491), position=[360, 1150], children=[
            text(E(1038), position=[0, 75], fontSize=44, customProperty="420*56", outline=outline),
            text(E(2494), position=[175, -130], fontSize=28, customProperty="120*40")]),
        node(E(691), position=[360, 1160], children=[text("Text", fontSize=26, customProperty="300*36", outline=outline)]),
        node(E(2487), children=[
            node(E(2488), position=[60, 1220], children=[button(E(894), [80, 80])]),
            button(E(4), [80, 80], position=[660, 1220])]),
    ])
    bottom = node(E(2472), children=[
        node(E(2497), position=[360, 150], children=[button(E(1110), [220, 120], visible=False, children=[
            node(E(2500), position=[110, 60], children=[text("Text", fontSize=40, customProperty="180*56")]),
            node(E(702), position=[196, 100], children=[
                node("DiceBadge", "Sprite", image="monopoly/dice_badge.png", size=[48, 48]),
                text(E(77), fontSize=26, customProperty="40*36", outline=outline)])])]),
        node(E(2503), position=[360, 150], children=[node(E(1121), visible=False, children=[
            text(E(1038), position=[0, 95], customProperty="600*90"),
            node(E(1125), "LoadingBar", size=[300, 30], position=[0, 25]), text(E(700), position=[0, 25]),
            button(E(2507), [220, 80], position=[0, -50], children=[text("Text")])])]),
    ])
    write_layout(E(2466), node("MonopolyBoard", children=[
        blocker(), node("Background", "ImageView", position=[360, 640], size=[720, 1600],
                        image="monopoly/board_background.png"), board, top, bottom],
        timeline={"duration": 247, "tracks": {"": {"opacity": [[0, 0], [75, 255], [200, 255], [247, 0]]}}}))
    write_layout(E(2511), timeline_only("Token", 80, {"TokenLook": {"position": [[0, 0, 18], [40, 0, 30], [80, 0, 18]]}}))
    write_layout(E(2499), timeline_only("RollButton", 430, {
        E(1110): {"scale": [[0, 0.8], [25, 1.0], [75, 1.0], [100, 0.3], [155, 1.0], [290, 1.05], [430, 1.0]]}}))
    write_layout(E(2505), timeline_only("DicePanel", 70, {
        E(1121): {"scale": [[0, 0.3], [20, 1.0], [50, 1.0], [70, 0.3]]}}))
    # Over the next site: a card with the caption and the cost, and the hammer that builds.
    write_layout(E(2513), node("BuildPanelLook", children=[
        node(E(1093), "Sprite", image="monopoly/build_card.png", size=[130, 56], position=[0, 50], children=[
            text(E(2516), position=[65, 40], fontSize=20, customProperty="120*24"),
            text(E(1581), position=[65, 16], fontSize=20, customProperty="120*24", outline={"size": 2, "color": "#000000"})]),
        button(E(2519), [100, 64], position=[0, -14], image="monopoly/build_button.png")],
        timeline={"duration": 30, "tracks": {"": {"scale": [[0, 0.2], [15, 1.0], [30, 0.2]],
                                                  "visible": [[0, True], [30, False]]}}}))
    write_layout(E(2523), effect("Construction", 210, "Scaffold", "monopoly/scaffold.png"))
    write_layout(E(2529), effect("StartBurst", 75, "Spark", "monopoly/start_burst.png"))
    write_layout(E(2526), node("CashBubble", children=[node(E(111), children=[text("Text")])],
                               timeline={"duration": 60, "tracks": {E(111): {"position": [[0, 0, 0], [60, 0, 40]],
                                                                             "opacity": [[0, 255], [45, 255],
                                                                                         [60, 0]]}}}))
    write_layout(E(2531), effect("Plane", 131, "PlaneLook", "monopoly/plane.png"))
    write_layout(E(2533), node("RandomReward", children=[dim(), node(E(219), position=[360, 640], children=[
        node("Background", "ImageView", size=[560, 600]), text(E(279), position=[0, 240]),
        text(E(721), position=[0, -120]),
        node(E(2549), position=[0, 40], children=[
            node("Image%d" % (i + 1), "Sprite", image="monopoly/reward_%s.png" % kind, size=[140, 140])
            for i, kind in enumerate(("cash", "dice", "bonus"))]),
        node(E(2542), "Sprite", position=[-150, -200], image="monopoly/choice_cash.png", size=[64, 64]),
        node(E(2543), "Sprite", position=[0, -200], image="monopoly/choice_dice.png", size=[64, 64]),
        node(E(2410), "Sprite", position=[150, -200], image="monopoly/choice_bonus.png", size=[64, 64],
             children=[text("Text", position=[32, 12], fontSize=18, customProperty="60*22")])])],
        timeline=scaled_popup(204, 40, 182, E(219))))
    write_layout(E(2545), node("BoardComplete", children=[dim(), node(E(219), position=[360, 640], children=[
        node("Background", "ImageView", size=[560, 640]), node(E(278), "Sprite", position=[0, 260]),
        text(E(279), position=[0, 260]), text(E(280), position=[0, 170], customProperty="480*80"),
        node(E(2549), position=[0, 20], children=[text(E(721))]),
        button(E(276), [220, 80], position=[0, -220], children=[text(E(281))])])],
        timeline=scaled_popup(284, 40, 262, E(219))))

    write_layout(E(2556), node("MonopolyIntro", children=[node(E(339), children=[
        node("Background", "ImageView", size=[600, 120]), text(E(340), position=[-180, 30]),
        node(E(344), "LoadingBar", size=[222, 20], position=[0, -10]), text(E(342), position=[0, -10]),
        node(E(346), "Sprite", position=[220, 20], children=[text(E(77))]),
        node(E(349), position=[-111, -10], children=[node(E(350), "Sprite")])])],
        timeline={"duration": 275, "tracks": {E(339): {"opacity": [[0, 0], [35, 255]]}}}))
    write_layout(E(2570), node("MonopolyIconLayout", children=[
        button(E(50), [110, 110], children=[
            node(E(493), position=[55, -10], children=[text(E(354))]),
            node(E(346), "Sprite", position=[100, 100], children=[text("Text")])])],
        timeline={"duration": 110, "tracks": {E(50): {"scale": [[0, 1], [55, 1.05], [110, 1]]}}}))
    write_layout(E(2575), node("BuildReward", children=[dim(), node(E(219), position=[360, 640], children=[
        node("Background", "ImageView", size=[560, 600]), node(E(2579), "Sprite", position=[0, 40]),
        text(E(279), position=[0, 250]), text(E(450), position=[0, 180], customProperty="480*80"),
        button(E(2580), [220, 80], position=[0, -220], children=[text("text")])] +
        [node(E(622) + str(i + 1), position=[-160 + 160 * i, 20]) for i in range(3)])],
        timeline=scaled_popup(204, 35, 182, E(219))))
    boxes = [node("Node_%d" % (i + 1), position=[-195 + 130 * i, 0]) for i in range(4)]
    write_layout(E(2584), node("PickThree", children=[dim(), node(E(219), position=[360, 640], children=[
        node("Background", "ImageView", size=[600, 560]), text(E(215), position=[0, 220]),
        text(E(2589), position=[0, 160]), button(E(2580), [220, 80], position=[0, -200], children=[text("text")])] +
        boxes)],
        timeline={"duration": 204, "tracks": {
            E(219): {"scale": [[0, 0.3], [35, 1.0], [182, 1.0], [204, 0.3]]},
            E(2580): {"visible": [[0, False], [36, True]], "scale": [[35, 0.2], [75, 1.0]]}}}))
    for i, entry in enumerate((2591, 2593, 2595, 2597)):
        write_layout(E(entry), node("Box%d" % (i + 1), children=[
            node("Lid", "Sprite", image="monopoly/pick_box_lid.png", size=[150, 150]), node(E(111), children=[node(E(111))]),
            button(E(50), [150, 150], opacity=0)],
            timeline={"duration": 240, "tracks": {
                "": {"scale": [[0, 0.0], [85, 1.0]]},
                "Lid": {"opacity": [[0, 255], [200, 255], [240, 0]]},
                E(111): {"opacity": [[0, 0], [200, 0], [240, 255]]}}}))
    write_layout(E(2602), node("MonopolyHelp", children=[dim(), node(E(2), position=[360, 640], children=[
        node("Background", "ImageView", size=[560, 700]), button(E(4), [80, 80], position=[250, 320]),
        node(E(361), "Sprite", position=[0, 290]), text(E(60), position=[0, 290])] +
        [text(E(363 + i), position=[0, 150 - 150 * i], customProperty="480*120") for i in range(3)])],
        timeline=scaled_popup(175, 125, 155, E(2))))


# --- the jigsaw ---------------------------------------------------------------------------------
section("Jigsaw event screen", [
    (1848, "layouts/jigsaw/event.csb"), (1849, "JigsawBoard"), (1850, "PieceImages"), (1851, "PieceMarkers"),
    (1852, "Milestones"), (1853, "DiceInfoButton"), (1854, "DieTurner"), (1855, "DieHolder"),
    (1856, "layouts/jigsaw/roll_panel.csb"), (1857, "layouts/jigsaw/ticket_panel.csb"),
    (1741, "Milestone"), (1866, "TipBubble"), (102, "layouts/jigsaw/chest.csb"), (398, "layouts/jigsaw/chest_last.csb"),
])
section("Jigsaw popups, icon and level-won panel", [
    (1900, "layouts/jigsaw/help.csb"), (1910, "layouts/jigsaw/shop.csb"), (1922, "layouts/jigsaw/reward.csb"),
    (1934, "LayerJigsawShop"), (1935, "layouts/jigsaw/convert.csb"), (1944, "layouts/jigsaw/complete.csb"),
    (1954, "layouts/jigsaw/win_panel.csb"), (1968, "layouts/jigsaw/icon.csb"),
])


def jigsaw_popup(name, children, duration, open_to, close_from, size=(560, 640)):
    return node(name, children=[dim(), node(E(2), position=[360, 640], children=[node(E(3), children=[
        node("Background", "ImageView", size=list(size))] + children)])],
        timeline=scaled_popup(duration, open_to, close_from, E(2)))


def titles():
    return [node(E(9), "Sprite", position=[0, 260]), text(E(60), position=[0, 260])]


JIGSAW_PIECE = 96


def write_jigsaw():
    # The puzzle: a frame, an empty slot for each of the 16 pieces, and the piece over it once it
    # is revealed; under it the strip of progress marks with the three milestone chests.
    spots = [[-150 + 100 * (i % 4), 150 - 100 * (i // 4)] for i in range(16)]
    frame = [node("PuzzleFrame", "Sprite", image="jigsaw/puzzle_frame.png", size=[440, 440])] + [
        node("Slot%d" % i, "Sprite", position=spots[i], image="jigsaw/slot.png", size=[JIGSAW_PIECE, JIGSAW_PIECE])
        for i in range(16)]
    pieces = [node(E(921) + str(i), "Sprite", position=spots[i], visible=False, image="jigsaw/piece_%d.png" % i,
                   size=[JIGSAW_PIECE, JIGSAW_PIECE]) for i in range(16)]
    strip = node("MarkerStrip", "Sprite", position=[0, -260], image="jigsaw/marker_strip.png", size=[500, 36])
    markers = [node(E(921) + str(i), "Sprite", position=[-225 + 30 * i, -260], visible=False,
                    image="jigsaw/marker.png", size=[24, 24]) for i in range(16)]
    chests = []
    for i, x in enumerate((-100, 80, 225)):
        chests.append(node(E(1741) + str(i), position=[x, -320], children=[
            # The chest's button under its picture, so that the chest shows what to tap. The
            # chest is drawn large: the screen shows it at a fifth of its size.
            button(E(50), [80, 80], image="jigsaw/milestone_button.png"),
            node(E(634), "Sprite", image="jigsaw/milestone_chest.png", size=[360, 360],
                 children=[node("Glow", "Sprite", visible=False)]),
            node(E(1866), "Sprite", position=[0, 90], image="jigsaw/tip_bubble.png", size=[240, 44],
                 children=[text("Text", position=[120, 22], fontSize=20, customProperty="226*34")])]))
    board = node(E(1849), position=[360, 780], children=frame + [
        node(E(1850), children=pieces), strip, node(E(1851), children=markers), node(E(1852), children=chests)])
    top = node(E(113), children=[
        button(E(4), [80, 80], position=[660, 1220]), button(E(894), [80, 80], position=[60, 1220]),
        button(E(893), [80, 80], position=[160, 1220], image="jigsaw/shop_button.png"), countdown_panel([360, 1220])])
    outline = {"size": 2, "color": "#000000"}
    roll = node(E(1105), position=[360, 230], children=[
        # The roll button shows a die: the screen's die of its own stands over it.
        button(E(1110), [180, 180], image="jigsaw/roll_button.png"), node(E(1854), children=[node(E(1855))]),
        node(E(1114), "ImageView", size=[140, 140], image="searching/enemy/newspaper/pack_dice.png"),
        node("DiceBadge", "Sprite", position=[100, -60], image="jigsaw/dice_badge.png", size=[48, 48]),
        text(E(1116), position=[100, -60], fontSize=26, customProperty="40*34", outline=outline),
        button(E(1853), [60, 60], position=[-150, 60]),
        node(E(1866), "Sprite", position=[-150, 140], image="jigsaw/tip_bubble.png", size=[240, 44],
             children=[text("Text", position=[120, 22], fontSize=20, customProperty="226*34")]),
        text(E(202), position=[0, 130], customProperty="500*70")])
    tickets = node(E(1119), position=[360, 230], children=[
        text(E(1038), position=[0, 90], customProperty="600*100"),
        node(E(1125), "LoadingBar", size=[300, 30], position=[0, 20]), text(E(700), position=[0, 20]),
        button(E(1123), [220, 80], position=[0, -60], children=[text("Text")])])
    write_layout(E(1848), node("JigsawEvent", children=[dim(), node(E(115), children=[board]), roll, tickets, top],
                               timeline={"duration": 120, "tracks": {"": {"opacity": [[0, 0], [35, 255], [92, 255],
                                                                                      [120, 0]]}}}))
    write_layout(E(1856), timeline_only("RollPanel", 370, {
        "": {"visible": [[0, True], [370, False]], "scale": [[0, 1.0], [350, 1.0], [369, 0.2]]},
        E(1110): {"scale": [[30, 1.0], [170, 1.06], [310, 1.0]]}}))
    write_layout(E(1857), timeline_only("TicketPanel", 70, {
        "": {"visible": [[0, False], [1, True], [70, False]], "scale": [[0, 0.2], [20, 1.0], [50, 1.0], [69, 0.2]]}}))
    # The jigsaw's milestone chests stand on frames 105 and 240; the reward popups play the same
    # timelines over 0..105 (the chest comes up) and 200..255 (it opens).
    for entry in (102, 398):
        write_layout(E(entry), timeline_only("Chest", 255, {
            "": {"scale": [[0, 0.22], [105, 0.22], [180, 0.26], [240, 0.22], [255, 0.22]]},
            "Glow": {"visible": [[0, False], [200, True]]}}))

    write_layout(E(1922), jigsaw_popup("JigsawReward", titles() + [
        text(E(202), position=[0, 170], customProperty="480*80"), node(E(622), position=[0, 20]),
        button(E(212), [220, 80], position=[0, -220], children=[text("text")])], 100, 35, 80))
    write_layout(E(1935), jigsaw_popup("JigsawConvert", titles() + [
        text(E(202), position=[0, 120], customProperty="480*120"), node("Coins", "Sprite", position=[0, -20]),
        button(E(4), [220, 80], position=[0, -220], children=[text("Text")])], 100, 20, 80))
    offers = [node(E(103) + str(i), position=[-180 + 180 * i, -20], children=[
        node(E(1221), position=[0, 60], children=[text(E(1223))]),
        button(E(893), [150, 70], position=[0, -120], children=[text("Text")])]) for i in range(3)]
    write_layout(E(1910), jigsaw_popup("JigsawShop", titles() + [button(E(4), [80, 80], position=[280, 300])] + offers,
                                       100, 20, 80, (640, 700)))
    write_layout(E(1944), jigsaw_popup("JigsawComplete", [
        text(E(60), position=[0, 260]), text(E(1116), position=[0, 170]),
        button(E(212), [220, 80], position=[0, -220], children=[text("Text")])] +
        [node(E(1342) + str(i), position=[-200 + 100 * i, 40]) for i in range(5)], 100, 20, 80))
    write_layout(E(1900), jigsaw_popup("JigsawHelp", titles() + [button(E(4), [80, 80], position=[250, 300])] +
                                       [text(E(363 + i), position=[0, 150 - 150 * i], customProperty="480*120")
                                        for i in range(3)], 140, 108, 120, (560, 700)))
    write_layout(E(1954), node("JigsawWin", children=[node(E(3), children=[
        node("Background", "ImageView", size=[600, 120]), text(E(340), position=[-180, 30]),
        node(E(344), "LoadingBar", size=[222, 20], position=[0, -10]), text(E(342), position=[0, -10]),
        node(E(346), "Sprite", position=[220, 20], children=[text(E(77))]),
        node(E(349), position=[-111, -10], children=[node(E(350), "Sprite")])])],
        timeline={"duration": 275, "tracks": {E(3): {"opacity": [[0, 0], [35, 255]]}}}))
    write_layout(E(1968), node("JigsawIconLayout", children=[
        button(E(50), [110, 110]),
        node(E(25), position=[55, -10], children=[text("Text")]),
        node(E(346), "Sprite", position=[100, 100], children=[text("Text")])],
        timeline={"duration": 110, "tracks": {E(50): {"scale": [[0, 1], [55, 1.05], [110, 1]]}}}))


# --- the dream dash's map of boards -------------------------------------------------------------
section("Dream dash map", [
    (3353, "layouts/dream/map.csb"), (3354, "layouts/dream/map_board.csb"), (3358, "MapTitle"),
    (3365, "BoardButton"), (3366, "MapMarkLock"), (3367, "MapMarkDone"), (3372, "MapEffectHolder"),
    (3373, "MapGuide"), (3374, "MapGuideAnimation"), (3379, "MapGuideText1"), (3382, "MapGuideText2"),
    (254, "MapGuidePanel"), (3383, "layouts/dream/map_effect.csb"),
    (3391, "layouts/dream/map_congratulation.csb"), (3402, "layouts/dream/map_final.csb"),
] + [(298 + i, "MapDeco%d" % (i + 1)) for i in range(5)])

MAP_BOARDS = [[-170, -330], [150, -170], [-150, -10], [170, 150], [-120, 310]]
# What each board's picture shows, as its board's scenery does.
MAP_BOARD_LOOKS = ("cloud", "flower", "shell", "crown", "gem")


def write_dream_map():
    boards = []
    for k, position in enumerate(MAP_BOARDS, start=1):
        # A board is its picture, a lock until it is reached and a tick once it is cleared; its
        # buttons are touch areas over the picture.
        boards.append(node("btn_level_%d" % k, position=position, children=[
            button(E(3365), [180, 140], image="dream/map_board_%d.png" % k),
            button("btn_2", [160, 60], position=[0, -30], opacity=0),
            button("btn", [120, 120], opacity=0),
            node("icon_%d" % k, "Sprite", position=[0, 6], image="dream/map_icon_%s.png" % MAP_BOARD_LOOKS[k - 1],
                 size=[90, 90]),
            node(E(3366), "Sprite", position=[62, 42], image="dream/map_lock.png", size=[56, 56]),
            node(E(3367), "Sprite", position=[62, 42], image="dream/map_done.png", size=[56, 56], visible=False),
            text(E(280), position=[0, -60])]))
    # Stepping stones from each board to the next.
    stones = []
    for k in range(len(MAP_BOARDS) - 1):
        (x0, y0), (x1, y1) = MAP_BOARDS[k], MAP_BOARDS[k + 1]
        for i in range(1, 4):
            t = i / 4.0
            stones.append(node("MapStone_%d_%d" % (k + 1, i), "Sprite", image="dream/map_stone.png", size=[22, 22],
                               position=[round(x0 + (x1 - x0) * t), round(y0 + (y1 - y0) * t)]))
    outline = {"size": 2, "color": "#000000"}
    # The guide stands at the foot of the screen, where the close bar is while it shows, and
    # points at the first board.
    guide = node(E(3373), position=[0, -480], children=[
        node(E(3374), "Sprite", position=[-200, 60], image="dream/map_finger.png", size=[80, 80]),
        node(E(253), children=[node(E(254), "Sprite", position=[60, 70], image="dream/map_guide_panel.png",
                                    size=[440, 150], children=[
            text(E(3379), position=[220, 106], customProperty="400*56"),
            text(E(3382), position=[220, 44], customProperty="400*56")])])])
    header = node(E(220), position=[0, 548.55], children=[
        text(E(3358), position=[0, 44], fontSize=40, customProperty="420*52", outline=outline),
        text(E(221), position=[0, 0], customProperty="460*36"),
        node("PrizeCoin", "Sprite", position=[-70, -44], image="dream/prize_coin.png", size=[40, 40]),
        text(E(222), position=[20, -44], fontSize=30, customProperty="140*40", outline=outline)])
    write_layout(E(3353), node("DreamDashMap", children=[blocker(), node(E(219), position=[360, 640], children=[
        node("Background", "ImageView", size=[720, 1600], image="dream/map_background.png"),
        node(E(13), children=[node(E(298 + i), "Sprite", position=[-240 + 120 * i, 390],
                                   image="dream/map_deco.png", size=[48, 48]) for i in range(5)]),
        node(E(3372)), header,
        node(E(225), position=[0, 431.73], children=[text(E(226), fontSize=26, customProperty="300*34", outline=outline)]),
        node(E(227), position=[0, -580], children=[button(E(228), [90, 90])]),
        button(E(229), [100, 100], position=[-290, 440], image="dream/sale_button.png",
               children=[text(E(230), position=[50, 16], fontSize=22, customProperty="96*28", outline=outline)]),
        button(E(243), [80, 80], position=[290, 560])] + stones + boards + [guide])],
        timeline={"duration": 360, "tracks": {E(219): {"opacity": [[0, 0], [70, 255], [335, 255], [360, 0]]},
                                              E(3374): {"scale": [[100, 0.6], [110, 1.0], [135, 0.9], [160, 1.0]]}}}))
    write_layout(E(3354), timeline_only("MapBoard", 195, {
        E(3366): {"visible": [[0, True], [60, False], [120, True], [195, False]], "scale": [[120, 1.0], [194, 0.2]]},
        E(3367): {"visible": [[0, False], [60, True], [120, False]], "scale": [[60, 0.2], [110, 1.0]]}}))
    write_layout(E(3383), effect("MapEffect", 155))
    write_layout(E(3391), node("MapCongratulation", children=[dim(), node(E(219), position=[360, 640], children=[
        node("Background", "ImageView", size=[560, 640]), node(E(278), "Sprite", position=[0, 260]),
        text(E(279), position=[0, 260]), text(E(280), position=[0, 170], customProperty="480*80"),
        node(E(2549), position=[0, 20], children=[node(E(721), "TextBMFont", text="0")]),
        button(E(276), [220, 80], position=[0, -220], children=[text(E(281))])])],
        timeline=scaled_popup(368, 47, 346, E(219))))
    write_layout(E(3402), node("MapFinal", children=[dim(), node(E(219), position=[360, 640], children=[
        node("Background", "ImageView", size=[560, 640]), node(E(278), "Sprite", position=[0, 260]),
        text(E(279), position=[0, 260]), text(E(280), position=[0, 120], customProperty="480*140"),
        button(E(276), [220, 80], position=[0, -220], children=[text(E(281))])])],
        timeline=scaled_popup(357, 36, 335, E(219))))



def write_strings():
    for name, number in NAMES.items():
        ENTRIES.setdefault(number, name)
    lines = ["## Entries of the dice-board events, written by tools/dice_layouts/make_layouts.py", ""]
    for heading, numbers in SECTIONS:
        lines.append("## " + heading)
        for number in numbers:
            lines.append("%d\t%s" % (number, ENTRIES[number]))
        lines.append("")
    with open(os.path.join(ROOT, "assets", "strings", "dice.txt"), "w") as out:
        out.write("\n".join(lines))


if __name__ == "__main__":
    write_asia()
    write_dream()
    write_asia_second()
    write_monopoly()
    write_jigsaw()
    write_dream_map()
    write_strings()
