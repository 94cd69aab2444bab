// What a visitor pays on a square: its toll text and multiplier text, the toll popup when a
// piece pays, the toll-up and monopoly effects, and the monopoly questions of the paint warning.
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "screens/InGame/Board/CObjectBoard.h"
#include "CCZqPopupX.h"
#include "ui/CCZqSpriteACT.h"
#include "CObjectBlock.h"
#include "CObjectPlayer.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "cInGameHelper.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqSprite.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "ui/CCZqUILayer.h"
#include "model/Data/CRgnInfo.h"
#include "model/cUtil.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Log.h"

namespace {

// False when no script system exists, so callers need no null test of their own. While it is true
// the toll popup shows the paid amount in both labels and skips the card discount test.
bool scriptRuns() { return g_pScriptSystem && g_pScriptSystem->IsScriptLayer(); }

// Gives null when the global object, its region table or the map's record is absent, so the result
// has to be tested before use.
const stMapRgnInfo* mapOf(int mapKind) {
    const CRgnInfo* rgn = gGlobal ? gGlobal->getRgnInfo() : nullptr;
    return rgn ? rgn->GetMapRgnInfo(mapKind) : nullptr;
}

// A null map counts as 0 squares, which makes scopeOf reject every square number. A larger count
// in the record is cut to RGN_MAX_SQUARES, which bounds the loops of the monopoly checks.
int squareCountOf(const stMapRgnInfo* map) {
    const int count = map ? static_cast<int>(map->i64BlockCount) : 0;
    return count > RGN_MAX_SQUARES ? RGN_MAX_SQUARES : count;
}

// The cast turns a null node, or a control of another type, into a no-op, so popup controls can be
// passed in without a check.
void setFontText(engine::Node* node, const char* text) {
    if (auto* font = dynamic_cast<CCZqFont*>(node)) font->setText(text);
}

std::string fontText(engine::Node* node) {
    auto* font = dynamic_cast<CCZqFont*>(node);
    return font ? font->getText().str() : std::string();
}

}  // namespace

// ---- texts ----

engine::Node* CObjectBlock::makeBlockText(const char* activity, int createSize, int fontSize) {
    // The "effectStart" rectangle of the activity decides where the label sits. Without it there
    // is no label, and callers have to accept null. The returned node has no parent yet; the
    // caller adds it and sets its text.
    const _stateSprite* rect = getEffect(ZqString(activity), ZqString("effectStart"));
    if (!rect) return nullptr;
    // The localisation sets the toolkit's default font to the language's font.
    CCZqFont* font = CCZqFont::fontWithFile(CCZqUILayer::s_defaultFontName.c_str(), float(createSize),
                                            CCZqFont::kFontQuality_Default);
    if (!font) return nullptr;
    font->setLayoutContent(engine::Size(100, 100), CCZqFont::kTextAlignment_Center, CCZqFont::kVertAlignment_Center, 0);
    const engine::Rect& r = rect->linkBound;
    font->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // With the anchor at its middle, the label is centred on the rectangle: an origin x of 10 and
    // a width of 40 put it at x 30.
    font->setPosition(engine::Vec2(r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2));
    font->setTextColor(engine::Color4B(m_textColor[0], m_textColor[1], m_textColor[2], m_textColor[3]));
    font->setFontSize(float(fontSize));
    UpdateBlockTextFontRotation(font);
    return font;
}

// Keeps m_toll as the last amount worked out, so the label is rewritten only when the amount
// changes. It needs the region table, the room and the square's own record, and leaves everything
// as it was if one is absent.
void CObjectBlock::updateBlockTollsText() {
    const CRgnInfo* rgn = gGlobal ? gGlobal->getRgnInfo() : nullptr;
    const ROOMINFO* room = gGlobal ? gGlobal->getRoomInfo() : nullptr;
    const stRgnInfo* record = regionRecord();
    if (!rgn || !room || !record) return;
    const int64_t toll = rgn->GetRealTollPrice(m_mapKind, room->seedType, m_index, &m_structInfo, tollOption(), true);
    // Both conditions must hold for a toll label to be created: the record has an owner class and
    // the square has an owner at present.
    if (record->cOwnClass != 0 && m_structInfo.bOwnerFlag != 0) {
        if (m_tollText) {
            if (toll != m_toll) {
                setFontText(m_tollText, cUtil::NumToKorAccountMoney(toll, 0, false).c_str());
                m_toll = toll;
            }
            return;
        }
        // Storing the amount before the label exists does no harm. If makeBlockText fails,
        // m_tollText stays null, and the next call comes back to this branch because it tests the
        // pointer and not the amount.
        m_toll = toll;
        engine::Node* text = makeBlockText("Money", 5, 18);
        if (!text) return;
        setFontText(text, cUtil::NumToKorAccountMoney(toll, 0, false).c_str());
        // The label is made but kept transparent while a multiplier or a festival applies.
        // updateBlockMultiplesText fades it in again once the multiplier drops to 1 or less.
        if (m_multiple > 1.0f || m_structInfo.bFestivalFlag != 0) text->setOpacity(0);
        addChild(text, m_frontZorder);
        m_tollText = text;
        return;
    }
    if (toll != m_toll) m_toll = toll;
    // Without an owner the label is emptied rather than removed, so m_tollText stays valid and is
    // reused when the square is bought again. Reading the text first avoids setting an empty
    // string twice.
    if (toll == 0 && m_tollText && !fontText(m_tollText).empty()) setFontText(m_tollText, "");
}

