/*
 * Runs the scene where the player picks a channel. Each start rebuilds the channel layer, and
 * ShowSeedAnimation fills its scroll list with the channel items themselves or, when auto matching
 * is on, with one folding panel that holds them. The end of that step leads to UpdateScrollState,
 * which picks a channel to scroll to. Button commands arrive in OnCommand; a channel choice goes
 * through EnterClassLogic to a scene change, a ticket popup, the shop or a refusal. Channels have
 * both a seed and a tag, and the two numbers differ from seed 4 up.
 */
#include "cClassSelectScene.h"

#include <cstring>
#include <string>

#include "screens/Platform/BluetoothPopups.h"
#include "ui/CCZqAnimationUILayer.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqScrollLayer.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayer.h"
#include "screens/ClassSelect/AutoMatchGuidePopup.h"
#include "screens/ClassSelect/ChannelUi.h"
#include "screens/ClassSelect/ScrollEventBanner.h"
#include "screens/ClassSelect/SeedLayerItem.h"
#include "model/League/cLeagueManager.h"
#include "screens/League/cSeedTicketPopup.h"
#include "screens/League/cTreasureSelectScene.h"
#include "screens/Card/cCollectionScene.h"
#include "cCloverRPDefence.h"
#include "model/Shop/cNewPieceShop.h"
#include "screens/Shop/cShopPopUp.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/Account/cTreasureExternInfo.h"
#include "model/Data/GlobalGameConstants.h"
#include "model/Data/cDataFileManager.h"
#include "screens/Common/cMessageBox.h"
#include "model/cOption.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "model/cTutorialManager.h"
#include "screens/Common/cTutorialPopup.h"
#include "model/cUtil.h"
#include "engine/MenuItem.h"
#include "engine/Scene.h"
#include "engine/UserDefault.h"

namespace {
constexpr int kClickSound = 7;
constexpr int kPieceLimitCode = 1278;
constexpr int kLevelLimitCode = 1111;
constexpr int kChannelTutorial = 15;
const char kFile[] = "spr/character_matching.zqspr";
const char kTreasureFile[] = "spr/treasurehunt.zqspr";
// These three strings are keys of saved settings, so changing one loses the value a player has
// already stored under it.
const char kLastSeedKey[] = "lastEnterSEED";
const char kOpenStateKey[] = "CLASS_SEED_OPEN_STATE";
const char kPieceCycleKey[] = "co_PieceAlert_Warning_Cycle";

engine::UserDefault* settings() { return engine::UserDefault::getInstance(); }

// The script system pointer is tested before it is used, as it can be null even while an out-game
// script is in use.
bool scriptHoldsTouches() {
    return CScriptMgr::sharedClass()->GetUseOutGameScript() && g_pScriptSystem && g_pScriptSystem->getHoldTouch();
}

// Accepts a null layer, so callers can pass getChannelLayer() straight in and test just the
// result.
CCZqScrollLayer* scrollOf(CCZqUILayer* layer) {
    return layer ? dynamic_cast<CCZqScrollLayer*>(layer->getControl("<scroll>channel")) : nullptr;
}
}  // namespace

// The last two numbers are the seed, which the entry checks use, and the tag, which the list and
// the saved last channel use. They part after the third row: champion is seed 6 with tag 5, vip
// seed 4 with tag 3, vvip seed 5 with tag 4. The order of the rows is the order in which items
// join the list.
const cClassSelectScene::SeedRow cClassSelectScene::kSeedRows[6] = {
    {"<_layer>econo", "channel_btn_01", 1, 0, 0},
    {"<_layer>business", "channel_btn_02", 1, 1, 1},
    {"<_layer>first", "channel_btn_03", 1, 2, 2},
    {"<_layer>champion", "channel_chambtn", 1, 6, 5},
    {"<_layer>vip", "channel_jackpotbtn", 1, 4, 3},
    {"<_layer>vvip", "channel_btn_VVIP", 1, 5, 4},
};

engine::Scene* cClassSelectScene::scene() { return createScene<cClassSelectScene>(SCENE_CLASS_SELECT); }

