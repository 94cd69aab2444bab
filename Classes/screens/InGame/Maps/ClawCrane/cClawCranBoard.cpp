/*
 * Runs the claw crane round on the board as a chain of BOARD_ steps. A step called with a delay of
 * 1 or more posts itself to the board as a telegram; OnMessage later calls the same step with
 * delay 0, and then it does its work. BOARD_CRANE_START lays out the goods,
 * BOARD_END_CRANE_OPEN_ANIMATION opens the choice, BOARD_CRANE_PICK_CHOICE_DOLL plays the catch
 * and BOARD_CRANE_MOVE_TO_CENTER carries the doll away. Steps share sprites through child tags
 * instead of pointers, so a step clears the tags it is about to reuse. The current stage is kept
 * on the map through setCraneStep.
 */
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

// kCenterPoint is where the loaded crane finishes its carry, and also the fallback start when no
// catching crane is on the board. The two camera points below are the targets of the zoom and the
// lift during the catch.
const engine::Vec2 cClawCranBoard::kCenterPoint(640, 260);
const engine::Vec2 cClawCranBoard::kCatchCameraPoint(640, 450);
const engine::Vec2 cClawCranBoard::kLiftCameraPoint(640, 680);
using namespace craneboard;

// The nothrow new gives null instead of throwing, which is why createBoard tests the result.
cClawCranBoard* cClawCranBoard::node() { return mapfactory::initialised(new (std::nothrow) cClawCranBoard()); }

CObjectBoard* cClawCranBoard::createBoard(int index) {
    cClawCranBoard* board = node();
    if (!board) return nullptr;
    if (!board->initBoard(index)) {
        engine::logError("cClawCranBoard: the board of map kind %d was not built", index);
        return nullptr;  // autoreleased: the pool frees it
    }
    return board;
}

cClawCranBoard::~cClawCranBoard() = default;

// These factory overrides supply the claw crane versions of the HUD, pieces, squares and city
// popup. The dynamic_casts further down rely on them: with another square type the levers would be
// skipped without any error.
CUIHud* cClawCranBoard::createUIHudByMap() { return CClawCraneMapUIHud::createUIHud(); }
CObjectPlayer* cClawCranBoard::createObjectPlayer(const _ITEM_INFO* item, int colour, int slot) {
    return CClawCraneMapPlayer::createPlayer(item, colour, slot);
}
CObjectBlock* cClawCranBoard::createObjectBlock(int mapKind, int index) {
    return CClawCraneMapBlock::createBlock(mapKind, index);
}
CCityInfoPopUp* cClawCranBoard::createCityInfoPopUp() { return CClawCraneCityInfoPopUp::node(); }
// Gives null when the slot's HUD is missing or of another type, so callers test the result before
// use.
CClawCraneMapUIHud* cClawCranBoard::getMapHud(int slot) const { return dynamic_cast<CClawCraneMapUIHud*>(getUIHud(slot)); }

CCZqUILayerEx* cClawCranBoard::getGoodsLayout() const { return dynamic_cast<CCZqUILayerEx*>(getChildByTag(kTagGoodsLayout)); }
CCZqUILayerEx* cClawCranBoard::getDisturbLayout() const {
    return dynamic_cast<CCZqUILayerEx*>(getChildByTag(kTagDisturbLayout));
}
CCZqMenuItemSprite* cClawCranBoard::getDisturbButton() const {
    CCZqUILayerEx* layout = getDisturbLayout();
    return layout ? layout->getControlAsCCZqMenuItemSprite("<btn>Roll") : nullptr;
}

// The goods lie two levels below the players of square 7, which leaves room for the claw around
// them. If that player level is 100, the goods are at 98, the claw's front at 99 and its back at
// 97. Without square 7 the goods level is 0.
int cClawCranBoard::getCraneGoodsZorder() const {
    CObjectBlock* seventh = squareOf(7);
    return seventh ? seventh->getPlayerZorder() - 2 : 0;
}

// Several children may share one tag, as the select marks do, so each tag is removed until no
// child with it is left.
void cClawCranBoard::removeCraneChildren(std::initializer_list<int> tags) {
    for (int tag : tags)
        while (getChildByTag(tag)) removeChildByTag(tag);
}

