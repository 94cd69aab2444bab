#include "cClawCranBoard.h"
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

const engine::Vec2 cClawCranBoard::kCenterPoint(640, 260);
const engine::Vec2 cClawCranBoard::kCatchCameraPoint(640, 450);
const engine::Vec2 cClawCranBoard::kLiftCameraPoint(640, 680);

namespace {

struct BoardTelArgs {
    int32_t a = 0;
    int32_t b = 0;
};

std::string text(const char* key) {
    cStringTable* table = cStringTable::sharedClass();
    return table ? std::string(table->getText(key).c_str()) : std::string(key);
}

std::string format2(const char* pattern, int a, int b) {
    char name[64];
    std::snprintf(name, sizeof name, pattern, a, b);
    return name;
}

CCZqSpriteACT* craneSprite(const std::string& name) {
    return CCZqSpriteACT::spriteMultiSceneWithFile(cClawCranBoard::kCraneFile, name.c_str());
}

// A crane animation name with the goods' kind and resource value, "_JP" for jackpot goods.
std::string goodsName(const char* pattern, const stPullOutInfo& goods, int resource) {
    std::string name = format2(pattern, goods.iGachaType, resource);
    if (goods.bJackPot != 0) name += "_JP";
    return name;
}

// The text of a row's 16-byte text key, read within the key's field.
template <size_t N>
std::string keyText(const char (&key)[N]) {
    return text(clawcrane::fieldText(key, N).c_str());
}

int lengthMs(CCZqSpriteACT* sprite) { return sprite ? static_cast<int>(sprite->aniGetLength() * 1000.0f) : 0; }

float scriptDelay(CCZqSpriteACT* sprite, const std::string& scene, const char* name) {
    return sprite ? sprite->getScriptDelay(scene.c_str(), name) : 0.0f;
}

int kindOf(engine::Node* button) {
    return button ? static_cast<int>(reinterpret_cast<intptr_t>(button->getUserData())) : -1;
}

bool controlsPulling(const CClawCraneMap* map) {
    const int slot = helper()->GetMyControlPlayerClientPnumByNowTurn();
    return map && slot >= 0 && slot == map->getPullingPlayer();
}

// A player's client slot by its server number.
int slotOfPlayer(const cPlayer* player) { return player ? helper()->GetPNum_ByServPN(player->GetPlayerNum()) : -1; }

int serverOf(int slot) {
    const cPlayer* player = helper()->GetPlayerInfo(slot);
    return player ? player->GetPlayerNum() : -1;
}

// This device's controlled player is an opponent of the pulling player.
bool opposesPulling(const CClawCraneMap* map) {
    const int mine = helper()->GetMyControlPlayerServerPnumByNowTurn();
    const int pulling = serverOf(map ? map->getPullingPlayer() : -1);
    return mine >= 0 && pulling >= 0 && mine != pulling && helper()->checkEnemyBySvrPnum(mine, pulling);
}

void enableKeepingColour(CCZqMenuItemSprite* button, bool on) {
    if (!button) return;
    const engine::Color3B colour = button->getColor();
    button->setEnabled(on);
    cczqRecursiveSetColor(button, colour, false, false);
}

}  // namespace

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

CUIHud* cClawCranBoard::createUIHudByMap() { return CClawCraneMapUIHud::createUIHud(); }
CObjectPlayer* cClawCranBoard::createObjectPlayer(const _ITEM_INFO* item, int colour, int slot) {
    return CClawCraneMapPlayer::createPlayer(item, colour, slot);
}
CObjectBlock* cClawCranBoard::createObjectBlock(int mapKind, int index) {
    return CClawCraneMapBlock::createBlock(mapKind, index);
}
CCityInfoPopUp* cClawCranBoard::createCityInfoPopUp() { return CClawCraneCityInfoPopUp::node(); }
CClawCraneMapUIHud* cClawCranBoard::getMapHud(int slot) const { return dynamic_cast<CClawCraneMapUIHud*>(getUIHud(slot)); }

CCZqUILayerEx* cClawCranBoard::getGoodsLayout() const { return dynamic_cast<CCZqUILayerEx*>(getChildByTag(kTagGoodsLayout)); }
CCZqUILayerEx* cClawCranBoard::getDisturbLayout() const {
    return dynamic_cast<CCZqUILayerEx*>(getChildByTag(kTagDisturbLayout));
}
CCZqMenuItemSprite* cClawCranBoard::getDisturbButton() const {
    CCZqUILayerEx* layout = getDisturbLayout();
    return layout ? layout->getControlAsCCZqMenuItemSprite("<btn>Roll") : nullptr;
}

int cClawCranBoard::getCraneGoodsZorder() const {
    CObjectBlock* seventh = squareOf(7);
    return seventh ? seventh->getPlayerZorder() - 2 : 0;
}

void cClawCranBoard::removeCraneChildren(std::initializer_list<int> tags) {
    for (int tag : tags)
        while (getChildByTag(tag)) removeChildByTag(tag);
}

void cClawCranBoard::removeDolls() {
    for (int tag = kTagFirstDoll; tag < kTagSelectMark; ++tag) removeCraneChildren({tag});
}

