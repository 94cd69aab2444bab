// The decision launchers: each opens the popup with which the player answers the server (buy,
// take over, pay, use a card, pick a square or a move), at its place on the board, after clearing
// what it replaces. The popups send the answers; the board only places them and marks squares.
#include <cstring>
#include <vector>

#include "CObjectBoard.h"
#include "model/Data/PosType.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/CObjectBlock.h"
#include "screens/InGame/CObjectPlayer.h"
#include "screens/InGame/CSceneGame.h"
#include "screens/InGame/CUIHud.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Framework/CMessenger.h"
#include "screens/InGame/MapProcess/cMapBase.h"
#include "screens/InGame/Maps/Slime/CSlimeAttackChoicePopup.h"
#include "screens/InGame/Maps/Taxi/TaxiMapTaxiTransferPopup.h"
#include "screens/InGame/Popup/CAdventureTowerPopUp.h"
#include "screens/InGame/Popup/CAutoPlayPopUp.h"
#include "screens/InGame/Popup/CBankLoanPopUp.h"
#include "screens/InGame/Popup/CBankruptPopUp.h"
#include "screens/InGame/Popup/CBlackHolePopUp.h"
#include "screens/InGame/Popup/CCArrivalGatePopup.h"
#include "screens/InGame/Popup/CCOlympicPopUp.h"
#include "screens/InGame/Popup/CChanceCardLootingPopUp.h"
#include "screens/InGame/Popup/CChanceCardPopUp.h"
#include "screens/InGame/Popup/CChanceCardsChoicePopUp.h"
#include "screens/InGame/Popup/CChanceSelectNoticePopUp.h"
#include "screens/InGame/Popup/CCostYesOrNoChoicePopUp.h"
#include "screens/InGame/Popup/CDepenceAttackPopUp.h"
#include "screens/InGame/Popup/CDepenceTollPopUp.h"
#include "screens/InGame/Popup/CDiceRangeWantMovePopup.h"
#include "screens/InGame/Popup/CEscapeIslandPopUp.h"
#include "screens/InGame/Popup/CExchangePopUp.h"
#include "screens/InGame/Popup/CForceLandMarkBuildChoicePopup.h"
#include "screens/InGame/Popup/CFreeBuildPopUp.h"
#include "screens/InGame/Popup/CFreeMovePopup.h"
#include "screens/InGame/Popup/CMoveSpecialRngChoicePopup.h"
#include "screens/InGame/Popup/CMustSelForTollPopUp.h"
#include "screens/InGame/Popup/CPurchaseLandMarkPopUp.h"
#include "screens/InGame/Popup/CPurchasePopUp.h"
#include "screens/InGame/Popup/CPurchaseTouristPopUp.h"
#include "screens/InGame/Popup/CRPSResultPopUp.h"
#include "screens/InGame/Popup/CRPSSelectPopUp.h"
#include "screens/InGame/Popup/CRemoteTakeOverSelectPopup.h"
#include "screens/InGame/Popup/CSelectSpecialBlockPopup.h"
#include "screens/InGame/Popup/CSelectWantMovePopUp.h"
#include "screens/InGame/Popup/CShadowWantForceMoveSelectPopup.h"
#include "screens/InGame/Popup/CSpaceTravePopUp.h"
#include "screens/InGame/Popup/CStrategicWithdrawalPopup.h"
#include "screens/InGame/Popup/CTakeoverPopUp.h"
#include "screens/InGame/Popup/CTaxPopUp.h"
#include "screens/InGame/Popup/CTransferPopUp.h"
#include "screens/InGame/Popup/CTravelMyLandMoveChoicePopup.h"
#include "screens/InGame/Popup/PopupQueries.h"
#include "screens/InGame/cInGameHelper.h"
#include "ui/CCZqSpriteAction.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/Data/CRgnInfo.h"
#include "model/Data/RgnRecords.h"
#include "model/GameRuleUtil.h"
#include "model/cSoundManager.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

namespace {
constexpr int kSoundArrive = 41;
// Shares its number with kSoundArrive but not its meaning: this one goes to BLOCK_ALARM, the other
// to PlaySE. Changing one must not change the other.
constexpr int kAlarmNothingToBuild = 41;
constexpr int kAlarmNothingToBuildMs = 4000;
// A request of this kind opens the landmark popup whatever its flags say.
constexpr int kLandmarkSkill = 179;
// The region record must have this ownership class before popStructAsk asks whether a landmark can
// be built from the present structures.
constexpr int kLandmarkOwnClass = 15;
constexpr int kStateSquareIdle = 1;
constexpr int kStateSellable = 19;
// Given to squares that can't be picked, both in a forced sale and in a move choice.
constexpr int kStateDimmed = 20;
// This state and the next two are also the kind argument of markMoveChoice. In the property-based
// choices the kind is passed straight to changeState, so these numbers must stay valid square
// states.
constexpr int kStateMyLand = 26;
constexpr int kStateDiceRange = 27;
constexpr int kStateWithdrawal = 28;
constexpr int tagHUD_ATTACK_UI = 473;
constexpr int tagHUD_ATTACK_INFO = 476;
// Upper bound for a square index into a region table, so valid indexes run from 0 to 39.
constexpr int kMaxSquares = 40;

void playSound(int effect) {
    if (cSoundManager* sound = cSoundManager::sharedClass()) sound->PlaySE(static_cast<SE>(effect), false);
}
const ROOMINFO* room() {
    return cGlobal::sharedClass()->getRoomInfo();
}

// The region record of a square for the room's map and seed, or null.
const stRgnInfo* regionOf(int square) {
    // Each step of the lookup may be missing: the global object, the table, the room or the map.
    // Any gap gives a null record, which callers must handle.
    const CRgnInfo* table = gGlobal ? gGlobal->getRgnInfo() : nullptr;
    const ROOMINFO* info = room();
    const stMapRgnInfo* map = table && info ? table->GetMapRgnInfo(info->mapKind) : nullptr;
    // Both limits are needed. On a map of 32 squares, index 32 fails the block count; on a map
    // that claimed more than 40, index 40 would still fail the fixed limit.
    if (!map || square < 0 || square >= kMaxSquares || square >= map->i64BlockCount) return nullptr;
    // A seed outside the table falls back to the first one: -1 and RGN_SEED_COUNT both give seed
    // 0.
    const int seed = info->seedType >= 0 && info->seedType < RGN_SEED_COUNT ? info->seedType : 0;
    return &map->stBlock[seed][square];
}
// Returns -1 when the square has no region record, so callers can compare the type without a null
// check.
int posTypeOf(int square) {
    const stRgnInfo* record = regionOf(square);
    return record ? record->iPosType : -1;
}
// Squares of these two types are never offered for a forced sale or as the target of a
// property-based move.
bool topOrBaseCamp(int type) {
    return type == PosType_Top || type == PosType_BaseCamp;
}
}  // namespace

