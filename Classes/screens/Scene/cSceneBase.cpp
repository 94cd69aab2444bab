/*
 * Gives the screens their common frame: start and end, the top bar with its counters, the item
 * shop popup, and the hiding of what lies behind a popup. StartScene and EndScene call the
 * subclass hooks in a fixed order around the shared work. Currency changes run from
 * updateCurrencyUI through UpdateInfoBarValue, where the shared display mode may hold them back,
 * to a cChangeValueData that counts the label. Bars, counters and popups are found among the
 * children by tag or type, and a missing one is skipped.
 */
#include "cSceneBase.h"

#include "screens/Common/cCurrencyDirectNoticePopup.h"

#include "ui/CCZqPopupEx.h"
#include "ui/CCZqResizablePopupEx.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayer.h"
#include "screens/Family/cFamilyManager.h"
#include "screens/Shop/cItemShopTabPopup.h"
#include "cChangeValueData.h"
#include "cPlayEffectView.h"
#include "cSceneManager.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/GlobalTags.h"
#include "model/Mission/cMissionManager.h"
#include "model/cAsyncThreadManager.h"
#include "model/cPopUpManager.h"
#include "ui/cPreLoadManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "ui/CCZqFont.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/TextureCache.h"

// One mode for all scenes: it outlives a scene change and stays until setCurrencyUIMode sets
// another.
CURRENCY_UI_MODE cSceneBase::m_currencyUIMode = CURRENCY_UI_MODE_NORMAL;

namespace {

// Compares as int, because the callers list scene ids as plain numbers.
bool isOneOf(SCENE id, std::initializer_list<int> ids) {
    for (int v : ids)
        if (static_cast<int>(id) == v) return true;
    return false;
}

// False for null, for nodes that are no popup and for popups of another type. The counting and
// closing below depend on this distinction.
bool isScenePopup(engine::Node* node) {
    auto* popup = dynamic_cast<CCZqPopupEx*>(node);
    return popup && popup->getTypePopupEx() == type_CCZqPopupEx_Scene_Popup;
}

// The hidden nodes' set holds a reference to each node it names: a node removed while hidden
// stays alive until the set lets go, so no new child can take its address and be shown in its
// place.
void releaseHidden(std::set<engine::Node*>& hidden) {
    // The set names each node once, so one release per entry balances the one retain made when the
    // node was hidden.
    for (engine::Node* node : hidden) node->release();
    hidden.clear();
}

}  // namespace

// A scene may end while its background is still hidden; the references are given back here.
cSceneBase::~cSceneBase() {
    releaseHidden(m_hiddenNodes);
}

// Sets tag and id before the layer is added, so it can be found by kLayerTag and knows its id from
// the moment it has a parent. When no scene can be created, the layer stays unattached and remains
// the caller's concern.
engine::Scene* cSceneBase::wrapInScene(cSceneBase* layer, SCENE id) {
    if (!layer) {
        engine::log("cSceneBase: scene %d has no layer", static_cast<int>(id));
        return nullptr;
    }
    engine::Scene* scene = engine::Scene::create();
    if (!scene) return nullptr;
    layer->setTag(kLayerTag);
    layer->setSceneID(id);
    scene->addChild(layer);
    return scene;
}

bool cSceneBase::init() {
    if (!CCZqLayer::init()) return false;
    setKeypadEnabled(true);
    return true;
}

void cSceneBase::onEnterTransitionDidFinish() {
    // Peeks, so that finishing a transition does not bring a scene manager into being. The flag is
    // cleared before the base class reacts, so code run from there already sees the transition as
    // over.
    if (cSceneManager* manager = cSceneManager::peekSharedClass()) manager->setIsSceneTransition(false);
    CCZqLayer::onEnterTransitionDidFinish();
}

// init switches the keypad on for every scene; this empty default serves those that do not handle
// keys.
void cSceneBase::onKeyReleased(engine::EventKeyboard::KeyCode, engine::Event*) {}

void cSceneBase::TouchEnable() {
    m_bTouchUse = true;
    setTouchEnabled(true);
    setTouchMode(engine::Layer::TouchMode::ONE_BY_ONE);
}

// ---------------------------------------------------------------------------------------------
// Start and end