// Sweeps a half-open tag range that stops just before kTagSelectMark. It depends on the numeric
// order of the tags, so a tag placed inside the range would be removed with the dolls.
void cClawCranBoard::removeDolls() {
    for (int tag = kTagFirstDoll; tag < kTagSelectMark; ++tag) removeCraneChildren({tag});
}

void cClawCranBoard::OnMessage(defaulTel* tel) {
    // The base class sees the telegram first, before the null test here.
    CObjectBoard::OnMessage(tel);
    if (!tel) return;
    // The arguments are read once for all cases as two integers. telArgs gives zeros when the
    // payload is too short, so a step without arguments can ignore them.
    const BoardTelArgs args = clawcrane::telArgs<BoardTelArgs>(tel);
    switch (tel->msgId) {
    // Delay 0 makes the step act now; passing a delay of 1 or more here would post the telegram
    // again instead.
    case TEL_MAP_HELP: return BOARD_MAP_HELP(0, tel->sender);
    case TEL_CRANE_START: return BOARD_CRANE_START(0, tel->sender, args.a, args.b != 0);
    case TEL_END_CRANE_OPEN_ANIMATION: return BOARD_END_CRANE_OPEN_ANIMATION(0, tel->sender);
    case TEL_CRANE_PICK_CHOICE_DOLL: return BOARD_CRANE_PICK_CHOICE_DOLL(0, tel->sender, args.a, args.b != 0);
    case TEL_CRANE_MOVE_TO_CENTER: return BOARD_CRANE_MOVE_TO_CENTER(0, tel->sender, args.a);
    case TEL_CHOICE_POS_FOR_DROP_DOLL: return BOARD_CHOICE_POS_FOR_DROP_DOLL(0, tel->sender, args.a);
    case TEL_PREPARE_CRANE_MOVE_WARNING: return BOARD_PREPARE_CRANE_MOVE_WARNING(0, tel->sender, args.a);
    case TEL_CRANE_MOVE_TO_BLOCK: return BOARD_CRANE_MOVE_TO_BLOCK(0, tel->sender, args.a);
    case TEL_CRANE_SHAKE: return BOARD_CRANE_SHAKE(0, tel->sender, args.a);
    case TEL_CRANE_MOVE_SUCCESS: return BOARD_CRANE_MOVE_SUCCESS(0, tel->sender);
    case TEL_CRANE_END: return BOARD_CRANE_END(0, tel->sender, false);
    case TEL_GET_EVENT_GOODS: return BOARD_GET_EVENT_GOODS(0, tel->sender, args.a);
    default: return;
    }
}

bool cClawCranBoard::initBoard(int index) {
    // The base board has to come first, because the loop at the end walks its squares.
    if (!CObjectBoard::initBoard(index)) return false;
    if (CCZqSpriteACT* glow = CCZqSpriteACT::spriteMultiSceneWithFile(CObjectBlock::kSprFile, "game_bg_effect")) {
        glow->setAnchorPoint(engine::Vec2(0, 0));
        glow->setPosition(engine::Vec2(0, 0));
        glow->aniSetPlayLoop(true);
        glow->playAnimation();
        addChild(glow, -100);
    }
    if (CCZqSpriteACT* door = craneSprite("door_closed")) {
        // The closed door carries 1 as user data, while the opening door made in BOARD_CRANE_START
        // carries null.
        door->setUserData(reinterpret_cast<void*>(intptr_t{1}));
        addChild(door, -99, kTagDoor);
    }
    const std::string file = CCZqSpriteACT::GetFileNameByMap(kCraneFile);
    if (CCZqUILayerEx* disturb = CCZqUILayerEx::simpleUI(file.c_str(), "Roll_Disturb")) {
        disturb->setCommandTarget(this, &cClawCranBoard::onCommandPressDisturbButton);
        // The disturb layout is built once and kept hidden; getDisturbLayout finds it again by its
        // tag.
        disturb->setVisible(false);
        addChild(disturb, 0, kTagDisturbLayout);
    }
    for (int i = 0; i < squareCount(); ++i)
        if (auto* block = dynamic_cast<CClawCraneMapBlock*>(squareOf(i))) block->BLOCK_CRANECENTER_BUILD_BASE(0, this);
    return true;
}

