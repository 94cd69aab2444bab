#include "Scene/Shop/cShopPuzzleSlot.h"

#include "RenderBridge/CCZqMenuItemSprite.h"
#include "RenderBridge/CCZqSprite.h"
#include "Scene/Shop/cNewPieceEventStoreInfo.h"
#include "Scene/Shop/cNewPieceShop.h"
#include "Script/CScriptMgr.h"
#include "Script/cScriptSystem.h"
#include "Util/Account/cGlobal.h"
#include "Util/Account/cPlayer.h"
#include "Util/cSoundManager.h"

namespace {
constexpr const char* kFile = "spr/lobby_shop.zqspr";
constexpr int kButtonSound = 7;

void show(CCZqUILayer* layer, const char* name, bool visible) {
    if (engine::Node* node = layer->getControl(name)) node->setVisible(visible);
}
}  // namespace

cShopPuzzleSlot* cShopPuzzleSlot::node() {
    auto* slot = new cShopPuzzleSlot();
    if (!slot->init()) {
        delete slot;
        return nullptr;
    }
    slot->autorelease();
    return slot;
}

bool cShopPuzzleSlot::initShopPuzzleSlot(const cNewPieceEventStoreInfo* offer) {
    if (!offer || !initWithMultiSceneOfFile(kFile, "piece_normal")) return false;
    m_index = offer->getPieceStore().iStore_Index;
    setCommandTarget(this, &cShopPuzzleSlot::OnCommand);
    // The pressed wish button is shown disabled but must not look greyed.
    if (auto* pressed = dynamic_cast<engine::MenuItem*>(getControl("<_btn>poke_d"))) pressed->setEnabled(false);
    SetSlot();
    return true;
}

const cNewPieceEventStoreInfo* cShopPuzzleSlot::getPieceStore() const {
    return cNewPieceShop::sharedClass()->getNewPieceEventStoreInfo(m_index);
}

void cShopPuzzleSlot::SetSlot() {
    const cNewPieceEventStoreInfo* offer = getPieceStore();
    if (!offer) return;
    m_saleState = cNewPieceShop::CheckPieceItemLimit(offer);
    show(this, "<scene>dim", m_saleState == 1 || m_saleState == 2 || m_saleState == 4);
    UpdateZzimState();
}

void cShopPuzzleSlot::UpdateZzimState() {
    engine::Node* pressed = getControl("<_btn>poke_d");
    engine::Node* poke = getControl("<_btn>poke");
    engine::Node* effects = getControl("<layer>fx_piece_normal");
    const cNewPieceEventStoreInfo* offer = getPieceStore();
    if (!pressed || !poke || !effects || !offer) return;
    if (cNewPieceShop::sharedClass()->getShopPieceZzimIndex() == m_index) {
        pressed->setVisible(true);
        poke->setVisible(false);
        cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
        const int64_t price = offer->getPieceStore().iStore_Price;
        if (me && me->IsEnoughCurrency(CURRENCY_NEW_PIECE, price)) {
            if (!effects->getChildByTag(0))
                if (CCZqSprite* effect = CCZqSprite::spriteMultiSceneWithFile(kFile, "fx_piece_normal")) {
                    effects->addChild(effect, 0, 0);
                    effect->aniSetPlayLoop(true);
                    effect->playAnimation();
                }
        } else {
            effects->removeAllChildrenWithCleanup(true);
        }
        return;
    }
    bool wishable = true;
    if (m_saleState != 0)
        wishable = false;
    else if (offer->getKind() == cNewPieceEventStoreInfo::kKindReset)
        wishable = offer->getBuyCount() < offer->getBuyLimit();
    pressed->setVisible(!wishable);
    poke->setVisible(wishable);
    effects->removeAllChildrenWithCleanup(true);
}

void cShopPuzzleSlot::OnCommand(engine::Node* node, void* command) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    const char* name = static_cast<const char*>(command);
    if (name && g_pScriptSystem && g_pScriptSystem->getIsOutGameLayer()) CScriptMgr::sharedClass()->OnCommand(node, name, "");
}
