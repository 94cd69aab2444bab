#!/usr/bin/env python3
"""Writes the room's chat window the run opens from the room's CHAT button (spr/ChatUI.zqspr,
written whole): the window's panel over the dimmed room, its log with the list and the empty-log
line, the input line (its field's background, the family-form buttons it hides in the room), the
input buttons (SEND, ERASE, CANCEL, REPORT), the tip strip, the four tab buttons, the log's rows
(own and other players' lines, with the sender's name, card and time), the default card, and the
chat balloon a room seat shows; and the emoticon panel the input line holds (merged into
pop_imoticon.zqspr). Texts are chat_texts.py's, which make_strings.py takes in. Run after
make_shop_content.py and before make_family_content.py (which writes pop_imoticon.zqspr whole, with
the family's own emoticon panel); run from anywhere."""
from make_community_content import (Sprite, scene, layer, scroll, text, button, INK, WHITE, PANEL, HEADING, GREY,
                                    TAB_ON, TAB_OFF, DIM, TAKE, CENTRE, LEFT, RIGHT)

CHAT_BACK = (40, 60, 90, 235)
LOG_BACK = (230, 236, 245, 255)
FIELD = (255, 255, 255, 255)
MINE = (255, 236, 150, 255)
OTHER = (210, 230, 255, 255)
CARD = (120, 160, 200, 255)
BALLOON = (255, 255, 240, 255)
SEND = (70, 150, 220, 255)
REPORT = (200, 70, 60, 255)

# The tab buttons: (scene, label).
TABS = (("chat_btn_waiting_off", "ROOM"), ("chat_btn_friend_off", "ROOM"), ("chat_btn_watch_off", "WATCH"),
        ("chat_btn_guild_off", "FAMILY"))


def window(s):
    """The panel, its heading and the log with its list and empty-log line."""
    s.box("chat_dim", DIM, 800, 480)
    s.box("chat_panel", CHAT_BACK, 600, 420)
    s.box("chat_log", LOG_BACK, 560, 270)
    s.ms("chatBody", [
        scene("", "chat_dim", 400, 240), scene("", "chat_panel", 400, 240),
        text("<text>title", 300, 446, 500, 416, 18, "CHAT", WHITE),
        scene("", "chat_log", 400, 268),
    ], play=300)
    s.ms("chat_List", [
        scroll("<scroll>chatList", 125, 400, 675, 136),
        text("<text>notalkinfo", 125, 290, 675, 250, 15, "", GREY),
    ])


def keyboard(s):
    """The input line: the tabs' places, the field's background (the field stands over it), and
    the family form's buttons (the room hides them)."""
    s.box("chat_field", FIELD, 400, 40)
    tracks = [
        layer("<layer>tab_1", 120, 440, 220, 408), layer("<layer>tab_2", 224, 440, 324, 408),
        layer("<layer>tab_3", 328, 440, 428, 408),
        scene("<scene>chat_bg", "chat_field", 320, 108),
        text("<text>chat", 130, 124, 510, 92, 15, "", INK, LEFT),
        layer("<layer>family_imoticon_btn", 530, 128, 570, 88),
        layer("<layer>connection_bg", 130, 380, 330, 140),
    ]
    for n, (control, words) in enumerate((("<btn>family_notice", "NOTICE"), ("<btn>connection_user", "ONLINE"),
                                          ("<btn>enter_game", "INVITE"), ("<btn>enter_watch", "WATCH"))):
        tracks += button(s, control, words, TAB_OFF, 470 + n * 62, 424, 58, 26, 10)
    s.ms("chat_keyboard_layer", tracks)
    s.ms("chat_family_keyboard_layer", tracks)


def input_buttons(s):
    s.ms("chat_input", [
        *button(s, "<btn>send", "SEND", SEND, 620, 108, 90, 40, 14),
        *button(s, "<btn>ok", "OK", TAKE, 620, 108, 90, 40, 14),
        *button(s, "<btn>erase", "ERASE", GREY, 250, 58, 100, 32, 12),
        *button(s, "<btn>cancle", "CANCEL", GREY, 400, 58, 100, 32, 12),
        *button(s, "<btn>112", "REPORT", REPORT, 550, 58, 100, 32, 12),
    ])
    s.box("chat_tip", (250, 220, 120, 255), 300, 22)
    s.ms("Qchat_tip", [
        scene("<scene>bg", "chat_tip", 520, 150),
        text("<_text>tip", 370, 161, 670, 139, 11, "Be kind: bad words are hidden", INK),
    ])


