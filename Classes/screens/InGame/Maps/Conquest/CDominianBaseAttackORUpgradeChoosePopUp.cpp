/*
 * Builds the camp popup for one player and turns its buttons into calls on the conquest map.
 * Initialisation picks the scene by kind, sets the action button and the cost by affordability,
 * and stores the server number that each later press resolves to a player. onCommand() handles
 * ordinary presses and passes the first two buttons to scriptedCommand() while the tutorial's
 * layer is up.
 */
#include "CDominianBaseAttackORUpgradeChoosePopUp.h"

#include <cstring>

#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Framework/CInGameSceneLink.h"
#include "DominianPopupBuild.h"
#include "cDominianMap.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/cInGameHelper.h"
#include "screens/Script/MapHooks/cScriptDominianMap.h"
#include "screens/Script/cScriptSystem.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "model/Account/cPlayer.h"
#include "model/cSoundManager.h"
#include "model/cUtil.h"
#include "ui/LayoutControls.h"

namespace {
constexpr int kSoundButton = 7;
constexpr int kScriptUpgradeButton = 101;
constexpr int kScriptAttackButton = 105;

bool scriptLayer() { return g_pScriptSystem && g_pScriptSystem->IsScriptLayer(); }

// Null when there is no game data or scene, or when the running map process is not the conquest
// map; both command handlers then leave the popup open.
cDominianMap* conquestMap() {
    CInGameData* data = CInGameData::instanceIfAny();
    CInGameSceneLink* link = data ? data->getSceneGame() : nullptr;
    return link ? dynamic_cast<cDominianMap*>(link->getMapProcess()) : nullptr;
}
}  // namespace

CDominianBaseAttackORUpgradeChoosePopUp* CDominianBaseAttackORUpgradeChoosePopUp::node() {
    return finishNode(new CDominianBaseAttackORUpgradeChoosePopUp);
}

CDominianBaseAttackORUpgradeChoosePopUp::~CDominianBaseAttackORUpgradeChoosePopUp() = default;

bool CDominianBaseAttackORUpgradeChoosePopUp::initDominianBaseAttackORUpgradeChoosePopUp(int kind, bool affordable,
                                                                                         long long cost,
                                                                                         int serverNumber) {
    const char* scene = kind == 0 ? "attackpop1" : kind == 1 ? "attackpop2" : "";
    if (!dominianpopup::build(this, kKind, dominianpopup::kNoticeFile, scene, true, false)) return false;
    m_serverNumber = serverNumber;
    setCommandTarget(this, &CDominianBaseAttackORUpgradeChoosePopUp::onCommand);
    // The scene for kind 0 has its action on button 2, the other on button 3; onCommand() treats
    // both as the upgrade choice, so the map gets the same call.
    if (CCZqMenuItemSprite* action = getControlAsCCZqMenuItemSprite(kind == 0 ? "<btn>btn2" : "<btn>btn3"))
        action->setEnabled(affordable);
    if (affordable) {
        if (CCZqFont* text = getControlAsCCZqFont("<_text>rondel"))
            text->setText(cUtil::NumToKorAccountMoney(cost, 4, false).c_str());
    } else {
        // Without enough money the cost is hidden along with its background scene, and the action
        // button stays visible but disabled.
        setSceneCtrlisVisible("<_scene>rondel", false);
        setSceneCtrlisVisible("<_text>rondel", false);
    }
    if (scriptLayer()) addTutorialHint(affordable);
    return true;
}

// The tutorial's hint: the button the script waits for wears the hint and takes no press.
void CDominianBaseAttackORUpgradeChoosePopUp::addTutorialHint(bool affordable) {
    CCZqMenuItemSprite* button = getControlAsCCZqMenuItemSprite(affordable ? "<btn>btn1" : "<btn>btn2");
    CCZqSpriteACT* hint =
        CCZqSpriteACT::spriteSceneWithFile("spr/m6/pop_notice.zqspr", affordable ? "tuto_btn1" : "tuto_btn2");
    // The button is changed only when the hint exists too, so a failed load leaves it usable.
    if (!button || !hint) return;
    hint->setVolatilize(true);
    hint->playAnimation();
    hint->setScale(0.8f);
    button->setNormalSprite(hint);
    button->setEnabled(false);
    if (!affordable) button->setDisabledImage(nullptr);
}

