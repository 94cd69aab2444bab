/*
 * Runs an endless preview of two dice rolling in a clipped part of the popup. node() only builds
 * the stage; FindAndRunThrowDice picks the dice item and starts the loop. RunThrowDice then
 * throws, schedules HideDiceObject and finally itself again, all as one action sequence on the
 * dice layer. Closing the popup stops that sequence, and a failed throw ends it. MakeStage and
 * ThrowInto are static and keep no popup state, so another screen can use them on its own nodes.
 */
#include "cDiceThrowPopup.h"

#include <cstring>
#include <string>

#include "screens/InGame/Board/cDiceObject.h"
#include "ui/CCZqClippingLayer.h"
#include "ui/CCZqFont.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cPlayer.h"
#include "model/Data/ItemRecords.h"
#include "model/MathUtil.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

// Shared by all callers of draw, not kept per popup; a negative value means unseeded.
long long cDiceThrowPopup::s_seed = -1;

namespace {
constexpr int kClickSound = 7;
}

// With a seed set, each draw uses the current value and moves it on by one, which makes a run
// repeatable. A full throw takes six draws, x, y and face for each die, so starting at 100 the
// next throw begins at 106.
int cDiceThrowPopup::draw(int lo, int hi) {
    if (s_seed < 0) return static_cast<int>(RANDOM_VALUE::generate(lo, hi, -1));
    return static_cast<int>(RANDOM_VALUE::generate(lo, hi, s_seed++));
}

cDiceThrowPopup* cDiceThrowPopup::node() {
    auto* popup = new cDiceThrowPopup;
    if (!popup->initPopup()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cDiceThrowPopup::initPopup() {
    if (!initWithMultiSceneOfFile("spr/lobby_dice.zqspr", "preview_pop", true, kPopupOpenActionType_Default)) return false;
    setCommandTarget(this, &cDiceThrowPopup::OnCommand);
    return MakeStage(getControl("<layer>diceef"), &m_clip) != nullptr;
}

engine::Node* cDiceThrowPopup::MakeStage(engine::Node* area, CCZqClippingLayer** clipOut) {
    if (!area) return nullptr;
    const engine::Size size = area->getContentSize();
    CCZqClippingLayer* clip = CCZqClippingLayer::createClippingLayer(engine::Rect(0, 0, size.width, size.height), nullptr);
    if (!clip) return nullptr;
    area->addChild(clip);
    if (clipOut) *clipOut = clip;
    // The stage is 1.5 times the area, drawn at 2/3 about its centre: it fills the area exactly.
    engine::Node* stage = engine::Node::create();
    stage->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    stage->setContentSize(engine::Size(size.width * kStageScale, size.height * kStageScale));
    stage->setPosition(engine::Vec2(size.width * 0.5f, size.height * 0.5f));
    // For an area of 300 x 200 the stage measures 450 x 300 and is drawn at 300 x 200. Positions
    // on the stage must therefore be given in the larger units.
    stage->setScale(1.0f / kStageScale);
    clip->addChild(stage, kDiceZ, kDiceLayerTag);
    return stage;
}

engine::Node* cDiceThrowPopup::getDiceLayer() const { return m_clip ? m_clip->getChildByTag(kDiceLayerTag) : nullptr; }

void cDiceThrowPopup::FindAndRunThrowDice(int itemId) {
    if (itemId == -1) {
        cPlayer* player = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
        USERINFO* user = player ? player->GetUserInfo() : nullptr;
        if (!user) return;
        itemId = user->stCharInfo.EquipDiceItemInfoUID;
    }
    m_itemId = itemId;
    cInventory* inv = cGlobal::sharedClass()->getInventory();
    const _ITEM_INFO* row = inv ? inv->GetItemInfo(itemId) : nullptr;
    // Without an item row or a name label the text stays as it was, but the dice are still thrown.
    if (CCZqFont* name = getControlAsCCZqFont("<text>name"); name && row) {
        // The name key sits in a fixed-size field, and strnlen keeps the read inside it even if no
        // terminator is present.
        const std::string key(row->itemNameIndex, strnlen(row->itemNameIndex, sizeof(row->itemNameIndex)));
        name->setText(cStringTable::sharedClass()->getText(key.c_str()).c_str());
    }
    RunThrowDice();
}

float cDiceThrowPopup::ThrowInto(engine::Node* stage, int itemId) {
    if (!stage) return -1.0f;
    stage->removeAllChildrenWithCleanup(true);
    const engine::Size size = stage->getContentSize();
    engine::Vec2 at(size.width * 0.5f, size.height * 0.28f);
    cDiceObject* previous = nullptr;
    float rollTime = -1.0f;
    const int tags[2] = {kFirstDieTag, kSecondDieTag};
    for (int i = 0; i < 2; ++i) {
        // The point is carried over between the dice, so the second offset starts from where the
        // first die went. On a 400 x 300 stage the start is (200, 84); draws of 10 and 15 move it
        // to (185, 89).
        at.x += static_cast<float>(draw(0, 49) - 25);
        at.y += static_cast<float>(draw(0, 19) - 10);
        cDiceObject* die = cDiceObject::newDice(itemId, 9, 9);
        if (!die) return -1.0f;
        die->addDiceEffect();
        die->rollDice(at, i == 0 ? 0.0f : kSecondDelay, draw(1, 6), previous, false);
        stage->addChild(die, kDiceZ, tags[i]);
        previous = die;
        rollTime = die->getJumpDuration();
    }
    return rollTime;
}

void cDiceThrowPopup::RunThrowDice() {
    engine::Node* layer = getDiceLayer();
    if (m_itemId == -1 || !layer) return;
    // Stopping the old sequence first keeps a second call, for example after choosing another
    // item, from leaving two loops running on one layer.
    layer->stopAllActions();
    const float rollTime = ThrowInto(layer, m_itemId);
    if (rollTime < 0.0f) return;
    // With a roll of 0.8 s the dice are hidden at 0.8 + 1.2 = 2.0 s and thrown again at 3.0 s.
    layer->runAction(engine::Sequence::create(engine::DelayTime::create(rollTime + kRestAfterRoll),
                                              engine::CallFunc::create(this, &cDiceThrowPopup::HideDiceObject),
                                              engine::DelayTime::create(kHidden),
                                              engine::CallFunc::create(this, &cDiceThrowPopup::RunThrowDice), nullptr));
}

void cDiceThrowPopup::HideDiceObject() {
    engine::Node* layer = getDiceLayer();
    if (!layer) return;
    // The dice are only made invisible here; the next ThrowInto removes them from the stage.
    for (int tag : {kFirstDieTag, kSecondDieTag})
        if (engine::Node* die = layer->getChildByTag(tag)) die->setVisible(false);
}

void cDiceThrowPopup::onClosePopup() {
    if (!m_clip) return;
    stopAllActions();
    // The loop runs on the dice layer, not on the popup, so stopping the popup's own actions would
    // not end it.
    if (engine::Node* layer = getDiceLayer()) layer->stopAllActions();
}

void cDiceThrowPopup::OnCommand(engine::Node*, void* command) {
    const char* name = static_cast<const char*>(command);
    cSoundManager::sharedClass()->PlaySE(static_cast<SE>(kClickSound), false);
    if (name && std::strcmp(name, "<btn>close") == 0) closePopup(nullptr);
}
