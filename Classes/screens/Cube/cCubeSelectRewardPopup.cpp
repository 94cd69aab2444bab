/*
 * Runs the popup in which the player picks rewards from an opened cube, from the first cells to
 * the reveal. Taps arrive in OnCommandReward() and change m_selection, which holds list positions
 * in the order they were tapped. The send button either sends the choice at once or first opens a
 * confirmation, depending on the cube's blind value. openRewardBox() and openGachaRewardBox() then
 * rebuild the cells, marking the chosen ones from m_selection, so the selection must survive until
 * the reveal. The rewards themselves are read from the cube scene each time they are needed.
 */
#include "cCubeSelectRewardPopup.h"

#include <algorithm>
#include <cstring>
#include <map>

#include "client/cNet.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSpriteEx.h"
#include "ui/CCZqScrollLayer.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayerEx.h"
#include "CubeUi.h"
#include "cCubeRewardPopup.h"
#include "screens/Shop/PopupItemList.h"
#include "screens/Shop/cCubeScene.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/OwnedItemRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/ShopTableRecords.h"
#include "model/GlobalTags.h"
#include "screens/Common/cMessageBox.h"
#include "model/cPopUpManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"

namespace {

constexpr int kFixedPlacesBelow = 5;      // with fewer rewards they sit in fixed places
constexpr int kResultFixedBelow = 4;      // the confirmation's fixed places
constexpr int kBoxLooks = 5;

using cube::popups;
using cube::is;

// Replaces every occurrence of the token. The search resumes after the inserted number, so
// inserted text is not scanned again.
std::string replaced(std::string text, const char* token, int value) {
    const std::string key = token;
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at)) {
        const std::string number = std::to_string(value);
        text.replace(at, key.size(), number);
        at += number.size();
    }
    return text;
}

// Looks the cube up by UID on each call instead of keeping a pointer, and gives null if the scene
// or the inventory is missing.
cCubeItem* rewardCube() {
    cCubeScene* scene = cCubeScene::getBuilt();
    cInventory* inv = cGlobal::sharedClass()->getInventory();
    return scene && inv ? inv->GetCubeItem(scene->getRewardCubeUID()) : nullptr;
}

// The stock id wins if both ids are set; -1 stands for a reward with neither.
int itemInfoUID(const _CUBE_REWARD& reward) {
    if (reward.stockId > 0) return reward.stockId;
    if (reward.skillStoreId > 0) return reward.skillStoreId;
    return -1;
}

}  // namespace

