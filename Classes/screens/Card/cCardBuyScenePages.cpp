// The card pack opening's pages: the page of card slots in the layout of the card count, the
// staggered reveal (or all at once after a touch), the result buttons of each page, the card
// turn and the paid-currency marks.
#include <string>

#include "ui/CCZqSprite.h"
#include "cCardBuyResultUI.h"
#include "cCardBuyScene.h"
#include "cCardInfoScene.h"
#include "model/Social/cSNSManager.h"
#include "screens/Scene/cSceneBase.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Data/ItemRecords.h"
#include "model/cUtil.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

namespace {

// Builds one page of card slots at a time and takes it from the reveal to the result buttons.
// StartCardOpen clears the old page, hangs a face and its effects on new slots, then shows
// everything at once or gives the slots rising delays. The last slot's action ends in ShowButton,
// which unlocks the bar or, without a bar, steps to the next page by itself. m_curCount is the
// index of the page's first card, so it has to be moved before StartCardOpen runs.
constexpr int kTimeLineEventKind = 7;
constexpr int kGradeAPlus = 3;
constexpr int kPaidCurrencyItemType = 49;
constexpr float kCurrencyNoticeDelay = 1.0f;

void show(engine::Node* layer, const char* name, bool visible) {
    auto* ui = dynamic_cast<CCZqUILayer*>(layer);
    if (engine::Node* control = ui ? ui->getControl(name) : nullptr) control->setVisible(visible);
}

bool has(CCZqUILayer* layer, const char* name) { return layer && layer->getControl(name); }

cCardInfoScene* faceOf(engine::Node* slot) {
    return slot ? dynamic_cast<cCardInfoScene*>(slot->getChildByTag(cCardBuyScene::kSlotFaceTag)) : nullptr;
}

CCZqSprite* spriteOf(engine::Node* slot, int tag) {
    return slot ? dynamic_cast<CCZqSprite*>(slot->getChildByTag(tag)) : nullptr;
}

// Each call builds a new action, because an action instance belongs to the one node that runs it;
// the loop and the face therefore get their own.
engine::FiniteTimeAction* blink() {
    return engine::Sequence::create(engine::Hide::create(), engine::DelayTime::create(cCardBuyScene::kBlinkSeconds),
                                    engine::Show::create(), nullptr);
}

}  // namespace

std::vector<engine::Node*> cCardBuyScene::getSlots() const {
    std::vector<engine::Node*> slots;
    if (engine::Node* page = getPage())
        for (engine::Node* child : page->getChildren()) slots.push_back(child);
    return slots;
}

bool cCardBuyScene::pageHasSOrBetter() const { return m_resultLayer && m_resultLayer->getIsExistMoreThanSGrade(); }

void cCardBuyScene::HideButton() {
    CCZqUILayer* bar = m_resultLayer;
    // These five must all exist before anything is hidden; a bar lacking one of them, or no bar,
    // is left as it is. The four extra names below are optional.
    for (const char* name : {"<btn>Receive", "<btn>cardfront", "<btn>cardback", "<btn>Cardinven", "<text>cardPurchases"})
        if (!has(bar, name)) return;
    for (const char* name : {"<btn>Receive", "<btn>cardfront", "<btn>cardback", "<btn>Cardinven", "<text>cardPurchases",
                             "<btn>cardnext", "<btn>again", "<btn>timelineBonusOn", "<btn>timelineBonusOff"})
        show(bar, name, false);
}

