#!/usr/bin/env python3
"""Writes the data tables the start-up's data load insists on and this run has no rows for: each
holds the least its reader accepts (one blank row of the table's record size, or the fixed
count the reader asks for), so the load passes without inventing content. The tables with rows
the run uses (cards, the board, golden keys, entry costs) come with the run's patch instead
(app/run/BootRun.cpp). Run from anywhere."""
import os

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "Data")

# file: (record bytes, rows)
BLANK = {
    "GetCardSkin.dat": (36, 1), "BuffAbilityIndex.dat": (116, 1), "TermDailyRewardEvent.dat": (47, 1),
    "RewardGameResult.dat": (33, 1), "tutorial.dat": (128, 1), "Reselling.dat": (48, 1), "IconInfo.dat": (104, 1),
    "IngameLoading.dat": (136, 1), "ConEventType.dat": (20, 1), "AttendanceSet.dat": (8, 10),
    "TreasurePvpNickName.dat": (64, 1), "RankRewardInfo.dat": (248, 1), "achievementkind.dat": (204, 1),
    "ServerCheckReward.dat": (32, 1), "SnsInviteReward.dat": (12, 1), "MileageOption.dat": (4, 7),
    "ConWinModeCpReward.dat": (96, 18), "RepurchaseItemInfo.dat": (8, 1), "SlideShowLoadingTips.dat": (84, 1),
}

if __name__ == "__main__":
    os.makedirs(HERE, exist_ok=True)
    for name, (size, rows) in sorted(BLANK.items()):
        with open(os.path.join(HERE, name), "wb") as out:
            out.write(bytes(size * rows))
