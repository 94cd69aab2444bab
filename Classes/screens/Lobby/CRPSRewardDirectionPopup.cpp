/*
 * Plays the card toss's duel as a chain of timed stages inside one popup. node() reads the staked
 * card, the card given back and the reward into members, so the later stages need no further look
 * at the duel tables. The owner then calls initDirection(), and the first three stages schedule
 * their successor after their layout's own running time. The last stage schedules nothing and
 * waits for its button, which closes the popup. A stage that cannot be built closes the popup and
 * ends the chain, because the caller returns before it schedules the next step.
 */
#include "CRPSRewardDirectionPopup.h"

#include <cstring>

#include "ui/CCZqDirectionLayer.h"
#include "ui/CCZqNode.h"
#include "screens/Card/cCardInfoScene.h"
#include "RpsRewardSlots.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Data/RondelItemManager.h"
#include "model/cSoundManager.h"
#include "engine/Log.h"

namespace {

constexpr int kButtonSound = 7;
constexpr const char* kRewardSlotScene = "receiveitem";

cInventory* inventory() { return cGlobal::sharedClass()->getInventory(); }
RondelItemManager* tables() { return cGlobal::sharedClass()->getRondelItemManager(); }

// Gives the first half of a reward scene name; resultSuffix() gives the second. Sign 1 with a win
// makes "Pop_goo_win", and a sign other than 1 or 2 falls to "Pop_sci".
const char* signScene(int sign) {
    switch (sign) {
    case 1: return "Pop_goo";
    case 2: return "Pop_par";
    default: return "Pop_sci";
    }
}

const char* resultSuffix(int result) {
    switch (result) {
    case RPS_RESULT_TYPE_WIN: return "_win";
    case RPS_RESULT_TYPE_DRAW: return "_draw";
    default: return "_lose";
    }
}

}  // namespace