// Keeps at most one popup per layer and tag under a parent by removing the old one before adding
// the new. A null parent or popup returns false and changes nothing, so launchers can pass
// stageScene() unchecked. Popups of different kinds that share a tag, such as the purchase popups
// on tag 0, replace each other too.
bool CObjectBoard::addDecision(CStateMachine* parent, engine::Node* popup, int tag, int layer) {
    if (!parent || !popup) return false;
    parent->removeChildWithZorderTag(layer, tag);
    parent->addChildWithZorderTag(popup, layer, tag);
    return true;
}

// Takes out only tag 42 and leaves the rest of the transient layer alone. Launchers that attach
// their popup to the board use this, while those that work on the scene mostly clear the whole
// layer.
void CObjectBoard::removeEmoticonPopup() {
    if (CStateMachine* scene = stageScene()) scene->removeChildWithZorderTag(LAYER_TRANSIENT, 42);
}

// Both attack elements are children of the individual HUDs, so every HUD slot is visited and empty
// slots are skipped.
void CObjectBoard::removeAttackUI() {
    for (CUIHud* hud : m_huds) {
        if (!hud) continue;
        hud->removeChildByTag(tagHUD_ATTACK_UI);
        hud->removeChildByTag(tagHUD_ATTACK_INFO);
    }
}

// ---------------------------------------------------------------------------------------------
// purchase

void CObjectBoard::BOARD_POP_STRUCT_ASK(int delayMs, CStateMachine* sender, int a, int b, int c, int d) {
    if (delayMs > 0) {
        BoardArgs_POP_STRUCT_ASK r{};
        r.a = a;
        r.b = b;
        r.c = c;
        r.d = d;
        return post(delayMs, sender, BOARD_TEL_POP_STRUCT_ASK, r);
    }
    popStructAsk(a, b, c, d);
}

// Picks one of three purchase popups. Landmark signs are tested first, then tourist squares, and
// anything else gets the ordinary purchase popup. The transient layer is cleared even if the
// square turns out not to exist, but the sound plays only for a real square.
void CObjectBoard::popStructAsk(int square, int serverPnum, int flags, int kind) {
    CStateMachine* scene = stageScene();
    if (!scene) return;
    scene->removeChildByFrontBitTag(LAYER_TRANSIENT);
    cInGameHelper* helper = cInGameHelper::sharedClass();
    CObjectBlock* block = helper->GetBlock(square);
    if (!block) return;
    playSound(kSoundArrive);
    const stRgnInfo* record = regionOf(square);
    const int type = record ? record->iPosType : -1;
    const bool tour = type == PosType_Tour || type == PosType_Beach;
    bool landmark = false;
    // Tourist and beach squares are left out of this test, so they reach the landmark popup only
    // through the flags or the kind.
    if (!tour && record && record->cOwnClass == kLandmarkOwnClass)
        landmark = CanBuildLandMark(block->getStructInfo());
    // Only the two lowest bits count here. Flags of 5 give 1 and lead to the landmark popup; flags
    // of 4 give 0 and leave the choice to the kind and the square.
    const int tag = flags & 3;
    if (tag != 0 || kind == kLandmarkSkill || landmark) {
        CPurchaseLandMarkPopUp* popup = CPurchaseLandMarkPopUp::node();
        if (popup && popup->initPurchaseLandMarkPopUp(square, serverPnum, flags, kind))
            addDecision(scene, popup, 0);
        return;
    }
    if (tour) {
        CPurchaseTouristPopUp* popup = CPurchaseTouristPopUp::node();
        // The tag is 0 here, since any other value returned above. All three purchase popups
        // therefore share tag 0 in the decision layer, and a new one replaces whichever was open.
        if (popup && popup->initPurchaseTouristPopUp(square, serverPnum)) addDecision(scene, popup, tag);
        return;
    }
    CPurchasePopUp* popup = CPurchasePopUp::node();
    if (!popup || !popup->initPurchasePopUp(square, serverPnum)) return;
    // The initialised popup itself tells whether anything can be built. The check takes the local
    // player slot, so the server's player number is converted first.
    if (!popup->getIsCanBuild(square, helper->GetPNum_ByServPN(serverPnum))) {
        // With nothing to build the popup is never attached. The map process gets a structure
        // change with a blank cell for this square instead, and the square shows an alarm to the
        // player.
        if (cMapBase* map = popupquery::mapProcess())
            map->NET_CHANGE_STRUCT(0, nullptr, square, false, stSTRUCT_CELL{});
        block->BLOCK_ALARM(0, this, kAlarmNothingToBuild, kAlarmNothingToBuildMs);
        return;
    }
    addDecision(scene, popup, tag);
}

// ---------------------------------------------------------------------------------------------
// payments and kept cards

void CObjectBoard::BOARD_POP_TAKE_OVER(int delayMs, CStateMachine* sender, long long a, long long b,
                                       long long c, int d, int e, int f, long long g) {
    if (delayMs > 0) {
        BoardArgs_POP_TAKE_OVER r{};
        r.a = a;
        r.b = b;
        r.c = c;
        r.d = d;
        r.e = e;
        r.f = f;
        r.g = g;
        return post(delayMs, sender, BOARD_TEL_POP_TAKE_OVER, r);
    }
    (void)d;  // carried, not passed
    CStateMachine* scene = stageScene();
    if (!scene) return;
    // The transient and decision layers are both emptied before the popup is built, so a failed
    // initialisation leaves neither the old decision nor a new one.
    scene->removeChildByFrontBitTag(LAYER_TRANSIENT);
    scene->removeChildByFrontBitTag(LAYER_DECISION);
    CTakeoverPopUp* popup = CTakeoverPopUp::node();
    if (popup && popup->initTakeoverPopUp(a, b, c, e, f, g)) addDecision(scene, popup, 0);
}