void cSceneBase::StartScene() {
    // The hooks come first because the shared updates look for the info bar among the children,
    // and do nothing for the currencies if it is not there yet. The effect is off, since amounts
    // shown at the start are not gains.
    OnInit();
    OnStartScene();
    UpdateBaseUI(false);
    cMissionManager::sharedClass()->updateMissionSystem(false);
    cFamilyManager::sharedClass()->addFamilyChatBtn(this);
    setGradationCover();
}

void cSceneBase::EndScene(SCENE next) {
    // OnEndScene runs while the children still exist, so a subclass can read them. The texture
    // clean-up must come last: a texture counts as unused only once the sprites holding it are
    // gone.
    stopAllActions();
    cFamilyManager::sharedClass()->removeFamilyChatBtn(this);
    OnEndScene();
    removeSceneResource(next);
    engine::TextureCache::getInstance()->removeUnusedTextures();
}

void cSceneBase::removeSceneResource(SCENE next) {
    // The children go in every case. The three returns below only spare the preloaded data: for
    // the listed scenes, during a room move, and on the way from a match back to the room.
    removeAllChildrenWithCleanup(true);
    if (isOneOf(m_SceneID, {9, 10, 11, 21, 33})) return;
    if (cGlobal::sharedClass()->getIsRoomMove()) return;
    if (m_SceneID == SCENE_MATCH && next == SCENE_ROOM) return;
    // The flag goes to the thread manager as it is and to the preloader inverted: leaving the
    // intro or reconnect scene passes true and then false, any other scene that gets here passes
    // false and then true.
    bool startOver = m_SceneID == SCENE_INTRO || m_SceneID == SCENE_RECONNECT;
    cAsyncThreadManager::sharedClass()->CancelThreadDataWithType(cAsyncThreadManager::kPreloadType, startOver);
    cPreLoadManager::sharedClass()->RemoveAllPreLoad(!startOver, SCENE_NONE);
}

void cSceneBase::ReconnectBeforeProcess() {
    // The scene's hook runs before the popups are told, here and in ReconnectAfterProcess.
    OnReconnectBeforeProcess();
    cPopUpManager::sharedClass()->OnReconnectBeforeProcess();
}

void cSceneBase::ReconnectAfterProcess() {
    OnReconnectAfterProcess();
    cPopUpManager::sharedClass()->OnReconnectAfterProcess();
    // Player data may have changed during the reconnect, so bar and missions are refreshed after
    // scene and popups have dealt with it.
    UpdateBaseUI(false);
    cMissionManager::sharedClass()->updateMissionSystem(false);
}

// ---------------------------------------------------------------------------------------------
// Top bar

CCZqUILayer* cSceneBase::getBG() const { return dynamic_cast<CCZqUILayer*>(getChildByTag(tagSCENE_BASE_BG)); }

// Null when the scene has no info bar or the tag belongs to another type. Callers must treat the
// bar as optional.
CCZqUILayer* cSceneBase::getInfor() const { return dynamic_cast<CCZqUILayer*>(getChildByTag(tagSCENE_BASE_INFO)); }

CCZqUILayer* cSceneBase::getCurSceneInfor() {
    // Works on the scene now in front, which need not be the object at hand, and gives null when
    // there is no manager or no current scene.
    cSceneManager* manager = cSceneManager::peekSharedClass();
    cSceneBase* current = manager ? manager->getCurScene() : nullptr;
    return current ? current->getInfor() : nullptr;
}

void cSceneBase::UpdateBaseUI(bool effect) {
    updateLevelUI();
    // A pending added-currency notice refreshes the currencies itself when it closes.
    if (!cCurrencyDirectNoticePopup::getIsDirectCurrency()) updateCurrencyUI(0, effect);
}

