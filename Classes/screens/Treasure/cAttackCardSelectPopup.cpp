/*
 * Fills a scrolling list with the cards a player may put in one duel slot and passes the touched
 * one on to the duel scene. The scene has to be set before either list method is called, as both
 * stop without it. SetCardList shows owned cards, whose touches reach OnCommand and are resolved
 * by owned uid. SetTutorialCardList shows the guide's dummy cards instead, whose touches reach
 * OnCommandTutorial and are matched by their index in the dummy list.
 */
#include "cAttackCardSelectPopup.h"

#include <vector>

#include "ui/CCZqFont.h"
#include "ui/CCZqScrollLayerEx.h"
#include "ui/CCZqScrollLock.h"
#include "ui/CCZqUILayerEx.h"
#include "screens/Card/cCardInfoScene.h"
#include "screens/League/cTreasureInGameScene.h"
#include "TreasureCardRows.h"
#include "TreasureUi.h"
#include "cTreasureEnterCheck.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"

namespace {
constexpr int kButtonSound = 7;
constexpr int kFaceTag = 1;

// Compares owned uids, so a second copy of a placed card can still be offered. Empty slots are
// passed over.
bool placed(const cTreasureInGameScene* duel, const cRondelItem* card) {
    const int64_t uid = card->GetHaveItem()->OwnedItemUID;
    for (const cRondelItem* in : {duel->getPlayerCardItem1(), duel->getPlayerCardItem2(), duel->getPlayerCardItem3()})
        if (in && in->GetHaveItem()->OwnedItemUID == uid) return true;
    return false;
}

// Not of a property-1 kind, usable at the type's grades and level, no use-day or use-count limit.
bool mayAttack(int type, const cRondelItem* card) {
    const RondelItemManager* tables = cGlobal::sharedClass()->getRondelItemManager();
    const _ITEM_INFO* info = card ? card->getItemInfo() : nullptr;
    // Without the tables or the card's info the kind cannot be judged, so the card is refused.
    if (!tables || !info) return false;
    const stRONDEL_ITEM* owned = card->GetHaveItem();
    if (tables->GetCharacterTypePropertyInfo(info->characterType, owned->gradeType) == 1) return false;
    if (!cTreasureEnterCheck::isGradeUseDifficulty(type, owned->gradeType)) return false;
    if (!cTreasureEnterCheck::isMaxLevelCardUsedOption(type, card)) return false;
    // A negative value means no limit. Zero already counts as limited, so a card with shUseDay 0
    // is left out.
    return owned->shUseDay < 0 && owned->shUseNum < 0;
}
}  // namespace

