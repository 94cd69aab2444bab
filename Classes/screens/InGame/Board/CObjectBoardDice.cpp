// The board's dice: the button sets and their power gauge, the press that sends the throw's
// power, the two rolling dice that show the server's result, the number and the
// acknowledgement, and the square lists of movement previews.
#include <cmath>
#include <cstdlib>
#include <string>

#include "CObjectBoard.h"
#include "screens/InGame/CObjectBlock.h"
#include "screens/InGame/CSceneGame.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Framework/CInGameSceneLink.h"
#include "screens/InGame/CObjectPlayer.h"
#include "screens/InGame/CUIHud.h"
#include "screens/InGame/MapProcess/cMapBase.h"
#include "screens/InGame/Maps/Adventure/cAdventureMap.h"
#include "screens/InGame/Maps/Conquest/cDominianMap.h"
#include "screens/InGame/cInGameHelper.h"
#include "ui/CCZqMenu.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqSpriteAction.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/cPlayer.h"
#include "model/Data/InterfaceTableRecords.h"
#include "model/Data/cDataFileManager.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

namespace {

// The menu's origin works out at (650, 272.5); the odd and even offsets below are relative to it.
constexpr float kMenuX = 1280 * 0.5f + 10;
constexpr float kMenuY = 825 * 0.5f - 140;
constexpr float kOddX = -132;
constexpr float kOddY = 62;
constexpr float kConquestOddY = 102;
const engine::Vec2 kNumberAt(105, 825);

// The tutorial's two controls over the choice buttons (odd needs the first up and the second
// down, even the reverse; the dice need both up).
constexpr int kScriptCtrlFirst = 300;
constexpr int kScriptCtrlSecond = 302;

// The piece of a player record (its client slot), or null.
CObjectPlayer* controlledPiece(const cPlayer* player) {
    // Null when there is no match data or no player, so callers test the piece before asking it
    // for its marionette state.
    CInGameData* data = CInGameData::instanceIfAny();
    return data && player ? data->getObjectPlayer(player->GetClientSlot()) : nullptr;
}

// The match's map process: the scene's own answer, else the child where the match scene keeps it.
cMapBase* mapProcess() {
    CInGameData* data = CInGameData::instanceIfAny();
    CInGameSceneLink* link = data ? data->getSceneGame() : nullptr;
    if (!link) return nullptr;
    if (cMapBase* map = link->getMapProcess()) return map;
    // The link and the state machine are separate bases here, so the cast is checked at run time
    // and a scene of another kind gives null.
    auto* scene = dynamic_cast<CStateMachine*>(link);
    return scene ? dynamic_cast<cMapBase*>(scene->getChildWithZorderTag(CSceneGame::ZORDER_BOARD,
                                                                        CSceneGame::tagSCENE_MAP_PROCESS))
                 : nullptr;
}

// Sets the node and all its descendants at once, without an action; diceMenu uses it so that a new
// set starts fully transparent, pictures included.
void setMenuOpacity(engine::Node* node, uint8_t opacity) {
    if (!node) return;
    node->setOpacity(opacity);
    for (engine::Node* child : node->getChildren()) setMenuOpacity(child, opacity);
}

// The whole set fades: the buttons' pictures keep opacities of their own, which a fade of the
// menu alone leaves drawn.
void fadeMenu(engine::Node* menu, float seconds, uint8_t to) {
    if (!menu) return;
    // Stopping the earlier fade first keeps a quick show and hide from pulling the opacity in two
    // directions.
    menu->stopAllActions();
    menu->runAction(CCZqRecurseFadeTo::actionWithDuration(seconds, to, false, false));
}

// Has to be called again after a button's scenes are replaced, as the show methods do, because the
// looping is set on the picture and not on the button.
void loopNormalImage(CCZqMenuItemSprite* button) {
    if (CCZqSprite* normal = button ? button->getNormalSprite() : nullptr) normal->aniSetPlayLoop(true);
}

// One sprite button of three multi-scenes of a file, its normal image looping.
CCZqMenuItemSprite* diceButton(const char* file, const char* normal, const char* selected, const char* disabled,
                               CObjectBoard* board, void (CObjectBoard::*fn)(engine::Ref*)) {
    CCZqMenuItemSprite* b = CCZqMenuItemSprite::itemWithMultiSceneOfFile(file, normal, selected, disabled, board, fn);
    // A missing scene is logged and gives a null button; diceMenu leaves it out and the show, hide
    // and press methods test for it.
    if (!b) {
        engine::logError("CObjectBoard: no dice button \"%s\" in %s", normal, file);
        return nullptr;
    }
    loopNormalImage(b);
    return b;
}

// Roll, odd and even buttons of one set: the roll scenes carry the set's suffix.
using Press = void (CObjectBoard::*)(engine::Ref*);
void diceButtonSet(const char* file, const std::string& rollSuffix, CObjectBoard* board, Press onRoll, Press onOdd,
                   Press onEven, CCZqMenuItemSprite** roll, CCZqMenuItemSprite** odd, CCZqMenuItemSprite** even) {
    *roll = diceButton(file, ("Roll" + rollSuffix).c_str(), ("Roll_s" + rollSuffix).c_str(),
                       ("Roll_d" + rollSuffix).c_str(), board, onRoll);
    *odd = diceButton(file, "Odd", "Odd_s", "Odd_d", board, onOdd);
    *even = diceButton(file, "Even", "Even_s", "Even_d", board, onEven);
}

// The roll button at the menu's origin, odd and even beside it (only the roll button enabled
// when rollEnabled), the menu transparent and placed; null without a menu.
CCZqMenu* diceMenu(engine::Node* parent, CCZqMenuItemSprite* roll, CCZqMenuItemSprite* odd, CCZqMenuItemSprite* even,
                   float oddY, bool rollEnabled) {
    CCZqMenu* menu = CCZqMenu::create();
    if (!menu) return nullptr;
    // Odd sits 132 left of the roll button and even 132 right of it, both raised by oddY.
    const engine::Vec2 at[3] = {{0, 0}, {kOddX, oddY}, {-kOddX, oddY}};
    CCZqMenuItemSprite* items[3] = {roll, odd, even};
    for (int i = 0; i < 3; ++i) {
        if (!items[i]) continue;
        items[i]->setPosition(at[i]);
        // Odd and even start disabled in every set. The roll button follows rollEnabled, which is
        // true just for the ordinary set.
        items[i]->setEnabled(i == 0 && rollEnabled);
        menu->addChild(items[i]);
    }
    setMenuOpacity(menu, 0);
    menu->setPosition(engine::Vec2(kMenuX, kMenuY));
    parent->addChild(menu);
    return menu;
}

}  // namespace

