/*
 * Implements cSceneMissionScreens, which turns plain calls about missions into calls on the
 * concrete popups, scenes, banner and family panel. Popups travel as engine::Node pointers, so the
 * methods that take one back cast it and do nothing when the type does not fit. Most of the work
 * is forwarding; the exceptions are the buff refresh, which looks for the screens now open, and
 * the bingo reward popup, which is assembled here from table data and the answer rows.
 */
#include "cMissionScreenLinks.h"

#include "screens/Buff/cBuffBuyPopup.h"
#include "screens/Card/cCharacterCardEnchantLayer.h"
#include "screens/Card/cCharacterCardScene.h"
#include "screens/Event/cBuffDirectInfoPopup.h"
#include "screens/Family/cMyFamilyPopup.h"
#include "screens/LuckyItem/cLuckyItemEnchantLayer.h"
#include "screens/LuckyItem/cLuckyItemInvenScene.h"
#include "screens/Family/Mission/cFamilyMissionPopup.h"
#include "screens/Family/cFamilyManager.h"
#include "screens/Lobby/cLobbyScene.h"
#include "cMissionBanner.h"
#include "cMissionPopup.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqNode.h"
#include "ui/CCZqPopupEx.h"
#include "ui/cImgNumber.h"
#include "model/Account/cGlobal.h"
#include "model/Data/EventTableRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/GlobalTags.h"
#include "model/Mission/cMission.h"
#include "model/Mission/MissionRewardRecords.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "model/cUtil.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>
#include "screens/Scene/cSceneBase.h"
#include "screens/Scene/cSceneManager.h"
#include "engine/Director.h"
#include "engine/Scene.h"

engine::Node* cSceneMissionScreens::MissionPopup() { return cMissionPopup::node(); }

// The cast also covers a null popup: dynamic_cast of null gives null, so the call is simply
// dropped.
void cSceneMissionScreens::MissionPopupUpdateTab(engine::Node* popup, int type, int64_t sequence) {
    if (auto* missions = dynamic_cast<cMissionPopup*>(popup)) missions->updateTab(type, sequence);
}

void cSceneMissionScreens::MissionPopupRewardCompleted(engine::Node* popup, int step) {
    if (auto* missions = dynamic_cast<cMissionPopup*>(popup)) missions->rewardCompleted(step);
}

// Without a running scene the answer is false.
bool cSceneMissionScreens::IsSceneTransition() const {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    return running && running->isTransition();
}

void cSceneMissionScreens::CheckClosePopup() {
    if (cSceneBase* scene = cSceneManager::sharedClass()->GetSceneBase(cSceneManager::sharedClass()->getCurSceneID()))
        scene->checkClosePopup();
}

void cSceneMissionScreens::RefreshBanner(bool delayOut) { cMissionBanner::refresh(delayOut); }
void cSceneMissionScreens::BuildBanner(const std::set<int64_t>& completed) { cMissionBanner::build(completed); }
void cSceneMissionScreens::CheckSlideAction() { cMissionBanner::checkSlideAction(); }
void cSceneMissionScreens::SuccessEffectPlay() { cMissionBanner::successEffectPlay(); }
bool cSceneMissionScreens::ReorderBanner() { return cMissionBanner::reorder(); }
void cSceneMissionScreens::RaiseBannerMissionPart(int z) { cMissionBanner::raiseMissionPart(z); }
void cSceneMissionScreens::ShowFamilyMissionInfo() { cMissionBanner::showFamilyMissionInfo(); }
void cSceneMissionScreens::CloseFamilyMissionInfo() { cMissionBanner::closeFamilyMissionInfo(); }

// Null stands for both failures, a popup that could not be built and a setInfo that returned
// false, so a caller needs only one test. BuffBuyPopup follows the same pattern with InitBuffInfo.
engine::Node* cSceneMissionScreens::BuffDirectInfoPopup() {
    cBuffDirectInfoPopup* popup = cBuffDirectInfoPopup::node();
    return popup && popup->setInfo() ? popup : nullptr;
}

engine::Node* cSceneMissionScreens::BuffBuyPopup() {
    cBuffBuyPopup* popup = cBuffBuyPopup::node();
    return popup && popup->InitBuffInfo() ? popup : nullptr;
}

void cSceneMissionScreens::ShowNotiHighLevelCountOne(engine::Node* popup) {
    if (auto* buy = dynamic_cast<cBuffBuyPopup*>(popup)) buy->ShowNotiHighLevelCountOne();
}