void cClawCranBoard::OnMessage(defaulTel* tel) {
    CObjectBoard::OnMessage(tel);
    if (!tel) return;
    const BoardTelArgs args = clawcrane::telArgs<BoardTelArgs>(tel);
    switch (tel->msgId) {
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
    if (!CObjectBoard::initBoard(index)) return false;
    if (CCZqSpriteACT* glow = CCZqSpriteACT::spriteMultiSceneWithFile(CObjectBlock::kSprFile, "game_bg_effect")) {
        glow->setAnchorPoint(engine::Vec2(0, 0));
        glow->setPosition(engine::Vec2(0, 0));
        glow->aniSetPlayLoop(true);
        glow->playAnimation();
        addChild(glow, -100);
    }
    if (CCZqSpriteACT* door = craneSprite("door_closed")) {
        door->setUserData(reinterpret_cast<void*>(intptr_t{1}));
        addChild(door, -99, kTagDoor);
    }
    const std::string file = CCZqSpriteACT::GetFileNameByMap(kCraneFile);
    if (CCZqUILayerEx* disturb = CCZqUILayerEx::simpleUI(file.c_str(), "Roll_Disturb")) {
        disturb->setCommandTarget(this, &cClawCranBoard::onCommandPressDisturbButton);
        disturb->setVisible(false);
        addChild(disturb, 0, kTagDisturbLayout);
    }
    for (int i = 0; i < squareCount(); ++i)
        if (auto* block = dynamic_cast<CClawCraneMapBlock*>(squareOf(i))) block->BLOCK_CRANECENTER_BUILD_BASE(0, this);
    return true;
}

// ---- telegram-capable crane operations ----

void cClawCranBoard::BOARD_MAP_HELP(int delayMs, CStateMachine* sender) {
    if (delayMs >= 1) return clawcrane::postTel(this, delayMs, sender, TEL_MAP_HELP, BoardTelArgs{});
    CClawCraneMap* map = CClawCraneMap::getMapProcess();
    if (!map) return;
    map->setCraneStep(8);
    removeCraneChildren({kTagGoodsLayout, kTagCrane});
    if (CCZqSpriteACT* help = craneSprite("Goods_help")) {
        help->aniSetPlayLoop(true);
        help->playAnimation();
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
        if (opened) opening->addNextSpr(opened, nullptr, 0);
        addChild(opening, -99, kTagDoor);
    }
    int mark = 0;
    for (int i = 0; i < squareCount(); ++i) {
        auto* block = dynamic_cast<CClawCraneMapBlock*>(squareOf(i));
        if (!block || !block->isCraneCenter()) continue;
        block->BLOCK_CRANECENTER_LEVER_UP(0, this, true);
        char name[24];
        std::snprintf(name, sizeof name, "_crane_%d", block->getSide() + 1);
        if (CCZqSpriteACT* sign = CCZqSpriteACT::spriteMultiSceneWithFile("spr/Block_Select.zqspr", name)) {
            sign->setPosition(block->getPosition());
            sign->aniSetPlayLoop(true);
            sign->playAnimation();
            addChild(sign, block->getBaseZorder(), kTagHelpMark + mark);
        }
        ++mark;
    }
    openTextPopup("crane_pop3", "", kTagTextPopup, false);
}

void cClawCranBoard::openTextPopup(const char* scene, const std::string& shown, int tag, bool centred) {
    CStateMachine* stage = sceneNode();
    if (!stage) return;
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

void cClawCranBoard::placeGoods(CCZqUILayerEx* layout, const std::vector<stPullOutInfo>& goods) {
    CClawCraneMap* map = CClawCraneMap::getMapProcess();
    const int z = getCraneGoodsZorder();
    for (size_t k = 0; k < goods.size(); ++k) {
        char control[16];
        std::snprintf(control, sizeof control, "<btn>%u", static_cast<unsigned>(k + 1));
        CCZqMenuItemSprite* button = layout->getControlAsCCZqMenuItemSprite(control);
        if (!button) continue;
        const stPullOutInfo& g = goods[k];
        button->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(g.iGachaType)));
        engine::Node* image = button->getNormalImage();
        const engine::Vec2 imageAt = image ? image->getPosition() : engine::Vec2();
        const engine::Vec2 onBoard = convertToNodeSpace(button->convertToWorldSpace(imageAt));
        auto putDoll = [&](const std::string& name, bool real, int tag) {
            CCZqSpriteACT* doll = craneSprite(name);
            if (!doll) return;
            doll->setPosition(onBoard + doll->getPosition());
            doll->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(real ? 1 : 0)));
            doll->stopAnimation();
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
            button->addChild(picture, 0, kTagSecondDoll + g.iGachaType);
        };
        const int resource = map->getPullOutTypeResourceValue(&g);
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
            if (map->getRandomPullOutInfo(g.iGachaType, &pair, g, static_cast<uint32_t>(g.iGachaType) + map->getCraneSeed())) {
                const stPullOutInfo headline = map->getDelegateInfo(g.iGachaType);
                putDoll(format2("Goods_catch_%d_%d_", pair.first.iGachaType, pair.first.iValue) + (pair.bFirstReal ? "TR" : "FR"),
                        pair.bFirstReal, kTagFirstDoll + g.iGachaType);
                putImage(format2("Goods_%d", g.iGachaType, 0), pair.bSecondReal);
                putDoll(format2("Goods_catch_%d_%d_", headline.iGachaType, headline.iValue) + (pair.bSecondReal ? "TM" : "FM"),
                        pair.bSecondReal, kTagSecondDoll + g.iGachaType);
            }
        }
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
    removeCraneChildren({kTagGoodsLayout, kTagCrane, kTagCraneBack, kTagVibratingCrane, kTagFallingCrane, kTagSelectMark, kTagDropMarks});
    removeDolls();
    if (CClawCraneMapUIHud* hud = getMapHud(helper()->GetMyControlPlayerClientPnumByNowTurn())) hud->showTimer(false);
    cSoundManager::sharedClass()->swapBGM(10, 0, 0.1f);
    std::vector<stPullOutInfo> goods = map->getPullOutInfoList();
    clawcrane::craneShuffle(goods, map->getCraneSeed());
    char scene[32];
    std::snprintf(scene, sizeof scene, "Goods_Select_%u", static_cast<unsigned>(goods.size()));
    const std::string file = CCZqSpriteACT::GetFileNameByMap(kCraneFile);
    if (CCZqUILayerEx* layout = CCZqUILayerEx::simpleUI(file.c_str(), scene)) {
        layout->setCommandTarget(this, &cClawCranBoard::onCommand_PullOutDollChoice);
        addChild(layout, -99, kTagGoodsLayout);
        placeGoods(layout, goods);
    }
    removeCraneChildren({kTagDoor});
    int opening = 0;
    if (CCZqSpriteACT* door = craneSprite("door_openning")) {
        door->setUserData(nullptr);
        door->playAnimationVisible(true, false);
        opening = lengthMs(door);
        addChild(door, -99, kTagDoor);
    }
    const int pullingSlot = helper()->GetPNum_ByServPN(pullingServer);
    CObjectPlayer* pulling = pieceOf(pullingSlot);
    for (int i = 0; i < squareCount(); ++i) {
        CObjectBlock* block = squareOf(i);
        if (!block) continue;
        auto* crane = dynamic_cast<CClawCraneMapBlock*>(block);
        if (pulling && i == pulling->getCurBlockNum() && crane) crane->BLOCK_CRANECENTER_LEVER_UP(0, this, false);
        else block->changeState(CClawCraneMapBlock::kStateDimmed);
    }
    for (int slot = 0; slot < cInGameHelper::kSlots; ++slot)
        if (CObjectPlayer* piece = pieceOf(slot)) piece->fadeAction(true);
    const cPlayer* player = helper()->GetPlayerInfo(pullingSlot);
    if (!controlsPulling(map) && player) {
        std::string shown = text("cr_s1324");
        STRINGUTIL::replace(shown, "##user##", player->GetUserInfo()->NickName);
        openTextPopup("crane_pop4", shown, kTagTextPopup, false);
    }
    BOARD_END_CRANE_OPEN_ANIMATION(rebuild ? 0 : opening, this);
}