cClassSelectScene* cClassSelectScene::node() {
    auto* layer = new cClassSelectScene;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool cClassSelectScene::OnInit() {
    BuildBaseUI("lobbyBg_MatchMode", "myInforBg", this, &cClassSelectScene::OnCommand);
    initBluetoothButton();
    return true;
}

CCZqUILayer* cClassSelectScene::getChannelLayer() const {
    return dynamic_cast<CCZqUILayer*>(getChildByTag(tagChannelLayer));
}

// ---- start and end ----

void cClassSelectScene::OnStartScene() {
    cGlobal* global = cGlobal::sharedClass();
    cLeagueManager* leagues = cLeagueManager::sharedClass();
    leagues->showResultPopup(getSceneID(), LEAGUE_SEASON_CHAMPION, 1);
    leagues->showResultPopup(getSceneID(), LEAGUE_SEASON_JACKPOT, 1);

    global->setIsAutoMatching(false);
    if (cOption* option = global->getOption()) option->AddAppSeedOpencount();
    global->setSelectSeedType(0);
    // The saved tag is read while the member still holds -1; after that the member is the newer
    // value, since updateLastEnterSeedTAG writes both.
    if (m_lastEnterSeedTag == -1) m_lastEnterSeedTag = settings()->getIntegerForKey(kLastSeedKey, -1);

    removeChildByTag(tagRemovedOnStart);
    // A layer left from an earlier start is removed first. Otherwise getChannelLayer, which
    // searches by tag, could find the old one instead of the layer added below.
    removeChildByTag(tagChannelLayer);
    if (CCZqUILayer* bg = getBG()) {
        if (engine::Node* sky = bg->getControl("<layer>skybg")) {
            sky->removeAllChildren();
            if (CCZqSprite* loop = CCZqSprite::spriteMultiSceneWithFile("spr/lobby_bg.zqspr", "lobbyBg_MatchMode_skybg")) {
                loop->aniSetPlayLoop(true);
                loop->playAnimation();
                sky->addChild(loop);
            }
        }
    }

    CCZqUILayer* layer = CCZqUILayer::simpleUI(kFile, "channel");
    if (layer) {
        addChild(layer, 1, tagChannelLayer);
        if (CCZqScrollLayer* scroll = scrollOf(layer)) scroll->setGapOffSet(0);
        if (global->isDeliberationServer()) channelui::show(layer, "<btn>event", false);
        setupTreasureButton(layer);
    }

    // The saved fold state is read before the list is built. ShowSeedAnimation may override it:
    // without auto matching the list ends up open whatever was saved.
    m_openState = settings()->getBoolForKey(kOpenStateKey, false);
    ShowSeedAnimation(m_openState);

    // The ordinary bonus event is shown only when the novice one reports that it showed nothing.
    if (!ShowNoviceBonusEvent()) ShowBonusEvent();
    ShowTimeLineBonusBuff();
    ShowPieceBonusEvent();

    if (global->getShowLosingStreakPopup()) cUtil::showEventPopup(2);
    // The banner pages are the scrolling banners of the notice answer (the second notice list).
    if (layer && !global->getNoticeList(1)->empty()) {
        if (engine::Node* holder = layer->getControl("<layer>banner")) {
            if (ScrollEventBanner* banner = ScrollEventBanner::node()) {
                banner->Init(holder->getContentSize());
                holder->addChild(banner, 1, tagEventBanner);
                banner->AutoScroll();
            }
        }
    }
    initBluetoothButton();
    ShowPieceLimitWarning();

    // A one-time request: the flag is dropped once the popup has been shown, so the next start
    // does not repeat it.
    if (m_showTutorialPopupOnStart) {
        cTutorialPopup::Show(true);
        m_showTutorialPopupOnStart = false;
    }
    SetVisibleTutorialGuideEffect(true);
}

void cClassSelectScene::setupTreasureButton(CCZqUILayer* layer) {
    auto* treasure = dynamic_cast<engine::MenuItem*>(layer->getControl("<btn>treasurehunt"));
    if (!treasure) return;
    // Below the joining level the button is disabled and the method stops, so neither the attack
    // form, the defence reward mark nor the animation is set up.
    const bool open = cGlobal::sharedClass()->GetMyLevel() >= TREASURE_LIMIT_JOIN_LEVEL;
    treasure->setEnabled(open);
    if (!open) return;
    cTreasureExternInfo* info = cTreasureExternInfo::sharedClass();
    CCZqSprite* normal = nullptr;
    if (auto* button = dynamic_cast<CCZqMenuItemSprite*>(treasure)) normal = button->getNormalSprite();
    // The sprite is switched to its attack scene before the looping animation starts at the end of
    // the method, so the loop plays the scene that was chosen.
    if (normal && info->IsAttackAvailable()) normal->setSceneWithName("btn_treasurehunt2", true);
    if (info->IsDefendRewardAvailable())
        if (CCZqLayer* mark = layer->getControlAsCCZqLayer("<layer>event_treasure_1"))
            if (CCZqSprite* sprite = CCZqSprite::spriteMultiSceneWithFile(kTreasureFile, "treasure_def", false)) {
                sprite->aniSetPlayLoop(true);
                mark->addChild(sprite);
                sprite->playAnimation();
            }
    if (normal) {
        normal->aniSetPlayLoop(true);
        normal->playAnimation();
    }
}

// Shows the piece limit box at most once per cycle. Without a piece error it goes straight to the
// kick message; with one, the kick message waits for the confirm button in OnPieceWarningCommand.
void cClassSelectScene::ShowPieceLimitWarning() {
    cGlobal* global = cGlobal::sharedClass();
    cNewPieceShop* pieces = cNewPieceShop::sharedClass();
    if (!pieces->getMaxPieceError()) {
        global->ShowKickMessage();
        return;
    }
    const std::string stored = settings()->getStringForKey(kPieceCycleKey, "0");
    // The stored value is the server time, in seconds, up to which the box stays silent. The
    // default "0" makes the first warning due at once.
    const int64_t cycle = std::strtoll(stored.c_str(), nullptr, 10);
    const int64_t now = global->getServerTime();
    if (cycle < now) {
        cMessageBox* box = cMessageBox::ShowMessageBoxNotAddChild(0, cUtil::GetResultCodeKey(kPieceLimitCode).c_str(),
                                                                  "s1829", this,
                                                                  &cClassSelectScene::OnPieceWarningCommand);
        if (box) cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(box, tagPieceWarning, true);
        // The cycle is client option 98, in minutes.
        const int64_t minutes = cDataFileManager::sharedClass()->getClientOption(98);
        // With a server time of 1000000 and an option value of 30, the stored time is 1000000 + 30
        // * 60 = 1001800, and the box can come back from 1001801 on.
        settings()->setStringForKey(kPieceCycleKey, std::to_string(now + minutes * 60));
        settings()->flush();
    }
    pieces->setMaxPieceError(false);
}

void cClassSelectScene::OnPieceWarningCommand(engine::Node*, void* data) {
    cSoundManager::sharedClass()->PlaySE(kClickSound, false);
    cPopUpManager* popups = cPopUpManager::sharedClass();
    // Confirming closes the box and then shows the kick message that was held back; declining only
    // closes the box.
    if (channelui::isCommand(data, "<btn>okBtn")) {
        popups->instantPopupCloseByTag(tagPieceWarning, true);
        cGlobal::sharedClass()->ShowKickMessage();
    } else if (channelui::isCommand(data, "<btn>noBtn")) {
        popups->instantPopupCloseByTag(tagPieceWarning, true);
    }
}

void cClassSelectScene::OnEndScene() {
    // Emptied on leaving so that UpdateTicketCount and the map rotation update find no items to
    // call until the next start fills the map again.
    m_seedItems.clear();
    CScriptMgr* scripts = CScriptMgr::sharedClass();
    if (scripts->GetUseOutGameScript()) scripts->SetUseOutGameScript(false);
    cGlobal::sharedClass()->setCardCompareValue(0);
}

// ---- the channel list ----

void cClassSelectScene::ShowSeedAnimation(bool open) {
    cGlobal* global = cGlobal::sharedClass();
    const bool autoMatch = global->CheckAutoMatchOn();
    const char* animation = "channel_open";
    // The folded form exists only with auto matching, so a player's request to close has nothing
    // to do without it.
    if (m_openedByUser && !autoMatch && !open) return;
    if (open) {
        m_openState = true;
    } else {
        // Without auto matching a closed request from the start of the scene still gives an open
        // list, because there is no panel to fold.
        m_openState = !autoMatch;
        animation = "channel_close";
    }

    // The map is cleared before the list drops its items, so it never points at items of the
    // previous build.
    m_seedItems.clear();
    CCZqUILayer* layer = getChannelLayer();
    if (!layer) {
        layer = CCZqUILayer::simpleUI(kFile, "channel");
        if (!layer) return;
        addChild(layer, 1, tagChannelLayer);
    }
    CCZqScrollLayer* scroll = scrollOf(layer);
    if (scroll) scroll->removeAllItems();

    CCZqAnimationUILayer* panel = nullptr;
    if (autoMatch) {
        panel = CCZqAnimationUILayer::simpleUI(kFile, animation, false);
        if (!panel) return;
    }

    m_widestPanelLayer = "<_layer>everyone";
    // Starting below zero lets the first holder win even with a width of 0, and the strict
    // comparison keeps the earlier row on a tie. onCloseSeedEnd uses the winner to size the folded
    // list.
    float widest = -1.0f;
    for (const SeedRow& row : kSeedRows) {
        if (!row.enabled) continue;
        SeedLayerItemValue* item =
            SeedLayerItemValue::createSeedLayerItem(row.seed, row.tag, kFile, row.itemScene, "<btn>enter");
        if (!item) continue;
        if (autoMatch) {
            // With auto matching an item hangs in its row's holder inside the panel, and the list
            // gets a single entry, the panel. GetSeedButton has to follow the same two layouts
            // when it searches for an item.
            engine::Node* holder = panel->getControl(row.panelLayer);
            if (!holder) continue;
            holder->addChild(item);
            const float width = holder->getContentSize().width;
            if (width > widest) {
                widest = width;
                m_widestPanelLayer = row.panelLayer;
            }
        } else if (scroll) {
            scroll->addItemWithTag(item, row.tag);
        }
        m_seedItems[row.seed] = item;
        // Tags 0 to 2 are the channels that fold away, so their enter buttons work only while the
        // list is open. The other three stay usable in both states.
        if (row.tag >= 0 && row.tag <= 2) item->setEnableEnterButton(m_openState);
        cCloverRPDefence::setIsVisibelCheckCloverRPDefence(item, row.itemScene, row.tag);
        ShowTutorialGuideEffect(item);
    }

    if (!autoMatch) {
        // No animation runs here, so the end step is called directly. It also saves the open
        // state, which means a start without auto matching overwrites a saved folded state.
        onOpenSeedEnd(nullptr);
    } else {
        panel->stopAnimation();
        // The end callback is chosen before m_openState is reset below; choosing it later would
        // send a player's opening to onCloseSeedEnd.
        if (m_openState)
            panel->playEndTarget(this, &cClassSelectScene::onOpenSeedEnd);
        else
            panel->playEndTarget(this, &cClassSelectScene::onCloseSeedEnd);
        // A player's press saves the new state and plays the fold from time 0. m_openState stays
        // false while it plays, and onOpenSeedEnd sets it to true again after an opening. On a
        // scene start the animation is set to its last moment instead, so the list appears already
        // in its final form.
        if (m_openedByUser) {
            settings()->setBoolForKey(kOpenStateKey, m_openState);
            settings()->flush();
            panel->aniSetCurrentTime(0.0f);
            m_openState = false;
        } else {
            panel->aniSetCurrentTime(panel->aniGetLength());
        }
        panel->playAnimation();
        panel->setTag(tagSeedPanel);
        if (scroll) scroll->addItemWithTag(panel, tagSeedPanel);
        panel->setCommandTarget(this, &cClassSelectScene::OnCommand);
    }

    channelui::show(layer, "<_scene>tutoicon", !cTutorialManager::sharedClass()->GetTutorialClear(kChannelTutorial));
    if (scroll) scroll->setTouchEnabled(true);
    layer->setCommandTarget(this, &cClassSelectScene::OnCommand);
    UpdateTicketCount();
}

void cClassSelectScene::onOpenSeedEnd(engine::Node*) {
    CCZqScrollLayer* scroll = scrollOf(getChannelLayer());
    if (scroll) {
        scroll->setGapOffSet(0);
        scroll->setTouchEnabled(true);
    }
    // Saved here as well as in ShowSeedAnimation, because an opening that the player did not ask
    // for skips the save there.
    settings()->setBoolForKey(kOpenStateKey, true);
    settings()->flush();
    m_openState = true;
    UpdateScrollState();
}

void cClassSelectScene::onCloseSeedEnd(engine::Node*) {
    CCZqScrollLayer* scroll = scrollOf(getChannelLayer());
    auto* panel = scroll ? dynamic_cast<CCZqUILayer*>(scroll->getItemByTag(tagSeedPanel)) : nullptr;
    engine::Node* widest = panel ? panel->getControl(m_widestPanelLayer.c_str()) : nullptr;
    if (scroll && widest && scroll->getContainer()) {
        engine::Node* container = scroll->getContainer();
        // Cuts the scroll area to the right end of the widest channel layer, so the list does not
        // scroll on into folded space. A layer at x 300 with a width of 400 gives a container 700
        // wide; the height is kept.
        container->setContentSize(engine::Size(widest->getPositionX() + widest->getContentSize().width,
                                               container->getContentSize().height));
    }
    UpdateScrollState();
}

// Picks the tag to scroll to and, when time is given, the scroll duration. The auto matching
// fallback of 6 is the tag of no row, so GetSeedButton finds nothing for it and the list stays
// where it is.
int cClassSelectScene::scrollTargetTag(float* time) const {
    const bool autoMatch = cGlobal::sharedClass()->CheckAutoMatchOn();
    const int fallback = autoMatch ? 6 : 0;
    int target = fallback;
    cLeagueManager* leagues = cLeagueManager::sharedClass();
    const bool championRunning = leagues->isEnableSeason(LEAGUE_SEASON_CHAMPION);
    // While the champion season runs, a player with no last channel, or with champion as the last
    // one, is taken to champion if the level is above client option 0, otherwise to tag 0. Outside
    // the season a last tag of 5 uses the fallback.
    if (championRunning && (m_lastEnterSeedTag == -1 || m_lastEnterSeedTag == 5)) {
        target = cGlobal::sharedClass()->GetMyLevel() > cDataFileManager::sharedClass()->getClientOption(0) ? 5 : 0;
    } else if (m_lastEnterSeedTag != -1 && m_lastEnterSeedTag != 5) {
        target = m_lastEnterSeedTag;
        // A folded channel cannot be scrolled to. With auto matching on, last tag 1 and the list
        // closed, the target turns from 1 into 6, so no scrolling takes place.
        if (target >= 0 && target <= 2 && !m_openState) target = fallback;
    }
    float seconds = 0.15f;
    // An open list that the player has just unfolded, or that has no channel to aim at, goes to
    // tag 0 with the shorter time.
    if (m_openState && (m_openedByUser || target == 6)) {
        target = 0;
        seconds = 0.08f;
    }
    if (time) *time = seconds;
    return target;
}

// Turns an item's place into a share of the list, with 0 as the start and 1 as the end. Without
// auto matching it is the x position over the container width: 300 in a container of 1200 gives
// 0.25.
float cClassSelectScene::scrollPositionOf(engine::Node* button) const {
    if (!button) return 0.0f;
    CCZqScrollLayer* scroll = scrollOf(getChannelLayer());
    if (!cGlobal::sharedClass()->CheckAutoMatchOn()) {
        engine::Node* container = scroll ? scroll->getContainer() : nullptr;
        const float width = container ? container->getContentSize().width : 0.0f;
        // A list without width has no place to scroll to.
        return width > 0.0f ? button->getPositionX() / width : 0.0f;
    }
    engine::Node* rowLayer = button->getParent() ? button->getParent()->getParent() : nullptr;
    auto* panel = scroll ? dynamic_cast<CCZqUILayer*>(scroll->getItemByTag(tagSeedPanel)) : nullptr;
    if (!rowLayer || !panel) return 0.0f;
    const float x = rowLayer->getPositionX();
    const float width = rowLayer->getContentSize().width;
    const float layout = panel->getUIRect().size.width;
    if (layout <= 0.0f) return 0.0f;
    // Places near an edge snap to it. With a layout of 1000 and a width of 400, x 700 reaches past
    // the end and gives 1, x 300 gives 0, and x 450 gives 0.45.
    if (x + width > layout) return 1.0f;
    if (x - width <= 0.0f) return 0.0f;
    return x / layout;
}

void cClassSelectScene::UpdateScrollState() {
    float time = 0.15f;
    // m_openedByUser has to survive until scrollTargetTag has read it. Both ways out then clear
    // it, so the next rebuild does not count as a press of the player.
    const int target = scrollTargetTag(&time);
    engine::Node* button = GetSeedButton(target);
    if (!button) {
        m_openedByUser = false;
        return;
    }
    if (CCZqScrollLayer* scroll = scrollOf(getChannelLayer())) scroll->scrollTo(scrollPositionOf(button), time);
    m_openedByUser = false;
}

// Takes a tag, not a seed. Null means that the list or the panel is not built or that no row has
// the tag, and UpdateScrollState then leaves the list alone.
engine::Node* cClassSelectScene::GetSeedButton(int tag) const {
    CCZqScrollLayer* scroll = scrollOf(getChannelLayer());
    if (!scroll) return nullptr;
    if (!cGlobal::sharedClass()->CheckAutoMatchOn()) return scroll->getItemByTag(tag);
    auto* panel = dynamic_cast<CCZqUILayer*>(scroll->getItemByTag(tagSeedPanel));
    if (!panel) return nullptr;
    for (const SeedRow& row : kSeedRows) {
        if (row.tag != tag) continue;
        engine::Node* holder = panel->getControl(row.panelLayer);
        return holder ? holder->getChildByTag(tag) : nullptr;
    }
    return nullptr;
}

void cClassSelectScene::UpdateTicketCount() {
    for (auto& entry : m_seedItems) entry.second->updateTicketCount();
}

void cClassSelectScene::updateBySC_SET_MAP_ROTATION() {
    for (auto& entry : m_seedItems) entry.second->updateSC_SET_MAP_ROTATION();
}

void cClassSelectScene::OnShowAutoMatchGuide() {
    if (AutoMatchGuidePopup* guide = AutoMatchGuidePopup::node())
        cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(guide, tagAutoMatchGuide, true);
    if (CCZqScrollLayer* scroll = scrollOf(getChannelLayer())) scroll->scrollToItemByIndex(0, 0.0f, 0.075f);
}

int cClassSelectScene::checkChampionLeagueMapKind() const {
    cLeagueManager* leagues = cLeagueManager::sharedClass();
    return leagues->getCurrentLeagueMapKind(LEAGUE_SEASON_CHAMPION, leagues->getLeagueID(LEAGUE_SEASON_CHAMPION));
}

void cClassSelectScene::RemoveAllSeedItem() {
    // As in ShowSeedAnimation, the map lets go of the items before the list removes them.
    m_seedItems.clear();
    if (CCZqScrollLayer* scroll = scrollOf(getChannelLayer())) scroll->removeAllItems();
}

void cClassSelectScene::updateScrollEventBanner() {
    CCZqUILayer* layer = getChannelLayer();
    engine::Node* holder = layer ? layer->getControl("<layer>banner") : nullptr;
    if (auto* banner = holder ? dynamic_cast<ScrollEventBanner*>(holder->getChildByTag(tagEventBanner)) : nullptr)
        banner->AddEventList(*cGlobal::sharedClass()->getNoticeList(1));
}

// ---- entering a channel ----

bool cClassSelectScene::playerMayEnter(int seed) const {
    cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    if (!me) return false;
    const int64_t card = me->getCardOwnedItemUID();
    return cUtil::checkLimitEquipSkill(seed) && cUtil::checkLimitEquipCard(seed, card) &&
           cUtil::checkEnterRoomAccount(seed, cGlobal::sharedClass()->GetMyLevel());
}

// Decides what a channel press leads to. An expired item stops it before any channel check, and a
// seed outside 0 to 6 does nothing.
void cClassSelectScene::EnterClassLogic(int seed, bool autoMatch) {
    cGlobal* global = cGlobal::sharedClass();
    cPlayer* me = global->GetMyPlayerInfoInLobby();
    if (!me) return;
    if (cUtil::CheckExpiredItem(me)) return;
    if (seed >= 0 && seed <= 3) {
        // Seeds 0 to 3 need enough points first, or the shop opens, and then a ticket. CheckTicket
        // returns true when its popup has taken over, so SelectSeed runs only on false.
        if (!global->CheckPlaySPoint(seed, autoMatch))
            cSceneManager::sharedClass()->BuildGotoShop(4, false);
        else if (!CheckTicket(seed, autoMatch))
            SelectSeed(seed, autoMatch);
        return;
    }
    // League seeds go straight to their scene after the entry limits. This path skips SelectSeed,
    // so it neither stores the selected seed nor updates the last channel.
    if (seed >= 4 && seed <= 6) {
        if (playerMayEnter(seed))
            cSceneManager::sharedClass()->ChangeScene(seed == 6 ? SCENE_CHAMPION_LEAGUE : SCENE_JACKPOT_LEAGUE);
        else
            cUtil::showDisableEnterRoomPopup(seed, 0, false);
    }
}

void cClassSelectScene::SelectSeed(int seed, bool autoMatch) {
    cGlobal* global = cGlobal::sharedClass();
    if (!global->GetMyPlayerInfoInLobby()) return;
    if (!playerMayEnter(seed)) {
        cUtil::showDisableEnterRoomPopup(seed, 0, false);
        return;
    }
    // The choice is stored before the scene change, so it is in place by the time the next scene
    // starts. The invite room is reset to -1 so that an earlier invitation does not carry over.
    global->setSelectSeedType(seed);
    global->setIsAutoMatching(autoMatch);
    global->setInviteRoomUnique(-1);
    updateLastEnterSeedTAG(seed);
    SCENE next = SCENE_MATCH;
    if (seed == 4 || seed == 5) next = SCENE_JACKPOT_LEAGUE;
    if (seed == 6) next = SCENE_CHAMPION_LEAGUE;
    cSceneManager::sharedClass()->ChangeScene(next);
}

// Auto matching passes without any check, so the answer depends on the flag that SelectSeed sets
// and OnStartScene clears. Otherwise the opening time and then the level are checked, each with
// its own message, before the shared check in cUtil.
bool cClassSelectScene::CheckSeedCondition(int seed) {
    cGlobal* global = cGlobal::sharedClass();
    if (global->getIsAutoMatching()) return true;
    if (!global->getInventory() || !global->GetMyPlayerInfoInLobby()) return false;
    if (!cUtil::IsOnSeedOpenTime(seed)) {
        cMessageBox::ShowMessageBox(6, "v58_gs0015", nullptr);
        return false;
    }
    if (!cUtil::checkEnterRoomAccount(seed, global->GetMyLevel())) {
        cMessageBox::ShowMessageBox(6, cUtil::GetResultCodeKey(kLevelLimitCode).c_str(), nullptr);
        return false;
    }
    return cUtil::CheckSeedCondition(seed, true);
}

// True means that the ticket popup is on screen and entry has to wait. False covers a ticket that
// is held as well as a popup that could not be set up, and EnterClassLogic goes on to SelectSeed
// in both cases.
bool cClassSelectScene::CheckTicket(int seed, bool autoMatch) {
    if (cGlobal::sharedClass()->CheckHaveTicket(seed, autoMatch)) return false;
    cSeedTicketPopup* popup = cSeedTicketPopup::node();
    if (!popup) return false;
    if (!popup->InitSeedTicket(seed, autoMatch)) return false;
    cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, tagSeedTicketPopup, true);
    return true;
}

