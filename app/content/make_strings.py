#!/usr/bin/env python3
"""Writes the run's English text table, Data/ADD_ALL_EX, in the current table format ("XwS1",
one block: font names, texts, styles, entries). Every key the run's screens ask for has its
text here, with the font (the system's DejaVu Sans), size, colour and alignment it is drawn in.
Texts that the code fills as printf formats carry exactly the conversions it passes; texts
with "##NAME##" placeholders keep them for the code to replace. Run from anywhere."""
import json
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"

WHITE = (255, 255, 255, 255)
DARK = (40, 40, 50, 255)
GOLD = (255, 220, 90, 255)

# Alignment bytes of an entry: horizontal 0 left, 1 centre, 2 right; vertical 4 top, 5 middle,
# 6 bottom.
LEFT, CENTRE, RIGHT = 0, 1, 2
MIDDLE = 5

# key: (text, size, colour, horizontal alignment)
TEXTS = {
    # Start-up, patch and login.
    "tr1008": ("Loading ##CUR## of ##MAX## (##PERCENT##%)", 16, WHITE, CENTRE),
    "tr1009": ("Checking for updates ##PERCENT##%", 16, WHITE, CENTRE),
    "tr1081": ("Signing in", 16, WHITE, CENTRE),
    "s99998": ("Downloading ##VALUE## of ##MAX## MB (##PERCENT##%)", 16, WHITE, CENTRE),
    "s2087": ("Downloading the update", 18, WHITE, CENTRE),
    "s2148": ("Connecting to the server", 16, WHITE, CENTRE),
    "s1539": ("Server found", 16, WHITE, CENTRE),
    "s1551": ("Loading friends", 16, WHITE, CENTRE),
    "s1555": ("Starting the game", 16, WHITE, CENTRE),
    "s1960": ("Server maintenance", 18, WHITE, CENTRE),
    "s1976": ("The server is being looked after. Please come back soon.", 14, WHITE, CENTRE),
    "s1975": ("Notice", 18, WHITE, CENTRE),
    # The match scene's notice bar: the day's map rotation.
    "s11214": ("Today's maps: ##MAP##", 13, WHITE, LEFT),
    "s11215": ("Resting today: ##MAP##", 13, WHITE, LEFT),
    "v58_1202": ("Tomorrow's maps: ##MAP##", 13, WHITE, LEFT),
    # Lobby.
    "s3579": ("Ranking ends in %dd %02dh %02dm", 13, WHITE, CENTRE),
    "s1684": ("Next clover in %02d:%02d", 12, WHITE, CENTRE),
    "s1682": ("Send gifts to earn %lld points", 12, WHITE, LEFT),
    "t1000": ("Dice Board", 14, WHITE, CENTRE),
    # Channels, matching and rooms.
    "v65_gs0047": ("Opens at level ##ENTRYLEVEL##", 12, WHITE, CENTRE),
    "s1677": ("Business tickets: %d", 12, DARK, LEFT),
    "s1678": ("First-class tickets: %d", 12, DARK, LEFT),
    "s1869": ("Friend tickets ##CUR##/##MAX##", 12, WHITE, LEFT),
    "s2029": ("Waiting for a player", 13, WHITE, CENTRE),
    "s1068": ("Waiting for the host", 13, WHITE, CENTRE),
    "s1070": ("Invite a friend", 13, WHITE, CENTRE),
    "s2259": ("Buy land, build and collect tolls. The richest player wins.", 14, WHITE, CENTRE),
    # Single play.
    "s2401": ("Easy", 14, WHITE, CENTRE),
    "s2402": ("Normal", 14, WHITE, CENTRE),
    "s2403": ("Hard", 14, WHITE, CENTRE),
    "s2420": ("Reward: %d to %d gold", 13, GOLD, LEFT),
    # The units of amounts on screen, by group of three digits (the patch's money partition).
    "s1761": ("K", 14, WHITE, LEFT),
    "s1762": ("M", 14, WHITE, LEFT),
    "s1763": ("B", 14, WHITE, LEFT),
    "s1764": ("T", 14, WHITE, LEFT),
    "s1765": ("Q", 14, WHITE, LEFT),
    # Chance card 1: its title and its text (the card file names the keys).
    "gk100": ("Lucky day", 18, DARK, CENTRE),
    "gk101": ("The bank pays you 100K.", 14, DARK, CENTRE),
    # The computer players' names are looked up as keys.
    "Robo": ("Robo", 12, WHITE, CENTRE),
    "Tin": ("Tin", 12, WHITE, CENTRE),
    "Cog": ("Cog", 12, WHITE, CENTRE),
}

