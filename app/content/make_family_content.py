#!/usr/bin/env python3
"""Writes the family screens the run visits from the lobby's FAMILY button: the family enter scene
with its buttons, the family search (the list of families, a family's information and members),
the creation form and the emblem editor it always builds, the family message boxes
(spr/Family_main.zqspr, written whole); the family home: its room, the characters' shadow, name
tags, balloons and effects (spr/Family_home.zqspr, written whole), its title bar, side panels and
chat button; the emblem parts (merged into spr/Family_emblem.zqspr), the four characters of the
run's cards (spr/character_1.zqspr ... _4, each a figure whose coat takes the member's colour),
the family tables (play times, regions, emblem parts and colours, the home's floor) and the
family options of the option groups (merged into Data/Option_Group.dat). The texts are
family_texts.py, which make_strings.py takes in. Run after make_tables.py, make_room_content.py and
make_match_content.py (it merges into files they write); run from anywhere."""
import os
import struct

from make_community_content import (Sprite, scene, layer, scroll, text, button, INK, WHITE, GREY, TAB_ON, TAB_OFF,
                                    DIM, CENTRE, LEFT, RIGHT)
from pictures import Canvas

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, "Data")
SPR = os.path.join(HERE, "spr")

LEAF = (70, 160, 110, 255)
LEAF_DARK = (40, 110, 75, 255)
MEADOW = (205, 232, 205, 255)
CARD = (250, 248, 238, 255)
ROW = (255, 252, 240, 255)
RED = (210, 50, 50, 255)
JOIN = (230, 120, 40, 255)
SLOT = (255, 255, 255, 255)

# The families' emblem parts: marks 1-3 (a die, a star, a road), backgrounds 1-3 (a shield of its
# colour), the frame 1; the marks' colours 1-3 (white, gold, white).
MARKS = (1, 2, 3)
BACKGROUNDS = {1: (60, 120, 200, 255), 2: (200, 70, 90, 255), 3: (90, 160, 90, 255)}
COLOURS = {1: (255, 255, 255), 2: (255, 220, 80), 3: (250, 250, 250)}

# The play-time choices (a bit each; 7 all) and the regions of the run's families.
PLAY_TIMES = ((7, "fam_time_all", "all"), (1, "fam_time_1", "morning"), (2, "fam_time_2", "day"),
              (4, "fam_time_4", "night"))
REGIONS = ((1, 1, "fam_region_1", "north"), (2, 1, "fam_region_2", "south"))

# The home's floor (room points): the corners the characters walk within.
FLOOR = ((1, 60, 30), (2, 740, 30), (3, 680, 230), (4, 120, 230))

# The family options of the option group table (group 1): (code, value, what it steers).
FAMILY_OPTIONS = (
    (3, 1000, "the ring points a day may bring"),
    (7, 0, "minutes of the penalty after a kick"), (8, 0, "minutes of the penalty after leaving"),
    (9, 1, "the level a family's creator needs"), (10, 5, "creation's currency: gold"),
    (11, 50000, "creation's price"), (12, 0, "a new family's join type: at once"),
    (13, 30, "most characters in the home"), (18, 72, "hours family chat lines are kept"),
    (21, 4, "seconds a balloon stays"),
    (30, 200, "the first place's x range"), (31, 600, ""), (32, 60, "its y range"), (33, 160, ""),
    (34, 1, "the name tag sits on the head"), (35, 40, "a jump's length"), (36, 14, "a jump's height"),
    (37, 30, "hundredths of a second a jump"), (38, 30, "the pause after a move"),
    (39, 100, "scale at the floor's front"), (40, 80, "scale at its back"), (41, 60, "an emoticon's scale"),
    (42, 240, "the floor's height for the scale"), (51, 1, "name tags in every home"), (52, 1, "rings shown to visitors"),
    (53, 1, "a search's least member count"),
)


def words(left, top, right, bottom, size, label, colour=INK, align=CENTRE):
    """A fixed label: a text track of its own name (text tracks without one are not drawn)."""
    name = "<text>w_" + "".join(ch for ch in label.lower() if ch.isalnum())[:16] + "_%d_%d" % (left, top)
    return text(name, left, top, right, bottom, size, label, colour, align)


def digits():
    """The family's ranking point digits (spr/Family_num.zqspr): a track a character, the digits and
    the group mark "_" drawn as a comma, in the multi-scene "rp"."""
    s = Sprite("The ranking point digits of the family screens.")
    chars = "0123456789_"
    c = Canvas(12 * len(chars), 18)
    for n, ch in enumerate(chars):
        if ch == "_":
            c.rect(12 * n + 4, 12, 3, 5, (200, 120, 30, 255))
        else:
            c.centred_text(12 * n + 6, 2, ch, (200, 120, 30, 255), 2)
    c.write(os.path.join(SPR, "family_digits.png"))
    s.doc["images"].append({"file": "family_digits.png"})
    tracks = []
    for n, ch in enumerate(chars):
        s.doc["sheets"].append({"image": 0, "rect": [12 * n, 0, 12, 18], "offset": [0, 0]})
        picture_scene(s, "rp_%d" % n, len(s.doc["sheets"]) - 1, play=100)
        tracks.append({"name": ch, "scene": {"scene": "rp_%d" % n, "x": 0, "y": 0}})
    s.ms("rp", tracks, play=100)
    s.write("Family_num.zqspr")


# ---- the family enter scene ----

def tick(s, name, cx, cy):
    return scene(name, s.box("fam_tick", (40, 170, 80, 255), 16, 16), cx, cy)


