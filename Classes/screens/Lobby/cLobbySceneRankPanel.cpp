// The lobby's ranking panel (the weekly friend ranking and the total ranking with the own bar,
// the tabs, the reward buttons and the week's count-down) and around its rows the friends'
// login states, the row buttons, the watch list's cool-down, the sort and detail popups and
// the gold clover banner.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "client/cNet.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqScrollLayer.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqSpriteAction.h"
#include "ui/CCZqUILayerEx.h"
#include "ui/CUrlImageLayer.h"
#include "ui/ZqString.h"
#include "ui/cImgNumber.h"
#include "model/Family/cFamilyMemberInfo.h"
#include "screens/Family/cFamilyEmblem.h"
#include "screens/Family/cFamilyManager.h"
#include "model/Friend/FriendDetailRecords.h"
#include "screens/Friend/cAllRankListScene.h"
#include "screens/Friend/cFriendDetail.h"
#include "screens/Friend/cFriendInfoScene.h"
#include "screens/Friend/cFriendListScene.h"
#include "screens/Friend/cLobbyFriendListSortPopup.h"
#include "LobbyScoreRecords.h"
#include "cGoldCloverEvent.h"
#include "cLobbyRankText.h"
#include "cLobbyEvent.h"
#include "cLobbyScene.h"
#include "model/Social/cSNSManager.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cAllRankInfo.h"
#include "model/Account/cFriendInfo.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/Account/cSendSocialPointInfo.h"
#include "model/Data/cDataFileManager.h"
#include "model/GlobalTags.h"
#include "ui/Text/SafeFormat.h"
#include "model/cPopUpManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "model/cUtilRank.h"
#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Log.h"
#include "ui/Text/UiText.h"
#include "ui/LayoutControls.h"

