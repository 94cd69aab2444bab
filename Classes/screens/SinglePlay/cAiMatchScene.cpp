/*
 * Lets the player pick a map and a difficulty for a match against computer players, then hands the
 * choice to the loading scene. Buttons, taps and swipes start one of two roll sprites, and
 * m_mapKind normally moves only when that roll ends in endRollMapType. startCommand checks the
 * choice, PlayGo spends the clover, and startInGameLoading copies the map kind into the shared
 * room record. OnStartScene has to run first, because it builds the layers and sprites the other
 * methods look up. Difficulty, the chosen map and the single-play flag live in cGlobal, so they
 * outlast the scene.
 */
#include "cAiMatchScene.h"

#include <cmath>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "model/InGame/GameOverRecords.h"
#include "screens/InGame/cInGameHelper.h"
#include "wire/NetProtocol.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqPopupEx.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqSpriteAction.h"
#include "ui/CCZqUILayer.h"
#include "screens/MapRes/MapResDownloadUI.h"
#include "screens/Matching/cMatchScene.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/CEnableMapInfo.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/Data/cDataFileManager.h"
#include "model/LocalizeUtils.h"
#include "ui/Text/SafeFormat.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Event.h"
#include "engine/Log.h"
#include "engine/MenuItem.h"
#include "engine/Scene.h"
#include "zqrender/XSprAniData.h"
#include "ui/Text/UiText.h"

namespace {

constexpr int kClickSound = 7;
// While this feature is enabled, PlayGo spends no clover and the restart button stands in for the
// start button.
constexpr int kFreePlayFeature = 26;
constexpr int kShopClover = 4;
constexpr int kCloverEffectZ = 5;
// Least length receiveRoomRecord accepts: a whole ROOMINFO and four more bytes, which must be
// present but are not read.
constexpr size_t kRoomRecordLength = sizeof(ROOMINFO) + sizeof(int32_t);

// Touches count as held only while an out-of-game script is in use. The null test on
// g_pScriptSystem must stay ahead of getHoldTouch.
bool scriptHoldsTouches() {
    return CScriptMgr::sharedClass()->GetUseOutGameScript() && g_pScriptSystem && g_pScriptSystem->getHoldTouch();
}

bool freePlay() { return LocalizeUtils::IsEnableFuncID(kFreePlayFeature); }

CEnableMapInfo* maps() { return cGlobal::sharedClass()->getEnableMapInfo(); }
int next(int kind, int step) { return maps()->GetNextMapKind(kind, step); }

cPlayer* lobbyPlayer() { return cGlobal::sharedClass()->GetMyPlayerInfoInLobby(); }

using uitext::text;

// Typed view of one raw reward row. It is filled by memcpy, so the order and width of these fields
// are the data layout and can't be changed on their own.
struct AiReward {
    int32_t difficulty = 0;
    int32_t reward[5] = {};
};

// Rows count from 0, so difficulty 1 reads row 0. On a missing data manager or a row out of range
// it returns false and leaves `out` as it was.
bool aiReward(int row, AiReward& out) {
    if (!gDataFileMan) return false;
    const std::vector<_AI_REWARD_INFO> rows = gDataFileMan->getAiReward();
    if (row < 0 || row >= static_cast<int>(rows.size())) return false;
    static_assert(sizeof(AiReward) == sizeof(_AI_REWARD_INFO), "one reward row");
    std::memcpy(&out, rows[static_cast<size_t>(row)].raw, sizeof out);
    return true;
}

void setTrackHidden(CCZqSprite* sprite, const char* track, bool hidden) {
    XOVERRIDETRACKINFO* info = sprite ? sprite->aniGetOverrideTrackInfo(track) : nullptr;
    if (!info) return;
    // The bit is added with OR, so other overrides already set on the track, such as its scene
    // number, stay in force.
    info->byFlags |= kOverrideVisible;
    info->bHidden = hidden ? 1 : 0;
}

}  // namespace

engine::Scene* cAiMatchScene::scene() { return createScene<cAiMatchScene>(SCENE_AIMATCH); }

