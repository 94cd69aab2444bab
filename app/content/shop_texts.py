"""The texts of the item shop, its card pack opening and the mailbox's gift box, merged into the text table by
make_strings.py. key: (text, size, colour, horizontal alignment)."""
INK = (40, 40, 50, 255)
GREY = (110, 110, 120, 255)
LEFT, CENTRE = 0, 1

TEXTS = {
    # The card pack on sale (its item row names these keys).
    "shop_pack": ("Card pack", 15, INK, LEFT),
    "shop_pack_desc": ("Three character cards", 11, GREY, LEFT),
    # The purchase popup's question (the item's name in place of %s).
    "s3251": ("Buy a %s for its price?", 15, INK, CENTRE),
    # The mailbox's boxed gift: its row's message.
    "mail_box_gift": ("A gift box from your friend", 13, INK, LEFT),
}