def boxes(s):
    """The family message boxes: ok, yes / no and the notice that fades."""
    s.box("fam_box", CARD, 400, 200)
    s.box("fam_box_head", LEAF, 400, 40)
    s.ms("pop_ok", [scene("", "dim", 400, 240), scene("<scene>resize", "fam_box", 400, 240),
                    scene("", "fam_box_head", 400, 320),
                    text("<text>title", 210, 338, 590, 302, 17, "", WHITE),
                    text("<text>body", 220, 290, 580, 200, 15, "", INK),
                    *button(s, "<btn>ok", "OK", LEAF, 400, 170, 140, 40, 15)], play=300)
    s.ms("pop_yesno", [scene("", "dim", 400, 240), scene("<scene>resize", "fam_box", 400, 240),
                       scene("", "fam_box_head", 400, 320),
                       text("<text>title", 210, 338, 590, 302, 17, "", WHITE),
                       text("<text>body", 220, 290, 580, 200, 15, "", INK),
                       *button(s, "<btn>ok", "YES", LEAF, 330, 170, 120, 40, 15),
                       *button(s, "<btn>no", "NO", GREY, 470, 170, 120, 40, 15)], play=300)
    s.box("fam_toast", (40, 40, 50, 220), 420, 44)
    s.ms("toast_popup", [scene("<scene>resize", "fam_toast", 400, 120),
                         text("<text>body", 200, 140, 600, 100, 14, "", WHITE)], play=300)


