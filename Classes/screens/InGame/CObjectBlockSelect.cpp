// The square as a touch target: the tap area test, the tap that completes a square choice in
// each selection state, and the marks that invite a choice.
#include <cstring>

#include "screens/InGame/Board/CObjectBoard.h"
#include "CCZqPopupX.h"
#include "ui/CCZqSpriteACT.h"
#include "CObjectBlock.h"
#include "CObjectPlayer.h"
#include "CSceneGame.h"
#include "CUIHud.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/MapProcess/cMapBase.h"
#include "screens/InGame/Maps/Conquest/cDominianMap.h"
#include "screens/InGame/Maps/ThemePark/cThemeParkMap.h"
#include "cInGameHelper.h"
#include "client/cNet.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqSprite.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/cSoundManager.h"
#include "model/cUtil.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Event.h"

namespace {
constexpr int kMapAdventure = 5;

// The match scene (a state machine holding the popups and the map process).
CStateMachine* matchScene() {
    CInGameData* data = CInGameData::instanceIfAny();
    return data ? dynamic_cast<CStateMachine*>(data->getSceneGame()) : nullptr;
}

// Null when there is no match scene or when the child found is not a cMapBase, so callers test the
// result before sending a request.
cMapBase* mapProcess() {
    CStateMachine* scene = matchScene();
    return scene ? dynamic_cast<cMapBase*>(scene->getChildWithZorderTag(CSceneGame::ZORDER_BOARD,
                                                                        CSceneGame::tagSCENE_MAP_PROCESS))
                 : nullptr;
}
// Ends a choice by putting the existing squares in state 1, where a tap just opens the city
// information. The tapped square is included, so its old state must be read beforehand.
void allIdle() {
    CInGameData* data = CInGameData::instanceIfAny();
    if (!data) return;
    for (int i = 0; i < MAX_BOARD_BLOCK_NUM; ++i)
        if (CObjectBlock* square = data->getObjectBlock(i)) square->changeState(1);
}
void closeNotices() {
    if (CStateMachine* scene = matchScene()) scene->removeChildByFrontBitTag(0x4000);
}
// The player of the current turn when this device controls it.
cPlayer* myTurnPlayer() {
    cInGameHelper* helper = cInGameHelper::sharedClass();
    return helper ? helper->GetMyControlPlayerInfoByNowTurn() : nullptr;
}
cNet* net() { return cNet::sharedClass(); }
}  // namespace

// ---- touch ----

bool CObjectBlock::InsidePolygon(const float* xs, const float* ys, int n, const engine::Vec2& point) {
    // Fewer than three corners enclose no area, so nothing can be inside.
    if (!xs || !ys || n < 3) return false;
    // Even-odd rule: a ray runs from the point to the right and each edge it crosses flips the
    // result, so an odd number of crossings means inside.
    bool inside = false;
    // j trails i by one and starts at the last corner, which brings in the closing edge from last
    // to first.
    for (int i = 0, j = n - 1; i < n; j = i++) {
        // The edge counts when its ends lie on different sides of the point's height. That skips
        // horizontal edges, so the division below has no zero divisor, and counts a shared corner
        // once. For the square (0,0) to (4,4) and point (1,2), the right edge flips the result and
        // the left one does not: inside.
        if ((ys[i] > point.y) != (ys[j] > point.y) &&
            point.x < (xs[j] - xs[i]) * (point.y - ys[i]) / (ys[j] - ys[i]) + xs[i])
            inside = !inside;
    }
    return inside;
}

bool CObjectBlock::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    if (!touch) return false;
    // One touch at a time: while the board holds a touch, a second finger on a square is refused.
    if (g_pObjBoard && g_pObjBoard->isTouchDown()) return false;
    // The collision corners are compared in the square's own coordinates, so the touch has to be
    // converted first.
    const engine::Vec2 at = convertToNodeSpace(touch->getLocation());
    if (!InsidePolygon(m_collX, m_collY, kCorners, at)) return false;
    // The board gets the same touch, so a drag that begins on a square still reaches it through
    // the forwarding in the methods below.
    if (g_pObjBoard) g_pObjBoard->onTouchBegan(touch, event);
    m_pressed = true;
    return true;
}

