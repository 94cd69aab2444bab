#!/usr/bin/env python3
"""Writes the mission screens the run opens from the lobby's MISSIONS button: the mission popup
(its frame, the day's tab, the list with its time panel, merged into spr/lobby_bg.zqspr with the
reward notice bubble), the mission rows in their three looks and their completion flash
(spr/mission.zqspr, written whole), the lobby's mission banner (spr/mission_bar.zqspr, written
whole), the missions' descriptions (Data/MissionDescription.dat) and
the screens' texts (TEXTS, which make_strings.py puts into the text table). Every picture is a
filled rectangle with its label as a text track. Run after make_community_content.py (it merges
into lobby_bg.zqspr after it); run from anywhere."""
import os
import struct

from make_community_content import (Sprite, scene, layer, scroll, text, button, INK, WHITE, PANEL, HEADING, ROW,
                                    TAKE, GREY, TAB_ON, TAB_OFF, DIM, CENTRE, LEFT, RIGHT)

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "Data")

GO = (240, 150, 50, 255)
GAUGE_BACK = (200, 190, 170, 255)
GAUGE = (90, 170, 230, 255)
DONE = (190, 185, 175, 255)
TIME_BACK = (120, 90, 160, 255)

# The missions' descriptions: code, the text key of the mission's line, of its tip; the scene its
# GO button moves to (8, the match scene).
DESCRIPTIONS = ((11, "mission_11", "mission_tip_11", 8), (12, "mission_12", "mission_tip_12", 8))

# key: (text, size, colour, horizontal alignment), as make_strings.py takes them.
TEXTS = {
    "mission_11": ("Win ##Max## matches", 14, INK, 0),
    "mission_12": ("Roll the dice ##Max## times", 14, INK, 0),
    "mission_tip_11": ("Any match counts", 11, INK, 0),
    "mission_tip_12": ("Every throw counts", 11, INK, 0),
    # The list's information line: daily missions, other missions.
    "v58_1115": ("Daily missions start again every day", 13, WHITE, 0),
    "v58_1116": ("Missions start again when they end", 13, WHITE, 0),
    # The time left: under a day, a day or more, a year or more.
    "v58_1117": ("Ends in ##Hour##:##Min##:##Sec##", 13, WHITE, 1),
    "v61_gs0005": ("Ends in ##Day##d ##Hour##h ##Min##m", 13, WHITE, 1),
    "v64_gs0001": ("No end", 13, WHITE, 1),
    # The steps of a row.
    "v58_1189": ("Step ##CurrentStep##", 11, INK, 0),
    "v58_1190": ("Next: step ##NextStep##", 11, INK, 0),
    "v64_1367": ("First step", 11, INK, 0),
    # The reward notice: received, or sent to the mailbox.
    "v68_1004": ("Reward received: %s", 16, INK, 1),
    "v68_1005": ("Reward sent to your mailbox: %s", 16, INK, 1),
}


def fixed(words, size):
    data = words.encode()
    return data + b"\0" * (size - len(data))


def descriptions():
    """Data/MissionDescription.dat, 236 bytes a row: code, the item tab's text (16), the reward
    icon's file and scene (64 each), the mission's, guide's, tip's and information texts (16
    each; "-1" none), the scene and tab to move to, the guide and sub-guide (-1 none), the
    activation flag (1: shown as it runs), the item chain's order."""
    rows = b""
    for code, line, tip, move in DESCRIPTIONS:
        rows += struct.pack("<i", code) + fixed("", 16) + fixed("", 64) + fixed("", 64)
        rows += fixed(line, 16) + fixed("-1", 16) + fixed(tip, 16) + fixed("-1", 16)
        rows += struct.pack("<iiiiii", move, 0, -1, -1, 1, 0)
    return rows


def popup():
    """The mission popup over the lobby: its frame with the heading and the way back, the tab
    slots; the list's background with the time panel; the reward notice bubble."""
    s = Sprite.load("lobby_bg.zqspr")
    s.box("mission_dim", DIM, 800, 480)
    s.box("mission_panel", PANEL, 660, 420)
    s.box("mission_heading", HEADING, 660, 48)
    s.ms("mission_top", [
        scene("", "mission_dim", 400, 240), scene("", "mission_panel", 400, 230), scene("", "mission_heading", 400, 416),
        text("<text>title", 100, 438, 700, 394, 22, "MISSIONS", WHITE),
        layer("<layer>tab_1", 150, 370, 150, 370), layer("<layer>tab_2", 290, 370, 290, 370),
        layer("<layer>mission", 0, 480, 800, 0),
        *button(s, "<btn>lobbyBack", "X", GREY, 700, 416, 40, 34, 16),
    ], play=300)
    s.box("mission_list_back", (235, 215, 170, 255), 620, 260)
    s.box("mission_time_back", TIME_BACK, 620, 40)
    s.ms("event_bg", [
        scene("", "mission_list_back", 400, 220),
        scroll("<scroll>scroll_layer_mission", 100, 346, 700, 94),
        scene("<scene>bg_time", "mission_time_back", 400, 60),
        text("<text>info1", 104, 74, 460, 46, 13, "", WHITE, LEFT),
        text("<_text>info2", 460, 74, 696, 46, 13, "", WHITE, RIGHT),
        scene("<scene>mission_bg", "mission_list_back", 400, 220),
    ])
    s.box("guide_panel", WHITE, 300, 150)
    s.ms("guide_1", [scene("<scene>resize", "guide_panel", 150, 75), text("<text>body", 20, 115, 280, 45, 16)])
    s.write("lobby_bg.zqspr")


