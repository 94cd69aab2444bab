#!/usr/bin/env python3
"""Writes the layouts of the lobby's community screens the run visits after its match: the
lobby's menu of them (mail, friends, missions, family, world tour) along the bottom edge, the
mailbox with its gift rows, the take-all confirmation and its summary (the currencies' gift
pictures are make_lobby_content.py's). Every picture is a filled rectangle with its label as a text track (drawn in
the system's DejaVu Sans). Files this script owns are written whole; into the shared lobby
files it merges its own scenes and tracks in place, keeping what others put there, so it
runs after make_room_content.py and make_match_content.py. Then the treasure hub the channel choice
opens. Run from anywhere."""
import json
import os

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "spr")

INK = (30, 30, 40, 255)
WHITE = (245, 245, 240, 255)
PANEL = (250, 236, 200, 255)
HEADING = (200, 90, 60, 255)
ROW = (255, 250, 235, 255)
BUTTON = (230, 90, 60, 255)
TAKE = (70, 170, 90, 255)
GREY = (110, 110, 120, 255)
TAB_ON = (240, 170, 60, 255)
TAB_OFF = (170, 150, 120, 255)
DIM = (0, 0, 0, 150)

# The lobby's menu buttons: (control, label, colour); laid left to right on the bottom edge.
LOBBY_BUTTONS = (
    ("<btn>Mail", "MAIL", (200, 120, 50, 255)),
    ("<btn>gamefriend", "FRIENDS", (60, 140, 200, 255)),
    ("<btn>mission", "MISSIONS", (150, 90, 190, 255)),
    ("<btn>family", "FAMILY", (70, 160, 110, 255)),
    ("<btn>travel", "WORLD TOUR", (40, 150, 170, 255)),
)


