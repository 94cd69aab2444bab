// The scene base layer's level display and level-up rewards, the new-piece store mark, the
// guest warning's answer and the family invitation icon's timer.
#include <algorithm>
#include <cstring>
#include <string>

#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqPopupEx.h"
#include "ui/CCZqResizablePopupEx.h"
#include "ui/CCZqScrollLayer.h"
#include "ui/CCZqSprite.h"
#include "screens/Family/cFamilyManager.h"
#include "screens/Shop/cItemShopTabPopup.h"
#include "cSceneBase.h"
#include "cSceneManager.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/CLocalizeManager.h"
#include "model/Data/CRgnInfo.h"
#include "model/Data/GlobalGameConstants.h"
#include "model/Data/RgnRecords.h"
#include "ui/Text/SafeFormat.h"
#include "model/cPopUpManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "ui/Text/UiText.h"
#include "ui/LayoutControls.h"

namespace {

constexpr const char* kInfoBarFile = "spr/lobby_bg_infor.zqspr";
constexpr const char* kGaugeFile = "spr/gauge.zqspr";
constexpr int kRewardPopupTag = 364;
constexpr int kGuestWarningTag = 285;
constexpr int kMissionPopupTag = 572;
constexpr int kItemShopTag = 156;
// The mark is found and removed by this tag among the bar's direct children. The gauges also use
// 0, but inside their own holders, so the two don't meet.
constexpr int kStoreMarkTag = 0;
constexpr float kNextLevelWidth = 250.0f;
constexpr float kNextLevelLife = 3.0f;

using uitext::text;

// The search resumes behind the inserted value, so a value containing the key can't loop:
// replacing "a" by "aa" in "a" gives "aa" and stops. The key must not be empty, since an empty one
// matches at every position.
void replaceAll(std::string& s, const std::string& key, const std::string& value) {
    for (size_t at = s.find(key); at != std::string::npos; at = s.find(key, at + value.size())) s.replace(at, key.size(), value);
}

// Derives the level from the player's experience on each call; nothing is cached. The result is 0
// when the player or the table is missing, and callers carry on with that value.
int myLevel() {
    const cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    const CRgnInfo* table = cGlobal::sharedClass()->getRgnInfo();
    return me && table ? table->GetExpToLevel(me->GetUserInfo()->exp) : 0;
}

// "s3662" above the easy-mode levels, "s4376" below, with the next level and its reward.
std::string nextLevelText(int level) {
    // A level equal to MAX_EASYMODE_LEVEL still takes "s4376". Both placeholders speak of the next
    // level, so level 9 shows 10 and the reward for 10.
    std::string out = text(level > MAX_EASYMODE_LEVEL ? "s3662" : "s4376");
    replaceAll(out, "##LEVEL##", std::to_string(level + 1));
    replaceAll(out, "##REWARD##", cGlobal::sharedClass()->GetLevelUpItemText(level + 1));
    return out;
}

// The gauge sprite of a layer control, made once as its child 0.
CCZqSprite* gaugeIn(engine::Node* holder, const char* scene, bool hiddenAtFirst) {
    if (!holder) return nullptr;
    // An existing gauge is returned as it stands; hiddenAtFirst matters only when the sprite is
    // created.
    if (auto* gauge = dynamic_cast<CCZqSprite*>(holder->getChildByTag(0))) return gauge;
    CCZqSprite* gauge = CCZqSprite::spriteSceneWithFile(kGaugeFile, scene);
    if (!gauge) return nullptr;
    if (hiddenAtFirst) gauge->setVisible(false);
    // The last argument is the tag that the lookup above relies on to find the gauge again.
    holder->addChild(gauge, 0, 0);
    return gauge;
}

using uilayout::setLabel;

}  // namespace

