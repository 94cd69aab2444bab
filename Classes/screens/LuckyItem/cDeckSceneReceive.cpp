// The deck scene's answers and its two tutorials. Deck records are read whole and bounded (the
// name is cut at its field's end); the account model's decks are kept current whichever scene
// is shown, the screen is touched only while the deck scene is current.
#include <cstring>
#include <string>
#include <vector>

#include "wire/CCommMsg.h"
#include "model/Readers/ItemAnswerReaders.h"
#include "wire/MessageRoutes.h"
#include "wire/NetProtocol.h"
#include "client/cNet.h"
#include "ui/CCZqUILayer.h"
#include "screens/Card/cCharacterCardScene.h"
#include "cDeckScene.h"
#include "cDiceLayer.h"
#include "cDiceScene.h"
#include "cLuckyItemInvenScene.h"
#include "cPrivateItemUnEquipNoticePopup.h"
#include "screens/Room/cRoomScene.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cLuaScript.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cLuckyItemManager.h"
#include "model/Account/cPlayer.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "ui/Text/StringUtil.h"
#include "screens/Common/cMessageBox.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cTutorialManager.h"
#include "model/cUtil.h"
#include "engine/Log.h"

namespace {

using Handler = void (cDeckScene::*)(char*, int);
// The two single-record handlers ignore their length parameter and copy a whole stDECK_INFO, so
// their routes have to carry this size.
constexpr int kDeck = static_cast<int>(sizeof(stDECK_INFO));
constexpr int kCount = 2;
constexpr int kClickSound = 7;
constexpr int kSkipBoxType = 23;

// A row holds a message id, a length and the handler. The rows with 0 lead to handlers that do not
// read the body, and the two list rows ask only for the count because GetBody judges the rest.
// Insert a new row at its place by id, or the assertion below stops the build.
constexpr netroute::Route<Handler> kRoutes[] = {
    {netid::SC_BUY_RONDEL_ITEM, 0, &cDeckScene::onOwnedItemsChanged},
    {netid::SC_ITEM_REMOVED, 0, &cDeckScene::onOwnedItemsChanged},
    {netid::SC_RONDEL_ITEM_REFRESH, 0, &cDeckScene::onCardRefresh},
    {netid::SC_TUTORIAL_CLEAR, 4, &cDeckScene::onTutorialClear},
    {netid::CSC_BUY_SKILL_BOX, 0, &cDeckScene::onOwnedItemsChanged},
    {netid::SC_SELL_SKILL_ITEM, 0, &cDeckScene::onOwnedItemsChanged},
    {netid::SC_UPDATE_DECK, kDeck, &cDeckScene::onUpdateDeck},
    {netid::SC_DECK_LIST, kCount, &cDeckScene::onDeckList},
    {netid::SC_UPDATE_DECK_NAME, kDeck, &cDeckScene::onUpdateDeckName},
    {netid::SC_ADD_DECK_SLOT_INFO, kCount, &cDeckScene::onAddDeckSlot},
};
static_assert(netroute::Sorted(kRoutes), "routes sorted by id");

cInventory* inventory() { return cGlobal::sharedClass()->getInventory(); }

// A copy of a record with its name ended inside the field.
stDECK_INFO bounded(const void* at) {
    stDECK_INFO d;
    // The source is a plain byte pointer, so the record is copied rather than cast. Nothing here
    // knows the body's length; the caller must be sure that a whole record is there.
    std::memcpy(&d, at, sizeof(d));
    // A name that fills the field loses its last character. The name is used as a C string later
    // and needs this end.
    d.DeckName[sizeof(d.DeckName) - 1] = '\0';
    return d;
}

// The stored deck of the real map (not the editable copy), or null.
cDeckInfo* stored(int type, int number) {
    cInventory* inv = inventory();
    // Type and number come straight from a message, so any type outside the two deck maps is
    // answered with null before a map is chosen.
    if (!inv || type < EDECK_NORMAL || type > EDECK_DUAL) return nullptr;
    cInventory::DeckMap* map = inv->getDeckList(type, false);
    auto it = map ? map->find(number) : cInventory::DeckMap::iterator();
    // The map is tested first, so the default iterator made for a missing map is never compared.
    return map && it != map->end() ? it->second : nullptr;
}

// Every record of a deck list, each name ended inside its field; false (logged) for a list that
// cannot be read whole.
template <class List>
bool readDecks(char* body, int length, std::vector<stDECK_INFO>& out) {
    List list;
    if (!list.GetBody(body, length)) {
        engine::log("deck scene: deck list %d of %d bytes cannot be read whole", static_cast<int>(List::ID), length);
        return false;
    }
    for (int i = 0; i < list.GetCount(); ++i) {
        stDECK_INFO d;
        // A failure here can leave earlier records in the output, so callers must drop the vector
        // when the result is false.
        if (!list.GetAt(i, &d)) return false;
        d.DeckName[sizeof(d.DeckName) - 1] = '\0';
        out.push_back(d);
    }
    return true;
}

// Asks whether the manager exists before fetching it; null therefore stands for both no manager
// and no running script.
cLuaScript* runningScript() {
    return CScriptMgr::hasSharedClass() ? CScriptMgr::sharedClass()->getRunningScript() : nullptr;
}

}  // namespace

