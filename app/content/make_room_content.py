#!/usr/bin/env python3
"""Writes the plain-shape layouts the boot run needs past the lobby: the channel choice, the
match scene, the room with its seats, the start effects, the leave timer and the match alert,
then single play: its start layer, the clover it spends, the in-game loading tip and picture,
for the new player's run, the
character creation's backgrounds, the name input popup and the nations' flags.
Every picture is a filled rectangle; run from anywhere, it rewrites the files under spr/ (the
loading tip is added to the hand-made Loading.zqspr in place)."""
import json
import os

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "spr")


class Sprite:
    def __init__(self, comment):
        self.comment = comment
        self.images, self.sheets, self.scenes, self.multi = [], [], [], []
        self.colours = {}

    def sheet(self, rgba):
        key = tuple(rgba)
        if key not in self.colours:
            self.images.append({"fill": list(rgba), "width": 8, "height": 8})
            self.sheets.append({"image": len(self.images) - 1, "rect": [0, 0, 8, 8]})
            self.colours[key] = len(self.sheets) - 1
        return self.colours[key]

    def box(self, name, rgba, x, y, w, h, play=1000, fade=False):
        """A scene of one rectangle (x, y its lower-left corner, w x h pixels)."""
        keys = [{"time": 0, "sheet": self.sheet(rgba), "x": x, "y": y, "scaleX": w / 8, "scaleY": h / 8}]
        if fade:
            keys.append(dict(keys[0], time=play, alpha=0.2))
        self.scenes.append({"name": name, "playTime": play, "layers": [{"name": "face", "keys": keys}]})
        return name

    def boxes(self, name, parts, play=1000):
        layers = []
        for i, (rgba, x, y, w, h) in enumerate(parts):
            layers.append({"name": "p%d" % i, "keys": [{"time": 0, "sheet": self.sheet(rgba), "x": x, "y": y,
                                                        "scaleX": w / 8, "scaleY": h / 8}]})
        self.scenes.append({"name": name, "playTime": play, "layers": layers})
        return name

    def ms(self, name, tracks, play=None):
        entry = {"name": name, "tracks": tracks}
        if play:
            entry["playTime"] = play
        self.multi.append(entry)

    def write(self, file):
        data = {"format": "zqspr", "version": 1, "comment": self.comment, "images": self.images,
                "sheets": self.sheets, "scenes": self.scenes, "multiScenes": self.multi}
        with open(os.path.join(HERE, file), "w") as out:
            json.dump(data, out, indent=1)
            out.write("\n")


def scene(name, scene_name, x=0, y=0):
    return {"name": name, "scene": {"scene": scene_name, "x": x, "y": y}}


def layer(name, left, top, right, bottom):
    return {"name": name, "kind": "script", "script": {"text": "l", "rect": [left, top, right, bottom]}}


def text(name, left, top, right, bottom, size=14):
    return {"name": name, "kind": "text", "textData": {"rect": [left, top, right, bottom], "size": size}}


WHITE = (235, 235, 230, 255)
BUTTON = (230, 90, 60, 255)
GREEN = (80, 190, 90, 255)
GREY = (90, 90, 100, 255)
SKY = (110, 170, 220, 255)
# The name input popup of character creation: a cream panel with an orange heading strip.
NAME_PANEL = (250, 235, 190, 255)
NAME_HEADING = (240, 150, 50, 255)
NAME_SLOT = (70, 80, 110, 255)
# The nations of the new player's run, by flag index (their flag names are their scenes).
NATIONS = (("Korea", (230, 230, 240, 255)), ("Turkey", (220, 40, 40, 255)), ("Brazil", (40, 160, 70, 255)))


