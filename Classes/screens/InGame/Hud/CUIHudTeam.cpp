// Team marks with their "_NoLike" twins, the shared team skill, and the small state displays.
#include "screens/InGame/CUIHud.h"

#include "screens/InGame/CCZqPopupX.h"
#include "CUIHudLinks.h"
#include "screens/InGame/cInGameHelper.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqSprite.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/SkillManager.h"
#include "model/Data/SkillRecords.h"
#include "model/cUtil.h"
#include "ui/CCZqActionEx.h"
#include "engine/ActionInterval.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"

namespace {

constexpr const char* kHudFile = "spr/hud.zqspr";
// Each name also stands for a twin found by adding "_NoLike". updateHudTeamSpritePopularPoint
// skips a name unless both nodes exist, so a new entry needs the pair in the popup.
constexpr const char* kTeamSprites[] = {"<_scene>team_red", "<_scene>team_blue", "<_scene>black_team",
                                        "<_scene>black_teamskill"};
constexpr const char* kTeamIcon = "<_btn>team_icon";
constexpr int kSelectArrowTag = 1;

// Null for a missing popup as well as a missing control, so callers test just the returned node.
engine::Node* find(CCZqPopupX* hud, const std::string& name) { return hud ? hud->getControl(name.c_str()) : nullptr; }

}  // namespace

// ---- team marks ----

bool CUIHud::getIsShowObjectPopularPoint() const {
    return m_HudTeamState == HUD_TEAM_STATE_LIKE || m_HudTeamState == HUD_TEAM_STATE_WATCHING;
}

// Setting the state redraws nothing. While it is still NONE, getIsShowObjectPopularPoint is false
// and the "_NoLike" twins are the ones shown; updateHudTeamPopularPoint swaps them once the state
// is LIKE or WATCHING.
void CUIHud::setHudTeamState(enHudTeamState state) {
    // Latches: the first decision holds for the match.
    if (m_HudTeamState == HUD_TEAM_STATE_NONE) m_HudTeamState = state;
}

// With show true exactly one of the pair is visible, with show false neither. In the LIKE state
// "<_scene>team_red" appears and "<_scene>team_red_NoLike" is hidden.
void CUIHud::setIsVisibleHudTeamSprite(CCZqPopupX* hud, const char* name, bool show) {
    if (!hud || !name) return;
    const bool likes = getIsShowObjectPopularPoint();
    if (engine::Node* plain = find(hud, name)) plain->setVisible(show && likes);
    if (engine::Node* twin = find(hud, std::string(name) + "_NoLike")) twin->setVisible(show && !likes);
}

void CUIHud::initHudTeam(CCZqPopupX* hud) {
    if (!hud) return;
    for (const char* name : kTeamSprites) setIsVisibleHudTeamSprite(hud, name, true);
    setIsVisibleHudTeamSprite(hud, kTeamIcon, true);
    initHudTeamSkill(hud);
}

void CUIHud::initHudTeamSkill(CCZqPopupX* hud) {
    if (!hud) return;
    const cPlayer* player = hudlink::player(m_ClientPNum);
    ZqString scene;
    // Team number 1 gets the red scene; any other number, or no player, gets the blue one.
    // m_Position counts from 0 and the scene names from 1, so position 0 on team 1 gives
    // "team_red_skill_1".
    scene.Format(player && player->GetTeamNum() == 1 ? "team_red_skill_%d" : "team_blue_skill_%d", m_Position + 1);
    // Both twins get the same scene, so a later swap between them keeps the right skill picture.
    for (const std::string& name : {std::string(kTeamIcon), std::string(kTeamIcon) + "_NoLike"})
        if (auto* icon = dynamic_cast<CCZqMenuItemSprite*>(find(hud, name)))
            icon->setSceneOfFile(kHudFile, scene.c_str(), nullptr, nullptr);
}

void CUIHud::setIsVisibleHudTeamSkill(CCZqPopupX* hud, bool show) { setIsVisibleHudTeamSprite(hud, kTeamIcon, show); }

void CUIHud::updateHudTeamPopularPoint() {
    if (m_HudTeamState != HUD_TEAM_STATE_LIKE && m_HudTeamState != HUD_TEAM_STATE_WATCHING) return;
    for (const char* name : kTeamSprites) updateHudTeamSpritePopularPoint(name);
    updateHudTeamSkillPopularPoint();
}