void CObjectBlock::updateBlockMultiplesText() {
    const CRgnInfo* rgn = gGlobal ? gGlobal->getRgnInfo() : nullptr;
    if (!rgn) return;
    const double m = rgn->GetOptionTollMoneyMutil(&m_structInfo);
    // Creates the multiplier label on first use and hands back the same node later. The result is
    // still null if makeBlockText finds no "Multi" rectangle, so both users below test it.
    auto makeMulti = [this]() {
        if (!m_multiText) {
            m_multiText = makeBlockText("Multi", 11, 20);
            if (m_multiText) addChild(m_multiText, m_frontZorder);
        }
        return m_multiText;
    };
    // A square without an owner does not use the calculated multiplier: a festival shows a fixed
    // "X2", no festival hides the label. This path returns before m_multiple is touched.
    if (m_structInfo.bOwnerFlag == 0) {
        if (m_structInfo.bFestivalFlag == 0) {
            if (m_multiText) m_multiText->setVisible(false);
        } else if (engine::Node* text = makeMulti()) {
            setFontText(text, "X2");
            text->setVisible(true);
        }
        return;
    }
    // The value is narrowed to float before the comparison because m_multiple is a float. A double
    // such as 1.1 would differ from its stored float on every call, and the label and fades would
    // restart each time.
    if (float(m) == m_multiple) return;
    // Falling back to 1 or less swaps the labels: the multiplier text is emptied and the toll
    // amount fades in over 0.3 seconds.
    if (m <= 1.0 && m_multiText) {
        setFontText(m_multiText, "");
        if (m_tollText) m_tollText->runAction(engine::FadeTo::create(0.3f, 255));
    }
    m_multiple = float(m);
    if (m <= 1.0) return;
    engine::Node* text = makeMulti();
    if (!text) return;
    char label[16];
    // The cast drops the fraction, so 4.0 is written as "X4".
    std::snprintf(label, sizeof label, "X%d", static_cast<int>(m));
    setFontText(text, label);
    text->setVisible(true);
    if (m_tollText) {
        // A fade-in started by an earlier drop to 1 may still be running. Unless it is stopped
        // first, it would carry the opacity back to 255 and show the toll along with the
        // multiplier.
        m_tollText->stopAllActions();
        m_tollText->setOpacity(0);
    }
}

// ---- the toll popup ----

