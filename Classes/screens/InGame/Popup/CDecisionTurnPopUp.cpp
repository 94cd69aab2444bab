/*
 * Runs the card pick that settles the turn order. Pressing a card only sends a request;
 * setDecidedCard later takes in each confirmation and records the picker's client slot in
 * m_CardOwners. That array drives the rest: it shows when one card is left, so that it can be
 * requested without a press, and which card belongs to the first player. moveDecidedCard closes
 * the pick by turning up the first player's card and flying it off, or by sending each card to its
 * owner's side on the conquest map.
 */
#include "CDecisionTurnPopUp.h"

#include <strings.h>

#include <algorithm>
#include <cstdio>

#include "screens/InGame/Board/CObjectBoard.h"
#include "screens/InGame/CObjectBlock.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Framework/CInGameSceneLink.h"
#include "screens/InGame/MapProcess/cMapBase.h"
#include "PopupQueries.h"
#include "screens/InGame/cInGameHelper.h"
#include "ui/CCZqActionEx.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqSprite.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Data/RgnRecords.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Log.h"
#include "zqrender/XSprAniData.h"

namespace {
constexpr int kDefaultOpenAction = 1;
constexpr int kPosTypeBaseCamp = 17;
constexpr const char* kTimerControl = "<scene>timer";

// Returns null when the scene cannot be made, so callers test it before replacing a card's
// picture. The zero anchor places the face by its corner.
CCZqSprite* cardSprite(const char* scene) {
    CCZqSprite* sprite = CCZqSprite::spriteMultiSceneWithFile(CDecisionTurnPopUp::kFile, scene);
    if (!sprite) return nullptr;
    sprite->playAnimation();
    sprite->setAnchorPoint(engine::Vec2(0, 0));
    return sprite;
}

// Accepts null so that control lookups can be passed in directly.
void fadeOut(engine::Node* node) {
    if (node) node->runAction(engine::FadeTo::create(CDecisionTurnPopUp::kFadeSeconds, 0));
}
}  // namespace

CDecisionTurnPopUp* CDecisionTurnPopUp::node() {
    return finishNode(new CDecisionTurnPopUp);
}

engine::Vec2 CDecisionTurnPopUp::baseCampSidePoint(int side) {
    static const engine::Vec2 points[4] = {{232, -317}, {232, -114}, {536, -114}, {536, -317}};
    // A side outside 0 to 3 falls back to the first point.
    return side >= 0 && side < 4 ? points[side] : points[0];
}

bool CDecisionTurnPopUp::initDecisionTurnPopUp(int cardNum, int firstPlayerPnum) {
    m_CardNum = cardNum;
    m_FirstPlayerPnum = firstPlayerPnum;
    m_PopupKind = kKind;
    // -1 marks a free card. Client slots start at 0, so 0 cannot serve as the empty value.
    for (int& owner : m_CardOwners) owner = -1;
    m_LocalPicked = false;
    char scene[16] = "";
    // Three cards open the scene "chooseCard3".
    if (cardNum >= 1 && cardNum <= kMaxCards) std::snprintf(scene, sizeof(scene), "chooseCard%d", cardNum);
    if (!initWithMultiSceneOfFileForIngame(kFile, scene, false, static_cast<ePopupOpenActionType>(kDefaultOpenAction)))
        return false;
    if (CCZqSprite* timer = getControlAsCCZqSprite(kTimerControl)) {
        CInGameData* data = CInGameData::instanceIfAny();
        CInGameSceneLink* match = data ? data->getSceneGame() : nullptr;
        const float allowance = match ? match->getTurnStateTime() : 0.0f;
        const float length = timer->aniGetLength();
        // The timer stays hidden until its animation just fits into the time left. With 15 seconds
        // allowed and an animation of 5 it appears after 10; an allowance shorter than the
        // animation starts it at once.
        const float wait = std::max(0.0f, allowance - length);
        timer->runAction(engine::Sequence::create(engine::Hide::create(), engine::DelayTime::create(wait),
                                                  engine::Show::create(),
                                                  engine::CallFuncN::create(this, &CDecisionTurnPopUp::playTimer),
                                                  nullptr));
    }
    cInGameHelper* helper = cInGameHelper::sharedClass();
    if (helper && helper->IsDualControlMode()) {
        ZqString title = popupquery::text("v66_1072");
        changeCtrlMultiScene(this, "<text>title0", "<text>", const_cast<char*>(title.c_str()));
    }
    preventTouchOutside(true);
    setCommandTarget(this, &CDecisionTurnPopUp::onCommand);
    return true;
}

