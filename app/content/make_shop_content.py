#!/usr/bin/env python3
"""Writes the item shop the run opens from the lobby's SHOP button and the card pack it buys
there: the lobby's button (merged into lobby_main.zqspr); the shop's frame, its list layers, its
six tab rows, the sale countdown, the family ring counter and the sort menu (merged into
lobby_bg.zqspr); the shop's sub tabs, its button row, the card pack banner, the card pack slot
and the currencies' marks (spr/lobby_shop.zqspr, written whole); the purchase popup (merged into
lobby_pop.zqspr); the card pack opening with its closed pack, opening burst, result bar and the
reveal's effects (spr/lobby_cardbuy.zqspr, written whole); and the card faces the opening shows,
merged into largeCardBg.zqspr only where that file lacks a scene of the name (the card screens
draw their own); and the mailbox's gift box, its opening and the popup that receives its item
(the box's kind in Data/BoxTypeInfo.dat, its pictures merged into Store_Goods.zqspr). Texts are shop_texts.py's, which make_strings.py takes in. Every picture is a
filled rectangle with its label as a text track. Run after make_mission_content.py; run from
anywhere."""
import os
import struct

from make_community_content import (Sprite, scene, layer, scroll, text, button, INK, WHITE, PANEL, HEADING, GREY,
                                    TAB_ON, TAB_OFF, DIM, TAKE, CENTRE, LEFT, RIGHT, HERE)
from make_card_content import CARD_W, CARD_H
from make_match_content import SEATS
from pictures import Canvas

SHOP_BACK = (40, 90, 120, 255)
SHOP_HEAD = (230, 160, 40, 255)
SLOT = (255, 248, 225, 255)
PACK = (150, 60, 170, 255)
PACK_GLOW = (250, 220, 90, 255)
GOLD = (240, 190, 40, 255)
CARD_EDGE = ((150, 150, 150, 255), (90, 160, 90, 255), (70, 120, 210, 255), (170, 80, 200, 255),
             (230, 160, 30, 255), (220, 60, 60, 255))
CARD_FACE = (250, 245, 230, 255)
GRADES = ("C", "B", "A", "A+", "S", "S+")
BOX_RED = (210, 50, 60, 255)
# The mailbox's gift box kind (a boxed item's mail names it).
GIFT_BOX = 1
DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "Data")


def fixed(words, size):
    data = words.encode()
    return data + b"\0" * (size - len(data))

# The shop's six main tabs: (tab row scene, button, label), in the order of the main tab numbers.
TABS = (("tab_shopmain", "<btn>pack", "CARD PACKS"), ("tab_shopdia", "<btn>goods", "GOODS"),
        ("tab_shoppackage", "<btn>Compose", "PACKAGES"), ("tab_shopstone", "<btn>piece", "PIECES"),
        ("tab_shoplimitedsale", "<btn>LimitedSale", "SALE"), ("tab_family", "<btn>family", "FAMILY"))
MARKS = ("<_scene>pack", "<_scene>goods", "<_scene>Compose", "<_scene>piece", "<_scene>LimitedSale",
         "<_scene>family")


def lobby_button():
    """The lobby's SHOP button, at the top right under the information bar."""
    s = Sprite.load("lobby_main.zqspr")
    s.ms("lobby_menu_right", button(s, "<btn>Shop", "SHOP", SHOP_HEAD, 740, 400, 96, 40, 15))
    s.write("lobby_main.zqspr")