def enter_scene(s):
    """The enter scene's background, its buttons, the search with its list, information and
    member panels, their rows."""
    s.box("dim", DIM, 800, 480)
    s.box("fam_meadow", MEADOW, 800, 440)
    s.box("fam_heading", LEAF_DARK, 800, 40)
    s.ms("bg", [scene("", "fam_meadow", 400, 220), scene("", "fam_heading", 400, 420),
                text("<text>title", 200, 438, 600, 402, 20, "FAMILY", WHITE),
                layer("<layer>info", 0, 480, 800, 0),
                *button(s, "<btn>lobbyBack", "BACK", GREY, 50, 26, 80, 36, 13),
                *button(s, "<btn>lobbyExit", "LOBBY", GREY, 140, 26, 80, 36, 13)])
    s.box("fam_big", (255, 255, 255, 120), 560, 150)
    s.ms("main_btn", [
        scene("", "fam_big", 400, 265),
        words(140, 380, 660, 350, 16, "Play with friends in a family of your own", INK),
        *button(s, "<btn>find", "FIND A FAMILY", LEAF, 270, 265, 240, 100, 18),
        *button(s, "<btn>make", "CREATE A FAMILY", JOIN, 530, 265, 240, 100, 18),
        *button(s, "<btn>time", "PLAY TIME", LEAF_DARK, 220, 130, 150, 40, 13),
        *button(s, "<btn>map", "REGION", LEAF_DARK, 400, 130, 150, 40, 13),
        *button(s, "<btn>family_invite", "INVITES", LEAF_DARK, 580, 130, 150, 40, 13),
        scene("<_scene>new", "new_mark_family", 650, 146),
        *button(s, "<btn>tutorial", "?", GREY, 760, 420, 34, 30, 16)])
    s.box("new_mark_family", (255, 230, 60, 255), 12, 12)
    s.ms("main_find", [layer("<layer>left", 0, 480, 800, 0), layer("<layer>right", 0, 480, 800, 0)])

    # The list panel: the name search, the filters and the sort, the rows.
    s.box("fam_panel", CARD, 380, 340)
    s.box("fam_input", SLOT, 190, 30)
    s.box("fam_dropdown", (255, 255, 255, 0), 4, 4)
    s.ms("find_family", [
        scene("", "fam_panel", 210, 220),
        scene("", "fam_input", 125, 366),
        {"name": "<input>search", "kind": "script", "script": {"text": "i", "rect": [32, 380, 218, 352]},
         "text": "family name"},
        *button(s, "<btn>search", "SEARCH", LEAF, 280, 366, 90, 30, 12),
        *button(s, "<btn>high_search", "MORE", LEAF_DARK, 360, 366, 60, 30, 12),
        *button(s, "<btn>time_on", "PLAY TIME", TAB_OFF, 80, 328, 110, 26, 11),
        tick(s, "<_scene>check1", 35, 328),
        *button(s, "<btn>area_on", "REGION", TAB_OFF, 200, 328, 110, 26, 11),
        tick(s, "<_scene>check2", 155, 328),
        scene("<btn>btn_sorting01", s.box("fam_sort", TAB_ON, 120, 26), 330, 328),
        text("<_text>sorting01", 275, 341, 370, 315, 11, "", WHITE),
        scene("<_scene>sorting_down", s.box("fam_down", WHITE, 8, 10), 380, 328),
        scene("<_scene>sorting_up", s.box("fam_up", WHITE, 8, 10), 380, 328),
        scene("<scene>tap_bg1", "fam_dropdown", 330, 300),
        scroll("<scroll>list", 30, 310, 390, 60),
        layer("<layer>list", 270, 314, 390, 200),
    ])
    # A family's row: its button, emblem, name, member count (red when full) and points.
    s.box("fam_row", ROW, 356, 58)
    s.ms("find_family_list", [
        scene("<btn>bg", "fam_row", 180, 30),
        layer("<_layer>emblem", 8, 54, 54, 8),
        text("<_text>name", 64, 56, 250, 32, 15, "", INK, LEFT),
        text("<_text>to_number", 64, 30, 170, 8, 13, "", INK, LEFT),
        text("<_text>to_number_red", 64, 30, 170, 8, 13, "", RED, LEFT),
        {"name": "<_imgNum>RpScore", "kind": "script", "text": "Family_num(rp, 0, 0, 0, 1, r, c, 1)",
         "script": {"text": "l", "rect": [200, 30, 350, 8]}},
    ])
    s.ms("find_family_btn", [*button(s, "<btn>research", "SEARCH AGAIN", LEAF_DARK, 180, 22, 200, 32, 12)])

    # The chosen family's information, with its tabs and its visit and join buttons.
    labels = (("MASTER", "<text>master_name2", 330), ("MEMBERS", "<text>family_num2", 300),
              ("REGION", "<text>area_info2", 270), ("PLAY TIME", "<text>life_pattern2", 240),
              ("JOINING", "<text>join_info2", 210), ("FURNITURE", "<text>furniture_num2", 180))
    rows = []
    for label, control, y in labels:
        rows += [words(440, y + 13, 540, y - 13, 12, label, GREY, LEFT),
                 text(control, 545, y + 13, 770, y - 13, 13, "", INK, LEFT)]
    s.box("fam_info", CARD, 360, 340)
    s.box("fam_intro", (245, 240, 225, 255), 330, 50)
    tabs = [*button(s, "<btn>infor", "INFO", TAB_ON, 520, 402, 120, 30, 13),
            *button(s, "<btn>member", "MEMBERS", TAB_OFF, 650, 402, 120, 30, 13)]
    s.ms("find_family_info", [
        scene("", "fam_info", 600, 220), *tabs,
        layer("<layer>emblem", 440, 384, 510, 344),
        text("<text>family_name", 520, 384, 770, 348, 20, "", INK, LEFT),
        *rows,
        scene("", "fam_intro", 600, 135),
        text("<text>introduce2", 440, 160, 765, 110, 13, "", INK, LEFT),
        *button(s, "<btn>visit", "VISIT", LEAF_DARK, 520, 78, 140, 40, 15),
        *button(s, "<btn>join", "JOIN", JOIN, 680, 78, 140, 40, 15),
    ])
    s.ms("find_family_member", [
        scene("", "fam_info", 600, 220),
        *button(s, "<btn>infor", "INFO", TAB_OFF, 520, 402, 120, 30, 13),
        *button(s, "<btn>member", "MEMBERS", TAB_ON, 650, 402, 120, 30, 13),
        text("<text>num", 440, 384, 770, 356, 15, "", INK, LEFT),
        scroll("<scroll>list", 430, 350, 770, 110),
        *button(s, "<btn>research", "SEARCH AGAIN", LEAF_DARK, 520, 78, 140, 40, 13),
        *button(s, "<btn>range", "SORT", LEAF_DARK, 680, 78, 140, 40, 13),
    ])
    # A member's row of the search: the card, the grade, the name, the points, online or not.
    s.box("fam_member_row", ROW, 336, 48)
    s.box("fam_online", (60, 190, 90, 255), 12, 12)
    s.box("fam_offline", (150, 150, 150, 255), 12, 12)
    for grade, rgba in (("grade_master", (230, 170, 40, 255)), ("grade_sub_master", (170, 170, 190, 255)),
                        ("grade_superb_member", (180, 120, 70, 255)), ("grade_normal", (120, 160, 200, 255))):
        s.box(grade, rgba, 20, 20)
    s.ms("find_family_member_list", [
        scene("<btn>slot", "fam_member_row", 170, 25),
        layer("<layer>MyPhoto", 6, 46, 48, 4),
        layer("<layer>membergrade", 54, 36, 74, 16),
        text("<text>MyID", 80, 46, 240, 26, 14, "", INK, LEFT),
        text("<text>time", 80, 24, 240, 4, 11, "", GREY, LEFT),
        {"name": "<imgNum>RpScore", "kind": "script", "text": "Family_num(rp, 0, 0, 0, 1, r, c, 1)",
         "script": {"text": "l", "rect": [240, 40, 320, 12]}},
        scene("<scene>user_on", "fam_online", 326, 38),
        scene("<scene>user_off", "fam_offline", 326, 38),
    ])


