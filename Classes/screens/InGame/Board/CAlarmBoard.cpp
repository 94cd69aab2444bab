/*
 * Keeps a layer of bubbles lined up with the match board and moves each bubble along with the
 * piece or square it belongs to. Kind and owner are joined into one key, which ALARM_DELETE and
 * ALARM_GET use to find a bubble and which Execute takes apart again to find the owner.
 * ALARM_CREATE goes through ALARM_ADD, then stamps the time and starts the closing countdown. The
 * final position is left to the piece or square, through SetAlarmPosition.
 */
#include "CAlarmBoard.h"

#include <vector>

#include "CObjectBoard.h"
#include "screens/InGame/CCZqPopupX.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/CObjectBlock.h"
#include "screens/InGame/CObjectPlayer.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Framework/CMessenger.h"
#include "ui/CCZqResizablePopupEx.h"
#include "model/Data/RgnRecords.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"

CAlarmBoard* g_pAlarmBoard = nullptr;

namespace {
// Squares on the current map, or 0 without map data or a positive count. The 64-bit count is
// capped before the cast, so it cannot wrap in an int.
int squareCount() {
    const stMapRgnInfo* map = CInGameData::getMapData();
    if (!map || map->i64BlockCount <= 0) return 0;
    const int64_t cap = MAX_BOARD_BLOCK_NUM;
    return static_cast<int>(map->i64BlockCount < cap ? map->i64BlockCount : cap);
}
}  // namespace

CAlarmBoard* CAlarmBoard::createAlarmBoard() {
    auto* board = new CAlarmBoard;
    if (!board->init()) {
        delete board;
        return nullptr;
    }
    board->autorelease();
    // Set after init() succeeds, so a board that failed is never reachable through the global.
    g_pAlarmBoard = board;
    return board;
}

bool CAlarmBoard::init() {
    if (!CStateMachine::init()) return false;
    setContentSize(engine::Size(kWidth, kHeight));
    // The position and scale are read from the board once, here; this class does not follow a
    // later move or zoom.
    if (g_pObjBoard) {
        setPosition(g_pObjBoard->getPosition());
        setScaleX(g_pObjBoard->getScaleX());
        setScaleY(g_pObjBoard->getScaleY());
    } else {
        const engine::Size win = engine::Director::getInstance()->getWinSize();
        setPosition(win.width / 2, win.height / 2 - 10);
        setScale(kDefaultScale);
    }
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    return true;
}

CAlarmBoard::~CAlarmBoard() {
    ALARM_CLEAR();
    // A newer alarm board may already be registered when this one dies; the test leaves its
    // pointer in place.
    if (g_pAlarmBoard == this) g_pAlarmBoard = nullptr;
}

int CAlarmBoard::GetTagConvertPNum(int slot) {
    switch (slot) {
    case 1: return 4;
    case 2: return 8;
    case 3: return 16;
    default: return 2;
    }
}

int CAlarmBoard::GetPNumConvertTag(int key) {
    // Bits are tested from low to high, so the lowest one set wins. Key 0x408 is kKindPiece | 8
    // and gives slot 2.
    if (key & 2) return 0;
    if (key & 4) return 1;
    if (key & 8) return 2;
    if (key & 16) return 3;
    return 0;
}

void CAlarmBoard::ALARM_ADD(engine::Node* node, int kind, int owner) {
    if (!node) return;
    const int key = kind | owner;
    if (getChildrenCount() > 0) removeChildWithTag(key);
    addChildWithZorderTag(node, kind, owner);
}

void CAlarmBoard::ALARM_CREATE(engine::Node* node, int kind, int owner, int displayMs) {
    if (!node) return;
    ALARM_ADD(node, kind, owner);
    node->setUserValue(CMessenger::currentTime());
    if (displayMs <= 0) return;
    const float seconds = static_cast<float>(displayMs) / 1000.0f;
    if (auto* popup = dynamic_cast<CCZqResizablePopupEx*>(node)) {
        popup->timeToSayGoodbye(seconds, nullptr);
    } else if (auto* popupX = dynamic_cast<CCZqPopupX*>(node)) {
        popupX->timeToSayGoodbye(seconds, nullptr);
    } else {
        // A node that is neither popup type gets its countdown from an action: 2500 ms becomes a
        // 2.5 second wait, then removal.
        node->runAction(engine::Sequence::create(engine::DelayTime::create(seconds), engine::RemoveSelf::create(true),
                                                 nullptr));
    }
}

void CAlarmBoard::ALARM_DELETE(int kind, int owner, bool force) {
    engine::Node* bubble = getChildByTag(kind | owner);
    if (!bubble) return;
    if (!force) {
        // A bubble already counting down closes itself.
        if (auto* popup = dynamic_cast<CCZqResizablePopupEx*>(bubble))
            if (popup->getTimeSayGoodByeEnabled()) return;
        if (auto* popupX = dynamic_cast<CCZqPopupX*>(bubble))
            if (popupX->getIsSayingGoodbye()) return;
    }
    removeChild(bubble, true);
}

engine::Node* CAlarmBoard::ALARM_GET(int kind, int owner) const {
    return dynamic_cast<CCZqResizablePopupEx*>(getChildByTag(kind | owner));
}

void CAlarmBoard::ALARM_CLEAR() { removeAllChildrenWithCleanup(true); }

void CAlarmBoard::ALARM_POSITION_UPDATE(engine::Node* node, int slot) {
    if (!node || slot < 0 || slot > 3) return;
    CInGameData* data = CInGameData::instanceIfAny();
    if (CObjectPlayer* piece = data ? data->getObjectPlayer(slot) : nullptr) piece->SetAlarmPosition(node);
}

void CAlarmBoard::ALARM_BLOCK_POSITION_UPDATE(engine::Node* node, int square) {
    if (!node || square < 0 || square >= squareCount()) return;
    CInGameData* data = CInGameData::instanceIfAny();
    if (CObjectBlock* block = data ? data->getObjectBlock(square) : nullptr) block->SetAlarmPosition(node);
}

void CAlarmBoard::Execute() {
    // A copy: a re-placed bubble never changes the list, but a bubble may close meanwhile.
    const std::vector<engine::Node*> children = getChildren();
    for (engine::Node* child : children) {
        const int key = child->getTag();
        if (key < 0) continue;
        // Square 37 has the key 0x100025: bit 0x400 is clear, so the second branch strips the kind
        // and gets 37. A square index with bit 0x400 set would be taken for a piece.
        if (key & kKindPiece) ALARM_POSITION_UPDATE(child, GetPNumConvertTag(key));
        else if (key & kKindSquare) ALARM_BLOCK_POSITION_UPDATE(child, key & ~kKindSquare);
    }
}