// Admit yields the matching row or null, and without a row the message ends here. The handler is a
// member pointer, so it runs on this scene with the same body and length.
void cDeckScene::OnReceive(int id, char* body, int length) {
    if (const auto* route = netroute::Admit(kRoutes, "deck scene", id, body, length)) (this->*route->handler)(body, length);
}

void cDeckScene::onDeckList(char* body, int length) {
    std::vector<stDECK_INFO> decks;
    cInventory* inv = inventory();
    // The whole list is read into a local vector before the inventory is touched. A list that
    // cannot be read thus leaves the present decks in place instead of an emptied inventory.
    if (!inv || !readDecks<CSC_DECK_LIST>(body, length, decks)) return;
    inv->clearDeckInfoList();
    for (const stDECK_INFO& d : decks) inv->addDeckInfo(d);
    refreshDeck();
    refreshList(false);
}

void cDeckScene::onUpdateDeck(char* body, int) {
    const stDECK_INFO d = bounded(body);
    cDeckInfo* deck = stored(d.DeckType, d.DeckNum);
    if (!deck) return;
    cLuckyItemManager* lucky = cLuckyItemManager::sharedClass();
    // The private skill's state must be taken before setDeckInfo overwrites the record, since the
    // notice below depends on the change. Inactive before and active after shows it; active both
    // times does not.
    const bool activeBefore = lucky->getIsActivePrivateSkill(deck);
    deck->setDeckInfo(d);
    const bool activeAfter = lucky->getIsActivePrivateSkill(deck);
    updateDeckInfo(d.DeckType, d.DeckNum);
    cSceneManager* scenes = cSceneManager::sharedClass();
    if (getCurrent() == this) {
        // The running script hears of the update after the model and the view have it, so its
        // function can rely on the new deck.
        if (tutorialRuns())
            if (cLuaScript* script = runningScript()) script->CallFn("RecvUpdateDeck", 0);
        if (!activeBefore && activeAfter) cPrivateItemUnEquipNoticePopup::showForCard(d.OwnedCardUID, kPrivateNoticeTag);
    }
    // The other scenes show equipment too and are refreshed by scene id. The cast guards against a
    // current scene whose class does not fit the id, in which case nothing is refreshed.
    switch (scenes->getCurSceneID()) {
    case SCENE_INVENTORY:
        if (auto* cards = dynamic_cast<cCharacterCardScene*>(scenes->getCurScene())) cards->SortCardList();
        break;
    case SCENE_INVENTORYDICE:
        if (auto* dice = dynamic_cast<cDiceScene*>(scenes->getCurScene()))
            if (cDiceLayer* layer = dice->getDiceLayer()) layer->UpdateDiceInfo(false, false);
        break;
    case SCENE_LUCKYITEM:
        if (auto* items = dynamic_cast<cLuckyItemInvenScene*>(scenes->getCurScene())) items->UpdateSkillItemList();
        break;
    case SCENE_ROOM:
        if (auto* room = dynamic_cast<cRoomScene*>(scenes->getCurScene())) room->UpdatePlayerInfo();
        break;
    default:
        break;
    }
}

void cDeckScene::onUpdateDeckName(char* body, int) {
    const stDECK_INFO d = bounded(body);
    cDeckInfo* deck = stored(d.DeckType, d.DeckNum);
    if (!deck) return;
    // The answer carries a full record, so this replaces everything stored for the deck and not
    // just its name.
    deck->setDeckInfo(d);
    updateDeckInfo(d.DeckType, d.DeckNum);
    // The text is taken into a string of its own because ReplaceAll changes it in place.
    std::string text = cStringTable::sharedClass()->getText("v67_1162").c_str();
    ReplaceAll(text, "##deckname##", d.DeckName);
    cUtil::ShowGuideNotice(text.c_str(), true, true);
}