void cClawCranBoard::BOARD_END_CRANE_OPEN_ANIMATION(int delayMs, CStateMachine* sender) {
    if (delayMs >= 1) return clawcrane::postTel(this, delayMs, sender, TEL_END_CRANE_OPEN_ANIMATION, BoardTelArgs{});
    CClawCraneMap* map = CClawCraneMap::getMapProcess();
    CCZqUILayerEx* layout = getGoodsLayout();
    if (!map || !layout) return;
    reorderChild(layout, 0);
    removeCraneChildren({kTagDoor});
    if (CCZqSpriteACT* door = craneSprite("door_opened")) {
        door->stopAnimation();
        addChild(door, -99, kTagDoor);
    }
    if (!controlsPulling(map)) return;
    for (engine::Node* control : layout->getControls()) {
        auto* button = dynamic_cast<CCZqMenuItemSprite*>(control);
        if (!button) continue;
        enableKeepingColour(button, true);
        if (CCZqSpriteACT* mark = craneSprite("select")) {
            mark->setPosition(convertToNodeSpace(button->convertToWorldSpace(engine::Vec2())));
            mark->aniSetPlayLoop(true);
            mark->playAnimation();
            addChild(mark, 3108, kTagSelectMark);
        }
    }
    openTextPopup("crane_pop2", text("cr_s1335"), kTagTextPopup, false);
    if (CClawCraneMapUIHud* hud = getMapHud(helper()->GetMyControlPlayerClientPnumByNowTurn())) hud->showTimer(true);
}