namespace {

constexpr const char* kMainFile = "spr/lobby_main.zqspr";
// Tags are local to their holder: the own bar sits under the list holder, the row animation under
// the effect layer and the tab under the tap layer.
constexpr int kMyBarTag = 52;
constexpr int kListEffectTag = 42;
constexpr int kTabTag = 33;
constexpr int kListZ = 1;
// The animation layout has the slots 0 to 4. Slot 0 takes the own bar when there is one, which
// leaves four for rows.
constexpr int kMaxAnimationSlot = 4;
// A row's holder is tagged with this base plus its index, so the fourth row, index 3, is found
// under 103.
constexpr int kRowTagBase = 100;
constexpr int kGoldCloverEvent = 24;
constexpr int kFamilyMember = 6;
constexpr float kScrollSeconds = 0.075f;
constexpr float kNoticeSeconds = 2.0f;
constexpr float kTabDelay = 0.1f;
constexpr float kTabFade = 0.15f;
constexpr float kEaseRate = 7.0f;

using uitext::text;

using uilayout::show;

using uilayout::setLabel;

std::string ownSocialId() {
    cSNSManager* sns = cSNSManager::getInstance();
    return sns ? sns->getPID() : std::string();
}

// The map is ordered by its key, so the entries are copied out and sorted by rank, with equal
// ranks staying in key order. Null entries are dropped, which lets callers use each pointer
// untested. The pointers still belong to the map and must not outlive its entries.
std::vector<cAllRankInfo*> sortedByRank(const std::map<int64_t, cAllRankInfo*>& map) {
    std::vector<cAllRankInfo*> out;
    for (const auto& entry : map)
        if (entry.second) out.push_back(entry.second);
    std::stable_sort(out.begin(), out.end(),
                     [](const cAllRankInfo* a, const cAllRankInfo* b) { return a->getRank() < b->getRank(); });
    return out;
}

// The scroll holder of a row: the item of the scroll layer the row node sits in.
engine::Node* holderOf(engine::Node* row, CCZqScrollLayer* scroll) {
    // Climbs from the row towards the root until it meets a node the scroll layer counts as an
    // item. If none is found the row itself comes back, so the result is non-null for a non-null
    // row.
    for (engine::Node* n = row; n; n = n->getParent())
        if (n->getParent() && scroll && scroll->getIndexOfItem(n) >= 0) return n;
    return row;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Switching the views and the row list

void cLobbyScene::ChangeRankListType(int type) {
    m_RankListType = type;
    m_LobbyFriendListType = 0;
    if (type == 1) {
        cGlobal* g = cGlobal::sharedClass();
        // The map holds raw counted pointers, so each entry gives up its reference before the map
        // is emptied. Clearing alone would leak them.
        for (auto& entry : *g->getAllRankData())
            if (entry.second) entry.second->release();
        g->getAllRankData()->clear();
        // Asks with the player's last choice, own place or top, so the sorting survives a change
        // of tabs. The list below is drawn from the emptied data until new entries arrive.
        SendAskRankInfo(m_AllRankMySort);
    }
    UpdateFriendList();
    if (type == 0) UpdateMyInfo();
    UpdateRankingRewardButton();
}

// The weekly rows and the total ranking share one tag but are different classes. In the total view
// this cast gives null, which the row methods below rely on to do nothing.
cFriendListScene* cLobbyScene::getFriendListScene() const {
    return dynamic_cast<cFriendListScene*>(getChildByTag(tagLOBBY_RANKING_LIST));
}

// Takes away the list node and then empties both scroll layers. Their delegate is reset too, since
// it would otherwise still point to the list that has just been removed.
void cLobbyScene::ClearFriendList() {
    removeChildByTag(tagLOBBY_RANKING_LIST);
    if (CCZqUILayer* panel = getRankPanel()) {
        for (const char* name : {"<scroll>list", "<scroll>list_watch"})
            if (CCZqScrollLayer* scroll = panel->getControlAsCCZqScrollLayer(name)) {
                scroll->removeAllItems();
                scroll->setDelegate(nullptr);
            }
    }
}

// Full redraw after new scores. The cached scores are applied and the popularity ranking sorted
// first, because the rows and the own bar look up their ranks in these managers.
void cLobbyScene::RefreshFriendList() {
    cUtil::rankingMan.ApplyScoreCache();
    cUtil::popularPointRankingMan.Sort();
    UpdateFriendList();
    UpdateMyInfo();
}

// Rebuilds the rows for the current view. In the total view it either adds a page to the standing
// list or builds it anew from the top or around the player. In the weekly view it fills the
// weekly, popular or watch list, with an opening animation once the lobby has been created.
// Without loaded friend data the weekly view is just emptied.
void cLobbyScene::UpdateFriendList() {
    cGlobal* g = cGlobal::sharedClass();
    if (m_RankListType == 0 && !g->getFriendDataLoad()) {
        ClearFriendList();
        return;
    }
    CCZqUILayer* panel = getRankPanel();
    if (!panel) return;
    CCZqScrollLayer* list = panel->getControlAsCCZqScrollLayer("<scroll>list");
    CCZqScrollLayer* watch = panel->getControlAsCCZqScrollLayer("<scroll>list_watch");
    // Both scroll layers start hidden; the branches below turn on the one that belongs to the
    // view.
    if (list) list->setVisible(false);
    if (watch) watch->setVisible(false);
    CCZqLayer* info = panel->getControlAsCCZqLayer("<layer>listinfo");
    if (info) info->removeAllChildren();

    if (m_RankListType != 0) {
        if (!list) return;
        list->setVisible(true);
        // A further page keeps the list node and its items, so this path must leave before
        // ClearFriendList.
        if (m_CheckAllRankListADD) {
            auto* ranks = dynamic_cast<cAllRankListScene*>(getChildByTag(tagLOBBY_RANKING_LIST));
            if (!ranks) return;
            std::vector<cAllRankInfo*> page = sortedByRank(*g->getAllRankAddData());
            if (!page.empty()) {
                // Picks the entry of the new page that borders on the rows already shown. If ranks
                // 51 to 100 arrive above a list beginning at 101, that is the last one, 100; for a
                // page below it is the first. Scrolling there keeps the player where the reading
                // stopped.
                const int rank = m_CheckIsUpAllRankListADD ? page.back()->getRank() : page.front()->getRank();
                ranks->UpdateList(m_CheckIsUpAllRankListADD, list);
                for (cAllRankInfo* entry : page)
                    if (entry->getRank() == rank && entry->getInfoScene()) {
                        list->scrollToItem(holderOf(entry->getInfoScene(), list), 0.5f, kScrollSeconds);
                        break;
                    }
            }
            UpdateFriendListCloverButtons();
            return;
        }
        ClearFriendList();
        endFriendListAnimation();
        const _RankSortInfo own = cUtil::rankingMan.GetRankSortInfo(ownSocialId());
        // The player's own surroundings were asked for, but there is no score to place. A cover
        // with a text stands in for the rows.
        if (m_AllRankMySort && own.score <= 0) {
            if (info)
                if (CCZqUILayer* cover = CCZqUILayer::simpleUI(kMainFile, "RankingCover")) {
                    setLabel(cover, "<text>info", text("s3259"));
                    info->addChild(cover);
                }
        } else if (cAllRankListScene* ranks = cAllRankListScene::node()) {
            ranks->InitAllRankList(this, list);
            addChild(ranks, kListZ, tagLOBBY_RANKING_LIST);
            if (m_AllRankMySort) {
                // Without player data the id -1 is looked up, and the test on the result below
                // takes care of a miss.
                cAllRankInfo* mine = g->GetAllRankInfo(g->GetMyPlayerInfoInLobby()
                                                           ? g->GetMyPlayerInfoInLobby()->GetUserInfo()->userUID
                                                           : -1);
                if (mine && mine->getInfoScene()) {
                    engine::Node* holder = holderOf(mine->getInfoScene(), list);
                    const int index = list->getIndexOfItem(holder);
                    const int count = list->getItemCount();
                    // Puts the own row in the middle unless it lies at an end. With 50 items,
                    // index 0 scrolls to the top, 1 to 47 are centred, and 48 and 49 go to the
                    // bottom.
                    float position = 0.5f;
                    if (index == 0) position = 0.0f;
                    else if (index >= count - 2) position = 1.0f;
                    list->scrollToItem(holder, position, kScrollSeconds);
                }
            }
        }
        UpdateFriendListCloverButtons();
        return;
    }

    ClearFriendList();
    endFriendListAnimation();
    // Nobody to watch: a short notice appears and no rows are built. The clover buttons still get
    // their update, as on every other way out of the rebuild.
    if (m_LobbyFriendListType == 2 && g->getObserveGameCount() == 0) {
        showNoObserveRoomNoti();
        UpdateFriendListCloverButtons();
        return;
    }
    CCZqScrollLayer* scroll = m_LobbyFriendListType == 2 ? watch : list;
    const int kind = m_LobbyFriendListType == 1   ? cFriendListScene::kKindPopular
                     : m_LobbyFriendListType == 2 ? cFriendListScene::kKindWatch
                                                  : cFriendListScene::kKindWeekly;
    if (scroll) {
        scroll->setVisible(true);
        if (cFriendListScene* rows = cFriendListScene::node()) {
            // The rows are filled and attached before the animation starts, since that reads its
            // entries from the attached list through getFriendListScene.
            rows->InitFriendList(kind, scroll);
            addChild(rows, kListZ, tagLOBBY_RANKING_LIST);
            // The flag is false while the lobby is being set up and is switched off for a moment
            // by updateFriendListAllObserveGameUi, so those redraws appear without the animation.
            if (m_LobbyCreatedOnce) playFriendListAnimation();
        }
    }
    UpdateFriendListCloverButtons();
}

// ---------------------------------------------------------------------------------------------
// The own bar

void cLobbyScene::UpdateMyInfo() {
    if (CCZqUILayer* panel = getRankPanel())
        if (CCZqLayer* holder = panel->getControlAsCCZqLayer("<layer>list_my")) updateMyGameInfo(holder, true);
    updateRankTabButton();
    if (m_RankListType == 0) UpdateGiftCount();
}

// Builds the own bar into the given holder. UpdateMyInfo passes the real place with commands on;
// the opening animation passes its slot with commands off, so the moving copy takes no presses.
void cLobbyScene::updateMyGameInfo(CCZqLayer* holder, bool withCommands) {
    if (!holder) return;
    holder->removeChildByTag(kMyBarTag);
    // The watch list has no own bar. The test comes after the removal so that a bar left from
    // another list disappears.
    if (m_LobbyFriendListType == 2) return;
    const bool total = m_RankListType != 0;
    CCZqUILayerEx* bar = CCZqUILayerEx::simpleUI(kMainFile, total ? "listbar_my_ALL" : "listbar_my");
    if (!bar) return;
    holder->addChild(bar, 0, kMyBarTag);
    if (withCommands) bar->setCommandTarget(this, &cLobbyScene::OnCommand);

    cGlobal* g = cGlobal::sharedClass();
    cPlayer* me = g->GetMyPlayerInfoInLobby();
    const USERINFO* user = me ? me->GetUserInfo() : nullptr;
    const std::string ownId = ownSocialId();
    // The rank depends on the view: the total rank needs a score this week, the popular list uses
    // the popularity rank, and the weekly list the friend rank. Anything below 1 counts as
    // unranked further down.
    int rank = -1;
    if (total) rank = user && user->weekRankScore > 0 ? g->getMyCurrentAllRank() : -1;
    else if (m_LobbyFriendListType == 1) rank = cUtil::getPopularPointRank(ownId);
    else rank = cUtil::GetRank(ownId, false);

    show(bar, "<scene>mySlot_1", false);
    if (CCZqLayer* photo = bar->getControlAsCCZqLayer("<layer>MyPhoto"))
        CUrlImageLayer::urlImageLayerByAdd(photo, cSNSManager::getInstance()->getFacebookPictureURL().c_str(), -1);

    CCZqSprite* medal = bar->getControlAsCCZqSprite("<scene>123");
    cImgNumber* number = bar->getControlAsImgNumber("<imgNum>rank");
    if (medal) medal->setVisible(false);
    if (number) number->setVisible(false);
    // The rank text comes either as a medal scene or as digits. Both controls were hidden just
    // before, and the scene wins if both are given, so at most one is seen.
    const LobbyRankText shown = LobbyRankText::Make(rank, total, g->getMyCurrentAllRankTotalUser());
    if (!shown.scene.empty() && medal) {
        medal->setVisible(true);
        medal->setSceneWithName(shown.scene.c_str(), true);
    } else if (!shown.number.empty() && number) {
        number->setVisible(true);
        number->SetText(ZqString(shown.number.c_str()), false);
    }

    const bool ranked = rank >= 1;
    // An unranked player sees one of two signs, chosen by whether an update time exists; a ranked
    // one sees neither.
    show(bar, "<scene>travel_01", !ranked && g->getMyUpdateDateTime() == 0);
    show(bar, "<scene>travel_03", !ranked && g->getMyUpdateDateTime() != 0);
    show(bar, "<scene>travel_02", false);

    if (CCZqFont* id = bar->getControlAsCCZqFont("<text>MyID")) {
        const char* nick = user ? user->NickName : "";
        // NickName is a fixed array that need not end in a zero, so its length is bounded by the
        // array size before the string is made. The label then shortens names that are too wide
        // with dots.
        id->setTextCanonical(std::string(nick, strnlen(nick, sizeof user->NickName)).c_str(), id->getContentSize().width,
                             "...");
    }
    // An update time of 0 means there is no score to speak of, and a text takes the place of the
    // number. A real score of 0 is still printed as a number.
    if (g->getMyUpdateDateTime() != 0)
        setLabel(bar, "<text>MyScore", cUtil::NumToMoney(user ? user->weekRankScore : 0).str());
    else
        setLabel(bar, "<text>MyScore", text("s3265"));
    // The two buttons swap places: the one shown leads to the order that is not active now.
    show(bar, "<btn>MyRANK", !m_AllRankMySort);
    show(bar, "<btn>BestRANK", m_AllRankMySort);
    if (CCZqLayer* emblem = bar->getControlAsCCZqLayer("<layer>emblem"))
        cUtil::addEmblem(emblem, -1, -1, true, false, static_cast<EDECK_LOW_TYPE>(0));
    if (CCZqLayer* nation = bar->getControlAsCCZqLayer("<layer>nation"))
        cUtil::AddNationFlagIcon(nation, user ? user->nationalFlag : 0);
    if (cFamilyManager::sharedClass()->getFamilyStatus() == kFamilyMember)
        if (CCZqLayer* family = bar->getControlAsCCZqLayer("<layer>emblem_family"))
            if (cFamilyEmblem* emblem =
                    cFamilyEmblem::create(family->getContentSize(), cFamilyManager::sharedClass()->getFamilyEmblem()))
                family->addChild(emblem);
}

// Replaces only the family emblem on the existing bar, leaving rank, photo and buttons untouched.
// The old emblem is removed before the membership test, so someone who has left a family ends with
// an empty place.
void cLobbyScene::UpdateFamilyEmblem() {
    CCZqUILayer* panel = getRankPanel();
    CCZqLayer* holder = panel ? panel->getControlAsCCZqLayer("<layer>list_my") : nullptr;
    auto* bar = holder ? dynamic_cast<CCZqUILayer*>(holder->getChildByTag(kMyBarTag)) : nullptr;
    CCZqLayer* family = bar ? bar->getControlAsCCZqLayer("<layer>emblem_family") : nullptr;
    if (!family) return;
    family->removeAllChildren();
    cFamilyManager* families = cFamilyManager::sharedClass();
    if (families->getFamilyStatus() != kFamilyMember) return;
    if (cFamilyEmblem* emblem = cFamilyEmblem::create(family->getContentSize(), families->getFamilyEmblem()))
        family->addChild(emblem);
}

// ---------------------------------------------------------------------------------------------
// The opening animation of the rows

void cLobbyScene::playFriendListAnimation() {
    CCZqUILayer* panel = getRankPanel();
    cFriendListScene* rows = getFriendListScene();
    cGlobal* g = cGlobal::sharedClass();
    // Needs the weekly style list, the player's data and the equipment side at the front;
    // otherwise the finished lists are shown at once.
    if (!panel || !rows || !g->GetMyPlayerInfoInLobby() || !m_IsEquipFront) {
        endFriendListAnimation();
        return;
    }
    for (const char* name : {"<layer>list_my", "<scroll>list", "<scroll>list_watch", "<layer>listinfo"})
        show(panel, name, false);
    CCZqUILayer* ani = CCZqUILayer::simpleUI(kMainFile, "listbar_ani_All");
    if (!ani) {
        endFriendListAnimation();
        return;
    }
    // A second copy of the scene, used only to read the delays and the length from its script. It
    // is not attached to anything.
    CCZqSprite* script = CCZqSprite::spriteMultiSceneWithFile(kMainFile, "listbar_ani_All", false);
    // Each slot's delay has its own name in the script, "ShowList0Delay" to "ShowList4Delay".
    // Without the script all delays are 0 and the slots appear together.
    auto delayOf = [script](int slot) {
        char name[32];
        std::snprintf(name, sizeof name, "ShowList%dDelay", slot);
        return script ? script->getScriptDelay("listbar_ani_All", name) : 0.0f;
    };
    auto slotLayer = [ani](int slot) {
        char name[32];
        std::snprintf(name, sizeof name, "<_layer>list%d", slot);
        return ani->getControlAsCCZqLayer(name);
    };
    // Hides the slot now and shows it after its own delay, which makes the rows come in one after
    // another.
    auto showLater = [&](engine::Node* node, int slot) {
        node->setVisible(false);
        node->runAction(engine::Sequence::create(engine::DelayTime::create(delayOf(slot)), engine::Show::create(),
                                                 nullptr));
    };
    int slot = 0;
    m_animationSlots = 0;
    // Outside the watch list slot 0 takes the own bar, so rows fill 1 to 4. In the watch list rows
    // begin at 0 and up to five fit.
    if (m_LobbyFriendListType != 2) {
        if (CCZqLayer* layer = slotLayer(0)) {
            updateMyGameInfo(layer, false);
            UpdateGiftCount();
            showLater(layer, 0);
        }
        slot = 1;
        ++m_animationSlots;
    }
    const std::vector<cFriendInfo*>& entries = rows->getFriendList();
    // Stops at the last slot or the last entry, whichever comes first. A null entry uses up no
    // slot, so no gap appears between the rows.
    for (size_t i = 0; i < entries.size() && slot <= kMaxAnimationSlot; ++i) {
        cFriendInfo* entry = entries[i];
        if (!entry) continue;
        if (CCZqLayer* layer = slotLayer(slot))
            if (cFriendInfoScene* row = cFriendInfoScene::node()) {
                row->InitFriendInfo(rows->getListKind(), entry, i > 3);
                
                // The copy is not in a scroll list, so its time display is started by hand.
                row->StartLimitTime();
                layer->addChild(row);
                showLater(layer, slot);
            }
        ++slot;
        ++m_animationSlots;
    }
    CCZqLayer* effect = panel->getControlAsCCZqLayer("<layer>listEffect");
    if (!effect) {
        endFriendListAnimation();
        return;
    }
    // A new opening replaces one that is still playing, and the timer attached to the old layout
    // goes with it.
    effect->removeChildByTag(kListEffectTag);
    effect->addChild(ani, 0, kListEffectTag);
    const float length = script ? script->aniGetLength() : 0.0f;
    ani->runAction(engine::Sequence::create(
        engine::DelayTime::create(length),
        engine::CallFuncN::create(this, &cLobbyScene::endFriendListAnimationCallback), nullptr));
}

void cLobbyScene::endFriendListAnimationCallback(engine::Node*) { endFriendListAnimation(); }

// Brings the panel to its resting state from any point: own bar and info visible, only the scroll
// layer of the current list on, the animation copies gone. UpdateFriendList also calls it before a
// rebuild, so a running opening cannot cover the new rows.
void cLobbyScene::endFriendListAnimation() {
    CCZqUILayer* panel = getRankPanel();
    if (!panel) return;
    show(panel, "<layer>list_my", true);
    show(panel, "<layer>listinfo", true);
    show(panel, "<scroll>list", m_LobbyFriendListType != 2);
    show(panel, "<scroll>list_watch", m_LobbyFriendListType == 2);
    if (CCZqLayer* effect = panel->getControlAsCCZqLayer("<layer>listEffect")) effect->removeChildByTag(kListEffectTag);
}

void cLobbyScene::endFriendlistAni(engine::Node*) {
    if (auto* sprite = dynamic_cast<CCZqSprite*>(getChildByTag(tagLOBBY_ROOT_CCZqSprite_FRIENDLIST_EFFECT_SPR)))
        sprite->setVisible(false);
}

// ---------------------------------------------------------------------------------------------
// Tabs and reward buttons

void cLobbyScene::SetInfoUIFrontTab(CCZqUILayer* front) {
    if (!front) return;
    CCZqLayer* tap = front->getControlAsCCZqLayer("<layer>Tap");
    if (!tap) return;
    tap->removeChildByTag(kTabTag);
    const char* scene = m_RankListType == 0 ? "InfoUI_Tab_week" : m_RankListType == 1 ? "infoui_tab_ranking"
                                                                                      : "InfoUI_TabRanking";
    if (CCZqUILayer* tab = CCZqUILayer::simpleUI(kMainFile, scene)) {
        tab->setCommandTarget(this, &cLobbyScene::OnCommand);
        tap->addChild(tab, 0, kTabTag);
    }
}

namespace {

CCZqUILayer* tabOf(CCZqUILayer* panel) {
    CCZqLayer* tap = panel ? panel->getControlAsCCZqLayer("<layer>Tap") : nullptr;
    return tap ? dynamic_cast<CCZqUILayer*>(tap->getChildByTag(kTabTag)) : nullptr;
}

// A control of the tab UI, else of the panel.
engine::Node* tabOrPanelControl(CCZqUILayer* panel, const char* name) {
    if (CCZqUILayer* tab = tabOf(panel))
        if (engine::Node* node = tab->getControl(name)) return node;
    return panel ? panel->getControl(name) : nullptr;
}

}  // namespace

// The tab must be rebuilt first, because every lookup after it has to find the new controls. Next
// the flip animation is stopped and reset, and only then are the reward buttons faded.
void cLobbyScene::updateRankTabButton() {
    CCZqUILayer* panel = getRankPanel();
    SetInfoUIFrontTab(panel);
    StopRankingRewardButton();
    cGlobal* g = cGlobal::sharedClass();
    // The watch button is live once the wait has passed: a request at 1000 with a wait of 60 keeps
    // it dimmed until the server time is above 1060.
    setVisibleObserveRefreshButton(g->getSendFriendObserveListTime() + g->GetOptionGroupValue(2, 1) <
                                   g->getServerTime());
    if (CCZqUILayer* tab = tabOf(panel)) {
        const char* names[2] = {"<btn>rankingInfo", "<btn>rankingInfo_K"};
        const int shown = m_RankListType == 0 || m_RankListType == 1 ? 1 - m_RankListType : 0;
        for (int i = 0; i < 2; ++i) {
            auto* button = dynamic_cast<CCZqMenuItemSprite*>(tab->getControl(names[i]));
            if (!button) continue;
            // Ends a fade from an earlier call, which could otherwise hide a button that has just
            // been chosen.
            button->stopAllActions();
            if (i == shown) {
                button->setEnabled(true);
                // The flip between caption and count-down starts only after the button has fully
                // faded in.
                button->runAction(engine::Sequence::create(
                    engine::DelayTime::create(kTabDelay), engine::Show::create(),
                    CCZqRecurseFadeTo::create(kTabFade, 255, false),
                    engine::CallFunc::create(this, &cLobbyScene::ActionRankingRewardButton), nullptr));
            } else {
                // Disabled at once, while the fade is still running, so that the vanishing button
                // takes no press.
                button->setEnabled(false);
                button->runAction(engine::Sequence::create(CCZqRecurseFadeTo::create(kTabFade, 0, false),
                                                           engine::Hide::create(), nullptr));
            }
        }
    }
    const bool total = m_RankListType != 0;
    if (panel) {
        show(panel, "<btn>sorting_all", total);
        show(panel, "<btn>sorting", !total);
    }
}

// Shows whether a reward is waiting. The button's picture loops while there is one and otherwise
// stands on its first frame; a small hint beside it stands for the total ranking's reward in both
// views.
void cLobbyScene::UpdateRankingRewardButton() {
    CCZqUILayer* panel = getRankPanel();
    if (!panel) return;
    cGlobal* g = cGlobal::sharedClass();
    const bool total = m_RankListType != 0;
    // Needs a reward and a last week's rank above zero, the same pair of tests that opens the
    // reward board from the total tab.
    const bool allRankReward = g->getMyAllRankReward() != 0 && g->getMyLastWeekAllRank() > 0;
    const bool loop = total ? allRankReward : g->getCheckLastWeekReward();
    if (auto* button =
            dynamic_cast<CCZqMenuItemSprite*>(tabOrPanelControl(panel, total ? "<btn>rankingInfo_K" : "<btn>rankingInfo")))
        if (auto* sprite = dynamic_cast<CCZqSprite*>(button->getNormalImage())) {
            if (loop) {
                sprite->aniSetPlayLoop(true);
                sprite->playAnimation();
            } else {
                sprite->stopAnimation();
                sprite->aniSetCurrentTime(0);
            }
        }
    // Without a total reward the hint is hidden. With one it is grey and moving in the weekly
    // view, to call the player over, and in full colour and still once the total view is open.
    if (CCZqSprite* hint = panel->getControlAsCCZqSprite("<scene>rankinfo")) {
        if (!allRankReward) {
            hint->setVisible(false);
            hint->stopAnimation();
        } else {
            hint->setVisible(true);
            if (!total) {
                hint->setColor(engine::Color3B(128, 128, 128));
                hint->aniSetPlayLoop(true);
                hint->playAnimation();
            } else {
                hint->setColor(engine::Color3B(255, 255, 255));
                hint->stopAnimation();
            }
        }
    }
}

// Lets caption and count-down take turns on the same spot by squeezing their height to 0 and back.
// Both loops last 7 seconds: the caption grows for 0.25, stands for 3, shrinks for 0.25 and rests
// for 3.5, while the count-down rests first for 3.5. Change one duration and its partner must
// follow, or the two drift apart and overlap.
void cLobbyScene::ActionRankingRewardButton() {
    CCZqUILayer* panel = getRankPanel();
    if (!panel) return;
    const bool total = m_RankListType != 0;
    engine::Node* image = tabOrPanelControl(panel, total ? "<_scene>ranking_k_imgtext" : "<_scene>ranking_imgtext");
    engine::Node* count = tabOrPanelControl(panel, total ? "<_text>count_ranking_k" : "<_text>count_ranking");
    auto scaleTo = [](float y, bool easeOut) -> engine::ActionInterval* {
        engine::ActionInterval* scale = engine::ScaleTo::create(0.25f, 1.0f, y);
        if (easeOut) return engine::EaseOut::create(scale, kEaseRate);
        return engine::EaseIn::create(scale, kEaseRate);
    };
    if (image) {
        // Earlier loops are removed before the new one begins; two on one node would fight over
        // its scale.
        image->stopAllActions();
        image->runAction(engine::RepeatForever::create(engine::Sequence::create(
            scaleTo(1.0f, true), engine::DelayTime::create(3.0f), scaleTo(0.0f, false),
            engine::DelayTime::create(3.5f), nullptr)));
    }
    if (count) {
        count->stopAllActions();
        count->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::DelayTime::create(3.5f), scaleTo(1.0f, false), engine::DelayTime::create(3.0f),
            scaleTo(0.0f, true), nullptr)));
    }
}