// Turns the gauge's progress into a power that rises to the middle and falls again: 0.25 gives 50,
// 0.5 gives 100 and 0.75 gives 50. A full 1.0 wraps to 0 through the remainder, and the floor of 1
// then applies, so a ratio from 0 to 1 gives a power from 1 to 100.
int CObjectBoard::DicePowerOfProgress(float progress) {
    int a = static_cast<int>(progress * 100.0f) % 100;
    int power = a > 50 ? 2 * (100 - a) : 2 * a;
    return power < 1 ? 1 : power;
}

// Returns 0 when there is no gauge, a value DicePowerOfProgress does not give for a ratio from 0
// to 1. A hidden gauge counts as progress 0 and so gives power 1.
int CObjectBoard::readGaugePower(CCZqSprite* gauge) const {
    if (!gauge) return 0;
    // The animation stops before the ratio is read, so the power matches the picture the player
    // stopped on.
    gauge->stopAnimation();
    float ratio = gauge->isVisible() ? gauge->aniGetProgressRatio() : 0.0f;
    return DicePowerOfProgress(ratio);
}

// ---- button sets ----

void CObjectBoard::initDiceButtons() {
    // The map kind must be known before this runs, since it decides which extra sets and gauges
    // exist: kind 5 adds the boss set and kind 6 the base attack set.
    createDiceBtn();
    createDiceGauges();
    if (m_mapKind == 5) createBossDiceBtn();
    if (m_mapKind == 6) createBaseAttackDiceBtn();
}

void CObjectBoard::createDiceBtn() {
    const float oddY = m_mapKind == 6 ? kConquestOddY : kOddY;
    diceButtonSet(kDiceBtnSprFile, "", this, &CObjectBoard::pressDiceButton, &CObjectBoard::pressOddButton,
                  &CObjectBoard::pressEvenButton, &m_pDiceBtn, &m_pOddBtn, &m_pEvenBtn);
    CCZqMenu* menu = diceMenu(this, m_pDiceBtn, m_pOddBtn, m_pEvenBtn, oddY, true);
    if (!menu) return;
    m_pDiceMenu = menu;
    // No odd or even choice carries over into a fresh set.
    m_oddEven.clear();
}

void CObjectBoard::createBossDiceBtn() {
    diceButtonSet(kBossDiceBtnSprFile, "_Adventure", this, &CObjectBoard::pressBossDiceButton,
                  &CObjectBoard::pressBossOddButton, &CObjectBoard::pressBossEvenButton, &m_pBossDiceBtn,
                  &m_pBossOddBtn, &m_pBossEvenBtn);
    // The boss roll button starts disabled and diceBossShowButtons enables it. That state matters
    // beyond input: updateDiceGauge reads it to decide which gauge is current.
    CCZqMenu* menu = diceMenu(this, m_pBossDiceBtn, m_pBossOddBtn, m_pBossEvenBtn, kOddY, false);
    if (!menu) return;
    m_pBossDiceMenu = menu;
    m_bossOddEven.clear();
}

void CObjectBoard::createBaseAttackDiceBtn() {
    diceButtonSet(kBaseDiceBtnSprFile, "_Conquer", this, &CObjectBoard::pressBaseAttackDiceButton,
                  &CObjectBoard::pressBaseAttackOddButton, &CObjectBoard::pressBaseAttackEvenButton, &m_pBaseDiceBtn,
                  &m_pBaseOddBtn, &m_pBaseEvenBtn);
    // As with the boss set, a disabled roll button here keeps updateDiceGauge on the ordinary
    // gauge.
    CCZqMenu* menu = diceMenu(this, m_pBaseDiceBtn, m_pBaseOddBtn, m_pBaseEvenBtn, kConquestOddY, false);
    if (!menu) return;
    m_pBaseDiceMenu = menu;
    m_baseOddEven.clear();
}

