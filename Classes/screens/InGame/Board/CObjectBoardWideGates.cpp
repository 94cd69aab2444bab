// Board-wide effects, part two: the lines between the four gate squares of the theme-park map
// and the rail effect of a gate crossing.
#include <utility>

#include "BoardWideSupport.h"
#include "CObjectBoard.h"
#include "model/Data/RgnRecords.h"

// The index is the line type returned by getGateLineType: 0 to 11 are one-way lines named from-to,
// 13 to 18 are the two-way lines. Type 12 is an empty place that neither table there yields. The
// order must match those tables and oneWayPair.
const char CObjectBoard::GateSceneName[kGateLineTypes][64] = {
    "left-top",    "left-right",  "left-bottom",   "top-left",    "top-right",   "top-bottom",  "right-left",
    "right-top",   "right-bottom", "bottom-left",  "bottom-top",  "bottom-right", "",           "left-right2",
    "top-bottom2", "left-top2",   "top-right2",    "right-bottom2", "left-bottom2"};

namespace {

constexpr const char* kForkIconFile = "spr/GameForkIcon.zqspr";
constexpr const char* kForkRailFile = "spr/GameEffectFork.zqspr";

// 0 left, 1 top, 2 right, 3 bottom; -1 for a square that is no gate.
int gateIndex(const stMapRgnInfo* map, int square) {
    if (!map) return -1;
    for (int i = 0; i < 4; ++i)
        if (map->iGatePos[i] == square) return i;
    return -1;
}

// The two one-way lines a two-way line of type 13..18 replaces.
std::pair<int, int> oneWayPair(int type) {
    switch (type) {
    case 13: return {1, 6};
    case 14: return {5, 10};
    case 15: return {0, 3};
    case 16: return {4, 7};
    case 17: return {8, 11};
    case 18: return {2, 9};
    default: return {-1, -1};
    }
}

}  // namespace

// Derives the line type from the links stored in the blocks, or -1 if the square or its target is
// no gate. If left links to right and right does not link back, the result is kOneWay[0][2] = 1,
// "left-right". If both link to each other it is kTwoWay[0][2] = 13, "left-right2", unless oneWay
// forces the directed type.
int CObjectBoard::getGateLineType(int square, bool oneWay) const {
    const stMapRgnInfo* map = CInGameData::getMapData();
    CObjectBlock* from = boardwide::square(square);
    if (!map || !from) return -1;
    const int target = from->getStructInfo().iGateBlock;
    CObjectBlock* to = boardwide::square(target);
    const int back = to ? to->getStructInfo().iGateBlock : -1;
    const int a = gateIndex(map, square), b = gateIndex(map, target);
    if (a < 0 || b < 0 || a == b) return -1;
    if (back != square || oneWay) {
        // Row: from-gate; column: to-gate (L, T, R, B).
        static const int kOneWay[4][4] = {{-1, 0, 1, 2}, {3, -1, 4, 5}, {6, 7, -1, 8}, {9, 10, 11, -1}};
        return kOneWay[a][b];
    }
    // The table is symmetric, so a mutual link gives the same type whichever of its two gates is
    // asked.
    static const int kTwoWay[4][4] = {{-1, 15, 13, 18}, {15, -1, 16, 14}, {13, 16, -1, 17}, {18, 14, 17, -1}};
    return kTwoWay[a][b];
}

void CObjectBoard::BOARD_GATE_LINE(int delayMs, CStateMachine* sender, int a, int b, bool c) {
    if (delayMs > 0) {
        BoardArgs_GATE_LINE r{};
        r.a = a;
        r.b = b;
        r.c = static_cast<uint8_t>(c ? 1 : 0);
        return post(delayMs, sender, BOARD_TEL_GATE_LINE, r);
    }
    gateLine(a, b, c);
}

// Stores a link on a square and brings the drawn lines into step with it. A link of 0 means no
// link and removes the line recorded for the square.
void CObjectBoard::gateLine(int square, int link, bool oneWay) {
    CObjectBlock* block = boardwide::square(square);
    if (!block) return;
    stSTRUCT_INFO info = block->getStructInfo();
    info.iGateBlock = link;
    // The link has to be written back before getGateLineType is called, since that reads
    // iGateBlock from the block and not from this local copy.
    block->setStructInfo(info);
    if (link == 0) {
        const std::string name = findLineSceneName(square);
        if (!name.empty()) eraseGateLine(name.c_str());
        return;
    }
    const int type = getGateLineType(square, oneWay);
    if (type < 0) return;
    const std::string name = GateSceneName[type];
    const int tag = tagGATE_LINE + type;
    // An existing entry is kept, so a line stays recorded under the square that first drew it.
    if (!m_gateLineEntries.count(name)) m_gateLineEntries[name] = GateLine{square, tag, name};
    // When the second gate links back, the directed lines give way to one two-way line. Left to
    // right is first drawn as type 1; once right links to left the type is 13, and types 1 and 6
    // are erased, whichever of them exists.
    if (type >= 13 && !oneWay) {
        const std::pair<int, int> pair = oneWayPair(type);
        eraseGateLine(GateSceneName[pair.first]);
        eraseGateLine(GateSceneName[pair.second]);
    }
    renderGateLine(name.c_str(), tag);
}

void CObjectBoard::renderGateLine(const char* name, int tag) {
    if (!name) return;
    // A line drawn again replaces its icon rather than stacking a second one.
    removeChildByTag(tag, true);
    CCZqSpriteACT* icon = boardwide::looping(kForkIconFile, name);
    if (icon) addChild(icon, ZORDER_GATE_LINE, tag);
}

// Takes only the icon off the board and keeps the entry, so findLineSceneName still finds the
// line; eraseGateLine drops both.
void CObjectBoard::removeGateLine(const char* name) {
    auto it = name ? m_gateLineEntries.find(name) : m_gateLineEntries.end();
    if (it != m_gateLineEntries.end()) removeChildByTag(it->second.tag, true);
}

void CObjectBoard::eraseGateLine(const char* name) {
    auto it = name ? m_gateLineEntries.find(name) : m_gateLineEntries.end();
    if (it == m_gateLineEntries.end()) return;
    // The tag is read from the entry, so the icon must go before the entry is erased.
    removeChildByTag(it->second.tag, true);
    m_gateLineEntries.erase(it);
}

std::string CObjectBoard::findLineSceneName(int square) const {
    for (const auto& entry : m_gateLineEntries)
        if (entry.second.square == square) return entry.first;
    return std::string();
}

// The crossing has a direction, so the one-way type is asked for even when the two gates link to
// each other. A rail still playing is replaced, as all rails share one tag.
void CObjectBoard::showGateRailEffect(int square) {
    const int type = getGateLineType(square, true);
    if (type < 0) return;
    removeChildByTag(tagGATE_RAIL, true);
    CCZqSpriteACT* rail = boardwide::playOnce(kForkRailFile, GateSceneName[type]);
    if (rail) addChild(rail, ZORDER_GATE_RAIL, tagGATE_RAIL);
}

void CObjectBoard::BOARD_DELETE_POPUP_ARRIVAL_GATE(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, BOARD_TEL_DELETE_POPUP_ARRIVAL_GATE, BoardArgsNone{});
    removeChildWithZorderTag(LAYER_DECISION, 13);
}
