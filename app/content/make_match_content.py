#!/usr/bin/env python3
"""Writes the match's content of the run: the board (32 squares in their region colours with
names and prices, drawn into one picture), the four pieces, the dice buttons and power gauge,
the dice-number and money effects, the players' HUDs ("hud_1" ... "hud_4") with their counters,
the dice model (a cube with pips), the loading icon, the default picture, and the small files
the match's loading reads ahead. Everything is drawn here from rectangles, discs and 5 x 7
letters (pictures.py). Run from anywhere; it rewrites its files under spr/, model/ and the
package root."""
import json
import os

from pictures import Canvas

HERE = os.path.dirname(os.path.abspath(__file__))
SPR = os.path.join(HERE, "spr")

# The seat colours of the pieces and HUDs: red, blue, green, yellow.
SEATS = (("red", (220, 50, 50, 255)), ("blue", (50, 100, 230, 255)), ("green", (40, 170, 70, 255)),
         ("yellow", (240, 200, 30, 255)))
INK = (30, 30, 40, 255)
PAPER = (245, 240, 225, 255)


class Sprite:
    """A sprite file under construction: pictures (fills or PNG files), sheets, scenes, multi-scenes."""

    def __init__(self, comment):
        self.doc = {"format": "zqspr", "version": 1, "comment": comment, "images": [], "sheets": [],
                    "scenes": [], "multiScenes": []}
        self.fills = {}

    def fill(self, rgba, w, h, offset=None):
        """A sheet of one colour, w x h, its lower-left corner at offset (default: centred)."""
        off = offset if offset is not None else (-w / 2, -h / 2)
        key = (tuple(rgba), w, h, tuple(off))
        if key not in self.fills:
            self.doc["images"].append({"fill": list(rgba), "width": w, "height": h})
            self.doc["sheets"].append({"image": len(self.doc["images"]) - 1, "rect": [0, 0, w, h],
                                       "offset": list(off)})
            self.fills[key] = len(self.doc["sheets"]) - 1
        return self.fills[key]

    def picture(self, file, canvas):
        canvas.write(os.path.join(SPR, file))
        self.doc["images"].append({"file": file})
        return len(self.doc["images"]) - 1

    def cut(self, image, x, y, w, h, offset):
        self.doc["sheets"].append({"image": image, "rect": [x, y, w, h], "offset": list(offset)})
        return len(self.doc["sheets"]) - 1

    def scene(self, name, layers, play=500):
        """layers: (sheet, x, y) or a list of keys for one layer each."""
        out = []
        for n, layer in enumerate(layers):
            keys = layer if isinstance(layer, list) else [{"time": 0, "sheet": layer[0], "x": layer[1], "y": layer[2]}]
            out.append({"name": "l%d" % n, "keys": keys})
        self.doc["scenes"].append({"name": name, "playTime": play, "layers": out})
        return name

    def ms(self, name, tracks, play=None):
        entry = {"name": name, "tracks": tracks}
        if play:
            entry["playTime"] = play
        self.doc["multiScenes"].append(entry)

    def write(self, file):
        path = os.path.join(SPR, file)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as out:
            json.dump(self.doc, out, separators=(",", ":"))
            out.write("\n")


def track(name, scene, x=0, y=0):
    return {"name": name, "scene": {"scene": scene, "x": x, "y": y}}


def text(name, rect, size=14, label=""):
    t = {"name": name, "kind": "text", "textData": {"rect": list(rect), "size": size}}
    if label:
        t["label"] = label
    return t


def layer(name, rect):
    return {"name": name, "kind": "script", "script": {"text": "l", "rect": list(rect)}}


def bound(name, rect):
    return {"name": name, "kind": "script", "script": {"text": name[:31], "rect": list(rect)}}


# ---- the board ----

def square_at(i):
    """Where square i stands on the 1280 x 825 board: a ring of 32 squares, 8 a side, from the
    lower right corner (the start) leftwards, then up, right and down."""
    if i <= 8:
        return 1140 - 130 * i, 80
    if i <= 16:
        return 100, 80 + 80 * (i - 8)
    if i <= 24:
        return 100 + 130 * (i - 16), 720
    return 1140, 720 - 80 * (i - 24)


# Square names and prices, and the region colours of the four sides' cities.
CORNERS = {0: "START", 8: "ISLAND", 16: "FESTIVAL", 24: "TRAVEL"}
CHANCE = (3, 11, 19, 27)
CITIES = ["LIMA", "OSLO", "", "ROME", "KYIV", "BERN", "RIGA",
          "CAIRO", "DELHI", "", "TOKYO", "MIAMI", "PERTH", "SEOUL",
          "MILAN", "PARIS", "", "BONN", "NICE", "DOHA", "BALI",
          "SOFIA", "DUBAI", "", "MALTA", "CUBA", "FIJI", "NEPAL"]
REGIONS = ((120, 200, 90, 255), (90, 170, 230, 255), (240, 150, 60, 255), (200, 110, 200, 255))


