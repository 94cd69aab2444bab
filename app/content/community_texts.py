"""The texts of the lobby's community screens (mail) and the treasure hub, merged into the text table by
make_strings.py. key: (text, size, colour, horizontal alignment)."""
INK = (40, 40, 50, 255)
GREY = (110, 110, 120, 255)
WHITE = (255, 255, 255, 255)
LEFT, CENTRE = 0, 1

TEXTS = {
    # The mailbox: a gift's line in the take-all summary, by currency, and its count.
    "s11173": ("##Getmail_Dia## rubies", 15, INK, LEFT),
    "gs3238": ("##Getmail_Clover## clovers", 15, INK, LEFT),
    "s11174": ("##Getmail_Gold## gold", 15, INK, LEFT),
    "s11177": ("##Getmail_Num## gifts taken", 15, INK, CENTRE),
    # A gift row: the message of a gift from a friend, how long ago it came.
    "mail_gift": ("A gift from your friend", 13, INK, LEFT),
    "s3429": ("Sent", 11, GREY, LEFT),
    "s1711": ("%dd ", 11, GREY, LEFT),
    "s1712": ("%dh", 11, GREY, LEFT),
    "s1713": ("%dm", 11, GREY, LEFT),
    "s1714": ("Just now", 11, GREY, LEFT),
    "s1563": ("ago", 11, GREY, LEFT),
    "s1987": ("Game master", 14, INK, LEFT),
    "Amber": ("Amber", 14, INK, LEFT),
    # The treasure hub: the three adventures, their locks and the day's limits.
    "s7408": ("Sunken ship", 15, INK, CENTRE),
    "s7409": ("Jungle temple", 15, INK, CENTRE),
    "s7410": ("Dragon cave", 15, INK, CENTRE),
    "s9240": ("Clear the sunken ship first", 13, WHITE, CENTRE),
    "s9241": ("Clear the jungle temple first", 13, WHITE, CENTRE),
    "s9234": ("No more adventures today", 14, WHITE, CENTRE),
    "s9235": ("New adventures start tomorrow", 12, WHITE, CENTRE),
    "s9236": ("Today's adventure", 13, WHITE, CENTRE),
    "s9237": ("Today's adventure", 13, WHITE, CENTRE),
    "s9238": ("Today's adventure", 13, WHITE, CENTRE),
    "s9239": ("Closed for today", 13, WHITE, CENTRE),
}
