// Board-wide effects, part one: the board shake, the attack line marks and the HUD effects
// (damage, alert, lucky-item banners and the hidden ticket).
#include <cstdlib>
#include <cstring>
#include <string>

#include "BoardWideSupport.h"
#include "CObjectBoard.h"
#include "screens/InGame/CSceneGame.h"
#include "screens/InGame/CUIHud.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/cInGameHelper.h"
#include "screens/Script/CScriptMgr.h"
#include "model/Account/cGlobal.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/cDataFileManager.h"
#include "model/cSoundManager.h"
#include "engine/ActionEase.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"

namespace {

// Gives -1 when there is no global object or no room, so the tests against map kinds 5 and 6 below
// fail and their special handling is skipped.
int roomMapKind() {
    const ROOMINFO* room = gGlobal ? gGlobal->getRoomInfo() : nullptr;
    return room ? room->mapKind : -1;
}

// A skill record of activation type 2 names its own effect: no dictionary sound.
constexpr int kActivationNamedEffect = 2;

// The lucky-item dictionary names the sound its use plays in a match ("-1": none).
void playLuckyItemSound(int itemId) {
    // A missing data manager or a missing row just means no sound; the caller is not told.
    const _LuckyItemDictionary* row = gDataFileMan ? gDataFileMan->GetLuckyItemDictionary(itemId) : nullptr;
    if (!row) return;
    // The length is capped at the field size, so a name that fills the whole field without a
    // terminating zero is still read within bounds.
    const std::string sound(row->soundName, strnlen(row->soundName, sizeof row->soundName));
    if (!sound.empty() && sound != "-1") cSoundManager::sharedClass()->PlaySE(sound.c_str(), false);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// shake

CObjectBoard::ShakeOffsets CObjectBoard::drawShakeOffsets(int strength) {
    ShakeOffsets out;
    int s = strength < 1 ? 1 : strength;
    // The floor of 1 keeps the modulus above zero. Each x lies in -s to s - 1, so strength 3 gives
    // -3 to 2.
    for (int& x : out.x) x = static_cast<int>(lrand48() % (2 * s)) - s;
    if (s < 2) s = 2;
    // The vertical range is about half the horizontal one: strength 5 draws modulo 4 and subtracts
    // 2, giving -2 to 1. Raising s to 2 first matters because 1 & ~1 is 0, and a modulus of 0 is
    // undefined.
    for (int& y : out.y) y = static_cast<int>(lrand48() % (s & ~1)) - s / 2;
    // The offsets swing to alternate sides.
    for (int i = 1; i < 5; ++i) {
        // Each value is compared with its predecessor after that one may have been flipped. So 3,
        // 2, -1 becomes 3, -2, 1. A zero has no sign and never causes a flip.
        if ((out.x[i] > 0 && out.x[i - 1] > 0) || (out.x[i] < 0 && out.x[i - 1] < 0)) out.x[i] = -out.x[i];
        if ((out.y[i] > 0 && out.y[i - 1] > 0) || (out.y[i] < 0 && out.y[i - 1] < 0)) out.y[i] = -out.y[i];
    }
    return out;
}

// The BOARD_ wrappers here share one shape: a positive delay packs the arguments into a telegram
// and posts it, while zero or less does the work at once and leaves sender unused.
void CObjectBoard::BOARD_ATTACK_SHAKE(int delayMs, CStateMachine* sender, int a) {
    if (delayMs > 0) {
        BoardArgs_ATTACK_SHAKE r{};
        r.a = a;
        return post(delayMs, sender, BOARD_TEL_ATTACK_SHAKE, r);
    }
    attackShake(a);
}

void CObjectBoard::attackShake(int strength) {
    const ShakeOffsets o = drawShakeOffsets(strength);
    // Every target is measured from the stored rest position, not from where the board is now, so
    // a shake started in the middle of another does not shift the board for good.
    const engine::Vec2 rest = m_restPosition;
    auto move = [](float seconds, const engine::Vec2& to) -> engine::FiniteTimeAction* {
        return engine::EaseExponentialOut::create(engine::MoveTo::create(seconds, to));
    };
    const float steps[4] = {0.03f, 0.04f, 0.05f, 0.06f};
    // The moves run one after another for 0.01 + 0.03 + 0.04 + 0.05 + 0.06 + 0.01 = 0.2 seconds.
    // The last one returns to rest; without it the board would stay at its fourth offset.
    std::vector<engine::FiniteTimeAction*> moves{move(0.01f, rest)};
    for (int i = 0; i < 4; ++i)
        moves.push_back(move(steps[i], rest + engine::Vec2(static_cast<float>(o.x[i]), static_cast<float>(o.y[i]))));
    moves.push_back(move(0.01f, rest));
    runAction(engine::Sequence::create(moves));
}

void CObjectBoard::ReadyAttackLineEffect(int n, int type) {
    // A type other than 1, 2 or 3 has no pattern and draws nothing. The number is padded to two
    // digits, so type 2 with n 7 asks for empty_line_07.
    const char* pattern = type == 1 ? "line_%02d" : type == 2 ? "empty_line_%02d" : type == 3 ? "basecamp_%02d" : nullptr;
    if (!pattern) return;
    CCZqSpriteACT* mark = boardwide::playOnce("spr/GameBlockSelect.zqspr", boardwide::sceneName(pattern, n));
    if (!mark) return;
    addChild(mark, m_blockTopValue);
}

// ---------------------------------------------------------------------------------------------
// HUD effects

void CObjectBoard::removeAttackInfo() {
    // Applies just to map kind 6, and only the HUD at index 0 is touched, whichever slot the
    // effect is for.
    if (roomMapKind() != 6 || !m_huds[0]) return;
    m_huds[0]->removeChildByTag(CUIHud::TAG_HUD_ATTACK_INFO, true);
}

void CObjectBoard::BOARD_DELETE_ATTACK_RECOM() { removeChildByTag(tagATTACK_RECOM, true); }

void CObjectBoard::BOARD_HUD_DEMAGE_EFFECT(int delayMs, CStateMachine* sender, int a, int b, bool c) {
    if (delayMs > 0) {
        BoardArgs_HUD_DEMAGE_EFFECT r{};
        r.a = a;
        r.b = b;
        r.c = static_cast<uint8_t>(c ? 1 : 0);
        return post(delayMs, sender, BOARD_TEL_HUD_DEMAGE_EFFECT, r);
    }
    hudDamageEffect(a, b, c);
}

void CObjectBoard::hudDamageEffect(int slot, int value, bool flag) {
    // A slot that fails this test stops everything, so the emoticon popup and attack UI also stay
    // as they are.
    if (!cInGameHelper::sharedClass()->IsEnableControlByClientPnum(slot)) return;
    removeEmoticonPopup();
    removeAttackUI();
    if (CUIHud* hud = getUIHud(slot)) hud->viewDemageEffect(flag, value);
}

void CObjectBoard::BOARD_HUD_ALERT_MESSAGE(int delayMs, CStateMachine* sender, int a, const char* message) {
    if (delayMs > 0) {
        BoardArgs_HUD_ALERT_MESSAGE r{};
        r.a = a;
        // The text is copied into the telegram, so the caller's buffer need not outlive this call.
        copyText(r.message, message);
        return post(delayMs, sender, BOARD_TEL_HUD_ALERT_MESSAGE, r);
    }
    hudAlertMessage(a, message);
}

void CObjectBoard::hudAlertMessage(int slot, const char* text) {
    removeEmoticonPopup();
    if (roomMapKind() == 5) removeAttackUI();
    // A null text is shown as an empty message, so the HUD is not handed a null pointer.
    if (CUIHud* hud = getUIHud(slot)) hud->viewAlertMessage(text ? text : "");
}

void CObjectBoard::BOARD_HUD_LUCKY_EFFECT(int delayMs, CStateMachine* sender, int slot, ACTIVE_SKILL_INFO skill,
                                          int value) {
    if (delayMs > 0) {
        BoardArgs_HUD_LUCKY_EFFECT r{};
        r.slot = slot;
        r.skill = skill;
        r.value = value;
        return post(delayMs, sender, BOARD_TEL_HUD_LUCKY_EFFECT, r);
    }
    hudLuckyEffect(slot, skill, value);
}

void CObjectBoard::hudLuckyEffect(int slot, const ACTIVE_SKILL_INFO& skill, int value) {
    const int kind = roomMapKind();
    if (kind == 5) removeAttackUI();
    else if (kind == 6) removeAttackInfo();
    if (CUIHud* hud = getUIHud(slot)) hud->AddLuckyItemEffect(skill, value);
    // The dictionary is looked up by skill id, and the sound does not depend on the slot having a
    // HUD.
    if (skill.iActiveType != kActivationNamedEffect) playLuckyItemSound(skill.iSkillUID);
    // An id of zero or less ends here: the HUD has been updated by now, but the scene is not told.
    if (skill.iSkillUID <= 0) return;
    CInGameData* data = CInGameData::instanceIfAny();
    // The cast yields null when the current scene is of another type, and the scene's part is then
    // skipped.
    if (auto* scene = data ? dynamic_cast<CSceneGame*>(data->getSceneGame()) : nullptr) scene->setLuckyItemAddEffect(skill, slot);
}

void CObjectBoard::BOARD_HUD_GROW_LUCKY_EFFECT(int delayMs, CStateMachine* sender, int a, int b, int c, int d, int e) {
    if (delayMs > 0) {
        BoardArgs_HUD_GROW_LUCKY_EFFECT r{};
        r.a = a;
        r.b = b;
        r.c = c;
        r.d = d;
        r.e = e;
        return post(delayMs, sender, BOARD_TEL_HUD_GROW_LUCKY_EFFECT, r);
    }
    hudGrowLuckyEffect(a, b, c, d, e);
}

void CObjectBoard::hudGrowLuckyEffect(int slot, int a, int b, int c, int d) {
    // While an in-game script is in use nothing happens, not even the removal of the attack UI.
    if (CScriptMgr::sharedClass()->GetUseInGameScript()) return;
    const int kind = roomMapKind();
    if (kind == 5) removeAttackUI();
    else if (kind == 6) removeAttackInfo();
    // The slot moves to third place here. A wrapper call with 1, 2, 3, 4, 5 has slot 1 and passes
    // 2, 3, 1, 4, 5 to the HUD.
    if (CUIHud* hud = getUIHud(slot)) hud->AddLuckyItemEffect(a, b, slot, c, d);
}

void CObjectBoard::BOARD_SHOW_HIDDEN_TICKET_EFFECT(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, BOARD_TEL_SHOW_HIDDEN_TICKET_EFFECT, BoardArgsNone{});
    showHiddenTicket();
}

void CObjectBoard::showHiddenTicket() {
    if (!cInGameHelper::sharedClass()->GetIngameFlagOnOff(1)) return;
    CStateMachine* scene = stageScene();
    // The sprite is created only when there is a stage scene to hold it.
    CCZqSpriteACT* ticket = scene ? boardwide::playOnce(kLuckyItemSprFile, "hidden_ticket") : nullptr;
    if (!ticket) return;
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    // The window centre is converted into the scene's own coordinates, so the ticket lands
    // mid-window even if the scene is moved or scaled.
    ticket->setPosition(scene->convertToNodeSpace(engine::Vec2(win.width / 2, win.height / 2)));
    scene->addChildWithZorderTag(ticket, 0x100001, 0);
}