def backgrounds():
    s = Sprite("Backgrounds of the channel choice, the match scene and the room: a teal plaza, a sand map, a green field.")
    s.box("plaza", (30, 110, 120, 255), 0, 0, 800, 440)
    s.box("field", (40, 120, 60, 255), 0, 0, 800, 480)
    s.box("map", (150, 110, 70, 255), 0, 0, 800, 440)
    s.box("dusk", (70, 50, 110, 255), 0, 0, 800, 440)
    s.ms("lobbyBg_MatchMode", [scene("", "plaza")])
    s.ms("lobbyBg_7", [scene("", "dusk")])
    s.box("back", (90, 90, 100, 255), -20, -15, 40, 30)
    # The match scene's way back to the channel choice (its back key sends this button).
    s.ms("lobbyBg_Map", [scene("", "map"), scene("<btn>lobbyBack", "back", 40, 410)])
    s.ms("lobbyBg_1", [scene("", "field")])
    # Character creation: the common background under the login picture (a sky over a meadow).
    s.box("slate", (60, 60, 80, 255), 0, 0, 800, 440)
    s.ms("scene_bg", [scene("", "slate")])
    s.boxes("meadow", [(SKY, 0, 0, 800, 480), ((90, 160, 80, 255), 0, 0, 800, 120)])
    s.ms("login_bg", [scene("", "meadow")])
    s.write("lobby_bg.zqspr")


def matching():
    s = Sprite("The channel choice (one economy channel) and the match scene's buttons of the boot run.")
    s.box("channelPanel", (240, 220, 150, 255), 0, 0, 220, 260)
    s.box("button", BUTTON, -60, -25, 120, 50)
    s.box("smallButton", GREY, -20, -15, 40, 30)
    s.box("ani", (250, 200, 0, 255), -60, -25, 120, 50, play=300, fade=True)
    s.box("modePanel", (60, 60, 140, 255), 0, 0, 520, 90)
    s.box("classInfo", WHITE, 200, 140, 400, 200)
    s.ms("channel", [
        {"name": "<scroll>channel", "kind": "script", "script": {"text": "h", "rect": [60, 400, 760, 100]}},
        scene("<btn>lobbyBack", "smallButton", 40, 60),
        scene("<btn>single", "button", 680, 60),
    ])
    # The channel's item with and without the automatic-matching hours.
    for name in ("channel_btn_01", "channel_btn_01_n"):
        s.ms(name, [scene("<scene>bg", "channelPanel"), scene("<btn>econo", "button", 110, 60),
                    text("<_text>myticket", 20, 240, 200, 220)], play=500)
    for name in ("channel_btn_02", "channel_btn_02_n", "channel_btn_03", "channel_btn_03_n"):
        s.ms(name, [scene("<scene>bg", "channelPanel")], play=500)
    s.ms("start", [
        scene("<btn>Match1", "button", 200, 100), scene("<btn>Match2", "button", 600, 100),
        scene("<scene>Match1_Ani", "ani", 200, 100), scene("<scene>PlaySolo1_Ani", "ani", 300, 100),
        scene("<scene>PlayTeam1_Ani", "ani", 100, 100),
        scene("<btn>PlayTeam1", "button", 100, 100), scene("<btn>PlaySolo1", "button", 300, 100),
        scene("<btn>PlayTeam2", "button", 500, 100), scene("<btn>PlaySolo2", "button", 700, 100),
        text("<text>mapinfo", 200, 400, 600, 380),
    ])
    s.ms("solo_mode_bg", [scene("<scene>bg", "modePanel", 140, 150)], play=300)
    s.ms("team_mode_bg", [scene("<scene>bg", "modePanel", 140, 150)], play=300)
    s.ms("solo_mode", [scene("<btn>random", "button", 220, 195),
                       scene("<btn>2p", "button", 340, 195), scene("<btn>3p", "button", 460, 195),
                       scene("<btn>4p", "button", 580, 195)])
    s.ms("team_mode", [scene("<btn>single", "button", 300, 195),
                       scene("<btn>dual", "button", 500, 195)])
    s.ms("pop_everyone_class_info", [scene("", "classInfo"), scene("<btn>select", "button", 330, 180),
                                     scene("<btn>confirm", "button", 470, 180)])
    # The notice ticker of the match scene: a dark bar under the information bar, its text (the
    # day's maps, with the plane icon of the map rotation) running in it.
    s.box("noticeBar", (40, 40, 60, 220), -250, -12, 500, 24)
    s.ms("start_notice", [scene("<scene>notice_bar", "noticeBar", 400, 426), text("<text>notice", 150, 436, 650, 416, 14)])
    s.box("plane", (250, 200, 60, 255), 0, 2, 18, 12)
    s.ms("airplane_icon", [scene("", "plane")])
    single_play(s)
    s.write("character_matching.zqspr")