// ---- telegram-capable crane operations ----

void cClawCranBoard::BOARD_MAP_HELP(int delayMs, CStateMachine* sender) {
    // With a delay of 500, the call is posted to this board and returns; the work below runs when
    // the telegram comes back with delay 0.
    if (delayMs >= 1) return clawcrane::postTel(this, delayMs, sender, TEL_MAP_HELP, BoardTelArgs{});
    CClawCraneMap* map = CClawCraneMap::getMapProcess();
    if (!map) return;
    map->setCraneStep(8);
    removeCraneChildren({kTagGoodsLayout, kTagCrane});
    if (CCZqSpriteACT* help = craneSprite("Goods_help")) {
        help->aniSetPlayLoop(true);
        help->playAnimation();
        // The help picture borrows the goods layout's tag, so the next BOARD_CRANE_START clears it
        // together with the other leftovers.
        addChild(help, -99, kTagGoodsLayout);
    }
    if (CCZqSpriteACT* ready = craneSprite("Crane_ready")) {
        ready->aniSetPlayLoop(false);
        ready->playAnimationVisible(true, false);
        addChild(ready, kCraneZ, kTagCrane);
    }
    removeCraneChildren({kTagDoor});
    CCZqSpriteACT* opening = craneSprite("door_openning");
    CCZqSpriteACT* opened = craneSprite("door_opened");
    if (opening) {
        opening->playAnimationVisible(true, false);
        // The opened door is queued behind the opening one and is not added as a child here. If
        // the opening sprite is missing, no door is shown.
        if (opened) opening->addNextSpr(opened, nullptr, 0);
        addChild(opening, -99, kTagDoor);
    }
    int mark = 0;
    for (int i = 0; i < squareCount(); ++i) {
        auto* block = dynamic_cast<CClawCraneMapBlock*>(squareOf(i));
        if (!block || !block->isCraneCenter()) continue;
        block->BLOCK_CRANECENTER_LEVER_UP(0, this, true);
        char name[24];
        // Sides count from 0 and scene names from 1, so side 0 uses "_crane_1".
        std::snprintf(name, sizeof name, "_crane_%d", block->getSide() + 1);
        if (CCZqSpriteACT* sign = CCZqSpriteACT::spriteMultiSceneWithFile("spr/Block_Select.zqspr", name)) {
            sign->setPosition(block->getPosition());
            sign->aniSetPlayLoop(true);
            sign->playAnimation();
            addChild(sign, block->getBaseZorder(), kTagHelpMark + mark);
        }
        // Counts crane centres even when a sign fails to load, so a centre's tag depends on its
        // order among the centres and not on which sprites exist.
        ++mark;
    }
    openTextPopup("crane_pop3", "", kTagTextPopup, false);
}

// Shows a notice on the stage, not on the board, so the board's camera zoom and moves do not shift
// it. An empty text leaves the label as the scene has it, and without centring the popup stays
// where the scene puts it.
void cClawCranBoard::openTextPopup(const char* scene, const std::string& shown, int tag, bool centred) {
    CStateMachine* stage = sceneNode();
    if (!stage) return;
    // At most one popup per tag stays at this level. The old one goes before the new scene is
    // loaded, so it is gone even if loading fails.
    stage->removeChildWithZorderTag(kPopupZ, tag);
    CCZqUILayerEx* popup = CCZqUILayerEx::simpleUI(kNoticeFile, scene);
    if (!popup) return;
    if (!shown.empty())
        if (CCZqFont* label = popup->getControlAsCCZqFont("<_text>popText_1")) label->setText(shown.c_str());
    if (centred) {
        const engine::Size win = engine::Director::getInstance()->getWinSize();
        popup->setPosition(engine::Vec2(win.width / 2, win.height / 2));
    }
    stage->addChildWithZorderTag(popup, kPopupZ, tag);
}

