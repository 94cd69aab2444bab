#!/usr/bin/env python3
"""Writes the data tables of the start-up's data load that the run's patch does not carry (the
patch brings the cards, the board, the golden keys and the entry costs: app/run/BootRun.cpp).

Two kinds:
- tables with rows of their own: the rule options and their groups, the room classes' scales,
  the card abilities by grade with their level thresholds, the random box of the four cards,
  single play's rewards, the attendance set with its dummy friends (their names and the card
  skins of group 104);
- tables the run shows nothing of: the least their reader accepts (one blank row of the
  record's size, or the fixed count the reader asks for).
Run from anywhere; every number is little-endian as the readers take it."""
import os
import struct

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "Data")

# file: (record bytes, rows)
BLANK = {
    "BuffAbilityIndex.dat": (116, 1), "TermDailyRewardEvent.dat": (47, 1),
    "RewardGameResult.dat": (33, 1), "tutorial.dat": (128, 1), "Reselling.dat": (48, 1),
    "IngameLoading.dat": (136, 1), "ConEventType.dat": (20, 1),
    "RankRewardInfo.dat": (248, 1), "achievementkind.dat": (204, 1),
    "ServerCheckReward.dat": (32, 1), "SnsInviteReward.dat": (12, 1), "MileageOption.dat": (4, 7),
    "ConWinModeCpReward.dat": (96, 18), "RepurchaseItemInfo.dat": (8, 1), "SlideShowLoadingTips.dat": (84, 1),
}

# The run's four character types (the cards 10001 ... 10004 of the patch's item list).
CHARACTER_TYPES = (1, 2, 3, 4)
FIRST_CARD_ITEM = 10001

# ---- the rule options: 258 values, the same for every room class ----
OPTION_COUNT = 258
OPTIONS = {
    4: 600,              # seconds a match lasts
    5: 20,               # turns a match lasts
    21: 100000000000,    # the most game money a player holds
    22: 100000,          # the bonus game's stakes (its third, second and first button)
    23: 50000,
    24: 10000,
    35: 1000000000,      # the most coins
    36: 100,             # level bonus, hundredths of a percent a level
    41: 200,             # the most clovers
    43: 10000,           # character cards the inventory holds
    75: 10000,           # skills the inventory holds
    102: 1000000,        # the most mystic powder
    114: 2000,           # the most lucky mileage
    135: 101,            # the single-play tutorial
    141: 300,            # a base camp's most energy
    167: 3,              # treasure adventures a day
    176: 100000,         # the most pieces
    195: 3,              # seconds between limited-sale lists
    232: 2147483647,     # limited sale counts of cards and skills: no limit
    233: 2147483647,
}

# ---- the option groups: every code of every group, 142 in all ----
GROUP_CODES = {1: 54, 2: 9, 3: 6, 4: 2, 5: 4, 6: 3, 7: 19, 8: 1, 9: 18, 10: 15, 11: 1, 12: 2, 13: 8}
GROUP_VALUES = {
    (2, 1): 60,          # seconds between refreshes of the friends' ranking list
    (2, 2): 0,           # watching others' matches: off
    (2, 5): 10,          # a bought cheer-up's price in rubies
    (2, 6): 2,           # the clovers a cheer-up gives its sender
    (2, 7): 1,           # the popularity a cheer-up gives its friend
    (2, 8): 3,           # free cheer-ups a day
    (3, 1): 5, (3, 2): 2, (3, 4): 1, (3, 5): 1,  # decks: most and first, normal and dual
    (5, 0): 0,           # automatic matching needs no ticket hours
    (6, 1): 10000, (6, 2): 100000,  # the most new currency and pieces
    (8, 0): 100,         # a bankruptcy win's reward: 100 percent
    (11, 0): 30,         # days without play before a player counts as resting
    (13, 2): 1000,       # the champion season's base rating
}
GROUP_VALUES.update({(9, code): 100 for code in range(18)})  # every win's reward: 100 percent

# ---- the room classes: money, prices and tolls at 100 percent, a 10 percent charge ----
SEED_COUNT = 7

# ---- the card abilities: six grades, the four characters growing with the grade ----
GRADES = 6
ABILITIES = 13
LEVELS = 5
EXP_TABLE = 1
THRESHOLDS = (100, 250, 500, 1000, 2000)


def option_table():
    return b"".join(struct.pack("<q", OPTIONS.get(i, 0)) for i in range(OPTION_COUNT))


def option_groups():
    rows = []
    for group, count in sorted(GROUP_CODES.items()):
        for code in range(count):
            rows.append(struct.pack("<hhq", group, code, GROUP_VALUES.get((group, code), 0)))
    assert len(rows) == 142
    return b"".join(rows)


def seed_configs():
    return b"".join(struct.pack("<iiiiq", 100, 100, 100, 10, 0) for _ in range(SEED_COUNT))


def fixed(text, size):
    data = text.encode()
    assert len(data) < size
    return data + bytes(size - len(data))


def card_abilities(grade):
    rows = []
    for kind in CHARACTER_TYPES:
        base = [10 * (grade + 1) + kind + a for a in range(ABILITIES)]
        top = [v * 3 for v in base]
        row = struct.pack("<i", kind) + struct.pack("<13i", *base) + struct.pack("<13i", *top)
        row += struct.pack("<iiii", 0, 0, LEVELS, EXP_TABLE)
        row += fixed("", 16) + fixed("", 64) + fixed("", 16) + fixed("", 32)
        row += struct.pack("<i", 0) + fixed("0", 16) + struct.pack("<iiii", 0, 0, 0, 0)
        assert len(row) == 288
        rows.append(row)
    return b"".join(rows)


