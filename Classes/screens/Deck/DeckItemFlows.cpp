/*
 * Carries the item side of the deck screens: it draws the dice ability gauges in a popup, decides
 * whether a card or lucky item may be enchanted, and moves the player to the scene where that
 * happens. The gauge bars are created hidden by prepareDiceGauges and found later by tag, so that
 * call belongs before drawDiceGauges, which ends in showComparison. The two refusal checks show
 * their own notice, so a caller only has to stop on true. The two scene changes first send the
 * deck type and number over the deck bus, then set the goto state, and select the item from a
 * callback.
 */
#include "DeckItemFlows.h"

#include <cstring>
#include <string>

#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayer.h"
#include "screens/Card/cCharacterCardEnchantLayer.h"
#include "screens/Card/cCharacterCardScene.h"
#include "DeckMessage.h"
#include "DeckUi.h"
#include "screens/LuckyItem/LuckyItemTexts.h"
#include "screens/LuckyItem/cLuckyItemEnchantLayer.h"
#include "screens/LuckyItem/cLuckyItemInvenScene.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cJewelManager.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/SkillManager.h"
#include "model/Data/SkillRecords.h"
#include "ui/Text/StringUtil.h"
#include "model/cUtil.h"

using namespace deckui;

namespace deckflow {

namespace {

constexpr const char* kGaugeFile = "spr/gauge.zqspr";

}  // namespace

// Can be repeated on the same popup: each row's old bars are removed by tag before new ones are
// added, so they don't pile up. Both comparison buttons end up hidden until showComparison picks
// one.
void prepareDiceGauges(CCZqUILayer* popup) {
    if (!popup) return;
    for (int i = 0; i < kGaugeRows; ++i) {
        engine::Node* row = popup->getControl(format("<layer>gauge_%d", i + 1).c_str());
        if (!row) continue;
        const struct {
            const char* scene;
            // Tags are offset by the row index, so row 2 (i = 1) holds kFirstBarTag + 1 and
            // kSecondBarTag + 1. The second bar has z 1 and lies over the first.
            int tag, z;
        } bars[2] = {{"re_gauge1", kFirstBarTag + i, 0}, {"re_gauge5", kSecondBarTag + i, 1}};
        for (const auto& b : bars) {
            row->removeChildByTag(b.tag, true);
            if (CCZqSprite* s = CCZqSprite::spriteMultiSceneWithFile(kGaugeFile, b.scene)) {
                s->setVisible(false);
                row->addChild(s, b.z, b.tag);
                cUtil::AdjustGauge(row, s);
            }
        }
    }
    show(popup, "<btn>normal_comparison", false);
    show(popup, "<btn>max_comparison", false);
}

// Returns false only when the max view is asked for a dice already at its enchant limit; a notice
// appears and the popup stays as it was.
bool drawDiceGauges(CCZqUILayer* popup, int itemId, bool max, bool loopEffect) {
    cInventory* inv = inventory();
    cRondelItem* dice = inv ? inv->GetItemForItemInfoUID(itemId) : nullptr;
    if (max && dice && dice->GetHaveItem()->EnchantNum >= dice->GetHaveItem()->MaxEnchantNum) {
        cUtil::ShowGuideNotice(text("v58_1321").c_str(), true, true);
        return false;
    }
    // An owned dice is drawn from its own record, one the player doesn't hold from the item table.
    if (dice) cUtil::UpdateAbilityDiceGauge(popup, dice->GetHaveItem(), true, max);
    else if (const _ITEM_INFO* row = inv ? inv->GetItemInfo(itemId) : nullptr) cUtil::UpdateAbilityDiceGauge(popup, row, true, max);
    showComparison(popup, max, loopEffect);
    return true;
}

// The visible button is the one for the other view: with max on, normal_comparison shows and
// max_comparison hides.
void showComparison(CCZqUILayer* popup, bool max, bool loopEffect) {
    show(popup, "<btn>normal_comparison", max);
    show(popup, "<btn>max_comparison", !max);
    auto* effect = popup ? dynamic_cast<CCZqSprite*>(popup->getControl("<_scene>normal_comparison_eff")) : nullptr;
    if (!effect) return;
    effect->setVisible(max);
    if (max) {
        effect->aniSetPlayLoop(loopEffect);
        effect->playAnimation();
    }
}

// True means refused and already explained to the player. Missing managers or a null card give
// false, so false doesn't prove the card exists.
bool cardEnchantRefused(cRondelItem* card) {
    cInventory* inv = inventory();
    RondelItemManager* items = cGlobal::sharedClass()->getRondelItemManager();
    if (!card || !inv || !items) return false;
    const stRONDEL_ITEM* c = card->GetHaveItem();
    const _ITEM_INFO* row = inv->GetItemInfo(c->ItemInfoUID);
    if (row && c->EnchantExp >= items->GetCharacterTypeMaxLevelExp(c->gradeType, row->characterType)) {
        if (c->gradeType < 3) {
            cCharacterCardEnchantLayer::ShowMaxEnchantLevelNotice();
            return true;
        }
        // At grade 3 or above, full experience alone doesn't refuse: with 2 active sockets the
        // card goes on to the period check, with 3 it is refused.
        if (cJewelManager::sharedClass()->GetActiveSocketCount(c->OwnedItemUID) > 2) {
            cCharacterCardEnchantLayer::ShowSocketMaxNotice();
            return true;
        }
    }
    const int period = cUtil::isPeriodItemEnchant(card);
    // Only the results 0 and 2 refuse; other values let the enchant go ahead.
    if (period != 0 && period != 2) return false;
    cCharacterCardEnchantLayer::showNoticeCantPeriodItemEnchant(period, row);
    return true;
}

bool luckyEnchantRefused(cSkillItem* item) {
    cInventory* inv = inventory();
    SkillManager* skills = inv ? inv->getSkillManager() : nullptr;
    if (!item || !skills) return false;
    const _SKILL_UID_INFO* row = skills->GetSkillUIDInfo(item->GetSkillItem()->SkillUID);
    if (row && item->GetSkillItem()->enchantNum >= row->MaxEnchantNum) {
        cUtil::ShowGuideNotice(text("s3233").c_str(), true, true);
        return true;
    }
    // Here the callee judges the period result, and its return value becomes the answer.
    return cLuckyItemEnchantLayer::showNoticeCantPeriodItemEnchant(cUtil::isPeriodItemEnchant(item),
                                                                   item->GetSkillItem()->SkillUID);
}

void toCardScene(DeckMessage& from, int type, int number, int gotoState, int tab, int64_t uid) {
    DeckMessageParam keep(type, number);
    from.sendDeckMessage(DECK_MESSAGE_KEEP_CURRENT_DECKVIEWMODE, &keep);
    cGlobal::sharedClass()->setGotoState(gotoState);
    // tab and uid are captured by value, so the callback doesn't depend on this call's locals. It
    // checks the scene and tab again and selects nothing if either differs.
    cSceneManager::sharedClass()->ChangeScene(static_cast<SCENE>(kCardScene), [tab, uid] {
        auto* cards = dynamic_cast<cCharacterCardScene*>(cSceneManager::sharedClass()->getCurScene());
        if (!cards || cards->getCurrentTab() != tab) return;
        if (tab == cCharacterCardScene::kTabEnchant) cards->getCardEnchantLayer()->setTargetCardUID(uid);
        else if (tab == cCharacterCardScene::kTabJewel) cards->setJewelTabCardUID(uid);
    });
}

void toLuckyItemEnchant(DeckMessage& from, int type, int number, int gotoState, int64_t uid, bool tryNow) {
    DeckMessageParam keep(type, number);
    from.sendDeckMessage(DECK_MESSAGE_KEEP_CURRENT_DECKVIEWMODE, &keep);
    cGlobal::sharedClass()->setGotoState(gotoState);
    const auto select = [uid] {
        auto* lucky = dynamic_cast<cLuckyItemInvenScene*>(cSceneManager::sharedClass()->getCurScene());
        if (!lucky || lucky->getCurrentTab() != LUCKYITEM_TAB_ENCHANT) return;
        if (cLuckyItemEnchantLayer* enchant = lucky->getLuckyItemEnchantLayer()) enchant->checkSelectItem(uid);
    };
    cSceneManager::sharedClass()->ChangeScene(static_cast<SCENE>(kLuckyItemScene), select);
    // Runs the same selection at once on the current scene; it does nothing unless that is already
    // the lucky item scene on its enchant tab.
    if (tryNow) select();
}

}  // namespace deckflow
