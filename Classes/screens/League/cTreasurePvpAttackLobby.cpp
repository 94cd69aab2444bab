/*
 * Lets the player search for an opponent with gold, see that opponent's three cards and start the
 * attack. The day's state lives in the account record returned by attacker(); m_search holds the
 * opponent on screen and m_usable the number of cards that are not resting. Entering the scene
 * opens the difficulty choice, sends a search or restores the stored opponent. A search answer
 * goes through RecvSearch to SetSearchUserInfo, whose timer calls SetItemChance, and that turns
 * the buttons back on. m_difficulty and m_search have to be set before the methods that send or
 * draw them. RecvAttackReady hands the choices to the duel scene.
 */
#include "cTreasurePvpAttackLobby.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "client/cNet.h"
#include "wire/MatchRecords.h"
#include "wire/MessageRoutes.h"
#include "wire/NetProtocol.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqNode.h"
#include "ui/CCZqScrollLayerEx.h"
#include "ui/CCZqScrollLock.h"
#include "ui/CCZqUILayerEx.h"
#include "screens/Card/cCardInfoScene.h"
#include "cTreasureInGameScene.h"
#include "cTreasureSelectScene.h"
#include "screens/Shop/cGotoShopPopUp.h"
#include "screens/Treasure/ItemChanceInfoPopup.h"
#include "screens/Treasure/TreasureReadyRecords.h"
#include "screens/Treasure/TreasureUi.h"
#include "screens/Treasure/cTreasureDifficultChoicePopup.h"
#include "screens/Treasure/cTreasureEnterCheck.h"
#include "screens/Treasure/cTreasureItemSelectPopup.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/TreasureLoginRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cPlayer.h"
#include "model/Account/cTreasureExternInfo.h"
#include "model/Data/GlobalGameConstants.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/ItemTableRecords.h"
#include "model/Data/RondelItemManager.h"
#include "ui/Text/SafeFormat.h"
#include "ui/Text/StringUtil.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "ui/CCZqAnimationUILayerEx.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace {
using treasureui::enable;
using treasureui::isCommand;
using treasureui::numbered;
using treasureui::show;

constexpr const char* kFile = "spr/treasurehunt.zqspr";
constexpr int kButtonSound = 7;
constexpr int kMusic = 3;
constexpr int kCharacterCards = 2;
constexpr int kConWinWin = 2;  // a win's digit in the day's results
// This result code and the next one make RecvResult turn the buttons back on after OnCommand or
// the scene's entry switched them off for a search.
constexpr int kRefusedSearch = 1033;
constexpr int kRefusedSearchGold = 1049;
// Passed both to the event's validity check and to its record lookup in ShowItemChance, so the two
// ask about the same event.
constexpr int kPuzzleEventKind = 96;
// Has to match the size of strNickName in TreasureDefUserSearchInfo, since it bounds the reading
// and cutting of names.
constexpr size_t kNameBytes = 68;

// Gives a reference into the shared login record, so what RecvSearch writes through it is still
// there when the scene is entered again. The login info has to exist by then.
TreasureAttUser& attacker() { return cTreasureExternInfo::sharedClass()->getTreasureLoginInfo()->treasureAttUser; }

// A card face of the item in the layer, scaled to the layer's width; the scale used.
float addCardFace(CCZqLayer* layer, int itemId, int grade, int64_t ownedUID) {
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    const _ITEM_INFO* item = inventory ? inventory->GetItemInfo(itemId) : nullptr;
    // With no layer, or an item the inventory does not know, nothing is added and the scale is
    // reported as 1.
    if (!layer || !item) return 1.0f;
    cCardInfoScene* face = cCardInfoScene::create();
    if (!face || !face->InitCardInfo_Treasure(item, grade, ownedUID, cCardInfoScene::Handler())) return 1.0f;
    const float width = face->getContentSize().width;
    // A layer 120 wide and a face 240 wide give 0.5. A face of width 1 or less keeps scale 1,
    // which also avoids dividing by zero.
    const float scale = width > 1.0f ? layer->getContentSize().width / width : 1.0f;
    face->setScale(scale);
    layer->addChild(face, 0, 1);
    return scale;
}

// strnlen stops after 68 bytes, so a field filled to its end without a terminator still gives a
// bounded string.
std::string nickName(const char* field) { return std::string(field, strnlen(field, kNameBytes)); }
}  // namespace