cCubeSelectRewardPopup* cCubeSelectRewardPopup::node() {
    auto* popup = new cCubeSelectRewardPopup();
    if (!popup->initPopup()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cCubeSelectRewardPopup::initPopup() {
    if (!initWithMultiSceneOfFile(cube::kUiFile, "pop_reward_select", true, kPopupOpenActionType_None)) return false;
    setCommandTarget(this, &cCubeSelectRewardPopup::OnCommand);
    adjustUINodeToPivot(true);
    cCubeRewardPopup::OpenLikeRewards(this);
    // The send button starts disabled because nothing is selected yet; SelectUpdate() offers it
    // once the selection is full.
    if (auto* send = dynamic_cast<engine::MenuItem*>(getControl("<btn>reward_ok_send"))) send->setEnabled(false);
    cube::show(this, "<btn>reward_ok", false);
    m_selection.clear();
    return true;
}

const std::vector<_CUBE_REWARD>* cCubeSelectRewardPopup::rewards() const {
    cCubeScene* scene = cCubeScene::getBuilt();
    return scene ? &scene->getRewardList() : nullptr;
}

// The limit comes from the time table row that the cube's rewardTableIndex points to. If any link
// of that chain is missing the result is 0, and then SelectUpdate() refuses every tap.
int cCubeSelectRewardPopup::getSelectMaxCount() const {
    cCubeItem* cube = rewardCube();
    cInventory* inv = cGlobal::sharedClass()->getInventory();
    RondelItemManager* items = inv ? inv->getRondelItemManager() : nullptr;
    const CUBE_TIME_INFO* row = cube && items ? items->GetCubeTimeInfo(cube->GetCubeItem()->rewardTableIndex) : nullptr;
    return row ? row->rewardSelectCount : 0;
}

bool cCubeSelectRewardPopup::isPosibleSelectReward() const { return static_cast<int>(m_selection.size()) < getSelectMaxCount(); }

void cCubeSelectRewardPopup::updateSelectInfo(int max) {
    std::string text = cStringTable::sharedClass()->getText("v58_1199").c_str();
    text = replaced(replaced(text, "##SELECTCOUNT##", static_cast<int>(m_selection.size())), "##MAXCOUNT##", max);
    cube::setLabel(this, "<text>selectInfo", text);
}

// Positions are zero-based. With three rewards, position 1 goes to "<layer>item_list3_1"; with
// five or more, the wrapper goes into the scroll list with its position as tag. getWrapper() finds
// it again by the same rule, so the two must change together.
void cCubeSelectRewardPopup::place(CCZqUILayerEx* wrapper, int total, int position) {
    if (!wrapper) return;
    if (total < kFixedPlacesBelow) {
        if (engine::Node* holder = getControl(cube::numbered("<layer>item_list%d_", total).append(std::to_string(position)).c_str()))
            holder->addChild(wrapper, 0, tagCUBE_CCZqLAYER_SELECT_REWARD_ITEM_BG_cCubeSelectRewardPopup);
    } else if (CCZqScrollLayer* scroll = getControlAsCCZqScrollLayer("<scroll>item_list")) {
        scroll->addItemWithTag(wrapper, position);
    }
}

CCZqUILayerEx* cCubeSelectRewardPopup::getWrapper(int index) const {
    // The total is taken from the current reward list, so it must be the same as the total that
    // was given to place() for these cells.
    const std::vector<_CUBE_REWARD>* list = rewards();
    const int total = list ? static_cast<int>(list->size()) : 0;
    if (total < kFixedPlacesBelow) {
        engine::Node* holder = getControl(cube::numbered("<layer>item_list%d_", total).append(std::to_string(index)).c_str());
        return holder ? dynamic_cast<CCZqUILayerEx*>(holder->getChildByTag(tagCUBE_CCZqLAYER_SELECT_REWARD_ITEM_BG_cCubeSelectRewardPopup)) : nullptr;
    }
    CCZqScrollLayer* scroll = getControlAsCCZqScrollLayer("<scroll>item_list");
    return scroll ? dynamic_cast<CCZqUILayerEx*>(scroll->getItemByTag(index)) : nullptr;
}

void cCubeSelectRewardPopup::initCubeSelectBlindRewardPopup() {
    const std::vector<_CUBE_REWARD>* list = rewards();
    if (!list) return;
    const int n = static_cast<int>(list->size());
    for (int i = 0; i < n; ++i) {
        const _CUBE_REWARD& reward = (*list)[static_cast<size_t>(i)];
        CCZqUILayerEx* cell = CCZqUILayerEx::simpleUI(cube::kUiFile, "item_list");
        CCZqUILayerEx* wrapper = cCubeRewardPopup::WrapCell(cell, tagCUBE_UILAYER_REWARD_ITEM);
        // A reward whose scenes fail to load is skipped, but the others keep their own list
        // positions.
        if (!cell || !wrapper) continue;
        wrapper->setCommandTarget(this, &cCubeSelectRewardPopup::OnCommandReward);
        if (auto* button = dynamic_cast<CCZqMenuItemSpriteEx*>(wrapper->getControl("<btn>itemlist_bg"))) {
            // Long touch mode lets OnCommandReward() tell a request for item details from a plain
            // selection tap.
            button->setTouchMode(CCZqMenuItemSpriteEx::_BCM_LONGTOUCH);
            // The list position travels in the button's user data as a plain integer, not as a
            // pointer to anything, so nothing has to be freed.
            button->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(i)));
        }
        for (const char* control : {"<_scene>check", "<scene>tag_completed", "<scene>tag_completed_present"}) cube::show(cell, control, false);
        cube::show(wrapper, "<_scene>check", false);
        // A blind reward shows a numbered box instead of its icon and name. The five looks repeat:
        // position 6 gets "Box_Daebak_2" and the number 7.
        if (reward.blind == 1) {
            if (engine::Node* holder = cell->getControl("<layer>item")) {
                const std::string look = cube::numbered("Box_Daebak_%d", (i % kBoxLooks) + 1);
                if (CCZqSprite* box = CCZqSprite::spriteSceneWithFile(cube::kUiFile, look.c_str())) {
                    box->aniSetPlayLoop(true);
                    box->playAnimation();
                    holder->addChild(box);
                }
            }
            cube::setLabel(cell, "<_text>itemname", replaced(cStringTable::sharedClass()->getText("v58_1204").c_str(), "##NUMBER##", i + 1));
        } else {
            if (CCZqLayer* icon = cell->getControlAsCCZqLayer("<layer>item"))
                cUtil::AddIconImage(icon, 0, reward.stockId, reward.skillStoreId, 0, 0, true, false);
            if (CCZqFont* name = cell->getControlAsCCZqFont("<_text>itemname")) cUtil::SetIconName(name, reward.stockId, reward.skillStoreId, 0, 0);
        }
        place(wrapper, n, i);
    }
    // Fills in the counter with no rewards selected, so the limit is visible before the first tap.
    updateSelectInfo(getSelectMaxCount());
}