// Stops the flip and returns to its starting picture, caption at full height and count-down at 0.
// It covers the controls of both views, because the view may have changed since the loops were
// started.
void cLobbyScene::StopRankingRewardButton() {
    CCZqUILayer* panel = getRankPanel();
    if (!panel) return;
    for (const char* name : {"<_scene>ranking_imgtext", "<_scene>ranking_k_imgtext"})
        if (engine::Node* node = tabOrPanelControl(panel, name)) {
            node->stopAllActions();
            node->setScaleY(1.0f);
        }
    for (const char* name : {"<_text>count_ranking", "<_text>count_ranking_k"})
        if (engine::Node* node = tabOrPanelControl(panel, name)) {
            node->stopAllActions();
            node->setScaleY(0.0f);
        }
}

// ---------------------------------------------------------------------------------------------
// Ranking requests and scores

void cLobbyScene::SendAskRankInfo(bool around) {
    m_AllRankMySort = around;
    m_CheckAllRankListADD = false;
    if (around) cNet::sharedClass()->SendCS_ASK_RANK_INFO(-1, -1);
    else cNet::sharedClass()->SendCS_ASK_RANK_INFO(0, 49);
}

// Asks for the next page above or below what is loaded. The direction is remembered because
// UpdateFriendList needs it when the page arrives, to add on the right side and to choose the row
// to scroll to.
void cLobbyScene::SendAskADDRankInfo(bool up) {
    m_CheckAllRankListADD = true;
    m_CheckIsUpAllRankListADD = up;
    cGlobal* g = cGlobal::sharedClass();
    // The next range is worked out from the entries in rank order and the total number of players.
    // An invalid page means there is nothing to ask for, and no request is sent.
    const LobbyRankPage page =
        LobbyRankPage::Next(sortedByRank(*g->getAllRankData()), up, g->getMyCurrentAllRankTotalUser());
    if (page.valid) cNet::sharedClass()->SendCS_ASK_RANK_INFO(page.first, page.last);
}