def single_play(s):
    """The single-play start layer: the map between its roll buttons, the difficulty, the start."""
    s.box("mapCard", (220, 180, 90, 255), -120, -70, 240, 140)
    s.box("mapCardSide", (170, 140, 80, 255), -60, -40, 120, 80)
    s.box("character", (240, 120, 160, 255), -50, -80, 100, 160)
    s.box("speech", WHITE, -90, -20, 180, 40)
    s.box("cloverMark", (60, 200, 80, 255), -14, -14, 28, 28)
    # The carousel's map icons (the maps' display table names them through the text table): the
    # world map in its table green, the zombie town in night purple with a green zombie face.
    s.boxes("Map_02_World", [((30, 90, 60, 255), -70, -45, 140, 90), ((60, 130, 90, 255), -58, -33, 116, 66),
                             ((245, 240, 225, 255), -36, -12, 72, 24)])
    s.boxes("Map_07_Zombie", [((40, 30, 60, 255), -70, -45, 140, 90), ((110, 200, 90, 255), -28, -30, 56, 60),
                              ((40, 30, 60, 255), -18, 6, 10, 10), ((40, 30, 60, 255), 8, 6, 10, 10),
                              ((190, 40, 50, 255), -14, -18, 28, 7)])
    for name in ("MapRoll_Left_SinglePlay", "MapRoll_Right_SinglePlay"):
        s.ms(name, [scene("gone", "mapCardSide", 130, 260), scene("target_under", "mapCardSide", 250, 260),
                    scene("center", "mapCard", 400, 260), scene("target_over", "mapCardSide", 550, 260)], play=1000)
    s.ms("single_Cha", [scene("<scene>Cha_%d" % i, "character", 690, 250) for i in (1, 2, 3)], play=300)
    s.ms("single_Text", [scene("<scene>Cha_Text%s" % ("" if i == 1 else i), "speech", 690, 360)
                         for i in (1, 2, 3)], play=300)
    s.ms("start_single", [
        scene("<btn>leftMap", "smallButton", 90, 260), scene("<btn>rightMap", "smallButton", 710, 260),
        scene("<btn>startSingle", "button", 400, 90), scene("<btn>restartSingle", "button", 400, 90),
        scene("<btn>Lv_L", "smallButton", 560, 160), scene("<btn>Lv_R", "smallButton", 740, 160),
        scene("<scene>Clover", "cloverMark", 330, 90),
        layer("<layer>rolling", 150, 360, 650, 160), layer("<layer>slideArea", 250, 360, 550, 160),
        text("<text>mapinfo", 200, 420, 600, 400), text("<_text>level", 580, 175, 720, 150),
        text("<_text>gold tip", 150, 140, 500, 120),
    ])
    s.ms("mapHelp_SinglePlay", [scene("<btn>mapHelp", "smallButton", 640, 330),
                                layer("<layer>mapdowninfo", 300, 330, 500, 190)])


