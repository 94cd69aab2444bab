#!/usr/bin/env python3
"""Writes the lobby's friend list and its cheer-up popup: the ranking panel's list of friends
(merged into lobby_main.zqspr: the panel's scroll list and heading, the friend row with its
medals, online mark, name, score and cheer-up buttons, the cheer-up's flash) and the cheer-up
popup (spr/watch_result_ui.zqspr, written whole). Every picture is a filled rectangle with its
label as a text track. Texts are friend_texts.py's, which make_strings.py takes in. Run after
make_shop_content.py; run from anywhere."""
from make_community_content import Sprite, scene, layer, scroll, text, button, INK, WHITE, GREY, DIM, LEFT, RIGHT

ROW = (250, 246, 232, 255)
CHEER = (230, 80, 140, 255)
CHEERED = (170, 150, 160, 255)
MEDALS = ((235, 190, 40, 255), (190, 195, 205, 255), (200, 130, 70, 255))
ONLINE = (60, 190, 80, 255)
OFFLINE = (150, 150, 150, 255)
PANEL = (255, 250, 240, 255)
HEAD = (230, 80, 140, 255)


def friend_list():
    """The ranking panel's list and heading, and one friend's row: rank medal (or number),
    picture with its online mark, name, score, the cheer-up button (dimmed once sent) and the
    friend's popularity."""
    s = Sprite.load("lobby_main.zqspr")
    s.ms("InfoUI_Front", [
        text("<_text>label_friends", 300, 352, 520, 326, 16, "FRIENDS THIS WEEK", WHITE, LEFT),
        scroll("<scroll>list", 300, 322, 760, 126),
        layer("<layer>listEffect", 0, 480, 800, 0),
    ])
    s.box("friend_row", ROW, 452, 44)
    s.box("friend_photo_back", (120, 160, 200, 255), 40, 40)
    for n, rgba in enumerate(MEDALS, 1):
        s.box("rank_%d" % n, rgba, 30, 30)
    # The friend's login state at his picture's corner: logged in, out, or hidden.
    for state, rgba in (("access_on", ONLINE), ("access_off", OFFLINE), ("access_unknown", (230, 200, 60, 255))):
        s.ms(state, [scene("", s.box(state + "_dot", rgba, 12, 12), 0, 0)])
    s.ms("listbar", [
        scene("", "friend_row", 226, 24),
        scene("<scene>123", "rank_1", 26, 24),
        scene("", "friend_photo_back", 72, 24),
        layer("<layer>photo", 52, 44, 92, 4),
        layer("<layer>access_on", 84, 16, 96, 4),
        text("<text>id", 102, 44, 290, 24, 15, "", INK, LEFT),
        text("<text>score", 102, 24, 290, 4, 12, "", GREY, LEFT),
        # Each button's popularity count beside it, nested in it: shown and hidden with it.
        *button(s, "<btn>like", "CHEER UP", CHEER, 352, 24, 100, 32, 12),
        text("<_text>like", 404, 38, 446, 10, 15, "", CHEER, RIGHT),
        *button(s, "<btn>like_d", "CHEERED", CHEERED, 352, 24, 100, 32, 12),
        text("<_text>like_d", 404, 38, 446, 10, 15, "", CHEERED, RIGHT),
    ])
    # The row after the friends: the messenger invitation (or, unconnected, the messenger's sign-in).
    s.ms("listbar_invite", [
        scene("", "friend_row", 226, 24),
        text("<_text>label_invite", 12, 40, 290, 8, 14, "Invite more friends to play", GREY, LEFT),
        *button(s, "<btn>listinvite", "INVITE", (60, 110, 190, 255), 352, 24, 100, 32, 12),
        *button(s, "<btn>facebook", "CONNECT", (60, 110, 190, 255), 352, 24, 100, 32, 12),
    ])
    # The rows' opening at the lobby's entry: the friends' rows one after another, in the places
    # the list gives them (a row 44 high under the list's top), each slot's delay a script event.
    s.ms("listbar_ani_All", [layer("<_layer>list%d" % n, 300, 364 - 44 * n, 752, 320 - 44 * n) for n in range(1, 5)],
         play=500)
    for m in s.doc["multiScenes"]:
        if m["name"] == "listbar_ani_All":
            m["scripts"] = [{"time": 100 * (n - 1), "track": -1, "name": "ShowList%dDelay" % n} for n in range(1, 5)]
    # The cheer-up's flash over the row.
    s.box("cheer_flash", (255, 160, 200, 160), 452, 44)
    s.ms("listbar_watch_eft_like", [scene("", "cheer_flash", 226, 24)], play=600)
    s.write("lobby_main.zqspr")


def cheer_up_popup():
    """The cheer-up popup: the question about the friend, the bonus, the free cheer-up's button
    (or the bought one's with its price in rubies) and NO."""
    s = Sprite("The lobby's cheer-up popup of the run: the question, the bonus and its buttons.")
    s.box("dim", DIM, 800, 480)
    s.box("panel", PANEL, 420, 230)
    s.box("heading", HEAD, 420, 40)
    s.ms("pop_like", [
        scene("", "dim", 400, 240), scene("", "panel", 400, 240), scene("", "heading", 400, 335),
        text("<_text>title", 200, 352, 600, 318, 18, "CHEER UP", WHITE),
        text("<text>Q_like_01", 200, 306, 600, 278, 17, "", INK),
        text("<text>Q_like_02", 200, 276, 600, 252, 13, "", GREY),
        text("<text>point", 200, 246, 600, 222, 14, "", INK),
        *button(s, "<btn>likeBtn", "CHEER UP", CHEER, 330, 170, 150, 44, 15),
        *button(s, "<btn>likeBtn_buy", "BUY", CHEER, 330, 170, 150, 44, 15),
        text("<_text>likeBtnText_buy", 340, 186, 400, 154, 14, "", WHITE, RIGHT),
        *button(s, "<btn>noBtn", "NO", GREY, 480, 170, 110, 44, 15),
    ], play=300)
    s.write("watch_result_ui.zqspr")


if __name__ == "__main__":
    friend_list()
    cheer_up_popup()
