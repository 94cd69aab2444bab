// The dice scene: its top bar and tab bar, the dice layer under them, the scene commands, the
// purchase entry and the two answers (an enchanted dice's record, a sold dice's uid).
#include "cDiceScene.h"

#include <cstring>
#include <string>

#include "client/cNet.h"
#include "wire/MessageRoutes.h"
#include "wire/NetProtocol.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayerEx.h"
#include "screens/Encyclopedia/cDiceDictionaryInfo.h"
#include "screens/Lobby/cLobbyScene.h"
#include "cDiceLayer.h"
#include "screens/Shop/cShopPopUp.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/AccountRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cPlayer.h"
#include "model/CNewSignManager.h"
#include "model/Data/ItemRecords.h"
#include "ui/Text/SafeFormat.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cTutorialManager.h"
#include "model/cUtil.h"
#include "engine/Scene.h"
#include "ui/Text/UiText.h"
#include "ui/LayoutControls.h"

namespace {

using Handler = void (cDiceScene::*)(char*, int);
constexpr int kDiceItemType = 3;
constexpr int kClickSound = 7, kEventNoticeKind = 6;

// Each row ties a message id to the size of its body and its handler. The handlers ignore the
// length argument and copy a fixed number of bytes, so a row's size must match what its handler
// copies: sizeof(stRONDEL_ITEM) for the refresh, 8 for the int64_t uid of a sold dice.
constexpr netroute::Route<Handler> kRoutes[] = {
    {netid::SC_RONDEL_ITEM_REFRESH, static_cast<int>(sizeof(stRONDEL_ITEM)), &cDiceScene::onDiceRefresh},
    {netid::SC_RESELL_DICE, 8, &cDiceScene::onDiceSold},
};
// Stops the build when a new row is put in out of id order.
static_assert(netroute::Sorted(kRoutes), "routes sorted by id");

// May return null, so each user tests the result before calling into it.
cInventory* inventory() { return cGlobal::sharedClass()->getInventory(); }
using uitext::text;
// Turns a record's name key into display text. The key is a fixed-size array that may lack a
// terminator, hence the bounded strnlen; a null record gives an empty name.
std::string nameOf(const _ITEM_INFO* row) {
    return row ? text(std::string(row->itemNameIndex, strnlen(row->itemNameIndex, sizeof(row->itemNameIndex))).c_str()) : std::string();
}
using uilayout::show;
using uilayout::enable;
bool is(const char* command, const char* name) { return command && std::strcmp(command, name) == 0; }

}  // namespace

engine::Scene* cDiceScene::scene() { return createScene<cDiceScene>(SCENE_INVENTORYDICE); }

