/*
 * Passes achievement progress on to the Java side and adds up a leaderboard score from the item
 * tables. A full list rebuilds the score from zero, while a single step adds to the score already
 * held; both end by submitting it to the default leaderboard. Sign-in results take a separate path
 * that ends in the stored settings.
 */
#include "AchievementManager.h"

#include <cstring>
#include <vector>

#include "wire/AchievementAnswers.h"
#include "PellaxManager.h"
#include "model/Social/cSNSManager.h"
#include "model/Account/cGlobal.h"
#include "model/Data/RondelItemManager.h"
#include "engine/UserDefault.h"
#include "host/JavaStaticCalls.h"

namespace {
AchievementManager* s_instance = nullptr;

// A table text field read up to its first NUL, never past the field.
std::string field(const char (&text)[64]) { return std::string(text, strnlen(text, sizeof text)); }
}  // namespace

AchievementManager* AchievementManager::sharedClass() {
    if (!s_instance) s_instance = new AchievementManager;
    return s_instance;
}

// Clearing the pointer lets the next sharedClass call build a fresh manager with score 0 and the
// signed-out flag.
void AchievementManager::purgeSharedClass() {
    if (s_instance) s_instance->release();
    s_instance = nullptr;
}

void AchievementManager::Initialize() {
    m_score = 0;
    m_signedIn = false;
}

// The answer comes from the SNS manager; m_signedIn plays no part in it.
bool AchievementManager::Available() const { return cSNSManager::getInstance()->getIsOSChannelLogin(); }

// Null until gGlobal exists, so callers check the result before using it.
RondelItemManager* AchievementManager::itemTables() { return gGlobal ? gGlobal->getRondelItemManager() : nullptr; }

void AchievementManager::UpdateAchievement(int kind, int value) {
    RondelItemManager* items = itemTables();
    if (!items) return;
    std::vector<const ACHIEVEMENT_INFO*> rows;
    items->GetAllAchievementByKind(kind, rows);
    for (const ACHIEVEMENT_INFO* row : rows) {
        // With rows of count 10, 50 and 100, a value of 50 makes three platform calls, and only
        // the row of 50 adds its points.
        UpdateAchievement(field(row->aosKey), value, row->count);
        // Only the step that reaches the count earns the points, once.
        if (value == row->count) m_score += row->point;
    }
}

void AchievementManager::UpdateAchievement(const std::string& id, int value, int count) {
    // Arguments travel as text, in the order of the types named in the signature, so both must
    // change together.
    host::JavaStaticCalls::instance()->call(host::javaclass::ACHIEVEMENT, "updateAchievement", "(Ljava/lang/String;II)V",
                                            {id, std::to_string(value), std::to_string(count)});
}

void AchievementManager::ShowAchievement() {
    host::JavaStaticCalls::instance()->call(host::javaclass::ACHIEVEMENT, "showAchievement", "()V");
}

void AchievementManager::ShowLeaderboard(const std::string& id) {
    host::JavaStaticCalls::instance()->call(host::javaclass::ACHIEVEMENT, "showLeaderboard", "(Ljava/lang/String;)V",
                                            {id});
}

void AchievementManager::SubmitScore(const std::string& id, int score) {
    host::JavaStaticCalls::instance()->call(host::javaclass::ACHIEVEMENT, "submitScore", "(Ljava/lang/String;I)V",
                                            {id, std::to_string(score)});
}

void AchievementManager::OnResultGooglePlus(int kind, int result) {
    if (kind == 1)
        m_signedIn = result == 1;
    else if (kind == 2)
        m_signedIn = false;
    else
        return;
    // Reached for kinds 1 and 2 only; other kinds returned above, leaving the flag and the stored
    // setting as they were.
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setBoolForKey(SETTING_SIGN_IN, m_signedIn);
    store->flush();
}

void AchievementManager::OnAchieveList(const CSC_ACHIEVE_LIST& list) {
    if (!Available()) return;
    // The loop below adds points again for each matching row, so without this reset a second list
    // would count them twice.
    ResetScore();
    ACHIEVE_PROGRESS entry{};
    // Entries that GetAt can't deliver are skipped, and the score goes out once, after the whole
    // list.
    for (int i = 0; i < list.GetCount(); ++i)
        if (list.GetAt(i, &entry)) UpdateAchievement(entry.kind, entry.value);
    SubmitScoreToDefaultLeaderboard();
}

void AchievementManager::OnAchieveStep(int kind, int value) {
    RondelItemManager* items = itemTables();
    // The tables are checked here as well as in UpdateAchievement because the row lookup at the
    // end uses them directly.
    if (!Available() || !items) return;
    UpdateAchievement(kind, value);
    SubmitScoreToDefaultLeaderboard();
    if (const ACHIEVEMENT_INFO* row = items->GetAchievementKind(kind)) PellaxManager::getInstance()->actionAchievement(field(row->action));
}

// Goes through sharedClass, so a result that arrives before any other use creates the manager.
void NativeOnResultGooglePlus(int kind, int result) { AchievementManager::sharedClass()->OnResultGooglePlus(kind, result); }
