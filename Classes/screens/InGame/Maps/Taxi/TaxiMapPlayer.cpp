/*
 * Extends the base piece with a riding state that blocks ordinary moves, with walks into and out
 * of the taxi, and with lap warnings and notices. When a walking piece reaches the start square,
 * moveZorder starts a particle flying to the player's HUD; when it lands, the HUD calls
 * updateLapCount here, which refreshes the count and may open a warning. GetDoneMovePlayerDelay
 * finds the same particle, warnings and notice by their tags and lengthens the wait so they can
 * play out. The lap count the HUD currently shows is shared state: it tells whether a gained lap
 * is still unannounced, so it has to be read before the HUD is refreshed.
 */
#include "TaxiMapPlayer.h"

#include <algorithm>
#include <string>

#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/Board/CObjectBoard.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "TaxiMap.h"
#include "TaxiMapBlock.h"
#include "TaxiMapObjectTaxi.h"
#include "TaxiMapBoard.h"
#include "TaxiMapPopups.h"
#include "TaxiMapUIHud.h"
#include "screens/InGame/CCZqPopupX.h"
#include "screens/InGame/Framework/CInGameSceneLink.h"
#include "model/Account/cPlayer.h"
#include "screens/InGame/Maps/WinterFestival/VehicleAnimationLayer.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "screens/InGame/cInGameHelper.h"
#include "ui/CCZqFontEx.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/cGlobal.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "screens/Script/CScriptMgr.h"
#include "engine/Log.h"

namespace {

// The text of a script entry at its rectangle on the notice; nothing when the entry is missing.
void placeText(CCZqSpriteACT* notice, const char* scene, const char* entry) {
    const XSCRIPTINFO* info = notice->getScriptInfo(scene, entry);
    if (!info) return;
    const engine::Rect rect = notice->getScriptRect(scene, entry);
    CCZqFontEx* font = cStringTable::sharedClass()->getFont(info->szText, rect.size, 0, 1.0f);
    if (!font) return;
    // The font is placed at the middle of the rectangle: origin (10, 20) with size (100, 40) gives
    // (60, 40).
    font->setPosition(engine::Vec2(rect.origin.x + rect.size.width / 2, rect.origin.y + rect.size.height / 2));
    notice->addChild(font);
}

}  // namespace

// The piece comes back autoreleased, so a caller that keeps it has to retain it or add it to a
// parent.
TaxiMapPlayer* TaxiMapPlayer::node() {
    auto* piece = new TaxiMapPlayer();
    if (!piece->init()) {
        piece->release();
        return nullptr;
    }
    piece->autorelease();
    return piece;
}

TaxiMapPlayer* TaxiMapPlayer::createPlayer(const _ITEM_INFO* item, int colour, int slot) {
    TaxiMapPlayer* piece = node();
    if (!piece) return nullptr;
    // A piece that fails initPlayer is simply dropped; node() has already autoreleased it, and a
    // release here would be one too many.
    return piece->initPlayer(item, colour, slot) ? piece : nullptr;
}

namespace {
struct NoArgs {};
}  // namespace

void TaxiMapPlayer::OnMessage(defaulTel* tel) {
    CObjectPlayer::OnMessage(tel);
    if (!tel) return;
    // Both telegrams are posted by the PLAYER_ methods below when they are given a delay. They
    // come back here and call the same method with delay 0, which then acts at once.
    if (tel->msgId == kTelRideTaxi) PLAYER_TAXI_MAP_RIDE_TAXI(0, tel->sender);
    else if (tel->msgId == kTelReverseSign) PLAYER_ADD_TAXI_MAP_MOVE_REVERSE_EFFECT(0, tel->sender);
}

void TaxiMapPlayer::PLAYER_ADD_TAXI_MAP_MOVE_REVERSE_EFFECT(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, kTelReverseSign, NoArgs{});
    // An earlier sign is removed first, so repeated reverses don't stack signs under the tag.
    removeChildByTag(tagMOVE_REVERSE, true);
    CCZqSpriteACT* drop = CCZqSpriteACT::spriteMultiSceneWithFile(kBackFile, "dropSign");
    if (!drop) return;
    // The looping sign is chained behind the drop. If it can't be loaded, the drop still plays
    // alone.
    if (CCZqSpriteACT* sign = CCZqSpriteACT::spriteMultiSceneWithFile(kBackFile, "Sign")) {
        sign->aniSetPlayLoop(true);
        drop->addNextSpr(sign, nullptr, 1);
    }
    drop->playAnimationVisible(true, false);
    addChild(drop, kReverseSignZ, tagMOVE_REVERSE);
}