void CObjectBlock::BLOCK_EFFECT_TOLLS(int delayMs, CStateMachine* sender, int payerSlot, int64_t paidToll,
                                      int64_t defaultToll, bool final) {
    if (delayMs > 0) {
        // The queued form shows the default amount (its final flag is always false).
        return post(delayMs, sender, BLOCK_TEL_EFFECT_TOLLS, BlockArgsTolls{payerSlot, 0, paidToll, defaultToll});
    }
    engine::Node* stage = board();
    if (!stage) return;
    cInGameHelper* helper = cInGameHelper::sharedClass();
    CObjectPlayer* payer = CInGameData::sharedClass()->getObjectPlayer(payerSlot);
    // A default toll of 1 or more was supplied by the caller. With 0 or less it is worked out
    // here, from the square the payer is heading for, or from this square if the payer's piece is
    // not found.
    const bool given = defaultToll >= 1;
    if (!given) {
        const CRgnInfo* rgn = gGlobal ? gGlobal->getRgnInfo() : nullptr;
        const ROOMINFO* room = gGlobal ? gGlobal->getRoomInfo() : nullptr;
        const int dest = payer ? payer->getDestBlockNum() : m_index;
        CObjectBlock* there = CInGameData::sharedClass()->getObjectBlock(dest);
        defaultToll = rgn && room && there ? rgn->GetRealTollPrice(m_mapKind, room->seedType, dest, &there->getStructInfo(),
                                                                   tollOption(), true)
                                           : 0;
    }
    // The first label gets the paid amount when the call is final or a script runs, otherwise the
    // default. With a default of 1000 and 700 paid, a call that is not final starts at 1000 and
    // can change to 700.
    const int64_t shown = final || scriptRuns() ? paidToll : defaultToll;

    engine::Vec2 at = getBlockCenterByBoard();
    // Squares from low to low + 4 keep the effect at the block's centre; elsewhere it is raised by
    // the height of the payer's sprite less 15. With m_lineBlockNum at 9, low is 16 and squares 16
    // to 20 are not raised.
    const int low = 2 * (m_lineBlockNum - 1);
    if (m_index < low || m_index > low + 4) {
        engine::Rect box;
        CCZqSpriteACT* body = payer ? payer->getActivitySprite() : nullptr;
        if (body && body->aniGetBoundingRect(&box, false)) at.y += box.size.height - 15;
    }
    if (auto* coins = CCZqSpriteACT::spriteWithFile("spr/GameEffectPassMoney.zqspr")) {
        if (coins->setSceneWithName("Money", true)) {
            coins->setPosition(at);
            // The coin sprite removes itself after one run of its animation, so no pointer to it
            // is kept. It is independent of the popup and plays even if the popup cannot be made.
            coins->runAction(engine::Sequence::create(engine::DelayTime::create(coins->aniGetLength()),
                                                      engine::RemoveSelf::create(true), nullptr));
            stage->addChild(coins, 3012);
        }
    }
    CCZqPopupX* popup = CCZqPopupX::simplePopup("spr/GameEffectPassMoney.zqspr", "Tolls", false);
    if (!popup) return;
    engine::Node* defaultText = popup->getControl("<_text>defaultToll");
    engine::Node* discountText = popup->getControl("<_text>discountToll");
    setFontText(defaultText, cUtil::NumToKorAccountMoney(shown, 4, false).c_str());
    setFontText(discountText, cUtil::NumToKorAccountMoney(paidToll, 4, false).c_str());
    // The paid amount starts hidden. It appears after 1 second in the discount sequence, or at
    // once when the paid amount is to stand alone.
    if (discountText) discountText->setVisible(false);

    cPlayer* record = helper->CheckPlayer(payerSlot, false) ? helper->GetPlayerInfo(payerSlot) : nullptr;
    bool discount = false;
    // With a supplied default, a difference between the two amounts is enough: 1000 against 700 is
    // a discount, while a final call compares 700 with 700 and is not. With a calculated default,
    // the payer's equipped card must also grade above 3.
    if (given) {
        discount = paidToll != shown;
    } else if (record && cUtil::getEquipCardItemGradeType(record) > 3 && defaultText && discountText &&
               paidToll != shown && !scriptRuns()) {
        discount = true;
    }
    // The board's flag can force the discount sequence even when the amounts are equal or the card
    // does not qualify.
    if (!discount && g_pObjBoard && g_pObjBoard->getTollDiscountFlag()) discount = true;

    engine::FiniteTimeAction* middle = nullptr;
    if (discount) {
        // The flag belongs to the whole board, so it is cleared once used; otherwise the next toll
        // popup would play the discount too.
        if (g_pObjBoard) g_pObjBoard->setTollDiscountFlag(false);
        if (engine::Node* layer = popup->getControl("<_layer>Rentdiscount")) {
            if (auto* card = CCZqSpriteACT::spriteWithFile("spr/cardbuff.zqspr")) {
                if (card->setSceneWithName("cardeffect_rentdiscount", false)) {
                    card->setVisible(false);
                    // The card stays hidden for 1.2 seconds, plays for 0.7 and fades in 0.3, so it
                    // is gone after 2.2 seconds.
                    card->runAction(engine::Sequence::create(
                        engine::Hide::create(), engine::DelayTime::create(1.2f), engine::Show::create(),
                        engine::CallFunc::create(card, &CCZqSprite::playAnimation), engine::DelayTime::create(0.7f),
                        engine::FadeTo::create(0.3f, 0), nullptr));
                    layer->addChild(card);
                }
            }
        }
        if (discountText)
            discountText->runAction(engine::Sequence::create(engine::DelayTime::create(1.0f), engine::Show::create(), nullptr));
        if (defaultText)
            defaultText->runAction(engine::Sequence::create(engine::DelayTime::create(1.0f), engine::Hide::create(), nullptr));
        // Squeezing the width to 0 and back looks like the popup turning over. The parts add up to
        // 0.8 + 0.1 + 0.1 + 0.9 = 1.9 seconds, against 1.5 for the plain popup.
        middle = engine::Sequence::create(engine::DelayTime::create(0.8f), engine::ScaleTo::create(0.1f, 0.0f, 1.0f),
                                          engine::ScaleTo::create(0.1f, 1.0f, 1.0f), engine::DelayTime::create(0.9f),
                                          nullptr);
    } else {
        // Without a discount one amount is shown. It is the paid one if the caller supplied a
        // default or the payer's record has the rip-off mark; otherwise the default label simply
        // stays.
        bool paidAlone = given;
        if (!given) paidAlone = record && record->GetRipOffPriceMark();
        if (paidAlone) {
            if (discountText) discountText->setVisible(true);
            if (defaultText) defaultText->setVisible(false);
        }
        middle = engine::DelayTime::create(1.5f);
    }
    popup->setPosition(at + engine::Vec2(0, 30));
    popup->setOpacity(0);
    // Opacity has to cascade, or the fades on the popup would leave its labels and card fully
    // visible.
    popup->setCascadeOpacityEnabled(true);
    popup->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::MoveBy::create(0.25f, engine::Vec2(0, -30)), engine::FadeTo::create(0.25f, 255),
                              nullptr),
        middle,
        engine::Spawn::create(engine::MoveBy::create(0.25f, engine::Vec2(0, 30)), engine::FadeTo::create(0.25f, 0),
                              nullptr),
        nullptr));
    // The longest run is 0.25 + 1.9 + 0.25 = 2.4 seconds, which fits within the 3 seconds given
    // here.
    popup->timeToSayGoodbye(3.0f, nullptr);
    stage->addChild(popup, 3013);
}

