#include "Scene/Shop/cShopPuzzleLayer.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "Net/Client/cNet.h"
#include "RenderBridge/CCZqFont.h"
#include "RenderBridge/CCZqScrollLayer.h"
#include "RenderBridge/CCZqSprite.h"
#include "Scene/Shop/cItemShopTabPopup.h"
#include "Scene/Shop/cNewPieceEventStoreInfo.h"
#include "Scene/Shop/cNewPieceShop.h"
#include "Scene/Shop/cShopPuzzleSlot.h"
#include "Script/CScriptMgr.h"
#include "Script/cScriptSystem.h"
#include "Util/Account/cGlobal.h"
#include "Util/Account/cInventory.h"
#include "Util/Account/cPlayer.h"
#include "Util/cSoundManager.h"
#include "Util/cStringTable.h"
#include "Util/cUtil.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

namespace {

constexpr int kButtonSound = 7;
constexpr const char* kEffects[] = {"fx_piece_1", "fx_piece_front", "fx_piece_back"};

void show(CCZqUILayer* layer, const char* name, bool visible) {
    if (engine::Node* node = layer->getControl(name)) node->setVisible(visible);
}

// The index travels in a button's user data.
void showWithIndex(CCZqUILayer* layer, const char* name, int index) {
    if (engine::Node* node = layer->getControl(name)) {
        node->setVisible(true);
        node->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(index)));
    }
}

bool itemManagerReady() {
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    return inventory && inventory->getRondelItemManager();
}

int64_t newPieces() {
    cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    return me ? int64_t{me->GetUserInfo()->newPiece} : -1;
}

std::string textOfKey(const char* key, std::size_t bytes) {
    std::string k(key, strnlen(key, bytes));
    return cStringTable::sharedClass()->getText(k.c_str()).str();
}

// A pack's goods picture, centred in the layer, scaled to fit and looping.
void addPackPicture(engine::Node* layer, const _NEW_PIECE_STORE& row) {
    std::string scene(row.cStore_Spr, strnlen(row.cStore_Spr, sizeof row.cStore_Spr));
    CCZqSprite* picture = cUtil::getStoreGoodsSprite(scene.c_str());
    if (!picture) return;
    const engine::Size size = layer->getContentSize();
    engine::Rect bound;
    if (picture->aniGetBoundingRect(&bound, false) && bound.size.width > 0 && bound.size.height > 0)
        picture->setScale(std::min(size.width / bound.size.width, size.height / bound.size.height));
    picture->setPosition(size.width * 0.5f, size.height * 0.5f);
    layer->addChild(picture);
    picture->aniSetPlayLoop(true);
    picture->playAnimation();
}

}  // namespace

