/*
 * Shows what an owned limited-time item turns into and asks the server for that reward on
 * confirmation. showPopup stores the kind, uid and count, from which the item id and then the
 * period table row are found. The same kind and uid, not the displayed reward, are sent when the
 * ok button is pressed.
 */
#include "cLimitedTimeItemRewardPopup.h"

#include <cstring>
#include <string>

#include "client/cNet.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqNode.h"
#include "model/Account/AccountRecords.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/InterfaceTableRecords.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RewardTableRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/cDataFileManager.h"
#include "model/GlobalTags.h"
#include "ui/Text/StringUtil.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "ui/Text/UiText.h"

namespace {
// Reads at most the array size, since a name key may fill its field without a terminator.
std::string field(const char* raw, size_t size) { return std::string(raw, strnlen(raw, size)); }
using uitext::text;
}  // namespace

cLimitedTimeItemRewardPopup* cLimitedTimeItemRewardPopup::node() {
    auto* popup = new cLimitedTimeItemRewardPopup();
    popup->initWithMultiSceneOfFile("spr/lobby_gift.zqspr", "limited_pop", true, kPopupOpenActionType_Default);
    popup->setTouchEnabled(true);
    popup->adjustUINodeToPivot(true);
    popup->setCommandTarget(popup, &cLimitedTimeItemRewardPopup::OnCommand);
    popup->autorelease();
    return popup;
}

// The three values must be stored before setRewardInfo, which looks the item up through them. The
// tag used here is also the one OnCommand removes the popup by.
void cLimitedTimeItemRewardPopup::showPopup(int kind, int64_t uid, int count) {
    m_kind = kind;
    m_uid = uid;
    m_count = count;
    setRewardInfo();
    cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(this, tagPOPMGR_instant_Perioditem_Reward_Popup, true);
}

// The kind decides which inventory list the uid is searched in, so a uid is meaningful only
// together with its kind.
int cLimitedTimeItemRewardPopup::getItemId() const {
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    if (!inventory) return 0;
    if (m_kind == kKindCard) {
        const cRondelItem* card = inventory->GetItem(m_uid);
        return card ? card->GetHaveItem()->ItemInfoUID : 0;
    }
    if (m_kind == kKindLuckyItem) {
        cSkillItem* lucky = inventory->GetSkillItem(m_uid);
        return lucky ? lucky->GetSkillItem()->SkillUID : 0;
    }
    return 0;
}

// Returns early when tables, row or icon holder are missing, leaving the layout unfilled and
// m_rewardId at its former value. Once a row is found the id is kept, even if the item lookup that
// follows fails.
void cLimitedTimeItemRewardPopup::setRewardInfo() {
    const RondelItemManager* tables = cGlobal::sharedClass()->getRondelItemManager();
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    if (!tables || !inventory) return;
    const int itemId = getItemId();
    const stPERIOD_ITEM* row = tables->GetPeriodItem(itemId, m_count);
    auto* icon = dynamic_cast<CCZqLayer*>(getControl("<layer>icon"));
    if (!row || !icon) return;
    const int32_t reward = row->RewardStockID;
    m_rewardId = reward;
    CCZqFont* label = getControlAsCCZqFont("<text>itemname");
    std::string name;
    // The reward id alone tells the two sorts apart: 1 to 9999 is drawn as a skill icon, while
    // 10000, or 0 and below, is looked up as an inventory item.
    if (reward < 1 || reward > 9999) {
        const _ITEM_INFO* item = inventory->GetItemInfo(reward);
        if (!item) return;
        name = text(field(item->itemNameIndex, sizeof item->itemNameIndex));
        cUtil::AddIconImage(icon, 0, reward, -1, 0, 0, false, false);
    } else {
        cDataFileManager* data = cDataFileManager::sharedClass();
        // The icon table has precedence and the lucky item dictionary is the fallback. If neither
        // knows the id, the icon is still added and the placeholder is replaced by an empty name.
        if (const _IconInfo* info = data->GetIconInfo(1, reward)) {
            name = text(field(info->nameKey, sizeof info->nameKey));
        } else if (const _LuckyItemDictionary* entry = data->GetLuckyItemDictionary(reward)) {
            name = text(field(entry->nameKey, sizeof entry->nameKey));
        }
        cUtil::AddSkillIcon(icon, reward, 1, engine::Callback<engine::Node*, void*>(), false, nullptr);
    }
    if (label) {
        // The control's own text is the key of the sentence around the name.
        std::string sentence = text(label->getText().c_str());
        ReplaceAll(sentence, "##Itemname##", name);
        label->setText(sentence.c_str());
    }
}

// Every command closes the popup, but only the ok button sends the request. It is sent before the
// removal, which may release the popup along with the members being sent.
void cLimitedTimeItemRewardPopup::OnCommand(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(7, false);
    if (command && std::strcmp(static_cast<const char*>(command), "<btn>ok_btn") == 0)
        cNet::sharedClass()->SendCS_Perioditem_Reward(m_kind, m_uid);
    cPopUpManager::sharedClass()->removeInstantPopupByTag(tagPOPMGR_instant_Perioditem_Reward_Popup);
}
