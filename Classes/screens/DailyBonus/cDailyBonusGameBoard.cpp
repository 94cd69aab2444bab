/*
 * Runs the card board of the daily bonus game, from a tap to the request for the final result. A
 * tap sends a request; the server's answer reaches CardOpenResult, which stores it in the shared
 * cDailyBonusGameManager and starts a turn animation. When the animation ends,
 * CardTurnPlayEndAction shows the side that now lies up and decides what follows: the pair effect,
 * turning a mismatch back through Update, or asking for the result. The manager holds the game
 * state, while m_turning and m_turnBackPending hold back taps during these steps. The star area
 * shows either the five chances or the panel that sells more.
 */
#include <cstdio>
#include <cstring>
#include <string>

#include "client/cNet.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqNode.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayerEx.h"
#include "DailyBonusGamePrize.h"
#include "cDailyBonusGameManager.h"
#include "cDailyBonusGamePopups.h"
#include "screens/Family/cFamilyMessageBox.h"
#include "model/Account/cGlobal.h"
#include "model/Data/GlobalGameConstants.h"
#include "model/Data/RondelItemManager.h"
#include "model/GlobalTags.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Event.h"
#include "ui/LayoutControls.h"

namespace {

using dailybonus::is;
using dailybonus::numbered;
using dailybonus::show;

constexpr int kCards = cDailyBonusGameManager::kCards;
constexpr int kStars = 5;
constexpr float kPanelFade = 0.5f;
constexpr int kBuyEffectZ = 8;

cDailyBonusGameManager* game() { return cDailyBonusGameManager::sharedClass(); }

const DAILY_BONUS_GAME_REWARD* prizeOf(const BonusGameCard* card) {
    return card ? dailybonus::prizeRow(game()->getGroupID(), card->OrderNum, card->Index) : nullptr;
}

// Does nothing when the layer or control is missing or the control is not a menu item.
void setEnabled(CCZqUILayer* layer, const char* control, bool on) {
    if (auto* item = layer ? dynamic_cast<engine::MenuItem*>(layer->getControl(control)) : nullptr) item->setEnabled(on);
}

}  // namespace