void CUIHud::updateHudTeamSpritePopularPoint(const char* name) {
    CCZqPopupX* hud = getHudPopup();
    engine::Node* plain = find(hud, name);
    engine::Node* twin = find(hud, std::string(name) + "_NoLike");
    if (!plain || !twin) return;
    // Read before either node changes: a mark showing through its twin moves to the plain node,
    // and a mark hidden in both stays hidden.
    const bool shown = plain->isVisible() || twin->isVisible();
    plain->setVisible(shown);
    twin->setVisible(false);
}

void CUIHud::updateHudTeamSkillPopularPoint() { updateHudTeamSpritePopularPoint(kTeamIcon); }

// Looks for a team-shared skill on the mate's card that gives clientSlot more than that player's
// own value. mate is written just when the result is true, so callers must not read it after
// false.
bool CUIHud::checkSharedTeamSkill(int clientSlot, int& mate) {
    cInGameHelper* helper = cInGameHelper::sharedClass();
    const int mateSlot = helper->getTeamPlayerNum(clientSlot);
    cPlayer* matePlayer = mateSlot >= 0 ? hudlink::player(mateSlot) : nullptr;
    RondelItemManager* items = cGlobal::sharedClass()->getRondelItemManager();
    SkillManager* skills = cGlobal::sharedClass()->getSkillManager();
    if (!matePlayer || !items || !skills) return false;
    const stCHARINFO* card = matePlayer->getCardOwnedItemInfo();
    const _ITEM_INFO* item = items->GetItemInfo(card->itemInfoUID);
    if (!item) return false;
    // The S-plus skill is tried first, but either one is enough for a true result.
    const int skillIds[2] = {items->GetSPlusSkillUID(card->gradeType, item->characterType),
                             items->GetSpecialSkillUID(card->gradeType, item->characterType)};
    for (int uid : skillIds) {
        if (!cUtil::IsTeamShareSkill(uid)) continue;
        const _SKILL_UID_INFO* row = skills->GetSkillUIDInfo(uid);
        if (!row) continue;
        for (const SKILL_EFFECT& effect : row->effect) {
            int shared = 0, grade = 0;
            helper->getApplyTeamSkill(effect.skillType, mateSlot, shared, grade);
            const int own = helper->getApplySkillValue(effect.skillType, clientSlot, false);
            // Strictly greater: a shared 10 against an own 10 does not count, a shared 11 does.
            if (shared > own) {
                mate = mateSlot;
                return true;
            }
        }
    }
    return false;
}

// ---- small state displays ----

void CUIHud::setExitBtnVisible(bool visible) {
    if (engine::Node* exit = find(getHudPopup(), "<_btn>exit")) exit->setVisible(visible);
}

void CUIHud::setBadNetworkFlag(bool bad) {
    if (engine::Node* mark = find(getHudPopup(), "<scene>network")) mark->setVisible(bad);
}

void CUIHud::setAutoPlayer(char state) {
    CCZqPopupX* hud = getHudPopup();
    engine::Node* mark = find(hud, "<_layer>autoIcon");
    if (!hud) return;
    const bool mine = hudlink::controlled(m_ClientPNum) && !hudlink::watching();
    // State 2 means auto play is on; every other value takes the path below that turns it off.
    if (state == 2) {
        setBadNetworkFlag(false);
        if (mark) mark->setVisible(true);
        // The popup belongs to the player controlled on this device and is not opened while
        // watching. For the others the mark just shown is hidden again when the team flag is 2.
        if (mine) hudlink::boardAutoPlayPopup(true);
        else if (hudlink::teamFlag() == 2 && mark) mark->setVisible(false);
        return;
    }
    if (mine) hudlink::boardAutoPlayPopup(false);
    if (mark) mark->setVisible(false);
}

void CUIHud::setAttackBtnEnabled(bool enabled) {
    // The attack button is looked up in GetHudButton(), not in the popup the other displays use.
    // The cast makes a missing node or one that is not a menu item a no-op.
    if (auto* attack = dynamic_cast<engine::MenuItem*>(find(GetHudButton(), "<btn>attack"))) attack->setEnabled(enabled);
}