// Takes one score record from the server into the caches. This week's score, last week's score and
// the popularity points go to separate rankings under the same social id. The scores show up only
// after ApplyScoreCache, so a whole batch can be added before one redraw.
void cLobbyScene::AddRankScoreInfo(const UserScoreInfo* entry) {
    if (!entry) return;
    _RankSortInfo info;
    // The id is a fixed array without a sure end mark, so its length is bounded before it is
    // copied.
    info.uid = std::string(entry->snsUID, strnlen(entry->snsUID, sizeof entry->snsUID));
    // Never updated becomes -1, which keeps such a friend apart from one who has played and scored
    // 0.
    info.score = entry->updateDateTime == 0 ? -1 : entry->currentScore;
    cUtil::rankingMan.AddScoreInfoCache(info);
    // Friends who did not play last week are left out of that ranking altogether instead of
    // entering it with 0.
    if (entry->playLastWeek != 0) {
        _RankSortInfo last;
        last.uid = info.uid;
        last.score = entry->lastWeekScore;
        cUtil::lastWeekRankingMan.AddScoreInfoCache(last);
    }
    cUtil::addPopularPointRank(info.uid, entry->WeeklyPopularPoint);
}

// Uses up the last week's reward sign. It waits until the score data is complete, clears the flag
// so that it acts once, and redraws the button, whose weekly loop depends on that flag.
void cLobbyScene::ShowLastweekRank() {
    cGlobal* g = cGlobal::sharedClass();
    if (!g->getCheckLastWeekReward() || !g->getCompleteScoreRankInfo()) return;
    g->setCheckLastWeekReward(false);
    cUtil::lastWeekRankingMan.ApplyScoreCache();
    UpdateRankingRewardButton();
}