void CObjectBoard::createDiceGauges() {
    auto gauge = [this](const char* scene, int z) -> CCZqSprite* {
        CCZqSprite* g = CCZqSprite::spriteSceneWithFile(kGaugeSprFile, scene);
        if (!g) return nullptr;
        // The speed grows with the scene's length: a length of 2.4 gives a speed of 2.
        float speed = g->aniGetLength() / 1.2f;
        m_fGaugeSpeed = speed;
        g->aniSetSpeed(speed);
        g->aniSetPlayLoop(true);
        // Gauges wait hidden; updateGaugeFor shows one while its button is held, and it reads the
        // visibility as part of its state.
        g->setVisible(false);
        addChild(g, z);
        return g;
    };
    m_pDiceGauge = gauge("Gage", ZORDER_GAUGE);
    m_pLuckyItemGauge = gauge("Game_LuckyItem_Boardeffect", ZORDER_GAUGE);
    if (m_mapKind == 5) m_pBossDiceGauge = gauge("Gage_Adventure", ZORDER_BOSS_GAUGE);
    if (m_mapKind == 6) m_pBaseDiceGauge = gauge("Gage_Adventure", ZORDER_BASE_GAUGE);
}

// ---- showing and hiding ----

void CObjectBoard::diceShowButtons(int serverSlot) {
    cPlayer* player = cInGameHelper::sharedClass()->GetControlledPlayerInfoByServerPnum(serverSlot);
    if (!player || !m_pDiceBtn || !m_pOddBtn || !m_pEvenBtn) return;
    // Clears what the last turn left, both the choice and the count badges on the two buttons,
    // before this turn's state is applied.
    m_oddEven.clear();
    m_pOddBtn->removeChildByTag(tagDICE_COUNT_BADGE);
    m_pEvenBtn->removeChildByTag(tagDICE_COUNT_BADGE);
    // The buttons are not disabled here when no uses remain; that was done when the set was built
    // or last hidden.
    if (player->GetOddEvenRemain() > 0) setEnableOddEvenButton(true);
    setEnableOddEvenBuySprite(m_pOddBtn, m_pEvenBtn, &CObjectBoard::pressOddButton, &CObjectBoard::pressEvenButton,
                              kDiceBtnSprFile);
    m_pDiceBtn->setEnabled(true);
    // A player with at least one booster gets the booster pictures. The plain pictures are set
    // explicitly otherwise, since the button may still wear the booster ones from an earlier turn.
    if (player->GetDiceBoosterCount() >= 1)
        m_pDiceBtn->setMultiSceneOfFile(kDiceBtnSprFile, "booster_roll", "booster_roll_s", "booster_roll_d");
    else
        m_pDiceBtn->setMultiSceneOfFile(kDiceBtnSprFile, "Roll", "Roll_s", "Roll_d");
    m_pDiceBtn->setTarget(this, &CObjectBoard::pressDiceButton);
    // The picture was just replaced, so its looping has to be set again.
    loopNormalImage(m_pDiceBtn);
    m_pDiceMenu->setColor(engine::Color3B(255, 255, 255));
    fadeMenu(m_pDiceMenu, 0.4f, 255);
}

void CObjectBoard::diceHideButtons() {
    if (!m_pDiceBtn || !m_pOddBtn || !m_pEvenBtn) return;
    // Releasing the button matters for the gauge too: updateGaugeFor hides a gauge it has shown
    // once its button is no longer selected.
    m_pDiceBtn->unselected();
    m_pDiceBtn->setEnabled(false);
    m_pEvenBtn->setMultiSceneOfFile(kDiceBtnSprFile, "Even", "Even_s", nullptr);
    m_pEvenBtn->setEnabled(false);
    m_pOddBtn->setMultiSceneOfFile(kDiceBtnSprFile, "Odd", "Odd_s", nullptr);
    m_pOddBtn->setEnabled(false);
    // Keeps the record of each button's skin in step with the pictures just set.
    m_oddEvenSkin[m_pEvenBtn] = "Even";
    m_oddEvenSkin[m_pOddBtn] = "Odd";
    fadeMenu(m_pDiceMenu, 0.2f, 0);
    // Turns off the odd and even marks on the squares along with the buttons, so no preview
    // outlasts the choice.
    if (CInGameData* data = CInGameData::instanceIfAny())
        for (CObjectBlock* block : data->getObjectBlocks())
            if (block) block->BLOCK_EFFECT_ODD_EVEN(0, this, false);
    if (CStateMachine* scene = stageScene()) scene->removeChildWithZorderTag(LAYER_DECISION, 48);
}

// Shows the boss set for a controlled player. Enabling the roll button also makes updateDiceGauge
// pick the boss gauge, unless the lucky gauge is in use.
void CObjectBoard::diceBossShowButtons(int serverSlot) {
    cPlayer* player = cInGameHelper::sharedClass()->GetControlledPlayerInfoByServerPnum(serverSlot);
    if (!player || !m_pBossDiceBtn) return;
    m_bossOddEven.clear();
    m_pBossDiceBtn->setEnabled(true);
    m_pBossDiceBtn->setMultiSceneOfFile(kBossDiceBtnSprFile, "Roll_Adventure", "Roll_s_Adventure", "Roll_d_Adventure");
    loopNormalImage(m_pBossDiceBtn);
    fadeMenu(m_pBossDiceMenu, 0.4f, 255);
}