void CDominianBaseAttackORUpgradeChoosePopUp::onCommand(engine::Node*, void* name) {
    if (!name) return;
    // This comes before the sound and the ordinary handling, so that one press does not reach the
    // map twice. Button 3 and the close button take the ordinary path even under the tutorial.
    if (scriptLayer() && (uilayout::isCommand(name, "<btn>btn1") || uilayout::isCommand(name, "<btn>btn2"))) return scriptedCommand(name);
    if (cSoundManager* sound = cSoundManager::sharedClass()) sound->PlaySE(static_cast<SE>(kSoundButton), false);
    if (uilayout::isCommand(name, "<btn>closeBtn")) return closeUiPopUp();
    const bool attack = uilayout::isCommand(name, "<btn>btn1");
    const bool upgrade = uilayout::isCommand(name, "<btn>btn2") || uilayout::isCommand(name, "<btn>btn3");
    if (!attack && !upgrade) return;
    // The map expects the player number, not the server number kept here, so the player is looked
    // up at each press.
    cPlayer* player = cInGameHelper::sharedClass()->GetControlledPlayerInfoByServerPnum(m_serverNumber);
    cDominianMap* map = conquestMap();
    if (!player || !map) return;
    if (attack) map->BOARD_POP_SELECT_BASE_ATTACK_CHOOSE(0, map, player->GetPlayerNum());
    else map->BOARD_POP_SELECT_BASE_UPGRADE_CHOOSE(0, map, player->GetPlayerNum());
    closeUiPopUp();
}

namespace {
// The tutorial's upgrade effect, which the conquest script hook keeps on the scene, goes.
void removeUpgradeEffect() {
    cScriptDominianMap* hook = g_pScriptSystem ? g_pScriptSystem->getScriptDominian() : nullptr;
    CCZqSpriteACT* effect = hook ? hook->getUpgradeEffect() : nullptr;
    if (!effect) return;
    // The hook lets go of its pointer first, so it is not left pointing at a node that the removal
    // may destroy.
    hook->setUpgradeEffect(nullptr);
    effect->removeFromParentAndCleanup(true);
}
}  // namespace

// Under the tutorial's layer the two choices also tell the script which button was pressed.
void CDominianBaseAttackORUpgradeChoosePopUp::scriptedCommand(void* name) {
    cPlayer* player = cInGameHelper::sharedClass()->GetControlledPlayerInfoByServerPnum(m_serverNumber);
    cDominianMap* map = conquestMap();
    if (!player || !map) return;
    removeUpgradeEffect();
    if (uilayout::isCommand(name, "<btn>btn2")) {
        if (cSoundManager* sound = cSoundManager::sharedClass()) sound->PlaySE(static_cast<SE>(kSoundButton), false);
        map->BOARD_POP_SELECT_BASE_UPGRADE_CHOOSE(0, map, player->GetPlayerNum());
        if (CCZqMenuItemSprite* attack = getControlAsCCZqMenuItemSprite("<btn>btn1")) attack->setNormalImage(nullptr);
        closeUiPopUp();
        // The map call and the closing come before the report, so the script goes on with the
        // choice already made. After closeUiPopUp() no member is touched, and g_pScriptSystem
        // needs no test because onCommand() gets here only when scriptLayer() found it.
        g_pScriptSystem->setButtonClick(kScriptUpgradeButton, false);
        return;
    }
    // Only button 1 can reach this point, as onCommand() passes on just the two names.
    map->BOARD_POP_SELECT_BASE_ATTACK_CHOOSE(0, map, player->GetPlayerNum());
    closeUiPopUp();
    g_pScriptSystem->setButtonClick(kScriptAttackButton, false);
}