void CObjectBlock::BLOCK_EFFECT_TOLLS_UP(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, BLOCK_TEL_EFFECT_TOLLS_UP, BlockArgsOne{0});
    if (CCZqSpriteACT* start = GetFestivalStartSprite()) {
        start->setVolatilize(true);
        start->playAnimationVisible(true, false);
        addChild(start, m_frontZorder + 2);
    }
    if (engine::Node* stage = board()) {
        auto* text = CCZqSpriteACT::spriteWithFile("spr/GameEffectText.zqspr");
        if (text && text->setSceneWithName("Festival2", true)) {
            text->setPosition(getBlockCenterByBoard() + engine::Vec2(0, 80));
            text->runAction(engine::Sequence::create(engine::DelayTime::create(text->aniGetLength()),
                                                     engine::RemoveSelf::create(true), nullptr));
            stage->addChild(text, 3013);
        }
    }
    // Runs even if none of the effect sprites could be made, so the multiplier label still follows
    // the new record.
    updateBlockMultiplesText();
}

void CObjectBlock::BLOCK_MONOPOLY(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, BLOCK_TEL_MONOPOLY, BlockArgsOne{0});
    CCZqSpriteACT* start = GetMonopolyStartSprite();
    // Comes before the new lasting effect is set up, because that one goes into m_festivalKeep as
    // well.
    RemoveFestivalEffect();
    CCZqSpriteACT* keep = m_structInfo.bFestivalFlag != 0 ? GetMonopolyWithFestivalKeepSprite() : GetMonopolyKeepSprite();
    if (start) {
        start->setVolatilize(true);
        // With a start effect, the lasting one is chained behind it and is not added here. Without
        // a start effect, the branch below adds it at once and fills m_festivalKeep itself.
        if (keep) start->addNextSpr(keep, &m_festivalKeep, 0);
        // Clears a start effect left from an earlier call, so that two do not lie on top of each
        // other under the same tag.
        removeChildByTag(kTagMonopolyStart, true);
        addChild(start, 0, kTagMonopolyStart);
    } else if (keep) {
        addChild(keep, m_frontZorder + 2, kTagFestivalKeep);
        m_festivalKeep = keep;
    }
    if (engine::Node* stage = board()) {
        if (CCZqSpriteACT* end = getEffectEndSpr(ZqString("Monopoly"), 0, -1)) {
            end->setPosition(getPosition() + engine::Vec2(0, 100));
            end->runAction(engine::Sequence::create(engine::DelayTime::create(end->aniGetLength()),
                                                    engine::RemoveSelf::create(true), nullptr));
            stage->addChild(end, 1000);
        }
    }
    updateBlockMultiplesText();
}