void cClassSelectScene::updateLastEnterSeedTAG(int seed) {
    // Seed 6 is saved as tag 5. A seed without a row, such as 3, is saved as -1, which
    // scrollTargetTag reads as no last channel. An unchanged tag is not written again.
    int tag = -1;
    for (const SeedRow& row : kSeedRows)
        if (row.seed == seed) tag = row.tag;
    if (tag == m_lastEnterSeedTag) return;
    m_lastEnterSeedTag = tag;
    settings()->setIntegerForKey(kLastSeedKey, tag);
    settings()->flush();
}

// ---- commands ----

void cClassSelectScene::OnCommand(engine::Node*, void* data) {
    // A script that holds the touches swallows the command before the click sound is played.
    if (scriptHoldsTouches()) return;
    cSoundManager::sharedClass()->PlaySE(kClickSound, false);
    const char* name = static_cast<const char*>(data);
    if (!name) return;
    const std::string command = name;
    cSceneManager* scenes = cSceneManager::sharedClass();
    cPopUpManager* popups = cPopUpManager::sharedClass();

    // The check buttons carry a varying ending after their prefix, so they are matched by prefix
    // before the exact names. The whole name is passed on for the ending to be read.
    if (channelui::startsWith(name, "<_btn>check_on_")) {
        cCloverRPDefence::updateCheckCloverRPDefence(name, false);
    } else if (channelui::startsWith(name, "<_btn>check_off_")) {
        cCloverRPDefence::updateCheckCloverRPDefence(name, true);
    } else if (command == "<btn>all") {
    } else if (command == "<_btn>info") {
        OnShowAutoMatchGuide();
    } else if (command == "<btn>econo" || command == "<btn>business" || command == "<btn>first" ||
               command == "<btn>champion2") {
        const int seed = command == "<btn>econo" ? 0 : command == "<btn>business" ? 1 : command == "<btn>first" ? 2 : 6;
        // The clover defence check comes first; only when it reports no error does the channel
        // entry begin, here always without auto matching.
        if (!cCloverRPDefence::checkError(cCloverRPDefence::getIsCloverRPDefenceUse(seed, false), seed, true))
            EnterClassLogic(seed, false);
    } else if (command == "<btn>lobbyBack" || command == "<btn>lobbyExit") {
        scenes->ChangeScene(SCENE_LOBBY);
    } else if (command == "<btn>single") {
        scenes->ChangeScene(SCENE_AIMATCH);
    } else if (command == "<btn>tuto") {
        cTutorialPopup::Show(false);
    } else if (command == "<btn>event") {
        cCollectionScene::ChangeCollectEventScene();
    } else if (command == "<btn>treasurehunt") {
        // The treasure scene opens only after the treasure login data has arrived; until then a
        // message is shown.
        if (cTreasureExternInfo::sharedClass()->getReceiveTreasureLoginInfo()) scenes->ChangeScene(SCENE_TREASURE_SELECT);
        else cMessageBox::ShowMessageBox(13, "s7921", nullptr);
    } else if (command == "<btn>bg") {
        if (cUtil::NeedToShowTreasureTutorialPopup()) {
            cMessageBox* box = cMessageBox::ShowMessageBoxNotAddChild(5, "s9371", nullptr, this,
                                                                      &cClassSelectScene::OnTreasureTutorialCommand);
            if (box) {
                box->SetBtnText("s9377", "s9376");
                popups->instantPopupCurSceneAddChild(box, tagTreasureTutorial, true);
            }
        }
    } else if (command == "<btn>Bluetooth01") {
        // Both Bluetooth buttons must exist. Then a device that cannot advertise gets a notice, a
        // setting that ignores guests gets a message box, and otherwise the start popup opens.
        if (!m_bluetoothStart || !m_bluetoothStop) return;
        BluetoothInterface* bluetooth = BluetoothInterface::sharedClass();
        if (!bluetooth->isSupportAdvertising())
            cUtil::ShowGuideNotice(channelui::text("s9021").c_str(), true, true);
        else if (bluetooth->getIgnoreGuest())
            cMessageBox::ShowMessageBox(0, "s9186", "s9187");
        else
            BluetoothPop01::open();
    } else if (command == "<btn>Bluetooth02") {
        BluetoothStopAdPop::open();
    } else if (command == "<btn>openSeed") {
        m_openedByUser = true;
        // The rebuild removes every list item, possibly including the panel whose button sent this
        // command. The short delay lets the command finish before that happens.
        scheduleOnce(&cClassSelectScene::onOpenSeedLater, 0.07f);
    } else if (command == "<btn>closeSeed") {
        if (!scrollOf(getChannelLayer())) return;
        m_openedByUser = true;
        scheduleOnce(&cClassSelectScene::onCloseSeedLater, 0.07f);
    }
}