cAttackCardSelectPopup* cAttackCardSelectPopup::node() {
    auto* popup = new cAttackCardSelectPopup();
    // The popup joins the autorelease pool only after a successful setup, so a failed one is still
    // owned here and is deleted directly.
    if (!popup->InitPopup()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cAttackCardSelectPopup::InitPopup() {
    if (!initWithMultiSceneOfFile(cTreasureInGameScene::kFile, "CardSelect_pop2", false, kPopupOpenActionType_Default))
        return false;
    setCommandTarget(this, &cAttackCardSelectPopup::OnCommand);
    m_sort = 0;
    m_tutorialSlot = m_tutorialCard = 0;
    return true;
}

void cAttackCardSelectPopup::showTitle() {
    // Reads m_scene without a test, so callers must have checked it. Any slot other than 1 or 2
    // gets the third title.
    const int slot = m_scene->getCurrentSelectCardSlot();
    if (CCZqFont* title = getControlAsCCZqFont("<text>title"))
        title->setText(cStringTable::sharedClass()->getText(slot == 1 ? "s7517" : slot == 2 ? "s7518" : "s7519").c_str());
}

void cAttackCardSelectPopup::SetCardList() {
    if (!m_scene) return;
    showTitle();
    CCZqScrollLayerEx* list = getControlAsCCZqScrollLayerEx("<scroll>card");
    if (!list) return;
    // The lock lives until the method returns and so spans both the clearing and the refilling of
    // the list.
    CCZqScrollLock lock(list);
    list->removeAllItems();
    const bool pve = m_scene->getReadyInfo().isPve == 1;
    // mayAttack expects a data type. The PvE difficulty already serves as one, while a PvP
    // difficulty has to be mapped first.
    const int type = pve ? m_scene->getDifficult() : cTreasureEnterCheck::GetPVPDifficultToDataType(m_scene->getDifficult());
    // The false asks for the attack rest; a card resting only from defence duty is judged
    // separately.
    const auto rests = [](cRondelItem* card) { return cTreasureEnterCheck::isResting(card, false); };
    const std::vector<cRondelItem*> cards = treasureui::readyFirst(
        m_sort, [this, type](cRondelItem* card) { return mayAttack(type, card) && !placed(m_scene, card); }, rests);
    int index = 0;
    for (cRondelItem* card : cards) {
        const bool resting = rests(card);
        CCZqUILayerEx* row = treasureui::ownedCardRow(cTreasureInGameScene::kFile, "Card_select2", card, resting,
                                                      cCardInfoScene::Handler(this, &cAttackCardSelectPopup::OnCommand),
                                                      kFaceTag);
        if (!row) continue;
        treasureui::show(row, "<scene>defeat_card", resting);
        // The index moves on only when a row was added, so a row that fails to build leaves no gap
        // in the tags.
        list->addItemWithTag(row, index++);
    }
}

void cAttackCardSelectPopup::OnCommand(engine::Node* sender, void* command) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    if (treasureui::isCommand(command, "<btn>close")) {
        closePopup(nullptr);
    } else if (treasureui::isCommand(command, "<btn>bg")) {
        // The face carries the owned card.
        cInventory* inventory = cGlobal::sharedClass()->getInventory();
        cRondelItem* card = nullptr;
        // The sender may be a control inside the face, so the walk goes up through the parents
        // until a user value resolves to an owned card.
        for (engine::Node* n = sender; n && !card; n = n->getParent())
            if (n->getUserValue() != 0 && inventory) card = inventory->GetItem(n->getUserValue());
        // Nothing is placed and the popup is not closed here; both wait for the scene to handle
        // the server's answer.
        if (card && m_scene) m_scene->SendToSetCard(card);
    }
}

void cAttackCardSelectPopup::SetTutorialCardList(int slotIndex, int cardIndex) {
    m_tutorialSlot = slotIndex;
    m_tutorialCard = cardIndex;
    if (!m_scene) return;
    showTitle();
    CCZqScrollLayerEx* list = getControlAsCCZqScrollLayerEx("<scroll>card");
    if (!list) return;
    CCZqScrollLock lock(list);
    list->removeAllItems();
    const std::vector<ScriptDummyItem>& dummies = m_scene->GetDummyCards();
    for (size_t i = 0; i < dummies.size(); ++i) {
        const ScriptDummyItem& dummy = dummies[i];
        const _ITEM_INFO* info = dummy.item ? dummy.item->getItemInfo() : nullptr;
        // Skipped dummies keep their index. If dummy 0 is used, the first row shown carries tag 1,
        // which is what OnCommandTutorial compares.
        if (!info || dummy.used) continue;
        CCZqUILayerEx* row = CCZqUILayerEx::simpleUI(cTreasureInGameScene::kFile, "Card_select2");
        if (!row) continue;
        if (CCZqLayer* holder = row->getControlAsCCZqLayer("<layer>card")) {
            cCardInfoScene* face = cCardInfoScene::create();
            // The owned uid is given as 0 because a guide card is recognised by its tag and not by
            // uid.
            if (face && face->InitCardInfo_Treasure(info, dummy.item->GetHaveItem()->gradeType, 0,
                                                    cCardInfoScene::Handler(this, &cAttackCardSelectPopup::OnCommandTutorial))) {
                face->setTag(static_cast<int>(i));
                holder->addChild(face, 0, static_cast<int>(i));
            }
        }
        row->setTag(static_cast<int>(i));
        treasureui::show(row, "<scene>defeat_card", dummy.used);
        list->addItemWithTag(row, static_cast<int>(i));
    }
}

void cAttackCardSelectPopup::OnCommandTutorial(engine::Node* sender, void* command) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    if (treasureui::isCommand(command, "<btn>close")) {
        closePopup(nullptr);
    } else if (treasureui::isCommand(command, "<btn>bg")) {
        // Only the card the guide asks for: the face (or the row given) carries the dummy's index.
        engine::Node* face = sender;
        // The face has to be found first, because the touched control inside it has a tag of its
        // own. If no face is among the parents, the sender's own tag is compared.
        for (engine::Node* n = sender; n; n = n->getParent())
            if (dynamic_cast<cCardInfoScene*>(n)) {
                face = n;
                break;
            }
        // A touch on any other card does nothing beyond the button sound, and the popup stays
        // open.
        if (face && face->getTag() == m_tutorialCard && m_scene) m_scene->SetMyCardTutorial(m_tutorialSlot, m_tutorialCard);
    }
}
