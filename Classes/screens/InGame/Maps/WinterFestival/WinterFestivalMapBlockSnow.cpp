// The square's bonus-game snow and its tap during the remote-build choice.
#include "screens/InGame/Board/CObjectBoard.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Framework/CInGameSceneLink.h"
#include "WinterFestivalMap.h"
#include "WinterFestivalMapBlock.h"
#include "screens/InGame/cInGameHelper.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cScriptSystem.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

namespace {

constexpr int kScriptSquareButton = 11;
constexpr int kScriptGuideTag = -99;
constexpr int kPopupZ = 0x4000;

// The remote-build popup on the board (its layer bit and tag).
void removeRemoteBuildPopup() {
    g_pObjBoard->removeChildWithZorderTag(kPopupZ, WinterFestivalMapBlock::kTagRemoteBuildPopup);
}

}  // namespace

// A posted call returns 0 before the picture is loaded, so a caller that has to wait for the snow
// must call with delay 0 to learn its length.
int WinterFestivalMapBlock::BLOCK_INSTALL_SNOW(int delayMs, CStateMachine* sender, bool owner) {
    if (delayMs > 0) {
        post(delayMs, sender, TEL_BLOCK_INSTALL_SNOW, static_cast<uint8_t>(owner ? 1 : 0));
        return 0;
    }
    if (!g_pObjBoard) return 0;
    const std::string file = CCZqSpriteACT::GetFileNameByPreLoad(kSnowFile);
    const char* scene = owner ? "char_board_in_owner" : "char_board_in_target";
    CCZqSpriteACT* snow = CCZqSpriteACT::spriteMultiSceneWithFile(file.c_str(), scene);
    // The picture and its scene are checked before the old snow is touched, so a failed load
    // leaves whatever stands on the square.
    if (!snow || !snow->getMultiScene(scene)) return 0;
    const int tag = owner ? GetTagSnowOwner() : GetTagSnowTarget();
    // Owner and target snow have tags of their own. Clearing the tag first keeps a repeated
    // install from stacking sprites, of which BLOCK_REMOVE_SNOW would find just one.
    g_pObjBoard->removeChildByTag(tag, true);
    snow->setPosition(getBlockPositionByPlayer());
    snow->playAnimation();
    g_pObjBoard->addChild(snow, getFrontZorder() + 1, tag);
    // Seconds become whole milliseconds: an animation of 1.25 s returns 1250.
    return static_cast<int>(snow->aniGetLength() * 1000.0f);
}

void WinterFestivalMapBlock::BLOCK_REMOVE_SNOW(int delayMs, CStateMachine* sender, bool owner) {
    if (delayMs > 0) return post(delayMs, sender, TEL_BLOCK_REMOVE_SNOW, static_cast<uint8_t>(owner ? 1 : 0));
    engine::Node* snow = g_pObjBoard ? g_pObjBoard->getChildByTag(owner ? GetTagSnowOwner() : GetTagSnowTarget()) : nullptr;
    if (!snow) return;
    // A second removal during the fade cancels the first sequence and starts the fade anew, so two
    // sequences never race to remove the same sprite.
    snow->stopAllActions();
    snow->runAction(engine::Sequence::create(engine::FadeTo::create(kSnowFadeSeconds, 0),
                                             engine::CallFuncN::create(this, &WinterFestivalMapBlock::RemoveSnowSprite),
                                             nullptr));
}

void WinterFestivalMapBlock::RemoveSnowSprite(engine::Node* snow) {
    if (!snow) return;
    // This runs from the sprite's own action, and the parent may hold the last reference. The
    // retain paired with autorelease keeps the sprite alive until the pool drains, after the
    // running sequence has returned.
    snow->retain();
    snow->autorelease();
    snow->removeFromParentAndCleanup(true);
}

void WinterFestivalMapBlock::clickBlock() {
    CObjectBlock::clickBlock();
    if (CScriptMgr::sharedClass()->GetUseInGameScript()) return clickBlock_script();
    WinterFestivalMap* map = WinterFestivalMap::getMapProcess();
    // Outside the remote-build state a tap ends here, with only the base handling done.
    if (!CInGameData::sharedClass()->getSceneGame() || !map || getState() != kStateRemoteBuild) return;
    map->SEND_REMOTE_BUILD_CHOICE(0, this, cInGameHelper::sharedClass()->GetMyControlPlayerServerPnumByNowTurn(),
                                  getBlockIndex(), false);
    if (g_pObjBoard) {
        g_pObjBoard->SetAllBlockState(1);
        removeRemoteBuildPopup();
    }
}

void WinterFestivalMapBlock::clickBlock_script() {
    cScriptSystem* script = g_pScriptSystem;
    // In a script, only the square the script has named reacts, and no request is sent.
    if (!script || getState() != kStateRemoteBuild || getBlockIndex() != script->getOwnSquare()) return;
    // Clearing the named square first means that a repeated tap no longer matches any index.
    script->setOwnSquare(-1);
    script->setButtonClick(kScriptSquareButton, true);
    if (!g_pObjBoard) return;
    g_pObjBoard->BOARD_ARRIVAL_MARK(0, nullptr, -1, 0, 0, nullptr);
    g_pObjBoard->SetAllBlockState(1);
    removeRemoteBuildPopup();
    g_pObjBoard->removeChildByTag(kScriptGuideTag, true);
}
