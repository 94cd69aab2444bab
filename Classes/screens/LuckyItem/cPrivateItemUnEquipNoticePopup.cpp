/*
 * Plays a short skill animation and then puts a text panel in its place in the layout, for a skill
 * and level found from an owned card. showForCard() looks up the two numbers and starts the
 * notice; the init method stores them and starts the animation. The panel is built by
 * endEffectAnimation(), reached when the animation ends, when a touch skips it, or at once when
 * there is no animation. m_panelShown is the state these paths share: it keeps the panel single
 * and decides how touches are handled.
 */
#include "cPrivateItemUnEquipNoticePopup.h"

#include <cstring>

#include "ui/CCZqAnimationUILayer.h"
#include "ui/CCZqFont.h"
#include "LuckyItemTexts.h"
#include "cLuckyItemInfoScene.h"
#include "cLuckyItemInvenScene.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "model/cUtil.h"
#include "engine/Log.h"

namespace {
constexpr int kClickSound = 7;
}

cPrivateItemUnEquipNoticePopup* cPrivateItemUnEquipNoticePopup::node() {
    auto* popup = new cPrivateItemUnEquipNoticePopup();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cPrivateItemUnEquipNoticePopup::initPrivateItemUnEquipNoticePopup(int skillId, int level) {
    // Stored first because endEffectAnimation() reads both later, and may already run inside this
    // method.
    m_skillId = skillId;
    m_level = level;
    if (!initWithMultiSceneOfFile(cLuckyItemInvenScene::kUiFile, "link_bg", false, kPopupOpenActionType_Default)) {
        engine::log("private-set notice: no layout \"link_bg\"");
        return false;
    }
    adjustUINodeToPivot(true);
    setCommandTarget(this, &cPrivateItemUnEquipNoticePopup::OnCommand);
    CCZqAnimationUILayer* animation = CCZqAnimationUILayer::simpleUI(cLuckyItemInvenScene::kUiFile, "link_eft_luckyitem", false);
    // A missing animation is not a failure: the panel is shown straight away and the popup still
    // opens. Only a missing main layout returns false.
    if (!animation) {
        endEffectAnimation();
        return true;
    }
    animation->aniSetPlayLoop(false);
    // The end callback is set before playAnimation() at the end of this method, so the end of the
    // animation cannot be missed.
    animation->playEndTarget(this, &cPrivateItemUnEquipNoticePopup::endEffectAnimation);
    addChild(animation, 1, kAnimationTag);
    // The skill's picture is put inside the animation's own layer and sized to it, so it moves
    // with the animation. A skill without a dictionary entry plays the animation without it.
    if (luckyitemtext::HasDictionary(skillId))
        if (engine::Node* layer = animation->getControl("<_layer>luckyitem"))
            if (cLuckyItemInfoScene* face = cLuckyItemInfoScene::node()) {
                face->InitLuckyItemInfo(skillId, CCZqUILayer::CommandCallback(), true, false);
                face->UpdateSize(layer->getContentSize(), false);
                layer->addChild(face);
            }
    animation->playAnimation();
    return true;
}

void cPrivateItemUnEquipNoticePopup::endEffectAnimation(engine::Node*) {
    // A skipped animation can also report its end, so this may be called twice; the second call
    // must not add another panel. The flag is set before the panel is built, so a missing panel
    // layout is not tried again either.
    if (m_panelShown) return;
    m_panelShown = true;
    engine::Node* layer = getControl("<layer>info");
    CCZqUILayer* panel = layer ? CCZqUILayer::simpleUI(cLuckyItemInvenScene::kUiFile, "link_info") : nullptr;
    if (!panel) return;
    panel->setCommandTarget(this, &cPrivateItemUnEquipNoticePopup::OnCommand);
    if (luckyitemtext::HasDictionary(m_skillId))
        if (CCZqFont* text = panel->getControlAsCCZqFont("<text>luckyitem"))
            text->setText(cUtil::getSkillMainDescriptionByUID(m_skillId, m_level, 0, true, nullptr).c_str());
    layer->addChild(panel);
}

bool cPrivateItemUnEquipNoticePopup::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    // The first touch during the animation jumps to its last frame, stops it and shows the panel.
    // Returning true here takes the touch, so it does not reach the base popup's handling; later
    // touches do.
    if (!m_panelShown) {
        if (auto* animation = dynamic_cast<CCZqAnimationUILayer*>(getChildByTag(kAnimationTag))) {
            animation->aniSetCurrentTime(animation->aniGetLength());
            animation->stopAnimation();
        }
        endEffectAnimation();
        return true;
    }
    return CCZqPopupEx::onTouchBegan(touch, event);
}

void cPrivateItemUnEquipNoticePopup::OnCommand(engine::Node*, void* data) {
    const char* name = static_cast<const char*>(data);
    if (!name || std::strcmp(name, "<btn>ok") != 0) return;
    cSoundManager::sharedClass()->PlaySE(static_cast<SE>(kClickSound), false);
    closePopup(nullptr);
}

void cPrivateItemUnEquipNoticePopup::showForCard(int64_t ownedCardUID, int tag) {
    int skillId = 0;
    int level = 0;
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    RondelItemManager* items = inventory ? inventory->getRondelItemManager() : nullptr;
    cRondelItem* card = inventory ? inventory->GetItem(ownedCardUID) : nullptr;
    const stRONDEL_ITEM* record = card ? card->GetHaveItem() : nullptr;
    // Each lookup passes null on to the next, so a missing inventory, card or table row ends with
    // row null and both numbers left at 0. The notice is still shown then.
    const _ITEM_INFO* row = record && items ? items->GetItemInfo(record->ItemInfoUID) : nullptr;
    if (row) {
        skillId = items->GetSPlusSkillUID(record->gradeType, row->characterType);
        level = items->GetCharacterCardLevel(row->characterType, record->gradeType, record->EnchantExp);
    }
    cPrivateItemUnEquipNoticePopup* notice = node();
    if (notice && notice->initPrivateItemUnEquipNoticePopup(skillId, level))
        cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(notice, tag, false);
}
