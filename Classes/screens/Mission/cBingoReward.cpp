/*
 * Draws one line reward of a bingo mission and answers its claim and item buttons. initReward
 * loads the layout and keeps lookup keys instead of record pointers, and update fetches the
 * mission and the reward row anew on each call, so the row can be redrawn after progress changes.
 * update rebuilds the item icons and their names side by side; OnCommand depends on that pairing
 * when it turns a pressed icon's tag into an index for the tooltip text.
 */
#include "cBingoReward.h"

#include <cstring>

#include "client/cNet.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqNode.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqSprite.h"
#include "ui/cImgNumber.h"
#include "model/Account/cGlobal.h"
#include "model/Data/EventTableRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Mission/cMission.h"
#include "model/Mission/cMissionManager.h"
#include "model/cSoundManager.h"
#include "model/cUtil.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "ui/LayoutControls.h"

namespace {
constexpr const char* kMissionFile = "spr/mission.zqspr";

using uilayout::show;
}  // namespace

cBingoReward* cBingoReward::node() {
    auto* row = new cBingoReward();
    if (!row->init()) {
        delete row;
        return nullptr;
    }
    // From here the autorelease pool owns the row, so the caller has to add it to a parent or
    // retain it.
    row->autorelease();
    return row;
}

bool cBingoReward::initReward(const cMission* bingo, const BINGO_COMPLETE_REWARD& row) {
    if (!bingo || !initWithMultiSceneOfFile(kMissionFile, "bingo_reward_list")) return false;
    m_sequence = bingo->getSequence();
    m_group = row.groupID;
    m_lines = row.bingoAcheiveCnt;
    setCommandTarget(this, &cBingoReward::OnCommand);
    update(false);
    return true;
}

void cBingoReward::update(bool playEffect) {
    const RondelItemManager* tables = cGlobal::sharedClass()->getRondelItemManager();
    const cMission* bingo = cMissionManager::sharedClass()->find(m_sequence);
    const BINGO_COMPLETE_REWARD* row = tables ? tables->FindBingoCompleteReward(m_group, m_lines) : nullptr;
    // If either lookup fails the previous look stays as it is, and initReward still reports
    // success.
    if (!bingo || !row) return;
    const int lines = bingo->getBingoCount();
    const int needed = row->bingoAcheiveCnt;
    // With 3 lines needed, 2 lines show the dimmed info and a disabled button, 3 unclaimed lines
    // show the outline and an enabled button, and a claimed reward shows clear_bg and no button.
    const bool enough = lines >= needed;
    const bool rewarded = bingo->isBingoReward(needed);
    show(this, "<_scene>info_d", lines < needed);
    show(this, "<scene>effect_outline", enough && !rewarded);
    show(this, "<scene>clear_bg", rewarded);
    if (cImgNumber* number = getControlAsImgNumber("<_imgNum>num"))
        number->SetNumber(ZqString(std::to_string(needed).c_str()), 0, false, nullptr, false);
    if (CCZqMenuItemSprite* button = getControlAsCCZqMenuItemSprite("<btn>reward")) {
        button->setVisible(!rewarded);
        button->setEnabled(!rewarded && enough);
    }
    if (playEffect)
        if (engine::Node* eft = getControl("<layer>eft"))
            if (CCZqSprite* effect = CCZqSprite::spriteMultiSceneWithFile(kMissionFile, "bingo_reward_eft")) {
                effect->aniSetPlayLoop(false);
                // The animation doesn't loop, so its end reaches endCompleteAni, which empties the
                // effect layer.
                effect->playEndTarget(this, &cBingoReward::endCompleteAni);
                effect->playAnimation();
                eft->addChild(effect);
            }
    // The rewards in order: the currency, the stock items, the lucky item.
    struct Part {
        int item, currency;
        int64_t value;
    };
    // At most five parts result: one currency, three stock items and one lucky item. This matches
    // the tags 1 to 5 that OnCommand accepts. Unset parts take no slot, so the later ones move up.
    std::vector<Part> parts;
    if (row->currencyType >= 1) parts.push_back({0, row->currencyType, row->currencyValue});
    int32_t stocks[3];
    std::memcpy(stocks, row->rewardStockID, sizeof stocks);
    for (int32_t stock : stocks)
        if (stock > 0) parts.push_back({stock, 0, 0});
    const int32_t skill = row->skillUID;
    if (skill > 0) parts.push_back({skill, 0, 0});
    m_names.clear();
    for (size_t i = 0; i < parts.size(); ++i) {
        const std::string slot = "<_layer>item" + std::to_string(i + 1);
        auto* holder = dynamic_cast<CCZqLayer*>(getControl(slot.c_str()));
        // The name is stored before the holder is checked, so a slot absent from the layout
        // doesn't shift the names: the item tagged 3 still finds its name at index 2.
        m_names.push_back(cUtil::SetIconName(nullptr, parts[i].item, -1, parts[i].currency, parts[i].value));
        if (!holder) continue;
        // Icons from the previous redraw go first, or they would pile up in the slot.
        holder->removeAllChildren();
        CCZqUILayerEx* item = CCZqUILayerEx::simpleUI(kMissionFile, "bingo_item");
        if (!item) continue;
        item->setTag(static_cast<int>(i + 1));
        item->setCommandTarget(this, &cBingoReward::OnCommand);
        if (auto* icon = dynamic_cast<CCZqLayer*>(item->getControl("<layer>icon")))
            cUtil::AddIconImage(icon, 0, parts[i].item, -1, parts[i].currency, parts[i].value, false, false);
        if (lines < needed)
            if (CCZqMenuItemSprite* press = item->getControlAsCCZqMenuItemSprite("<btn>item"))
                if (CCZqSprite* dim = CCZqSprite::spriteSceneWithFile(kMissionFile, "bingo_item_s"))
                    press->setNormalSprite(dim);
        holder->addChild(item, 0, static_cast<int>(i + 1));
    }
}