def square_label(i):
    if i in CORNERS:
        return CORNERS[i], ""
    if i in CHANCE:
        return "CHANCE", "?"
    side, n = divmod(i, 8)
    return CITIES[side * 7 + n - 1], "$%dK" % (50 + 10 * i)


def square_picture():
    """All 32 squares in one 800 x 240 picture, 8 a row, each 100 x 60."""
    c = Canvas(800, 240)
    for i in range(32):
        x, y = (i % 8) * 100, (i // 8) * 60
        name, price = square_label(i)
        if i in CORNERS:
            c.rect(x, y, 100, 60, (200, 150, 90, 255))
        elif i in CHANCE:
            c.rect(x, y, 100, 60, (250, 230, 120, 255))
        else:
            c.rect(x, y, 100, 60, PAPER)
            c.rect(x, y, 100, 16, REGIONS[i // 8])
        c.frame(x, y, 100, 60, 2, INK)
        c.centred_text(x + 50, y + 22, name, INK)
        if price:
            c.centred_text(x + 50, y + 40, price, INK, 1 if price != "?" else 2)
    return c


def board():
    s = Sprite("The match board: 32 squares of 100 x 60 in a ring (scene i is square i's art at its place, "
               "names and prices drawn in), the table under them (game_bg, 1280 x 825), the villa and coins.")
    art = s.picture("board_squares.png", square_picture())
    for i in range(32):
        x, y = square_at(i)
        sheet = s.cut(art, (i % 8) * 100, (i // 8) * 60, 100, 60, (0, 0))
        s.scene("cell%d" % i, [(sheet, x, y)])
    s.scene("game_bg", [(s.fill((30, 90, 60, 255), 1280, 825, (0, 0)), 0, 0),
                        (s.fill((60, 130, 90, 255), 840, 560, (0, 0)), 220, 150)], play=1000)
    villa = Canvas(30, 30)
    villa.rect(0, 10, 30, 20, (40, 60, 220, 255))
    villa.rect(5, 0, 20, 10, (200, 40, 40, 255))
    s.scene("villa", [(s.cut(s.picture("villa.png", villa), 0, 0, 30, 30, (-15, -15)), 0, 0)])
    s.scene("Money", [(s.fill((250, 210, 40, 255), 10, 10), 0, 0)], play=400)
    for name in ("nObjBlockB", "nObjBlockL", "nObjBlockT", "nObjBlockR",
                 "nObjBlockLB", "nObjBlockLT", "nObjBlockRT", "nObjBlockRB"):
        s.ms(name, [bound("<linkBound>", (0, 60, 100, 0)),
                    {"name": "<activity>", "kind": "none", "text": "activity_Idle(*, s, cell0)"},
                    {"name": "<effect>Villa", "kind": "none", "text": "EffectStart(*, s, villa)"},
                    {"name": "<effect>Money", "kind": "none", "text": "EffectStart(*, s, Money)"},
                    bound("<bound>character", (40, 40, 60, 20))], play=500)
    s.write("GameBoardBlock.zqspr")


def pieces():
    """The four pieces: a 36 x 44 pawn of the seat's colour with a dark rim, its feet at the origin."""
    for name, rgba in SEATS:
        c = Canvas(36, 44)
        c.disc(18, 10, 9, INK)
        c.disc(18, 10, 7, rgba)
        c.rect(8, 18, 20, 16, INK)
        c.rect(10, 20, 16, 14, rgba)
        c.rect(2, 34, 32, 10, INK)
        c.rect(4, 36, 28, 6, rgba)
        s = Sprite("A %s pawn of 36 x 44 standing on its feet at the origin." % name)
        sheet = s.cut(s.picture("pawn_%s.png" % name, c), 0, 0, 36, 44, (-18, 0))
        s.scene("idle", [(sheet, 0, 0)], play=100)
        s.ms("playerObj", [bound("<linkBound>", (-18, 44, 18, 0)),
                           {"name": "<activity>", "kind": "none", "text": "activity_Idle(*, s, idle)"},
                           track("body", 0)], play=100)
        s.write("pawn_%s.zqspr" % name)


# ---- dice ----

PIPS = {1: [(1, 1)], 2: [(0, 0), (2, 2)], 3: [(0, 0), (1, 1), (2, 2)], 4: [(0, 0), (2, 0), (0, 2), (2, 2)],
        5: [(0, 0), (2, 0), (1, 1), (0, 2), (2, 2)], 6: [(0, 0), (2, 0), (0, 1), (2, 1), (0, 2), (2, 2)]}


def dice_model():
    """A 40-unit cube, Y up, with faces 1 (front, +z), 2 (-x), 3 (-y), 4 (top, +y), 5 (+x) and
    6 (back, -z): opposite faces add up to seven. Its texture holds the six faces in a row."""
    c = Canvas(384, 64, (250, 250, 245, 255))
    for face in range(1, 7):
        x0 = (face - 1) * 64
        c.frame(x0, 0, 64, 64, 3, (180, 180, 170, 255))
        for px, py in PIPS[face]:
            c.disc(x0 + 14 + px * 18, 14 + py * 18, 6, (200, 30, 30, 255) if face == 1 else INK)
    os.makedirs(os.path.join(HERE, "model"), exist_ok=True)
    c.write(os.path.join(HERE, "model", "dice_pips.png"))
    # Each face: its four corners counter-clockwise seen from outside, and its normal.
    faces = [((-20, -20, 20), (20, -20, 20), (20, 20, 20), (-20, 20, 20), (0, 0, 1)),
             ((-20, -20, -20), (-20, -20, 20), (-20, 20, 20), (-20, 20, -20), (-1, 0, 0)),
             ((-20, -20, -20), (20, -20, -20), (20, -20, 20), (-20, -20, 20), (0, -1, 0)),
             ((-20, 20, 20), (20, 20, 20), (20, 20, -20), (-20, 20, -20), (0, 1, 0)),
             ((20, -20, 20), (20, -20, -20), (20, 20, -20), (20, 20, 20), (1, 0, 0)),
             ((20, -20, -20), (-20, -20, -20), (-20, 20, -20), (20, 20, -20), (0, 0, -1))]
    lines = ["*3DSMAX_ASCIIEXPORT\t200",
             '*COMMENT "the run\'s die: a 40-unit cube with pips, Y up, written by make_match_content.py"',
             "*SCENE {", "\t*SCENE_FIRSTFRAME 0", "\t*SCENE_LASTFRAME 0", "\t*SCENE_FRAMESPEED 30",
             "\t*SCENE_TICKSPERFRAME 160", "\t*ZQ_UPAXIS Y", "}",
             "*MATERIAL_LIST {", "\t*MATERIAL_COUNT 1", "\t*MATERIAL 0 {", '\t\t*MATERIAL_NAME "Dice"',
             '\t\t*MAP_DIFFUSE {', '\t\t\t*BITMAP "dice_pips.png"', "\t\t}", "\t}", "}",
             "*GEOMOBJECT {", '\t*NODE_NAME "Dice"', "\t*NODE_TM {", '\t\t*NODE_NAME "Dice"',
             "\t\t*TM_ROW0 1.0 0.0 0.0", "\t\t*TM_ROW1 0.0 1.0 0.0", "\t\t*TM_ROW2 0.0 0.0 1.0",
             "\t\t*TM_ROW3 0.0 0.0 0.0", "\t}", "\t*MESH {", "\t\t*MESH_NUMVERTEX 24", "\t\t*MESH_NUMFACES 12",
             "\t\t*MESH_VERTEX_LIST {"]
    for f, face in enumerate(faces):
        for k in range(4):
            lines.append("\t\t\t*MESH_VERTEX %d\t%.1f\t%.1f\t%.1f" % ((f * 4 + k,) + face[k]))
    lines += ["\t\t}", "\t\t*MESH_FACE_LIST {"]
    for f in range(6):
        a = f * 4
        lines.append("\t\t\t*MESH_FACE %d:\tA:\t%d B:\t%d C:\t%d\t*MESH_MTLID 0" % (f * 2, a, a + 1, a + 2))
        lines.append("\t\t\t*MESH_FACE %d:\tA:\t%d B:\t%d C:\t%d\t*MESH_MTLID 0" % (f * 2 + 1, a, a + 2, a + 3))
    lines += ["\t\t}", "\t\t*MESH_NUMTVERTEX 24", "\t\t*MESH_TVERTLIST {"]
    for f in range(6):
        u0, u1 = f / 6 + 0.002, (f + 1) / 6 - 0.002
        for k, (u, v) in enumerate(((u0, 0.0), (u1, 0.0), (u1, 1.0), (u0, 1.0))):
            lines.append("\t\t\t*MESH_TVERT %d\t%.5f\t%.5f\t0.0" % (f * 4 + k, u, v))
    lines += ["\t\t}", "\t\t*MESH_NUMTVFACES 12", "\t\t*MESH_TFACELIST {"]
    for f in range(6):
        a = f * 4
        lines.append("\t\t\t*MESH_TFACE %d\t%d\t%d\t%d" % (f * 2, a, a + 1, a + 2))
        lines.append("\t\t\t*MESH_TFACE %d\t%d\t%d\t%d" % (f * 2 + 1, a, a + 2, a + 3))
    lines += ["\t\t}", "\t\t*MESH_NORMALS {"]
    for f, face in enumerate(faces):
        n = "%.1f\t%.1f\t%.1f" % face[4]
        a = f * 4
        for t, corners in enumerate(((a, a + 1, a + 2), (a, a + 2, a + 3))):
            lines.append("\t\t\t*MESH_FACENORMAL %d\t%s" % (f * 2 + t, n))
            for v in corners:
                lines.append("\t\t\t\t*MESH_VERTEXNORMAL %d\t%s" % (v, n))
    lines += ["\t\t}", "\t}", "\t*MATERIAL_REF 0", "}"]
    with open(os.path.join(HERE, "model", "Dice_Default.ASE"), "w") as out:
        out.write("\n".join(lines) + "\n")


def dice_sprites():
    d = Sprite("The dice buttons: an orange ROLL button of 160 x 80 (pressed darker, off grey), the odd and "
               "even buttons under it.")
    for label, rgba in (("ROLL", (250, 140, 40, 255)), ("ODD", (90, 160, 220, 255)), ("EVEN", (90, 160, 220, 255))):
        for suffix, shade in (("", 1.0), ("_s", 0.75), ("_d", 0.45)):
            look = tuple(int(v * shade) for v in rgba[:3]) + (255,)
            c = Canvas(160, 80, look)
            c.frame(0, 0, 160, 80, 4, INK)
            c.centred_text(80, 26, label, PAPER, 4)
            d.scene(label.lower() + suffix, [(d.cut(d.picture("dice_%s%s.png" % (label.lower(), suffix), c), 0, 0,
                                                   160, 80, (-80, -40)), 0, 0)], play=100)
    for skin, label in (("Roll", "roll"), ("booster_roll", "roll"), ("Odd", "odd"), ("Even", "even"),
                        ("odd_roll", "odd"), ("even_roll", "even")):
        for suffix in ("", "_s", "_d"):
            d.ms(skin + suffix, [bound("<bound>", (-80, 40, 80, -40)), track("t0", label + suffix)], play=100)
    for name in ("Odd_Count", "Even_Count"):
        d.ms(name, [track("t0", "roll_d")], play=100)
    d.write("GameBtnDice.zqspr")

    g = Sprite("The power gauge over the roll button: a bar that fills in one second, looping.")
    for name, rgba in (("Gage", (250, 60, 40, 255)), ("Game_LuckyItem_Boardeffect", (250, 220, 60, 255)),
                       ("Gage_Adventure", (200, 60, 200, 255))):
        back = g.fill((20, 20, 30, 255), 164, 20, (-82, 0))
        bar = g.fill(rgba, 8, 14, (0, 0))
        g.scene(name, [(back, 0, 45), [{"time": 0, "sheet": bar, "x": -79, "y": 48, "scaleX": 0.1},
                                        {"time": 1000, "sheet": bar, "x": -79, "y": 48, "scaleX": 19.75}]],
                play=1000)
    g.write("GameDiceGage.zqspr")

    n = Sprite("The dice numbers: the thrown sum (or the double) in large white digits on a dark plate.")
    numbers = [("number_1", "1")] + [("sum_%d" % v, str(v)) for v in range(2, 13)]
    numbers += [("number_2_double", "1+1")] + [("double_%d" % v, "%d+%d" % (v, v)) for v in range(2, 7)]
    numbers += [("number_%d" % v, str(v)) for v in range(2, 13)]
    c = Canvas(140, 70 * len(numbers))
    for row, (name, words) in enumerate(numbers):
        c.rect(0, row * 70, 140, 70, (20, 20, 40, 230))
        c.frame(0, row * 70, 140, 70, 3, (250, 210, 40, 255))
        c.centred_text(70, row * 70 + 14, words, (255, 255, 255, 255), 6)
    art = n.picture("dice_numbers.png", c)
    for row, (name, words) in enumerate(numbers):
        n.scene(name, [(n.cut(art, 0, row * 70, 140, 70, (-70, -35)), 0, 0)], play=1200)
    n.write("GameEffectDiceNum.zqspr")


# ---- effects, HUD, the loading icon, the default picture ----

def money_effects():
    s = Sprite("The money effects: coins that fly up and fade (GameEffectFlyMoneyAni).")
    coin = s.fill((250, 210, 40, 255), 16, 16)
    s.scene("fly", [[{"time": 0, "sheet": coin, "x": 0, "y": 0},
                     {"time": 600, "sheet": coin, "x": 0, "y": 80, "alpha": 0.1}]], play=600)
    s.ms("FlyMoney", [track("", "fly")], play=600)
    s.write("GameEffectFlyMoneyAni.zqspr")

    # The money number in the board's centre (cImgNumber): a track of each character the amount's
    # text takes (digits, the minus, the unit letters), named by it, each a gold glyph.
    n = Sprite("The board's centre money number: one gold glyph a character, digits and unit letters.")
    glyphs = "0123456789-KMBTQ"
    c = Canvas(24 * len(glyphs), 32)
    for i, g in enumerate(glyphs):
        c.centred_text(24 * i + 12, 2, g, (250, 210, 40, 255), 4)
    art = n.picture("fly_money_digits.png", c)
    for i, g in enumerate(glyphs):
        n.scene("glyph_%d" % i, [(n.cut(art, 24 * i, 0, 24, 32, (0, 0)), 0, 0)], play=100)
    n.ms("centerMoneyNum", [track(g, "glyph_%d" % i) for i, g in enumerate(glyphs)], play=100)
    n.write("GameEffectFlyMoneyNum.zqspr")


def hud():
    """The four players' panels in the screen's corners (1 lower right, 2 lower left, 3 upper
    left, 4 upper right): the seat's colour, the name, the cash and the total assets."""
    s = Sprite("The players' HUD panels: 220 x 64 in the seat's colour with the name, the cash and the assets.")
    empty = s.scene("none", [], play=100)
    for n, (name, rgba) in enumerate(SEATS):
        s.scene("panel_%s" % name, [(s.fill(INK, 224, 68, (0, 0)), -2, -2), (s.fill(rgba, 220, 64, (0, 0)), 0, 0),
                                    (s.fill((255, 255, 255, 90), 52, 52, (0, 0)), 6, 6)], play=1000)
    s.scene("auto_01", [(s.fill((250, 250, 250, 255), 12, 12), 0, 0)], play=500)
    for p in range(1, 5):
        for prefix in ("hud_start_eft_%d", "hud_change_eft_%d", "hud_next_turn_%d"):
            glow = s.fill((255, 255, 200, 255), 220, 64, (0, 0))
            s.scene(prefix % p, [[{"time": 0, "sheet": glow, "alpha": 0.6}, {"time": 500, "sheet": glow, "alpha": 0}]],
                    play=500)
    for p in range(1, 5):
        corner = p - 1
        # Inside the table's corners, clear of the ring of squares.
        dx = -350 if corner in (0, 3) else 130
        dy = -126 if corner in (2, 3) else 62
        colour = SEATS[corner][0]
        tracks = [bound("<bound>", (dx, dy + 64, dx + 220, dy)), track("<scene>body", "panel_%s" % colour, dx, dy)]
        for hidden in ("<_scene>1stLight", "<_scene>hudTurnColor", "<_scene>black_hud", "<_scene>timeBar",
                       "<_scene>bankruptcy", "<_scene>player_me", "<_scene>circle", "<_scene>base"):
            tracks.append(track(hidden, empty, dx, dy))
        tracks += [text("<_text>playerName", (dx + 64, dy + 60, dx + 216, dy + 42), 14),
                   text("<_text>asset", (dx + 64, dy + 40, dx + 216, dy + 22), 14),
                   text("<_text>totalAsset", (dx + 64, dy + 22, dx + 216, dy + 4), 12),
                   layer("<_layer>face", (dx + 6, dy + 58, dx + 58, dy + 6)),
                   layer("<_layer>autoIcon", (dx + 200, dy + 60, dx + 216, dy + 44))]
        for variant in ("", "_adventure", "_conquer"):
            s.ms("hud_%d%s" % (p, variant), tracks)
    for row in ("hud_btn", "hud_btn_adventure", "hud_btn_conquer", "hud_btn_watch"):
        s.ms(row, [bound("<bound>", (0, 40, 200, 0))])
    s.ms("hud_circle", [track("<scene>circle%d" % i, empty) for i in range(1, 7)])
    s.write("hud.zqspr")


def loading_icon():
    s = Sprite("The waiting indicator: four dots that light in turn.")
    dot = s.fill((240, 240, 240, 255), 12, 12)
    keys = []
    layers = []
    for i in range(4):
        keys = [{"time": 0, "sheet": dot, "x": -30 + 20 * i, "y": 0, "alpha": 0.3},
                {"time": 200 * i, "sheet": dot, "x": -30 + 20 * i, "y": 0, "alpha": 1.0},
                {"time": 800, "sheet": dot, "x": -30 + 20 * i, "y": 0, "alpha": 0.3}]
        layers.append(keys)
    s.scene("dots", layers, play=800)
    s.ms("Loading", [track("", "dots", 400, 240)], play=800)
    s.write("Loadingicon.zqspr")


def default_picture():
    """The picture of a player without a photo: a grey head and shoulders on light blue."""
    c = Canvas(64, 64, (170, 200, 230, 255))
    c.disc(32, 24, 13, (110, 110, 120, 255))
    c.rect(12, 42, 40, 22, (110, 110, 120, 255))
    c.write(os.path.join(HERE, "DefaultPicture.png"))


def toll_and_shadow():
    """The toll popup ("Tolls": a yellow plate with the toll paid), the coins that fly with it,
    and the shadow under each piece (GameCharPanColor: scene 0 and "shadow_char")."""
    s = Sprite("The toll popup: a 180 x 70 yellow plate titled TOLL with the amount paid; the flying coins.")
    c = Canvas(180, 70, (250, 220, 80, 255))
    c.frame(0, 0, 180, 70, 3, INK)
    c.centred_text(90, 8, "TOLL", INK, 2)
    plate = s.cut(s.picture("toll_plate.png", c), 0, 0, 180, 70, (-90, -35))
    s.scene("panel", [(plate, 0, 0)], play=1500)
    coin = s.fill((250, 210, 40, 255), 12, 12)
    s.scene("Money", [[{"time": 0, "sheet": coin, "x": 0, "y": 0}, {"time": 400, "sheet": coin, "x": 0, "y": 60,
                                                                     "alpha": 0.2}]], play=400)
    s.ms("Tolls", [track("<_scene>frame", "panel"), text("<_text>defaultToll", (-80, -2, 80, -26), 16),
                   text("<_text>discountToll", (-80, -2, 80, -26), 16), layer("<_layer>Rentdiscount", (-80, 30, 80, -30))],
         play=1500)
    s.write("GameEffectPassMoney.zqspr")

    h = Sprite("The pieces' shadows: a dark oval under the feet.")
    oval = Canvas(40, 14)
    for y in range(14):
        for x in range(40):
            if ((x - 19.5) / 20) ** 2 + ((y - 6.5) / 7) ** 2 <= 1:
                oval.put(x, y, (0, 0, 0, 90))
    sheet = h.cut(h.picture("shadow.png", oval), 0, 0, 40, 14, (-20, -7))
    h.scene("shadow", [(sheet, 0, 0)], play=100)
    h.scene("shadow_char", [(sheet, 0, 0)], play=100)
    h.write("GameCharPanColor.zqspr")


def empty_layouts():
    """Layouts the run's screens build whose parts this run does not show: each an empty
    multi-scene, so the screen builds it and draws nothing there."""
    for file, names in (("CardHudEffect.zqspr", ["Default", "S_1", "S+_1"] + ["%s_1" % g for g in "ABCD"]),
                        ("DiceInfo.zqspr", ["num_info", "num_info_layer"]),
                        ("lobby_info.zqspr", ["startBG", "start", "start_layer"]), ("Loading_BI.zqspr", ["LoadingBar"]),
                        ("lobby_shop.zqspr", ["shop"]), ("Family_emblem.zqspr", ["emblem"])):
        s = Sprite("Layouts this run builds but does not show: empty multi-scenes.")
        s.scene("mark", [(s.fill((255, 255, 255, 64), 8, 8), 0, 0)], play=100)
        for n in names:
            s.ms(n, [], play=100)
        s.write(file)



# ---- the purchase popup, the end of the match and its result ----

CREAM = (250, 240, 215, 255)
BUY_GREEN = (80, 190, 90, 255)
GREY = (120, 120, 130, 255)
ROWS = (("land", "Land"), ("villa", "Villa"), ("building", "Building"), ("hotel", "Hotel"))


def purchase_popup():
    """The city purchase popup (360 x 260 in the middle): the city's name, a row for the land and
    each building kind (its button, the check box and its tick, the price, the reasons it cannot
    be bought), the total to pay and the balance, OK and cancel."""
    s = Sprite("The city purchase popup: a cream panel with a row a building kind, the total, OK and cancel.")
    s.scene("panel", [(s.fill(INK, 364, 264, (0, 0)), -2, -2), (s.fill(CREAM, 360, 260, (0, 0)), 0, 0)], play=100)
    s.scene("rowButton", [(s.fill((90, 140, 200, 255), 120, 26), 0, 0)], play=100)
    s.scene("rowButtonOff", [(s.fill(GREY, 120, 26), 0, 0)], play=100)
    s.scene("box", [(s.fill(INK, 20, 20), 0, 0), (s.fill((255, 255, 255, 255), 16, 16), 0, 0)], play=100)
    s.scene("tick", [(s.fill(INK, 20, 20), 0, 0), (s.fill(BUY_GREEN, 16, 16), 0, 0)], play=100)
    s.scene("mark", [(s.fill((230, 90, 60, 255), 10, 10), 0, 0)], play=100)
    s.scene("ok", [(s.fill(BUY_GREEN, 110, 36), 0, 0)], play=100)
    s.scene("cancel", [(s.fill(GREY, 110, 36), 0, 0)], play=100)
    tracks = [track("", "panel", 220, 110), text("<text>blockName", (240, 362, 560, 338), 18)]
    for n, (kind, label) in enumerate(ROWS):
        y = 310 - 34 * n
        tracks += [track("<btn>%s" % kind, "rowButton", 330, y), text("<text>row_%s" % kind, (270, y + 12, 390, y - 12), 13,
                                                                       label),
                   track("<_scene>%sCheck" % kind, "box", 250, y), track("<_scene>%sCheck1" % kind, "tick", 250, y),
                   track("<_scene>%stext" % kind, "mark", 400, y),
                   text("<_text>%sCost" % kind, (410, y + 12, 560, y - 12), 14),
                   text("<_text>%sCost_b" % kind, (410, y + 12, 560, y - 12), 14),
                   text("<text>%sdisable_money" % kind, (410, y + 12, 560, y - 12), 11, "not enough")]
        if kind in ("building", "hotel"):
            tracks += [track("<_scene>limit%s" % kind.capitalize(), "mark", 400, y),
                       track("<_scene>limit%s1" % kind.capitalize(), "mark", 400, y),
                       text("<text>%sdisable_turn" % kind, (410, y + 12, 560, y - 12), 11, "after %d laps")]
    tracks += [text("<text>totalLabel", (240, 186, 330, 166), 14, "Total"),
               text("<_text>buyCost", (330, 186, 560, 166), 16),
               text("<text>balanceLabel", (240, 164, 330, 144), 12, "Balance"),
               text("<text>balanceValue", (330, 164, 560, 144), 12),
               track("<btn>ok", "ok", 330, 128), text("<text>okLabel", (275, 140, 385, 116), 16, "BUY"),
               track("<btn>cancel", "cancel", 470, 128), text("<text>cancelLabel", (415, 140, 525, 116), 16, "NO")]
    s.ms("popBuyCity", tracks)
    s.write("pop_buy_infor.zqspr")



def chance_card():
    """The chance card (a 240 x 300 gold card in the middle): its picture, the card's title and
    text from the text table, the USE button; the closed back the other players see; the
    drawer's name under it. The file's first two multi-scenes name the text keys: card n's
    title is "gk" followed by 100 + 2n - 2, its text the key after it."""
    s = Sprite("The chance card: a gold card with its title, its text and USE; the closed back; the drawer's name.")
    gold = (240, 200, 60, 255)
    s.scene("face0", [(s.fill(INK, 244, 304, (0, 0)), -2, -2), (s.fill(gold, 240, 300, (0, 0)), 0, 0),
                      (s.fill(PAPER, 210, 150, (0, 0)), 15, 90)], play=100)
    s.scene("face1", [(s.fill(INK, 244, 304, (0, 0)), -2, -2), (s.fill(gold, 240, 300, (0, 0)), 0, 0),
                      (s.fill(PAPER, 210, 150, (0, 0)), 15, 90)], play=100)
    c = Canvas(240, 300, (200, 150, 40, 255))
    c.frame(0, 0, 240, 300, 6, INK)
    c.centred_text(120, 130, "CHANCE", INK, 4)
    back = s.cut(s.picture("chance_back.png", c), 0, 0, 240, 300, (0, 0))
    s.scene("back", [(back, 0, 0)], play=100)
    s.scene("use", [(s.fill(BUY_GREEN, 120, 40), 0, 0)], play=100)
    s.ms("gk", [], play=100)
    s.ms("100", [], play=100)
    s.ms("goldUseCard", [track("<scene>base", "face0", 280, 90), text("<text>Subject", (295, 380, 505, 350), 18),
                         text("<text>Contents", (295, 335, 505, 190), 14), track("<btn>use", "use", 400, 140),
                         text("<text>useLabel", (340, 152, 460, 128), 16, "USE"), layer("<layer>cardBuff", (290, 380, 320, 350))])
    s.ms("goldCloseCard", [track("<scene>back", "back", 280, 90)])
    s.ms("UserName", [text("<_text>UserName", (280, 80, 520, 56), 14, "%s draws a card")])
    s.write("GameChanceCard.zqspr")

def match_end():
    """The end of the match: the banner of a match whose turns ran out, and its sparks."""
    s = Sprite("The end of the match: a TURNS OVER banner that drops in, and sparks around it.")
    c = Canvas(360, 90, (60, 60, 140, 255))
    c.frame(0, 0, 360, 90, 4, (250, 220, 80, 255))
    c.centred_text(180, 30, "TURNS OVER", (250, 220, 80, 255), 4)
    banner = s.cut(s.picture("turns_over.png", c), 0, 0, 360, 90, (-180, -45))
    s.scene("banner", [[{"time": 0, "sheet": banner, "x": 400, "y": 320, "alpha": 0.2},
                        {"time": 400, "sheet": banner, "x": 400, "y": 260, "alpha": 1.0}]], play=2500)
    spark = s.fill((255, 240, 150, 255), 10, 10)
    s.scene("sparks", [[{"time": 0, "sheet": spark, "x": 400 + dx, "y": 260 + dy, "alpha": 1.0},
                        {"time": 800, "sheet": spark, "x": 400 + 2 * dx, "y": 260 + 2 * dy, "alpha": 0.0}]
                       for dx, dy in ((-120, 40), (120, 40), (-150, -30), (150, -30))], play=800)
    for name in ("Turn_End", "Time_End"):
        s.ms(name, [track("", "banner")], play=2500)
    s.ms("Fireworks", [track("", "sparks")], play=800)
    s.write("GameEffectEnd.zqspr")


def result_popups():
    """The single-play result (560 x 340 in the middle): WIN or LOSE, the money won, the clear
    rewards of the three ways to win (triple monopoly, line monopoly, all tourist spots), a tip
    and the exit button; the win's and the loss's effects."""
    s = Sprite("The single-play result: a panel with the outcome, the money won, the clear rewards and the exit.")
    for outcome, colour in (("WIN", (240, 190, 40, 255)), ("LOSE", (110, 120, 150, 255))):
        c = Canvas(560, 340, (40, 50, 90, 255))
        c.frame(0, 0, 560, 340, 5, colour)
        c.rect(5, 5, 550, 70, colour)
        c.centred_text(280, 22, "YOU " + outcome, INK, 4)
        # The labels of the money won and of the three clear rewards, right of where the
        # popup draws their amounts.
        for y, label in ((108, "GOLD WON"), (148, "TRIPLE MONOPOLY"), (192, "LINE MONOPOLY"),
                         (236, "ALL TOURIST SPOTS")):
            c.text(268, y, label, (235, 235, 230, 255), 2)
        sheet = s.cut(s.picture("result_%s.png" % outcome.lower(), c), 0, 0, 560, 340, (0, 0))
        s.scene("panel_" + outcome, [(sheet, 0, 0)], play=100)
    s.scene("row", [(s.fill((70, 80, 130, 255), 480, 34, (0, 0)), 0, 0)], play=100)
    s.scene("rowLit", [(s.fill((90, 150, 90, 255), 480, 34, (0, 0)), 0, 0)], play=100)
    s.scene("title", [(s.fill((250, 220, 80, 255), 8, 34, (0, 0)), 0, 0)], play=100)
    e = Canvas(140, 40, (230, 90, 60, 255))
    e.centred_text(70, 13, "LOBBY", (250, 250, 245, 255), 2)
    s.scene("exit", [(s.cut(s.picture("result_exit.png", e), 0, 0, 140, 40, (-70, -20)), 0, 0)], play=100)
    s.scene("glow", [[{"time": 0, "sheet": s.fill((255, 255, 200, 255), 560, 12, (0, 0)), "x": 120, "y": 400,
                       "alpha": 0.8}, {"time": 600, "sheet": s.fill((255, 255, 200, 255), 560, 12, (0, 0)),
                                       "x": 120, "y": 400, "alpha": 0.0}]], play=600)
    for outcome in ("WIN", "LOSE"):
        tracks = [track("<scene>Single_win_bg", "panel_" + outcome, 120, 70),
                  text("<text>moneyLabel", (160, 318, 360, 296), 16, "Gold won"),
                  text("<text>%s_Gold" % ("WIN" if outcome == "WIN" else "Lose"), (360, 318, 640, 296), 18)]
        for n, (ctrl, reward, label) in enumerate((("Triple", "<_text>TripleReward", "Triple monopoly"),
                                                   ("Line", "<_text>LineReward", "Line monopoly"),
                                                   ("Tour", "<text>TourReward", "All tourist spots"))):
            y = 250 - 44 * n
            tracks += [track("<scene>%s" % ctrl, "row", 160, y), track("<scene>%sTitle" % ctrl.lower(), "title", 160, y),
                       text("<text>row%s" % ctrl, (176, y + 28, 420, y + 6), 14, label),
                       text(reward, (420, y + 28, 630, y + 6), 14),
                       text("<text>Reward%d" % (n + 1), (420, y + 28, 630, y + 6), 14)]
        tracks += [track("<scene>basicTitle", "title", 150, 300), text("<text>Tip", (150, 112, 650, 90), 12),
                   layer("<layer>dTimer", (600, 400, 660, 360)),
                   track("<btn>Exit", "exit", 400, 100)]
        s.ms("SinglePlay_" + outcome, tracks)
    for name in ("Effect_Win", "Effect_Lose", "Effect_Win_Coin", "Effect_Win_ListSingle", "Effect_Win_ListTeam",
                 "SingleCoin_Triple", "SingleCoin_Line", "SingleCoin_Tourism"):
        s.ms(name, [track("", "glow")], play=600)
    for name in ("guidebtn_win", "guidebtn_lose", "pop_result"):
        s.ms(name, [], play=100)
    s.write("pop_result.zqspr")

# Files the match's loading reads ahead whose pictures this run never shows: one small neutral
# scene each, so that the read-ahead finds a valid file.
READ_AHEAD = ["pop_notice", "largeCardBg", "lobby_notice", "pop_buy_infor", "GameEffectGetSalary",
              "GameStructLand", "oGameStructInfo", "oGameStructLandMarkDisBuild", "GameStructLandMark",
              "GameChanceCardIcon", "GameBlockOlympic", "GameBoardBlockColor_8_8", "GameEffectDebuff",
              "GameEffectBlackOut", "GameEffectMonopoly", "GameEffectWorldTour", "GameWinMustSellEffect",
              "GameChanceCardMe", "GameEffectBoardLuckyitem", "GameEffectArrivalMark", "Block_Select",
              "GameCharTurn", "GameEffectFlyMoneyUI", "alarm", "DiceInfo", "characterTailEffect",
              "GameWinBonusgame", "GameWinBonusgameNum", "LuckyItem", "Store_Goods",
              "GameEffectEnd", "pop_imoticon", "streakInfo", "DiceEffect/DiceAmbientEffect",
              "GameEffectFinishWarning", "GameEffectLuckyitem", "GameSelectUser", "GameStructResort0",
              "GameStructResort1", "GameStructResort2", "GameStructResort3", "GameStructResort4",
              "GameStructResort5", "GameEffectText", "GameEffectOlympic", "GameEffectIsland", "Tooltipbox"]
READ_AHEAD = [n for n in READ_AHEAD if n not in ("DiceInfo",)]


def read_ahead():
    for name in READ_AHEAD:
        path = os.path.join(SPR, name + ".zqspr")
        if os.path.exists(path) and "read ahead" not in open(path).read():
            continue  # a file with real content of its own
        s = Sprite("%s: read ahead by the match's loading; a small neutral mark." % name)
        s.scene("mark", [(s.fill((255, 255, 255, 64), 8, 8), 0, 0)], play=100)
        s.write(name + ".zqspr")


if __name__ == "__main__":
    board()
    pieces()
    dice_model()
    dice_sprites()
    money_effects()
    hud()
    loading_icon()
    default_picture()
    toll_and_shadow()
    purchase_popup()
    chance_card()
    match_end()
    result_popups()
    empty_layouts()
    read_ahead()