// Fills the layout's buttons in the order of the goods list and leaves them disabled. Expects a
// map process and a layout, both of which BOARD_CRANE_START has checked.
void cClawCranBoard::placeGoods(CCZqUILayerEx* layout, const std::vector<stPullOutInfo>& goods) {
    CClawCraneMap* map = CClawCraneMap::getMapProcess();
    const int z = getCraneGoodsZorder();
    for (size_t k = 0; k < goods.size(); ++k) {
        char control[16];
        // Controls count from 1: goods[0] goes to "<btn>1". Goods without a matching control are
        // skipped.
        std::snprintf(control, sizeof control, "<btn>%u", static_cast<unsigned>(k + 1));
        CCZqMenuItemSprite* button = layout->getControlAsCCZqMenuItemSprite(control);
        if (!button) continue;
        const stPullOutInfo& g = goods[k];
        // The kind travels in the button's user data; kindOf reads it back when the button is
        // pressed and when the picked doll is looked up.
        button->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(g.iGachaType)));
        engine::Node* image = button->getNormalImage();
        const engine::Vec2 imageAt = image ? image->getPosition() : engine::Vec2();
        // The dolls are children of the board while the image belongs to the button, so its
        // position goes through world space to land on the same spot.
        const engine::Vec2 onBoard = convertToNodeSpace(button->convertToWorldSpace(imageAt));
        auto putDoll = [&](const std::string& name, bool real, int tag) {
            CCZqSpriteACT* doll = craneSprite(name);
            if (!doll) return;
            doll->setPosition(onBoard + doll->getPosition());
            // The user data here is the real flag, not a kind. BOARD_CRANE_MOVE_TO_CENTER uses it
            // to decide which doll leaves with the crane.
            doll->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(real ? 1 : 0)));
            doll->stopAnimation();
            // Dolls wait stopped and hidden until BOARD_CRANE_PICK_CHOICE_DOLL plays those of the
            // picked kind.
            doll->setVisible(false);
            addChild(doll, z, tag);
        };
        auto putImage = [&](const std::string& name, bool real) {
            CCZqSpriteACT* picture = craneSprite(name);
            if (!picture) return;
            picture->setPosition(picture->getPosition() + imageAt);
            picture->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(real ? 1 : 0)));
            picture->aniSetPlayLoop(true);
            picture->playAnimation();
            // This picture has the same tag number as the second doll, but its parent is the
            // button and not the board. Removing one therefore does not touch the other.
            button->addChild(picture, 0, kTagSecondDoll + g.iGachaType);
        };
        const int resource = map->getPullOutTypeResourceValue(&g);
        // Jackpot and event goods show no decoy, just one real doll. Jackpot gold (kind 1) with
        // resource 3 gets the picture "Goods_1_JP" and the doll "Goods_catch_1_3_TM_JP". Event
        // goods with a negative resource get no picture.
        if (g.bJackPot != 0 || g.iGachaType == PULL_CHOICE_TYPE_EVENT) {
            std::string image_name = g.iGachaType == PULL_CHOICE_TYPE_EVENT ? (resource >= 0 ? format2("Goods_%d_%d", g.iGachaType, resource) : "")
                                                                            : format2("Goods_%d", g.iGachaType, 0);
            if (!image_name.empty()) {
                if (g.bJackPot != 0) image_name += "_JP";
                putImage(image_name, true);
            }
            putDoll(goodsName("Goods_catch_%d_%d_TM", g, resource), true, kTagSecondDoll + g.iGachaType);
        } else {
            stCRANE_MAP_PULL_OUT_INFO pair;
            // Adding the kind gives each kind its own seed: with crane seed 100, gold draws with
            // 101 and the bomb with 102.
            if (map->getRandomPullOutInfo(g.iGachaType, &pair, g, static_cast<uint32_t>(g.iGachaType) + map->getCraneSeed())) {
                const stPullOutInfo headline = map->getDelegateInfo(g.iGachaType);
                // The first doll's name ends in "TR" when it is the real one and "FR" when it is
                // not; the second uses "TM" and "FM" in the same way.
                putDoll(format2("Goods_catch_%d_%d_", pair.first.iGachaType, pair.first.iValue) + (pair.bFirstReal ? "TR" : "FR"),
                        pair.bFirstReal, kTagFirstDoll + g.iGachaType);
                putImage(format2("Goods_%d", g.iGachaType, 0), pair.bSecondReal);
                // The second doll is named after the kind's delegate info, not after pair.second;
                // only its real flag comes from the pair.
                putDoll(format2("Goods_catch_%d_%d_", headline.iGachaType, headline.iValue) + (pair.bSecondReal ? "TM" : "FM"),
                        pair.bSecondReal, kTagSecondDoll + g.iGachaType);
            }
        }
        // Buttons stay disabled until the door is open, and then only the device controlling the
        // puller enables them.
        enableKeepingColour(button, false);
    }
}