void TaxiMapPlayer::move(int destination, bool reverse, int type, int extra) {
    if (m_riding) return;
    CObjectPlayer::move(destination, reverse, type, extra);
}

// The base finishes the move first. The start square's reverse effect is then switched off
// wherever the piece stopped, while the special-square and police-car effects depend on the square
// it now stands on.
void TaxiMapPlayer::moveEnd(engine::Node* sender) {
    CObjectPlayer::moveEnd(sender);
    if (TaxiMapBlock* start = TaxiMap::getMapBlock(0)) start->SetStartBlockGKReverseEffect(false);
    TaxiMapBlock* square = TaxiMap::getMapBlock(m_curBlock);
    if (square && square->IsSpecialRgn()) square->UseSpecialBlockEffectStart();
    startPoliceCarStop(square);
    if (g_pObjBoard) g_pObjBoard->BOARD_PRIVATE_AIRPLANE_MARK(0, this, m_walkTarget, 0, m_Pnum);
}

void TaxiMapPlayer::startPoliceCarStop(CObjectBlock* square) {
    if (!square || CScriptMgr::sharedClass()->GetUseInGameScript()) return;
    const stSTRUCT_INFO& info = square->getStructInfo();
    cInGameHelper* helper = cInGameHelper::sharedClass();
    // The square stores the owner's server number, which has to become a client number before it
    // is compared with m_Pnum. An unowned square gives -1 and drops out at the comparison below.
    const int owner = info.bOwnerFlag ? helper->GetPNum_ByServPN(info.OwnerServPNum) : -1;
    if (owner != m_Pnum || !helper->CheckPlayer(owner, false) || !CObjectBlock::IsStructBuild(info, PROPERTY_LANDMARK))
        return;
    if (cUtil::getEquipSkillItemSkillType(owner, kSkillPoliceCar))
        square->BLOCK_EFFECT_LUCKY_ITEM_ONE_MOMENT_STOP_START(0, square, m_Pnum);
}

void TaxiMapPlayer::LuckyItem_Question_PoliceCar_Effect() {
    ACTIVE_SKILL_INFO kept = getKeptSkill();
    // Only a kept police car is cleared; another kept skill stays untouched. The stop effect below
    // is tried in either case, because it depends on the owner's equipped skill and not on the
    // kept one.
    if (kept.iSkillUID >= 1 && kept.iSkillType == kSkillPoliceCar) {
        kept.iSkillUID = 0;
        kept.iSkillType = 0;
        setKeptSkill(kept);
    }
    if (!CInGameData::getMapData()) return;
    startPoliceCarStop(CInGameData::sharedClass()->getObjectBlock(m_curBlock));
}

// Builds the walk from the piece's square: "char_boarding_" on side 2 loads "char_boarding_2". The
// layer is a child of the board, not of the piece, so it can be seen while the piece itself is
// hidden. Null means there is no square, board or layer, and callers must handle it. A missing
// character slot still returns the walk, just without the body.
engine::Node* TaxiMapPlayer::addWalk(const std::string& scene) {
    CObjectBlock* square = CInGameData::sharedClass()->getObjectBlock(m_curBlock);
    if (!square || !g_pObjBoard) return nullptr;
    VehicleAnimationLayer* walk = VehicleAnimationLayer::createGameUI(TaxiMapObjectTaxi::kSprFile, (scene + std::to_string(square->getSide())).c_str());
    if (!walk) return nullptr;
    walk->setVolatilize(true);
    walk->setPosition(square->getBlockPositionByPlayer());
    if (engine::Node* slot = walk->getControl("<_layer>character")) {
        if (CCZqSpriteACT* body = getActivitySpr(ZqString("activity_Idle"))) {
            if (m_colour >= 0 && m_colour <= 5) body->setTrackColor("<scene>tcv", m_colour);
            const float sx = getActivitySprite() ? getActivitySprite()->getScaleX() : 1.0f;
            // On top squares the body is mirrored by a negative x scale, so 0.8 becomes -0.8 and
            // the size is kept.
            body->setScaleX(square->isTopBlock() ? -sx : sx);
            slot->addChild(body);
        }
    }
    g_pObjBoard->addChild(walk, square->getPlayerZorder());
    return walk;
}