def room():
    s = Sprite("The room of the boot run: four seats, the start and leave buttons, the clover price popup.")
    s.box("roomPanel", (30, 70, 50, 255), 20, 60, 760, 360)
    s.box("startButton", BUTTON, -70, -28, 140, 56)
    s.box("readyButton", GREEN, -70, -28, 140, 56)
    s.box("smallButton", GREY, -20, -15, 40, 30)
    s.box("startGlow", (255, 230, 120, 255), -78, -34, 156, 68, fade=True)
    s.box("channel_1", (200, 160, 60, 255), 0, 0, 120, 40)
    s.box("seatFree", (70, 80, 90, 255), 0, 0, 170, 220)
    s.box("seatRed", (200, 70, 70, 255), 0, 0, 170, 220)
    s.box("seatBlue", (60, 110, 210, 255), 0, 0, 170, 220)
    s.box("seatGreen", (70, 170, 90, 255), 0, 0, 170, 220)
    s.box("seatYellow", (210, 190, 60, 255), 0, 0, 170, 220)
    s.box("mark", WHITE, 0, 0, 30, 30)
    s.box("crown", (250, 210, 40, 255), 0, 0, 40, 24)
    s.box("readyMark", GREEN, 0, 0, 120, 26)
    s.box("waitMark", (160, 160, 160, 255), 0, 0, 120, 26, fade=True)
    s.box("photo", (20, 20, 30, 255), 0, 0, 80, 80)
    s.box("lock", (40, 40, 40, 255), 0, 0, 170, 220)
    s.box("pricePanel", WHITE, 250, 150, 300, 180)
    s.box("slot_dual_eft", (255, 255, 255, 255), -30, -15, 60, 30, fade=True)
    s.box("btn_dual_change", GREY, -30, -15, 60, 30)
    s.box("btn_dual_change_d", (60, 60, 60, 255), -30, -15, 60, 30)
    for kind in ("matchMultiSolo", "matchMultiTeam", "matchFriendSolo", "matchFriendTeam"):
        s.ms(kind, [
            scene("", "roomPanel"),
            layer("<layer>slot1", 40, 400, 210, 180), layer("<layer>slot2", 225, 400, 395, 180),
            layer("<layer>slot3", 410, 400, 580, 180), layer("<layer>slot4", 595, 400, 765, 180),
            scene("<scene>channel", "channel_1", 40, 120),
            scene("<_scene>start_fx", "startGlow", 660, 110),
            scene("<btn>start", "startButton", 660, 110), scene("<btn>ready", "readyButton", 660, 110),
            scene("<btn>release", "readyButton", 660, 110), scene("<btn>random", "smallButton", 520, 110),
            scene("<btn>closeBtn", "smallButton", 750, 400), scene("<btn>chat", "smallButton", 200, 110),
            scene("<btn>chatreject", "smallButton", 250, 110), text("<text>ticket", 300, 130, 480, 100),
        ])
    s.ms("slot", [
        scene("<scene>slot_1", "seatRed"), scene("<scene>slot_2", "seatBlue"), scene("<scene>slot_3", "seatGreen"),
        scene("<scene>slot_4", "seatYellow"), scene("<scene>slot_5", "seatFree"),
        scene("<scene>slot_random_lock", "lock"),
        layer("<layer>userPhoto", 45, 180, 125, 100),
        scene("<scene>me_icon", "mark", 8, 182), scene("<scene>roomMaster", "crown", 120, 190),
        text("<text>userName", 10, 90, 160, 70), text("<text>userName_dual", 10, 90, 160, 70),
        text("<text>Standbyposition", 10, 130, 160, 110),
        scene("<scene>ready", "readyMark", 25, 20), scene("<scene>ready_d", "waitMark", 25, 20),
        scene("<scene>loading", "waitMark", 25, 20), scene("<scene>wait", "waitMark", 25, 50),
        scene("<btn>friend+", "smallButton", 145, 20), scene("<btn>finvite", "smallButton", 85, 150),
        scene("<btn>slot_random", "smallButton", 85, 150),
        scene("<btn>gotored", "smallButton", 30, 60), scene("<btn>gotoblue", "smallButton", 140, 60),
        scene("<scene>dual_control_red", "mark", 140, 150), scene("<scene>dual_control_blue", "mark", 140, 150),
        scene("<btn>dual_change", "btn_dual_change", 40, 150), scene("<btn>dual_single", "smallButton", 40, 150),
        scene("<btn>dual_name", "smallButton", 85, 60),
    ])
    s.ms("clover_pop", [scene("", "pricePanel"), scene("<_scene>icon_dia", "mark", 300, 250),
                        scene("<_scene>icon_gold", "mark", 300, 250), text("<text>pricetext", 350, 270, 500, 240),
                        scene("<btn>okBtn", "startButton", 330, 190), scene("<btn>laterBtn", "smallButton", 470, 190)])
    s.write("room.zqspr")