void cClawCranBoard::BOARD_CRANE_START(int delayMs, CStateMachine* sender, int pullingServer, bool rebuild) {
    if (delayMs >= 1)
        return clawcrane::postTel(this, delayMs, sender, TEL_CRANE_START, BoardTelArgs{pullingServer, rebuild ? 1 : 0});
    CStateMachine* stage = sceneNode();
    CClawCraneMap* map = CClawCraneMap::getMapProcess();
    if (!stage || !map) return;
    map->setCraneStep(1);
    stage->removeChildWithZorderTag(kPopupZ, kTagChoicePopup);
    // Clears what an earlier round or the help may have left under these tags, since the later
    // steps look sprites up by tag and could find a stale one.
    removeCraneChildren({kTagGoodsLayout, kTagCrane, kTagCraneBack, kTagVibratingCrane, kTagFallingCrane, kTagSelectMark, kTagDropMarks});
    removeDolls();
    if (CClawCraneMapUIHud* hud = getMapHud(helper()->GetMyControlPlayerClientPnumByNowTurn())) hud->showTimer(false);
    cSoundManager::sharedClass()->swapBGM(10, 0, 0.1f);
    std::vector<stPullOutInfo> goods = map->getPullOutInfoList();
    // Shuffles a copy, so the map's own list keeps its order. With seed 0 the first draws are 38,
    // 7719 and 21238, so four goods A B C D swap places 3 and 2, then 2 and 0, then 1 and 0, and
    // end as B D A C.
    clawcrane::craneShuffle(goods, map->getCraneSeed());
    char scene[32];
    // The scene is chosen by the number of goods: four goods load "Goods_Select_4".
    std::snprintf(scene, sizeof scene, "Goods_Select_%u", static_cast<unsigned>(goods.size()));
    const std::string file = CCZqSpriteACT::GetFileNameByMap(kCraneFile);
    if (CCZqUILayerEx* layout = CCZqUILayerEx::simpleUI(file.c_str(), scene)) {
        layout->setCommandTarget(this, &cClawCranBoard::onCommand_PullOutDollChoice);
        // Added at the door's level of -99; the layout is raised to 0 when the opening ends.
        addChild(layout, -99, kTagGoodsLayout);
        placeGoods(layout, goods);
    }
    removeCraneChildren({kTagDoor});
    int opening = 0;
    if (CCZqSpriteACT* door = craneSprite("door_openning")) {
        door->setUserData(nullptr);
        door->playAnimationVisible(true, false);
        // Stays 0 if the door sprite is missing, and the choice then opens at once instead of
        // waiting.
        opening = lengthMs(door);
        addChild(door, -99, kTagDoor);
    }
    const int pullingSlot = helper()->GetPNum_ByServPN(pullingServer);
    CObjectPlayer* pulling = pieceOf(pullingSlot);
    for (int i = 0; i < squareCount(); ++i) {
        CObjectBlock* block = squareOf(i);
        if (!block) continue;
        auto* crane = dynamic_cast<CClawCraneMapBlock*>(block);
        // Only the square under the pulling player raises its lever; the others are dimmed. If the
        // pulling piece is not found, all squares are dimmed.
        if (pulling && i == pulling->getCurBlockNum() && crane) crane->BLOCK_CRANECENTER_LEVER_UP(0, this, false);
        else block->changeState(CClawCraneMapBlock::kStateDimmed);
    }
    for (int slot = 0; slot < cInGameHelper::kSlots; ++slot)
        if (CObjectPlayer* piece = pieceOf(slot)) piece->fadeAction(true);
    const cPlayer* player = helper()->GetPlayerInfo(pullingSlot);
    // Devices that do not control the puller see a notice with the puller's name. The controlling
    // device gets its own prompt in the next step.
    if (!controlsPulling(map) && player) {
        std::string shown = text("cr_s1324");
        STRINGUTIL::replace(shown, "##user##", player->GetUserInfo()->NickName);
        openTextPopup("crane_pop4", shown, kTagTextPopup, false);
    }
    // A rebuild passes 0, so the next step runs inside this call. BOARD_CRANE_PICK_CHOICE_DOLL
    // needs that, because it goes on with the layout straight afterwards.
    BOARD_END_CRANE_OPEN_ANIMATION(rebuild ? 0 : opening, this);
}

