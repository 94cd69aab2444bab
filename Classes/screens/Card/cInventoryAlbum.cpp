/*
 * Shows the card albums as a scrolling list with a sort bar on top, and lets the player preview
 * and claim album rewards. Each row draws itself from two sources, the progress held by
 * cAlbumManager and the reward table row, and sends its presses to the tab, which opens the
 * popups. The sort choices and the selected album live in the manager, so tab, rows and popups
 * share them without passing them along. initAlbumInfo must run before UpdateInventoryAlbum,
 * because the update does nothing until the sort bar is in the list.
 */
#include "cInventoryAlbum.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "client/cNet.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqPopupEx.h"
#include "ui/CCZqScrollLayerEx.h"
#include "ui/CCZqSprite.h"
#include "model/Card/cAlbumManager.h"
#include "cCardInfoPopup.h"
#include "cCardInfoScene.h"
#include "cCharacterCardScene.h"
#include "screens/Scene/cSceneBase.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cGlobal.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RewardTableRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/SkillRecords.h"
#include "model/Data/cDataFileManager.h"
#include "ui/Text/SafeFormat.h"
#include "screens/Common/cMessageBox.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/StringUtil.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "engine/Log.h"
#include "ui/LayoutControls.h"
#include "ui/Text/UiText.h"

namespace {

constexpr int kClickSound = 7;
constexpr int kCoin = 2;
constexpr int kGold = 5;
constexpr int kQuestionBox = 5;
constexpr int kScrollGap = 5;
constexpr int kEventKinds = 3;
// The lucky-item dictionary row's name key and information key.

cPopUpManager* popups() { return cPopUpManager::sharedClass(); }
cAlbumManager* albums() { return cAlbumManager::sharedClass(); }
bool is(const char* name, const char* what) { return name && std::strcmp(name, what) == 0; }
void click() { cSoundManager::sharedClass()->PlaySE(static_cast<SE>(kClickSound), false); }
// Table text sits in fixed-size fields; the size bounds the read when a field is filled to its end
// without a terminator.
std::string field(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }
// Builds the name of a numbered widget: "<layer>card%d" with 3 gives "<layer>card3". The buffer
// holds 39 characters and longer names are cut off.
std::string numbered(const char* format, int n) {
    char name[40];
    std::snprintf(name, sizeof name, format, n);
    return name;
}
using uilayout::setLabel;
using uilayout::show;
const ALBUM_REWARD_INFO* albumRow(int num) {
    RondelItemManager* items = cGlobal::sharedClass()->getRondelItemManager();
    return items ? items->GetAlbuminfo(num) : nullptr;
}
// Rows find the tab through the current scene instead of holding a pointer to it. Null when that
// scene is not up or has no album layer.
cInventoryAlbum* albumTab() {
    cCharacterCardScene* scene = cCharacterCardScene::getCurrent();
    return scene ? dynamic_cast<cInventoryAlbum*>(scene->getChildByTag(tagCHARACTERCARD_ALBUM_LAYER_cCharacterCardScene)) : nullptr;
}
CCZqSprite* picture(const char* file, const char* scene) { return CCZqSprite::spriteMultiSceneWithFile(file, scene); }
// Replaces whatever the holder contained, so repeated calls do not stack pictures. When the holder
// is missing, the node is not attached anywhere.
void putInto(CCZqUILayer* layer, const std::string& holder, engine::Node* node) {
    engine::Node* place = layer ? layer->getControl(holder.c_str()) : nullptr;
    if (!place || !node) return;
    place->removeAllChildrenWithCleanup(true);
    place->addChild(node);
}

// A reward of an album: the reward kind and its value (amount or item id), in the order coin,
// gold, card pack, lucky item, cube.
struct Reward {
    int kind;  // 0 coin, 1 gold, 2 card pack, 3 lucky item, 4 cube
    int value;
};
// Keeps just the positive values, in a fixed order in which the array index is the reward kind.
// Gold 500 and cube item 12 give {1, 500} and {4, 12}. The order matters because the displays name
// only the first two rewards.
std::vector<Reward> rewardsOf(int coin, int gold, int cardPack, int skill, int cube) {
    std::vector<Reward> out;
    const int values[5] = {coin, gold, cardPack, skill, cube};
    for (int k = 0; k < 5; ++k)
        if (values[k] > 0) out.push_back({k, values[k]});
    return out;
}
// Coin and gold carry an amount, so the value goes in the last argument; for the other kinds the
// value is an item id and goes in the item argument.
std::string rewardName(const Reward& r) {
    switch (r.kind) {
    case 0: return cUtil::SetIconName(nullptr, 0, 0, kCoin, r.value);
    case 1: return cUtil::SetIconName(nullptr, 0, 0, kGold, r.value);
    default: return cUtil::SetIconName(nullptr, r.value, 0, 0, 0);
    }
}
// Only the lucky-item icon receives the press handler; the icons of the other kinds are plain
// pictures here.
void rewardIcon(CCZqLayer* layer, const Reward& r, const CCZqUILayer::CommandCallback& onSkill) {
    if (!layer) return;
    if (r.kind == 0) cUtil::AddIconImage(layer, -1, 0, 0, kCoin, 0, false, false);
    else if (r.kind == 1) cUtil::AddIconImage(layer, -1, 0, 0, kGold, 0, false, false);
    else if (r.kind == 3) cUtil::AddSkillIcon(layer, r.value, 0, onSkill, true, nullptr);
    else cUtil::AddIconImage(layer, -1, r.value, 0, 0, 0, false, false);
}

}  // namespace