def random_box():
    # Box 0: one of the four character cards, each a quarter of the draws.
    return b"".join(struct.pack("<iii", 25, 0, FIRST_CARD_ITEM + i) for i in range(len(CHARACTER_TYPES)))


def card_skins():
    # Group 104, the attendance event's dummy friends: one skin entry a character, all grades alike.
    return b"".join(struct.pack("<iii6i", 104, kind, 0, *([10] * GRADES)) for kind in CHARACTER_TYPES)


def attendance_set():
    # Seven days' diamonds, then two further values and the number of dummy friends.
    values = [1, 1, 2, 2, 3, 3, 5, 0, 0, 2]
    return b"".join(struct.pack("<ii", key + 1, value) for key, value in enumerate(values))


def ai_rewards():
    # Single play's rewards by difficulty 1-3: the least of the gold won, then the triple
    # monopoly's, the line monopoly's and the tourist spots' clear rewards (the last also the
    # width of the gold's range).
    return b"".join(struct.pack("<6i", d, 0, 1000 * d, 3000 * d, 2500 * d, 2000 * d) for d in (1, 2, 3))


# The client's currency kinds (CURRENCY_TYPE of the player's records) the run shows.
CURRENCY_COIN, CURRENCY_SOCIAL, CURRENCY_GOLD = 2, 4, 5

# The icon table's currency rows (icon kind 2, by currency kind): the goods picture's name as a
# format of its pile (the client knows the piles of "Ruby_", "Clover" and "Coin_"), the name's
# and the amount's text keys. The goods pictures are make_lobby_content.py's.
CURRENCY_ICONS = ((CURRENCY_COIN, "Ruby_%d", "icon_coin", "icon_coin_n"),
                  (CURRENCY_SOCIAL, "Clover_%d", "icon_social", "icon_social_n"),
                  (CURRENCY_GOLD, "Coin_%d", "icon_gold", "icon_gold_n"))

# Their texts, which make_strings.py takes into the text table: key: (text, size, colour, alignment).
_ICON_INK = (40, 40, 50, 255)
ICON_TEXTS = {
    "icon_coin": ("Rubies", 12, _ICON_INK, 1), "icon_coin_n": ("##AMOUNT## rubies", 13, _ICON_INK, 0),
    "icon_social": ("Clovers", 12, _ICON_INK, 1), "icon_social_n": ("##AMOUNT## clovers", 13, _ICON_INK, 0),
    "icon_gold": ("Gold", 12, _ICON_INK, 1), "icon_gold_n": ("##COMMA_AMOUNT## gold", 13, _ICON_INK, 0),
}


def icon_info():
    return b"".join(struct.pack("<ii64s16s16s", 2, kind, picture.encode(), name.encode(), amount.encode())
                    for kind, picture, name, amount in CURRENCY_ICONS)


# The forbidden words of chat and names (Data/Badfilter.dat: an int32 length, then the word).
BAD_WORDS = ("CHEAT", "SCAM", "HACK")

# The region colour tables, one a map kind (Data/RgnColor<kind>.dat), each a record for every
# square of the kind's region table: map kinds 0 and 7 (the zombie map) are the run's board of 32
# squares (their region tables come with the patch, app/run/BootRun.cpp); the other kinds have no
# region table, so their boards are the 40 squares the loader gives them.
RGN_COLOR_KINDS = 18
RGN_SQUARES = {0: 32, 7: 32}
RGN_DEFAULT_SQUARES = 40


def bad_words():
    return b"".join(struct.pack("<i", len(w)) + w.encode() for w in BAD_WORDS)


def region_colours(kind):
    # square index, its text colour (16), the colour variant of its notices.
    return b"".join(struct.pack("<i16si", square, b"FFFFFF", 0)
                    for square in range(RGN_SQUARES.get(kind, RGN_DEFAULT_SQUARES)))


def dummy_names():
    return b"".join(fixed(name, 64) for name in ("Pip", "Dot", "Ace", "Kit"))


TABLES = {
    "Option.dat": option_table,
    "Option_Group.dat": option_groups,
    "SeedCfg.dat": seed_configs,
    "RandomBoxProbability_0.dat": random_box,
    "GetCardSkin.dat": card_skins,
    "AttendanceSet.dat": attendance_set,
    "TreasurePvpNickName.dat": dummy_names,
    "RewardValue.dat": ai_rewards,
    "IconInfo.dat": icon_info,
    "CardLevelExpTable_%d.dat" % EXP_TABLE: lambda: struct.pack("<%di" % LEVELS, *THRESHOLDS),
}
TABLES["Badfilter.dat"] = bad_words
TABLES.update({"RgnColor%d.dat" % k: (lambda k=k: region_colours(k)) for k in range(RGN_COLOR_KINDS)})
TABLES.update({"GetCardAbility_%d.dat" % g: (lambda g=g: card_abilities(g)) for g in range(GRADES)})

if __name__ == "__main__":
    os.makedirs(HERE, exist_ok=True)
    for name, (size, rows) in sorted(BLANK.items()):
        with open(os.path.join(HERE, name), "wb") as out:
            out.write(bytes(size * rows))
    for name, make in sorted(TABLES.items()):
        with open(os.path.join(HERE, name), "wb") as out:
            out.write(make())
