#pragma once
// The ability indexes of a card, dice or jewel, and the gauges that draw them: the screen a
// kind-driven gauge serves and the tags and drawing order of the stored-card gauge's bars.
// The scripts see these values under the same names.

// Ability index, 0-12, of every 13-value ability set.
enum eABILITY_KIND {
    Ability_Kind_Island_Escape = 0,
    Ability_Kind_Macau_Win = 1,
    Ability_Kind_Func_Discount = 2,
    Ability_Kind_ChanceCard = 3,
    Ability_Kind_Build_Discount = 4,
    Ability_Kind_Dice_Gage = 5,
    Ability_Kind_Takeover_Discount = 6,
    Ability_Kind_Exp_Booster = 7,
    Ability_Kind_Gold_Booster = 8,
    Ability_Kind_RP_Booster = 9,
    Ability_Kind_Dice_Odd = 10,
    Ability_Kind_PassMoney_Discount = 11,
    Ability_Kind_StartMoneyIncrease = 12,
    Max_Ability_Kind = 13,
};

// The screen a kind-driven gauge serves.
enum GAUGE_KIND {
    GAUGE_KIND_LOBBY = 0,
    GAUGE_KIND_EQUIPCARD = 1,
    GAUGE_KIND_SWAP_EQUIPCARD = 2,
    GAUGE_KIND_SWAP_SELECTCARD = 3,
    GAUGE_KIND_SELECTCARD = 4,
    GAUGE_KIND_ENCHANT = 5,
    GAUGE_KIND_ROOM = 6,
    GAUGE_KIND_ETC = 7,
};

// Bar tags of the stored-card gauge inside a row's gauge layer.
enum TAG_CARD_GAUGE {
    TAG_CARD_GAUGE_ABILITY_GREEN = 0,
    TAG_CARD_GAUGE_ABILITY_ORANGE = 1,
    TAG_CARD_GAUGE_DICE_BLUE = 2,
    TAG_CARD_GAUGE_JEWEL_PURPLE = 3,
    TAG_CARD_GAUGE_BUFF_DICE_ABILITY_COLOR = 4,
};

// Drawing order of those bars (a higher value draws above).
enum GAUGE_CARD_ZORDER {
    GAUGE_CARD_ZORDER_DICE = 0,
    GAUGE_CARD_ZORDER_BUFF = 1,
    GAUGE_CARD_ZORDER_JEWEL = 2,
    GAUGE_CARD_ZORDER_BASIC = 3,
};