def effects():
    s = Sprite("The game start effects of the boot run: the clover and the economy ticket fly up and fade.")
    for name, rgba in (("clover", (60, 200, 80, 255)), ("ticket1", (240, 180, 40, 255)),
                       ("ticket2", (200, 120, 220, 255)), ("ticket3", (120, 200, 240, 255)),
                       ("item1", (250, 250, 250, 255))):
        s.scenes.append({"name": name, "playTime": 600, "layers": [{"name": "face", "keys": [
            {"time": 0, "sheet": s.sheet(rgba), "x": -60, "y": -40, "scaleX": 15, "scaleY": 10},
            {"time": 600, "sheet": s.sheet(rgba), "x": -60, "y": 40, "scaleX": 15, "scaleY": 10, "alpha": 0.1}]}]})
    s.ms("GameClover", [scene("", "clover")], play=600)
    for i in (1, 2, 3):
        s.ms("GameTicket_%d" % i, [scene("", "ticket%d" % i)], play=600)
    s.ms("GameItem_1", [scene("", "item1")], play=600)
    s.ms("GameUse_1", [scene("", "clover")], play=600)
    s.write("lobby_clover.zqspr")

    t = Sprite("The room's leave timer: a bar that empties in 11 s beside the information bar.")
    t.scenes.append({"name": "bar", "playTime": 11000, "layers": [{"name": "face", "keys": [
        {"time": 0, "sheet": t.sheet((240, 60, 60, 255)), "x": 0, "y": 0, "scaleX": 15, "scaleY": 3},
        {"time": 11000, "sheet": t.sheet((240, 60, 60, 255)), "x": 0, "y": 0, "scaleX": 0.1, "scaleY": 3}]}]})
    t.box("exit", GREY, 124, -4, 32, 32)
    t.ms("BgTimer_small", [scene("", "bar"), scene("<btn>lobbyExit", "exit")], play=11000)
    t.write("Bg_Timer.zqspr")

    p = Sprite("The matched room's alert that every player is ready.")
    p.box("alert", (250, 240, 200, 255), 250, 200, 300, 60)
    p.ms("match_alert1", [scene("", "alert")])
    name_input(p)
    p.write("lobby_pop.zqspr")


def name_input(p):
    """The nickname popup of character creation (400 x 240 in the middle of the screen): its
    heading picture hides while the keyboard is up, the text field over a dark slot, the typed
    name, today, the nation with its flag and the nation button, OK and the close button."""
    p.box("namePanel", NAME_PANEL, 0, 0, 400, 240)
    p.box("nameHeading", NAME_HEADING, 0, 0, 400, 50)
    p.box("nameSlot", NAME_SLOT, 0, 0, 300, 36)
    p.box("nameButton", GREEN, -50, -18, 100, 36)
    p.box("nameSmall", GREY, -15, -15, 30, 30)
    p.ms("Id_inpup", [
        scene("<scene>resize", "namePanel", 200, 120), scene("<scene>img", "nameHeading", 200, 310),
        scene("", "nameSlot", 250, 240),
        {"name": "<input>idinput", "kind": "script", "script": {"text": "i", "rect": [250, 276, 550, 240]},
         "text": "nick"},
        text("<text>nick", 250, 300, 550, 280), text("<text>date", 250, 230, 550, 210, 12),
        text("<_text>nation", 250, 200, 400, 180), layer("<_layer>nation", 330, 205, 370, 175),
        scene("<btn>nation_select", "nameSmall", 500, 190), scene("<btn>noBtn", "nameButton", 400, 140),
        scene("<btn>closeBtn", "nameSmall", 585, 345)])


