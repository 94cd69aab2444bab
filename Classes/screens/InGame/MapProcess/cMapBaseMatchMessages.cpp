// The messages that frame a match: the full game state that restores the board, the end of an
// invisible replay, tutorials, auto-play, the play state, champion records, cheer-up points,
// network warnings and the observers of a watched game.
#include <algorithm>
#include <cstring>
#include <string>

#include "screens/InGame/Board/CObjectBoard.h"
#include "screens/InGame/CObjectBlock.h"
#include "screens/InGame/CObjectPlayer.h"
#include "screens/InGame/CSceneGame.h"
#include "screens/InGame/CUIHud.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "MessageBody.h"
#include "cMapBase.h"
#include "screens/InGame/Result/cDefenceRP.h"
#include "screens/InGame/Result/cResult.h"
#include "screens/InGame/cInGameHelper.h"
#include "wire/CCommMsg.h"
#include "screens/Chat/cChatUiPopup.h"
#include "screens/Reconnect/cReConnectScene.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "ui/Text/StringUtil.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "model/ResultCodes.h"
#include "model/cTutorialManager.h"
#include "model/cUtil.h"
#include "engine/Log.h"

namespace {

using msgbody::i32;
using msgbody::i64;

// The squares fill bytes 28 to 4347 of the game state: 40 records of 108 bytes are 4320, and 28 +
// 4320 = 4348 is where the turn player's number is read. Changing either constant shifts the
// records against the fixed offsets 4348 and 4352.
constexpr int kGameInfoSquares = 40;
// The distance from one square's record to the next. RECV_SC_GAME_INFO copies
// sizeof(stSTRUCT_INFO) bytes at each step, so a struct larger than this would read into the
// following square.
constexpr int kStructBytes = 108;
// Base of a tag range: the child belonging to square i carries 5890 + i.
constexpr int kTagMarks = 5890;
constexpr int kTagChanceCardMarker = 5272;
constexpr int kTagDiceNumber = 5059;
// Width of a text field on the wire. Its readers copy into a zeroed buffer one byte longer, so a
// name that fills all 65 bytes still ends in a null.
constexpr int kTextBytes = 65;
// One record is the server player number at 0 and the points at 4; the last four bytes are stepped
// over.
constexpr int kCheerUpRecordBytes = 12;
constexpr int kChatFrontBit = 0x2000000;

// Gate at the head of the fixed-size handlers. A null or short body is logged and refused; a
// longer one passes, so fields appended at the end do not break a handler that reads only the
// front.
bool fits(const char* body, int length, int need, const char* what) {
    if (body && length >= need) return true;
    engine::logError("cMapBase: %s of %d bytes, %d expected; ignored", what, length, need);
    return false;
}

cInGameHelper* helper() { return cInGameHelper::sharedClass(); }

// Null when there is no in-game data or when the scene it holds is not a CSceneGame, so callers
// have to test the result.
CSceneGame* gameScene() {
    CInGameData* data = CInGameData::instanceIfAny();
    return data ? dynamic_cast<CSceneGame*>(data->getSceneGame()) : nullptr;
}

// Takes a client slot, not a server player number. Anything outside 0 to 3, such as a failed
// lookup, gives null instead of reaching getObjectPlayer.
CObjectPlayer* pieceOf(int slot) {
    CInGameData* data = CInGameData::instanceIfAny();
    return data && slot >= 0 && slot < 4 ? data->getObjectPlayer(slot) : nullptr;
}

// The board keeps the HUDs; before it has them, the scene's child of the HUD tag.
CUIHud* hudOf(int slot) {
    if (g_pObjBoard)
        if (CUIHud* hud = g_pObjBoard->getUIHud(slot)) return hud;
    CSceneGame* scene = gameScene();
    // The slot is OR-ed into the tag, so it must be checked to lie in 0 to 3 first; a larger or
    // negative value would change other bits of the tag.
    return scene && slot >= 0 && slot < 4 ? dynamic_cast<CUIHud*>(scene->getChildByTag(CUIHud::kHudTagBase | slot))
                                          : nullptr;
}

// True while this device watches a game. Handlers test it beside the control check to leave out
// steps meant for someone who is playing.
bool observing() { return cGlobal::sharedClass()->getWatchingObserveGame(); }

// The chat line of an observer arriving or the last one leaving, shown in an open chat window.
void observerChatLine(const std::string& text) {
    // The line is stored in cGlobal whether or not a chat window is open; the window, if there is
    // one, is only refreshed afterwards.
    cGlobal::sharedClass()->addChat(8, false, "", text, "", -1, 0, eCHAT_MSG_TYPE_SECOND);
    CSceneGame* scene = gameScene();
    engine::Node* window = scene ? scene->getChildByTag(kChatFrontBit) : nullptr;
    if (auto* chat = dynamic_cast<cChatUiPopup*>(window)) {
        chat->addChatLog(3);
        chat->updateNew();
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// the whole game state

void cMapBase::RECV_SC_GAME_INFO(const char* body, int length) {
    // Body layout: four 32-bit squares from 4 and four 16-bit lap counts from 20, both indexed by
    // server player number; the square records from 28; the turn player's server number at 4348;
    // an alarm flag at 4352. The end of that flag gives the 4356 bytes asked for.
    if (!fits(body, length, 4356, "game info")) return;
    CObjectBoard* board = g_pObjBoard;
    CInGameData* data = CInGameData::instanceIfAny();
    if (!board || !data) return;
    // Set only after the guards, so a state that arrives before there is a board does not count as
    // restored.
    setFullUpdateDone(true);
    const ROOMINFO* room = cGlobal::sharedClass()->getRoomInfo();
    const int mapKind = room ? room->mapKind : -1;
    // The record holds 40 squares; a larger map restores what the record holds.
    const int squares = std::min(static_cast<int>(data->getObjectBlocks().size()), kGameInfoSquares);
    for (int i = 0; i < squares; ++i) {
        CObjectBlock* square = data->getObjectBlock(i);
        if (!square) continue;
        stSTRUCT_INFO info{};
        // Copied out instead of cast, as the body is a plain byte buffer with no promise of
        // alignment. Square 3, for example, starts at 28 + 3 * 108 = 352.
        std::memcpy(&info, body + 28 + i * kStructBytes, sizeof(info));
        // The record is stored before the refresh, so the redraw works from the restored values.
        square->setStructInfo(info);
        square->refresh();
        // For both fields 1 starts the black-hole effect and 2, on the next line, the white-hole
        // effect; other values start neither.
        if (info.cBlackHole == 1 || info.cSandHell == 1) board->BOARD_START_BLACKHOLE_EFFECT(0, this, i);
        if (info.cBlackHole == 2 || info.cSandHell == 2) board->BOARD_START_WHITEHOLE_EFFECT(0, this, i);
        if (mapKind == 4 && info.iGateBlock != 0) board->BOARD_GATE_LINE(0, this, i, info.iGateBlock, false);
        board->removeChildByTag(kTagMarks + i);
    }

    const int turnServer = i32(body, 4348);
    const stETC_ROOM_INFO* etc = cGlobal::sharedClass()->getEtcRoomInfo();
    // Stays -1 when the room record is absent or no seat carries the turn player's number; the
    // pieces then keep the turn order they had.
    int turnSeat = -1;
    for (int seat = 0; etc && seat < 4; ++seat)
        if (etc->seatSvrPNum(seat) == turnServer) turnSeat = seat;
    // The loop runs over server player numbers because the body's arrays are indexed by them;
    // pieces, HUDs and records are reached through the client slot looked up from each.
    for (int server = 0; server < kSlots; ++server) {
        const int slot = helper()->GetPNum_ByServPN(server);
        if (!helper()->CheckPlayer(slot, false)) continue;
        cPlayer* record = helper()->GetPlayerInfo(slot);
        CObjectPlayer* piece = pieceOf(slot);
        if (!record) continue;
        const int at = i32(body, 4 + 4 * server);
        if (piece) {
            // Tested against the real size of the map, not the 40 records, so a piece standing
            // beyond square 39 of a larger map is still placed. A position off the map leaves the
            // piece where it was.
            if (at >= 0 && at < static_cast<int>(data->getObjectBlocks().size())) {
                piece->setCurBlockNum(at);
                // The destination is set to the same square, so no earlier target remains from
                // before the restore.
                piece->setDestBlockNum(at);
                piece->refresh();
            }
            // Lap counts are 16 bits wide: server player 3 has bytes 26 and 27, the last two
            // before the square records.
            int16_t laps = 0;
            std::memcpy(&laps, body + 20 + 2 * server, sizeof(laps));
            piece->setSalaryCount(laps);
        }
        CUIHud* hud = hudOf(slot);
        if (hud) hud->setStartLogicDone(true);
        // Only for a player this device controls, and not while watching. The experience held now
        // is kept as the "before" value.
        if (helper()->IsEnableControlByServerPnum(server) && !observing()) {
            board->BOARD_POP_AUTOPLAY(0, this);
            const int exp = record->GetUserInfo()->exp;  // a copy: the record is packed
            cGlobal::sharedClass()->setBeforeExp(exp);
        }
        if (record->GetAutoPlay() == 2 && hud) hud->setAutoPlayer(2);
        // Turn order: the turn player 0, the others 1, 2, 3 walking the seats after it.
        if (piece && etc && turnSeat >= 0) {
            // The modulo wraps round the table: with the turn at seat 2, seats 2, 3, 0 and 1 get
            // orders 0, 1, 2 and 3.
            for (int step = 0; step < 4; ++step)
                if (etc->seatSvrPNum((turnSeat + step) % 4) == server) piece->setTurnOrder(step);
        }
        if (record->IsBankrupt()) board->removeChildByTag(kTagChanceCardMarker + server);
    }
    // The board keeps the turn as a client slot, while the dual-control call further down takes
    // the server number, so both forms are needed.
    const int turnSlot = helper()->GetPNum_ByServPN(turnServer);
    board->setNowTurnPNum(turnSlot);
    board->BOARD_DECIDED_PLAY_TURN_ANI_END(0, this);

    ClearAllPlayerOriginalToll();
    // Only a stay-reconnect under way ends here; the switch alone is the configuration's.
    cSceneManager* scenes = cSceneManager::sharedClass();
    if (scenes->IsStayReconnected() && dynamic_cast<cReConnectScene*>(scenes->GetSceneBase(SCENE_RECONNECT)))
        cReConnectScene::EndStayReConnect();
    // A value of 1 or more raises alarm 81 on the turn player's piece; 0 leaves it quiet.
    if (i32(body, 4352) >= 1)
        if (CObjectPlayer* piece = pieceOf(turnSlot)) piece->PLAYER_ALARM(0, this, 81, 0);
    if (helper()->IsDualControlMode() && !observing()) board->BOARD_HUD_DUAL_CONTROL_NEXT_TURN(0, this, turnServer);
    board->removeChildByTag(kTagDiceNumber);
}

// Ends the phase in which messages are applied without being shown: the flag is dropped, then
// squares and pieces are redrawn from the state they now hold, and the tint of board and HUDs is
// reset.
void cMapBase::RECV_SC_INVISIBLE_PROCESS_END() {
    CSceneGame* scene = gameScene();
    // Cleared before the guards, so the flag does not stay set when the board is absent. While it
    // is set, RECV_SC_MONOPOLY_WARNING shows nothing.
    if (scene) scene->setInVisibleProcess(false);
    CObjectBoard* board = g_pObjBoard;
    CInGameData* data = CInGameData::instanceIfAny();
    if (!board || !data) return;
    for (CObjectBlock* square : data->getObjectBlocks())
        if (square) square->refresh();
    for (int slot = 0; slot < kSlots; ++slot)
        if (helper()->CheckPlayer(slot, false))
            if (CObjectPlayer* piece = pieceOf(slot)) piece->refresh();
    board->BOARD_DECIDED_PLAY_TURN_ANI_END(0, this);
    // The theme park's night keeps its tint.
    const ROOMINFO* room = cGlobal::sharedClass()->getRoomInfo();
    // This return also skips the HUDs, so under an open night both board and HUDs keep their
    // colour.
    if (room && room->mapKind == 4 && board->getNightOpen()) return;
    // White is the neutral tint: the sprites show their own colours again.
    board->setColor(engine::Color3B(255, 255, 255));
    for (int slot = 0; slot < kSlots; ++slot)
        if (CUIHud* hud = hudOf(slot); hud && helper()->CheckPlayer(slot, false)) hud->setColor(engine::Color3B(255, 255, 255));
}

// ---------------------------------------------------------------------------------------------
// tutorials, auto-play, play state and records

void cMapBase::RECV_SC_TUTORIAL_CLEAR(const char* body, int length) {
    if (!fits(body, length, 4, "tutorial clear")) return;
    // Without a script layer the message has no tutorial to answer, so the id is neither recorded
    // nor acknowledged to a script.
    if (!g_pScriptSystem || !g_pScriptSystem->IsScriptLayer()) return;
    const int id = i32(body, 0);
    cTutorialManager::sharedClass()->insertClearTutorial(id);
    // Comes after the id has been recorded, so a script that continues from here already finds the
    // tutorial cleared.
    g_pScriptSystem->NET_RESULT_OK();
    if (id == 48) cUtil::AdjustTrackEvent("FIRST_TUTORIAL_END", 0);
}

// The body is a 16-bit count followed by that many 32-bit ids: three ids make 2 + 12 = 14 bytes.
// The list is checked as a whole before the first id is stored, so a malformed one leaves the
// tutorial manager untouched.
void cMapBase::RECV_SC_COMPLETE_TUTORIAL_LIST(char* data, int length) {
    CCommMsg msg;
    void* countAt = nullptr;
    if (!data || !msg.BindBody(data, length) || !msg.TakeData(&countAt, 2) || !countAt) {
        engine::logError("cMapBase: tutorial list 8011 is malformed; dropped");
        return;
    }
    uint16_t count = 0;
    std::memcpy(&count, countAt, sizeof(count));
    // Compares the claimed size with what is left in the body before taking it. The largest count
    // gives 4 * 65535 = 262140, which cannot overflow an int.
    if (4 * static_cast<int>(count) > msg.GetRemaining()) {
        engine::logError("cMapBase: tutorial list 8011 claims %u ids its body does not hold; dropped", count);
        return;
    }
    void* idsAt = nullptr;
    // An empty list is valid: nothing is taken, the loop below does not run, and the list is still
    // marked as received.
    if (count > 0 && (!msg.TakeData(&idsAt, 4 * count) || !idsAt)) return;
    cTutorialManager* tutorials = cTutorialManager::sharedClass();
    for (int i = 0; i < count; ++i) tutorials->insertClearTutorial(i32(static_cast<const char*>(idsAt), 4 * i));
    // The group is worked out after every id is in, and the received flag is raised last, when the
    // list is complete.
    tutorials->initCurrentTutorialGroup();
    tutorials->setTutorialRecvToServer(true);
}

// The server player number is at 0 and the new mode in the byte at 4. The player's record follows
// the mode even after the match is over; the HUD and the open windows are touched only while it
// runs.
void cMapBase::RECV_SC_AUTOPLAY(const char* body, int length) {
    if (!fits(body, length, 5, "auto-play")) return;
    const int server = i32(body, 0);
    const int slot = helper()->GetPNum_ByServPN(server);
    if (slot < 0 || slot >= kSlots) return;
    // Read as unsigned, so a byte above 127 does not turn into a negative mode.
    const auto value = static_cast<uint8_t>(body[4]);
    if (cPlayer* record = helper()->GetPlayerInfo(slot)) record->SetAutoPlay(value);
    if (m_bMatchOver) return;
    CUIHud* hud = hudOf(slot);
    if (!hud) return;
    hud->setAutoPlayer(static_cast<char>(value));
    if (!helper()->IsEnableControlByServerPnum(server) || observing()) return;
    // On the controlling device, switching on takes down the 0x4000 children of scene and board,
    // while switching off sets the board's flag that prevents an auto-play turn.
    if (value != 0) {
        if (CSceneGame* scene = gameScene()) scene->removeChildByFrontBitTag(0x4000);
        if (g_pObjBoard) g_pObjBoard->removeChildByFrontBitTag(0x4000);
    } else if (g_pObjBoard) {
        g_pObjBoard->setPreventAutoPlayTurn(true);
    }
}

// Replaces the match state of a player this device controls with the block that starts at byte 8;
// the player number is at 4. With no such player here the message is dropped.
void cMapBase::RECV_SC_UPDATE_PLAYSTATE(const char* body, int length) {
    if (!fits(body, length, 8 + cPlayer::kMatchStateSize, "play state")) return;
    const int server = i32(body, 4);
    cPlayer* record = helper()->GetControlledPlayerInfoByServerPnum(server);
    if (!record) return;
    // The whole block is overwritten, including the second total that the money messages write
    // into it at offset 13.
    std::memcpy(record->GetMatchState(), body + 8, cPlayer::kMatchStateSize);
    if (CObjectBoard* board = g_pObjBoard) {
        // A purchase or a refill: the buttons take their skins from the new counts.
        board->setOddEvenDeclined(false);
        const ROOMINFO* room = cGlobal::sharedClass()->getRoomInfo();
        const int mode = getDiceButtonMode();
        // Mode 1 on map kind 5 reskins the boss pair, modes 0 and 2 the ordinary pair. Mode 1 on
        // another map touches neither, and a pair is skipped unless both of its buttons exist.
        if (room && room->mapKind == 5 && mode == 1 && board->getBossOddButton() && board->getBossEvenButton())
            board->setEnableOddEvenBuySprite(board->getBossOddButton(), board->getBossEvenButton(),
                                             &CObjectBoard::pressBossOddButton, &CObjectBoard::pressBossEvenButton,
                                             CObjectBoard::kDiceBtnSprFile);
        else if ((mode == 0 || mode == 2) && board->getOddButton() && board->getEvenButton())
            board->setEnableOddEvenBuySprite(board->getOddButton(), board->getEvenButton(),
                                             &CObjectBoard::pressOddButton, &CObjectBoard::pressEvenButton,
                                             CObjectBoard::kDiceBtnSprFile);
    }
    // Outside the board check, so the scene's child is removed even when there is no board.
    if (CSceneGame* scene = gameScene()) scene->removeChildWithZorderTag(0x4000, 48);
}

// Seven 32-bit numbers fill bytes 0 to 27 and a flag byte follows at 28, hence 29 bytes. With no
// player of one's own, nothing is stored.
void cMapBase::RECV_SC_CHAMPION_RECORD(const char* body, int length) {
    if (!fits(body, length, 29, "champion record")) return;
    cPlayer* me = myPlayer();
    if (!me) return;
    for (int i = 0; i < 7; ++i) m_championRecord[i] = i32(body, 4 * i);
    cGlobal::sharedClass()->setChampionRecord(body[28] != 0);
}

// The player is named by the 64-bit account id, not by a server number, so the slots are searched
// for it. A non-zero value at 8 sets the HUD's flag and zero clears it again.
void cMapBase::RECV_SC_BAD_NETWORK(const char* body, int length) {
    if (!fits(body, length, 12, "bad network")) return;
    const int64_t uid = i64(body, 0);
    for (int slot = 0; slot < kSlots; ++slot) {
        cPlayer* record = helper()->CheckPlayer(slot, false) ? helper()->GetPlayerInfo(slot) : nullptr;
        if (!record || record->GetUserInfo()->userUID != uid) continue;
        if (CUIHud* hud = hudOf(slot)) hud->setBadNetworkFlag(i32(body, 8) != 0);
    }
}

// Answer to a rank defence: a result code at 0 and the score at 4. The popup belongs to the result
// window and may already be gone, so the score is stored on success without it, and only the steps
// on screen are skipped.
void cMapBase::RECV_SC_RANK_DEFENCE_RESULT(const char* body, int length) {
    if (!fits(body, length, 12, "rank defence result")) return;
    // Taken down before the code is looked at, so a refusal does not leave the waiting indicator
    // on the screen.
    cSceneManager::sharedClass()->BuildIndicator(false);
    const int code = i32(body, 0);
    const int64_t score = i64(body, 4);
    CSceneGame* scene = gameScene();
    auto* result = scene ? dynamic_cast<cResult*>(scene->getChildWithZorderTag(0x400000, 0)) : nullptr;
    cDefenceRP* popup = result ? result->getDefenceRpPopup() : nullptr;
    m_rankDefenceCode = code;
    if (code == RC_SUCCESS) {
        // The same score goes to three places: the account record, this map's own field and the
        // result data. They have to be changed together to agree.
        if (cPlayer* me = myPlayer()) me->GetUserInfo()->weekRankScore = score;
        m_rankDefenceScore = score;
        m_resultPlayerData.newRankScore = score;
        if (popup && popup->UseFriendRankShield()) popup->SendFriendRankSheildSNSMsg();
        if (popup) popup->RestoreResultPopRankScore();
    } else if (popup && code == 1016) {
        // For code 1016 the sign of the score picks the text: 0 or less gives "s5334", anything
        // above gives "s5344". Without the friend shield the popup is simply removed.
        if (popup->UseFriendRankShield()) popup->DisableFriendRankShieldMenu(score <= 0 ? "s5334" : "s5344");
    } else if (popup) {
        popup->RestoreResultPopRankScore();
    }
    // Last, because the branches above still call the popup; the pointer must not be used after
    // this.
    if (popup) popup->removeFromParentAndCleanup(true);
}

// ---------------------------------------------------------------------------------------------
// cheer-up points and observers

void cMapBase::RECV_SC_RECV_CHEERUP_POINT(char* data, int length) {
    CCommMsg msg;
    void* head = nullptr;
    // The head is 65 bytes of sender name and a 16-bit count, 67 in all, followed by 12-byte
    // records. Two records make a body of 67 + 24 = 91 bytes.
    if (!data || !msg.BindBody(data, length) || !msg.TakeData(&head, kTextBytes + 2) || !head) {
        engine::logError("cMapBase: cheer-up points 8210 are malformed; dropped");
        return;
    }
    uint16_t count = 0;
    std::memcpy(&count, static_cast<const char*>(head) + kTextBytes, sizeof(count));
    // Checked before any HUD changes, so a list cut short is dropped whole and not applied in
    // part.
    if (static_cast<int>(count) * kCheerUpRecordBytes > msg.GetRemaining()) {
        engine::logError("cMapBase: cheer-up points 8210 list %u records their body does not hold; dropped", count);
        return;
    }
    void* listAt = nullptr;
    if (count > 0 && (!msg.TakeData(&listAt, count * kCheerUpRecordBytes) || !listAt)) return;
    char sender[kTextBytes + 1] = {};
    std::memcpy(sender, head, kTextBytes);
    const char* list = static_cast<const char*>(listAt);
    for (int i = 0; i < count; ++i) {
        const int slot = helper()->GetPNum_ByServPN(i32(list, i * kCheerUpRecordBytes));
        if (!helper()->CheckPlayer(slot, false)) continue;
        CUIHud* hud = hudOf(slot);
        if (!hud) continue;
        hud->setPopularPoint(i32(list, i * kCheerUpRecordBytes + 4));
        // The sender is shown only for a list of exactly one record. A longer list updates the
        // points of each HUD and clears its container of received points.
        if (count == 1) {
            hud->addRecvPopularPointContainer(sender);
        } else {
            hud->setHudPopularPoint();
            hud->clearRecvPopularPointContainer();
        }
    }
}

// The layout is the watched player's server number at 8 and the nickname from 12, and 12 + 65
// gives the 77 bytes. Every receiver adds the observer and updates the count; the chat line is for
// the watched player and for those watching the same one.
void cMapBase::RECV_SC_OBSERVER_ENTER(const char* body, int length) {
    if (!fits(body, length, 77, "observer entry")) return;
    JOIN_OBSERVE_GAME_PLAYER_INFO who{};
    // The smaller of the two sizes bounds the copy, so neither the struct nor the checked part of
    // the body is overrun.
    std::memcpy(&who, body, std::min(sizeof(who), static_cast<size_t>(77)));
    cGlobal* global = cGlobal::sharedClass();
    global->addObserveUserInfo(who);
    if (CUIHud* hud = hudOf(0)) hud->setHudObserverUserCount();
    const int watched = i32(body, 8);
    cPlayer* me = myPlayer();
    bool mine = false;
    // A playing device compares its own number. A watcher has no player, so the watched account
    // and the server number are both turned into slots and compared; an account id of 0 means
    // nobody is watched.
    if (me)
        mine = me->GetPlayerNum() == watched;
    else
        mine = global->getWatchedPlayerUID() != 0 && helper()->GetPlayerPNum(global->getWatchedPlayerUID()) ==
                                                        helper()->GetPNum_ByServPN(watched);
    if (!mine) return;
    char nickname[kTextBytes + 1] = {};
    std::memcpy(nickname, body + 12, kTextBytes);
    std::string text = cStringTable::sharedClass()->getText("v62_1064").c_str();
    const std::string mark = "##NickName##";
    // The search resumes behind the inserted nickname, so a nickname that itself contains the mark
    // is not replaced again and the loop ends.
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + std::strlen(nickname)))
        text.replace(at, mark.size(), nickname);
    observerChatLine(text);
}

// The leaver's account id is at 4. If it is this device's own account, the device leaves for the
// lobby and forgets the watched game; otherwise the observer is taken off the list.
void cMapBase::RECV_SC_OBSERVER_EXIT(const char* body, int length) {
    if (!fits(body, length, 12, "observer exit")) return;
    const int64_t uid = i64(body, 4);
    cGlobal* global = cGlobal::sharedClass();
    const cPlayer* own = global->GetMyPlayerInfoInLobby();
    if (own && own->GetUserInfo()->userUID == uid) {
        cSceneManager::sharedClass()->ChangeScene(SCENE_LOBBY);
        cSoundManager::sharedClass()->StopSE();
        // If this stayed set, observing() would keep suppressing the player's own steps in the
        // next match. The reset of the observer list and room record below belongs to the same
        // clean-up.
        global->setWatchingObserveGame(false);
        global->setCheatObserveInfo(std::string());
        global->setReconnected(false);
        global->clearObserveUserList();
        global->clearEnterObserveRoomInfo();
        return;
    }
    global->removeObserveUserInfo(uid);
    if (CUIHud* hud = hudOf(0)) hud->setHudObserverUserCount();
    // Single departures are silent; the chat line appears when the list has become empty.
    if (global->getObserverUserCount() == 0) observerChatLine(cStringTable::sharedClass()->getText("v62_1089").c_str());
}