void cCardBuyScene::StartCardOpen() {
    // 1.
    removeChildByTag(kPageTag, true);
    // Relies on the teaser and banner tags being consecutive, 5 to 9; tag 4, the card detail, is
    // outside the range and stays.
    for (int tag = kFirstTeaserBackTag; tag <= kBannerTag; ++tag) removeChildByTag(tag, true);
    m_isTurn = false;
    if (m_resultLayer) {
        m_resultLayer->setVisible(true);
        // Has to come before the slot loop, which only ever sets the flag to true; otherwise an S
        // card on one page would count for the next.
        m_resultLayer->setIsExistMoreThanSGrade(false);
    }
    HideButton();
    // 2.
    engine::Node* page = engine::Node::create();
    if (!page) return;
    addChild(page, 0, kPageTag);
    const float step = m_skipType == CARDBUY_SKIP_ALL ? 0.0f : staggerStep(m_buyType);
    const float scale = cardScale(m_buyType);
    const int slots = cardsOnPage(m_buyType);
    // 3.
    int built = 0;
    for (int i = 0; i < slots; ++i) {
        const size_t index = static_cast<size_t>(m_curCount + i);
        // Slots past the last card get the blank card: with 12 cards and m_curCount 10, slots 0
        // and 1 use indexes 10 and 11, and slot 2 (index 12) is blank.
        const bool real = m_curCount + i >= 0 && index < m_faceCards.size();
        cRondelItem* card = real ? &m_faceCards[index] : &m_blankCard;
        const stRONDEL_ITEM& record = *card->GetHaveItem();
        const engine::Vec2 at = cardPosition(m_buyType, i);
        cCardInfoScene* face = cCardInfoScene::create();
        if (!face) break;
        if (real) {
            const cCardInfoScene::Handler handler =
                record.OwnedItemUID != 0 ? cCardInfoScene::Handler(this, &cCardBuyScene::OnCommand) : cCardInfoScene::Handler();
            // A failure ends the loop, not the page: the slots built so far are still shown, and
            // built tells which one is last.
            if (!face->InitCardInfo_RondelItem(card, false, handler)) break;
            if (cUtil::CheckOnEventItem(record.ItemInfoUID, record.gradeType)) face->SetEventItemTag(true);
        }
        engine::Node* slot = engine::Node::create();
        // The slot only borrows this pointer, and StartCardPackOpenEffect and updatePaidCurrency
        // read it back later, so the card records must stay in place while the page stands.
        slot->setUserData(card->GetHaveItem());
        face->setScale(scale);
        face->setPosition(at);
        face->setVisible(false);
        slot->addChild(face, 0, kSlotFaceTag);
        if (real && record.gradeType > kGradeAPlus && m_resultLayer) {
            m_resultLayer->setIsExistMoreThanSGrade(true);
            m_resultLayer->checkTimeLineEvent(kTimeLineEventKind);
        }
        if (CCZqSprite* loop = CCZqSprite::spriteMultiSceneWithFile(kFile, "CardBuy_ResultGood_Loop")) {
            loop->aniSetPlayLoop(true);
            loop->playAnimation();
            loop->setVisible(false);
            loop->setScale(scale);
            loop->setPosition(at);
            slot->addChild(loop, 1, kSlotLoopTag);
        }
        if (CCZqSprite* burst = CCZqSprite::spriteMultiSceneWithFile(kFile, "CardBuy_Result")) {
            burst->stopAnimation();
            burst->setVisible(false);
            burst->setScale(scale);
            burst->setPosition(at);
            burst->playEndTarget(this, &cCardBuyScene::EndCardPackOpenEffect);
            slot->addChild(burst, 2, kSlotBurstTag);
        }
        page->addChild(slot, i);
        ++built;
    }
    // 4.
    if (m_skipType == CARDBUY_SKIP_ALL) {
        for (engine::Node* slot : getSlots()) {
            for (int tag : {kSlotLoopTag, kSlotFaceTag, kSlotBurstTag})
                if (engine::Node* child = slot->getChildByTag(tag)) child->setVisible(true);
            for (int tag : {kSlotLoopTag, kSlotBurstTag})
                if (CCZqSprite* sprite = spriteOf(slot, tag)) sprite->aniSetProgressRatio(1.0f);
        }
        ShowButton();
        return;
    }
    const std::vector<engine::Node*> all = getSlots();
    for (size_t i = 0; i < all.size(); ++i) {
        // Only the last slot carries the button step: with 5 slots it starts after 4 steps, and
        // ShowButton comes 0.7 seconds later.
        const bool last = static_cast<int>(i) + 1 == built;
        engine::FiniteTimeAction* start = engine::CallFuncN::create(this, &cCardBuyScene::onSlotDelay);
        if (last)
            all[i]->runAction(engine::Sequence::create(engine::DelayTime::create(step * static_cast<float>(i)), start,
                                                       engine::DelayTime::create(kButtonsAfterLastSeconds),
                                                       engine::CallFuncN::create(this, &cCardBuyScene::onLastSlotDone),
                                                       nullptr));
        else
            all[i]->runAction(engine::Sequence::create(engine::DelayTime::create(step * static_cast<float>(i)), start, nullptr));
    }
    // With no slot there is no action to end in ShowButton, and the popup would stay without its
    // buttons.
    if (built == 0) ShowButton();
}

