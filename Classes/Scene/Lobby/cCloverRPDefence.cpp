/*
 * Keeps one switch per channel for ranking-point protection and tells when protection is free. A
 * seed becomes a channel name, the name becomes a settings key, and the switch is read and written
 * under that key. While the feature is off, switches read as off and are stored as off. checkError
 * refuses protection to a player who has it free, and getIsCloverRPDefenceUse uses the same check
 * to clear a switch left on.
 */
#include "Scene/Lobby/cCloverRPDefence.h"

#include "Util/Account/cGlobal.h"
#include "Util/Data/GlobalGameConstants.h"
#include "Util/LocalizeUtils.h"
#include "Util/cMessageBox.h"
#include "engine/UserDefault.h"

namespace {
// Indexed by channel tag.
const char* const kChannelNames[] = {"econo", "business", "first", "VIP", "VVIP", "champion", "all"};
}  // namespace

bool cCloverRPDefence::isFunctionOn() {
    return LocalizeUtils::IsEnableFuncID(LOCALIZE_WEND_FUNCID_SOCIAL_POINT_RP_DEFENCE);
}

std::string cCloverRPDefence::getSeedNameBySeedType(int seed) {
    if (seed < 0 || seed > 7) return std::string();
    // Seeds 3 and 4 share the VIP channel.
    return kChannelNames[seed <= 3 ? seed : seed - 1];
}

// Seeds 3 and 4 both give CloverRPDefence_VIP, so they share one stored switch; seed 5 gives index
// 4, VVIP.
std::string cCloverRPDefence::settingsKey(int seed) {
    return "CloverRPDefence_" + getSeedNameBySeedType(seed);
}

bool cCloverRPDefence::getIsCloverRPDefenceUse(int seed, bool clearIfFree) {
    // Replaced before the range check, so the selected seed is checked like a given one.
    if (seed == -1) seed = cGlobal::sharedClass()->getSelectSeedType();
    if (!isFunctionOn() || seed < 0 || seed > 6) return false;
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    std::string key = settingsKey(seed);
    bool on = settings->getBoolForKey(key.c_str(), false);
    if (on && clearIfFree && checkError(true, seed, false)) {
        settings->setBoolForKey(key.c_str(), false);
        settings->flush();
        return false;
    }
    return on;
}

void cCloverRPDefence::setIsCloverRPDefenceUse(int seed, bool on) {
    if (seed < 0 || seed > 7) return;
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    settings->setBoolForKey(settingsKey(seed).c_str(), on && isFunctionOn());
    settings->flush();
}

bool cCloverRPDefence::getIsCloverUse() {
    return isFunctionOn() ? getIsCloverRPDefenceUse(-1, false) : true;
}

int cCloverRPDefence::checkFreeRPDefence(int) {
    // The highest newbie level itself still counts as new.
    if (cGlobal::sharedClass()->GetMyLevel() <= NEWBIE_MAX_LEVEL) return FREE_NEWBIE;
    return FREE_NONE;
}

bool cCloverRPDefence::checkError(bool use, int seed, bool show) {
    if (!use) return false;
    int reason = checkFreeRPDefence(seed);
    if (reason == FREE_NONE) return false;
    if (show) cMessageBox::ShowMessageBox(0, reason == FREE_NEWBIE ? "v62_gs0001" : "v62_gs0002", nullptr);
    return true;
}
