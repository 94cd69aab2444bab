/*
 * Picks the owned cards that pass a chain of sale checks, shows their counts and total price, and
 * sends their ids to the server in one request. After node() has built the layout,
 * InitLowGradeRemove() must fill m_sellList; until then the sell button does nothing. That list is
 * a snapshot, not checked again when the button is pressed. Once a request is sent, this popup
 * sends no other.
 */
#include "cLowGradeRemovePopup.h"

#include <cstring>
#include <string>

#include "client/cNet.h"
#include "ui/CCZqFont.h"
#include "model/Card/cAlbumManager.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/AccountRecords.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cJewelManager.h"
#include "model/Account/cTreasureExternInfo.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "ui/Text/SafeFormat.h"
#include "ui/Text/StringUtil.h"
#include "model/GlobalTags.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "engine/MenuItem.h"
#include "ui/LayoutControls.h"
#include "ui/Text/UiText.h"

namespace {
constexpr int kButtonSound = 7;
// The no button closes the popup through this tag, so the popup has to be registered with the
// popup manager under it.
constexpr int kSalePopupTag = tagPOPMGR_instant_CCZqPopupEx_C_B_Remove_Pop;
constexpr int kCardKind = 2;

using uilayout::isCommand;

// The owned card, or the running guide script's dummy of that id.
cRondelItem* ownedCard(cInventory* inventory, int64_t uid) {
    // Dummies are considered only while the guide script has its out-game layer up; an id without
    // a dummy falls through to the real inventory.
    if (g_pScriptSystem && g_pScriptSystem->getIsOutGameLayer()) {
        if (cRondelItem* dummy = inventory->GetDummyItem(uid)) return dummy;
    }
    return inventory->GetItem(uid);
}

bool inTreasureDefence(int64_t uid) {
    return cTreasureExternInfo::sharedClass()->isTreasureCard(uid);
}

// A card must pass every test to be offered, and one failure keeps it. The card and its item row
// are looked up first because the later tests read their type, grade and experience.
bool sellable(cGlobal* global, RondelItemManager* items, int64_t uid) {
    cInventory* inventory = global->getInventory();
    cRondelItem* card = ownedCard(inventory, uid);
    const _ITEM_INFO* row = card ? card->getItemInfo() : nullptr;
    if (!row) return false;
    const stRONDEL_ITEM* own = card->GetHaveItem();
    const int type = row->characterType;
    const int grade = own->gradeType;
    // Deck lists 0 and 1 are both searched; a card used in either one is kept.
    if (cUtil::getEquipRondelItemInDeckList(0, uid) || cUtil::getEquipRondelItemInDeckList(1, uid)) return false;
    if (card->getIsLock()) return false;
    // Here -1 is the answer for a card that is not equipped.
    if (cUtil::IsEquipCard(global->GetMyPlayerInfoInLobby(), uid) != -1) return false;
    if (inTreasureDefence(uid)) return false;
    // CollectSellableCards relies on this: having tested for grade 0, it counts everything else as
    // grade 1.
    if (grade != 0 && grade != 1) return false;
    if (cUtil::CheckAllTypeEventItemCard(own->ItemInfoUID, grade, 999, false, true) != 0) return false;
    if (cAlbumManager::sharedClass()->CheckCollectionCard(uid)) return false;
    // The level is worked out from type, grade and enchant experience, so a card already raised
    // above level 1 is kept.
    if (items->GetCharacterCardLevel(type, grade, own->EnchantExp) != 1) return false;
    return items->GetCharacterTypePropertyInfo(type, grade) == 0 && !cJewelManager::sharedClass()->GetJewelBindItem(uid) &&
           !items->IsMixExtendSocket(type, grade);
}

using uilayout::setLabel;

using uitext::replaced;
}  // namespace