def nations():
    """One flag per nation: a multi-scene named by the flag name, a 40 x 28 rectangle."""
    s = Sprite("The nations' flags of the new player's run: one coloured rectangle each.")
    for name, rgba in NATIONS:
        s.box("flag_" + name, rgba, -20, -14, 40, 28)
        s.ms(name, [scene("", "flag_" + name)])
    s.write("nation.zqspr")


def loading():
    """The in-game loading picture, and its tip layer in the loading screens' file."""
    s = Sprite("The in-game loading picture of the boot run: a night-blue board with a lit square.")
    s.boxes("InGameLoading", [((20, 40, 90, 255), 0, 0, 800, 480), ((240, 200, 80, 255), 340, 200, 120, 80)])
    s.write("InGameLoading.zqspr")

    path = os.path.join(HERE, "Loading.zqspr")
    with open(path) as f:
        data = json.load(f)
    tip = {"name": "loading_tip", "tracks": [text("<text>loading", 250, 80, 550, 50, 16),
                                             text("<text>tip", 100, 450, 700, 420, 14)]}
    data["multiScenes"] = [m for m in data["multiScenes"] if m["name"] != "loading_tip"] + [tip]
    with open(path, "w") as out:
        json.dump(data, out, indent=1)
        out.write("\n")


def add_tracks(file, multi_scene, tracks):
    """Puts text tracks into a multi-scene of a hand-made file in place (again on each run)."""
    path = os.path.join(HERE, file)
    with open(path) as f:
        data = json.load(f)
    for m in data["multiScenes"]:
        if m["name"] == multi_scene:
            names = {t["name"] for t in tracks}
            m["tracks"] = [t for t in m["tracks"] if t["name"] not in names] + tracks
    with open(path, "w") as out:
        json.dump(data, out, indent=1)
        out.write("\n")


def add_empty(file, names):
    """Empty multi-scenes (a layout the screen builds and this run leaves bare) in a file."""
    path = os.path.join(HERE, file)
    with open(path) as f:
        data = json.load(f)
    have = {m["name"] for m in data["multiScenes"]}
    data["multiScenes"] += [{"name": n, "playTime": 100, "tracks": []} for n in names if n not in have]
    with open(path, "w") as out:
        json.dump(data, out, indent=1)
        out.write("\n")


def bare_layouts():
    add_empty("lobby_bg_infor.zqspr", ["myInforBg_currency_eff", "_currency_eff"])
    add_empty("character_matching.zqspr", ["easy_matching", "RollLayer", "IndicatorLayer", "Map",
                                            "MapRoll"])
    add_empty("room.zqspr", ["match_item", "alert"])
    add_empty("lobby_main.zqspr", ["lobby_l_btn", "lobbyBg_btn", "Alert_infopop"])
    add_empty("lobby_bg.zqspr", ["googleplusbtn_ver2", "black_bg"])
    add_empty("LoadingPlay.zqspr", ["LoadingPlay"])


def lobby_texts():
    """The lobby's texts: the ranking week's count-down on the ranking panel; the clover timer,
    coins, points and money along the information bar."""
    add_tracks("lobby_main.zqspr", "InfoUI_Front", [text("<_text>count_ranking", 300, 350, 760, 326, 16)])
    add_tracks("lobby_main.zqspr", "InfoUI_Front_watch", [text("<_text>count_ranking", 300, 350, 760, 326, 16)])
    add_tracks("lobby_bg_infor.zqspr", "myInforBg", [
        text("<text>time", 20, 472, 200, 448), text("<text>coin", 220, 472, 340, 448),
        text("<text>point", 360, 472, 480, 448), text("<text>rondelMoney", 500, 472, 620, 448)])


if __name__ == "__main__":
    lobby_texts()
    backgrounds()
    matching()
    room()
    effects()
    loading()
    nations()
    bare_layouts()
