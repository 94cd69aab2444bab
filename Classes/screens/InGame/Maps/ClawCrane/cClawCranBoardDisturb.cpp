// The claw crane's disturb button: shown to the pulling player's opponents, pressed to shake
// the crane, and bought again when its count runs out.
#include "cClawCranBoard.h"
#include "ClawCraneBoardSupport.h"
#include "screens/InGame/MapProcess/MapFactory.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/CObjectBlock.h"
#include "screens/InGame/CObjectPlayer.h"
#include "screens/InGame/MapProcess/SkillMessageSupport.h"
#include "CCShakeLayerAction.h"
#include "CClawCraneMap.h"
#include "CClawCraneMapBlock.h"
#include "CClawCraneMapPlayer.h"
#include "CClawCraneMapUIHud.h"
#include "ClawCraneTel.h"
#include "screens/InGame/CCZqPopupX.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqNodeUtil.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqUILayerEx.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/Data/CRgnInfo.h"
#include "model/Data/PosType.h"
#include "model/Data/RgnRecords.h"
#include "model/Data/RondelItemManager.h"
#include "ui/Text/StringUtil.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionManager.h"
#include "engine/Director.h"

using namespace skillmsg;
using namespace craneboard;

// ---- the disturb button ----

void cClawCranBoard::setButtonImages(CCZqMenuItemSprite* button, const char* normal, const char* selected,
                                     const char* disabled) {
    // Names and images are paired by index, so both arrays must keep the order normal, selected,
    // disabled. An image that is missing or is not a CCZqSprite is skipped, and the normal one
    // alone gets true as its second argument.
    const char* names[3] = {normal, selected, disabled};
    engine::Node* images[3] = {button->getNormalImage(), button->getSelectedImage(), button->getDisabledImage()};
    for (int i = 0; i < 3; ++i)
        if (auto* image = dynamic_cast<CCZqSprite*>(images[i])) image->setMultiSceneWithName(names[i], i == 0);
}

// Writes the same number onto the three state images, so it stays readable whichever image the
// button shows. The layout "Roll_Num1" or "Roll_Num2" depends on withCount, while the label text
// is built once from the shown number.
void cClawCranBoard::setCountLayouts(CCZqMenuItemSprite* button, bool withCount, int shown) {
    const std::string file = CCZqSpriteACT::GetFileNameByMap(kCraneFile);
    std::string label = text("cr_s1348");
    STRINGUTIL::replace(label, "##count##", shown);
    for (engine::Node* image : {button->getNormalImage(), button->getSelectedImage(), button->getDisabledImage()}) {
        if (!image) continue;
        // The old label goes first; without this, repeated refreshes would stack numbers on top of
        // each other.
        image->removeChildByTag(kTagCountLayout);
        CCZqUILayerEx* count = CCZqUILayerEx::simpleUI(file.c_str(), withCount ? "Roll_Num1" : "Roll_Num2");
        if (!count) continue;
        count->setAnchorPoint(engine::Vec2(0, 0));
        if (CCZqFont* num = count->getControlAsCCZqFont("<text>num")) num->setText(label.c_str());
        image->addChild(count, 0, kTagCountLayout);
    }
}

// Showing works in two stages: the layout is hidden while an entrance effect plays, then
// endShowDisturbButtonAnimation dresses and reveals the button. A show request with no solvent
// player on this device falls through to the hiding branch below.
void cClawCranBoard::setShowDisturbButton(bool show) {
    if (!cGlobal::sharedClass()->getRgnInfo()) return;
    // The total over this device's players only picks which of the two entrance effects plays; the
    // number on the button is worked out again when the effect ends.
    int held = 0;
    bool present = false;
    for (cPlayer* player : CClawCraneMap::devicePlayers()) {
        if (!player || player->IsBankrupt()) continue;
        present = true;
        held += CClawCraneMap::usedBlockingCount(player);
    }
    CCZqMenuItemSprite* button = getDisturbButton();
    CCZqUILayerEx* layout = getDisturbLayout();
    if (show && present) {
        if (button) button->setEnabled(false);
        if (layout) layout->setVisible(false);
        CCZqSpriteACT* effect = craneSprite(held > 0 ? "Roll_Disturb_ef" : "Roll_Disturb_ef2");
        // Without the effect sprite there is nothing to wait for, so the closing stage is called
        // directly and the button still appears.
        if (!effect) return endShowDisturbButtonAnimation(nullptr);
        effect->aniSetPlayLoop(false);
        effect->playAnimation();
        effect->runAction(engine::Sequence::createWithTwoActions(
            engine::DelayTime::create(effect->aniGetLength()),
            engine::CallFuncN::create(this, &cClawCranBoard::endShowDisturbButtonAnimation)));
        addChild(effect, 1);
        return;
    }
    if (button) {
        button->unselected();
        button->setEnabled(false);
    }
    if (layout) layout->setVisible(false);
    // Device motion input ends together with the button, so it does not outlast the pull-out.
    CClawCraneMap::setDeviceAccelermeter(false);
}