void cClawCranBoard::BOARD_END_CRANE_OPEN_ANIMATION(int delayMs, CStateMachine* sender) {
    if (delayMs >= 1) return clawcrane::postTel(this, delayMs, sender, TEL_END_CRANE_OPEN_ANIMATION, BoardTelArgs{});
    CClawCraneMap* map = CClawCraneMap::getMapProcess();
    CCZqUILayerEx* layout = getGoodsLayout();
    if (!map || !layout) return;
    // Lifts the goods from -99 to 0, above the door that stays at -99.
    reorderChild(layout, 0);
    removeCraneChildren({kTagDoor});
    if (CCZqSpriteACT* door = craneSprite("door_opened")) {
        door->stopAnimation();
        addChild(door, -99, kTagDoor);
    }
    // Past this point only the device controlling the pulling player goes on; the others just see
    // the open door and the goods.
    if (!controlsPulling(map)) return;
    for (engine::Node* control : layout->getControls()) {
        auto* button = dynamic_cast<CCZqMenuItemSprite*>(control);
        if (!button) continue;
        enableKeepingColour(button, true);
        if (CCZqSpriteACT* mark = craneSprite("select")) {
            mark->setPosition(convertToNodeSpace(button->convertToWorldSpace(engine::Vec2())));
            mark->aniSetPlayLoop(true);
            mark->playAnimation();
            // All marks share one tag, and removeCraneChildren clears them together once a doll is
            // picked.
            addChild(mark, 3108, kTagSelectMark);
        }
    }
    openTextPopup("crane_pop2", text("cr_s1335"), kTagTextPopup, false);
    if (CClawCraneMapUIHud* hud = getMapHud(helper()->GetMyControlPlayerClientPnumByNowTurn())) hud->showTimer(true);
}

// Sends the pressed button's kind and closes the choice on this device. It does not start the
// catch itself; that is left to BOARD_CRANE_PICK_CHOICE_DOLL.
void cClawCranBoard::onCommand_PullOutDollChoice(engine::Node* sender, void* name) {
    (void)name;
    CClawCraneMap* map = CClawCraneMap::getMapProcess();
    if (!map || !sender) return;
    map->SEND_NET_PULL_OUT_DOLL_CHOICE_DONE(0, this, kindOf(sender), true);
    if (CCZqUILayerEx* layout = getGoodsLayout()) {
        // Disabling the buttons right after sending keeps a second press from sending another
        // choice.
        for (engine::Node* control : layout->getControls())
            enableKeepingColour(dynamic_cast<CCZqMenuItemSprite*>(control), false);
        reorderChild(layout, -99);
    }
    showChoiceBlockTimer(false);
}