// Kind 0 refreshes all currencies; another kind refreshes its own block, where a currency and its
// _P variant share one. Without an info bar or a lobby player nothing is touched.
void cSceneBase::updateCurrencyUI(int kind, bool effect) {
    cGlobal* global = cGlobal::sharedClass();
    cPlayer* player = global->GetMyPlayerInfoInLobby();
    CCZqUILayer* bar = getInfor();
    if (!bar || !player) return;
    if (kind == 0 || kind == CURRENCY_SOCIAL || kind == CURRENCY_SOCIAL_P) {
        // The clover label is written at once with an "x" in front. It has no counter, so the
        // display mode does not hold it back.
        std::string clover = std::string("x") + cUtil::NumToString(player->GetHaveCurrency(CURRENCY_SOCIAL), -1, "_").c_str();
        if (CCZqFont* font = bar->getControlAsCCZqFont("<text>cloverMoney")) font->setText(clover.c_str());
        if (CCZqFont* font = bar->getControlAsCCZqFont("<text>socialPoint")) font->setText("");
        SetSocialPointTime();
    }
    const bool loggedIn = global->getIsLogin();
    auto clear = [bar](const char* control) {
        if (CCZqFont* font = bar->getControlAsCCZqFont(control)) font->setText("");
    };
    if (kind == 0 || kind == CURRENCY_GOLD || kind == CURRENCY_GOLD_P) {
        // The bar shows what is held plus what is reserved: 1000 held and 200 reserved make the
        // counter aim for 1200. Coins follow the same rule, and before login both labels are
        // emptied.
        if (loggedIn)
            UpdateInfoBarValue(player->GetHaveCurrency(CURRENCY_GOLD) + getReservedCurrency(CURRENCY_GOLD),
                               INFO_VALUE_TYPE_RONDEL, effect);
        else
            clear("<text>rondelMoney");
    }
    if (kind == 0 || kind == CURRENCY_COIN || kind == CURRENCY_COIN_P) {
        if (loggedIn)
            UpdateInfoBarValue(player->GetHaveCurrency(CURRENCY_COIN) + getReservedCurrency(CURRENCY_COIN),
                               INFO_VALUE_TYPE_DIA, effect);
        else
            clear("<text>coin");
    }
    if (kind == 0 || kind == CURRENCY_NEW_PIECE) updatePieceGauge(effect);
    SetNewPieceStoreOpenUI(false);
}

void cSceneBase::setCurrencyUIMode(CURRENCY_UI_MODE mode, bool effect) {
    // An unchanged mode costs no refresh. A new one takes effect at once: a gain held back under
    // FREEZE appears as soon as the mode returns to normal, because the counter still has its old
    // target.
    if (mode == m_currencyUIMode) return;
    m_currencyUIMode = mode;
    cSceneManager* manager = cSceneManager::peekSharedClass();
    if (cSceneBase* current = manager ? manager->getCurScene() : nullptr) current->updateCurrencyUI(0, effect);
}

void cSceneBase::UpdateInfoBarValue(long long value, INFO_VALUE_TYPE type, bool effect) {
    int tag = 0;
    const char* effectName = nullptr;
    switch (type) {
        case INFO_VALUE_TYPE_RONDEL:
            tag = tagSCENE_BASE_INFO_rondel_value;
            effectName = "gold_get";
            break;
        case INFO_VALUE_TYPE_DIA:
            tag = tagSCENE_BASE_INFO_dia_value;
            effectName = "dia_get";
            break;
        case INFO_VALUE_TYPE_PIECE:
            tag = tagSCENE_BASE_INFO_piece_value;
            effectName = "piece_get";
            break;
        default:
            return;
    }
    // The counter is a child found by tag; a scene without one skips the update. The comparison
    // uses the target and not the number on screen, so a repeated update during a count neither
    // restarts it nor plays the gain twice.
    auto* counter = dynamic_cast<cChangeValueData*>(getChildByTag(tag));
    if (!counter || counter->getTargetValue() == value) return;
    long long old = counter->getTargetValue();
    // UP lets only rises through and DOWN only falls. With a target of 500, UP drops 300 and takes
    // 800, DOWN does the reverse. A dropped value leaves the target alone, so a later refresh
    // compares against 500 again.
    switch (m_currencyUIMode) {
        case CURRENCY_UI_MODE_UP:
            if (value < old) return;
            break;
        case CURRENCY_UI_MODE_DOWN:
            if (value > old) return;
            break;
        case CURRENCY_UI_MODE_FREEZE:
            return;
        default:
            break;
    }
    // Only a rise is celebrated, with the difference as its text: from 500 to 800 shows 300. A
    // missing effect layer or control skips the effect, but the counter below still moves.
    if (effect && value > old) {
        auto* effects = dynamic_cast<CCZqUILayer*>(getChildByTag(tagSCENE_BASE_get_currency_effect_layer));
        const std::string control = std::string("<layer>") + effectName;
        if (engine::Node* holder = effects ? effects->getControl(control.c_str()) : nullptr) {
            std::string rise = cStringTable::sharedClass()->getText("v70_0147").c_str();
            const std::string amount = std::to_string(value - old);
            // 9 is the length of "##VALUE##". The search goes on behind the inserted amount, so
            // several marks in one text are all filled.
            for (size_t at = rise.find("##VALUE##"); at != std::string::npos; at = rise.find("##VALUE##", at + amount.size()))
                rise.replace(at, 9, amount);
            playGainEffect(holder, effectName, "<_imgNum>point_num", rise);
        }
    }
    counter->SetValue(value);
}