// Reveals the button in its waiting look. It cannot be pressed to shake the crane yet;
// setEnableDisturbButton allows that once the crane sets off. Buying a count is already possible
// here when nobody on the device has one left.
void cClawCranBoard::endShowDisturbButtonAnimation(engine::Node* effect) {
    if (effect) effect->removeFromParent();
    CCZqMenuItemSprite* button = getDisturbButton();
    CClawCraneMap* map = CClawCraneMap::getMapProcess();
    CCZqUILayerEx* layout = getDisturbLayout();
    if (!button || !map || !cGlobal::sharedClass()->getRgnInfo() || !room() || !layout) return;
    // A check result of 0 means that a purchase is possible. The loop can only take buyable away:
    // one solvent player with a count left, or one who has already pressed, is enough.
    bool buyable = CClawCraneMap::craneOption(TYPE_LIMIT_ADD_BLOCKING_COUNT) >= 1 && map->checkPossibleBuyDisturbCountItem() == 0;
    bool hasCount = false;
    int held = 0;
    for (cPlayer* player : CClawCraneMap::devicePlayers()) {
        auto* piece = player ? dynamic_cast<CClawCraneMapPlayer*>(pieceOf(slotOfPlayer(player))) : nullptr;
        if (!piece) continue;
        const int count = CClawCraneMap::usedBlockingCount(player);
        if (!player->IsBankrupt() && count != 0) {
            held += count;
            hasCount = true;
            buyable = false;
        }
        if (piece->getDisturbPresses() >= 1) buyable = false;
    }
    // The handler from the last use is dropped before a new one is chosen, so a button with no
    // action does not keep an old one.
    layout->clearCommandTarget();
    if (hasCount) {
        // The disabled image is the lit one here, not the "_d" one, so the button looks ready
        // although it is switched off on the next line.
        setButtonImages(button, "Roll_Ani_Disturb", "Roll_Ani_Disturb_s", "Roll_Ani_Disturb");
        button->setEnabled(false);
    } else {
        setButtonImages(button, "Roll_Ani_Disturb_d", "Roll_Ani_Disturb_d", "Roll_Ani_Disturb_d");
        button->setEnabled(buyable);
        if (buyable) layout->setCommandTarget(this, &cClawCranBoard::onCommandPressBuyDisturbCountButton);
    }
    setCountLayouts(button, hasCount, held);
    // A countdown or empty mark may remain from an earlier turn, because hiding the layout does
    // not remove the button's children.
    button->removeChildByTag(kTagDisturbTimer);
    button->removeChildByTag(kTagEmpty);
    if (buyable)
        if (CCZqSpriteACT* empty = craneSprite("Roll_empty")) button->addChild(empty, 0, kTagEmpty);
    layout->setVisible(true);
    reorderChild(layout, 0);
}

