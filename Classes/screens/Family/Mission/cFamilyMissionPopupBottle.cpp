// The family mission panel's ring bottle, ring bonus percent, reward summary, notices and the
// item-mission new mark with its shown-list file.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "ui/CCZqAnimationUILayerEx.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqPopupEx.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayerEx.h"
#include "ui/cImgNumber.h"
#include "FamilyMissionUi.h"
#include "cFamilyMissionPopup.h"
#include "screens/Family/cFamilyManager.h"
#include "screens/Mission/cMissionPopup.h"
#include "screens/Mission/cMissionRewardPopup.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/MissionTableRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/GlobalTags.h"
#include "model/Mission/cBuffSystemManager.h"
#include "model/Mission/cMissionManager.h"
#include "ui/Text/StringUtil.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "model/cUtil.h"
#include "engine/Log.h"
#include "zqrender/XSprAniData.h"
#include "zqrender/ZqFileUtils.h"

using familymission::isCommand;
using familymission::show;
using familymission::tables;
using familymission::kLobbyBgFile;
using familymission::removeChildLater;
using familymission::text;

namespace {

// The tags replace stored pointers. The bottle hangs under "<layer>famliy_bottle", the gauge bar
// and the effects under the bottle's "<layer>gauge", the plus number under "<layer>plus_num".
// Callbacks that run later look the nodes up again by tag, so a bottle that is gone by then gives
// null and not a stale pointer.
constexpr int kBottleTag = 2;
constexpr int kGaugeTag = 3;
constexpr int kAddEffectTag = 4;
constexpr int kClaimEffectTag = 5;
constexpr int kClaimLayerTag = 6;
constexpr int kPlusNumberTag = 7;
constexpr int kRingBuffEffect = 101;
// A shown list larger than this counts as empty.
constexpr std::streamoff kMaxShownListBytes = 64 * 1024;

// A null layer or a missing control makes the call do nothing, so callers need not check either
// one.
void setNumber(CCZqUILayerEx* layer, const char* name, const std::string& value) {
    if (cImgNumber* number = layer ? layer->getControlAsImgNumber(name) : nullptr)
        number->SetNumber(ZqString(value), 0, false, nullptr, false);
}

void setNumber(CCZqAnimationUILayerEx* layer, const char* name, const std::string& value) {
    if (cImgNumber* number = layer ? layer->getControlAsImgNumber(name) : nullptr)
        number->SetNumber(ZqString(value), 0, false, nullptr, false);
}

std::string money(int64_t value) { return cUtil::NumToMoney(value).c_str(); }

// The compare is bounded by the size of szName, so a name that fills it without a terminator is
// not read past its end. The terminator counts too: "changed" does not match "change". A null
// event gives false.
bool isScriptEvent(void* event, const char* name) {
    const auto* script = static_cast<const XQUERYMSCENE_SCRIPT*>(event);
    return script && std::strncmp(script->szName, name, sizeof script->szName) == 0;
}

// A decimal of at most 20 characters with an optional leading minus; false for anything else.
bool readDecimal(const std::string& piece, int64_t* out) {
    // Twenty characters hold the longest 64-bit value, -9223372036854775808.
    if (piece.empty() || piece.size() > 20) return false;
    for (size_t i = 0; i < piece.size(); ++i)
        if (!(piece[i] >= '0' && piece[i] <= '9') && !(i == 0 && piece[i] == '-' && piece.size() > 1)) return false;
    // strtoll reports overflow through errno but does not reset it on success, so it is cleared
    // first. 9999999999999999999 passes the character test, then fails here with ERANGE, and *out
    // stays untouched.
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(piece.c_str(), &end, 10);
    if (errno != 0 || !end || *end != '\0') return false;
    *out = value;
    return true;
}

// A missing file, a failed size query and an oversized file all come back as an empty string,
// which LoadItemMissionList takes as a list with nothing shown yet.
std::string readShownList(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::string();
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    // tellg gives -1 on failure, which is not logged. A file of exactly 65536 bytes is still read,
    // one of 65537 is not.
    if (size < 0 || size > kMaxShownListBytes) {
        if (size > kMaxShownListBytes) engine::logError("cFamilyMissionPopup: the shown item-mission list is too large; read as empty");
        return std::string();
    }
    in.seekg(0, std::ios::beg);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Without tables or a row for the code, a mission does not count as an item mission: it neither
// sets the new mark nor enters the shown list.
bool isItemMission(const RondelItemManager* items, int code) {
    const _MISSION* row = items ? items->GetMission(code) : nullptr;
    return row && row->MissionCategory == 1;
}

}  // namespace

// ---- the bottle ----

CCZqUILayer* cFamilyMissionPopup::getBottle() const {
    // Null until setFamilyBottle has attached a bottle to the current tab background. The effect
    // callbacks rely on this to do nothing once the bottle is gone.
    CCZqUILayer* background = getTabBG();
    engine::Node* holder = background ? background->getControl("<layer>famliy_bottle") : nullptr;
    return holder ? dynamic_cast<CCZqUILayer*>(holder->getChildByTag(kBottleTag)) : nullptr;
}

// The bottle is made once per background and reused. The tab number is also the mission code: a
// tab with a family record shows that record, the placeholder tab shows an empty bottle, and
// another tab without a record leaves the bottle as it is.
void cFamilyMissionPopup::setFamilyBottle(CCZqUILayer* background, int tab) {
    engine::Node* holder = background ? background->getControl("<layer>famliy_bottle") : nullptr;
    if (holder && !dynamic_cast<CCZqUILayer*>(holder->getChildByTag(kBottleTag))) {
        if (CCZqUILayerEx* bottle = CCZqUILayerEx::simpleUI(kLobbyBgFile, "famliy_bottle_bg")) {
            bottle->setCommandTarget(this, &cFamilyMissionPopup::OnFamilyBottleCommand);
            holder->addChild(bottle, 0, kBottleTag);
        }
    }
    // Without tables chainStepCount would return 0, and the gauge would have no step total to work
    // with.
    if (!tables()) return;
    if (const FAMILY_MISSION_PLAY_INFO* record = cFamilyManager::sharedClass()->getFamilyMissionInfo(tab)) {
        const FAMILY_MISSION_PLAY_INFO copy = *record;
        // The quiet flag shows the present amount without effects and sets m_lastShownRing, so the
        // next reward is compared with what is on screen.
        updateBottleState(copy, chainStepCount(tab), true, isLastStep(copy));
    } else if (tab == kPlaceholderTab) {
        clearBottle(nullptr);
        m_lastShownRing = 0;
        updateBuffUI(true);
    }
}

// The gauge must not be null. The bar is made on first use at z-order 2, below the effects at 3
// and 4; later calls change its ratio.
void cFamilyMissionPopup::setGaugeProgress(engine::Node* gauge, float ratio) {
    auto* bar = dynamic_cast<CCZqSprite*>(gauge->getChildByTag(kGaugeTag));
    if (!bar) {
        bar = CCZqSprite::spriteMultiSceneWithFile(kLobbyBgFile, "famliy_bottle_gauge");
        if (!bar) return;
        gauge->addChild(bar, 2, kGaugeTag);
    }
    bar->aniSetProgressRatio(ratio);
}

// The record and the step count are stored before the effects start, because the callbacks read
// them later. m_lastShownRing is overwritten at the end, because the growth test still needs the
// old amount. Without a gauge layer nothing is stored.
void cFamilyMissionPopup::updateBottleState(const FAMILY_MISSION_PLAY_INFO& record, int steps, bool quiet,
                                            bool lastStep) {
    auto* bottle = dynamic_cast<CCZqUILayerEx*>(getBottle());
    engine::Node* gauge = bottle ? bottle->getControl("<layer>gauge") : nullptr;
    if (!gauge) return;
    m_bottleRecord = record;
    m_bottleSteps = steps;
    const int64_t rings = record.AccrueRing;
    if (CCZqFont* num = bottle->getControlAsCCZqFont("<_text>num")) num->setText(money(rings).c_str());
    // A missing bar is created at the record's level. An existing one keeps its old level here;
    // the add effect's "change" event moves it, so that the level changes in step with the effect.
    if (!dynamic_cast<CCZqSprite*>(gauge->getChildByTag(kGaugeTag)))
        setGaugeProgress(gauge, familymission::ratio(record.NowStep, steps));
    removeChildLater(gauge, kAddEffectTag);
    if (!quiet) {
        if (CCZqSprite* effect = CCZqSprite::spriteMultiSceneWithFile(kLobbyBgFile, "famliy_bottle_add_eff")) {
            effect->aniSetPlayLoop(false);
            effect->scriptTarget(this, &cFamilyMissionPopup::callBackTriggerAddEffect);
            // The last step leads on to the claim effect, which ends in clearBottle; an earlier
            // step just removes its own effect.
            if (lastStep) effect->playEndTarget(this, &cFamilyMissionPopup::playFamilyMissionFinishEffect);
            else effect->playEndTarget(this, &cFamilyMissionPopup::removeRingAddEffect);
            effect->playAnimation();
            gauge->addChild(effect, 3, kAddEffectTag);
        }
        // All 64 bits count: an amount past 2^31 still shows its growth.
        if (m_lastShownRing < rings)
            if (CCZqLayer* plus = bottle->getControlAsCCZqLayer("<layer>plus_num")) {
                removeChildLater(plus, kPlusNumberTag);
                if (CCZqAnimationUILayerEx* number = CCZqAnimationUILayerEx::simpleUI(kLobbyBgFile, "famliy_bottle_plus_num")) {
                    // The number is the whole accrued amount: going from 3000 to 5000 shows 5000.
                    // An equal or lower amount shows none.
                    setNumber(number, "<_imgNum>num", money(rings));
                    number->playAnimation();
                    plus->addChild(number, 3, kPlusNumberTag);
                }
            }
    }
    m_lastShownRing = rings;
    updateBuffUI(false);
}

void cFamilyMissionPopup::callBackTriggerAddEffect(engine::Node*, void* event) {
    if (!isScriptEvent(event, "change")) return;
    CCZqUILayer* bottle = getBottle();
    engine::Node* gauge = bottle ? bottle->getControl("<layer>gauge") : nullptr;
    if (!gauge) return;
    // A negative step is stored as 0, so the gauge is not given a negative step count.
    if (m_bottleRecord.NowStep < 0) m_bottleRecord.NowStep = 0;
    setGaugeProgress(gauge, familymission::ratio(m_bottleRecord.NowStep, m_bottleSteps));
}

void cFamilyMissionPopup::removeRingAddEffect(engine::Node*) {
    CCZqUILayer* bottle = getBottle();
    if (engine::Node* gauge = bottle ? bottle->getControl("<layer>gauge") : nullptr) removeChildLater(gauge, kAddEffectTag);
}

// Two nodes play the same claim scene: the sprite sends the "change" and end callbacks, and the
// layer above it carries the plus number. The amount comes from m_bottleRecord, since the callback
// brings no record.
void cFamilyMissionPopup::playFamilyMissionFinishEffect(engine::Node*) {
    CCZqUILayer* bottle = getBottle();
    engine::Node* gauge = bottle ? bottle->getControl("<layer>gauge") : nullptr;
    if (!gauge) return;
    // Nodes of an earlier claim go as well, so a repeated call does not stack effects.
    for (int tag : {kAddEffectTag, kClaimEffectTag, kClaimLayerTag}) removeChildLater(gauge, tag);
    if (CCZqSprite* claim = CCZqSprite::spriteMultiSceneWithFile(kLobbyBgFile, "famliy_bottle_claim_eff")) {
        claim->aniSetPlayLoop(false);
        claim->scriptTarget(this, &cFamilyMissionPopup::callBackTriggerFinishEffect);
        claim->playEndTarget(this, &cFamilyMissionPopup::clearBottle);
        claim->playAnimation();
        gauge->addChild(claim, 3, kClaimEffectTag);
    }
    if (CCZqAnimationUILayerEx* layer = CCZqAnimationUILayerEx::simpleUI(kLobbyBgFile, "famliy_bottle_claim_eff")) {
        if (engine::Node* effect = layer->getControl("<scene>effect")) effect->setVisible(false);
        if (CCZqLayer* plus = layer->getControlAsCCZqLayer("<layer>plus_num"))
            if (CCZqAnimationUILayerEx* number = CCZqAnimationUILayerEx::simpleUI(kLobbyBgFile, "famliy_bottle_plus_num")) {
                setNumber(number, "<_imgNum>num", money(m_bottleRecord.AccrueRing));
                number->playAnimation();
                plus->addChild(number, 5);
            }
        layer->playAnimation();
        gauge->addChild(layer, 4, kClaimLayerTag);
    }
}

void cFamilyMissionPopup::callBackTriggerFinishEffect(engine::Node*, void* event) {
    // The bar goes at "change", while the claim effect is still playing; clearBottle removes the
    // effect nodes when it ends.
    if (!isScriptEvent(event, "change")) return;
    CCZqUILayer* bottle = getBottle();
    if (engine::Node* gauge = bottle ? bottle->getControl("<layer>gauge") : nullptr) removeChildLater(gauge, kGaugeTag);
}

void cFamilyMissionPopup::clearBottle(engine::Node* node) {
    auto* bottle = dynamic_cast<CCZqUILayerEx*>(getBottle());
    if (!bottle) return;
    setNumber(bottle, "<_imgNum>num", "0");
    // The node tells the cases apart: a non-null one writes "0", while the null that
    // setFamilyBottle passes for the placeholder tab leaves the text blank.
    if (CCZqFont* num = bottle->getControlAsCCZqFont("<_text>num")) num->setText(node ? "0" : "");
    if (engine::Node* gauge = bottle->getControl("<layer>gauge"))
        for (int tag : {kGaugeTag, kAddEffectTag, kClaimEffectTag, kClaimLayerTag}) removeChildLater(gauge, tag);
}

void cFamilyMissionPopup::OnFamilyBottleCommand(engine::Node*, void* command) {
    // The sound plays for every command of the bottle, before its name is looked at.
    cSoundManager::sharedClass()->PlaySE(7, false);
    if (!isCommand(command, "<btn>ling_help")) return;
    CCZqUILayer* bottle = getBottle();
    engine::Node* slot = bottle ? bottle->getControl("<layer>ling_help_pop") : nullptr;
    if (!slot) return;
    // The slot is emptied first, so pressing help again replaces the popup.
    slot->removeAllChildren();
    CCZqPopupEx* help = CCZqPopupEx::simplePopup(kLobbyBgFile, "ling_help_pop", false, kPopupOpenActionType_Default);
    if (!help) return;
    help->enableAutoCloseByTouch(true, true);
    // The popup draws at the origin of its parent: the slot's own offset is taken back.
    const engine::Vec2 at = slot->getPosition();
    help->setPosition(-at.x, -at.y);
    slot->addChild(help);
}

// ---- the ring bonus ----

void cFamilyMissionPopup::updateBuffUI(bool hidePercent) {
    CCZqUILayer* bottle = getBottle();
    CCZqUILayer* background = getTabBG();
    if (!bottle || !background) return;
    cGlobal* g = cGlobal::sharedClass();
    // The percent is this option value plus, while the buff runs, the BuffValue of its table row:
    // 10 and 20 give 30.
    int64_t percent = g->GetOptionGroupValue(1, 43);
    const BUFF_SYSTEM_INFO* buff = cBuffSystemManager::sharedClass()->GetBuffInfoByEffectType(kRingBuffEffect);
    engine::Node* buffLayer = background->getControl("<layer>buff");
    // A buff whose ExpireDate equals the server time has already ended.
    if (buff && buff->ExpireDate > g->getServerTime()) {
        if (buffLayer) {
            buffLayer->setVisible(true);
            // This runs at each bottle update, so without the removal the ring sprites would pile
            // up.
            buffLayer->removeAllChildren();
            if (CCZqSprite* ring = CCZqSprite::spriteMultiSceneWithFile(kLobbyBgFile, "buff_ring")) {
                ring->aniSetPlayLoop(true);
                ring->playAnimation();
                buffLayer->addChild(ring);
            }
        }
        const RondelItemManager* items = tables();
        if (const _BUFF_SYSTEM_DATA_INFO* row = items ? items->GetBuffSystemData(buff->BuffCD) : nullptr) percent += row->BuffValue;
    } else if (buffLayer) {
        buffLayer->setVisible(false);
    }
    if (CCZqFont* label = bottle->getControlAsCCZqFont("<text>percent_num")) {
        label->setVisible(!hidePercent);
        if (!hidePercent) {
            std::string line = text("v64_1363");
            ReplaceAll(line, "##percent##", std::to_string(percent));
            label->setText(line.c_str());
        }
    }
    show(background, "<scene>percent", !hidePercent);
}

// ---- the reward summary and notices ----

void cFamilyMissionPopup::checkRewordPopup(bool) {
    const RondelItemManager* items = tables();
    if (!items) return;
    // The map sorts by RewardInfoOrder and the popup opens on its first entry: of orders 30 and
    // 10, 10 wins. Of two missions with the same order, emplace keeps the one met first.
    std::map<int, const _MISSION*> filed;
    for (const auto& entry : cMissionManager::sharedClass()->getMissionPlayMap()) {
        const _MISSION* row = items->GetMission(entry.first);
        if (!row) continue;
        const MISSION_PLAY_INFO play = entry.second;
        // A finished mission still counts when the tables hold a first step for its next day: with
        // DayNo 2, an item for day 3, step 1.
        if (play.PlayStatus != MISSION_PLAY_STATUS_FINISHED || items->GetMissionItem(entry.first, play.DayNo + 1, 1))
            filed.emplace(row->RewardInfoOrder, row);
    }
    if (filed.empty()) {
        showNotice(text("v58_2013").c_str(), true, true);
        return;
    }
    const std::string scene = familymission::field(filed.begin()->second->RewardInfoName);
    cMissionRewardPopup* popup = cMissionRewardPopup::node();
    if (popup && popup->initMissionReward(static_cast<MissionManagerDefine::eTargetUser>(-1), scene.c_str(), true))
        cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, tagPOPMGR_instant_cMissionRewardPopup, true);
}