// Returns null when init fails. On success the layer is autoreleased, so the caller must add or
// retain it before the pool is drained.
cAiMatchScene* cAiMatchScene::node() {
    auto* layer = new cAiMatchScene;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool cAiMatchScene::OnInit() {
    // One-by-one mode delivers each finger by itself, which lets the picker compare a single touch
    // pointer with m_trackedTouch.
    setTouchMode(engine::Layer::TouchMode::ONE_BY_ONE);
    setTouchEnabled(true);
    m_trackedTouch = nullptr;
    m_touchStartX = m_touchStartY = 0;
    m_dragDirection = 0;
    m_skipAdvance = false;
    m_started = false;
    return true;
}

// A missing layer and a child of another type both end as null through the dynamic_cast, so
// callers have to test the result.
engine::Node* cAiMatchScene::getUIControl(int tag, const char* name) const {
    auto* layer = dynamic_cast<CCZqUILayer*>(getChildByTag(tag));
    return layer ? layer->getControl(name) : nullptr;
}

void cAiMatchScene::OnStartScene() {
    BuildBaseUI("lobbyBg_7", "myInforBg", this, &cAiMatchScene::OnCommand);

    for (CCZqSprite** roll : {&m_leftRoll, &m_rightRoll}) {
        if (*roll && (*roll)->getParent() == this) removeChild(*roll, true);
        *roll = nullptr;
    }
    m_leftRoll = CCZqSprite::spriteMultiSceneWithFile(kFile, "MapRoll_Left_SinglePlay");
    m_rightRoll = CCZqSprite::spriteMultiSceneWithFile(kFile, "MapRoll_Right_SinglePlay");
    for (CCZqSprite* roll : {m_leftRoll, m_rightRoll}) {
        if (!roll) continue;
        roll->playEndTarget(this, &cAiMatchScene::endRollMapType);
        // Only one roll is visible at a time, since both draw the same picker. The left one is the
        // resting sprite.
        roll->setVisible(roll == m_leftRoll);
        addChild(roll);
    }

    removeChildByTag(tagSTART_LAYER, true);
    if (CCZqUILayer* start = CCZqUILayer::simpleUI(kFile, "start_single")) {
        // Both arrow items are disabled here. A tap on either side of the slide area is turned
        // into a roll by touchEndedMapSelect instead.
        for (const char* name : {"<btn>rightMap", "<btn>leftMap"})
            if (auto* item = dynamic_cast<engine::MenuItem*>(start->getControl(name))) item->setEnabled(false);
        start->setCommandTarget(this, &cAiMatchScene::OnCommand);
        addChild(start, 0, tagSTART_LAYER);
        if (CCZqSprite* cha = CCZqSprite::spriteMultiSceneWithFile(kFile, "single_Cha")) start->addChild(cha, 0, tagSINGLE_CHA);
        if (CCZqSprite* text = CCZqSprite::spriteMultiSceneWithFile(kFile, "single_Text"))
            start->addChild(text, 0, tagSINGLE_TEXT);
        // The two start buttons exclude each other: restart shows when play is free, start when a
        // clover is due. OnCommand sends both to startCommand.
        const bool free = freePlay();
        if (engine::Node* restart = start->getControl("<btn>restartSingle")) restart->setVisible(free);
        if (engine::Node* go = start->getControl("<btn>startSingle")) go->setVisible(!free);
    }
    removeChildByTag(tagMAP_HELP, true);
    if (CCZqUILayer* help = CCZqUILayer::simpleUI(kFile, "mapHelp_SinglePlay")) {
        help->setCommandTarget(this, &cAiMatchScene::OnCommand);
        addChild(help, 0, tagMAP_HELP);
    }

    cGlobal* global = cGlobal::sharedClass();
    UpdateTitle(global->getSelectSeedType() + 11);
    // The map list is set up for this mode before the kind carried over from the match scene is
    // looked up in it. A kind that is not found falls back to 0.
    maps()->settingForAIMode();
    m_mapKind = cMatchScene::CurrentMapKind();
    if (maps()->FindIdx(m_mapKind) < 0) m_mapKind = 0;
    initSelectMapUI(m_mapKind, false, 0);
    if (maps()->CanSelectMap()) {
        if (m_leftRoll) {
            m_leftRoll->setVisible(true);
            // A finished left roll shows the map it rolled to, so ratio 1 is the resting picture
            // of m_mapKind without playing anything.
            m_leftRoll->aniSetProgressRatio(1.0f);
        }
        if (m_rightRoll) m_rightRoll->setVisible(false);
    }

    refreshMapinfo();
    // OnReceive ignores the server's room record until this flag is set.
    global->setAiPlayFlag(true);
    refreshAiCharacter(true);
    m_started = false;
    // Child layers would otherwise swallow the touches that start on them, and the swipe handlers
    // of this scene would not see them. A layer added after this loop is not covered.
    for (engine::Node* child : getChildren())
        if (auto* layer = dynamic_cast<engine::Layer*>(child)) layer->setSwallowsTouches(false);
    CScriptMgr::sharedClass()->SetUseOutGameScript(false);
}

// Gives each of the four tracks the icon scene of its map kind. Tracks the sprite doesn't have are
// skipped.
void cAiMatchScene::setIconTracks(CCZqSprite* sprite, int gone, int under, int center, int over) {
    if (!sprite) return;
    const struct {
        const char* track;
        int kind;
    } rows[] = {{"gone", gone}, {"target_under", under}, {"center", center}, {"target_over", over}};
    for (const auto& row : rows) {
        XOVERRIDETRACKINFO* info = sprite->aniGetOverrideTrackInfo(row.track);
        if (!info) continue;
        info->byFlags |= kOverrideScene;
        info->nScene = static_cast<int16_t>(GetSceneNoMapSelect(row.kind, true));
    }
}

// `kind` is the map being rolled to, not the one being left. Rolling from A to B with the left
// sprite passes B: "center" gets A, the map before it, while both target tracks get B. Does
// nothing when the map can't be chosen.
void cAiMatchScene::initSelectMapUI(int kind, bool dragging, float ratio) {
    if (!maps()->CanSelectMap()) return;
    // In the first part of a drag the "gone" track shows the neighbour on the far side of the old
    // map. With maps A, B, C, D in order and a drag from B to C, it is A up to the commit ratio
    // and D beyond it.
    const bool early = dragging && ratio <= kCommitRatio;
    setIconTracks(m_leftRoll, next(kind, early ? -2 : 1), kind, next(kind, -1), kind);
    setIconTracks(m_rightRoll, next(kind, early ? 2 : -1), kind, next(kind, 1), kind);
}

// Stops actions as well as animation, because a cancelled drag runs back through an action rather
// than through playAnimation.
void cAiMatchScene::stopRolls() {
    for (CCZqSprite* roll : {m_leftRoll, m_rightRoll})
        if (roll) {
            roll->stopAllActions();
            roll->stopAnimation();
        }
}

void cAiMatchScene::hideMapHelp() {
    for (const char* name : {"<btn>mapHelp", "<layer>mapdowninfo"})
        if (engine::Node* node = getUIControl(tagMAP_HELP, name)) node->setVisible(false);
}

// +1 rolls to the next map with the left roll sprite, -1 to the previous one with the right.
void cAiMatchScene::rollTo(int step) {
    CCZqSprite* mine = step > 0 ? m_leftRoll : m_rightRoll;
    CCZqSprite* other = step > 0 ? m_rightRoll : m_leftRoll;
    if (!mine) return;
    const int target = next(m_mapKind, step);
    m_skipAdvance = false;
    if (mine->aniIsPlaying()) {
        // The running roll is completed here, so the map moves once for both presses.
        m_skipAdvance = true;
        m_mapKind = target;
        initSelectMapUI(target, false, 0);
        refreshMapinfo();
    }
    mine->setVisible(true);
    if (other) other->setVisible(false);
    stopRolls();
    initSelectMapUI(target, false, 0);
    mine->aniSetProgressRatio(0);
    mine->playAnimation();
    // The help button and download cover belong to the settled map, so they stay hidden until
    // refreshMapinfo runs at the roll's end.
    hideMapHelp();
}

void cAiMatchScene::rollLeftSelectMap() { rollTo(1); }
void cAiMatchScene::rollRightSelectMap() { rollTo(-1); }

void cAiMatchScene::endRollMapType(engine::Node* sprite) {
    // This refresh also serves the skipped case, where m_mapKind has already moved and the help
    // button hidden by rollTo must come back.
    refreshMapinfo();
    if (m_skipAdvance) return;
    if (sprite == m_leftRoll)
        m_mapKind = next(m_mapKind, 1);
    else if (sprite == m_rightRoll)
        m_mapKind = next(m_mapKind, -1);
    else
        return;
    refreshMapinfo();
}

// Runs after a drag that was let go too early has slid back to ratio 0. m_mapKind never changed,
// so only the controls hidden by hideMapHelp are restored.
void cAiMatchScene::reverseRatio() {
    if (!maps()->CanSelectMap()) return;
    stopRolls();
    m_trackedTouch = nullptr;
    // For kind 3 and for kinds outside 0 to 19 the help button is left as it is, which after a
    // drag means hidden.
    if (m_mapKind >= 0 && m_mapKind < 20 && m_mapKind != 3)
        if (engine::Node* help = getUIControl(tagMAP_HELP, "<btn>mapHelp")) help->setVisible(m_mapKind != kRandomMapKind);
    engine::Node* cover = getUIControl(tagMAP_HELP, "<layer>mapdowninfo");
    MapResDownloadCoverUIUpdater* updater = MapResDownloadCoverUIUpdater::getUpdater(this, true);
    if (updater) updater->clearList();
    if (cover && MapResDownloadCoverUI::createUI(cover, m_mapKind, updater, kFile, "MapResDownload_InfoCover_big"))
        cover->setVisible(true);
}

void cAiMatchScene::refreshMapinfo() {
    auto* text = dynamic_cast<CCZqFont*>(getUIControl(tagSTART_LAYER, "<text>mapinfo"));
    engine::Node* help = getUIControl(tagMAP_HELP, "<btn>mapHelp");
    if (text && help) {
        // An empty string keeps the previous text on screen but hides the help button. The random
        // kind may have a text, yet never gets the button.
        const std::string info = cGlobal::sharedClass()->getMapInfoStringForMatch(m_mapKind);
        if (!info.empty()) text->setText(info.c_str());
        help->setVisible(!info.empty() && m_mapKind != kRandomMapKind);
    }
    MapResDownloadCoverUIUpdater* updater = MapResDownloadCoverUIUpdater::getUpdater(this, true);
    if (updater) updater->clearList();
    engine::Node* cover = getUIControl(tagMAP_HELP, "<layer>mapdowninfo");
    if (cover && MapResDownloadCoverUI::createUI(cover, m_mapKind, updater, kFile, "MapResDownload_InfoCover_big"))
        cover->setVisible(true);
}

void cAiMatchScene::showMapInfoPopup() {
    cPopUpManager* popups = cPopUpManager::sharedClass();
    // Any earlier popup with this tag goes first, so repeated presses don't stack. The popup's
    // close command comes back to OnCommand, which closes it by the same tag.
    popups->removeInstantPopupByTag(tagPOPMGR_instant_MapInfo);
    CCZqPopupEx* popup = cGlobal::sharedClass()->getShowMapInfoPopup(m_mapKind);
    if (!popup) return;
    popup->preventTouchOutside(true);
    popup->setCommandTarget(this, &cAiMatchScene::OnCommand);
    popups->instantPopupCurSceneAddChild(popup, tagPOPMGR_instant_MapInfo, true);
}

// ---- swiping ----

bool cAiMatchScene::onTouchBegan(engine::Touch* touch, engine::Event*) {
    if (scriptHoldsTouches()) return false;
    // The result is not used: the touch is claimed even when the picker doesn't want it, and the
    // move and end handlers then ignore any touch other than m_trackedTouch.
    touchBeganMapSelect(touch);
    return true;
}

void cAiMatchScene::onTouchMoved(engine::Touch* touch, engine::Event*) { touchMovedMapSelect(touch); }

void cAiMatchScene::onTouchEnded(engine::Touch* touch, engine::Event*) { touchEndedMapSelect(touch); }

bool cAiMatchScene::touchBeganMapSelect(engine::Touch* touch) {
    engine::Node* rolling = getUIControl(tagSTART_LAYER, "<layer>rolling");
    if (!rolling || !touch) return false;
    // A roll in progress can't be grabbed; it has to finish and move the map first.
    if ((m_leftRoll && m_leftRoll->aniIsPlaying()) || (m_rightRoll && m_rightRoll->aniIsPlaying())) return false;
    m_skipAdvance = false;
    // Start positions are kept in the rolling layer's own space, so the later handlers must
    // convert the touch the same way before comparing.
    const engine::Vec2 at = rolling->convertToNodeSpace(touch->getLocation());
    const engine::Size size = rolling->getContentSize();
    if (at.x >= 0 && at.y >= 0 && at.x <= size.width && at.y <= size.height) {
        m_trackedTouch = touch;
        m_touchStartX = at.x;
        m_touchStartY = at.y;
        // Also ends a slide-back left from the last drag. Its callback, reverseRatio, would clear
        // the m_trackedTouch just set.
        stopRolls();
        return true;
    }
    m_trackedTouch = nullptr;
    return false;
}

void cAiMatchScene::touchMovedMapSelect(engine::Touch* touch) {
    if (!touch || touch != m_trackedTouch) return;
    engine::Node* rolling = getUIControl(tagSTART_LAYER, "<layer>rolling");
    if (!rolling) return;
    // Start minus current, so a finger moving left gives a positive value and leads to the next
    // map. From x 300 to 260 dx is 40, the ratio 0.2, and the left roll follows the finger; at 220
    // the ratio is 0.4 and the roll commits.
    const float dx = m_touchStartX - rolling->convertToNodeSpace(touch->getLocation()).x;
    if (std::fabs(dx) < kDragDeadZone) return;
    if ((m_leftRoll && m_leftRoll->aniIsPlaying()) || (m_rightRoll && m_rightRoll->aniIsPlaying())) return;
    const float ratio = std::fabs(dx) * kRatioPerUnit;
    const bool toNext = dx > 0;
    CCZqSprite* mine = toNext ? m_leftRoll : m_rightRoll;
    CCZqSprite* other = toNext ? m_rightRoll : m_leftRoll;
    if (mine && ratio > kCommitRatio) {
        // Far enough: the roll plays on by itself and the map moves at its end.
        mine->playAnimation();
        // Letting go of the touch here makes the rest of this swipe count for nothing, so further
        // moves can't pull the running roll back.
        m_trackedTouch = nullptr;
    }
    m_dragDirection = toNext ? 1 : 2;
    if (mine) mine->setVisible(true);
    if (other) other->setVisible(false);
    initSelectMapUI(next(m_mapKind, toNext ? 1 : -1), true, ratio);
    // Set after playAnimation, so a committed roll goes on from where the finger brought it.
    if (mine) mine->aniSetProgressRatio(ratio);
    hideMapHelp();
}

void cAiMatchScene::touchEndedMapSelect(engine::Touch* touch) {
    if (!maps()->CanSelectMap() || !touch || touch != m_trackedTouch) return;
    engine::Node* rolling = getUIControl(tagSTART_LAYER, "<layer>rolling");
    // Without the rolling layer the end position is unknown. The test below then skips the tap
    // branch.
    const float endX = rolling ? rolling->convertToNodeSpace(touch->getLocation()).x : 0;
    if (rolling && std::fabs(m_touchStartX - endX) < kTapSlack) {
        if (engine::Node* area = getUIControl(tagSTART_LAYER, "<layer>slideArea")) {
            const float x = touch->getLocation().x;
            // The touch is in world coordinates, so the area's position goes through its parent
            // first. With the left edge at 200 and a width of 400, a tap at 150 rolls to the
            // previous map, one at 650 to the next, and one at 300 does nothing.
            const float left = area->getParent() ? area->getParent()->convertToWorldSpace(area->getPosition()).x
                                                 : area->getPositionX();
            if (x < left)
                rollRightSelectMap();
            else if (x > left + area->getContentSize().width)
                rollLeftSelectMap();
        }
    } else {
        CCZqSprite* mine = m_dragDirection == 1 ? m_leftRoll : m_dragDirection == 2 ? m_rightRoll : nullptr;
        // With no drag direction, progress counts as 1 and nothing is played.
        const float progress = mine ? mine->aniGetProgressRatio() : 1.0f;
        if (mine && progress < 1.0f) {
            if (progress >= kCommitRatio) {
                mine->playAnimation();
            } else {
                // Too short a drag slides back to 0 before reverseRatio restores the controls.
                // Calling it straight away would stop the sprite halfway, since it begins with
                // stopRolls.
                mine->runAction(engine::Sequence::createWithTwoActions(
                    CCZqActPlayRatioTo::create(progress, 0),
                    engine::CallFunc::create([this] { reverseRatio(); })));
            }
        }
    }
    m_trackedTouch = nullptr;
}

// ---- difficulty ----

void cAiMatchScene::refreshAiCharacter(bool jumpToEnd) {
    auto* start = dynamic_cast<CCZqUILayer*>(getChildByTag(tagSTART_LAYER));
    auto* cha = dynamic_cast<CCZqSprite*>(start ? start->getChildByTag(tagSINGLE_CHA) : nullptr);
    auto* text = dynamic_cast<CCZqSprite*>(start ? start->getChildByTag(tagSINGLE_TEXT) : nullptr);
    if (!cha || !text) return;
    const int d = cGlobal::sharedClass()->getAiDifficulty();
    static const char* const chaTracks[] = {"<scene>Cha_1", "<scene>Cha_2", "<scene>Cha_3"};
    static const char* const textTracks[] = {"<scene>Cha_Text", "<scene>Cha_Text2", "<scene>Cha_Text3"};
    // Difficulty 2 shows the third picture and difficulty 3 the second.
    static const int shownCha[] = {0, 2, 1};
    // Outside 1 to 3 the tracks keep their last state, though the animations still restart.
    if (d >= 1 && d <= 3) {
        for (int i = 0; i < 3; ++i) {
            setTrackHidden(cha, chaTracks[i], i != shownCha[d - 1]);
            setTrackHidden(text, textTracks[i], i != d - 1);
        }
    }
    for (CCZqSprite* sprite : {cha, text}) {
        sprite->stopAnimation();
        sprite->playAnimation();
        if (jumpToEnd) sprite->aniSetProgressRatio(1.0f);
    }
    refreshDifficulty();
}

void cAiMatchScene::refreshDifficulty() {
    auto* level = dynamic_cast<CCZqFont*>(getUIControl(tagSTART_LAYER, "<_text>level"));
    auto* tip = dynamic_cast<CCZqFont*>(getUIControl(tagSTART_LAYER, "<_text>gold tip"));
    std::string line;
    if (level) {
        const int d = cGlobal::sharedClass()->getAiDifficulty();
        // The range stays 0 to 0 when the difficulty is outside 1 to 3 or its row can't be read.
        int low = 0, high = 0;
        if (d >= 1 && d <= 3) {
            static const char* const keys[] = {"s2401", "s2402", "s2403"};
            level->setText(text(keys[d - 1]).c_str());
            AiReward row;
            if (aiReward(d - 1, row)) {
                low = row.reward[1];
                // reward[4] is a width added to the lower bound, not the upper bound itself: 100
                // in reward[1] and 50 in reward[4] give 100 to 150.
                high = low + row.reward[4];
            }
        }
        SafeFormat::format(line, text("s2420").c_str(), "ii", low, high);
    }
    // Without the level control the line is still empty, so the tip is cleared.
    if (tip) tip->setText(line.c_str());
}

// ---- start ----

void cAiMatchScene::startCommand() {
    // m_started blocks a second press while the clover effect plays, which would otherwise spend
    // another clover.
    if (cUtil::checkEquipExpiredItem() || m_started) return;
    if (mapres::packs()->isNeedMapDownload(m_mapKind)) {
        MapResDownloadUI::showMessageBox_NeedMapResDownload();
        return;
    }
    if (m_mapKind == kRandomMapKind) {
        int kind = 0;
        bool found = false;
        // Draws until a map that needs no download comes up, at most kRandomDraws times, then
        // settles for kind 0. The result replaces the random kind in m_mapKind, so a real map goes
        // on to PlayGo.
        for (int draw = 0; draw < kRandomDraws && !found; ++draw) {
            kind = maps()->GetRandomMapKind();
            found = !mapres::packs()->isNeedMapDownload(kind);
        }
        m_mapKind = found ? kind : 0;
    }
    cGlobal::sharedClass()->setFriendInvite(false);
    cSceneManager::sharedClass()->BuildFriendInvite(false, 0);
    m_started = true;
    PlayGo();
}

void cAiMatchScene::PlayGo() {
    cPlayer* me = lobbyPlayer();
    USERINFO* info = me ? me->GetUserInfo() : nullptr;
    if (!info) return;
    cGlobal* global = cGlobal::sharedClass();
    cSceneManager* scenes = cSceneManager::sharedClass();
    if (!global->CheckSPoint(-1, false)) {
        scenes->BuildGotoShop(kShopClover, false);
        // The start was refused, so the button must work again once the player is back from the
        // shop offer.
        m_started = false;
        return;
    }
    scenes->BuildIndicator(true);
    // Has to precede both ways into startInGameLoading, which reads the kind back from cGlobal.
    global->setSelectMapKind(m_mapKind);
    if (freePlay()) {
        startInGameLoading(nullptr);
        return;
    }
    if (CCZqSprite* effect = CCZqSprite::spriteMultiSceneWithFile("spr/lobby_clover.zqspr", "GameUse_1")) {
        effect->setPosition(engine::Vec2(610, 108));
        // Loading waits for the end of the effect, while the clover is taken off below as soon as
        // the effect starts.
        effect->playEndTarget(this, &cAiMatchScene::startInGameLoading);
        addChild(effect, kCloverEffectZ);
        effect->playAnimation();
    } else {
        // Without the effect nothing would ever lead into loading.
        engine::log("cAiMatchScene: the clover effect cannot be built; loading starts at once");
        startInGameLoading(nullptr);
    }
    if (engine::Node* clover = getUIControl(tagSTART_LAYER, "<scene>Clover")) clover->setVisible(false);
    // Tested before the decrement, so the time is stamped when the count goes from 5 to 4. Going
    // from 4 to 3 leaves the earlier time alone.
    if (info->sPoint == 5) info->sPointChargedTime = global->getServerTime();
    info->sPoint = info->sPoint - 1;
    UpdateBaseUI(false);
}

// Serves as the effect's end callback and as a direct call with null, so the node is not used. It
// also switches off the indicator that PlayGo switched on.
void cAiMatchScene::startInGameLoading(engine::Node*) {
    cGlobal* global = cGlobal::sharedClass();
    if (ROOMINFO* room = global->getRoomInfo()) room->mapKind = global->getSelectMapKind(false);
    cSceneManager* scenes = cSceneManager::sharedClass();
    scenes->ChangeScene(SCENE_INGAMELOADING);
    scenes->BuildIndicator(false);
}

// ---- the server's room record ----

void cAiMatchScene::OnReceive(int id, char* message, int length) {
    if (id != netid::SC_CREATEROOM || !cGlobal::sharedClass()->getAiPlayFlag()) return;
    if (!message || length <= 0) return;
    receiveRoomRecord(message, length);
}

void cAiMatchScene::receiveRoomRecord(const char* data, int length) {
    // A short record is dropped before anything is changed, so the stored room and players stay as
    // they were.
    if (length < static_cast<int>(kRoomRecordLength)) {
        engine::logError("cAiMatchScene: single room record of %d bytes is short", length);
        return;
    }
    ROOMINFO room{};
    // Copied rather than cast, because a message buffer need not be aligned for ROOMINFO.
    std::memcpy(&room, data, sizeof room);
    cInGameHelper* helper = cInGameHelper::sharedClass();
    helper->ClearOtherPlayerInfo();
    cPlayer* me = lobbyPlayer();
    if (!me) return;
    helper->SetMyPlayerInfoInGame();
    uint8_t* state = me->GetMatchState();
    // The match state is handed out as plain bytes, so single fields are reached through their
    // offsets in PLAYSTATE.
    state[offsetof(PLAYSTATE, JoinState)] = 0;
    state[offsetof(PLAYSTATE, Team)] = 0;
    cGlobal* global = cGlobal::sharedClass();
    *global->getRoomInfo() = room;
    global->setMatchModeMulti(room.Secret == 0);
    global->setSelectGameType(static_cast<char>(room.cTeamFlag));
    global->setSelectSeedType(int{room.seedType});
    helper->setNo1PosPNum(0);
    helper->setMyPosPNum(0);
    for (int slot = 0; slot < cInGameHelper::kSlots; ++slot)
        if (cPlayer* player = helper->GetPlayerInfo(slot)) player->SetPlayerNum(helper->GetServPNum_ByPN(slot));
    USERINFO* info = me->GetUserInfo();
    global->setMasterPlayerUID(info->userUID);
    const int mine = me->GetPlayerNum();
    // Only seats 0 to 3 are written; any other player number leaves the record as the server sent
    // it.
    if (mine >= 0 && mine < 4) {
        ROOMINFO* stored = global->getRoomInfo();
        // The seat is copied, changed and stored back whole, so fields not set here keep the
        // server's values.
        stROOM_PLAYER_INFO seat = stored->PlayerInfo[mine];
        seat.bExist = 1;
        seat.tUserMoney = info->tUserMoney;
        seat.sPoint = info->sPoint;
        seat.sPoint_P = info->sPoint_P;
        seat.cGender = info->Sex != 0 ? 1 : 0;
        stored->PlayerInfo[mine] = seat;
    }
    global->setBeforeExp(int{info->exp});
    global->ClearChatList();
}

// ---- commands ----

void cAiMatchScene::OnCommand(engine::Node*, void* command) {
    if (scriptHoldsTouches()) return;
    cSoundManager::sharedClass()->PlaySE(kClickSound, false);
    // A null command becomes an empty name: the click sounds, but no branch matches.
    const std::string name = command ? static_cast<const char*>(command) : "";
    cGlobal* global = cGlobal::sharedClass();
    cSceneManager* scenes = cSceneManager::sharedClass();
    if (name == "<btn>Exit") {
        scenes->ChangeScene(SCENE_CLASS_SELECT);
        global->setAiPlayFlag(false);
    } else if (name == "<btn>startSingle" || name == "<btn>restart_single" || name == "<btn>restartSingle") {
        startCommand();
    } else if (name == "<btn>cancelSingle") {
        scenes->ChangeScene(SCENE_CLASS_SELECT);
    } else if (name == "<btn>leftMap") {
        // The names cross over: the left arrow goes to the previous map, which the right roll
        // sprite shows, and the right arrow is the reverse.
        rollRightSelectMap();
    } else if (name == "<btn>rightMap") {
        rollLeftSelectMap();
    } else if (name == "<btn>mapHelp") {
        showMapInfoPopup();
    } else if (name == "<btn>close") {
        cPopUpManager::sharedClass()->instantPopupCloseByTag(tagPOPMGR_instant_MapInfo, true);
    } else if (name == "<btn>Lv_R" || name == "<btn>Lv_L") {
        // Difficulty wraps within 1 to 3: Lv_R takes 3 to 1, and Lv_L takes 1 to 3.
        int d = global->getAiDifficulty();
        if (name == "<btn>Lv_R")
            d = d >= 3 ? 1 : d + 1;
        else
            d = d <= 1 ? 3 : d - 1;
        global->setAiDifficulty(d);
        refreshAiCharacter(false);
    }
}

void cAiMatchScene::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event*) {
    // The back key leaves the scene the way the Exit button does, but only while the scene manager
    // allows it.
    if (key != engine::EventKeyboard::KeyCode::KEY_BACK) return;
    if (!cSceneManager::sharedClass()->GetKeyBackEnable()) return;
    cSceneManager::sharedClass()->ChangeScene(SCENE_CLASS_SELECT);
    cGlobal::sharedClass()->setAiPlayFlag(false);
}

void cAiMatchScene::OnReconnectAfterProcess() {
    // Takes back what PlayGo did to the screen: start commands are accepted again and the clover
    // picture returns.
    m_started = false;
    if (engine::Node* clover = getUIControl(tagSTART_LAYER, "<scene>Clover")) clover->setVisible(true);
}

void cAiMatchScene::OnEndScene() {
    cGlobal::sharedClass()->SetSelfkickUserDescription(0);
    removeChildByTag(tagCOVER_CHILD, true);
    // The sprites are held by the child list; these pointers are dropped so that later calls find
    // null and skip the roll code.
    m_leftRoll = nullptr;
    m_rightRoll = nullptr;
}