def create_form(s):
    """The creation panel the scene always builds: the form with its options, the emblem editor,
    the confirmation with the emblem's preview."""
    s.ms("main_make", [layer("<layer>left", 0, 480, 800, 0), layer("<layer>right", 0, 480, 800, 0),
                       scene("<scene>title_family", s.box("fam_title_make", LEAF_DARK, 200, 30), 210, 402),
                       words(110, 416, 310, 388, 14, "NEW FAMILY", WHITE),
                       scene("<scene>title_emblem", s.box("fam_title_emblem", JOIN, 200, 30), 210, 402)])
    s.box("fam_input_wide", SLOT, 300, 30)
    s.box("fam_input_tall", SLOT, 300, 80)
    s.ms("make_family", [
        scene("", "fam_panel", 210, 220),
        words(40, 380, 140, 356, 12, "NAME", GREY, LEFT),
        scene("", "fam_input_wide", 190, 340),
        {"name": "<input>name", "kind": "script", "script": {"text": "i", "rect": [42, 354, 338, 326]}, "text": "name"},
        *button(s, "<btn>overlap_check", "CHECK", LEAF, 360, 366, 60, 26, 11),
        words(40, 316, 140, 292, 12, "ABOUT US", GREY, LEFT),
        scene("", "fam_input_tall", 190, 248),
        {"name": "<input>introduce", "kind": "script", "script": {"text": "i", "rect": [42, 286, 338, 210]},
         "text": "introduce"},
        *button(s, "<btn>open", "OPTIONS", TAB_OFF, 120, 180, 120, 28, 12),
        *button(s, "<btn>close", "OPTIONS", TAB_ON, 120, 180, 120, 28, 12),
        *button(s, "<btn>question_mark", "?", GREY, 200, 180, 28, 28, 14),
        layer("<layer>option_info", 0, 480, 800, 0),
    ])
    s.ms("option_info", [
        words(40, 160, 140, 138, 12, "PLAY TIME", GREY, LEFT), text("<text>time2", 140, 160, 330, 138, 12, "", INK, LEFT),
        *button(s, "<btn>plus1", "+", LEAF, 360, 149, 26, 22, 13),
        words(40, 130, 140, 108, 12, "REGION", GREY, LEFT), text("<text>area2", 140, 130, 330, 108, 12, "", INK, LEFT),
        *button(s, "<btn>plus2", "+", LEAF, 360, 119, 26, 22, 13),
        *button(s, "<btn>check1", "AT ONCE", TAB_OFF, 110, 82, 120, 26, 11), tick(s, "<scene>check1", 60, 82),
        *button(s, "<btn>check2", "APPROVAL", TAB_OFF, 260, 82, 120, 26, 11), tick(s, "<scene>check2", 210, 82),
    ])
    s.box("fam_confirm", CARD, 360, 340)
    s.ms("make_confirm", [
        scene("", "fam_confirm", 600, 220),
        words(440, 384, 760, 356, 15, "EMBLEM", INK),
        layer("<layer>emblem_view", 540, 340, 660, 220),
        *button(s, "<btn>emblem_make", "DESIGN", LEAF_DARK, 600, 180, 140, 34, 13),
        *button(s, "<btn>emblem_reset", "RESET", GREY, 600, 180, 140, 34, 13),
        *button(s, "<btn>family_make", "CREATE", JOIN, 600, 90, 180, 44, 16),
    ])
    s.box("fam_editor", CARD, 380, 340)
    s.box("fam_cell", ROW, 60, 60)
    s.box("fam_cell_select", (255, 200, 60, 140), 60, 60)
    s.ms("make_emblem", [
        scene("", "fam_editor", 210, 220),
        *button(s, "<btn>mark", "MARK", TAB_ON, 70, 366, 76, 28, 11),
        *button(s, "<btn>patten", "PATTERN", TAB_OFF, 150, 366, 76, 28, 11),
        *button(s, "<btn>frame", "FRAME", TAB_OFF, 230, 366, 76, 28, 11),
        *button(s, "<btn>color", "COLOUR", TAB_OFF, 310, 366, 76, 28, 11),
        scene("<scene>list_bg1", "fam_cell_select", 70, 340), scene("<scene>list_bg2", "fam_cell_select", 150, 340),
        scene("<scene>list_bg3", "fam_cell_select", 230, 340), scene("<scene>list_bg4", "fam_cell_select", 310, 340),
        scroll("<scroll>list", 30, 340, 390, 110),
        *button(s, "<btn>ok", "OK", LEAF, 140, 78, 120, 36, 14),
        *button(s, "<btn>cancel", "CANCEL", GREY, 280, 78, 120, 36, 14),
    ])
    s.ms("make_emblem_btn", [scene("<btn>emblem", "fam_cell", 35, 35), layer("<_layer>big", 8, 62, 62, 8),
                             layer("<_layer>small", 20, 50, 50, 20), scene("<_scene>select", "fam_cell_select", 35, 35)])


# ---- the family home: the background UI, the title bar, the side panels ----

