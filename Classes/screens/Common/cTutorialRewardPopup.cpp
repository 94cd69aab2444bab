/*
 * Turns a tutorial's reward into at most two rows and draws them in two popups: one announces the
 * tutorial and runs a start callback on ok, the other shows the reward at the end. In both, node()
 * only makes an empty, autoreleased object, and initPop must follow to load the layout, keep the
 * type and fill the controls. UpdateUI reads the rows anew from m_type, so the type has to be
 * stored before it runs.
 */
#include "cTutorialRewardPopup.h"

#include <cstring>
#include <string>

#include "ui/CCZqFont.h"
#include "ui/CCZqNode.h"
#include "ui/CCZqUILayer.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/SkillManager.h"
#include "model/PopupOrders.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cTutorialManager.h"
#include "model/cUtil.h"
#include "ui/Text/UiText.h"
#include "ui/LayoutControls.h"

namespace {
constexpr int kButtonSound = 7;
constexpr const char* kLobbyPop = "spr/lobby_pop.zqspr";

using uilayout::isCommand;

using uilayout::setLabel;

using uitext::text;
}  // namespace

// The rows are cleared before any check, so a caller that reuses a vector gets an empty one, not
// old rows, when the tables or the tutorial's record are missing.
void TutorialRewardPopupCommonLogic::GetPopupRewardDataList(int type, std::vector<RewardPopupData>& rows) {
    rows.clear();
    cInventory* inv = gGlobal ? gGlobal->getInventory() : nullptr;
    RondelItemManager* items = inv ? inv->getRondelItemManager() : nullptr;
    SkillManager* skills = inv ? inv->getSkillManager() : nullptr;
    TutorialInfoView info;
    if (!items || !skills || !cTutorialManager::getTutorialInfo(type, info)) return;
    // Only -1 means that there is no reward here; a kind of 0 still makes a row.
    if (info.rewardKind != -1) {
        RewardPopupData row;
        row.rewardKind = info.rewardKind;
        row.amount = info.rewardAmount;
        row.currency = true;
        rows.push_back(row);
    }
    if (info.rewardItemId != -1) {
        RewardPopupData row;
        // One id field serves two tables: it is looked up as an item first and in the skill store
        // only if that fails, so at most one of the row's two ids is set.
        const bool isItem = items->FindItemInfo(info.rewardItemId);
        row.itemId = isItem ? info.rewardItemId : -1;
        row.luckyItemId = !isItem && skills->GetSkillStoreInfo(info.rewardItemId) ? info.rewardItemId : -1;
        rows.push_back(row);
    }
}

void TutorialRewardPopupCommonLogic::SetRewardDataToUILayer(CCZqUILayer* layer, const RewardPopupData& row,
                                                            const char* iconLayerName, const char* nameTextName) {
    if (!layer) return;
    if (CCZqLayer* icon = layer->getControlAsCCZqLayer(iconLayerName))
        cUtil::AddIconImage(icon, -1, row.itemId, row.luckyItemId, row.rewardKind, row.amount, false, false);
    if (CCZqFont* name = layer->getControlAsCCZqFont(nameTextName))
        cUtil::SetIconName(name, row.itemId, row.luckyItemId, row.rewardKind, row.amount);
}

// ---- the announcement ----

cTutorialRewardPopup* cTutorialRewardPopup::node() {
    auto* popup = new cTutorialRewardPopup;
    popup->autorelease();
    return popup;
}

bool cTutorialRewardPopup::initPop(int type, std::function<void()> onStart, bool queue) {
    if (!initWithMultiSceneOfFile(kLobbyPop, "tutorial_pop1", true, kPopupOpenActionType_Default)) return false;
    m_type = type;
    m_onStart = std::move(onStart);
    preventTouchOutside(true);
    setCommandTarget(this, &cTutorialRewardPopup::OnCommand);
    cPopUpManager* popups = cPopUpManager::sharedClass();
    if (queue)
        popups->insertOrderPopup(this, popup_order_tutorial_reward, -1, false, true);
    else
        popups->instantPopupCurSceneAddChild(this, kInstantTag, true);
    UpdateUI();
    return true;
}

void cTutorialRewardPopup::UpdateUI() {
    // All three places start hidden, so a place shows only once a row has been put into it below.
    for (const char* name : {"<layer>item1", "<layer>item2", "<layer>item3"})
        if (engine::Node* n = getControl(name)) n->setVisible(false);
    TutorialInfoView info;
    if (cTutorialManager::getTutorialInfo(m_type, info)) {
        setLabel(this, "<text>popTitle", text(info.titleKey));
        setLabel(this, "<text>info", text(info.descriptionKey));
    }
    std::vector<RewardPopupData> rows;
    TutorialRewardPopupCommonLogic::GetPopupRewardDataList(m_type, rows);
    std::vector<std::pair<const char*, const RewardPopupData*>> places;
    // A single reward takes item3 alone. With two, the order is turned round: the item row,
    // rows[1], goes to item1 and the currency row, rows[0], to item2. The places point into rows,
    // which must not grow after this.
    if (rows.size() == 1) places.emplace_back("<layer>item3", &rows[0]);
    if (rows.size() >= 2) {
        places.emplace_back("<layer>item1", &rows[1]);
        places.emplace_back("<layer>item2", &rows[0]);
    }
    for (const auto& place : places) {
        engine::Node* target = getControl(place.first);
        CCZqUILayer* item = CCZqUILayer::simpleUI(kLobbyPop, "tutorial_pop1_item");
        if (!target || !item) continue;
        TutorialRewardPopupCommonLogic::SetRewardDataToUILayer(item, *place.second, "<layer>item", "<text>popInfo");
        target->setVisible(true);
        target->addChild(item);
    }
}

void cTutorialRewardPopup::OnCommand(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    if (isCommand(command, "<btn>okBtn")) {
        retain();  // the start may change scene; the popup still closes itself afterwards
        // The callback runs from a local copy, so it stays whole even if m_onStart changes while
        // it runs.
        std::function<void()> start = m_onStart;
        if (start) start();
        closePopup(nullptr);
        release();
    } else if (isCommand(command, "<btn>cancelBtn")) {
        closePopup(nullptr);
    }
}

// ---- the end-of-tutorial reward ----

cEndTutorialRewardPopup* cEndTutorialRewardPopup::node() {
    auto* popup = new cEndTutorialRewardPopup;
    popup->autorelease();
    return popup;
}

// Unlike the announcement, this does not hand the popup to the popup manager. After true the
// caller has to show it, since so far the object is only autoreleased.
bool cEndTutorialRewardPopup::initPop(int type) {
    if (!initWithMultiSceneOfFile("spr/pop_result.zqspr", "pop_result", true, kPopupOpenActionType_Default))
        return false;
    m_type = type;
    preventTouchOutside(true);
    UpdateUI();
    return true;
}

void cEndTutorialRewardPopup::UpdateUI() {
    std::vector<RewardPopupData> rows;
    TutorialRewardPopupCommonLogic::GetPopupRewardDataList(m_type, rows);
    // The layout has room for one reward, so the first row wins: the currency if the tutorial has
    // a reward kind, else the item. Without rows the layout stays as loaded.
    if (!rows.empty()) TutorialRewardPopupCommonLogic::SetRewardDataToUILayer(this, rows[0], "<layer>result", "<text>result_01");
}
