#pragma once
// What the ranking panel shows for the own rank, which page of the total ranking it asks for
// next, and the week's count-down text: the rules apart from the controls that show them.
#include <cstdint>
#include <string>
#include <vector>

class cAllRankInfo;

struct LobbyRankText {
    static constexpr int kPercentileFrom = 1000;  // total ranks above this show a percentile

    std::string scene;   // "rank_1" to "rank_3", else empty
    std::string number;  // the text of the rank number, empty when none shows
    int percentile = 0;  // the total view's percentile shown (0 when none)

    // Ranks below 1 show nothing; 1 to 3 a medal scene; above 3 a number: "in1186" with the
    // weekly rank, in the total view "s2956" with the rank up to 1000, above it "s3057" with the
    // truncated percentile of the total (a total below 1 counts as 1), at least 1, at most 100.
    static LobbyRankText Make(int rank, bool total, int totalUsers);
    // The truncated percentile of rank in total users, from 1 to 100.
    static int Percentile(int rank, int totalUsers);
    // "s3579" with days, hours and minutes of the seconds left; empty once they are negative.
    static std::string WeekCountDown(int64_t secondsLeft);
};

struct LobbyRankPage {
    bool valid = false;
    int first = 0;  // zero-based positions
    int last = 0;
    // The page of 50 above (up) or below the entries held, sorted by rank; none at either end.
    static LobbyRankPage Next(const std::vector<cAllRankInfo*>& sortedByRank, bool up, int totalUsers);
};