void CObjectBoard::diceBossHideButtons() {
    if (!m_pBossDiceBtn) return;
    m_pBossDiceBtn->unselected();
    // Disabling the roll button sends updateDiceGauge back to the ordinary gauge, and it then
    // hides a boss gauge that is still showing.
    m_pBossDiceBtn->setEnabled(false);
    if (m_pBossOddBtn) m_pBossOddBtn->setEnabled(false);
    if (m_pBossEvenBtn) m_pBossEvenBtn->setEnabled(false);
    fadeMenu(m_pBossDiceMenu, 0.2f, 0);
}

void CObjectBoard::setEnableOddEvenButton(bool on) {
    if (!m_pOddBtn || !m_pEvenBtn) return;
    m_pOddBtn->setEnabled(on);
    m_pEvenBtn->setEnabled(on);
}

void CObjectBoard::setVisibleOddEventButton(bool on) {
    if (!m_pOddBtn || !m_pEvenBtn) return;
    m_pOddBtn->setVisible(on);
    m_pEvenBtn->setVisible(on);
}

// ---- the gauge ----

void CObjectBoard::hideGauge(CCZqSprite* gauge) {
    gauge->stopAllActions();
    gauge->stopAnimation();
    stopDiceGauge();
    gauge->runAction(engine::Sequence::create(engine::FadeTo::create(0.2f, 0), engine::Hide::create(), nullptr));
}

// Shows the gauge when its button is pressed and hides it on release. The flag records that the
// gauge was opened here and is cleared before hiding; without that, each further call during the
// fade would find the gauge visible and start the fade over.
void CObjectBoard::updateGaugeFor(CCZqMenuItemSprite* button, CCZqSprite* gauge, bool* shown) {
    if (!button || !gauge) return;
    if (button->isSelected() && !gauge->isVisible()) {
        *shown = true;
        gauge->stopAllActions();
        // hideGauge leaves the opacity at 0, so it has to be restored along with the visibility.
        gauge->setOpacity(255);
        gauge->setVisible(true);
        gauge->playAnimation();
        playingDiceGauge();
    } else if (!button->isSelected() && gauge->isVisible() && *shown) {
        *shown = false;
        hideGauge(gauge);
    }
}

// Chooses the current gauge from the map kind, the lucky item and the enabled roll button, then
// lets updateGaugeFor open or close it. The lucky gauge comes first in each case. The press
// methods read m_pCurDiceGauge later, so the choice has to be up to date when a button is
// released.
void CObjectBoard::updateDiceGauge() {
    if (m_mapKind == 5 && m_pBossDiceBtn) {
        if (m_bUseLuckyGauge) {
            m_pCurDiceGauge = m_pLuckyItemGauge;
        } else if (m_pBossDiceBtn->isEnabled()) {
            m_pCurDiceGauge = m_pBossDiceGauge;
        } else {
            m_pCurDiceGauge = m_pDiceGauge;
            // The boss turn is over but its gauge was left open. It is closed here because
            // updateGaugeFor below looks after the current gauge alone.
            if (m_bBossGaugeShown && m_pBossDiceGauge) {
                m_bBossGaugeShown = false;
                hideGauge(m_pBossDiceGauge);
            }
        }
        // The lucky gauge is driven by the ordinary roll button and shares its flag, so everything
        // but the boss gauge takes that pair.
        bool boss = m_pCurDiceGauge == m_pBossDiceGauge;
        updateGaugeFor(boss ? m_pBossDiceBtn : m_pDiceBtn, m_pCurDiceGauge, boss ? &m_bBossGaugeShown : &m_bDiceGaugeShown);
        return;
    }
    if (m_mapKind == 6 && m_pBaseDiceBtn) {
        if (m_bUseLuckyGauge)
            m_pCurDiceGauge = m_pLuckyItemGauge;
        else if (m_pBaseDiceBtn->isEnabled())
            m_pCurDiceGauge = m_pBaseDiceGauge;
        else
            m_pCurDiceGauge = m_pDiceGauge;
        bool base = m_pCurDiceGauge == m_pBaseDiceGauge;
        bool* shown = base ? &m_bBaseGaugeShown : &m_bDiceGaugeShown;
        // Remembered so that the script is stopped on the change from hidden to shown and not on
        // every call while the button is held.
        const bool wasShown = *shown;
        updateGaugeFor(base ? m_pBaseDiceBtn : m_pDiceBtn, m_pCurDiceGauge, shown);
        // The conquest tutorial waits for the gauge: its step ends when the gauge starts.
        if (!wasShown && *shown && g_pScriptSystem && g_pScriptSystem->IsScriptLayer()) g_pScriptSystem->StopProcess();
        return;
    }
    m_pCurDiceGauge = m_bUseLuckyGauge ? m_pLuckyItemGauge : m_pDiceGauge;
    updateGaugeFor(m_pDiceBtn, m_pCurDiceGauge, &m_bDiceGaugeShown);
}

void CObjectBoard::InvisibleCurDiceGauge() {
    // A gauge that is already hidden is left alone, so no fade starts on it.
    if (m_pCurDiceGauge && m_pCurDiceGauge->isVisible()) hideGauge(m_pCurDiceGauge);
    if (m_mapKind == 5)
        m_bBossGaugeShown = false;
    else if (m_mapKind == 6)
        m_bBaseGaugeShown = false;
    else
        m_bDiceGaugeShown = false;
}

// ---- the press ----

