/*
 * Runs the screen on which a player picks a map and a mode and asks the server for a match. OnInit
 * builds the background, the map carousel and the button layer; OnStartScene chooses the map and
 * resets the buttons. Button presses arrive by control name in OnCommand or OnCommandFastStart,
 * which open panels or end in PlayGo, where the checks are made and the request is sent. m_multi
 * holds the opened mode (0 for none, 1 or 2) and m_mapKind the map, and the carousel changes both
 * while it scrolls.
 */
#include "cMatchScene.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "client/cNet.h"
#include "screens/Platform/BluetoothInterface.h"
#include "screens/Card/cCollectionScene.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayer.h"
#include "ui/CCZqUILayerEx.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqPopupEx.h"
#include "screens/MapRes/MapResDownloadUI.h"
#include "cMapHelpExplainPopup.h"
#include "cMapSelectLayer.h"
#include "model/Shop/cNewPieceShop.h"
#include "screens/Shop/cShopPopUp.h"
#include "model/Social/cSNSManager.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/Data/cDataFileManager.h"
#include "screens/Common/cMessageBox.h"
#include "model/cOption.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "model/cTutorialManager.h"
#include "screens/Common/cTutorialPopup.h"
#include "model/cUtil.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Event.h"
#include "engine/Log.h"
#include "engine/MenuItem.h"
#include "engine/Scene.h"
#include "engine/UserDefault.h"
#include "ui/LayoutControls.h"

namespace {
constexpr int kClickSound = 7;
constexpr int kPieceLimitCode = 1278;
constexpr int kMatchTutorial = 36;
constexpr int kClassChoiceTutorial = 56;  // TUTORIAL_CLASS_CHOICE_AND_MATCH_SCENE
constexpr int kFingerTag1 = 3;
constexpr int kFingerTag2 = 4;
constexpr int kSoloFingerTag = 5;
constexpr int kEffectTagVs = 1;
constexpr int kEffectTagRoom = 2;
constexpr const char* kLastMapKey = "LastPlayMapKind";
constexpr const char* kPieceCycleKey = "co_PieceAlert_Warning_Cycle";

engine::UserDefault* settings() { return engine::UserDefault::getInstance(); }

bool scriptHoldsTouches() {
    return CScriptMgr::sharedClass()->GetUseOutGameScript() && g_pScriptSystem && g_pScriptSystem->getHoldTouch();
}

using uilayout::show;

// Does nothing when the layer is null, the control is missing or it is not a menu item, so callers
// need no tests of their own.
void enableControl(CCZqUILayer* ui, const char* name, bool on) {
    if (auto* item = dynamic_cast<engine::MenuItem*>(ui ? ui->getControl(name) : nullptr)) item->setEnabled(on);
}

// Builds the name of one of a pair of controls: a format ending in Match%d with 2 gives a name
// ending in Match2. The buffer cuts names off after 63 characters.
std::string numbered(const char* format, int n) {
    char name[64];
    std::snprintf(name, sizeof name, format, n);
    return name;
}

// Gives 0 when no data file manager exists; CurrentMapKind then compares the level with 0.
int64_t clientOption(int n) { return gDataFileMan ? gDataFileMan->getClientOption(n) : 0; }

bool tutorialGroupOpen() { return !cTutorialManager::sharedClass()->isAllClearMytutorialGroup(); }

// The looping effect sprite held in a layer of the match UI.
CCZqSprite* effectIn(CCZqUILayer* ui, const char* layer, int tag) {
    engine::Node* holder = ui ? ui->getControl(layer) : nullptr;
    return holder ? dynamic_cast<CCZqSprite*>(holder->getChildByTag(tag)) : nullptr;
}
}  // namespace

// Static, so the check in CurrentMapKind runs once per run of the program and not once per scene
// object.
bool cMatchScene::s_lastMapKindChecked = false;

engine::Scene* cMatchScene::scene() { return createScene<cMatchScene>(SCENE_MATCH); }