// Reports last week's result to the server. Scores and friend list arrive separately, so it does
// nothing until both are there; the cached scores are applied before GetRank is asked for the own
// place.
void cLobbyScene::RefreshLastWeekRank() {
    cGlobal* g = cGlobal::sharedClass();
    if (!g->getCompleteScoreRankInfo() || !g->getReceivedBoomarkFriendList()) return;
    cUtil::lastWeekRankingMan.ApplyScoreCache();
    if (!g->getCheckLastWeekRank()) return;
    cNet::sharedClass()->SendCS_ASK_UPDATE_TOTALREWARD(g->GetAppFriendLastWeekRankCount() + 1,
                                                      cUtil::GetRank(ownSocialId(), true), g->getMyLastWeekAllRank());
}

// Writes the time left in the week to the open reward board, if there is one, and to the panel's
// count-down labels. It returns without global data or before the login.
void cLobbyScene::UpdateWeekClearTimeCounter() {
    cGlobal* global = gGlobal;
    if (!global || !global->getIsLogin()) return;
    if (auto* board = dynamic_cast<cLobbyEvent*>(
            cPopUpManager::sharedClass()->getInstantPopupByTag(tagPOPMGR_instant_cLobbyEvent_RANK_REWARD_POPUP)))
        board->UpdateWeekClearTimeCounter();
    // One text serves both views, and a label that the present tab lacks is skipped.
    const std::string left = LobbyRankText::WeekCountDown(global->getWeekData()->m_WeekEndTime - global->getServerTime());
    if (CCZqUILayer* panel = getRankPanel())
        for (const char* name : {"<_text>count_ranking", "<_text>count_ranking_k"})
            if (auto* font = dynamic_cast<CCZqFont*>(tabOrPanelControl(panel, name)))
                font->setText(left.c_str());
}