def frame():
    """The shop over the lobby: its frame (the heading, the way back, the countdown's and the
    piece page's places, the line under the tabs), the list layers (two rows of slots in a
    horizontal scroll, one row, the family's list), the six tab rows (each with its own tab
    lit), the sale countdown, the family ring counter and the sort menu."""
    s = Sprite.load("lobby_bg.zqspr")
    s.box("shop_back", SHOP_BACK, 800, 480)
    s.box("shop_head", SHOP_HEAD, 800, 56)
    s.box("shop_line", (250, 230, 170, 255), 760, 4)
    s.ms("shop_bg1", [
        scene("", "shop_back", 400, 240), scene("", "shop_head", 400, 452),
        text("<text>title", 200, 476, 600, 428, 24, "ITEM SHOP", WHITE),
        *button(s, "<btn>lobbyBack", "BACK", GREY, 60, 452, 96, 40, 15),
        layer("<layer>Limited_time", 560, 470, 780, 434),
        layer("<layer>piecelayer", 20, 350, 780, 40),
        scene("<scene>line", "shop_line", 400, 352),
        scene("<scene>league", "shop_line", 400, 20),
    ])
    s.ms("shop_scroll", [scroll("<scroll>scroll_layer", 20, 330, 780, 70, "h"),
                         layer("<layer>centerlayer", 20, 330, 780, 70)])
    s.ms("shop_scroll2", [scroll("<scroll>scroll_layer", 20, 330, 780, 70, "h")])
    s.ms("shop_scroll_family", [scroll("<scroll>scroll_layer", 20, 330, 780, 70, "h"),
                                scroll("<scroll>scroll_layer_list", 20, 300, 780, 70, "h")])
    for n, (name, _, _) in enumerate(TABS):
        tracks = []
        for m, (_, control, words) in enumerate(TABS):
            cx = 90 + m * 124
            tracks += button(s, control, words, TAB_ON if m == n else TAB_OFF, cx, 388, 118, 36, 13)
            tracks.append(scene(MARKS[m], s.box("tab_new", (255, 230, 60, 255), 10, 10), cx + 52, 402))
        s.ms(name, tracks)
    s.box("timer_back", (60, 40, 40, 230), 200, 30)
    s.ms("Limited_time", [scene("", "timer_back", 100, 15), text("<_text>time", 0, 30, 200, 0, 14, "", WHITE)])
    s.box("ring_back", (80, 60, 120, 255), 150, 30)
    s.ms("shop_bg_family", [scene("<scene>family", "ring_back", 700, 352),
                            text("<_text>family", 630, 367, 770, 337, 14, "", WHITE)])
    # The family tab's furniture sort: the closed menu's button (and its open state), the list of
    # orders (newest, price) and kinds (all, stands, sofas, tea tables, drawers).
    s.box("sort_back", (70, 70, 90, 255), 150, 220)
    s.ms("shop_sorting", [*button(s, "<btn>list_close", "SORT", GREY, 700, 330, 120, 30, 13),
                          *button(s, "<btn>list_open", "SORT", TAB_ON, 700, 330, 120, 30, 13),
                          layer("<layer>shop_sorting_tab", 625, 315, 775, 95)])
    sorts = [scene("", "sort_back", 700, 205)]
    for n, (control, words) in enumerate((("<btn>new", "NEWEST"), ("<btn>price", "PRICE"), ("<btn>all", "ALL"),
                                          ("<btn>stand", "STANDS"), ("<btn>sofa", "SOFAS"),
                                          ("<btn>tea_table", "TEA TABLES"), ("<btn>drawer", "DRAWERS"))):
        sorts += button(s, control, words, TAB_OFF, 700, 296 - n * 30, 140, 26, 12)
    s.ms("shop_sorting_tab", sorts)
    # The piece page's four backgrounds (one a piece tab): its mission and category lists and the
    # event's place, inside the frame's piece layer.
    for n, rgba in enumerate(((60, 110, 140, 255), (70, 100, 150, 255), (80, 90, 150, 255), (90, 80, 140, 255)), 1):
        s.ms("piece_bg_%02d" % n, [scene("", s.box("piece_back_%d" % n, rgba, 760, 250), 400, 175),
                                   scroll("<scroll>scroll_layer_mission", 30, 290, 390, 60),
                                   scroll("<scroll>scroll_layer_category", 410, 290, 770, 60),
                                   layer("<layer>event_normal", 30, 290, 770, 60)])
    s.write("lobby_bg.zqspr")