CCZqSpriteACT* CObjectBlock::GetMonopolyStartSprite() { return getEffectStartSpr(ZqString("Monopoly"), 0, -1); }
CCZqSpriteACT* CObjectBlock::GetFestivalStartSprite() { return getEffectStartSpr(ZqString("Festival"), 0, -1); }

// ---- what a new record does to the toll ----

int CObjectBlock::checkTollUpEffectType(const stSTRUCT_INFO& next) const {
    // Compares the incoming record with the one still stored, so it has to be called before
    // m_structInfo is overwritten; afterwards nothing would differ and the answer would be -1. The
    // first matching test decides.
    const stSTRUCT_INFO& cur = m_structInfo;
    // True for a change to another value that is not 0, in either direction: 0 to 2 and 3 to 2
    // both count, 2 to 0 and 2 to 2 do not.
    auto raised = [](int was, int now) { return now != 0 && now != was; };
    if (cur.cBeDrowned == 0 && next.cBeDrowned != 0) return 1;
    if (raised(cur.cSkillMyLandPassMoneyToX2, next.cSkillMyLandPassMoneyToX2) ||
        raised(cur.cSkillDesertIslandToAllPassMoneyX2, next.cSkillDesertIslandToAllPassMoneyX2) ||
        raised(cur.cPassStartRandRgnX2Cnt, next.cPassStartRandRgnX2Cnt))
        return 1;
    if (cur.cTakeOverMoneyDefX2 == 0 && next.cTakeOverMoneyDefX2 != 0) return 1;
    // The one case that gives 2. Its place matters: a skill multiplier changing in the same record
    // has already returned 1, while a chance multiplier tested below gives way to this.
    if (raised(cur.cFestivalFirecrakerMultiCnt, next.cFestivalFirecrakerMultiCnt)) return 2;
    if (raised(cur.cChanceMyLandPassMoneyToX2, next.cChanceMyLandPassMoneyToX2)) return 1;
    if (raised(cur.ucPassMoneyMultiCnt, next.ucPassMoneyMultiCnt)) return 1;
    return -1;
}

// ---- monopoly checks ----

namespace {
// What the three monopoly checks share. kindOf and groupOf index the map without a test, so they
// may be called only when ok is true.
struct MonopolyScope {
    const stMapRgnInfo* map = nullptr;
    int seed = 0;
    int count = 0;
    int slot = -1;
    bool ok = false;
    int kindOf(int i) const { return map->stBlock[seed][i].iPosType; }
    int groupOf(int i) const { return map->stBlock[seed][i].cColorGroup; }
};

MonopolyScope scopeOf(int mapKind, int serverPnum, int square) {
    MonopolyScope s;
    const ROOMINFO* room = gGlobal ? gGlobal->getRoomInfo() : nullptr;
    s.map = mapOf(mapKind);
    s.slot = cInGameHelper::sharedClass()->GetPNum_ByServPN(serverPnum);
    // The seed type picks the first index into stBlock, so it is checked before it is stored. This
    // return leaves ok false, though map may already be set.
    if (!s.map || !room || room->seedType < 0 || room->seedType >= RGN_SEED_COUNT) return s;
    s.seed = room->seedType;
    s.count = squareCountOf(s.map);
    s.ok = s.slot >= 0 && s.slot <= 3 && square >= 0 && square < s.count;
    return s;
}

bool heldBy(int i, int slot) {
    CObjectBlock* b = CInGameData::sharedClass()->getObjectBlock(i);
    return b && b->isPumProperty_IncludeTeam_Paint(slot);
}

// Called ahead of each early return in the checks, so a caller that gets false for a bad square
// finds empty lists and not the results of an earlier call.
void resetLists(std::vector<int>* a, std::vector<int>* b) {
    if (a) a->clear();
    if (b) b->clear();
}
}  // namespace