// Without a login the label becomes empty and the gauge goes to 0, so values from an earlier login
// don't stay on the bar.
void cSceneBase::updateLevelUI() {
    CCZqUILayer* bar = getInfor();
    cGlobal* global = cGlobal::sharedClass();
    const cPlayer* me = global->GetMyPlayerInfoInLobby();
    if (!bar || !me) return;
    const bool loggedIn = global->getIsLogin();
    const CRgnInfo* table = global->getRgnInfo();
    const int level = myLevel();
    std::string label;
    if (loggedIn) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "Lv.%d", level);
        label = buffer;
    }
    setLabel(bar, "<_text>Level", label);
    engine::Node* holder = bar->getControl("<_layer>ExpGauge");
    if (CCZqSprite* gauge = gaugeIn(holder, "gauge_8", false)) {
        float ratio = 0.0f;
        // The ratio is the progress between two table thresholds. With 1000 for this level, 1500
        // for the next and 1200 experience it is 200 / 500 = 0.4. Equal thresholds, as may occur
        // at the end of a table, give a span of 0, and the check keeps the ratio at 0 instead of
        // dividing.
        if (loggedIn && table) {
            const int low = table->GetLevelToMaxExp(level);
            const int high = table->GetLevelToMaxExp(level + 1);
            const int span = high - low;
            if (span >= 1) ratio = static_cast<float>(me->GetUserInfo()->exp - low) / static_cast<float>(span);
        }
        cUtil::UpdateGauge(holder, gauge, ratio, false);
    }
    if (CCZqMenuItemSprite* button = bar->getControlAsCCZqMenuItemSprite("<btn>gauge")) {
        const SCENE id = getSceneID();
        // Set on every refresh, so the button comes back once neither the scene nor the level cap
        // rules it out.
        const bool off = id == SCENE_COLLECTION || id == SCENE_GUIDE ||
                         level >= CLocalizeManager::sharedClass()->getMaxPlayerLevel();
        button->setEnabled(!off);
    }
}

void cSceneBase::updatePieceGauge(bool effect) {
    CCZqUILayer* bar = getInfor();
    cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    if (!bar || !me) return;
    // The scene's reserved amount is added to the balance; it is 0 unless a scene overrides
    // getReservedCurrency. Gauge, counter and full effect all work from this one sum.
    const int64_t points = me->GetHaveCurrency(CURRENCY_NEW_PIECE) + getReservedCurrency(CURRENCY_NEW_PIECE);
    engine::Node* holder = bar->getControl("<layer>PoinetGauge");
    if (CCZqSprite* gauge = gaugeIn(holder, "gauge_19", true)) {
        gauge->setVisible(true);
        // The division runs in double before narrowing, which keeps precision for large totals. A
        // zero or negative total gives 0. The ratio isn't capped here, so points above the maximum
        // pass on a value over 1.
        const float ratio = points > 0 && MAX_NEW_PIECE_NOMAL > 0
                                ? static_cast<float>(static_cast<double>(points) / static_cast<double>(MAX_NEW_PIECE_NOMAL))
                                : 0.0f;
        cUtil::UpdateGauge(holder, gauge, ratio, false);
    }
    // Done before the holder check, so the counter is updated even when the layout has no gauge
    // layer.
    UpdateInfoBarValue(points, INFO_VALUE_TYPE_PIECE, effect);
    if (!holder) return;
    // Exactly the maximum already counts as full. Falling below it, for instance after spending
    // points, removes the effect.
    if (points < MAX_NEW_PIECE_NOMAL) {
        holder->removeChildByTag(kPieceFullTag);
        return;
    }
    // The tag lets later calls restart the existing effect instead of stacking a new sprite each
    // time.
    auto* full = dynamic_cast<CCZqSprite*>(holder->getChildByTag(kPieceFullTag));
    if (!full) {
        full = CCZqSprite::spriteMultiSceneWithFile(kInfoBarFile, "star_full_eft");
        if (!full) return;
        holder->addChild(full, 0, kPieceFullTag);
    }
    full->playAnimation();
}

// Passing true for force hides the mark whatever else holds; false leaves the decision to the
// scene and popup checks.
void cSceneBase::SetNewPieceStoreOpenUI(bool force) {
    CCZqUILayer* bar = getInfor();
    if (!bar) return;
    cSceneManager* scenes = cSceneManager::sharedClass();
    cPopUpManager* popups = cPopUpManager::sharedClass();
    cSceneBase* current = scenes->getCurScene();
    const cItemShopTabPopup* shop = cItemShopTabPopup::getCurrentScenePopup();
    // The shop counts as shown only if it is a child of the current scene and visible, so a hidden
    // shop popup doesn't suppress the mark.
    const bool shopShown = current && current->getChildByTag(kItemShopTag) && shop && shop->isVisible();
    const bool show = scenes->getCurSceneID() == SCENE_LOBBY && !shopShown && !popups->getInstantPopupByTag(kMissionPopupTag) &&
                      !force;
    if (!show) {
        // The mark is removed rather than hidden, and a later call that may show it builds a new
        // one.
        bar->removeChildByTag(kStoreMarkTag);
        return;
    }
    auto* mark = dynamic_cast<CCZqSprite*>(bar->getChildByTag(kStoreMarkTag));
    if (!mark) {
        mark = CCZqSprite::spriteSceneWithFile(kInfoBarFile, "piece_bubble_eft");
        if (!mark) return;
        bar->addChild(mark, 0, kStoreMarkTag);
    }
    mark->setVisible(true);
    mark->aniSetPlayLoop(true);
    mark->playAnimation();
}