// Toggles one position and then redraws every mark. With a limit of 2 and {0, 3} selected, tapping
// 3 leaves {0}, while tapping 5 only shows the message and changes nothing.
void cCubeSelectRewardPopup::SelectUpdate(int index) {
    const int max = getSelectMaxCount();
    auto at = std::find(m_selection.begin(), m_selection.end(), index);
    // With a limit of one, a tap moves the choice instead of being refused: {2} becomes {4} after
    // tapping 4, and tapping 4 again empties it.
    if (max == 1) {
        // Must be read before the clear, which invalidates the iterator.
        const bool wasChosen = at != m_selection.end();
        m_selection.clear();
        if (!wasChosen) m_selection.push_back(index);
    } else if (at != m_selection.end()) {
        m_selection.erase(at);
    } else if (isPosibleSelectReward()) {
        m_selection.push_back(index);
    } else {
        cMessageBox::ShowMessageBox(6, "v58_1203", "");
        return;
    }
    const std::vector<_CUBE_REWARD>* list = rewards();
    const int n = list ? static_cast<int>(list->size()) : 0;
    // All cells are redrawn, not just the tapped one, because with a limit of one the previous
    // choice loses its mark as well.
    for (int i = 0; i < n; ++i) {
        const bool chosen = std::find(m_selection.begin(), m_selection.end(), i) != m_selection.end();
        CCZqUILayerEx* wrapper = getWrapper(i);
        cube::show(wrapper, "<_scene>itemlist_line", chosen);
        cube::show(wrapper, "<_scene>check", chosen);
        if (wrapper)
            if (engine::Node* holder = wrapper->getControl("<_layer>item"))
                cube::show(dynamic_cast<CCZqUILayer*>(holder->getChildByTag(tagCUBE_UILAYER_REWARD_ITEM)), "<_scene>check", chosen);
    }
    // The choice must use the whole limit: with a limit of 3, two selected rewards do not yet
    // offer the send button.
    const bool full = static_cast<int>(m_selection.size()) == max;
    cube::showButton(this, "<btn>reward_ok_send", full);
    updateSelectInfo(max);
}

// A blind cube sends straight away, since there is nothing to list in a confirmation. A cube with
// blind 0 goes through createResultPopup() first, and any other value does nothing.
void cCubeSelectRewardPopup::selectGetRewardBtn() {
    cCubeItem* cube = rewardCube();
    const CUBE_DATA_INFO* row = cube ? cube->getCubeInfo() : nullptr;
    if (!row) return;
    if (row->blind == 1) SendCS_ASK_CUBE_SELECT_REWARD(true);
    else if (row->blind == 0) createResultPopup();
}