// Refreshes whatever open screen depends on buffs. The scene is matched by id and by its real type
// before its enchant layer is looked up by tag, and a layer that is not open is skipped. The
// family popup is checked separately, since it can be open over any scene.
void cSceneMissionScreens::UpdateBuffUIEffect() {
    cSceneManager* scenes = cSceneManager::sharedClass();
    const SCENE id = static_cast<SCENE>(scenes->getCurSceneID());
    cSceneBase* scene = scenes->GetSceneBase(id);
    if (id == SCENE_INVENTORY && dynamic_cast<cCharacterCardScene*>(scene)) {
        if (auto* enchant = dynamic_cast<cCharacterCardEnchantLayer*>(
                scene->getChildByTag(tagCHARACTERCARD_ENCHANT_LAYER_cCharacterCardScene)))
            enchant->UpdateSelectEnchantInfo();
    } else if (id == SCENE_LUCKYITEM && dynamic_cast<cLuckyItemInvenScene*>(scene)) {
        if (auto* enchant = dynamic_cast<cLuckyItemEnchantLayer*>(
                scene->getChildByTag(tagLUCKYITEM_ENCHANT_LAYER_cLuckyItemEnchantLayer)))
            enchant->SetLuckyItemEnhancePrice();
    }
    if (auto* family = dynamic_cast<cMyFamilyPopup*>(
            cPopUpManager::sharedClass()->getInstantPopupByTag(tagPOPMGR_instant_cMyFamilyPopup)))
        family->updateCloverBuffUI();
}

namespace {
constexpr const char* kMissionFile = "spr/mission.zqspr";

// One reward of a bingo line: an item (stock id), a lucky item (skill id) or a currency.
struct BingoReward {
    // ShowBingoRewardPopup fills just one of stock, skill and currency per reward; the others keep
    // these defaults and are passed on to the cUtil calls as they are.
    int stock = -1;
    int skill = -1;
    int currency = 0;
    int64_t value = 0;
    int resultType = 0;
};

// The bingo reward popup: any button closes it.
class cBingoRewardPopup : public CCZqPopupEx {
public:
    static cBingoRewardPopup* node() {
        auto* popup = new cBingoRewardPopup();
        if (!popup->initWithMultiSceneOfFile(kMissionFile, "pop_reward_select", true, kPopupOpenActionType_Default)) {
            delete popup;
            return nullptr;
        }
        popup->setCommandTarget(popup, &cBingoRewardPopup::OnCommand);
        popup->autorelease();
        return popup;
    }
    // Any command closes the popup, so the command text is not examined. Removal goes by tag,
    // which works only because ShowBingoRewardPopup registers the popup under the same tag.
    void OnCommand(engine::Node*, void*) {
        cSoundManager::sharedClass()->PlaySE(7, false);
        cPopUpManager::sharedClass()->removeInstantPopupByTag(tagPOPMGR_instant_BingoMissionRewardPopup);
    }

private:
    cBingoRewardPopup() = default;
};

// Only the slot itself is required; an icon, name or tag control that the layout lacks is left
// out.
CCZqUILayer* bingoSlot(const BingoReward& r) {
    CCZqUILayer* slot = CCZqUILayer::simpleUI(kMissionFile, "item_list");
    if (!slot) return nullptr;
    if (CCZqLayer* icon = slot->getControlAsCCZqLayer("<layer>item"))
        cUtil::AddIconImage(icon, -1, r.stock, r.skill, r.currency, r.value, false, false);
    if (CCZqFont* name = slot->getControlAsCCZqFont("<text>itemname")) cUtil::SetIconName(name, r.stock, r.skill, r.currency, r.value);
    if (engine::Node* done = slot->getControl("<scene>tag_completed")) done->setVisible(r.resultType == 1);
    if (engine::Node* present = slot->getControl("<scene>tag_completed_present")) present->setVisible(r.resultType == 0);
    return slot;
}
}  // namespace

