/*
 * Keeps one lazily created registry of the running match's objects and publishes its piece array
 * and square list through two globals. The registry stores bare pointers and deletes none of the
 * objects behind them. Init empties the per-match entries between matches, while the array and the
 * list stay at the same addresses, so the globals need no update. The board-side checks need no
 * registry object, only the room's map data or a given side length.
 */
#include "CInGameData.h"

#include "screens/InGame/Board/CAlarmBoard.h"
#include "model/Account/cGlobal.h"
#include "model/Data/CRgnInfo.h"

CInGameData* CInGameData::s_instance = nullptr;
CObjectPlayer** g_pObjPlayer = nullptr;
std::vector<CObjectBlock*>* g_pObjBlock = nullptr;

CInGameData::CInGameData() {
    g_pObjPlayer = m_players;
    g_pObjBlock = &m_blocks;
}

CInGameData::~CInGameData() {
    // The globals are cleared only while they still point into this object, so a registry created
    // after it keeps its own.
    if (g_pObjPlayer == m_players) g_pObjPlayer = nullptr;
    if (g_pObjBlock == &m_blocks) g_pObjBlock = nullptr;
    if (s_instance == this) s_instance = nullptr;
}

CInGameData* CInGameData::sharedClass() {
    if (!s_instance) s_instance = new CInGameData();
    return s_instance;
}

void CInGameData::purgeSharedClass() { purgeSharedClassNull(); }

CInGameData* CInGameData::purgeSharedClassNull() {
    CInGameData* released = s_instance;
    s_instance = nullptr;
    if (released) released->release();
    return released;
}

void CInGameData::Init() {
    clearObjectPlayers();
    m_paradeCar = nullptr;
    m_boss = nullptr;
    m_blocks.clear();
    g_pAlarmBoard = nullptr;
}

void CInGameData::clearObjectPlayers() {
    for (CObjectPlayer*& piece : m_players) piece = nullptr;
}

CObjectPlayer* CInGameData::getObjectPlayer(int slot) const {
    return slot >= 0 && slot < kSlots ? m_players[slot] : nullptr;
}

void CInGameData::setObjectPlayer(int slot, CObjectPlayer* piece) {
    if (slot >= 0 && slot < kSlots) m_players[slot] = piece;
}

CObjectBlock* CInGameData::getObjectBlock(int index) const {
    return index >= 0 && static_cast<size_t>(index) < m_blocks.size() ? m_blocks[static_cast<size_t>(index)] : nullptr;
}

const stMapRgnInfo* CInGameData::getMapData() {
    cGlobal* global = gGlobal;
    if (!global) return nullptr;
    CRgnInfo* regions = global->getRgnInfo();
    ROOMINFO* room = global->getRoomInfo();
    if (!regions || !room) return nullptr;
    return regions->GetMapRgnInfo(room->mapKind);
}

bool CInGameData::checkBlockNumInLineNum(int square, int line) {
    const stMapRgnInfo* map = getMapData();
    return map && checkBlockNumInLineNum(square, line, map->iLineBlockCount);
}

bool CInGameData::checkBlockNumInLineNum(int square, int line, int perSide) {
    if (perSide <= 0 || square < 0) return false;
    const int side = square / perSide + 1;
    if (side == line) return true;
    if (square % perSide != 0) return false;
    // With 8 squares per side, square 8 gives side 2 above and side 1 here; square 0 gives sides 1
    // and 4.
    const int before = square == 0 ? 4 : square / perSide;
    return before == line;
}