// ---- the row ----

cAlbumScene* cAlbumScene::node() {
    auto* row = new cAlbumScene();
    if (!row->init()) {
        delete row;
        return nullptr;
    }
    row->autorelease();
    return row;
}

bool cAlbumScene::InitAlbumScene(int albumNum) {
    if (!initWithMultiSceneOfFile(cInventoryAlbum::kFile, "collection")) return false;
    setCommandTarget(this, &cAlbumScene::OnCommand);
    m_albumNum = albumNum;
    // Both stay at -1 unless the reward turns out to be one fixed card; UpdateAlbumScene then
    // fills them for the preview opened by "<btn>bg".
    m_rewardCard = m_rewardGrade = -1;
    UpdateAlbumScene();
    return true;
}

void cAlbumScene::UpdateAlbumScene() {
    const ALBUM_STATE_INFO* state = albums()->GetAlbumInfo(m_albumNum);
    const ALBUM_REWARD_INFO* row = albumRow(m_albumNum);
    // Both sources are required. A row whose album lacks either one keeps its bare layout, and
    // InitAlbumScene still reports success.
    if (!state || !row) return;
    std::string title = uitext::text("s4214");
    const std::pair<const char*, std::string> parts[] = {{"##NAME##", uitext::text(field(row->albumName, sizeof row->albumName))},
                                                         {"##CUR##", std::to_string(state->collected)},
                                                         {"##MAX##", std::to_string(state->memberCount)}};
    // The placeholders are replaced in the translated text, so each language may order them
    // freely. With 3 of 6 cards collected, ##CUR## becomes 3 and ##MAX## becomes 6.
    for (const auto& [placeholder, value] : parts) STRINGUTIL::replace(title, placeholder, value.c_str());
    setLabel(this, "<text>name1", title);

    const std::vector<Reward> rewards = rewardsOf(row->rewardCoin, row->rewardGold, row->rewardCardPack, row->rewardSkill, row->rewardCube);
    const _ITEM_INFO* pack = row->rewardCardPack > 0 ? cGlobal::sharedClass()->getItemInfo(row->rewardCardPack) : nullptr;
    // The card face is shown only when a card pack is the sole reward and that pack holds one
    // known card. A fixed pack together with coins, for example, takes the general branch below.
    const _ITEM_INFO* fixedCard = rewards.size() == 1 && pack && cUtil::IsFixedCardPack(pack) ? cUtil::GetCardItemInfoByFixedCardPack(pack) : nullptr;
    if (fixedCard) {
        m_rewardCard = fixedCard->itemInfoUID;
        m_rewardGrade = cUtil::ProbabilityToGrade(pack->ProbabilityType);
        if (CCZqUILayer* gift = CCZqUILayer::simpleUI(cInventoryAlbum::kFile, "gift2")) {
            cCardInfoScene* face = cCardInfoScene::create();
            engine::Node* holder = gift->getControl("<layer>gift");
            if (face && holder &&
                face->InitCardInfo_ItemInfo_Enchant(fixedCard, m_rewardGrade, false, false, nullptr,
                                                   cCardInfoScene::Handler(this, &cAlbumScene::OnCommand))) {
                face->UpdateSize(holder->getContentSize(), true);
                holder->addChild(face);
            }
            putInto(this, "<layer>gift", gift);
        }
    } else if (!rewards.empty()) {
        if (CCZqUILayer* gift = CCZqUILayer::simpleUI(cInventoryAlbum::kFile, "gift1")) {
            std::string line;
            // One reward shows its own icon and name. Several share the general album icon, and
            // the text names the first two; this branch has at least two entries, so rewards[1]
            // exists.
            if (rewards.size() == 1) {
                rewardIcon(gift->getControlAsCCZqLayer("<layer>gift"), rewards[0], CCZqUILayer::CommandCallback(this, &cAlbumScene::OnCommand));
                SafeFormat::format(line, uitext::text("s4212").c_str(), "s", rewardName(rewards[0]).c_str());
            } else {
                cUtil::AddItemIcon(gift->getControlAsCCZqLayer("<layer>gift"), "album", 0, false);
                SafeFormat::format(line, uitext::text("s4213").c_str(), "ss", rewardName(rewards[0]).c_str(), rewardName(rewards[1]).c_str());
            }
            setLabel(gift, "<text>item1", line);
            putInto(this, "<layer>gift", gift);
        }
    }
    const bool claimable = state->state == cAlbumManager::kStateComplete;
    show(this, "<btn>reward", claimable);
    // The button is disabled as well as hidden, so an album that is not complete cannot be claimed
    // through this widget.
    if (auto* reward = dynamic_cast<CCZqMenuItemSprite*>(getControl("<btn>reward"))) reward->setEnabled(claimable);
    const bool finished = state->state == cAlbumManager::kStateFinished;
    for (int i = 0; i < cAlbumManager::kMembers; ++i) {
        // The card array has two halves: the first kMembers places hold item ids and the next
        // kMembers hold a matching value for each. Member i is therefore paired with card[kMembers
        // + i]. An id without an item row leaves its place untouched.
        const _ITEM_INFO* member = cGlobal::sharedClass()->getItemInfo(row->card[i]);
        if (!member) continue;
        const int n = i + 1;
        engine::Node* slot = getControl(numbered("<layer>card%d", n).c_str());
        if (slot) {
            slot->removeAllChildrenWithCleanup(true);
            if (cCardInfoScene* face = cCardInfoScene::create();
                face && face->InitCardInfo_ItemInfo_HideLevel(member, row->card[cAlbumManager::kMembers + i], nullptr, false)) {
                face->UpdateSize(slot->getContentSize(), false);
                slot->addChild(face);
            }
        }
        // A finished album carries one "end" picture over the row instead of marks on the single
        // cards.
        if (finished) continue;
        // Mark 1 means the card is new and 0 that it is still closed; any other value adds no
        // picture.
        if (state->marks[i] == 1) putInto(this, numbered("<layer>new%d", n), picture(cInventoryAlbum::kFile, "card_new"));
        else if (state->marks[i] == 0) putInto(this, numbered("<layer>close%d", n), picture(cInventoryAlbum::kFile, "card_close"));
    }
    if (finished) putInto(this, "<layer>end", picture(cInventoryAlbum::kFile, "end"));
    if (row->eventflag >= 1) putInto(this, "<layer>event", picture(cInventoryAlbum::kFile, "Event"));
}

