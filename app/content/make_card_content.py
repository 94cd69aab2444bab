#!/usr/bin/env python3
"""Writes the card screens the run visits from the lobby: the lobby's CARDS button (merged into
spr/lobby_main.zqspr), the card face every screen draws (spr/largeCardBg.zqspr, merged: the six
grades' card backs with their edge, grade band, level and class badge, the name and the
overlays), each character's photo (the piece drawn large, merged into spr/pawn_<colour>.zqspr),
the card backs' names in the card ability tables (Data/GetCardAbility_<grade>.dat, patched in
place), the card scene's background and tab menus (merged into spr/lobby_bg.zqspr), its card list
and equip panels (spr/lobby_card_character.zqspr), the enchant tab (spr/lobby_card_enchant.zqspr),
the enchant's result sequence (spr/lobby_card_enchant_effect.zqspr), the card covers
(spr/cover.zqspr) and the gauges (spr/gauge.zqspr). Its texts are card_texts.py, which
make_strings.py takes in. Run after make_mission_content.py; run from anywhere."""
import os
import struct

from make_community_content import (Sprite, scene, layer, scroll, text, button, INK, WHITE, PANEL, HEADING, ROW,
                                    TAKE, GREY, TAB_ON, TAB_OFF, DIM, CENTRE, LEFT, RIGHT)
from pictures import Canvas

HERE = os.path.dirname(os.path.abspath(__file__))
SPR = os.path.join(HERE, "spr")
DATA = os.path.join(HERE, "Data")

# The card face's natural size; every part of it is placed in these units (y up).
CARD_W, CARD_H = 120, 168
GRADE_NAMES = ("C", "B", "A", "A+", "S", "S+")
# Each grade's card colour and its edge's.
GRADE_COLOURS = ((150, 150, 160), (90, 160, 90), (70, 120, 210), (150, 90, 200), (230, 150, 40), (220, 60, 70))
PIECES = ("red", "blue", "green", "yellow")
ABILITY_ROW = 288
CARD_BACK_AT = 124  # the card back's scene name in an ability row (16 bytes)
GRADES = 6
BACKGROUND = (60, 70, 110, 255)
CARD_BUTTON = (200, 80, 120, 255)


def rgba(rgb, a=255):
    return (rgb[0], rgb[1], rgb[2], a)


def darker(rgb, f=0.6):
    return tuple(int(c * f) for c in rgb)


def picture(s, name, canvas, prefix="card"):
    """A scene of a PNG picture (written beside the sprite file as <prefix>_<name>.png), its
    lower left at the origin."""
    file = "%s_%s.png" % (prefix, name.replace("+", "plus"))
    canvas.write(os.path.join(SPR, file))
    image = {"file": file}
    images = s.doc["images"]
    if image not in images:
        images.append(image)
    sheet = {"image": images.index(image), "rect": [0, 0, canvas.width, canvas.height], "offset": [0, 0]}
    if sheet not in s.doc["sheets"]:
        s.doc["sheets"].append(sheet)
    index = s.doc["sheets"].index(sheet)
    s.doc["scenes"] = [x for x in s.doc["scenes"] if x["name"] != name] + [
        {"name": name, "playTime": 500, "layers": [{"name": "face", "keys": [{"time": 0, "sheet": index}]}]}]
    return name


def corner_box(s, name, colour, w, h):
    """A scene of one rectangle w x h with its lower left at the origin."""
    image = {"fill": list(colour), "width": w, "height": h}
    if image not in s.doc["images"]:
        s.doc["images"].append(image)
    cell = {"image": s.doc["images"].index(image), "rect": [0, 0, w, h], "offset": [0, 0]}
    if cell not in s.doc["sheets"]:
        s.doc["sheets"].append(cell)
    sheet = s.doc["sheets"].index(cell)
    s.doc["scenes"] = [x for x in s.doc["scenes"] if x["name"] != name] + [
        {"name": name, "playTime": 500, "layers": [{"name": "face", "keys": [{"time": 0, "sheet": sheet}]}]}]
    return name


def bound(w, h):
    return {"name": "<bound>", "kind": "script", "script": {"text": "<bound>", "rect": [0, h, w, 0]}}


# ---- the lobby's CARDS and LUCKY buttons ----

def lobby_button():
    """The lobby's CARDS and LUCKY buttons, on the bottom menu after the community ones, and its
    DECKS button at the right under the shop's."""
    s = Sprite.load("lobby_main.zqspr")
    s.ms("lobby_menu_right", button(s, "<btn>Inventory", "CARDS", CARD_BUTTON, 660, 21, 110, 34, 12) +
         button(s, "<btn>Lucky", "LUCKY", (70, 150, 110, 255), 760, 21, 76, 34, 12) +
         button(s, "<btn>deck", "DECKS", (90, 110, 160, 255), 740, 350, 76, 30, 12))
    s.write("lobby_main.zqspr")


# ---- the card face ----

def card_back(grade):
    """A card of the grade's colour: a darker band at the top, the photo's box lighter."""
    rgb = GRADE_COLOURS[grade]
    c = Canvas(CARD_W, CARD_H, rgba(rgb))
    c.rect(8, 30, CARD_W - 16, CARD_H - 58, rgba(tuple(min(255, v + 70) for v in rgb)))
    return c


def edge(grade):
    c = Canvas(CARD_W, CARD_H)
    c.frame(0, 0, CARD_W, CARD_H, 4, rgba(darker(GRADE_COLOURS[grade], 0.5)))
    return c