engine::Scene* cTreasurePvpAttackLobby::scene() { return createScene<cTreasurePvpAttackLobby>(SCENE_TREASUREPVPATTACK); }

// Builds in two phases: if init() fails the object is deleted here and the caller gets null. On
// success the autorelease pool holds it, so the caller has to add it to a parent or retain it.
cTreasurePvpAttackLobby* cTreasurePvpAttackLobby::node() {
    auto* layer = new cTreasurePvpAttackLobby;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

int cTreasurePvpAttackLobby::SearchPrice() {
    // The count comes from the last search answer, by way of RecvSearch. Once it reaches
    // TREASURE_SEARCH_MAX the price stops rising. The label and the gold check in OnCommand both
    // use this method and so agree on the amount.
    const int searches = std::min(cTreasureExternInfo::sharedClass()->getTreasureUserSearchGold(), TREASURE_SEARCH_MAX);
    return TREASURE_SEARCH_GOLD + TREASURE_SEARCH_GOLD_PER * searches;
}

// Finds the layout that OnInit put under tag 0 of the holder. It is looked up again on each call
// and is null when the background, the holder or the layout is absent, so callers test the result.
CCZqUILayerEx* cTreasurePvpAttackLobby::getBgLayer() const {
    CCZqUILayer* bg = getBG();
    CCZqLayer* holder = bg ? bg->getControlAsCCZqLayer("<layer>defend") : nullptr;
    return holder ? dynamic_cast<CCZqUILayerEx*>(holder->getChildByTag(0)) : nullptr;
}

bool cTreasurePvpAttackLobby::OnInit() {
    m_sort = 0;
    m_isSearched = false;
    m_counter = 0;
    BuildBaseUI("lobbyBg_Treasure4", "myInforBg", this, &cTreasurePvpAttackLobby::OnCommand);
    CCZqUILayer* bg = getBG();
    if (CCZqLayer* holder = bg ? bg->getControlAsCCZqLayer("<layer>defend") : nullptr) {
        // Tag 0 is where getBgLayer looks. Removing the old child first keeps a repeated OnInit
        // from leaving two layouts under that tag.
        holder->removeChildByTag(0, true);
        if (CCZqUILayerEx* layout = CCZqUILayerEx::simpleUI(kFile, "main_attack1")) {
            layout->setCommandTarget(this, &cTreasurePvpAttackLobby::OnCommand);
            holder->addChild(layout, 0, 0);
        }
    }
    return true;
}

void cTreasurePvpAttackLobby::showSearchPrice() {
    CCZqUILayerEx* layout = getBgLayer();
    CCZqFont* gold = layout ? layout->getControlAsCCZqFont("<_text>gold") : nullptr;
    // Without the label there is nothing to update, so the text is not fetched.
    if (!gold) return;
    std::string text = cStringTable::sharedClass()->getText("s7449").c_str();
    STRINGUTIL::replace(text, "##searchgold##", std::to_string(SearchPrice()).c_str());
    gold->setText(text.c_str());
}

// Reads the day's state from the account record and resets the search area. The opponent and the
// card list are filled later, in onEnterTransitionDidFinish, which relies on the m_difficulty set
// here.
void cTreasurePvpAttackLobby::OnStartScene() {
    cSoundManager::sharedClass()->PlayBGM(kMusic, true, false);
    EnableButton(true);
    const TreasureAttUser& att = attacker();
    // Below 1 while no difficulty has been chosen today; onEnterTransitionDidFinish tests the same
    // field to open the choice.
    m_difficulty = att.pvpTodayDifficulty;
    // Set before UpdateTodayPlayState runs, because that method loops over the win and lose marks
    // up to this limit.
    m_dayLimit = static_cast<int>(cGlobal::sharedClass()->GetOptionData(0, Type_Max_Today_Pvp));
    m_attacksLeft = m_dayLimit - att.pvpDayCount;
    if (CCZqUILayerEx* layout = getBgLayer()) {
        showSearchPrice();
        if (CCZqLayer* search = layout->getControlAsCCZqLayer("<layer>search")) {
            search->removeChildByTag(kSearchTextTag, true);
            if (CCZqUILayerEx* text = CCZqUILayerEx::simpleUI(kFile, "main_attack3")) {
                // The label stays blank until SetSearchUserInfo writes the opponent's name into it
                // through the same tag.
                if (CCZqFont* label = text->getControlAsCCZqFont("<text>search")) label->setText("");
                search->addChild(text, 0, kSearchTextTag);
            }
        }
        if (CCZqLayer* card = layout->getControlAsCCZqLayer("<layer>card1")) card->removeChildByTag(kCardLayoutTag, true);
    }
    UpdateTodayPlayState();
    updateTitle();
    cGlobal::sharedClass()->setIsTreasureMove(false);
}

// Picks one of three ways in: no difficulty chosen today opens the choice popup, no stored
// opponent sends a search, and a stored opponent is shown again without asking the server. All
// three leave the buttons off for the time being.
void cTreasurePvpAttackLobby::onEnterTransitionDidFinish() {
    const TreasureAttUser& att = attacker();
    if (att.pvpTodayDifficulty < 1) {
        DailyFirstEnter();
    } else {
        TreasureItem first;
        // The stored set is a plain byte array, so the first card is copied out rather than read
        // through a cast pointer. An item id below 1 there means that no opponent is stored.
        std::memcpy(&first, att.pvpSelectTreasureDefInfo.bytes, sizeof first);
        if (first.ItemInfoUID < 1) {
            cNet::sharedClass()->SendCS_TREASURE_USER_SEARCH(m_difficulty);
            EnableButton(false);
        } else {
            EnableButton(false);
            // Rebuilds the record a search answer would have brought, so SetSearchUserInfo draws a
            // stored opponent and a new one in the same way.
            TreasureDefUserSearchInfo stored{};
            stored.defUserUID = att.pvpSelectUserUID;
            std::memcpy(stored.pieceUID, att.pvpSelectPieceUID, sizeof stored.pieceUID);
            std::memcpy(stored.cards, att.pvpSelectTreasureDefInfo.bytes, sizeof stored.cards);
            const std::string name = nickName(att.pvpSelectStrNickName);
            // At most 67 bytes are copied into the zeroed record, so the last byte of the name
            // stays a terminator.
            std::memcpy(stored.strNickName, name.data(), std::min(name.size(), kNameBytes - 1));
            setSearchInfo(stored);
            SetSearchUserInfo();
            m_isSearched = true;
        }
        // Fills m_usable without touching the buttons. The count has to be there before the timer
        // from SetSearchUserInfo, or a search answer, leads to EnableButton(true), which reads it.
        SetCardList(false);
    }
    cSceneBase::onEnterTransitionDidFinish();
}

// Repeats the two entry steps in their usual order: OnStartScene loads m_difficulty, and the
// second step then searches and lists cards with it.
void cTreasurePvpAttackLobby::OnReconnectAfterProcess() {
    OnStartScene();
    onEnterTransitionDidFinish();
}

// The popup is closed by its tag before a new one is added, so a reconnect that runs the entry
// again does not stack two. RecvSearch closes it once an opponent arrives.
void cTreasurePvpAttackLobby::DailyFirstEnter() {
    EnableButton(false);
    cPopUpManager* popups = cPopUpManager::sharedClass();
    popups->instantPopupCloseByTag(cTreasureDifficultChoicePopup::kTag, true);
    if (cTreasureDifficultChoicePopup* choice = cTreasureDifficultChoicePopup::node())
        popups->instantPopupCurSceneAddChild(choice, cTreasureDifficultChoicePopup::kTag, false);
}

void cTreasurePvpAttackLobby::EnableButton(bool on) {
    CCZqUILayerEx* layout = getBgLayer();
    if (!layout) return;
    enable(layout, "<btn>search", on);
    enable(layout, "<btn>attack", on);
    enable(layout, "<btn>Rating", on);
    // An attack takes three cards, so with fewer usable ones search and attack stay off whatever
    // the caller asked. With m_usable at 2, EnableButton(true) leaves just the Rating button on.
    if (m_usable < 3) {
        enable(layout, "<btn>search", false);
        enable(layout, "<btn>attack", false);
    }
}

// Rebuilds the player's card list and counts the usable cards. With setButtons false the buttons
// keep their state, so a rebuild during a search does not switch them on early.
void cTreasurePvpAttackLobby::SetCardList(bool setButtons) {
    m_usable = 0;
    CCZqUILayerEx* layout = getBgLayer();
    if (!layout) return;
    if (CCZqSprite* arrow = layout->getControlAsCCZqSprite("<_scene>Rating_arrow"))
        arrow->setSceneWithName(m_sort == 1 ? "arrowup" : "arrowdown", true);
    CCZqScrollLayerEx* list = layout->getControlAsCCZqScrollLayerEx("<scroll>diceList");
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    if (list && inventory) {
        // The lock lives to the end of this block and so spans both the clearing and the refilling
        // of the list.
        CCZqScrollLock lock(list);
        list->removeAllItems();
        std::vector<int64_t> owned;
        inventory->GetHaveItemList(kCharacterCards, owned, m_sort);
        const int type = cTreasureEnterCheck::GetPVPDifficultToDataType(m_difficulty);
        // Two lists keep resting cards behind the ready ones while each group stays in the order
        // the inventory returned for m_sort.
        std::vector<cRondelItem*> ready, resting;
        for (int64_t uid : owned) {
            cRondelItem* card = inventory->GetItem(uid);
            if (!cTreasureEnterCheck::isListableCard(type, card)) continue;
            (cTreasureEnterCheck::isResting(card, false) ? resting : ready).push_back(card);
        }
        // Counted before the resting cards are appended. Five listed cards of which two rest give
        // 3, just enough for the buttons.
        m_usable = static_cast<int>(ready.size());
        ready.insert(ready.end(), resting.begin(), resting.end());
        for (cRondelItem* card : ready) {
            CCZqUILayerEx* row = CCZqUILayerEx::simpleUI(kFile, "main_attack5");
            if (!row) continue;
            const stRONDEL_ITEM* item = card->GetHaveItem();
            addCardFace(row->getControlAsCCZqLayer("<layer>card"), item->ItemInfoUID, item->gradeType, item->OwnedItemUID);
            show(row, "<scene>defeat_card", cTreasureEnterCheck::isResting(card, false));
            show(row, "<scene>ing_card", false);
            show(row, "<_text>time", false);
            list->addItem(row);
        }
    }
    if (setButtons) {
        enable(layout, "<btn>search", m_usable >= 3);
        enable(layout, "<btn>attack", m_usable >= 3);
    }
}

// Draws the opponent held in m_search, so setSearchInfo has to come first. It writes the name,
// starts the search animation and builds the three cards, then leaves the item icons to a timer.
void cTreasurePvpAttackLobby::SetSearchUserInfo() {
    CCZqUILayerEx* layout = getBgLayer();
    if (!layout) return;
    if (CCZqLayer* search = layout->getControlAsCCZqLayer("<layer>search")) {
        search->removeChildByTag(kSearchAniTag, true);
        if (auto* text = dynamic_cast<CCZqUILayer*>(search->getChildByTag(kSearchTextTag)))
            if (CCZqFont* label = text->getControlAsCCZqFont("<text>search")) {
                // The name is display data: put in place of its mark, never used as a format.
                std::string line = cStringTable::sharedClass()->getText("s7453").c_str();
                STRINGUTIL::replace(line, "##userid##", nickName(m_search.strNickName).c_str());
                label->setText(line.c_str());
            }
        if (CCZqSprite* ani = CCZqSprite::spriteSceneWithFile(kFile, "main_attack4")) {
            ani->playAnimation();
            search->addChild(ani, 0, kSearchAniTag);
        }
    }
    CCZqLayer* holder = layout->getControlAsCCZqLayer("<layer>card1");
    if (!holder) return;
    holder->removeChildByTag(kCardLayoutTag, true);
    CCZqUILayerEx* cards = CCZqUILayerEx::simpleUI(kFile, "main_attack2");
    if (!cards) return;
    for (int c = 1; c <= 3; ++c) {
        // In the packed record the cards start at byte 20, after 8 bytes of id and 12 of piece
        // ids. A local copy avoids working through a reference into it.
        const TreasureItem card = m_search.cards[c - 1];
        addCardFace(cards->getControlAsCCZqLayer(numbered("<_layer>card%d", c).c_str()), card.ItemInfoUID, card.gradeType, 0);
    }
    holder->addChild(cards, 0, kCardLayoutTag);
    // A timer still pending from an earlier opponent is dropped first, so SetItemChance runs once,
    // when the latest card layout reaches its playEnd point.
    unschedule(&cTreasurePvpAttackLobby::onCardLayoutEnd);
    scheduleOnce(&cTreasurePvpAttackLobby::onCardLayoutEnd,
                 CCZqAnimationUILayerEx::getScriptDelay(kFile, "main_attack2", "playEnd", false));
}

void cTreasurePvpAttackLobby::onCardLayoutEnd(float) { SetItemChance(); }

// Ends the wait that began with the search: the buttons come back here, then the item icons appear
// one after another.
void cTreasurePvpAttackLobby::SetItemChance() {
    EnableButton(true);
    const float step = CCZqAnimationUILayerEx::getScriptDelay(kFile, "Eft_card_UI_itemEffect", "playEnd", false);
    int earlier = 0;
    for (int i = 0; i < 3; ++i) {
        if (m_search.pieceUID[i] <= 0) continue;
        // Cards without an item do not take up a turn. With piece ids 7, 0 and 9 and a step of 0.5
        // seconds, the first card shows at once and the third after 0.5, not 1.0.
        const float delay = earlier++ * step;
        if (delay <= 0) {
            ShowItemChance(i);
            continue;
        }
        runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                           engine::CallFunc::create([this, i] { ShowItemChance(i); }), nullptr));
    }
}

