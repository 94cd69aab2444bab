#!/usr/bin/env python3
"""Writes the champion league the run opens from the channel choice: the channel's champion
item (merged into spr/character_matching.zqspr), the league's scene with its win emblem, lose
marks, the reward of the current win streak, the day's opening hours, the first-win gauge and
the start button (spr/Championleague.zqspr, written whole; its background merged into
spr/lobby_bg.zqspr), the emblems of the win ranges with
their win count (spr/cp_emblem.zqspr, written whole), and the league's tables: its season, its
league group, the league, its rewards, its game mode, its opening hours and its emblem icons
(Data/championSeason.dat, Data/championleagueGroup.dat, Data/championLeagueInfo.dat,
Data/championReward.dat, Data/championSetting.dat, Data/championOpenTime.dat,
Data/championIconSpr.dat). The texts are TEXTS, which make_strings.py takes in. Run after
make_room_content.py and make_zombie_content.py (it merges into the channel choice's file and
draws the win count with the bonus game's digits); run from anywhere."""
import os
import struct

from make_community_content import Sprite, scene, layer, scroll, text, button, INK, WHITE, GREY, CENTRE, LEFT
from make_tour_content import picture, fixed
from pictures import Canvas

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, "Data")

NAVY = (30, 40, 80, 255)
PANEL = (50, 65, 120, 255)
GOLD = (235, 190, 60, 255)
CREAM = (250, 240, 210, 255)
RED = (220, 60, 60, 255)
START = (70, 170, 90, 255)
SLOT = (35, 45, 90, 255)

# The league: season 1 from 2026 to 2036, its group 1 holding league 101 (solo, one against one,
# three losses end a challenge, gold entry after three free ones).
SEASON, GROUP, LEAGUE = 1, 1, 101
GAME_MODE = 1
LOSE_CONDITION = 3
OPEN_KEY = 1
REPEAT_KEY, ONCE_KEY = 11, 12
ICON_GROUP = 1
# The repeat-win rewards by win range (the card paid), the first-win rewards by win count; the
# card ids are the patch's character cards.
REPEAT = ((0, 2, 10001), (3, 5, 10002), (6, 9, 10003))
ONCE = ((3, 10004), (6, 10004), (9, 10004))
# The first-win rewards' icon on the gauge (a gift box).
ICON_SCENE = "cl_gift"
# The day's openings (server hours): the morning and the rest of the day.
OPENINGS = ((0, 0, 11, 59), (12, 0, 23, 59))
# The emblems of the win ranges: back, front and effect scenes of spr/cp_emblem.zqspr.
EMBLEMS = ((0, 2, "cp_bronze", (190, 120, 70, 255)), (3, 5, "cp_silver", (200, 205, 215, 255)),
           (6, 9, "cp_gold", GOLD))

TEXTS = {
    "cl_title": ("Champion league: one against one", 14, WHITE, 0),
    # The opening hours' row (its ##NUMBER## is the league's opening-hours key, the same in every
    # row of the day, so the row names only its hours), the first-win gauge, the emblem's heading.
    "s6489": ("Open ##STARTTIMEHOUR##:##STARTTIMEMIN## - ##ENDTIMEHOUR##:##ENDTIMEMIN##", 12, WHITE, 0),
    "v65_gs0006": ("First-win rewards: ##CURRENTWINCNT## / ##MAXWINCNT## wins", 13, WHITE, 1),
    "v65_gs0007": ("Every first-win reward taken", 13, WHITE, 1),
    # The channel's champion item.
    "v65_gs0016": ("League ##NUMBER##: ##STARTTIMEHOUR##:##STARTTIMEMIN## - ##ENDTIMEHOUR##:##ENDTIMEMIN##", 12, INK, 0),
    "v65_gs0022": ("Challenge: ##CURRENTWINCNT## / ##MAXWINCNT## wins", 13, INK, 0),
    "v65_gs0023": ("The champion league is closed now", 13, INK, 0),
    "v65_gs0024": ("##FREEENTRYCNT## free entries left", 12, INK, 0),
    "v65_gs0024_1": ("Enter with a ticket", 12, INK, 0),
    "v65_gs0024_2": ("Entry: ##ENTRYCOST##", 12, INK, 0),
    "v65_gs0021": ("Opens in ##EntryStartHour##:##EntryStartMin##", 12, INK, 0),
    "v65_gs0021_1": ("Opens in ##EntryStartMin##:##EntryStartSec##", 12, INK, 0),
    "s4579": ("Tickets: %d (gold %d)", 12, INK, 0),
}


