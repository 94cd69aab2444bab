/*
 * Shows the mission tabs and the notices that belong to them. Changing tab drops the family panel
 * and builds a fresh one for the family type, and other methods find that panel again by its tag.
 * Reward notices pass from showRewardNotice through showNotice to the static showEventNotice,
 * which other screens can call without a mission popup.
 */
#include "Scene/Mission/cMissionPopup.h"

#include <string>

#include "RenderBridge/CCZqFont.h"
#include "RenderBridge/CCZqResizablePopupEx.h"
#include "Scene/Family/Mission/cFamilyMissionPopup.h"
#include "Util/GlobalTags.h"
#include "Util/cPopUpManager.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "Util/Account/cGlobal.h"
#include "Util/Account/cInventory.h"
#include "Util/Data/ItemRecords.h"
#include "Util/GameRuleUtil.h"
#include "Util/Mission/cBuffSystemManager.h"
#include "Util/StringUtil.h"
#include "Util/cStringTable.h"
#include "Util/cUtil.h"

cMissionPopup* cMissionPopup::node() {
    auto* popup = new cMissionPopup();
    // Without its layout the popup is still a made layer (init runs first): it holds no tab content.
    popup->initWithMultiSceneOfFile("spr/lobby_bg.zqspr", "mission_top", true, static_cast<ePopupOpenActionType>(8));
    popup->autorelease();
    return popup;
}

bool cMissionPopup::updateTab(int type, int64_t firstSequence) {
    // Both bounds are excluded; a refused type leaves the current tab and sequence as they were.
    if (type <= MISSION_TYPE_NONE || type >= MISSION_TYPE_MAX) return false;
    m_selectTab = type;
    m_tabSequence = firstSequence;
    engine::Node* content = getMissionLayer();
    // The tab counts as changed even without a content layer, so the choice can still be read
    // back.
    if (!content) return true;
    // Removed for any type, even when the family tab is chosen again, so two panels never share
    // the tag.
    content->removeChildByTag(kFamilyPanelTag);
    if (type == MISSION_TYPE_FAMILY) {
        cFamilyMissionPopup* panel = cFamilyMissionPopup::node();
        // A panel that fails to initialise is not attached; getFamilyPopupTag then gives null
        // although the family tab is selected.
        if (panel && panel->initFamilyMissionPopup()) content->addChild(panel, 0, kFamilyPanelTag);
    }
    return true;
}

cFamilyMissionPopup* cMissionPopup::getFamilyPopupTag() const {
    engine::Node* content = getMissionLayer();
    return content ? dynamic_cast<cFamilyMissionPopup*>(content->getChildByTag(kFamilyPanelTag)) : nullptr;
}

void cMissionPopup::updateBuffUI() {
    // Does nothing while another tab is open, as the panel exists on the family tab alone.
    if (cFamilyMissionPopup* panel = getFamilyPopupTag()) panel->updateBuffUI(false);
}

void cMissionPopup::rewardCompleted(int step) { m_lastCompletedStep = step; }

void cMissionPopup::showRewardNotice(const stREWARD_RESULT_TYPE* row) {
    if (!row) return;
    const stREWARD_RESULT_TYPE r = *row;
    std::string text = cStringTable::sharedClass()->getText(r.iResultType == 1 ? "v68_1005" : "v68_1004").str();
    const std::string name = cUtil::SetIconName(nullptr, r.stockID, -1, r.CurrencyType, r.CurrencyValue);
    ReplaceAll(text, "%s", name);
    showNotice(text.c_str(), true, true);
}

void cMissionPopup::showNotice(const char* text, bool closeOnOutsideTouch, bool autoClose) {
    // Stored before the box is built, so getNoticeText gives the text even if the box cannot be
    // shown.
    m_noticeText = text ? text : "";
    showEventNotice(m_noticeText.c_str(), closeOnOutsideTouch, autoClose);
}

CCZqResizablePopupEx* cMissionPopup::showEventNotice(const char* text, bool closeOnOutsideTouch, bool autoClose) {
    cPopUpManager* popups = cPopUpManager::sharedClass();
    // A new notice replaces the one on screen, which also keeps the tag lookup in the timer below
    // unambiguous.
    popups->removeInstantPopupByTag(tagPOPMGR_instant_Event_NOTICE);
    CCZqResizablePopupEx* notice =
        CCZqResizablePopupEx::simplePopup("spr/lobby_bg.zqspr", "guide_1", false, kPopupOpenActionType_VerticalScaleIn);
    if (!notice) return nullptr;
    notice->enableAutoCloseByTouch(true, closeOnOutsideTouch);
    notice->resizeWithText(text ? text : "", nullptr);
    // A negative result means the box was not added, so callers get null and no timer is started.
    if (popups->instantPopupCurSceneAddChild(notice, tagPOPMGR_instant_Event_NOTICE, false) < 0) return nullptr;
    // The timer runs on the notice itself and closes it by tag after 3 seconds, so the callback
    // holds no pointer to the box.
    if (autoClose)
        notice->runAction(engine::Sequence::create(
            engine::DelayTime::create(3.0f),
            engine::CallFunc::create([] { cPopUpManager::sharedClass()->removeInstantPopupByTag(tagPOPMGR_instant_Event_NOTICE); }),
            nullptr));
    return notice;
}

void cMissionPopup::CheckBuffDirectInfo(int stockID) {
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    const _ITEM_INFO* item = inventory ? inventory->GetItemInfo(stockID) : nullptr;
    if (!item) return;
    const int32_t buff = item->buffCD;
    cBuffSystemManager* buffs = cBuffSystemManager::sharedClass();
    // Asks for the announcement only when the item has a buff id above 0 and the manager's lookup
    // for it is not -1.
    if (buff > 0 && buffs->GetBuffDirectInfo(buff) != -1) buffs->CheckBuffDirectInfo();
}