cMatchScene* cMatchScene::node() {
    auto* layer = new cMatchScene;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool cMatchScene::OnInit() {
    BuildBaseUI("lobbyBg_Map", "myInforBg", this, &cMatchScene::OnCommand);
    setTouchMode(engine::Layer::TouchMode::ONE_BY_ONE);
    setTouchEnabled(true);
    if (CCZqUILayer* bg = getBG()) {
        if (cMapSelectLayer* carousel = cMapSelectLayer::node()) {
            addChild(carousel, 0, tagMapSelectLayer);
            // Comes after addChild because CheckBounds converts coordinates through the carousel's
            // place in the node tree.
            carousel->CheckBounds();
        }
        if (engine::Node* shop = bg->getControl("<scroll>shopItems")) shop->setVisible(false);
    }
    InitUILayer();
    m_multi = 1;
    m_gameType = 0;
    m_mapKind = 0;
    return true;
}

// Removes an earlier layer first, so a repeated call replaces it instead of stacking a second one.
// On failure there is no match layer, and getMatchUI returns null, which its users test for.
bool cMatchScene::InitUILayer() {
    removeChildByTag(tagMATCH_UILayer, true);
    CCZqUILayerEx* ui = CCZqUILayerEx::simpleUI(kFile, "start");
    if (!ui) {
        engine::log("cMatchScene: cannot build start of %s", kFile);
        return false;
    }
    ui->setCommandTarget(this, &cMatchScene::OnCommand);
    addChild(ui, 0, tagMATCH_UILayer);
    const struct {
        const char* layer;
        const char* scene;
        int tag;
    } effects[] = {{"<_layer>vsbtn_eft", "start_vsbtn_eft", kEffectTagVs},
                   {"<_layer>roombtn_eft", "start_roombtn_eft", kEffectTagRoom}};
    for (const auto& e : effects) {
        engine::Node* holder = ui->getControl(e.layer);
        CCZqSprite* effect = holder ? CCZqSprite::spriteMultiSceneWithFile(kFile, e.scene) : nullptr;
        if (!effect) continue;
        effect->aniSetPlayLoop(true);
        effect->playAnimation();
        // The tag lets effectIn find this sprite again when ShowMatchUI restarts the loop.
        holder->addChild(effect, 0, e.tag);
    }
    return true;
}

CCZqUILayer* cMatchScene::getMatchUI() const { return dynamic_cast<CCZqUILayer*>(getChildByTag(tagMATCH_UILayer)); }

cMapSelectLayer* cMatchScene::getMapSelectLayer() const {
    return dynamic_cast<cMapSelectLayer*>(getChildByTag(tagMapSelectLayer));
}

void cMatchScene::OnStartScene() {
    m_mapKind = CurrentMapKind();
    UpdateSeed();
    CCZqUILayer* ui = getMatchUI();
    for (const char* name : {"<btn>Match1", "<btn>Match2"}) {
        if (engine::Node* button = ui ? ui->getControl(name) : nullptr) {
            button->setScale(1.0f);
            button->setOpacity(255);
        }
    }
    if (auto* event = dynamic_cast<engine::MenuItemSprite*>(ui ? ui->getControl("<btn>event") : nullptr))
        if (auto* normal = dynamic_cast<CCZqSprite*>(event->getNormalImage())) {
            normal->aniSetPlayLoop(true);
            normal->playAnimation();
        }
    show(ui, "<scene>Bluetooth_tip", BluetoothInterface::sharedClass()->getIsInitBluetooth());
    cGlobal* global = cGlobal::sharedClass();
    if (cOption* option = global->getOption()) option->AddAppMatchOpencount();
    global->setAiPlayFlag(false);
    if (global->getShowLosingStreakPopup()) cUtil::showEventPopup(2);
    showPieceAlert();
    // The finger hints are for a player whom the tutorial script does not guide, so they are added
    // when no tutorial was resumed.
    if (!CheckTutorialPlay()) addTutorialFingers();
}

// Shows the piece limit warning at most once per waiting period, or else the kick message. The
// error flag is cleared in either case, so one error is not reported again on the next visit.
void cMatchScene::showPieceAlert() {
    cGlobal* global = cGlobal::sharedClass();
    cNewPieceShop* pieces = cNewPieceShop::sharedClass();
    bool shown = false;
    if (pieces->getMaxPieceError()) {
        int64_t when = 0;
        cUtil::StringToInt64(settings()->getStringForKey(kPieceCycleKey, "0"), when);
        const int64_t now = global->getServerTime();
        if (when < now) {
            cMessageBox* box = cMessageBox::ShowMessageBoxForPopupManager(
                0, "s1829", cUtil::GetResultCodeKey(kPieceLimitCode).c_str());
            shown = box != nullptr;
            // Stores when the warning may appear again, as text because the value is 64 bits wide.
            // If option 98 were 30, that would be 1800 after the present server time. A player
            // without a stored value starts from 0, which lies in the past.
            settings()->setStringForKey(kPieceCycleKey, std::to_string(now + clientOption(98) * 60));
            settings()->flush();
        }
    }
    pieces->setMaxPieceError(false);
    if (!shown) global->ShowKickMessage();
}

void cMatchScene::addTutorialFingers() {
    cTutorialManager* tutorials = cTutorialManager::sharedClass();
    CCZqUILayer* ui = getMatchUI();
    if (!ui || !tutorialGroupOpen() || tutorials->GetTutorialClear(kMatchTutorial)) return;
    const struct {
        const char* layer;
        int tag;
    } fingers[] = {{"<layer>click1", kFingerTag1}, {"<layer>click2", kFingerTag2}};
    for (const auto& f : fingers) {
        engine::Node* holder = ui->getControl(f.layer);
        // The scene can be started again with the same layer, so a finger that is already there is
        // kept and not doubled.
        if (!holder || holder->getChildByTag(f.tag)) continue;
        if (CCZqSprite* finger = CCZqSprite::spriteSceneWithFile("spr/SinglePlay.zqspr", "click"))
            holder->addChild(finger, 0, f.tag);
    }
    ShowTutorialGuideEffect(3);
}

// True means that the tutorial was resumed and now leads the player. It needs the script system
// with its out-game layer, and a class choice tutorial that is not yet cleared.
bool cMatchScene::CheckTutorialPlay() {
    cTutorialManager* tutorials = cTutorialManager::sharedClass();
    if (tutorials->GetTutorialClear(kClassChoiceTutorial)) return false;
    if (!g_pScriptSystem || !g_pScriptSystem->getIsOutGameLayer()) return false;
    tutorials->resumeTutorial();
    tutorials->CallTutorialUpdateState();
    return true;
}

// Step 3 plays the first finger, step 4 plays the second and stops the first, and other values
// hide both; addSoloPanel passes 0 for that. The fingers are looked up by tag, so before
// addTutorialFingers has run there is nothing to change.
void cMatchScene::ShowTutorialGuideEffect(int step) {
    CCZqUILayer* ui = getMatchUI();
    if (!ui || !tutorialGroupOpen()) return;
    CCZqSprite* first = nullptr;
    CCZqSprite* second = nullptr;
    if (engine::Node* holder = ui->getControl("<layer>click1"))
        first = dynamic_cast<CCZqSprite*>(holder->getChildByTag(kFingerTag1));
    if (engine::Node* holder = ui->getControl("<layer>click2"))
        second = dynamic_cast<CCZqSprite*>(holder->getChildByTag(kFingerTag2));
    if (step == 3) {
        if (first) {
            first->setVisible(true);
            first->aniSetPlayLoop(true);
            first->playAnimation();
        }
    } else if (step == 4) {
        if (second) {
            second->setVisible(true);
            second->aniSetPlayLoop(true);
            second->playAnimation();
        }
        if (first) first->stopAnimation();
    } else {
        for (CCZqSprite* s : {first, second}) {
            if (!s) continue;
            s->setVisible(false);
            s->stopAnimation();
        }
    }
}

void cMatchScene::OnEndScene() {
    CScriptMgr::sharedClass()->SetUseOutGameScript(false);
    cGlobal::sharedClass()->setCardCompareValue(0);
}

// Puts the screen back to its resting state: mode buttons and their animations hidden, both Match
// buttons shown, the script layer and the solo panel removed. Being removed by tag, absent
// children need no test here.
void cMatchScene::UpdateSeed() {
    updateTitle();
    CCZqUILayer* ui = getMatchUI();
    for (int d = 1; d <= 2; ++d) {
        show(ui, numbered("<scene>Match%d_Ani", d), false);
        show(ui, numbered("<scene>PlayTeam%d_Ani", d), false);
        show(ui, numbered("<scene>PlaySolo%d_Ani", d), false);
        show(ui, numbered("<btn>PlayTeam%d", d), false);
        show(ui, numbered("<btn>PlaySolo%d", d), false);
    }
    VisibleMatch(true);
    EnableMatch();
    removeChildByTag(tagSCENE_cScriptLayer_OutGame_Tutorial, true);
    CScriptMgr::sharedClass()->SetUseOutGameScript(false);
    removeChildByTag(tagMATCH_CCZqSprite_SoloPlay, true);
    updateRotationMap();
}

void cMatchScene::VisibleMatch(bool visible) {
    CCZqUILayer* ui = getMatchUI();
    show(ui, "<btn>Match1", visible);
    show(ui, "<btn>Match2", visible);
}

void cMatchScene::EnableMatch() {
    CCZqUILayer* ui = getMatchUI();
    enableControl(ui, "<btn>Match2", cSNSManager::getInstance()->getIsFacebookConnected());
    show(ui, "<text>need_Vorrik_login", false);
    show(ui, "<_text>friendplay", false);
}

void cMatchScene::ShowMatch(int multi, int mapKind) {
    m_multi = multi;
    // ShowMatchUI reads m_multi, so the mode has to be stored before this call.
    ShowMatchUI(mapKind);
}

// Resets both button pairs, then opens the mode in m_multi, if there is one. Opening runs in three
// stages: the Match animation here, the team and solo animations in onMatchAniEnded, and the real
// buttons in onPlayTeamAniEnded. With m_multi at 0 it stops after the reset, which is how the
// carousel closes a mode when the map changes.
void cMatchScene::ShowMatchUI(int mapKind) {
    CCZqUILayer* ui = getMatchUI();
    if (!ui) return;
    for (int d = 1; d <= 2; ++d) {
        show(ui, numbered("<scene>PlayTeam%d_Ani", d), false);
        show(ui, numbered("<scene>PlaySolo%d_Ani", d), false);
        show(ui, numbered("<btn>PlayTeam%d", d), false);
        show(ui, numbered("<btn>PlaySolo%d", d), false);
        show(ui, numbered("<scene>Match%d_Ani", d), false);
        engine::Node* button = ui->getControl(numbered("<btn>Match%d", d).c_str());
        if (!button) continue;
        const bool wasHidden = !button->isVisible();
        button->setVisible(true);
        // Restarts the effect just for a button that was hidden. The carousel calls this for each
        // new middle map, and a loop that is already showing should not jump back to its start.
        if (wasHidden)
            if (CCZqSprite* effect = effectIn(ui, d == 1 ? "<_layer>vsbtn_eft" : "<_layer>roombtn_eft",
                                              d == 1 ? kEffectTagVs : kEffectTagRoom)) {
                effect->aniSetPlayLoop(true);
                effect->playAnimation();
            }
    }
    if (m_multi != 0) {
        show(ui, numbered("<btn>Match%d", m_multi), false);
        if (auto* ani = ui->getControlAsCCZqSprite(numbered("<scene>Match%d_Ani", m_multi).c_str())) {
            ani->setVisible(true);
            ani->aniSetPlayLoop(false);
            // The end callback is set before the animation starts, and the animation does not
            // loop, so that it has an end to report.
            ani->playEndTarget(this, &cMatchScene::onMatchAniEnded);
            ani->playAnimation();
        }
    }
    show(ui, "<scene>Bluetooth_tip", BluetoothInterface::sharedClass()->getIsInitBluetooth() && m_multi != 2);
    if (m_multi == 0) removeChildByTag(tagMATCH_CCZqSprite_SoloPlay, true);
    const int seed = cGlobal::sharedClass()->getSelectSeedType();
    const bool pk = seed == 4 || seed == 5;
    // An inactive map disables the Match buttons as long as no mode is open. With a mode open they
    // stay enabled, whatever the map's state.
    if (m_multi != 0 || cGlobal::sharedClass()->getEnableMapInfo()->IsActive(mapKind)) {
        enableControl(ui, "<btn>Match1", true);
        enableControl(ui, "<btn>Match2", true);
        if (pk) enableControl(ui, "<btn>PKstart", true);
    } else {
        enableControl(ui, "<btn>Match1", false);
        enableControl(ui, "<btn>Match2", false);
        for (int d = 1; d <= 2; ++d) {
            show(ui, numbered("<scene>Match%d_Ani", d), false);
            show(ui, numbered("<scene>PlayTeam%d_Ani", d), false);
            show(ui, numbered("<scene>PlaySolo%d_Ani", d), false);
        }
        if (pk) enableControl(ui, "<btn>PKstart", false);
    }
}

// Second stage of opening a mode. The carousel may have set m_multi to 0 while the first animation
// was still playing; the test then keeps the choice closed instead of asking for controls numbered
// 0.
void cMatchScene::onMatchAniEnded(engine::Node*) {
    CCZqUILayer* ui = getMatchUI();
    if (!ui || m_multi == 0) return;
    if (auto* team = ui->getControlAsCCZqSprite(numbered("<scene>PlayTeam%d_Ani", m_multi).c_str())) {
        team->setVisible(true);
        // The team animation alone carries the callback to the last stage; the solo animation runs
        // beside it and reports nothing.
        team->playEndTarget(this, &cMatchScene::onPlayTeamAniEnded);
        team->playAnimation();
    }
    if (auto* solo = ui->getControlAsCCZqSprite(numbered("<scene>PlaySolo%d_Ani", m_multi).c_str())) {
        solo->setVisible(true);
        solo->playAnimation();
    }
}

// Last stage: swaps the finished animations for the buttons that take presses. m_multi is tested
// again because the map may have changed during the second stage too.
void cMatchScene::onPlayTeamAniEnded(engine::Node*) {
    CCZqUILayer* ui = getMatchUI();
    if (!ui || m_multi == 0) return;
    for (int d = 1; d <= 2; ++d) {
        show(ui, numbered("<scene>Match%d_Ani", d), false);
        show(ui, numbered("<scene>PlayTeam%d_Ani", d), false);
        show(ui, numbered("<scene>PlaySolo%d_Ani", d), false);
    }
    show(ui, numbered("<btn>PlayTeam%d", m_multi), true);
    show(ui, numbered("<btn>PlaySolo%d", m_multi), true);
}

// Returns the map to start with: the last one stored, or a default of 17 above the level in option
// 0 and of 0 up to it. The first call in a run may first overwrite the stored map with the
// promoted one from option 60.
int cMatchScene::CurrentMapKind() {
    cGlobal* global = cGlobal::sharedClass();
    const bool seasoned = global->GetMyLevel() > clientOption(0);
    int kind = settings()->getIntegerForKey(kLastMapKey, seasoned ? 17 : 0);
    if (!s_lastMapKindChecked) {
        const int promoted = static_cast<int>(clientOption(60));
        const _stMapDisplayInfo* row = gDataFileMan ? gDataFileMan->getMapDisplayInfo(promoted) : nullptr;
        int32_t order = -1;
        // Copies the four bytes instead of casting the pointer, as the raw record need not be
        // aligned for an int32_t. A negative order makes the row invalid.
        if (row) std::memcpy(&order, row->raw + 8, sizeof order);
        const bool valid = row && order >= 0;
        bool store = true;
        int value = 0;
        // A player up to the level limit, or an invalid row, resets the stored map to 0. With a
        // valid row, a promoted kind of 3 leaves the stored map alone and 12 would replace it,
        // both in the settings and in the returned value.
        if (!seasoned || !valid)
            value = 0;
        else if (promoted == -1 || promoted == 3)
            store = false;
        else
            value = promoted;
        if (store) {
            settings()->setIntegerForKey(kLastMapKey, value);
            settings()->flush();
            kind = value;
        }
        s_lastMapKindChecked = true;
    }
    // Kind 3 is not handed out as a starting map, even if it was stored; 0 takes its place.
    return kind == 3 ? 0 : kind;
}

// Builds the text from m_mapKind, so the kind has to be stored before the call, as the carousel
// does. An empty text leaves the previous one standing. The argument has no effect.
void cMatchScene::refreshMapinfo(bool) {
    CCZqUILayer* ui = getMatchUI();
    CCZqFont* text = ui ? ui->getControlAsCCZqFont("<text>mapinfo") : nullptr;
    if (!text) return;
    const std::string info = cGlobal::sharedClass()->getMapInfoStringForMatch(m_mapKind);
    if (!info.empty()) text->setText(info.c_str());
}

// Tries the help popup first and falls back to the general one. Both are added under the same tag,
// so closeMapInfoPopup can close either without knowing which is shown.
void cMatchScene::showMapInfoPopup(int kind) {
    cPopUpManager* popups = cPopUpManager::sharedClass();
    cMapHelpExplainPopup* help = cMapHelpExplainPopup::node();
    if (help && help->initMapHelpExplainPopup(kind, 0, 0)) {
        popups->instantPopupCurSceneAddChild(help, tagPOPMGR_instant_CCZqPopupEx_MapInfo, true);
        return;
    }
    CCZqPopupEx* fallback = cGlobal::sharedClass()->getShowMapInfoPopup(kind);
    if (!fallback) return;
    fallback->preventTouchOutside(true);
    // Sends the popup's buttons to OnCommand, where the close button ends in closeMapInfoPopup.
    fallback->setCommandTarget(this, &cMatchScene::OnCommand);
    popups->instantPopupCurSceneAddChild(fallback, tagPOPMGR_instant_CCZqPopupEx_MapInfo, true);
}

void cMatchScene::closeMapInfoPopup() {
    cPopUpManager::sharedClass()->instantPopupCloseByTag(tagPOPMGR_instant_CCZqPopupEx_MapInfo, true);
}

void cMatchScene::ShowPopUp(int itemId, const _ITEM_INFO* item, bool flag) {
    if (CScriptMgr::sharedClass()->GetUseOutGameScript()) return;
    cShopPopUp* popup = cShopPopUp::node();
    if (!popup || !popup->InitShopPopUp(false, this, itemId, item, flag, false)) {
        engine::logError("cMatchScene: the shop popup of kind %d cannot be shown", itemId);
        return;
    }
    cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, tagPOPMGR_instant_cShopPopup_BUYRESULTPOPUP, true);
}

