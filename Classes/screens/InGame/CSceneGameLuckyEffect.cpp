// The lucky items' add effects (handed to the piece that plays them later, or played at once) and
// the cheer-up failure shown while watching a friend's game.
#include "screens/InGame/Board/CObjectBoard.h"
#include "ui/CCZqSpriteACT.h"
#include "CObjectPlayer.h"
#include "CSceneGame.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/MapProcess/cMapBase.h"
#include "SkillTypeEffectView.h"
#include "CUIHud.h"
#include "cInGameHelper.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/Data/cDataFileManager.h"
#include "wire/MatchRecords.h"
#include "engine/ActionInterval.h"
#include "engine/Log.h"

namespace {

// Gives null for a slot out of range or while the piece array does not exist. The array's entry
// may be null too, so callers test the result.
CObjectPlayer* pieceAtSlot(int slot) {
    if (slot < 0 || slot >= cInGameHelper::kSlots || !g_pObjPlayer) return nullptr;
    return g_pObjPlayer[slot];
}

}  // namespace

// The effect's kind decides when it plays: 1 at once, 2 to 6 through the piece's move-end store, 7
// and 8 through its moving store. Other kinds, and skills without an effect record, do nothing.
void CSceneGame::setLuckyItemAddEffect(const ACTIVE_SKILL_INFO& info, int slot) {
    const _SkillTypeEffectInfo* effect = cDataFileManager::sharedClass()->GetSkillTypeEffectBySkill(info);
    if (!effect) return;
    const int kind = skilleffect::kind(*effect);
    CObjectPlayer* piece = pieceAtSlot(slot);
    if (kind == 1) {
        playLuckyItemAddEffect(info, slot);
    } else if (kind >= 2 && kind <= 6) {
        if (piece) piece->setMoveEndSkillEffADD(info);
    } else if (kind == 7 || kind == 8) {
        if (piece) piece->setMovingSkillEffADD(info);
    }
}

// Plays up to two independent sprites, one over the piece and one on the board. A bad slot or an
// absent piece skips only the first, so the board part can still appear.
void CSceneGame::playLuckyItemAddEffect(const ACTIVE_SKILL_INFO& info, int slot) {
    const _SkillTypeEffectInfo* effect = cDataFileManager::sharedClass()->GetSkillTypeEffectBySkill(info);
    cMapBase* process = getMapProcess();
    if (!effect || !process) return;
    if (CObjectPlayer* piece = pieceAtSlot(slot)) {
        if (CCZqSpriteACT* sprite = process->GetPlayLuckyItemAddEffectPlayerSprite(effect, slot)) {
            // The piece holds a one-second step while the effect plays over it.
            piece->runAction(engine::DelayTime::create(1.0f));
            sprite->setVolatilize(true);
            sprite->playAnimation();
            piece->addChild(sprite);
        }
    }
    if (CCZqSpriteACT* back = process->GetPlayLuckyItemAddEffectBackSprite(effect)) {
        CObjectBoard* boardNode = board();
        if (!boardNode) return;
        // The old board sprite goes first, so a new effect replaces a running one under the same
        // tag instead of piling up on it.
        if (engine::Node* old = boardNode->getChildByTag(tagSCENE_LUCKY_EFFECT)) old->removeFromParent();
        back->setVolatilize(true);
        back->playAnimation();
        boardNode->addChild(back, kLuckyEffectBoardZ, tagSCENE_LUCKY_EFFECT);
    }
}

// Acts only while watching a game and for a positive id. It looks for the seat whose player has
// that id and also passes CheckPlayer, then shows the effect on that seat's HUD.
void CSceneGame::ShowHudFailSendCheerup(long long uid, int kind) {
    if (!cGlobal::sharedClass()->getWatchingObserveGame() || uid <= 0) return;
    CObjectBoard* boardNode = board();
    if (!boardNode) return;
    cInGameHelper* helper = cInGameHelper::sharedClass();
    for (int slot = 0; slot < cInGameHelper::kSlots; ++slot) {
        const cPlayer* player = helper->GetPlayerInfo(slot);
        if (!player || player->GetUserInfo()->userUID != uid || !helper->CheckPlayer(slot, false)) continue;
        if (CUIHud* hud = boardNode->getUIHud(slot)) hud->ShowFailSendCheerupPointPopEffect(kind);
        // The search ends at the first matching seat, even when that seat has no HUD to show the
        // effect.
        return;
    }
}