// Puts the button in one of four states: press to shake, buy a count, explain why buying is not
// possible, or off. The enable argument is only a request, which the players' counts can refuse.
// The pressed flag lowers the shown number and adds a flash, and timer rebuilds the countdown.
void cClawCranBoard::setEnableDisturbButton(bool enable, bool pressed, bool timer) {
    CCZqMenuItemSprite* button = getDisturbButton();
    CClawCraneMap* map = CClawCraneMap::getMapProcess();
    CCZqUILayerEx* layout = getDisturbLayout();
    if (!button || !map || !cGlobal::sharedClass()->getRgnInfo() || !room() || !layout) return;
    const int perMax = CClawCraneMap::craneOption(TYPE_ONE_PULL_OUT_MAX_HAVE_BLOCKING_COUNT);
    bool buyable = CClawCraneMap::craneOption(TYPE_LIMIT_ADD_BLOCKING_COUNT) > 0;
    // These are tallies over the device's players. The button is judged for the whole device, so
    // one player who can still press is enough to keep it on.
    int held = 0, missing = 0, automatic = 0, players = 0;
    bool canPress = false;
    for (cPlayer* player : CClawCraneMap::devicePlayers()) {
        ++players;
        auto* piece = player ? dynamic_cast<CClawCraneMapPlayer*>(pieceOf(slotOfPlayer(player))) : nullptr;
        if (!player || !piece) {
            // A player without a piece counts as missing and as automatic, so that both tallies
            // can reach the number of players and switch the button off.
            ++missing;
            ++automatic;
            continue;
        }
        if (player->GetAutoPlay() == 2) ++automatic;
        if (player->IsBankrupt()) {
            ++missing;
            continue;
        }
        const int count = CClawCraneMap::usedBlockingCount(player);
        held += count;
        if (count > 0) {
            buyable = false;
            // A count alone is not enough: the player must also be below the limit of presses for
            // one pull-out. With a limit of 2, a player who pressed twice no longer enables the
            // button, even with counts left.
            if (piece->getDisturbPresses() < perMax) canPress = true;
        }
        if (piece->getDisturbPresses() >= 1) buyable = false;
    }
    // With no players on the device this compares 0 with 0, so an empty list also ends up switched
    // off.
    if (missing == players) buyable = enable = false;
    // At least one player must not be in auto play state 2. With two players of whom one is
    // automatic, 1 < 2 still lets the other press.
    enable = enable && canPress && automatic < players;
    layout->clearCommandTarget();
    if (enable) {
        setButtonImages(button, "Roll_Ani_Disturb", "Roll_Ani_Disturb_s", "Roll_Ani_Disturb_d");
        button->setEnabled(true);
        layout->setCommandTarget(this, &cClawCranBoard::onCommandPressDisturbButton);
        buyable = false;
    } else {
        setButtonImages(button, "Roll_Ani_Disturb_d", "Roll_Ani_Disturb_d", "Roll_Ani_Disturb_d");
        button->setEnabled(false);
        if (buyable) {
            // A purchase that is refused keeps the button enabled, but leads to the popup that
            // explains it. Clearing buyable also keeps the empty mark off the button.
            if (map->checkPossibleBuyDisturbCountItem() != 0) {
                button->setEnabled(true);
                layout->setCommandTarget(this, &cClawCranBoard::onCommandPressCantBuyDisturbCountButton);
                buyable = false;
            } else {
                button->setEnabled(true);
                layout->setCommandTarget(this, &cClawCranBoard::onCommandPressBuyDisturbCountButton);
            }
        }
    }
    button->unselected();
    // After a press the number is one less than the total read above, with a floor of 0: 3 shows
    // as 2, and 0 stays 0.
    setCountLayouts(button, enable, pressed ? std::max(held - 1, 0) : held);
    if (pressed)
        if (CCZqSpriteACT* flash = craneSprite("Roll_Num_Ani")) {
            flash->aniSetPlayLoop(false);
            flash->playAnimationVisible(true, false);
            button->addChild(flash);
        }
    button->removeChildByTag(kTagEmpty);
    if (buyable)
        if (CCZqSpriteACT* empty = craneSprite("Roll_empty")) button->addChild(empty, 0, kTagEmpty);
    // Callers that pass false leave a running countdown alone. updateDisturbCount relies on this
    // to change the number without restarting the clock.
    if (timer) {
        button->removeChildByTag(kTagDisturbTimer);
        if (enable) {
            const std::string file = CCZqSpriteACT::GetFileNameByMap(kCraneFile);
            if (CCZqUILayerEx* countdown = CCZqUILayerEx::simpleUI(file.c_str(), "Roll_Disturb_Timer")) {
                countdown->setAnchorPoint(engine::Vec2(0, 0));
                CClawCraneMap::addTimerUIInLayer(countdown->getControl("<layer>dTimer"), 1);
                button->addChild(countdown, 0, kTagDisturbTimer);
            }
        }
    }
    // This uses enable as narrowed above, so motion input is on only while a press would count and
    // stays off in the purchase states.
    CClawCraneMap::setDeviceAccelermeter(enable);
}