void CObjectBlock::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    if (g_pObjBoard && g_pObjBoard->isTouchDown()) g_pObjBoard->onTouchMoved(touch, event);
}

void CObjectBlock::onTouchCancelled(engine::Touch* touch, engine::Event* event) {
    if (g_pObjBoard && g_pObjBoard->isTouchDown()) g_pObjBoard->onTouchCancelled(touch, event);
    // With the flag cleared, a cancelled touch cannot become a tap.
    m_pressed = false;
}

void CObjectBlock::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    if (g_pObjBoard && g_pObjBoard->isTouchDown()) g_pObjBoard->onTouchEnded(touch, event);
    // Tested again at release: a finger that slid off the square makes no tap, while one that left
    // and came back does, because moving leaves m_pressed alone.
    const bool inside = touch && InsidePolygon(m_collX, m_collY, kCorners, convertToNodeSpace(touch->getLocation()));
    const bool wasPressed = m_pressed;
    // Cleared before clickBlock runs, so the press is over whatever the tap sets off.
    m_pressed = false;
    if (inside && wasPressed) clickBlock();
}

// ---- the tap ----

void CObjectBlock::clickBlock() {
    // The square's state decides what a tap means. Most choices send a request, return the board
    // to idle and take down their notice; cases that need more taps leave the board in a choice.
    CStateMachine* scene = matchScene();
    if (!CInGameData::instanceIfAny() || !CInGameData::instanceIfAny()->getSceneGame() || !CInGameData::getMapData())
        return;
    cScriptSystem* script = g_pScriptSystem;
    const bool scriptLayer = script && script->IsScriptLayer();
    // The tap mark is left out just when a script layer is up and holds the touch.
    if (!(scriptLayer && script->getHoldTouch())) renderBlockSelect(false);
    // Kept in a local because allIdle below changes this square's state too.
    const int state = getState();
    // A script layer takes over the tap completely; none of the state handling below runs.
    if (scriptLayer) {
        script->clickBlock(this, state, m_index);
        return;
    }
    cMapBase* map = mapProcess();
    CObjectBoard* stage = g_pObjBoard;
    cPlayer* mine = myTurnPlayer();
    // -1 stands for no controlled player on this turn. States 26 to 29 send nothing in that case
    // but still clear the choice.
    const int mySvr = mine ? mine->GetPlayerNum() : -1;
    switch (state) {
    case 0:
    case 1:
    case 31:
        // The state is left as it is, so the square can be tapped again for its information.
        if (stage) stage->BOARD_POP_CITY_INFO(0, this, m_index);
        return;
    case 2:
        allIdle();
        if (map) map->NET_CREATE_OLYMPIC(0, this, m_index, true);
        if (stage) stage->BOARD_POP_DELETE_OLYMPIC_NOTICE(0, this);
        return;
    case 3:
    case 32:
        if (map) map->NET_SPACE_TRAVEL(0, this, m_index, true);
        if (stage) stage->BOARD_DELETE_TOUR_NOTICE(0, this);
        allIdle();
        return;
    case 4:
        allIdle();
        if (map) map->NET_CHANGE_STRUCT_SHOW(0, this, m_index, true);
        if (stage) stage->removeChildByTag(0x4000 | 9, true);
        return;
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
        return clickCardCityChoice(state);
    case 10:
        if (map) map->NET_BLACKHOLE(0, this, m_index, true);
        if (stage) stage->BOARD_DELETE_BLACKHOLE_NOTICE(0, this);
        allIdle();
        return;
    case 11:
        // The gate request exists on the theme park map alone; on another map the popup and the
        // marks are still cleared.
        if (auto* park = dynamic_cast<cThemeParkMap*>(map)) park->NET_THEMEPARK_GATE_SELECT(0, this, m_index);
        if (stage) stage->BOARD_DELETE_POPUP_ARRIVAL_GATE(0, this);
        allIdle();
        return;
    case 13:
        // The request depends on the map kind, but the notice and the choice are cleared either
        // way, so the board does not stay locked in state 13.
        if (map && m_mapKind == kMapAdventure) map->SEND_NET_MOVE_SPACIAL_RGN_CHOICE_DONE(0, this, mySvr, m_index, true);
        if (stage) stage->BOARD_POP_DELETE_TOWER_NOTICE(0, this);
        allIdle();
        return;
    case 15:
    case 16:
    case 17:
    case 18:
        return clickBaseCampChoice(state);
    case 19:
        // A toggle: a second tap takes the square out of the sale. The popup is rebuilt after the
        // flip because its scene depends on m_selected, and the board then receives the new total.
        // The squares stay in state 19 so that more can be chosen.
        m_selected = !m_selected;
        rebuildMustSellPopup();
        if (stage) stage->BOARD_MUST_SELL_FOR_TOLL_CLICK(0, this, mustSellSum());
        return;
    case 21:
        if (map) map->NET_LINE_WANT_MOVE_SELECT(0, map, m_index, 0);
        allIdle();
        closeNotices();
        return;
    case 22:
        if (map) map->SEND_NET_MOVE_SPACIAL_RGN_CHOICE_DONE(0, map, mySvr, m_index, true);
        allIdle();
        return;
    case 23:
        if (map) map->SEND_NET_FORCE_LANDMARK_BUILD_CHOICE_DONE(0, map, m_index, 1);
        allIdle();
        return;
    case 24:
        if (map) map->SEND_NET_SHADOW_WANT_FORCE_SELECT(0, map, m_index, 0);
        allIdle();
        closeNotices();
        return;
    case 25:
        if (map) map->SEND_NET_REMOTE_TAKE_OVER(0, map, m_index, false);
        allIdle();
        closeNotices();
        return;
    case 26:
        if (map && mine) map->SEND_NET_TRAVEL_MYLAND_MOVE_CHOICE(0, this, mySvr, m_index, false);
        allIdle();
        closeNotices();
        return;
    case 27:
        if (map && mine) map->SEND_NET_DICE_RANGE_WNAT_MOVE(0, this, mySvr, m_index, false);
        allIdle();
        closeNotices();
        return;
    case 28:
        if (map && mine) map->SEND_NET_STRATEGIC_WITHDRAWAL(0, this, mySvr, m_index, false);
        allIdle();
        closeNotices();
        return;
    case 29:
        if (map && mine) net()->SendCS_SPECIAL_RGN_MOVE_CHOICE(mySvr, m_index, 0);
        allIdle();
        closeNotices();
        return;
    case 34:
    case 35:
        // Both states share one request and differ in the number sent: 184 for state 34, 185 for
        // state 35.
        net()->SendCS_TARGET_RGN_CHOICE_DONE(mySvr, state == 34 ? 184 : 185, m_index, 1);
        allIdle();
        closeNotices();
        return;
    case 36:
        allIdle();
        net()->SendCS_TARGET_RGN_CHOICE_DONE(mySvr, 199, m_index, 1);
        if (scene) scene->removeChildByTag(0x4000 | 70, true);
        closeNotices();
        return;
    // Other states ignore the tap, for example 20, which the exchange gives to squares that cannot
    // be taken.
    default:
        return;
    }
}

