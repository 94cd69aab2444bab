// Notices and information popups of the match: one-line notices, the chance-card notice queue
// (one shown, one waiting), the chat window and its tips, emoticons, quitting and the square
// and map information a tap opens.
#include "CObjectBoard.h"
#include "screens/InGame/CCZqPopupX.h"
#include "screens/InGame/Framework/CMessenger.h"
#include "screens/InGame/Popup/CBlackHoleInfoPopUp.h"
#include "screens/InGame/Popup/CChanceNoticePopUp.h"
#include "screens/InGame/Popup/CCityInfoPopUp.h"
#include "screens/InGame/Popup/CEmoticonPopUp.h"
#include "screens/InGame/Popup/CNoticePopUp.h"
#include "screens/InGame/Popup/CNoticePopUpMultiLine.h"
#include "screens/InGame/Popup/CQuitPopUp.h"
#include "screens/InGame/Popup/CSelectSpecialBlockPopup.h"
#include "screens/InGame/Popup/CSpaceTravePopUp.h"
#include "screens/InGame/Popup/cInGameNoticePopup.h"
#include "screens/Chat/cChatUiPopup.h"
#include "screens/Matching/cMapHelpExplainPopup.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/cGlobal.h"

namespace {
// The arrival notice uses this tag instead of CNoticePopUp::kKind, so it can be removed separately
// from other notices. selectTourNotice removes it from the decision layer by the plain number 33,
// so the two values must change together.
constexpr int tagARRIVE_TOUR_NOTICE = 33;
constexpr int tagCHANGE_RULE_NOTICE = 34;
constexpr int tagBLACKHOLE_PAGE = 2;
// Handed to timeToSayGoodbye as the lifetime of a chat tip. A repeated tip replaces the old one
// and starts a new eight seconds.
constexpr float kChatTipSeconds = 8.0f;
}  // namespace

// A positive delay packs the text into a record and posts it under this method's own message; zero
// or less shows the notice now. The transient layer is cleared before the popup is built, so it
// stays cleared even when the popup fails to initialise. An earlier notice of the same kind goes
// only once the new one is ready, inside addDecision.
void CObjectBoard::BOARD_POP_NOTICE(int delayMs, CStateMachine* sender, const char* key) {
    if (delayMs > 0) {
        BoardArgs_POP_NOTICE r{};
        copyText(r.key, key);
        return post(delayMs, sender, BOARD_TEL_POP_NOTICE, r);
    }
    CStateMachine* scene = stageScene();
    if (!scene) return;
    scene->removeChildByFrontBitTag(LAYER_TRANSIENT);
    CNoticePopUp* popup = CNoticePopUp::node();
    if (popup && popup->initNoticePopUp(key)) addDecision(scene, popup, CNoticePopUp::kKind);
}

// Works like BOARD_POP_NOTICE but carries three texts, and its popup has a tag of its own.
void CObjectBoard::BOARD_POP_NOTICE1(int delayMs, CStateMachine* sender, const char* a, const char* b,
                                     const char* c) {
    if (delayMs > 0) {
        BoardArgs_POP_NOTICE1 r{};
        copyText(r.a, a);
        copyText(r.b, b);
        copyText(r.c, c);
        return post(delayMs, sender, BOARD_TEL_POP_NOTICE1, r);
    }
    CStateMachine* scene = stageScene();
    if (!scene) return;
    scene->removeChildByFrontBitTag(LAYER_TRANSIENT);
    CNoticePopUpMultiLine* popup = CNoticePopUpMultiLine::node();
    if (popup && popup->initNoticePopUpMultiLine(a, b, c))
        addDecision(scene, popup, CNoticePopUpMultiLine::kKind);
}

void CObjectBoard::BOARD_POP_CHANGE_RULE_NOTICE(int delayMs, CStateMachine* sender, const char* key) {
    if (delayMs > 0) {
        BoardArgs_POP_CHANGE_RULE_NOTICE r{};
        copyText(r.key, key);
        return post(delayMs, sender, BOARD_TEL_POP_CHANGE_RULE_NOTICE, r);
    }
    CStateMachine* scene = stageScene();
    // While the special-square chooser is open the notice is dropped, not put off: nothing is
    // posted again, and the transient layer is left as it was.
    if (!scene || scene->getChildWithZorderTag(LAYER_DECISION, CSelectSpecialBlockPopup::kKind)) return;
    scene->removeChildByFrontBitTag(LAYER_TRANSIENT);
    cInGameNoticePopup* popup = cInGameNoticePopup::node();
    if (popup && popup->initNoticePopUp(key)) addDecision(scene, popup, tagCHANGE_RULE_NOTICE);
}