# The community screens' texts after the match (community_texts.py).
from community_texts import TEXTS as _COMMUNITY_TEXTS  # noqa: E402

TEXTS.update(_COMMUNITY_TEXTS)

# The texts of the lobby's screens after the match (make_lobby_content.py).
TEXTS.update(__import__("make_lobby_content").TEXTS)

# The mission screens' texts (make_mission_content.py).
TEXTS.update(__import__("make_mission_content").TEXTS)

# The item shop's and its card pack's texts (shop_texts.py).
TEXTS.update(__import__("shop_texts").TEXTS)
# The family screens' texts (family_texts.py).
from family_texts import TEXTS as _FAMILY_TEXTS  # noqa: E402

TEXTS.update(_FAMILY_TEXTS)

# The world tour's texts (make_tour_content.py).
TEXTS.update(__import__("make_tour_content").TEXTS)
# The disconnect notices' and the reconnect screen's texts (make_net_content.py).
TEXTS.update(__import__("make_net_content").TEXTS)
# The card screens' texts (card_texts.py).
TEXTS.update(__import__("card_texts").TEXTS)

# The champion league's texts (make_league_content.py).
TEXTS.update(__import__("make_league_content").TEXTS)

# The room chat window's texts (chat_texts.py).
TEXTS.update(__import__("chat_texts").TEXTS)

# The friend list's and its cheer-up popup's texts (friend_texts.py).
TEXTS.update(__import__("friend_texts").TEXTS)

# The currencies' names and amounts, the icon table's keys (make_tables.py).
TEXTS.update(__import__("make_tables").ICON_TEXTS)

# The patch scene's texts before the table is loaded (Data/patch_str.dat, by locale).
PATCH_TEXTS = {
    "s1861": "Checking the game files", "s2092": "Preparing the update", "s2087": "Downloading the update",
    "v68_1042": "Please wait", "v62_gs3353": "Connecting", "gs3352": "Update", "gs3353": "Connecting",
    "gs3355": "Download", "gs3356": "Later", "gs3357": "Not enough free space",
}

# The board's square names (the region table's keys).
for _name in ("START", "ISLAND", "FESTIVAL", "TRAVEL", "CHANCE", "LIMA", "OSLO", "ROME", "KYIV", "BERN", "RIGA",
              "CAIRO", "DELHI", "TOKYO", "MIAMI", "PERTH", "SEOUL", "MILAN", "PARIS", "BONN", "NICE", "DOHA",
              "BALI", "SOFIA", "DUBAI", "MALTA", "CUBA", "FIJI", "NEPAL"):
    TEXTS[_name] = (_name.capitalize() if _name != "CHANCE" else "Chance", 12, DARK, CENTRE)


def short(data):
    return struct.pack("<B", len(data)) + data


def block(entries):
    """One block of the current format for (key, text, size, colour, alignment) entries."""
    fonts = [FONT.encode()]
    texts = [text.encode() for _, text, _, _, _ in entries]
    short_texts = [t for t in texts if len(t) < 256]
    long_texts = [t for t in texts if len(t) >= 256]
    order = short_texts + long_texts  # short ones first, then the long ones
    out = struct.pack("<H", len(fonts)) + b"".join(short(f) for f in fonts)
    out += struct.pack("<IH", len(order), len(long_texts))
    out += b"".join(short(t) for t in short_texts)
    out += b"".join(struct.pack("<H", len(t)) + t for t in long_texts)
    # One style: a thin dark outline, no shadow.
    out += struct.pack("<H", 1) + struct.pack("<4Bf4Bff", 20, 20, 30, 200, 1.0, 0, 0, 0, 0, 0.0, 0.0)
    out += struct.pack("<I", len(entries))
    for key, text, size, colour, align in entries:
        k = key.encode()
        record = struct.pack("<I4BHHBBB", order.index(text.encode()), *colour, 0, size, 0, align, MIDDLE)
        assert len(record) == 15
        out += short(k) + record
    return out


def write():
    entries = [(k, t, s, c, a) for k, (t, s, c, a) in sorted(TEXTS.items())]
    os.makedirs(os.path.join(HERE, "Data"), exist_ok=True)
    with open(os.path.join(HERE, "Data", "ADD_ALL_EX"), "wb") as out:
        out.write(b"XwS1\x01\x00" + block(entries))
    listed = [{k: v} for k, v in sorted(PATCH_TEXTS.items())]
    with open(os.path.join(HERE, "Data", "patch_str.dat"), "w") as out:
        json.dump({locale: listed for locale in ("en", "ko", "de", "tr", "ar")}, out, indent=1)
        out.write("\n")


if __name__ == "__main__":
    write()