void cDeckScene::onAddDeckSlot(char* body, int length) {
    std::vector<stDECK_INFO> decks;
    cInventory* inv = inventory();
    if (!inv || !readDecks<CSC_ADD_DECK_SLOT_INFO>(body, length, decks)) return;
    int type = 0;
    int number = 0;
    for (const stDECK_INFO& d : decks) {
        // A record for a deck that is already stored ends the handler, so no unlock message is
        // sent for it.
        if (stored(d.DeckType, d.DeckNum)) return;
        inv->addDeckInfo(d);
        // Each pass overwrites these two, so the message below names the last record added: after
        // decks 11 and 12 it carries 12.
        type = d.DeckType;
        number = d.DeckNum;
    }
    DeckMessageParam unlock(type, number);
    processDeckMessage(DECK_MESSAGE_UNLOCK_SLOT, &unlock);
}

void cDeckScene::onTutorialClear(char* body, int) {
    if (getCurrent() != this) return;
    int32_t id;
    // The route's length of 4 covers this copy, which also avoids reading an int from an unaligned
    // address.
    std::memcpy(&id, body, sizeof(id));
    cTutorialManager::sharedClass()->insertClearTutorial(id);
}

void cDeckScene::onCardRefresh(char*, int) {
    if (getCurrent() != this) return;
    refreshDeck();
    refreshList(false);
}

void cDeckScene::onOwnedItemsChanged(char*, int) {
    // The rebuild is scheduled under its own tag instead of being done inside the message handler.
    // The body is not read, so the four message ids that lead here are treated alike.
    if (getCurrent() == this) schedule(kListRebuildActionTag, &cDeckScene::delayedListRebuild);
}

// ---- tutorials ----

void cDeckScene::checkPlayTutorial(DeckViewModeInfo& view) {
    const char* script = nullptr;
    int tutorial = 0;
    if (view.deckType == EDECK_NORMAL) {
        script = kSingleTutorialScript;
        tutorial = TUTORIAL_SINGLE_DECK;
    } else if (view.deckType == EDECK_DUAL) {
        script = kDualTutorialScript;
        tutorial = TUTORIAL_DUAL_DECK;
    } else {
        return;
    }
    // A cleared tutorial returns before the view is changed, so the requested view opens as asked.
    if (cTutorialManager::sharedClass()->GetTutorialClear(tutorial)) return;
    CScriptMgr* scripts = CScriptMgr::sharedClass();
    // The layer of an earlier script is released before the next script is loaded, and its node
    // under the script tag is removed further down.
    if (g_pScriptSystem) g_pScriptSystem->ReleaseOutGameLayer();
    if (!scripts->LoadScript(script)) return;
    // The view is the caller's own object, so this forces what is opened next. It is set only
    // after the script has loaded; a failed load leaves the request untouched.
    view.viewMode = 0;
    scripts->SetUseOutGameScript(true);
    removeChildByTag(kScriptLayerTag, true);
    if (engine::Node* layer = g_pScriptSystem ? g_pScriptSystem->getOutGameScriptLayer() : nullptr)
        addChild(layer, kScriptLayerZ, kScriptLayerTag);
    // Load is called once the script's layer hangs in the scene, so the script starts with its
    // layer in place.
    if (cLuaScript* running = scripts->getRunningScript()) running->CallFn("Load", tutorial);
    if (CCZqUILayer* skip = CCZqUILayer::simpleUI("spr/GameTutoIris.zqspr", "tutorial_skip")) {
        skip->setCommandTarget(this, &cDeckScene::OnCommandSkipDualDeckTutorial);
        // As a child of the script layer the skip button goes away with it. Without that layer it
        // hangs on the scene at the same height.
        if (engine::Node* layer = getChildByTag(kScriptLayerTag)) layer->addChild(skip);
        else addChild(skip, kScriptLayerZ);
    }
    if (tutorial == TUTORIAL_DUAL_DECK) prepareDualTutorial();
}