void CObjectBoard::pressDiceButton(engine::Ref*) {
    // Once the tutorial script has handed the dice over, they go only after it opened both choices.
    if (g_pScriptSystem && g_pScriptSystem->IsScriptLayer() && g_pScriptSystem->getOddEvenStep() &&
        (g_pScriptSystem->GetCtrl(kScriptCtrlFirst) != 1 || g_pScriptSystem->GetCtrl(kScriptCtrlSecond) != 1))
        return;
    // All three buttons go off before anything is sent, so a second tap cannot send another throw.
    if (m_pDiceBtn) m_pDiceBtn->setEnabled(false);
    if (m_pEvenBtn) m_pEvenBtn->setEnabled(false);
    if (m_pOddBtn) m_pOddBtn->setEnabled(false);
    // Read before InvisibleCurDiceGauge below, since a hidden gauge would give the lowest power.
    const int power = readGaugePower(m_pCurDiceGauge);
    cMapBase* map = mapProcess();
    cPlayer* player = cInGameHelper::sharedClass()->GetMyControlPlayerInfoByNowTurn();
    if (map && player) {
        CObjectPlayer* piece = controlledPiece(player);
        // A marionette piece takes precedence over the lucky item mode, and the ordinary throw is
        // what remains. diceThrowDone tests in the same order, so the request and its completion
        // belong to the same kind of throw.
        if (piece && piece->getMarionette())
            map->NET_MARIONETTE_DICE_THROW(0, this, power, m_oddEven.choice);
        else if (map->getDiceButtonMode() == 2)
            map->NET_LUCKY_ITEM_DICE_DONE_THROW(0, this, power, m_oddEven.choice);
        else
            map->NET_DONE_THROW(0, this, power, m_oddEven.choice);
    }
    InvisibleCurDiceGauge();
}

void CObjectBoard::pressBossDiceButton(engine::Ref*) {
    if (m_pBossDiceBtn) m_pBossDiceBtn->setEnabled(false);
    if (m_pBossEvenBtn) m_pBossEvenBtn->setEnabled(false);
    if (m_pBossOddBtn) m_pBossOddBtn->setEnabled(false);
    // Reads the boss gauge directly instead of the current one. Hiding it is left to
    // updateDiceGauge, which reacts to the roll button disabled above.
    const int power = readGaugePower(m_pBossDiceGauge);
    // On a map of another kind the cast gives null and nothing is sent.
    if (auto* adventure = dynamic_cast<cAdventureMap*>(mapProcess()))
        adventure->NET_ATTACK_BOSS(0, this, power, m_bossOddEven.choice);
}

void CObjectBoard::pressBaseAttackDiceButton(engine::Ref*) {
    cPlayer* player = cInGameHelper::sharedClass()->GetMyControlPlayerInfoByNowTurn();
    // Player and map are tested before the buttons are disabled, so a press that cannot be sent
    // leaves them usable.
    if (!player) return;
    cMapBase* map = mapProcess();
    if (!map) return;
    if (m_pBaseDiceBtn) m_pBaseDiceBtn->setEnabled(false);
    if (m_pBaseEvenBtn) m_pBaseEvenBtn->setEnabled(false);
    if (m_pBaseOddBtn) m_pBaseOddBtn->setEnabled(false);
    const int power = readGaugePower(m_pCurDiceGauge);
    if (auto* conquest = dynamic_cast<cDominianMap*>(map))
        conquest->SEND_ATTACT_BASECAMP(0, this, player->GetPlayerNum(), power, m_baseOddEven.choice);
    InvisibleCurDiceGauge();
}

// ---- the throw ----

void CObjectBoard::diceThrow(int first, int second, int clientSlot, bool cardLook) {
    // The results are stored before throwDice runs, because it may call the end step at once and
    // that step reads them from the members.
    m_nFirstDice = first;
    m_nSecondDice = second;
    m_bCardDice = cardLook;
    throwDice(clientSlot, &CObjectBoard::throwDiceEnd);
    if (m_pDiceBtn) m_pDiceBtn->unselected();
}

void CObjectBoard::diceBossThrow(int first, int second, int clientSlot, bool weakPointHit, bool cardLook) {
    m_nFirstDice = first;
    m_nSecondDice = second;
    // Kept for throwBossDiceEnd, which adds the hit picture when it is set.
    m_bBossWeakPointHit = weakPointHit;
    m_bCardDice = cardLook;
    throwDice(clientSlot, &CObjectBoard::throwBossDiceEnd);
    if (m_pBossDiceBtn) m_pBossDiceBtn->unselected();
}

void CObjectBoard::diceBaseThrow(int first, int second, int clientSlot, bool cardLook) {
    m_nFirstDice = first;
    m_nSecondDice = second;
    m_bCardDice = cardLook;
    // Shares the whole animation with the other throws; the end step is what differs.
    throwDice(clientSlot, &CObjectBoard::throwBaseAttackDiceEnd);
    if (m_pBaseDiceBtn) m_pBaseDiceBtn->unselected();
}