cShopPuzzleLayer* cShopPuzzleLayer::node() {
    auto* layer = new cShopPuzzleLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool cShopPuzzleLayer::initShopPuzzleLayer() {
    m_category = 1;
    m_layout = 4;
    m_bannerStep = 0;
    m_selectedSlide = 0;
    CreateUI();
    return getTabBar() != nullptr;
}

void cShopPuzzleLayer::CreateUI() {
    for (int i = 1; i <= kLayoutCount; ++i) {
        char scene[16];
        std::snprintf(scene, sizeof scene, "piece_bg_%02d", i);
        removeChildByTag(i);
        if (CCZqUILayerEx* layout = CCZqUILayerEx::simpleUI(kBgFile, scene)) {
            layout->setVisible(false);
            addChild(layout, 0, i);
        }
    }
    removeChildByTag(kTabBarTag);
    if (CCZqUILayerEx* bar = CCZqUILayerEx::simpleUI(kShopFile, "btn_piece")) {
        bar->setCommandTarget(this, &cShopPuzzleLayer::OnCommand);
        addChild(bar, 0, kTabBarTag);
    }
}

CCZqUILayerEx* cShopPuzzleLayer::getTabBar() const { return dynamic_cast<CCZqUILayerEx*>(getChildByTag(kTabBarTag)); }

CCZqScrollLayer* cShopPuzzleLayer::GetPuzzleScrollLayer() const {
    auto* layout = dynamic_cast<CCZqUILayer*>(getChildByTag(m_layout));
    return layout ? layout->getControlAsCCZqScrollLayer("<scroll>scroll_layer_mission") : nullptr;
}

void cShopPuzzleLayer::setPieceEffects(CCZqUILayerEx* bar, bool shown) {
    for (const char* name : kEffects) {
        std::string control = std::string("<layer>") + name;
        engine::Node* holder = bar->getControl(control.c_str());
        if (!holder) continue;
        if (!shown) {
            holder->removeAllChildrenWithCleanup(true);
            continue;
        }
        if (holder->getChildByTag(0)) continue;
        if (CCZqSprite* effect = CCZqSprite::spriteMultiSceneWithFile(kShopFile, name)) {
            holder->addChild(effect, 0, 0);
            effect->aniSetPlayLoop(true);
            effect->playAnimation();
        }
    }
}

void cShopPuzzleLayer::showEmptyPanel(CCZqUILayerEx* bar) {
    show(bar, "<scene>piece_bg_non", true);
    show(bar, "<text>none_text", true);
    if (engine::Node* item = bar->getControl("<layer>item")) {
        item->removeAllChildrenWithCleanup(true);
        item->setVisible(false);
    }
    for (const char* name : {"<text>item_name", "<btn>go", "<btn>poke_cancel", "<btn>item"}) show(bar, name, false);
    setPieceEffects(bar, false);
}

void cShopPuzzleLayer::SetZzimItem(int index) {
    CCZqUILayerEx* bar = getTabBar();
    if (!itemManagerReady() || !bar) return;
    bar->stopActionByTag(kExpiryActionTag);
    const cNewPieceEventStoreInfo* offer = cNewPieceShop::sharedClass()->getNewPieceEventStoreInfo(index);
    if (!offer) {
        showEmptyPanel(bar);
        return;
    }
    bool valid = !cNewPieceShop::IsBoughtOut(*offer);
    const int kind = offer->getKind();
    const int64_t end = offer->getEndTime();
    if (valid && kind >= 2 && kind <= 4 && end > 0) {
        const int64_t now = cGlobal::sharedClass()->getServerTime();
        if (now > end) {
            valid = false;
        } else {
            engine::Action* expiry = engine::Sequence::create(engine::DelayTime::create(static_cast<float>(end - now)),
                                                              engine::CallFunc::create(this, &cShopPuzzleLayer::expiredZzim), nullptr);
            expiry->setTag(kExpiryActionTag);
            bar->runAction(expiry);
        }
    }
    if (!valid) {
        showEmptyPanel(bar);
        return;
    }
    const _NEW_PIECE_STORE& row = offer->getPieceStore();
    const int64_t pieces = newPieces();
    const bool enough = pieces >= 0 && pieces >= row.iStore_Price;
    show(bar, "<scene>piece_bg_non", false);
    show(bar, "<text>none_text", false);
    if (engine::Node* item = bar->getControl("<layer>item")) {
        item->setVisible(true);
        item->removeAllChildrenWithCleanup(true);
        // A single item's picture is the piece shop's item drawing; without it the button
        // opens the product's information.
        if (cNewPieceShop::CheckPieceItemCount(&row)) addPackPicture(item, row);
    }
    showWithIndex(bar, "<btn>item", index);
    if (CCZqFont* name = bar->getControlAsCCZqFont("<text>item_name")) {
        name->setVisible(true);
        name->setText(textOfKey(row.cStore_Name, sizeof row.cStore_Name).c_str());
    }
    showWithIndex(bar, "<btn>go", index);
    show(bar, "<btn>poke_cancel", true);
    setPieceEffects(bar, enough);
}

void cShopPuzzleLayer::UpdateZzimUIGauge() {
    CCZqUILayerEx* bar = getTabBar();
    if (!itemManagerReady() || !bar) return;
    cNewPieceShop* shop = cNewPieceShop::sharedClass();
    const int index = shop->getShopPieceZzimIndex();
    const cNewPieceEventStoreInfo* offer = shop->getNewPieceEventStoreInfo(index);
    const bool valid = offer && !cNewPieceShop::IsBoughtOut(*offer) && !cNewPieceShop::IsExpired(*offer);
    engine::Node* gauge = bar->getControl("<layer>gauge");
    CCZqFont* num = bar->getControlAsCCZqFont("<text>num");
    if (!valid) {
        if (gauge) gauge->setVisible(false);
        if (num) num->setVisible(false);
        if (index > 0) cNet::sharedClass()->SendCS_PIECESTORE_DIBS(-1);
        return;
    }
    const int64_t pieces = std::max<int64_t>(newPieces(), 0);
    const int64_t price = offer->getPieceStore().iStore_Price;
    const std::string text = cUtil::NumToMoney(pieces).str() + "/" + cUtil::NumToMoney(price).str();
    const float ratio = pieces < price && price > 0 ? static_cast<float>(pieces) / static_cast<float>(price) : 1.0f;
    if (gauge) {
        gauge->setVisible(true);
        auto* bar19 = dynamic_cast<CCZqSprite*>(gauge->getChildByTag(0));
        if (!bar19) {
            bar19 = CCZqSprite::spriteMultiSceneWithFile("spr/gauge.zqspr", "gauge_19_long");
            if (bar19) {
                bar19->stopAnimation();
                gauge->addChild(bar19, 0, 0);
            }
        }
        if (bar19) cUtil::UpdateGauge(gauge, bar19, ratio, false);
    }
    if (num) {
        num->setVisible(true);
        num->setText(text.c_str());
    }
}

void cShopPuzzleLayer::UpdateSlotItemZzimBtn() {
    CCZqScrollLayer* list = GetPuzzleScrollLayer();
    if (!list) return;
    for (int i = 0; i < list->getItemCount(); ++i)
        if (auto* slot = dynamic_cast<cShopPuzzleSlot*>(list->getItemByIndex(i))) slot->UpdateZzimState();
}

void cShopPuzzleLayer::expiredZzim() {
    if (cNewPieceShop::sharedClass()->getShopPieceZzimIndex() > 0) cNet::sharedClass()->SendCS_PIECESTORE_DIBS(-1);
}

void cShopPuzzleLayer::OnCommand(engine::Node* node, void* command) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    const char* name = static_cast<const char*>(command);
    if (!name) return;
    if (g_pScriptSystem && g_pScriptSystem->getIsOutGameLayer()) {
        CScriptMgr::sharedClass()->OnCommand(node, name, "");
        return;
    }
    const char* tabs[] = {"<btn>beginner", "<btn>piece_item", "<btn>piece_event"};
    for (int sub = 1; sub <= 3; ++sub)
        if (std::strcmp(name, tabs[sub - 1]) == 0) {
            if (cItemShopTabPopup* shop = cItemShopTabPopup::getCurrentScenePopup()) shop->UpdateTab(3, sub);
            return;
        }
    if (std::strcmp(name, "<btn>poke_cancel") == 0) cNet::sharedClass()->SendCS_PIECESTORE_DIBS(-1);
}