void cClawCranBoard::BOARD_CRANE_PICK_CHOICE_DOLL(int delayMs, CStateMachine* sender, int kind, bool rebuild) {
    if (delayMs >= 1)
        return clawcrane::postTel(this, delayMs, sender, TEL_CRANE_PICK_CHOICE_DOLL, BoardTelArgs{kind, rebuild ? 1 : 0});
    CClawCraneMap* map = CClawCraneMap::getMapProcess();
    if (!map) return;
    map->setCraneStep(2);
    // Without a goods layout the round was never laid out on this board, so it is built here
    // without waiting for the door.
    if (!getGoodsLayout()) {
        BOARD_CRANE_START(0, this, serverOf(map->getPullingPlayer()), true);
        // BOARD_CRANE_START has just set the step to 1, so 2 must be set again.
        map->setCraneStep(2);
    }
    CCZqUILayerEx* layout = getGoodsLayout();
    if (!layout) return;
    // These removals must come after the rebuild, because on the puller's device the rebuild has
    // just opened the prompt, the timer and the select marks.
    if (CStateMachine* stage = sceneNode()) stage->removeChildWithZorderTag(kPopupZ, kTagTextPopup);
    if (CClawCraneMapUIHud* hud = getMapHud(helper()->GetMyControlPlayerClientPnumByNowTurn())) hud->showTimer(false);
    removeCraneChildren({kTagCrane, kTagCraneBack, kTagSelectMark});
    engine::Vec2 catchAt;
    for (engine::Node* control : layout->getControls()) {
        auto* button = dynamic_cast<CCZqMenuItemSprite*>(control);
        if (!button) continue;
        const int g = kindOf(button);
        if (g != kind) {
            removeCraneChildren({kTagFirstDoll + g, kTagSecondDoll + g});
            if (auto* picture = dynamic_cast<CCZqSpriteACT*>(button->getChildByTag(kTagSecondDoll + g))) {
                // Goods that were not picked lose their dolls at once, while their pictures stop
                // looping and finish with a repeat count of 2.
                picture->setRepeatCount(2);
                picture->aniSetPlayLoop(false);
            }
            continue;
        }
        for (int tag : {kTagFirstDoll + kind, kTagSecondDoll + kind})
            if (auto* doll = dynamic_cast<CCZqSpriteACT*>(getChildByTag(tag))) {
                doll->setVisible(true);
                // Both dolls of the picked kind restart from time 0, so they run together with the
                // crane that is started below.
                doll->aniSetCurrentTime(0);
                doll->aniSetPlayLoop(false);
                doll->playAnimation();
                // The claw is placed by the second doll, the one that also exists for jackpot and
                // event goods.
                if (tag == kTagSecondDoll + kind) catchAt = doll->getPosition();
            }
        button->removeChildByTag(kTagSecondDoll + kind);
    }
    // The side is picked here at random and is not part of the telegram. The timings below are
    // read from the chosen scene, so they fit either side.
    const std::string name = lrand48() % 2 == 0 ? "Crane_catch_Left" : "Crane_catch_Right";
    CCZqSpriteACT* crane = craneSprite(name);
    // If the crane sprite is missing these stay 0, and BOARD_CRANE_MOVE_TO_CENTER then runs at
    // once, so the round does not stall.
    float length = 0, catching = 0, lifting = 0, ending = 0;
    if (crane) {
        crane->setPosition(catchAt);
        crane->playAnimation();
        length = crane->aniGetLength();
        catching = scriptDelay(crane, name, "crane_catch");
        lifting = scriptDelay(crane, name, "crane_up");
        ending = scriptDelay(crane, name, "crane_end");
        addChild(crane, getCraneGoodsZorder() + 1, kTagCrane);
    }
    if (CCZqSpriteACT* back = craneSprite(name + "_back")) {
        back->setPosition(catchAt);
        back->playAnimation();
        // The back half lies one level under the goods and the front half one level over them, so
        // the claw closes around the doll.
        addChild(back, getCraneGoodsZorder() - 1, kTagCraneBack);
    }
    // Sprite lengths are in seconds and telegram delays in milliseconds: a catch of 2.5 s posts
    // the next step with 2500.
    BOARD_CRANE_MOVE_TO_CENTER(static_cast<int>(length * 1000.0f), this, kind);
    // A rebuild skips the camera ride and the later return to the default focus.
    if (!rebuild) {
        auto* zoomIn = engine::Spawn::createWithTwoActions(
            engine::EaseInOut::create(engine::ScaleTo::create(catching, 1.0f), 2.0f),
            engine::EaseInOut::create(engine::MoveTo::create(catching, getDistanceByPoint1(1.0f, kCatchCameraPoint)), 2.0f));
        auto* lift = engine::EaseInOut::create(
            engine::MoveTo::create(std::max(0.0f, ending - lifting), getRevisionCameraPos(1.0f, kLiftCameraPoint)), 2.0f);
        // The camera follows the scene's markers. With catch at 1.0, up at 1.5 and end at 2.3 it
        // zooms for 1.0 s, holds for 0.5 s and lifts for 0.8 s. The max calls keep a missing or
        // out-of-order marker from giving a negative duration.
        engine::Action* follow = engine::Sequence::create(std::vector<engine::FiniteTimeAction*>{
            zoomIn, engine::DelayTime::create(std::max(0.0f, lifting - catching)), lift});
        if (follow) {
            // The tag lets the camera ride be found or stopped by number while it is still
            // running.
            follow->setTag(kTagCatchCamera);
            runAction(follow);
        }
        BOARD_DEFAULT_FOCUS(static_cast<int>(length * 1000.0f), this);
    }
    if (getGameInfoPanel()) getGameInfoPanel()->setVisible(false);
}