void cAlbumScene::OnCommand(engine::Node* node, void* command) {
    const char* name = static_cast<const char*>(command);
    cCharacterCardScene* scene = cCharacterCardScene::getCurrent();
    cInventoryAlbum* tab = albumTab();
    // Presses count only while the album tab is the current one, so a late command from a row does
    // not open a popup over another tab.
    if (!name || !scene || scene->getCurrentTab() != cCharacterCardScene::kTabAlbum || !tab) return;
    click();
    if (is(name, "<btn>bg")) {
        tab->ShowCardInfoPopup(m_rewardCard, m_rewardGrade);
    } else if (is(name, "<btn>reward")) {
        // The selection must be stored before the question opens. The tab's yes button later reads
        // the album number from the manager, not from this row.
        albums()->setSelectAlbum(m_albumNum);
        tab->ShowMessagePopup();
    } else if (is(name, "<btn>slot") && node) {
        // The icon carries its skill id in the node's user data, stored as a pointer-sized number.
        // The id is looked up first, and one without a row opens nothing.
        const int skillId = static_cast<int>(reinterpret_cast<intptr_t>(node->getUserData()));
        if (const _SKILL_UID_INFO* skill = cGlobal::sharedClass()->getSkillUIDInfo(skillId))
            tab->ShowRewardLuckyItemPopup(skill->skillUID);
    }
}