cDiceScene* cDiceScene::node() {
    auto* layer = new cDiceScene;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

// The layer is looked up by tag on every call instead of being kept in a field. It is null until
// OnInit has added it, and callers skip their layer work in that case.
cDiceLayer* cDiceScene::getDiceLayer() const { return dynamic_cast<cDiceLayer*>(getChildByTag(kDiceLayerTag)); }

cDiceSceneList* cDiceScene::getDiceListLayer() const {
    cDiceLayer* layer = getDiceLayer();
    return layer ? layer->getDiceListLayer() : nullptr;
}

// The two equip fields are read again before the layer is told, so the getters already give the
// new dice while the layer updates.
void cDiceScene::UpdateEquipDice(bool effect, bool flag) {
    cPlayer* player = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    m_equipDiceItemInfoUID = cUtil::getEquipDiceItemInfoUID(player);
    m_equipDiceEnchantNum = cUtil::getEquipDiceEnchantNum(player);
    if (cDiceLayer* layer = getDiceLayer()) layer->UpdateEquipDice(effect, flag);
}

void cDiceScene::ShowPopUp(int kind, const _ITEM_INFO* item) {
    cPopUpManager* popups = cPopUpManager::sharedClass();
    int tag = kShopPopupTag;
    if (kind == 7 || kind == 9) {
        // Kinds 7 and 9 replace the shop popup: the one under 265 is removed first, even if the
        // new popup then fails to initialise.
        popups->removeInstantPopupByTag(kShopPopupTag);
        tag = kShopNoticeTag;
    }
    cShopPopUp* popup = cShopPopUp::node();
    if (popup && popup->InitShopPopUp(false, cSceneManager::sharedClass()->getCurScene(), kind, item, false, false))
        popups->instantPopupCurSceneAddChild(popup, tag, true);
    // The selection follows the item even when no popup could be shown. A null item leaves the
    // previous selection in place.
    if (item) cGlobal::sharedClass()->setSelectItemInfoUID(item->itemInfoUID);
}

// Refreshes the list for m_tab, so callers that switch tabs must set m_tab first. The social-point
// part below runs on every refresh until getIsSPointItemChange() reports true; nothing here sets
// that state.
void cDiceScene::UpdateDiceScene(bool flag) {
    if (cDiceLayer* layer = getDiceLayer()) layer->UpdateInventoryDice(m_tab, flag);
    cGlobal* g = cGlobal::sharedClass();
    if (!g->CheckSPointEvent(11) || g->getIsSPointItemChange()) return;
    if (cNet* net = cNet::sharedClass()) net->SendCS_CHAGE_ITEMMODIFYINFO();
    // The cast gives null when the lobby scene does not exist, and then there is no pending notice
    // to clear.
    if (auto* lobby = dynamic_cast<cLobbyScene*>(cSceneManager::sharedClass()->GetSceneBase(SCENE_LOBBY))) lobby->setWillShowSPointTag(0);
}

// The resale box is taken down before reconnecting, and OnReconnectAfterProcess then refreshes the
// list from the inventory, so no question about a dice from the old list stays on screen.
void cDiceScene::OnReconnectBeforeProcess() { cPopUpManager::sharedClass()->removeInstantPopupByTag(cDiceLayer::kResaleBoxTag); }

void cDiceScene::OnReconnectAfterProcess() { UpdateDiceScene(false); }

// ---- the screen ----

bool cDiceScene::OnInit() {
    // A second call must not build again, as it would add another tab bar and another dice layer
    // under tags that are looked up as unique.
    if (m_built) return true;
    m_built = true;
    // The base UI comes first because getBG() is used further down to hide its back button.
    BuildBaseUI("card_bg2", "myInforBg", this, &cDiceScene::OnCommand);
    if (CCZqUILayerEx* tabs = CCZqUILayerEx::simpleUI("spr/lobby_bg.zqspr", "tab_dice")) {
        tabs->setCommandTarget(this, &cDiceScene::OnCommand);
        show(tabs, "<btn>vipDice", false);
        enable(tabs, "<btn>Dice", false);
        addChild(tabs, 1, kTabBarTag);
    }
    // The back button stays hidden while the scene is being built; OnStartScene shows it.
    show(getBG(), "<btn>lobbyBack", false);
    // Has to follow the addChild of the tab bar, because the mark is found through the bar's tag
    // and the call does nothing without it.
    UpdateVipNewMark();
    if (cDiceLayer* layer = cDiceLayer::create()) addChild(layer, 1, kDiceLayerTag);
    return true;
}

void cDiceScene::OnStartScene() {
    CCZqUILayer* bg = getBG();
    show(bg, "<btn>lobbyBack", true);
    show(bg, "<btn>guide", true);
    show(bg, "<btn>card_guide", false);
    show(bg, "<btn>luckyitem_guide", false);
    cGlobal* g = cGlobal::sharedClass();
    // A tab requested from elsewhere is used once and then reset to 0, so the next start keeps the
    // current tab. As 0 means "no request", a stored 1 opens tab 1, but 0 cannot ask for the
    // normal tab.
    if (const int tab = g->getDiceInvenGotoState(); tab != 0) {
        m_tab = tab;
        g->setDiceInvenGotoState(0);
    }
    // Runs after the requested tab is stored, since both the list and the tab bar are drawn from
    // m_tab.
    UpdateDiceScene(false);
    UpdateTabButtons();
    ShowTimeOutBox();
    CheckTutorialPlay();
    // UpdateTabButtons has just disabled "<btn>Dice", so enabling it must come after that call or
    // it would be undone. The button stays enabled until the next UpdateTabButtons on the normal
    // tab.
    auto* tabs = dynamic_cast<CCZqUILayer*>(getChildByTag(kTabBarTag));
    show(tabs, "<btn>Dice", true);
    enable(tabs, "<btn>Dice", true);
}

void cDiceScene::ShowTimeOutBox() { cGlobal::sharedClass()->getEventDataDisplay(this, kEventNoticeKind); }

bool cDiceScene::CheckTutorialPlay() {
    cTutorialManager* tutorials = cTutorialManager::sharedClass();
    if (tutorials->GetTutorialClear(TUTORIAL_DICE)) return false;
    tutorials->playTutorial(TUTORIAL_DICE, false, false);
    return true;
}

// The back key sends the button's own command through OnCommand, so it also plays the click sound
// and is handed to the script while the dice tutorial runs. The const_cast only fits the void*
// parameter; the string is not written to.
void cDiceScene::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event*) {
    if (key != engine::EventKeyboard::KeyCode::KEY_BACK || !cSceneManager::sharedClass()->GetKeyBackEnable()) return;
    OnCommand(nullptr, const_cast<char*>("<btn>lobbyBack"));
}

