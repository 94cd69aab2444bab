#!/usr/bin/env python3
"""Writes the world tour the run opens from the lobby's WORLD TOUR button: the world map with a
point a continent, the continent's map with a point a region, the airplane and its dotted route,
the clouds between the maps, the travel guide bar and the region's information popup
(spr/world_tour_map.zqspr and spr/lobby_world_tour.zqspr, written whole; the scene's background
merged into spr/lobby_bg.zqspr), the tour's tables (Data/WorldTour_Continents.dat,
Data/WorldTour_Regions.dat) and its travel options (merged into Data/Option.dat). The texts are
TEXTS, which make_strings.py takes in. Run after make_tables.py and make_mission_content.py (it
merges into files they write); run from anywhere."""
import os
import struct

from make_community_content import Sprite, scene, layer, text, button, INK, WHITE, GREY, DIM, CENTRE, LEFT
from pictures import Canvas

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, "Data")
SPR = os.path.join(HERE, "spr")

SEA = (70, 140, 200, 255)
LAND = (120, 185, 110, 255)
SAND = (230, 215, 160, 255)
CARD = (250, 246, 232, 255)
GO = (240, 130, 40, 255)
PLANE = (245, 245, 250, 255)
# The scene's background stands 42 points up (over the lobby's bottom strip): its layout's y runs
# from -42 (the screen's bottom) to 396 (under the information bar); the maps' points, and the
# airplane's layer, count from its 0. The maps lie between the guide bar along the bottom and the
# buttons along the top.
MAP_H, MAP_Y = 330, 190

# The continents: index, name key, point on the world map, its reward (rubies); the final
# reward's row 1000 names no item.
CONTINENTS = ((1, "wt_europe", 300, 300, 2, 30), (2, "wt_asia", 560, 270, 2, 50))
# The regions: continent, region, name key, point on the continent's map, its gold, country,
# location and description keys, area and population.
REGIONS = (
    (1, 1, "wt_paris", 220, 230, 3000, "wt_france", "wt_west", "wt_paris_about", 105, 2100000),
    (1, 2, "wt_rome", 420, 150, 4000, "wt_italy", "wt_south", "wt_rome_about", 1285, 2800000),
    (1, 3, "wt_oslo", 560, 330, 5000, "wt_norway", "wt_north", "wt_oslo_about", 454, 700000),
    (2, 1, "wt_seoul", 520, 260, 3000, "wt_korea", "wt_east", "wt_seoul_about", 605, 9700000),
    (2, 2, "wt_delhi", 260, 170, 4000, "wt_india", "wt_south", "wt_delhi_about", 1484, 16800000),
)
GOLD = 5

# The world tour's travel options of the option table: minutes a diamond, the most minutes a
# trip between continents takes, minutes a map cell, map points a cell.
TRAVEL_OPTIONS = {206: 10, 207: 240, 208: 6, 209: 40}