void cMatchScene::ShowTutorialPopup() {
    cTutorialPopup::Show(false);
    closeMapInfoPopup();
}

// Checks the map download first and the equipment limit second, and leaves after showing a message
// if either fails. It then stores the choices in cGlobal before sending, because the automatch
// request reads its arguments back from there.
void cMatchScene::PlayGo(int gameType, bool dual) {
    cGlobal* global = cGlobal::sharedClass();
    const int seed = global->getSelectSeedType();
    if (mapres::packs()->isNeedMapDownload(m_mapKind)) {
        MapResDownloadUI::showMessageBox_NeedMapResDownload();
        return;
    }
    if (!cUtil::checkLimitEquipItemMainSingleDeck(seed)) {
        cUtil::showDisableEnterRoomPopup(seed, 0, false);
        return;
    }
    if (m_mapKind == kRandomMapKind) {
        int kind = 0;
        bool found = false;
        // Draws again while the drawn map still needs a download, up to kRandomDraws times, and
        // falls back to map 0. The result replaces the random kind in m_mapKind, so the scene
        // holds a concrete map from here on.
        for (int draw = 0; draw < kRandomDraws && !found; ++draw) {
            kind = global->getEnableMapInfo()->GetRandomMapKind();
            found = !mapres::packs()->isNeedMapDownload(kind);
        }
        m_mapKind = found ? kind : 0;
    }
    global->setSelectGameType(static_cast<char>(gameType));
    global->setMatchModeMulti(m_multi == 1);
    // Dual counts with a game type other than 0 alone: PlayGo(0, true) would still store false.
    global->setDualMode(gameType != 0 && dual);
    global->setSelectMapKind(m_mapKind);
    global->setCardCompareValue(0);
    const int mapKind = global->getSelectMapKind(true);
    // Mode 2 asks for a friend match, which takes no arguments here; other modes go to automatic
    // matching.
    if (m_multi == 2)
        cNet::sharedClass()->SendCS_FRIEND_MATCH();
    else
        cNet::sharedClass()->SendCS_ASK_AUTO_MATCH(global->getSelectGameType(), global->getSelectSeedType(), mapKind,
                                                   global->getSelectMaxUser(), global->getDualMode());
}

