/*
 * Numbers the board square types from 0 to 26 without gaps, so Max_PosType is both their count and
 * the exclusive upper bound; a new type takes 27 and moves Max_PosType to 28.
 */
#pragma once
// Square types of the boards.
enum PosType {
    PosType_State = 0, PosType_Tour = 1, PosType_Beach = 2, PosType_GoldenKey = 3, PosType_Start = 4,
    PosType_DesertedIsland = 5, PosType_SpaceTravel = 6, PosType_Macau = 7, PosType_Tax = 8, PosType_Event = 9,
    PosType_Prison = 10, PosType_Exhibition = 11, PosType_TrainTravel = 12, PosType_Bokbulbok = 13,
    PosType_Kangwon = 14, PosType_Gate = 15, PosType_Top = 16, PosType_BaseCamp = 17, PosType_BombFactory = 18,
    PosType_Laboratory = 19, PosType_Temple = 20, PosType_ControlCenter = 21, PosType_FrozenCenter = 22,
    PosType_CraneCenter = 23, PosType_CannonCenter = 24, PosType_FlyingCenter = 25, PosType_Special = 26,
    Max_PosType = 27,
};
