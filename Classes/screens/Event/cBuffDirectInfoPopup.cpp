/*
 * Announces buffs that were granted directly. The popup copies the queued ids from the buff
 * manager, builds one slot for each from the buff table and then deletes those ids from the queue.
 * Callers create it with node() and call setInfo(), whose false result means there is nothing to
 * show. A button or the back key closes it, and first sends the auto-match request if a
 * losing-streak match is reserved.
 */
#include "cBuffDirectInfoPopup.h"

#include <cstring>
#include <string>

#include "ui/CCZqFont.h"
#include "ui/CCZqScrollLayerEx.h"
#include "ui/CCZqScrollLock.h"
#include "ui/CCZqSprite.h"
#include "client/cNet.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cGlobal.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Mission/cBuffSystemManager.h"
#include "ui/Text/StringUtil.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "engine/Event.h"

namespace {
constexpr const char* kBuffFile = "spr/buff_item_UI.zqspr";
constexpr int kButtonSound = 7;

// Table texts are fixed-size arrays that may fill their whole length without a terminator. strnlen
// stops at N, so the copy does not read past the field.
template <size_t N>
std::string field(const char (&text)[N]) {
    return std::string(text, strnlen(text, N));
}
}  // namespace

cBuffDirectInfoSlot* cBuffDirectInfoSlot::node() {
    auto* slot = new cBuffDirectInfoSlot();
    if (!slot->initWithMultiSceneOfFile(kBuffFile, "pop_event2")) {
        // Deleted directly because autorelease has not been called yet; once the pool owns the
        // slot, a manual delete would free it twice.
        delete slot;
        return nullptr;
    }
    slot->autorelease();
    return slot;
}

void cBuffDirectInfoSlot::setInfo(int buffId) {
    const RondelItemManager* tables = cGlobal::sharedClass()->getRondelItemManager();
    const _BUFF_SYSTEM_DATA_INFO* row = tables ? tables->GetBuffSystemData(buffId) : nullptr;
    if (!row) return;
    cBuffSystemManager* buffs = cBuffSystemManager::sharedClass();
    if (engine::Node* place = getControl("<_scene>buff_icon"))
        if (CCZqSprite* icon = CCZqSprite::spriteSceneWithFile(kBuffFile, field(row->BuffIcon).c_str())) {
            icon->aniSetPlayLoop(true);
            icon->playAnimation();
            place->addChild(icon);
        }
    if (CCZqFont* name = getControlAsCCZqFont("<text>itemname")) {
        // The name without its use count, filled like every buff text.
        std::string key = cStringTable::sharedClass()->getText(field(row->BuffName).c_str()).str();
        // The mark's leading space is part of the match, so "Boost (##CURRENT##/##MAX##)" becomes
        // "Boost" with no blank left at the end. This has to happen before getBuffInfoText works
        // on the text.
        ReplaceAll(key, " (##CURRENT##/##MAX##)", "");
        name->setText(buffs->getBuffInfoText(row, ZqString(key)).c_str());
    }
    if (CCZqFont* term = getControlAsCCZqFont("<text>itemterm")) {
        const std::string text = cStringTable::sharedClass()->getText("v61_1005").str() +
                                 cBuffSystemManager::GetTimeUnit(row->BuffDurationTime).str();
        term->setText(text.c_str());
    }
}

cBuffDirectInfoPopup* cBuffDirectInfoPopup::node() {
    auto* popup = new cBuffDirectInfoPopup();
    if (!popup->initWithMultiSceneOfFile(kBuffFile, "pop_event", true, kPopupOpenActionType_Default)) {
        delete popup;
        return nullptr;
    }
    popup->setCommandTarget(popup, &cBuffDirectInfoPopup::OnCommand);
    popup->autorelease();
    return popup;
}

// Copying the ids into a set sorts them and drops duplicates, so each buff gets one slot.
// RemoveBuffDirectList at the end empties both the queue entries and m_ids, which means getIds()
// is empty once this returns true.
bool cBuffDirectInfoPopup::setInfo() {
    CCZqScrollLayerEx* list = getControlAsCCZqScrollLayerEx("<scroll>scrollLayer");
    engine::Node* center = getControl("<layer>center");
    if (!list || !center) return false;
    m_ids.clear();
    for (const auto& entry : cBuffSystemManager::sharedClass()->getDirectInfoQueue()) m_ids.insert(entry.first);
    if (m_ids.empty()) return false;
    {
        CCZqScrollLock lock(list);
        for (int id : m_ids) {
            // Id 0 gets no slot, but it still leaves the queue with the others below.
            if (id == 0) continue;
            cBuffDirectInfoSlot* slot = cBuffDirectInfoSlot::node();
            if (!slot) continue;
            slot->setInfo(id);
            if (m_ids.size() == 1) center->addChild(slot);
            else list->addItem(slot);
        }
    }
    RemoveBuffDirectList();
    return true;
}

// Walks the popup's own copy of the ids, so deleting entries from the manager's queue does not
// disturb the loop. With no ids it does nothing.
void cBuffDirectInfoPopup::RemoveBuffDirectList() {
    cBuffSystemManager* buffs = cBuffSystemManager::sharedClass();
    for (int id : m_ids) buffs->DeleteBuffDirectInfo(id);
    m_ids.clear();
}

void cBuffDirectInfoPopup::OnCommand(engine::Node*, void*) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    RemoveBuffDirectList();
    cBuffSystemManager* buffs = cBuffSystemManager::sharedClass();
    if (buffs->getIsReserveLosingStreakMatch()) {
        // The reserved losing-streak match starts as its event popup starts it.
        cGlobal* g = cGlobal::sharedClass();
        const int seed = g->getSelectSeedType();
        g->setSelectSeedType(seed);
        g->setIsAutoMatching(g->CheckAutoMatchOn());
        g->m_bIsAutoMatchFromLosingStreak = true;
        // A result of -1 means no map was found for the match; the request then carries 0 instead.
        const int map = cUtil::getMapKindToLosingStreak();
        cNet::sharedClass()->SendCS_ASK_AUTO_MATCH(3, seed, map == -1 ? 0 : map, 2, false);
        // Cleared after the request is sent, so a later press does not ask for the same match
        // again.
        buffs->setIsReserveLosingStreakMatch(false);
    }
    closePopup(nullptr);
}

void cBuffDirectInfoPopup::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) {
    if (key != engine::EventKeyboard::KeyCode::KEY_BACK) {
        CCZqPopupEx::onKeyReleased(key, event);
        return;
    }
    // While the back key is disabled it is swallowed here: the popup stays open and the base class
    // does not see the key.
    if (!cSceneManager::sharedClass()->GetKeyBackEnable()) return;
    if (event) event->stopPropagation();
    // OnCommand reads neither argument, so a null sender and an empty name are enough to act as a
    // button press.
    OnCommand(nullptr, const_cast<char*>(""));
}