// ---- the tab ----

cInventoryAlbum* cInventoryAlbum::node() {
    auto* tab = new cInventoryAlbum();
    if (!tab->init() || !tab->build()) {
        delete tab;
        return nullptr;
    }
    tab->autorelease();
    return tab;
}

bool cInventoryAlbum::build() {
    m_ui = CCZqUILayerEx::simpleUI("spr/lobby_bg.zqspr", "lobbyBg_8");
    if (!m_ui) return true;  // without its layout the tab draws nothing
    m_ui->setCommandTarget(this, &cInventoryAlbum::OnCommand);
    if (CCZqScrollLayerEx* list = getScrollLayer()) list->setGapOffSet(kScrollGap);
    addChild(m_ui);
    return true;
}

CCZqScrollLayerEx* cInventoryAlbum::getScrollLayer() const {
    return m_ui ? m_ui->getControlAsCCZqScrollLayerEx("<scroll>list") : nullptr;
}

// Rows are tagged with their album number. The cast gives null for a list item that is not an
// album row, such as the sort bar.
cAlbumScene* cInventoryAlbum::getAlbumRow(int albumNum) const {
    CCZqScrollLayerEx* list = getScrollLayer();
    return list ? dynamic_cast<cAlbumScene*>(list->getItemByTag(albumNum)) : nullptr;
}

void cInventoryAlbum::initAlbumInfo() {
    CCZqScrollLayerEx* list = getScrollLayer();
    if (!list) return;
    // Emptying the list first makes the sort bar item 0. UpdateInventoryAlbum relies on this,
    // since it clears rows from the end until one item is left.
    list->removeAllItems();
    m_sortBar = CCZqUILayerEx::simpleUI(kFile, "top");
    if (!m_sortBar) return;
    m_sortBar->setCommandTarget(this, &cInventoryAlbum::OnCommandSort);
    list->addItemWithTag(m_sortBar, kSortBarTag);
    // Counts the reward buttons "<_btn>sp0", "<_btn>sp1" and so on until the first missing number,
    // and at most as many as the panel has children. A gap in the numbering would hide the buttons
    // after it.
    m_rewardTypes = 0;
    engine::Node* range = m_sortBar->getControl("<scene>range2_bg");
    const int children = range ? static_cast<int>(range->getChildren().size()) : 0;
    while (m_rewardTypes < children && m_sortBar->getControl(numbered("<_btn>sp%d", m_rewardTypes).c_str())) ++m_rewardTypes;
}

