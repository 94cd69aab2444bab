/*
 * Runs the choice of one box out of three. initPopup finds which contents belong to the box kind,
 * the first command records the player's pick and sends the use request, and GettedItem then takes
 * the reward and fills the three box records. The chosen box gets the real reward; the other two
 * get decoys drawn from the same contents, so initPopup has to come before GettedItem.
 */
#include "Scene/Shop/cFreeRondomBoxChoicePopup.h"

#include <cstring>
#include <map>
#include <vector>

#include "Net/Client/cNet.h"
#include "RenderBridge/CCZqMenuItemSpriteEx.h"
#include "Util/Account/cGlobal.h"
#include "Util/Account/cInventory.h"
#include "Util/Data/GlobalGameConstants.h"
#include "Util/Data/RondelItemManager.h"
#include "Util/MathUtil.h"
#include "Util/cSoundManager.h"
#include "Util/cStringTable.h"
#include "engine/Log.h"

namespace {
constexpr int kButtonSound = 7;
// Draws before the decoys give up: a box whose contents hold fewer than two entries other than
// the reward has no two distinct decoys, and drawing for them would never end.
constexpr int kDecoyDraws = 64;

// Null while there is no inventory, so callers check the result before using it.
RondelItemManager* itemManager() {
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    return inventory ? inventory->getRondelItemManager() : nullptr;
}
}  // namespace

int cFreeRondomBoxChoicePopup::boxItemOf(int kind) {
    // Guards the table lookup: a negative kind, or one at or past the count, gives item 0.
    if (kind < 0 || kind >= FREE_RANDOMBOX_ITEMINFO_UID_COUNT) return 0;
    return FREE_RANDOMBOX_ITEMINFO_UID[kind];
}

cFreeRondomBoxChoicePopup* cFreeRondomBoxChoicePopup::node() {
    auto* popup = new cFreeRondomBoxChoicePopup();
    if (!popup->CCZqPopupEx::init() || !popup->initWithMultiSceneOfFile(kFile, "gift_2", true, kPopupOpenActionType_Default)) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    popup->setCommandTarget(popup, &cFreeRondomBoxChoicePopup::OnCommand);
    return popup;
}

void cFreeRondomBoxChoicePopup::initPopup(int kind, int type) {
    m_type = type;
    m_kind = kind;
    m_randomBoxIndex = 0;
    if (RondelItemManager* items = itemManager())
        if (const _ITEM_INFO* box = items->GetItemInfo(boxItemOf(kind))) {
            const int index = box->randomBoxIndex;
            // A missing box record or a negative index leaves the 0 set above.
            if (index >= 0) m_randomBoxIndex = index;
        }
}

// The chosen box comes first and the others follow in rising order: choosing 2 gives 2, 1, 3.
// Without a choice of 2 or 3 the order is 1, 2, 3.
std::array<int, 3> cFreeRondomBoxChoicePopup::getOpeningOrder() const {
    switch (m_chosenBox) {
    case 2: return {2, 1, 3};
    case 3: return {3, 1, 2};
    default: return {1, 2, 3};
    }
}

void cFreeRondomBoxChoicePopup::OnCommand(engine::Node*, void* name) {
    const char* command = static_cast<const char*>(name);
    if (!command) return;
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    if (!m_chosen) {
        // Set on the first command, so a second tap on a box cannot send another request; from
        // then on only the ok button acts.
        m_chosen = true;
        for (int box = 1; box <= 3; ++box) {
            const std::string button = "<btn>?_" + std::to_string(box);
            // Button names end in the box number, so "<btn>?_2" matches on the second pass and
            // stores 2.
            if (button != command) continue;
            m_chosenBox = box;
            if (cNet* net = cNet::sharedClass()) net->SendCS_USE_FREERANDOMBOX(boxItemOf(m_kind));
        }
        return;
    }
    if (std::strcmp(command, "<btn>ok") == 0) closePopup(nullptr);
}