TEXTS = {
    "wt_final": ("The world's prize", 13, INK, 1),
    "wt_guide": ("World tour", 13, INK, 1),
    "wt_europe": ("Europe", 14, WHITE, 1), "wt_asia": ("Asia", 14, WHITE, 1),
    "wt_paris": ("Paris", 13, INK, 1), "wt_rome": ("Rome", 13, INK, 1), "wt_oslo": ("Oslo", 13, INK, 1),
    "wt_seoul": ("Seoul", 13, INK, 1), "wt_delhi": ("Delhi", 13, INK, 1),
    "wt_france": ("France", 13, INK, 0), "wt_italy": ("Italy", 13, INK, 0), "wt_norway": ("Norway", 13, INK, 0),
    "wt_korea": ("Korea", 13, INK, 0), "wt_india": ("India", 13, INK, 0),
    "wt_west": ("Western Europe", 13, INK, 0), "wt_south": ("The south", 13, INK, 0),
    "wt_north": ("The far north", 13, INK, 0), "wt_east": ("East Asia", 13, INK, 0),
    "wt_paris_about": ("The city of light on the Seine.", 12, INK, 0),
    "wt_rome_about": ("The eternal city of seven hills.", 12, INK, 0),
    "wt_oslo_about": ("A harbour city between fjord and forest.", 12, INK, 0),
    "wt_seoul_about": ("A capital of palaces and towers.", 12, INK, 0),
    "wt_delhi_about": ("Old and new cities side by side.", 12, INK, 0),
    # A continent's share done, the travel guide bar, a trip's time.
    "v57_1339": ("##Num##%", 12, WHITE, 1),
    "v58_1185": ("##percent##% of the continent visited", 12, INK, 1),
    "v58_1182": ("Choose a continent to travel to", 14, WHITE, 1),
    "v58_1183": ("You have arrived: collect the reward", 14, WHITE, 1),
    "v58_1184": ("Choose your next destination", 14, WHITE, 1),
    "v58_1186": ("Choose a city to travel to", 14, WHITE, 1),
    "v58_1207": ("To ##City##", 14, WHITE, 0),
    "v57_1317": ("Flying", 13, WHITE, 0),
    "v57_1341": ("##Hour##:##Min##:##Sec##", 14, WHITE, 0),
    "v57_1329": ("##HourValue## h", 13, INK, 0),
    "v57_1347": ("##HourValue## h ##MinValue## min", 13, INK, 0),
    "v58_1255": ("##Area## km2", 13, INK, 0),
    "v58_1256": ("##Population## people", 13, INK, 0),
    "v57_1327": ("The airplane is on its way elsewhere", 12, INK, 1),
    "v57_1352": ("Visited", 12, INK, 1),
    "v57_1353": ("Collect the reward first", 12, INK, 1),
    "v58_1259": ("You are here", 12, INK, 1),
    "v58_1194": ("##YY##.##MM##.##DD## - ##ENDYY##.##ENDMM##.##ENDDD##", 12, WHITE, 1),
}


def words(left, top, right, bottom, size, label, colour=INK, align=CENTRE):
    """A fixed label: a text track of its own name (text tracks without one are not drawn)."""
    name = "<text>w_" + "".join(ch for ch in label.lower() if ch.isalnum())[:16] + "_%d_%d" % (left, top)
    return text(name, left, top, right, bottom, size, label, colour, align)


