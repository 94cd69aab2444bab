/*
 * Shows the best owned card of a character whose private set is complete and, on request, starts
 * equipping that set. The init method checks the character and grade, looks up the card and fills
 * the layout. OnCommand packs the same two values into one key and leaves it with the lucky-item
 * manager, from which the card scene's equip step works. That request is stored before the scene
 * is updated or changed.
 */
#include "cLuckyItemPrivateSetGainPopup.h"

#include <cstring>
#include <string>

#include "ui/CCZqFont.h"
#include "screens/Card/cCardInfoScene.h"
#include "screens/Card/cCharacterCardScene.h"
#include "LuckyItemTexts.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cLuckyItemManager.h"
#include "model/Data/ItemRecords.h"
#include "ui/Text/StringUtil.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "engine/Log.h"

namespace {
constexpr int kClickSound = 7;
// Character and grade share one int: character 245 with grade 5 gives 245 * 1000 + 5 = 245005.
// Grades stop at 5, far below the factor, so two pairs never give the same key.
constexpr int kSetKeyFactor = 1000;
bool is(const char* name, const char* what) { return name && std::strcmp(name, what) == 0; }
}  // namespace

cLuckyItemPrivateSetGainPopup* cLuckyItemPrivateSetGainPopup::node() {
    auto* popup = new cLuckyItemPrivateSetGainPopup();
    popup->autorelease();
    return popup;
}

bool cLuckyItemPrivateSetGainPopup::InitLuckyItemPrivateSetGainPopup(int cardKind, int grade) {
    if (cardKind <= 0 || grade < 0 || grade > 5) return false;
    cInventory* inv = cGlobal::sharedClass()->getInventory();
    const int64_t best = cLuckyItemManager::sharedClass()->getHighestLevelOwnedItemUIDByPrivateCharacter(cardKind, grade);
    cRondelItem* card = inv && best > 0 ? inv->GetItem(best) : nullptr;
    if (!card) return false;
    // Set before the layout loads, so the getters answer even when the fallback below is taken.
    m_itemId = cardKind;
    m_grade = grade;
    if (!initWithMultiSceneOfFile("spr/lobby_Luckyitem_UI.zqspr", "new_complte_pop_job", true, kPopupOpenActionType_Default)) {
        engine::log("cLuckyItemPrivateSetGainPopup: no <new_complte_pop_job>");
        // Without the layout the popup is only a bare one: the card, the text and the command
        // target below are all skipped.
        return init();
    }
    adjustUINodeToPivot(true);
    setCommandTarget(this, &cLuckyItemPrivateSetGainPopup::OnCommand);
    if (engine::Node* layer = getControl("<layer>card"))
        if (cCardInfoScene* face = cCardInfoScene::create()) {
            face->InitCardInfo_RondelItem(card, false);
            face->UpdateSize(layer->getContentSize(), false);
            layer->addChild(face);
        }
    std::string text = uitext::text("v61_1110");
    const _ITEM_INFO* row = card->getItemInfo();
    // itemNameIndex is a fixed-size array that may be full with no terminator, so strnlen bounds
    // the copy before the key is looked up. Without a row the placeholder is replaced by nothing.
    const std::string name =
        row ? uitext::text(std::string(row->itemNameIndex, strnlen(row->itemNameIndex, sizeof(row->itemNameIndex))).c_str()) : "";
    STRINGUTIL::replace(text, "##SetCollect##", name.c_str());
    if (CCZqFont* info = getControlAsCCZqFont("<text>info")) info->setText(text.c_str());
    return true;
}

void cLuckyItemPrivateSetGainPopup::OnCommand(engine::Node*, void* data) {
    const char* name = static_cast<const char*>(data);
    cSoundManager::sharedClass()->PlaySE(static_cast<SE>(kClickSound), false);
    if (is(name, "<btn>close") || is(name, "<btn>noBtn")) {
        destroyUI();
    } else if (is(name, "<btn>equip")) {
        // Computed before destroyUI, which may free the popup; from there on only the local key
        // and the shared objects are used.
        const int key = m_itemId * kSetKeyFactor + m_grade;
        destroyUI();
        cLuckyItemManager* manager = cLuckyItemManager::sharedClass();
        manager->setAutoEquipPrivateSet(key);
        manager->setPrivateSkillReleaseEffect(true);
        cSceneManager* scenes = cSceneManager::sharedClass();
        if (scenes->getCurSceneID() == static_cast<SCENE>(kCardScene)) {
            // Already in the card scene, so no scene change will run: the open popups are cleared,
            // the equip tab is selected and the stored request is carried out directly.
            cPopUpManager::sharedClass()->removeAllInstantPopup();
            if (cCharacterCardScene* cards = cCharacterCardScene::getCurrent()) {
                cards->UpdateState(cCharacterCardScene::kTabEquip, true);
                cards->CheckAutoEquipForPrivateSet();
            }
        } else {
            scenes->ChangeScene(static_cast<SCENE>(kCardScene));
        }
    }
}