void CObjectBoard::BOARD_POP_TAX(int delayMs, CStateMachine* sender, long long a, long long b, long long c) {
    if (delayMs > 0) {
        BoardArgs_POP_TAX r{};
        r.a = a;
        r.b = b;
        r.c = c;
        return post(delayMs, sender, BOARD_TEL_POP_TAX, r);
    }
    CStateMachine* scene = stageScene();
    if (!scene) return;
    scene->removeChildByFrontBitTag(LAYER_TRANSIENT);
    // Other decisions stay open, because only an earlier tax popup is replaced, through the shared
    // tag.
    CTaxPopUp* popup = CTaxPopUp::node();
    if (popup && popup->initTaxPopUp(a, b, c)) addDecision(scene, popup, CTaxPopUp::kKind);
}

void CObjectBoard::BOARD_POP_ISLAND_CHARGE_CHOOSE(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, BOARD_TEL_POP_ISLAND_CHARGE_CHOOSE, BoardArgsNone{});
    // The focus is reset before the scene is looked up, so it happens even when no popup can be
    // shown.
    BOARD_DEFAULT_FOCUS(0, this);
    CStateMachine* scene = stageScene();
    if (!scene) return;
    scene->removeChildByFrontBitTag(LAYER_TRANSIENT);
    CEscapeIslandPopUp* popup = CEscapeIslandPopUp::node();
    if (popup && popup->initEscapeIslandPopUp()) addDecision(scene, popup, CEscapeIslandPopUp::kKind);
}

void CObjectBoard::BOARD_POP_TOLL_DEFENCE(int delayMs, CStateMachine* sender, int a, int b, int c,
                                          long long d) {
    if (delayMs > 0) {
        BoardArgs_POP_TOLL_DEFENCE r{};
        r.a = a;
        r.b = b;
        r.c = c;
        r.d = d;
        return post(delayMs, sender, BOARD_TEL_POP_TOLL_DEFENCE, r);
    }
    CStateMachine* scene = stageScene();
    if (!scene) return;
    scene->removeChildByFrontBitTag(LAYER_TRANSIENT);
    // The four values pass unchanged from the message to the popup, with d kept as a 64-bit number
    // in the record as well.
    CDepenceTollPopUp* popup = CDepenceTollPopUp::node();
    if (popup && popup->initDepenceTollPopUp(a, b, c, d)) addDecision(scene, popup, CDepenceTollPopUp::kKind);
}

void CObjectBoard::BOARD_POP_ATTACK_DEFENCE(int delayMs, CStateMachine* sender, int a, int b, int c, int d) {
    if (delayMs > 0) {
        BoardArgs_POP_ATTACK_DEFENCE r{};
        r.a = a;
        r.b = b;
        r.c = c;
        r.d = d;
        return post(delayMs, sender, BOARD_TEL_POP_ATTACK_DEFENCE, r);
    }
    CStateMachine* scene = stageScene();
    // Unlike the toll defence, this launcher leaves the transient layer as it is, so a notice or
    // the emoticon chooser stays open beside the popup.
    CDepenceAttackPopUp* popup = scene ? CDepenceAttackPopUp::node() : nullptr;
    if (popup && popup->initDepenceAttackPopUp(a, b, c, d))
        addDecision(scene, popup, CDepenceAttackPopUp::kKind);
}

void CObjectBoard::BOARD_POP_COST_YES_OR_NO_CHOICE(int delayMs, CStateMachine* sender, long long cost, int a,
                                                   int b, int skillType, long long amount) {
    (void)delayMs, (void)sender;  // called at once only
    // The skill type is translated before anything is cleared. A skill without a popup type gives
    // 0 and leaves the screen untouched.
    const int type = CCostYesOrNoChoicePopUp::SkillTypeToPopupType(skillType);
    if (type == 0) return;
    CStateMachine* scene = stageScene();
    if (!scene) return;
    scene->removeChildByFrontBitTag(LAYER_TRANSIENT);
    scene->removeChildByFrontBitTag(LAYER_DECISION);
    CCostYesOrNoChoicePopUp* popup = CCostYesOrNoChoicePopUp::node();
    if (popup && popup->initCCostYesOrNoChoicePopUp(type, cost, a, b, skillType, amount))
        addDecision(scene, popup, 0);
}

void CObjectBoard::BOARD_POP_BANKRUPTCY(int delayMs, CStateMachine* sender, int a, long long b, int c) {
    if (delayMs > 0) {
        BoardArgs_POP_BANKRUPTCY r{};
        r.a = a;
        r.b = b;
        r.c = c;
        return post(delayMs, sender, BOARD_TEL_POP_BANKRUPTCY, r);
    }
    // The forced-sale popup hangs on the board, not on the scene, so it is removed here
    // separately, and before the scene check so that it goes in any case.
    removeChildWithZorderTag(LAYER_DECISION, CMustSelForTollPopUp::kTag);
    CStateMachine* scene = stageScene();
    if (!scene) return;
    scene->removeChildByFrontBitTag(LAYER_TRANSIENT);
    CBankruptPopUp* popup = CBankruptPopUp::node();
    if (!popup || !popup->initBankruptPopUp(a, b, c)) return;
    addDecision(scene, popup, CBankruptPopUp::kKind);
    // Undoes the sellable and dimmed marks that mustSellForToll put on the squares. It runs only
    // after the popup was initialised; a failed popup leaves the marks in place.
    setAllSquareStates(kStateSquareIdle);
}

void CObjectBoard::BOARD_POP_BANKLOANS(int delayMs, CStateMachine* sender, int a, long long b, int c) {
    if (delayMs > 0) {
        BoardArgs_POP_BANKLOANS r{};
        r.a = a;
        r.b = b;
        r.c = c;
        return post(delayMs, sender, BOARD_TEL_POP_BANKLOANS, r);
    }
    // Follows the same steps as bankruptcy: the forced-sale popup on the board goes first, then
    // the loan popup opens, then the squares lose their sale marks.
    removeChildWithZorderTag(LAYER_DECISION, CMustSelForTollPopUp::kTag);
    CStateMachine* scene = stageScene();
    if (!scene) return;
    scene->removeChildByFrontBitTag(LAYER_TRANSIENT);
    CBankLoanPopUp* popup = CBankLoanPopUp::node();
    if (!popup || !popup->initBankLoanPopUp(a, b, c)) return;
    addDecision(scene, popup, CBankLoanPopUp::kKind);
    setAllSquareStates(kStateSquareIdle);
}

