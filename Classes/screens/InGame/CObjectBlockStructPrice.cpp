// What a square's structures cost: the build price after the player's discount, the table
// price, the toll, the sale price and the conquest camp's repair and upgrade; and the square's
// geometry helpers.
#include <cmath>

#include "screens/InGame/Board/CObjectBoard.h"
#include "screens/InGame/Bonus/CBossMonster.h"
#include "ui/CCZqSpriteACT.h"
#include "CObjectBlock.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "cInGameHelper.h"
#include "ui/CCZqSprite.h"
#include "model/Account/cGlobal.h"
#include "model/Data/CRgnInfo.h"
#include "model/Data/GlobalGameConstants.h"

namespace {

int ability(int index, int slot) { return CObjectBoard::GetApplyAbility(index, slot); }

// Gives -1 when there is no global object or no current room. getDefaultStructPrice rejects that
// value itself, while the toll, sale, repair and upgrade methods pass it on to the region table as
// it is.
int roomSeed() {
    const ROOMINFO* room = gGlobal ? gGlobal->getRoomInfo() : nullptr;
    return room ? room->seedType : -1;
}

const CRgnInfo* rgnTable() { return gGlobal ? gGlobal->getRgnInfo() : nullptr; }

}  // namespace

// ---- prices ----

int64_t CObjectBlock::getDefaultStructPrice(int kind) const {
    // The room's map kind and seed name the record (a variant square may draw another map's art).
    const CRgnInfo* rgn = rgnTable();
    const ROOMINFO* room = gGlobal ? gGlobal->getRoomInfo() : nullptr;
    const stMapRgnInfo* map = rgn && room ? rgn->GetMapRgnInfo(room->mapKind) : nullptr;
    const int seed = roomSeed();
    // The seed and square index go straight into a fixed-size array on the next line, so both ends
    // of each range are tested first. A missing table, room or map record also ends here with a
    // price of 0.
    if (!map || seed < 0 || seed >= RGN_SEED_COUNT || m_index < 0 || m_index >= RGN_MAX_SQUARES) return 0;
    const stRgnInfo* record = &map->stBlock[seed][m_index];
    if (!record || kind < 0 || kind >= PROPERTY_KIND_MAX) return 0;
    return record->i64Price[kind][RGN_PRICE_CON];
}

// Takes the undiscounted table price and reduces it by ability 4 of the player in the given slot.
// An unknown kind stays at the 0 that getDefaultStructPrice returned before the discount is
// applied.
int64_t CObjectBlock::getRealStructPrice(int kind, int slot) const {
    return discounted(getDefaultStructPrice(kind), ability(4, slot));
}

int CObjectBlock::tollOption() const {
    // On the adventure map a present, active boss gives its kind number: the region rules find
    // the boss's toll counter-skill by it.
    if (m_mapKind != 5) return 0;
    CInGameData* data = CInGameData::instanceIfAny();
    const CBossMonster* boss = data ? data->getBossMonster() : nullptr;
    return boss && boss->getIsAppear() ? boss->getBossKind() : 0;
}

int64_t CObjectBlock::getBlockRealTollPrice() const {
    const CRgnInfo* rgn = rgnTable();
    if (!rgn) return 0;
    return rgn->GetRealTollPrice(m_mapKind, roomSeed(), m_index, &m_structInfo, tollOption(), true);
}

int64_t CObjectBlock::getBlockRealSellPrice() const {
    const CRgnInfo* rgn = rgnTable();
    if (!rgn) return 0;
    cInGameHelper* helper = cInGameHelper::sharedClass();
    // The structure record holds the owner's server number, but abilities are looked up by local
    // slot, so the number is converted first.
    const int owner = helper->GetPNum_ByServPN(m_structInfo.OwnerServPNum);
    double r1 = 0, r2 = 0;
    // Without a valid owner both rates stay 0. Abilities are stored in thousandths: a value of 150
    // becomes a rate of 0.15.
    if (helper->CheckPlayer(owner, false)) {
        r1 = ability(4, owner) / 1000.0;
        r2 = ability(2, owner) / 1000.0;
    }
    return rgn->GetRealSellPrice(m_mapKind, roomSeed(), m_index, &m_structInfo, nullptr, r1, r2);
}