def picture(s, name, canvas, file, x=0, y=0, play=500):
    """A PNG picture in the sprite file's folder as one scene of that name, centred on (x, y)."""
    canvas.write(os.path.join(SPR, file))
    image = {"file": file}
    if image not in s.doc["images"]:
        s.doc["images"].append(image)
    sheet = {"image": s.doc["images"].index(image), "rect": [0, 0, canvas.width, canvas.height],
             "offset": [-(canvas.width // 2), -(canvas.height // 2)]}
    if sheet not in s.doc["sheets"]:
        s.doc["sheets"].append(sheet)
    index = s.doc["sheets"].index(sheet)
    s.doc["scenes"] = [x_ for x_ in s.doc["scenes"] if x_["name"] != name] + [
        {"name": name, "playTime": play, "layers": [{"name": "p", "keys": [{"time": 0, "sheet": index, "x": x, "y": y}]}]}]
    return name


def blob(c, cx, cy, rx, ry, rgba):
    for yy in range(int(cy - ry), int(cy + ry) + 1):
        for xx in range(int(cx - rx), int(cx + rx) + 1):
            if ((xx - cx) / rx) ** 2 + ((yy - cy) / ry) ** 2 <= 1:
                c.put(xx, yy, rgba)


def world_picture():
    """The world: a sea with two land masses where the continents' points stand, a third beyond."""
    c = Canvas(800, MAP_H, SEA)
    blob(c, 300, 80, 120, 60, LAND)
    blob(c, 250, 120, 60, 45, LAND)
    blob(c, 560, 110, 150, 70, LAND)
    blob(c, 620, 190, 70, 35, LAND)
    blob(c, 150, 250, 70, 50, (170, 200, 120, 255))
    for x in range(0, 800, 80):
        c.rect(x, 0, 1, MAP_H, (90, 160, 215, 255))
    c.centred_text(400, 300, "WORLD TOUR", WHITE, 3)
    return c


def continent_picture(n):
    c = Canvas(800, MAP_H, SEA)
    if n == 1:
        blob(c, 380, 170, 300, 130, LAND)
        blob(c, 560, 70, 90, 60, (140, 195, 120, 255))
    else:
        blob(c, 420, 170, 330, 140, (160, 190, 100, 255))
        blob(c, 260, 200, 90, 70, SAND)
    c.centred_text(400, 300, "EUROPE" if n == 1 else "ASIA", WHITE, 3)
    return c


def maps():
    """spr/world_tour_map.zqspr: the two maps, their points, marks and the continent's reward panel."""
    s = Sprite("The world tour's world map and continent maps with their points.")
    picture(s, "world", world_picture(), "world_tour_world.png", 400, MAP_Y)
    for track in ("WorldMap", "WorldMap_tuto"):
        s.ms(track, [scene("<scene>map", "world", 0, 0)])
    # A continent's point: its button, name, completed share and gauge, the trip's mark.
    s.box("wt_point", (250, 200, 60, 255), 30, 30)
    s.box("wt_point_bg", (40, 60, 90, 200), 110, 50)
    s.box("wt_gauge", (90, 220, 120, 255), 80, 8)
    s.ms("worldmap_point", [
        scene("<btn>worldmap_point", "wt_point", 0, 0),
        scene("<_scene>bg1", "wt_point_bg", 0, 48),
        layer("<_layer>item", -50, 70, -10, 30),
        text("<_text>name", -60, -18, 60, -38, 14, "", WHITE),
        text("<_text>percent", -10, 70, 50, 50, 12, "", WHITE),
        layer("<_layer>gauge", -40, -42, 40, -50),
        layer("<_layer>ready_ing_last", -20, 40, 20, 16),
    ])
    s.ms("worldmap_point_gauge", [scene("", "wt_gauge", 40, 4)])
    s.box("wt_flag", (230, 60, 60, 255), 14, 20)
    for name in ("worldmap_point_ing", "worldmap_point_last", "worldmap_point_ready"):
        s.ms(name, [scene("", "wt_flag", 0, 10)])
    # The continent's map, its name and reward panel.
    for n in (1, 2):
        picture(s, "continent_%d" % n, continent_picture(n), "world_tour_continent_%d.png" % n, 400, MAP_Y)
        s.ms("Continent_%d" % n, [scene("", "continent_%d" % n, 0, 0)])
    s.ms("DetailMap", [scene("<scene>detailmap", "continent_1", 0, 0), layer("<layer>reward", 20, 120, 160, 60),
                       layer("<layer>detailmap_name", 20, 400, 220, 370)])
    s.box("wt_reward", CARD, 140, 60)
    for name in ("reward_btn1", "reward_btn2", "reward_btn3"):
        s.ms(name, [scene("<btn>reward", "wt_reward", 70, 30), scene("<_scene>ui", "wt_reward_edge", 70, 58),
                    text("<_text>reward_info", 4, 58, 136, 40, 11, "", INK),
                    layer("<_layer>reward_item", 8, 38, 40, 6), layer("<layer>reward_card", 8, 38, 40, 6),
                    text("<_text>reward_name", 44, 36, 136, 8, 12, "", INK, LEFT)])
    s.box("wt_reward_edge", (200, 160, 60, 255), 140, 4)
    s.ms("ui_cover", [scene("", "wt_reward", 70, 30)])
    s.ms("ui_reward_complete", [scene("", "wt_reward_done", 70, 30)])
    s.box("wt_reward_done", (200, 230, 180, 255), 140, 60)
    s.box("wt_name", (40, 60, 90, 220), 200, 30)
    for name in ("detailmap_name_visible", "detailmap_name_invisible"):
        s.ms(name, [scene("", "wt_name", 100, 15), text("<_text>detailmap_name", 0, 30, 200, 0, 15, "", WHITE)])
    # A region's point: its button in the reward kind's look, the city name, visited mark, reward.
    s.box("wt_city", (230, 80, 60, 255), 24, 24)
    s.box("wt_city_open", (250, 200, 60, 255), 24, 24)
    s.box("wt_city_off", (120, 120, 120, 200), 24, 24)
    s.box("wt_city_bg", (255, 255, 255, 220), 90, 20)
    s.ms("point_0", [scene("", "wt_city", 0, 0)])
    s.ms("point_0_possible", [scene("", "wt_city_open", 0, 0)])
    s.ms("point_random_1", [scene("", "wt_city_open", 0, 0)])
    # The effect holders are emptied and refilled: no control is nested in them.
    s.ms("detailmap_point", [
        layer("<layer>detailmap_point_eft_B", -20, 20, 20, -20),
        scene("", "wt_city_bg", 0, -24),
        scene("<btn>point", "wt_city_open", 0, 0),
        scene("<_scene>off", "wt_city_off", 0, 0),
        scene("<_scene>item", "wt_city_open", 0, 0),
        text("<_text>cityname", -45, -14, 45, -34, 12, "", INK),
        layer("<_layer>item", 16, 36, 44, 8),
        layer("<_layer>point", -12, 44, 12, 16),
        layer("<layer>detailmap_point_eft_F", -20, 20, 20, -20),
    ])
    s.box("wt_ring", (255, 255, 255, 110), 40, 40)
    for name in ("detailmap_point_eft_F", "detailmap_point_eft_B", "detailmap_point_eft_loop_F",
                 "detailmap_point_eft_loop_B"):
        s.ms(name, [scene("", "wt_ring", 0, 0)], play=400)
    for name in ("detailmap_point_end", "detailmap_point_myposition", "detailmap_point_visit"):
        s.ms(name, [scene("", "wt_flag", 0, 10)])
    s.write("world_tour_map.zqspr")


def tour_ui():
    """spr/lobby_world_tour.zqspr: the travel guide bar, the clouds, the airplane and its route, the
    region's information popup."""
    s = Sprite("The world tour's guide bar, clouds, airplane, route and region popup.")
    s.box("wt_bar", (30, 50, 80, 230), 800, 56)
    s.ms("travelInfoUI", [
        scene("", "wt_bar", 400, 28),
        scene("<btn>rewardVisible", s.box("wt_eye", (90, 120, 160, 255), 40, 30), 40, 28),
        text("<_text>text", 10, 52, 70, 40, 9, "REWARDS", WHITE),
        *button(s, "<btn>destWorldTour", "GO THERE", (70, 120, 190, 255), 120, 28, 100, 34, 11),
        text("<text>City", 180, 50, 380, 28, 14, "", WHITE, LEFT),
        text("<text>traveling", 180, 28, 300, 6, 13, "", WHITE, LEFT),
        text("<text>time", 300, 28, 420, 6, 14, "", WHITE, LEFT),
        layer("<layer>buff", 300, 28, 420, 6),
        *button(s, "<btn>complet1", "ARRIVE NOW", GO, 560, 28, 130, 38, 12),
        text("<_text>num", 620, 44, 650, 30, 10, "", WHITE),
        text("<text>travelGuide", 100, 46, 700, 10, 15, "", WHITE),
        *button(s, "<btn>travelMove", "GO TO THE CITY", (70, 120, 190, 255), 720, 28, 130, 38, 11),
    ])
    s.ms("buff_worldtour", [text("<text>time", 0, 22, 120, 0, 13, "", WHITE, LEFT)])
    # The clouds between the maps: white banks that roll over, with their script delays.
    cloud = Canvas(800, 480)
    for cx, cy, r in ((100, 120, 120), (300, 60, 140), (520, 140, 150), (720, 80, 120), (200, 380, 150),
                      (460, 420, 140), (700, 360, 150), (400, 260, 120)):
        blob(cloud, cx, cy, r, r * 0.7, (255, 255, 255, 230))
    picture(s, "clouds", cloud, "world_tour_clouds.png", 400, 240)
    for name, delay_name, delay in (("cloud_in_eft", "gaugeAniDelay", 600), ("cloud_out_eft_2", None, 0),
                                    ("cloud_in_eft_airplane", "regionAniDelay", 400)):
        tracks = [scene("", "clouds", 0, 0)]
        s.ms(name, tracks, play=700)
        if delay_name:
            s.doc["multiScenes"][-1]["scripts"] = [{"time": 0, "track": 0, "name": delay_name, "text": str(delay)}]
    # The airplane: seen from above, its nose to the right; taking off, flying, landing.
    plane = Canvas(40, 32)
    plane.rect(4, 13, 32, 6, PLANE)
    plane.rect(16, 2, 8, 28, PLANE)
    plane.rect(4, 8, 4, 16, PLANE)
    plane.rect(34, 14, 4, 4, (230, 80, 60, 255))
    plane.rect(18, 14, 4, 4, (60, 110, 200, 255))
    picture(s, "plane", plane, "world_tour_plane.png")
    for base in ("Airplane_01", "Airplane_02", "Airplane_03", "Airplane_04"):
        for suffix in ("", "_light"):
            s.ms(base + suffix, [scene("", "plane", 0, 0)], play=400 if base != "Airplane_02" else 600)
    dot = Canvas(6, 6)
    dot.disc(2.5, 2.5, 3, (255, 255, 255, 255))
    picture(s, "route_dot", dot, "world_tour_dot.png")
    # A route's dot and the room it takes ("<bound>": 16 points wide, one dot to it).
    s.ms("line_path_1", [scene("", "route_dot", 0, 0)])
    s.doc["multiScenes"][-1]["scripts"] = [{"time": 0, "track": 0, "name": "<bound>", "rect": [0, 6, 16, 0], "text": "1"}]
    s.ms("line_path_end", [scene("", "wt_end", 0, 0)])
    s.box("wt_end", (255, 230, 80, 255), 12, 12)
    s.ms("reset_alert", [scene("", "wt_end", 0, 0)])
    # The region's information popup: its city, country and facts, the reward, the trip's time and
    # the TRAVEL button.
    s.box("dim", DIM, 800, 480)
    s.box("wt_pop", CARD, 460, 320)
    s.box("wt_pop_head", (40, 90, 150, 255), 460, 44)
    s.box("wt_time", (235, 225, 200, 255), 180, 30)
    s.box("wt_city_pic", (150, 190, 230, 255), 150, 100)
    s.box("wt_go", GO, 150, 40)
    s.ms("btn_travel2", [scene("", "wt_go", 0, 0)])
    s.ms("random_reward_1", [scene("", "wt_end", 0, 0)])
    s.ms("wt_city_picture", [scene("", "wt_city_pic", 0, 0)])
    s.ms("region_info_pop", [
        scene("", "dim", 400, 240), scene("", "wt_pop", 400, 230), scene("", "wt_pop_head", 400, 368),
        text("<text>popTitle", 200, 388, 600, 348, 20, "", WHITE),
        scene("<scene>city_image", "wt_city_pic", 270, 280),
        words(360, 330, 440, 310, 11, "COUNTRY", GREY, LEFT), text("<text>country", 440, 330, 640, 310, 13, "", INK, LEFT),
        words(360, 305, 440, 285, 11, "WHERE", GREY, LEFT), text("<text>location", 440, 305, 640, 285, 13, "", INK, LEFT),
        words(360, 280, 440, 260, 11, "AREA", GREY, LEFT), text("<text>area", 440, 280, 640, 260, 13, "", INK, LEFT),
        words(360, 255, 440, 235, 11, "PEOPLE", GREY, LEFT), text("<text>population", 440, 255, 640, 235, 13, "", INK, LEFT),
        {"name": "<scroll>slideScroll", "kind": "script", "script": {"text": "v", "rect": [190, 220, 610, 190]}},
        text("<text>slideInfo", 190, 220, 610, 190, 12, "", INK, LEFT),
        words(190, 180, 290, 160, 11, "REWARD", GREY, LEFT),
        layer("<layer>item1", 290, 186, 320, 156), text("<text>item1", 326, 180, 480, 160, 13, "", INK, LEFT),
        scene("<scene>random_reward", "wt_end", 300, 170),
        scene("<scene>time_bg", "wt_time", 400, 132), text("<_text>time2", 320, 146, 480, 118, 14, "", INK),
        text("<text>info4", 200, 118, 600, 100, 12, "", INK),
        layer("<layer>card", 560, 186, 600, 150),
        scene("<scene>final_reward_complete", "wt_end", 580, 170),
        scene("<btn>okBtn", "wt_go", 400, 86), words(325, 106, 475, 66, 16, "TRAVEL", WHITE),
        *button(s, "<btn>completeBtn", "ARRIVE NOW", GO, 400, 86, 150, 40, 14),
        text("<_text>end", 440, 100, 470, 86, 10, "", WHITE),
        *button(s, "<btn>prev", "<", GREY, 210, 230, 30, 40, 16),
        *button(s, "<btn>next", ">", GREY, 590, 230, 30, 40, 16),
        *button(s, "<btn>closeBtn", "X", GREY, 612, 368, 32, 30, 16),
    ], play=300)
    s.write("lobby_world_tour.zqspr")


def background():
    """The world tour scene's background in spr/lobby_bg.zqspr: the places of the two maps and the
    guide bar, the way back, the help and the final reward."""
    b = Sprite.load("lobby_bg.zqspr")
    b.box("wt_sky", SEA, 800, 480)
    b.ms("lobbyBg_WorldTour", [
        scene("", "wt_sky", 400, 198),
        layer("<layer>WorldMap", 0, 438, 800, 0),
        layer("<layer>DetailMap", 0, 438, 800, 0),
        layer("<layer>info", 0, 14, 800, -42),
        *button(b, "<btn>lobbyBack", "BACK", GREY, 50, 372, 80, 30, 13),
        *button(b, "<btn>lobbyExit", "LOBBY", GREY, 140, 372, 80, 30, 13),
        *button(b, "<btn>help", "?", GREY, 770, 372, 30, 30, 16),
        # The reset mark sits on the final prize's button (the guide bar's place is emptied).
        *button(b, "<btn>final_reward", "FINAL PRIZE", (190, 140, 40, 255), 680, 372, 120, 30, 12),
        layer("<_layer>reset_alert", 730, 390, 746, 374),
    ])
    b.write("lobby_bg.zqspr")


def fixed(words_, size):
    data = words_.encode()
    return data + b"\0" * (size - len(data))


def tables():
    with open(os.path.join(DATA, "WorldTour_Continents.dat"), "wb") as out:
        for ident, key, x, y, currency, amount in CONTINENTS + ((1000, "wt_final", 0, 0, 2, 100),):
            out.write(struct.pack("<i", ident) + fixed(key, 16) + struct.pack("<iiiiiii", x, y, currency, amount, 0, 0, 0) +
                      fixed("-1", 16) + b"\x01")
    with open(os.path.join(DATA, "WorldTour_Regions.dat"), "wb") as out:
        for continent, region, key, x, y, gold, country, where, about, area, people in REGIONS:
            out.write(struct.pack("<ii", continent, region) + fixed(key, 16) + struct.pack("<iii", x, y, 0) +
                      fixed("-1", 16) + struct.pack("<iii", GOLD, gold, 0) + fixed(about, 16) + fixed("wt_city_picture", 64) +
                      fixed(country, 16) + fixed(where, 16) + struct.pack("<ii", area, people) + b"\x01")
    # The tour's first-visit guide as a tutorial row (index, title and text keys, an out-of-match
    # kind, no reward, cleared by the server's list), merged into Data/tutorial.dat.
    path = os.path.join(DATA, "tutorial.dat")
    with open(path, "rb") as f:
        data = f.read()
    rows = [data[i:i + 128] for i in range(0, len(data), 128)]
    row = bytearray(128)
    struct.pack_into("<i", row, 0, 12)
    row[4:20] = fixed("wt_guide", 16)
    row[20:36] = fixed("wt_guide", 16)
    struct.pack_into("<i", row, 36, 100)
    struct.pack_into("<i", row, 92, 1)
    rows = [r for r in rows if struct.unpack_from("<i", r, 0)[0] != 12 or r == bytes(128)] + [bytes(row)]
    with open(path, "wb") as f:
        f.write(b"".join(rows))
    path = os.path.join(DATA, "Option.dat")
    with open(path, "rb") as f:
        data = bytearray(f.read())
    for index, value in TRAVEL_OPTIONS.items():
        struct.pack_into("<q", data, index * 8, value)
    with open(path, "wb") as f:
        f.write(data)


if __name__ == "__main__":
    maps()
    tour_ui()
    background()
    tables()
