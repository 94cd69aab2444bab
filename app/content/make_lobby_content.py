#!/usr/bin/env python3
"""Writes what the lobby's screens after the match show: the week's attendance popup with its
rewards and stamps (spr/pop_daily_bonus.zqspr), the currencies' pictures of the store goods
(spr/Store_Goods.zqspr, which the rewards and the mail's gifts show), the reward group they are drawn from
(Data/AttendanceReward.dat; the icon rows are make_tables.py's), and the texts of these screens (TEXTS,
which make_strings.py puts into the text table). Run from anywhere."""
import os
import struct

from make_match_content import Sprite, track, text, layer, bound, INK, PAPER
from make_tables import CURRENCY_ICONS, CURRENCY_COIN, CURRENCY_SOCIAL, CURRENCY_GOLD
from pictures import Canvas

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, "Data")

WHITE = (255, 255, 255, 255)
DARK = (40, 40, 50, 255)
CENTRE, LEFT = 1, 0
GREEN = (70, 170, 90, 255)
CREAM = (250, 235, 190, 255)

# key: (text, size, colour, horizontal alignment), as make_strings.py takes them.
TEXTS = {
    "s3951": ("%d days until the count starts again", 14, DARK, CENTRE),
    "s3952": ("Starts again on %d/%d", 12, DARK, CENTRE),
}

# The currencies' goods pictures, by the icon table's rows (make_tables.py): its letter and the
# colour of its coin.
COLOURS = {CURRENCY_COIN: ("R", (210, 40, 80, 255)), CURRENCY_SOCIAL: ("C", (60, 180, 70, 255)),
           CURRENCY_GOLD: ("G", (240, 190, 40, 255))}
# The piles a currency's picture name takes (cUtil::getCurrencyPileSize: 1 to 6).
PILES = range(1, 7)

# The week's attendance, reward group 1: a reward for each of seven counts (kind, amount).
ATTEND_GROUP = 1
ATTEND_REWARDS = ((CURRENCY_GOLD, 1000), (CURRENCY_GOLD, 2000), (CURRENCY_COIN, 5), (CURRENCY_GOLD, 3000),
                  (CURRENCY_GOLD, 4000), (CURRENCY_COIN, 10), (CURRENCY_GOLD, 10000))


def label(name, rect, size=14, words="", colour=INK, centred=True):
    """A text track drawn in ink (or colour), centred in its box unless told otherwise."""
    t = text(name, rect, size, words)
    t["textData"].update({"color": list(colour), "align": 0 if centred else 1})
    return t


def fixed(words, size):
    data = words.encode()
    return data + b"\0" * (size - len(data))


def attendance_rewards():
    """Data/AttendanceReward.dat: index, group, count, currency kind and amount, resource (16),
    item, lucky item, mail name (16), mail text (16), box type."""
    rows = b""
    for n, (kind, amount) in enumerate(ATTEND_REWARDS):
        rows += struct.pack("<iiiii", n + 1, ATTEND_GROUP, n + 1, kind, amount) + fixed("-1", 16)
        rows += struct.pack("<ii", 0, 0) + fixed("", 16) + fixed("", 16) + struct.pack("<i", -1)
    return rows


def store_goods():
    """The currencies' pictures: a coin of the currency's colour with its letter, one for each
    pile of its icon row's picture name; "<name>_gift" is the one a reward or a gift shows, its
    "<bound>" the box it is fitted by."""
    s = Sprite("The store goods of the lobby's rewards and gifts: a coin for each currency, a disc with its letter.")
    for kind, picture, _, _ in CURRENCY_ICONS:
        letter, colour = COLOURS[kind]
        c = Canvas(40, 40)
        c.disc(19.5, 19.5, 19, INK)
        c.disc(19.5, 19.5, 16, colour)
        c.centred_text(20, 13, letter, INK, 2)
        base = picture.split("_")[0].lower()
        sheet = s.cut(s.picture("goods_%s.png" % base, c), 0, 0, 40, 40, (-20, -20))
        s.scene(base, [(sheet, 0, 0)], play=100)
        for pile in PILES:
            name = picture % pile
            for shown in (name, name + "_gift"):
                s.ms(shown, [track("", base), bound("<bound>", (-20, 20, 20, -20))], play=100)
    s.write("Store_Goods.zqspr")


def attendance_popup():
    """The week's attendance (600 x 340 in the middle): the title, seven reward cells (the
    reward's picture, its name, the stamp of a count reached), the days until the count starts
    again and its date, OK; the stamp (a red ring that falls into place)."""
    s = Sprite("The week's attendance: seven reward cells with their stamps, the reset date and OK.")
    c = Canvas(600, 340, CREAM)
    c.frame(0, 0, 600, 340, 4, INK)
    c.rect(4, 4, 592, 56, (240, 150, 50, 255))
    c.centred_text(300, 18, "WEEKLY ATTENDANCE", INK, 3)
    for n in range(7):
        x = 22 + n * 80
        c.rect(x, 90, 76, 130, PAPER)
        c.frame(x, 90, 76, 130, 2, INK)
        c.centred_text(x + 38, 98, "DAY %d" % (n + 1), INK, 1)
    panel = s.cut(s.picture("attendance_panel.png", c), 0, 0, 600, 340, (0, 0))
    s.scene("panel", [(panel, 0, 0)], play=100)
    r = Canvas(64, 64)
    r.disc(31.5, 31.5, 30, (210, 40, 40, 255))
    r.disc(31.5, 31.5, 24, (0, 0, 0, 0))
    r.centred_text(32, 28, "OK", (210, 40, 40, 255), 2)
    ring = s.cut(s.picture("attendance_stamp.png", r), 0, 0, 64, 64, (-32, -32))
    s.scene("stamp", [[{"time": 0, "sheet": ring, "x": 0, "y": 0, "scaleX": 1.6, "scaleY": 1.6, "alpha": 0.3},
                       {"time": 300, "sheet": ring, "x": 0, "y": 0, "scaleX": 1.0, "scaleY": 1.0, "alpha": 1.0}]],
            play=300)
    s.ms("LoginBonusEffect1", [track("", "stamp")], play=300)
    s.scene("ok", [(s.fill(GREEN, 130, 40), 0, 0)], play=100)
    tracks = [track("", "panel", 100, 70)]
    for n in range(7):
        left = 122 + n * 80
        tracks += [layer("<layer>reward%d" % (n + 1), (left + 13, 298, left + 63, 248)),
                   label("<text>reward%d" % (n + 1), (left, 242, left + 76, 222), 10),
                   layer("<layer>stamp%d" % (n + 1), (left + 6, 305, left + 70, 241))]
    tracks += [label("<text>date2", (130, 180, 670, 160), 14), label("<text>date3", (130, 156, 670, 136), 12),
               track("<btn>ok", "ok", 400, 100), label("<text>okLabel", (335, 112, 465, 88), 16, "TAKE", WHITE)]
    s.ms("LoginBonus2", tracks)
    s.write("pop_daily_bonus.zqspr")


TABLES = {"AttendanceReward.dat": attendance_rewards}

if __name__ == "__main__":
    for name, make in TABLES.items():
        with open(os.path.join(DATA, name), "wb") as out:
            out.write(make())
    store_goods()
    attendance_popup()