void cClawCranBoard::BOARD_CRANE_MOVE_TO_CENTER(int delayMs, CStateMachine* sender, int kind) {
    if (delayMs >= 1) return clawcrane::postTel(this, delayMs, sender, TEL_CRANE_MOVE_TO_CENTER, BoardTelArgs{kind});
    CClawCraneMap* map = CClawCraneMap::getMapProcess();
    if (!map) return;
    map->setCraneStep(3);
    engine::Node* catching = getChildByTag(kTagCrane);
    // The position has to be read before the next line removes the catching crane; the new crane
    // starts from there, so the picture does not jump.
    const engine::Vec2 start = catching ? catching->getPosition() : kCenterPoint;
    removeCraneChildren({kTagCrane, kTagCraneBack});
    for (int tag : {kTagFirstDoll + kind, kTagSecondDoll + kind})
        if (engine::Node* doll = getChildByTag(tag)) {
            // On a doll kindOf returns the real flag. The real doll goes, because the crane's own
            // animation now shows those goods; the other one stays on the board, moved back to
            // -99.
            if (kindOf(doll) == 1) removeChild(doll);
            else reorderChild(doll, -99);
        }
    const stPullOutInfo& goods = map->getChosenGoods();
    const int resource = map->getPullOutTypeResourceValue(&goods);
    // Chosen goods of kind 0 with resource 2 load "Crane_to_center_0_2", with "_JP" added for a
    // jackpot.
    const std::string name = goodsName("Crane_to_center_%d_%d", goods, resource);
    float travel = 0;
    if (CCZqSpriteACT* crane = craneSprite(name)) {
        crane->setPosition(start);
        crane->aniSetPlayLoop(false);
        crane->playAnimation();
        // The move lasts until the scene's "end" marker, so the crane reaches the centre when its
        // animation says so.
        travel = scriptDelay(crane, name, "end");
        crane->runAction(engine::MoveTo::create(travel, kCenterPoint));
        addChild(crane, kCraneZ, kTagCrane);
    }
    removeCraneChildren({kTagFallingCrane});
    // A hidden failing crane travels the same path in the same time, so it is in the right place
    // if it has to replace the visible one.
    if (CCZqSpriteACT* falling = craneSprite(goodsName("Crane_fail_%d_%d", goods, resource))) {
        falling->setVisible(false);
        falling->stopAnimation();
        falling->setPosition(start);
        falling->runAction(engine::MoveTo::create(travel, kCenterPoint));
        addChild(falling, kCraneZ, kTagFallingCrane);
    }
    closeBoardCover(nullptr);
    levelAllLevers();
    // Only the device controlling the puller reports the end of the effect, delayed by the travel
    // time so that it follows the crane's arrival.
    if (controlsPulling(map)) map->SEND_NET_PULL_OUT_DOLL_CHOICE_DONE_EFFECT(static_cast<int>(travel * 1000.0f), this);
}