// Returns null when init fails. The popup is autoreleased, so the caller has to add it to a parent
// or retain it before the pool drains.
cDailyBonusGamePopup* cDailyBonusGamePopup::node() {
    auto* popup = new cDailyBonusGamePopup();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cDailyBonusGamePopup::init() {
    // m_building is set while the layout loads: an init() call that arrives during
    // initWithMultiSceneOfFile goes straight to the base class instead of starting the load again.
    if (m_building) return CCZqPopupEx::init();
    if (!cGlobal::sharedClass()->getRondelItemManager()) return false;
    m_building = true;
    const bool built = initWithMultiSceneOfFile(dailybonus::kFile, "bg_bonus_card", true, kPopupOpenActionType_Default);
    m_building = false;
    if (!built) return false;
    setCommandTarget(this, &cDailyBonusGamePopup::OnCommand);
    for (int card = 0; card < kCards; ++card) buildCard(card);
    // Three panels share one node: the background at z 0, the five stars at 1 and the extra chance
    // offer at 2. Later code finds them by tag. The offer is a layout of its own, so it gets its
    // own command target, the same handler as the popup's.
    if (engine::Node* stars = getControl("<layer>remaining_star")) {
        if (CCZqUILayerEx* bg = CCZqUILayerEx::simpleUI(dailybonus::kFile, "remaining_star_bg")) stars->addChild(bg, 0, kStarBgTag);
        if (CCZqUILayerEx* five = CCZqUILayerEx::simpleUI(dailybonus::kFile, "remaining_star_5")) stars->addChild(five, 1, kFiveStarTag);
        if (CCZqUILayerEx* extra = CCZqUILayerEx::simpleUI(dailybonus::kFile, "remaining_star_0")) {
            extra->setCommandTarget(this, &cDailyBonusGamePopup::OnCommand);
            stars->addChild(extra, 2, kExtraChanceTag);
        }
    }
    // Opened without a chance left, the board shows the offer at once, and m_extraShownOnce keeps
    // showExtraChancePanel from fading it in again later. Otherwise the offer waits hidden.
    if (game()->getRemainCount() < 1) {
        if (CCZqUILayer* five = getFiveStarPanel()) five->setVisible(false);
        m_extraShownOnce = true;
        AddBuyEffect();
    } else if (CCZqUILayer* extra = getExtraChancePanel()) {
        extra->setVisible(false);
    }
    // Has to follow the choice above, because SetStar looks at whether the offer is visible to
    // know which panel to fill.
    SetStar(game()->getRemainCount());
    return true;
}

// Cards count from 0 but the controls from 1: card 0 is "<layer>reward01". An index outside the
// board gives null, which callers rely on when cardOf returns -1.
CCZqLayer* cDailyBonusGamePopup::getCardLayer(int card) const {
    if (card < 0 || card >= kCards) return nullptr;
    return getControlAsCCZqLayer(numbered("<layer>reward0%d", card + 1).c_str());
}

CCZqUILayer* cDailyBonusGamePopup::getFace(int card, int tag) const {
    CCZqLayer* layer = getCardLayer(card);
    return layer ? dynamic_cast<CCZqUILayer*>(layer->getChildByTag(tag)) : nullptr;
}

CCZqUILayer* cDailyBonusGamePopup::getFiveStarPanel() const {
    engine::Node* stars = getControl("<layer>remaining_star");
    return stars ? dynamic_cast<CCZqUILayer*>(stars->getChildByTag(kFiveStarTag)) : nullptr;
}

CCZqUILayer* cDailyBonusGamePopup::getExtraChancePanel() const {
    engine::Node* stars = getControl("<layer>remaining_star");
    return stars ? dynamic_cast<CCZqUILayer*>(stars->getChildByTag(kExtraChanceTag)) : nullptr;
}

// Builds the three sides of a card on top of each other: the back, the remembered side with a
// dimmed prize, and the open face. They share one position and z order, so visibility alone
// decides which is seen, and at most one should be visible at a time.
void cDailyBonusGamePopup::buildCard(int card) {
    CCZqLayer* layer = getCardLayer(card);
    const BonusGameCard* record = game()->GetBonusGameCard(card);
    if (!layer || !record) return;
    const DAILY_BONUS_GAME_REWARD* prize = prizeOf(record);
    const engine::Size size = layer->getContentSize();
    auto place = [&](CCZqUILayerEx* face, int tag) {
        if (!face) return;
        face->setPosition(engine::Vec2(size.width / 2, size.height / 2));
        layer->addChild(face, 0, tag);
    };
    place(CCZqUILayerEx::simpleUI(dailybonus::kFile, "card_select"), kBackTag);
    // The icon is loaded now, while the side is hidden, so showRemembered merely has to reveal and
    // dim it.
    if (CCZqUILayerEx* remembered = CCZqUILayerEx::simpleUI(dailybonus::kFile, "card_select_fail")) {
        AddRewardIcon(remembered->getControlAsCCZqLayer("<layer>item"), prize);
        remembered->setVisible(false);
        place(remembered, kRememberedTag);
    }
    // A missing prize row falls back to the normal face, with an empty name and no icon.
    const bool special = prize && prize->IsJacpot == 1;
    if (CCZqUILayerEx* face = CCZqUILayerEx::simpleUI(dailybonus::kFile, special ? "card_special" : "card_normal")) {
        if (CCZqFont* name = face->getControlAsCCZqFont("<text>item")) name->setText(dailybonus::prizeName(prize).c_str());
        AddRewardIcon(face->getControlAsCCZqLayer("<_layer>item"), prize);
        place(face, kFaceTag);
    }
    const bool open = record->IsOpen != 0;
    if (CCZqUILayer* back = getFace(card, kBackTag)) back->setVisible(!open);
    if (CCZqUILayer* face = getFace(card, kFaceTag)) face->setVisible(open);
}

// Asks the server to open the tapped card; nothing turns until CardOpenResult gets the answer.
// Taps are ignored once the reward is taken, without chances, when all pairs are found, while a
// card turns and while a mismatch waits to be turned back.
void cDailyBonusGamePopup::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    CCZqPopupEx::onTouchEnded(touch, event);
    cDailyBonusGameManager* m = game();
    if (!touch || m->getIsGetReward() || m->getRemainCount() < 1 || m->IsAllCardComplete() || isTurning() ||
        m_turnBackPending)
        return;
    for (int card = 0; card < kCards; ++card) {
        CCZqLayer* layer = getCardLayer(card);
        if (!layer || !layer->getParent()) continue;
        // The bounding box is in the parent's coordinates, so the touch is converted to that space
        // first.
        if (!layer->getBoundingBox().containsPoint(layer->getParent()->convertToNodeSpace(touch->getLocation()))) continue;
        // A card already open sends nothing, but the search still ends here.
        if (!m->GetCardState(card)) cNet::sharedClass()->SendCS_DAILY_BONUS_GAME_CARD_OPEN(card);
        return;
    }
}