void TaxiMapPlayer::showPlayerGetInEffect() {
    engine::Node* walk = addWalk("char_boarding_");
    // Without a walk nothing is scheduled and the piece keeps its position.
    if (!walk) return;
    walk->runAction(engine::Sequence::create(engine::DelayTime::create(static_cast<VehicleAnimationLayer*>(walk)->aniGetLength()),
                                             engine::CallFuncN::create(this, &TaxiMapPlayer::endGetIn), nullptr));
}

void TaxiMapPlayer::endGetIn(engine::Node*) {
    if (CObjectBlock* square = CInGameData::sharedClass()->getObjectBlock(m_curBlock))
        setPosition(square->getBlockPositionByPlayer());
}

void TaxiMapPlayer::showPlayerGetOutEffect() {
    auto* walk = static_cast<VehicleAnimationLayer*>(addWalk("char_getoff_"));
    if (!walk) {
        // Without the walk the piece stands at once.
        endGetOut(nullptr);
        return;
    }
    // The walk length is in seconds and the move delay in milliseconds: 1.5 becomes 1500.
    // endGetOut sets the delay back to 0, so each way out of this method has to reach it.
    setTaxiMoveDelay(static_cast<int>(walk->aniGetLength() * 1000.0f));
    walk->runAction(engine::Sequence::create(engine::DelayTime::create(walk->aniGetLength()),
                                             engine::CallFuncN::create(this, &TaxiMapPlayer::endGetOut), nullptr));
}

// Also called directly with null when there is no walk, so the sender must stay unused. Piece and
// shadow are moved before the piece is shown, otherwise it would appear at its old place; the
// depth is worked out after that from the new square.
void TaxiMapPlayer::endGetOut(engine::Node*) {
    if (CObjectBlock* square = CInGameData::sharedClass()->getObjectBlock(m_curBlock)) {
        setPosition(square->getBlockPositionByPlayer());
        if (m_shadow) m_shadow->setPosition(square->getBlockPositionByPlayer());
    }
    setHiddenPlayer(false);
    calZorder(nullptr);
    setTaxiMoveDelay(0);
}

void TaxiMapPlayer::rideTaxi(bool on) {
    // The flag is set before the HUD is looked up, so the riding state holds even when there is no
    // HUD to show the icon.
    m_riding = on;
    TaxiMapBoard* board = TaxiMap::getMapBoard();
    if (auto* hud = board ? dynamic_cast<TaxiMapUIHud*>(board->getUIHud(m_Pnum)) : nullptr) hud->showRideTaxiIcon(on);
}

namespace {

CStateMachine* matchScene() {
    CInGameData* data = CInGameData::instanceIfAny();
    return data ? dynamic_cast<CStateMachine*>(data->getSceneGame()) : nullptr;
}

TaxiMapUIHud* taxiHud(int slot) {
    TaxiMapBoard* board = TaxiMap::getMapBoard();
    return board ? dynamic_cast<TaxiMapUIHud*>(board->getUIHud(slot)) : nullptr;
}

// A team room shows a player's lap warnings only on his own turn.
bool warnsNow(const ROOMINFO* room, int slot) {
    return room->cTeamFlag != 1 || cInGameHelper::sharedClass()->getNowTurnPNum() == slot;
}

// True one lap before the win and at the half-way lap, rounded up. With 5 laps to win these are
// laps 4 and 3; with 4 they are laps 3 and 2. updateLapCount tests the same two conditions, so a
// change here has to be made there too.
bool warningLap(int laps, int wins) { return wins == laps + 1 || (wins + 1) / 2 == laps; }

}  // namespace