void CObjectBoard::BOARD_POP_MUST_SELL_FOR_TOLL(int delayMs, CStateMachine* sender, int a, long long b,
                                                int c) {
    if (delayMs > 0) {
        BoardArgs_POP_MUST_SELL_FOR_TOLL r{};
        r.a = a;
        r.b = b;
        r.c = c;
        return post(delayMs, sender, BOARD_TEL_POP_MUST_SELL_FOR_TOLL, r);
    }
    mustSellForToll(a, b, c);
}

// Marks what the player may sell and then opens the sale popup on the board. Every square gets one
// of two states, so marks from an earlier selection don't survive. The popup comes last, and the
// selection tail runs only when it was initialised.
void CObjectBoard::mustSellForToll(int a, long long amount, int b) {
    cInGameHelper* helper = cInGameHelper::sharedClass();
    CStateMachine* scene = stageScene();
    // An observer has no own player in the match and sells nothing.
    if (!helper->GetPlayer(0, false) || !scene || !gGlobal || !gGlobal->getRgnInfo()) return;
    scene->removeChildByFrontBitTag(LAYER_TRANSIENT);
    // Ownership in the structure records is kept by server player number, so the seller is looked
    // up in that form and not as a local slot.
    const int seller = helper->GetMyControlPlayerServerPnumByNowTurn();
    CInGameData* data = CInGameData::instanceIfAny();
    // Without match data the loop runs over an empty list and marks nothing.
    for (CObjectBlock* square : data ? data->getObjectBlocks() : std::vector<CObjectBlock*>{}) {
        if (!square) continue;
        const stSTRUCT_INFO& info = square->getStructInfo();
        // A square must be owned, belong to the seller and not be a top or base camp square. With
        // seller 2, an ordinary square of player 2 gets state 19; a square of player 1, or a base
        // camp square of player 2, gets state 20.
        const bool sellable = info.bOwnerFlag != 0 && info.OwnerServPNum == seller &&
                              !topOrBaseCamp(posTypeOf(square->getBlockIndex()));
        square->changeState(sellable ? kStateSellable : kStateDimmed);
    }
    CMustSelForTollPopUp* popup = CMustSelForTollPopUp::node();
    if (!popup || !popup->initMustSelForTollPopUp(a, amount, b)) return;
    addDecision(this, popup, CMustSelForTollPopUp::kTag);
    selectionTail();
}

void CObjectBoard::BOARD_MUST_SELL_FOR_TOLL_CLICK(int delayMs, CStateMachine* sender, long long amount) {
    if (delayMs > 0) {
        BoardArgs_MUST_SELL_FOR_TOLL_CLICK r{};
        r.amount = amount;
        return post(delayMs, sender, BOARD_TEL_MUST_SELL_FOR_TOLL_CLICK, r);
    }
    // The popup is looked up on the board, where mustSellForToll put it. If it has closed in the
    // meantime, the cast gives null and the amount is dropped without effect.
    if (auto* popup = dynamic_cast<CMustSelForTollPopUp*>(
            getChildWithZorderTag(LAYER_DECISION, CMustSelForTollPopUp::kTag)))
        popup->setSaleCost(amount);
}

// ---------------------------------------------------------------------------------------------
// chance cards

void CObjectBoard::BOARD_POP_CHANCECARD_OPEN(int delayMs, CStateMachine* sender, int a, int b, bool c) {
    if (delayMs > 0) {
        BoardArgs_POP_CHANCECARD_OPEN r{};
        r.a = a;
        r.b = b;
        r.c = static_cast<uint8_t>(c ? 1 : 0);
        return post(delayMs, sender, BOARD_TEL_POP_CHANCECARD_OPEN, r);
    }
    CStateMachine* scene = stageScene();
    if (!scene) return;
    scene->removeChildByFrontBitTag(LAYER_TRANSIENT);
    CChanceCardPopUp* popup = CChanceCardPopUp::node();
    if (!popup || !popup->initChanceCardPopUp(a, b, c)) return;
    engine::Node* card = popup->getCardNode();
    if (!card) return;  // a card without its picture is not shown
    // The flag chooses the entrance. When set, an effect plays at the card's position while the
    // card stays hidden for a moment; otherwise the popup appears without either.
    if (c) {
        // A missing effect file skips only the effect; the delayed fade-in of the card below still
        // runs.
        if (CCZqSpriteACT* effect =
                CCZqSpriteACT::spriteMultiSceneWithFile("spr/GameChanceCardItemEffect.zqspr", "Chance")) {
            effect->setVolatilize(true);
            effect->playAnimation();
            effect->setPosition(card->getPosition());
            scene->addChild(effect, LAYER_DECISION);  // in the layer, under no popup's tag
        }
        // The card is made transparent at once, waits for kEffectDelay, is shown and then fades in
        // to full opacity, 255. The fade is the recursive kind, so the card's child nodes come in
        // with it. The closing null ends the argument list.
        card->runAction(engine::Sequence::create(engine::FadeTo::create(0, 0),
                                                 engine::DelayTime::create(CChanceCardPopUp::kEffectDelay),
                                                 engine::Show::create(),
                                                 CCZqRecurseFadeTo::create(CChanceCardPopUp::kEffectFadeIn, 255, false),
                                                 nullptr));
    }
    addDecision(scene, popup, CChanceCardPopUp::kKind);
}

void CObjectBoard::BOARD_POP_CHANCECARDS_CHOICE(int delayMs, CStateMachine* sender, const int* cards,
                                                int count) {
    if (delayMs > 0) {
        BoardArgs_POP_CHANCECARDS_CHOICE r{};
        if (cards) {
            // Copies the full size of the record's array whatever count says, so a caller that
            // passes a delay must supply an array at least that long.
            std::memcpy(r.cards, cards, sizeof(r.cards));
            // Marks that cards were given, so a null pointer can be told from an array of zeros
            // when the message is delivered.
            r.has_cards = 1;
        }
        r.count = count;
        return post(delayMs, sender, BOARD_TEL_POP_CHANCECARDS_CHOICE, r);
    }
    CStateMachine* scene = stageScene();
    if (!scene) return;
    scene->removeChildByFrontBitTag(LAYER_TRANSIENT);
    // Removing the earlier chooser here, and not just in addDecision, closes it even if the new
    // one fails to initialise.
    scene->removeChildWithZorderTag(LAYER_DECISION, CChanceCardsChoicePopUp::kKind);
    CChanceCardsChoicePopUp* popup = CChanceCardsChoicePopUp::node();
    if (popup && popup->initChanceCardsChoicePopUp(cards, count))
        addDecision(scene, popup, CChanceCardsChoicePopUp::kKind);
}