def shop_file():
    """spr/lobby_shop.zqspr: the sub tabs of the card packs and the goods, the button row (books,
    coupon, the hidden shop not open yet), the empty package notice, the card pack banner, the
    card pack slot with its picture, the currencies' marks and the slot's effects."""
    s = Sprite("The item shop of the run: sub tabs, buttons, the card pack banner and slot, the currency marks.")
    s.ms("btn_carditem", [
        *button(s, "<btn>charactercard", "CHARACTER CARDS", (60, 150, 200, 255), 180, 340, 220, 34, 13),
        scene("<_scene>charactercard", s.box("sub_new", (255, 230, 60, 255), 10, 10), 284, 352),
        *button(s, "<btn>luckyitem", "LUCKY ITEMS", (60, 150, 200, 255), 410, 340, 220, 34, 13),
        scene("<_scene>luckyitem", "sub_new", 514, 352),
        *button(s, "<btn>probability", "ODDS", GREY, 720, 340, 80, 30, 12),
    ])
    s.ms("btn_diacoin", [
        *button(s, "<btn>dia", "RUBIES", (60, 150, 200, 255), 160, 340, 150, 34, 13),
        scene("<_scene>dia", "sub_new", 230, 352),
        *button(s, "<btn>gold", "GOLD", (60, 150, 200, 255), 320, 340, 150, 34, 13),
        *button(s, "<btn>clover", "CLOVERS", (60, 150, 200, 255), 480, 340, 150, 34, 13),
    ])
    s.ms("NoPackage", [text("<text>info", 100, 220, 700, 180, 18, "No packages on sale", WHITE)])
    s.ms("btn_couponbook", [
        *button(s, "<btn>books", "CARD BOOK", (90, 130, 70, 255), 90, 34, 140, 40, 13),
        *button(s, "<btn>coupon", "COUPON", (90, 130, 70, 255), 240, 34, 140, 40, 13),
        *button(s, "<btn>hiddenShop", "HIDDEN SHOP", (150, 60, 170, 255), 700, 34, 150, 40, 13),
        *button(s, "<btn>hiddenShop_dim", "HIDDEN SHOP", (120, 110, 130, 255), 700, 34, 150, 40, 13),
        scene("<scene>hiddenShop_tag", s.box("hidden_tag", (255, 230, 60, 255), 12, 12), 770, 50),
        scene("<scene>vipinfobg", s.box("vip_back", (60, 60, 80, 255), 150, 30), 420, 34),
        layer("<layer>event_banner", 320, 60, 520, 10),
    ])
    # The card pack tab's banner before the slots: the collection book's call.
    s.box("banner_back", (200, 80, 60, 255), 200, 250)
    s.ms("banner_character", [
        scene("<btn>banner", "banner_back", 100, 125),
        text("<_text>banner1", 10, 200, 190, 160, 16, "COLLECT", WHITE),
        text("<_text>banner2", 10, 160, 190, 120, 16, "EVERY CARD", WHITE),
    ])
    # The card pack slot (one of two rows): the pack's picture, its name and description, the
    # price with the currency's mark, and the badges the events show.
    s.box("slot_back", SLOT, 250, 125)
    s.box("slot_icon_back", (235, 220, 250, 255), 84, 104)
    s.ms("slotShop_cardpack", [
        scene("<btn>slotShop", "slot_back", 125, 63),
        scene("<_scene>iconBack", "slot_icon_back", 50, 63),
        layer("<_layer>ItemIcon", 10, 113, 90, 13),
        text("<_text>itemName", 96, 120, 246, 92, 15, "", INK, LEFT),
        text("<_text>itemDesc", 96, 92, 246, 48, 11, "", GREY, LEFT),
        scene("<_scene>icon", "mark_MONEY", 112, 28),
        text("<_text>itemPrice", 126, 42, 246, 14, 16, "", INK, LEFT),
        text("<_text>itemPrice2", 126, 42, 246, 14, 16, "", INK, LEFT),
        scene("<_scene>badge", s.box("badge_back", (220, 40, 60, 255), 60, 22), 210, 112),
        text("<_text>badgeInfor", 180, 123, 240, 101, 11, "", WHITE),
        layer("<_layer>mileage", 200, 60, 246, 20),
    ])
    # The currencies' marks beside a price (a slot's "<_scene>icon" takes these by name).
    for name, rgba in (("MONEY", GOLD), ("COIN_SMALL", (210, 40, 80, 255)), ("HEART", (60, 180, 70, 255)),
                       ("DUST", (150, 150, 170, 255)), ("ring", (120, 80, 180, 255)), ("star", (250, 210, 40, 255))):
        s.ms(name, [scene("", s.box("mark_" + name, rgba, 20, 20), 0, 0)])
    s.box("limit_eft", (255, 240, 150, 120), 250, 125)
    s.ms("slotShop_limit_eft", [scene("", "limit_eft", 125, 63)], play=600)
    s.ms("slotShop_goods_eft", [scene("", "limit_eft", 125, 63)], play=600)
    s.ms("probability", [scene("", s.box("odds_back", PANEL, 500, 300), 400, 240),
                         *button(s, "<btn>close", "X", GREY, 630, 370, 36, 32, 16)])
    # The piece page's tab bar: its three tabs (lit, dimmed, with their new marks), the empty
    # page's notice, the chosen piece's name, count, gauge and effects' places, GO and CANCEL.
    bar = []
    for n, (control, words) in enumerate((("beginner", "BEGINNER"), ("piece_item", "ITEMS"), ("piece_event", "EVENT"))):
        cx = 120 + n * 150
        bar += button(s, "<btn>" + control, words, TAB_ON, cx, 330, 140, 30, 12)
        bar.append(scene("<scene>%s_d" % control, s.box("piece_tab_off", (110, 110, 120, 255), 140, 30), cx, 330))
    for n, mark in enumerate(("<_scene>begin_new", "<_scene>item_new", "<_scene>even_new")):
        bar.append(scene(mark, s.box("piece_new", (255, 230, 60, 255), 10, 10), 180 + n * 150, 342))
    bar += [scene("<scene>piece_bg_non", s.box("piece_none", PANEL, 300, 80), 400, 175),
            text("<text>none_text", 260, 190, 540, 160, 13, "", INK),
            text("<text>item_name", 560, 300, 760, 280, 13, "", WHITE),
            text("<text>num", 560, 276, 760, 256, 13, "", WHITE),
            layer("<layer>item", 560, 250, 660, 150), layer("<layer>gauge", 560, 140, 760, 120),
            layer("<layer>fx_piece_1", 560, 250, 660, 150), layer("<layer>fx_piece_front", 560, 250, 660, 150),
            layer("<layer>fx_piece_back", 560, 250, 660, 150),
            *button(s, "<btn>go", "GO", TAB_ON, 700, 80, 100, 34, 13),
            *button(s, "<btn>poke_cancel", "CANCEL", GREY, 590, 80, 100, 34, 13)]
    s.ms("btn_piece", bar)
    s.write("lobby_shop.zqspr")


