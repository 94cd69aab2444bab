/*
 * Shows the buff carried by a mail: an opening animation first, then the buff's line and its two
 * texts. The caller makes the popup with node() and then passes the buff id to createUI(), which
 * keeps it because ShowBuffItem() runs later, as the end callback of the animation. The layout
 * sits under a fixed child tag, and ShowBuffItem() finds it again there through content(). Taking
 * the buff goes through the mail selected in cGlobal, not through the stored id.
 */
#include "cBuffGetPopup.h"

#include "client/cNet.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayerEx.h"
#include "BuffUi.h"
#include "cBuffBuyItemSlot.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cMailBoxInfo.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Mission/cBuffSystemManager.h"
#include "model/cSoundManager.h"

using namespace buffui;

namespace {
constexpr int kContentTag = 1;
constexpr int kBuffItemType = 51;

// Null until createUI() has added the layout, so the result has to be tested.
CCZqUILayerEx* content(const cBuffGetPopup* popup) {
    return dynamic_cast<CCZqUILayerEx*>(popup->getChildByTag(kContentTag));
}
}  // namespace

cBuffGetPopup* cBuffGetPopup::node() {
    auto* popup = new cBuffGetPopup();
    if (!popup->CCZqPopupEx::init() || !popup->initWithMultiSceneOfFile(kFile, "pop_bg", false, kPopupOpenActionType_None)) {
        delete popup;
        return nullptr;
    }
    popup->adjustUINodeToPivot(false);
    popup->autorelease();
    return popup;
}

void cBuffGetPopup::createUI(int buffId) {
    m_buffId = buffId;
    CCZqUILayerEx* ui = CCZqUILayerEx::simpleUI(kFile, "pop_attention");
    if (!ui) return;
    ui->setCommandTarget(this, &cBuffGetPopup::OnCommand);
    addChild(ui, 0, kContentTag);
    // The texts stay hidden during the animation; ShowBuffItem() fills them before it shows them.
    for (const char* name : {"<text>infotxt_02", "<text>infotxt_01_red", "<text>infotxt_03"}) show(ui->getControl(name), false);
    engine::Node* holder = ui->getControl("<layer>anibg");
    CCZqSprite* opening = holder ? CCZqSprite::spriteSceneWithFile(kFile, "item_bgani1") : nullptr;
    // Without a holder or a sprite no end callback would come, so the buff is shown at once.
    if (!opening) {
        ShowBuffItem(nullptr);
        return;
    }
    holder->addChild(opening);
    opening->playEndTarget(this, &cBuffGetPopup::ShowBuffItem);
    opening->aniSetCurrentTime(0);
    opening->playAnimation();
}

void cBuffGetPopup::ShowBuffItem(engine::Node*) {
    CCZqUILayerEx* ui = content(this);
    if (!ui) return;
    if (engine::Node* holder = ui->getControl("<layer>anibg")) holder->removeAllChildrenWithCleanup(true);
    const _BUFF_SYSTEM_DATA_INFO* data = row(m_buffId);
    if (!data) return;
    if (engine::Node* place = ui->getControl("<layer>item_list")) {
        // A local record with just the buff id filled in is enough to describe the line to the
        // slot.
        BUFF_SYSTEM_INFO record;
        record.BuffCD = m_buffId;
        cBuffBuyItemSlot* slot = cBuffBuyItemSlot::node();
        if (slot->InitBuffBuyItemInfo(&record, 0, false)) place->addChild(slot);
    }
    setLabel(ui, "<text>infotxt_02", contentOf(data));
    setLabel(ui, "<text>infotxt_03", termOf(data));
    for (const char* name : {"<text>infotxt_02", "<text>infotxt_03", "<text>infotxt_01_red"}) show(ui->getControl(name), true);
}

void cBuffGetPopup::GetBuff() {
    cGlobal* g = cGlobal::sharedClass();
    auto* mails = g->getMailBoxList();
    auto found = mails->find(g->getSelectGiftOwnedMailUid());
    RondelItemManager* items = g->getRondelItemManager();
    if (found != mails->end() && found->second && items) {
        const _MailBoxInfo info = *found->second->GetInfo();
        // A negative item id means no lookup; a missing mail, a missing record or another item
        // type sends nothing.
        const _ITEM_INFO* item = info.itemInfoUID >= 0 ? items->GetItemInfo(info.itemInfoUID) : nullptr;
        if (item && item->itemType == kBuffItemType) {
            // Set before the request goes out, so the notice kind is in place when the answer
            // arrives.
            cBuffSystemManager::sharedClass()->setPendingNoticeKind(1);
            cNet::sharedClass()->SendCS_RECEIVED_MAILBOX(info.uID);
        }
    }
    closePopup(nullptr);
}

void cBuffGetPopup::OnCommand(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    if (named(command, "<btn>closeBtn") || named(command, "<btn>reward2")) closePopup(nullptr);
    else if (named(command, "<btn>reward3")) GetBuff();
}