// Takes over the server's view of the board before any animation starts, since Turn and the
// handlers at its end read the cards and chances back from the manager.
void cDailyBonusGamePopup::CardOpenResult(const stSC_DAILY_BONUS_GAME_CARD_OPEN& answer) {
    const int card = answer.CardIndex;
    if (card >= kCards) return;  // no such card: the answer is not one of this board
    cDailyBonusGameManager* m = game();
    m->setRemainCount(answer.RemainCount);
    for (int i = 0; i < kCards; ++i) m->SetBonusGameCard(i, &answer.CardList[i]);
    SetStar(answer.RemainCount);
    if (answer.RemainCount < 1) {
        showExtraChancePanel();
        SetAddChanceUI();
    }
    // If slot 0 is still turning, this card takes the second slot, so that two overlapping
    // animations are tracked apart.
    if (m->GetCardState(card)) Turn(card, true, m_turning[0] ? eDailyBonusGameTurn_Second : eDailyBonusGameTurn_First);
    // Match or mismatch is known after the second card of an attempt; after the first there is
    // nothing more to do.
    if (answer.OpenState != 1) return;
    if (m->GetBonusGameCard(card)->IsComplete != 0) {
        cSoundManager::sharedClass()->PlaySE(kMatchSound, false);
    } else {
        cSoundManager::sharedClass()->PlaySE(kMismatchSound, false);
        // Blocks taps from here until Update has started to turn the open cards back.
        m_turnBackPending = true;
    }
}

// Fades the offer in over the five stars, once per popup. Cascading opacity is switched on because
// the panel's children would otherwise not fade with it; the stars are hidden after their fade has
// ended.
void cDailyBonusGamePopup::showExtraChancePanel() {
    CCZqUILayer* extra = getExtraChancePanel();
    if (!extra || m_extraShownOnce) return;
    m_extraShownOnce = true;
    extra->setVisible(true);
    extra->setCascadeOpacityEnabled(true);
    extra->setOpacity(0);
    extra->runAction(engine::FadeTo::create(kPanelFade, 255));
    if (CCZqUILayer* five = getFiveStarPanel()) {
        five->setCascadeOpacityEnabled(true);
        five->runAction(engine::Sequence::createWithTwoActions(engine::FadeTo::create(kPanelFade, 0), engine::Hide::create()));
    }
}