// May run from a delayed action, after the cards were cleared or the scene was reset. It therefore
// looks up the layout and the slot afresh and returns when the slot or the chance row is gone.
void cTreasurePvpAttackLobby::ShowItemChance(int index) {
    if (index < 0 || index > 2) return;
    const RondelItemManager* tables = cGlobal::sharedClass()->getRondelItemManager();
    const TREASURE_DEFENCE_CARD_CHANCE* row = tables ? tables->GetTreasureDefenceCardChance(m_search.pieceUID[index]) : nullptr;
    CCZqUILayerEx* layout = getBgLayer();
    CCZqLayer* holder = layout ? layout->getControlAsCCZqLayer("<layer>card1") : nullptr;
    auto* cards = holder ? dynamic_cast<CCZqUILayer*>(holder->getChildByTag(kCardLayoutTag)) : nullptr;
    CCZqLayer* slot = cards ? cards->getControlAsCCZqLayer(numbered("<_layer>card%d", index + 1).c_str()) : nullptr;
    if (!row || !slot) return;
    // The table row is const and SetItemChanceIcon gets a plain pointer, so it works on a copy and
    // the shared table stays out of reach.
    TREASURE_DEFENCE_CARD_CHANCE chance = *row;
    CCZqUILayerEx* item = CCZqUILayerEx::simpleUI(kFile, "Eft_card_UI_item");
    if (item) {
        slot->removeChildByTag(kItemLayoutTag, true);
        slot->addChild(item, 0, kItemLayoutTag);
        if (CCZqSprite* icon = item->getControlAsCCZqSprite("<scene>item")) cUtil::SetItemChanceIcon(icon, &chance);
        using Handler = void (cTreasurePvpAttackLobby::*)(engine::Node*, void*);
        static constexpr Handler kHandlers[3] = {&cTreasurePvpAttackLobby::OnCommandItemChance1,
                                                 &cTreasurePvpAttackLobby::OnCommandItemChance2,
                                                 &cTreasurePvpAttackLobby::OnCommandItemChance3};
        item->setCommandTarget(this, kHandlers[index]);
    }
    if (CCZqSprite* loop = CCZqSprite::spriteSceneWithFile(kFile, "Eft_card")) {
        loop->aniSetPlayLoop(true);
        loop->playAnimation();
        slot->addChild(loop);
    }
    // The flash is a child of the layout, not of the slot, so clearing the cards does not take it
    // away. Its own tag, 1004 to 1006 by card, lets it be replaced here and removed by
    // RemoveItemChanceEffect.
    layout->removeChildByTag(kChanceEffectTag + index, true);
    if (CCZqSprite* flash = CCZqSprite::spriteSceneWithFile(kFile, "Eft_card_UI_itemEffect")) {
        // Converts the slot's origin through world space into the layout's space, then moves it
        // half a slot to the right so that the flash is centred across the card.
        engine::Vec2 at = layout->convertToNodeSpace(slot->convertToWorldSpace(engine::Vec2::ZERO));
        at.x += slot->getContentSize().width / 2;
        flash->setPosition(at);
        flash->aniSetPlayLoop(false);
        flash->playAnimation();
        layout->addChild(flash, 1, kChanceEffectTag + index);
    }
    cGlobal* global = cGlobal::sharedClass();
    cInventory* inventory = global->getInventory();
    cEventInfo* event = inventory ? inventory->GetEventInfoByKind(kPuzzleEventKind) : nullptr;
    // The mark needs all three: an item of the piece currency, an event that is valid now, and its
    // record, which the rate below is read from.
    if (chance.currencyType == CURRENCY_NEW_PIECE && global->checkValidEvent(kPuzzleEventKind) && event) {
        CCZqUILayerEx* mark = CCZqUILayerEx::simpleUI(kFile, "Eft_card_UI_Event");
        CCZqLayer* area = mark ? mark->getControlAsCCZqLayer("<layer>puzzle_area") : nullptr;
        if (mark && area) {
            if (CCZqUILayerEx* puzzle = CCZqUILayerEx::simpleUI(kFile, "Event_puzzle")) {
                if (CCZqFont* label = puzzle->getControlAsCCZqFont("<text>puzzle_text")) {
                    // The layout's own text is a content format: used only with exactly one number.
                    const std::string format = label->getText().c_str();
                    std::string text;
                    // The option is a bonus in percent on top of 100, so 50 becomes a factor of
                    // 1.5.
                    const double rate = (event->GetEventInfo()->CONDITION_OPTION[0] + 100) / 100.0;
                    if (SafeFormat::format(text, format.c_str(), "f", rate)) label->setText(text.c_str());
                }
                area->addChild(puzzle);
            }
            slot->removeChildByTag(kEventMarkTag, true);
            // Order 2 puts the mark above the item icon and the chance popup, both at 0 in the
            // same slot.
            slot->addChild(mark, 2, kEventMarkTag);
        }
    }
}