// Makes the two dual deck checks, then goes through PlayGo with game type 1, so the download check
// and the single deck check apply here as well.
void cMatchScene::PlayDual() {
    const int seed = cGlobal::sharedClass()->getSelectSeedType();
    if (!cUtil::isPossiblePlayMainDualDeck()) {
        cUtil::showNotSettingDualDeckMessage();
    } else if (!cUtil::checkLimitEquipItemMainDualDeck(seed)) {
        cUtil::showDisableEnterRoomPopup(seed, 1, false);
    } else {
        cGlobal::sharedClass()->setSelectMaxUser(4);
        PlayGo(1, true);
    }
}

// The team panels hang in their own holders inside the match layer, while the solo panel is a
// child of the scene, so the two are removed from different parents.
void cMatchScene::closeModePanels(bool solo, bool team) {
    CCZqUILayer* ui = getMatchUI();
    if (solo) removeChildByTag(tagMATCH_CCZqSprite_SoloPlay, true);
    if (team && ui) {
        if (engine::Node* holder = ui->getControl("<_layer>PlayTeam1"))
            holder->removeChildByTag(tagMATCH_CCZqSprite_TeamPlay1, true);
        if (engine::Node* holder = ui->getControl("<_layer>PlayTeam2"))
            holder->removeChildByTag(tagMATCH_CCZqSprite_TeamPlay2, true);
    }
}

