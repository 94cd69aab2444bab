/*
 * Runs the card pack popup from the closed pack through its opening animation to the pages of
 * cards and the result bar. InitCardBuy() stores the records, picks the scenes and rolls the first
 * teaser. The open button then leads to StartCardBuy(), and the end of the animation to
 * EndCardPackOpen(), which starts the card page by StartCardOpen(). m_skipType tells how far a
 * touch may shorten this, m_curCount which page is up, and m_effectState carries the first
 * teaser's result over to the second.
 */
#include "cCardBuyScene.h"

#include <cstring>
#include <string>

#include "client/cNet.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqNodeUtil.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayerEx.h"
#include "cCardBuyResultUI.h"
#include "cCardInfoPopup.h"
#include "cCardInfoScene.h"
#include "cCharacterCardScene.h"
#include "cCollectionScene.h"
#include "screens/Common/cCurrencyDirectNoticePopup.h"
#include "screens/Scene/cSceneBase.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/cScriptSystem.h"
#include "shell/SceneID.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cLuckyItemManager.h"
#include "model/Account/cPlayer.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/cDataFileManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cSoundManager.h"
#include "model/cUtil.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/LayerColor.h"

namespace {

constexpr int kDimOpacity = 192;
constexpr int kClickSound = 7;
constexpr int kTimeLineEventKind = 7;
constexpr int kGradeA = 2, kGradeAPlus = 3, kGradeS = 4, kGradeSPlus = 5;
constexpr int kCurrencyGold = 2, kCurrencyDia = 5;
constexpr size_t kPackNameLength = 64;

bool is(const char* name, const char* what) { return name && std::strcmp(name, what) == 0; }

bool scriptLayerUp() { return g_pScriptSystem && g_pScriptSystem->getIsOutGameLayer(); }

// The closed pack, the opening and the rare loop of a card count (the 3-card pack has only
// the rare pair).
struct CountScenes {
    std::string closed, open, rareClosed, rareOpen, rareLoop;
};
CountScenes countScenes(int count) {
    // Counts without scenes of their own use those of 30: a count of 7 gives "BtnCard_30" and
    // "CardBuy_30". A count of 3 puts the rare names into both pairs.
    const int n = count == 1 || count == 3 || count == 5 || count == 10 || count == 20 ? count : 30;
    const std::string k = std::to_string(n);
    CountScenes s;
    s.closed = "BtnCard_" + k + (n == 3 ? "Rare" : "");
    s.open = "CardBuy_" + k + (n == 3 ? "Rare" : "");
    s.rareClosed = "BtnCard_" + k + "Rare";
    s.rareOpen = "CardBuy_" + k + "Rare";
    s.rareLoop = "AniCard_" + k + "Rare";
    return s;
}

// One of the three names of a card-pack sprite record (after its pack id), cut at its end.
std::string packName(const _CardPackSpr& record, int index) {
    // The names follow a 4-byte id in fields of 64 bytes, so index 2 starts at 4 + 2 * 64 = 132. A
    // name may fill its field without a closing zero, hence the bounded length below.
    const size_t at = sizeof(int32_t) + kPackNameLength * static_cast<size_t>(index);
    const char* text = reinterpret_cast<const char*>(record.raw) + at;
    return std::string(text, strnlen(text, kPackNameLength));
}

}  // namespace

