// Map process operations without traffic: sounds, rewards, money states, the serial queue, the
// olympic mark and the lucky-item effect sprites.
#include <algorithm>
#include <cstring>
#include <string>

#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/CObjectBlock.h"
#include "screens/InGame/CObjectPlayer.h"
#include "screens/InGame/CSceneGame.h"
#include "screens/InGame/SkillTypeEffectView.h"
#include "screens/InGame/cInGameHelper.h"
#include "model/InGame/GameOverRecords.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Data/MissionTableRecords.h"
#include "model/Data/RondelItemManager.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Framework/CMessenger.h"
#include "screens/InGame/Result/cResult.h"
#include "cMapBase.h"
#include "SkillMessageSupport.h"
#include "screens/InGame/Maps/Planet/CPlanetBlock.h"
#include "screens/Script/cScriptSystem.h"
#include "model/cSoundManager.h"

namespace {
constexpr const char* kLuckyAddEffectSpr = "spr/GameEffectBoardLuckyitem.zqspr";
// Every olympic step in ChangeOlympic is given this one delay, so the removal from the old square
// and the effects on the new one fall due together.
constexpr int kOlympicStepMs = 400;
// Longer than kOlympicStepMs on purpose: the retint must come after the olympic look has been
// taken off, here 1600 ms later.
constexpr int kPlanetRetintMs = 2000;
}

// When postsRequest accepts the delay, the call is only passed on through postArgs with the same
// arguments and nothing runs yet; otherwise the body runs at once. The other message methods here
// branch the same way.
void cMapBase::INGAME_PLAY_SOUND(int delayMs, CStateMachine* sender, int effect) {
    if (postsRequest(delayMs)) return postArgs(delayMs, sender, TEL_MAP_PLAY_SOUND, effect);
    cSoundManager::sharedClass()->PlaySE(static_cast<SE>(effect), false);
}

void cMapBase::INGAME_DISPATCH_SERIALIZABLE_MESSAGE(int delayMs, CStateMachine* sender) {
    if (!postsRequest(delayMs)) {
        CMessenger::sharedClass()->dispatchSerializableMessage();
        return;
    }
    postArgs(delayMs, sender, TEL_MAP_DISPATCH_SERIALIZABLE);
}

// The reward goes to a result screen that is already a child of the match scene. With no game
// data, no match scene or no result screen up, the value is dropped silently.
void cMapBase::NET_GAME_PLAY_REWARD(int delayMs, CStateMachine* sender, long long value) {
    if (postsRequest(delayMs)) return postArgs(delayMs, sender, TEL_MAP_GAME_PLAY_REWARD, value);
    CInGameData* data = CInGameData::instanceIfAny();
    auto* scene = data ? dynamic_cast<CSceneGame*>(data->getSceneGame()) : nullptr;
    if (!scene) return;
    if (auto* result = dynamic_cast<cResult*>(scene->getChildByFrontBitTag(cResult::kTag)))
        result->showGameRewardPopup(value);
}

void cMapBase::NET_PLAY_USER_MONEY_STATE(int delayMs, CStateMachine* sender, SScPlayMoneyView view, int value) {
    if (postsRequest(delayMs)) return postArgs(delayMs, sender, TEL_MAP_PLAY_USER_MONEY_STATE, view, value);
}

// Moves the mark to newSquare. The two unnamed ints are ignored: the square it leaves is found by
// scanning the board. With the mark on 5, newSquare 12 and keep false, 5 loses its effect and
// plays the end effect, while 12 gets fireworks, the olympic effect and the opening.
void cMapBase::ChangeOlympic(const stMapRgnInfo* mapInfo, int, int newSquare, bool keep) {
    if (!mapInfo || !skillmsg::onMap(newSquare)) return;
    CObjectBlock* target = skillmsg::squareOf(newSquare);
    if (!target) return;
    // Every other square holding the mark gives it up; the first of them is the one moved from.
    int previous = -1;
    for (int i = 0; i < skillmsg::squareCount(); ++i) {
        CObjectBlock* square = skillmsg::squareOf(i);
        // newSquare is skipped so that a mark staying where it is does not have its own effect
        // deleted.
        if (i == newSquare || !square || square->getStructInfo().cOlympicCnt == 0) continue;
        if (previous < 0) previous = i;
        square->BLOCK_DELETE_EFFECT_OLYMPIC(kOlympicStepMs, this);
        // The olympic look came off over the orbit tint; a square on the sub orbit greys again.
        if (skillmsg::mapKind() == MapKind_Planet)
            if (auto* planet = dynamic_cast<CPlanetBlock*>(square))
                planet->PLANET_BLOCK_UPDATE_TINT_BY_ORBIT(kPlanetRetintMs, this);
    }
    // With keep set, the fireworks, the new effect and the old square's end effect are left out,
    // but the opening below still runs.
    if (!keep) {
        target->BLOCK_EFFECT_BLOCK_FIREWORKS(kOlympicStepMs, this);
        target->BLOCK_EFFECT_OLYMPIC(kOlympicStepMs, this);
        // previous is still -1 when no other square held the mark, so this relies on squareOf
        // answering null for that index.
        if (CObjectBlock* old = skillmsg::squareOf(previous)) old->BLOCK_EFFECT_END_OLYMPIC(kOlympicStepMs, this);
    }
    target->BLOCK_OPEN_OLYMPIC(kOlympicStepMs, this);
}

