/*
 * Turns ranks, user totals and seconds into display text through the string table, and picks the
 * next page of the total ranking to ask for. The functions keep no state, so equal input with the
 * same string table gives an equal result.
 */
#include "cLobbyRankText.h"

#include <algorithm>

#include "model/Account/cAllRankInfo.h"
#include "ui/Text/SafeFormat.h"
#include "ui/Text/cStringTable.h"

namespace {

constexpr int kPageSize = 50;

// When the table's text does not format with one integer, the bare number is shown instead of an
// empty label.
std::string formatInt(const char* key, int value) {
    const std::string format = cStringTable::sharedClass()->getText(key).str();
    std::string out;
    if (SafeFormat::format(out, format.c_str(), "i", value)) return out;
    return std::to_string(value);
}

}  // namespace

int LobbyRankText::Percentile(int rank, int totalUsers) {
    const int64_t total = std::max(totalUsers, 1);
    // Widened to 64 bits because rank * 100 can pass the int range. Rank 1234 of 50000 gives
    // 123400 / 50000 = 2.
    int64_t percent = static_cast<int64_t>(rank) * 100 / total;
    if (percent < 1) percent = 1;
    if (percent > 100) percent = 100;
    return static_cast<int>(percent);
}

LobbyRankText LobbyRankText::Make(int rank, bool total, int totalUsers) {
    LobbyRankText out;
    if (rank < 1) return out;
    if (rank <= 3) {
        out.scene = "rank_" + std::to_string(rank);
        return out;
    }
    if (!total) {
        out.number = formatInt("in1186", rank);
    } else if (rank > kPercentileFrom) {
        out.percentile = Percentile(rank, totalUsers);
        out.number = formatInt("s3057", out.percentile);
    } else {
        out.number = formatInt("s2956", rank);
    }
    return out;
}

std::string LobbyRankText::WeekCountDown(int64_t secondsLeft) {
    const int64_t minutes = secondsLeft / 60;
    if (minutes < 0) return std::string();
    const std::string format = cStringTable::sharedClass()->getText("s3579").str();
    std::string out;
    // 93784 seconds are 1563 minutes, which show as 1 day, 2 hours and 3 minutes.
    SafeFormat::format(out, format.c_str(), "iii", static_cast<int>(minutes / 1440), static_cast<int>(minutes / 60 % 24),
                       static_cast<int>(minutes % 60));
    return out;
}

LobbyRankPage LobbyRankPage::Next(const std::vector<cAllRankInfo*>& sortedByRank, bool up, int totalUsers) {
    LobbyRankPage page;
    if (sortedByRank.empty()) return page;
    // Ranks start at 1, positions at 0. With ranks 101 to 150 held and enough users, up gives
    // positions 51 to 100 and down 149 to 198, so each page repeats one held entry.
    const int top = sortedByRank.front()->getRank() - 1;
    const int bottom = sortedByRank.back()->getRank() - 1;
    if (up) {
        if (top < 1) return page;
        page.first = std::max(top - (kPageSize - 1), 0);
        page.last = top;
    } else {
        if (bottom >= totalUsers - 1) return page;
        page.first = bottom;
        page.last = std::min(bottom + (kPageSize - 1), totalUsers - 1);
    }
    page.valid = true;
    return page;
}