// Starts turning a card to the given side. All sides are hidden during the animation, and the new
// state is stored first because CardTurnPlayEndAction uses it to choose the side to show.
void cDailyBonusGamePopup::Turn(int card, bool open, eDailyBonusGameTurnOrder order) {
    CCZqLayer* layer = getCardLayer(card);
    if (!layer) return;
    for (int tag : {kBackTag, kRememberedTag, kFaceTag})
        if (CCZqUILayer* face = getFace(card, tag)) face->setVisible(false);
    game()->SetCardState(card, open);
    m_turning[order] = true;
    const DAILY_BONUS_GAME_REWARD* prize = prizeOf(game()->GetBonusGameCard(card));
    // Opening uses one scene for all prizes; turning back has a separate scene for a special card.
    const char* scene = open ? "card_cardturn_normal"
                             : (prize && prize->IsJacpot == 1 ? "card_cardturn_special_re" : "card_cardturn_normal_re");
    layer->removeChildByTag(kTurnTag, true);
    CCZqSprite* turn = CCZqSprite::spriteMultiSceneWithFile(dailybonus::kFile, scene);
    // Without an animation no end callback would come and the slot would stay busy, blocking taps.
    // So the slot is freed and the end step runs at once.
    if (!turn) {
        m_turning[order] = false;
        CardTurnPlayEndAction(card);
        return;
    }
    const engine::Size size = layer->getContentSize();
    turn->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    // The callback receives just the node, so each slot has its own function to know which flag to
    // clear.
    if (order == eDailyBonusGameTurn_First) turn->playEndTarget(this, &cDailyBonusGamePopup::CardTurnPlayEnd1);
    else turn->playEndTarget(this, &cDailyBonusGamePopup::CardTurnPlayEnd2);
    turn->playAnimation();
    layer->addChild(turn, 1, kTurnTag);
}

// The turn sprite is a direct child of the card's layer, so its parent identifies the card. A null
// or detached node gives -1.
int cDailyBonusGamePopup::cardOf(engine::Node* node) const {
    engine::Node* parent = node ? node->getParent() : nullptr;
    for (int card = 0; card < kCards; ++card)
        if (parent && getCardLayer(card) == parent) return card;
    return -1;
}

void cDailyBonusGamePopup::CardTurnPlayEnd1(engine::Node* node) {
    // Cleared before the end step, which checks isTurning() to see whether the other card is still
    // moving.
    m_turning[eDailyBonusGameTurn_First] = false;
    CardTurnPlayEndAction(cardOf(node));
}

void cDailyBonusGamePopup::CardTurnPlayEnd2(engine::Node* node) {
    m_turning[eDailyBonusGameTurn_Second] = false;
    CardTurnPlayEndAction(cardOf(node));
}

void cDailyBonusGamePopup::showRemembered(int card) {
    CCZqUILayer* remembered = getFace(card, kRememberedTag);
    if (!remembered) return;
    remembered->setVisible(true);
    if (engine::Node* icon = remembered->getControl("<layer>item")) {
        icon->setCascadeOpacityEnabled(true);
        icon->setOpacity(kRememberedOpacity);
    }
}

void cDailyBonusGamePopup::CardTurnPlayEndAction(int card) {
    CCZqLayer* layer = getCardLayer(card);
    const BonusGameCard* record = game()->GetBonusGameCard(card);
    if (!layer || !record) return;
    // This can run inside the sprite's own end callback. Retaining and autoreleasing keeps the
    // sprite alive until the pool drains; a plain removal could destroy it while it is still
    // executing.
    if (engine::Node* turn = layer->getChildByTag(kTurnTag)) {
        turn->retain();
        turn->removeFromParentAndCleanup(false);
        turn->autorelease();
    }
    if (record->IsOpen != 0) {
        if (CCZqUILayer* face = getFace(card, kFaceTag)) face->setVisible(true);
    } else {
        showRemembered(card);
    }
    if (record->IsComplete != 0) AddCorrectEffect(card);
    // With two cards turning, the first to end skips this and the last one starts the delay. Close
    // is disabled until RequestGameResult has run.
    if (game()->IsAllCardComplete() && !isTurning()) {
        setEnabled(this, "<btn>close", false);
        scheduleOnce(&cDailyBonusGamePopup::RequestGameResult, kResultDelay);
    } else if (m_turnBackPending && !isScheduled(&cDailyBonusGamePopup::Update)) {
        schedule(&cDailyBonusGamePopup::Update, kTurnBackPoll);
    }
}