void CUIHud::SetIsHudTouchEnable(bool enabled) {
    if (auto* back = dynamic_cast<engine::MenuItem*>(find(getHudPopup(), "<btn>back"))) back->setEnabled(enabled);
}

void CUIHud::setSelectArrowVisible(bool visible) {
    CCZqPopupX* hud = getHudPopup();
    if (!hud) return;
    ZqString scene;
    if (visible) {
        // Any earlier arrow goes first, so repeated calls with true leave one arrow and restart
        // its animation.
        hud->removeChildByTag(kSelectArrowTag, true);
        scene.Format("Arrow_%d", m_Position + 1);
        if (CCZqSprite* arrow = CCZqSprite::spriteSceneWithFile("spr/GameSelectUser.zqspr", scene.c_str())) {
            arrow->aniSetPlayLoop(true);
            arrow->playAnimation();
            SetObjectScaleByHud(arrow);
            hud->addChild(arrow, 0, kSelectArrowTag);
        }
        return;
    }
    // The choice animation answers an arrow that was up. Hiding twice, or without showing first,
    // plays nothing.
    if (!hud->getChildByTag(kSelectArrowTag)) return;
    RemoveSelectArrow();
    scene.Format("Choice%d", m_Position + 1);
    if (CCZqSprite* choice = CCZqSprite::spriteSceneWithFile("spr/GameSelectUser.zqspr", scene.c_str())) {
        choice->playAnimation();
        // The sprite carries no tag, so nothing here can remove it later; it has to remove itself
        // once its animation has run.
        choice->runAction(hudlink::removeAfter(choice->aniGetLength()));
        hud->addChild(choice);
    }
}

void CUIHud::RemoveSelectArrow() {
    if (CCZqPopupX* hud = getHudPopup()) hud->removeChildByTag(kSelectArrowTag, true);
}

void CUIHud::showNextTurnForDualControl() {
    CCZqPopupX* hud = getHudPopup();
    // The mark is a child of this object, not of the popup, so the tag is checked here; a second
    // call while it is up adds nothing.
    if (!hud || getChildByTag(TAG_HUD_DUAL_CONTROL_NEXT_TURN_EFFECT)) return;
    ZqString scene;
    scene.Format("hud_next_turn_%d", m_Position + 1);
    CCZqSprite* mark = CCZqSprite::spriteSceneWithFile(kHudFile, scene.c_str());
    if (!mark) return;
    engine::Vec2 at = hud->getPosition();
    // After the first move with the scaled HUD, the mark is shifted by twice the back's
    // displacement: home (10,10) and scaled (15,12) add (10,4).
    if (m_FirstMoveDone && hudlink::hudScale()) at += (m_BackScaledPos - m_BackHomePos) * 2;
    mark->setPosition(at);
    mark->aniSetPlayLoop(true);
    mark->playAnimation();
    addChild(mark, 5, TAG_HUD_DUAL_CONTROL_NEXT_TURN_EFFECT);
}

void CUIHud::removeNextTurnForDualControl() { removeChildByTag(TAG_HUD_DUAL_CONTROL_NEXT_TURN_EFFECT, true); }

// Centre of the face, taken through world space into the board node's own coordinates. Without a
// board node the world point comes back, and without a face the zero vector.
engine::Vec2 CUIHud::getThrowDiceStartPosition() {
    engine::Node* face = find(getHudPopup(), "<_layer>face");
    if (!face) return engine::Vec2();
    const engine::Size size = face->getContentSize();
    engine::Vec2 world = face->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    engine::Node* boardNode = hudlink::boardNode();
    return boardNode ? boardNode->convertToNodeSpace(world) : world;
}

void CUIHud::SetObjectScaleByHud(engine::Node* node) {
    engine::Node* back = find(getHudPopup(), "<btn>back");
    if (node && back) node->setScale(back->getScale());
}

// Walks the whole subtree, node included, because buttons may sit below plain nodes. Enabling
// switches on every menu item found, even one that was disabled for another reason.
void CUIHud::setRecursiveBtnEnable(engine::Node* node, bool enabled) {
    if (!node) return;
    if (auto* item = dynamic_cast<engine::MenuItem*>(node)) item->setEnabled(enabled);
    for (engine::Node* child : node->getChildren()) setRecursiveBtnEnable(child, enabled);
}
