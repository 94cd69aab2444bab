/*
 * Extends the ordinary piece with the taxi map's steps around a move. A ride request comes in
 * directly or as a delayed telegram and ends in the shared taxi's GetIn, which later calls back
 * into this piece's moveEnd when the passenger gets out. Moves are ignored while riding, and a
 * teleport changes only the square numbers. The piece also shows the final-mission notice,
 * coloured by its current square.
 */
#include "InGame/Maps/Taxi/TaxiMapPlayer.h"

#include <string>

#include "InGame/CCZqSpriteACT.h"
#include "InGame/Board/CObjectBoard.h"
#include "InGame/Framework/CInGameData.h"
#include "InGame/Maps/Taxi/TaxiMap.h"
#include "InGame/Maps/Taxi/TaxiMapBlock.h"
#include "InGame/Maps/Taxi/TaxiMapObjectTaxi.h"
#include "InGame/cInGameHelper.h"
#include "RenderBridge/CCZqFontEx.h"
#include "Util/Account/GlobalRecords.h"
#include "Util/Account/cGlobal.h"
#include "Util/cStringTable.h"
#include "engine/Log.h"

namespace {

// The text of a script entry at its rectangle on the notice; nothing when the entry is missing.
void placeText(CCZqSpriteACT* notice, const char* scene, const char* entry) {
    const XSCRIPTINFO* info = notice->getScriptInfo(scene, entry);
    if (!info) return;
    const engine::Rect rect = notice->getScriptRect(scene, entry);
    CCZqFontEx* font = cStringTable::sharedClass()->getFont(info->szText, rect.size, 0, 1.0f);
    if (!font) return;
    // The text is placed by the middle of the rectangle: origin (10, 20) with size 100 x 40 gives
    // (60, 40).
    font->setPosition(engine::Vec2(rect.origin.x + rect.size.width / 2, rect.origin.y + rect.size.height / 2));
    notice->addChild(font);
}

}  // namespace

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
    return piece->initPlayer(item, colour, slot) ? piece : nullptr;
}

namespace {
// An empty payload for telegrams that carry nothing but their id and sender.
struct NoArgs {};
}  // namespace

void TaxiMapPlayer::OnMessage(defaulTel* tel) {
    CObjectPlayer::OnMessage(tel);
    // The base handles the telegram first. The delay passed on is 0, so the ride starts now
    // instead of being posted again.
    if (tel && tel->msgId == kTelRideTaxi) PLAYER_TAXI_MAP_RIDE_TAXI(0, tel->sender);
}

void TaxiMapPlayer::move(int destination, bool reverse, int type, int extra) {
    // While m_riding is set the request is dropped, not queued, and the base move never starts.
    if (m_riding) return;
    CObjectPlayer::move(destination, reverse, type, extra);
}

void TaxiMapPlayer::moveEnd(engine::Node* sender) {
    // The base ends the move first; the taxi map's steps then work from the m_curBlock it leaves.
    CObjectPlayer::moveEnd(sender);
    // Square 0 is the start square; its reverse effect is switched off at the end of every move,
    // wherever the piece stopped.
    if (TaxiMapBlock* start = TaxiMap::getMapBlock(0)) start->SetStartBlockGKReverseEffect(false);
    TaxiMapBlock* square = TaxiMap::getMapBlock(m_curBlock);
    if (square && square->IsSpecialRgn()) square->UseSpecialBlockEffectStart();
    if (g_pObjBoard) g_pObjBoard->BOARD_PRIVATE_AIRPLANE_MARK(0, this, m_walkTarget, 0, m_Pnum);
}

void TaxiMapPlayer::teleportMove(int square) {
    CInGameData* data = CInGameData::instanceIfAny();
    // A square number without a block is refused before any field changes.
    if (!data || !data->getObjectBlock(square)) return;
    // The old square must be saved before the next line overwrites it. Going from 5 to 12 leaves
    // m_prevDestBlock at 5 and the other three at 12. Nothing here moves the piece on screen.
    m_prevDestBlock = m_curBlock;
    m_curBlock = m_destBlock = m_walkTarget = square;
}

void TaxiMapPlayer::PLAYER_TAXI_MAP_RIDE_TAXI(int delayMs, CStateMachine* sender) {
    // From 1 ms on the call becomes a telegram, which OnMessage turns back into this call with
    // delay 0.
    if (delayMs >= 1) return post(delayMs, sender, kTelRideTaxi, NoArgs{});
    // Together is false, so if the taxi carries someone, its last passenger gets out before this
    // piece gets in.
    if (TaxiMapObjectTaxi* taxi = TaxiMap::getTaxi()) taxi->GetIn(m_Pnum, false);
}

void TaxiMapPlayer::ShowFinalMissionFailAlarm() {
    const ROOMINFO* room = cGlobal::sharedClass()->getRoomInfo();
    // The colour record needs both the room, for its map kind, and loaded map data; without either
    // the notice is skipped and the current alarm stays.
    const stRgnColorInfo* colour =
        room && CInGameData::getMapData() ? cInGameHelper::sharedClass()->GetRgnColorInfo(room->mapKind, m_curBlock) : nullptr;
    if (!colour) {
        engine::log("TaxiMapPlayer: no colour record for square %d; no final-mission notice", m_curBlock);
        return;
    }
    PLAYER_DELETE_ALARM(0, this);
    // The old alarm is already gone at this point, so stopping here leaves the piece without
    // either.
    if (!getEffect(ZqString("islandNotice"), ZqString("ReleaseEffect"))) return;
    // Each colour variant has a scene of its own: variant 3 gives pop_finalmission_2_3, and both
    // texts are looked up in that same scene.
    const std::string scene = "pop_finalmission_2_" + std::to_string(colour->iColorVariant);
    CCZqSpriteACT* notice = CCZqSpriteACT::spriteMultiSceneWithFile(kNoticeFile, scene.c_str());
    if (!notice) return;
    placeText(notice, scene.c_str(), "smallText");
    placeText(notice, scene.c_str(), "largeText");
    // The earlier notice is removed only once the new one is built, so a failed load keeps the old
    // one, and only one carries the tag.
    removeChildByTag(kTagFinalMission, true);
    notice->playAnimationVisible(true, false);
    addChild(notice, kFinalMissionZ, kTagFinalMission);
}