void cCubeSelectRewardPopup::SendCS_ASK_CUBE_SELECT_REWARD(bool blind) {
    // The pending flag also stops a second tap on OK while the confirmation is still open.
    if (m_selection.empty() || m_sendPending) return;
    const std::vector<_CUBE_REWARD>* list = rewards();
    cCubeScene* scene = cCubeScene::getBuilt();
    if (!list || !scene) return;
    std::vector<SELECT_CUBE_REWARD_INFO> choices;
    // Sent in tap order, each position with its item id. Positions outside the current list are
    // left out.
    for (int index : m_selection) {
        if (index < 0 || index >= static_cast<int>(list->size())) continue;
        choices.push_back({index, itemInfoUID((*list)[static_cast<size_t>(index)])});
    }
    // One request until its answer ends this popup or the wait for it runs out.
    m_sendPending = true;
    // Frees the button again if no answer comes. The wait is the same as the indicator's timeout.
    scheduleOnce(&cCubeSelectRewardPopup::sendTimedOut, cSceneManager::kIndicatorTimeout);
    cNet::sharedClass()->SendCS_ASK_CUBE_SELECT_REWARD(scene->getRewardCubeUID(), choices, blind);
}

// Only lifts the block; the selection is kept, so the player can send the same choice again.
void cCubeSelectRewardPopup::sendTimedOut(float) { m_sendPending = false; }

void cCubeSelectRewardPopup::createResultPopup() {
    const std::vector<_CUBE_REWARD>* list = rewards();
    if (!list) return;
    std::vector<int> chosen;
    for (int index : m_selection)
        if (index >= 0 && index < static_cast<int>(list->size())) chosen.push_back(index);
    // Sorts a copy, so the confirmation lists the rewards in list order while m_selection keeps
    // the tap order that openGachaRewardBox() relies on.
    std::sort(chosen.begin(), chosen.end());
    const int count = static_cast<int>(chosen.size());
    popups()->removeInstantPopupByTag(tagPOPMGR_instant_cCubeSelectRewardResultPopup);
    // One or two rewards use the small scene and three or more the big one. Within the big scene,
    // three still sit in fixed places and four or more scroll.
    CCZqPopupEx* confirm = CCZqPopupEx::simplePopup(cube::kUiFile, count > 2 ? "gift_pop_big" : "gift_pop_small", true,
                                                    kPopupOpenActionType_Default);
    if (!confirm) return;
    // The confirmation reports to this popup, so it must not outlive it.
    confirm->setCommandTarget(this, &cCubeSelectRewardPopup::OnCommandRewardResult);
    CCZqScrollLayer* scroll = count >= kResultFixedBelow ? confirm->getControlAsCCZqScrollLayer("<scroll>item_list") : nullptr;
    for (int k = 0; k < count; ++k) {
        const _CUBE_REWARD& reward = (*list)[static_cast<size_t>(chosen[static_cast<size_t>(k)])];
        CCZqUILayerEx* cell = CCZqUILayerEx::simpleUI(cube::kUiFile, "item_list_result");
        if (!cell) continue;
        if (CCZqLayer* icon = cell->getControlAsCCZqLayer("<layer>item"))
            cUtil::AddIconImage(icon, 0, reward.stockId, reward.skillStoreId, 0, 0, true, false);
        if (CCZqFont* name = cell->getControlAsCCZqFont("<_text>itemname")) cUtil::SetIconName(name, reward.stockId, reward.skillStoreId, 0, 0);
        if (count < kResultFixedBelow) {
            if (engine::Node* holder = confirm->getControl(cube::numbered("<layer>item_list%d_", count).append(std::to_string(k)).c_str()))
                holder->addChild(cell);
        } else if (scroll) {
            scroll->addItem(cell);
        }
    }
    popups()->instantPopupCurSceneAddChild(confirm, tagPOPMGR_instant_cCubeSelectRewardResultPopup, true);
}

void cCubeSelectRewardPopup::clearPlaces() {
    // Both kinds of place are emptied, because the revealed total can differ from the total the
    // old cells were placed with and so use other holders.
    removeAllLayerNotScroll();
    if (CCZqScrollLayer* scroll = getControlAsCCZqScrollLayer("<scroll>item_list")) scroll->removeAllItems();
}

void cCubeSelectRewardPopup::removeAllLayerNotScroll() {
    // Tries every combination from "item_list0_0" to "item_list4_4". Names that the layout does
    // not have give null and are skipped.
    for (int a = 0; a <= 4; ++a)
        for (int b = 0; b <= 4; ++b)
            if (engine::Node* holder = getControl(cube::numbered("<layer>item_list%d_", a).append(std::to_string(b)).c_str()))
                holder->removeAllChildren();
}

