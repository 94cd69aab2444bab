/*
 * Builds the taxi map's squares, pieces and HUD through factory overrides, plays the map's opening
 * and the pop-ups around the taxi, and settles the pick of a target player. The opening steps
 * share one pattern: a positive delay posts a telegram, and OnMessage later calls the same method
 * with delay 0. The start step plays the lap-count scene and gives its length as the delay to the
 * taxi's arrival, the stands and the ready notice. Effects are children of the board, mostly found
 * again by tag, and the taxi is fetched from TaxiMap at each use because it may be absent.
 */
#include "TaxiMapBoard.h"

#include <string>

#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/CObjectBlock.h"
#include "screens/InGame/CUIHud.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Framework/CInGameSceneLink.h"
#include "TaxiMap.h"
#include "TaxiMapBlock.h"
#include "TaxiMapNoLapCountUserPopup.h"
#include "TaxiMapObjectTaxi.h"
#include "TaxiMapPlayer.h"
#include "TaxiMapResult.h"
#include "TaxiMapUIHud.h"
#include "screens/InGame/cInGameHelper.h"
#include "client/cNet.h"
#include "screens/Script/CScriptMgr.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "screens/Common/CStateMachine.h"
#include "ui/cPreLoadManager.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/Log.h"

namespace {

// Payload for telegrams that carry nothing beyond their id and sender, the two fields OnMessage
// reads.
struct NoArgs {};

// Null both when there is no game data and when the game scene is not a CStateMachine, so callers
// need a single check.
CStateMachine* matchScene() {
    CInGameData* data = CInGameData::instanceIfAny();
    return data ? dynamic_cast<CStateMachine*>(data->getSceneGame()) : nullptr;
}

}  // namespace

TaxiMapBoard* TaxiMapBoard::createBoard(int kind) {
    auto* board = new TaxiMapBoard();
    // Until autorelease is called the board belongs to this function, so a failed init deletes it
    // here. After that call a delete would be followed by the pool's own release of the same
    // object.
    if (!board->init()) {
        delete board;
        return nullptr;
    }
    board->autorelease();
    if (!board->initBoard(kind)) {
        engine::logError("TaxiMapBoard: the board of map kind %d was not built", kind);
        return nullptr;  // autoreleased: the pool frees it
    }
    return board;
}

// The cast gives null for a null global board as well as for the board of another map.
TaxiMapBoard* TaxiMapBoard::current() { return dynamic_cast<TaxiMapBoard*>(g_pObjBoard); }

bool TaxiMapBoard::initBoard(int mapKind) {
    if (!CObjectBoard::initBoard(mapKind)) return false;
    cGlobal* global = cGlobal::sharedClass();
    // A client that rejoined or watches gets the stand decorations at once, instead of leaving the
    // stands to the opening's BLOCK_EFFECT_TAXI_MAP_SPECIAL_BLOCK_OPENING calls.
    const bool noOpening = global->getReconnected() || global->getWatchingObserveGame();
    for (CObjectBlock* square : CInGameData::sharedClass()->getObjectBlocks()) {
        auto* block = dynamic_cast<TaxiMapBlock*>(square);
        if (!block) continue;
        block->AddSpecialBlockBlockSprite();
        if (noOpening && block->IsSpecialRgn()) block->AddSpecialBlockStandDecoSprite(nullptr);
    }
    return true;
}

CObjectPlayer* TaxiMapBoard::createObjectPlayer(const _ITEM_INFO* item, int colour, int slot) {
    return TaxiMapPlayer::createPlayer(item, colour, slot);
}

CCityInfoPopUp* TaxiMapBoard::createCityInfoPopUp() { return TaxiMapCityInfoPopUp::node(); }

CUIHud* TaxiMapBoard::createUIHudByMap() { return TaxiMapUIHud::createUIHud(); }

CObjectBlock* TaxiMapBoard::createObjectBlock(int mapKind, int index) { return TaxiMapBlock::createBlock(mapKind, index); }