// Polls until no card is turning, then turns back those that are open but not part of a pair. With
// cards 2 and 5 open, card 2 gets the first slot and card 5 the second.
void cDailyBonusGamePopup::Update(float) {
    if (isTurning()) return;
    unschedule(&cDailyBonusGamePopup::Update);
    int turned = 0;
    for (int card = 0; card < kCards; ++card) {
        const BonusGameCard* record = game()->GetBonusGameCard(card);
        if (!record || record->IsOpen == 0 || record->IsComplete != 0) continue;
        Turn(card, false, turned++ == 0 ? eDailyBonusGameTurn_First : eDailyBonusGameTurn_Second);
    }
    m_turnBackPending = false;
}

// Marks the completed cards that share this card's prize, so both halves of a pair light up when
// one ends its turn. If both ends call it, the earlier effect is removed first and they do not
// pile up.
void cDailyBonusGamePopup::AddCorrectEffect(int card) {
    const BonusGameCard* record = game()->GetBonusGameCard(card);
    if (!record) return;
    for (int other = 0; other < kCards; ++other) {
        const BonusGameCard* o = game()->GetBonusGameCard(other);
        CCZqLayer* layer = getCardLayer(other);
        if (!o || !layer || o->IsComplete == 0 || o->OrderNum != record->OrderNum) continue;
        layer->removeChildByTag(kCorrectTag, true);
        if (CCZqSprite* effect = CCZqSprite::spriteMultiSceneWithFile(dailybonus::kFile, "card_correct")) {
            const engine::Size size = layer->getContentSize();
            effect->setPosition(engine::Vec2(size.width / 2, size.height / 2));
            effect->playEndTarget(this, &cDailyBonusGamePopup::CardCorrectEffectEnd);
            effect->playAnimation();
            layer->addChild(effect, 2, kCorrectTag);
        }
    }
}

// Takes a finished effect off its parent, keeping it alive through its own callback as with the
// turn sprite.
void cDailyBonusGamePopup::CardCorrectEffectEnd(engine::Node* node) {
    if (!node) return;
    node->retain();
    node->removeFromParentAndCleanup(false);
    node->autorelease();
}

void cDailyBonusGamePopup::RequestGameResult(float) {
    unschedule(&cDailyBonusGamePopup::RequestGameResult);
    cNet::sharedClass()->SendCS_DAILY_BONUS_GAME_RESULT();
    // Close works again as soon as the request is sent, without waiting for the answer.
    setEnabled(this, "<btn>close", true);
}

// Shows the dimmed prize instead of the back on cards that were seen earlier and now lie face
// down. Needs the sides made by buildCard; open and never seen cards are left alone.
void cDailyBonusGamePopup::ResetOpacity() {
    for (int card = 0; card < kCards; ++card) {
        const BonusGameCard* record = game()->GetBonusGameCard(card);
        if (!record || record->IsBeforeOpen == 0 || record->IsOpen != 0) continue;
        showRemembered(card);
        if (CCZqUILayer* back = getFace(card, kBackTag)) back->setVisible(false);
    }
}

// With a count of 3, stars 1 to 3 are lit and 4 and 5 are dark. While the offer is visible it is
// refreshed instead, from the manager rather than from count, so the manager must be updated
// beforehand.
void cDailyBonusGamePopup::SetStar(int count) {
    CCZqUILayer* extra = getExtraChancePanel();
    if (extra && extra->isVisible()) {
        SetAddChanceUI();
        return;
    }
    CCZqUILayer* five = getFiveStarPanel();
    for (int i = 1; i <= kStars; ++i) {
        show(five, numbered("<scene>star_on_%d", i).c_str(), i <= count);
        show(five, numbered("<scene>star_off_%d", i).c_str(), i > count);
    }
}