void TaxiMapPlayer::updateLapCount(bool withMate, bool passStart) {
    CStateMachine* scene = matchScene();
    const ROOMINFO* room = cGlobal::sharedClass()->getRoomInfo();
    cInGameHelper* helper = cInGameHelper::sharedClass();
    const cPlayer* player = helper->GetPlayerInfo(m_Pnum);
    TaxiMapUIHud* hud = taxiHud(m_Pnum);
    // If one of these is missing, the team mate's HUD is not refreshed either.
    if (!TaxiMap::getMapBoard() || !scene || !room || !player || !hud) return;
    // Read before the refresh, because the HUD then stores the new count as shown and the
    // comparison below could no longer see a gain.
    const int before = hud->getShownLapCount();
    hud->updateLapCount(passStart);
    const int laps = TaxiMap::lapCountOf(player);
    // A lost or unchanged lap opens no warning; the count has to have risen.
    if (warnsNow(room, m_Pnum) && before < laps) {
        const int wins = TaxiMap::getOptWinLapCount();
        const char* nickname = player->GetUserInfo()->NickName;
        // Clears both the start and the end stage of an earlier warning, so two warnings don't
        // overlap. This happens even if the new popup then fails to build.
        auto warn = [&](const char* warning) {
            scene->removeChildWithZorderTag(kWarningZ, kTagWarningStart);
            scene->removeChildWithZorderTag(kWarningZ, kTagWarningEnd);
            TaxiMapLapWarningPopup* popup = TaxiMapLapWarningPopup::node();
            if (popup && popup->initPopup(nickname, warning, m_Pnum, true))
                scene->addChildWithZorderTag(popup, kWarningZ, kTagWarningStart);
        };
        // With 3 laps to win, lap 2 meets both conditions: (3 + 1) / 2 is 2 and 2 + 1 is 3. The
        // second call then clears the first popup, and the half-way warning takes its place.
        if (wins == laps + 1) warn("tx_pop_warning_start");
        if ((wins + 1) / 2 == laps) warn("tx_pop_warning_half_start");
    }
    if (!withMate) return;
    const int mate = helper->getTeamPlayerNum(m_Pnum);
    // The mate's HUD gets the new count but opens no popup, since the warnings belong to the
    // player who moved.
    if (mate >= 0 && helper->CheckPlayer(mate, false))
        if (TaxiMapUIHud* mateHud = taxiHud(mate)) mateHud->updateLapCount(passStart);
}

void TaxiMapPlayer::moveZorder(engine::Node* sender) {
    CObjectPlayer::moveZorder(sender);
    const stMapRgnInfo* map = CInGameData::getMapData();
    TaxiMapUIHud* hud = taxiHud(m_Pnum);
    // Goes on only when a walking piece is on the start square. The effect started next ends in
    // updateLapCount, so the lap is counted on the HUD when the particle lands, not here.
    if (!map || !hud || m_curBlock != map->iStartPos || m_riding) return;
    hud->ShowPassStartLapCountEffect();
    const cPlayer* player = cInGameHelper::sharedClass()->GetPlayerInfo(m_Pnum);
    if (player && player->GetBuffStateFlag() == 1) ShowFinalMissionFailAlarm();
}

bool TaxiMapPlayer::GetDoneMovePlayerDelay(int& delay) {
    // The base sets the delay and the result. The checks below can only raise the delay through
    // max, and the result is passed on unchanged.
    const bool result = CObjectPlayer::GetDoneMovePlayerDelay(delay);
    CStateMachine* scene = matchScene();
    const ROOMINFO* room = cGlobal::sharedClass()->getRoomInfo();
    const cPlayer* player = cInGameHelper::sharedClass()->GetPlayerInfo(m_Pnum);
    TaxiMapUIHud* hud = taxiHud(m_Pnum);
    if (!scene || !TaxiMap::getMapBoard() || !room || !player || !hud) return result;
    // The scene files a warning under its z-order and tag combined: 0x400000 | 75 is 0x40004B.
    // Looking for the bare tag would miss it.
    if (scene->getChildByTag(kWarningZ | kTagWarningEnd)) delay = std::max(delay, 200);
    if (scene->getChildByTag(kWarningZ | kTagWarningStart)) delay = std::max(delay, 3000);
    const int laps = TaxiMap::lapCountOf(player);
    CCZqPopupX* layout = hud->getHudPopup();
    engine::Node* particles = layout ? layout->getControl("<_layer>particle") : nullptr;
    // While the particle flies the HUD still shows the old count, so shown < laps means the
    // warning has yet to open. Once the particle lands, the popup checks above take over.
    if (warnsNow(room, m_Pnum) && hud->getShownLapCount() < laps && warningLap(laps, TaxiMap::getOptWinLapCount()) &&
        particles && particles->getChildByTag(TaxiMapUIHud::kTagParticle))
        delay = std::max(delay, 4400);
    if (auto* notice = dynamic_cast<CCZqSprite*>(getChildByTag(kTagFinalMission)))
        delay = std::max(delay, static_cast<int>((notice->aniGetLength() - notice->aniGetCurrentTime()) * 1000.0f));
    return result;
}

