"""The texts of the room's chat window, merged into the text table by make_strings.py. key: (text,
size, colour, horizontal alignment)."""
INK = (40, 40, 50, 255)
GREY = (110, 110, 120, 255)
WHITE = (255, 255, 255, 255)
LINK = (40, 110, 200, 255)
LEFT, CENTRE = 0, 1

TEXTS = {
    # The input line's place holder and its style (font, size and colour of what is typed).
    "s1668": ("Type a message", 15, GREY, LEFT),
    "in1337": ("", 15, INK, LEFT),
    # The texts the field keeps above the soft keyboard: its send and close keys.
    "v64_1765": ("SEND", 14, WHITE, CENTRE),
    "v64_1766": ("CLOSE", 14, WHITE, CENTRE),
    # A line's time: today's as hour and minute, an earlier day's as the days since.
    "v62_1005": ("##HOUR##:##MIN##", 11, GREY, LEFT),
    "v62_1006": ("##DAY## days ago", 11, GREY, LEFT),
    # The watch tab of a game nobody watches.
    "v62_1089": ("Nobody watches this game", 15, GREY, CENTRE),
    # A link to a card or lucky item in a line, and its style.
    "v64_1186": ("[##ItemName##]", 14, LINK, LEFT),
}
