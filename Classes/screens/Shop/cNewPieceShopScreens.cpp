// The piece shop's screen-facing rules: an offer's display name and the picture of a row.
#include <algorithm>
#include <string>

#include "ui/CCZqNode.h"
#include "ui/CCZqSprite.h"
#include "screens/Card/cCardInfoScene.h"
#include "screens/LuckyItem/cLuckyItemInfoScene.h"
#include "cItemShopTabPopup.h"
#include "model/Shop/cNewPieceEventStoreInfo.h"
#include "model/Shop/cNewPieceShop.h"
#include "cShopPuzzleLayer.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/SkillManager.h"
#include "model/Data/SkillRecords.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"

namespace {
constexpr int kCharacterCard = 2;
// Stock ids from 1 to this value are looked up as lucky items; others go to the card or plain item
// branches.
constexpr int kLuckyItemStockEnd = 9999;

// Record fields have a fixed width and may lack a terminator, so the length is bounded by the
// field.
std::string field(const char* text, size_t width) { return std::string(text, strnlen(text, width)); }

// Presses on a card go to the piece layer's command handler: the target's own, or that of the
// open item shop when the card sits in a slot or popup above it.
CCZqUILayer::CommandCallback pieceLayerHandler(engine::Node* target) {
    // The cast also yields null for a null target. If no item shop is open either, the view gets
    // an empty callback and presses lead nowhere.
    auto* layer = dynamic_cast<cShopPuzzleLayer*>(target);
    if (!layer)
        if (cItemShopTabPopup* shop = cItemShopTabPopup::getCurrentScenePopup()) layer = shop->getShopPuzzleLayer();
    return layer ? CCZqUILayer::CommandCallback(layer, &cShopPuzzleLayer::OnCommand) : CCZqUILayer::CommandCallback();
}
}  // namespace

std::string cNewPieceEventStoreInfo::getName() const {
    const std::string key = field(m_row.cStore_Name, sizeof m_row.cStore_Name);
    // The key "-1" marks an offer without a name of its own; its name is then joined from the
    // names of its items.
    if (key != "-1") return cStringTable::sharedClass()->getText(key.c_str()).c_str();
    int ids[kPieceStoreItemCount];
    for (int i = 0; i < kPieceStoreItemCount; ++i) {
        const int32_t card = m_row.items[i].iStore_Item_UID;
        const int32_t stock = m_row.items[i].iStore_Item_StockID;
        // The card id is used unless it is -1, then the stock id: card -1 with stock 501
        // contributes 501.
        ids[i] = card != -1 ? card : stock;
    }
    return cUtil::SetIconNames(nullptr, ids, kPieceStoreItemCount, 0, 0, ", ");
}

// Draws the row's first item into the layer. True means an interactive face, a lucky item or a
// character card, was added. False covers failures but also the plain icon and picture, so a false
// result does not mean the layer is empty.
bool cNewPieceShop::SetItemUI(engine::Node* commandTarget, const _NEW_PIECE_STORE* row, CCZqLayer* layer) {
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    if (!inventory || !row || !layer) return false;
    const STORE_ITEM_INFO& first = row->items[0];
    const int32_t stock = first.iStore_Item_StockID;
    const int32_t card = first.iStore_Item_UID;
    const engine::Size size = layer->getContentSize();
    // The stock id is tested before the card id, so a stock id in this range decides the picture
    // even when a card id is present.
    if (stock >= 1 && stock <= kLuckyItemStockEnd) {
        SkillManager* skills = cGlobal::sharedClass()->getSkillManager();
        const _SKILL_STORE_INFO* store = skills ? skills->GetSkillStoreInfo(stock) : nullptr;
        if (!store) return false;
        // A store entry that names no skill has no face to show and gets only its icon.
        if (store->skillUID != 0) {
            cLuckyItemInfoScene* face = cLuckyItemInfoScene::node();
            if (!face) return false;
            face->InitLuckyItemInfo(stock, pieceLayerHandler(commandTarget), true, false);
            face->UpdateSize(size, true);
            layer->addChild(face);
            return true;
        }
        cUtil::AddIconImage(layer, -1, -1, store->storeIndex, -1, 0, true, false);
        return false;
    }
    // Here the stock id lies outside the lucky item range and there is no card, so the stock id is
    // read as a plain item id.
    if (card < 1) {
        const _ITEM_INFO* item = inventory->GetItemInfo(stock);
        if (!item) return false;
        const std::string file = "spr/" + field(item->lobbySpr, sizeof item->lobbySpr);
        const std::string scene = field(item->lobbySprMName, sizeof item->lobbySprMName);
        CCZqSprite* picture = CCZqSprite::spriteMultiSceneWithFile(file.c_str(), scene.c_str());
        if (!picture) return false;
        engine::Rect bounds;
        // The smaller ratio fits the whole picture while keeping its proportions: bounds 200 by
        // 100 in a layer of 100 by 80 give min(0.5, 0.8) = 0.5. The size tests also prevent a
        // division by zero.
        if (picture->aniGetBoundingRect(&bounds, false) && bounds.size.width > 0 && bounds.size.height > 0)
            picture->setScale(std::min(size.width / bounds.size.width, size.height / bounds.size.height));
        picture->setPosition(engine::Vec2(size.width / 2, size.height / 2));
        layer->addChild(picture);
        picture->aniSetPlayLoop(true);
        picture->playAnimation();
        return false;
    }
    const _ITEM_INFO* item = inventory->GetItemInfo(card);
    // Only character cards have this view; other item types leave the layer unchanged.
    if (!item || item->itemType != kCharacterCard) return false;
    cCardInfoScene* view = cCardInfoScene::create();
    if (!view) return false;
    view->InitCardInfo_ItemInfo_Enchant(item, first.iStore_Item_Grade, false, false, nullptr,
                                        pieceLayerHandler(commandTarget));
    view->UpdateSize(size, true);
    layer->addChild(view);
    return true;
}