void cDiceScene::UpdateVipNewMark() {
    auto* tabs = dynamic_cast<CCZqUILayer*>(getChildByTag(kTabBarTag));
    CCZqSprite* mark = tabs ? tabs->getControlAsCCZqSprite("<_scene>vipdice") : nullptr;
    if (!mark) return;
    const bool fresh = CNewSignManager::sharedClass()->isNewVipDice(false);
    mark->setVisible(fresh);
    if (fresh) {
        // Looping is switched on before playback starts. The else branch stops the animation as
        // well as hiding the mark, so it does not keep running unseen.
        mark->aniSetPlayLoop(true);
        mark->playAnimation();
    } else {
        mark->stopAnimation();
    }
}

void cDiceScene::UpdateTabButtons() {
    // Only the normal tab has a bar (tag 294); the VIP tab shows none.
    auto* tabs = dynamic_cast<CCZqUILayer*>(getChildByTag(kTabBarTag));
    if (!tabs) return;
    // Visibility is set before the early return, so that leaving the normal tab really hides the
    // bar.
    tabs->setVisible(m_tab == 0);
    if (m_tab != 0) return;
    show(tabs, "<btn>vipDice", false);
    enable(tabs, "<btn>Dice", false);
    enable(tabs, "<btn>vipDice", true);
    UpdateVipNewMark();
}

// The caller chooses which condition counts: scene commands test the current tutorial, layer
// commands test the script system, which may be null. The name must not be null because its length
// is taken here; OnCommand checks that beforehand.
bool cDiceScene::GiveToScript(engine::Node* node, const char* name, bool sceneCommand) {
    const bool script = sceneCommand ? cTutorialManager::sharedClass()->getCurrentTutorial() == TUTORIAL_DICE
                                     : g_pScriptSystem && g_pScriptSystem->getIsOutGameLayer();
    if (!script) return false;
    CScriptMgr::sharedClass()->OnCommand(node, name, static_cast<int>(std::strlen(name)));
    return true;
}

void cDiceScene::OnCommand(engine::Node* node, void* command) {
    const char* name = static_cast<const char*>(command);
    if (!name) return;
    cSoundManager::sharedClass()->PlaySE(static_cast<SE>(kClickSound), false);
    // While the dice tutorial is the current one, every command ends here after its click sound,
    // so none of the branches below runs, not even the exit buttons.
    if (GiveToScript(node, name, true)) return;
    cGlobal* g = cGlobal::sharedClass();
    if (is(name, "<btn>lobbyExit")) {
        // During a room or treasure move the exit goes through PrevScene, as the back button does;
        // otherwise it changes straight to the lobby.
        if (g->getIsRoomMove() || g->getIsTreasureMove()) g->PrevScene(SCENE_LOBBY, 0);
        else cSceneManager::sharedClass()->ChangeScene(SCENE_LOBBY);
    } else if (is(name, "<btn>lobbyBack")) {
        g->PrevScene(SCENE_LOBBY, 0);
    } else if (is(name, "<btn>Dice") || is(name, "<btn>vipDice")) {
        // m_tab is set before the two updates because both read it. "<btn>vipDice" gives 1, which
        // hides the tab bar and lists tab 1.
        m_tab = is(name, "<btn>Dice") ? 0 : 1;
        UpdateTabButtons();
        UpdateDiceScene(false);
    } else if (is(name, "<btn>guide")) {
        cDiceDictionaryInfo* dictionary = cDiceDictionaryInfo::node();
        if (dictionary && dictionary->InitDiceDictionary())
            cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(dictionary, kDictionaryTag, true);
    }
}

// ---- answers ----