// Rolls two dice to the stored results and calls the end step once they have come to rest. When
// the player or a die is missing it calls that step at once, so the acknowledgement still goes out
// and the match does not wait for an animation that cannot play.
void CObjectBoard::throwDice(int clientSlot, DiceEndStep onEnd) {
    if (!onEnd) onEnd = &CObjectBoard::throwDiceEnd;
    cPlayer* player = cInGameHelper::sharedClass()->GetPlayerInfo(clientSlot);
    if (!player) {
        (this->*onEnd)(this);
        return;
    }
    const stCHARINFO* card = player->getCardOwnedItemInfo();
    const int item = card->EquipDiceItemInfoUID;
    const int g = card->EquipDiceEnchantNum;
    const int t = card->EquipDiceMaxEnchantNum;
    // The dice fly from the thrower's HUD face; without a HUD they start at the corner.
    CUIHud* hud = getUIHud(clientSlot);
    const engine::Vec2 start = hud ? hud->getThrowDiceStartPosition() : engine::Vec2(0, 0);
    // Dice left from an earlier throw are removed first, so each tag refers to one die of the
    // current throw.
    removeChildByTag(tagDICE_FIRST);
    cDiceObject* first = cDiceObject::newDice(item, g, t);
    removeChildByTag(tagDICE_SECOND);
    cDiceObject* second = cDiceObject::newDice(item, g, t);
    if (!first || !second) {
        (this->*onEnd)(this);
        return;
    }
    // The remainder less 25 lies between -25 and 24, so the first die lands at x 615 to 664, and
    // at y 422.5 to 441.5.
    const float tx = 640.0f + static_cast<float>(lrand48() % 50 - 25);
    const float ty = 432.5f + static_cast<float>(lrand48() % 20 - 10);
    first->setPosition(start);
    first->setScale(1.0f);
    first->rollDice(engine::Vec2(tx, ty), 0, m_nFirstDice, nullptr, true);
    first->addDiceEffect();
    // The second target is spread around the first one and not around the centre, so the dice land
    // close together: x can run from 590 to 688.
    const float sx = tx + static_cast<float>(lrand48() % 50 - 25);
    const float sy = ty + static_cast<float>(lrand48() % 20 - 10);
    second->setPosition(start);
    second->setScale(1.0f);
    // The second die starts 0.15 later and is given the first one, so the first must already be
    // rolling towards its target.
    second->rollDice(engine::Vec2(sx, sy), 0.15f, m_nSecondDice, first, false);
    second->addDiceEffect();
    // The die resting lower on the screen is added last, so it is drawn over the other.
    const bool firstBehind = first->getFinalPosition().y >= second->getFinalPosition().y;
    // The tags follow the drawing order and not the order of the results. That does no harm
    // because removeDice takes both away together.
    addChild(firstBehind ? first : second, ZORDER_DICE, tagDICE_FIRST);
    addChild(firstBehind ? second : first, ZORDER_DICE, tagDICE_SECOND);
    // The wait runs on the second die, which starts later, so the number does not appear while it
    // is still jumping.
    second->runAction(engine::Sequence::create(engine::DelayTime::create(second->getJumpDuration() + kDiceNumberDelay),
                                               engine::CallFuncN::create(this, onEnd), nullptr));
    // The ambient effect belongs to dice whose enchant number equals the maximum. Zero for both
    // counts as equal too, and the lookup then decides whether there is anything to draw.
    if (g == t) drawAmbientDiceEffect(item);
}

void CObjectBoard::drawAmbientDiceEffect(int diceItem) {
    cDataFileManager* data = cDataFileManager::sharedClass();
    const DiceEffectInfo* info = data ? data->findDiceEffectInfo(diceItem) : nullptr;
    if (!info) return;
    // The scene name is a fixed-size array that may fill all its bytes, so strnlen keeps the copy
    // inside it when there is no terminator.
    std::string scene(info->ambientScene, strnlen(info->ambientScene, sizeof(info->ambientScene)));
    if (scene.empty()) return;
    CCZqSpriteACT* spr = CCZqSpriteACT::spriteSceneWithFile(kDiceAmbientSprFile, scene.c_str());
    if (!spr) return;
    addChild(spr, ZORDER_DICE_AMBIENT);
    spr->playAnimationVisible(true, false);
}

// Finds the scene by counting on from a base scene, so the scenes in the file must follow each
// other without gaps. A double counts by the value of one die and other throws by the sum: with
// the base at 10, a 2 and a 5 give 10 + 7 - 1 = 16, and two threes counted from a double base at
// 40 give 42. A missing sprite or base scene gives -1.
int CObjectBoard::DiceNumberScene(CCZqSprite* numbers, const char* doubleBase, const char* sumBase, int first,
                                  int second, bool cardLook) {
    if (!numbers) return -1;
    std::string base = first == second ? doubleBase : sumBase;
    if (cardLook) base += "_card";
    int at = numbers->getSceneNo(base.c_str());
    if (at < 0) return -1;
    return at + (first == second ? first : first + second) - 1;
}

void CObjectBoard::throwDiceEnd(engine::Node*) {
    removeChildByTag(tagDICE_NUMBER);
    CCZqSpriteACT* number = CCZqSpriteACT::spriteWithFile(kDiceNumSprFile);
    int scene = DiceNumberScene(number, "number_2_double", "number_1", m_nFirstDice, m_nSecondDice, m_bCardDice);
    // A null sprite already gave scene -1, and a scene that cannot be set leaves the number out.
    if (number && scene >= 0 && number->setScene(scene, true)) {
        number->setPosition(kNumberAt);
        addChild(number, ZORDER_DICE_NUMBER, tagDICE_NUMBER);
    }
    // Sent whether or not the number could be drawn, so a missing picture does not hold up the
    // turn.
    BOARD_DICE_THROW_DONE(kDiceDoneDelayMs, this);
}