// Spends one press of the device's player with the most counts left. Players who are bankrupt,
// have no piece or have reached the press limit are passed over.
void cClawCranBoard::onCommandPressDisturbButton(engine::Node*, void*) {
    CClawCraneMap* map = CClawCraneMap::getMapProcess();
    if (!cGlobal::sharedClass()->getRgnInfo() || !room() || !map) return;
    const int perMax = CClawCraneMap::craneOption(TYPE_ONE_PULL_OUT_MAX_HAVE_BLOCKING_COUNT);
    std::vector<std::pair<cPlayer*, CClawCraneMapPlayer*>> best;
    int most = -1;
    for (cPlayer* player : CClawCraneMap::devicePlayers()) {
        auto* piece = player ? dynamic_cast<CClawCraneMapPlayer*>(pieceOf(slotOfPlayer(player))) : nullptr;
        if (!piece || player->IsBankrupt() || piece->getDisturbPresses() >= perMax) continue;
        const int count = CClawCraneMap::usedBlockingCount(player);
        // A higher count restarts the list and an equal one joins it. Counts 2, 3, 3 leave the two
        // players with 3, and one of them is drawn at random.
        if (count > most) {
            best = {{player, piece}};
            most = count;
        } else if (count == most) {
            best.push_back({player, piece});
        }
    }
    if (!best.empty()) {
        const auto& chosen = best[best.size() == 1 ? 0 : static_cast<size_t>(lrand48()) % best.size()];
        map->SEND_NET_PULL_OUT_BLOCKING(0, nullptr, chosen.first->GetPlayerNum());
        // The press is also recorded on the piece, and this has to happen before the refresh
        // below, which compares it with the limit and may switch the button off.
        chosen.second->setDisturbPresses(chosen.second->getDisturbPresses() + 1);
    }
    setEnableDisturbButton(true, true, true);
}

// Called with a client player number. The button is refreshed only for a player controlled here
// and only in step 5, while the crane travels; the HUD count is updated in any step.
void cClawCranBoard::updateDisturbCount(int slot) {
    CClawCraneMap* map = CClawCraneMap::getMapProcess();
    if (map && helper()->IsEnableControlByClientPnum(slot) && map->getCraneStep() == 5)
        setEnableDisturbButton(true, false, false);
    if (CClawCraneMapUIHud* hud = getMapHud(slot)) hud->updateRemainBlockingCount();
}

void cClawCranBoard::disableBuyDisturbButton(int slot) {
    if (CClawCraneMapUIHud* hud = getMapHud(slot)) hud->enableBuyDisturbCountButton(false);
}

void cClawCranBoard::onCommandPressBuyDisturbCountButton(engine::Node*, void*) {
    CStateMachine* stage = sceneNode();
    CClawCraneMap* map = CClawCraneMap::getMapProcess();
    // A popup that is already open stays as it is, so repeated presses do not stack a second one.
    if (!stage || !map || stage->getChildWithZorderTag(0x4000, CClawCraneBuyDisturbCountPopup::kTag)) return;
    // Checked again at the press, because the purchase may have become impossible since the button
    // was set up.
    if (map->checkPossibleBuyDisturbCountItem() != 0) return;
    CClawCraneBuyDisturbCountPopup* popup = CClawCraneBuyDisturbCountPopup::node();
    if (popup && popup->initClawCraneBuyDisturbCountPopup())
        stage->addChildWithZorderTag(popup, 0x4000, CClawCraneBuyDisturbCountPopup::kTag);
}

void cClawCranBoard::onCommandPressCantBuyDisturbCountButton(engine::Node*, void*) {
    CStateMachine* stage = sceneNode();
    if (!stage) return;
    // Here an open popup is replaced by a new one, unlike the purchase popup, which is left open.
    stage->removeChildWithZorderTag(0x4000, CClawCraneCantBuyDisturbCountPopup::kTag);
    CClawCraneCantBuyDisturbCountPopup* popup = CClawCraneCantBuyDisturbCountPopup::node();
    if (popup && popup->initClawCraneCantBuyDisturbCountPopup())
        stage->addChildWithZorderTag(popup, 0x4000, CClawCraneCantBuyDisturbCountPopup::kTag);
}