// Called by the sequence set up in initDecisionTurnPopUp. Looping, the stop on the last frame and
// the end callback are all set before the scene starts to play.
void CDecisionTurnPopUp::playTimer(engine::Node*) {
    CCZqSprite* timer = getControlAsCCZqSprite(kTimerControl);
    if (!timer) return;
    timer->aniSetPlayLoop(false);
    timer->aniSetPauseOnEnd(true);
    // The end of the timer matters only to a running script; without one the animation just stops
    // on its last frame.
    if (popupquery::scriptRuns()) timer->playEndTarget(this, &CDecisionTurnPopUp::timerEnded);
    timer->setSceneWithName("timer", true);
}

void CDecisionTurnPopUp::timerEnded(engine::Node* node) {
    // Asked again because the script may have ended while the timer was playing.
    if (popupquery::scriptRuns()) ScriptTimeOverSelect(node);
}

// Gives null for an index outside the card range, so callers can pass a computed index and test
// only the result.
CCZqMenuItemSprite* CDecisionTurnPopUp::getCard(int index) const {
    if (index < 0 || index >= kMaxCards) return nullptr;
    char name[24];
    std::snprintf(name, sizeof(name), "<btn>card%d", index);
    return getControlAsCCZqMenuItemSprite(name);
}

void CDecisionTurnPopUp::onCommand(engine::Node*, void* name) {
    const char* command = static_cast<const char*>(name);
    if (!command) return;
    playCommandSound(command);
    cMapBase* map = popupquery::mapProcess();
    // Without a map process there is nobody to send the pick to, and the press has no further
    // effect.
    if (!map) return;
    for (int index = 0; index < kMaxCards; ++index) {
        char card[24];
        std::snprintf(card, sizeof(card), "<btn>card%d", index);
        if (strcasecmp(command, card) != 0) continue;
        cInGameHelper* helper = cInGameHelper::sharedClass();
        // In dual control one person picks twice. The first pick goes out under the own server
        // number, and once it has been confirmed the next goes out under the partner's.
        const bool partner = helper->IsDualControlMode() && m_LocalPicked;
        const int server = partner ? helper->GetTeamDualB_PlayerServerPnum() : helper->GetMyPlayerInfoServerPnum();
        // Only a request: the card changes its look when setDecidedCard receives the confirmation.
        map->NET_DECIDED_PLAY_TURN(0, nullptr, index, server);
        return;
    }
}

void CDecisionTurnPopUp::ScriptTimeOverSelect(engine::Node*) {
    if (cMapBase* map = popupquery::mapProcess()) map->NET_DECIDED_PLAY_TURN(0, nullptr, 0, 0);
}