void cFamilyMissionPopup::showNotice(const char* value, bool outsideClose, bool autoClose) {
    cMissionPopup::showEventNotice(value, outsideClose, autoClose);
}

// ---- the item-mission new mark and the shown list ----

int64_t cFamilyMissionPopup::maskValue(int64_t value) {
    // The low 32 bits are XORed with kShownListMask, the high 32 stay. XOR undoes itself, so the
    // same function encodes a code for the file and decodes it in LoadItemMissionList.
    const uint64_t bits = static_cast<uint64_t>(value);
    const uint64_t low = (bits & 0xFFFFFFFFull) ^ kShownListMask;
    return static_cast<int64_t>((bits & 0xFFFFFFFF00000000ull) | low);
}

// The masked user id is the file name, so users do not share a list. An empty path means that no
// player is known; load and save then do nothing.
std::string cFamilyMissionPopup::itemMissionListPath() {
    cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    if (!me || !me->GetUserInfo()) return std::string();
    const long long uid = me->GetUserInfo()->userUID;
    char name[32];
    std::snprintf(name, sizeof name, "%lld", static_cast<long long>(maskValue(uid)));
    return ZqFileUtils::GetCDNDataPath() + std::string(name);
}

void cFamilyMissionPopup::checkItemMissionNew() {
    const RondelItemManager* items = tables();
    // One item mission with status 2 is enough. This method turns the mark on but does not turn it
    // off.
    for (const auto& entry : cMissionManager::sharedClass()->getMissionPlayMap())
        if (entry.second.PlayStatus == 2 && isItemMission(items, entry.first)) {
            show(getTabBG(), "<_scene>new", true);
            return;
        }
}

