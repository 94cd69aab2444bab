#pragma once
// What the claw crane board's files share: the text and animation look-ups, the telegram
// arguments, and who controls or opposes the pulling player.
#include <cstdint>
#include <cstdio>
#include <string>

#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/MapProcess/SkillMessageSupport.h"
#include "CClawCraneMap.h"
#include "ClawCraneRecords.h"
#include "cClawCranBoard.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqNodeUtil.h"
#include "model/Account/cPlayer.h"
#include "ui/Text/cStringTable.h"
#include "ui/Text/UiText.h"

namespace craneboard {

using skillmsg::helper;

struct BoardTelArgs {
    int32_t a = 0;
    int32_t b = 0;
};

using uitext::text;

inline std::string format2(const char* pattern, int a, int b) {
    char name[64];
    std::snprintf(name, sizeof name, pattern, a, b);
    return name;
}

inline CCZqSpriteACT* craneSprite(const std::string& name) {
    return CCZqSpriteACT::spriteMultiSceneWithFile(cClawCranBoard::kCraneFile, name.c_str());
}

// A crane animation name with the goods' kind and resource value, "_JP" for jackpot goods.
inline std::string goodsName(const char* pattern, const stPullOutInfo& goods, int resource) {
    std::string name = format2(pattern, goods.iGachaType, resource);
    if (goods.bJackPot != 0) name += "_JP";
    return name;
}

// The text of a row's 16-byte text key, read within the key's field.
template <size_t N>
inline std::string keyText(const char (&key)[N]) {
    return text(clawcrane::fieldText(key, N).c_str());
}

inline int lengthMs(CCZqSpriteACT* sprite) { return sprite ? static_cast<int>(sprite->aniGetLength() * 1000.0f) : 0; }

inline float scriptDelay(CCZqSpriteACT* sprite, const std::string& scene, const char* name) {
    return sprite ? sprite->getScriptDelay(scene.c_str(), name) : 0.0f;
}

inline int kindOf(engine::Node* button) {
    return button ? static_cast<int>(reinterpret_cast<intptr_t>(button->getUserData())) : -1;
}

inline bool controlsPulling(const CClawCraneMap* map) {
    const int slot = helper()->GetMyControlPlayerClientPnumByNowTurn();
    return map && slot >= 0 && slot == map->getPullingPlayer();
}

// A player's client slot by its server number.
inline int slotOfPlayer(const cPlayer* player) { return player ? helper()->GetPNum_ByServPN(player->GetPlayerNum()) : -1; }

inline int serverOf(int slot) {
    const cPlayer* player = helper()->GetPlayerInfo(slot);
    return player ? player->GetPlayerNum() : -1;
}

// This device's controlled player is an opponent of the pulling player.
inline bool opposesPulling(const CClawCraneMap* map) {
    const int mine = helper()->GetMyControlPlayerServerPnumByNowTurn();
    const int pulling = serverOf(map ? map->getPullingPlayer() : -1);
    return mine >= 0 && pulling >= 0 && mine != pulling && helper()->checkEnemyBySvrPnum(mine, pulling);
}

inline void enableKeepingColour(CCZqMenuItemSprite* button, bool on) {
    if (!button) return;
    const engine::Color3B colour = button->getColor();
    button->setEnabled(on);
    cczqRecursiveSetColor(button, colour, false, false);
}

}  // namespace craneboard