// ---------------------------------------------------------------------------------------------
// Friend rows: login states, buttons, cheer-ups

void cLobbyScene::StartUpdateFriendLoginState() {
    unschedule(&cLobbyScene::UpdateFriendLoginState);
    schedule(&cLobbyScene::UpdateFriendLoginState,
             static_cast<float>(cDataFileManager::sharedClass()->getClientOption(29)));
}

void cLobbyScene::StopUpdateFriendLoginState() { unschedule(&cLobbyScene::UpdateFriendLoginState); }

// Only rows in sight are checked. Each one whose last check is older than the interval is stamped
// with the present time, and a single request is sent if at least one was due.
void cLobbyScene::UpdateFriendLoginState(float) {
    cFriendListScene* rows = getFriendListScene();
    cGlobal* g = cGlobal::sharedClass();
    if (!rows || !g->getCompleteScoreRankInfo()) return;
    std::vector<cFriendInfoScene*> visible;
    rows->GetVisibleFriendInfoScenes(visible);
    const long now = static_cast<long>(g->getDeviceTime());
    bool due = false;
    for (cFriendInfoScene* row : visible) {
        cFriendInfo* f = row->getFriendInfo();
        // Both sides of this test use the device clock, as the stamp below does; mixing in the
        // server time would shift the interval.
        if (!f || f->getLastLoginUpdateTime() + kLoginCheckInterval > now) continue;
        f->setLastLoginUpdateTime(now);
        due = true;
    }
    if (due) cNet::sharedClass()->SendCS_ASK_LOGIN_FRIENDINFO();
}

// The live button and its dimmed twin are set opposite to each other. The total view has its own
// pair, with "_1" in the names.
void cLobbyScene::setVisibleObserveRefreshButton(bool visible) {
    CCZqUILayer* panel = getRankPanel();
    if (!panel) return;
    const bool total = m_RankListType != 0;
    show(panel, total ? "<_btn>search_wach_1" : "<_btn>search_wach", visible);
    show(panel, total ? "<_btn>search_wach_1_d" : "<_btn>search_wach_d", !visible);
}

// Works as a plain call and as its own timer. It shows the live button when the wait is over;
// otherwise it dims it and comes back after the remaining seconds, such as 15 for a request at
// 1000 with a wait of 60 seen at 1045. The time is worked out anew on each run, so a timer that
// fires early just sets another.
void cLobbyScene::checkScheduleOrVisibleObserveRefreshBtn(float) {
    // Drops a timer still pending from an earlier call, so that at most one is waiting.
    unschedule(&cLobbyScene::checkScheduleOrVisibleObserveRefreshBtn);
    cGlobal* g = cGlobal::sharedClass();
    const int64_t remaining = g->getSendFriendObserveListTime() + g->GetOptionGroupValue(2, 1) - g->getServerTime();
    if (remaining < 0) {
        setVisibleObserveRefreshButton(true);
        return;
    }
    setVisibleObserveRefreshButton(false);
    scheduleOnce(&cLobbyScene::checkScheduleOrVisibleObserveRefreshBtn, static_cast<float>(remaining));
}

// Tells how many seconds are left before the list can be refreshed. One notice at a time: further
// presses during its two seconds are ignored, so the number shown is that of the first press.
void cLobbyScene::showNotPassObserveRefreshTimeNoti(int64_t seconds) {
    if (getChildByTag(tagLOBBY_UI_Not_Pass_LimitTime_Observe)) return;
    CCZqUILayer* notice = CCZqUILayer::simpleUI(kMainFile, "no_player_watch");
    if (!notice) return;
    std::string body = text("v62_1048");
    const std::string mark = "##RefrashTime##";
    const std::string value = std::to_string(seconds);
    // Replaces every mark in the text. The search goes on behind the inserted number, so the new
    // text is never searched again and the loop must end.
    for (size_t at = body.find(mark); at != std::string::npos; at = body.find(mark, at + value.size()))
        body.replace(at, mark.size(), value);
    setLabel(notice, "<text>no_player0", body);
    addChild(notice, 10, tagLOBBY_UI_Not_Pass_LimitTime_Observe);
    notice->runAction(engine::Sequence::create(
        engine::DelayTime::create(kNoticeSeconds),
        engine::CallFuncN::create(this, &cLobbyScene::closeNotPassObserveRefreshNoti), nullptr));
}

void cLobbyScene::closeNotPassObserveRefreshNoti(engine::Node*) { removeChildByTag(tagLOBBY_UI_Not_Pass_LimitTime_Observe); }