// Writes one masked code per line, each ended by a newline, so the newlines give the number of
// missions; LoadItemMissionList counts on that.
std::string cFamilyMissionPopup::MakeItemMissionDataFileString() const {
    const RondelItemManager* items = tables();
    std::string content;
    for (const auto& entry : cMissionManager::sharedClass()->getMissionPlayMap()) {
        if (entry.second.PlayStatus == MISSION_PLAY_STATUS_FINISHED || !isItemMission(items, entry.first)) continue;
        char line[32];
        std::snprintf(line, sizeof line, "%lld\n", static_cast<long long>(maskValue(entry.first)));
        content += line;
    }
    return content;
}

void cFamilyMissionPopup::SaveItemMissionList() {
    const std::string path = itemMissionListPath();
    if (path.empty()) return;
    // The old list is replaced as a whole. A file that cannot be opened is skipped without a log.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (out) out << MakeItemMissionDataFileString();
}

void cFamilyMissionPopup::LoadItemMissionList() {
    const std::string path = itemMissionListPath();
    CCZqUILayer* background = getTabBG();
    const RondelItemManager* items = tables();
    if (path.empty() || !items || !background || !background->getControl("<_scene>new")) return;
    // The old list must be read before SaveItemMissionList truncates the file.
    const std::string content = readShownList(path);
    const auto& plays = cMissionManager::sharedClass()->getMissionPlayMap();
    size_t unrewarded = 0;
    for (const auto& entry : plays) {
        if (!isItemMission(items, entry.first)) continue;
        // Status 2 settles the mark without a look at the saved list.
        if (entry.second.PlayStatus == 2) {
            show(background, "<_scene>new", true);
            SaveItemMissionList();
            return;
        }
        if (entry.second.PlayStatus != MISSION_PLAY_STATUS_FINISHED) ++unrewarded;
    }
    // With nothing unrewarded, the mark is not set and the file stays as it was.
    if (unrewarded == 0) return;
    bool mark = content.empty();
    if (!mark) {
        std::vector<std::string> pieces;
        size_t from = 0;
        // "11\n12\n" splits into "11", "12" and an empty tail, so pieces.size() - 1 is the line
        // count and the loop below stops before the tail.
        for (size_t at = content.find('\n'); at != std::string::npos; at = content.find('\n', from)) {
            pieces.push_back(content.substr(from, at - from));
            from = at + 1;
        }
        pieces.push_back(content.substr(from));
        // Fewer lines than unrewarded missions means that one was added, as with 2 lines against 3
        // missions.
        if (pieces.size() - 1 < unrewarded) mark = true;
        for (size_t i = 0; i + 1 < pieces.size(); ++i) {
            int64_t masked = 0;
            // A line that is no number names no mission: it counts as one not seen.
            if (!readDecimal(pieces[i], &masked)) {
                mark = true;
                continue;
            }
            // The code was widened to 64 bits before masking; its low 32 bits give back the signed
            // key of the map.
            const int code = static_cast<int32_t>(static_cast<uint32_t>(maskValue(masked)));
            // This finds an exchange that the count misses: with 5 and 7 saved and 5 and 9 in
            // play, both counts are 2, but 7 is gone from the map.
            if (!plays.count(code)) mark = true;
        }
    }
    if (mark) show(background, "<_scene>new", true);
    SaveItemMissionList();
}