def rows():
    """spr/mission.zqspr: the day's tab (selected, and the button of it unselected), a mission
    row and its three looks (next, under way or waiting for its reward, done), the progress
    gauge and the completion flash."""
    s = Sprite("The mission screens: the day's tab, the mission rows and their looks, the gauge and the flash.")
    on = s.box("tab_on", TAB_ON, 130, 36)
    off = s.box("tab_off", TAB_OFF, 130, 36)
    s.ms("tab_day_mission", [scene("", on, 0, 0), text("<text>tab", -65, 18, 65, -18, 14, "TODAY", WHITE)])
    s.ms("tab_day_mission_off", [scene("<btn>day_mission_off", off, 0, 0),
                                 text("<text>tab", -65, 18, 65, -18, 14, "TODAY", WHITE)])
    s.box("row_back", ROW, 592, 70)
    s.ms("event_btn_layer", [scene("", "row_back", 300, 38)])
    s.box("gauge_back", GAUGE_BACK, 240, 12)
    s.box("icon_back", (245, 235, 210, 255), 56, 56)
    # Under way (GO) or waiting for its reward (TAKE): the line, its tip, the gauge and count, the
    # reward's picture, the two buttons.
    s.ms("event_normal", [
        text("<_text>mission", 16, 66, 330, 44, 15, "", INK, LEFT),
        text("<_text>mission_tip", 16, 44, 330, 30, 11, "", GREY, LEFT),
        scene("", "gauge_back", 136, 18), layer("<_layer>gauge", 16, 24, 256, 12),
        text("<_text>cnt", 262, 28, 340, 8, 12, "", INK, LEFT),
        scene("", "icon_back", 400, 38), layer("<_layer>item", 374, 64, 426, 12),
        text("<_text>item", 432, 50, 512, 26, 12, "", INK, LEFT),
        *button(s, "<btn>missionreward", "TAKE", TAKE, 550, 38, 70, 40, 14),
        *button(s, "<btn>missionrgo", "GO", GO, 550, 38, 70, 40, 14),
    ])
    s.ms("event_next", [text("<_text>mission", 16, 66, 330, 44, 15, "", GREY, LEFT),
                        text("<text>soon", 440, 50, 590, 26, 13, "Coming next", GREY, RIGHT)])
    s.box("done_back", DONE, 592, 70)
    s.ms("event_easy", [scene("", "done_back", 300, 38),
                        text("<_text>mission", 16, 66, 330, 44, 15, "", INK, LEFT),
                        text("<text>done", 440, 50, 590, 26, 15, "DONE", INK, RIGHT)])
    # The gauge: a bar from the left end of its layer, its length the progress (the animation's
    # time is the ratio).
    bar = s.sheet(GAUGE, 240, 12)
    s.doc["sheets"][bar] = dict(s.doc["sheets"][bar], offset=[0, 0])
    s.doc["scenes"].append({"name": "gauge_bar", "playTime": 1000, "layers": [{"name": "bar", "keys": [
        {"time": 0, "sheet": bar, "x": 0, "y": 0, "scaleX": 0.0}, {"time": 1000, "sheet": bar, "x": 0, "y": 0, "scaleX": 1.0}]}]})
    s.ms("bingo_gauge", [scene("", "gauge_bar", 0, 0)], play=1000)
    s.box("flash", (255, 250, 200, 160), 592, 70)
    s.ms("event_ef_back", [scene("", "flash", 300, 38)], play=300)
    s.ms("event_ef_front", [scene("", "flash", 300, 38)], play=300)
    s.write("mission.zqspr")


def banner():
    """spr/mission_bar.zqspr: the lobby's mission banner along the left edge: its folded tab, the
    bar of one to three missions (each line in progress or done with its star), the star's
    twinkle and the completion flash."""
    s = Sprite("The lobby's mission banner: the folded tab, the bars of one to three missions, the star effects.")
    tab = s.box("bar_tab", (150, 90, 190, 255), 90, 30)
    s.ms("buff_mission_bar_btn", [scene("", tab, 45, 350), text("<text>tab", 0, 365, 90, 335, 13, "MISSIONS", WHITE),
                                  {"name": "move_width", "kind": "script", "script": {"text": "", "rect": [0, 0, 0, 0]}}])
    line_on = s.box("bar_line_on", (60, 50, 80, 220), 250, 30)
    line_off = s.box("bar_line_off", (90, 70, 120, 230), 250, 30)
    star = s.box("bar_star", (250, 210, 40, 255), 16, 16)
    for count in (1, 2, 3):
        tracks = [{"name": "move_width", "kind": "script", "script": {"text": "", "rect": [0, 0, 0, 0]}},
                  layer("<_layer>star_twinkle", 0, 380, 20, 360)]
        for p in range(1, count + 1):
            y = 365 - 32 * (p - 1)
            tracks += [scene("<_scene>missionbg_bar_%d_on" % p, line_on, 125, y),
                       scene("<_scene>missionbg_bar_%d_off" % p, line_off, 125, y),
                       scene("<_scene>missionbg_star_%d" % p, star, 14, y),
                       text("<_text>mission_clear_%d_on" % p, 28, y + 15, 248, y - 15, 12, "", WHITE, LEFT),
                       text("<_text>mission_clear_%d_off" % p, 28, y + 15, 248, y - 15, 12, "", (250, 210, 40, 255), LEFT)]
        s.ms("mission_bar_%d" % count, tracks)
    twinkle = s.box("twinkle", (255, 240, 150, 200), 20, 20)
    s.ms("mission_bar_stareft", [scene("", twinkle, 10, -5)], play=400)
    s.ms("mission_success", [scene("", twinkle, 14, 365)], play=400)
    s.write("mission_bar.zqspr")


if __name__ == "__main__":
    banner()
    with open(os.path.join(DATA, "MissionDescription.dat"), "wb") as out:
        out.write(descriptions())
    popup()
    rows()