// Finds the table row for the number of completed lines, turns it into a list of rewards and shows
// them. Nothing opens when the tables, the mission, its reward group, the answer rows or a
// matching table row are missing. A mission that is passed must have its info, because getInfo is
// dereferenced unchecked.
void cSceneMissionScreens::ShowBingoRewardPopup(engine::Node*, const cMission* bingo, int lines,
                                                const stREWARD_RESULT_TYPE* rows) {
    const RondelItemManager* tables = cGlobal::sharedClass()->getRondelItemManager();
    // The first REWARD_ITEM entry of a bingo mission serves as the key of its reward group, not as
    // a reward to show.
    const std::vector<BINGO_COMPLETE_REWARD>* group =
        tables && bingo ? tables->FindBingoRewardGroup(bingo->getInfo()->REWARD_ITEM[0]) : nullptr;
    if (!group || !rows) return;
    const BINGO_COMPLETE_REWARD* line = nullptr;
    for (const BINGO_COMPLETE_REWARD& row : *group)
        if (row.bingoAcheiveCnt == lines) {
            line = &row;
            break;
        }
    if (!line) return;
    // The rewards in table order, each taking the next answer row's result type.
    std::vector<BingoReward> rewards;
    // Answer rows are matched by position, so next moves only when a reward is really added. With
    // a currency, stock ids 501, 0 and 502 and no skill, the currency takes row 0, item 501 row 1
    // and item 502 row 2; the empty stock uses up no row.
    int next = 0;
    // Caps the reading at MAX_MISSION_REWARD_COUNT rows, so the caller's array must hold that
    // many; a reward past the cap gets result type 0.
    auto resultOf = [&] { return next < MAX_MISSION_REWARD_COUNT ? static_cast<int>(rows[next++].iResultType) : 0; };
    if (line->currencyType >= 1) {
        BingoReward r;
        r.currency = line->currencyType;
        r.value = line->currencyValue;
        r.resultType = resultOf();
        rewards.push_back(r);
    }
    int32_t stocks[3];
    // Copies 12 bytes, so rewardStockID must hold at least three 32-bit ids.
    std::memcpy(stocks, line->rewardStockID, sizeof stocks);
    for (int32_t stock : stocks)
        if (stock > 0) {
            BingoReward r;
            r.stock = stock;
            r.resultType = resultOf();
            rewards.push_back(r);
        }
    const int32_t skill = line->skillUID;
    if (skill > 0) {
        BingoReward r;
        r.skill = skill;
        r.resultType = resultOf();
        rewards.push_back(r);
    }
    // Created only after the lookups have succeeded, so the early returns above leave no popup
    // behind.
    cBingoRewardPopup* popup = cBingoRewardPopup::node();
    if (!popup) return;
    if (cImgNumber* count = popup->getControlAsImgNumber("<_imgNum>reward_num"))
        count->SetNumber(ZqString(std::to_string(lines)), 0, false, nullptr, false);
    const int n = static_cast<int>(rewards.size());
    for (int i = 0; i < n; ++i) {
        char name[40];
        // The layout has its own set of layers per reward count: three rewards go to
        // "<layer>item_list3_0" to "<layer>item_list3_2". One currency, three items and one skill
        // make five the highest count. A missing layer drops just its own reward.
        std::snprintf(name, sizeof name, "<layer>item_list%d_%d", n, i);
        engine::Node* place = popup->getControl(name);
        CCZqUILayer* slot = place ? bingoSlot(rewards[i]) : nullptr;
        if (slot) place->addChild(slot);
    }
    cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, tagPOPMGR_instant_BingoMissionRewardPopup, true);
}

// Id 0 means no furniture. A piece that is not in the family inventory also gives false, so true
// needs both a held piece and a cleared bInstallHome.
bool cSceneMissionScreens::IsFurnitureHeldNotPlaced(int furnitureId) const {
    if (furnitureId == 0) return false;
    const stFurniture* piece = cFamilyManager::sharedClass()->getInventoryFurniture(furnitureId);
    return piece && piece->bInstallHome == 0;
}

// Does nothing when openPanel returns null.
void cSceneMissionScreens::FamilyMissionCompleted(const MISSION_PLAY_INFO& record) {
    if (cFamilyMissionPopup* panel = cFamilyMissionPopup::openPanel()) panel->showCompletedMission(record);
}

// The menu is redrawn only while the lobby is the current scene; in any other scene the call has
// no effect.
void cSceneMissionScreens::RefreshLobbyMenu() {
    cSceneManager* scenes = cSceneManager::sharedClass();
    if (scenes->getCurSceneID() != SCENE_LOBBY) return;
    if (auto* lobby = dynamic_cast<cLobbyScene*>(scenes->getCurScene())) lobby->UpdateMenuButton();
}
