// The composite tab's popups: the composite effect, the S+ arrival effect, the recompose
// event's reward popup and its web page.
#include <cstdio>
#include <cstring>
#include <string>

#include "ui/CCZqSprite.h"
#include "ui/CCZqWebViewLayer.h"
#include "LuckyItemTabUtil.h"
#include "cLuckyItemCompositeEffectPop.h"
#include "cLuckyItemCompositeLayer.h"
#include "cLuckyItemCompositeRecomposeRewardPop.h"
#include "cLuckyItemCompositeSPlusEffectPop.h"
#include "cLuckyItemInvenScene.h"
#include "model/Account/OwnedItemRecords.h"
#include "model/cUtil.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Event.h"
#include "engine/Log.h"
#include "zqrender/XSprAniData.h"

using namespace luckytab;

namespace {

constexpr const char* kUiFile = cLuckyItemInvenScene::kUiFile;
// Grade that splits the composite effect into its variants. It is compared with gradeOfId and
// gradeOf results, so an unknown grade of -1 counts as not S+.
constexpr int kSPlus = cLuckyItemCompositeLayer::kSPlusGrade;
constexpr int kShopPopupTag = 156;



// Reads the grade from the skill table by item id, so it needs no owned item. A missing table or
// row gives -1, which matches no grade constant.
int gradeOfId(int skillId) {
    SkillManager* skills = skillTable();
    const _SKILL_UID_INFO* row = skills ? skills->GetSkillUIDInfo(skillId) : nullptr;
    return row ? row->itemGrade : -1;
}



bool isWebAddress(const char* address) {
    return std::strncmp(address, "http://", 7) == 0 || std::strncmp(address, "https://", 8) == 0;
}

}  // namespace

// ---- the composite effect ----

cLuckyItemCompositeEffectPop* cLuckyItemCompositeEffectPop::node() {
    // Only the base init runs here. The caller must go on with initEx, which loads the layout and
    // sets the reveal time, and then with ComposeEffectPlay, which starts the timers.
    auto* popup = new cLuckyItemCompositeEffectPop();
    return autoreleased(popup, popup->init());
}

// Picks the layout from the result's grade, the main item's grade and the evolution flag. The
// result is graded by its id, but the main is looked up by uid among the owned items, so call this
// while the main is still owned.
bool cLuckyItemCompositeEffectPop::initEx(const OWNED_SKILL_INFO& result, long long mainUID, bool evolution) {
    m_result = result;
    const bool sPlusResult = gradeOfId(result.SkillUID) == kSPlus;
    const bool sPlusMain = gradeOf(owned(mainUID)) == kSPlus;
    float fallback = 1.5f;
    // An S result (grade 4) plays "compose_eft" or "evolution_eft" with 1.5 s as the reveal
    // fallback. An S+ result (grade 5) from an S+ main plays "compose3_eft" with 0 whatever the
    // evolution flag says; from a lower main it plays "compose2_eft" or "evolution2_eft" with 3.75
    // s.
    if (!sPlusResult) {
        m_scene = evolution ? "evolution_eft" : "compose_eft";
    } else if (sPlusMain) {
        m_scene = "compose3_eft";
        fallback = 0;
    } else {
        m_scene = evolution ? "evolution2_eft" : "compose2_eft";
        fallback = 3.75f;
    }
    if (!initWithMultiSceneOfFile(kUiFile, m_scene, false, kPopupOpenActionType_Default)) return false;
    setTypePopupEx(type_CCZqPopupEx_Effect_Popup);
    CCZqSprite* effect = effectOf(this);
    m_reveal = trackTime(effect, "icon_show_delay", fallback);
    if (CCZqSprite* main = GetMainSpr()) main->makeContentToPivot(0);
    // The animation is held until ComposeEffectPlay, and looping is off because the end is timed
    // from a single run of its length.
    if (effect) {
        effect->stopAnimation();
        effect->aniSetPlayLoop(false);
    }
    show(this, "<scene>inven_bg", false);
    setCommandClickBackKey(this, &cLuckyItemCompositeEffectPop::clickBackKeyCallBack);
    return true;
}