// Takes in one confirmed pick. False means it was refused, the room is missing or the popup is of
// another kind; a card without a control still returns true, because the pick itself has been
// recorded.
bool CDecisionTurnPopUp::setDecidedCard(int picker, int index) {
    // Only the cards on show and the seats they stand for can be confirmed.
    const int cards = std::min(m_CardNum, kMaxCards);
    if (index < 0 || index >= cards || picker < 0 || picker >= cards) {
        engine::log("turn pick: confirmation of card %d by slot %d ignored (%d cards)", index, picker, m_CardNum);
        return false;
    }
    // Stored before the count below, which has to include this pick.
    m_CardOwners[index] = picker;
    cInGameHelper* helper = cInGameHelper::sharedClass();
    const bool dual = helper->IsDualControlMode();
    const int partner = dual ? helper->GetTeamDualB_PlayerClientPnum() : -1;
    cGlobal* global = cGlobal::sharedClass();
    const ROOMINFO* room = global ? global->getRoomInfo() : nullptr;
    if (!room) return false;
    int free = 0;
    int lastFree = -1;
    bool localPicked = false;
    bool partnerPicked = false;
    // The count runs over the players who started the game, not over the cards on show.
    const int players = std::min<int>(room->startUserNum, kMaxCards);
    for (int i = 0; i < players; ++i) {
        const int owner = m_CardOwners[i];
        if (owner == -1) {
            ++free;
            // Once the loop ends with exactly one card free, this is its index.
            lastFree = i;
        } else if (owner == 0) {
            localPicked = true;
            // Kept in the member because onCommand needs it for the next press. Owner 0 is the
            // local player's client slot.
            if (dual) m_LocalPicked = true;
        }
        if (dual && owner == partner) partnerPicked = true;
    }
    // Read after the loop, which may just have set m_LocalPicked. In dual control the last card
    // then goes to the partner.
    const int server =
        dual && m_LocalPicked ? helper->GetTeamDualB_PlayerServerPnum() : helper->GetMyPlayerInfoServerPnum();
    // Requests the last card without a press when a player controlled here still lacks one. With
    // three players and owners 2, -1 and 1, card 1 is the only one free and slot 0 has none, so
    // card 1 is requested.
    if (free == 1 && (!localPicked || (dual && !partnerPicked))) {
        if (cMapBase* map = popupquery::mapProcess()) map->NET_DECIDED_PLAY_TURN(0, nullptr, lastFree, server);
    }
    if (m_PopupKind != kKind) return false;
    CCZqMenuItemSprite* card = getCard(index);
    if (!card) return true;
    // A pick by a controlled player gets its own card back. In dual control the background, titles
    // and timer stay until both picks are confirmed, since the second one still has to be made.
    if (helper->IsEnableControlByClientPnum(picker)) {
        if (CCZqSprite* back = cardSprite("card_back_d1")) card->setDisabledSprite(back);
        if (!dual || (localPicked && partnerPicked)) {
            fadeOut(getControl("<scene>bg"));
            fadeOut(getControl(kTimerControl));
            fadeOut(getControl("<text>title0"));
            fadeOut(getControl("<text>title1"));
            if (CCZqSprite* timer = getControlAsCCZqSprite(kTimerControl)) timer->pauseAnimation();
        }
    }
    // Shows the disabled sprite and keeps the card from being pressed again.
    card->setEnabled(false);
    return true;
}

int CDecisionTurnPopUp::firstCardIndex() const {
    for (int i = 0; i < std::min(m_CardNum, kMaxCards); ++i)
        if (m_CardOwners[i] == m_FirstPlayerPnum) return i;
    // One past the last card, so it matches no card on show when the first player's pick has not
    // been recorded.
    return m_CardNum;
}

// After the delay the move, the scaling and the fade run side by side, so the card disappears
// while it is flying.
void CDecisionTurnPopUp::flyCard(CCZqMenuItemSprite* card, const engine::Vec2& to, float scale) {
    card->runAction(engine::Sequence::create(
        engine::DelayTime::create(kFlightDelay),
        engine::Spawn::create(engine::MoveTo::create(kFlightSeconds, to), engine::ScaleTo::create(kFlightSeconds, scale),
                              CCZqRecurseFadeToEX::create(kFadeSeconds, 255, 0, false), nullptr),
        nullptr));
}

void CDecisionTurnPopUp::moveDecidedCard() {
    // The conquest map sends each card to its owner's side of the board instead of only the first
    // player's card to a corner.
    if (popupquery::roomMapKind() == kConquestMapKind) return moveDecidedCardFromDominian();
    const int first = firstCardIndex();
    CCZqMenuItemSprite* firstCard = getCard(first);
    if (firstCard) {
        cInGameHelper* helper = cInGameHelper::sharedClass();
        const bool mine = helper->IsEnableControlByClientPnum(m_FirstPlayerPnum);
        if (CCZqSprite* face = cardSprite(mine ? "card_first_other" : "card_first")) firstCard->setDisabledSprite(face);
        firstCard->setEnabled(false);
    }
    // The other cards fade out where they lie, even if the first player's card was not found.
    for (int i = 0; i < kMaxCards; ++i)
        if (i != first)
            if (CCZqMenuItemSprite* card = getCard(i))
                card->runAction(CCZqRecurseFadeToEX::create(kFadeSeconds, 255, 0, false));
    if (!firstCard) return;
    const float w = m_WinSize.width;
    const float h = m_WinSize.height;
    // Without a board the position is -1; the card then shows its face but does not fly.
    const int position = g_pObjBoard ? g_pObjBoard->GetGamePositionByPNum(m_FirstPlayerPnum) : -1;
    // Indexed by the first player's position on the board, with the window size as the distance to
    // the corners.
    const engine::Vec2 targets[4] = {{w, -h}, {0, -h}, {0, 0}, {w, 0}};
    if (position < 0 || position > 3) return;
    flyCard(firstCard, targets[position], kFlightScale);
}