void cCardBuyScene::onSlotDelay(engine::Node* slot) { StartCardPackOpenEffect(slot); }

void cCardBuyScene::onLastSlotDone(engine::Node*) { ShowButton(); }

void cCardBuyScene::StartCardPackOpenEffect(engine::Node* slot) {
    if (!slot) return;
    if (CCZqSprite* burst = spriteOf(slot, kSlotBurstTag)) {
        burst->setVisible(true);
        burst->playAnimation();
    }
    const auto* record = static_cast<const stRONDEL_ITEM*>(slot->getUserData());
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    // The loop goes by the inventory's item, not the received record: an item not found there, or
    // of grade 0, shows no loop, while burst and face still play.
    const cRondelItem* owned = record && inventory ? inventory->GetItem(record->OwnedItemUID) : nullptr;
    if (owned && owned->GetHaveItem()->gradeType > 0)
        if (engine::Node* loop = slot->getChildByTag(kSlotLoopTag)) {
            loop->setVisible(true);
            loop->runAction(blink());
        }
    if (engine::Node* face = slot->getChildByTag(kSlotFaceTag)) {
        face->setVisible(true);
        face->runAction(blink());
    }
}

void cCardBuyScene::EndCardPackOpenEffect(engine::Node* burst) {
    if (burst) burst->setVisible(false);
}

void cCardBuyScene::ShowButton() {
    CardBuyResultUI* bar = m_resultLayer;
    // Example with 30 cards: at m_curCount 10 the sum is 20, so more pages follow; at 20 it is 30
    // and the page is the last.
    const bool lastPage = m_curCount + kPageSize >= m_buyCount;
    // Without a bar there is no button to press, so the last page closes the popup and an earlier
    // one moves on 10 cards and builds the next.
    if (!bar) {
        if (lastPage) return closePopup(nullptr);
        m_curCount += kPageSize;
        return StartCardOpen();
    }
    show(bar, "<btn>cardback", true);
    if (has(bar, "<btn>Receive") && has(bar, "<btn>Cardinven") && has(bar, "<text>cardPurchases")) {
        // Buy type 4 is the paged one: before its last page it offers the next button in place of
        // leaving or buying again. The other types can leave at once.
        const bool leave = m_buyType != 4 || lastPage;
        if (leave)
            for (const char* name : {"<btn>Receive", "<btn>Cardinven", "<text>cardPurchases"}) show(bar, name, true);
        show(bar, "<btn>again", leave && m_rebuyAllowed);
        if (m_buyType == 4) show(bar, "<btn>cardnext", !lastPage);
    }
    // With sharing on, only a page holding an S or S+ card keeps the time-line event.
    if (cSNSManager* sns = cSNSManager::getInstance(); sns && sns->getIsFacebookConnected()) {
        bar->setTimeLineEventActive(bar->getTimeLineEventActive() && pageHasSOrBetter());
        bar->setTimeLineControls(false);
    }
    // The added-currency notice waits for the last page, whichever bar the page kind uses.
    if (lastPage)
        if (cSceneBase* scene = cSceneManager::sharedClass()->getCurScene())
            scene->ShowDirectCurrencyPopup(0, kCurrencyNoticeDelay);
}

// The turn reaches only the slots standing now; StartCardOpen resets the flag, so it does not
// carry over to the next page.
void cCardBuyScene::SetCardTurn(bool turn) {
    m_isTurn = turn;
    for (engine::Node* slot : getSlots())
        if (cCardInfoScene* face = faceOf(slot)) face->SetTurnCard(turn);
}

void cCardBuyScene::updatePaidCurrency() {
    cGlobal* g = cGlobal::sharedClass();
    for (engine::Node* slot : getSlots()) {
        const auto* record = static_cast<const stRONDEL_ITEM*>(slot->getUserData());
        // Slots whose item has no table entry are passed over.
        const _ITEM_INFO* item = record ? g->GetItemInfo(record->ItemInfoUID) : nullptr;
        if (item && item->itemType == kPaidCurrencyItemType)
            if (cCardInfoScene* face = faceOf(slot)) face->updatePaidCurrency();
    }
}