void cLuckyItemCompositeEffectPop::clickBackKeyCallBack() {
    // Only a frozen currency display is set back to normal; in other modes nothing changes.
    if (cSceneBase::getCurrencyUIMode() != CURRENCY_UI_MODE_FREEZE) return;
    cSceneBase::setCurrencyUIMode(CURRENCY_UI_MODE_NORMAL, false);
}

void cLuckyItemCompositeEffectPop::ComposeEffectPlay(cLuckyItemCompositeLayer* owner) {
    m_owner = owner;
    CCZqSprite* effect = effectOf(this);
    if (effect) effect->playAnimation();
    const float length = effect ? effect->aniGetLength() : 0;
    // Two timers start together: one reveals the result, the other ends the effect. With a reveal
    // of 1.5 s and an animation of 4 s, the result appears at 1.5 s and the tab continues at 4 s.
    runAction(after(m_reveal, [this] {
        if (m_owner && !m_done) m_owner->ResultCompositeItem();
    }));
    runAction(after(length, [this] {
        if (!m_owner || m_done) return;
        // Set before the call, so a tap that arrives while the tab is finishing cannot end the
        // effect a second time.
        m_done = true;
        m_owner->CompositeEffectEnd();
    }));
}

bool cLuckyItemCompositeEffectPop::onTouchBegan(engine::Touch*, engine::Event*) {
    // Returning true claims the touch, so taps before the start or after the end are swallowed
    // without effect.
    if (!m_owner || m_done) return true;
    m_done = true;
    // A tap skips to the end. Both timers are stopped first, then reveal and end run at once in
    // their normal order. The reveal call is made even if its timer has already fired.
    stopAllActions();
    cLuckyItemCompositeLayer* owner = m_owner;
    owner->ResultCompositeItem();
    owner->CompositeEffectEnd();
    return true;
}

void cLuckyItemCompositeEffectPop::onExit() {
    // The effect's sound is cut here, so it does not play on after a skipped or closed popup.
    cSoundManager::sharedClass()->StopSE();
    CCZqPopupEx::onExit();
}

// ---- the S+ arrival effect ----

cLuckyItemCompositeSPlusEffectPop* cLuckyItemCompositeSPlusEffectPop::node() {
    auto* popup = new cLuckyItemCompositeSPlusEffectPop();
    return autoreleased(popup, popup->initEffect());
}

bool cLuckyItemCompositeSPlusEffectPop::initEffect() {
    cLuckyItemInvenScene* scene = cLuckyItemInvenScene::getCurrent();
    // The small layout is used only over the compose tab and only while instant popup 156 is not
    // open; every other case takes the full one.
    const bool small = scene && scene->getCurrentTab() == LUCKYITEM_TAB_COMPOSE && !popups()->getInstantPopupByTag(kShopPopupTag);
    // A missing layout leaves an empty popup that ends at once.
    if (!initWithMultiSceneOfFile(kUiFile, small ? "combine_ss_bg_small" : "combine_ss_bg", false, kPopupOpenActionType_Default))
        return CCZqPopupEx::init();
    setTypePopupEx(type_CCZqPopupEx_Effect_Popup);
    if (CCZqSprite* effect = effectOf(this)) effect->stopAnimation();
    return true;
}

void cLuckyItemCompositeSPlusEffectPop::ComposeSPlusEffectPlay(engine::Node* owner, const OWNED_SKILL_INFO& item) {
    // Null when the caller passes no composite tab. EndEffect uses this to choose between
    // continuing the composing and showing the item's info.
    m_owner = dynamic_cast<cLuckyItemCompositeLayer*>(owner);
    m_item = item;
    CCZqSprite* effect = effectOf(this);
    if (item.SkillUID < 1 || !effect) return;
    m_playing = true;
    effect->playAnimation();
    setLabel(this, "<text>s+", cUtil::getSkillSubDescription(item, nullptr));
    // The sub ability text is filled in at once but stays hidden until the animation reaches its
    // "<text>s+" time, so the result is not given away early.
    show(this, "<text>s+", false);
    runAction(after(trackTime(effect, "<text>s+", 0), [this] { show(this, "<text>s+", true); }));
    runAction(after(effect->aniGetLength(), [this] { EndEffect(); }));
}

