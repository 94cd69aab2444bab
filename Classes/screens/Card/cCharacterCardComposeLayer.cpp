/*
 * Runs the compose tab, where two cards are merged into one of a higher grade. A tap passes the
 * checks in OnCardTap, perhaps a confirmation, and then SelectComposeCard changes the slots. Each
 * change rebuilds the preview with UpdateSelectInfo and the list with UpdateCardList, which also
 * renews the texts. m_slots is the shared state: -1 marks an empty slot, and the first two decide
 * the list filter, the price and the request. While a script layer is up, cards come from the
 * inventory's dummies and commands go to the tutorial script.
 */
#include "cCharacterCardComposeLayer.h"

#include <cstring>
#include <string>
#include <vector>

#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqResizablePopupEx.h"
#include "ui/CCZqScrollLayerEx.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayerEx.h"
#include "CardEnchantTabParts.h"
#include "cCardInfoScene.h"
#include "cCharacterCardScene.h"
#include "cCharacterCardSellPopup.h"
#include "cItemListLayer.h"
#include "cSlotItemLayer.h"
#include "screens/Deck/DeckUnEqiupItemPopup.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Shop/PopupItemList.h"
#include "screens/Script/CScriptMgr.h"
#include "client/cNet.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/TreasureLoginRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cJewelManager.h"
#include "model/Account/cPlayer.h"
#include "model/Account/cTreasureExternInfo.h"
#include "model/Data/CardTableRecords.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/LocalizeUtils.h"
#include "ui/Text/SafeFormat.h"
#include "screens/Common/cMessageBox.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"

using namespace enchanttab;

namespace {

constexpr int kShopTab = 4;
constexpr int kEvolutionFeature = 20;
constexpr int kFrameChild = 1;
constexpr int kEventChild = 10;
// Indexed by grade, 0 for C up to 5 for S+; kFrames below follows the same order.
constexpr const char* kGradeLetters[6] = {"C", "B", "A", "A+", "S", "S+"};
constexpr const char* kFrames[6] = {"compose_cardC", "compose_cardB", "compose_cardA", "compose_cardA+", "compose_cardS",
                                    "compose_cardS+"};

cPopUpManager* popups() { return cPopUpManager::sharedClass(); }

const _ITEM_INFO* itemOf(const cRondelItem* card) { return card ? card->getItemInfo() : nullptr; }

// A missing card yields -1, which is below the lowest grade, 0.
int gradeOf(const cRondelItem* card) { return card ? card->GetHaveItem()->gradeType : -1; }

// One of the three cards of the treasure mode's login record.
bool treasureCard(int64_t uid) {
    const TREASURE_LOGIN_INFO* info = cTreasureExternInfo::sharedClass()->getTreasureLoginInfo();
    return info && treasureDefends(uid);
}

bool isEvolution(const _ITEM_INFO* item) { return item && item->isEvolution == 1; }

// Scales the scene so that its "<bound>" rectangle fills the frame.
void fitToFrame(CCZqSprite* sprite, const char* scene, engine::Node* frame) {
    if (!sprite || !frame) return;
    const engine::Rect bound = sprite->getScriptRect(scene, "<bound>");
    const engine::Size size = frame->getContentSize();
    // An empty bound keeps the present scale and avoids a division by zero. A frame 120 wide over
    // a bound 240 wide scales x by 0.5; height is scaled on its own, so proportions may change.
    if (bound.size.width > 0 && bound.size.height > 0)
        sprite->setScale(size.width / bound.size.width, size.height / bound.size.height);
}

}  // namespace

