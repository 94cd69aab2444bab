/*
 * Shows one buff as a line and keeps its selection directly in the visibility of two controls, the
 * frame and the tick. A tap does not change the slot itself: OnCommand reports the index to the
 * buy popup's SelectUpdate, which calls back updateSelectBox and updateCheckBox on its slots. The
 * popup later reads isCheck to add up the prices.
 */
#include "cBuffBuyItemSlot.h"

#include "ui/cImgNumber.h"
#include "BuffUi.h"
#include "cBuffBuyPopup.h"
#include "model/Account/cGlobal.h"
#include "model/Data/ItemRecords.h"
#include "model/Mission/cBuffSystemManager.h"
#include "model/cSoundManager.h"

using namespace buffui;

// The slot is still empty here; InitBuffBuyItemInfo loads its layout and must succeed before the
// slot is put on screen.
cBuffBuyItemSlot* cBuffBuyItemSlot::node() {
    auto* slot = new cBuffBuyItemSlot();
    slot->autorelease();
    return slot;
}

bool cBuffBuyItemSlot::InitBuffBuyItemInfo(const BUFF_SYSTEM_INFO* record, int index, bool withCurrency) {
    if (!record || !cGlobal::sharedClass()->getRondelItemManager()) return false;
    const _BUFF_SYSTEM_DATA_INFO* data = row(record->BuffCD);
    if (!data) return false;
    if (!initWithMultiSceneOfFile(kFile, withCurrency ? "item_list" : "item_list_no_currency")) return false;
    setCommandTarget(this, &cBuffBuyItemSlot::OnCommand);
    m_index = index;
    // The record is copied, so the slot does not depend on the caller's list staying alive or
    // unchanged.
    m_info = *record;
    show(getControl("<_scene>select"), false);
    show(getControl("<_scene>check"), false);
    playIcon(this, "<_scene>buff_icon", data);
    const int level = data->BuffLevel;
    if (cImgNumber* number = getControlAsImgNumber("<_imgNum>itemLv")) number->SetText(ZqString(std::to_string(level).c_str()), false);
    // Level 0 means there is no level to show, so both the label and the number are hidden.
    if (level == 0) {
        show(getControl("<_scene>lv"), false);
        show(getControl("<_imgNum>itemLv"), false);
    }
    setLabel(this, "<_text>itemname", nameOf(data));
    showCurrencyMark(this, data->nCurrencyType, true);
    setLabel(this, "<_text>price", std::to_string(data->nCurrencyValue));
    const int state = record->BuffState;
    show(getControl("<_scene>expire"), state == BUFF_STATE_RESERVED || state == BUFF_STATE_EXPIRED ||
                                           state == BUFF_STATE_EXPIRED_BUYABLE);
    return true;
}

void cBuffBuyItemSlot::updateSelectBox(bool selected) { show(getControl("<_scene>select"), selected); }

void cBuffBuyItemSlot::updateCheckBox(bool fromSelectAll) {
    auto* popup = dynamic_cast<cBuffBuyPopup*>(cBuffSystemManager::GetBuffBuyPopup());
    engine::Node* tick = getControl("<_scene>check");
    if (!popup || !tick) return;
    // An expired buff that cannot be bought never gets a tick. A tap on it explains this only
    // while the popup still holds something buyable; select-all passes over it silently.
    if (m_info.BuffState == BUFF_STATE_EXPIRED) {
        if (!fromSelectAll && popup->isPossibleBuyBuff())
            cBuffSystemManager::sharedClass()->ShowBuffNotiPopup(text("v59_1295").c_str(), true, true);
        return;
    }
    if (fromSelectAll) {
        // The popup must have flipped its select-all mark before this call, because the tick
        // copies it.
        tick->setVisible(popup->isAllCheck());
        return;
    }
    tick->setVisible(!tick->isVisible());
    if (tick->isVisible() && cBuffSystemManager::sharedClass()->isHaveHighLevel(m_info.BuffCD))
        cBuffSystemManager::sharedClass()->ShowBuffNotiPopup(text("v59_1289").c_str(), true, true);
}

bool cBuffBuyItemSlot::isCheck() const {
    engine::Node* tick = getControl("<_scene>check");
    return tick && tick->isVisible();
}

bool cBuffBuyItemSlot::isSelect() const {
    engine::Node* frame = getControl("<_scene>select");
    return frame && frame->isVisible();
}

void cBuffBuyItemSlot::OnCommand(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    if (!named(command, "<btn>itemlist_bg")) return;
    // Outside the buy popup the cast gives null, and a tap only plays the sound.
    if (auto* popup = dynamic_cast<cBuffBuyPopup*>(cBuffSystemManager::GetBuffBuyPopup())) popup->SelectUpdate(m_index, false);
}