void CDecisionTurnPopUp::setCardFace(int index, const char* scene, bool firstTrackOff) {
    CCZqSprite* face = CCZqSprite::spriteMultiSceneWithFile(kFile, scene);
    if (!face) return;
    // The override has to be flagged as well as set to hidden. Both happen before the animation
    // starts, so the mark of the first player does not flash up on the other cards.
    if (firstTrackOff && face->aniGetTrack("<scene>first")) {
        if (XOVERRIDETRACKINFO* info = face->aniGetOverrideTrackInfo("<scene>first")) {
            info->byFlags |= kOverrideVisible;
            info->bHidden = 1;
        }
    }
    face->playAnimation();
    face->setAnchorPoint(engine::Vec2(0, 0));
    if (CCZqMenuItemSprite* card = getCard(index)) {
        card->setDisabledSprite(face);
        card->setEnabled(false);
    }
}

// Finds the side of each card's owner through the base camp that player owns, then turns up all
// the cards and sends them there.
void CDecisionTurnPopUp::moveDecidedCardFromDominian() {
    const stMapRgnInfo* map = CInGameData::getMapData();
    cGlobal* global = cGlobal::sharedClass();
    const ROOMINFO* room = global ? global->getRoomInfo() : nullptr;
    CInGameData* data = CInGameData::instanceIfAny();
    // The sides come from squares per side; a map without them has no sides to fly to.
    if (!map || !room || !data || map->iLineBlockCount <= 0 || room->seedType < 0 || room->seedType >= RGN_SEED_COUNT) {
        engine::log("turn pick: no conquest sides on this map");
        return;
    }
    cInGameHelper* helper = cInGameHelper::sharedClass();
    const int cards = std::min(m_CardNum, kMaxCards);
    const int first = firstCardIndex();
    // A card whose owner has no base camp keeps side 0 and flies to that side's point.
    int sides[kMaxCards] = {0, 0, 0, 0};
    int servers[kMaxCards] = {-1, -1, -1, -1};
    // The board stores owners as server numbers, so the client slots are converted once before the
    // search. A card nobody has picked keeps -1 and is left out of the comparison.
    for (int j = 0; j < cards; ++j) servers[j] = m_CardOwners[j] < 0 ? -1 : helper->GetServPNum_ByPN(m_CardOwners[j]);
    // Limited by the map's square count and by the table size, because the loop index reads
    // stBlock directly.
    const int squares = static_cast<int>(std::min<int64_t>(map->i64BlockCount, RGN_MAX_SQUARES));
    for (int square = 0; square < squares; ++square) {
        if (map->stBlock[room->seedType][square].iPosType != kPosTypeBaseCamp) continue;
        CObjectBlock* block = data->getObjectBlock(square);
        if (!block) continue;
        const stSTRUCT_INFO info = block->getStructInfo();
        // The owner number counts only while the owner flag is set.
        if (!info.bOwnerFlag) continue;
        const int owner = info.OwnerServPNum;
        // With 8 squares per side, a camp on square 20 gives side 2, so the card takes a face
        // ending in "base3" and flies to (536, -114). If a player owns several camps, the one on
        // the highest square decides.
        for (int j = 0; j < cards; ++j)
            if (servers[j] >= 0 && servers[j] == owner) sides[j] = square / map->iLineBlockCount;
    }
    for (int j = 0; j < cards; ++j) {
        char scene[40];
        const bool mine = servers[j] >= 0 && helper->IsEnableControlByServerPnum(servers[j]);
        std::snprintf(scene, sizeof(scene), mine ? "card_first_base%d" : "card_first_other_base%d", sides[j] + 1);
        // Only the first player's card keeps the mark; on the others it is hidden.
        setCardFace(j, scene, j != first);
    }
    // Starts after all the faces are set. The target scale of 0 shrinks each card to nothing on
    // its way.
    for (int j = 0; j < cards; ++j)
        if (CCZqMenuItemSprite* card = getCard(j)) flyCard(card, baseCampSidePoint(sides[j]), 0.0f);
}