def badge(words, rgb, w=30, h=18):
    c = Canvas(w, h, rgba(rgb))
    c.frame(0, 0, w, h, 1, (255, 255, 255, 255))
    c.centred_text(w // 2, (h - 14) // 2 + 1, words, (255, 255, 255, 255), 2)
    return c


def level_badge(level):
    c = Canvas(44, 16, (30, 30, 40, 220))
    c.centred_text(22, 1, "LV%d" % level, (255, 240, 150, 255), 2)
    return c


def card_face():
    s = Sprite.load("largeCardBg.zqspr")
    for g in range(GRADES):
        picture(s, "cardback_%d" % (g + 1), card_back(g))
        picture(s, "bg%d" % (g + 1), edge(g))
        corner_box(s, "line%d" % (g + 1), rgba(darker(GRADE_COLOURS[g], 0.45), 235), CARD_W - 8, 24)
        picture(s, "class_%d" % (g + 1), badge(GRADE_NAMES[g], darker(GRADE_COLOURS[g], 0.7), 34, 18))
        corner_box(s, "reinforce_bg%d" % (g + 1), (30, 30, 40, 220), 44, 16)
        corner_box(s, "bg_infor_%d" % (g + 1), rgba(darker(GRADE_COLOURS[g], 0.8)), CARD_W, CARD_H)
    for level in range(0, 11):
        picture(s, "num_%d" % level, level_badge(level))
    face = [bound(CARD_W, CARD_H), layer("<layer>bg", 0, CARD_H, CARD_W, 0), layer("<layer>cardbg", 8, CARD_H - 28, CARD_W - 8, 30)]
    s.ms("btnCardBg", face + [scene("<btn>bg", "cardback_1", 0, 0)])
    s.ms("cardBg", face + [scene("<scene>bg", "cardback_1", 0, 0), scene("<btn>bg", "cardback_1", 0, 0)])
    s.ms("back", [scene("<scene>back", "bg1", 0, 0)])
    # The grade band along the bottom: its colour, the level and the class badge.
    s.ms("lineBg", [scene("<scene>lingBg", "line1", 4, 4), scene("<scene>reinforce_num", "reinforce_bg1", 8, 8),
                    scene("<scene>num", "num_1", 8, 8), scene("<scene>class", "class_1", CARD_W - 42, 7)])
    s.ms("nameClass", [text("<text>name", 4, CARD_H - 4, CARD_W - 4, CARD_H - 26, 13, "", WHITE)])
    s.ms("HoloGramlayer", [layer("<layer>hologram", 0, CARD_H, CARD_W, 0)])
    s.ms("popCardInfor", [bound(CARD_W, CARD_H), scene("<btn>bg", "bg_infor_1", 0, 0)])
    for effect in ("Cardeffect_C", "Cardeffect_B", "Cardeffect_A", "Cardeffect_A+", "Cardeffect_S", "Cardeffect_S+"):
        s.ms(effect, [])
    # The overlays: equipped, selected, closed, locked, not usable.
    corner_box(s, "equip_mark", (70, 170, 90, 230), CARD_W, 20)
    s.ms("equip_slot", [scene("", "equip_mark", 0, CARD_H - 48)])
    corner_box(s, "select_frame", (255, 230, 80, 110), CARD_W, CARD_H)
    s.ms("select", [scene("", "select_frame", 0, 0)])
    corner_box(s, "close_mark", (0, 0, 0, 0), 4, 4)
    s.ms("close", [scene("", "close_mark", 0, 0)])
    corner_box(s, "lock_mark", (40, 40, 50, 200), 22, 22)
    s.ms("lock_card", [scene("", "lock_mark", CARD_W - 30, CARD_H - 54)])
    corner_box(s, "deemed_mark", (0, 0, 0, 110), CARD_W, CARD_H)
    s.ms("Deemed", [scene("", "deemed_mark", 0, 0)])
    # The special abilities' icons of a card (its back side's, drawn on the front by the decks).
    for n in range(1, 6):
        corner_box(s, "specialicon_%d" % n, (255, 230, 120, 255), 14, 14)
    s.ms("SpecialCard", [scene("<scene>icon_1", "specialicon_1", CARD_W - 20, CARD_H - 50),
                         scene("<scene>icon_2", "specialicon_2", CARD_W - 20, CARD_H - 68)])
    s.write("largeCardBg.zqspr")


def photos():
    """Each character's photo: its piece drawn three times as large, standing in the photo box."""
    for colour in PIECES:
        s = Sprite.load("pawn_%s.zqspr" % colour)
        sheet = next(i for i, sh in enumerate(s.doc["sheets"]) if s.doc["images"][sh["image"]].get("file") == "pawn_%s.png" % colour)
        s.doc["scenes"] = [x for x in s.doc["scenes"] if x["name"] != "portrait"] + [
            {"name": "portrait", "playTime": 100,
             "layers": [{"name": "l0", "keys": [{"time": 0, "sheet": sheet, "x": 0, "y": 0, "scaleX": 2.6, "scaleY": 2.6}]}]}]
        s.ms("photo", [scene("", "portrait", CARD_W // 2, 34)], play=100)
        s.write("pawn_%s.zqspr" % colour)


def card_backs():
    """The card ability tables name each grade's card back."""
    for g in range(GRADES):
        path = os.path.join(DATA, "GetCardAbility_%d.dat" % g)
        with open(path, "rb") as f:
            rows = bytearray(f.read())
        name = ("cardback_%d" % (g + 1)).encode()
        for at in range(0, len(rows), ABILITY_ROW):
            rows[at + CARD_BACK_AT:at + CARD_BACK_AT + 16] = name + bytes(16 - len(name))
        with open(path, "wb") as f:
            f.write(bytes(rows))


# ---- the card scene: its background, the tab menus ----

TABS = (("<btn>Character", "EQUIP"), ("<btn>Cardenchant", "ENCHANT"), ("<btn>Compose", "COMPOSE"),
        ("<btn>jewel", "JEWELS"), ("<btn>skin", "ALBUM"))
TAB_MENUS = ("tab_character", "tab_cardenchant", "tab_compose", "tab_jewel")


def card_scene():
    """spr/lobby_bg.zqspr: the card scene's background (placed 42 up, under the information bar)
    with its way back, and the four tab menus, each with its own tab lit."""
    s = Sprite.load("lobby_bg.zqspr")
    s.box("card_scene_back", BACKGROUND, 800, 482)
    s.box("card_scene_floor", (45, 52, 85, 255), 780, 370)
    s.ms("card_bg2", [scene("", "card_scene_back", 400, 199), scene("", "card_scene_floor", 400, 160),
                      *button(s, "<btn>lobbyBack", "BACK", GREY, 60, 379, 90, 30, 13),
                      *button(s, "<btn>card_guide", "?", (90, 110, 160, 255), 760, 379, 34, 30, 15),
                      *button(s, "<btn>guide", "?", (90, 110, 160, 255), 760, 379, 34, 30, 15),
                      *button(s, "<btn>luckyitem_guide", "?", (90, 110, 160, 255), 760, 379, 34, 30, 15)])
    lit = s.box("card_tab_lit", (255, 220, 120, 255), 112, 40)
    for n, menu in enumerate(TAB_MENUS):
        tracks = [scene("", lit, 410 + n * 110, 420)]
        for m, (control, words) in enumerate(TABS):
            tracks += button(s, control, words, TAB_ON if m == n else TAB_OFF, 410 + m * 110, 420, 104, 32, 13)
        tracks += [scene("<_scene>jewel", "new_dot", 460 + 3 * 110, 432), scene("<_scene>skin", "new_dot", 460 + 4 * 110, 432)]
        s.box("new_dot", (255, 60, 60, 255), 10, 10)
        s.ms(menu, tracks)
    # The tab guide tooltips: a pale bubble its text is laid into.
    s.box("card_guide_bubble", (255, 250, 230, 240), 320, 40)
    for tab in range(1, 6):
        s.ms("character_guide_%d" % tab, [scene("<scene>resize", "card_guide_bubble", 560, 372),
                                           text("<text>body", 410, 388, 710, 356, 13)])
    # The album tab's frame (its tab is not opened by the run).
    s.ms("lobbyBg_8", [])
    s.write("lobby_bg.zqspr")


# ---- the card list and the equip tab (spr/lobby_card_character.zqspr) ----

CELL_W, CELL_H = 92, 130
LIST_LEFT, LIST_TOP, LIST_RIGHT, LIST_BOTTOM = 328, 374, 784, 242


def card_list(s):
    s.box("list_panel", (35, 40, 70, 255), 470, 168)
    s.ms("cardList", [
        scene("", "list_panel", 556, 314),
        text("<text>cardea", 332, 396, 500, 378, 13, "", WHITE, LEFT),
        scroll("<scroll>card", LIST_LEFT, LIST_TOP, LIST_RIGHT, LIST_BOTTOM, "h"),
        text("<text>no_card", 340, 330, 770, 290, 15, "No cards", WHITE),
        *button(s, "<btn>sort", "SORT", (90, 110, 160, 255), 536, 387, 56, 20, 10),
        *button(s, "<btn>sell", "SELL", (180, 90, 70, 255), 598, 387, 56, 20, 10),
        *button(s, "<btn>shop", "SHOP", (200, 150, 40, 255), 660, 387, 56, 20, 10),
        *button(s, "<btn>add", "+ SLOTS", (70, 150, 110, 255), 736, 387, 84, 20, 10),
        *button(s, "<btn>sellcard", "SELL CARDS", (180, 90, 70, 255), 598, 387, 80, 20, 10),
        *button(s, "<btn>sell_cancel", "CANCEL", GREY, 700, 387, 70, 20, 10),
        scene("<scene>gold_back", "list_panel", 556, 314),
    ])
    s.ms("cardList_Item", [bound(CELL_W, CELL_H), layer("<layer>item", 4, CELL_H - 2, CELL_W - 4, 2)])
    s.box("new_badge", (255, 70, 70, 255), 30, 14)
    s.ms("new_loop", [scene("", "new_badge", 20, 148)], play=500)
    s.ms("NEW", [scene("<scene>new", "new_badge", 20, 148)])


def slide(s, name, start, end, ms=300):
    s.ms(name, [{"name": "MoveTime", "kind": "script", "script": {"text": "MoveTime", "rect": [0, 0, 0, 0], "delay": ms}},
                layer("<layer>startlayer", start[0], start[1], start[0], start[1]),
                layer("<layer>endlayer", end[0], end[1], end[0], end[1])], play=ms)


def equip_panels(s):
    s.box("equip_panel", (35, 40, 70, 255), 290, 336)
    s.box("sclass_back", (120, 90, 30, 255), 290, 336)
    s.box("max_mark", (255, 200, 60, 255), 50, 20)
    panel = [
        scene("", "equip_panel", 165, 230),
        scene("<scene>SclassBG", "sclass_back", 165, 230),
        text("<text>heading", 30, 378, 300, 358, 14, "EQUIPPED CARD", WHITE, LEFT),
        layer("<layer>card", 40, 350, 172, 166),
        text("<text>level", 182, 350, 316, 326, 15, "", WHITE, LEFT),
        text("<text>status_1", 182, 320, 316, 300, 13, "", WHITE, LEFT),
        scene("<scene>max", "max_mark", 210, 284),
        layer("<layer>specialcard", 182, 296, 308, 260),
        layer("<layer>event", 182, 256, 308, 220),
        layer("<layer>Luckyitem", 182, 216, 308, 180),
        layer("<layer>effectnode", 0, 480, 800, 0),
        layer("<layer>iteminfo", 40, 300, 300, 160),
        text("<text>change_text01", 40, 300, 172, 220, 13, "No card", WHITE),
    ]
    # The empty states of the panel's lucky-item, special skill and buff parts.
    s.box("empty_part", (55, 62, 100, 255), 126, 36)
    for name, words in (("char_luckyitem_empty", "NO LUCKY ITEM"), ("special_skill_empty", "NO SKILL"),
                        ("special_buff_empty", "NO BUFF")):
        s.ms(name, [scene("", "empty_part", 63, 18), text("<text>info", 0, 34, 126, 2, 11, words, WHITE)])
    for n in (1, 2):
        s.ms("special_skill%d" % n, [scene("", "empty_part", 63, 18),
                                     layer("<_layer>icon1", 4, 34, 36, 2), layer("<_layer>icon2", 40, 34, 72, 2)])
    panel += [layer("<layer>Luckyitem%d" % n, 40 + (n - 1) * 66, 150, 96 + (n - 1) * 66, 100) for n in range(1, 5)]
    s.ms("main_equipCard", panel)
    s.ms("swap_equipCard", panel[:10])
    s.ms("swap_selectCard", panel[:10] + button(s, "<btn>equipCard", "EQUIP", TAKE, 165, 110, 110, 32, 13) +
         button(s, "<btn>close", "X", GREY, 290, 370, 30, 26, 13))
    slide(s, "equipCard_in", (0, 0), (0, 0))
    slide(s, "equipCard_out", (0, 0), (0, 0))
    slide(s, "swap_equipCard_in", (0, 0), (0, 0))
    slide(s, "swap_equipCard_out", (0, 0), (0, 0))
    slide(s, "swap_selectCard_in", (0, 0), (0, 0))
    slide(s, "swap_selectCard_out", (0, 0), (0, 0))
    s.ms("swap_selectCard_in_card", [], play=300)


def character_file():
    s = Sprite("The card screens: the card list, its cells and new badge, the equip tab's panels and slides.")
    card_list(s)
    equip_panels(s)
    s.write("lobby_card_character.zqspr")


# ---- the enchant tab (spr/lobby_card_enchant.zqspr) ----

STRIP_CELL = 76


def enchant_file():
    s = Sprite("The card enchant tab: its guide, the target card's panel, the materials' panel and strip.")
    s.box("enchant_panel", (35, 40, 70, 255), 290, 336)
    s.box("guide_arrow", (255, 220, 120, 255), 40, 16)
    s.ms("guide_loop", [scene("", "guide_arrow", 165, 250)], play=600)
    s.ms("equipCard_1_re", [scene("", "enchant_panel", 165, 230), scene("<scene>guide", "guide_arrow", 165, 260),
                            text("<text>info", 30, 240, 300, 200, 15, "Choose a card to enchant", WHITE)])
    s.box("gauge_back", (20, 20, 30, 255), 250, 14)
    s.box("max_mark", (255, 200, 60, 255), 50, 20)
    s.box("select_glow", (255, 230, 120, 80), 140, 192)
    s.box("sclass_back", (120, 90, 30, 255), 290, 336)
    s.ms("equipCard_2_re", [
        scene("", "enchant_panel", 165, 230), scene("<scene>SclassBG", "sclass_back", 165, 230),
        text("<text>heading", 30, 378, 300, 358, 14, "CARD TO ENCHANT", WHITE, LEFT),
        scene("<scene>cardselectef", "select_glow", 106, 258),
        layer("<layer>card", 40, 350, 172, 166),
        text("<text>level", 182, 350, 316, 326, 15, "", WHITE, LEFT),
        text("<text>status_1", 182, 320, 316, 300, 13, "", WHITE, LEFT),
        scene("<scene>max", "max_mark", 210, 284),
        scene("", "gauge_back", 165, 140), layer("<layer>expGauge", 40, 147, 290, 133),
        text("<text>exp", 40, 128, 290, 110, 12, "EXPERIENCE", WHITE, LEFT),
    ])
    s.box("strip_panel", (30, 34, 60, 255), 470, 160)
    s.ms("selectCard_1_re", [
        scene("", "strip_panel", 556, 142),
        text("<text>select", 332, 220, 600, 202, 13, "Materials", WHITE, LEFT),
        scroll("<scroll>card", 332, 202, 782, 98, "h"),
        text("<text>levelinfo", 332, 96, 560, 80, 12, "", WHITE, LEFT),
        text("<text>cardnum", 640, 220, 780, 202, 13, "", WHITE, RIGHT),
        text("<text>title1", 332, 70, 520, 54, 12, "", WHITE, LEFT),
        text("<text>title2", 520, 70, 700, 54, 12, "", WHITE, LEFT),
        text("<text>tip1", 332, 54, 520, 40, 11, "", WHITE, LEFT),
        text("<text>tip2", 520, 54, 700, 40, 11, "", WHITE, LEFT),
        layer("<layer>buff", 700, 90, 780, 60),
        *button(s, "<btn>auto", "AUTO", (90, 110, 160, 255), 620, 80, 70, 28, 12),
        text("<text>exp2", 332, 96, 560, 80, 12, "", WHITE, LEFT),
        *button(s, "<btn>enchant", "ENCHANT", (220, 120, 40, 255), 730, 80, 100, 28, 12),
        text("<_text>enchant", 680, 70, 780, 62, 9, "", WHITE),
        *button(s, "<btn>extend", "SOCKET", (70, 150, 110, 255), 730, 80, 100, 28, 12),
        *button(s, "<btn>cardselect", "PICK", (90, 110, 160, 255), 620, 80, 70, 28, 12),
    ])
    s.ms("enchant_list_item_re", [bound(STRIP_CELL, 104), layer("<layer>item", 2, 102, STRIP_CELL - 2, 4)])
    s.box("dummy_slot", (60, 66, 100, 255), 72, 100)
    s.ms("enchant_list_dummy_item", [bound(72, 100), scene("", "dummy_slot", 36, 50)])
    s.ms("selectCard_2_eft", [])
    # The compose tab's idle animation, built with the scene; the run does not open that tab.
    s.ms("selectcard_first", [layer("<layer>loop1_eft", 0, 0, 0, 0)])
    s.ms("selectcard_first_eft", [], play=300)
    s.box("max_pop", PANEL, 360, 160)
    s.ms("maxlevel_pop", [scene("", "max_pop", 400, 240), text("<text>info", 230, 300, 570, 240, 15, "Top level reached", INK),
                          *button(s, "<btn>okBtn", "OK", TAKE, 400, 190, 90, 32, 13)])
    s.write("lobby_card_enchant.zqspr")


def auto_pop_file():
    """spr/lobby_auto_pop.zqspr: the enchant's summary before it is sent: the materials by kind,
    their count, the gold it costs, CANCEL and YES."""
    s = Sprite("The summary of the chosen materials before an enchant: rows by kind, count, cost, the answers.")
    s.box("auto_dim", DIM, 800, 480)
    s.box("auto_panel", PANEL, 420, 280)
    s.box("auto_heading", HEADING, 420, 40)
    s.ms("card_auto_pop_list", [
        scene("", "auto_dim", 400, 240), scene("", "auto_panel", 400, 240), scene("", "auto_heading", 400, 360),
        text("<text>popTitle", 190, 378, 610, 342, 17, "", WHITE),
        text("<text>info", 200, 334, 600, 310, 13, "", INK),
        text("<text>list_info", 200, 306, 600, 290, 12, "", INK, LEFT),
        scroll("<scroll>pop", 200, 286, 600, 190),
        text("<text>count_word", 200, 186, 330, 166, 13, "Cards", INK, LEFT),
        text("<text>total_count", 330, 186, 400, 166, 13, "", INK, LEFT),
        text("<text>gold_word", 420, 186, 500, 166, 13, "Gold", INK, LEFT),
        text("<text>gold_info", 500, 186, 600, 166, 13, "", INK, LEFT),
        *button(s, "<btn>cancleBtn", "", GREY, 320, 132, 120, 34, 13),
        text("<_text>cancleBtn", 260, 149, 380, 115, 14, "", WHITE),
        *button(s, "<btn>yesBtn", "", TAKE, 480, 132, 120, 34, 13),
        text("<_text>yesBtn", 420, 149, 540, 115, 14, "", WHITE),
    ])
    s.box("auto_row", ROW, 400, 30)
    s.ms("card_auto_pop_list_info", [bound(400, 32), scene("", "auto_row", 200, 16),
                                     text("<text>list_info", 10, 28, 300, 4, 13, "", INK, LEFT),
                                     text("<text>list_info2", 300, 28, 390, 4, 13, "", INK, RIGHT)])
    s.write("lobby_auto_pop.zqspr")


def gauge_file():
    s = Sprite("The gauges: the enchant tab's experience bar, filled by its animation's time.")
    bar = s.sheet((90, 200, 110, 255), 250, 14)
    s.doc["sheets"][bar] = dict(s.doc["sheets"][bar], offset=[0, 0])
    s.doc["scenes"] = [{"name": "re_gauge3_bar", "playTime": 1000, "layers": [{"name": "bar", "keys": [
        {"time": 0, "sheet": bar, "x": 0, "y": 0, "scaleX": 0.0}, {"time": 1000, "sheet": bar, "x": 0, "y": 0, "scaleX": 1.0}]}]}]
    s.ms("re_gauge3", [scene("", "re_gauge3_bar", 0, 0)], play=1000)
    s.write("gauge.zqspr")


# ---- the enchant's result sequence (spr/lobby_card_enchant_effect.zqspr) ----

def banner(words, rgb):
    c = Canvas(300, 60, rgba(rgb, 235))
    c.frame(0, 0, 300, 60, 3, (255, 255, 255, 255))
    c.centred_text(150, 16, words, (255, 255, 255, 255), 4)
    return c


def digit(n):
    c = Canvas(14, 20)
    c.text(1, 3, str(n), (120, 255, 140, 255), 2)
    return c


def effect_file():
    s = Sprite("The card enchant's result: the materials flying in, the power, the level-up flash, the banners, the gains.")
    s.box("effect_dim", (0, 0, 20, 120), 800, 480)
    s.ms("BackGround", [scene("", "effect_dim", 400, 240)], play=500)
    spark = s.box("spark", (255, 240, 160, 230), 60, 84)
    for count in range(1, 5):
        tracks = []
        for n in range(count):
            x0 = 420 + n * 80
            tracks.append({"name": "", "scene": {"scene": spark, "x": x0, "y": 150},
                           "keys": [{"time": 900, "x": 106, "y": 258, "scaleX": 0.3, "scaleY": 0.3, "alpha": 0.2}]})
        s.ms("Card_%03d" % count, tracks, play=900)
    glow = s.box("power_glow", (255, 200, 80, 90), 150, 210)
    s.ms("Card_Power_new", [scene("", glow, 106, 258)], play=400)
    s.ms("Card_Power_Remove_new", [{"name": "", "scene": {"scene": glow, "x": 106, "y": 258},
                                    "keys": [{"time": 300, "x": 106, "y": 258, "alpha": 0.0, "scaleX": 1.3, "scaleY": 1.3}]}], play=300)
    s.ms("Card_FinalShow_new", [{"name": "", "scene": {"scene": s.box("final_flash", (255, 255, 255, 120), 150, 210), "x": 106, "y": 258},
                                 "keys": [{"time": 400, "x": 106, "y": 258, "alpha": 0.0}]}], play=400)
    s.ms("Gage_Levelup_new", [{"name": "", "scene": {"scene": s.box("levelup_flash", (120, 255, 140, 200), 260, 24), "x": 165, "y": 140},
                               "keys": [{"time": 300, "x": 165, "y": 140, "alpha": 0.0}]}], play=300)
    for name, words, rgb in (("Success_new", "SUCCESS", (70, 150, 90)), ("Great_new", "GREAT", (220, 120, 40)),
                             ("Excellent_new", "EXCELLENT", (200, 60, 120))):
        picture_scene = picture(s, "banner_" + name.split("_")[0].lower(), banner(words, rgb))
        s.ms(name, [{"name": "", "scene": {"scene": picture_scene, "x": 260, "y": 220},
                     "keys": [{"time": 200, "x": 260, "y": 220}, {"time": 1600, "x": 260, "y": 220}]}], play=1600)
    for n in range(10):
        picture(s, "Gage_Num_%d" % n, digit(n))
    picture(s, "Gage_Num_plus", plus_sign())
    tracks = []
    for row in range(1, 14):
        y = 330 - (row - 1) * 16
        tracks += [scene("<scene>num%d_10" % row, "Gage_Num_0", 300, y), scene("<scene>num%d_1" % row, "Gage_Num_0", 314, y),
                   scene("<scene>num%d_plus" % row, "Gage_Num_plus", 286, y)]
    s.ms("Gage_Num_new", tracks)
    s.ms("Gauge_numEffect_new", [], play=300)
    s.write("lobby_card_enchant_effect.zqspr")


def plus_sign():
    c = Canvas(14, 20)
    c.text(1, 3, "+", (120, 255, 140, 255), 2)
    return c


# ---- the card covers (spr/cover.zqspr) ----

def cover_file():
    s = Sprite("The card covers: the lock button, the enchant's target and material highlights, the double experience mark.")
    lock = s.box("cover_lock", (40, 40, 50, 220), 26, 22)
    s.box("cover_target", (255, 220, 80, 140), 112, 156)
    s.box("cover_material", (120, 220, 255, 140), 112, 156)
    frame = [bound(CARD_W, CARD_H)]
    s.ms("card_cover_lock", frame + [scene("<btn>lock", lock, CARD_W - 18, CARD_H - 40)])
    s.ms("card_cover_info_lock", frame + [scene("<btn>lock", lock, CARD_W - 18, CARD_H - 40)])
    s.ms("card_cover_enchant_target", [scene("", "cover_target", CARD_W // 2, CARD_H // 2)])
    s.ms("card_cover_enchant_material", [scene("", "cover_material", CARD_W // 2, CARD_H // 2)])
    s.ms("card_cover_swap_select", [scene("", "cover_target", CARD_W // 2, CARD_H // 2)])
    s.ms("card_cover_eft_blue", [], play=300)
    s.box("btn_lockon", (40, 40, 50, 220), 26, 22)
    s.box("btn_lockoff", (200, 60, 60, 220), 26, 22)
    for name in ("card_cover_equip_deck", "card_cover_equip_single_deck", "card_cover_enchant", "card_cover_class", "card_cover_event", "card_cover_event1", "card_cover_material",
                 "card_cover_soket", "card_cover_lock_img", "card_cover_enchant_x2", "card_cover_Nomaterials",
                 "card_cover_materials"):
        s.ms(name, [])
    s.write("cover.zqspr")


def unshown_files():
    """The card scene builds its jewel tab and reads the collection ahead; the run opens neither:
    their layouts hold nothing."""
    jewel = Sprite("The card scene's jewel tab, built with the scene; the run does not open it.")
    for name in ("jewel_list", "jewel_card_list", "target_card", "jewel_sell", "jewel_change", "jewel_bg_back1",
                 "jewel_bg_back2", "jewel_bg_back3", "jewel_UnEquip", "jewel_Equip"):
        jewel.ms(name, [])
    jewel.write("lobby_card_jewel.zqspr")
    Sprite("The collection, read ahead by the card scene; the run does not open it.").write("lobby_collection.zqspr")


# ---- the decks ----

def deck_scene():
    """The deck scene's background with its list holder and tab holder, and the two tabs' lit
    overlays (merged into spr/lobby_bg.zqspr)."""
    s = Sprite.load("lobby_bg.zqspr")
    s.ms("lobbyBg_dual_control", [scene("", "card_scene_back", 400, 199), scene("", "card_scene_floor", 400, 160),
                                  layer("<layer>list", 0, 480, 800, 0), layer("<layer>button", 0, 480, 800, 0),
                                  *button(s, "<btn>lobbyBack", "BACK", GREY, 60, 379, 90, 30, 13),
                                  *button(s, "<btn>tab_deck_single", "SINGLE", TAB_OFF, 520, 420, 104, 32, 13),
                                  *button(s, "<btn>tab_deck_dual", "DUAL", TAB_OFF, 630, 420, 104, 32, 13)])
    lit = s.box("card_tab_lit", (255, 220, 120, 255), 112, 40)
    for n, words in ((1, "SINGLE"), (2, "DUAL")):
        s.ms("tab_deck%d" % n, [scene("", lit, 410 + n * 110, 420),
                                *button(s, "<btn>tab_deck_%s" % ("single" if n == 1 else "dual"), words, TAB_ON,
                                        410 + n * 110, 420, 104, 32, 13)])
    s.write("lobby_bg.zqspr")


DECK_ROW_W, DECK_ROW_H = 250, 300


def deck_picture_parts(s, card_box, dice_at, item_y, item_x0):
    """A deck's picture: its card, dice and four lucky items, each with the button an empty one shows."""
    l, t, r, b = card_box
    s.box("deck_empty_card", (60, 66, 100, 255), r - l, t - b)
    s.box("deck_empty_small", (60, 66, 100, 255), 50, 50)
    # The empty parts' buttons first, so that a card, dice or item put in is drawn over them.
    tracks = [*button(s, "<btn>no_card", "+ CARD", (60, 66, 100, 255), (l + r) // 2, (t + b) // 2, r - l, t - b, 12),
              layer("<layer>card", l, t, r, b),
              scene("<scene>bg_dice", "deck_empty_small", dice_at[0], dice_at[1]),
              *button(s, "<btn>no_dice", "DICE", (60, 66, 100, 255), dice_at[0], dice_at[1], 50, 50, 10),
              layer("<layer>dice", dice_at[0] - 25, dice_at[1] + 25, dice_at[0] + 25, dice_at[1] - 25)]
    for n in range(1, 5):
        x = item_x0 + (n - 1) * 56
        tracks += [*button(s, "<btn>no_item%d" % n, "+", (60, 66, 100, 255), x, item_y, 50, 50, 14),
                   layer("<layer>item%d" % n, x - 25, item_y + 25, x + 25, item_y - 25)]
    return tracks


def deck_file():
    """spr/lobby_dual_control.zqspr: the deck list and its single deck rows, the deck editor with
    its deck panel, the inventory beside it and its card list, and the card's equip popup."""
    s = Sprite("The decks: the list of single decks, the editor with its deck panel, inventory and equip popup.")
    s.box("deck_list_panel", (35, 40, 70, 255), 760, 320)
    s.ms("back_list", [scene("", "deck_list_panel", 400, 226), scroll("<scroll>slot", 30, 384, 770, 70, "h"),
                       layer("<layer>deck_copy_title", 30, 400, 770, 384)])
    s.box("deck_row", (50, 56, 92, 255), DECK_ROW_W - 10, DECK_ROW_H - 10)
    s.box("deck_main_mark", (255, 200, 60, 255), 60, 20)
    row = [bound(DECK_ROW_W, DECK_ROW_H), scene("", "deck_row", DECK_ROW_W // 2, DECK_ROW_H // 2),
           text("<text>deckname", 14, DECK_ROW_H - 12, 200, DECK_ROW_H - 36, 14, "", WHITE, LEFT),
           scene("<scene>selecting", "deck_main_mark", 206, DECK_ROW_H - 24),
           text("<text>main", 176, DECK_ROW_H - 14, 236, DECK_ROW_H - 34, 11, "MAIN", INK),
           layer("<layer>selecting_eff", 0, DECK_ROW_H, DECK_ROW_W, 0)]
    row += deck_picture_parts(s, (16, 250, 116, 110), (170, 200), 70, 40)
    row += button(s, "<btn>deckedit", "EDIT", (220, 120, 40, 255), 190, 140, 80, 30, 12)
    row += button(s, "<btn>selet", "MAKE MAIN", (90, 110, 160, 255), 190, 104, 96, 26, 10)
    s.ms("slot_single", row)
    s.ms("slot_single_eft", [], play=300)
    s.ms("slot_single_open", [], play=300)
    # The editor: the deck's name, the panel on the left and the inventory on the right.
    s.box("edit_panel", (35, 40, 70, 255), 360, 320)
    s.ms("back_list_edit", [scene("", "edit_panel", 200, 226), layer("<layer>back_name", 20, 400, 380, 370),
                            layer("<layer>slot_1", 20, 370, 380, 66), layer("<layer>slot_2", 400, 400, 780, 66),
                            *button(s, "<btn>close", "DONE", TAKE, 320, 90, 90, 30, 12)])
    s.ms("back_list_edit_single", [text("<_text>deckname", 10, 28, 300, 4, 15, "", WHITE, LEFT)])
    deck_info = [text("<_text>nick", 10, 300, 340, 280, 13, "", WHITE, LEFT),
                 *button(s, "<btn>no_card", "+ CARD", (60, 66, 100, 255), 75, 180, 130, 180, 12),
                 layer("<layer>card", 10, 270, 140, 90),
                 scene("<scene>bg_dice", "deck_empty_small", 180, 240),
                 *button(s, "<btn>no_dice", "DICE", (60, 66, 100, 255), 180, 240, 50, 50, 10),
                 layer("<layer>dice", 155, 265, 205, 215)]
    for n in range(1, 5):
        deck_info.append(layer("<layer>Epuipitem%d" % n, 150, 200 - (n - 1) * 40, 350, 166 - (n - 1) * 40))
    deck_info += [layer("<layer>frame", 0, 300, 360, 0), layer("<layer>frame_effect", 0, 300, 360, 0),
                  layer("<layer>jewelInfo", 150, 170, 350, 140), layer("<layer>abilityInfo", 150, 140, 350, 100)]
    s.ms("deckInfo", deck_info)
    s.ms("single_deck_frame", [], play=300)
    # A lucky-item slot of the deck: filled, empty, or kept for the card's set.
    s.box("deck_bar", (55, 62, 100, 255), 200, 34)
    for name, control, words in (("luckyitem_bar", "<btn>slot", ""), ("luckyitem_bar_empty", "<btn>no_Item", "EMPTY SLOT"),
                                 ("luckyitem_bar_job", "<btn>no_Item_job", "SET SLOT")):
        s.ms(name, [scene(control, "deck_bar", 100, 17), layer("<_layer>itemicon", 2, 33, 34, 1),
                    text("<_text>name1", 40, 32, 196, 18, 11, "", WHITE, LEFT),
                    text("<_text>info1", 40, 17, 196, 3, 10, words, (190, 200, 230, 255), LEFT),
                    scene("<_scene>lock", "deck_bar", 100, 17)])
    s.box("inven_panel", (45, 50, 82, 255), 380, 334)
    s.ms("inven", [scene("", "inven_panel", 190, 167), layer("<layer>itemlist", 0, 290, 380, 10),
                   *button(s, "<btn>card", "CARDS", TAB_ON, 60, 314, 100, 28, 12),
                   *button(s, "<btn>Luckyitem", "LUCKY", TAB_OFF, 166, 314, 100, 28, 12),
                   *button(s, "<btn>dice", "DICE", TAB_OFF, 272, 314, 100, 28, 12)])
    s.ms("inven_card_scroll", [scroll("<scroll>item", 10, 286, 370, 20, "h"),
                               text("<text>no_luckyitem", 10, 180, 370, 140, 14, "Nothing to show", WHITE)])
    s.ms("inven_skillitem_scroll", [scroll("<scroll>item", 10, 286, 370, 20, "v"),
                                    text("<text>no_luckyitem", 10, 180, 370, 140, 14, "Nothing to show", WHITE)])
    s.ms("inven_dice_scroll", [scroll("<scroll>item", 10, 286, 370, 20, "h"),
                               text("<text>no_luckyitem", 10, 180, 370, 140, 14, "Nothing to show", WHITE)])
    # The card's popup in the editor, over the inventory it is opened from (its places are the
    # inventory's): its face, level and class, EQUIP and CANCEL.
    s.box("deck_pop_panel", PANEL, 360, 280)
    s.box("deck_pop_heading", HEADING, 360, 40)
    s.ms("card_info", [scene("", "deck_pop_panel", 190, 160), scene("", "deck_pop_heading", 190, 280),
                       text("<text>title", 10, 298, 370, 262, 15, "Put this card in the deck?", WHITE),
                       layer("<layer>card", 30, 250, 130, 110),
                       text("<text>level", 150, 240, 360, 218, 14, "", INK, LEFT),
                       text("<text>status_1", 150, 212, 360, 192, 13, "", INK, LEFT),
                       *button(s, "<btn>Epuipitem", "EQUIP", TAKE, 260, 60, 120, 34, 13),
                       *button(s, "<btn>cancel", "CANCEL", GREY, 120, 60, 120, 34, 13)])
    s.write("lobby_dual_control.zqspr")
    c = Sprite.load("lobby_card_character.zqspr")
    c.ms("cardList_Item_deck", [bound(88, 124), layer("<layer>item", 2, 122, 86, 2)])
    c.write("lobby_card_character.zqspr")


# ---- the lucky items ----

# The run's four lucky items: id, name, grade, the icon's colour and letter, its effect's kind.
LUCKY_ITEMS = ((501, "Clover charm", 3, (60, 170, 80), "C", 1), (502, "Golden dice", 1, (230, 180, 40), "D", 2),
               (503, "Toll shield", 2, (70, 120, 210), "T", 3), (504, "Lucky coin", 0, (200, 120, 60), "L", 4))
LUCKY_SLOT = 64
LUCKY_GRADE_COLOURS = GRADE_COLOURS


def lucky_icon(rgb, letter):
    c = Canvas(40, 40)
    c.disc(19.5, 19.5, 19, (30, 30, 40, 255))
    c.disc(19.5, 19.5, 16, rgba(rgb))
    c.centred_text(20, 9, letter, (255, 255, 255, 255), 3)
    return c


def lucky_frame(grade):
    c = Canvas(LUCKY_SLOT, LUCKY_SLOT, rgba(darker(LUCKY_GRADE_COLOURS[grade], 0.5)))
    c.frame(0, 0, LUCKY_SLOT, LUCKY_SLOT, 3, rgba(LUCKY_GRADE_COLOURS[grade]))
    return c


def lucky_widget():
    """spr/LuckyItem.zqspr (merged): the lucky-item slot every screen draws, its frame by grade,
    its icon, class letter and level, and the run's four icons."""
    s = Sprite.load("LuckyItem.zqspr")
    empty = Canvas(LUCKY_SLOT, LUCKY_SLOT, (55, 62, 100, 255))
    empty.frame(0, 0, LUCKY_SLOT, LUCKY_SLOT, 2, (90, 100, 150, 255))
    picture(s, "Slot_empty", empty, "lucky")
    picture(s, "Slot_", empty, "lucky")
    for g in range(GRADES):
        picture(s, "Slot_%d" % g, lucky_frame(g), "lucky")
        picture(s, "class_%d" % g, badge(GRADE_NAMES[g], darker(GRADE_COLOURS[g], 0.7), 26, 14), "lucky")
    for level in range(0, 11):
        picture(s, "level%d" % level, level_badge(level), "lucky")
    for skill, name, grade, rgb, letter, kind in LUCKY_ITEMS:
        picture(s, "lucky_%d" % skill, lucky_icon(rgb, letter), "lucky")
    tracks = [bound(LUCKY_SLOT, LUCKY_SLOT), layer("<_layer>hologram", 0, LUCKY_SLOT, LUCKY_SLOT, 0)]
    for name in ("Slot_Btn", "Slot"):
        control = "<btn>slot" if name == "Slot_Btn" else "<scene>slot"
        s.ms(name, [bound(LUCKY_SLOT, LUCKY_SLOT), scene(control, "Slot_empty", 0, 0),
                    scene("<_scene>item", "lucky_501", 12, 14),
                    scene("<_scene>class", "class_0", 36, 48),
                    layer("<_layer>hologram", 0, LUCKY_SLOT, LUCKY_SLOT, 0),
                    layer("<_layer>front", 0, LUCKY_SLOT, LUCKY_SLOT, 0)])
    # The level an item is enchanted to, in its slot's corner.
    s.ms("Slot_level", [scene("<scene>level", "level1", 4, 2)])
    s.write("LuckyItem.zqspr")


def lucky_tables():
    """The lucky items' tables: their effect kinds and groups (Data/SkillTypeList.dat, kind 0 for
    an unused effect), the items (Data/SkillUIDList.dat), the slots each card grade opens
    (Data/SkillSlotInfo.dat: every slot from grade C) and their names (Data/LuckyItemDictionary.dat)."""
    types = b"".join(struct.pack("<i4ii", kind, 0, 0, 0, 0, kind) for kind in range(0, 5))
    items = b""
    dictionary = b""
    for skill, name, grade, rgb, letter, kind in LUCKY_ITEMS:
        row = struct.pack("<i", skill) + struct.pack("<3i", kind, 10 + 5 * grade, 50) + struct.pack("<3i", 0, 0, 0)
        row += struct.pack("<iiiiii", 0, 10, 1, 5, 100, grade)
        row += fixed("", 64) + fixed("lucky_%d" % skill, 32)
        row += struct.pack("<iiiiiiiiii", kind, 0, 1, 1, 0, -1, 0, 0, 0, 0)
        row += fixed("", 16) + struct.pack("<iiii", 0, 0, 0, 0) + bytes(104)
        assert len(row) == 324, len(row)
        items += row
        entry = struct.pack("<i", skill) + fixed("lucky_name_%d" % skill, 80) + fixed("lk_info_%d" % skill, 116)
        entry += fixed("-1", 64) + fixed("", 16) + struct.pack("<iiii", 0, 1, skill, 0) + bytes(20)
        entry += fixed("", 64) + fixed("", 20) + struct.pack("<i", skill - 500)
        assert len(entry) == 404, len(entry)
        dictionary += entry
    slots = b"".join(struct.pack("<ii", 0, 1) for _ in range(4))
    for file, data in (("SkillTypeList.dat", types), ("SkillUIDList.dat", items), ("SkillSlotInfo.dat", slots),
                       ("LuckyItemDictionary.dat", dictionary)):
        with open(os.path.join(DATA, file), "wb") as f:
            f.write(data)


def fixed(words, size):
    data = words.encode()
    assert len(data) < size
    return data + bytes(size - len(data))


def lucky_scene():
    """The lucky-item scene: its tab menus (merged into spr/lobby_bg.zqspr), the equipped card's
    panel with the four slot bars, the list of owned items and its cells, the item's popup
    (spr/lobby_Luckyitem_UI.zqspr) and the card's picture (scene "start" of each pawn file)."""
    bg = Sprite.load("lobby_bg.zqspr")
    lit = bg.box("card_tab_lit", (255, 220, 120, 255), 112, 40)
    tabs = (("<btn>Luckyitem", "EQUIP"), ("<btn>Luckyenchant", "ENCHANT"), ("<btn>Luckycompose", "COMPOSE"))
    for n, menu in enumerate(("tab_Luckyitem", "tab_Luckyenchant", "tab_Luckycompose")):
        tracks = [scene("", lit, 520 + n * 110, 420)]
        for m, (control, words) in enumerate(tabs):
            tracks += button(bg, control, words, TAB_ON if m == n else TAB_OFF, 520 + m * 110, 420, 104, 32, 13)
        bg.ms(menu, tracks)
    bg.write("lobby_bg.zqspr")
    s = Sprite("The lucky-item scene: the equipped card with its four slot bars, the owned items' list, the item popup.")
    s.box("lucky_panel", (35, 40, 70, 255), 330, 336)
    s.box("lucky_card_frame", (90, 100, 150, 255), 104, 132)
    s.ms("luckyitem_main", [
        scene("", "lucky_panel", 185, 230),
        text("<text>heading", 30, 390, 330, 370, 14, "LUCKY ITEMS", WHITE, LEFT),
        scene("<scene>frame", "lucky_card_frame", 82, 296), layer("<layer>card", 34, 358, 130, 234),
        scene("<scene>Equip_Class", "cardinfo_1", 82, 220),
        text("<text>slotinfo", 140, 366, 340, 346, 12, "", WHITE, LEFT),
        *[layer("<layer>Epuipitem%d" % n, 140, 344 - (n - 1) * 66, 340, 284 - (n - 1) * 66) for n in range(1, 5)],
    ])
    for g in range(1, 7):
        s.box("cardframe_%d" % g, rgba(GRADE_COLOURS[g - 1]), 104, 132)
        s.box("cardinfo_%d" % g, rgba(darker(GRADE_COLOURS[g - 1], 0.7)), 104, 20)
    s.box("bar_back", (55, 62, 100, 255), 200, 60)
    s.box("bar_glow", (255, 230, 120, 90), 200, 60)
    for name, words in (("luckyitem_bar", ""), ("luckyitem_bar_empty", "EMPTY SLOT"), ("luckyitem_bar_job", "SET SLOT")):
        tracks = [scene("<btn>equip_slot", "bar_back", 100, 30),
                  layer("<_layer>Epuipitem", 4, 58, 60, 2), text("<_text>name", 66, 56, 196, 36, 12, "", WHITE, LEFT),
                  text("<_text>info", 66, 34, 196, 14, 10, "", (200, 210, 240, 255), LEFT),
                  scene("<_scene>lock", "bar_back", 32, 30), layer("<_layer>equip_effect", 0, 60, 200, 0)]
        if words:
            tracks.append(text("<text>empty", 66, 44, 196, 20, 12, words, (160, 170, 210, 255), LEFT))
        s.ms(name, tracks)
    s.ms("luckyitem_bar_eft", [scene("", "bar_glow", 100, 30)], play=500)
    s.ms("luckyitem_bar_effect_job", [scene("", "bar_glow", 100, 30)], play=500)
    for n in range(1, 5):
        corner_box(s, "lock_%d" % n, (30, 30, 40, 200), 56, 56)
    s.box("lucky_list_panel", (35, 40, 70, 255), 430, 336)
    s.ms("lucky_item_list", [
        scene("", "lucky_list_panel", 570, 230),
        text("<text>cardea", 364, 390, 560, 372, 13, "", WHITE, LEFT),
        scroll("<scroll>luckyitem", 362, 364, 782, 150, "v"),
        text("<text>no_luckyitem", 370, 300, 770, 260, 15, "No lucky items", WHITE),
        *button(s, "<btn>sort", "SORT", (90, 110, 160, 255), 600, 381, 56, 20, 10),
        *button(s, "<btn>sell", "SELL", (180, 90, 70, 255), 662, 381, 56, 20, 10),
        *button(s, "<btn>add", "+ SLOTS", (70, 150, 110, 255), 736, 381, 80, 20, 10),
        *button(s, "<btn>Luckyitem", "GACHA", (200, 150, 40, 255), 720, 100, 100, 30, 12),
        *button(s, "<btn>sell_luckyitem", "SELL ITEMS", (180, 90, 70, 255), 600, 100, 100, 30, 12),
        *button(s, "<btn>sell_cancel", "CANCEL", GREY, 480, 100, 90, 30, 12),
        scene("<scene>gold_back", "lucky_list_panel", 570, 230),
    ])
    s.box("lucky_row", (50, 56, 92, 255), 416, 72)
    s.ms("lucky_item_slot", [bound(420, 76), scene("", "lucky_row", 210, 38), layer("<layer>item", 8, 70, 72, 6)])
    # The other tabs' panels and the mileage bar, built with the scene; the run opens neither tab.
    for name in ("selectitem_first", "lucky_mile", "enchant", "enchant1", "enchant2", "compose_BG", "compose_BG2"):
        s.ms(name, [])
    # The item's popup: its slot, name, description and the answers.
    s.box("lucky_pop_panel", PANEL, 420, 260)
    s.box("lucky_pop_heading", HEADING, 420, 40)
    pop = [scene("", "lucky_pop_panel", 400, 240), scene("", "lucky_pop_heading", 400, 350),
           text("<_text>itemname", 200, 368, 600, 332, 17, "", WHITE),
           layer("<layer>Luckitem", 210, 320, 290, 240), layer("<_layer>Luckyitem", 210, 320, 290, 240),
           text("<text>itemstat", 300, 320, 590, 290, 13, "", INK, LEFT),
           text("<_text>iteminfo2", 300, 286, 590, 246, 12, "", INK, LEFT),
           text("<text>iteminfo_SS", 300, 244, 590, 224, 11, "", INK, LEFT)]
    for control, words, colour, x in (("<btn>ok", "EQUIP", TAKE, 400), ("<btn>ok2", "EQUIP", TAKE, 330),
                                      ("<btn>ok3", "EQUIP", TAKE, 330), ("<btn>enchant2", "ENCHANT", (220, 120, 40, 255), 470),
                                      ("<btn>enchant3", "ENCHANT", (220, 120, 40, 255), 470),
                                      ("<btn>mix2", "COMPOSE", (150, 90, 200, 255), 470), ("<btn>mix3", "COMPOSE", (150, 90, 200, 255), 470),
                                      ("<btn>cancel", "TAKE OFF", GREY, 400), ("<btn>cancel2", "TAKE OFF", GREY, 330),
                                      ("<btn>cancel3", "TAKE OFF", GREY, 330), ("<btn>enchant", "ENCHANT", (220, 120, 40, 255), 470)):
        pop += button(s, control, words, colour, x, 150, 120, 34, 13)
    pop += button(s, "<btn>close", "X", GREY, 585, 350, 30, 28, 13)
    s.ms("new_luckyitem_pop", pop)
    s.write("lobby_Luckyitem_UI.zqspr")
    # The equipped card's picture: each piece drawn large over the box it is fitted by.
    for colour in PIECES:
        p = Sprite.load("pawn_%s.zqspr" % colour)
        p.doc["multiScenes"] = [m for m in p.doc["multiScenes"] if m["name"] != "start"]
        sheet = next(i for i, sh in enumerate(p.doc["sheets"]) if p.doc["images"][sh["image"]].get("file") == "pawn_%s.png" % colour)
        p.doc["scenes"] = [x for x in p.doc["scenes"] if x["name"] != "start"] + [
            {"name": "start", "playTime": 100, "layers": [
                {"name": "<bound>", "rect": [0, 124, 96, 0], "keys": []},
                {"name": "l0", "keys": [{"time": 0, "sheet": sheet, "x": 48, "y": 4, "scaleX": 2.6, "scaleY": 2.6}]}]}]
        p.write("pawn_%s.zqspr" % colour)


def material_limit():
    """The rule options (Data/Option.dat, patched in place): option 234, the most materials one
    enchant takes."""
    path = os.path.join(DATA, "Option.dat")
    with open(path, "rb") as f:
        values = bytearray(f.read())
    values[234 * 8:235 * 8] = struct.pack("<q", MAX_MATERIALS)
    with open(path, "wb") as f:
        f.write(bytes(values))


MAX_MATERIALS = 10

# The single deck's tutorial (its clear is checked against the player's cleared list).
SINGLE_DECK_TUTORIAL = 19
TUTORIAL_ROW = 128


def deck_tutorial_row():
    """Data/tutorial.dat (patched in place): the single deck's tutorial row, an out-game guide
    whose clear the login's list tells, unlisted and without reward."""
    path = os.path.join(DATA, "tutorial.dat")
    with open(path, "rb") as f:
        rows = f.read()
    kept = b"".join(rows[i:i + TUTORIAL_ROW] for i in range(0, len(rows), TUTORIAL_ROW)
                    if struct.unpack_from("<i", rows, i)[0] != SINGLE_DECK_TUTORIAL)
    row = bytearray(TUTORIAL_ROW)
    struct.pack_into("<i", row, 0, SINGLE_DECK_TUTORIAL)
    struct.pack_into("<iiqii", row, 36, 32, -1, 0, -1, -1)
    struct.pack_into("<i", row, 92, 1)
    with open(path, "wb") as f:
        f.write(kept + bytes(row))


if __name__ == "__main__":
    lobby_button()
    card_face()
    photos()
    card_backs()
    material_limit()
    deck_tutorial_row()
    card_scene()
    character_file()
    enchant_file()
    auto_pop_file()
    gauge_file()
    effect_file()
    cover_file()
    unshown_files()
    lucky_widget()
    lucky_tables()
    lucky_scene()
    deck_scene()
    deck_file()