// The chance cards' city choices: the city attacked (5), the city handed over (6), the own city
// of an exchange (7) and the city taken for it (8), and the city the player stands on (9).
void CObjectBlock::clickCardCityChoice(int state) {
    CObjectBoard* stage = g_pObjBoard;
    cInGameHelper* helper = cInGameHelper::sharedClass();
    cPlayer* mine = myTurnPlayer();
    const int mySvr = mine ? mine->GetPlayerNum() : -1;
    // The lambda captures nothing, so the values it sends are static and shared by the squares.
    // That is how a choice made on one square reaches the tap on another.
    auto attack = [] {
        net()->SendCS_ATTACK(m_AttackUserNum, m_AttackerSvrPNum, m_AttackFlag != 0, m_AttackGKNum, m_MyRgnNum,
                             m_targetServerPNum, m_TargetRgnNum);
    };
    switch (state) {
    case 5:
        m_AttackFlag = 1;
        m_TargetRgnNum = m_index;
        m_targetServerPNum = m_structInfo.OwnerServPNum;
        // Must follow the assignments above, since attack reads the shared values at the moment of
        // the call.
        attack();
        allIdle();
        return;
    case 6: {
        m_AttackFlag = 1;
        m_targetServerPNum = m_structInfo.OwnerServPNum;
        // The city handed over is recorded both as own and as target. Nothing is sent yet: the
        // second half of this choice is a player, picked on the HUDs prepared below.
        m_TargetRgnNum = m_MyRgnNum = m_index;
        allIdle();
        // The HUD loop runs over local slots while the square stores a server player number, so
        // the owner is translated first.
        const int ownerSlot = helper->GetPNum_ByServPN(m_targetServerPNum);
        for (int slot = 0; slot < cInGameHelper::kSlots && stage; ++slot) {
            if (!helper->CheckPlayer(slot, false)) continue;
            CUIHud* hud = stage->getUIHud(slot);
            if (!hud) continue;
            cPlayer* record = helper->GetPlayerInfo(slot);
            // Enemies are judged from the city owner's side, and the owner's own slot is ruled out
            // explicitly.
            const bool enemy = record && helper->checkEnemyBySvrPnum(m_targetServerPNum, record->GetPlayerNum()) &&
                               slot != ownerSlot;
            if (enemy) {
                // An enemy gets the arrow after a second, stricter-flagged CheckPlayer; failing
                // it, the HUD is neither marked nor dimmed.
                if (helper->CheckPlayer(slot, true)) hud->setSelectArrowVisible(true);
            } else {
                // Players who cannot receive the city are dimmed and their HUD stops taking
                // touches, which leaves the enemies as the choice.
                hud->runAction(engine::TintTo::create(1.0f, 80, 80, 80));
                hud->setTouchEnabled(false);
            }
        }
        if (stage) {
            stage->BOARD_READY_TRANSFERCITY(0, this);
            stage->BOARD_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_TRANSFER(0, this, 1);
        }
        return;
    }
    case 7: {
        // First tap of the exchange: the own city is remembered and nothing is sent. State 8 on
        // another square completes it.
        m_MyRgnNum = m_index;
        bool sounded = false;
        CInGameData* data = CInGameData::instanceIfAny();
        for (int i = 0; i < MAX_BOARD_BLOCK_NUM; ++i) {
            CObjectBlock* square = data->getObjectBlock(i);
            if (!square) continue;
            square->blockTintNormal(0.25f);
            const stSTRUCT_INFO& s = square->getStructInfo();
            // A city can be taken when it has an owner, that owner is an enemy of the attacker,
            // and no landmark stands on it.
            const bool target = s.bOwnerFlag != 0 && helper->checkEnemyBySvrPnum(s.OwnerServPNum, m_AttackerSvrPNum) &&
                                !IsStructBuild(s, PROPERTY_LANDMARK);
            // One sound for the whole board, however many cities qualify.
            if (target && !sounded) {
                if (cSoundManager* sound = cSoundManager::sharedClass()) sound->PlaySE(static_cast<SE>(21), false);
                sounded = true;
            }
            // Targets get state 8, so the next tap on one finishes the exchange; the others get
            // 20, which clickBlock ignores.
            square->changeState(target ? 8 : 20);
        }
        if (stage) stage->BOARD_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_EXCHANGE(0, this, 1);
        return;
    }
    case 8:
        m_AttackFlag = 1;
        // Second tap of the exchange: m_MyRgnNum still holds the city from state 7 and must not be
        // overwritten here.
        m_TargetRgnNum = m_index;
        m_targetServerPNum = m_structInfo.OwnerServPNum;
        attack();
        allIdle();
        if (stage) {
            stage->BOARD_POP_CHANCECARD_DOUBLE_SELECT_DEL_NOTICE(800, this);
            stage->BOARD_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_EXCHANGE(0, this, 2);
            // The recommendation mark has one tag for the whole board, so it is found whichever
            // square it stands on.
            stage->removeChildByTag(kTagEasyRecom, true);
        }
        return;
    case 9:
        if (mine) {
            // The roles are reversed here: the tapped square is the own city, and the target is
            // the square under the player's piece.
            m_MyRgnNum = m_index;
            m_AttackFlag = 1;
            CInGameData* data = CInGameData::instanceIfAny();
            CObjectPlayer* piece = data->getObjectPlayer(helper->GetPNum_ByServPN(mySvr));
            const int standing = piece ? piece->getCurBlockNum() : -1;
            CObjectBlock* there = standing >= 0 ? data->getObjectBlock(standing) : nullptr;
            // -1 when the piece is not found; the target owner is then 0.
            m_TargetRgnNum = standing;
            m_targetServerPNum = there ? there->getStructInfo().OwnerServPNum : 0;
            attack();
        }
        allIdle();
        return;
    default:
        return;
    }
}