// ---------------------------------------------------------------------------------------------
// the chance-card notice queue

void CObjectBoard::openChanceNotice(const char* text) {
    // Shows the text at once without looking for an open card notice; the two callers make that
    // check. Calling it while one is open would replace that one through addDecision.
    CStateMachine* scene = stageScene();
    if (!scene) return;
    CChanceNoticePopUp* popup = CChanceNoticePopUp::node();
    if (popup && popup->initChanceNoticePopUp(text)) addDecision(scene, popup, CChanceNoticePopUp::kKind);
}

void CObjectBoard::BOARD_POP_CHANCECARD_NOTICE(int delayMs, CStateMachine* sender, const char* key) {
    if (delayMs > 0) {
        BoardArgs_POP_CHANCECARD_NOTICE r{};
        copyText(r.key, key);
        return post(delayMs, sender, BOARD_TEL_POP_CHANCECARD_NOTICE, r);
    }
    CStateMachine* scene = stageScene();
    if (!scene) return;
    // With no card notice open the text skips the queue. Otherwise it waits: if A is showing, B
    // waits, and when C arrives C overwrites B, so closing A brings up C and B is never shown.
    if (!scene->getChildWithZorderTag(LAYER_DECISION, CChanceNoticePopUp::kKind))
        return openChanceNotice(key);
    // One waits: a newer notice replaces the one waiting.
    m_pendingNotice = key ? key : "";
    // Unscheduling first restarts the poll interval, so each newer notice also puts off the next
    // check. The flag records whether the poll is running.
    if (m_noticePollScheduled) unschedule(&CObjectBoard::scheduleNextNotice);
    schedule(&CObjectBoard::scheduleNextNotice, kNoticePollSeconds);
    m_noticePollScheduled = true;
}

// Timer callback that waits for the open card notice to go. While that notice is up it returns
// early and stays scheduled; otherwise it stops itself and opens the waiting text. If the scene is
// gone, the poll ends and the text is discarded, because openChanceNotice does nothing without a
// scene.
void CObjectBoard::scheduleNextNotice(float dt) {
    (void)dt;
    CStateMachine* scene = stageScene();
    if (scene && scene->getChildWithZorderTag(LAYER_DECISION, CChanceNoticePopUp::kKind)) return;
    unschedule(&CObjectBoard::scheduleNextNotice);
    m_noticePollScheduled = false;
    // The text is copied out first, so the waiting slot can be emptied before the popup opens.
    const std::string text = m_pendingNotice.c_str();
    m_pendingNotice = "";
    openChanceNotice(text.c_str());
}

void CObjectBoard::BOARD_POP_ARRIVE_TOUR_BLOCK(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, BOARD_TEL_POP_ARRIVE_TOUR_BLOCK, BoardArgsNone{});
    // The arrival notice gives way to the travel chooser, whether that is still queued or already
    // open. selectTourNotice covers the opposite order by removing a queued or visible arrival
    // notice.
    if (CMessenger::sharedClass()->isExistMessage(BOARD_TEL_SELECT_TOUR_NOTICE)) return;
    // The chooser is looked up on the board, not on the scene, because selectTourNotice attaches
    // it to the board.
    if (getChildWithZorderTag(LAYER_DECISION, CSpaceTravePopUp::kKind)) return;
    CStateMachine* scene = stageScene();
    if (!scene) return;
    CNoticePopUp* popup = CNoticePopUp::node();
    if (popup && popup->initNoticePopUp("popArriveTourBlock"))
        addDecision(scene, popup, tagARRIVE_TOUR_NOTICE);
}

// ---------------------------------------------------------------------------------------------
// chat and emoticons

void CObjectBoard::BOARD_POP_CHATTING(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, BOARD_TEL_POP_CHATTING, BoardArgsNone{});
    if (stageScene()) cChatUiPopup::show(getSelectChatTab());
}

namespace {
// Tips are children of the chat window, so nothing is shown while that window is closed. The old
// tip with the same tag is removed before the new one loads, so repeated warnings don't pile up.
void chatTip(int tag, const char* scene) {
    cChatUiPopup* chat = cChatUiPopup::get();
    if (!chat) return;
    chat->removeChildByTag(tag);
    CCZqPopupX* tip = CCZqPopupX::simplePopup("spr/ChatUI.zqspr", scene, false);
    if (!tip) return;
    tip->adjustUINodeToPivot(true);
    chat->addChild(tip, 0, tag);
    tip->timeToSayGoodbye(kChatTipSeconds, nullptr);
}
}  // namespace