// Returns true if the panel is open afterwards, including when it already was, so a second press
// does not stack another one. False makes OnCommand return before it closes other panels.
bool cMatchScene::addModePanel(int tag, const char* layerName) {
    CCZqUILayer* ui = getMatchUI();
    engine::Node* holder = ui ? ui->getControl(layerName) : nullptr;
    if (!holder) return false;
    if (holder->getChildByTag(tag)) return true;
    CCZqSprite* panel = CCZqSprite::spriteMultiSceneWithFile(kFile, "team_mode_bg");
    if (!panel) return false;
    panel->aniSetPlayLoop(false);
    panel->playAnimation();
    if (CCZqUILayerEx* choice = CCZqUILayerEx::simpleUI(kFile, "team_mode")) {
        // The choices report to OnCommandFastStart and not to OnCommand, which would close the
        // panel after handling the press.
        choice->setCommandTarget(this, &cMatchScene::OnCommandFastStart);
        panel->addChild(choice);
    }
    holder->addChild(panel, 0, tag);
    return true;
}

// Unlike a team panel, this one reports to OnCommand, so picking a number of players also closes
// it there. The tutorial fingers are hidden, as the panel brings a finger of its own.
bool cMatchScene::addSoloPanel() {
    if (getChildByTag(tagMATCH_CCZqSprite_SoloPlay)) return true;
    CCZqSprite* panel = CCZqSprite::spriteMultiSceneWithFile(kFile, "solo_mode_bg");
    if (!panel) return false;
    panel->aniSetPlayLoop(false);
    panel->playAnimation();
    if (CCZqUILayerEx* choice = CCZqUILayerEx::simpleUI(kFile, "solo_mode")) {
        choice->setCommandTarget(this, &cMatchScene::OnCommand);
        if (engine::Node* click = choice->getControl("<layer>click"))
            if (CCZqSprite* finger = CCZqSprite::spriteSceneWithFile("spr/SinglePlay.zqspr", "click"))
                click->addChild(finger, 0, kSoloFingerTag);
        panel->addChild(choice);
    }
    addChild(panel, 4, tagMATCH_CCZqSprite_SoloPlay);
    ShowTutorialGuideEffect(0);
    return true;
}