// A negative number rebuilds every row in the manager's sort order; any other number replaces just
// that album's row. A number without a row changes no rows.
void cInventoryAlbum::UpdateInventoryAlbum(int albumNum) {
    CCZqScrollLayerEx* list = getScrollLayer();
    if (!list || !m_sortBar || list->getIndexOfItem(m_sortBar) < 0) return;
    for (int n = 1; n <= 3; ++n)
        if (auto* effect = m_sortBar->getControlAsCCZqSprite(numbered("<scene>select_ef%d", n).c_str())) {
            effect->stopAnimation();
            effect->setVisible(false);
        }
    cAlbumManager* keeper = albums();
    std::vector<int> order;
    keeper->GetAlbumList(order);
    // Layout updates are held back while rows change. Each path must reach the unlock below, so do
    // not return early in between.
    list->lockUpdateItem();
    if (albumNum < 0) {
        while (list->getItemCount() > 1) list->removeItemByIndex(list->getItemCount() - 1);
        for (int num : order)
            if (cAlbumScene* row = cAlbumScene::node(); row && row->InitAlbumScene(num)) list->addItemWithTag(row, num);
        updateSortButton();
    } else if (cAlbumScene* old = getAlbumRow(albumNum)) {
        // The index is read before removal, because the old row has no place afterwards. The new
        // row then takes the same position and the list order and scroll position are not rebuilt.
        const int index = list->getIndexOfItem(old);
        list->removeItem(old);
        if (cAlbumScene* row = cAlbumScene::node(); row && row->InitAlbumScene(albumNum))
            list->insertItemWithTag(index, row, albumNum);
    }
    list->unlockUpdateItem();
    // Scrolling waits until the list is unlocked and its rows are in place. The list starts at the
    // top and then moves to the album a message points to, if it has a row.
    if (albumNum < 0) {
        cAlbumScene* target = keeper->IsAlbumMessage() ? getAlbumRow(keeper->getMessageAlbum()) : nullptr;
        list->setScrollPos(0);
        if (target) list->scrollToItem(target, 0.0f, 0.075f);
    }
    // The message is used up by this update, so the next rebuild does not jump to the same album
    // again.
    keeper->clearMessageAlbum();
}

void cInventoryAlbum::ClearInventoryAlbum() {
    popups()->removeInstantPopupByTag(kLuckyItemPopupTag);
    if (CCZqScrollLayerEx* list = getScrollLayer()) list->removeAllItems();
    // The bar goes out of the list together with the rows, so the pointer is dropped too. Updates
    // then return early until initAlbumInfo makes a new bar.
    m_sortBar = nullptr;
    albums()->initSortType();
}

void cInventoryAlbum::updateSortButton() {
    if (!m_sortBar) return;
    cAlbumManager* keeper = albums();
    // The arrow is first switched as a multi scene; if the sprite has none of that name, the plain
    // scene of the same name is used.
    if (auto* arrow = m_sortBar->getControlAsCCZqSprite("<_scene>Rating_arrow"))
        if (!arrow->setMultiSceneWithName(keeper->getSortLatestType() != 0 ? "arrowup" : "arrowdown", true))
            arrow->setSceneWithName(keeper->getSortLatestType() != 0 ? "arrowup" : "arrowdown", true);
    show(m_sortBar, "<scene>range2_bg", false);
    show(m_sortBar, "<scene>range3_bg", false);
    static const char* const kKindKeys[kEventKinds] = {"s6624", "s6625", "s6626"};
    // A stored kind outside 0 to 2 is shown with the first label, so the lookup stays inside the
    // array.
    const int current = keeper->getSortEventType();
    setLabel(m_sortBar, "<_text>eventKind", uitext::text(kKindKeys[current >= 0 && current < kEventKinds ? current : 0]));
    int button = 0;
    for (int kind = 0; kind < kEventKinds && button < 2; ++kind) {
        if (kind == current) continue;
        // The two buttons offer the kinds not currently chosen, and each button's tag records its
        // kind. With kind 1 active, album0 gets tag 0 and album1 gets tag 2; OnCommandSort reads
        // the tag back, so changing it elsewhere would break the sort.
        if (engine::Node* b = m_sortBar->getControl(numbered("<_btn>album%d", button).c_str())) b->setTag(kind);
        setLabel(m_sortBar, numbered("<_text>album%d", button), uitext::text(kKindKeys[kind]));
        ++button;
    }
}