int64_t CObjectBlock::RepairMoney(int kind) const {
    if (getRgnType() != PosType_BaseCamp) return 0;
    const CRgnInfo* rgn = rgnTable();
    const int64_t maxHp = m_structInfo.iBaseCampMaxHp, cur = m_structInfo.iBaseCampCurHp;
    // A camp without a maximum or a repair step cannot be repaired: nothing to pay.
    if (!rgn || maxHp <= 0 || BASECAMP_REPAIR_PER_STARTPOS == 0) return 0;
    // The repair adds a fixed percentage of the maximum and is capped at the maximum. If the step
    // were 30, a camp at 900 of 1000 would reach 1200, be capped at 1000 and count as 100 healed,
    // which makes pct 10.
    int64_t reach = cur + static_cast<int64_t>(std::trunc(double(maxHp) * BASECAMP_REPAIR_PER_STARTPOS * 0.01));
    if (reach < 0) reach = 0;
    const int64_t healed = (reach < maxHp ? reach : maxHp) - cur;
    const double pct = double(healed) / double(maxHp) * 100.0;
    int64_t money = rgn->GetWithdrawMoney(roomSeed());
    if (kind == 0) money *= static_cast<int64_t>(std::trunc(BASECAMP_REPAIR_PER_SEED_PER_STARTPOS * 0.01));
    else if (kind == 1) money *= static_cast<int64_t>(std::trunc(BASECAMP_REPAIR_PER_SEED_PER_BASECAMPPOS * 0.01));
    // The money covers one full step, so it is scaled by the share of the step really healed. With
    // a step of 30, a pct of 10 and money of 3000, the result is 1000.
    return static_cast<int64_t>(std::trunc(double(money) / BASECAMP_REPAIR_PER_STARTPOS * pct));
}

int64_t CObjectBlock::UpgradeMoney(int kind) const {
    if (getRgnType() != PosType_BaseCamp) return 0;
    const CRgnInfo* rgn = rgnTable();
    if (!rgn) return 0;
    // Only kinds 1 and 2 have a percentage; another kind gives a factor of 0 and therefore a free
    // upgrade price of 0.
    const double x = kind == 1 ? BASECAMP_UPGRADE1_SEED_PER * 0.01 : kind == 2 ? BASECAMP_UPGRADE2_SEED_PER * 0.01 : 0.0;
    return static_cast<int64_t>(std::trunc(x * double(rgn->GetWithdrawMoney(roomSeed()))));
}

// ---- geometry ----

bool CObjectBlock::isLookingToLeftBlock() const {
    const int i = m_index, b = m_lineBlockNum;
    // Corners belong to neither direction because the comparisons are strict. With 8 squares to a
    // side, 9 to 15 and 25 to 31 look left, 1 to 7 and 17 to 23 look right, and 0, 8, 16 and 24
    // give false in both methods.
    return (b < i && i < 2 * b) || (3 * b < i && i < 4 * b);
}

bool CObjectBlock::isLookingToRightBlock() const {
    const int i = m_index, b = m_lineBlockNum;
    return (0 < i && i < b) || (2 * b < i && i < 3 * b);
}

// Answers 0 when the square has no region record, so a caller cannot tell that case from a record
// whose type is 0.
int CObjectBlock::getRgnType() const {
    const stRgnInfo* record = regionRecord();
    return record ? record->iPosType : 0;
}

bool CObjectBlock::IsSpecialRgn() const {
    const int type = getRgnType();
    return type == 15 || type == 16 || type == 17;
}

void CObjectBlock::reOrderBlockEffect(CCZqSpriteACT* sprite) {
    engine::Node* parent = sprite ? sprite->getParent() : nullptr;
    if (!parent) return;
    // A block effect also takes its new depth as its tag, which makes it findable by that number;
    // the other two branches leave the tag alone.
    if (sprite->isBlockEffect()) {
        parent->reorderChild(sprite, m_baseZorder + 1);
        sprite->setTag(m_baseZorder + 1);
    } else if (sprite->isFrontEffect()) {
        parent->reorderChild(sprite, m_frontZorder + 3);
    } else {
        parent->reorderChild(sprite, m_baseZorder + 1);
    }
}

// Moves the follower of the given sprite, not the sprite itself, and keeps the follower's height.
// A null node, another node type or a sprite without a follower is ignored.
void CObjectBlock::adjustBlockPosForNextSpr(engine::Node* node, float x) {
    auto* sprite = dynamic_cast<CCZqSpriteACT*>(node);
    CCZqSpriteACT* next = sprite ? sprite->getNextSpr() : nullptr;
    if (next) next->setPosition(engine::Vec2(x, next->getPosition().y));
}

void CObjectBlock::UpdateBlockTextFontRotation(engine::Node* font) const {
    if (!font) return;
    // Neighbouring sides of the board slant in opposite directions, so sides 0 and 2 use the
    // positive angles and sides 1 and 3 the negative ones.
    const bool even = m_side % 2 == 0;
    font->setSkewY(even ? 25.0f : -25.0f);
    font->setRotation(even ? 32.0f : -32.0f);
}

void CObjectBlock::setStructCellInfo(StructCellInfo* out, const stSTRUCT_CELL& cell) const {
    if (!out) return;
    out->square = m_index;
    out->cell = cell;
}