// Uses the same layout as the waiting notice but keeps its built-in text. The separate tag lets
// the two notices come and go independently.
void cLobbyScene::showNoObserveRoomNoti() {
    if (getChildByTag(tagLOBBY_UI_No_Observe_Room_noti)) return;
    CCZqUILayer* notice = CCZqUILayer::simpleUI(kMainFile, "no_player_watch");
    if (!notice) return;
    addChild(notice, 10, tagLOBBY_UI_No_Observe_Room_noti);
    notice->runAction(engine::Sequence::create(engine::DelayTime::create(kNoticeSeconds),
                                               engine::CallFuncN::create(this, &cLobbyScene::closeNoObserveNoti),
                                               nullptr));
}

void cLobbyScene::closeNoObserveNoti(engine::Node*) { removeChildByTag(tagLOBBY_UI_No_Observe_Room_noti); }

namespace {

// Calls fn for each weekly row that has its node. It looks up the holder by tag and then the row
// inside it, skipping those not present. In the total view there is no friend list and fn is not
// called. The callback must not rebuild the list, since the loop goes on using the same scroll
// layer.
template <class Fn>
void eachRow(cLobbyScene* lobby, Fn fn) {
    cFriendListScene* rows = lobby->getFriendListScene();
    CCZqScrollLayer* scroll = rows ? rows->getFriendScrollLayer() : nullptr;
    if (!scroll) return;
    for (int i = 0; i < rows->getFriendListCount(); ++i) {
        engine::Node* holder = scroll->getItemByTag(kRowTagBase + i);
        auto* row = holder ? dynamic_cast<cFriendInfoScene*>(holder->getChildByTag(cFriendInfoScene::tagFriendInfoList))
                           : nullptr;
        if (row) fn(row);
    }
}

}  // namespace

// Brings the clover send buttons up to date without rebuilding rows. It leaves early in the total
// view or before the friend data is loaded, so UpdateFriendList can end with it in any state.
void cLobbyScene::UpdateFriendListCloverButtons() {
    if (m_RankListType != 0 || !cGlobal::sharedClass()->getFriendDataLoad()) return;
    eachRow(this, [](cFriendInfoScene* row) { row->UpdateSPSend(); });
}

void cLobbyScene::UpdateFriendListCheerUpButtons() {
    if (m_RankListType != 0) return;
    eachRow(this, [](cFriendInfoScene* row) { row->UpdateCheerUpBtn(); });
}

// Gives the friend with this id only if the row exists and its clover button is visible; null
// therefore also covers a friend whose button is hidden. The first match is kept.
cFriendInfo* cLobbyScene::CheckFriendListCloverButtonVisible(int64_t userUID) {
    cFriendInfo* found = nullptr;
    eachRow(this, [&](cFriendInfoScene* row) {
        if (!found && row->getFriendInfo() && row->getFriendInfo()->getUserUID() == userUID && row->isCloverBtnVisible())
            found = row->getFriendInfo();
    });
    return found;
}

// Plays the like effect on the friend's row and marks the cheer-up as sent. The mark does not
// depend on the effect, so it is set even if the effect cannot be loaded. Without a row nothing
// happens.
void cLobbyScene::playSendCheerUpPoint(int64_t userUID) {
    cFriendInfoScene* row = cUtil::GetFriendInfoFromLobby(userUID);
    if (!row) return;
    if (auto* effect = CCZqSprite::spriteMultiSceneWithFile(kMainFile, "listbar_watch_eft_like", false)) {
        effect->playEndTarget(this, &cLobbyScene::endSendCheerUpPoint);
        effect->playAnimation();
        row->addChild(effect, 10);
    }
    row->setCheerUpSent(true);
}

// When the effect ends only buttons and ranks are refreshed, without an opening animation, so the
// rows stay where they are.
void cLobbyScene::endSendCheerUpPoint(engine::Node*) { updateFriendListAllObserveGameUi(false, true); }

// Refreshes the list while keeping its scroll position. With buttonsOnly the rows stay and just
// their buttons change; otherwise the list is rebuilt, which would jump back to the top without
// the saved position.
void cLobbyScene::updateFriendListAllObserveGameUi(bool playOpening, bool buttonsOnly) {
    CCZqUILayer* panel = getRankPanel();
    CCZqScrollLayer* scroll =
        panel ? panel->getControlAsCCZqScrollLayer(m_LobbyFriendListType == 2 ? "<scroll>list_watch" : "<scroll>list")
              : nullptr;
    if (!scroll) return;
    const float position = scroll->getScrollPos();
    const bool created = m_LobbyCreatedOnce;
    // UpdateFriendList starts its animation only when this flag is set, so clearing it here
    // suppresses the opening. The old value must be put back at the end, or later redraws would
    // stay without one.
    if (!playOpening) m_LobbyCreatedOnce = false;
    if (buttonsOnly) RefreshFriendInfoScene();
    else RefreshFriendList();
    // Looked up again after the refresh instead of using the earlier pointer.
    if (CCZqScrollLayer* again = panel->getControlAsCCZqScrollLayer(m_LobbyFriendListType == 2 ? "<scroll>list_watch"
                                                                                               : "<scroll>list"))
        again->setScrollPos(position);
    m_LobbyCreatedOnce = created;
}

// The light counterpart of RefreshFriendList: scores and own bar are renewed, but the rows are
// kept and only their cheer-up buttons change.
void cLobbyScene::RefreshFriendInfoScene() {
    cUtil::rankingMan.ApplyScoreCache();
    cUtil::popularPointRankingMan.Sort();
    UpdateFriendListCheerUpButtons();
    UpdateMyInfo();
}

void cLobbyScene::UpdateGameInviteState() {
    if (m_RankListType != 0) return;
    if (cFriendListScene* rows = getFriendListScene()) rows->UpdateGameInviteState();
}

// ---------------------------------------------------------------------------------------------
// Popups

void cLobbyScene::showLobbyFriendListSortPopup(engine::Node* control) {
    cLobbyFriendListSortPopup* popup = cLobbyFriendListSortPopup::node();
    if (!popup) return;
    popup->initLobbyFriendListSortPopup(m_LobbyFriendListType);
    if (control && control->getParent()) {
        // The button's position is relative to its parent, so it goes through world space into the
        // lobby's own coordinates.
        const engine::Vec2 at = convertToNodeSpace(control->getParent()->convertToWorldSpace(control->getPosition()));
        const float buttonHeight = control->getContentSize().height;
        const float popupHeight = popup->getContentSize().height;
        // Lines up the upper edges so that the popup hangs down over the button. A button at y 300
        // and 40 high with a popup 200 high gives 140, and the popup's top is at 340, as is the
        // button's.
        popup->setPosition(engine::Vec2(at.x, at.y + buttonHeight - popupHeight));
    }
    cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, tagLOBBY_CCZqPopupEx_FRIEND_LIST_SORT_POPUP, true);
}

