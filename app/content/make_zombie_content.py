#!/usr/bin/env python3
"""Writes the special map of the run: the zombie map (map kind 7). Its entry in the maps'
display table (Data/MapDisplayInfo.dat, beside the world map, so that single play's carousel
rolls between them), its board (spr/m7/GameBoardBlock.zqspr: the run's ring of squares in the
zombie town's colours), the zombie king, its HUD and gauges, the elevator bonus game
(spr/m7/GameWinBonusgame.zqspr) and the zombie result's frames. Everything is drawn here from
rectangles, discs and 5 x 7 letters (pictures.py). Run from anywhere."""
import json
import os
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
    read_ahead()
