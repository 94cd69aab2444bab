"""The texts of the family screens (the enter scene, the search, the creation form, the family
home), merged into the text table by make_strings.py. key: (text, size, colour, horizontal
alignment)."""
INK = (40, 40, 50, 255)
GREY = (110, 110, 120, 255)
WHITE = (255, 255, 255, 255)
LEFT, CENTRE = 0, 1

TEXTS = {
    # The play times and regions of the family tables.
    "fam_time_all": ("Any time", 13, INK, LEFT),
    "fam_time_1": ("Mornings", 13, INK, LEFT),
    "fam_time_2": ("Afternoons", 13, INK, LEFT),
    "fam_time_4": ("Evenings", 13, INK, LEFT),
    "fam_region_1": ("North", 13, INK, LEFT),
    "fam_region_2": ("South", 13, INK, LEFT),
    # The search: the sort, a family's members, its joining, its furniture; the notices.
    "v64_1345": ("By points", 11, WHITE, CENTRE),
    "v64_1346": ("By members", 11, WHITE, CENTRE),
    "v62_1290": ("##NowMember## of ##MaxMember##", 13, INK, LEFT),
    "v62_1286": ("Members: ##NowMember## of ##MaxMember##", 15, INK, LEFT),
    "v62_1316": ("Join at once", 13, INK, LEFT),
    "v62_1317": ("The master approves", 13, INK, LEFT),
    "v66_1106": ("##AmountFurniture## items", 13, INK, LEFT),
    "v62_1277": ("Type two letters or more", 14, WHITE, CENTRE),
    "v62_1278": ("No family was found", 14, WHITE, CENTRE),
    "v64_1338": ("Families of any time and region", 14, WHITE, CENTRE),
    "v62_1166": ("Families of your play time", 14, WHITE, CENTRE),
    "v62_1165": ("Families of your region", 14, WHITE, CENTRE),
    "v62_1167": ("Families of your time and region", 14, WHITE, CENTRE),
    # Joining: the question, the welcome, the request waiting.
    "v62_1217": ("JOIN A FAMILY", 17, WHITE, CENTRE),
    "v62_1218": ("Join ##FamilyName##?", 15, INK, CENTRE),
    "v62_1203": ("WELCOME", 17, WHITE, CENTRE),
    "v62_1204": ("You are now a member of ##FamilyName##!", 15, INK, CENTRE),
    "v62_1172": ("REQUEST SENT", 17, WHITE, CENTRE),
    "v62_1173": ("##FamilyName## will answer your request", 15, INK, CENTRE),
    # The member rows: grades and the last login.
    "v64_1041": ("Master", 11, GREY, LEFT),
    "v64_1042": ("Vice master", 11, GREY, LEFT),
    "v64_1043": ("Elder", 11, GREY, LEFT),
    "v64_1044": ("Member", 11, GREY, LEFT),
    "v62_1405": ("Seen ##memberTimeMin## min ago", 11, GREY, LEFT),
    "v62_1406": ("Seen ##memberTimeHour## h ago", 11, GREY, LEFT),
    "v62_1407": ("Seen ##memberTimeDay## days ago", 11, GREY, LEFT),
    "v62_1408": ("Away a month", 11, GREY, LEFT),
    # The family home: the title, the join button.
    "v62_1206": ("##FamilyName##", 18, INK, LEFT),
    "v62_1201": ("JOIN", 15, WHITE, CENTRE),
    "v62_1202": ("REQUESTED", 15, WHITE, CENTRE),
}