void CObjectBoard::BOARD_POP_CHANCECARD_LOOTING(int delayMs, CStateMachine* sender, int a, int b, int c) {
    if (delayMs > 0) {
        BoardArgs_POP_CHANCECARD_LOOTING r{};
        r.a = a;
        r.b = b;
        r.c = c;
        return post(delayMs, sender, BOARD_TEL_POP_CHANCECARD_LOOTING, r);
    }
    CStateMachine* scene = stageScene();
    if (!scene) return;
    scene->removeChildByFrontBitTag(LAYER_TRANSIENT);
    // As with the card chooser, the old popup goes before the new one is built and doesn't return
    // if that fails.
    scene->removeChildWithZorderTag(LAYER_DECISION, CChanceCardLootingPopUp::kKind);
    CChanceCardLootingPopUp* popup = CChanceCardLootingPopUp::node();
    if (popup && popup->initChanceCardLootingPopUp(a, b, c))
        addDecision(scene, popup, CChanceCardLootingPopUp::kKind);
}

// ---------------------------------------------------------------------------------------------
// square selections on the board (each ends with the selection tail unless said otherwise)

void CObjectBoard::BOARD_POP_SELECT_OLYMPIC_NOTICE(int delayMs, CStateMachine* sender, int a) {
    if (delayMs > 0) {
        BoardArgs_POP_SELECT_OLYMPIC_NOTICE r{};
        r.a = a;
        return post(delayMs, sender, BOARD_TEL_POP_SELECT_OLYMPIC_NOTICE, r);
    }
    removeEmoticonPopup();
    // The chooser belongs to the board, so the removal is on the board as well.
    // BOARD_POP_DELETE_OLYMPIC_NOTICE looks for it in the same place.
    removeChildWithZorderTag(LAYER_DECISION, CCOlympicPopUp::kKind);
    CCOlympicPopUp* popup = CCOlympicPopUp::node();
    if (popup && popup->initCOlympicPopUp(a)) addDecision(this, popup, CCOlympicPopUp::kKind);
    // The tail runs even when the popup could not be opened, unlike in selectTourNotice and
    // mustSellForToll.
    selectionTail();
}

void CObjectBoard::BOARD_POP_DELETE_OLYMPIC_NOTICE(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, BOARD_TEL_POP_DELETE_OLYMPIC_NOTICE, BoardArgsNone{});
    // Closes the chooser and nothing more: the states of the squares are not changed here.
    removeChildWithZorderTag(LAYER_DECISION, CCOlympicPopUp::kKind);
}

void CObjectBoard::BOARD_POP_SELECT_FREEBUILD_NOTICE(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, BOARD_TEL_POP_SELECT_FREEBUILD_NOTICE, BoardArgsNone{});
    removeEmoticonPopup();
    // A second free-build notice stacks on the first: no earlier one is removed.
    CFreeBuildPopUp* popup = CFreeBuildPopUp::node();
    if (popup && popup->initFreeBuildPopUp()) addChildWithZorderTag(popup, LAYER_DECISION, CFreeBuildPopUp::kKind);
    selectionTail();
}

void CObjectBoard::BOARD_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_TRANSFER(int delayMs, CStateMachine* sender,
                                                                      int a) {
    if (delayMs > 0) {
        BoardArgs_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_TRANSFER r{};
        r.a = a;
        return post(delayMs, sender, BOARD_TEL_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_TRANSFER, r);
    }
    removeEmoticonPopup();
    // Only an earlier transfer chooser is replaced. An open exchange chooser stays, since it has
    // its own kind.
    removeChildWithZorderTag(LAYER_DECISION, CTransferPopUp::kKind);
    CTransferPopUp* popup = CTransferPopUp::node();
    if (popup && popup->initTransferPopUp(a)) addDecision(this, popup, CTransferPopUp::kKind);
    selectionTail();
}

void CObjectBoard::BOARD_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_EXCHANGE(int delayMs, CStateMachine* sender,
                                                                      int a) {
    if (delayMs > 0) {
        BoardArgs_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_EXCHANGE r{};
        r.a = a;
        return post(delayMs, sender, BOARD_TEL_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_EXCHANGE, r);
    }
    removeEmoticonPopup();
    // The counterpart of the transfer launcher, with the same order: emoticon chooser out, old
    // exchange chooser out, new one in, then the tail.
    removeChildWithZorderTag(LAYER_DECISION, CExchangePopUp::kKind);
    CExchangePopUp* popup = CExchangePopUp::node();
    if (popup && popup->initExchangePopUp(a)) addDecision(this, popup, CExchangePopUp::kKind);
    selectionTail();
}

void CObjectBoard::BOARD_POP_CHANCECARD_DOUBLE_SELECT_DEL_NOTICE(int delayMs, CStateMachine* sender) {
    if (delayMs > 0)
        return post(delayMs, sender, BOARD_TEL_POP_CHANCECARD_DOUBLE_SELECT_DEL_NOTICE, BoardArgsNone{});
    // The message doesn't say which of the two choosers is open, so both kinds are removed; a kind
    // that isn't there makes no difference.
    removeChildWithZorderTag(LAYER_DECISION, CExchangePopUp::kKind);
    removeChildWithZorderTag(LAYER_DECISION, CTransferPopUp::kKind);
}

void CObjectBoard::BOARD_POP_CHANCECARD_NOTICE_BLOCK_SELECT(int delayMs, CStateMachine* sender, int a,
                                                            int b) {
    if (delayMs > 0) {
        BoardArgs_POP_CHANCECARD_NOTICE_BLOCK_SELECT r{};
        r.a = a;
        r.b = b;
        return post(delayMs, sender, BOARD_TEL_POP_CHANCECARD_NOTICE_BLOCK_SELECT, r);
    }
    // Neither the emoticon chooser nor an earlier disaster notice is removed.
    CChanceSelectNoticePopUp* popup = CChanceSelectNoticePopUp::node();
    if (popup && popup->initChanceSelectNoticePopUp(a, b))
        addChildWithZorderTag(popup, LAYER_DECISION, CChanceSelectNoticePopUp::kKind);
    selectionTail();
}

void CObjectBoard::BOARD_SELECT_TOUR_NOTICE(int delayMs, CStateMachine* sender, int a) {
    if (delayMs > 0) {
        BoardArgs_SELECT_TOUR_NOTICE r{};
        r.a = a;
        return post(delayMs, sender, BOARD_TEL_SELECT_TOUR_NOTICE, r);
    }
    selectTourNotice(a);
}