def tabs(s):
    for name, words in TABS:
        s.ms(name, [
            *button(s, "<btn>" + name, words, TAB_ON if name == "chat_btn_waiting_off" else TAB_OFF, 50, 16, 100, 32,
                    13),
            scene("<_scene>new", s.box("chat_new", (230, 40, 40, 255), 10, 10), 94, 28),
            # The family tab's settings button.
            *(button(s, "<_btn>setting_off", "SET", GREY, 86, 16, 26, 24, 9) if name == "chat_btn_guild_off" else []),
        ])


def rows(s):
    """A line of the log (the bubble sized to its text) and its user part: the sender's card,
    name and time beside it."""
    for name, colour in (("chat_my", MINE), ("chat_watch", OTHER), ("chat_family", OTHER), ("chat_other", OTHER)):
        s.box("chat_row_" + name, colour, 300, 34)
        s.ms(name, [scene("<scene>resize", "chat_row_" + name, 270, 24), text("<text>body", 130, 36, 410, 12, 14, "",
                                                                           INK, LEFT)])
        s.ms(name + "_enter", [
            scene("<scene>resize", "chat_row_" + name, 270, 24), text("<text>body", 130, 36, 410, 12, 14, "", INK, LEFT),
            *button(s, "<btn>enter_game", "JOIN", TAKE, 460, 24, 60, 28, 11),
            *button(s, "<btn>enter_watch", "WATCH", TAKE, 460, 24, 60, 28, 11),
        ])
    for name in ("chat_family_imoticon_my", "chat_family_imoticon"):
        s.ms(name, [scene("<scene>resize", "chat_row_chat_other", 270, 24),
                    text("<text>body", 130, 36, 410, 12, 14, "", INK, LEFT), layer("<layer>body", 420, 44, 470, 4)])
    for name in ("enterword_layer", "chat_fam_noti_layer"):
        s.box("chat_notice_row", (235, 235, 235, 255), 500, 26)
        s.ms(name, [scene("<scene>resize", "chat_notice_row", 270, 18), text("<text>body", 30, 28, 510, 8, 12, "",
                                                                               GREY)])
    for name in ("chat_my_layer", "chat_other_layer"):
        s.ms(name, [
            layer("<layer>char", 8, 48, 48, 8),
            text("<text>nickname", 56, 52, 126, 36, 12, "", INK, LEFT),
            layer("<layer>position", 128, 52, 130, 36),
            text("<text>time", 56, 30, 126, 14, 11, "", GREY, LEFT),
        ])
    s.box("chat_card", CARD, 40, 40)
    s.ms("defaultcard", [scene("", "chat_card", 0, 0),
                         text("<_text>face", -18, 8, 18, -8, 10, "ME", WHITE)], play=500)


def balloon(s):
    """The balloon a room seat shows over its player with the line."""
    s.box("chat_balloon", BALLOON, 150, 40)
    s.ms("chatbox", [
        scene("<scene>resize", "chat_balloon", 75, 20),
        text("<text>hidebody", 8, 34, 142, 6, 13, "", INK, LEFT),
        text("<text>body", 8, 34, 142, 6, 13, "", INK, LEFT),
        layer("<layer>fontlenght", 8, 34, 142, 6),
    ], play=300)


def emoticons():
    """The emoticon panel of the input line: its opener, the open and closed states and the
    emoticons' page."""
    s = Sprite.load("pop_imoticon.zqspr")
    s.box("imoticon_btn", (250, 200, 60, 255), 36, 36)
    s.box("imoticon_face", (250, 220, 90, 255), 30, 30)
    s.ms("family_imoticon_btn", [scene("<_btn>open", "imoticon_btn", 18, 18), text("<_text>open", 4, 26, 32, 10, 12, ":)", INK)])
    s.ms("family_imoticon_open", [layer("<_layer>imoticon", 0, 200, 200, 0), scene("<_btn>close", "imoticon_btn", 18, 18)])
    s.ms("family_imoticon_close", [layer("<_layer>imoticon", 0, 200, 200, 0)])
    s.ms("family_imoticon_all", [scene("<btn>imoticon_%d" % n, "imoticon_face", 20 + 36 * n, 20) for n in range(1, 5)])
    s.write("pop_imoticon.zqspr")


def chat_file():
    s = Sprite("The room's chat window: panel, log, input line, buttons, tabs, rows, the seat's balloon.")
    window(s)
    keyboard(s)
    input_buttons(s)
    tabs(s)
    rows(s)
    balloon(s)
    s.write("ChatUI.zqspr")


if __name__ == "__main__":
    chat_file()
    emoticons()