// Takes the tour effect off the travel square unless at least two pieces stand there. With no map
// data or no such square it does nothing.
void cMapBase::SpaceTravelCancel(int delayMs) {
    const stMapRgnInfo* map = CInGameData::getMapData();
    CObjectBlock* tour = map ? skillmsg::squareOf(map->iTravelPos) : nullptr;
    if (!tour) return;
    int standing = 0;
    for (int slot = 0; slot < cInGameHelper::kSlots; ++slot) {
        // A slot counts only if it has a piece, CheckPlayer accepts it and the piece is on the
        // travel square.
        CObjectPlayer* piece = skillmsg::pieceOf(slot);
        if (piece && skillmsg::helper()->CheckPlayer(slot, false) && piece->getCurBlockNum() == map->iTravelPos) ++standing;
    }
    // The limit is one, not zero: a single piece still on the square does not keep the effect
    // alive, while two do.
    if (standing <= 1) tour->BLOCK_DELETE_EFFECT_START_TOUR(delayMs, this);
}

// Returns null for a missing effect, a slot out of range, a missing piece or an effect without a
// scene name, so callers must check. The sprite is not attached to a parent here; that is left to
// the caller.
CCZqSpriteACT* cMapBase::GetPlayLuckyItemAddEffectPlayerSprite(const _SkillTypeEffectInfo* effect, int slot) {
    if (!effect || slot < 0 || slot >= cInGameHelper::kSlots || !g_pObjPlayer || !g_pObjPlayer[slot]) return nullptr;
    CInGameData* data = CInGameData::instanceIfAny();
    auto* scene = data ? dynamic_cast<CSceneGame*>(data->getSceneGame()) : nullptr;
    // Without a match scene the type falls back to 0, which selects the normal scene. Type 2 does
    // so too, while type 3 selects the special one.
    const int type = scene ? scene->getRgnPosType(g_pObjPlayer[slot]->getCurBlockNum()) : 0;
    // Ordinary and building squares use the normal scene, every other kind the special one.
    const std::string name = skilleffect::pieceScene(*effect, !(type == 0 || type == 2));
    if (name.empty()) return nullptr;
    return CCZqSpriteACT::spriteMultiSceneWithFile(kLuckyAddEffectSpr, name.c_str());
}

// Board counterpart of the player sprite: same sprite file, but the scene name depends on the
// effect alone.
CCZqSpriteACT* cMapBase::GetPlayLuckyItemAddEffectBackSprite(const _SkillTypeEffectInfo* effect) {
    if (!effect) return nullptr;
    const std::string name = skilleffect::boardScene(*effect);
    if (name.empty()) return nullptr;
    return CCZqSpriteACT::spriteMultiSceneWithFile(kLuckyAddEffectSpr, name.c_str());
}

// Stores the event record first, because showEventCurrencies reads it from the member. The
// currencies then appear at once if no notice can be shown, or after the notice has played.
void cMapBase::EVENT_MAP_ACTIVE_NOTICE(int eventId) {
    RondelItemManager* items = cGlobal::sharedClass()->getRondelItemManager();
    m_pEventMapInfo = items ? items->GetMapEventInfo(eventId) : nullptr;
    const ROOMINFO* room = cGlobal::sharedClass()->getRoomInfo();
    const bool singleGame = room && room->cTeamFlag == 2;
    CInGameData* data = CInGameData::instanceIfAny();
    auto* scene = data ? dynamic_cast<CSceneGame*>(data->getSceneGame()) : nullptr;
    // Single games and watched games skip the notice but still get their currencies. If it is the
    // record that is missing, showEventCurrencies returns without drawing.
    if (singleGame || cGlobal::sharedClass()->getWatchingObserveGame() || !scene || !m_pEventMapInfo) {
        showEventCurrencies(0);
        return;
    }
    const char* file = "spr/EventMap.zqspr";
    // The image name sits in a fixed-size array that may be filled without a terminator, so its
    // length is bounded by the array size before it is copied.
    const std::string sceneName(m_pEventMapInfo->cNoticeImg, strnlen(m_pEventMapInfo->cNoticeImg, sizeof(m_pEventMapInfo->cNoticeImg)));
    CCZqSpriteACT* notice = CCZqSpriteACT::spriteMultiSceneWithFile(file, sceneName.c_str());
    if (!notice) {
        showEventCurrencies(0);
        return;
    }
    notice->setVolatilize(true);
    scene->addChild(notice, 0x10000, 38);
    // The delay is the length of the notice scene itself, so file and scene name must match the
    // sprite created above. The record is read when the timer fires, not now.
    scheduleOnce(&cMapBase::showEventCurrencies, CCZqSpriteACT::getAniLengthZqUILayer(file, sceneName.c_str()));
}

// Only the squares that exist are touched: a board of 24 squares shows 24, never 32. An event
// without its record has no currency images to show.
void cMapBase::showEventCurrencies(float) {
    CInGameData* data = CInGameData::instanceIfAny();
    if (!data || !m_pEventMapInfo) return;
    // The smaller of the two sizes keeps both the m_eventMap rows and the block list within
    // bounds.
    const size_t count = std::min<size_t>(kEventMapEntries, data->getObjectBlocks().size());
    for (size_t i = 0; i < count; ++i)
        if (CObjectBlock* block = data->getObjectBlock(static_cast<int>(i))) {
            const sMapEventInfo state{m_eventMap[i][0], m_eventMap[i][1]};
            block->BLOCK_EFFECT_SET_CURRENCY_EVENT(*m_pEventMapInfo, state);
        }
}