cLowGradeRemovePopup::Sellable cLowGradeRemovePopup::CollectSellableCards(int max) {
    Sellable found;
    cGlobal* global = cGlobal::sharedClass();
    cInventory* inventory = global->getInventory();
    RondelItemManager* items = global->getRondelItemManager();
    if (!inventory || !items) return found;
    std::vector<int64_t> owned;
    inventory->GetHaveItemList(kCardKind, owned, 1);
    for (int64_t uid : owned) {
        // The limit counts accepted cards, not cards looked at. With max 2 and four owned cards of
        // which the first is refused, the second and third are taken and the loop stops at the
        // fourth. A max of 0 gives an empty result.
        if (max >= 0 && static_cast<int>(found.ids.size()) >= max) break;
        if (!sellable(global, items, uid)) continue;
        // The lookup needs no null check, as sellable() has just found this same card.
        if (ownedCard(inventory, uid)->GetHaveItem()->gradeType == 0)
            ++found.grade0;
        else
            ++found.grade1;
        found.total += inventory->GetResellingMoney(uid);
        found.ids.push_back(uid);
    }
    return found;
}

cLowGradeRemovePopup* cLowGradeRemovePopup::node() {
    auto* popup = new cLowGradeRemovePopup;
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

// Building the layout runs init again; only the outer call builds.
bool cLowGradeRemovePopup::init() {
    if (!CCZqPopupEx::init()) return false;
    // The nested call from the layout build ends here, after the base set-up; without this it
    // would build the layout again and again.
    if (m_building) return true;
    m_building = true;
    const bool built = initWithMultiSceneOfFile("spr/lobby_pop.zqspr", "pop_sell_2", true, kPopupOpenActionType_Default);
    m_building = false;
    if (!built) return false;
    preventTouchOutside(true);
    setCommandTarget(this, &cLowGradeRemovePopup::OnCommand);
    return true;
}

void cLowGradeRemovePopup::InitLowGradeRemove() {
    // The counts, the price and the list to be sent come from one collection, so the player sees
    // the figures for exactly the cards that will be sold. The first line shows grade 1, the
    // second grade 0.
    const Sellable found = CollectSellableCards(cGlobal::sharedClass()->getMaxResellCard());
    m_sellList = found.ids;
    setLabel(this, "<text>info_1_1", replaced("v61_1158", "##COUNT##", std::to_string(found.grade1)));
    setLabel(this, "<text>info_2_1", replaced("v61_1158", "##COUNT##", std::to_string(found.grade0)));
    setLabel(this, "<_text>sellBtnText", replaced("v61_1129", "##sellTotalPrice##", std::to_string(found.total)));
}

void cLowGradeRemovePopup::setSellEnabled(bool enabled) {
    // A missing control, or one that is not a menu item, is left alone; m_sellPending still blocks
    // a second sale then.
    if (auto* sell = dynamic_cast<engine::MenuItem*>(getControl("<btn>sellBtn"))) sell->setEnabled(enabled);
}

void cLowGradeRemovePopup::OnCommand(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    if (isCommand(command, "<btn>sellBtn")) {
        // One sale: a second press before the answer (which closes the popup) would sell the same cards again.
        if (m_sellList.empty() || m_sellPending) return;
        m_sellPending = true;
        setSellEnabled(false);
        // Copied element by element because int64_t is long on some platforms, which makes the two
        // vectors different types.
        std::vector<long long> ids(m_sellList.begin(), m_sellList.end());
        cNet::sharedClass()->SendCS_RESELLING(ids);
    } else if (isCommand(command, "<btn>noBtn")) {
        cPopUpManager::sharedClass()->instantPopupCloseByTag(kSalePopupTag, false);
    }
}

// Static, so the result can be shown after the popup is gone. If the table entry does not accept
// the amount, no notice appears at all.
void cLowGradeRemovePopup::ShowSuccessCardSelllNotice(int64_t money) {
    const std::string format = cStringTable::sharedClass()->getText("s3914").c_str();
    const std::string amount = cUtil::NumToMoney(money, -1, "_").c_str();
    std::string text;
    // The text-table entry is a format: it may take the amount as its one text argument only.
    if (!SafeFormat::format(text, format.c_str(), "s", amount.c_str())) return;
    cUtil::ShowGuideNotice(text.c_str(), true, true);
}
