/*
 * Loads a popup layout and fills its scroll list with shop slots taken from the inventory. node()
 * only returns the loaded popup; the list is filled by a separate call to InitFriendGiftPopUp,
 * whose result tells whether that was possible. Presses reach OnCommand through the command target
 * set in init().
 */
#include "cFriendGiftPopUp.h"

#include <cstring>
#include <vector>

#include "ui/CCZqScrollLayerEx.h"
#include "ui/CCZqScrollLock.h"
#include "screens/Shop/cShopItemScene.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Data/ItemRecords.h"
#include "model/cSoundManager.h"

namespace {
constexpr int kButtonSound = 7;
constexpr int kHiddenItemType = 35;
}  // namespace

cFriendGiftPopUp* cFriendGiftPopUp::node() {
    auto* popup = new cFriendGiftPopUp();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cFriendGiftPopUp::init() {
    // Loading the layout runs init() again: that inner call is the base one only.
    if (m_building) return CCZqPopupEx::init();
    m_building = true;
    const bool built = initWithMultiSceneOfFile("spr/lobby_main.zqspr", "gift_pop", true, kPopupOpenActionType_Default);
    m_building = false;
    // Without the layout the popup still comes up as a plain base popup, with no command target
    // set.
    if (!built) return CCZqPopupEx::init();
    setCommandTarget(this, &cFriendGiftPopUp::OnCommand);
    return true;
}

bool cFriendGiftPopUp::InitFriendGiftPopUp() {
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    CCZqScrollLayerEx* list = getControlAsCCZqScrollLayerEx("<scroll>shopslot");
    if (!inventory || !list) return false;
    std::vector<const _ITEM_INFO*> items;
    inventory->GetShopItemListForDisplayShop(0, items);
    const size_t n = items.size();
    // Rounds up, so 5 items make 3 columns. Column 2 then has item 2 on top, and its lower index 2
    // + 1 * 3 = 5 is past the end and stays empty.
    const size_t columns = (n + 1) / 2;
    CCZqScrollLock lock(list);
    for (size_t column = 0; column < columns; ++column) {
        engine::Node* holder = nullptr;
        for (size_t row = 0; row < 2; ++row) {
            const size_t index = column + row * columns;
            const _ITEM_INFO* item = index < n ? items[index] : nullptr;
            if (!item || item->itemType == kHiddenItemType) continue;
            cShopItemScene* slot = cShopItemScene::node();
            if (!slot) continue;
            slot->InitItemShop(static_cast<int>(column), item, this, true, columns > 3);
            const engine::Size size = slot->getContentSize();
            // The holder takes its size from the first slot made, so a column with no slot adds
            // nothing to the list.
            if (!holder) {
                holder = engine::Node::create();
                holder->setContentSize(engine::Size(size.width, size.height * 2));
            }
            slot->setTag(item->itemInfoUID);
            // Row 0 sits one slot height up and row 1 at 0, as y grows upwards.
            slot->setPosition(engine::Vec2(0, (1.0f - static_cast<float>(row)) * size.height));
            holder->addChild(slot);
        }
        if (holder) list->addItem(holder);
    }
    m_initialised = true;
    return true;
}

void cFriendGiftPopUp::OnCommand(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    const char* name = static_cast<const char*>(command);
    if (name && std::strcmp(name, "<btn>closeBtn") == 0) closePopup(nullptr);
}
