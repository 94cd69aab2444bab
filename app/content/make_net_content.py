#!/usr/bin/env python3
"""Writes what the client shows when its connection to the servers breaks: the disconnect notices
(spr/lobby_notice.zqspr: "server_notice1", "server_notice2" and "server_maintenance", a panel with
the title, the text and OK), the reconnect screen and its popup with their turning animation and
the low-network notice (spr/ReConnect.zqspr), the auto-play banner a reconnect into a match shows
(spr/GameBtnAuto.zqspr), and the texts of these screens (TEXTS, which
make_strings.py puts into the text table). Run from anywhere."""
from make_match_content import Sprite, track, layer
from make_lobby_content import label
from pictures import Canvas

WHITE = (255, 255, 255, 255)
DARK = (40, 40, 50, 255)
CENTRE = 1
INK = (30, 30, 40, 255)
PANEL = (235, 238, 245, 255)
BAR = (60, 90, 160, 255)
GREEN = (70, 170, 90, 255)
NIGHT = (20, 30, 60, 255)

# key: (text, size, colour, horizontal alignment), as make_strings.py takes them.
TEXTS = {
    "s1977": ("Connection lost", 18, WHITE, CENTRE),
    "s1978": ("The connection to the server was lost. Press OK to connect again.", 14, DARK, CENTRE),
    "s2001": ("Disconnected", 18, WHITE, CENTRE),
    "s2002": ("The connection to the server was closed. It will connect again.", 14, DARK, CENTRE),
    "s2120": ("Cannot connect", 18, WHITE, CENTRE),
    "s2121": ("The server cannot be reached. Please try again.", 14, DARK, CENTRE),
    "sc1096": ("The server does not answer", 18, WHITE, CENTRE),
    "sc1097": ("The game did not answer", 18, WHITE, CENTRE),
    "sc1098": ("Connection notice", 18, WHITE, CENTRE),
    "s3953": ("Connecting again, please wait", 14, WHITE, CENTRE),
    "s6020": ("An update is ready", 16, WHITE, CENTRE),
    "s6021": ("The game starts again to fetch it", 14, WHITE, CENTRE),
}

# The notice: 420 x 220 in the middle of the 800 x 480 window, its title on the top bar.
LEFT, BOTTOM, WIDTH, HEIGHT = 190, 130, 420, 220


def notices():
    s = Sprite("The disconnect notices: a panel with its title on the top bar, the text and OK.")
    c = Canvas(WIDTH, HEIGHT, PANEL)
    c.frame(0, 0, WIDTH, HEIGHT, 4, INK)
    c.rect(4, 4, WIDTH - 8, 44, BAR)
    panel = s.cut(s.picture("notice_panel.png", c), 0, 0, WIDTH, HEIGHT, (0, 0))
    s.scene("panel", [(panel, 0, 0)], play=100)
    b = Canvas(140, 44, GREEN)
    b.frame(0, 0, 140, 44, 2, INK)
    b.centred_text(70, 15, "OK", WHITE, 3)
    button = s.cut(s.picture("notice_ok.png", b), 0, 0, 140, 44, (-70, -22))
    s.scene("ok", [(button, 0, 0)], play=100)
    top = BOTTOM + HEIGHT
    for name in ("server_notice1", "server_notice2", "server_maintenance"):
        s.ms(name, [track("", "panel", LEFT, BOTTOM),
                    label("<text>notice1", (LEFT + 10, top - 8, LEFT + WIDTH - 10, top - 44), 18, colour=WHITE),
                    label("<text>notice2", (LEFT + 20, top - 60, LEFT + WIDTH - 20, BOTTOM + 70), 14, colour=DARK),
                    track("<btn>ok", "ok", LEFT + WIDTH // 2, BOTTOM + 38)])
    s.write("lobby_notice.zqspr")


def auto_play():
    """The banner along the bottom edge while the server plays for the player (after a reconnect
    into a match): any press on it takes the turn back."""
    s = Sprite("The auto-play banner: the server plays for the player until its button is pressed.")
    c = Canvas(360, 40, (240, 200, 30, 235))
    c.frame(0, 0, 360, 40, 2, INK)
    c.centred_text(180, 13, "AUTO PLAY - TAP TO PLAY", INK, 2)
    banner = s.cut(s.picture("auto_play.png", c), 0, 0, 360, 40, (-180, -20))
    s.scene("banner", [(banner, 0, 0)], play=100)
    s.ms("Auto_me", [track("<btn>auto", "banner", 0, 30)])
    s.write("GameBtnAuto.zqspr")


def reconnect():
    """The reconnect screen (the whole window, its text and the turning mark), the same as a
    popup over a screen, the mark itself, and the low-network notice at the top edge."""
    s = Sprite("The reconnect screen and popup with the turning mark, and the low-network notice.")
    s.scene("night", [(s.fill(NIGHT, 800, 480, (0, 0)), 0, 0)], play=100)
    dots = [(0, 30), (21, 21), (30, 0), (21, -21), (0, -30), (-21, -21), (-30, 0), (-21, 21)]
    layers = []
    for n, (x, y) in enumerate(dots):
        keys = []
        for step in range(8):
            alpha = 40 + 215 * ((step - n) % 8) // 7
            keys.append({"time": step * 100, "sheet": s.fill((255, 255, 255, alpha), 12, 12), "x": x, "y": y})
        layers.append(keys)
    s.scene("turning", layers, play=800)
    s.ms("ReConnectAni", [track("", "turning")], play=800)
    s.ms("ReConnect", [track("", "night"),
                       label("<text>Desc", (100, 330, 700, 300), 16, colour=WHITE),
                       label("<text>info", (100, 290, 700, 262), 14, colour=WHITE),
                       layer("<layer>Ani", (370, 230, 430, 170))])
    s.scene("strip", [(s.fill((200, 60, 40, 220), 300, 30), 0, 0)], play=100)
    s.ms("LowNetwork_Ani", [track("", "strip", 400, 460)], play=100)
    s.write("ReConnect.zqspr")


if __name__ == "__main__":
    notices()
    reconnect()
    auto_play()
