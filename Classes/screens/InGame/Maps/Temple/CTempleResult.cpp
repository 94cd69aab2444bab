/*
 * Adds the temple's look to the base result screen. Both overrides ask normalFinish, and for
 * another kind of finish, or while no result exists, the base behaviour stands unchanged.
 */
#include "CTempleResult.h"
#include "screens/InGame/MapProcess/MapFactory.h"

#include <new>

#include "ui/CCZqSpriteACT.h"
#include "ui/CCZqUILayerEx.h"

CTempleResult* CTempleResult::node() { return mapfactory::initialised(new (std::nothrow) CTempleResult()); }

CTempleResult::~CTempleResult() = default;

bool CTempleResult::normalFinish() const {
    const GAMEOVERRESULT* result = getResult();
    return result && result->FinishType == FinishType_Normal;
}

// The base fills the row before the effect is laid over it. User id 0 gets no effect.
void CTempleResult::setResultCharInfo(CCZqUILayerEx* layer, const GAMEOVERUSERINFO& row, int rank, bool highlight) {
    cResult::setResultCharInfo(layer, row, rank, highlight);
    const int64_t uid = row.userUID;
    if (uid == 0 || !layer || !normalFinish()) return;
    engine::Node* monopoly = layer->getControlAsCCNode("<_layer>monopoly");
    CCZqSpriteACT* effect = monopoly ? CCZqSpriteACT::spriteMultiSceneWithFile(kFile, "Effect_Monopoly_bankruptcy") : nullptr;
    if (!effect) return;
    effect->playAnimation();
    monopoly->addChild(effect);
}

// The stored result decides here, while the parameter just goes on to the base.
std::string CTempleResult::getMonopolyMultiSceneName(EFinishType finish) {
    return normalFinish() ? std::string("bonus_icon7") : cResult::getMonopolyMultiSceneName(finish);
}