def home_ui(s):
    s.box("fam_title_bar", (255, 255, 255, 200), 420, 50)
    s.box("fam_ring", (240, 190, 60, 255), 22, 22)
    s.box("fam_ring_bg", (60, 60, 70, 180), 130, 28)
    s.ms("home", [
        layer("<layer>home", 0, 440, 800, 0),
        layer("<layer>title_layer", 0, 480, 800, 0),
        layer("<layer>manage_btn", 560, 400, 700, 300),
        layer("<layer>character_color_btn", 740, 300, 790, 250),
        layer("<layer>family_imoticon_btn", 740, 240, 790, 190),
        *button(s, "<btn>lobbyBack", "BACK", GREY, 50, 26, 80, 36, 13),
        *button(s, "<btn>lobbyExit", "LOBBY", GREY, 140, 26, 80, 36, 13),
        scene("<btn>btn_join", s.box("fam_join", JOIN, 150, 40), 700, 26),
        text("<_text>join", 625, 46, 775, 6, 15, "", WHITE),
        text("<_text>join_ok", 625, 46, 775, 6, 15, "", WHITE),
        *button(s, "<btn>tutorial", "?", GREY, 770, 380, 30, 30, 16),
    ])
    for name, manage in (("home_title_member", True), ("home_title_visit", False)):
        tracks = [scene("", "fam_title_bar", 400, 400),
                  layer("<layer>family_emblem", 200, 422, 244, 378),
                  text("<text>family_name", 252, 416, 470, 384, 18, "", INK, LEFT),
                  scene("<scene>familing_bg", "fam_ring_bg", 540, 400),
                  scene("<scene>ring", "fam_ring", 492, 400),
                  text("<text>total_familing", 506, 412, 600, 388, 14, "", WHITE, LEFT),
                  scene("<btn>total_familing", s.box("fam_ring_touch", (255, 255, 255, 1), 130, 28), 540, 400)]
        if manage:
            tracks += button(s, "<btn>manage", "MANAGE", LEAF_DARK, 650, 420, 90, 26, 11)
        s.ms(name, tracks)
    s.ms("home_title_member_ef", [scene("", s.box("fam_ring_glow", (255, 240, 150, 160), 140, 34), 540, 400)])
    # The view-options panel by the right edge: its button, its opening and closing, its page.
    s.box("fam_side", (255, 255, 255, 210), 46, 46)
    s.box("fam_side_page", CARD, 200, 150)
    side = [scene("", "fam_side", 23, 23), words(0, 40, 46, 6, 10, "VIEW", INK)]
    s.ms("pop_character_color_btn", [scene("<btn>open", "fam_side", 23, 23), words(0, 40, 46, 6, 10, "VIEW", INK)])
    for name in ("pop_character_color_open", "pop_character_color_close"):
        s.ms(name, side + [layer("<_layer>ui", -200, 150, 0, 0),
                           scene("<_btn>close", s.box("fam_side_x", GREY, 20, 20), -10, 140)], play=200)
    s.ms("pop_character_color_ui", [
        scene("", "fam_side_page", -100, 75),
        words(-190, 140, -10, 120, 12, "NAME TAGS", INK, LEFT),
        scene("<btn>check_box1", s.box("fam_check", SLOT, 18, 18), -180, 100), tick(s, "<scene>check1", -180, 100),
        words(-165, 110, -20, 90, 11, "Mine", INK, LEFT),
        scene("<btn>check_box2", "fam_check", -180, 70), tick(s, "<scene>check2", -180, 70),
        words(-165, 80, -20, 60, 11, "The others'", INK, LEFT),
    ] + [scene("<btn>color_%02d" % i, s.box("fam_colour_%d" % i, rgba, 20, 20), -180 + i * 28, 30)
         for i, rgba in enumerate(((255, 36, 30, 255), (50, 122, 255, 255), (255, 187, 56, 255), (17, 209, 86, 255),
                                   (255, 99, 209, 255), (65, 209, 240, 255)))])