void cLuckyItemCompositeSPlusEffectPop::EndEffect() {
    // Both the timer and a tap lead here; the flag lets only the first of them act.
    if (!m_playing) return;
    m_playing = false;
    stopAllActions();
    if (m_owner) {
        // The flag travels as a void pointer, so it is static and stays valid even if the receiver
        // keeps the pointer past this call.
        static int continueFlag = 1;
        m_owner->CompositeEffectNormalEnd(&continueFlag);
        return;
    }
    // Uid and id are copied out first, because removing the popup by its tag can destroy this
    // object and m_item with it.
    const int64_t uid = m_item.ownedSkillUID;
    const int id = m_item.SkillUID;
    popups()->removeInstantPopupByTag(cLuckyItemCompositeLayer::kSPlusEffectTag);
    if (id > 0) cLuckyItemInvenScene::showSkillItemInfoFromMail(uid);
}

bool cLuckyItemCompositeSPlusEffectPop::onTouchBegan(engine::Touch*, engine::Event*) {
    // The tap path also updates the recompose counter, which the timed end does not do here. It
    // comes before EndEffect, which may remove this popup.
    if (m_owner) m_owner->UpdateReCompositeEventCount();
    EndEffect();
    return true;
}

void cLuckyItemCompositeSPlusEffectPop::onKeyReleased(engine::EventKeyboard::KeyCode, engine::Event* event) {
    // The key release stops here, so the back key does not reach listeners behind the running
    // effect.
    if (event) event->stopPropagation();
}

// ---- the recompose event's reward popup and web page ----

const _EVENT_INFO_CL* recomposeEvent(long long sequence) {
    cInventory* inv = inventory();
    if (!inv) return nullptr;
    // Remembers the first event of kind 103 while the loop looks for the exact sequence. Sequence
    // 0 skips the exact search, and a sequence that is not found falls back to this one as well.
    const _EVENT_INFO_CL* byKind = nullptr;
    for (auto& entry : inv->getEventInfo()) {
        const _EVENT_INFO_CL* event = entry.second ? entry.second->GetEventInfo() : nullptr;
        if (!event) continue;
        // A sequence match returns at once without a look at the event's kind.
        if (sequence > 0 && event->EVENT_SEQ == sequence) return event;
        if (!byKind && event->KIND == cLuckyItemCompositeLayer::kEventRecompose) byKind = event;
    }
    return byKind;
}

cLuckyItemCompositeRecomposeRewardPop* cLuckyItemCompositeRecomposeRewardPop::node() {
    auto* popup = new cLuckyItemCompositeRecomposeRewardPop();
    return autoreleased(popup, popup->initPopup());
}

bool cLuckyItemCompositeRecomposeRewardPop::initPopup() {
    // Without an event there is no reward count to choose a layout by, so the popup is not built.
    const _EVENT_INFO_CL* event = recomposeEvent(0);
    if (!event) return false;
    char scene[32];
    // There is one layout per number of rewards: three rewards load "lucky_item_reward_3".
    std::snprintf(scene, sizeof scene, "lucky_item_reward_%d", cUtil::getRewardCount(event));
    if (!initWithMultiSceneOfFile(kUiFile, scene, true, kPopupOpenActionType_Default)) return false;
    setCommandTarget(this, &cLuckyItemCompositeRecomposeRewardPop::OnCommand);
    return true;
}