// Fills one record from either the item id or the lucky item index, as showItem says; the other id
// is ignored. An item without a record keeps the name the box already had.
void cFreeRondomBoxChoicePopup::fillBox(BoxRecord& box, int32_t itemId, int32_t luckyIndex, bool showItem) {
    if (showItem) {
        box.rewardId = itemId;
        box.isItem = true;
        RondelItemManager* items = itemManager();
        if (const _ITEM_INFO* record = items ? items->GetItemInfo(itemId) : nullptr) {
            // One byte longer than the field and zeroed, so the copied key is terminated even when
            // the name fills the whole field.
            char key[sizeof record->itemNameIndex + 1] = {};
            std::memcpy(key, record->itemNameIndex, sizeof record->itemNameIndex);
            box.name = cStringTable::sharedClass()->getText(key).c_str();
        }
        return;
    }
    box.rewardId = luckyIndex;
    box.isItem = false;
    box.name = cGlobal::sharedClass()->GetSkillNameFromSkillStoreList(luckyIndex);
}

void cFreeRondomBoxChoicePopup::GettedItem(int id, bool isItem) {
    if (!cGlobal::sharedClass()->getInventory()) return;
    const std::array<int, 3> order = getOpeningOrder();
    for (int number : order)
        if (CCZqMenuItemSpriteEx* button = getControlAsCCZqMenuItemSpriteEx(("<btn>?_" + std::to_string(number)).c_str()))
            button->setVisible(false);
    RondelItemManager* items = itemManager();
    const std::map<int, std::vector<RANDOM_BOX_INFO>>* boxes = items ? &items->GetRandomBoxProbabilityInfoMap() : nullptr;
    const auto contents = boxes ? boxes->find(m_randomBoxIndex) : std::map<int, std::vector<RANDOM_BOX_INFO>>::const_iterator();
    // Without contents there is nothing to draw decoys from, so the popup closes with the box
    // records untouched.
    if (!boxes || contents == boxes->end()) {
        engine::log("random box: no contents for index %d", m_randomBoxIndex);
        closePopup(nullptr);
        return;
    }
    const std::vector<RANDOM_BOX_INFO> list = contents->second;
    // The reward's id is compared with the field of its own sort, because an item id and a lucky
    // item index may share a number.
    auto matches = [&](const RANDOM_BOX_INFO& e) { return isItem ? e.itemInfoUID == id : e.skillStoreIndex == id; };
    int first = -1;
    int second = -1;
    if (!list.empty()) {
        const int last = static_cast<int>(list.size()) - 1;
        for (int draw = 0; draw < kDecoyDraws; ++draw) {
            const int a = GetRandomValue(0, last);
            const int b = GetRandomValue(0, last);
            // The two draws must be different positions and neither may be the reward. With four
            // entries and the reward at 1, draws 0 and 3 pass, while 2 and 2, or 1 and 3, are
            // drawn again.
            if (a != b && !matches(list[static_cast<size_t>(a)]) && !matches(list[static_cast<size_t>(b)])) {
                first = a;
                second = b;
                break;
            }
        }
        if (first < 0) engine::log("random box: index %d has no two decoys besides the reward", m_randomBoxIndex);
    }
    // Box numbers start at 1 and the array at 0, so box 2 is m_boxes[1]; a number outside 1 to 3
    // counts as box 1.
    BoxRecord& chosen = m_boxes[static_cast<size_t>((m_chosenBox < 1 || m_chosenBox > 3 ? 1 : m_chosenBox) - 1)];
    // The id is passed for both sorts, and isItem decides which one is read.
    fillBox(chosen, id, id, isItem);
    int decoy = 0;
    for (int number = 1; number <= 3; ++number) {
        // With no decoys found, the other two records stay as they were and only the chosen box is
        // filled.
        if (number == (m_chosenBox < 1 ? 1 : m_chosenBox) || first < 0) continue;
        // The counter gives the first decoy to the lower free box: with box 2 chosen, box 1 gets
        // first and box 3 gets second.
        const RANDOM_BOX_INFO& e = list[static_cast<size_t>(decoy++ == 0 ? first : second)];
        // Heads shows the entry's item when it has one, tails its lucky item when it has one.
        const bool heads = GetRandomValue(0, 1) == 1;
        const int32_t item = e.itemInfoUID;
        const int32_t lucky = e.skillStoreIndex;
        // The coin matters only when an entry has both. With item 5 and lucky 0, heads gives 5 > 0
        // and tails gives !(0 > 0), so the item shows either way; with item 0 and lucky 5 both
        // give false and the lucky item shows.
        fillBox(m_boxes[static_cast<size_t>(number - 1)], item, lucky, heads ? item > 0 : !(lucky > 0));
    }
}
