// The item shop's frame and its parts beside the lists: the family ring counter and sort menu,
// the tab marks, the event banner, the button layer's books and probability pages, leaving the
// shop, and what the shop does as it enters and leaves the scene.
#include <algorithm>
#include <cstring>
#include <vector>

#include "ui/CCZqFont.h"
#include "ui/CCZqScrollLayerEx.h"
#include "ui/CCZqUILayerEx.h"
#include "screens/Card/cCharacterCardLuckyItemPopup.h"
#include "screens/Card/cCollectionScene.h"
#include "screens/Family/cFamilyManager.h"
#include "screens/Lobby/cLobbyScene.h"
#include "screens/LuckyItem/cDeckScene.h"
#include "ItemShopSortMenu.h"
#include "cItemShopTabPopup.h"
#include "model/Shop/cShopLimitedSell.h"
#include "screens/Scene/cSceneBase.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cPlayer.h"
#include "model/CNewSignManager.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/GlobalTags.h"
#include "model/Mission/cMissionManager.h"
#include "screens/Common/cMessageBox.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "model/cUtil.h"
#include "engine/ActionInstant.h"
#include "engine/Log.h"

namespace {
constexpr const char* kBgFile = "spr/lobby_bg.zqspr";
constexpr const char* kShopFile = "spr/lobby_shop.zqspr";
constexpr int kFamilyTab = 5;
constexpr int kButtonSound = 7;
constexpr int kBooksPopupTag = tagPOPMGR_instant_cCharacterCardLuckyItemPopup;
constexpr int kOrderPopupRoomMove = 8;
constexpr int kOrderPopupLobbyShop = 44;
// The order is shared with the array in UpdateShopTab, which pairs the two by index. Moving a name
// here without moving its flag there would tie a mark to the wrong tab.
constexpr const char* kTabMarks[] = {"<_scene>pack", "<_scene>goods", "<_scene>Compose",
                                     "<_scene>piece", "<_scene>LimitedSale", "<_scene>family"};

// The click, then the command for the shop; null while the script system's out-game layer takes
// every command.
const char* ownCommand(engine::Node* sender, void* command) {
    // The sound comes before the checks, so a click is heard even when the command is null or goes
    // to the script system.
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    const char* name = static_cast<const char*>(command);
    if (!name) return nullptr;
    if (g_pScriptSystem && g_pScriptSystem->getIsOutGameLayer()) {
        CScriptMgr::sharedClass()->OnCommand(sender, name, name);
        return nullptr;
    }
    return name;
}

bool isRoomLike(SCENE id) {
    return id == SCENE_ROOM || id == SCENE_EASYMODE || id == SCENE_CHAMPION_LEAGUE || id == SCENE_JACKPOT_LEAGUE;
}

// Null when the family list or its scroll control is absent, so callers must test the result.
CCZqScrollLayerEx* familyScroll(engine::Node* shop) {
    auto* list = dynamic_cast<CCZqUILayerEx*>(shop->getChildByTag(tagSHOP_CCZqScrollLayer_SCROLL_H_BG_FAMILY));
    return list ? list->getControlAsCCZqScrollLayerEx("<scroll>scroll_layer") : nullptr;
}

// The rectangle takes the node's position as its origin, in the parent's coordinates, with no
// allowance for anchor or scale. A missing node gives an empty rectangle.
engine::Rect boundsOf(engine::Node* node) {
    return node ? engine::Rect(node->getPosition(), node->getContentSize()) : engine::Rect();
}
}  // namespace

