#!/usr/bin/env python3
"""Writes the special map of the run: the zombie map (map kind 7). Its entry in the maps'
display table (Data/MapDisplayInfo.dat, beside the world map, so that single play's carousel
rolls between them), its board (spr/m7/GameBoardBlock.zqspr: the run's ring of squares in the
zombie town's colours), the zombie king, its HUD and gauges, the elevator bonus game
(spr/m7/GameWinBonusgame.zqspr) and the zombie result's frames. Everything is drawn here from
rectangles, discs and 5 x 7 letters (pictures.py). Run from anywhere."""
import json
import os
import shutil
import struct

from make_match_content import (CHANCE, CORNERS, INK, SPR, Sprite, bound, layer, square_at, square_label, text,
                                track)
from pictures import Canvas

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, "Data")

ZOMBIE_MAP = 7
ROT = (110, 200, 90, 255)        # the zombies' green
NIGHT = (40, 30, 60, 255)        # the zombie town's night
BRICK = (120, 90, 110, 255)
BONE = (235, 230, 210, 255)
BLOOD = (190, 40, 50, 255)
WHITE = (250, 250, 245, 255)


class MapSprite(Sprite):
    """A sprite file of the zombie map's own folder (spr/m7/, which the client reads before spr/
    while a match of map kind 7 runs); its pictures lie beside it."""

    def picture(self, file, canvas):
        os.makedirs(os.path.join(SPR, "m7"), exist_ok=True)
        canvas.write(os.path.join(SPR, "m7", file))
        self.doc["images"].append({"file": file})
        return len(self.doc["images"]) - 1

    def write(self, file):
        Sprite.write(self, "m7/" + file)


# ---- the maps' display table ----

def fixed(key, size=16):
    return key.encode().ljust(size, b"\0")


def display_row(kind, order, name_key, scroll_key):
    """160 bytes: the kind, its display order at 8, then text keys: its name (12), its match
    information (28, "0": the common text), its icon (44, "0": the common icon) and its
    carousel icon (60)."""
    row = struct.pack("<iii", kind, 0, order) + fixed(name_key) + fixed("0") + fixed("0") + fixed(scroll_key)
    return row.ljust(160, b"\0")


def display_table():
    rows = display_row(0, 1, "mapname_0", "mapscroll_0") + display_row(ZOMBIE_MAP, 2, "mapname_7", "mapscroll_7")
    with open(os.path.join(DATA, "MapDisplayInfo.dat"), "wb") as out:
        out.write(rows)


# ---- the board ----