void cSceneBase::NextLevelInfo() {
    CCZqResizablePopupEx* popup = CCZqResizablePopupEx::simplePopup(kInfoBarFile, "NextLevel", false);
    if (!popup) return;
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    // The limits are set before the text is fitted: 250 wide and at most the window's height. The
    // shift of 10 to the left follows, once the popup has its size.
    popup->setMaxPopupSize(engine::Size(kNextLevelWidth, window.height));
    popup->resizeWithText(nextLevelText(myLevel()).c_str(), nullptr);
    popup->setPosition(popup->getPosition() - engine::Vec2(10, 0));
    // A result of -1 ends the call here, so the timed removal starts only for a popup that was
    // added.
    if (cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, -1, false) == -1) return;
    popup->runAction(engine::Sequence::create(engine::DelayTime::create(kNextLevelLife), engine::RemoveSelf::create(), nullptr));
}

// Builds one row per level up to the maximum, marks those reached, scrolls near the player's own
// level and only then adds the popup to the scene.
void cSceneBase::LevelUpReward() {
    CCZqPopupEx* popup = CCZqPopupEx::simplePopup(kInfoBarFile, "Level_pop1", true);
    if (!popup) return;
    popup->setCommandTarget(this, &cSceneBase::OnRewardCommand);
    const int level = myLevel();
    setLabel(popup, "<text>info1", nextLevelText(level));
    if (CCZqScrollLayer* list = popup->getControlAsCCZqScrollLayer("<scroll>info")) {
        const int levels = CLocalizeManager::sharedClass()->getMaxPlayerLevel();
        const CRgnInfo* table = cGlobal::sharedClass()->getRgnInfo();
        for (int n = 1; n <= levels; ++n) {
            CCZqUILayer* row = CCZqUILayer::simpleUI(kInfoBarFile, "Level_pop2");
            // If a row can't be built the loop ends, but the popup still opens with the rows made
            // so far.
            if (!row) break;
            // At level 7, rows 1 to 7 show the completion mark and row 8 onwards hides it.
            if (engine::Node* done = row->getControl("<scene>completion")) done->setVisible(n <= level);
            std::string caption;
            SafeFormat::format(caption, text("s6589").c_str(), "i", n);
            setLabel(row, "<text>level", caption);
            stLevelTableInfo record{};
            // Table records count from 0, so level 1 reads record 0. A level without a record
            // keeps its row and caption but gets no rewards.
            if (table && table->GetLevelTableInfo(n - 1, record)) fillRewardSlots(row, record);
            list->addItem(row);
        }
        // The rule divides by the level cap less four: a cap of four or less starts at the top.
        const float cap = static_cast<float>(std::max(1, MAX_PLAYER_LEVEL));
        // For example, a cap of 54 at level 25 gives 25 / 50 - 1.15 / 54, about 0.479. Level 1
        // gives about -0.001 and is raised to 1 / 54, and level 54 gives about 1.06 and is cut to
        // 1.
        const float top = MAX_PLAYER_LEVEL > 4
                              ? static_cast<float>(level) / static_cast<float>(MAX_PLAYER_LEVEL - 4) - 1.15f / cap
                              : 1.0f;
        // The cap was forced to at least 1, so the lower bound can't exceed the upper one, as
        // std::clamp requires.
        list->setScrollPos(std::clamp(top, 1.0f / cap, 1.0f));
    }
    cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, kRewardPopupTag, false);
}