// Handles presses by the control's name, which arrives as a C string; a null pointer becomes an
// empty name that matches no branch. While a script holds the touches, a press is dropped before
// the click sound.
void cMatchScene::OnCommand(engine::Node* node, void* command) {
    if (scriptHoldsTouches()) return;
    cSoundManager::sharedClass()->PlaySE(kClickSound, false);
    const std::string name = command ? static_cast<const char*>(command) : "";
    cGlobal* global = cGlobal::sharedClass();
    cSceneManager* scenes = cSceneManager::sharedClass();
    // Both kinds of panel are closed after a command unless its branch clears the flag. PlayTeam1
    // and PlayTeam2 keep the team panels and PlaySolo1 keeps the solo panel, so the one just
    // opened survives the call at the end.
    bool closeSolo = true, closeTeam = true;
    if (name == "<btn>lobbyBack") {
        scenes->ChangeScene(SCENE_CLASS_SELECT);
    } else if (name == "<btn>lobbyExit") {
        scenes->ChangeScene(SCENE_LOBBY);
    } else if (name == "<btn>Match1" || name == "<btn>Match2") {
        m_multi = name == "<btn>Match1" ? 1 : 2;
        ShowMatchUI(m_mapKind);
        ShowTutorialGuideEffect(m_multi == 1 ? 4 : 3);
    } else if (name == "<btn>PlayTeam1" || name == "<btn>PlayTeam2") {
        const bool first = name == "<btn>PlayTeam1";
        if (!addModePanel(first ? tagMATCH_CCZqSprite_TeamPlay1 : tagMATCH_CCZqSprite_TeamPlay2,
                          first ? "<_layer>PlayTeam1" : "<_layer>PlayTeam2"))
            return;
        closeTeam = false;
    } else if (name == "<btn>PlayTeam3") {
        global->setSelectMaxUser(4);
        PlayGo(1, false);
    } else if (name == "<btn>PlaySolo1") {
        if (!addSoloPanel()) return;
        closeSolo = false;
    } else if (name == "<btn>PlaySolo2" || name == "<btn>PlaySolo3") {
        PlayGo(0, false);
    } else if (name == "<btn>random" || name == "<btn>2p" || name == "<btn>3p" || name == "<btn>4p") {
        // Index 5 is the first character after the five of the prefix, so the 2p button gives 2
        // and the 4p button 4. The random button gives 0.
        const int users = name == "<btn>random" ? 0 : name[5] - '0';
        global->setSelectMaxUser(users);
        PlayGo(0, false);
    } else if (name == "<btn>mapHelp") {
        // The carousel stored the map kind in the help button's user value when it built the item.
        showMapInfoPopup(node ? static_cast<int>(node->getUserValue()) : 0);
    } else if (name == "<btn>close") {
        closeMapInfoPopup();
    } else if (name == "<btn>tuto") {
        ShowTutorialPopup();
    } else if (name == "<btn>event") {
        cCollectionScene::ChangeCollectEventScene();
    }
    closeModePanels(closeSolo, closeTeam);
}