def pack_picture():
    """The card pack's picture among the store goods (the shop's slot and the purchase popup take
    an item's picture from there): a violet pack with a gold band."""
    s = Sprite.load("Store_Goods.zqspr")
    s.box("pack_face", PACK, 76, 100)
    s.box("pack_band", PACK_GLOW, 76, 16)
    s.ms("cardpack_icon", [scene("", "pack_face", 0, 0), scene("", "pack_band", 0, 12)], play=100)
    s.write("Store_Goods.zqspr")


def card_goods():
    """Each character card's picture among the store goods, named "card_<colour>" by the patch's
    item table (app/run/BootRun.cpp), and the one a reward shows ("card_<colour>_gift", fitted by
    its "<bound>"): a card edged in its character's colour with the character's piece on it, a
    head over a body."""
    s = Sprite.load("Store_Goods.zqspr")
    s.box("card_goods_face", CARD_FACE, 56, 80)
    for colour, rgba in SEATS:
        edge = s.box("card_goods_edge_%s" % colour, rgba, 64, 88)
        head = s.box("card_goods_head_%s" % colour, rgba, 20, 20)
        body = s.box("card_goods_body_%s" % colour, rgba, 34, 30)
        tracks = [scene("", edge, 0, 0), scene("", "card_goods_face", 0, 0), scene("", head, 0, 16),
                  scene("", body, 0, -16)]
        s.ms("card_%s" % colour, tracks, play=100)
        s.ms("card_%s_gift" % colour, tracks + [
            {"name": "<bound>", "kind": "script", "script": {"text": "<bound>", "rect": [-32, 44, 32, -44]}}],
             play=100)
    s.write("Store_Goods.zqspr")


