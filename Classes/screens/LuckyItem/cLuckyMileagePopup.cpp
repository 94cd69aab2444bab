/*
 * Lists the mileage shop's items and runs a purchase in two steps. initLuckyMileagePopup loads the
 * layout and records the item ids in display order, and OnCommand maps a pressed button back to
 * that list. The confirmation box reports to the same OnCommand, with m_pending carrying the
 * chosen id from the tap to the yes.
 */
#include "cLuckyMileagePopup.h"

#include <cstdio>
#include <cstring>

#include "client/cNet.h"
#include "cLuckyMileageSystem.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cPlayer.h"
#include "model/Data/ItemRecords.h"
#include "screens/Common/cMessageBox.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "model/cUtil.h"
#include "engine/Log.h"

namespace {
constexpr int kClickSound = 7;
constexpr int kOkBox = 6;
constexpr int kQuestionBox = 1;

bool is(const char* name, const char* what) { return name && std::strcmp(name, what) == 0; }

const _ITEM_INFO* itemOf(int itemId) { return cGlobal::sharedClass()->getItemInfo(itemId); }
}  // namespace

cLuckyMileagePopup* cLuckyMileagePopup::node() {
    auto* popup = new cLuckyMileagePopup();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cLuckyMileagePopup::initLuckyMileagePopup(bool gacha) {
    const char* scene = gacha ? "mileage_popup_gacha" : "mileage_popup";
    if (!initWithMultiSceneOfFile(cLuckyMileageSystem::kFile, scene, true, kPopupOpenActionType_Default)) {
        engine::log("lucky-mileage shop: no layout \"%s\"", scene);
        return false;
    }
    adjustUINodeToPivot(true);
    setCommandTarget(this, &cLuckyMileagePopup::OnCommand);
    std::vector<const _ITEM_INFO*> items;
    if (cInventory* inv = cGlobal::sharedClass()->getInventory())
        inv->GetShopItemListDisplayOrder(cLuckyMileageSystem::kShopCategory, items);
    m_items.clear();
    for (const _ITEM_INFO* item : items) {
        // Null entries are skipped without using up a number, so control n always matches
        // m_items[n - 1]. For A, null, B the second item control shows B, and its button reads
        // index 1.
        if (!item) continue;
        m_items.push_back(item->itemInfoUID);
        const int n = static_cast<int>(m_items.size());
        char name[24];
        std::snprintf(name, sizeof name, "<layer>item%d", n);
        if (CCZqLayer* icon = getControlAsCCZqLayer(name)) cUtil::AddIconImage(icon, -1, item->itemInfoUID, 0, 0, 0, false, false);
        std::snprintf(name, sizeof name, "<text>item%d", n);
        cUtil::SetIconName(getControlAsCCZqFont(name), item->itemInfoUID, 0, 0, 0);
    }
    return true;
}

void cLuckyMileagePopup::OnCommand(engine::Node*, void* data) {
    cSoundManager::sharedClass()->PlaySE(static_cast<SE>(kClickSound), false);
    const char* name = static_cast<const char*>(data);
    cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    // The player's record is checked once here, so the branches below can use it without further
    // tests.
    if (!name || !me || !me->GetUserInfo()) return;
    cPopUpManager* popups = cPopUpManager::sharedClass();
    if (is(name, "<btn>close")) {
        closePopup(nullptr);
        return;
    }
    if (is(name, "<btn>yesBtn")) {
        popups->removeInstantPopupByTag(kConfirmTag);
        // Zero means that nothing is chosen. The id is cleared after sending, so a second yes
        // cannot repeat the purchase.
        if (m_pending > 0)
            cNet::sharedClass()->SendCS_BUY_RONDEL_ITEM(m_pending, me->GetUserInfo()->UNum, m_pending, 1, false, false,
                                                       static_cast<cNet::GAME_STORE_TYPE>(0), false);
        m_pending = 0;
        closePopup(nullptr);
        return;
    }
    // The shop stays open after a no, and the next tap on an affordable item overwrites m_pending.
    if (is(name, "<btn>noBtn")) {
        popups->removeInstantPopupByTag(kConfirmTag);
        return;
    }
    for (size_t i = 0; i < m_items.size(); ++i) {
        char button[24];
        std::snprintf(button, sizeof button, "<btn>mileage%d", static_cast<int>(i) + 1);
        if (!is(name, button)) continue;
        const _ITEM_INFO* item = itemOf(m_items[i]);
        if (!item) return;
        // Points equal to the price are enough: 300 points can buy an item priced 300, while 299
        // bring up the message instead.
        if (static_cast<double>(me->GetUserInfo()->tLuckyMileage) < item->sellPrice) {
            cMessageBox::ShowMessageBox(kOkBox, "s4751", nullptr);
            return;
        }
        // Set before the box is shown, because its yes button reads the id from here.
        m_pending = m_items[i];
        cMessageBox* box = cMessageBox::ShowMessageBoxNotAddChild(kQuestionBox, "s4761", "s4760", this, &cLuckyMileagePopup::OnCommand);
        if (!box) return;
        box->SetBtnText("s4763", "s4762");
        // The tag lets the yes and no branches find this box again and remove it.
        popups->instantPopupCurSceneAddChild(box, kConfirmTag, true);
        return;
    }
}
