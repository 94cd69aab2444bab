#pragma once
// Small look-ups and control helpers the enchant and composite tabs share: owned items and their
// table rows, the tutorial-script state, and showing, enabling and filling named controls.
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>

#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqUILayer.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cLuaScript.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/cPlayer.h"
#include "model/cUtil.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Data/SkillManager.h"
#include "model/Data/SkillRecords.h"
#include "ui/Text/StringUtil.h"
#include "ui/Text/cStringTable.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "zqrender/XSprAniData.h"
#include "ui/CCZqSprite.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/LayoutControls.h"
#include "ui/Text/UiText.h"

namespace luckytab {

constexpr int kClickSound = 7;

inline bool is(const char* name, const char* what) { return name && std::strcmp(name, what) == 0; }
inline bool scriptsRun() { return g_pScriptSystem && g_pScriptSystem->getIsOutGameLayer(); }
inline cPopUpManager* popups() { return cPopUpManager::sharedClass(); }
inline void click() { cSoundManager::sharedClass()->PlaySE(static_cast<SE>(kClickSound), false); }
inline cInventory* inventory() { return cGlobal::sharedClass()->getInventory(); }
inline SkillManager* skillTable() {
    cInventory* inv = inventory();
    return inv ? inv->getSkillManager() : nullptr;
}
inline cSkillItem* owned(int64_t uid) {
    cInventory* inv = inventory();
    return inv && uid > 0 ? inv->GetSkillItem(uid) : nullptr;
}
inline const _SKILL_UID_INFO* rowOf(const cSkillItem* item) {
    SkillManager* skills = skillTable();
    return item && skills ? skills->GetSkillUIDInfo(item->GetSkillItem()->SkillUID) : nullptr;
}
// The item's grade from its table row (-1 without one) and its enchant level.
inline int gradeOf(const cSkillItem* item) {
    const _SKILL_UID_INFO* row = rowOf(item);
    return row ? row->itemGrade : -1;
}
inline int levelOf(const cSkillItem* item) { return item ? item->GetSkillItem()->enchantNum : 0; }
inline int maxLevelOf(const cSkillItem* item) {
    const _SKILL_UID_INFO* row = rowOf(item);
    return row ? row->MaxEnchantNum : 0;
}
inline int64_t userValue(engine::Node* node) {
    return node ? static_cast<int64_t>(reinterpret_cast<intptr_t>(node->getUserData())) : 0;
}

// While tutorial scripts run, the command goes to the script (unless it holds touches when
// asked to respect that) and the caller stops; false otherwise.
inline bool toScript(engine::Node* node, const char* name, bool respectHold) {
    if (!scriptsRun()) return false;
    if (!respectHold || !g_pScriptSystem->getHoldTouch()) CScriptMgr::sharedClass()->OnCommand(node, name, name);
    return true;
}
// Calls a function of the running tutorial script with one number; -1 without a script.
inline int callScript(const char* function, int value) {
    cLuaScript* script = scriptsRun() ? CScriptMgr::sharedClass()->getRunningScript() : nullptr;
    return script ? script->CallFn(function, value) : -1;
}
// Equipped in one of the four slots of the lobby player.
inline bool equipped(int64_t uid) {
    cPlayer* player = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    for (int i = 0; i < 4; ++i)
        if (player && cUtil::IsEquipSkillItem(player, uid, i)) return true;
    return false;
}
// In a deck of type 0 or 1.
inline bool inDeck(int64_t uid) { return cUtil::getEquipSkillItemInDeckList(0, uid) || cUtil::getEquipSkillItemInDeckList(1, uid); }
// An autoreleased popup, or null (and deleted) when its building failed.
template <class T>
T* autoreleased(T* popup, bool built) {
    if (!built) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

// An action that runs fn after the delay.
inline engine::FiniteTimeAction* after(float seconds, std::function<void()> fn) {
    return engine::Sequence::create(engine::DelayTime::create(seconds), engine::CallFunc::create(std::move(fn)), nullptr);
}
// The start of a sprite's named track in seconds, or the fallback without that track.
inline float trackTime(CCZqSprite* sprite, const char* name, float fallback) {
    const XTrackData* track = sprite ? sprite->aniGetTrack(name) : nullptr;
    return track ? static_cast<float>(track->GetStartTime()) / 1000.0f : fallback;
}

// The effect sprite of a layout: its first effect sprite, else its main sprite.
inline CCZqSprite* effectOf(CCZqUILayer* layer) {
    if (!layer) return nullptr;
    return layer->getEffectSprites().empty() ? layer->GetMainSpr() : layer->getEffectSprites().front();
}

using uilayout::show;
using uilayout::enable;
using uilayout::setLabel;
inline void clearLayer(CCZqUILayer* layer, const char* control) {
    if (engine::Node* node = layer ? layer->getControl(control) : nullptr) node->removeAllChildrenWithCleanup(true);
}
// A text-table text with one "##key##" replaced.
inline std::string replaced(const char* textKey, const char* tag, long long value) {
    std::string text = cStringTable::sharedClass()->getText(textKey).c_str();
    STRINGUTIL::replace(text, tag, value);
    return text;
}
inline std::string replaced(const char* textKey, const char* tag, const std::string& value) {
    std::string text = cStringTable::sharedClass()->getText(textKey).c_str();
    STRINGUTIL::replace(text, tag, value.c_str());
    return text;
}
using uitext::text;

}  // namespace luckytab