void CObjectBoard::throwBossDiceEnd(engine::Node*) {
    removeChildByTag(tagDICE_NUMBER);
    // Named by the sum, with no separate look for doubles: 4 and 5 give "number_9", or
    // "number_9_card" for a card throw.
    std::string name = "number_" + std::to_string(m_nFirstDice + m_nSecondDice) + (m_bCardDice ? "_card" : "");
    if (CCZqSpriteACT* number = CCZqSpriteACT::spriteSceneWithFile(kDiceNumSprFile, name.c_str())) {
        number->setPosition(kNumberAt);
        addChild(number, ZORDER_DICE_NUMBER, tagDICE_NUMBER);
        number->playAnimation();
        if (m_bBossWeakPointHit) {
            if (CCZqSpriteACT* hit = CCZqSpriteACT::spriteSceneWithFile(kDiceNumSprFile, "adv_weak_attack_success")) {
                hit->setPosition(kNumberAt);
                // Has its own tag because it is removed separately, in diceBossThrowDone.
                addChild(hit, ZORDER_DICE_NUMBER, tagWEAK_POINT);
                hit->playAnimation();
            }
        }
    }
    BOARD_BOSS_DICE_THROW_DONE(kDiceDoneDelayMs, this);
}

void CObjectBoard::throwBaseAttackDiceEnd(engine::Node*) {
    removeChildByTag(tagDICE_NUMBER);
    // Same naming as in the boss throw, without a weak point picture.
    std::string name = "number_" + std::to_string(m_nFirstDice + m_nSecondDice) + (m_bCardDice ? "_card" : "");
    if (CCZqSpriteACT* number = CCZqSpriteACT::spriteSceneWithFile(kDiceNumSprFile, name.c_str())) {
        number->setPosition(kNumberAt);
        addChild(number, ZORDER_DICE_NUMBER, tagDICE_NUMBER);
        number->playAnimation();
    }
    BOARD_BASE_DICE_THROW_DONE(kDiceDoneDelayMs, this);
}

void CObjectBoard::showDiceEndNumber() {
    removeChildByTag(tagDICE_NUMBER);
    CCZqSpriteACT* end = CCZqSpriteACT::spriteWithFile(kDiceNumSprFile);
    if (!end) return;
    std::string base = m_bCardDice ? "end_1_card" : "end_1";
    int at = end->getSceneNo(base.c_str());
    // The end scenes count by the sum even for doubles: 2 and 5 give the sixth scene after the
    // base. The results must still be those of the throw being finished.
    if (at < 0 || !end->setScene(at + m_nFirstDice + m_nSecondDice - 1, false)) return;
    end->setPosition(kNumberAt);
    // Added without a tag, so the next throw's removal of tagDICE_NUMBER does not touch it.
    addChild(end, ZORDER_DICE_NUMBER);
    end->playAnimationVisible(true, false);
}

void CObjectBoard::removeDice() {
    removeChildByTag(tagDICE_FIRST);
    removeChildByTag(tagDICE_SECOND);
}

// Swaps the resting dice for the closing number and then, if the player whose turn it is is
// controlled here, tells the map process that the effect is over. The local clean-up does not
// depend on that player, so it also runs on other players' turns.
void CObjectBoard::diceThrowDone() {
    showDiceEndNumber();
    removeDice();
    if (cPlayer* player = cInGameHelper::sharedClass()->GetMyControlPlayerInfoByNowTurn()) {
        if (cMapBase* map = mapProcess()) {
            CObjectPlayer* piece = controlledPiece(player);
            if (piece && piece->getMarionette()) {
                // Cleared before the completion is sent, so the marionette state covers a single
                // throw.
                piece->setMarionette(false);
                if (CCZqSpriteACT* puppet = CCZqSpriteACT::spriteMultiSceneWithFile(kLuckyItemSprFile, "zombie_puppet")) {
                    const float length = puppet->aniGetLength();
                    puppet->playAnimationVisible(true, false);
                    // The fade outlasts the animation by half a second. The puppet hangs on the
                    // map process and not on the board, so it does not follow the board's camera.
                    puppet->runAction(engine::FadeOut::create(length + 0.5f));
                    map->addChild(puppet);
                }
                map->NET_DONE_THROW_MARIONETTE_DICE_EFFECT(0, this);
            } else if (map->getDiceButtonMode() == 2) {
                map->NET_DONE_THROW_LUCKY_ITEM_DICE_EFFECT(0, this);
            } else {
                map->NET_DONE_THROW_DICE_EFFECT(0, this);
            }
        }
    }
    // The choice lasts for one throw; the boss and base versions clear their own in the same way.
    m_oddEven.clear();
}

void CObjectBoard::diceBossThrowDone() {
    removeChildByTag(tagWEAK_POINT);
    showDiceEndNumber();
    removeDice();
    m_bossOddEven.clear();
}

void CObjectBoard::diceBaseThrowDone() {
    removeChildByTag(tagWEAK_POINT);
    showDiceEndNumber();
    removeDice();
    m_baseOddEven.clear();
}