void CObjectBoard::BOARD_POP_CHATTING_WARNING_MYTURN(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, BOARD_TEL_POP_CHATTING_WARNING_MYTURN, BoardArgsNone{});
    chatTip(tagCHAT_TIP_MY_TURN, "Qchat_tip2");
}

void CObjectBoard::BOARD_POP_CHATTING_WARNING_ATTACK(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, BOARD_TEL_POP_CHATTING_WARNING_ATTACK, BoardArgsNone{});
    chatTip(tagCHAT_TIP_ATTACK, "Qchat_tip3");
}

void CObjectBoard::BOARD_POP_EMOTICON(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, BOARD_TEL_POP_EMOTICON, BoardArgsNone{});
    CStateMachine* scene = stageScene();
    if (!scene) return;
    // The chooser clears the information layer and then goes into the transient layer itself. That
    // is why launchers that clear the transient layer also close it.
    scene->removeChildByFrontBitTag(LAYER_INFO);
    scene->removeChildWithZorderTag(LAYER_TRANSIENT, CEmoticonPopUp::kKind);
    scene->removeChildWithZorderTag(LAYER_DECISION, 48);
    CEmoticonPopUp* popup = CEmoticonPopUp::node();
    if (popup && popup->initEmoticonPopUp())
        addDecision(scene, popup, CEmoticonPopUp::kKind, LAYER_TRANSIENT);
}

void CObjectBoard::BOARD_POP_QUIT(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, BOARD_TEL_POP_QUIT, BoardArgsNone{});
    CQuitPopUp* popup = CQuitPopUp::node();
    // The scene needs no check here, since addDecision refuses a null parent.
    if (popup && popup->initQuitPopUp()) addDecision(stageScene(), popup, CQuitPopUp::kKind, LAYER_QUIT);
}

// ---------------------------------------------------------------------------------------------
// information popups

CCityInfoPopUp* CObjectBoard::createCityInfoPopUp() { return CCityInfoPopUp::node(); }

void CObjectBoard::BOARD_POP_CITY_INFO(int delayMs, CStateMachine* sender, int square) {
    if (delayMs > 0) {
        BoardArgs_POP_CITY_INFO r{};
        r.square = square;
        return post(delayMs, sender, BOARD_TEL_POP_CITY_INFO, r);
    }
    // A running script that holds touches suppresses square information; a script layer without
    // the hold does not.
    if (g_pScriptSystem && g_pScriptSystem->IsScriptLayer() && g_pScriptSystem->getHoldTouch()) return;
    CStateMachine* scene = stageScene();
    // An open decision has priority: the request is dropped before any popup is removed.
    if (!scene || scene->getChildByFrontBitTag(LAYER_DECISION)) return;
    scene->removeChildWithZorderTag(LAYER_INFO, CCityInfoPopUp::kKind);
    scene->removeChildByFrontBitTag(LAYER_TRANSIENT);
    CCityInfoPopUp* popup = createCityInfoPopUp();
    if (popup && popup->initCityInfoPopUp(square))
        addDecision(scene, popup, CCityInfoPopUp::kKind, LAYER_INFO);
}

void CObjectBoard::BOARD_POP_BLACKHOLE_INFO(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, BOARD_TEL_POP_BLACKHOLE_INFO, BoardArgsNone{});
    CStateMachine* scene = stageScene();
    if (!scene) return;
    // These removals come before the decision check, so a tap during a decision still clears them
    // even though no new information opens.
    scene->removeChildByFrontBitTag(LAYER_TRANSIENT);
    scene->removeChildWithZorderTag(LAYER_INFO, 43);
    scene->removeChildWithZorderTag(LAYER_INFO, 44);
    if (scene->getChildByFrontBitTag(LAYER_DECISION)) return;
    scene->removeChildWithZorderTag(LAYER_INFO, cMapHelpExplainPopup::kKind);
    const ROOMINFO* room = cGlobal::sharedClass()->getRoomInfo();
    cMapHelpExplainPopup* help = cMapHelpExplainPopup::node();
    // The map help page is tried first, with -1 as the map when there is no room record. Only if
    // it can't be initialised does the plain black hole popup below take its place.
    if (help && help->initMapHelpExplainPopup(room ? room->mapKind : -1, tagBLACKHOLE_PAGE, 0)) {
        scene->addChildWithZorderTag(help, LAYER_INFO, cMapHelpExplainPopup::kKind);
        return;
    }
    CBlackHoleInfoPopUp* popup = CBlackHoleInfoPopUp::node();
    if (popup && popup->initBlackHoleInfoPopUp())
        scene->addChildWithZorderTag(popup, LAYER_INFO, CBlackHoleInfoPopUp::kTag);
}
