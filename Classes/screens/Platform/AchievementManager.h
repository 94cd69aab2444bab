#pragma once
// Mirrors the game's achievements into the device's platform game service (its achievements
// and its leaderboard) through the app's Java side, and keeps the leaderboard score of the
// current update. The game server is the source; the lobby hands its achievement messages here.
#include <cstdint>
#include <string>

#include "engine/Ref.h"

class RondelItemManager;
class CSC_ACHIEVE_LIST;

// The game's leaderboard on the platform game service; a build may name its own.
#ifndef GAME_DEFAULT_LEADERBOARD_ID
#define GAME_DEFAULT_LEADERBOARD_ID "CgkIvestanKaroEAIQAQ"
#endif

class AchievementManager : public engine::Ref {
public:
    static constexpr const char* SETTING_SIGN_IN = "googlepluslogin";

    static AchievementManager* sharedClass();
    static void purgeSharedClass();
    static void purgeSharedClassNull() { purgeSharedClass(); }

    // Score 0 and signed out (after each login).
    void Initialize();
    // Signed in to the platform channel.
    bool Available() const;

    // Every achievement row of the kind, file order: the platform achievement gets the value;
    // a value equal to the row's count adds its points to the score.
    void UpdateAchievement(int kind, int value);
    // "updateAchievement" "(Ljava/lang/String;II)V".
    void UpdateAchievement(const std::string& id, int value, int count);
    void ShowAchievement();
    void ShowLeaderboard(const std::string& id);
    void ShowDefaultLeaderboard() { ShowLeaderboard(getDefaultLeaderboardID()); }
    static std::string getDefaultLeaderboardID() { return GAME_DEFAULT_LEADERBOARD_ID; }
    void SubmitScore(const std::string& id, int score);
    void SubmitScoreToDefaultLeaderboard() { SubmitScore(getDefaultLeaderboardID(), m_score); }
    void ResetScore() { m_score = 0; }
    int getScore() const { return m_score; }

    // A platform sign-in result from the Java side: kind 1 signs in when result is 1, kind 2
    // signs out; both store the flag under "googlepluslogin" and flush the settings.
    void OnResultGooglePlus(int kind, int result);

    // The server's achievement list (8072's list form, 8071): only while available.
    void OnAchieveList(const CSC_ACHIEVE_LIST& list);
    // One achievement step (8072): only while available and with the item tables loaded;
    // a table row of the kind sends its action name to the tracking partner.
    void OnAchieveStep(int kind, int value);

private:
    AchievementManager() = default;
    static RondelItemManager* itemTables();

    bool m_signedIn = false;
    int m_score = 0;
};

// The native entry the Java side calls with a platform sign-in result.
void NativeOnResultGooglePlus(int kind, int result);
