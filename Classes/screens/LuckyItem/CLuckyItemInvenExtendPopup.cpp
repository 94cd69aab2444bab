/*
 * Builds a purchase popup from a layout and answers its buttons. node() runs only the base
 * initialisation, so InitLuckyItemInvenExtendPopup has to follow before the popup is of use; it
 * looks up the stock row for the player's current inventory size and keeps the stock ID and price.
 * OnCommand works from those two kept values, so the request names the same row whose price was
 * displayed.
 */
#include "CLuckyItemInvenExtendPopup.h"

#include <cstring>
#include <string>

#include "client/cNet.h"
#include "ui/CCZqFont.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/cDataFileManager.h"
#include "ui/Text/SafeFormat.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "engine/Log.h"
#include "ui/LayoutControls.h"

namespace {

constexpr int kButtonSound = 7;
constexpr const char* kFile = "spr/lobby_Luckyitem_UI.zqspr";

using uilayout::isCommand;

}  // namespace

CLuckyItemInvenExtendPopup* CLuckyItemInvenExtendPopup::node() {
    auto* popup = new CLuckyItemInvenExtendPopup();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool CLuckyItemInvenExtendPopup::InitLuckyItemInvenExtendPopup() {
    if (!initWithMultiSceneOfFile(kFile, "skill_invenextend_pop", true, kPopupOpenActionType_Default)) {
        engine::logError("lucky-item inventory offer: no layout \"skill_invenextend_pop\"");
        return false;
    }
    setCommandTarget(this, &CLuckyItemInvenExtendPopup::OnCommand);
    const bool inInventory = cSceneManager::sharedClass()->getCurSceneID() == SCENE_LUCKYITEM;
    // In the lucky-item scene the player is already where "gotoinven" leads, so that button and
    // "close" are hidden and "later" stays; in other scenes it is the other way round.
    for (const char* name : {"<btn>gotoinven", "<btn>close"})
        if (engine::Node* button = getControl(name); button && inInventory) button->setVisible(false);
    if (engine::Node* later = getControl("<btn>later"); later && !inInventory) later->setVisible(false);

    cGlobal* global = cGlobal::sharedClass();
    cPlayer* me = global->GetMyPlayerInfoInLobby();
    const int size = me ? me->GetUserInfo()->MaxSkillInventory : 0;
    // The stock row depends on the size read above, where a missing player counts as size 0.
    // Without a data manager the ID is 0, which skips the row lookup below and leaves the price at
    // 0.
    m_stockID = gDataFileMan ? gDataFileMan->getExpansionStockID(kExpansionType, size) : 0;
    RondelItemManager* items = global->getRondelItemManager();
    const _ITEM_INFO* row = items && m_stockID > 0 ? items->GetItemInfo(m_stockID) : nullptr;
    m_price = row ? static_cast<int64_t>(row->sellPrice) : 0;
    if (CCZqFont* cost = getControlAsCCZqFont("<_text>cost")) cost->setText(cUtil::NumToMoney(m_price, -1, "_").c_str());
    if (CCZqFont* info = getControlAsCCZqFont("<text>info")) {
        // A table text used as a format: two integers at most.
        const std::string format = cStringTable::sharedClass()->getText("s2915").c_str();
        std::string text;
        // With a size of 20 the two numbers are 20 and 25. If formatting fails, the label keeps
        // the text it already has.
        if (SafeFormat::format(text, format.c_str(), "ii", size, size + kStep)) info->setText(text.c_str());
    }
    return true;
}

void CLuckyItemInvenExtendPopup::OnCommand(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    if (isCommand(command, "<btn>ok")) {
        cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
        if (!me || me->GetHaveCurrency(CURRENCY_COIN) < m_price) {
            cSceneManager::sharedClass()->BuildGotoShop(CURRENCY_COIN, false);
        } else {
            cNet::sharedClass()->SendCS_RONDEL_ITEM_SKILLINVEN_MAXCOUNT(m_stockID);
        }
    } else if (isCommand(command, "<btn>gotoinven")) {
        destroyUI();
        cSceneManager::sharedClass()->ChangeScene(SCENE_LUCKYITEM);
        // destroyUI has already been called on this path, so the return keeps closePopup from
        // running as well.
        return;
    }
    closePopup(nullptr);
}