// A hidden shop counts as none, and both cases give (-1, 0).
std::pair<int, int> cSceneBase::getItemShopState() const {
    cItemShopTabPopup* shop = cItemShopTabPopup::getCurrentScenePopup();
    return shop && shop->isVisible() ? shop->getTabInfo() : std::make_pair(-1, 0);
}

void cSceneBase::showItemShopPopup(int mainTab, int subTab) {
    cSceneManager* scenes = cSceneManager::sharedClass();
    cSceneBase* current = scenes->getCurScene();
    cItemShopTabPopup* shown = cItemShopTabPopup::getCurrentScenePopup();
    // Already on these tabs and nothing of the scene lies above it.
    if (shown && current && getItemShopState() == std::make_pair(mainTab, subTab) &&
        current->checkScenePopup(shown, tagItemShopPopup) == 0)
        return;
    // Coming from these scenes, the move is marked and the scene is recorded as the previous one
    // before the shop opens. While the mark is set, removeSceneResource keeps the preloaded data.
    const SCENE id = scenes->getCurSceneID();
    if (id == SCENE_ROOM || id == SCENE_EASYMODE || id == SCENE_CHAMPION_LEAGUE || id == SCENE_JACKPOT_LEAGUE) {
        cGlobal::sharedClass()->setIsRoomMove(true);
        cGlobal::sharedClass()->AddPrevScene(id, 0);
    }
    // Without reuse, a shop lying under another scene popup is rebuilt on top instead of being
    // switched out of sight.
    gotoItemShopPopup(mainTab, subTab, false);
}

void cSceneBase::gotoItemShopPopup(int mainTab, int subTab, bool reuse) {
    cSceneBase* current = cSceneManager::sharedClass()->getCurScene();
    if (!current) return;
    cItemShopTabPopup* shop = cItemShopTabPopup::getCurrentScenePopup();
    // Without reuse only a shop that is topmost is kept; any other makes way for a new one.
    cPopUpManager* popups = cPopUpManager::sharedClass();
    if (shop && !reuse && current->checkScenePopup(shop, tagItemShopPopup) != 0) {
        // A shop registered with the popup manager must be removed through it, so that the manager
        // does not keep an entry for a popup that is gone. One that is a plain child is removed
        // directly.
        if (popups->getInstantPopupByTag(tagItemShopPopup) == shop)
            popups->removeInstantPopupByTag(tagItemShopPopup);
        else
            current->removeChild(shop, true);
        // The removed shop may already be freed. Null keeps it from being used below and leads on
        // to the creation of a new one.
        shop = nullptr;
    }
    if (shop) {
        // A change of main tab asks for the limited sale list again.
        shop->UpdateTab(mainTab, subTab);
        return;
    }
    // Each step can fail and ends the call. The popup manager reports success by returning the
    // very tag it was given.
    shop = cItemShopTabPopup::node();
    if (!shop || !shop->initItemShopTabPopup(mainTab, subTab) ||
        popups->instantPopupCurSceneAddChild(shop, tagItemShopPopup, true) != tagItemShopPopup)
        return;
    // Guides opened by the piece tab go above the shop, so they wait until it is shown.
    if (mainTab == 3) shop->checkPieceTabEntry();
}

// ---------------------------------------------------------------------------------------------
// Scene popups, effects, cover and background

int cSceneBase::checkScenePopup(engine::Node* node, int tag) {
    // Counts scene popups at or above the node's z-order, leaving out those with the given tag.
    // For a shop at z 10 and popups at 5 and 12 the result is 1: the lower one is too deep, and
    // the shop itself is excluded by its tag. Tag -1 excludes none, and a null node counts from z
    // 0.
    int z = node ? node->getLocalZOrder() : 0;
    int count = 0;
    for (engine::Node* child : getChildren()) {
        if (!isScenePopup(child) || child->getLocalZOrder() < z) continue;
        if (tag == -1 || child->getTag() != tag) ++count;
    }
    return count;
}

