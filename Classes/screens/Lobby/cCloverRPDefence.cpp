/*
 * Reads, stores and draws the per-channel switch for ranking-point protection. A channel is
 * addressed in two ways: the channel items use a tag, the other methods a seed that has an extra
 * easy value at 3, so the two numbers differ from 3 upward. Both lead to the same settings key
 * through the channel's name. A press goes from control name to tag to seed, is refused while
 * protection is free, then changes the item's controls and last of all the stored value.
 */
#include "cCloverRPDefence.h"

#include "ui/CCZqNode.h"
#include "ui/CCZqUILayer.h"
#include "cClassSelectScene.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Data/GlobalGameConstants.h"
#include "model/Data/cDataFileManager.h"
#include "model/LocalizeUtils.h"
#include "model/Mission/cBuffSystemManager.h"
#include "screens/Common/cMessageBox.h"
#include "engine/UserDefault.h"

namespace {
// Indexed by channel tag.
const char* const kChannelNames[] = {"econo", "business", "first", "VIP", "VVIP", "champion", "all"};
// Has to match the length of kChannelNames, since it bounds both the tag check and the search by
// name.
constexpr int kChannelCount = 7;
constexpr int kEventKindRpDecrease = 101;
constexpr int kBuffEffectRpDefence = 9;
constexpr int kChampionEventRpDefence = 1;
const char kCheckOnPrefix[] = "<_btn>check_on_";    // 15 characters
const char kCheckOffPrefix[] = "<_btn>check_off_";  // 16 characters

// Strips spaces at both ends, not tabs or line ends. Text made up of spaces gives an empty string;
// without the npos test substr would get a start past the end and throw.
std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return std::string();
    const size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

void show(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

// Tags have no entry for the easy seed 3, so tags 0 to 2 stay as they are and later ones move up
// by one: tag 3 becomes seed 4, tag 5 becomes seed 6.
int seedOfTag(int tag) { return tag <= 2 ? tag : tag + 1; }
}  // namespace

bool cCloverRPDefence::isFunctionOn() {
    return LocalizeUtils::IsEnableFuncID(LOCALIZE_WEND_FUNCID_SOCIAL_POINT_RP_DEFENCE);
}

std::string cCloverRPDefence::getSeedNameBySeedType(int seed) {
    if (seed < 0 || seed > 7) return std::string();
    if (seed == 3) return "easy";
    // The inverse of seedOfTag: seed 5 reads entry 4, "VVIP".
    return kChannelNames[seed <= 3 ? seed : seed - 1];
}

std::string cCloverRPDefence::getChannelNameByTag(int tag) {
    return tag >= 0 && tag < kChannelCount ? kChannelNames[tag] : std::string();
}

std::string cCloverRPDefence::settingsKey(int seed) {
    // A seed without a name would give the bare prefix as key, so callers check the range first.
    return "CloverRPDefence_" + getSeedNameBySeedType(seed);
}

bool cCloverRPDefence::getIsCloverRPDefenceUse(int seed, bool clearIfFree) {
    // The selected seed has to be resolved before the range check, which would turn -1 away.
    if (seed == -1) seed = cGlobal::sharedClass()->getSelectSeedType();
    if (!isFunctionOn() || seed < 0 || seed > 6) return false;
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    std::string key = settingsKey(seed);
    bool on = settings->getBoolForKey(key.c_str(), false);
    // The free test shows no message here and runs just for a switch that is on, so reading a
    // switch that is off writes nothing.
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
    // While the feature is off the stored switch has no say.
    return isFunctionOn() ? getIsCloverRPDefenceUse(-1, false) : true;
}

// The first reason that applies wins. A newbie with an active buff is reported as FREE_NEWBIE, and
// checkError picks its message by that.
int cCloverRPDefence::checkFreeRPDefence(int seed) {
    cGlobal* global = cGlobal::sharedClass();
    if (global->GetMyLevel() <= NEWBIE_MAX_LEVEL) return FREE_NEWBIE;
    if (cBuffSystemManager::sharedClass()->isBuffActiveByEffect(kBuffEffectRpDefence)) return FREE_BUFF;
    if (cInventory* inventory = global->getInventory()) {
        if (cEventInfo* event = inventory->GetEventInfoByKind(kEventKindRpDecrease)) {
            const _EVENT_INFO_CL* info = event->GetEventInfo();
            const int64_t now = global->getServerTime();
            // Both ends of the event period count as inside, measured by server time.
            if (info->START_DATETIME <= now && now <= info->END_DATETIME) return FREE_EVENT;
        }
    }
    // Seed 6 is the champion channel; -1 stands for the selected seed here as well.
    const bool champion = seed == 6 || (seed == -1 && global->getSelectSeedType() == 6);
    if (champion && cDataFileManager::sharedClass()->getActiveChampionEvent(kChampionEventRpDefence))
        return FREE_CHAMPION_EVENT;
    return FREE_NONE;
}

bool cCloverRPDefence::checkError(bool use, int seed, bool show) {
    // Switching protection off is not refused, whatever the free reasons say.
    if (!use) return false;
    int reason = checkFreeRPDefence(seed);
    if (reason == FREE_NONE) return false;
    if (show) cMessageBox::ShowMessageBox(0, reason == FREE_NEWBIE ? "v62_gs0001" : "v62_gs0002", "");
    return true;
}

void cCloverRPDefence::setIsVisibelCheckCloverRPDefence(CCZqUILayer* itemLayer, const char*, int tag) {
    if (!itemLayer) return;
    const std::string name = getChannelNameByTag(tag);
    if (name.empty()) return;
    const bool featureOn = isFunctionOn();
    // Has to give the same key as settingsKey does for the matching seed: tag 3 and seed 4 both
    // end in "VIP". A change to one key format needs the same change in the other.
    const std::string key = trimmed("CloverRPDefence_" + name);
    const bool stored = engine::UserDefault::getInstance()->getBoolForKey(key.c_str(), false);
    engine::Node* checkOn = itemLayer->getControl((kCheckOnPrefix + name).c_str());
    engine::Node* checkOff = itemLayer->getControl((kCheckOffPrefix + name).c_str());
    // The two buttons change as a pair or not at all, while the texts below are set one by one and
    // may be absent.
    if (checkOn && checkOff) {
        checkOn->setVisible(featureOn && stored);
        checkOff->setVisible(featureOn && !stored);
    }
    // With the feature off the stored value is ignored and the clover text depends on the tag
    // alone: it is hidden for tags 3 and 4.
    const bool cloverShown = featureOn ? stored : (tag != 3 && tag != 4);
    show(itemLayer->getControl("<_scene>ecotext_clover"), cloverShown);
    show(itemLayer->getControl("<_scene>ecotext_clover_on"), cloverShown);
    show(itemLayer->getControl("<_scene>ecotext_clover_off"), featureOn && !stored);
    show(itemLayer->getControl("<_text>ecotext_1"), !featureOn);
    show(itemLayer->getControl("<_text>ecotext_2"), !featureOn);
    show(itemLayer->getControl("<_text>ecotext_3"), featureOn);
}

void cCloverRPDefence::updateCheckCloverRPDefence(const char* controlName, bool on) {
    if (!controlName) return;
    const std::string name = trimmed(controlName);
    // The visible button shows the current state, so a press on the off button switches on. The -1
    // drops the terminator that sizeof counts: removing 16 characters from "<_btn>check_off_VIP"
    // leaves "VIP".
    const size_t prefix = on ? sizeof kCheckOffPrefix - 1 : sizeof kCheckOnPrefix - 1;
    // A name shorter than the prefix would make substr throw.
    if (name.size() < prefix) return;
    const std::string channel = name.substr(prefix);
    int tag = -1;
    for (int i = 0; i < kChannelCount; ++i)
        if (channel == kChannelNames[i]) tag = i;
    if (tag < 0) return;
    const int seed = seedOfTag(tag);
    // Refused before any control or setting is touched, so the buttons keep their old state behind
    // the message.
    if (checkError(on, seed, true)) return;

    cSceneManager* scenes = cSceneManager::sharedClass();
    if (scenes->getCurSceneID() != SCENE_CLASS_SELECT) return;
    auto* scene = dynamic_cast<cClassSelectScene*>(scenes->getCurScene());
    if (!scene) return;
    auto* list = dynamic_cast<CCZqUILayer*>(scene->getChildByTag(cClassSelectScene::tagChannelLayer));
    if (!list || !list->getControl("<scroll>channel")) return;
    auto* item = dynamic_cast<CCZqUILayer*>(scene->GetSeedButton(tag));
    if (!item) return;
    engine::Node* checkOn = item->getControl((kCheckOnPrefix + channel).c_str());
    engine::Node* checkOff = item->getControl((kCheckOffPrefix + channel).c_str());
    // Each lookup has to succeed before the first change, so that the stored switch does not move
    // without its buttons.
    if (!checkOn || !checkOff) return;
    checkOn->setVisible(on);
    checkOff->setVisible(!on);
    show(item->getControl("<_scene>ecotext_clover"), on);
    show(item->getControl("<_scene>ecotext_clover_on"), on);
    show(item->getControl("<_scene>ecotext_clover_off"), !on);
    setIsCloverRPDefenceUse(seed, on);
}