// The conquest map's base-camp choices: the camp attacked (15), bombed (16), set up for a turn
// (17) or repaired (18; an observer repairs for no player).
void CObjectBlock::clickBaseCampChoice(int state) {
    cMapBase* map = mapProcess();
    cPlayer* mine = myTurnPlayer();
    const int mySvr = mine ? mine->GetPlayerNum() : -1;
    auto* conquest = dynamic_cast<cDominianMap*>(map);
    const bool watching = cGlobal::sharedClass()->getWatchingObserveGame();
    // On another map, or with no controlled player, no request goes out except the observer's
    // repair; the choice is cleared regardless.
    if (conquest && mine) {
        if (state == 15) {
            conquest->SEND_ATTACK_BASECAMP_CHOOSE(0, conquest, mySvr, m_index);
            conquest->BOARD_POP_SELECT_BASE_ATTACK_CHOOSE_DELETE(0, conquest);
        } else if (state == 16) {
            conquest->SEND_ATTACT_BASECAMP_BOMBER_CHOOSE(0, conquest, mySvr, m_index, true);
        } else if (state == 17) {
            conquest->SEND_TEMP_BACECAMP_CHOOSE(0, conquest, mySvr, m_index);
        } else {
            // State 18 is what remains, because clickBlock passes on just 15 to 18.
            conquest->SEND_NET_BASECAMP_REPAIR(0, conquest, mySvr, m_index);
        }
    } else if (conquest && state == 18 && watching) {
        conquest->SEND_NET_BASECAMP_REPAIR(0, conquest, -1, m_index);
    }
    allIdle();
}