cCharacterCardComposeLayer* cCharacterCardComposeLayer::node() {
    auto* layer = new cCharacterCardComposeLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

// Brings the tab to its empty state. The state is reset first, then the main layer and the list
// are added, and ClearCardInfo comes last because it fills both of them through their tags.
void cCharacterCardComposeLayer::InitCardEnhanceView() {
    m_price = m_limitedPrice = m_safePrice = 0;
    m_frameGrade = 0;
    m_playing = false;
    m_offer = false;
    m_pendingUID = 0;
    m_eventMix = false;
    m_eventGroup = -1;
    m_selecting = false;
    for (int64_t& s : m_slots) s = -1;
    if (CCZqUILayerEx* main = CCZqUILayerEx::simpleUI(kFile, "selectCard_2_eft")) {
        main->setCommandTarget(this, &cCharacterCardComposeLayer::OnCommand);
        show(main, "<btn>list_view", false);
        addChild(main, 0, kMainTag);
    }
    PlayIdle();
    if (cCharacterCardListLayer* list = cCharacterCardListLayer::node()) {
        list->setCommandTarget(this, &cCharacterCardComposeLayer::OnCommand);
        // The list layer acts as the delegate of its own scroll area.
        if (CCZqScrollLayerEx* scroll = list->getScrollLayer()) scroll->setDelegate(list);
        addChild(list, 0, kListTag);
    }
    ClearCardInfo();
}

CCZqUILayerEx* cCharacterCardComposeLayer::getComposeMainLayer() const {
    return dynamic_cast<CCZqUILayerEx*>(getChildByTag(kMainTag));
}

cCharacterCardListLayer* cCharacterCardComposeLayer::getComposeListLayer() const {
    return dynamic_cast<cCharacterCardListLayer*>(getChildByTag(kListTag));
}

int64_t cCharacterCardComposeLayer::getCompositeOwnedItemUID(int slot) const {
    // An index out of range gives the same -1 as an empty slot, so callers cannot tell the two
    // apart.
    return slot >= 0 && slot < kSlotCount ? m_slots[slot] : -1;
}

cRondelItem* cCharacterCardComposeLayer::cardOf(int64_t uid) const {
    cInventory* inv = inventory();
    if (!inv || uid <= 0) return nullptr;
    // The same uid is looked up among the dummies during a tutorial and among the owned cards
    // otherwise. The check above turns away the empty marker -1 and the cleared pending uid 0.
    return scriptLayerUp() ? inv->GetDummyItem(uid) : inv->GetItem(uid);
}

int cCharacterCardComposeLayer::filledSlots() const { return (m_slots[0] != -1 ? 1 : 0) + (m_slots[1] != -1 ? 1 : 0); }

// Slots are emptied before the updates, which read them. UpdateSelectInfo goes before
// UpdateCardList because the texts set at the end of the latter depend on m_eventMix.
void cCharacterCardComposeLayer::ClearCardInfo() {
    m_slots[0] = m_slots[1] = -1;
    m_pendingUID = 0;
    m_eventMix = false;
    PlayIdle();
    UpdateSelectInfo();
    UpdateCardList();
    show(getComposeMainLayer(), "<scene>event", !scriptLayerUp());
}

void cCharacterCardComposeLayer::ResetShopButton() {
    cCharacterCardListLayer* list = getComposeListLayer();
    CCZqMenuItemSprite* shop = list ? list->getControlAsCCZqMenuItemSprite("<btn>shop") : nullptr;
    if (CCZqSprite* sprite = shop ? shop->getNormalSprite() : nullptr) {
        sprite->aniSetPlayLoop(true);
        sprite->aniSetCurrentTime(0.0f);
        sprite->playAnimation();
    }
}

void cCharacterCardComposeLayer::SetHide() {
    // This text belongs to the scene's background and not to this layer, so hiding the layer alone
    // would leave it on screen.
    if (cCharacterCardScene* scene = cCharacterCardScene::getCurrent()) show(scene->getBG(), "<text>card", false);
    setVisible(false);
}

// ---- the card list ----

void cCharacterCardComposeLayer::UpdateCardList() {
    cInventory* inv = inventory();
    RondelItemManager* items = tables();
    cPlayer* player = lobbyPlayer();
    cCharacterCardListLayer* list = getComposeListLayer();
    CCZqScrollLayerEx* scroll = list ? list->getScrollLayer() : nullptr;
    if (!inv || !items || !player || !scroll) return;
    // The lock spans the removal and refill of the rows, and no return lies between it and the
    // unlock below.
    scroll->lockUpdateItem();
    scroll->removeAllItems();
    std::vector<int64_t> kept;
    const int filled = filledSlots();
    if (scriptLayerUp()) {
        for (int i = 0; i < 3; ++i)
            if (cRondelItem* dummy = inv->getCardScreenDummy(i)) {
                const int64_t uid = dummy->GetHaveItem()->OwnedItemUID;
                if (uid > 0 && uid != m_slots[0] && uid != m_slots[1]) kept.push_back(uid);
            }
    } else if (filled < 2) {
        int sortType = 0;
        if (cCharacterCardScene* scene = cCharacterCardScene::getCurrent()) sortType = scene->getSortType();
        std::vector<int64_t> owned;
        inv->GetHaveItemList(kCardType, owned, sortType);
        const int ceiling = inv->findMaxItemGradeTypeByCardMIX();
        // The chosen card may sit in either slot, since taking back the first one leaves the
        // second in place.
        cRondelItem* ref = filled == 1 ? cardOf(m_slots[0] != -1 ? m_slots[0] : m_slots[1]) : nullptr;
        // Asked only with one card chosen: the switch is read when it can matter.
        const bool evolution = filled == 1 && LocalizeUtils::IsEnableFuncID(kEvolutionFeature);
        for (int64_t uid : owned) {
            cRondelItem* card = inv->GetItem(uid);
            if (!card) continue;
            const int grade = gradeOf(card);
            if (filled == 0) {
                // A first card must be at its maximum level and below the highest grade that
                // mixing can handle.
                if (grade < ceiling && inv->isMaxLevelITEM(card)) kept.push_back(uid);
                continue;
            }
            if (!ref || uid == ref->GetHaveItem()->OwnedItemUID) continue;
            // A partner needs the same grade and level as the chosen card, so it meets the first
            // card's conditions without a new check.
            if (grade != gradeOf(ref) || levelOf(card) != levelOf(ref)) continue;
            const _ITEM_INFO* refItem = itemOf(ref);
            const _ITEM_INFO* item = itemOf(card);
            // With evolution switched on, the grade limits come from the card that would evolve:
            // the listed one if the chosen card is the evolution card, and the chosen one if it is
            // the other way round.
            if (evolution && item) {
                if (isEvolution(refItem) && (grade >= item->maxEvolutionGrade || grade < item->minEvolutionGrade)) continue;
                if (isEvolution(item) && refItem && (grade < refItem->minEvolutionGrade || grade > refItem->maxEvolutionGrade))
                    continue;
            }
            kept.push_back(uid);
        }
    }
    for (int64_t uid : kept) {
        cSlotItemLayer* row = cSlotItemLayer::simpleUI(kListFile, "cardList_Item");
        if (!row) continue;
        row->setSlotType(SLOT_ITEM_CARD_COMPOSE);
        // The row carries its uid, which is how a later tap on it is traced back to a card.
        row->setOwnedUID(uid);
        scroll->addItem(row);
    }
    scroll->unlockUpdateItem();
    // With both slots filled the list is empty on purpose, so the notice about missing cards is
    // left alone.
    if (filled < 2) show(getComposeMainLayer(), "<text>nocard", scroll->getItemCount() == 0);
    // The counter needs the whole card inventory, so it is fetched again without the filter or the
    // chosen sort order.
    std::vector<int64_t> owned;
    inv->GetHaveItemList(kCardType, owned, 0);
    if (player->GetUserInfo())
        cCharacterCardScene::UpdateInvenCardCount(list, static_cast<int>(owned.size()), player->GetUserInfo()->MaxCardInventory);
    SetAllTexts();
}

// ---- taps ----

void cCharacterCardComposeLayer::OnCardTap(int64_t uid) {
    cRondelItem* card = cardOf(uid);
    if (!card) return;
    const _ITEM_INFO* item = itemOf(card);
    const int period = cUtil::getPeriodComposeType(card);
    // Period types 0 and 2 cannot be composed; each gets its own message with the item's name.
    if (period == 0 || period == 2) {
        CCZqResizablePopupEx* popup =
            CCZqResizablePopupEx::simplePopup("spr/lobby_pop.zqspr", "system_pop_ok", true, kPopupOpenActionType_VerticalScaleIn);
        if (!popup) return;
        setLabel(popup, "<text>title", text("v59_1229"));
        setLabel(popup, "<_text>okBtnText", text("s1619"));
        popup->resizeWithText(replaced(period == 0 ? "v59_1226" : "v60_1055", "##Itemname##", nameOf(item)).c_str(), nullptr);
        popup->setCommandTarget(this, &cCharacterCardComposeLayer::OnCommandPeriodItem);
        popups()->instantPopupCurSceneAddChild(popup, kPeriodTag, false);
        return;
    }
    // Any result other than -1 means that the card is equipped.
    if (cUtil::IsEquipCard(lobbyPlayer(), uid) != -1) {
        cUtil::ShowGuideNotice(text("s3966").c_str(), true, true);
        return;
    }
    // Looks for the card in both deck lists, 0 and 1, and answers with the notice about taking it
    // out.
    if (cUtil::getEquipRondelItemInDeckList(0, uid) || cUtil::getEquipRondelItemInDeckList(1, uid)) {
        if (DeckUnEqiupItemPopup* notice = DeckUnEqiupItemPopup::node())
            if (notice->initPopup(uid, false)) popups()->instantPopupCurSceneAddChild(notice, kDeckNoticeTag, false);
        return;
    }
    if (card->getIsLock()) {
        cUtil::ShowGuideNotice(text("s4758").c_str(), true, true);
        return;
    }
    RondelItemManager* items = tables();
    // Such a card is ignored without a message.
    if (items && items->IsMixExtendSocket(characterTypeOf(card), gradeOf(card))) return;
    // True means a question is now open and the choice waits for OnCommandCheckComposite.
    if (CheckPopupComposeCard(uid, card->GetHaveItem()->ItemInfoUID, gradeOf(card))) return;
    SelectComposeCard(uid);
}

// Asks before a special card is used up: an event item, one with an active socket or one of the
// treasure mode's cards. The tests run in that order, so a card that fits several brings up one
// question.
bool cCharacterCardComposeLayer::CheckPopupComposeCard(int64_t uid, int itemId, int grade) {
    // Taking a chosen card back, or tapping when both slots are full, adds nothing to the mix and
    // needs no question.
    if ((m_slots[0] != -1 && m_slots[1] != -1) || uid == m_slots[0] || uid == m_slots[1]) return false;
    const char* body = nullptr;
    const char* yes = "s5571";
    const char* no = "s5572";
    if (cUtil::CheckAllTypeEventItem(itemId, grade, true)) body = "v67_1085";
    else if (cJewelManager::sharedClass()->CheckSocketActive(uid)) body = "s7316";
    else if (treasureCard(uid)) {
        body = "s7650";
        yes = "s6487";
        no = "s7637";
    }
    if (!body) return false;
    cMessageBox* box = cMessageBox::ShowMessageBoxNotAddChild(5, body, nullptr, this,
                                                              &cCharacterCardComposeLayer::OnCommandCheckComposite);
    if (!box) return false;
    box->SetBtnText(yes, no);
    // Remembers the card for the answer, since the box hands back just a button name.
    m_pendingUID = uid;
    popups()->instantPopupCurSceneAddChild(box, kCheckTag, false);
    return true;
}

void cCharacterCardComposeLayer::OnCommandCheckComposite(engine::Node* node, void* data) {
    (void)node;
    const char* name = static_cast<const char*>(data);
    if (!name) return;
    const int64_t pending = m_pendingUID;
    // Cleared before the box goes, so a second command finds 0, for which cardOf returns null.
    m_pendingUID = 0;
    popups()->removeInstantPopupByTag(kCheckTag);
    // The card is looked up again because it may have left the inventory while the question was
    // open.
    if (is(name, "<btn>yesBtn") && cardOf(pending)) SelectComposeCard(pending);
}

void cCharacterCardComposeLayer::OnCommandPeriodItem(engine::Node* node, void* data) {
    (void)node;
    const char* name = static_cast<const char*>(data);
    if (name && is(name, "<btn>okBtn")) popups()->removeInstantPopupByTag(kPeriodTag);
}

// Works as a toggle. From slots {5, -1}, tapping 8 gives {5, 8}; tapping 5 then gives {-1, 8}, and
// 9 next fills the first slot for {9, 8}. A third card with both slots full changes nothing.
void cCharacterCardComposeLayer::SelectComposeCard(int64_t uid) {
    bool changed = false;
    if (uid == m_slots[0] || uid == m_slots[1]) {
        PlayFirstCancel(uid);
        (uid == m_slots[0] ? m_slots[0] : m_slots[1]) = -1;
        changed = true;
    } else if (m_slots[0] == -1) {
        m_slots[0] = uid;
        if (m_slots[1] == -1) PlayFirstSelect();
        else PlayBothSelect(true);
        changed = true;
    } else if (m_slots[1] == -1) {
        m_slots[1] = uid;
        PlayBothSelect(false);
        changed = true;
    }
    UpdateSelectInfo();
    // The eligible cards depend on the slots, so the list is rebuilt after a change.
    if (changed) UpdateCardList();
}

// ---- the preview ----

void cCharacterCardComposeLayer::findEventMix(const cRondelItem* a, const cRondelItem* b) {
    m_eventGroup = -1;
    m_eventScene.clear();
    RondelItemManager* items = tables();
    if (!items || !a || !b) return;
    const int ia = a->GetHaveItem()->ItemInfoUID, ga = gradeOf(a);
    const int ib = b->GetHaveItem()->ItemInfoUID, gb = gradeOf(b);
    const auto& rows = items->GetClassEnchantSourceVec();
    auto matches = [](const EVENT_CLASS_ENCHANT_SOURCE_INFO& r, int i1, int g1, int i2, int g2) {
        return r.Source_1 == i1 && r.Grade_1 == g1 && r.Source_2 == i2 && r.Grade_2 == g2;
    };
    // Three ranks of match: the exact pair, then a with any partner of b's grade, then b with any
    // partner of a's grade. A source of -1 in a row stands for any card. Within a rank the first
    // row wins, and a better rank wins over an earlier row.
    int found[3] = {-1, -1, -1};
    for (const EVENT_CLASS_ENCHANT_SOURCE_INFO& r : rows) {
        if (found[0] == -1 && (matches(r, ia, ga, ib, gb) || matches(r, ib, gb, ia, ga))) found[0] = r.ResultGroup;
        if (found[1] == -1 && (matches(r, ia, ga, -1, gb) || matches(r, -1, gb, ia, ga))) found[1] = r.ResultGroup;
        if (found[2] == -1 && (matches(r, ib, gb, -1, ga) || matches(r, -1, ga, ib, gb))) found[2] = r.ResultGroup;
    }
    for (int g : found)
        if (g != -1) {
            m_eventGroup = g;
            break;
        }
    if (m_eventGroup == -1) return;
    for (const EVENT_CLASS_ENCHANT_SOURCE_INFO& r : rows)
        if (r.ResultGroup == m_eventGroup) {
            // The zeroed buffer is one byte longer than the field, so the name ends properly even
            // if the field is filled to its last byte.
            char name[sizeof r.ResultImgStr + 1] = {};
            std::memcpy(name, r.ResultImgStr, sizeof r.ResultImgStr);
            m_eventScene = name;
            return;
        }
}

// Rebuilds price, buttons and result preview from the two slots. Everything is derived anew, so it
// can be called after any change of the slots.
void cCharacterCardComposeLayer::UpdateSelectInfo() {
    CCZqUILayerEx* main = getComposeMainLayer();
    if (!main) return;
    show(main, "<scene>+", false);
    show(main, "<scene>=", filledSlots() == 2);
    engine::Node* frame = main->getControl("<layer>card3");
    if (frame) {
        // The old preview goes first; otherwise repeated calls would stack pictures in the frame.
        frame->removeChildByTag(kFrameChild, true);
        frame->removeChildByTag(kEventChild, true);
    }
    m_frameName.clear();
    m_eventMix = false;
    cRondelItem* a = cardOf(m_slots[0]);
    cRondelItem* b = cardOf(m_slots[1]);
    // m_price keeps its former value here, which does no harm because SendCompose returns before
    // reading it when a card is missing.
    if (!a || !b) {
        setLabel(main, "<_text>composecost", "");
        setLabel(main, "<_text>composecost2", "");
        enable(main, "<btn>compose", false);
        show(main, "<btn>evolution", false);
        show(main, "<btn>list_view", false);
        return;
    }
    RondelItemManager* items = tables();
    // The first card's grade is enough for the price, as the list offers partners of the same
    // grade.
    const _CARD_UPGRADE_INFO* row = items ? items->GetCardMixPriceInfo(gradeOf(a)) : nullptr;
    m_price = row ? row->currencyValue : 0;
    m_frameGrade = row ? row->resultGrade : 0;
    const std::string cost = cUtil::NumToMoney(m_price, 0, "_").c_str();
    setLabel(main, "<_text>composecost", cost);
    setLabel(main, "<_text>composecost2", cost);
    const bool tutorial = scriptLayerUp();
    // A missing price row also leaves grade 0, so outside the tutorial 0 means no frame. A result
    // grade of 4 picks compose_cardS.
    if (m_frameGrade >= (tutorial ? 0 : 1) && m_frameGrade <= 5) m_frameName = kFrames[m_frameGrade];
    const _ITEM_INFO* evolved = nullptr;
    int evolvedGrade = 0;
    if (!tutorial) {
        findEventMix(a, b);
        // An event recipe goes before evolution; it counts only if its row names a picture.
        if (!m_eventScene.empty()) {
            m_eventMix = true;
            m_frameName = m_eventScene;
        } else if (LocalizeUtils::IsEnableFuncID(kEvolutionFeature)) {
            cInventory* inv = inventory();
            // The base is the partner of the evolution card and the one that evolves. A base of
            // grade 3 is previewed at grade 4.
            const cRondelItem* base = isEvolution(itemOf(a)) ? b : isEvolution(itemOf(b)) ? a : nullptr;
            if (base && inv) {
                evolved = itemOf(base);
                evolvedGrade = gradeOf(base) + 1;
                if (evolved) m_frameName = inv->GetCardBackSprite(evolved->characterType, evolvedGrade);
            }
        }
        // The two buttons exclude each other, and OnCommand sends both to SendCompose.
        enable(main, "<btn>compose", !evolved);
        show(main, "<btn>compose", !evolved);
        enable(main, "<btn>evolution", evolved != nullptr);
        show(main, "<btn>evolution", evolved != nullptr);
        show(main, "<btn>list_view", m_eventMix);
        enable(main, "<btn>list_view", m_eventMix);
    } else {
        enable(main, "<btn>compose", true);
    }
    if (!frame) return;
    // An evolution has a known result, so the real card face is shown instead of a grade frame.
    if (evolved) {
        if (cCardInfoScene* face = cCardInfoScene::create())
            if (face->InitCardInfo_ItemInfo_Enchant(evolved, evolvedGrade)) {
                face->UpdateSize(frame->getContentSize(), false);
                frame->addChild(face, 0, kFrameChild);
            }
        return;
    }
    if (m_frameName.empty()) return;
    if (CCZqSprite* look = CCZqSprite::spriteMultiSceneWithFile(kFrameFile, m_frameName.c_str())) {
        look->aniSetPlayLoop(true);
        look->playAnimation();
        fitToFrame(look, m_frameName.c_str(), frame);
        frame->addChild(look, 0, kFrameChild);
    }
    // The glow has a child tag of its own, so it can lie over the picture and be removed
    // separately.
    if (m_eventMix)
        if (CCZqSprite* glow = CCZqSprite::spriteMultiSceneWithFile(kFrameFile, "event_compose_EFT")) {
            glow->aniSetPlayLoop(true);
            glow->playAnimation();
            fitToFrame(glow, "event_compose_EFT", frame);
            frame->addChild(glow, 0, kEventChild);
        }
}

void cCharacterCardComposeLayer::SetAllTexts() {
    cInventory* inv = inventory();
    CCZqUILayerEx* main = getComposeMainLayer();
    if (!inv || !main) return;
    std::vector<int64_t> owned;
    inv->GetHaveItemList(kCardType, owned, 0);
    const int ceiling = inv->findMaxItemGradeTypeByCardMIX();
    bool mixable = false;
    // The same test as for a first card in UpdateCardList, so the notice appears when the
    // inventory holds no card to begin with.
    for (int64_t uid : owned)
        if (cRondelItem* card = inv->GetItem(uid); card && gradeOf(card) < ceiling && inv->isMaxLevelITEM(card)) mixable = true;
    if (cCharacterCardScene* scene = cCharacterCardScene::getCurrent()) {
        setLabel(scene->getBG(), "<text>card", text("s4012"));
        // The text sits on the scene's background, so the layer's own visibility has to be checked
        // here or it would appear over another tab.
        show(scene->getBG(), "<text>card", !mixable && isVisible());
    }
    setLabel(main, "<text>subtitle", text(m_eventMix ? "s9372" : !owned.empty() ? "s2792" : "s2793"));
    cRondelItem* first = cardOf(m_slots[0]);
    if (!first) {
        setLabel(main, "<text>cardinfo1", text("s2794"));
        setLabel(main, "<text>cardinfo2", text("s2795"));
        return;
    }
    // The hint is for a player whose single card has no partner; with more cards the two lines
    // stay as they are. A card of grade 3 puts "A+" and the number 2 into the text.
    if (owned.size() != 1) return;
    const int grade = gradeOf(first);
    std::string line;
    SafeFormat::format(line, text("s3967").c_str(), "si", grade >= 0 && grade < 6 ? kGradeLetters[grade] : "", 2);
    setLabel(main, "<text>cardinfo1", line);
    setLabel(main, "<text>cardinfo2", line);
}

// ---- compose ----

bool cCharacterCardComposeLayer::isCannotComposeite() {
    cInventory* inv = inventory();
    RondelItemManager* items = tables();
    if (!inv || !items) return false;
    const int ordinary = inv->getNomalCardCount();
    if (ordinary > 2) return false;
    int chosen = 0;
    for (int i = 0; i < 2; ++i) {
        cRondelItem* card = cardOf(m_slots[i]);
        if (!card) continue;
        const stRONDEL_ITEM* r = card->GetHaveItem();
        if (items->GetCharacterTypePropertyInfo(characterTypeOf(card), r->gradeType) == kSpecialProperty) continue;
        // A limit of days or uses, marked by a value of 0 or more, keeps a card out of the
        // ordinary count.
        if (r->shUseDay >= 0 || r->shUseNum >= 0) continue;
        ++chosen;
    }
    if (chosen < ordinary) return false;
    cMessageBox::ShowMessageBox(6, "v59_1404", nullptr);
    return true;
}

// Sends the mix after the last checks: ordinary cards remaining, both cards present and enough
// gold. The slots are not cleared here.
void cCharacterCardComposeLayer::SendCompose() {
    if (isCannotComposeite()) return;
    cRondelItem* first = cardOf(m_slots[0]);
    if (!first || !cardOf(m_slots[1])) return;
    cPlayer* player = lobbyPlayer();
    if (!player || !player->GetUserInfo()) return;
    if (!player->IsEnoughCurrency(CURRENCY_GOLD, m_price)) {
        cSceneManager::sharedClass()->BuildGotoShop(5, false);
        return;
    }
    // Copied into long long because int64_t may be a different type on some platforms, and a
    // pointer to one does not convert to the other.
    long long slots[kSlotCount];
    for (int i = 0; i < kSlotCount; ++i) slots[i] = m_slots[i];
    cNet::sharedClass()->SendCS_RONDEL_ITEM_CARD_MIX(player->GetUserInfo()->UNum, kMixUpgrade, slots);
    // Grades above 2 are A+, S and S+.
    if (gradeOf(first) > 2) cGlobal::sharedClass()->setIsCardComposeSelected(true);
}

// ---- commands ----

void cCharacterCardComposeLayer::OnCommand(engine::Node* node, void* data) {
    const char* name = static_cast<const char*>(data);
    if (!name) return;
    // The tutorial script takes over every named command, so none of the handling below runs while
    // its layer is up.
    if (scriptLayerUp()) {
        CScriptMgr::sharedClass()->OnCommand(node, name, name);
        return;
    }
    cSoundManager::sharedClass()->PlaySE(static_cast<SE>(kClickSound), false);
    popups()->removeInstantPopupByTag(kSortPopupTag);
    // During an animation the click still sounds and closes the sort popup, but the slots cannot
    // change under it.
    if (m_playing) return;
    if (is(name, "<btn>bg")) {
        OnCardTap(uidOf(node));
    } else if (is(name, "<btn>compose") || is(name, "<btn>evolution")) {
        SendCompose();
    } else if (is(name, "<btn>list_view")) {
        RondelItemManager* items = tables();
        if (!items) return;
        const auto& groups = items->GetClassEnchantResultMap();
        // m_eventGroup comes from the last findEventMix; a group without a result list opens
        // nothing.
        auto group = groups.find(m_eventGroup);
        if (group == groups.end()) return;
        if (PopupItemList* list = PopupItemList::create(group->second.results))
            popups()->instantPopupCurSceneAddChild(list, PopupItemList::kTag, true);
    } else if (is(name, "<btn>sell")) {
        if (cCharacterCardSellPopup* sell = cCharacterCardSellPopup::node()) {
            sell->setPopupCloseActionType(kPopupOpenActionType_None);
            // A negative result means the popup was not added, and the selector is then not
            // opened.
            if (popups()->instantPopupCurSceneAddChild(sell, kSellTag, false) >= 0) sell->ShowAutoSelecter();
        }
    } else if (is(name, "<btn>shop")) {
        if (cSceneBase* scene = cSceneManager::sharedClass()->getCurScene()) scene->showItemShopPopup(0, kShopTab);
    } else if (is(name, "<btn>add")) {
        if (cCharacterCardScene* scene = cCharacterCardScene::getCurrent()) scene->ShowInvenExtendPopup();
    } else if (is(name, "<btn>sort")) {
        if (cCharacterCardScene* scene = cCharacterCardScene::getCurrent()) scene->ShowSortPopup(true);
    }
}