// The command callback carries no card index, so three thin handlers each pass their own number
// here.
void cTreasurePvpAttackLobby::onItemChance(int index, void* command) {
    if (!isCommand(command, "<btn>itemchance")) return;
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    ShowItemChanceInfoPopup(index);
}
void cTreasurePvpAttackLobby::OnCommandItemChance1(engine::Node*, void* command) { onItemChance(0, command); }
void cTreasurePvpAttackLobby::OnCommandItemChance2(engine::Node*, void* command) { onItemChance(1, command); }
void cTreasurePvpAttackLobby::OnCommandItemChance3(engine::Node*, void* command) { onItemChance(2, command); }

void cTreasurePvpAttackLobby::ShowItemChanceInfoPopup(int index) {
    if (index < 0 || index > 2) return;
    CCZqUILayerEx* layout = getBgLayer();
    CCZqLayer* holder = layout ? layout->getControlAsCCZqLayer("<layer>card1") : nullptr;
    auto* cards = holder ? dynamic_cast<CCZqUILayer*>(holder->getChildByTag(kCardLayoutTag)) : nullptr;
    if (!cards) return;
    // Clears the popup from all three slots, not just the tapped one, so at most one is open at a
    // time.
    for (int c = 1; c <= 3; ++c)
        if (CCZqLayer* slot = cards->getControlAsCCZqLayer(numbered("<_layer>card%d", c).c_str()))
            slot->removeChildByTag(kChancePopupTag, true);
    CCZqLayer* slot = cards->getControlAsCCZqLayer(numbered("<_layer>card%d", index + 1).c_str());
    const RondelItemManager* tables = cGlobal::sharedClass()->getRondelItemManager();
    const TREASURE_DEFENCE_CARD_CHANCE* row = tables ? tables->GetTreasureDefenceCardChance(m_search.pieceUID[index]) : nullptr;
    if (!slot) return;
    ItemChanceInfoPopup* popup = ItemChanceInfoPopup::node();
    if (!popup->InitPopup(index, row)) return;
    slot->addChild(popup, 0, kChancePopupTag);
    // The mark is drawn above the popup and would cover it, so it is hidden while the popup takes
    // the slot.
    if (engine::Node* mark = slot->getChildByTag(kEventMarkTag)) mark->setVisible(false);
}