void cLuckyItemCompositeRecomposeRewardPop::setType(int type, long long sequence) {
    m_type = type;
    m_sequence = sequence;
    const _EVENT_INFO_CL* event = recomposeEvent(sequence);
    if (!event) return;
    const long long perReward = event->CONDITION[0];
    setLabel(this, "<text>popTitle", replaced("v61_1020", "##FcountMax##", perReward));
    const int rewards = cUtil::getRewardCount(event);
    // Control names count from 1 while the reward arrays count from 0, so REWARD_ITEM[0] fills
    // "<text>item_name1" and "<layer>item1". The loop stops at ten slots whatever the count says.
    for (int i = 0; i < rewards && i < 10; ++i) {
        char name[24], layer[24];
        std::snprintf(name, sizeof name, "<text>item_name%d", i + 1);
        std::snprintf(layer, sizeof layer, "<layer>item%d", i + 1);
        const int id = event->REWARD_ITEM[i];
        setLabel(this, name, cUtil::SetIconName(getControlAsCCZqFont(name), id, 0, event->REWARD_KIND, event->REWARD_OPTION[i]));
        if (CCZqLayer* holder = getControlAsCCZqLayer(layer))
            cUtil::AddIconImage(holder, 0, id, 0, event->REWARD_KIND, event->REWARD_OPTION[i], false, false);
    }
    show(this, "<btn>close", false);
    show(this, "<btn>event", false);
    // The layout holds two info texts and one is hidden. Type 0 keeps "<text>popInfor", whose
    // placeholder sits in the layout's own text and is filled from there; other types keep
    // "<text>popInfor2".
    if (type == 0) {
        if (CCZqFont* info = getControlAsCCZqFont("<text>popInfor")) {
            std::string filled = info->getText().c_str();
            STRINGUTIL::replace(filled, "##FcountMax##", perReward);
            info->setText(filled.c_str());
        }
        show(this, "<text>popInfor2", false);
    } else {
        show(this, "<text>popInfor", false);
    }
}

void cLuckyItemCompositeRecomposeRewardPop::OnCommand(engine::Node*, void* command) {
    click();
    // Every command closes this popup. The event button first opens the web page under its own
    // tag, so the page stays when this popup goes.
    if (is(static_cast<const char*>(command), "<btn>event"))
        if (cLuckyItemCompositeRecomposeWebViewPop* web = cLuckyItemCompositeRecomposeWebViewPop::node()) {
            web->setAnchorPoint(engine::Vec2(0, 0));
            popups()->instantPopupCurSceneAddChild(web, kWebViewTag, true);
        }
    closePopup(nullptr);
}

cLuckyItemCompositeRecomposeWebViewPop* cLuckyItemCompositeRecomposeWebViewPop::node() {
    auto* popup = new cLuckyItemCompositeRecomposeWebViewPop();
    return autoreleased(popup, popup->initPopup());
}

bool cLuckyItemCompositeRecomposeWebViewPop::initPopup() {
    if (!initWithMultiSceneOfFile(kUiFile, "Banner_lucky_webview", true, kPopupOpenActionType_Default)) return false;
    setCommandTarget(this, &cLuckyItemCompositeRecomposeWebViewPop::OnCommand);
    const _EVENT_INFO_CL* event = recomposeEvent(0);
    CCZqWebViewLayer* web = getControlAsCCZqWebViewLayer("<webview>webview_luckyitem");
    if (event && web) {
        // CONTENT is a fixed-size array, so the read is bounded by its size in case the text fills
        // it without a terminator.
        const std::string address(event->CONTENT, strnlen(event->CONTENT, sizeof event->CONTENT));
        // Only web pages open in the view.
        if (isWebAddress(address.c_str())) web->updateURL(address.c_str());
        else engine::log("recompose event page refused: not an http or https address");
    }
    // A missing event, a missing view or a refused address still opens the popup, just without a
    // page loaded.
    return true;
}

void cLuckyItemCompositeRecomposeWebViewPop::OnCommand(engine::Node*, void* command) {
    click();
    if (is(static_cast<const char*>(command), "<btn>close")) closePopup(nullptr);
}
