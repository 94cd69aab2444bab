"""The texts of the card screens the run visits from the lobby (make_card_content.py), merged into
the text table by make_strings.py. key: (text, size, colour, horizontal alignment)."""
INK = (40, 40, 50, 255)
WHITE = (255, 255, 255, 255)
GOLD = (255, 220, 90, 255)
LEFT, CENTRE, RIGHT = 0, 1, 2

TEXTS = {
    # The four character cards' names (the patch's item list names them by these keys).
    "first_card": ("Ruby", 13, WHITE, CENTRE),
    "card_blue": ("Sky", 13, WHITE, CENTRE),
    "card_green": ("Fern", 13, WHITE, CENTRE),
    "card_yellow": ("Sunny", 13, WHITE, CENTRE),
    # A card's level line and its grade class.
    "s2101": ("Level", 15, WHITE, LEFT),
    "s1623": ("Normal class", 13, WHITE, LEFT),
    "s2387": ("S class", 13, GOLD, LEFT),
    # The card list's count of owned cards.
    "s1983": ("Owned ##CUR## / ##MAX##", 13, WHITE, LEFT),
    # The tab guide tooltips.
    "s2020": ("Equip a card to play with it", 13, INK, CENTRE),
    "s2021": ("Feed cards to a card to raise its level", 13, INK, CENTRE),
    "s2022": ("Combine cards into a better one", 13, INK, CENTRE),
    "s7327": ("Put jewels into a card's sockets", 13, INK, CENTRE),
    "s4215": ("Collect albums of cards", 13, INK, CENTRE),
    # The enchant tab: its guide, the materials' panel and the result.
    "s3975": ("Choose the cards to use up", 13, WHITE, LEFT),
    "s1927": ("The card is at its top level", 13, WHITE, LEFT),
    "s3863": ("%d chosen", 13, WHITE, RIGHT),
    "s3876": ("Level after it: %d", 12, WHITE, LEFT),
    "s3877": ("Level after it: %d to %d", 12, WHITE, LEFT),
    # The summary before the enchant is sent.
    "v61_1090": ("Enchant", 17, WHITE, CENTRE),
    "v61_1091": ("These cards will be used up", 13, INK, CENTRE),
    "v61_1092": ("Materials", 12, INK, LEFT),
    "v61_1120": ("CANCEL", 14, WHITE, CENTRE),
    "v61_1133": ("YES", 14, WHITE, CENTRE),
    "v61_1093": ("Socket cards", 13, INK, LEFT),
    "v61_1094": ("Event cards", 13, INK, LEFT),
    "v61_1095": ("Double experience cards", 13, INK, LEFT),
    "v61_1096": ("Enchanted cards", 13, INK, LEFT),
    "v61_1099": ("Enchanted cards", 13, INK, LEFT),
    "v67_1165": ("Cards", 13, INK, LEFT),
    # The lucky items: their names and what they do; the slot panel's line and its notices.
    "lucky_name_501": ("Clover charm", 13, WHITE, LEFT),
    "lucky_name_502": ("Golden dice", 13, WHITE, LEFT),
    "lucky_name_503": ("Toll shield", 13, WHITE, LEFT),
    "lucky_name_504": ("Lucky coin", 13, WHITE, LEFT),
    "lk_info_501": ("More clovers after a win", 11, INK, LEFT),
    "lk_info_502": ("A better chance of doubles", 11, INK, LEFT),
    "lk_info_503": ("Pays part of a toll", 11, INK, LEFT),
    "lk_info_504": ("More gold from the bank", 11, INK, LEFT),
    "s2426": ("Slots open: %d", 12, WHITE, LEFT),
    "s2778": ("Choose a lucky item first", 13, INK, CENTRE),
    # The lucky-item scene's guide notice as it opens.
    "s2427": ("Put lucky items into your card's slots", 14, INK, CENTRE),
    # A deck's name on its row and in the editor: its own, or the name of a deck without one.
    "v67_1088": ("##UserName##", 14, WHITE, LEFT),
    "v67_1088_1": ("New deck", 14, WHITE, LEFT),
}