cCardBuyScene* cCardBuyScene::node() {
    auto* popup = new cCardBuyScene();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cCardBuyScene::init() {
    if (!CCZqPopupEx::init()) return false;
    m_buyType = m_buyCount = m_curCount = m_packItemId = m_cardPackType = 0;
    m_isTurn = false;
    m_skipType = CARDBUY_SKIP_NONE;
    return true;
}

// ---- layouts ----

int cCardBuyScene::cardsOnPage(int buyType) {
    // Buy types 1, 2 and 3 stand for packs of 1, 3 and 5 cards. InitCardBuy() gives every other
    // count type 4, which is shown in pages of kPageSize.
    switch (buyType) {
    case 1: return 1;
    case 2: return 3;
    case 3: return 5;
    default: return kPageSize;
    }
}

float cCardBuyScene::cardScale(int buyType) { return buyType == 1 ? 1.0f : 0.71f; }

engine::Vec2 cCardBuyScene::cardPosition(int buyType, int slot) {
    const auto i = static_cast<float>(slot);
    switch (buyType) {
    case 1: return engine::Vec2(320.0f, 135.0f);
    // The three cards stand at x = 166, 344 and 522.
    case 2: return engine::Vec2(166.0f + 178.0f * i, 173.0f);
    case 3: return engine::Vec2(68.0f + 138.0f * i, 173.0f);
    default:
        // Rows of five: slot 7 is column 2 of the second row, so x = 68 + 138 * 2 = 344 and y =
        // 248 - 170 = 78. The division must stay an integer one, or the cards of a row would slope
        // downwards.
        return engine::Vec2(68.0f + 138.0f * static_cast<float>(slot % 5), 248.0f - 170.0f * static_cast<float>(slot / 5));
    }
}

float cCardBuyScene::staggerStep(int buyType) {
    // A single card has nothing to wait for, and the full page takes half the step of the smaller
    // layouts because it holds more cards.
    switch (buyType) {
    case 1: return 0.0f;
    case 2:
    case 3: return 0.3f;
    default: return 0.15f;
    }
}

// ---- set-up ----

bool cCardBuyScene::InitCardBuy(int count, const stRONDEL_ITEM* records, int packKind, int itemId, bool rebuyAllowed) {
    // 1.
    if (!initWithMultiSceneOfFile(kFile, "BaseBound", true, kPopupOpenActionType_Default)) return false;
    // A running action could go on changing the opacity, so the actions are stopped before the
    // fixed value is set.
    if (engine::LayerColor* dim = getBackColorLayer()) {
        dim->stopAllActions();
        dim->setOpacity(kDimOpacity);
    }
    // 2.
    m_buyType = count == 1 ? 1 : count == 3 ? 2 : count == 5 ? 3 : 4;
    // The requested count is kept even if some records are dropped below, so it can be larger than
    // m_buyItems.size().
    m_buyCount = count;
    m_cardPackType = packKind;
    m_packItemId = itemId;
    // 3.
    cDataFileManager* data = cDataFileManager::sharedClass();
    m_repurchaseItemId = data ? data->GetRepurchaseItemInfo(itemId) : 0;
    // A pack without a repurchase item gets a second try through its original item. If there is an
    // original, m_packItemId changes to it as well, and choosePackScenes() then looks up the
    // original's sprite record.
    if (data && m_repurchaseItemId == 0) {
        if (const int original = data->GetOriginalItemInfo(itemId)) {
            m_packItemId = original;
            m_repurchaseItemId = data->GetRepurchaseItemInfo(original);
        }
    }
    // Id 0 means that nothing can be bought again, whatever the caller allows.
    m_rebuyAllowed = rebuyAllowed && m_repurchaseItemId != 0;
    // 4.
    m_buyItems.clear();
    // A null array leaves the list empty. Records with a negative uid are skipped, while uid 0 is
    // kept.
    for (int i = 0; records && i < count; ++i) {
        const int64_t uid = records[i].OwnedItemUID;
        if (uid < 0) continue;
        m_buyItems.push_back(records[i]);
        // Reached once a card has been kept, so a popup without cards is not given this type here.
        setTypePopupEx(type_CCZqPopupEx_Effect_Popup);
    }
    // m_faceCards runs parallel to m_buyItems: the same index is the same card, held as its own
    // copy of the record.
    m_faceCards.assign(m_buyItems.size(), cRondelItem());
    for (size_t i = 0; i < m_buyItems.size(); ++i) *m_faceCards[i].GetHaveItem() = m_buyItems[i];
    // 5.
    m_resultLayer = CardBuyResultUI::simpleUI(kFile, m_buyType == 4 ? "ResultUI_10" : "ResultUI_5");
    // 6.
    CardBuyPrevEffect();
    // 7.
    choosePackScenes();
    // 8.
    setupResultBar();
    // 9.
    m_btnCardPack = m_closedScene.empty() ? nullptr : CCZqUILayerEx::simpleUI(kFile, m_closedScene.c_str());
    m_openCardPack = m_openScene.empty() ? nullptr : CCZqSprite::spriteMultiSceneWithFile(kFile, m_openScene.c_str());
    if (m_btnCardPack) {
        // The rare loop hangs on the open button, so hiding the closed pack hides the loop with
        // it.
        if (CCZqSprite* loop = m_rareScene.empty() ? nullptr : CCZqSprite::spriteMultiSceneWithFile(kFile, m_rareScene.c_str())) {
            if (engine::Node* open = m_btnCardPack->getControl("<btn>open")) {
                loop->aniSetPlayLoop(true);
                loop->playAnimation();
                open->addChild(loop);
            }
        }
        m_btnCardPack->setCommandTarget(this, &cCardBuyScene::OnCommand);
        addChild(m_btnCardPack, 1);
    }
    // 10.
    if (m_openCardPack) {
        // Made ready now but stopped and hidden, so that StartCardBuy() just has to show it and
        // play it.
        m_openCardPack->stopAnimation();
        m_openCardPack->setVisible(false);
        m_openCardPack->playEndTarget(this, &cCardBuyScene::EndCardPackOpen);
        addChild(m_openCardPack, 1);
    }
    // Must come before the direct call below, since EndCardPackOpen() moves the state on from
    // CARDBUY_SKIP_NONE. Without a closed pack there is no open button, so the cards follow at
    // once.
    m_skipType = CARDBUY_SKIP_NONE;
    if (!m_btnCardPack) EndCardPackOpen();
    return true;
}

void cCardBuyScene::choosePackScenes() {
    m_closedScene.clear();
    m_openScene.clear();
    m_rareScene.clear();
    // The pack kind goes first: gift and lucky packs have fixed scenes. Next comes the sprite
    // record of m_packItemId, and last the names made from the card count. The kind, the item id
    // and the count must therefore be set before this call.
    if (m_cardPackType == CARDBUY_TYPE_ADMIN) {
        m_closedScene = "BtnCard_gift";
        m_openScene = "CardBuy_gift";
    } else if (m_cardPackType == CARDBUY_TYPE_LUCKY) {
        m_closedScene = "BtnLuckyCard_1";
        m_openScene = "LuckyCardBuy_1";
    } else if (const _CardPackSpr* record =
                   cDataFileManager::sharedClass() ? cDataFileManager::sharedClass()->GetCardPackSpr(m_packItemId) : nullptr) {
        m_closedScene = packName(*record, 0);
        m_openScene = packName(*record, 1);
        // An empty third name means that no loop is laid over the closed pack.
        m_rareScene = packName(*record, 2);
    } else {
        const CountScenes s = countScenes(m_buyCount);
        const bool rare = m_cardPackType == CARDBUY_TYPE_RARE;
        m_closedScene = rare ? s.rareClosed : s.closed;
        m_openScene = rare ? s.rareOpen : s.open;
        if (rare) m_rareScene = s.rareLoop;
    }
    // A pack whose pictures cannot be made shows the default pair.
    CCZqUILayerEx* closed = CCZqUILayerEx::simpleUI(kFile, m_closedScene.c_str());
    // These two are built just to learn whether the scenes exist; InitCardBuy() makes the ones
    // that are shown. If one is missing both are replaced, so that the closed and the opening
    // picture still belong together.
    CCZqSprite* open = CCZqSprite::spriteMultiSceneWithFile(kFile, m_openScene.c_str());
    if (!closed || !open) {
        m_closedScene = "BtnCard_Default";
        m_openScene = "CardBuy_Default";
        m_rareScene.clear();
    }
}

void cCardBuyScene::setupResultBar() {
    CardBuyResultUI* bar = m_resultLayer;
    if (!bar) return;
    // While this button is hidden the back key does nothing, because onKeyReleased() tests its
    // visibility.
    if (engine::Node* receive = bar->getControl("<btn>Receive")) receive->setVisible(false);
    bar->setCommandTarget(this, &cCardBuyScene::OnCommand);
    bar->setVisible(false);
    // The bar takes the popup's own priority, so its buttons are served on the same level as the
    // popup.
    bar->setTouchPriority(getTouchPriority());
    addChild(bar, 1);
    // The bar is a layer and the owner of the share controls at once, so it is handed to itself.
    bar->setTimeLineLayer(bar);
    bar->checkTimeLineEvent(kTimeLineEventKind);
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    const _ITEM_INFO* again = inventory && m_repurchaseItemId ? inventory->GetItemInfo(m_repurchaseItemId) : nullptr;
    // Without a repurchase item the price and the currency pictures stay as the layout has them.
    if (!again) return;
    if (again->currencyType == kCurrencyGold)
        if (engine::Node* gold = bar->getControl("<_scene>gold")) gold->setVisible(false);
    if (again->currencyType == kCurrencyDia)
        if (engine::Node* dia = bar->getControl("<_scene>dia")) dia->setVisible(false);
    if (CCZqFont* price = bar->getControlAsCCZqFont("<_text>rebuy"))
        price->setText(cUtil::NumToMoney(static_cast<int64_t>(again->sellPrice)).c_str());
}

// ---- teasers ----

std::mt19937& cCardBuyScene::teaserRolls() {
    // One generator, seeded at its first use and shared by all later rolls, also those of other
    // popups.
    static std::mt19937 rolls{std::random_device{}()};
    return rolls;
}

// Gives -1 if the pack gets no teaser at all, because of its kind or because no card is above
// grade A, else 1 for a won roll and 0 for a lost one. The callers treat -1 and 0 differently.
int cCardBuyScene::GetProbabilityCardBuyEffectState(int packKind, const std::vector<stRONDEL_ITEM>& cards, int64_t chance) {
    if (packKind != CARDBUY_TYPE_NORMAL && packKind != CARDBUY_TYPE_RARE && packKind != CARDBUY_TYPE_VIP &&
        packKind != CARDBUY_TYPE_APPLY_EFFECTS)
        return -1;
    bool good = false;
    for (const stRONDEL_ITEM& card : cards) good = good || card.gradeType > kGradeA;
    if (!good) return -1;
    // r runs from 0 to 99, so a chance of 30 wins for the values 0 to 29, 0 does not win and 100
    // wins for all of them.
    const auto r = static_cast<int64_t>(teaserRolls()() % 100u);
    return r < chance ? 1 : 0;
}

void cCardBuyScene::addTeaser(const char* scene, int z, int tag) {
    CCZqSprite* sprite = CCZqSprite::spriteMultiSceneWithFile(kFile, scene);
    if (!sprite) return;
    sprite->aniSetPlayLoop(true);
    sprite->playAnimation();
    // The loop already runs while the sprite is still transparent and fades in.
    sprite->setOpacity(0);
    sprite->runAction(engine::FadeTo::create(kTeaserFadeSeconds, 255));
    addChild(sprite, z, tag);
}

void cCardBuyScene::CardBuyPrevEffect() {
    cDataFileManager* data = cDataFileManager::sharedClass();
    // Without the data manager the chance is 0, so the first teaser stays away. The result is kept
    // because CardOpenResultEffect() depends on it.
    m_effectState = GetProbabilityCardBuyEffectState(m_cardPackType, m_buyItems, data ? data->getClientOption(kFirstTeaserOption) : 0);
    if (m_effectState != 1) return;
    addTeaser("Step_01_Back", 0, kFirstTeaserBackTag);
    addTeaser("Step_01_Front", 2, kFirstTeaserFrontTag);
}

void cCardBuyScene::CardOpenResultEffect() {
    // A pack that could not have the first teaser does not get the second one either. A lost first
    // roll (0) goes on and rolls again.
    if (m_effectState == -1) return;
    cDataFileManager* data = cDataFileManager::sharedClass();
    int option = kSecondTeaserOption;
    // After a shown first teaser its sprites fade out, and the second roll takes its chance from
    // another option.
    if (m_effectState == 1) {
        for (int tag : {kFirstTeaserBackTag, kFirstTeaserFrontTag})
            if (engine::Node* first = getChildByTag(tag)) first->runAction(engine::FadeTo::create(kTeaserFadeSeconds, 0));
        option = kSecondAfterFirstOption;
    }
    const int roll = GetProbabilityCardBuyEffectState(m_cardPackType, m_buyItems, data ? data->getClientOption(option) : 0);
    int best = -1;
    bool aPlus = false, s = false, sPlus = false;
    for (const stRONDEL_ITEM& card : m_buyItems) {
        // best selects the backdrop, while the three flags make up the banner's name.
        best = card.gradeType > best ? card.gradeType : best;
        aPlus = aPlus || card.gradeType == kGradeAPlus;
        s = s || card.gradeType == kGradeS;
        sPlus = sPlus || card.gradeType == kGradeSPlus;
    }
    if (roll == 1) {
        // A pack whose best card is A+ gets the banner without a backdrop.
        if (best == kGradeS) addTeaser("Step_02_Eft_S_Back", 0, kSecondTeaserBackTag);
        if (best == kGradeSPlus) {
            addTeaser("Step_02_Eft_S+_Back", 0, kSecondTeaserBackTag);
            addTeaser("Step_02_Eft_S+_Front", 2, kSecondTeaserFrontTag);
        }
        // The banner names every good grade of the pack, in order.
        if (aPlus || s || sPlus) {
            // Cards of A+ and S+ without an S give "Step_02_Card_A+S+". If the file has no such
            // scene, the banner is left out.
            const std::string banner =
                std::string("Step_02_Card_") + (aPlus ? "A+" : "") + (s ? "S" : "") + (sPlus ? "S+" : "");
            if (CCZqSprite* sprite = CCZqSprite::spriteMultiSceneWithFile(kFile, banner.c_str())) {
                sprite->playAnimation();
                addChild(sprite, 2, kBannerTag);
            }
        }
    }
}

// ---- the opening ----

void cCardBuyScene::StartCardBuy() {
    if (m_btnCardPack) m_btnCardPack->setVisible(false);
    // Without an opening scene the cards are started directly, and the second teaser is skipped.
    if (!m_openCardPack) return EndCardPackOpen();
    m_openCardPack->setVisible(true);
    m_openCardPack->playAnimation();
    CardOpenResultEffect();
}

void cCardBuyScene::EndCardPackOpen(engine::Node*) {
    // Reached from the end of the animation, from a touch that cuts it short, and directly when a
    // pack scene is missing. The sprite may therefore still be playing, or not exist.
    if (m_openCardPack) {
        m_openCardPack->stopAnimation();
        m_openCardPack->setVisible(false);
    }
    // Only an untouched opening turns to staggered; CARDBUY_SKIP_ALL set by a touch has to survive
    // until StartCardOpen().
    if (m_skipType == CARDBUY_SKIP_NONE) m_skipType = CARDBUY_SKIP_STAGGERED;
    StartCardOpen();
}

// ---- commands ----

void cCardBuyScene::OnCommand(engine::Node* node, void* data) {
    const char* name = static_cast<const char*>(data);
    if (!name) return;
    // While the added-currency notice waits, only leaving the popup goes through.
    const bool leaving = is(name, "<btn>Receive") || is(name, "<btn>ok");
    engine::Node* inventory = m_resultLayer ? m_resultLayer->getControl("<btn>Cardinven") : nullptr;
    if (!leaving && m_resultLayer && m_resultLayer->isVisible() && inventory && inventory->isVisible() &&
        cCurrencyDirectNoticePopup::getIsDirectCurrency())
        return;
    cSoundManager::sharedClass()->PlaySE(static_cast<SE>(kClickSound), false);
    // Every accepted command first puts the share popup away; the two time-line buttons bring it
    // back further down.
    if (m_resultLayer) m_resultLayer->showSharePopup(false);
    if (is(name, "<btn>open")) {
        StartCardBuy();
    } else if (leaving) {
        closeWithReceive();
    } else if (is(name, "<btn>cardnext")) {
        // The next page starts staggered again, even if a touch cut the last one short. The offset
        // must move before StartCardOpen() runs.
        m_skipType = CARDBUY_SKIP_STAGGERED;
        m_curCount += kPageSize;
        StartCardOpen();
    } else if (is(name, "<btn>bg")) {
        openCardDetail(node);
    } else if (is(name, "<btn>Cardinven")) {
        goToCardInventory();
    } else if (is(name, "<btn>cardfront") || is(name, "<btn>cardback")) {
        // The two buttons act as one switch: the pressed one hides and the other appears. Pressing
        // "<btn>cardback" passes true to SetCardTurn().
        const bool back = is(name, "<btn>cardback");
        if (node) node->setVisible(false);
        if (engine::Node* other = m_resultLayer ? m_resultLayer->getControl(back ? "<btn>cardfront" : "<btn>cardback") : nullptr)
            other->setVisible(true);
        SetCardTurn(back);
    } else if (is(name, "<btn>again")) {
        Rebuy();
    } else if (is(name, "<btn>timelineBonusOn") || is(name, "<btn>timelineBonusOff")) {
        if (m_resultLayer) {
            m_resultLayer->showSharePopup(true);
            m_resultLayer->setInputCMD(name);
        }
    } else if (is(name, "<_btn>facebookBtn")) {
        if (m_resultLayer) m_resultLayer->scheduleConfirmFacebookTimeLine(0.0f);
    } else if (is(name, "<_btn>whatsappBtn")) {
        const char* key = pageHasSOrBetter() ? "v61_gs6008" : "v61_gs6007";
        cUtil::SendWhatsAppMessage(cStringTable::sharedClass()->getText(key).c_str());
    }
}

void cCardBuyScene::closeWithReceive() {
    // The popup is closed before the checks below, which may bring up popups of their own.
    closePopup(nullptr);
    // The scene id alone does not prove the type, so the cast decides whether there is a card list
    // to sort.
    if (cSceneManager::sharedClass()->getCurSceneID() == SCENE_INVENTORY)
        if (auto* cards = dynamic_cast<cCharacterCardScene*>(cSceneManager::sharedClass()->getCurScene())) cards->SortCardList();
    cLuckyItemManager::sharedClass()->checkHavePriveSetShowGainPopup();
    cCollectionScene::CheckCollectAndShowMovePopup();
}

void cCardBuyScene::goToCardInventory() {
    closePopup(nullptr);
    // The follow-up checks are handed over as a callback instead of being run here, where the old
    // scene is still being left. The callback captures nothing, so it does not depend on this
    // popup, which is already closing.
    cSceneManager::sharedClass()->ChangeScene(SCENE_INVENTORY, [] {
        cLuckyItemManager::sharedClass()->checkHavePriveSetShowGainPopup();
        cCollectionScene::CheckCollectAndShowMovePopup();
    });
}

void cCardBuyScene::openCardDetail(engine::Node* node) {
    cCardInfoScene* face = nullptr;
    // The pressed control lies somewhere inside a card face, so the parents are climbed until the
    // face is found.
    for (engine::Node* at = node; at && !face; at = at->getParent()) face = dynamic_cast<cCardInfoScene*>(at);
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    // The detail shows the inventory's own card and not the copy in m_faceCards. If the inventory
    // has no such uid, nothing opens.
    cRondelItem* card = face && inventory ? inventory->GetItem(face->getOwnItemUID()) : nullptr;
    if (!card) return;
    // Taking away the previous detail first keeps at most one under this tag.
    removeChildByTag(kDetailTag, true);
    cCardInfoPopup* detail = cCardInfoPopup::node();
    if (!detail || !detail->InitCardInfoPopup(card, false)) return;
    // The detail does not close itself on the back key.
    detail->setIsKeypad_closePopupEnabled(false);
    addChild(detail, kDetailZ, kDetailTag);
    if (cSceneManager::sharedClass()->getCurSceneID() == SCENE_LOBBY) detail->setTouchPriority(detail->getTouchPriority());
}

// ---- rebuy ----

bool cCardBuyScene::HaveCurrencyForItem(const _ITEM_INFO& item) const {
    const cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    // A price in another currency counts as not affordable, so Rebuy() then leads to the shop.
    if (!me || (item.currencyType != kCurrencyGold && item.currencyType != kCurrencyDia)) return false;
    return me->IsEnoughCurrency(static_cast<CURRENCY_TYPE>(item.currencyType), static_cast<int64_t>(item.sellPrice));
}

void cCardBuyScene::Rebuy() {
    cGlobal* g = cGlobal::sharedClass();
    cInventory* inventory = g->getInventory();
    cPlayer* me = g->GetMyPlayerInfoInLobby();
    const _ITEM_INFO* again = inventory && m_repurchaseItemId ? inventory->GetItemInfo(m_repurchaseItemId) : nullptr;
    if (!again || !me || !me->GetUserInfo()) return;
    // On this way to the shop nothing is sent and the popup is not closed here.
    if (!HaveCurrencyForItem(*again)) return cSceneManager::sharedClass()->BuildGotoShop(again->currencyType, false);
    // The popup closes right after sending, without waiting for the answer.
    cNet::sharedClass()->SendCS_BUY_RONDEL_ITEM(m_repurchaseItemId, me->GetUserInfo()->UNum, m_repurchaseItemId, 1, false,
                                               false, 0, false);
    closePopup(nullptr);
}

// ---- touch and keys ----

bool cCardBuyScene::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    // While the script layer is up a touch shortens nothing, so the scripted steps keep their
    // pace.
    if (!scriptLayerUp()) {
        const bool opening = m_openCardPack && m_openCardPack->isVisible() && m_openCardPack->aniIsPlaying() &&
                             m_skipType == CARDBUY_SKIP_NONE;
        // There are two moments to shorten: the opening animation, and cards that come up
        // staggered. Both set CARDBUY_SKIP_ALL first, so that EndCardPackOpen() leaves it alone
        // and starts the page in that state. A second touch finds neither case and changes
        // nothing.
        if (opening || m_skipType == CARDBUY_SKIP_STAGGERED) {
            m_skipType = CARDBUY_SKIP_ALL;
            EndCardPackOpen();
        }
    }
    return CCZqPopupEx::onTouchBegan(touch, event);
}

void cCardBuyScene::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) {
    if (key != engine::EventKeyboard::KeyCode::KEY_BACK) return;
    // The key is taken before the visibility tests, so it goes no further even if this popup then
    // ignores it.
    if (event) event->stopPropagation();
    if (!cczqGetIsVisibleFromAncestor(this) || !CCZqPopup::s_bKeypad_allPopupEnabled) return;
    engine::Node* receive = m_resultLayer ? m_resultLayer->getControl("<btn>Receive") : nullptr;
    // The back key takes the same path as the button, including its sound. The cast is needed
    // because commands are passed as void*; OnCommand() just reads the name.
    if (receive && receive->isVisible()) OnCommand(receive, const_cast<char*>("<btn>Receive"));
}