def buy_popup():
    """The purchase popup (kind 1): the title made of the item's name, the question, the item's
    picture and name, the price on the BUY button with the currency's mark, and the close."""
    s = Sprite.load("lobby_pop.zqspr")
    s.box("buy_dim", DIM, 800, 480)
    s.box("buy_panel", PANEL, 420, 280)
    s.box("buy_head", HEADING, 420, 46)
    s.box("buy_picture", (235, 220, 250, 255), 110, 130)
    s.box("icon_Money", GOLD, 22, 22)
    s.box("icon_zam", (210, 40, 80, 255), 22, 22)
    s.box("icon_social", (60, 180, 70, 255), 22, 22)
    s.box("icon_Dust", (150, 150, 170, 255), 22, 22)
    s.box("icon_ring", (120, 80, 180, 255), 22, 22)
    s.box("icon_star", (250, 210, 40, 255), 22, 22)
    s.ms("shopBuy", [
        scene("", "buy_dim", 400, 240), scene("", "buy_panel", 400, 240), scene("", "buy_head", 400, 357),
        text("<text>popTitle", 200, 378, 600, 336, 18, "BUY %s", WHITE),
        scene("", "buy_picture", 280, 240),
        layer("<layer>dia", 230, 300, 330, 180),
        text("<text>dia", 220, 172, 340, 150, 13, "", INK),
        text("<text>popInfor", 350, 300, 590, 210, 15, "", INK),
        scene("<scene>closeevent", s.box("buy_note", (245, 235, 210, 255), 230, 24), 470, 180),
        text("<_text>closeevent", 355, 192, 585, 168, 12, "No event bonus now", GREY),
        *button(s, "<btn>okBtn", "", TAKE, 470, 130, 170, 48, 15),
        scene("<_scene>icon_", "icon_Money", 420, 130),
        text("<text>popBtnText", 436, 148, 550, 112, 18, "", WHITE, LEFT),
        *button(s, "<btn>closeBtn", "X", GREY, 590, 357, 36, 32, 16),
        scene("<scene>badge", s.box("buy_badge", (220, 40, 60, 255), 60, 22), 320, 300),
        text("<_text>badgeInfor", 290, 311, 350, 289, 11, "", WHITE),
    ], play=300)
    s.write("lobby_pop.zqspr")