// The first 12 bytes of cReward are read as three 32-bit integers: first item, second item, store
// index. Copying with memcpy avoids reading them through a pointer that may be misaligned.
void cSceneBase::fillRewardSlots(CCZqUILayer* row, const stLevelTableInfo& record) {
    int32_t firstItem = 0, secondItem = 0, storeIndex = 0;
    std::memcpy(&firstItem, record.cReward, 4);
    std::memcpy(&secondItem, record.cReward + 4, 4);
    std::memcpy(&storeIndex, record.cReward + 8, 4);
    struct Reward {
        int item, store, kind;
        int64_t amount;
    } rewards[] = {{0, storeIndex, 0, 0}, {0, 0, record.iRewardIcon, record.iRewardCount}, {firstItem, 0, 0, 0},
                   {secondItem, 0, 0, 0}};
    // Entries match rewards by index, so a change to the order of one array must be made in the
    // other too.
    const bool present[] = {storeIndex > 0, record.iRewardIcon > 0 && record.iRewardCount > 0, firstItem > 0,
                            secondItem > 0};
    // The slot advances only for a reward that is present, so there are no gaps: with just a
    // currency and a second item, they take slots 1 and 2. When all four are present, the second
    // item is left out.
    int slot = 1;
    for (int i = 0; i < 4 && slot <= 3; ++i) {
        if (!present[i]) continue;
        const std::string layerName = "<layer>item" + std::to_string(slot);
        const std::string textName = "<text>item" + std::to_string(slot);
        const Reward& r = rewards[i];
        // Icon and name are set independently; a row without the icon layer still has its name
        // control handled.
        if (auto* holder = dynamic_cast<CCZqLayer*>(row->getControl(layerName.c_str())))
            cUtil::AddIconImage(holder, -1, r.item, r.store, r.kind, r.amount, false, false);
        cUtil::SetIconName(row->getControlAsCCZqFont(textName.c_str()), r.item, r.store, r.kind, r.amount);
        ++slot;
    }
}

// Commands arrive as C strings naming the pressed control. Anything but the close button,
// including null, is ignored.
void cSceneBase::OnRewardCommand(engine::Node*, void* command) {
    if (command && std::strcmp(static_cast<const char*>(command), "<btn>close") == 0)
        cPopUpManager::sharedClass()->instantPopupCloseByTag(kRewardPopupTag, true);
}

// The warning closes on any command. The guest button then calls updateWebView on this scene,
// which does nothing unless overridden, while every other command, null included, leads to the
// shop.
void cSceneBase::OnCommnadGuestDiaWarning(engine::Node*, void* command) {
    cPopUpManager::sharedClass()->instantPopupCloseByTag(kGuestWarningTag, true);
    if (command && std::strcmp(static_cast<const char*>(command), "<btn>guest") == 0) {
        updateWebView();
        return;
    }
    cSceneManager* scenes = cSceneManager::sharedClass();
    const SCENE id = scenes->getCurSceneID();
    // In these three scenes the room-move flag is set before the shop is opened.
    if (id == SCENE_ROOM || id == SCENE_CHAMPION_LEAGUE || id == SCENE_JACKPOT_LEAGUE) cGlobal::sharedClass()->setIsRoomMove(true);
    // The shop is opened on the scene now current, which need not be this object, and not at all
    // if there is none.
    if (cSceneBase* current = scenes->getCurScene()) current->showItemShopPopup(1, 6);
}

// The old timer is dropped first, so a new call replaces the remaining time instead of adding to
// it. With on false, or with zero or negative seconds, the call only cancels.
void cSceneBase::UpdateFamInviteIconDisableSchedule(bool on, long long seconds) {
    unschedule(&cSceneBase::setFaminviteIconDisable);
    if (on && seconds > 0) schedule(&cSceneBase::setFaminviteIconDisable, static_cast<float>(seconds));
}

void cSceneBase::setFaminviteIconDisable(float) {
    // The timer was started with schedule, which repeats, so the callback has to stop it itself to
    // run once.
    unschedule(&cSceneBase::setFaminviteIconDisable);
    // The invites shown up to now count as seen.
    cFamilyManager::sharedClass()->RecordLastInviteExpireTime();
    // The bubble is refreshed after the new time has been recorded, so the refresh can't run on
    // the previous record.
    cFamilyManager::sharedClass()->RefreshFamilyInviteBubble();
}