void TaxiMapPlayer::teleportMove(int square) {
    CInGameData* data = CInGameData::instanceIfAny();
    if (!data || !data->getObjectBlock(square)) return;
    // The old square is saved before it is overwritten. Going from 5 to 12 leaves 5 as the
    // previous square and 12 in the other three, so no walk is left to finish. Only the indexes
    // change; the node is placed later by endGetIn or endGetOut. An unknown square changes
    // nothing.
    m_prevDestBlock = m_curBlock;
    m_curBlock = m_destBlock = m_walkTarget = square;
}

void TaxiMapPlayer::PLAYER_TAXI_MAP_RIDE_TAXI(int delayMs, CStateMachine* sender) {
    if (delayMs >= 1) return post(delayMs, sender, kTelRideTaxi, NoArgs{});
    if (TaxiMapObjectTaxi* taxi = TaxiMap::getTaxi()) taxi->GetIn(m_Pnum, false);
}

void TaxiMapPlayer::LuckyItem_RacerFlag_Effect() {
    if (m_pendingRacerFlag.iSkillUID < 1 || m_pendingRacerFlag.iSkillType != kSkillRacerFlag) return;
    // The effect needs the skill's data, so it is started before the skill is cleared below.
    // Clearing it makes a second call return at the top.
    if (g_pObjBoard) g_pObjBoard->BOARD_HUD_LUCKY_EFFECT(0, this, m_Pnum, m_pendingRacerFlag, 1);
    m_racerFlag = true;
    m_pendingRacerFlag.iSkillUID = 0;
    m_pendingRacerFlag.iSkillType = 0;
}

void TaxiMapPlayer::delAlarmMessage(bool force) {
    CObjectPlayer::delAlarmMessage(force);
    removeChildByTag(kTagFinalMission, true);
}

void TaxiMapPlayer::ShowFinalMissionFailAlarm() {
    const ROOMINFO* room = cGlobal::sharedClass()->getRoomInfo();
    const stRgnColorInfo* colour =
        room && CInGameData::getMapData() ? cInGameHelper::sharedClass()->GetRgnColorInfo(room->mapKind, m_curBlock) : nullptr;
    // The scene name is built from the colour record, so without one there is no notice to load.
    if (!colour) {
        engine::log("TaxiMapPlayer: no colour record for square %d; no final-mission notice", m_curBlock);
        return;
    }
    PLAYER_DELETE_ALARM(0, this);
    if (!getEffect(ZqString("islandNotice"), ZqString("ReleaseEffect"))) return;
    // Colour variant 3 gives "pop_finalmission_2_3".
    const std::string scene = "pop_finalmission_2_" + std::to_string(colour->iColorVariant);
    CCZqSpriteACT* notice = CCZqSpriteACT::spriteMultiSceneWithFile(kNoticeFile, scene.c_str());
    if (!notice) return;
    placeText(notice, scene.c_str(), "smallText");
    placeText(notice, scene.c_str(), "largeText");
    removeChildByTag(kTagFinalMission, true);
    notice->playAnimationVisible(true, false);
    // GetDoneMovePlayerDelay finds the notice by this tag and waits for its remaining time.
    addChild(notice, kFinalMissionZ, kTagFinalMission);
}