def card_pack():
    """spr/lobby_cardbuy.zqspr: the opening's frame, the closed three-card pack (its OPEN button)
    and its opening burst, the reveal's burst and good-card glow under each card, and the result
    bar (OK, the card inventory, the face and back turns, the purchase line)."""
    s = Sprite("The card pack opening of the run: the closed pack, its burst, the reveal's effects, the result bar.")
    s.box("base_dim", (10, 10, 30, 255), 800, 480)
    s.ms("BaseBound", [scene("", "base_dim", 400, 240),
                       text("<text>title", 200, 470, 600, 430, 22, "CARD PACK", WHITE)], play=300)
    s.box("closed_pack", PACK, 200, 270)
    s.box("closed_band", PACK_GLOW, 200, 30)
    s.ms("BtnCard_3Rare", [
        scene("<btn>open", "closed_pack", 400, 250),
        scene("<_scene>band", "closed_band", 400, 270),
        text("<_text>open", 300, 200, 500, 160, 18, "TAP TO OPEN", WHITE),
        text("<_text>count", 300, 290, 500, 250, 22, "3 CARDS", INK),
    ])
    # The pack bursting open: a light that grows over the pack.
    burst = s.sheet((255, 240, 170, 230), 240, 300)
    s.doc["scenes"] = [x for x in s.doc["scenes"] if x["name"] != "pack_burst"] + [{
        "name": "pack_burst", "playTime": 600, "layers": [{"name": "light", "keys": [
            {"time": 0, "sheet": burst, "x": 0, "y": 0, "scaleX": 0.3, "scaleY": 0.3},
            {"time": 600, "sheet": burst, "x": 0, "y": 0, "scaleX": 1.4, "scaleY": 1.4}]}]}]
    s.ms("CardBuy_3Rare", [scene("", "pack_burst", 400, 250)], play=600)
    s.ms("AniCard_3Rare", [scene("", s.box("rare_glow", (255, 240, 150, 90), 200, 270), 0, 0)], play=500)
    # Under each revealed card (its place is the card face's lower left corner, the face
    # CARD_W by CARD_H points): a glow framing a card above grade C, 15 points beyond its edge,
    # and the burst as it turns over, both centred on the face.
    middle_x, middle_y = CARD_W // 2, CARD_H // 2
    glow = Canvas(CARD_W + 30, CARD_H + 30)
    glow.frame(0, 0, CARD_W + 30, CARD_H + 30, 8, (255, 230, 120, 220))
    picture_scene(s, "good_glow", glow, "cardbuy_good_glow.png", play=800)
    s.ms("CardBuy_ResultGood_Loop", [scene("", "good_glow", middle_x, middle_y)], play=800)
    s.ms("CardBuy_Result", [scene("", s.box("card_burst", (255, 250, 220, 200), CARD_W + 20, CARD_H + 20,
                                            x=middle_x, y=middle_y), 0, 0)], play=300)
    s.box("bar_back", (30, 30, 60, 255), 800, 80)
    s.ms("ResultUI_5", [
        scene("", "bar_back", 400, 40),
        text("<text>cardPurchases", 20, 120, 780, 86, 16, "3 new cards joined your collection", WHITE),
        *button(s, "<btn>Receive", "OK", TAKE, 400, 40, 160, 48, 16),
        *button(s, "<btn>Cardinven", "MY CARDS", (60, 150, 200, 255), 600, 40, 160, 48, 15),
        *button(s, "<btn>cardfront", "FACES", GREY, 140, 40, 120, 40, 14),
        *button(s, "<btn>cardback", "TURN OVER", GREY, 140, 40, 120, 40, 14),
        *button(s, "<btn>again", "AGAIN", SHOP_HEAD, 720, 40, 120, 40, 14),
        scene("<_scene>gold", s.box("again_gold", GOLD, 16, 16), 680, 40),
        scene("<_scene>dia", s.box("again_dia", (210, 40, 80, 255), 16, 16), 680, 40),
        text("<_text>rebuy", 690, 52, 780, 28, 12, "", WHITE, LEFT),
    ])
    s.write("lobby_cardbuy.zqspr")