def words_picture(s, name, file, label, colour, back, w, h, scale=2):
    c = Canvas(w, h, back)
    c.centred_text(w // 2, (h - 7 * scale) // 2, label, colour, scale)
    return picture(s, name, c, file)


def channel_item():
    """The channel choice's CHAMPION button beside its TREASURE button, and the channel list's
    champion item: a panel with the league's hours, entry and tickets."""
    s = Sprite.load("character_matching.zqspr")
    s.ms("channel", button(s, "<btn>champion2", "CHAMPION", GOLD, 360, 60, 150, 50, 14, INK))
    s.box("cl_channel_panel", (60, 70, 130, 255), 220, 260)
    s.box("cl_channel_dim", (0, 0, 0, 120), 220, 260)
    s.ms("channel_chambtn", [
        scene("<scene>bg", "cl_channel_panel", 110, 130),
        text("<text>cl_name", 10, 250, 210, 224, 15, "CHAMPION LEAGUE", GOLD),
        text("<_text>time", 10, 214, 210, 192, 12, "", WHITE),
        text("<_text>guide", 10, 214, 210, 192, 12, "", WHITE),
        text("<_text>ing", 10, 186, 210, 164, 12, "", WHITE),
        text("<_text>dia", 10, 186, 210, 164, 12, "", WHITE),
        text("<_text>time2", 10, 160, 210, 140, 12, "", WHITE),
        text("<_text>myticket", 10, 134, 210, 114, 12, "", WHITE),
        layer("<_layer>ticket_icon", 170, 134, 194, 110),
        layer("<_layer>icon_Gold", 20, 184, 44, 160),
        layer("<_layer>i_clock2", 20, 158, 44, 136),
        scene("<scene>dimd", "cl_channel_dim", 110, 130),
    ], play=500)
    s.write("character_matching.zqspr")


def league_scene():
    """The league scene and its parts in spr/Championleague.zqspr."""
    s = Sprite("The champion league scene: win emblem, lose marks, the streak's reward, the opening hours, "
               "the first-win gauge and the start button.")
    file = "champion_league.png"
    s.box("cl_left", PANEL, 240, 320)
    s.box("cl_right", PANEL, 300, 320)
    s.box("cl_title_strip", GOLD, 380, 34)
    s.ms("champion_match", [
        scene("<scene>bg1", "cl_left", 150, 230),
        scene("<scene>bg2", "cl_right", 425, 230),
        scene("<scene>title", "cl_title_strip", 420, 414),
        text("<text>cl_heading", 230, 430, 610, 398, 18, "CHAMPION LEAGUE", NAVY),
        *button(s, "<btn>lobbyExit", "BACK", GREY, 70, 414, 90, 30, 13),
        layer("<layer>win_emblem", 40, 390, 260, 170),
        layer("<layer>lose_count", 40, 170, 260, 70),
        layer("<layer>prize_info", 285, 390, 565, 70),
        layer("<layer>challenge_progress", 40, 64, 580, 0),
        *button(s, "<btn>start", "START", START, 680, 140, 170, 60, 18),
        *button(s, "<btn>game_play_off", "CLOSED", GREY, 680, 140, 170, 60, 18),
        layer("<_layer>time", 590, 240, 770, 190),
    ], play=500)

    # The win emblem's panel: the mode's name, the glow and the emblem's place.
    words_picture(s, "cl_font_single", "cl_font_single.png", "1 VS 1", NAVY, GOLD, 90, 24)
    words_picture(s, "cl_font_team", "cl_font_team.png", "2 VS 2", NAVY, GOLD, 90, 24)
    s.box("cl_glow", (255, 230, 140, 60), 170, 170)
    s.ms("info_win_emblem", [
        scene("<scene>font_single", "cl_font_single", 110, 200),
        scene("<scene>font_team", "cl_font_team", 110, 200),
        scene("<scene>effect_emblem", "cl_glow", 110, 95),
        layer("<layer>champ_emblem", 30, 180, 190, 10),
    ])

    # The lose marks: the heading and three places, each a lost X or an empty ring.
    cross = Canvas(40, 40)
    cross.disc(20, 20, 18, (90, 30, 30, 255))
    for d in range(-12, 13):
        for t in (-2, -1, 0, 1, 2):
            cross.put(20 + d + t, 20 + d, RED)
            cross.put(20 + d + t, 20 - d, RED)
    picture(s, "lose_idle", cross, "cl_lose.png")
    ring = Canvas(40, 40)
    ring.disc(20, 20, 18, (200, 200, 215, 255))
    ring.disc(20, 20, 13, SLOT)
    picture(s, "lose_empty", ring, "cl_lose_empty.png")
    for count in range(1, 6):
        tracks = [text("<text>cl_losses", 0, 100, 220, 76, 13, "LOSSES THAT END THE RUN", WHITE)]
        left = 110 - count * 25
        for n in range(1, count + 1):
            x = left + (n - 1) * 50
            tracks.append(layer("<layer>lose%d" % n, x + 2, 68, x + 48, 22))
        s.ms("lose_count%d" % count, tracks)

    # The streak's reward: its heading, the cards paid, the none and top texts, the opening hours.
    s.box("cl_prize_back", (40, 50, 100, 255), 260, 130)
    s.box("cl_hours_back", (40, 50, 100, 255), 260, 100)
    s.ms("prize_info_idle", [
        text("<text>cl_prize", 10, 314, 270, 290, 14, "REWARD OF THIS WIN STREAK", GOLD),
        scene("", "cl_prize_back", 140, 220),
        layer("<layer>current_prize", 10, 285, 270, 155),
        text("<text>none", 10, 240, 270, 200, 14, "No reward at this streak", WHITE),
        text("<text>max_win", 10, 152, 270, 132, 12, "The top reward of the league", WHITE),
        text("<text>cl_hours", 10, 128, 270, 106, 14, "OPEN TODAY", GOLD),
        scene("", "cl_hours_back", 140, 54),
        scroll("<scroll>ing", 12, 100, 268, 8),
    ])
    for count in range(0, 5):
        tracks = []
        width = 260 // max(count, 1)
        for n in range(1, count + 1):
            x = (n - 1) * width
            tracks.append(layer("<layer>current_reward%d" % n, x + width // 2 - 50, 130, x + width // 2 + 50, 0))
        s.ms("current_prize%d" % count, tracks)
    s.box("cl_reward_slot", SLOT, 96, 126)
    s.ms("current_reward", [
        scene("", "cl_reward_slot", 50, 65),
        layer("<layer>reward_item", 14, 122, 86, 30),
        text("<text>reward", 0, 28, 100, 6, 11, "", WHITE),
    ])
    # An opening's row: its time and, while it runs, the running mark with its text.
    s.box("cl_ing_mark", START, 12, 12)
    s.ms("cp_ing", [
        {"name": "", "kind": "script", "script": {"text": "<bound>", "rect": [0, 28, 256, 0]}},
        scene("<scene>ing1", "cl_ing_mark", 10, 14),
        text("<_text>ing1", 22, 26, 256, 2, 12, "", (150, 240, 150, 255), LEFT),
        text("<text>time1", 22, 26, 256, 2, 12, "", WHITE, LEFT),
    ])
    # The next opening's balloon over the start button.
    s.box("cl_balloon", CREAM, 180, 50)
    s.ms("time", [scene("", "cl_balloon", 90, 25), text("<_text>time1", 0, 40, 180, 10, 16, "", INK)], play=800)

    # The first-win gauge: its title, the bar that fills with the ratio, the rewards' nodes on it.
    s.box("cl_gauge_back", SLOT, 500, 18)
    words_picture(s, "cl_complete", "cl_complete.png", "COMPLETE", NAVY, GOLD, 100, 20)
    s.ms("first_win_gauge", [
        text("<text>title_progress", 10, 62, 530, 40, 13, "", WHITE, LEFT),
        scene("", "cl_gauge_back", 270, 22),
        scene("<scene>bg_complete", "cl_complete", 470, 52),
        # The bar's place: the gauge, its effect and the rewards' nodes are its children.
        layer("<layer>cl_bar", 20, 31, 520, 13),
        layer("<_layer>gauge", 20, 31, 520, 13),
        layer("<_layer>gauge_effect", 20, 31, 520, 13),
        layer("<_layer>gauge_reward", 20, 31, 520, 13),
    ])
    sheet = s.sheet(GOLD, 500, 18)
    s.doc["scenes"] = [x for x in s.doc["scenes"] if x["name"] != "gauge_champion"] + [
        {"name": "gauge_champion", "playTime": 1000, "layers": [{"name": "fill", "keys": [
            {"time": 0, "sheet": sheet, "x": 0, "y": 9, "scaleX": 0.0, "scaleY": 1.0},
            {"time": 1000, "sheet": sheet, "x": 250, "y": 9, "scaleX": 1.0, "scaleY": 1.0}]}]}]
    s.box("win_gauge_effect", (255, 250, 200, 120), 500, 18, x=250, y=9)
    # A first-win reward's node: off (taken) a grey disc; on, the reward's icon of
    # spr/championIcon.zqspr.
    off = Canvas(26, 26)
    off.disc(13, 13, 12, (120, 120, 130, 255))
    picture(s, "cl_node_off", off, "cl_node_off.png")
    s.box("cl_node_button", (0, 0, 0, 0), 26, 26)
    s.ms("node_gauge_idle", [
        scene("<scene>node_off", "cl_node_off", 13, 13),
        scene("<btn>item", "cl_node_button", 13, 13),
        layer("<layer>node_on", 0, 26, 26, 0),
    ])
    s.write("Championleague.zqspr")
    icons = Sprite("The champion league's first-win reward icons.")
    on = Canvas(26, 26)
    on.disc(13, 13, 12, GOLD)
    on.rect(9, 8, 8, 10, NAVY)
    on.rect(7, 6, 12, 3, RED)
    picture(icons, ICON_SCENE, on, "cl_node_on.png")
    icons.write("championIcon.zqspr")


def emblems():
    """The emblems of the win ranges (spr/cp_emblem.zqspr): a shield a range with its glow, the
    front that holds the win count in the bonus game's digits."""
    s = Sprite("The champion league's emblems: a shield for each win range and the win count on it.")
    s.ms("back_idle", [
        layer("<layer>effect", 80, 240, 240, 80),
        layer("<layer>back", 80, 240, 240, 80),
        layer("<layer>front", 0, 160, 160, 0),
    ])
    for low, high, name, colour in EMBLEMS:
        c = Canvas(140, 150)
        for y in range(150):
            half = 66 if y < 80 else int(66 * (150 - y) / 70)
            for x in range(70 - half, 70 + half):
                c.put(x, y, colour)
        for y in range(8, 142):
            half = 56 if y < 80 else int(56 * (142 - y) / 62) - 2
            for x in range(70 - half, 70 + half):
                c.put(x, y, NAVY)
        c.centred_text(70, 24, "%d-%d WINS" % (low, high), colour, 2)
        picture(s, name + "_back", c, name + ".png")
        s.box(name + "_effect", colour[:3] + (50,), 160, 160)
        s.ms(name + "_front", [layer("<layer>face", 0, 160, 160, 0)])
    s.ms("numlayer", [{"name": "<imgNum>num", "kind": "script", "text": "GameWinBonusgameNum(num, 0, 0, 0, 1, c, c, 1)",
                       "script": {"text": "l", "rect": [66, 100, 94, 72]}}])
    s.write("cp_emblem.zqspr")


def background():
    """The league scene's background in spr/lobby_bg.zqspr (its scene base's "lobbyBg_3")."""
    b = Sprite.load("lobby_bg.zqspr")
    b.box("cl_night", NAVY, 800, 560)
    b.ms("lobbyBg_3", [scene("", "cl_night", 400, 240)])
    b.write("lobby_bg.zqspr")


def tables():
    def write(name, rows):
        with open(os.path.join(DATA, name), "wb") as out:
            out.write(b"".join(rows))

    write("championSeason.dat", [struct.pack("<iqqi", SEASON, 20260101000000, 20361231000000, GROUP)])
    write("championleagueGroup.dat", [struct.pack("<ii", GROUP, LEAGUE)])
    write("championLeagueInfo.dat", [
        struct.pack("<10i", LEAGUE, GAME_MODE, LOSE_CONDITION, OPEN_KEY, 5, 1000, 3, REPEAT_KEY, ONCE_KEY, 0) +
        fixed("cl_title", 16) + fixed("", 16) + fixed("", 16) + fixed("", 16) + struct.pack("<i", 0)])
    rows = []
    for low, high, card in REPEAT:
        rows.append(struct.pack("<9i", REPEAT_KEY, 1, low, high, card, 0, 0, 0, ICON_GROUP) +
                    fixed("", 16) + fixed("", 16) + fixed("", 30))
    for wins, card in ONCE:
        rows.append(struct.pack("<9i", ONCE_KEY, 2, wins, wins, card, 0, 0, 0, ICON_GROUP) +
                    fixed("", 16) + fixed("", 16) + fixed(ICON_SCENE, 30))
    write("championReward.dat", rows)
    write("championSetting.dat", [struct.pack("<5i", GAME_MODE, 0, 0, 0, 0)])
    write("championOpenTime.dat", [struct.pack("<5i", OPEN_KEY, *o) for o in OPENINGS])
    write("championIconSpr.dat", [struct.pack("<3i", ICON_GROUP, low, high) + fixed(name + "_back", 16) +
                                  fixed(name + "_front", 16) + fixed(name + "_effect", 16)
                                  for low, high, name, _ in EMBLEMS])


if __name__ == "__main__":
    channel_item()
    league_scene()
    emblems()
    background()
    tables()
