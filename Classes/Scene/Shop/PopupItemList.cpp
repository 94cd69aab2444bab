/*
 * Turns a list of mix results into a sorted list popup. create runs the steps in order: initFrame
 * loads the frame and the ids of the owned lucky items, addResults turns the results into m_rows,
 * and DisplayItemInfo sorts those and builds a scroll row for each. A failure in either of the
 * first two deletes the popup before it is autoreleased.
 */
#include "Scene/Shop/PopupItemList.h"

#include <algorithm>
#include <cstring>

#include "RenderBridge/CCZqFont.h"
#include "RenderBridge/CCZqScrollLayer.h"
#include "RenderBridge/CCZqUILayerEx.h"
#include "Scene/LuckyItem/LuckyItemTexts.h"
#include "Scene/LuckyItem/cLuckyItemInfoScene.h"
#include "Util/Account/OwnedItems.h"
#include "Util/Account/cGlobal.h"
#include "Util/Account/cInventory.h"
#include "Util/Data/SkillManager.h"
#include "Util/cPopUpManager.h"
#include "Util/cSoundManager.h"
#include "Util/cStringTable.h"
#include "Util/cUtil.h"

namespace {
constexpr const char* kFile = "spr/lobby_pop.zqspr";
constexpr int kClickSound = 7;
}  // namespace

PopupItemList* PopupItemList::create(const std::vector<EVENT_SKILL_ENCHANT_RESULT_INFO>& results) {
    auto* popup = new PopupItemList();
    // The order matters: addResults marks rows as owned from m_ownedLuckyItems, which initFrame
    // fills.
    if (!popup->initFrame() || !popup->addResults(results)) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    popup->DisplayItemInfo();
    return popup;
}

bool PopupItemList::initFrame() {
    if (!initWithMultiSceneOfFile(kFile, "pop_item_list", true, kPopupOpenActionType_Default)) return false;
    if (!getControl("<scroll>item_list")) return false;
    preventTouchOutside(true);
    setCommandTarget(this, &PopupItemList::OnCommand);
    if (cInventory* inv = cGlobal::sharedClass()->getInventory()) inv->GetHaveSkillItemList(m_ownedLuckyItems, 0, false, false);
    return true;
}

// The owned list holds inventory ids, not skill ids, so each one is resolved to its item and that
// item's SkillUID compared. An id the inventory no longer resolves is passed over.
bool PopupItemList::IsOwnedLuckyItem(int skillUID) const {
    cInventory* inv = cGlobal::sharedClass()->getInventory();
    if (!inv) return false;
    for (int64_t uid : m_ownedLuckyItems)
        if (cSkillItem* item = inv->GetSkillItem(uid))
            if (item->GetSkillItem()->SkillUID == skillUID) return true;
    return false;
}

bool PopupItemList::addResults(const std::vector<EVENT_SKILL_ENCHANT_RESULT_INFO>& results) {
    cInventory* inv = cGlobal::sharedClass()->getInventory();
    SkillManager* skills = inv ? inv->getSkillManager() : nullptr;
    if (!skills) return false;
    for (const EVENT_SKILL_ENCHANT_RESULT_INFO& result : results) {
        const int skillUID = result.Result;
        const _SKILL_UID_INFO* row = skills->GetSkillUIDInfo(skillUID);
        // A result without a skill record or dictionary entry is dropped before its block text is
        // looked at, so it can neither show a row nor block the popup.
        if (!row || !luckyitemtext::HasDictionary(skillUID)) continue;
        // The length is capped at the array size, so a text that fills the whole field without a
        // terminator is not read past its end.
        const std::string block(result.szBlockMsg, strnlen(result.szBlockMsg, sizeof result.szBlockMsg));
        // Empty and "0" both mean not blocked. Any other text is a string table key, and one such
        // result refuses the whole popup, even when earlier results already gave rows.
        if (block != "0" && !block.empty()) {
            cUtil::ShowGuideNotice(cStringTable::sharedClass()->getText(block.c_str()).c_str(), true, true);
            return false;
        }
        DisplayInfo info;
        info.skillUID = skillUID;
        info.grade = row->itemGrade;
        info.name = luckyitemtext::Name(skillUID);
        info.owned = IsOwnedLuckyItem(skillUID);
        m_rows.push_back(info);
    }
    return !m_rows.empty();
}

void PopupItemList::DisplayItemInfo() {
    auto* scroll = dynamic_cast<CCZqScrollLayer*>(getControl("<scroll>item_list"));
    if (!scroll) return;
    // Stable, so equal grades keep the order of the results: grades 3, 5, 3 become 5, then the
    // first 3, then the second.
    std::stable_sort(m_rows.begin(), m_rows.end(), [](const DisplayInfo& a, const DisplayInfo& b) { return a.grade > b.grade; });
    for (const DisplayInfo& info : m_rows) {
        CCZqUILayerEx* row = CCZqUILayerEx::simpleUI(kFile, "item_list");
        // A row whose layout fails to load is left out of the scroll, but its entry stays in
        // m_rows.
        if (!row) continue;
        if (CCZqFont* name = row->getControlAsCCZqFont("<text>item_text")) name->setText(info.name.c_str());
        if (engine::Node* holder = row->getControl("<layer>item"))
            if (cLuckyItemInfoScene* face = cLuckyItemInfoScene::node()) {
                face->InitLuckyItemInfo(info.skillUID, CCZqUILayer::CommandCallback(), false, false);
                // Fits the face to the holder's size, whatever size the row layout gives it.
                face->UpdateSize(holder->getContentSize(), true);
                holder->addChild(face);
            }
        if (engine::Node* have = row->getControl("<text>item_have")) have->setVisible(info.owned);
        scroll->addItem(row);
    }
}

void PopupItemList::OnCommand(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(static_cast<SE>(kClickSound), false);
    const char* name = static_cast<const char*>(command);
    // Removes by the popup's current tag rather than kTag, so it follows the tag it was shown
    // under.
    if (name && std::strcmp(name, "<btn>closeBtn") == 0) cPopUpManager::sharedClass()->removeInstantPopupByTag(getTag());
}