// The handlers are called with delay 0 on purpose: a positive value here would make them post the
// same telegram again instead of acting.
void TaxiMapBoard::OnMessage(defaulTel* tel) {
    CObjectBoard::OnMessage(tel);
    if (!tel) return;
    switch (tel->msgId) {
    case kTelTaxiNowOk: BOARD_POP_TAXI_NOW_OK(0, tel->sender); break;
    case kTelOpeningStart: BOARD_TAXI_MAP_OPENING_START(0, tel->sender); break;
    case kTelOpeningTaxi: BOARD_TAXI_MAP_OPENING_TAXI(0, tel->sender); break;
    default: break;
    }
}

// A failed load leaves the member null, so the next call tries again. The pointer is plain and the
// board's child list keeps the sprite alive, so whoever removes that child must also clear the
// member.
CCZqSpriteACT* TaxiMapBoard::GetTaxiArrivalMark() {
    if (m_arrivalMark) return m_arrivalMark;
    m_arrivalMark = CCZqSpriteACT::spriteMultiSceneWithFile(kTaxiFile, "arrow");
    if (!m_arrivalMark) return nullptr;
    m_arrivalMark->aniSetPlayLoop(true);
    m_arrivalMark->playAnimation();
    m_arrivalMark->setOpacity(0);
    addChild(m_arrivalMark);
    return m_arrivalMark;
}

// ---- the opening ----

void TaxiMapBoard::BOARD_TAXI_MAP_OPENING_START(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, kTelOpeningStart, NoArgs{});
    const ROOMINFO* room = cGlobal::sharedClass()->getRoomInfo();
    if (!room) return;
    // The path depends on the room's map kind: kind 7 gives "spr/m7/taxi.zqspr". The arrival scene
    // further down uses the fixed kTaxiFile instead.
    const std::string file = "spr/m" + std::to_string(room->mapKind) + "/taxi.zqspr";
    CCZqSpriteACT* opening = CCZqSpriteACT::spriteUILayerMultiSceneWithFile(file.c_str(), "taxi_opening");
    // Not positive at this point, since a positive delay has already returned. Without an opening
    // scene the follow-ups therefore run straight away.
    int after = delayMs;
    if (opening) {
        opening->setVolatilize(true);
        opening->playAnimation();
        // The digit scene is chosen by name, so a winning count of 3 laps plays "num3".
        if (CCZqSprite* number = opening->getControlAsCCZqSprite("<scene>num")) {
            number->setMultiSceneWithName(("num" + std::to_string(TaxiMap::getOptWinLapCount())).c_str(), true);
            number->playAnimation();
        }
        addChild(opening, kEffectZ);
        after += static_cast<int>(opening->aniGetLength() * 1000.0f);
    } else {
        engine::log("TaxiMapBoard: no opening in %s", file.c_str());
    }
    // The follow-ups all get the same delay and so begin together as the opening scene ends: a
    // scene of 2.5 s gives 2500 ms.
    BOARD_TAXI_MAP_OPENING_TAXI(after, this);
    const stMapRgnInfo* map = CInGameData::getMapData();
    const int count = map ? static_cast<int>(map->i64BlockCount) : 0;
    for (int index = 0; index < count; ++index) {
        auto* block = dynamic_cast<TaxiMapBlock*>(CInGameData::sharedClass()->getObjectBlock(index));
        if (!block) return;  // the walk ends at a missing square, without the ready notice
        if (block->IsSpecialRgn()) block->BLOCK_EFFECT_TAXI_MAP_SPECIAL_BLOCK_OPENING(after, this);
    }
    BOARD_POP_TAXI_NOW_OK(after, this);
}

void TaxiMapBoard::BOARD_TAXI_MAP_OPENING_TAXI(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, kTelOpeningTaxi, NoArgs{});
    TaxiMapObjectTaxi* taxi = TaxiMap::getTaxi();
    // The arrival needs a taxi standing on an existing square; otherwise the step ends without any
    // effect.
    if (!taxi || !CInGameData::sharedClass()->getObjectBlock(taxi->getCurrentSquare())) return;
    CCZqSpriteACT* arrival = CCZqSpriteACT::spriteMultiSceneWithFile(kTaxiFile, "taxi");
    if (!arrival) {
        // With no arrival scene to wait for, the taxi gets its end-of-opening effect immediately.
        taxi->PlayEndOpeningEffect(nullptr);
        return;
    }
    arrival->playAnimation();
    removeChildByTag(kTagOpeningTaxi, true);
    addChild(arrival, kEffectZ, kTagOpeningTaxi);
    // Run by the board: the effect is removed at its end, and the taxi then standing shows itself.
    runAction(engine::Sequence::create(engine::DelayTime::create(arrival->aniGetLength()), engine::CallFunc::create([] {
                                           if (TaxiMapObjectTaxi* standing = TaxiMap::getTaxi())
                                               standing->PlayEndOpeningEffect(nullptr);
                                       }),
                                       nullptr));
}