class Sprite:
    """A sprite document: fill pictures, their sheets, one-rectangle scenes and multi-scenes.
    Built from an existing document, it keeps what is there and reuses equal pictures."""

    def __init__(self, comment, doc=None):
        self.doc = doc or {"format": "zqspr", "version": 1, "comment": comment, "images": [], "sheets": [],
                           "scenes": [], "multiScenes": []}

    def sheet(self, rgba, w, h):
        image = {"fill": list(rgba), "width": w, "height": h}
        images = self.doc["images"]
        if image not in images:
            images.append(image)
        index = images.index(image)
        sheet = {"image": index, "rect": [0, 0, w, h], "offset": [-w // 2, -h // 2]}
        if sheet not in self.doc["sheets"]:
            self.doc["sheets"].append(sheet)
        return self.doc["sheets"].index(sheet)

    def box(self, name, rgba, w, h, play=500, x=0, y=0):
        """A scene of one rectangle w x h centred on (x, y) of its place."""
        scene = {"name": name, "playTime": play,
                 "layers": [{"name": "face", "keys": [{"time": 0, "sheet": self.sheet(rgba, w, h), "x": x, "y": y}]}]}
        self.doc["scenes"] = [s for s in self.doc["scenes"] if s["name"] != name] + [scene]
        return name

    def ms(self, name, tracks, play=None):
        """A multi-scene; an existing one of that name keeps its other tracks."""
        for m in self.doc["multiScenes"]:
            if m["name"] == name:
                names = {t["name"] for t in tracks}
                m["tracks"] = [t for t in m["tracks"] if t["name"] not in names] + tracks
                return
        entry = {"name": name, "tracks": tracks}
        if play:
            entry["playTime"] = play
        self.doc["multiScenes"].append(entry)

    def write(self, file):
        with open(os.path.join(HERE, file), "w") as out:
            json.dump(self.doc, out, indent=1)
            out.write("\n")

    @staticmethod
    def load(file):
        with open(os.path.join(HERE, file)) as f:
            return Sprite("", json.load(f))


def scene(name, scene_name, x, y):
    return {"name": name, "scene": {"scene": scene_name, "x": x, "y": y}}


def layer(name, left, top, right, bottom):
    return {"name": name, "kind": "script", "script": {"text": "l", "rect": [left, top, right, bottom]}}


def scroll(name, left, top, right, bottom, kind="v"):
    return {"name": name, "kind": "script", "script": {"text": kind, "rect": [left, top, right, bottom]}}


# The text tracks' horizontal alignments.
CENTRE, LEFT, RIGHT = 0, 1, 2


def text(name, left, top, right, bottom, size=14, label="", colour=INK, align=CENTRE):
    t = {"name": name, "kind": "text",
         "textData": {"rect": [left, top, right, bottom], "size": size, "color": list(colour), "align": align}}
    if label:
        t["label"] = label
    return t


def label_over(name, cx, cy, w, h, words, size=13, colour=WHITE):
    """A fixed label centred on (cx, cy) over a button of w x h, nested in the button before it."""
    return text("<_text>label_" + name, cx - w // 2, cy + h // 2, cx + w // 2, cy - h // 2, size, words, colour)


def button(s, control, words, rgba, cx, cy, w, h, size=13, colour=WHITE):
    """A button at (cx, cy) with its label: the two tracks."""
    picture = s.box("button_%d_%d_%d_%d_%d" % (rgba[0], rgba[1], rgba[2], w, h), rgba, w, h)
    plain = control.split(">", 1)[-1]
    return [scene(control, picture, cx, cy), label_over(plain, cx, cy, w, h, words, size, colour)]


def lobby_menu():
    """The lobby's menus: both holders at the origin, the community buttons on the right-hand
    menu along the bottom edge, the mail button's count badge and its new mark."""
    s = Sprite.load("lobby_main.zqspr")
    s.ms("lobbyBg_btn", [layer("<layer>open", 0, 40, 40, 0), layer("<layer>close", 0, 40, 40, 0)])
    tracks = []
    for n, (control, words, rgba) in enumerate(LOBBY_BUTTONS):
        tracks += button(s, control, words, rgba, 70 + n * 118, 21, 110, 34, 12)
    badge = s.box("mail_count", (220, 30, 40, 255), 22, 18)
    tracks += [scene("<scene>MailCount", badge, 118, 36), text("<text>MailCount", 107, 45, 129, 27, 11, "", WHITE)]
    s.ms("lobby_menu_right", tracks)
    s.ms("lobby_menu_left", [])
    s.ms("lobby_management_open", [])
    s.box("new_mark", (255, 230, 60, 255), 10, 10)
    s.ms("new", [scene("", "new_mark", 0, 0)], play=500)
    s.write("lobby_main.zqspr")


def mailbox():
    """The mailbox (a cream panel: the clover and gift tabs, the list of rows, take-all and
    close), its row, the take-all confirmation, the summary and its line."""
    s = Sprite("The mailbox of the run's lobby: tabs, gift rows, the take-all confirmation and summary.")
    s.box("dim", DIM, 800, 480)
    s.box("panel", PANEL, 620, 400)
    s.box("heading", HEADING, 620, 44)
    s.box("listBack", (235, 215, 170, 255), 580, 250)
    s.ms("bg", [
        scene("", "dim", 400, 240), scene("", "panel", 400, 230), scene("", "heading", 400, 408),
        text("<text>title", 100, 428, 700, 388, 20, "MAILBOX", WHITE),
        *button(s, "<btn>heart", "CLOVERS", TAB_OFF, 180, 362, 140, 36),
        *button(s, "<btn>item", "GIFTS", TAB_ON, 330, 362, 140, 36),
        text("<text>giftnumtext3", 430, 378, 560, 346, 14, "Gifts:", INK, RIGHT),
        text("<text>giftnum", 562, 378, 620, 346, 16, "", INK, LEFT),
        scene("", "listBack", 400, 214),
        scroll("<scroll>giftinforslot", 115, 336, 685, 92),
        text("<text>nogiftinfo", 115, 240, 685, 190, 16, "No gifts in the mailbox", INK),
        *button(s, "<btn>receiveall_i", "TAKE ALL", TAKE, 400, 60, 180, 40, 15),
        *button(s, "<btn>receiveall_h", "TAKE ALL", TAKE, 400, 60, 180, 40, 15),
        *button(s, "<btn>close", "X", GREY, 680, 408, 36, 32, 16),
    ], play=300)
    # A gift row: the sender's picture, name and message, the gift's picture and its TAKE button.
    s.box("row", ROW, 560, 66)
    s.box("photo", (120, 160, 200, 255), 52, 52)
    s.ms("giftInfor", [
        scene("", "row", 280, 35),
        layer("<layer>userPhoto", 8, 61, 60, 9),
        text("<text>nickName", 70, 64, 330, 42, 14, "", INK, LEFT),
        text("<text>giftMessage", 70, 40, 400, 8, 13, "", INK, LEFT),
        text("<text>giftDay", 330, 64, 430, 42, 11, "", GREY, RIGHT),
        text("<text>giftDay1", 330, 64, 430, 42, 11, "", GREY, RIGHT),
        layer("<layer>receiveitem", 432, 61, 484, 9),
        layer("<layer>giftbonus", 432, 61, 484, 9),
        *button(s, "<btn>giftOk", "TAKE", TAKE, 522, 35, 64, 34, 12),
    ])
    # The take-all confirmation.
    s.box("askPanel", WHITE, 380, 190)
    s.ms("gift_pop", [
        scene("", "dim", 400, 240), scene("", "askPanel", 400, 240), scene("", "heading", 400, 318),
        text("<text>title", 210, 338, 590, 298, 18, "TAKE ALL", WHITE),
        text("<text>body", 220, 290, 580, 220, 15, "Take every currency gift at once?", INK),
        *button(s, "<btn>btn_yes", "YES", TAKE, 330, 180, 120, 40, 15),
        *button(s, "<btn>btn_no", "NO", GREY, 470, 180, 120, 40, 15),
    ], play=300)
    # The summary: one line a currency with its total, the count of gifts taken.
    s.box("sumPanel", WHITE, 460, 320)
    s.ms("gift_pop2", [
        scene("", "dim", 400, 240), scene("", "sumPanel", 400, 240), scene("", "heading", 400, 380),
        text("<text>title", 170, 400, 630, 360, 18, "GIFTS TAKEN", WHITE),
        text("<_text>pop_text", 180, 352, 620, 322, 15, "", INK),
        scroll("<scroll>pop", 190, 318, 610, 130),
        *button(s, "<btn>ok_btn", "OK", TAKE, 400, 108, 140, 40, 15),
        *button(s, "<btn>close", "X", GREY, 610, 380, 36, 32, 16),
    ], play=300)
    s.box("line", (245, 235, 210, 255), 410, 56)
    s.ms("gift_bg2", [
        scene("", "line", 205, 30),
        layer("<layer>icon", 8, 54, 58, 6),
        text("<text>info1", 70, 50, 340, 10, 15, "", INK, LEFT),
        *button(s, "<btn>info", "i", GREY, 380, 30, 34, 30, 14),
    ])
    s.box("cloverIcon", (60, 180, 70, 255), 40, 40)
    s.write("lobby_gift.zqspr")


def treasure():
    """The treasure hub: the channel choice's TREASURE button, the hub's background with its way
    back, the adventure and duel tabs, the adventure map of three stages (the first open, the
    others locked until the one before is cleared) and the duel menu."""
    c = Sprite.load("character_matching.zqspr")
    c.ms("channel", button(c, "<btn>treasurehunt", "TREASURE", (190, 140, 40, 255), 520, 60, 150, 50, 14))
    c.write("character_matching.zqspr")

    b = Sprite.load("lobby_bg.zqspr")
    b.box("treasure_sea", (20, 80, 100, 255), 800, 440)
    b.ms("lobbyBg_Treasure2", [
        scene("", "treasure_sea", 400, 220),
        text("<text>title", 200, 396, 600, 362, 20, "TREASURE HUNT", WHITE),
        layer("<layer>stage", 0, 310, 800, 0), layer("<layer>pvp", 0, 310, 800, 0),
        *button(b, "<btn>lobbyBack", "BACK", GREY, 50, 30, 80, 36, 13),
    ])
    b.write("lobby_bg.zqspr")

    s = Sprite("The treasure hub of the run: its tabs, the adventure map of three stages, the duel menu.")
    s.ms("channel_Treasure", [
        *button(s, "<btn>TreasureSubTab1", "ADVENTURE", TAB_ON, 300, 336, 180, 36, 14),
        *button(s, "<btn>TreasureSubTab2", "DUEL", TAB_OFF, 500, 336, 180, 36, 14),
        layer("<layer>event_treasure_1", 590, 354, 610, 334),
    ])
    stages = ((230, 190, 110, 255), (120, 180, 90, 255), (150, 120, 200, 255))
    lock = s.box("stage_lock", (40, 40, 50, 200), 200, 170)
    today = s.box("stage_today", (255, 220, 60, 255), 200, 8)
    tracks = []
    for i, rgba in enumerate(stages, 1):
        cx = 160 + (i - 1) * 240
        tracks += [scene("<btn>map%d" % i, s.box("stage_%d" % i, rgba, 200, 170), cx, 150),
                   text("<_text>info%d" % i, cx - 95, 225, cx + 95, 195, 15, "", INK),
                   scene("<_scene>today%d" % i, today, cx, 231),
                   {"name": "<_layer>eft_map_%d" % i, "kind": "script",
                    "script": {"text": "l", "rect": [cx - 100, 235, cx + 100, 65]}},
                   scene("<_scene>open%d" % i, lock, cx, 150),
                   text("<_text>open%d" % i, cx - 95, 170, cx + 95, 130, 13, "", WHITE)]
        # The open stage's glow along its lower edge, from the effect layer's corner.
        s.box("main_eft_map_%d" % i, (255, 240, 150, 255), 200, 6, x=100, y=3)
    s.box("Top_1", (200, 60, 60, 255), 60, 40)
    s.box("Top_2", (230, 170, 40, 255), 60, 40)
    s.ms("main_map2", tracks + [scene("<scene>box", "Top_2", 720, 290),
                                text("<text>notice", 150, 60, 650, 36, 14, "", WHITE),
                                text("<text>notice2", 150, 36, 650, 12, 12, "", WHITE)])
    s.ms("main_pvp", [
        *button(s, "<btn>Btn_attack", "ATTACK", (200, 70, 60, 255), 280, 150, 200, 120, 18),
        *button(s, "<btn>Btn_defend", "DEFEND", (60, 110, 190, 255), 520, 150, 200, 120, 18),
        scene("<scene>box", "Top_1", 720, 290),
        layer("<_layer>defendEnd_eft", 420, 210, 620, 90), layer("<_layer>Puzzle_eft", 180, 210, 380, 90),
    ])
    s.box("treasure_def", (255, 240, 150, 255), 20, 20)
    s.box("main_DefendEnd_eft", (255, 240, 150, 255), 200, 6)
    s.box("main_Puzzle_eft1", (255, 240, 150, 255), 200, 6)
    s.write("treasurehunt.zqspr")


if __name__ == "__main__":
    lobby_menu()
    mailbox()
    treasure()