// Shows the details of another player when detail or info is given, and the player's own when both
// are null, as the own bar does; kind plays no part then. A popup that cannot be filled is not
// added to the scene.
void cLobbyScene::showDetailUserInfoPopup(int kind, _FRIEND_DETAIL_INFO* detail, cFriendInfo* info) {
    cFriendDetail* popup = cFriendDetail::node();
    if (!popup) return;
    const bool built = detail || info ? popup->InitFriendDetail(detail, info, static_cast<eFriendDetailType>(kind))
                                      : popup->InitFriendDetailMyInfo(FRIEND_DETAIL_MY_LOBBY);
    if (!built) return;
    cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, tagPOPMGR_instant_cFriendDetail, true);
}

// Handles the detail data that came for a pressed row. It scrolls that row to the top and opens
// the popup, in the total list by rank entry and in the weekly list by friend. If the row is no
// longer there, nothing opens.
void cLobbyScene::SetFriendDetail(_FRIEND_DETAIL_INFO* detail) {
    cGlobal* g = cGlobal::sharedClass();
    CCZqUILayer* panel = getRankPanel();
    if (m_RankListType != 0) {
        auto* ranks = dynamic_cast<cAllRankListScene*>(getChildByTag(tagLOBBY_RANKING_LIST));
        if (!ranks || !detail) return;
        cAllRankInfo* entry = g->GetAllRankInfo(detail->userUID);
        if (!entry || !entry->getInfoScene() || detail->charInfo.itemInfoUID <= 0) return;
        if (CCZqScrollLayer* list = panel ? panel->getControlAsCCZqScrollLayer("<scroll>list") : nullptr)
            list->scrollToItem(holderOf(entry->getInfoScene(), list), 0.0f, kScrollSeconds);
        showDetailUserInfoPopup(FRIEND_DETAIL_ALL_RANK, detail, nullptr);
        return;
    }
    cFriendListScene* rows = getFriendListScene();
    if (!rows) return;
    // No data means the details are closed, and the weekly list releases the row it held at the
    // top.
    if (!detail) {
        rows->SetScrollTop(nullptr);
        return;
    }
    cFriendInfoScene* row = cUtil::GetFriendInfoFromLobby(detail->userUID);
    cFriendInfo* info = row ? row->getFriendInfo() : nullptr;
    if (!info) return;
    // A friend without a valid character item has no details to show, so the row displays its own
    // sign instead. The total view simply ignores such an entry.
    if (detail->charInfo.itemInfoUID < 1) {
        row->ShowNoPlay();
        return;
    }
    engine::Node* holder = row->getParent() ? row->getParent() : row;
    // The row can be in either scroll layer. The index test finds the one that really holds it,
    // and only that one scrolls.
    if (panel)
        for (const char* name : {"<scroll>list", "<scroll>list_watch"})
            if (CCZqScrollLayer* scroll = panel->getControlAsCCZqScrollLayer(name))
                if (scroll->getIndexOfItem(holder) >= 0) scroll->scrollToItem(holder, 0.0f, kScrollSeconds);
    rows->SetScrollTop(holder);
    showDetailUserInfoPopup(FRIEND_DETAIL_FRIEND, detail, info);
}

// ---------------------------------------------------------------------------------------------
// The gold clover banner

void cLobbyScene::showGoldCloverEvent() { showGoldCloverEvent(cGlobal::sharedClass()->getSendSPList()); }

// Offers the gold clover banner when there are dormant friends and a clover can be sent. The shown
// flag stops further attempts. Exits before the review server test, and those for missing dormant
// friends or a used-up count, leave the flag alone, so a later call can try again when the data
// has changed.
void cLobbyScene::showGoldCloverEvent(std::map<int64_t, cSendSocialPointInfo*>* sent) {
    cGlobal* g = cGlobal::sharedClass();
    if (g->getIsShowGoldCloverBanner() || !sent || !g->checkValidEvent(kGoldCloverEvent) || m_LobbyFriendListType == 2)
        return;
    // The review server gets no banner; setting the flag keeps later calls short.
    if (g->isDeliberationServer()) {
        g->setIsShowGoldCloverBanner(true);
        return;
    }
    std::vector<cFriendInfo*> dormant;
    for (const auto& entry : *cSNSManager::getInstance()->getFriendMap())
        if (entry.second && entry.second->getQuiescence()) dormant.push_back(entry.second);
    if (dormant.empty()) return;
    cPlayer* me = g->GetMyPlayerInfoInLobby();
    if (!me || me->GetUserInfo()->sendSPointQuiescenceCount == 0) return;
    // With nothing sent so far the banner is due at once. Otherwise the record of the first
    // dormant friend decides: due if there is none or if its time limit has been reached, so a
    // limit of 1000 is due from server time 1000 on.
    bool due = sent->empty();
    if (!due) {
        cSendSocialPointInfo* record = g->GetSendSocialPointInfoByReceiveSNSUid(dormant.front()->getUserUID());
        due = !record || record->GetInfo()->limitDatetime <= g->getServerTime();
    }
    // The answer may arrive after the player has moved on, so the banner is built only while the
    // lobby is the current scene.
    if (due && cSceneManager::sharedClass()->getCurSceneID() == SCENE_LOBBY)
        if (engine::Node* holder = getGoldCloverEvent()) {
            // The banner sits in its holder under tag 0, the tag that closeGoldCloverEventPopup
            // removes. Taking the old one away first keeps it to a single banner.
            closeGoldCloverEventPopup();
            if (cGoldCloverEvent* banner = cGoldCloverEvent::createUi()) holder->addChild(banner, 0, 0);
        }
    g->setIsShowGoldCloverBanner(true);
}

engine::Node* cLobbyScene::getGoldCloverEvent() {
    CCZqUILayer* panel = getRankPanel();
    return panel ? panel->getControl("<layer>gold_clover_event") : nullptr;
}

void cLobbyScene::closeGoldCloverEventPopup() {
    if (engine::Node* holder = getGoldCloverEvent()) holder->removeChildByTag(0);
}

// Brings a family member's cheer data up to date. The send time only moves forward, so an older
// message arriving late cannot reset it, while the points are always overwritten. If the member
// has a watchable game, its record gets the same points so that both displays agree.
void cLobbyScene::updateObserveInfo(cFamilyMemberInfo* member, int64_t sendTime, int64_t popularPoint) {
    if (!member) return;
    if (sendTime > member->getCheerupPointSendTime()) member->setCheerupPointSendTime(sendTime);
    member->setPopularPoint(popularPoint);
    if (FRIEND_OBSERVE_GAME_INFO_RESULT* watch = member->getObserveInfo()) watch->i64WeeklyPopularPoint = popularPoint;
}