// ---- the must-sell choice ----

int64_t CObjectBlock::mustSellSum() const {
    // Adds up the whole board, not this square alone. Testing state 19 as well keeps out a
    // selection flag left on a square no longer in the choice. Two chosen squares worth 300 and
    // 500 beside an unchosen one give 800; none chosen gives 0.
    int64_t sum = 0;
    CInGameData* data = CInGameData::instanceIfAny();
    for (int i = 0; data && i < MAX_BOARD_BLOCK_NUM; ++i)
        if (CObjectBlock* square = data->getObjectBlock(i))
            if (square->getState() == 19 && square->isSelectedForSale()) sum += square->getBlockRealSellPrice();
    return sum;
}

void CObjectBlock::rebuildMustSellPopup() {
    engine::Node* stage = board();
    if (m_mustSellPopup) {
        m_mustSellPopup->removeFromParentAndCleanup(true);
        // Cleared straight away, because the early returns below would otherwise leave a pointer
        // to a removed popup.
        m_mustSellPopup = nullptr;
    }
    if (!stage) return;
    // The two selection states are different scenes of the file, so the popup is built anew
    // instead of updated.
    CCZqPopupX* popup =
        CCZqPopupX::simplePopup(false, "spr/GameWinMustSellEffect.zqspr", m_selected ? "SelectComplete" : "Select", false);
    if (!popup) return;
    popup->setPosition(getBlockCenterByBoard() + engine::Vec2(0, 20));
    auto fadeIn = [](engine::Node* node) {
        node->setOpacity(0);
        node->runAction(engine::Sequence::create(engine::DelayTime::create(0.2f), engine::FadeTo::create(0.5f, 255), nullptr));
    };
    if (auto* money = dynamic_cast<CCZqFont*>(popup->getControlX("<_text>money"))) {
        money->setText(cUtil::NumToMoney(getBlockRealSellPrice(), 4).c_str());
        // The price fades in with a fresh offer; once chosen it is visible at once and the
        // completion label fades in instead.
        if (!m_selected) fadeIn(money);
    }
    if (engine::Node* complete = popup->getControlX("<_text>SelectComplete")) fadeIn(complete);
    if (auto* bg = dynamic_cast<CCZqSprite*>(popup->getControlX("<scene>bg"))) bg->playAnimation();
    // The popup is a child of the board, not of the square, so m_mustSellPopup is the way back to
    // it when it has to be replaced.
    stage->addChild(popup, m_frontZorder + 4);
    m_mustSellPopup = popup;
}