// Builds a revealed cell with its real icon and name, whatever the reward's blind value. Only a
// chosen one gets the effects and the received or mailed mark. Null if the wrapper does not load,
// which place() accepts.
CCZqUILayerEx* cCubeSelectRewardPopup::openCell(const _CUBE_REWARD& reward, bool chosen, int index) {
    CCZqUILayerEx* cell = cCubeRewardPopup::CreateRewardCell(reward);
    CCZqUILayerEx* wrapper = cCubeRewardPopup::WrapCell(cell, tagCUBE_UILAYER_REWARD_ITEM);
    if (!wrapper) return nullptr;
    wrapper->setCommandTarget(this, &cCubeSelectRewardPopup::OnCommandReward);
    if (engine::Node* button = wrapper->getControl("<btn>itemlist_bg")) button->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(index)));
    cube::show(wrapper, "<_scene>itemlist_line", chosen);
    cube::show(cell, "<_scene>check", chosen);
    cube::show(wrapper, "<_scene>check", chosen);
    if (chosen) cCubeRewardPopup::MarkReceived(cell, reward);
    return wrapper;
}

// After the reveal nothing is left to choose, so only the OK button that closes the popup remains.
void cCubeSelectRewardPopup::showRevealButtons() {
    for (const char* control : {"<btn>reward_ok_send", "<btn>reward_cancel"}) cube::showButton(this, control, false);
    cube::show(this, "<text>selectInfo", false);
    cube::show(this, "<scene>info", false);
    cube::showButton(this, "<btn>reward_ok", true);
}

// Reveals an answer in which the scene's reward list is indexed by the same positions as
// m_selection. That list must be up to date before this call.
void cCubeSelectRewardPopup::openRewardBox() {
    m_sendPending = false;
    if (cCubeScene* scene = cCubeScene::getBuilt()) scene->UpdateCubeInven();
    clearPlaces();
    const std::vector<_CUBE_REWARD>* list = rewards();
    const int n = list ? static_cast<int>(list->size()) : 0;
    for (int i = 0; i < n; ++i) {
        const bool chosen = std::find(m_selection.begin(), m_selection.end(), i) != m_selection.end();
        place(openCell((*list)[static_cast<size_t>(i)], chosen, i), n, i);
    }
    showRevealButtons();
}

// Reveals an answer that comes as two lists. The first belongs to the chosen positions in tap
// order, and the second fills the remaining positions from the lowest up. With {4, 1} selected,
// first = A, B and second = C, D, E, the cells 0 to 4 show C, B, D, E, A.
void cCubeSelectRewardPopup::openGachaRewardBox() {
    if (m_selection.empty()) return;
    m_sendPending = false;
    cCubeScene* scene = cCubeScene::getBuilt();
    if (!scene) return;
    scene->UpdateCubeInven();
    clearPlaces();
    const std::vector<_CUBE_REWARD>& first = scene->getRewardList();
    const std::vector<_CUBE_REWARD>& second = scene->getSecondRewardList();
    const int total = static_cast<int>(first.size() + second.size());
    // Ordered by position, so a scroll list receives its items from the first place to the last
    // and not in tap order.
    std::map<int, std::pair<_CUBE_REWARD, bool>> shown;
    for (size_t i = 0; i < first.size() && i < m_selection.size(); ++i)
        shown.emplace(m_selection[i], std::make_pair(first[i], true));
    size_t k = 0;
    for (int position = 0; position < total && k < second.size(); ++position) {
        // Chosen positions are passed over without using up an entry of the second list.
        if (std::find(m_selection.begin(), m_selection.end(), position) != m_selection.end()) continue;
        shown.emplace(position, std::make_pair(second[k++], false));
    }
    for (const auto& entry : shown) {
        // The total comes from the answer, so a selected position beyond it has no place and is
        // dropped.
        if (entry.first < 0 || entry.first >= total) continue;
        place(openCell(entry.second.first, entry.second.second, entry.first), total, entry.first);
    }
    showRevealButtons();
}

void cCubeSelectRewardPopup::CloseSelectRewardPopup() {
    // The confirmation goes first because its commands are directed at the selection popup.
    popups()->removeInstantPopupByTag(tagPOPMGR_instant_cCubeSelectRewardResultPopup);
    popups()->removeInstantPopupByTag(tagPOPMGR_instant_cCubeSelectBlindRewardPopup);
}