void CObjectBoard::diceUseFunc(int kind, int serverSlot) {
    // Other kinds show nothing, and neither does a server slot that no controlled player holds.
    if (kind != 1 && kind != 2) return;
    if (!cInGameHelper::sharedClass()->GetControlledPlayerInfoByServerPnum(serverSlot)) return;
    CCZqSpriteACT* effect = CCZqSpriteACT::spriteMultiSceneWithFile(kDiceItemUseSprFile, "Effect_ItemUse");
    if (!effect) return;
    effect->aniMakeContentToPivot();
    addChild(effect);
    effect->playAnimationVisible();
    effect->timeToSayGoodbye(1.5f);
}

// ---- movable squares ----

void CObjectBoard::GetPlayerMovableBlockByDiceNum(std::vector<int>* out, bool keepSkipped, int start, int count,
                                                  bool backward) {
    if (!out) return;
    out->clear();
    CInGameData* data = CInGameData::instanceIfAny();
    if (!data) return;
    const std::vector<CObjectBlock*>& blocks = data->getObjectBlocks();
    const int n = static_cast<int>(blocks.size());
    // Matches the limit of 2 * n steps below, each of which adds at most one entry.
    out->reserve(2 * static_cast<size_t>(n));
    if (n == 0 || start < 0 || start >= n) return;
    int at = start, listed = 0;
    // A walk over only disabled squares would never list enough: it stops after one lap.
    for (int steps = 0; listed < count && steps < 2 * n; ++steps) {
        // Going backward from 0 is handled apart because -1 % n is negative in C++.
        at = backward ? (at == 0 ? n - 1 : at - 1) : (at + 1) % n;
        CObjectBlock* block = blocks[static_cast<size_t>(at)];
        // A null square ends the walk, and the caller gets what was listed up to there.
        if (!block) return;
        if (block->getStructInfo().bDisable != 0) {
            if (keepSkipped) out->push_back(-1);
            continue;
        }
        out->push_back(at);
        ++listed;
    }
}

// Both walks leave from the same start and neither lists it. The backward squares come first, each
// part nearest first: start 5 with 2 back and 3 forward gives 4, 3, 6, 7, 8 when no square is
// disabled.
void CObjectBoard::GetPlayerMovableBlockByRange(std::vector<int>* out, bool keepSkipped, int start, int backwardCount,
                                                int forwardCount) {
    if (!out) return;
    std::vector<int> back, forward;
    GetPlayerMovableBlockByDiceNum(&back, keepSkipped, start, backwardCount, true);
    GetPlayerMovableBlockByDiceNum(&forward, keepSkipped, start, forwardCount, false);
    *out = back;
    out->insert(out->end(), forward.begin(), forward.end());
}

// Like the walk by dice number, but it ends at a given square, which is included. The list is
// empty when the destination is the start or either index is out of range.
void CObjectBoard::GetPlayerMovableBlockByDestPos(std::vector<int>* out, bool keepSkipped, int start,
                                                  int destination, bool backward) {
    if (!out) return;
    out->clear();
    CInGameData* data = CInGameData::instanceIfAny();
    if (!data) return;
    const std::vector<CObjectBlock*>& blocks = data->getObjectBlocks();
    const int n = static_cast<int>(blocks.size());
    if (destination < 0 || destination >= n || start < 0 || start >= n || destination == start) return;
    int at = start;
    // Any other square is at most n - 1 steps away, so one lap is enough to reach it.
    for (int steps = 0; steps < n; ++steps) {
        at = backward ? (at == 0 ? n - 1 : at - 1) : (at + 1) % n;
        CObjectBlock* block = blocks[static_cast<size_t>(at)];
        if (!block) return;
        // The destination is listed even when it is disabled; without that exception the walk
        // would pass over its own end.
        if (block->getStructInfo().bDisable != 0 && at != destination) {
            if (keepSkipped) out->push_back(-1);
            continue;
        }
        out->push_back(at);
        if (at == destination) return;
    }
}

// Gives the squares reached by the odd or the even totals up to 12, for marking on the board. With
// doubleStep each total counts twice.
std::vector<int> CObjectBoard::oddEvenTargets(bool even, int start, bool backward, bool doubleStep) {
    std::vector<int> walk, marked;
    CInGameData* data = CInGameData::instanceIfAny();
    if (!data) return marked;
    const std::vector<CObjectBlock*>& blocks = data->getObjectBlocks();
    if (!backward && start >= 0 && start < static_cast<int>(blocks.size()) && blocks[static_cast<size_t>(start)]) {
        int gate = blocks[static_cast<size_t>(start)]->getStructInfo().iGateBlock;
        // The gate number counts from 1 with 0 for none, so gate 9 moves the start to index 8.
        // Backward walks ignore gates.
        if (gate != 0) start = gate - 1;
    }
    // Disabled squares are left out without a -1, so that a position in the walk equals the number
    // of steps less one.
    GetPlayerMovableBlockByDiceNum(&walk, false, start, doubleStep ? 24 : 12, backward);
    for (int t = 1; t <= 12; ++t) {
        if ((t % 2 == 0) != even) continue;
        // A total of 3 takes entry 2, the third square, and with doubleStep entry 5, the sixth.
        // The largest total needs entry 11 or 23, which is why the walk asks for 12 or 24 squares.
        size_t entry = static_cast<size_t>(doubleStep ? 2 * t - 1 : t - 1);
        // A walk cut short, as by a null square, marks the totals it can still reach.
        if (entry < walk.size()) marked.push_back(walk[entry]);
    }
    return marked;
}