// Takes the two choices of a team panel: single starts with one deck for four players, dual goes
// through the deck checks of PlayDual. The panel stays open, for instance when a check stops the
// start.
void cMatchScene::OnCommandFastStart(engine::Node*, void* command) {
    if (scriptHoldsTouches()) return;
    cSoundManager::sharedClass()->PlaySE(kClickSound, false);
    const std::string name = command ? static_cast<const char*>(command) : "";
    if (name == "<btn>single") {
        cGlobal::sharedClass()->setSelectMaxUser(4);
        PlayGo(1, false);
    } else if (name == "<btn>dual") {
        PlayDual();
    }
}

// Acts on the back key, and then only while the scene manager allows it. An open event popup uses
// up the press, so one press does not both close the popup and leave the scene.
void cMatchScene::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event*) {
    if (key != engine::EventKeyboard::KeyCode::KEY_BACK) return;
    if (!cSceneManager::sharedClass()->GetKeyBackEnable()) return;
    cPopUpManager* popups = cPopUpManager::sharedClass();
    if (popups->getIsInstantPopupByTag(tagPOPMGR_instant_cEventPopupEx)) {
        popups->instantPopupCloseByTag(tagPOPMGR_instant_cEventPopupEx, true);
        return;
    }
    // Sends the command of the on-screen back button, so the key follows the same path through
    // OnCommand, including its script test and click sound.
    if (CCZqUILayer* bg = getBG()) bg->sendCommand("<btn>lobbyBack");
}

// Passes on the carousel's answer, which is false for a touch above or below its band. Without a
// carousel the touch is accepted, and the move and end handlers do nothing.
bool cMatchScene::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    cMapSelectLayer* carousel = getMapSelectLayer();
    return carousel ? carousel->touchMapLayerBegan(touch, event) : true;
}

void cMatchScene::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    if (cMapSelectLayer* carousel = getMapSelectLayer()) carousel->touchMapLayerMoved(touch, event);
}

void cMatchScene::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    if (cMapSelectLayer* carousel = getMapSelectLayer()) carousel->touchMapLayerEnded(touch, event);
}