void cBingoReward::OnCommand(engine::Node* node, void* command) {
    cSoundManager::sharedClass()->PlaySE(7, false);
    if (uilayout::isCommand(command, "<btn>reward")) {
        // No local state changes here. Whether the reward can be claimed was decided by update,
        // which enables the button.
        cNet::sharedClass()->SendCS_EVENT_REWARD_SELF(m_sequence, m_lines);
    } else if (uilayout::isCommand(command, "<btn>item")) {
        // The pressed item's row layer is its position.
        int position = 0;
        // The press may come from a control deep inside the item, so the walk climbs until it
        // meets the layer that update tagged, or stops at this row with position 0, which leaves
        // the name unset.
        for (engine::Node* n = node; n && n != this; n = n->getParent())
            if (dynamic_cast<CCZqUILayerEx*>(n) && n->getTag() >= 1 && n->getTag() <= 5) {
                position = n->getTag();
                break;
            }
        // The old tooltip goes before the new one is made, so two quick presses don't leave two on
        // screen.
        removeChildByTag(kTagTooltip);
        CCZqUILayerEx* tip = CCZqUILayerEx::simpleUI(kMissionFile, "bingo_item_info");
        if (!tip) return;
        for (int i = 1; i <= 3; ++i) show(tip, ("<scene>arrow" + std::to_string(i)).c_str(), i == position);
        if (position >= 1 && position <= static_cast<int>(m_names.size()))
            if (CCZqFont* name = tip->getControlAsCCZqFont("<text>item_name")) name->setText(m_names[position - 1].c_str());
        tip->setPositionY(getContentSize().height / 2);
        // The tooltip stays 3 seconds, fades for 0.17 and is then removed by its tag through
        // actionFinished.
        tip->runAction(engine::Sequence::create(engine::DelayTime::create(3.0f), engine::FadeOut::create(0.17f),
                                                engine::CallFunc::create([this] { actionFinished(); }), nullptr));
        addChild(tip, 1, kTagTooltip);
    }
}

void cBingoReward::endCompleteAni(engine::Node*) {
    if (engine::Node* eft = getControl("<layer>eft")) eft->removeAllChildren();
}

void cBingoReward::actionFinished() { removeChildByTag(kTagTooltip); }