// Returns an autoreleased popup, which the caller must add to a parent or retain. The popup is
// still bare at this point: the frame and the tabs come with initItemShopTabPopup.
cItemShopTabPopup* cItemShopTabPopup::node() {
    auto* popup = new cItemShopTabPopup();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

// The layers must exist before a tab can be chosen, so build runs first. If it fails, no tab is
// selected and the caller gets false.
bool cItemShopTabPopup::initItemShopTabPopup(int mainTab, int subTab) {
    if (!build()) return false;
    UpdateTab(mainTab, subTab);
    return true;
}

bool cItemShopTabPopup::build() {
    cSceneManager* scenes = cSceneManager::sharedClass();
    scenes->closeWebView();
    if (auto* deck = dynamic_cast<cDeckScene*>(scenes->getCurScene())) deck->resetAskRecommUI();
    // Failure leaves before any child, command target or family chat button is set up, so there is
    // nothing to undo here.
    if (!initWithMultiSceneOfFile(kBgFile, "shop_bg1", false, kPopupOpenActionType_FullScreenPopup)) {
        engine::log("cItemShopTabPopup: no frame shop_bg1 in %s", kBgFile);
        return false;
    }
    // A scene popup: the scene counts what lies above it, and opening or closing it refreshes
    // the missions.
    setTypePopupEx(type_CCZqPopupEx_Scene_Popup);
    setCommandTarget(this, &cItemShopTabPopup::OnCommand);
    adjustUINodeToPivot(true);
    // The new marks are found by tag among the children, so the layers have to be made before
    // InitNewSign goes through them.
    createUI();
    InitNewSign();
    if (engine::Node* holder = getControl("<layer>Limited_time")) {
        holder->setVisible(false);
        // The tag check keeps a second timer from being added to the same holder. The holder
        // itself starts hidden, and nothing in build shows it.
        if (!holder->getChildByTag(tagSHOP_ROOT_CCZqUILayerEx_LimitedTime))
            if (CCZqUILayerEx* timer = CCZqUILayerEx::simpleUI(kBgFile, "Limited_time"))
                holder->addChild(timer, 1, tagSHOP_ROOT_CCZqUILayerEx_LimitedTime);
    }
    cFamilyManager::sharedClass()->addFamilyChatBtn(this);
    return true;
}

// The list layers come first because the sort menu below measures the family list. The ring
// counter, the sort menu and the button layer are each looked up by tag before they are made, so a
// repeated call does not double them.
void cItemShopTabPopup::createUI() {
    createListLayers();
    if (!getChildByTag(tagSHOP_CCZqScrollLayer_BG_FAMILY))
        if (CCZqUILayerEx* rings = CCZqUILayerEx::simpleUI(kBgFile, "shop_bg_family")) {
            rings->setVisible(false);
            addChild(rings, 0, tagSHOP_CCZqScrollLayer_BG_FAMILY);
        }
    if (!getChildByTag(ItemShopSortMenu::kTag))
        if (ItemShopSortMenu* menu = ItemShopSortMenu::create()) {
            auto* list = dynamic_cast<CCZqUILayerEx*>(getChildByTag(tagSHOP_CCZqScrollLayer_SCROLL_H_BG_FAMILY));
            engine::Node* closed = list ? list->getControl("<scroll>scroll_layer") : nullptr;
            engine::Node* open = list ? list->getControl("<scroll>scroll_layer_list") : nullptr;
            // The open list control serves here only for its bounds. Its touch is switched off so
            // that it does not take touches meant for the list in use.
            if (auto* openScroll = dynamic_cast<CCZqScrollLayer*>(open)) openScroll->setTouchEnabled(false);
            menu->setCloseRect(boundsOf(closed));
            menu->setOpenRect(boundsOf(open));
            // The three callbacks hold a plain pointer to the shop. The menu is added as the
            // shop's child, so it normally goes away with it; anything that keeps the menu longer
            // must clear them.
            menu->setOpenCallback([this](const engine::Rect& r) { OnSortMenuOpen(r); });
            menu->setCloseCallback([this](const engine::Rect& r) { OnSortMenuClose(r); });
            menu->setSortCallback([this](int order, int kind, int click) { OnSortMenuSortList(order, kind, click); });
            menu->setVisible(false);
            addChild(menu, 1, ItemShopSortMenu::kTag);
        }
    addShopPuzzleLayer();
    if (!getChildByTag(tagSHOP_CCZqUILayerEx_UI_BUTTON))
        if (CCZqUILayerEx* buttons = CCZqUILayerEx::simpleUI(kShopFile, "btn_couponbook")) {
            buttons->setCommandTarget(this, &cItemShopTabPopup::OnCommand);
            if (engine::Node* vip = buttons->getControl("<scene>vipinfobg")) vip->setVisible(false);
            addChild(buttons, 0, tagSHOP_CCZqUILayerEx_UI_BUTTON);
            // Comes after addChild, so the button layer can already be found by its tag, and runs
            // only when that layer has just been made.
            UpdateHiddenShopButton(true);
        }
}

// Turns the untyped command of the UI callback into a name for onCommand and drops a null one.
void cItemShopTabPopup::OnCommand(engine::Node* sender, void* command) {
    const char* name = static_cast<const char*>(command);
    if (name) onCommand(sender, name);
}

// Shows the ring counter and the sort menu on the family tab and hides them on the others. If
// either part or the counter's control is missing, neither changes.
void cItemShopTabPopup::updateFamilyPoint(int mainTab) {
    auto* rings = dynamic_cast<CCZqUILayerEx*>(getChildByTag(tagSHOP_CCZqScrollLayer_BG_FAMILY));
    engine::Node* menu = getChildByTag(ItemShopSortMenu::kTag);
    if (!rings || !menu || !rings->getControl("<scene>family")) return;
    const bool family = mainTab == kFamilyTab;
    rings->setVisible(family);
    menu->setVisible(family);
    if (!family) return;
    // The total is written only when the lobby player is known; otherwise the label keeps its
    // former text while the counter still shows.
    if (cGlobal::sharedClass()->GetMyPlayerInfoInLobby())
        if (CCZqFont* label = rings->getControlAsCCZqFont("<_text>family"))
            label->setText(cUtil::NumToMoney(cFamilyManager::sharedClass()->getFamilyRing().TotalRing, -1, "_").c_str());
    rings->setCommandTarget(this, &cItemShopTabPopup::OnCommand);
}

// The six tab layers are reached by adding 0 to 5 to the first tag, so their tags must stay
// consecutive. For a member this shows the new mark along with the button, whether or not there is
// anything new; UpdateShopTab is what hides the mark again.
void cItemShopTabPopup::UpdateFamilyTab() {
    const bool member = cFamilyManager::sharedClass()->isFamilyMember();
    for (int i = 0; i < 6; ++i)
        if (auto* tab = dynamic_cast<CCZqUILayer*>(getChildByTag(tagSHOP_CCZqUILayerEx_TAB_PACK + i)))
            for (const char* name : {"<btn>family", "<_scene>family"})
                if (engine::Node* node = tab->getControl(name)) node->setVisible(member);
}

// Looks in all six tab layers, since the same control may appear in several of them. Layers
// without it are skipped.
void cItemShopTabPopup::SetShopTabVisible(const char* controlName, bool visible) {
    for (int i = 0; i < 6; ++i)
        if (auto* tab = dynamic_cast<CCZqUILayer*>(getChildByTag(tagSHOP_CCZqUILayerEx_TAB_PACK + i)))
            if (engine::Node* node = tab->getControl(controlName)) node->setVisible(visible);
}

void cItemShopTabPopup::UpdateShopTab() {
    CNewSignManager* marks = CNewSignManager::sharedClass();
    const bool shown[] = {marks->isNewShopGacha(),       marks->isNewShopMoney(),     marks->isNewShopPackage(),
                          marks->isNewPieceCategory(),  marks->isNewShoptLimitSell(), marks->isNewShopFamily()};
    // This only hides marks and never shows one, so a mark hidden earlier stays hidden even if its
    // flag is set later. For example, a false isNewPieceCategory is entry 3 and hides
    // <_scene>piece in each tab layer that has it.
    for (int i = 0; i < 6; ++i)
        if (!shown[i]) SetShopTabVisible(kTabMarks[i], false);
}

void cItemShopTabPopup::InitNewSign() {
    UpdateShopTab();
    CNewSignManager* marks = CNewSignManager::sharedClass();
    // With keep set, the lookup is skipped and the mark stays as it is; a missing layer or control
    // is ignored too.
    auto hide = [this](int tag, const char* name, bool keep) {
        auto* layer = dynamic_cast<CCZqUILayer*>(getChildByTag(tag));
        if (engine::Node* node = layer && !keep ? layer->getControl(name) : nullptr) node->setVisible(false);
    };
    hide(tagSHOP_CCZqUILayerEx_SUB_TAB_PACK, "<_scene>charactercard", marks->isNewShopGachaCharacter());
    hide(tagSHOP_CCZqUILayerEx_SUB_TAB_PACK, "<_scene>luckyitem", marks->isNewShopGachaLuckyItem());
    // The diamond sub tab has no flag of its own: it follows the same one as the goods tab's mark.
    hide(tagSHOP_CCZqUILayerEx_SUB_TAB_GOODS, "<_scene>dia", marks->isNewShopMoney());
}

// The argument is not used: the league part is hidden whatever the count.
void cItemShopTabPopup::updateTrophy(int) {
    if (engine::Node* league = getControl("<scene>league")) league->setVisible(false);
}

// Maps a main and sub tab to the event kind, so main tab 1 with sub tab 8 asks for kind 4. A pair
// not listed asks with -1, and the answer still comes from getEventDataDisplay.
bool cItemShopTabPopup::checkShowTimeOutBox(int mainTab, int subTab) {
    int kind = -1;
    if (mainTab == 0 && subTab == 4) kind = 2;
    else if (mainTab == 1 && subTab == 6) kind = 3;
    else if (mainTab == 1 && subTab == 8) kind = 4;
    else if (mainTab == 1 && subTab == 7) kind = 5;
    return cGlobal::sharedClass()->getEventDataDisplay(this, kind);
}

// Sub tab 4 opens the collection with 2, sub tab 5 with 3, and any other with 1.
void cItemShopTabPopup::ShowBanner() { cCollectionScene::show(m_subTab == 4 ? 2 : m_subTab == 5 ? 3 : 1); }

void cItemShopTabPopup::OnCommandBannerItem(engine::Node* sender, void* command) {
    if (const char* name = ownCommand(sender, command))
        if (std::strcmp(name, "<btn>banner") == 0) ShowBanner();
}

void cItemShopTabPopup::openProbability() {
    if (CCZqPopupEx* page = CCZqPopupEx::simplePopup(kShopFile, "probability", true)) {
        // The page's clicks go to OnCommandWebview, not to the shop's OnCommand. That handler
        // closes the page by tag, so the tag used here and the one there must stay the same.
        page->setCommandTarget(this, &cItemShopTabPopup::OnCommandWebview);
        cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(page, tagItemShopWebViewPopup, true);
    }
}

void cItemShopTabPopup::OnCommandWebview(engine::Node* sender, void* command) {
    if (const char* name = ownCommand(sender, command))
        if (std::strcmp(name, "<btn>close") == 0)
            cPopUpManager::sharedClass()->instantPopupCloseByTag(tagItemShopWebViewPopup, true);
}

void cItemShopTabPopup::openBooks() {
    if (cCharacterCardLuckyItemPopup* books = cCharacterCardLuckyItemPopup::node()) {
        // The tab is chosen before the popup is added, so the books come up on it at once.
        books->ChangeTab(1);
        cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(books, kBooksPopupTag, true);
    }
}

void cItemShopTabPopup::exitToLobby() {
    // Pairs with addFamilyChatBtn in build.
    cFamilyManager::sharedClass()->removeFamilyChatBtn();
    cGlobal* g = cGlobal::sharedClass();
    cPopUpManager* popups = cPopUpManager::sharedClass();
    cSceneManager* scenes = cSceneManager::sharedClass();
    const SCENE id = scenes->getCurSceneID();
    // A room move comes before all other ways out and never changes the scene. With its order
    // popup showing, only the shop is removed; otherwise endPopup is called.
    if (g->getIsRoomMove()) {
        if (popups->isShowOrderPopup(kOrderPopupRoomMove)) popups->removeInstantPopupByTag(tagItemShopPopup);
        else popups->endPopup();
        // The flag is cleared only in the four room-like scenes. In any other scene it stays set,
        // so the next exit takes this branch again.
        if (isRoomLike(id)) g->setIsRoomMove(false);
        return;
    }
    // While a class enchant retry is pending, the player gets a message and the exit goes no
    // further: the shop is not removed and the scene does not change.
    if (g->getTryAgainClassEnchant()) {
        cMessageBox::ShowMessageBox(6, "s4480", "");
    } else if (id != SCENE_LOBBY) {
        // Outside the lobby the change of scene is the whole exit. In the lobby, the branches
        // below remove either the shop alone or all instant popups.
        scenes->ChangeScene(SCENE_LOBBY);
    } else if (popups->isShowOrderPopup(kOrderPopupLobbyShop)) {
        popups->removeInstantPopupByTag(tagItemShopPopup);
    } else {
        popups->removeAllInstantPopup();
    }
}

// The list is clipped to the menu's new rectangle and put back to position 0, so an old offset is
// not carried into an area of another size. Closing does the same with the closed rectangle.
void cItemShopTabPopup::OnSortMenuOpen(const engine::Rect& rect) {
    if (CCZqScrollLayerEx* scroll = familyScroll(this)) {
        scroll->updateClippingRect(rect);
        scroll->setScrollPos(0);
    }
}

void cItemShopTabPopup::OnSortMenuClose(const engine::Rect& rect) { OnSortMenuOpen(rect); }

void cItemShopTabPopup::OnSortMenuSortList(int order, int kind, int) {
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    RondelItemManager* tables = inventory ? inventory->getRondelItemManager() : nullptr;
    if (!inventory || !tables) return;
    std::vector<const _ITEM_INFO*> furniture;
    inventory->GetShopItemListDisplayOrder(17, furniture);
    std::vector<const _ITEM_INFO*> kept;
    for (const _ITEM_INFO* item : furniture) {
        // Rows without furniture data are dropped before the kind is tested, so neither they nor
        // null rows reach the sort.
        if (!item || !tables->GetFamilyFurnitureInfo(item->iFurnitureID)) continue;
        if (ItemShopSortMenu::IsFurnitureOfKind(kind, item->iFurnitureID)) kept.push_back(item);
    }
    // The sort is stable, so items of equal price keep the order the inventory gave them: prices
    // 30, 10, 30 become 10, 30, 30 with the first 30 still ahead. Any order value other than price
    // sorts by displayOrder.
    if (order == ItemShopSortMenu::SORT_ORDER_PRICE)
        std::stable_sort(kept.begin(), kept.end(),
                         [](const _ITEM_INFO* a, const _ITEM_INFO* b) { return a->sellPrice < b->sellPrice; });
    else
        std::stable_sort(kept.begin(), kept.end(),
                         [](const _ITEM_INFO* a, const _ITEM_INFO* b) { return a->displayOrder < b->displayOrder; });
    // The list is handed over even when it is empty, so a kind without furniture does not skip the
    // call. It is a local vector, and the pointer is good only during the call.
    makeShopItems(17, &kept);
}

void cItemShopTabPopup::onEnter() {
    CCZqPopupEx::onEnter();
    if (cSceneBase* scene = cSceneManager::sharedClass()->getCurScene()) scene->SetNewPieceStoreOpenUI(true);
}

// The scene is brought up to date while the shop is still in place, and the base class's exit
// comes last. This also takes back the open flag that onEnter set on the scene.
void cItemShopTabPopup::onExit() {
    cSceneManager* scenes = cSceneManager::sharedClass();
    // A current collection book shows its tab again (what was bought may have changed it).
    if (scenes->getCurSceneID() == SCENE_COLLECTION)
        if (auto* collection = dynamic_cast<cCollectionScene*>(scenes->getCurScene()))
            collection->UpdateTabList(collection->getCurrentTab());
    if (cSceneBase* scene = scenes->getCurScene()) {
        scene->SetNewPieceStoreOpenUI(false);
        scene->updateWebView();
        // The mission update is an action on the scene, not on the shop, because a node that
        // leaves the scene no longer runs its actions. The lambda captures nothing, so it can run
        // after the shop is gone.
        scene->runAction(engine::CallFunc::create([] { cMissionManager::sharedClass()->updateMissionSystem(false); }));
    }
    CCZqPopupEx::onExit();
}

void cItemShopTabPopup::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) {
    if (key != engine::EventKeyboard::KeyCode::KEY_BACK) {
        CCZqPopupEx::onKeyReleased(key, event);
        return;
    }
    // Stopping the event keeps listeners further down from acting on the same back key as well.
    if (event) event->stopPropagation();
    goBack();
    // goBack may close the shop, so the lobby is reached through the scene manager and no member
    // of the shop is used after that call.
    if (auto* lobby = dynamic_cast<cLobbyScene*>(cSceneManager::sharedClass()->getCurScene())) lobby->UpdateNewUI();
}