void cDiceScene::ShowDiceEnchantNotice(int level, const stRONDEL_ITEM& record) {
    // These three levels must stay the same as those in InitDiceUpgradePopup, which has a text for
    // each of them and leaves its label alone for others.
    if (level == 1 || level == 4 || level == 9) {
        cDiceUpgradePopup* popup = cDiceUpgradePopup::node();
        if (popup && popup->InitDiceUpgradePopup(level, record))
            cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, kUpgradePopupTag, true);
        return;
    }
    std::string body;
    // The notice shows one more than the stored level: a dice enchanted to level 2 is announced as
    // 3. If formatting fails, no notice appears.
    if (SafeFormat::format(body, text("s2103").c_str(), "i", level + 1)) cUtil::ShowGuideNotice(body.c_str(), true, true);
}

// A message for which Admit returns no route is dropped here without reaching a handler.
void cDiceScene::OnReceive(int id, char* body, int length) {
    if (const auto* route = netroute::Admit(kRoutes, "dice scene", id, body, length)) (this->*route->handler)(body, length);
}

void cDiceScene::onDiceRefresh(char* body, int) {
    stRONDEL_ITEM record;
    // The body is a plain byte buffer with no promised alignment, so the record is copied out
    // instead of being read through a cast pointer.
    std::memcpy(&record, body, sizeof(record));
    cInventory* inv = inventory();
    if (!inv) return;
    // The inventory is updated before any of the checks below, so a card, or a dice refreshed
    // while another scene is showing, is still stored even though nothing is announced.
    inv->AddItem(&record, false);
    // A card's refresh comes on the same id: only a dice record is an enchant to announce.
    const _ITEM_INFO* row = inv->GetItemInfo(record.ItemInfoUID);
    const SCENE current = cSceneManager::sharedClass()->getCurSceneID();
    if (!row || row->itemType != kDiceItemType || (current != SCENE_INVENTORYDICE && current != SCENE_DECK)) return;
    // The deck scene gets the enchant notice too, but the equipped dice is redrawn only when the
    // dice scene is the current one.
    if (current == SCENE_INVENTORYDICE) UpdateEquipDice(true, true);
    ShowDiceEnchantNotice(record.EnchantNum, record);
}

void cDiceScene::onDiceSold(char* body, int) {
    int64_t uid = 0;
    std::memcpy(&uid, body, sizeof(uid));
    // The dice is deleted before the refresh, so that the list is not rebuilt with the sold one
    // still in it.
    if (cInventory* inv = inventory()) inv->DelItem(uid);
    UpdateDiceScene(false);
}

// ---- the upgrade popup ----

cDiceUpgradePopup* cDiceUpgradePopup::node() {
    auto* popup = new cDiceUpgradePopup;
    // A failed load deletes the popup here, as autorelease has not yet taken charge of it.
    if (!popup->initWithMultiSceneOfFile("spr/lobby_dice.zqspr", "system_pop", true, kPopupOpenActionType_Default)) {
        delete popup;
        return nullptr;
    }
    popup->setCommandTarget(popup, &cDiceUpgradePopup::OnCommand);
    popup->autorelease();
    return popup;
}

bool cDiceUpgradePopup::InitDiceUpgradePopup(int level, const stRONDEL_ITEM& record) {
    cInventory* inv = inventory();
    const std::string name = nameOf(inv ? inv->GetItemInfo(record.ItemInfoUID) : nullptr);
    // Cleared first so that a level without a text leaves getInfoText() empty. Such a level still
    // returns true, and the caller then shows the popup with the label as laid out.
    m_info.clear();
    // The letters in the format argument give the types of the values that follow, "s" for a
    // string and "i" for an integer, and must match them in number and order: "si" takes the dice
    // name, then 10.
    if (level == 1) SafeFormat::format(m_info, text("s1973").c_str(), "ii", 5, 10);
    else if (level == 4) SafeFormat::format(m_info, text("s1734").c_str(), "si", name.c_str(), 10);
    else if (level == 9) SafeFormat::format(m_info, text("s1749").c_str(), "s", name.c_str());
    else return true;
    if (CCZqFont* font = getControlAsCCZqFont("<text>popInfor")) font->setText(m_info.c_str());
    return true;
}

void cDiceUpgradePopup::OnCommand(engine::Node*, void* command) {
    const char* name = static_cast<const char*>(command);
    // Only the ok button closes the popup; other commands, and a null one, are ignored.
    if (name && std::strcmp(name, "<btn>okBtn") == 0) closePopup(nullptr);
}