def emoticons():
    """The emoticon panel by the right edge (spr/pop_imoticon.zqspr, written whole): its button,
    opening and closing, the page of emoticons, and the emoticon balloon over a character."""
    s = Sprite("The family home's emoticon panel and balloon.")
    s.box("emo_side", (255, 255, 255, 210), 46, 46)
    s.box("emo_page", CARD, 200, 150)
    s.ms("family_imoticon_btn", [scene("<btn>open", "emo_side", 23, 23), words(0, 40, 46, 6, 10, "FACES", INK)])
    for name in ("family_imoticon_open", "family_imoticon_close"):
        s.ms(name, [scene("", "emo_side", 23, 23), words(0, 40, 46, 6, 10, "FACES", INK),
                    layer("<_layer>ui", -200, 150, 0, 0),
                    scene("<_btn>close", s.box("emo_x", GREY, 20, 20), -10, 140)], play=200)
    faces = []
    for i in range(1, 7):
        c = Canvas(28, 28)
        c.disc(13.5, 13.5, 13, (255, 210, 60, 255))
        c.rect(8, 9, 3, 4, INK)
        c.rect(17, 9, 3, 4, INK)
        c.rect(8, 18 - (i % 3), 12, 2, INK)
        sheet = picture_sheet(s, "emoticon_%d.png" % i, c)
        s.doc["scenes"] = [x for x in s.doc["scenes"] if x["name"] != "face_%d" % i] + [
            {"name": "face_%d" % i, "playTime": 500, "layers": [{"name": "p", "keys": [{"time": 0, "sheet": sheet}]}]}]
        s.ms("family_imoticon_0_%d" % i, [scene("", "face_%d" % i, 0, 0)])
        faces.append(scene("<btn>imoticon_%d" % i, "face_%d" % i, -185 + ((i - 1) % 3) * 40, 110 - ((i - 1) // 3) * 40))
    s.ms("family_imoticon_all", [scene("", "emo_page", -100, 75)] + faces)
    s.box("emo_balloon", WHITE, 60, 50)
    s.ms("family_imoticon_bg", [scene("<scene>resize", "emo_balloon", 0, 25), layer("<_layer>imoticon", -20, 45, 20, 5)])
    s.write("pop_imoticon.zqspr")


def picture_sheet(s, file, canvas):
    """A PNG picture of the sprite file's folder as an image and a sheet centred on its middle."""
    canvas.write(os.path.join(SPR, file))
    image = {"file": file}
    if image not in s.doc["images"]:
        s.doc["images"].append(image)
    index = s.doc["images"].index(image)
    sheet = {"image": index, "rect": [0, 0, canvas.width, canvas.height],
             "offset": [-(canvas.width // 2), -(canvas.height // 2)]}
    if sheet not in s.doc["sheets"]:
        s.doc["sheets"].append(sheet)
    return s.doc["sheets"].index(sheet)


def picture_scene(s, name, sheet, x=0, y=0, play=500):
    s.doc["scenes"] = [x_ for x_ in s.doc["scenes"] if x_["name"] != name] + [
        {"name": name, "playTime": play, "layers": [{"name": "p", "keys": [{"time": 0, "sheet": sheet, "x": x, "y": y}]}]}]
    return name


def home_room():
    """spr/Family_home.zqspr: the room (wall, windows, floor boards, a rug), the move marks, the
    characters' shadow, own marker, name tags, chat balloon and the effects of entering, leaving
    and moving."""
    s = Sprite("The family home's room and the marks, tags, balloons and effects of its characters.")
    room = Canvas(800, 440)
    room.rect(0, 0, 800, 440, (236, 214, 178, 255))           # the wall
    for x in range(0, 800, 40):
        room.rect(x, 0, 2, 190, (226, 200, 160, 255))           # its stripes
    room.rect(0, 190, 800, 8, (150, 100, 60, 255))              # the skirting
    room.rect(0, 198, 800, 242, (190, 140, 90, 255))            # the floor
    for y in range(210, 440, 26):
        room.rect(0, y, 800, 2, (160, 112, 70, 255))            # its boards
    for wx in (110, 560):
        room.rect(wx, 40, 130, 110, (120, 80, 50, 255))         # window frames
        room.rect(wx + 8, 48, 114, 94, (150, 205, 240, 255))    # the sky
        room.rect(wx + 63, 48, 4, 94, (120, 80, 50, 255))
        room.rect(wx + 8, 93, 114, 4, (120, 80, 50, 255))
    room.rect(330, 100, 140, 70, (90, 140, 90, 255))            # the family's banner
    room.frame(330, 100, 140, 70, 4, (230, 200, 80, 255))
    room.centred_text(400, 128, "OUR HOME", WHITE, 2)
    for yy in range(280, 400):                                  # an oval rug
        for xx in range(220, 580):
            if ((xx - 400) / 180) ** 2 + ((yy - 340) / 60) ** 2 <= 1:
                room.put(xx, yy, (180, 60, 60, 255) if ((xx - 400) / 150) ** 2 + ((yy - 340) / 45) ** 2 > 1
                         else (210, 90, 80, 255))
    sheet = picture_sheet(s, "family_room.png", room)
    picture_scene(s, "room", sheet, 400, 220)
    s.ms("home_bg", [scene("", "room", 0, 0)])
    dot = Canvas(24, 10)
    for yy in range(10):
        for xx in range(24):
            if ((xx - 11.5) / 12) ** 2 + ((yy - 4.5) / 5) ** 2 <= 1:
                dot.put(xx, yy, (255, 255, 255, 200))
    mark = picture_sheet(s, "family_move_mark.png", dot)
    picture_scene(s, "move_mark", mark)
    s.ms("move_arrival_mark", [scene("", "move_mark", 0, 0)], play=500)
    s.doc["multiScenes"][-1]["scripts"] = [{"time": 0, "track": 0, "name": "player_move_start", "text": "150"}]
    s.ms("can_not_move_mark", [scene("", s.box("refused", (220, 50, 50, 200), 16, 16), 0, 0)], play=400)
    shadow = Canvas(40, 14)
    for yy in range(14):
        for xx in range(40):
            if ((xx - 19.5) / 20) ** 2 + ((yy - 6.5) / 7) ** 2 <= 1:
                shadow.put(xx, yy, (0, 0, 0, 90))
    picture_scene(s, "shadow", picture_sheet(s, "family_shadow.png", shadow))
    s.ms("player_shadow_char", [scene("", "shadow", 0, 2)])
    s.ms("player_myself_eft", [scene("", s.box("myself", (255, 230, 80, 255), 10, 10), 0, 78)], play=600)
    s.box("tag_mine", (250, 220, 80, 230), 110, 20)
    s.box("tag_other", (40, 40, 50, 200), 110, 20)
    for name, back, colour in (("player_nickname_ui_myself", "tag_mine", INK),
                               ("player_nickname_ui_other", "tag_other", WHITE)):
        s.ms(name, [scene("", back, 0, 12), text("<text>nick_name", -55, 22, 55, 2, 12, "", colour)])
    s.box("chat", WHITE, 160, 44)
    s.ms("player_chatbox_UI", [scene("<scene>resize", "chat", 0, 22), text("<text>body", -75, 40, 75, 4, 12, "", INK),
                               layer("<layer>maxsize", -120, 80, 120, 0)], play=300)
    s.box("puff", (255, 255, 255, 160), 50, 50)
    for name in ("player_enter_eft", "player_exit_eft"):
        s.ms(name, [scene("", "puff", 0, 30)], play=400)
    s.ms("player_move_out_eft", [scene("", "puff", 0, 30)], play=400)
    s.doc["multiScenes"][-1]["scripts"] = [{"time": 0, "track": 0, "name": "player_hide", "text": "200"}]
    s.ms("player_move_in_eft", [scene("", "puff", 0, 30)], play=400)
    s.doc["multiScenes"][-1]["scripts"] = [{"time": 0, "track": 0, "name": "player_show", "text": "200"}]
    home_tutorial(s)
    s.write("Family_home.zqspr")


def home_tutorial(s):
    """The home's first-visit guide over the whole screen: what the floor, the chat button and the
    two side panels do, coming in, then waiting for a touch."""
    guide = Canvas(800, 480, (0, 0, 0, 150))
    notes = ((400, 300, "TOUCH THE FLOOR TO WALK"), (150, 360, "CHAT WITH YOUR FAMILY"),
             (560, 196, "NAME TAGS AND COLOURS"), (560, 256, "FACES FOR EVERYONE"))
    for cx, top, words in notes:
        w = Canvas.text_width(words, 2) + 20
        guide.rect(cx - w // 2, top, w, 26, (255, 250, 230, 255))
        guide.centred_text(cx, top + 6, words, INK, 2)
    guide.rect(100, 386, 4, 10, (255, 250, 230, 255))                  # to the chat button
    guide.rect(700, 205, 36, 4, (255, 250, 230, 255))                  # to the view panel
    guide.rect(700, 265, 36, 4, (255, 250, 230, 255))                  # to the faces panel
    guide.centred_text(400, 440, "TOUCH TO GO ON", (255, 230, 120, 255), 2)
    # As long as the longest scene that shows it, so that the waiting loop keeps it on screen.
    picture_scene(s, "guide", picture_sheet(s, "family_home_guide.png", guide), 400, 240, play=1000)
    # The popup is centred on its scene's extent: a clear box the size of the screen gives it
    # the whole screen, so that the guide put into the holder lands on it.
    s.ms("home_eft_tutorial", [scene("", s.box("guide_extent", (0, 0, 0, 1), 800, 480), 400, 240),
                               layer("<layer>tutorial", 0, 480, 800, 0)], play=300)
    s.ms("home_eft_tutorial_play", [scene("", "guide", 0, 0)], play=600)
    s.ms("home_eft_tutorial_idle", [scene("", "guide", 0, 0)], play=1000)


def characters():
    """The four characters of the run's cards: a figure 40 x 76 standing on its feet at the origin,
    its coat white so that the member's colour tints it (the "<scene>tcv" track), its head, hair
    and hat of its own; "Idle" breathes, "Dice" hops once."""
    hair = ((90, 60, 40, 255), (230, 190, 70, 255), (40, 40, 40, 255), (200, 90, 40, 255))
    hats = (None, (60, 60, 160, 255), (200, 40, 40, 255), None)
    for n in range(4):
        s = Sprite("A character of the family home: coat tinted by its colour, head and hair of its own.")
        coat = Canvas(40, 44)
        coat.rect(8, 0, 24, 34, (255, 255, 255, 255))
        coat.rect(2, 4, 6, 22, (255, 255, 255, 255))
        coat.rect(32, 4, 6, 22, (255, 255, 255, 255))
        coat.rect(10, 34, 8, 10, (70, 70, 90, 255))
        coat.rect(22, 34, 8, 10, (70, 70, 90, 255))
        coat.rect(19, 4, 2, 26, (220, 220, 220, 255))
        body = picture_sheet(s, "character_%d_coat.png" % (n + 1), coat)
        head = Canvas(32, 34)
        head.disc(15.5, 18.5, 13, (250, 215, 180, 255))
        head.rect(4, 2, 24, 8, hair[n])
        head.rect(2, 6, 5, 14, hair[n])
        head.rect(25, 6, 5, 14, hair[n])
        if hats[n]:
            head.rect(3, 0, 26, 6, hats[n])
            head.rect(8, -6, 16, 8, hats[n])
        head.rect(10, 17, 3, 4, INK)
        head.rect(19, 17, 3, 4, INK)
        head.rect(12, 25, 8, 2, (190, 80, 80, 255))
        face = picture_sheet(s, "character_%d_head.png" % (n + 1), head)
        # Sheets are centred: the coat stands on the origin, the head sits on it.
        s.doc["scenes"] = [
            {"name": "coat", "playTime": 800, "layers": [{"name": "p", "keys": [
                {"time": 0, "sheet": body, "x": 0, "y": 22}, {"time": 400, "sheet": body, "x": 0, "y": 23}]}]},
            {"name": "head", "playTime": 800, "layers": [{"name": "p", "keys": [
                {"time": 0, "sheet": face, "x": 0, "y": 60}, {"time": 400, "sheet": face, "x": 0, "y": 62}]}]},
            {"name": "coat_hop", "playTime": 600, "layers": [{"name": "p", "keys": [
                {"time": 0, "sheet": body, "x": 0, "y": 22}, {"time": 200, "sheet": body, "x": 0, "y": 36},
                {"time": 400, "sheet": body, "x": 0, "y": 22}]}]},
            {"name": "head_hop", "playTime": 600, "layers": [{"name": "p", "keys": [
                {"time": 0, "sheet": face, "x": 0, "y": 60}, {"time": 200, "sheet": face, "x": 0, "y": 74},
                {"time": 400, "sheet": face, "x": 0, "y": 60}]}]},
        ]
        s.ms("Idle", [scene("<scene>tcv", "coat", 0, 0), scene("face", "head", 0, 0)], play=800)
        s.ms("Dice", [scene("<scene>tcv", "coat_hop", 0, 0), scene("face", "head_hop", 0, 0)], play=600)
        s.write("character_%d.zqspr" % (n + 1))


def emblem_parts():
    """The emblem parts merged into spr/Family_emblem.zqspr: the backgrounds (a shield of its
    colour), the marks (a die face, a star, a road), the frame and its mask, the default mask and
    the size of the drawing."""
    s = Sprite.load("Family_emblem.zqspr")
    for part, rgba in BACKGROUNDS.items():
        shield = Canvas(100, 100)
        shield.disc(49.5, 49.5, 46, rgba)
        picture_scene(s, "emblem_bg_%d_s" % part, picture_sheet(s, "emblem_bg_%d.png" % part, shield))
        # Not the colour track: the part colour tints the mark only.
        s.ms("emblem_bg_%d" % part, [scene("<scene>bg", "emblem_bg_%d_s" % part, 0, 0)])
    disc = Canvas(100, 100)
    disc.disc(49.5, 49.5, 46, (255, 255, 255, 255))
    bg = picture_sheet(s, "emblem_mask.png", disc)
    shapes = {1: "die", 2: "star", 3: "road"}
    for part, shape in shapes.items():
        c = Canvas(60, 60)
        if shape == "die":
            c.rect(6, 6, 48, 48, (255, 255, 255, 255))
            for px, py in ((18, 18), (42, 18), (30, 30), (18, 42), (42, 42)):
                c.disc(px, py, 5, (30, 30, 40, 255))
        elif shape == "star":
            c.disc(30, 30, 12, (255, 255, 255, 255))
            for dx, dy in ((0, -22), (21, -7), (13, 18), (-13, 18), (-21, -7)):
                c.disc(30 + dx * 0.8, 30 + dy * 0.8, 7, (255, 255, 255, 255))
        else:
            c.rect(22, 0, 16, 60, (255, 255, 255, 255))
            for y in range(4, 60, 14):
                c.rect(29, y, 2, 7, (30, 30, 40, 255))
        sheet = picture_sheet(s, "emblem_mark_%d.png" % part, c)
        picture_scene(s, "emblem_mark_%d_s" % part, sheet)
        s.ms("emblem_mark_%d" % part, [scene("<scene>tcv", "emblem_mark_%d_s" % part, 0, 0)])
    ring = Canvas(100, 100)
    for yy in range(100):
        for xx in range(100):
            d = ((xx - 49.5) ** 2 + (yy - 49.5) ** 2) ** 0.5
            if 44 <= d <= 50:
                ring.put(xx, yy, (230, 190, 60, 255))
    picture_scene(s, "emblem_frame_s", picture_sheet(s, "emblem_frame.png", ring))
    s.ms("emblem_frame", [scene("<scene>f", "emblem_frame_s", 0, 0)])
    picture_scene(s, "emblem_mask_s", bg)
    s.ms("emblem_frame_mask", [scene("<scene>k", "emblem_mask_s", 0, 0)])
    s.ms("ui_mask", [scene("<scene>k", "emblem_mask_s", 0, 0)])
    s.ms("size", [scene("<scene>bg", "emblem_mask_s", 50, 50)])
    for m in s.doc["multiScenes"]:
        if m["name"] == "size":
            m["scripts"] = [{"time": 0, "track": 0, "name": "size", "rect": [0, 100, 100, 0]}]
    s.write("Family_emblem.zqspr")


def chat_button():
    """The family chat button the family home puts on its information bar, merged into
    spr/lobby_bg_infor.zqspr."""
    s = Sprite.load("lobby_bg_infor.zqspr")
    s.ms("Family_chat", [*button(s, "<btn>family_chat", "CHAT", LEAF, 60, 90, 80, 32, 12),
                         scene("<scene>family_chat", s.box("fam_chat_dot", (255, 80, 60, 255), 10, 10), 96, 102),
                         scene("<_scene>family_chat_box", s.box("fam_chat_box", (220, 30, 40, 255), 22, 16), 100, 104),
                         text("<_text>family_chat_num", 89, 112, 111, 96, 10, "", WHITE)])
    s.write("lobby_bg_infor.zqspr")


# ---- the tables ----

def fixed(words, size):
    data = words.encode()
    return data + b"\0" * (size - len(data))


def tables():
    """The play times (value, text key, name), the regions (id, map, text key, name), the emblem
    parts (type, id, order, 16 unread bytes, the scene), the emblem colours, the random emblem the
    creation form starts with and the home's floor."""
    with open(os.path.join(DATA, "FamilyPlayTime.dat"), "wb") as out:
        for value, key, name in PLAY_TIMES:
            out.write(struct.pack("<i", value) + fixed(key, 16) + fixed(name, 16))
    with open(os.path.join(DATA, "FamilyPlayRegion.dat"), "wb") as out:
        for ident, kind, key, name in REGIONS:
            out.write(struct.pack("<ii", ident, kind) + fixed(key, 16) + fixed(name, 16))
    rows = [(1, part, "emblem_mark_%d" % part) for part in MARKS] + \
           [(2, part, "emblem_bg_%d" % part) for part in BACKGROUNDS] + [(3, 1, "emblem_frame")]
    with open(os.path.join(DATA, "FamilyEmblem.dat"), "wb") as out:
        for order, (kind, ident, name) in enumerate(rows, 1):
            out.write(struct.pack("<iii16s16s", kind, ident, order, b"", name.encode()))
    with open(os.path.join(DATA, "FamilyEmblemRoundColor.dat"), "wb") as out:
        for order, (ident, rgb) in enumerate(COLOURS.items(), 1):
            out.write(struct.pack("<BBBBB", ident, order, *rgb))
    with open(os.path.join(DATA, "FamilyMoveArea.dat"), "wb") as out:
        for corner, x, y in FLOOR:
            out.write(struct.pack("<iii", corner, x, y))


def family_options():
    """The family options of group 1 merged into Data/Option_Group.dat (rows of group, code,
    value: int16, int16, int64), which make_tables.py writes with every code of every group."""
    path = os.path.join(DATA, "Option_Group.dat")
    with open(path, "rb") as f:
        data = bytearray(f.read())
    values = {code: value for code, value, _ in FAMILY_OPTIONS}
    for at in range(0, len(data), 12):
        group, code, _ = struct.unpack_from("<hhq", data, at)
        if group == 1 and code in values:
            struct.pack_into("<hhq", data, at, group, code, values[code])
    with open(path, "wb") as f:
        f.write(data)


if __name__ == "__main__":
    main = Sprite("The family screens of the run: the enter scene, the search, the creation form, the home's frame.")
    boxes(main)
    enter_scene(main)
    create_form(main)
    home_ui(main)
    main.write("Family_main.zqspr")
    digits()
    emoticons()
    home_room()
    characters()
    emblem_parts()
    chat_button()
    tables()
    family_options()