def zombie_square_picture():
    """The 32 squares of the zombie town, 8 a row of 100 x 60: night-purple houses with the
    names and prices of the run's board, the corners in bone, the chance squares lit green."""
    c = Canvas(800, 240)
    for i in range(32):
        x, y = (i % 8) * 100, (i // 8) * 60
        name, price = square_label(i)
        if i in CORNERS:
            c.rect(x, y, 100, 60, BONE)
        elif i in CHANCE:
            c.rect(x, y, 100, 60, ROT)
        else:
            c.rect(x, y, 100, 60, BRICK)
            c.rect(x, y, 100, 16, ROT)
        c.frame(x, y, 100, 60, 2, INK)
        c.centred_text(x + 50, y + 22, name, INK if i in CORNERS or i in CHANCE else WHITE)
        if price:
            c.centred_text(x + 50, y + 40, price, INK if i in CHANCE else WHITE, 1 if price != "?" else 2)
    return c


def board():
    s = MapSprite("The zombie map's board: the run's 32 squares in the zombie town's colours (scene i is square i's "
               "art at its place), the night table under them with its ZOMBIE TOWN sign.")
    art = s.picture("zombie_squares.png", zombie_square_picture())
    for i in range(32):
        x, y = square_at(i)
        s.scene("cell%d" % i, [(s.cut(art, (i % 8) * 100, (i // 8) * 60, 100, 60, (0, 0)), x, y)])
    sign = Canvas(420, 70, NIGHT)
    sign.frame(0, 0, 420, 70, 4, ROT)
    sign.centred_text(210, 18, "ZOMBIE TOWN", ROT, 5)
    s.scene("game_bg", [(s.fill((20, 15, 30, 255), 1280, 825, (0, 0)), 0, 0),
                        (s.fill(NIGHT, 840, 560, (0, 0)), 220, 150),
                        (s.cut(s.picture("zombie_sign.png", sign), 0, 0, 420, 70, (0, 0)), 430, 560)], play=1000)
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


# ---- the zombie king ----

KING_ACTIVITIES = ["activity_Idle", "activity_Run_%02d", "activity_DASH_%02d", "activity_DASH_ready", "activity_Win",
                   "activity_Shot", "activity_Critical_shot", "activity_DIE", "activity_Attack"]


def king_picture(grade):
    """The king: a green zombie of 120 x 150 with a gold crown, red eyes and torn clothes; a
    higher grade wears a taller crown."""
    c = Canvas(120, 150)
    crown = 14 + 6 * grade
    c.rect(30, 0, 60, crown, (240, 200, 40, 255))
    for x in (30, 52, 74):
        c.rect(x, crown, 16, 6, (240, 200, 40, 255))
    c.disc(60, crown + 30, 28, INK)
    c.disc(60, crown + 30, 25, ROT)
    c.disc(50, crown + 24, 5, BLOOD)
    c.disc(70, crown + 24, 5, BLOOD)
    c.rect(46, crown + 40, 28, 5, INK)
    c.rect(20, crown + 58, 80, 150 - crown - 58, INK)
    c.rect(23, crown + 61, 74, 150 - crown - 64, (90, 60, 120, 255))
    c.rect(0, crown + 64, 22, 12, ROT)
    c.rect(98, crown + 64, 22, 12, ROT)
    return c


def kings():
    for grade in range(3):
        s = Sprite("The zombie king of grade %d: a crowned green zombie of 120 x 150 standing on its feet at the "
                   "origin; every activity shows it, its arrival grows it in." % grade)
        sheet = s.cut(s.picture("zombie_king_%d.png" % grade, king_picture(grade)), 0, 0, 120, 150, (-60, 0))
        s.scene("king", [(sheet, 0, 0)], play=400)
        s.scene("rise", [[{"time": 0, "sheet": sheet, "x": 0, "y": 0, "alpha": 0.2},
                          {"time": 600, "sheet": sheet, "x": 0, "y": 0, "alpha": 1.0}]], play=600)
        records = []
        for name in KING_ACTIVITIES:
            names = [name % n for n in range(1, 4)] if "%" in name else [name]
            records += ["%s(*, s, king)" % n for n in names]
        records.append("activity_Transform(*, ms, Transform)")
        s.ms("playerObj", [bound("<linkBound>", (-60, 150, 60, 0)),
                           {"name": "<activity>", "kind": "none", "text": " ".join(records)},
                           track("body", "king")], play=400)
        s.ms("Transform", [track("", "rise")], play=600)
        s.write("ZombieKing_%02d.zqspr" % grade)


# ---- the HUD ----

def zombie_hud():
    """The zombie map's HUD file (spr/m7/hud.zqspr): the run's HUD (make_match_content.py writes
    spr/hud.zqspr; run that first) with the zombie map's panels "hud_1_zombie" ... "hud_4_zombie",
    each the seat's panel with a small green zombie badge (human or zombie state), and its
    button row."""
    with open(os.path.join(SPR, "hud.zqspr")) as f:
        doc = json.load(f)
    s = MapSprite("The zombie map's HUD: the run's panels, each with a green zombie badge, and its buttons.")
    s.doc = doc
    s.doc["comment"] = s.doc["comment"] + " The zombie map's copy adds hud_N_zombie, each with its zombie badge."
    s.fills = {}
    badge = s.fill(ROT, 18, 18, (0, 0))
    s.scene("zombie_badge", [(badge, 0, 0), (s.fill(INK, 4, 4, (0, 0)), 4, 10), (s.fill(INK, 4, 4, (0, 0)), 10, 10)],
            play=100)
    panels = {m["name"]: m for m in doc["multiScenes"]}
    for p in range(1, 5):
        base = panels["hud_%d" % p]
        tracks = [dict(t) for t in base["tracks"]]
        face = next(t for t in tracks if t["name"] == "<_layer>face")
        left, top = face["script"]["rect"][0], face["script"]["rect"][1]
        tracks.append(track("<_scene>zombie_icon", "zombie_badge", left + 36, top - 18))
        s.ms("hud_%d_zombie" % p, tracks)
    for row in ("hud_btn_zombie", "hud_btn_zombie_dual"):
        s.ms(row, [bound("<bound>", (0, 40, 200, 0))])
    s.write("hud.zqspr")


# ---- the elevator bonus game ----

FLOORS = 5
BUILDING_X, BUILDING_W = 150, 230   # the building's left edge and width on the screen
FLOOR_Y0, FLOOR_H = 70, 54          # floor 1's lower edge and a floor's height (from the bottom)
CAR = (200, 200, 215, 255)
SAFE = (90, 200, 110, 255)
PANEL = (45, 35, 70, 255)
GOLD = (250, 210, 60, 255)


def floor_y(f):
    return FLOOR_Y0 + (f - 1) * FLOOR_H


def words(s, name, label, colour, scale, w, h, back=(0, 0, 0, 0)):
    """A picture of a label, w x h, centred, its lower-left corner at the origin."""
    c = Canvas(w, h, back)
    c.centred_text(w // 2, (h - 7 * scale) // 2, label, colour, scale)
    return s.cut(s.picture(name, c), 0, 0, w, h, (0, 0))


def script(name, delay):
    return {"time": delay, "track": -1, "name": name}


def image_number(name, rect, scene="num", align="c"):
    """A picture number of GameWinBonusgameNum: its digits drawn with the scene named, centred."""
    return {"name": name, "kind": "script", "text": "GameWinBonusgameNum(%s, 0, 0, 0, 1, %s, c, 1)" % (scene, align),
            "script": {"text": "l", "rect": list(rect)}}


def digits():
    """The stake and prize digits (spr/GameWinBonusgameNum.zqspr): "num" gold, "numOff" grey; a
    track a character (0-9, the comma, K, M and B), cut from one picture a scene."""
    s = Sprite("The bonus game's digits: gold for the stake in force and the prize, grey for the others.")
    chars = "0123456789,KMB"
    for scene, colour in (("num", GOLD), ("numOff", (150, 150, 160, 255))):
        c = Canvas(12 * len(chars), 18)
        for n, ch in enumerate(chars):
            c.centred_text(12 * n + 6, 2, ch, colour, 2)
        art = s.picture("bonus_digits_%s.png" % scene, c)
        tracks = []
        for n, ch in enumerate(chars):
            s.scene("%s_%s" % (scene, ch), [(s.cut(art, 12 * n, 0, 12, 18, (0, 0)), 0, 0)], play=100)
            tracks.append(track(ch, "%s_%s" % (scene, ch)))
        s.ms(scene, tracks, play=100)
    s.write("GameWinBonusgameNum.zqspr")


def building(lit=None, zombie=None):
    """The five-floor building: grey floors with doors, floor numbers on the right; the floor lit
    (doors open, green: safe) or the zombie floor (doors open on a zombie)."""
    c = Canvas(BUILDING_W, FLOORS * FLOOR_H + 40, NIGHT)
    c.rect(0, 0, BUILDING_W, 40, BRICK)
    c.centred_text(BUILDING_W // 2, 14, "ZOMBIE HOTEL", BONE, 2)
    for f in range(1, FLOORS + 1):
        top = 40 + (FLOORS - f) * FLOOR_H
        c.frame(0, top, BUILDING_W, FLOOR_H, 2, INK)
        door = (60, 50, 80, 255)
        if f == lit:
            door = SAFE
        if f == zombie:
            door = (30, 60, 30, 255)
        c.rect(20, top + 8, 90, FLOOR_H - 14, door)
        if f == zombie:
            c.disc(65, top + 24, 12, ROT)
            c.disc(60, top + 21, 2, BLOOD)
            c.disc(70, top + 21, 2, BLOOD)
        elif f != lit:
            c.rect(64, top + 8, 2, FLOOR_H - 14, INK)
        c.text(124, top + 20, "%dF" % f, BONE, 2)
    return c


def elevator_game():
    """The zombie map's bonus game (spr/m7/GameWinBonusgame.zqspr): the night panel with the
    title, the stakes, the prize and the history; the building whose elevator the player sends
    to a floor (safe or zombie); the ride, the safe floor, the zombie floor and the restart,
    paced by their script delays; the result banners."""
    s = MapSprite("The zombie elevator bonus game: a five-floor hotel, floor buttons, stakes, the prize and banners.")
    panel = Canvas(620, 400, PANEL)
    panel.frame(0, 0, 620, 400, 5, ROT)
    panel.centred_text(310, 14, "BONUS GAME  ZOMBIE ELEVATOR", ROT, 3)
    panel.text(400, 60, "PICK A FLOOR", BONE, 2)
    panel.text(400, 80, "WITHOUT ZOMBIES", BONE, 2)
    panel.text(400, 200, "PRIZE", GOLD, 2)
    panel.text(400, 290, "STAKE", BONE, 2)
    s.scene("panel", [(s.cut(s.picture("bonus_panel.png", panel), 0, 0, 620, 400, (0, 0)), 90, 40)], play=100)
    s.scene("stake", [(s.fill((90, 80, 130, 255), 56, 26), 0, 0)], play=100)
    s.scene("stakeOff", [(s.fill((60, 55, 80, 255), 56, 26), 0, 0)], play=100)
    s.scene("mark", [(s.fill((255, 255, 255, 40), 8, 8), 0, 0)], play=100)
    for n, label in ((1, "1ST"), (2, "2ND"), (3, "3RD")):
        s.scene("game%d" % n, [(words(s, "bonus_game%d.png" % n, label, BONE, 2, 50, 22, (70, 60, 100, 255)), 0, 0)],
                play=100)
        s.scene("win%d" % n, [(words(s, "bonus_win%d.png" % n, label, INK, 2, 50, 22, SAFE), 0, 0)], play=100)
    for f in range(1, FLOORS + 1):
        s.scene("HistoryIcon_%d" % f, [(words(s, "bonus_history%d.png" % f, "%d" % f, INK, 2, 22, 22, BONE), 0, 0)],
                play=100)
    gb = [track("", "panel"), layer("<_layer>ElevatorBG", (0, 480, 800, 0)),
          layer("<_layer>multi", (600, 240, 660, 212)), layer("<_layer>beforeCard", (100, 100, 122, 80)),
          layer("<_layer>playerImg", (430, 430, 470, 390)),
          {"name": "<_text>userID", "kind": "text", "textData": {"rect": [480, 420, 690, 400], "size": 14}},
          layer("<layer>dTimer", (640, 430, 690, 380)), layer("<layer>cardbuff", (420, 380, 460, 340)),
          image_number("<_imgNum>timer", (650, 420, 690, 396)),
          image_number("<_imgNum>prize", (490, 222, 600, 198))]
    for n in (1, 2, 3):
        x = 480 + (n - 1) * 70
        gb += [track("<btn>BtnBet%d" % n, "stake", x + 28, 120), image_number("<_imgNum>bet%d" % n, (x, 134, x + 56, 106))]
    for n, x in ((1, 490), (2, 550), (3, 610)):
        name = ("1st", "2nd", "3rd")[n - 1]
        gb += [track("<scene>%sGame" % name, "game%d" % n, x, 290), track("<scene>%sWin" % name, "win%d" % n, x, 290)]
    s.ms("Gamebg", gb)
    # The building and its floor buttons, the arrow beside the elevator's floor.
    tower = s.cut(s.picture("bonus_building.png", building()), 0, 0, BUILDING_W, FLOORS * FLOOR_H + 40, (0, 0))
    s.scene("building", [(tower, BUILDING_X, FLOOR_Y0)], play=100)
    for f in range(1, FLOORS + 1):
        s.scene("floorBtn%d" % f, [(words(s, "bonus_btn%d.png" % f, "GO %d" % f, INK, 2, 70, 34, GOLD), -35, -17)],
                play=100)
        # The doors of floor f open (the floor the elevator reached).
        s.scene("open%d" % f, [(s.fill(BONE, 90, FLOOR_H - 14, (0, 0)), BUILDING_X + 20, floor_y(f) + 6)], play=100)
    arrow = Canvas(24, 24)
    for r in range(12):
        arrow.rect(r, 12 - r, 24 - 2 * r, 2 * r if r else 1, BLOOD)
    arrow_sheet = s.cut(s.picture("bonus_arrow.png", arrow), 0, 0, 24, 24, (0, -12))
    car = s.fill(CAR, 40, 40, (0, 0))
    for f in range(1, FLOORS + 1):
        y = floor_y(f)
        s.ms("EFT_Arrow_Ready_%d" % f, [{"name": "a", "scene": {"scene": s.scene("arrowAt%d" % f, [(arrow_sheet, BUILDING_X - 24, y + FLOOR_H // 2)], play=600), "x": 0, "y": 0}}], play=600)
        s.ms("EFT_Arrow_Result_%d" % f, [track("a", "arrowAt%d" % f)], play=600)
        s.ms("EFT_Floor_Result_%d" % f, [track("f", "open%d" % f)], play=600)
        for g in range(1, FLOORS + 1):
            ride = s.scene("ride%d_%d" % (g, f), [[{"time": 0, "sheet": car, "x": BUILDING_X - 90, "y": floor_y(g) + 8},
                                                   {"time": 1200, "sheet": car, "x": BUILDING_X - 90, "y": floor_y(f) + 8}]],
                           play=1200)
            s.ms("EFT_Arrow_Move_%d-%d" % (g, f), [track("r", ride)], play=1200)
        s.ms("EFT_Floor_Move_%d" % f, [track("f", "mark")], play=600)
    s.scene("stopBtn", [(words(s, "bonus_stop.png", "STOP", INK, 2, 90, 34, BONE), -45, -17)], play=100)
    s.scene("knock", [[{"time": 0, "sheet": s.fill((255, 255, 255, 90), 24, 10), "x": BUILDING_X + 55, "y": FLOOR_Y0 - 14,
                        "alpha": 1.0}, {"time": 400, "sheet": s.fill((255, 255, 255, 90), 24, 10),
                                        "x": BUILDING_X + 55, "y": FLOOR_Y0 - 14, "alpha": 0.0}]], play=400)
    ready = [track("<scene>tower", "building")]
    for f in range(1, FLOORS + 1):
        ready.append(track("<btn>Btn_%d" % f, "floorBtn%d" % f, BUILDING_X + BUILDING_W + 42, floor_y(f) + FLOOR_H // 2))
    ready += [track("<btn>Btn_stop", "stopBtn", 620, 180), track("<scene>arrow_ready", "mark"),
              track("<scene>EFT_knock", "knock")]
    s.ms("Zombie_Ready", ready)
    move = [track("<scene>tower", "building"), track("<scene>floor_move", "mark"), track("<scene>arrow_move", "mark")]
    move += [track("<scene>push_%d" % f, "mark") for f in range(1, FLOORS + 1)]
    s.doc["multiScenes"].append({"name": "Zombie_Move", "tracks": move, "playTime": 1200, "scripts": [script("Arrival", 1300)]})
    # The safe floor and the zombie floor: the building with the reached floor's doors open (its
    # floor track), a SAFE sign or a zombie.
    safe = words(s, "bonus_safe.png", "SAFE", INK, 4, 140, 50, SAFE)
    s.scene("safeSign", [(safe, 400, 150)], play=100)
    zc = Canvas(140, 120)
    zc.disc(70, 50, 40, INK)
    zc.disc(70, 50, 37, ROT)
    zc.disc(56, 42, 7, BLOOD)
    zc.disc(84, 42, 7, BLOOD)
    zc.rect(50, 70, 40, 8, INK)
    zc.centred_text(70, 100, "ZOMBIE!", BLOOD, 2)
    s.scene("zombieSign", [(s.cut(s.picture("bonus_zombie.png", zc), 0, 0, 140, 120, (0, 0)), 400, 140)], play=100)
    win = [track("<scene>tower", "building"), track("<scene>floor_result", "mark"), track("<scene>arrow_result", "mark"),
           track("sign", "safeSign")]
    s.doc["multiScenes"].append({"name": "Zombie_Win", "tracks": win, "playTime": 2000,
                                 "scripts": [script("ChanceEffect", 300), script("MiniGameReset", 1800)]})
    lose = [track("<scene>tower", "building"), track("<scene>floor_result", "mark"), track("<scene>arrow_result", "mark"),
            track("sign", "zombieSign")]
    s.doc["multiScenes"].append({"name": "Zombie_Lose", "tracks": lose, "playTime": 2000,
                                 "scripts": [script("MiniGameClose", 1800)]})
    s.doc["multiScenes"].append({"name": "Zombie_Restart", "tracks": [track("<scene>tower", "building")], "playTime": 600,
                                 "scripts": [script("MiniGameRestart", 600)]})
    for n, label in ((2, "X2"), (4, "X4"), (8, "X8")):
        s.ms("Num%d" % n, [track("", s.scene("times%d" % n, [(words(s, "bonus_x%d.png" % n, label, GOLD, 3, 60, 28), 0, 0)],
                                             play=100), 600, 212)], play=100)
    s.ms("UserGame", [{"name": "<text>userName", "kind": "text", "textData": {"rect": [420, 200, 690, 180], "size": 14}}])
    for name, label, colour in (("Result_Lose", "ZOMBIE! YOU LOSE", BLOOD), ("Result_success", "SAFE FLOOR", SAFE),
                                ("Result_WinYou", "YOU WIN", GOLD), ("Result_StopWin", "YOU TAKE THE PRIZE", GOLD)):
        banner = words(s, "bonus_%s.png" % name.lower(), label, INK, 3, 420, 60, colour)
        s.scene("banner_" + name, [[{"time": 0, "sheet": banner, "x": 190, "y": 300, "alpha": 0.3},
                                    {"time": 300, "sheet": banner, "x": 190, "y": 300, "alpha": 1.0}]], play=1500)
        tracks = [track("", "banner_" + name)]
        if name in ("Result_WinYou", "Result_StopWin"):
            tracks.append(image_number("<_imgNum>MoneyWin", (300, 296, 500, 270)))
        s.ms(name, tracks, play=1500)
    s.write("GameWinBonusgame.zqspr")


# ---- the result ----

def zombie_result():
    """The zombie map's single-play result (spr/m7/pop_result.zqspr): the run's result
    (make_match_content.py writes spr/pop_result.zqspr; run that first) in the zombie town's
    colours, HUMANS WIN or THE KING WINS in its band, the survivor picture of the humans' win
    ("<scene>Single_human") and the loss to the king ("zombie_SinglePlay_LOSE")."""
    with open(os.path.join(SPR, "pop_result.zqspr")) as f:
        doc = json.load(f)
    s = MapSprite("The zombie map's single-play result: the run's result in the zombie town's colours, the survivor.")
    s.doc = doc
    s.doc["comment"] = s.doc["comment"] + " The zombie map's copy: its own panels and the survivor picture."
    s.fills = {}
    panels = {"result_win.png": ("HUMANS WIN", ROT), "result_lose.png": ("THE KING WINS", BLOOD)}
    for image in doc["images"]:
        name = image.get("file")
        if name in panels:
            title, colour = panels[name]
            c = Canvas(560, 340, NIGHT)
            c.frame(0, 0, 560, 340, 5, colour)
            c.rect(5, 5, 550, 70, colour)
            c.centred_text(300, 22, title, INK, 4)
            for y, label in ((108, "GOLD WON"), (148, "TRIPLE MONOPOLY"), (192, "LINE MONOPOLY"),
                             (236, "ALL TOURIST SPOTS")):
                c.text(268, y, label, BONE, 2)
            c.write(os.path.join(SPR, "m7", "zombie_" + name))
            image["file"] = "zombie_" + name
        elif name:
            shutil.copyfile(os.path.join(SPR, name), os.path.join(SPR, "m7", name))
    # The survivor: a red pawn behind a shield, at the band's left end.
    h = Canvas(70, 64)
    h.rect(4, 4, 40, 56, BONE)
    h.rect(8, 8, 32, 48, (90, 140, 220, 255))
    h.disc(52, 16, 9, INK)
    h.disc(52, 16, 7, (220, 50, 50, 255))
    h.rect(44, 26, 18, 22, INK)
    h.rect(46, 28, 14, 20, (220, 50, 50, 255))
    h.rect(40, 50, 26, 10, INK)
    s.scene("survivor", [(s.cut(s.picture("zombie_survivor.png", h), 0, 0, 70, 64, (0, 0)), 132, 343)], play=100)
    by_name = {m["name"]: m for m in doc["multiScenes"]}
    for name in ("SinglePlay_WIN", "SinglePlay_LOSE"):
        by_name[name]["tracks"].append(track("<scene>Single_human", "survivor"))
    king_loss = json.loads(json.dumps(by_name["SinglePlay_LOSE"]))
    king_loss["name"] = "zombie_SinglePlay_LOSE"
    doc["multiScenes"].append(king_loss)
    s.write("pop_result.zqspr")


# Files the zombie map's loading reads ahead whose pictures this run never shows: one small
# neutral scene each.
READ_AHEAD = ["GameBtnDiceAttack", "GameEffect_LandmarkGuard", "GameEffect_warningArea", "GameEffect_ZombieCharacter",
              "GameEffectBuff", "GameEffectDiceinfo", "GameEffectInfectMark", "GameStruct_Laboratory",
              "GameStructResortEffect", "GameZombieTurn", "ZombieHud", "ZombieLineAttack", "ZombieNormal",
              "ZombieNum", "ZombieHpGauge"]
MAP_READ_AHEAD = ["GameEffectDiceinfo"]


def read_ahead():
    for names, kind in ((READ_AHEAD, Sprite), (MAP_READ_AHEAD, MapSprite)):
        for name in names:
            path = os.path.join(SPR, ("m7/" if kind is MapSprite else "") + name + ".zqspr")
            if os.path.exists(path) and "read ahead" not in open(path).read():
                continue  # a file with real content of its own
            s = kind("%s: read ahead by the zombie map's loading; a small neutral mark." % name)
            s.scene("mark", [(s.fill((255, 255, 255, 64), 8, 8), 0, 0)], play=100)
            s.write(name + ".zqspr")


if __name__ == "__main__":
    display_table()
    board()
    kings()
    zombie_hud()
    digits()
    elevator_game()
    zombie_result()
    read_ahead()