void TaxiMapBoard::BOARD_POP_TAXI_NOW_OK(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, kTelTaxiNowOk, NoArgs{});
    TaxiMapObjectTaxi* taxi = TaxiMap::getTaxi();
    if (!taxi) return;
    CCZqSpriteACT* notice = CCZqSpriteACT::spriteMultiSceneWithFile(kNoticeFile, "tx_now_ok");
    if (!notice) return;
    notice->setVolatilize(true);
    notice->playAnimation();
    // The position is read once, so the notice stays where the taxi stood when it appeared.
    notice->setPosition(taxi->getPosition());
    addChild(notice, kEffectZ, kTagTaxiReady);
}

void TaxiMapBoard::ShowTogetherGetInEffect() {
    const ZqString file = cPreLoadManager::getFileNameByMap(kTaxiFile);
    CCZqSpriteACT* pop = CCZqSpriteACT::spriteUILayerMultiSceneWithFile(file.c_str(), "driver_midpop");
    if (!pop) return;
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    // The pop-up is a child of the board, so the screen's centre has to be converted into board
    // coordinates.
    pop->setPosition(convertToNodeSpace(engine::Vec2(win.width / 2, win.height / 2)));
    pop->aniSetCurrentTime(0.001f);
    pop->playAnimation();
    const float startPoint = pop->getScriptDelay("driver_midpop", "start_point");
    const float length = pop->aniGetLength();
    std::vector<engine::FiniteTimeAction*> steps;
    if (TaxiMapObjectTaxi* taxi = TaxiMap::getTaxi()) {
        // The pop-up rests until the script's start point and spends the remaining time flying.
        // With a start point of 1 s in a scene of 2.5 s, it waits 1 s and moves for 1.5 s.
        steps.push_back(engine::DelayTime::create(startPoint));
        steps.push_back(engine::MoveTo::create(length - startPoint, taxi->getPosition()));
    } else {
        // Without a taxi there is nowhere to fly, but the full length is still waited out so that
        // the end callback runs on time.
        steps.push_back(engine::DelayTime::create(length));
    }
    steps.push_back(engine::CallFuncN::create(this, &TaxiMapBoard::endTogetherGetIn));
    removeChildByTag(kTagTogether, true);
    addChild(pop, kEffectZ, kTagTogether);
    pop->runAction(engine::Sequence::create(steps));
}

void TaxiMapBoard::endTogetherGetIn(engine::Node* sender) {
    // The pop-up runs this from its own action: kept alive to the frame's end.
    if (sender) {
        sender->retain();
        sender->autorelease();
    }
    removeChildByTag(kTagTogether, true);
    // The driver and passenger icon are updated only now, when the flying pop-up has gone.
    if (TaxiMapObjectTaxi* taxi = TaxiMap::getTaxi()) {
        taxi->setDriverShown(true);
        taxi->UpdatePassengerIcon();
    }
}

void TaxiMapBoard::ShowNoLapCountUserEffect() {
    if (CStateMachine* scene = matchScene()) {
        scene->removeChildByFrontBitTag(kFrontPickLayer);
        scene->removeChildWithZorderTag(kPopupZ, kTagNoLapCountPopup);
        TaxiMapNoLapCountUserPopup* popup = TaxiMapNoLapCountUserPopup::node();
        if (popup && popup->initPopup()) scene->addChildWithZorderTag(popup, kPopupZ, kTagNoLapCountPopup);
    }
    // Outside the scene check, so the focus call is made even when no match scene or popup is
    // available.
    BOARD_DEFAULT_FOCUS(0, this);
}