void cTreasurePvpAttackLobby::RemoveItemChanceEffect() {
    if (CCZqUILayerEx* layout = getBgLayer())
        for (int i = 0; i < 3; ++i) layout->removeChildByTag(kChanceEffectTag + i, true);
}

// Empties the card area but keeps m_search; ClearSearchCard is the one that also forgets the
// opponent. The flashes are removed separately because they do not hang under the card holder.
void cTreasurePvpAttackLobby::ResetSearchUserCard() {
    RemoveItemChanceEffect();
    CCZqUILayerEx* layout = getBgLayer();
    if (CCZqLayer* holder = layout ? layout->getControlAsCCZqLayer("<layer>card1") : nullptr) holder->removeAllChildren();
}

void cTreasurePvpAttackLobby::ClearSearchCard() {
    ResetSearchUserCard();
    m_search = TreasureDefUserSearchInfo{};
}

// Shows how many attacks were played and a win or lose mark for each. Both marks of a number are
// hidden first, so results of an earlier day do not linger.
void cTreasurePvpAttackLobby::UpdateTodayPlayState() {
    CCZqUILayerEx* layout = getBgLayer();
    if (!layout) return;
    const TreasureAttUser& att = attacker();
    const int played = att.pvpDayCount;
    if (CCZqSprite* count = layout->getControlAsCCZqSprite("<scene>stagenum"))
        count->setSceneWithName(numbered("stagenum_%d", played).c_str(), true);
    const std::string digits = att.pvpConWinCount > 0 ? std::to_string(att.pvpConWinCount) : "";
    for (int i = 1; i <= m_dayLimit; ++i) {
        show(layout, numbered("<scene>win%d", i), false);
        show(layout, numbered("<scene>lose%d", i), false);
        if (i > played || i > static_cast<int>(digits.size())) continue;
        // The results are the decimal digits of one number with the first attack in the last
        // place. For 112 after three attacks, mark 1 reads the 2 and shows a win, while marks 2
        // and 3 read a 1 and show a loss.
        const bool won = digits[digits.size() - i] - '0' == kConWinWin;
        show(layout, numbered(won ? "<scene>win%d" : "<scene>lose%d", i), true);
    }
}

