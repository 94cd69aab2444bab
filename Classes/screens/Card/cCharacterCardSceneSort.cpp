// The card scene's sort popup and its commands, the inventory extension and the maximum
// inventory confirmation.
#include <cstring>
#include <string>

#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqResizablePopupEx.h"
#include "cCardInvenExtendPopup.h"
#include "cCharacterCardScene.h"
#include "cCharacterCardSellPopup.h"
#include "cCharacterCardSortPopup.h"
#include "cItemListLayer.h"
#include "model/GlobalTags.h"
#include "ui/Text/SafeFormat.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "engine/UserDefault.h"

namespace {

constexpr int kClickSound = 7;

// A null name matches nothing, which keeps strcmp from receiving a null pointer.
bool is(const char* name, const char* what) { return name && std::strcmp(name, what) == 0; }

cPopUpManager* popups() { return cPopUpManager::sharedClass(); }

}  // namespace

// Opens the sort popup showing the scene's current choices. With allGrades it displays kAllGrades,
// but m_gradeFilter itself is not changed.
void cCharacterCardScene::ShowSortPopup(bool allGrades) {
    cCharacterCardSortPopup* popup = cCharacterCardSortPopup::node();
    if (!popup) return;
    if (allGrades) popup->SetSortGrade(kAllGrades, false);
    else popup->SetSortGrade(m_gradeFilter, true);
    popup->SetSortType(m_sortType);
    // The order of the tests matters: the enchant layer is dereferenced without a null check, so
    // it is reached only on the enchant tab of the current scene. The experience button is enabled
    // only if a target card is chosen there and no sale popup is open.
    const bool expAllowed = isCurrent() && m_currentTab == kTabEnchant && !popups()->getInstantPopupByTag(kSellPopupTag) &&
                            getCardEnchantLayer()->getTargetCardUID() != 0;
    if (auto* exp = dynamic_cast<CCZqMenuItemSprite*>(popup->getControl("<btn>grade3"))) exp->setEnabled(expAllowed);
    popup->setCommandTarget(this, &cCharacterCardScene::OnCommandSortPopup);
    popups()->instantPopupCurSceneAddChild(popup, kSortPopupTag, true);
}

// Handles one button of the sort popup. A grade filter change redraws the lists and stops there,
// while a sort type change is also written to the user defaults.
void cCharacterCardScene::OnCommandSortPopup(engine::Node* node, void* data) {
    cSoundManager::sharedClass()->PlaySE(static_cast<SE>(kClickSound), false);
    const char* name = static_cast<const char*>(data);
    if (!name) return;
    if (is(name, "<btn>close")) {
        popups()->instantPopupCloseByTag(kSortPopupTag, true);
        return;
    }
    // The popup may already be gone. Each branch then steps the value with the static Next
    // function instead of the popup's Click method, so the command still takes effect.
    auto* popup = dynamic_cast<cCharacterCardSortPopup*>(popups()->getInstantPopupByTag(kSortPopupTag));
    (void)node;
    const int before = m_sortType;
    if (is(name, "<btn>grade1")) {
        m_gradeFilter = popup ? popup->ClickSortGrade(m_gradeFilter) : cCharacterCardSortPopup::NextGrade(m_gradeFilter);
        SortCardList();
        return;
    }
    if (is(name, "<btn>latest")) {
        m_sortType = popup ? popup->ClickSortTypeLatest(m_sortType) : cCharacterCardSortPopup::NextLatest(m_sortType);
    } else if (is(name, "<btn>level")) {
        m_sortType = popup ? popup->ClickSortTypeLevel(m_sortType) : cCharacterCardSortPopup::NextLevel(m_sortType);
    } else if (is(name, "<btn>grade2")) {
        m_sortType = popup ? popup->ClickSortTypeGrade(m_sortType) : cCharacterCardSortPopup::NextGradeType(m_sortType);
    } else if (is(name, "<btn>grade3")) {
        // Experience sorting on the enchant tab needs a target card, so without one the command
        // ends before m_sortType is changed or stored.
        if (isCurrent() && m_currentTab == kTabEnchant && getCardEnchantLayer()->getTargetCardUID() == 0) return;
        m_sortType = popup ? popup->ClickSortTypeExp(m_sortType) : cCharacterCardSortPopup::NextExp(m_sortType);
    } else {
        // An unknown name leaves here, so it neither redraws the lists nor writes to the store.
        return;
    }
    (void)before;
    SortCardList();
    engine::UserDefault* store = engine::UserDefault::getInstance();
    // Only the sort type is stored under kSortKey; the grade filter lives in m_gradeFilter alone.
    store->setIntegerForKey(kSortKey, m_sortType);
    store->flush();
}

// Updates an open sale popup first and then the tab beneath it, because both display cards by the
// same sort type. The jewel tab falls into the default case and is left alone.
void cCharacterCardScene::SortCardList() {
    if (auto* sell = dynamic_cast<cCharacterCardSellPopup*>(popups()->getInstantPopupByTag(kSellPopupTag))) sell->UpdateCardList();
    switch (m_currentTab) {
    case kTabEquip:
        if (cCharacterCardEquipLayer* tab = getCardEquipLayer()) tab->UpdateInventoryCharacter(false, false);
        break;
    case kTabEnchant:
        if (cCharacterCardEnchantLayer* tab = getCardEnchantLayer()) tab->UpdateInventoryEnchant();
        break;
    case kTabCompose:
        if (cCharacterCardComposeLayer* tab = getCardComposeLayer()) tab->UpdateCardList();
        break;
    default:
        break;
    }
}

void cCharacterCardScene::ShowInvenExtendPopup() {
    cCardInvenExtendPopup* popup = cCardInvenExtendPopup::node();
    if (!popup || !popup->InitCardInvenExtendPopup()) return;
    popups()->instantPopupCurSceneAddChild(popup, kInvenExtendPopupTag, true);
}

void cCharacterCardScene::ShowMaxInvenConfirmPopup(int oldMax, int newMax) {
    // An unchanged maximum gives the player nothing to confirm, so no popup is shown.
    if (oldMax == newMax) return;
    CCZqResizablePopupEx* popup =
        CCZqResizablePopupEx::simplePopup("spr/lobby_pop.zqspr", "system_pop2_ok", false, kPopupOpenActionType_VerticalScaleIn);
    if (!popup) return;
    std::string text;
    const std::string format = cStringTable::sharedClass()->getText("s4752").c_str();
    // The "ii" signature stands for the two int arguments, old maximum first. If formatting fails,
    // the popup still opens but keeps its initial text and size.
    if (SafeFormat::format(text, format.c_str(), "ii", oldMax, newMax)) popup->resizeWithText(text.c_str(), nullptr);
    popup->setCommandTarget(this, &cCharacterCardScene::OnCommandConfirm);
    popups()->instantPopupCurSceneAddChild(popup, kMaxInvenConfirmTag, true);
}

void cCharacterCardScene::OnCommandConfirm(engine::Node*, void* data) {
    if (is(static_cast<const char*>(data), "<btn>okBtn")) popups()->instantPopupCloseByTag(kMaxInvenConfirmTag, true);
}

// A node that is not a card list layer, null included, fails the cast and is ignored.
void cCharacterCardScene::UpdateInvenCardCount(engine::Node* listLayer, int owned, int maximum) {
    if (auto* list = dynamic_cast<cCharacterCardListLayer*>(listLayer)) list->UpdateInvenCardCount(owned, maximum);
}
