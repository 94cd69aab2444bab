/*
 * Fills named controls of layouts that the caller owns with texts, pictures and gauges for the
 * piece shop's screens. Most steps check the layer or control for null and then do nothing or
 * return false, so a layout may lack a part. Pictures are made from table rows, scaled to the
 * target layer's content size and added as its children. No state is kept here between calls: what
 * must last sits on the nodes, as an index in their user data or as a child found again by its
 * tag.
 */
#include "PieceShopUi.h"

#include <algorithm>
#include <cstring>

#include "ui/CCZqFont.h"
#include "ui/CCZqNode.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayerEx.h"
#include "ui/cImgNumber.h"
#include "screens/Card/cCardInfoScene.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cPlayer.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/SkillManager.h"
#include "model/Data/SkillRecords.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "ui/LayoutControls.h"

namespace pieceui {

namespace {
// Last stock number, inclusive, that addRewardIcon looks up as a store entry once it has found no
// item for it.
constexpr int kLuckyItemStockEnd = 9999;

// Coins, money, social points, gold, mystic powder, lucky mileage, puzzle pieces and new puzzle
// pieces are drawn as currencies.
bool currencyLike(int itemType) {
    constexpr int kinds[] = {0, 4, 6, 7, 27, 31, 38, 61};
    return std::find(std::begin(kinds), std::end(kinds), itemType) != std::end(kinds);
}
}  // namespace

// Tries the font first, then the image number; a missing control passes both casts as null and
// ends in false.
bool setLabel(CCZqUILayer* layer, const char* name, const std::string& text) {
    if (!layer) return false;
    if (CCZqFont* font = layer->getControlAsCCZqFont(name)) {
        font->setText(text.c_str());
        return true;
    }
    if (auto* number = dynamic_cast<cImgNumber*>(layer->getControl(name))) {
        number->SetText(text.c_str(), false);
        return true;
    }
    return false;
}

// strnlen stops at the width, so a field filled to its last byte without a zero is not read past
// its end.
std::string field(const char* text, std::size_t width) { return std::string(text, strnlen(text, width)); }

// The search goes on behind the inserted value, so a value that contains the token is not replaced
// again: "a#b" with "#" to "##" gives "a##b" and ends. The token must not be empty, as an empty
// one matches at every position.
std::string replaced(std::string text, const std::string& token, const std::string& value) {
    for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size()))
        text.replace(at, token.size(), value);
    return text;
}

// The key is copied first because the field may lack a closing zero, which c_str() supplies.
std::string keyText(const char* key, std::size_t width) {
    const std::string k = field(key, width);
    return cStringTable::sharedClass()->getText(k.c_str()).c_str();
}

// The index is stored as the pointer value itself, so there is nothing to free, and the pointer
// must not be dereferenced. indexOf reads it back.
void showWithIndex(CCZqUILayer* layer, const char* name, int index) {
    if (!layer) return;
    if (engine::Node* node = layer->getControl(name)) {
        node->setVisible(true);
        node->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(index)));
    }
}

// A null node gives 0 too, which a caller can't tell from the first index.
int indexOf(engine::Node* node) {
    return node ? static_cast<int>(reinterpret_cast<intptr_t>(node->getUserData())) : 0;
}

int64_t newPieces() {
    cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    return me ? int64_t{me->GetUserInfo()->newPiece} : -1;
}

bool itemManagerReady() {
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    return inventory && inventory->getRondelItemManager();
}

// Takes the smaller of the two ratios so that the whole picture fits: a 50x20 picture in a 100x60
// layer gets min(2, 3) = 2 and becomes 100x40. Empty bounds leave the scale as it is and avoid a
// division by zero.
void addFitted(engine::Node* layer, CCZqSprite* picture) {
    if (!layer || !picture) return;
    const engine::Size size = layer->getContentSize();
    engine::Rect bound;
    if (picture->aniGetBoundingRect(&bound, false) && bound.size.width > 0 && bound.size.height > 0)
        picture->setScale(std::min(size.width / bound.size.width, size.height / bound.size.height));
    picture->setPosition(size.width * 0.5f, size.height * 0.5f);
    layer->addChild(picture);
}

void addPackPicture(engine::Node* layer, const _NEW_PIECE_STORE& row) {
    if (!layer) return;
    const std::string scene = field(row.cStore_Spr, sizeof row.cStore_Spr);
    CCZqSprite* picture = cUtil::getStoreGoodsSprite(scene.c_str());
    if (!picture) return;
    addFitted(layer, picture);
    picture->aniSetPlayLoop(true);
    picture->playAnimation();
}

bool addCardView(engine::Node* layer, int itemId, int grade) {
    const _ITEM_INFO* item = cGlobal::sharedClass()->GetItemInfo(itemId);
    if (!layer || !item) return false;
    cCardInfoScene* view = cCardInfoScene::create();
    if (!view) return false;
    view->InitCardInfo_ItemInfo_HideLevel(item, grade, nullptr, true);
    view->UpdateSize(layer->getContentSize(), true);
    layer->addChild(view);
    return true;
}

// The stock is tried as an item id first, so a number known to both tables is drawn as the item. A
// store entry with skillUID 0 sets the same flag as a currency-like item.
void addRewardIcon(CCZqLayer* layer, int32_t stock) {
    if (!layer) return;
    if (const _ITEM_INFO* item = cGlobal::sharedClass()->GetItemInfo(stock)) {
        cUtil::AddIconImage(layer, -1, item->itemInfoUID, -1, -1, 0, currencyLike(item->itemType), false);
        return;
    }
    if (stock < 1 || stock > kLuckyItemStockEnd) return;
    SkillManager* skills = cGlobal::sharedClass()->getSkillManager();
    if (const _SKILL_STORE_INFO* store = skills ? skills->GetSkillStoreInfo(stock) : nullptr)
        cUtil::AddIconImage(layer, -1, -1, store->storeIndex, -1, 0, store->skillUID == 0, false);
}

void fillGauge(CCZqUILayer* layer, int64_t pieces, int64_t price) {
    if (!layer) return;
    const std::string text = std::string(cUtil::NumToMoney(pieces).c_str()) + "/" + cUtil::NumToMoney(price).c_str();
    // 30 of 120 pieces give 0.25; 150 of 120 give 1 while the text still names both numbers. A
    // price of 0 takes the 1.0 branch, so it never divides.
    const float ratio = pieces < price && price > 0 ? static_cast<float>(pieces) / static_cast<float>(price) : 1.0f;
    if (engine::Node* gauge = layer->getControl("<layer>gauge")) {
        gauge->setVisible(true);
        // The bar is added with tag 0 below and found by it on the next call, so repeated calls
        // update one bar instead of stacking new ones.
        auto* bar = dynamic_cast<CCZqSprite*>(gauge->getChildByTag(0));
        if (!bar) {
            bar = CCZqSprite::spriteMultiSceneWithFile("spr/gauge.zqspr", "gauge_19_long");
            if (bar) {
                bar->stopAnimation();
                gauge->addChild(bar, 0, 0);
            }
        }
        if (bar) cUtil::UpdateGauge(gauge, bar, ratio, false);
    }
    show(layer, "<text>num", true);
    setLabel(layer, "<text>num", text);
}

int presentEntries(const _NEW_PIECE_STORE& row) {
    int n = 0;
    // Looks at every slot instead of stopping at the first empty one: stocks 5, 0, 7 count as 2.
    for (const STORE_ITEM_INFO& entry : row.items) {
        const int32_t stock = entry.iStore_Item_StockID;
        if (stock > 0) ++n;
    }
    return n;
}

}  // namespace pieceui