// Fills the offer from the manager: purchases left, price and closing phrase. At the purchase
// limit, or with all pairs found, the disabled button replaces the buy button.
void cDailyBonusGamePopup::SetAddChanceUI() {
    CCZqUILayer* extra = getExtraChancePanel();
    if (!extra) return;
    cDailyBonusGameManager* m = game();
    const int left = DAILY_BONUS_GAME_BUY_ADD_CHANCE_MAX_COUNT - m->getBuyCount();
    const bool canBuy = left >= 1 && !m->IsAllCardComplete();
    uilayout::showButton(extra, "<btn>buy", canBuy);
    show(extra, "<btn>buy_d", !canBuy);
    if (CCZqFont* remaining = extra->getControlAsCCZqFont("<_text>remaining"))
        remaining->setText(numbered("%d", left).c_str());
    RondelItemManager* items = cGlobal::sharedClass()->getRondelItemManager();
    // Prices are looked up by purchase number: with none bought yet, row 1 applies. Without a row
    // the price stays blank.
    const DAILY_BONUS_GAME_ADD_CHANCE* price = items ? items->GetDailyBonusGameAddChanceMap(m->getBuyCount() + 1) : nullptr;
    if (CCZqFont* num = extra->getControlAsCCZqFont("<_text>num"))
        num->setText(price ? numbered("%d", price->CurrencyValue).c_str() : "");
    const bool chances = m->getRemainCount() > 0;
    show(extra, "<scene>star_on_1", chances);
    show(extra, "<scene>star_off_1", !chances);
    // Both phrases stay hidden while a chance remains. After that, one found pair is enough to
    // offer the reward; with none the quit phrase shows.
    const bool found = m->GetCardCompleteNumber() > 0;
    show(extra, "<scene>phrase_quit", !chances && !found);
    show(extra, "<scene>phrase_get_reward", !chances && found);
}

void cDailyBonusGamePopup::AddBuyEffect() {
    CCZqUILayer* extra = getExtraChancePanel();
    if (!extra) return;
    extra->removeChildByTag(kBuyEffectTag, true);
    if (CCZqSprite* effect = CCZqSprite::spriteMultiSceneWithFile(dailybonus::kFile, "remaining_star_0_buy")) {
        effect->playEndTarget(this, &cDailyBonusGamePopup::AddBuyEffectEnd);
        effect->playAnimation();
        extra->addChild(effect, kBuyEffectZ, kBuyEffectTag);
    }
}

void cDailyBonusGamePopup::AddBuyEffectEnd(engine::Node* node) { CardCorrectEffectEnd(node); }

// Handles the buttons of the popup and of the offer panel. Close opens the end popup rather than
// closing the board directly.
void cDailyBonusGamePopup::OnCommand(engine::Node*, void* name) {
    cSoundManager::sharedClass()->PlaySE(dailybonus::kButtonSound, false);
    cPopUpManager* popups = cPopUpManager::sharedClass();
    if (is(name, "<btn>close")) {
        if (cDailyBonusGameEndPopup* end = cDailyBonusGameEndPopup::node())
            popups->instantPopupCurSceneAddChild(end, tagPOPMGR_DailyBonusGameEnd, true);
    } else if (is(name, "<btn>buy")) {
        // The buy button can be active while a chance remains, so that case is caught here and
        // answered with a notice.
        if (game()->getRemainCount() < 1) {
            if (cDailyBonusGameAddChancePopup* buy = cDailyBonusGameAddChancePopup::node())
                popups->instantPopupCurSceneAddChild(buy, tagPOPMGR_DailyBonusGameBuyAddChance, true);
        } else {
            cFamilyMessageBox::showNotice("v67_1179");
        }
    }
}