void cInventoryAlbum::OnCommandSort(engine::Node* node, void* command) {
    const char* name = static_cast<const char*>(command);
    if (!name || !m_sortBar) return;
    click();
    cAlbumManager* keeper = albums();
    if (is(name, "<btn>range1")) {
        keeper->setSortLatestType(keeper->getSortLatestType() == 0 ? 1 : 0);
        UpdateInventoryAlbum(-1);
        // Started after the update, because UpdateInventoryAlbum stops and hides all three
        // effects.
        if (auto* effect = m_sortBar->getControlAsCCZqSprite("<scene>select_ef1")) {
            effect->setVisible(true);
            effect->aniSetPlayLoop(true);
            effect->playAnimation();
        }
    } else if (is(name, "<btn>range2") || is(name, "<btn>range3")) {
        const bool second = is(name, "<btn>range2");
        auto* open = m_sortBar->getControlAsCCZqSprite(second ? "<scene>range2_bg" : "<scene>range3_bg");
        if (open) {
            // A second press closes the panel again, and opening one panel closes the other, so
            // the two are not open together.
            open->setVisible(!open->isVisible());
            if (open->isVisible()) open->stopAnimation();
        }
        show(m_sortBar, second ? "<scene>range3_bg" : "<scene>range2_bg", false);
        show(m_sortBar, "<scene>select_ef1", false);
    } else if ((is(name, "<_btn>album0") || is(name, "<_btn>album1")) && node) {
        keeper->setSortEventType(node->getTag());
        UpdateInventoryAlbum(-1);
    } else {
        // The number in the button's name is the sort value itself. The rebuild that follows also
        // closes the open panel through updateSortButton.
        for (int i = 0; i < m_rewardTypes; ++i) {
            if (!is(name, numbered("<_btn>sp%d", i).c_str())) continue;
            keeper->setSortRewardType(i);
            if (auto* kind = m_sortBar->getControlAsCCZqSprite("<_scene>rewardKind")) {
                const std::string scene = numbered("btn_text%d", i);
                if (!kind->setMultiSceneWithName(scene.c_str(), true)) kind->setSceneWithName(scene.c_str(), true);
            }
            UpdateInventoryAlbum(-1);
            return;
        }
    }
}

void cInventoryAlbum::ShowCardInfoPopup(int itemId, int grade) {
    const _ITEM_INFO* item = cGlobal::sharedClass()->getItemInfo(itemId);
    if (!item) return;
    // The previous popup under this tag goes first. The card preview, the claim question and the
    // reward popup share the tag, so they replace one another.
    popups()->removeInstantPopupByTag(kPopupTag);
    cCardInfoPopup* popup = cCardInfoPopup::node();
    if (popup && popup->InitCardInfoPopup(item, grade, false, nullptr, true))
        popups()->instantPopupCurSceneAddChild(popup, kPopupTag, true);
}

void cInventoryAlbum::ShowMessagePopup() {
    popups()->removeInstantPopupByTag(kPopupTag);
    cMessageBox* box = cMessageBox::ShowMessageBoxNotAddChild(kQuestionBox, "s4374", nullptr, this, &cInventoryAlbum::OnCommand);
    if (!box) return;
    // The box comes back without being added to the scene, which leaves time to set its button
    // texts before it is shown.
    box->SetBtnText("s2177", "s2178");
    popups()->instantPopupCurSceneAddChild(box, kPopupTag, true);
}