// Opens one of three choosers depending on the kind: 4 gives the slime attack, 6 and 7 give the
// taxi transfer, and any other value goes to the travel popup, which also receives the kind. The
// board needs no scene for this, so a missing scene skips just the scene's own cleanup.
void CObjectBoard::selectTourNotice(int kind) {
    CStateMachine* scene = stageScene();
    if (scene) scene->removeChildByFrontBitTag(LAYER_TRANSIENT);
    // All three choosers are removed whatever the kind, so changing from one kind to another can't
    // leave two open.
    removeChildWithZorderTag(LAYER_DECISION, CSpaceTravePopUp::kKind);
    removeChildWithZorderTag(LAYER_DECISION, CSlimeAttackChoicePopup::kKind);
    removeChildWithZorderTag(LAYER_DECISION, TaxiMapTaxiTransferPopup::kKind);
    bool opened = false;
    if (kind == 4) {
        CSlimeAttackChoicePopup* popup = CSlimeAttackChoicePopup::node();
        if (popup && popup->initSlimeAttackChoicePopup(6, 0, false))
            opened = addDecision(this, popup, CSlimeAttackChoicePopup::kKind);
    } else if (kind == 6 || kind == 7) {
        TaxiMapTaxiTransferPopup* popup = TaxiMapTaxiTransferPopup::node();
        if (popup && popup->initPopup()) opened = addDecision(this, popup, TaxiMapTaxiTransferPopup::kKind);
    } else {
        CSpaceTravePopUp* popup = CSpaceTravePopUp::node();
        if (popup && popup->initSpaceTravePopUp(kind))
            opened = addDecision(this, popup, CSpaceTravePopUp::kKind);
    }
    // If no chooser opened, the arrival notice is kept and the selection tail does not run.
    if (!opened) return;
    // An arrival notice may still be queued or already be on the scene. Both are removed, so that
    // it neither covers the chooser nor appears after it.
    CMessenger::sharedClass()->removeMessage(BOARD_TEL_POP_ARRIVE_TOUR_BLOCK, nullptr);
    // 33 is the value of tagARRIVE_TOUR_NOTICE, which is private to the file with the notices.
    if (scene) scene->removeChildWithZorderTag(LAYER_DECISION, 33);
    selectionTail();
}

void CObjectBoard::BOARD_DELETE_TOUR_NOTICE(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, BOARD_TEL_DELETE_TOUR_NOTICE, BoardArgsNone{});
    // The centre backdrop is a plain child of the board found by tag alone, so it has to be
    // removed separately from the popup.
    removeChildByTag(tagCENTER_BACKDROP);
    removeChildWithZorderTag(LAYER_DECISION, CSpaceTravePopUp::kKind);
}

void CObjectBoard::BOARD_SELECT_BLACKHOLE_NOTICE(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, BOARD_TEL_SELECT_BLACKHOLE_NOTICE, BoardArgsNone{});
    removeEmoticonPopup();
    // The chooser sits on the board under its own kind, which is also how
    // BOARD_DELETE_BLACKHOLE_NOTICE finds it.
    removeChildWithZorderTag(LAYER_DECISION, CBlackHolePopUp::kKind);
    CBlackHolePopUp* popup = CBlackHolePopUp::node();
    if (popup && popup->initBlackHolePopUp()) addDecision(this, popup, CBlackHolePopUp::kKind);
    selectionTail();
}

void CObjectBoard::BOARD_DELETE_BLACKHOLE_NOTICE(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, BOARD_TEL_DELETE_BLACKHOLE_NOTICE, BoardArgsNone{});
    removeChildWithZorderTag(LAYER_DECISION, CBlackHolePopUp::kKind);
}

void CObjectBoard::BOARD_SELECT_POPUP_ARRIVAL_GATE(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, BOARD_TEL_SELECT_POPUP_ARRIVAL_GATE, BoardArgsNone{});
    removeEmoticonPopup();
    removeChildWithZorderTag(LAYER_DECISION, CCArrivalGatePopup::kKind);
    CCArrivalGatePopup* popup = CCArrivalGatePopup::node();
    // This launcher ends without the selection tail, unlike its neighbours.
    if (popup && popup->initArrivalGatePopup()) addDecision(this, popup, CCArrivalGatePopup::kKind);
}

void CObjectBoard::BOARD_POP_SELECT_TOWER_NOTICE(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, BOARD_TEL_POP_SELECT_TOWER_NOTICE, BoardArgsNone{});
    removeEmoticonPopup();
    // The attack elements on the HUDs are taken down for the tower selection; the other selection
    // launchers here leave them.
    removeAttackUI();
    removeChildWithZorderTag(LAYER_DECISION, CAdventureTowerPopUp::kKind);
    CAdventureTowerPopUp* popup = CAdventureTowerPopUp::node();
    if (popup && popup->initAdventureTowerPopUp()) addDecision(this, popup, CAdventureTowerPopUp::kKind);
    selectionTail();
}

void CObjectBoard::BOARD_POP_DELETE_TOWER_NOTICE(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, BOARD_TEL_POP_DELETE_TOWER_NOTICE, BoardArgsNone{});
    // Removes the same centre backdrop as BOARD_DELETE_TOUR_NOTICE, then the tower popup itself.
    removeChildByTag(tagCENTER_BACKDROP);
    removeChildWithZorderTag(LAYER_DECISION, CAdventureTowerPopUp::kKind);
}

void CObjectBoard::BOARD_POP_MOVE_SPECIALRGN_CHOICE(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, BOARD_TEL_POP_MOVE_SPECIALRGN_CHOICE, BoardArgsNone{});
    removeEmoticonPopup();
    // This popup is filed under kTag rather than kKind, so removing and adding must both use kTag
    // to find the same child.
    removeChildWithZorderTag(LAYER_DECISION, CMoveSpecialRngChoicePopup::kTag);
    CMoveSpecialRngChoicePopup* popup = CMoveSpecialRngChoicePopup::node();
    if (popup && popup->initMoveSpecialRngChoicePopup()) addDecision(this, popup, CMoveSpecialRngChoicePopup::kTag);
    selectionTail();
}

