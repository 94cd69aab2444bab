"""The texts of the lobby's friend list and its cheer-up popup, merged into the text table by
make_strings.py. key: (text, size, colour, horizontal alignment)."""
INK = (40, 40, 50, 255)
GREY = (110, 110, 120, 255)
GREEN = (40, 130, 60, 255)
LEFT, CENTRE = 0, 1

TEXTS = {
    # A friend's score when he has not played this week, resting or not.
    "s3265": ("No game this week", 12, GREY, LEFT),
    "s3322": ("Resting", 12, GREY, LEFT),
    # A rank past the medals (the rank in place of %d).
    "in1190": ("%d", 16, INK, CENTRE),
    # The cheer-up popup's questions: a free cheer-up, a friend cheered up already, no free one left.
    "v62_1034": ("Cheer ##NickName## up?", 17, INK, CENTRE),
    "v64_1081": ("A free cheer-up raises the friend's popularity", 13, GREY, CENTRE),
    "v64_1076": ("##NickName## was cheered up already today", 15, INK, CENTRE),
    "v64_1077": ("All ##number## free cheer-ups of today are used", 15, INK, CENTRE),
    "v64_1078": ("Cheer up again for rubies?", 13, GREY, CENTRE),
    # The sender's bonus.
    "v62_1059": ("You get ##SPPOINT## clovers", 14, GREEN, CENTRE),
}