def picture_scene(s, name, canvas, file, play=100):
    """A scene of one PNG picture (written beside the sprite files), centred on its place, shown
    for play milliseconds (as long as the multi-scene that plays it)."""
    canvas.write(os.path.join(HERE, file))
    image = {"file": file}
    images = s.doc["images"]
    if image not in images:
        images.append(image)
    sheet = {"image": images.index(image), "rect": [0, 0, canvas.width, canvas.height],
             "offset": [-(canvas.width // 2), -(canvas.height // 2)]}
    if sheet not in s.doc["sheets"]:
        s.doc["sheets"].append(sheet)
    s.doc["scenes"] = [x for x in s.doc["scenes"] if x["name"] != name] + [{
        "name": name, "playTime": play,
        "layers": [{"name": "face", "keys": [{"time": 0, "sheet": s.doc["sheets"].index(sheet), "x": 0, "y": 0}]}]}]
    return name


def card_picture(grade):
    """A card's face of a grade: the grade's colour around a cream field with the grade's letters."""
    c = Canvas(180, 240, CARD_EDGE[grade])
    c.rect(10, 10, 160, 220, CARD_FACE)
    c.rect(10, 10, 160, 36, CARD_EDGE[grade])
    c.centred_text(90, 22, "GRADE", WHITE, 2)
    c.centred_text(90, 92, GRADES[grade], CARD_EDGE[grade], 8)
    return c


def card_back_picture():
    c = Canvas(180, 240, (70, 40, 110, 255))
    c.frame(6, 6, 168, 228, 4, PACK_GLOW)
    c.disc(90, 120, 40, PACK_GLOW)
    c.centred_text(90, 113, "CARD", (70, 40, 110, 255), 2)
    return c


def card_faces():
    """The card faces the opening reveals, each (and each picture) only where largeCardBg.zqspr
    has none of that name: the face's touch area (as a button and as a plain picture), its look in the grade's
    colour with the grade's letters, the grade line, the name plate and the card's back."""
    s = Sprite.load("largeCardBg.zqspr")
    have = {m["name"] for m in s.doc["multiScenes"]}

    def add(name, tracks, play=None):
        if name not in have:
            s.ms(name, tracks, play)

    # The face takes the touches; the edge layer under it draws the card.
    s.box("card_touch", (0, 0, 0, 0), 180, 240)
    add("btnCardBg", [scene("<btn>bg", "card_touch", 100, 130), layer("<layer>bg", 10, 250, 190, 10),
                      layer("<layer>cardbg", 20, 230, 180, 60)])
    add("cardBg", [scene("<scene>bg", "card_touch", 100, 130), layer("<layer>bg", 10, 250, 190, 10),
                   layer("<layer>cardbg", 20, 230, 180, 60)])
    pictures = {entry["name"] for entry in s.doc["scenes"]}
    for n in range(len(GRADES)):
        if "bg%d" % (n + 1) not in pictures:
            picture_scene(s, "bg%d" % (n + 1), card_picture(n), "card_face_%d.png" % (n + 1))
    add("back", [scene("<scene>back", "bg1", 100, 130)])
    s.box("line_none", (0, 0, 0, 0), 4, 4)
    add("lineBg", [scene("<scene>lingBg", "line_none", 100, 30)])
    s.box("name_plate", (60, 50, 70, 230), 160, 30)
    add("nameClass", [scene("", "name_plate", 100, 44), text("<text>name", 20, 59, 180, 29, 14, "", WHITE)])
    if "card_back" not in pictures:
        picture_scene(s, "card_back", card_back_picture(), "card_back.png")
    add("popCardInfor", [scene("<btn>bg", "card_back", 100, 130),
                         scene("<scene>SclassBG", "line_none", 100, 130)])
    s.write("largeCardBg.zqspr")


def gift_box():
    """The mailbox's gift box: its kind's row (Data/BoxTypeInfo.dat: the box's picture and its
    opening), the box on a gift row and its opening over the mailbox (the lid flies off, the
    light bursts out; Store_Goods.zqspr), and the popup that receives the boxed item (merged into
    lobby_pop.zqspr)."""
    with open(os.path.join(DATA, "BoxTypeInfo.dat"), "wb") as out:
        out.write(struct.pack("<i", GIFT_BOX) + fixed("giftbox", 64) + fixed("giftbox_open", 64))
    s = Sprite.load("Store_Goods.zqspr")
    s.box("box_body", BOX_RED, 60, 44)
    s.box("box_lid", BOX_RED, 70, 16)
    s.box("box_ribbon", PACK_GLOW, 12, 44)
    s.box("box_lid_ribbon", PACK_GLOW, 12, 16)
    s.ms("giftbox_gift", [scene("", "box_body", 0, -8), scene("", "box_ribbon", 0, -8), scene("", "box_lid", 0, 22),
                          scene("", "box_lid_ribbon", 0, 22),
                          {"name": "<bound>", "kind": "script", "script": {"text": "<bound>", "rect": [-40, 40, 40, -40]}}],
         play=100)
    # The opening: a large box in the middle of the screen, its lid rising and turning away, the
    # light growing out of it.
    body = s.sheet(BOX_RED, 180, 130)
    ribbon = s.sheet(PACK_GLOW, 30, 130)
    lid = s.sheet(BOX_RED, 210, 44)
    lid_ribbon = s.sheet(PACK_GLOW, 30, 44)
    light = s.sheet((255, 245, 190, 230), 160, 160)

    def keys(sheet, frames):
        return [dict({"time": t, "sheet": sheet}, **k) for t, k in frames]

    lid_path = [(0, {"x": 0, "y": 87}), (600, {"x": 0, "y": 87}), (1200, {"x": 60, "y": 200, "rotation": 30}),
                (2000, {"x": 120, "y": 260, "rotation": 40})]
    s.doc["scenes"] = [x for x in s.doc["scenes"] if x["name"] != "giftbox_opening"] + [{
        "name": "giftbox_opening", "playTime": 2000, "layers": [
            {"name": "light", "keys": keys(light, [(0, {"x": 0, "y": 60, "scaleX": 0.1, "scaleY": 0.1}),
                                                   (700, {"x": 0, "y": 60, "scaleX": 0.1, "scaleY": 0.1}),
                                                   (2000, {"x": 0, "y": 110, "scaleX": 2.0, "scaleY": 1.6})])},
            {"name": "body", "keys": keys(body, [(0, {"x": 0, "y": 0})])},
            {"name": "ribbon", "keys": keys(ribbon, [(0, {"x": 0, "y": 0})])},
            {"name": "lid", "keys": keys(lid, lid_path)},
            {"name": "lidRibbon", "keys": keys(lid_ribbon, lid_path)}]}]
    s.ms("giftbox_open", [scene("", "giftbox_opening", 400, 200)], play=2000)
    s.box("open_dim", (0, 0, 0, 120), 800, 480)
    s.ms("ItemOpen_Bound", [scene("", "open_dim", 400, 240),
                            text("<text>title", 200, 132, 600, 96, 22, "A GIFT BOX!", WHITE)], play=100)
    s.write("Store_Goods.zqspr")

    p = Sprite.load("lobby_pop.zqspr")
    p.box("accept_photo", (120, 160, 200, 255), 70, 70)
    p.ms("shopGiftAccept", [
        scene("", "buy_dim", 400, 240), scene("", "buy_panel", 400, 240), scene("", "buy_head", 400, 357),
        text("<text>popTitle", 200, 378, 600, 336, 18, "A GIFT FOR YOU", WHITE),
        scene("", "accept_photo", 280, 260), layer("<layer>userPhoto", 245, 295, 315, 225),
        text("<text>popInfor_1", 340, 300, 590, 270, 14, "From", GREY, LEFT),
        text("<text>popInfor_2", 340, 275, 590, 245, 16, "", INK, LEFT),
        text("<text>popInfor_3", 220, 210, 590, 170, 16, "", INK),
        *button(p, "<btn>okBtn", "TAKE", TAKE, 400, 130, 170, 48, 16),
        *button(p, "<btn>closeBtn", "X", GREY, 590, 357, 36, 32, 16),
    ], play=300)
    p.write("lobby_pop.zqspr")


if __name__ == "__main__":
    lobby_button()
    pack_picture()
    frame()
    shop_file()
    buy_popup()
    card_pack()
    card_faces()
    gift_box()
    card_goods()