void cClawCranBoard::onCommand_PullOutDollChoice(engine::Node* sender, void* name) {
    (void)name;
    CClawCraneMap* map = CClawCraneMap::getMapProcess();
    if (!map || !sender) return;
    map->SEND_NET_PULL_OUT_DOLL_CHOICE_DONE(0, this, kindOf(sender), true);
    if (CCZqUILayerEx* layout = getGoodsLayout()) {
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
    if (!getGoodsLayout()) {
        BOARD_CRANE_START(0, this, serverOf(map->getPullingPlayer()), true);
        map->setCraneStep(2);
    }
    CCZqUILayerEx* layout = getGoodsLayout();
    if (!layout) return;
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
                picture->setRepeatCount(2);
                picture->aniSetPlayLoop(false);
            }
            continue;
        }
        for (int tag : {kTagFirstDoll + kind, kTagSecondDoll + kind})
            if (auto* doll = dynamic_cast<CCZqSpriteACT*>(getChildByTag(tag))) {
                doll->setVisible(true);
                doll->aniSetCurrentTime(0);
                doll->aniSetPlayLoop(false);
                doll->playAnimation();
                if (tag == kTagSecondDoll + kind) catchAt = doll->getPosition();
            }
        button->removeChildByTag(kTagSecondDoll + kind);
    }
    const std::string name = lrand48() % 2 == 0 ? "Crane_catch_Left" : "Crane_catch_Right";
    CCZqSpriteACT* crane = craneSprite(name);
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
        addChild(back, getCraneGoodsZorder() - 1, kTagCraneBack);
    }
    BOARD_CRANE_MOVE_TO_CENTER(static_cast<int>(length * 1000.0f), this, kind);
    if (!rebuild) {
        auto* zoomIn = engine::Spawn::createWithTwoActions(
            engine::EaseInOut::create(engine::ScaleTo::create(catching, 1.0f), 2.0f),
            engine::EaseInOut::create(engine::MoveTo::create(catching, getDistanceByPoint1(1.0f, kCatchCameraPoint)), 2.0f));
        auto* lift = engine::EaseInOut::create(
            engine::MoveTo::create(std::max(0.0f, ending - lifting), getRevisionCameraPos(1.0f, kLiftCameraPoint)), 2.0f);
        engine::Action* follow = engine::Sequence::create(std::vector<engine::FiniteTimeAction*>{
            zoomIn, engine::DelayTime::create(std::max(0.0f, lifting - catching)), lift});
        if (follow) {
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
    const engine::Vec2 start = catching ? catching->getPosition() : kCenterPoint;
    removeCraneChildren({kTagCrane, kTagCraneBack});
    for (int tag : {kTagFirstDoll + kind, kTagSecondDoll + kind})
        if (engine::Node* doll = getChildByTag(tag)) {
            if (kindOf(doll) == 1) removeChild(doll);
            else reorderChild(doll, -99);
        }
    const stPullOutInfo& goods = map->getChosenGoods();
    const int resource = map->getPullOutTypeResourceValue(&goods);
    const std::string name = goodsName("Crane_to_center_%d_%d", goods, resource);
    float travel = 0;
    if (CCZqSpriteACT* crane = craneSprite(name)) {
        crane->setPosition(start);
        crane->aniSetPlayLoop(false);
        crane->playAnimation();
        travel = scriptDelay(crane, name, "end");
        crane->runAction(engine::MoveTo::create(travel, kCenterPoint));
        addChild(crane, kCraneZ, kTagCrane);
    }
    removeCraneChildren({kTagFallingCrane});
    if (CCZqSpriteACT* falling = craneSprite(goodsName("Crane_fail_%d_%d", goods, resource))) {
        falling->setVisible(false);
        falling->stopAnimation();
        falling->setPosition(start);
        falling->runAction(engine::MoveTo::create(travel, kCenterPoint));
        addChild(falling, kCraneZ, kTagFallingCrane);
    }
    closeBoardCover(nullptr);
    levelAllLevers();
    if (controlsPulling(map)) map->SEND_NET_PULL_OUT_DOLL_CHOICE_DONE_EFFECT(static_cast<int>(travel * 1000.0f), this);
}

void cClawCranBoard::levelAllLevers() {
    for (int i = 0; i < squareCount(); ++i)
        if (auto* block = dynamic_cast<CClawCraneMapBlock*>(squareOf(i))) block->BLOCK_CRANECENTER_LEVER_DOWN(0, this);
}

void cClawCranBoard::BOARD_CHOICE_POS_FOR_DROP_DOLL(int delayMs, CStateMachine* sender, int range) {
    if (delayMs >= 1) return clawcrane::postTel(this, delayMs, sender, TEL_CHOICE_POS_FOR_DROP_DOLL, BoardTelArgs{range});
    CClawCraneMap* map = CClawCraneMap::getMapProcess();
    CObjectPlayer* pulling = map ? pieceOf(map->getPullingPlayer()) : nullptr;
    CStateMachine* stage = sceneNode();
    const stMapRgnInfo* mapData = CInGameData::getMapData();
    if (!map || !pulling || !stage || !mapData) return;
    map->setCraneStep(4);
    const stPullOutInfo goods = map->getChosenGoods();
    const int resource = map->getPullOutTypeResourceValue(&goods);
    const stCraneProbability* prob = map->getCraneProbability(goods.iGachaType, resource);
    if (getActionByTag(kTagCatchCamera)) {
        stopActionByTag(kTagCatchCamera);
        BOARD_DEFAULT_FOCUS(0, this);
    }
    if (!getChildByTag(kTagCrane))
        if (CCZqSpriteACT* crane = craneSprite(goodsName("Crane_to_center_%d_%d", goods, resource))) {
            crane->stopAnimation();
            crane->setPosition(kCenterPoint);
            addChild(crane, kCraneZ, kTagCrane);
        }
    if (!getChildByTag(kTagFallingCrane))
        if (CCZqSpriteACT* falling = craneSprite(goodsName("Crane_fail_%d_%d", goods, resource))) {
            falling->stopAnimation();
            falling->setVisible(false);
            falling->setPosition(kCenterPoint);
            addChild(falling, kCraneZ, kTagFallingCrane);
        }
    const bool mine = controlsPulling(map);
    std::string shown;
    if (prob) shown = mine ? keyText(prob->szMyTextKey) : keyText(prob->szOtherTextKey);
    if (goods.iGachaType == PULL_CHOICE_TYPE_GOLD) {
        const CRgnInfo* tables = cGlobal::sharedClass()->getRgnInfo();
        const int64_t salary = tables && room() ? tables->GetWithdrawMoney(room()->seedType) : 0;
        STRINGUTIL::replace(shown, "##paycheck##", cUtil::NumToKorAccountMoney(salary * goods.iValue, 4, false).c_str());
    }
    openTextPopup("crane_pop1", shown, kTagChoicePopup, false);
    showChoiceBlockTimer(true);
    if (mine && prob) {
        const std::string sound = clawcrane::fieldText(prob->szSoundName, sizeof prob->szSoundName);
        if (clawcrane::isBareSoundName(sound)) cSoundManager::sharedClass()->PlaySE(sound.c_str(), false);
    }
    const int count = squareCount();
    const int from = pulling->getCurBlockNum();
    std::vector<bool> candidate(static_cast<size_t>(std::max(count, 0)), false);
    for (int i = 0; i <= range && count > 0; ++i) {
        candidate[static_cast<size_t>((from + i) % count)] = true;
        int back = from - i;
        while (back < 0) back += count;
        candidate[static_cast<size_t>(back % count)] = true;
    }
    const int pullingServer = serverOf(map->getPullingPlayer());
    const int myControlled = helper()->GetMyControlPlayerClientPnumByNowTurn();
    for (int i = 0; i < count; ++i) {
        CObjectBlock* block = squareOf(i);
        if (!block) continue;
        bool selectable = false;
        if (candidate[static_cast<size_t>(i)]) {
            const int type = mapData->stBlock[room()->seedType][i].iPosType;
            const stSTRUCT_INFO info = block->getStructInfo();
            switch (goods.iGachaType) {
            case PULL_CHOICE_TYPE_BUILD:
                selectable = !(type >= 1 && type <= 23 && ((0x40017F >> (type - 1)) & 1) != 0) &&
                             (info.bOwnerFlag == 0 || (goods.iValue == 4 && !CObjectBlock::IsStructBuild(info, 4)));
                break;
            case PULL_CHOICE_TYPE_GOLD:
                for (int slot = 0; slot < cInGameHelper::kSlots; ++slot) {
                    CObjectPlayer* piece = pieceOf(slot);
                    if (piece && piece->getCurBlockNum() == i && helper()->CheckPlayer(slot, false) &&
                        !helper()->checkEnemyBySvrPnum(pullingServer, serverOf(slot)))
                        selectable = true;
                }
                break;
            case PULL_CHOICE_TYPE_BOMB: selectable = true; break;
            case PULL_CHOICE_TYPE_MAGNET: selectable = type >= 0 && type <= 2; break;
            case PULL_CHOICE_TYPE_EVENT: {
                CObjectPlayer* piece = pieceOf(myControlled);
                selectable = piece && piece->getCurBlockNum() == i;
                break;
            }
            default: break;
            }
        }
        if (mine) block->changeState(selectable ? CClawCraneMapBlock::kStateSelectable : CClawCraneMapBlock::kStateDimmed);
        else block->changeState(selectable ? 1 : CClawCraneMapBlock::kStateDimmed);
    }
}

void cClawCranBoard::showChoiceBlockTimer(bool show) {
    unschedule(&cClawCranBoard::appearChoiceBlockTimer);
    if (!show) return;
    CInGameSceneLink* link = sceneLink();
    const float wait = link ? link->getTurnStateTime() - 3.0f : 0.0f;
    if (wait > 0) scheduleOnce(&cClawCranBoard::appearChoiceBlockTimer, wait);
}

void cClawCranBoard::appearChoiceBlockTimer(float) {
    CStateMachine* stage = sceneNode();
    auto* popup = stage ? dynamic_cast<CCZqUILayer*>(stage->getChildWithZorderTag(kPopupZ, kTagChoicePopup)) : nullptr;
    engine::Node* layer = popup ? popup->getControl("<layer>dTimer") : nullptr;
    if (!layer) return;
    layer->removeAllChildren();
    CClawCraneMap::addTimerUIInLayer(layer, 3);
}

void cClawCranBoard::BOARD_PREPARE_CRANE_MOVE_WARNING(int delayMs, CStateMachine* sender, int pullingServer) {
    if (delayMs >= 1)
        return clawcrane::postTel(this, delayMs, sender, TEL_PREPARE_CRANE_MOVE_WARNING, BoardTelArgs{pullingServer});
    CStateMachine* stage = sceneNode();
    if (!stage) return;
    stage->removeChildWithZorderTag(kPopupZ, kTagChoicePopup);
    const int mine = helper()->GetMyControlPlayerServerPnumByNowTurn();
    const bool pulling = mine >= 0 && mine == pullingServer;
    const bool opponent = mine >= 0 && !pulling && helper()->checkEnemyBySvrPnum(mine, pullingServer);
    if (!pulling && !opponent) return;
    stage->removeChildWithZorderTag(kPopupZ, kTagWarningPopup);
    if (CCZqUILayerEx* warning = CCZqUILayerEx::simpleUI(kNoticeFile, "Warning_Indanger")) {
        if (CCZqFont* label = warning->getControlAsCCZqFont("<text>message"))
            label->setText(text(pulling ? "cr_s1338" : "cr_s1336").c_str());
        const engine::Size win = engine::Director::getInstance()->getWinSize();
        warning->setPosition(engine::Vec2(win.width / 2, win.height / 2));
        warning->runAction(engine::Sequence::create(std::vector<engine::FiniteTimeAction*>{
            engine::DelayTime::create(1.3f), engine::FadeTo::create(0.3f, 0), engine::RemoveSelf::create()}));
        stage->addChildWithZorderTag(warning, kPopupZ, kTagWarningPopup);
    }
    if (opponent) setShowDisturbButton(true);
}

engine::Vec2 cClawCranBoard::getCraneTargetBlockPos(int kind, int square) {
    auto* block = dynamic_cast<CClawCraneMapBlock*>(squareOf(square));
    if (!CClawCraneMap::getMapProcess() || !block) return engine::Vec2();
    engine::Vec2 at = kind == PULL_CHOICE_TYPE_BUILD ? block->getBuildTypeDropPosByBoard() : block->getBlockPositionByPlayer();
    at.y -= 90;
    return at;
}

void cClawCranBoard::BOARD_CRANE_MOVE_TO_BLOCK(int delayMs, CStateMachine* sender, int target) {
    if (delayMs >= 1) return clawcrane::postTel(this, delayMs, sender, TEL_CRANE_MOVE_TO_BLOCK, BoardTelArgs{target});
    CClawCraneMap* map = CClawCraneMap::getMapProcess();
    CStateMachine* stage = sceneNode();
    if (!map || !stage) return;
    map->setCraneStep(5);
    CMessenger* messenger = CMessenger::sharedClass();
    messenger->removeMessage(TEL_CRANE_PICK_CHOICE_DOLL, nullptr);
    if (messenger->isExistMessage(TEL_CRANE_MOVE_TO_CENTER)) {
        messenger->removeMessage(TEL_CRANE_MOVE_TO_CENTER, nullptr);
        closeBoardCover(nullptr);
        levelAllLevers();
        for (int tag = kTagFirstDoll; tag < kTagSelectMark; ++tag)
            if (auto* doll = dynamic_cast<CCZqSpriteACT*>(getChildByTag(tag))) {
                if (kindOf(doll) == 1) removeChild(doll);
                else {
                    doll->aniSetProgressRatio(1.0f);
                    reorderChild(doll, -99);
                }
            }
    }
    stage->removeChildWithZorderTag(kPopupZ, kTagTextPopup);
    const stPullOutInfo goods = map->getChosenGoods();
    const int resource = map->getPullOutTypeResourceValue(&goods);
    if (opposesPulling(map)) {
        if (map->isPossibleDisturbTurn()) {
            const stCraneProbability* prob = map->getCraneProbability(goods.iGachaType, resource);
            std::string shown = prob ? keyText(prob->szWarningTextKey) : std::string();
            if (goods.iGachaType == PULL_CHOICE_TYPE_GOLD) {
                const CRgnInfo* tables = cGlobal::sharedClass()->getRgnInfo();
                const int64_t salary = tables && room() ? tables->GetWithdrawMoney(room()->seedType) : 0;
                STRINGUTIL::replace(shown, "##paycheck##", cUtil::NumToKorAccountMoney(salary * goods.iValue, 4, false).c_str());
            }
            if (helper()->IsDualControlMode()) shown += text("v66_1328");
            openTextPopup("crane_pop1", shown, kTagTextPopup, true);
            setEnableDisturbButton(true, false, true);
        } else {
            openTextPopup("crane_pop1", text("cr_s1360"), kTagTextPopup, true);
        }
    }
    m_journeyTarget = getCraneTargetBlockPos(goods.iGachaType, target);
    removeCraneChildren({kTagCrane, kTagCraneBack, kTagVibratingCrane, kTagFallingCrane});
    struct Part {
        const char* pattern;
        int tag;
        bool shown;
    };
    for (const Part& part : {Part{"Crane_idle_%d_%d", kTagCrane, true}, Part{"Crane_vib_%d_%d", kTagVibratingCrane, false},
                             Part{"Crane_fail_%d_%d", kTagFallingCrane, false}}) {
        CCZqSpriteACT* crane = craneSprite(goodsName(part.pattern, goods, resource));
        if (!crane) continue;
        crane->setPosition(kCenterPoint);
        crane->setVisible(part.shown);
        if (part.shown) crane->playAnimation();
        else crane->stopAnimation();
        engine::Action* journey = engine::MoveTo::create(kJourneySeconds, m_journeyTarget);
        journey->setTag(kTagJourney);
        crane->runAction(journey);
        addChild(crane, kCraneZ, part.tag);
    }
    if (controlsPulling(map)) map->SEND_NET_PULL_OUT_BUILD_POS_CHOICE_DONE_EFFECT(1700, this);
}

void cClawCranBoard::shakeBoard() {
    if (engine::Sequence* shake = CCShakeLayerAction::action(getRestPosition(), 10, 3)) runAction(shake);
}

void cClawCranBoard::BOARD_CRANE_SHAKE(int delayMs, CStateMachine* sender, int kind) {
    if (delayMs >= 1) return clawcrane::postTel(this, delayMs, sender, TEL_CRANE_SHAKE, BoardTelArgs{kind});
    CClawCraneMap* map = CClawCraneMap::getMapProcess();
    if (!map) return;
    auto* idle = dynamic_cast<CCZqSpriteACT*>(getChildByTag(kTagCrane));
    auto* vibrating = dynamic_cast<CCZqSpriteACT*>(getChildByTag(kTagVibratingCrane));
    auto* falling = dynamic_cast<CCZqSpriteACT*>(getChildByTag(kTagFallingCrane));
    engine::ActionManager* actions = getActionManager();
    const bool mine = controlsPulling(map);
    CClawCraneMapUIHud* pullingHud = getMapHud(map->getPullingPlayer());
    CClawCraneMapUIHud* disturbingHud = getMapHud(map->getDisturbingPlayer());
    switch (kind) {
    case 1: {
        if (mine) CMessenger::sharedClass()->removeMessage(CClawCraneMap::TEL_SEND_BUILD_POS_CHOICE_DONE_EFFECT, nullptr);
        if (idle) {
            idle->stopAnimation();
            idle->setVisible(false);
            if (actions) actions->pauseTarget(idle);
        }
        int vibration = 0;
        if (vibrating) {
            vibrating->setVisible(true);
            vibrating->aniSetPlayLoop(false);
            vibrating->playAnimation();
            if (actions) actions->pauseTarget(vibrating);
            vibration = lengthMs(vibrating);
        }
        if (falling && actions) actions->pauseTarget(falling);
        if (pullingHud) pullingHud->shakeHUD(10, 3);
        if (disturbingHud) disturbingHud->showShakeUI(false);
        shakeBoard();
        BOARD_CRANE_SHAKE(vibration, this, 0);
        return;
    }
    case 0: {
        const float total = kCenterPoint.distance(m_journeyTarget);
        const float rest = idle ? idle->getPosition().distance(m_journeyTarget) : 0.0f;
        if (mine) {
            // A crane resumed on the centre point has no distance to scale by: the answer goes at once.
            const int delay = total > 0 ? static_cast<int>(rest * kJourneySeconds / total * 1000.0f) : 0;
            map->SEND_NET_PULL_OUT_BUILD_POS_CHOICE_DONE_EFFECT(delay, this);
        }
        if (idle) {
            idle->setVisible(true);
            idle->aniSetPlayLoop(false);
            idle->playAnimation();
            if (actions) actions->resumeTarget(idle);
        }
        if (vibrating) {
            vibrating->setVisible(false);
            vibrating->stopAnimation();
            if (actions) actions->resumeTarget(vibrating);
        }
        if (falling && actions) actions->resumeTarget(falling);
        return;
    }
    case 2: {
        CMessenger::sharedClass()->removeMessage(TEL_CRANE_SHAKE, nullptr);
        if (CStateMachine* stage = sceneNode()) stage->removeChildWithZorderTag(kPopupZ, kTagTextPopup);
        for (CCZqSpriteACT* crane : {idle, vibrating})
            if (crane) {
                crane->stopAllActions();
                crane->stopAnimation();
                crane->setVisible(false);
            }
        int fall = 0;
        if (falling) {
            falling->stopActionByTag(kTagJourney);
            falling->setVisible(true);
            falling->aniSetPlayLoop(false);
            falling->playAnimation();
            fall = lengthMs(falling);
        }
        if (pullingHud) pullingHud->shakeHUD(10, 3);
        if (disturbingHud) disturbingHud->showShakeUI(true);
        shakeBoard();
        map->setCraneStep(7);
        if (mine) {
            map->SEND_NET_PULL_OUT_BUILD_POS_CHOICE_DONE_LAST_EFFECT(fall + 3000, this);
            if (auto* piece = dynamic_cast<CClawCraneMapPlayer*>(pieceOf(map->getPullingPlayer()))) {
                BOARD_BLOCK_FOCUS(fall, this, piece->getCurBlockNum(), 300, 90);
                BOARD_DEFAULT_FOCUS(fall + 3000, this);
                piece->PLAYER_CRANE_CONTROL_FAIL(fall, this, map->getDisturbingPlayer());
            }
        } else if (auto* piece = dynamic_cast<CClawCraneMapPlayer*>(pieceOf(map->getDisturbingPlayer()))) {
            BOARD_BLOCK_FOCUS(fall, this, piece->getCurBlockNum(), 300, 90);
            BOARD_DEFAULT_FOCUS(fall + 3000, this);
            piece->PLAYER_CRANE_BLOCKING_SUCCESS(fall, this);
        }
        BOARD_CRANE_END(fall + 500, this, false);
        return;
    }
    default: return;
    }
}

void cClawCranBoard::BOARD_CRANE_MOVE_SUCCESS(int delayMs, CStateMachine* sender) {
    if (delayMs >= 1) return clawcrane::postTel(this, delayMs, sender, TEL_CRANE_MOVE_SUCCESS, BoardTelArgs{});
    CClawCraneMap* map = CClawCraneMap::getMapProcess();
    if (!map) return;
    map->setCraneStep(6);
    CMessenger::sharedClass()->removeMessage(TEL_CRANE_MOVE_TO_BLOCK, nullptr);
    if (CStateMachine* stage = sceneNode()) stage->removeChildWithZorderTag(kPopupZ, kTagTextPopup);
    removeCraneChildren({kTagCrane, kTagCraneBack, kTagVibratingCrane, kTagFallingCrane});
    const stPullOutInfo goods = map->getChosenGoods();
    const std::string name = goodsName("Crane_success_%d_%d", goods, map->getPullOutTypeResourceValue(&goods));
    int start = 0;
    if (CCZqSpriteACT* success = craneSprite(name)) {
        success->setPosition(m_journeyTarget);
        success->aniSetPlayLoop(false);
        success->playAnimationVisible(true, false);
        const float delay = scriptDelay(success, name, "start");
        start = delay > 0 ? static_cast<int>(delay * 1000.0f) : lengthMs(success);
        addChild(success, kCraneZ);
    }
    const bool mine = controlsPulling(map);
    if (goods.iGachaType == PULL_CHOICE_TYPE_EVENT) {
        if (mine) {
            BOARD_GET_EVENT_GOODS(start, this, goods.iValue);
        } else if (auto* piece = dynamic_cast<CClawCraneMapPlayer*>(pieceOf(map->getPullingPlayer()))) {
            BOARD_BLOCK_FOCUS(start, this, piece->getCurBlockNum(), 300, 90);
            BOARD_DEFAULT_FOCUS(start + 3000, this);
            piece->PLAYER_GET_EVENT_GOODS(start, this, goods.iValue);
        }
        start += 3000;
    }
    if (mine) map->SEND_NET_PULL_OUT_BUILD_POS_CHOICE_DONE_LAST_EFFECT(start, this);
    BOARD_CRANE_END(start + 500, this, false);
}

void cClawCranBoard::BOARD_GET_EVENT_GOODS(int delayMs, CStateMachine* sender, int key) {
    if (delayMs >= 1) return clawcrane::postTel(this, delayMs, sender, TEL_GET_EVENT_GOODS, BoardTelArgs{key});
    CStateMachine* stage = sceneNode();
    RondelItemManager* items = cGlobal::sharedClass()->getRondelItemManager();
    const _EVENT_CRANE_SPACIAL_PULLOUT* row = items ? items->GetEventCraneSpacialPullOut(key) : nullptr;
    if (!stage || !row) return;
    stage->removeChildWithZorderTag(0x4000, CClawCraneMapGetEventGoodsNoticePopup::kTag);
    CClawCraneMapGetEventGoodsNoticePopup* popup = CClawCraneMapGetEventGoodsNoticePopup::node();
    if (popup && popup->initClawCraneMapGetEventGoodsNoticePopup(row))
        stage->addChildWithZorderTag(popup, 0x4000, CClawCraneMapGetEventGoodsNoticePopup::kTag);
}

void cClawCranBoard::BOARD_CRANE_END(int delayMs, CStateMachine* sender, bool answer) {
    // A delayed end never answers the server.
    if (delayMs >= 1) return clawcrane::postTel(this, delayMs, sender, TEL_CRANE_END, BoardTelArgs{});
    CClawCraneMap* map = CClawCraneMap::getMapProcess();
    if (!map || !CInGameData::getMapData()) return;
    const int previous = map->getCraneStep();
    map->setCraneStep(0);
    if (previous == 8) removeCraneChildren({kTagHelpMark, kTagHelpMark + 1, kTagHelpMark + 2, kTagHelpMark + 3});
    cSoundManager::sharedClass()->swapBGM(1, 0, 0.1f);
    if (CStateMachine* stage = sceneNode())
        for (int tag : {kTagWarningPopup, kTagTextPopup, kTagChoicePopup}) stage->removeChildWithZorderTag(kPopupZ, tag);
    removeCraneChildren({kTagSelectMark, kTagDropMarks, kTagCrane, kTagCraneBack, kTagVibratingCrane});
    removeDolls();
    int fall = 0;
    if (auto* falling = dynamic_cast<CCZqSpriteACT*>(getChildByTag(kTagFallingCrane))) {
        if (previous >= 3 && previous <= 5) {
            falling->stopAllActions();
            falling->setVisible(true);
            falling->aniSetPlayLoop(false);
            falling->playAnimationVisible(true, false);
            fall = lengthMs(falling);
        } else {
            removeChild(falling);
        }
    }
    int closing = 0;
    closeBoardCover(&closing);
    levelAllLevers();
    showChoiceBlockTimer(false);
    if (CClawCraneMapUIHud* hud = getMapHud(helper()->GetMyControlPlayerClientPnumByNowTurn())) hud->showTimer(false);
    setShowDisturbButton(false);
    const int turn = helper()->getNowTurnPNum();
    for (int slot = 0; slot < cInGameHelper::kSlots; ++slot)
        if (CObjectPlayer* piece = pieceOf(slot))
            if (slot != turn) piece->fadeAction(false);
    if (answer) map->SEND_NET_PULL_OUT_BUILD_POS_CHOICE_DONE_LAST_EFFECT(std::max(fall, closing), this);
    if (getGameInfoPanel()) getGameInfoPanel()->setVisible(true);
}

void cClawCranBoard::closeBoardCover(int* length) {
    if (length) *length = 0;
    engine::Node* door = getChildByTag(kTagDoor);
    if (door && kindOf(door) == 1) return;
    removeCraneChildren({kTagDoor});
    CCZqSpriteACT* closing = craneSprite("door_closing");
    if (!closing) {
        endCraneEndAnimation(nullptr);
        return;
    }
    closing->setUserData(reinterpret_cast<void*>(intptr_t{1}));
    closing->aniSetPlayLoop(false);
    closing->playAnimationVisible(true, false);
    if (CCZqSpriteACT* closed = craneSprite("door_closed")) {
        closed->setUserData(reinterpret_cast<void*>(intptr_t{1}));
        closing->addNextSpr(closed, nullptr, 0);
    }
    const float seconds = closing->aniGetLength();
    runAction(engine::Sequence::createWithTwoActions(engine::DelayTime::create(seconds),
                                                     engine::CallFuncN::create(this, &cClawCranBoard::endCraneEndAnimation)));
    addChild(closing, -99, kTagDoor);
    if (length) *length = static_cast<int>(seconds * 1000.0f);
}

void cClawCranBoard::endCraneEndAnimation(engine::Node*) {
    removeCraneChildren({kTagGoodsLayout});
    removeDolls();
}

// ---- the camera ----

engine::Vec2 cClawCranBoard::getRevisionCameraPos(float zoom, const engine::Vec2& point) {
    const float scaleX = getScaleX(), scaleY = getScaleY();
    setScale(zoom);
    const engine::Vec2 p = convertToWorldSpace(point);
    const engine::Vec2 o = convertToWorldSpace(engine::Vec2(0, 0));
    const engine::Vec2 c = convertToWorldSpace(engine::Vec2(kBoardWidth, kBoardHeight));
    setScaleX(scaleX);
    setScaleY(scaleY);
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const engine::Vec2 b = getRestPosition();
    float dx = b.x - p.x, dy = b.y - p.y;
    if (dx + o.x > 0) dx = -o.x;
    if (dy + o.y > 0) dy = -o.y;
    if (dx + c.x < win.width) dx += win.width - (dx + c.x);
    if (dy + c.y < win.height) dy += win.height - (dy + c.y);
    return engine::Vec2(b.x + dx, b.y + dy);
}

// ---- the disturb button ----

void cClawCranBoard::setButtonImages(CCZqMenuItemSprite* button, const char* normal, const char* selected,
                                     const char* disabled) {
    const char* names[3] = {normal, selected, disabled};
    engine::Node* images[3] = {button->getNormalImage(), button->getSelectedImage(), button->getDisabledImage()};
    for (int i = 0; i < 3; ++i)
        if (auto* image = dynamic_cast<CCZqSprite*>(images[i])) image->setMultiSceneWithName(names[i], i == 0);
}

void cClawCranBoard::setCountLayouts(CCZqMenuItemSprite* button, bool withCount, int shown) {
    const std::string file = CCZqSpriteACT::GetFileNameByMap(kCraneFile);
    std::string label = text("cr_s1348");
    STRINGUTIL::replace(label, "##count##", shown);
    for (engine::Node* image : {button->getNormalImage(), button->getSelectedImage(), button->getDisabledImage()}) {
        if (!image) continue;
        image->removeChildByTag(kTagCountLayout);
        CCZqUILayerEx* count = CCZqUILayerEx::simpleUI(file.c_str(), withCount ? "Roll_Num1" : "Roll_Num2");
        if (!count) continue;
        count->setAnchorPoint(engine::Vec2(0, 0));
        if (CCZqFont* num = count->getControlAsCCZqFont("<text>num")) num->setText(label.c_str());
        image->addChild(count, 0, kTagCountLayout);
    }
}

void cClawCranBoard::setShowDisturbButton(bool show) {
    if (!cGlobal::sharedClass()->getRgnInfo()) return;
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
    CClawCraneMap::setDeviceAccelermeter(false);
}

void cClawCranBoard::endShowDisturbButtonAnimation(engine::Node* effect) {
    if (effect) effect->removeFromParent();
    CCZqMenuItemSprite* button = getDisturbButton();
    CClawCraneMap* map = CClawCraneMap::getMapProcess();
    CCZqUILayerEx* layout = getDisturbLayout();
    if (!button || !map || !cGlobal::sharedClass()->getRgnInfo() || !room() || !layout) return;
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
    layout->clearCommandTarget();
    if (hasCount) {
        setButtonImages(button, "Roll_Ani_Disturb", "Roll_Ani_Disturb_s", "Roll_Ani_Disturb");
        button->setEnabled(false);
    } else {
        setButtonImages(button, "Roll_Ani_Disturb_d", "Roll_Ani_Disturb_d", "Roll_Ani_Disturb_d");
        button->setEnabled(buyable);
        if (buyable) layout->setCommandTarget(this, &cClawCranBoard::onCommandPressBuyDisturbCountButton);
    }
    setCountLayouts(button, hasCount, held);
    button->removeChildByTag(kTagDisturbTimer);
    button->removeChildByTag(kTagEmpty);
    if (buyable)
        if (CCZqSpriteACT* empty = craneSprite("Roll_empty")) button->addChild(empty, 0, kTagEmpty);
    layout->setVisible(true);
    reorderChild(layout, 0);
}

void cClawCranBoard::setEnableDisturbButton(bool enable, bool pressed, bool timer) {
    CCZqMenuItemSprite* button = getDisturbButton();
    CClawCraneMap* map = CClawCraneMap::getMapProcess();
    CCZqUILayerEx* layout = getDisturbLayout();
    if (!button || !map || !cGlobal::sharedClass()->getRgnInfo() || !room() || !layout) return;
    const int perMax = CClawCraneMap::craneOption(TYPE_ONE_PULL_OUT_MAX_HAVE_BLOCKING_COUNT);
    bool buyable = CClawCraneMap::craneOption(TYPE_LIMIT_ADD_BLOCKING_COUNT) > 0;
    int held = 0, missing = 0, automatic = 0, players = 0;
    bool canPress = false;
    for (cPlayer* player : CClawCraneMap::devicePlayers()) {
        ++players;
        auto* piece = player ? dynamic_cast<CClawCraneMapPlayer*>(pieceOf(slotOfPlayer(player))) : nullptr;
        if (!player || !piece) {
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
            if (piece->getDisturbPresses() < perMax) canPress = true;
        }
        if (piece->getDisturbPresses() >= 1) buyable = false;
    }
    if (missing == players) buyable = enable = false;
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
    CClawCraneMap::setDeviceAccelermeter(enable);
}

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
        chosen.second->setDisturbPresses(chosen.second->getDisturbPresses() + 1);
    }
    setEnableDisturbButton(true, true, true);
}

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
    if (!stage || !map || stage->getChildWithZorderTag(0x4000, CClawCraneBuyDisturbCountPopup::kTag)) return;
    if (map->checkPossibleBuyDisturbCountItem() != 0) return;
    CClawCraneBuyDisturbCountPopup* popup = CClawCraneBuyDisturbCountPopup::node();
    if (popup && popup->initClawCraneBuyDisturbCountPopup())
        stage->addChildWithZorderTag(popup, 0x4000, CClawCraneBuyDisturbCountPopup::kTag);
}

void cClawCranBoard::onCommandPressCantBuyDisturbCountButton(engine::Node*, void*) {
    CStateMachine* stage = sceneNode();
    if (!stage) return;
    stage->removeChildWithZorderTag(0x4000, CClawCraneCantBuyDisturbCountPopup::kTag);
    CClawCraneCantBuyDisturbCountPopup* popup = CClawCraneCantBuyDisturbCountPopup::node();
    if (popup && popup->initClawCraneCantBuyDisturbCountPopup())
        stage->addChildWithZorderTag(popup, 0x4000, CClawCraneCantBuyDisturbCountPopup::kTag);
}