// The title scene has one layer per difficulty and only today's is left visible: difficulty 2
// shows layer 1 and hides 0 and 2. With no choice made yet, all three are hidden.
void cTreasurePvpAttackLobby::updateTitle() {
    CCZqUILayer* bg = getBG();
    CCZqSprite* title = bg ? bg->getControlAsCCZqSprite("<scene>Title") : nullptr;
    const int scene = title ? title->getSceneNo("title_Treasure2") : -1;
    if (scene < 0) return;
    const int today = attacker().pvpTodayDifficulty;
    for (int i = 0; i < 3; ++i)
        if (XOVERRIDELAYERINFO* info = title->getOverrideLayerInfo(scene, i)) info->bHidden = today == i + 1 ? 0 : 1;
}

void cTreasurePvpAttackLobby::OnCommand(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    cSceneManager* scenes = cSceneManager::sharedClass();
    if (isCommand(command, "<btn>lobbyBack")) {
        if (auto* select = dynamic_cast<cTreasureSelectScene*>(scenes->GetSceneBase(SCENE_TREASURE_SELECT)))
            select->setTab(cTreasureSelectScene::TAB_PVP);
        cGlobal::sharedClass()->PrevScene(SCENE_TREASURE_SELECT, 0);
    } else if (isCommand(command, "<btn>Rating")) {
        m_sort = m_sort == 0 ? 1 : 0;
        SetCardList(false);
    } else if (isCommand(command, "<btn>attack")) {
        // The dice choice opens only once an opponent is shown; the flag is set by RecvSearch or
        // by restoring a stored one.
        if (m_isSearched) cTreasureItemSelectPopup::Show(m_difficulty);
    } else if (isCommand(command, "<btn>search")) {
        cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
        // Too little gold leads to the shop popup and the cards on screen stay. Without a player
        // record the comparison is skipped and the search is sent.
        if (me && me->GetHaveCurrency(CURRENCY_GOLD) < SearchPrice()) {
            cGotoShopPopUp* shop = cGotoShopPopUp::node();
            if (!shop) return;
            shop->InitGotoShopPopUp(CURRENCY_GOLD);
            cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(shop, cSceneManager::kGotoShopTag, true);
            return;
        }
        ResetSearchUserCard();
        cNet::sharedClass()->SendCS_TREASURE_USER_SEARCH(m_difficulty);
        // Blocks a second search until this one is answered. SetItemChance lifts the block after
        // the cards appear, or RecvResult does on a refusal.
        EnableButton(false);
    }
}