void CObjectBoard::BOARD_POP_FORCE_LANDMARK_CHOICE(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, BOARD_TEL_POP_FORCE_LANDMARK_CHOICE, BoardArgsNone{});
    removeEmoticonPopup();
    removeChildWithZorderTag(LAYER_DECISION, CForceLandMarkBuildChoicePopup::kTag);
    CForceLandMarkBuildChoicePopup* popup = CForceLandMarkBuildChoicePopup::node();
    if (popup && popup->initForceLandMarkBuildChoicePopup())
        addDecision(this, popup, CForceLandMarkBuildChoicePopup::kTag);
    // Reached whether or not the popup was initialised, so the tail follows every undelayed call.
    selectionTail();
}

// ---------------------------------------------------------------------------------------------
// move choices on the scene

void CObjectBoard::BOARD_POP_SHADOW_FORCEMOVE_CHOICE(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, BOARD_TEL_POP_SHADOW_FORCEMOVE_CHOICE, BoardArgsNone{});
    CStateMachine* scene = stageScene();
    if (!scene) return;
    scene->removeChildByFrontBitTag(LAYER_TRANSIENT);
    // Closes the earlier chooser even if the new one can't be initialised; other decisions remain
    // open.
    scene->removeChildWithZorderTag(LAYER_DECISION, CShadowWantForceMoveSelectPopup::kKind);
    CShadowWantForceMoveSelectPopup* popup = CShadowWantForceMoveSelectPopup::node();
    if (popup && popup->initShadowWantForceMoveSelectPopup())
        addDecision(scene, popup, CShadowWantForceMoveSelectPopup::kKind);
}

void CObjectBoard::BOARD_POP_LINE_WANT_MOVE(int delayMs, CStateMachine* sender, bool a) {
    if (delayMs > 0) {
        BoardArgs_POP_LINE_WANT_MOVE r{};
        // The flag travels as a byte holding 0 or 1 in the posted record.
        r.a = static_cast<uint8_t>(a ? 1 : 0);
        return post(delayMs, sender, BOARD_TEL_POP_LINE_WANT_MOVE, r);
    }
    CStateMachine* scene = stageScene();
    if (!scene) return;
    scene->removeChildByFrontBitTag(LAYER_TRANSIENT);
    CSelectWantMovePopUp* popup = CSelectWantMovePopUp::node();
    if (popup && popup->initSelectWantMovePopUp(a)) addDecision(scene, popup, CSelectWantMovePopUp::kKind);
}

void CObjectBoard::BOARD_POP_FREE_MOVE_POPUP(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, BOARD_TEL_POP_FREE_MOVE_POPUP, BoardArgsNone{});
    CStateMachine* scene = stageScene();
    if (!scene) return;
    // Clears notices and the emoticon chooser from the scene; an earlier free-move popup goes
    // later, inside addDecision.
    scene->removeChildByFrontBitTag(LAYER_TRANSIENT);
    CFreeMovePopup* popup = CFreeMovePopup::node();
    if (popup && popup->initFreeMovePopup()) addDecision(scene, popup, CFreeMovePopup::kKind);
}

void CObjectBoard::BOARD_POP_REMOTE_TAKE_OVER_CHOICE(int delayMs, CStateMachine* sender, int value) {
    (void)delayMs, (void)sender;  // called at once only
    CStateMachine* scene = stageScene();
    if (!scene) return;
    scene->removeChildByFrontBitTag(LAYER_TRANSIENT);
    // The value goes straight to the popup, and an earlier takeover chooser stays open if the new
    // one fails to initialise.
    CRemoteTakeOverSelectPopup* popup = CRemoteTakeOverSelectPopup::node();
    if (popup && popup->initRemoteTakeOverSelectPopup(value))
        addDecision(scene, popup, CRemoteTakeOverSelectPopup::kKind);
}

void CObjectBoard::BOARD_POP_SELECT_SPECIAL_MOVE_BLOCK(int delayMs, CStateMachine* sender) {
    (void)delayMs, (void)sender;  // called at once only
    CStateMachine* scene = stageScene();
    if (!scene) return;
    // The three tags are cleared one by one so that the rest of the decision layer stays.
    for (int tag : {28, 30, CSelectSpecialBlockPopup::kKind})
        scene->removeChildWithZorderTag(LAYER_DECISION, tag);
    // This popup has no separate initialisation step here. A null node is caught by addDecision,
    // which then adds nothing.
    addDecision(scene, CSelectSpecialBlockPopup::node(), CSelectSpecialBlockPopup::kKind);
}

// Shared first half of the three move choices: it resets the focus, marks each square as
// selectable or dimmed, and empties the scene's decision layer. Callers must add their popup
// afterwards, or the last step would remove it. For a dice range, a, b and flag feed the search
// for reachable squares; the other kinds judge squares by ownership and ignore those three.
void CObjectBoard::markMoveChoice(int kind, int a, int b, bool flag, int serverPnum) {
    BOARD_DEFAULT_FOCUS(0, this);
    removeEmoticonPopup();
    cInGameHelper* helper = cInGameHelper::sharedClass();
    CInGameData* data = CInGameData::instanceIfAny();
    const std::vector<CObjectBlock*> squares = data ? data->getObjectBlocks() : std::vector<CObjectBlock*>{};
    const int slot = helper->GetPNum_ByServPN(serverPnum);
    CObjectPlayer* piece = data ? data->getObjectPlayer(slot) : nullptr;
    // Without a piece this is -1, which equals no square index, so no square is left out for being
    // the current one.
    const int standing = piece ? piece->getCurBlockNum() : -1;
    if (kind == kStateDiceRange) {
        // All squares are dimmed first and the reachable ones are then lit over that. If the
        // search gives 5, 6 and 7 and the piece stands on 5, squares 6 and 7 get state 27 and
        // square 5 stays at 20.
        for (CObjectBlock* square : squares)
            if (square) square->changeState(kStateDimmed);
        std::vector<int> passed;
        GetPlayerMovableBlockByDiceNum(&passed, false, a, b, flag);
        for (int index : passed)
            if (index != standing)
                if (CObjectBlock* square = helper->GetBlock(index)) square->changeState(kStateDiceRange);
    } else {
        for (CObjectBlock* square : squares) {
            if (!square) continue;
            const stSTRUCT_INFO& info = square->getStructInfo();
            const int index = square->getBlockIndex();
            // Common conditions for both ownership kinds: not a top or base camp square, owned by
            // someone, not where the piece stands, and not disabled.
            bool selectable = !topOrBaseCamp(posTypeOf(index)) && info.bOwnerFlag != 0 && index != standing &&
                              info.bDisable == 0;
            // The two tests use different player numbers: the owner field is compared with the
            // server number, while isPumProperty_IncludeTeam takes the local slot. For player 3's
            // own land, only squares owned by server number 3 pass; for a withdrawal, squares the
            // second test counts as the player's property are refused.
            if (kind == kStateMyLand)
                selectable = selectable && info.OwnerServPNum == serverPnum;
            else
                selectable = selectable && !square->isPumProperty_IncludeTeam(slot);
            // The kind doubles as the state of a selectable square, so 26 marks own land and 28
            // marks withdrawal targets.
            square->changeState(selectable ? kind : kStateDimmed);
        }
    }
    if (CStateMachine* scene = stageScene()) scene->removeChildByFrontBitTag(LAYER_DECISION);
}