namespace {
// Fades a node and its whole subtree, each node by its own action. Stopping all actions keeps
// quick zoom changes from running rival fades, but it also ends any other action on these nodes. A
// null node is ignored, so callers may pass a failed tag lookup.
void fadeRecursive(engine::Node* node, unsigned char opacity) {
    if (!node) return;
    node->stopAllActions();
    node->runAction(engine::FadeTo::create(0.3f, opacity));
    for (engine::Node* child : node->getChildren()) fadeRecursive(child, opacity);
}
}  // namespace

void TaxiMapBoard::setOpacityByZoom(unsigned char opacity) {
    TaxiMapObjectTaxi* taxi = TaxiMap::getTaxi();
    CCZqSpriteACT* activity = taxi ? taxi->getActivitySprite() : nullptr;
    if (!activity) return;
    for (int tag : {TaxiMapObjectTaxi::kTagBubble, TaxiMapObjectTaxi::kTagBubbleFaces})
        fadeRecursive(activity->getChildByTag(tag), opacity);
}

// ---- the dice-control notice and the target pick ----

void TaxiMapBoard::BOARD_VISIBLE_DICE_BTN(int delayMs, CStateMachine* sender, int serverSlot) {
    CObjectBoard::BOARD_VISIBLE_DICE_BTN(delayMs, sender, serverSlot);
    // The base has already received the call, delayed or not; the notice is built only when no
    // delay is left.
    if (delayMs > 0) return;
    cInGameHelper* helper = cInGameHelper::sharedClass();
    if (!helper->IsEnableControlByServerPnum(serverSlot) || !matchScene()) return;
    cPlayer* player = helper->GetPlayerInfo(helper->GetPNum_ByServPN(serverSlot));
    if (!player) return;
    const uint8_t* flags = player->GetGoldenKeyState();
    // Both bytes must match: a reverse state that is set but has kind 2 shows no notice.
    if (flags[cPlayer::kGkMoveReverse] == 0 || flags[cPlayer::kGkMoveReverseKind] != 1) return;
    removeChildByTag(kTagDiceNotice, true);
    CCZqSpriteACT* notice = CCZqSpriteACT::spriteMultiSceneWithFile(kNoticeFile, "pop_tx_dice_control");
    if (!notice) return;
    notice->playAnimation();
    notice->setOpacity(0);
    addChild(notice, 1, kTagDiceNotice);
    notice->runAction(engine::FadeTo::create(0.4f, 255));
}

void TaxiMapBoard::BOARD_HUD_CLICK(int delayMs, CStateMachine* sender, int serverPnum, int b) {
    CObjectBoard::BOARD_HUD_CLICK(delayMs, sender, serverPnum, b);
    if (delayMs > 0 || !m_targetChoice) return;
    cInGameHelper* helper = cInGameHelper::sharedClass();
    const int chooser = CObjectBlock::m_AttackerSvrPNum;
    // A tap on an invalid player or on the chooser returns before the flag is cleared, so the pick
    // stays open for another tap.
    if (!helper->CheckPlayer(helper->GetPNum_ByServPN(serverPnum), true) || serverPnum == chooser) return;
    CObjectBlock::m_targetServerPNum = serverPnum;
    // Cleared before the request goes out, so a second HUD tap cannot send another target for the
    // same pick.
    m_targetChoice = false;
    // Ends the pick on the HUD of each occupied slot, not just the tapped one: touch is enabled
    // again and the selection arrow goes.
    for (int slot = 0; slot < kSlots; ++slot) {
        CUIHud* hud = helper->CheckPlayer(slot, false) ? getUIHud(slot) : nullptr;
        if (!hud) continue;
        hud->SetIsHudTouchEnable(true);
        hud->RemoveSelectArrow();
    }
    // While an in-game script runs, the choice stays local and no request is sent.
    if (!CScriptMgr::sharedClass()->GetUseInGameScript()) cNet::sharedClass()->SendCS_TARGET_PLAYER_CHOICE(chooser, serverPnum);
    if (CStateMachine* scene = matchScene()) {
        scene->removeChildWithZorderTag(kPopupZ, kTagGoBackPopup);
        scene->removeChildWithZorderTag(kPopupZ, kTagStealLapPopup);
    }
}
