/*
 * Turns the script's options into three message bodies and adds one action that sends them.
 * Running the action builds the bodies afresh and sends the feature switch first, then the season,
 * then the league. The results of the sends are not looked at, so a failed one does not hold back
 * the next. The action keeps a pointer to the script and a reference to the peer, so both must
 * live as long as the action can run.
 */
#include "LeagueScript.h"

#include "BodyBytes.h"

#include <cstring>

#include "model/Data/LeagueTableRecords.h"
#include "model/League/cLeagueManager.h"
#include "wire/NetProtocol.h"

namespace gamepeer {

namespace {
constexpr int32_t kRedraw = 2;  // the league record's update kind: the league scene redraws
constexpr char kFeatures[] = "{\"FUNC_CHAMPION_LEAGUE\":1}";

}  // namespace

std::vector<char> LeagueScript::FeatureBody() {
    std::vector<char> body;
    // The minus 1 drops the literal's closing zero, so the length put ahead of the text is 26.
    const int32_t length = static_cast<int32_t>(sizeof kFeatures - 1);
    appendBytes(body, length);
    body.insert(body.end(), kFeatures, kFeatures + length);
    return body;
}

std::vector<char> LeagueScript::SeasonBody() const {
    ChampionSeason season{};
    season._curSeasonId = m_options.season;
    season._prevSeasonId = m_options.season - 1;
    season._championPoint = m_options.championPoint;
    // Eight zero bytes come first, so the season record starts at offset 8.
    std::vector<char> body(8, 0);
    appendBytes(body, season);
    return body;
}

std::vector<char> LeagueScript::LeagueBody() const {
    ChampionLeague run{};
    run._seasonId = m_options.season;
    run._leagueId = m_options.league;
    run._participateCount = 1;
    run._totalGameCount = m_options.wins + m_options.losses;
    run._maxConsecutiveWin = m_options.wins;
    run._rewardWinCount = m_options.rewardWins;
    run._totalWinCount = m_options.wins;
    run._bActive = 1;
    run._winCount = m_options.wins;
    run._loseCount = m_options.losses;
    run._gameCount = m_options.wins + m_options.losses;
    // Both streaks equal the wins, so the default 4 wins and 1 loss read as one loss followed by
    // four wins in a row.
    run._consecutiveWin = m_options.wins;
    std::vector<char> body;
    appendBytes<int32_t>(body, 0);
    appendBytes<int32_t>(body, kRedraw);
    appendBytes(body, run);
    return body;
}

void LeagueScript::AddActions(GamePeer& peer, Actions& actions) {
    actions["league"] = [this, &peer] {
        std::vector<char> features = FeatureBody();
        peer.Send(netid::SC_FUNC_ENABLE_INFO, features.data(), static_cast<int>(features.size()));
        std::vector<char> season = SeasonBody();
        peer.Send(netid::SC_CHAMPION_SEASON_INFO, season.data(), static_cast<int>(season.size()));
        std::vector<char> league = LeagueBody();
        peer.Send(netid::SC_CHAMPION_LEAGUE_INFO, league.data(), static_cast<int>(league.size()));
    };
}

}  // namespace gamepeer