// Builds the popup and its duel data together, so a caller holds either a complete popup or null.
// The plain delete is for the failure path, before autorelease() has handed the object to the
// pool; afterwards a parent must retain it.
CRPSRewardDirectionPopup* CRPSRewardDirectionPopup::node(int64_t uid, int result) {
    auto* popup = new CRPSRewardDirectionPopup();
    if (!popup->initEmptyPopup(true, kPopupOpenActionType_Default) || !popup->setUp(uid, result)) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool CRPSRewardDirectionPopup::setUp(int64_t uid, int result) {
    // Rejects RPS_RESULT_TYPE_MAX too, which is the value m_result has before set-up, so the
    // default branches further down are reached with a real result kind.
    if (result < RPS_RESULT_TYPE_WIN || result >= RPS_RESULT_TYPE_MAX) return false;
    cInventory* inv = inventory();
    RondelItemManager* items = tables();
    cRondelItem* card = inv ? inv->GetItem(uid) : nullptr;
    if (!card || !items) return false;
    const int stock = card->GetHaveItem()->ItemInfoUID;
    const int grade = card->GetHaveItem()->gradeType;
    // The duel row is found by card id and grade together, so the same card at another grade can
    // have another sign, return card and reward.
    const RPS_WIN_LOSE_DATA* row = items->GetRPSWinLoseData(stock, grade);
    if (!row) {
        engine::log("card toss: no duel row for card %d of grade %d", stock, grade);
        return false;
    }
    m_result = result;
    m_stakedStock = row->itemStockID;
    m_stakedGrade = row->grade;
    m_stakedSign = row->rpsType;
    // The staked side is the same for each result; the result picks which card comes back and
    // which reward row is read. A draw, for instance, takes the three resDraw fields.
    int rewardId = -1;
    switch (result) {
    case RPS_RESULT_TYPE_WIN:
        m_returnedStock = row->resWinItemStockID;
        m_returnedGrade = row->resWinItemGrade;
        rewardId = row->resWinRewardID;
        break;
    case RPS_RESULT_TYPE_DRAW:
        m_returnedStock = row->resDrawItemStockID;
        m_returnedGrade = row->resDrawItemGrade;
        rewardId = row->resDrawRewardID;
        break;
    default:
        m_returnedStock = row->resLoseItemStockID;
        m_returnedGrade = row->resLoseItemGrade;
        rewardId = row->resLoseRewardID;
        break;
    }
    const RPS_REWARD* reward = items->GetRPSReward(rewardId);
    if (!reward) {
        engine::log("card toss: no reward row %d", rewardId);
        return false;
    }
    // The popup keeps its own copy of the reward for the last stage, which runs several scheduled
    // steps later. A byte copy needs RPS_REWARD to stay a plain record: a string or vector member
    // added to it would break this.
    std::memcpy(&m_reward, reward, sizeof m_reward);
    return true;
}


// Swaps the visible stage. The old layout goes first, since both use kStageTag, and m_stage
// changes once the new one exists. Callers must stop on null, as the popup has already been told
// to close.
CCZqDirectionLayer* CRPSRewardDirectionPopup::showStage(const char* scene, int stage) {
    engine::Node* content = getUINode();
    if (content) content->removeChildByTag(kStageTag, true);
    CCZqDirectionLayer* layer = content ? CCZqDirectionLayer::simpleUI(kFile, scene) : nullptr;
    if (!layer) {
        engine::log("card toss: stage \"%s\" cannot be built", scene ? scene : "");
        closePopup(nullptr);
        return nullptr;
    }
    m_stage = stage;
    content->addChild(layer, 0, kStageTag);
    return layer;
}

// Puts a card picture, fitted to the placeholder's size, into a stage. A missing placeholder or
// item record leaves the stage without that card and the duel goes on, unlike a missing layout.
void CRPSRewardDirectionPopup::showCard(CCZqLayer* layer, int stock, int grade) {
    if (!layer) return;
    const _ITEM_INFO* item = inventory() ? inventory()->GetItemInfo(stock) : nullptr;
    cCardInfoScene* view = item ? cCardInfoScene::create() : nullptr;
    if (!view || !view->InitCardInfo_ItemInfo_HideLevel(item, grade, nullptr, false)) return;
    view->UpdateSize(layer->getContentSize(), true);
    layer->addChild(view);
}

void CRPSRewardDirectionPopup::initDirection() {
    CCZqDirectionLayer* layer = showStage("toss_fight01", kStageFirstFight);
    if (!layer) return;
    showCard(layer->getControlAsCCZqLayer("<_layer>card1"), m_stakedStock, m_stakedGrade);
    // The timer belongs to the popup and not to the layout, so it outlives the stage that
    // showStage() removes when the next one starts.
    scheduleOnce(&CRPSRewardDirectionPopup::nextAfterFirst, layer->getDirectionTime());
}

// The scheduler calls with a float, which the stage methods don't take; this and the two similar
// methods below only bridge that difference.
void CRPSRewardDirectionPopup::nextAfterFirst(float) { fightDirection(); }

void CRPSRewardDirectionPopup::fightDirection() {
    CCZqDirectionLayer* layer = showStage("toss_fight02", kStageSecondFight);
    if (!layer) return;
    showCard(layer->getControlAsCCZqLayer("<_layer>card1"), m_stakedStock, m_stakedGrade);
    scheduleOnce(&CRPSRewardDirectionPopup::nextAfterSecond, layer->getDirectionTime());
}

void CRPSRewardDirectionPopup::nextAfterSecond(float) { resultDirection(); }

void CRPSRewardDirectionPopup::resultDirection() {
    const char* scene = m_result == RPS_RESULT_TYPE_WIN    ? "toss_fight_win"
                        : m_result == RPS_RESULT_TYPE_DRAW ? "toss_fight_draw"
                                                           : "toss_fight_lose";
    CCZqDirectionLayer* layer = showStage(scene, kStageResult);
    if (!layer) return;
    showCard(layer->getControlAsCCZqLayer("<_layer>card1"), m_stakedStock, m_stakedGrade);
    // Only this stage shows two cards: the staked one and the one the table gives back for the
    // result.
    showCard(layer->getControlAsCCZqLayer("<_layer>card2"), m_returnedStock, m_returnedGrade);
    scheduleOnce(&CRPSRewardDirectionPopup::nextAfterResult, layer->getDirectionTime());
}

void CRPSRewardDirectionPopup::nextAfterResult(float) { showRewardDirection(); }

void CRPSRewardDirectionPopup::showRewardDirection() {
    const std::string scene = std::string(signScene(m_stakedSign)) + resultSuffix(m_result);
    CCZqDirectionLayer* layer = showStage(scene.c_str(), kStageReward);
    if (!layer) return;
    // Of the four stages, this is the one that connects its buttons to OnCommand(), so the popup
    // stays until "<btn>reward" arrives.
    layer->setCommandTarget(this, &CRPSRewardDirectionPopup::OnCommand);
    createRewardSlot(layer->getControlAsCCZqLayer("<layer>receiveitem"));
}

void CRPSRewardDirectionPopup::createRewardSlot(CCZqLayer* holder) {
    if (!holder) return;
    const std::vector<rpsreward::Part> parts = rpsreward::parts(m_reward);
    float width = 0, height = 0;
    rpsreward::boundOf(kFile, kRewardSlotScene, width, height);
    const int count = static_cast<int>(parts.size());
    // The position comes from the part's index and the full count, so a slot that can't be built
    // leaves its place empty instead of shifting the others.
    for (int i = 0; i < count; ++i)
        if (CCZqUILayerEx* slot = rpsreward::slot(kFile, kRewardSlotScene, parts[static_cast<size_t>(i)]))
            addRewardSlot(holder, slot, i, count, width);
}

void CRPSRewardDirectionPopup::addRewardSlot(CCZqLayer* holder, engine::Node* slot, int index, int count, float width) {
    const engine::Size size = holder->getContentSize();
    // Centres the row, with x as a slot's left edge. In a holder 300 wide, two slots of 100 get
    // 150 - 50 - 50 = 50 and then 150, so they cover 50 to 250. A single slot gets 100.
    const float x = size.width / 2 - width / 2 - (width / 2) * static_cast<float>(count - 1) + width * static_cast<float>(index);
    slot->setPosition(engine::Vec2(x, size.height / 2));
    holder->addChild(slot);
}

void CRPSRewardDirectionPopup::OnCommand(engine::Node*, void* name) {
    const char* command = static_cast<const char*>(name);
    if (!command) return;
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    if (std::strcmp(command, "<btn>reward") == 0) closePopup(nullptr);
}