void cTreasurePvpAttackLobby::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event*) {
    if (key != engine::EventKeyboard::KeyCode::KEY_BACK || !cSceneManager::sharedClass()->GetKeyBackEnable()) return;
    // Sends the back button's own command, so the key leaves the scene by the same path as a tap.
    if (CCZqUILayer* bg = getBG()) bg->sendCommand("<btn>lobbyBack");
}

// Clears the sort, the searched flag and the opponent, so the next visit starts from the account
// record and not from leftovers here.
void cTreasurePvpAttackLobby::OnEndScene() {
    m_sort = 0;
    m_isSearched = false;
    m_counter = 0;
    RemoveItemChanceEffect();
    ClearSearchCard();
}

void cTreasurePvpAttackLobby::OnReceive(int id, char* body, int length) {
    using Handler = void (cTreasurePvpAttackLobby::*)(char*, int);
    // Each entry's number equals the bytes its handler copies from the body, so it has to change
    // together with the record the handler reads. A message without an admitted route is dropped.
    static constexpr netroute::Route<Handler> kRoutes[] = {
        {netid::SC_RESULT, 4, &cTreasurePvpAttackLobby::RecvResult},
        {netid::SC_TREASURE_ATTACK_READY, static_cast<int>(sizeof(TreasureAttackReadyInfo) + sizeof(ACTIVE_SKILL_INFO)),
         &cTreasurePvpAttackLobby::RecvAttackReady},
        {netid::SC_TREASURE_USER_SEARCH, static_cast<int>(sizeof(TreasureDefUserSearchInfo)) + 4,
         &cTreasurePvpAttackLobby::RecvSearch},
    };
    if (auto* route = netroute::Admit(kRoutes, "cTreasurePvpAttackLobby", id, body, length))
        (this->*route->handler)(body, length);
}