void cClassSelectScene::onOpenSeedLater(float) { ShowSeedAnimation(true); }
void cClassSelectScene::onCloseSeedLater(float) { ShowSeedAnimation(false); }

void cClassSelectScene::OnTreasureTutorialCommand(engine::Node*, void* data) {
    cSoundManager::sharedClass()->PlaySE(kClickSound, false);
    cGlobal* global = cGlobal::sharedClass();
    if (channelui::isCommand(data, "<btn>yesBtn")) {
        global->setTreasureTutorial(true);
        cSceneManager* scenes = cSceneManager::sharedClass();
        // The tab is set before the scene change, so the treasure scene starts on its stage tab.
        // If the scene object is not available, the change goes ahead with the tab as it is.
        if (auto* treasure = dynamic_cast<cTreasureSelectScene*>(scenes->GetSceneBase(SCENE_TREASURE_SELECT)))
            treasure->setTab(cTreasureSelectScene::TAB_STAGE);
        scenes->ChangeScene(SCENE_TREASURE_SELECT);
    } else if (channelui::isCommand(data, "<btn>noBtn")) {
        // Declining stores the server time as text, recording when the offer was last turned down.
        settings()->setStringForKey("lastTimeShowTreasureTutoPopup", std::to_string(global->getServerTime()));
        settings()->flush();
    } else {
        // Any other command leaves the box open, as the close below is reached only after yes or
        // no.
        return;
    }
    cPopUpManager::sharedClass()->instantPopupCloseByTag(tagTreasureTutorial, true);
}

void cClassSelectScene::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event*) {
    if (key != engine::EventKeyboard::KeyCode::KEY_BACK) return;
    if (!cSceneManager::sharedClass()->GetKeyBackEnable()) return;
    // The back key sends the back button's command through the background layer, so leaving by key
    // and by button share one path.
    if (CCZqUILayer* bg = getBG()) bg->sendCommand("<btn>lobbyBack");
}

void cClassSelectScene::ShowPopUp(int kind, const _ITEM_INFO* item, bool sale) {
    cShopPopUp* popup = cShopPopUp::node();
    // The popup is added to the scene only after its setup succeeds; a failed one is never shown.
    if (!popup || !popup->InitShopPopUp(false, this, kind, item, sale, false)) return;
    cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, tagShopPopup, true);
}