// Looks at the tour and beach squares of the whole map; the square passed in is only checked for
// range. List a receives those held, list b those lacking: with 4 of 5 held, a has 4 entries, b
// has 1 and the result is false.
bool CObjectBlock::checkMonopolyTourism(int serverPnum, int square, std::vector<int>* a, std::vector<int>* b) const {
    resetLists(a, b);
    const MonopolyScope s = scopeOf(m_mapKind, serverPnum, square);
    if (!s.ok) return false;
    int n = 0, k = 0;
    for (int i = 0; i < s.count; ++i) {
        const int kind = s.kindOf(i);
        if (kind != PosType_Tour && kind != PosType_Beach) continue;
        ++n;
        if (heldBy(i, s.slot)) {
            ++k;
            if (a) a->push_back(i);
        } else if (b) {
            b->push_back(i);
        }
    }
    return k == n;
}

bool CObjectBlock::checkMonopolyLine(int serverPnum, int square, std::vector<int>* a, std::vector<int>* b) const {
    resetLists(a, b);
    const MonopolyScope s = scopeOf(m_mapKind, serverPnum, square);
    const int bpl = s.map ? static_cast<int>(s.map->iLineBlockCount) : 0;
    if (!s.ok || bpl <= 0) return false;
    // Integer division finds the side of the board. With 8 squares to a side, square 13 gives side
    // 1, and the loop covers squares 8 to 15.
    const int side = square / bpl;
    int n = 0, k = 0;
    for (int i = side * bpl; i < (side + 1) * bpl && i < s.count; ++i) {
        const int kind = s.kindOf(i);
        // Unlike the tourism check, ordinary state squares count here too. Other kinds on the side
        // are passed over and appear in neither list.
        if (kind != PosType_State && kind != PosType_Tour && kind != PosType_Beach) continue;
        ++n;
        if (heldBy(i, s.slot)) {
            ++k;
            if (a) a->push_back(i);
        } else if (b) {
            b->push_back(i);
        }
    }
    return k == n;
}

// Counts the distinct colour groups held (the square's own group through the temporary owner,
// other groups by their monopoly flag): groups A, B, A are two, not three.
bool CObjectBlock::checkMonopolyTriple(int serverPnum, int square, std::vector<int>* a, std::vector<int>* b) const {
    resetLists(a, b);
    const MonopolyScope s = scopeOf(m_mapKind, serverPnum, square);
    if (!s.ok) return false;
    CInGameData* data = CInGameData::sharedClass();
    CObjectBlock* given = data->getObjectBlock(square);
    if (!given) return false;
    cInGameHelper* helper = cInGameHelper::sharedClass();
    const int tempSlot = helper->GetPNum_ByServPN(given->getStructInfo().bBackOwnerPNum);
    // The square's own group is judged through its temporary owner, so without a valid slot from 0
    // to 3 there is nothing to compare and the check ends with both lists empty.
    if (tempSlot < 0 || tempSlot > 3) return false;
    const int tempServer = helper->GetServPNum_ByPN(tempSlot);
    const int g = s.groupOf(square);
    // Every qualifying square whose group differs from the previous qualifying one counts a group.
    int lastGroup = 255;
    int groups = 0;
    for (int i = 0; i < s.count; ++i) {
        if (i == square || s.kindOf(i) != PosType_State) continue;
        CObjectBlock* sq = data->getObjectBlock(i);
        // Squares without an owner are left out of both lists, so list b holds owned squares that
        // fail the test below, not free ones.
        if (!sq || sq->getStructInfo().bOwnerFlag == 0) continue;
        const stSTRUCT_INFO& info = sq->getStructInfo();
        const bool held = sq->isPumProperty_IncludeTeam_Paint(s.slot);
        // In the square's own group, the owner must be the temporary owner; in other groups the
        // monopoly flag must already be set. Both cases also need the square to be held by the
        // asking slot.
        const bool qualifies = s.groupOf(i) == g ? info.OwnerServPNum == tempServer && held
                                                 : info.bMonopolyFlag != 0 && held;
        if (!qualifies) {
            if (b) b->push_back(i);
            continue;
        }
        if (a) a->push_back(i);
        if (s.groupOf(i) != lastGroup) {
            ++groups;
            lastGroup = s.groupOf(i);
        }
    }
    return groups > 2;
}

// Stops at the first kind of monopoly that is met. The lists are passed as null because only the
// yes or no matters here.
bool CObjectBlock::checkMonopolyfinish(int serverPnum, int square) const {
    if (checkMonopolyTourism(serverPnum, square, nullptr, nullptr)) return true;
    if (checkMonopolyLine(serverPnum, square, nullptr, nullptr)) return true;
    return checkMonopolyTriple(serverPnum, square, nullptr, nullptr);
}