void cInventoryAlbum::ShowRewardLuckyItemPopup(int skillId) {
    // The lucky-item popup has a tag of its own, so opening or closing it leaves a popup under
    // kPopupTag alone.
    popups()->removeInstantPopupByTag(kLuckyItemPopupTag);
    CCZqPopupEx* popup = CCZqPopupEx::simplePopup(kFile, "pop1", true);
    if (!popup) return;
    popup->setCommandTarget(this, &cInventoryAlbum::OnCommand);
    cUtil::AddSkillIcon(popup->getControlAsCCZqLayer("<layer>Luckitem"), skillId, 0, CCZqUILayer::CommandCallback(), false, nullptr);
    // The name and second text come from the dictionary and keep the layout's content when there
    // is no row; the description below is set either way.
    if (const _LuckyItemDictionary* row = cDataFileManager::sharedClass()->GetLuckyItemDictionary(skillId)) {
        setLabel(popup, "<text>name", uitext::text(field(row->nameKey, sizeof row->nameKey)));
        setLabel(popup, "<text>info2", uitext::text(field(row->infoKey, sizeof row->infoKey)));
    }
    setLabel(popup, "<text>info1", cUtil::getSkillMainDescriptionByUID(skillId, 0, 0, false, nullptr));
    popups()->instantPopupCurSceneAddChild(popup, kLuckyItemPopupTag, true);
}

void cInventoryAlbum::ShowRewardPopup(int coin, int gold, int cardPack, int skill, int cube) {
    const std::vector<Reward> rewards = rewardsOf(coin, gold, cardPack, skill, cube);
    // With nothing to show, the whole list is refreshed at once. Otherwise only the claimed
    // album's row is redrawn now, and the full rebuild follows when the player presses ok.
    if (rewards.empty()) {
        UpdateInventoryAlbum(-1);
        return;
    }
    UpdateInventoryAlbum(albums()->getSelectAlbum());
    popups()->removeInstantPopupByTag(kPopupTag);
    // The layouts have one or two places, so a third reward would get neither icon nor text.
    CCZqPopupEx* popup = CCZqPopupEx::simplePopup("spr/lobby_pop.zqspr", rewards.size() == 1 ? "Album_pop1" : "Album_pop2", true);
    if (!popup) return;
    popup->setCommandTarget(this, &cInventoryAlbum::OnCommand);
    for (size_t i = 0; i < rewards.size() && i < 2; ++i) {
        const int n = static_cast<int>(i) + 1;
        rewardIcon(popup->getControlAsCCZqLayer(numbered("<layer>item%d", n).c_str()), rewards[i], CCZqUILayer::CommandCallback());
        setLabel(popup, numbered("<text>popInfor%d", n), rewardName(rewards[i]));
    }
    popups()->instantPopupCurSceneAddChild(popup, kPopupTag, true);
}

// One handler serves the tab and the popups it opens, telling them apart by button name; a new
// popup must not reuse a name with another meaning.
void cInventoryAlbum::OnCommand(engine::Node*, void* command) {
    const char* name = static_cast<const char*>(command);
    if (!name) return;
    click();
    if (is(name, "<btn>album")) {
        if (cSceneBase* scene = cSceneManager::sharedClass()->getCurScene()) scene->showItemShopPopup(0, 4);
    } else if (is(name, "<btn>okBtn")) {
        UpdateInventoryAlbum(-1);
        popups()->removeInstantPopupByTag(kPopupTag);
    } else if (is(name, "<btn>yesBtn")) {
        // Only the request is sent here; the album's state and the list stay unchanged. The number
        // is the one stored when the row's reward button was pressed.
        cNet::sharedClass()->SendCS_ASK_ALBUM_REWARD(albums()->getSelectAlbum());
        popups()->removeInstantPopupByTag(kPopupTag);
    } else if (is(name, "<btn>noBtn")) {
        popups()->removeInstantPopupByTag(kPopupTag);
    } else if (is(name, "<btn>closeBtn")) {
        popups()->removeInstantPopupByTag(kLuckyItemPopupTag);
    }
}