// Asks the server to empty the main dual deck's left half, and to take from the right half only
// what the player has equipped now. Nothing changes here; the stored decks follow with the
// server's deck answers.
void cDeckScene::prepareDualTutorial() {
    cInventory* inv = inventory();
    cNet* net = cNet::sharedClass();
    if (!inv || !net) return;
    cDeckInfo* left = stored(EDECK_DUAL, 11);
    cDeckInfo* right = stored(EDECK_DUAL, 12);
    // Decks 11 and 12 are the two halves of one dual deck. It is chosen as main only when both are
    // stored and the left is not main yet.
    if (left && right && left->GetDeckInfo()->MainDeck == 0) net->SendCS_SELECT_MAIN_DECK(EDECK_DUAL, 11);
    cDeckInfo* mainLeft = nullptr;
    cDeckInfo* mainRight = nullptr;
    if (!inv->getMainDualDeckInfo(&mainLeft, &mainRight)) return;
    const stDECK_INFO l = *mainLeft->GetDeckInfo();
    if (l.OwnedCardUID > 0) net->SendCS_DECK_EQUIP(l.DeckType, l.DeckNum, EDECKQUIP_CARD, 0);
    if (l.OwnedDiceUID > 0) net->SendCS_DECK_EQUIP(l.DeckType, l.DeckNum, EDECKQUIP_DICE, 0);
    // Slot i is asked for as EDECKQUIP_SKILL_1 + i, so the four skill constants must stay
    // consecutive and in the order of the array.
    for (int i = 0; i < 4; ++i)
        if (l.OwnedSkillUID[i] > 0) net->SendCS_DECK_EQUIP(l.DeckType, l.DeckNum, EDECKQUIP_SKILL_1 + i, 0);
    const stDECK_INFO r = *mainRight->GetDeckInfo();
    cPlayer* player = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    if (!player) return;
    const int64_t card = cUtil::getEquipCardOwnedItemUID(player);
    const int64_t dice = cUtil::getEquipDiceOwnedUID(player);
    // With the player's card at uid 70, a right half holding 70 is asked to give it up, while one
    // holding 71 keeps its card.
    if (card > 0 && r.OwnedCardUID == card) net->SendCS_DECK_EQUIP(r.DeckType, r.DeckNum, EDECKQUIP_CARD, 0);
    if (dice > 0 && r.OwnedDiceUID == dice) net->SendCS_DECK_EQUIP(r.DeckType, r.DeckNum, EDECKQUIP_DICE, 0);
}

// One callback serves the skip button and the box it opens: skip shows the question, ok carries it
// out and cancel just closes the box.
void cDeckScene::OnCommandSkipDualDeckTutorial(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(static_cast<SE>(kClickSound), false);
    const char* name = static_cast<const char*>(command);
    if (!name) return;
    if (std::strcmp(name, "<btn>skip") == 0) {
        if (cMessageBox* box = cMessageBox::ShowMessageBoxNotAddChild(kSkipBoxType, "v66_1157", nullptr, this,
                                                                      &cDeckScene::OnCommandSkipDualDeckTutorial)) {
            box->setKeyBackClickedSendCommand("<btn>cancel");
            // A second press on skip replaces the open box, so there is one box at most under this
            // tag. It is added one step above the script layer.
            removeChildByTag(kSkipBoxTag, true);
            addChild(box, kScriptLayerZ + 1, kSkipBoxTag);
        }
    } else if (std::strcmp(name, "<btn>ok") == 0) {
        removeChildByTag(kSkipBoxTag, true);
        cDeckInfo* left = nullptr;
        cDeckInfo* right = nullptr;
        cInventory* inv = inventory();
        if (inv && inv->getMainDualDeckInfo(&left, &right))
            if (cNet* net = cNet::sharedClass()) net->SendCS_COPY_EQUIP_TO_DECK(left->GetDeckInfo()->DeckType, left->GetDeckInfo()->DeckNum);
        // The tutorial is told from the current tab, so any deck type other than dual counts as
        // the single deck tutorial.
        if (cLuaScript* script = runningScript()) script->CallFn("Skip", m_curViewMode.deckType == EDECK_DUAL ? TUTORIAL_DUAL_DECK : TUTORIAL_SINGLE_DECK);
    } else if (std::strcmp(name, "<btn>cancel") == 0) {
        removeChildByTag(kSkipBoxTag, true);
    }
}

void cDeckScene::tutorialCommand(DeckMessageParam_TutorialCommand* param) {
    if (!param || !param->node || !param->command || !CScriptMgr::hasSharedClass() || !runningScript()) return;
    // While a script runs, a command on a numbered dual deck passes only for the left half of the
    // main deck: with 11 as main, 12 and 21 are dropped. Commands without a deck number, or of
    // another type, skip this check.
    if (param->deckNum > 0 && param->deckType == EDECK_DUAL) {
        cDeckInfo* deck = stored(param->deckType, param->deckNum);
        if (!deck || deck->GetDeckInfo()->MainDeck == 0 || !isDeckLeftHalf(param->deckNum)) return;
    }
    CScriptMgr::sharedClass()->OnCommand(param->node, param->command, static_cast<int>(std::strlen(param->command)));
}