int cSceneBase::getTopScenePopupTag() {
    engine::Node* top = nullptr;
    cPopUpManager* popups = cPopUpManager::sharedClass();
    for (engine::Node* child : getChildren()) {
        if (!isScenePopup(child) || !popups->getIsInstantPopupByTag(child->getTag())) continue;
        // With equal z-orders the later child wins, because of >=. The result is 0 when no scene
        // popup is known to the popup manager.
        if (!top || child->getLocalZOrder() >= top->getLocalZOrder()) top = child;
    }
    return top ? top->getTag() : 0;
}

void cSceneBase::checkClosePopup() {
    // Walks a copy, since destroyUI may take a popup out of the live child list and upset a loop
    // over it. The order is backwards, so the last child is closed first.
    std::vector<engine::Node*> children(getChildren().begin(), getChildren().end());
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        engine::Node* child = *it;
        auto* popup = dynamic_cast<CCZqPopupEx*>(child);
        auto* resizable = dynamic_cast<CCZqResizablePopupEx*>(child);
        // Popups marked to stay open are passed over. Of the rest, scene popups stay as well,
        // while other popups and resizable ones are closed.
        if (popup && popup->getKeepOpen()) continue;
        if ((popup && !isScenePopup(popup)) || resizable) static_cast<CCZqUILayer*>(child)->destroyUI();
    }
}

void cSceneBase::SetAllChildPlayEffect(engine::Node* root, bool play, bool unused) {
    if (!root) return;
    // The changed value is passed down the recursion, so everything inside this popup plays even
    // when the scene is switched off. Its siblings keep the value of the original call.
    if (root->getTag() == tagPOPMGR_instant_cCharacterCardLuckyItemPopup) play = true;
    if (auto* view = dynamic_cast<cPlayEffectView*>(root)) view->setPlayEffect(play);
    for (engine::Node* child : root->getChildren()) SetAllChildPlayEffect(child, play, unused);
}

void cSceneBase::setGradationCover() {
    if (isOneOf(m_SceneID, {1, 35, 36})) return;
    // The old cover goes before the checks, so a repeated call never stacks two covers, and a
    // screen that no longer uses margins ends up without one.
    removeChildByTag(tagSCENE_gradation_cover);
    cSceneManager* manager = cSceneManager::peekSharedClass();
    if (!manager || !manager->checkUseMargin()) return;
    int mode = engine::Director::getInstance()->getWorldDisplayMode();
    // Mode 0 takes gradation2, mode 2 takes gradation1, and any other mode has no cover.
    const char* scene = mode == 0 ? "gradation2" : mode == 2 ? "gradation1" : nullptr;
    if (!scene) return;
    if (CCZqSprite* cover = CCZqSprite::spriteSceneWithFile("spr/cover_gradation.zqspr", scene))
        addChild(cover, 0x40000000, tagSCENE_gradation_cover);
}

void cSceneBase::BackgroundInvisible(engine::Node* keep) {
    int z = keep ? keep->getLocalZOrder() : 0;
    for (engine::Node* child : getChildren()) {
        // Nodes already invisible are not recorded, so BackgroundVisible does not show something
        // that was hidden for another reason. A null keep hides the children at z 0 and below.
        if (child == keep || !child->isVisible() || child->getLocalZOrder() > z) continue;
        // The info bar, the cover and the family button stay visible whatever their z-order.
        int tag = child->getTag();
        if (tag == tagSCENE_BASE_INFO || tag == tagSCENE_gradation_cover || tag == tagSCENE_BASE_INFO_Family_BTN)
            continue;
        child->setVisible(false);
        // Retains only on first entry into the set. A node shown again by other code and hidden by
        // a second call thus still has one reference to give back.
        if (m_hiddenNodes.insert(child).second) child->retain();
    }
}

void cSceneBase::BackgroundVisible() {
    // Only nodes still among the children: a hidden node removed meanwhile is not touched.
    for (engine::Node* child : getChildren())
        if (m_hiddenNodes.count(child)) child->setVisible(true);
    // Also drops nodes that left the scene meanwhile, and leaves the set empty for the next time a
    // background is hidden.
    releaseHidden(m_hiddenNodes);
}