void CObjectBoard::BOARD_TRAVEL_MYLAND_MOVE_CHOICE(int delayMs, CStateMachine* sender, int a) {
    if (delayMs > 0) {
        BoardArgs_TRAVEL_MYLAND_MOVE_CHOICE r{};
        r.a = a;
        return post(delayMs, sender, BOARD_TEL_TRAVEL_MYLAND_MOVE_CHOICE, r);
    }
    // Only the kind and the player matter for this choice, so the dice arguments are zero. The
    // marking comes first because it empties the layer the popup is about to enter.
    markMoveChoice(kStateMyLand, 0, 0, false, a);
    CTravelMyLandMoveChoicePopup* popup = CTravelMyLandMoveChoicePopup::node();
    if (popup && popup->initTravelMyLandMoveChoicePopup())
        addDecision(stageScene(), popup, CTravelMyLandMoveChoicePopup::kKind);
}

void CObjectBoard::BOARD_STRATEGIC_WITHDRAWAL(int delayMs, CStateMachine* sender, int a) {
    if (delayMs > 0) {
        BoardArgs_STRATEGIC_WITHDRAWAL r{};
        r.a = a;
        return post(delayMs, sender, BOARD_TEL_STRATEGIC_WITHDRAWAL, r);
    }
    // Uses the same marking with the opposite ownership test. If the popup can't be initialised,
    // the squares are already marked and earlier decisions are already closed.
    markMoveChoice(kStateWithdrawal, 0, 0, false, a);
    CStrategicWithdrawalPopup* popup = CStrategicWithdrawalPopup::node();
    if (popup && popup->initStrategicWithdrawalPopup())
        addDecision(stageScene(), popup, CStrategicWithdrawalPopup::kKind);
}

void CObjectBoard::BOARD_DICE_RANGE_WANT_MOVE(int delayMs, CStateMachine* sender, int a, int b, bool c,
                                              int d) {
    if (delayMs > 0) {
        BoardArgs_DICE_RANGE_WANT_MOVE r{};
        r.a = a;
        r.b = b;
        r.c = static_cast<uint8_t>(c ? 1 : 0);
        r.d = d;
        return post(delayMs, sender, BOARD_TEL_DICE_RANGE_WANT_MOVE, r);
    }
    // The player's server number comes last, in d. The values a, b and c go on to the search for
    // reachable squares, and the popup itself receives none of them.
    markMoveChoice(kStateDiceRange, a, b, c, d);
    CDiceRangeWantMovePopup* popup = CDiceRangeWantMovePopup::node();
    if (popup && popup->initDiceRangeWantMovePopup())
        addDecision(stageScene(), popup, CDiceRangeWantMovePopup::kKind);
}

// ---------------------------------------------------------------------------------------------
// rock-paper-scissors and auto-play

void CObjectBoard::BOARD_LUCKY_ITEM_RPS_SELECT_POPUP(int delayMs, CStateMachine* sender, int a, int b) {
    (void)delayMs, (void)sender;  // called at once only
    CRPSSelectPopUp* popup = CRPSSelectPopUp::node();
    // The selection popup has a layer of its own, so launchers that clear the decision or
    // transient layer don't close it.
    if (popup && popup->initRPSPopUp(a, b))
        addDecision(stageScene(), popup, CRPSSelectPopUp::kKind, LAYER_RPS);
}

void CObjectBoard::BOARD_LUCKY_ITEM_RPS_RESULT_POPUP(int delayMs, CStateMachine* sender) {
    (void)delayMs, (void)sender;  // called at once only
    CRPSResultPopUp* popup = CRPSResultPopUp::node();
    // Goes into the same layer as the selection popup but under its own kind; this call does not
    // remove the selection itself.
    if (popup && popup->initRPSPopUp()) addDecision(stageScene(), popup, CRPSResultPopUp::kKind, LAYER_RPS);
}

void CObjectBoard::BOARD_POP_AUTOPLAY(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, BOARD_TEL_POP_AUTOPLAY, BoardArgsNone{});
    // Auto-play is not offered while a script layer is active, whether or not the script holds
    // touches.
    if (g_pScriptSystem && g_pScriptSystem->IsScriptLayer()) return;
    CStateMachine* scene = stageScene();
    if (!scene) return;
    // The end-of-game check applies only if the scene really is a match scene; for any other scene
    // the cast gives null and the popup may open.
    if (auto* match = dynamic_cast<CSceneGame*>(scene); match && match->getGameEndFlag()) return;
    // The whole layer is cleared before the new popup is built, so a second request replaces the
    // first and can't stack on it.
    scene->removeChildByFrontBitTag(LAYER_AUTO_PLAY);
    CAutoPlayPopUp* popup = CAutoPlayPopUp::node();
    if (!popup || !popup->initAutoPlayPopUp()) return;
    scene->addChildWithZorderTag(popup, LAYER_AUTO_PLAY, 0);
    cInGameHelper* helper = cInGameHelper::sharedClass();
    for (int i = 0; i < kSlots; ++i) {
        // Rankings are switched on for slots that have a HUD and pass the helper's player check.
        // This happens only after the popup was attached, so a failed popup leaves the HUDs
        // unchanged.
        if (!m_huds[i] || !helper->CheckPlayer(i, false)) continue;
        m_huds[i]->setRankingOn(true);
        hudSetRanking(m_huds[i]);
    }
}

void CObjectBoard::BOARD_POP_DEL_AUTOPLAY(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, BOARD_TEL_POP_DEL_AUTOPLAY, BoardArgsNone{});
    // Removes the popup only. The rankings that BOARD_POP_AUTOPLAY switched on are not switched
    // off here.
    if (CStateMachine* scene = stageScene()) scene->removeChildByFrontBitTag(LAYER_AUTO_PLAY);
}