// The body is the 136-byte record followed by a 4-byte search count. The answer goes into the
// account record, for later visits, and into m_search, for the drawing below.
void cTreasurePvpAttackLobby::RecvSearch(char* body, int) {
    TreasureDefUserSearchInfo found;
    std::memcpy(&found, body, sizeof found);
    int32_t searches = 0;
    std::memcpy(&searches, body + sizeof found, sizeof searches);
    // The name arrives padded to 68 bytes without a promise of its end: it is cut there.
    found.strNickName[kNameBytes - 1] = '\0';
    cPopUpManager::sharedClass()->instantPopupCloseByTag(cTreasureDifficultChoicePopup::kTag, true);
    TreasureAttUser& att = attacker();
    std::memcpy(att.pvpSelectTreasureDefInfo.bytes, found.cards, sizeof found.cards);
    std::memcpy(att.pvpSelectPieceUID, found.pieceUID, sizeof found.pieceUID);
    att.pvpSelectUserUID = found.defUserUID;
    // Zeroing the field first removes the tail of a longer earlier name, as only the bytes of the
    // new name are copied.
    std::memset(att.pvpSelectStrNickName, 0, sizeof att.pvpSelectStrNickName);
    std::memcpy(att.pvpSelectStrNickName, found.strNickName, strnlen(found.strNickName, kNameBytes));
    att.pvpSearchCount = searches;
    // Has to come before showSearchPrice, which works out the next price from this count.
    cTreasureExternInfo::sharedClass()->setTreasureUserSearchGold(searches);
    showSearchPrice();
    // Marks the day's difficulty as chosen, so later entries skip the choice popup. updateTitle
    // below reads the same field.
    att.pvpTodayDifficulty = m_difficulty;
    setSearchInfo(found);
    SetSearchUserInfo();
    m_isSearched = true;
    UpdateTodayPlayState();
    updateTitle();
}

// An answer that arrives after the player has left this scene is ignored, so it cannot pull them
// into a duel.
void cTreasurePvpAttackLobby::RecvAttackReady(char* body, int) {
    cSceneManager* scenes = cSceneManager::sharedClass();
    if (scenes->getCurSceneID() != SCENE_TREASUREPVPATTACK) return;
    TreasureAttackReadyInfo ready;
    ACTIVE_SKILL_INFO skill;
    std::memcpy(&ready, body, sizeof ready);
    std::memcpy(&skill, body + sizeof ready, sizeof skill);
    if (auto* duel = dynamic_cast<cTreasureInGameScene*>(scenes->GetSceneBase(SCENE_TREASURE_INGAME))) {
        // The duel scene gets its data before ChangeScene, so everything is in place when it
        // starts.
        duel->setDifficult(m_difficulty);
        duel->setReadyInfo(ready);
        duel->setActiveSkillInfo(skill);
        duel->setSelectDice(m_dice);
        duel->setSelectLuckyItem(m_lucky);
    }
    scenes->ChangeScene(SCENE_TREASURE_INGAME);
}

void cTreasurePvpAttackLobby::RecvResult(char* body, int) {
    if (cSceneManager::sharedClass()->getCurSceneID() != SCENE_TREASUREPVPATTACK) return;
    int32_t code = 0;
    std::memcpy(&code, body, sizeof code);
    // Other result codes leave the buttons as they are.
    if (code == kRefusedSearch || code == kRefusedSearchGold) EnableButton(true);
}