// ---- commands ----

void cCubeSelectRewardPopup::OnCommand(engine::Node* node, void* command) {
    const char* name = static_cast<const char*>(command);
    if (!name) return;
    cube::clickSound();
    // During a tutorial the command goes to the script and the button's own action does not run.
    if (cube::tutorialRuns()) return cube::toScript(node, name);
    if (is(name, "<btn>reward_ok_send")) {
        selectGetRewardBtn();
    } else if (is(name, "<btn>reward_ok")) {
        popups()->removeInstantPopupByTag(tagPOPMGR_instant_cCubeSelectBlindRewardPopup);
    } else if (is(name, "<btn>reward_cancel")) {
        // Removes a question that is still open, so repeated taps on cancel do not stack several
        // of them.
        popups()->removeInstantPopupByTag(tagPOPMGR_instant_cCubeSelectRewardCancelPopup);
        if (CCZqPopupEx* ask = CCZqPopupEx::simplePopup(cube::kUiFile, "pop_reward_info", true, kPopupOpenActionType_Default)) {
            ask->setCommandTarget(this, &cCubeSelectRewardPopup::OnCommandRewardCancel);
            popups()->instantPopupCurSceneAddChild(ask, tagPOPMGR_instant_cCubeSelectRewardCancelPopup, false);
        }
    }
}

void cCubeSelectRewardPopup::OnCommandReward(engine::Node* node, void* command) {
    const char* name = static_cast<const char*>(command);
    cube::clickSound();
    if (!is(name, "<btn>itemlist_bg") || !node) return;
    const int index = static_cast<int>(reinterpret_cast<intptr_t>(node->getUserData()));
    const std::vector<_CUBE_REWARD>* list = rewards();
    // The position was stored when the cell was built, so it is checked against the list as it is
    // now.
    if (!list || index < 0 || index >= static_cast<int>(list->size())) return;
    auto* button = dynamic_cast<CCZqMenuItemSpriteEx*>(node);
    // A long touch opens the item details and leaves the selection as it was.
    if (button && button->getIsLongTouch()) {
        const _CUBE_REWARD& reward = (*list)[static_cast<size_t>(index)];
        // A blind reward gives no details, since they would reveal what is in the box.
        if (reward.blind == 1) return;
        _ITEM_LIST_REWARD item;
        item.itemInfoUID = reward.stockId;
        item.skillStoreIndex = reward.skillStoreId;
        popups()->removeInstantPopupByTag(tagPOPMGR_instant_cCubeItemListPopup);
        if (PopupItemList* items = PopupItemList::create(item))
            popups()->instantPopupCurSceneAddChild(items, tagPOPMGR_instant_cCubeItemListPopup, true);
        return;
    }
    SelectUpdate(index);
}

void cCubeSelectRewardPopup::OnCommandRewardResult(engine::Node*, void* command) {
    const char* name = static_cast<const char*>(command);
    cube::clickSound();
    // The confirmation is not closed here. It stays until its close button or
    // CloseSelectRewardPopup() removes it.
    if (is(name, "<btn>ok")) SendCS_ASK_CUBE_SELECT_REWARD(false);
    else if (is(name, "<btn>close")) popups()->removeInstantPopupByTag(tagPOPMGR_instant_cCubeSelectRewardResultPopup);
}

void cCubeSelectRewardPopup::OnCommandRewardCancel(engine::Node*, void* command) {
    const char* name = static_cast<const char*>(command);
    cube::clickSound();
    if (is(name, "<btn>ok")) {
        // Nothing is sent: the cube stays complete and can be opened again.
        popups()->removeInstantPopupByTag(tagPOPMGR_instant_cCubeSelectBlindRewardPopup);
        // Uses only the popup manager; keep member access out of this branch, as the preceding
        // removal may have released this popup.
        popups()->removeInstantPopupByTag(tagPOPMGR_instant_cCubeSelectRewardCancelPopup);
    } else if (is(name, "<btn>cancel")) {
        popups()->removeInstantPopupByTag(tagPOPMGR_instant_cCubeSelectRewardCancelPopup);
    }
}
