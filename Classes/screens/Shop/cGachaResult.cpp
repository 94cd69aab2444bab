/*
 * Shows the items won in a draw, page by page, and lets them be revealed. InitGachaResult() copies
 * the items into m_entries, then a start effect plays and EndGachaEffect() builds the page of
 * capsules. StartOpenEffect() reveals one entry, EndOpenEffect() decides what comes next, and
 * StartFinish() with EndFinish() brings up the closing buttons. m_first and m_count mark the
 * current page within m_entries, while m_openAll, m_finishing and m_skipped steer the flow.
 * Buttons are locked while effects run and unlocked at their end.
 */
#include "cGachaResult.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "client/cNet.h"
#include "screens/Platform/cPicturePostWaiter.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSpriteEx.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayerEx.h"
#include "screens/Card/cCollectionScene.h"
#include "screens/LuckyItem/cLuckyItemInfoPopup.h"
#include "screens/LuckyItem/cLuckyItemInfoScene.h"
#include "screens/LuckyItem/cLuckyItemInvenScene.h"
#include "screens/LuckyItem/cLuckyMileageSystem.h"
#include "GachaSprNames.h"
#include "cGotchaPopup.h"
#include "screens/Scene/cSceneBase.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cLuckyItemManager.h"
#include "model/Account/cPlayer.h"
#include "model/Data/SkillManager.h"
#include "model/Data/SkillRecords.h"
#include "model/Data/cDataFileManager.h"
#include "ui/Text/StringUtil.h"
#include "screens/Common/cMessageBox.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

namespace {
constexpr int kLuckyItemScene = 15;
constexpr int kMaxMileageOption = 114;
// Compared with "greater than", so grades from 4 up count as high.
constexpr int kHighGrade = 3;
constexpr int kPaidSkillKind = 2;
constexpr float kFade = 0.25f;
constexpr float kFinishFade = 0.5f;
constexpr const char* kFinishButtons[] = {"<btn>again", "<btn>again2", "<btn>ok"};
constexpr const char* kPopupButtons[] = {"<btn>again", "<btn>again2", "<btn>ok", "<btn>open", "<btn>next",
                                         "<btn>timelineBonusOn", "<btn>timelineBonusOff"};

// Null without a skill manager or a matching record; callers then treat the item as having no
// grade.
const _SKILL_UID_INFO* skillOf(int skillUID) {
    SkillManager* skills = cGlobal::sharedClass()->getSkillManager();
    return skills ? skills->GetSkillUIDInfo(skillUID) : nullptr;
}

// The pattern must take exactly one int. Results longer than 63 characters are cut, still properly
// terminated.
std::string format(const char* fmt, int n) {
    char text[64];
    std::snprintf(text, sizeof text, fmt, n);
    return text;
}

std::string orDefault(const std::string& name, const char* fallback) { return name.empty() ? fallback : name; }

void setWhite(engine::Node* node) {
    if (node) node->setColor(engine::Color3B(255, 255, 255));
}

void setEnabled(engine::Node* node, bool on) {
    // The cast turns a null node or a control that is no button into null, which is why callers
    // can pass lookups straight in.
    if (auto* button = dynamic_cast<CCZqMenuItemSprite*>(node)) button->setEnabled(on);
}

}  // namespace

// Returns a popup without a layout; InitGachaResult() has to succeed before it shows anything.
cGachaResult* cGachaResult::node() {
    auto* popup = new cGachaResult();
    if (!popup->CCZqPopupEx::init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

int cGachaResult::placeOf(int index) {
    // Gives places from 1 to kPageSize. With a page size of 5, index 4 gives 5 % 5 = 0 and so
    // place 5, while index 5 gives 6 % 5 = 1, the first place of the next page.
    const int place = (index + 1) % kPageSize;
    return place == 0 ? kPageSize : place;
}

// Null until EndGachaEffect() has put a page into the holder. The page is replaced each time that
// runs, so it is looked up afresh instead of being kept in a member.
CCZqUILayerEx* cGachaResult::getPage() const {
    engine::Node* holder = getControl("<layer>lucky_item1");
    return dynamic_cast<CCZqUILayerEx*>(holder ? holder->getChildByTag(kPageTag) : nullptr);
}

engine::Node* cGachaResult::pageControl(const char* fmt, int n) const {
    CCZqUILayerEx* page = getPage();
    return page ? page->getControl(format(fmt, n).c_str()) : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Setup

bool cGachaResult::loadLayout() {
    std::string layout = m_kind == 158 || m_kind == 159 ? "Open_UI_Premium5_fb" : "Open_UI_Premium5_mail_fb";
    // A layout name in the kind's row overrides the choice above.
    layout = orDefault(gachaspr::rowName(m_kind, gachaspr::Name::OpenLayout), layout.c_str());
    if (initWithMultiSceneOfFile(kFile, layout.c_str(), true, kPopupOpenActionType_None)) return true;
    // Last resort when the chosen layout does not load; if this fails as well, InitGachaResult()
    // reports false.
    return initWithMultiSceneOfFile(kFile, "Open_UI_Premium5", true, kPopupOpenActionType_None);
}

// Resets the whole state, loads the layout and starts the first effect. False means no layout
// could be loaded, and nothing has been started then.
bool cGachaResult::InitGachaResult(int kind, const std::vector<OWNED_SKILL_INFO>& items, bool packNotice) {
    setTypePopupEx(type_CCZqPopupEx_Effect_Popup);
    m_openAll = m_finishing = m_skipped = m_highGrade = false;
    m_kind = kind;
    m_first = m_count = 0;
    m_entries.clear();
    for (const OWNED_SKILL_INFO& item : items) {
        Entry entry;
        entry.item = item;
        m_entries.push_back(entry);
        // One item above grade 3 is enough to set the flag for the whole draw.
        if (const _SKILL_UID_INFO* skill = skillOf(item.SkillUID))
            if (skill->itemGrade > kHighGrade) m_highGrade = true;
    }
    // Everything below looks up or changes controls, so the layout has to be in place first.
    if (!loadLayout()) return false;
    setCommandTarget(this, &cGachaResult::OnCommand);
    adjustUINodeToPivot(true);
    setTimeLineLayer(this);
    checkTimeLineEvent(kTimeLineKind);
    // The time line event is switched off for a draw without a high grade, and StartFinish() then
    // shows the bonus-off button instead of bonus-on.
    if (getTimeLineEventActive() && !m_highGrade) {
        setTimeLineEventActive(false);
        setTimeLineControls(false);
    }
    if (const _SKILL_STORE_INFO* row = gachaspr::rebuyRow(kind))
        for (const char* name : {"<_text>again", "<_text>again2"})
            if (CCZqFont* price = getControlAsCCZqFont(name)) price->setText(std::to_string(row->sellPrice).c_str());
    // Has to be set before StartGachaEffect(), which may go straight on to EndGachaEffect(), where
    // the flag is read.
    m_packNotice = packNotice;
    if (engine::Node* black = getControl("<scene>black")) black->setVisible(false);
    for (int i = 1; i <= kPageSize; ++i) setWhite(getControl(format("<btn>LuckyItem%d", i).c_str()));
    for (const char* name : {"<btn>again", "<btn>again2", "<btn>ok", "<btn>open", "<btn>next"})
        if (engine::Node* button = getControl(name)) {
            setWhite(button);
            // All start hidden; EndGachaEffect() brings up open, and showLater() the others when
            // their moment comes.
            button->setVisible(false);
        }
    for (const char* name : {"<btn>timelineBonusOn", "<btn>timelineBonusOff"})
        if (engine::Node* button = getControl(name)) button->setVisible(false);
    AddLuckyMileageGauge();
    // Comes last because without a start effect it builds the first page within this very call.
    StartGachaEffect();
    return true;
}

void cGachaResult::AddLuckyMileageGauge() {
    engine::Node* place = getControl("<layer>mileage");
    if (!place) return;
    // Drops an earlier gauge so repeated calls leave one.
    place->removeChildByTag(kMileageTag);
    CCZqUILayerEx* gauge = CCZqUILayerEx::simpleUI(kMileageFile, "mileage_btn_gacha");
    if (!gauge) return;
    place->addChild(gauge, 0, kMileageTag);
    if (engine::Node* button = gauge->getControl("<btn>mileage")) {
        // The gauge is for display here, so its button takes no presses.
        setEnabled(button, false);
        setWhite(button);
    }
    cLuckyMileageSystem::sharedClass()->UpdateGauge(gauge);
}

// Open-all uses the automatic run of the gauge, a single opening the normal one. Without a gauge
// in place nothing happens.
void cGachaResult::PlayLuckyMileageGauge(bool autoPlay) {
    engine::Node* place = getControl("<layer>mileage");
    auto* gauge = dynamic_cast<CCZqUILayer*>(place ? place->getChildByTag(kMileageTag) : nullptr);
    if (!gauge) return;
    if (autoPlay) cLuckyMileageSystem::sharedClass()->AutoPlayGauge(gauge);
    else cLuckyMileageSystem::sharedClass()->PlayGauge(gauge);
}

// ---------------------------------------------------------------------------------------------
// Start and pages

void cGachaResult::StartGachaEffect() {
    // Locked until the open button has faded in and EndButtonAction() runs.
    ButtonEnable(false);
    const int total = static_cast<int>(m_entries.size());
    bool super = false;
    for (const Entry& e : m_entries)
        if (const _SKILL_UID_INFO* skill = skillOf(e.item.SkillUID))
            if (skill->itemGrade >= 4) super = true;
    // Three items with a grade 4 among them give "Start_Effect_Premium3_S"; a draw larger than one
    // page uses "5" whatever its size.
    std::string name = "Start_Effect_Premium" + (total > kPageSize ? std::string("5") : std::to_string(total)) + (super ? "_S" : "");
    const std::string row = gachaspr::rowName(m_kind, gachaspr::Name::StartEffect);
    if (!row.empty()) {
        name = row;
        // A name from the kind's row replaces the built one completely, the "_S" ending included.
        // Its count is capped at one page: 11 items with a page size of 5 put in 5.
        STRINGUTIL::replace(name, "##Count##", std::min(total, kPageSize));
    }
    CCZqSprite* effect = CCZqSprite::spriteMultiSceneWithFile(kFile, name.c_str());
    if (!effect) {
        name = "Start_Effect_Premium5";
        effect = CCZqSprite::spriteMultiSceneWithFile(kFile, name.c_str());
    }
    if (!effect) {
        // With no effect to wait for, the end step is called directly; otherwise the page would
        // never be built and the buttons would stay locked.
        EndGachaEffect(nullptr);
        return;
    }
    removeChildByTag(kStartEffectTag);
    addChild(effect, 1, kStartEffectTag);
    effect->playEndTarget(this, &cGachaResult::EndGachaEffect);
    effect->playAnimation();
}

// Stretches the sprite so that its "<bound>" area fills the place, each axis on its own. A bound
// of 60 by 100 in a place of 120 by 150 gives scales of 2 and 1.5. If any side is zero the scale
// stays as it is, which also avoids dividing by zero.
void cGachaResult::fitToPlace(engine::Node* node, engine::Node* place, const char* sceneName) const {
    auto* sprite = dynamic_cast<CCZqSprite*>(node);
    if (!sprite || !place) return;
    const engine::Rect bound = sprite->getScriptRect(sceneName, "<bound>");
    const engine::Size size = place->getContentSize();
    if (bound.size.width > 0 && bound.size.height > 0 && size.width > 0 && size.height > 0) {
        sprite->setScaleX(size.width / bound.size.width);
        sprite->setScaleY(size.height / bound.size.height);
    }
}

// Builds the page that starts at m_first. It runs as the start effect's end callback, or with null
// when there was no effect.
void cGachaResult::EndGachaEffect(engine::Node* node) {
    if (node) node->removeFromParentAndCleanup(true);
    removeChildByTag(kStartEffectTag);
    const int total = static_cast<int>(m_entries.size());
    // The last page may be short: 11 items with m_first at 10 leave 1. The lower limit gives 0
    // instead of a negative count if m_first lies past the end.
    m_count = std::max(0, std::min(total - m_first, kPageSize));
    engine::Node* holder = getControl("<layer>lucky_item1");
    if (!holder) return;
    holder->removeAllChildrenWithCleanup(true);
    // There is one layout per item count, so a page of three loads "item1_3".
    CCZqUILayerEx* page = CCZqUILayerEx::simpleUI(kFile, format("item1_%d", m_count).c_str());
    if (page) {
        page->setCommandTarget(this, &cGachaResult::OnCommand);
        holder->addChild(page, 0, kPageTag);
    }
    const std::string capsuleBase = orDefault(gachaspr::rowName(m_kind, gachaspr::Name::OpenLayout), "Open_UI_Premium5");
    for (int i = 0; i < m_count; ++i) {
        Entry& entry = m_entries[static_cast<size_t>(m_first) + static_cast<size_t>(i)];
        if (const _SKILL_UID_INFO* skill = skillOf(entry.item.SkillUID))
            entry.boxGood = cUtil::CheckGachaEffect(m_kind, skill->itemGrade, 23);
        engine::Node* place = pageControl("<_layer>%d", i + 1);
        const std::string capsule = capsuleBase + "_Box" + (entry.boxGood ? "_Good" : "");
        if (CCZqSprite* box = place ? CCZqSprite::spriteMultiSceneWithFile(kFile, capsule.c_str()) : nullptr) {
            // Loops until StartOpenEffect() clears the place.
            box->aniSetPlayLoop(true);
            fitToPlace(box, place, capsule.c_str());
            place->addChild(box, 0, kCapsuleTag);
            box->playAnimation();
        }
        if (engine::Node* button = pageControl("<btn>LuckyItem%d", i + 1))
            button->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(m_first + i)));
    }
    if (engine::Node* open = getControl("<btn>open")) {
        // Cancels a fade-out still running from the previous page, whose final Hide would make the
        // button vanish again.
        open->stopAllActions();
        open->setVisible(true);
        open->setOpacity(0);
        // Buttons unlock once the open button is fully visible.
        open->runAction(engine::Sequence::create(engine::FadeIn::create(kFade),
                                                 engine::CallFunc::create(this, &cGachaResult::EndButtonAction), nullptr));
    }
    fadeOutAndHide("<btn>next");
    if (auto* gacha = dynamic_cast<cGotchaPopup*>(cPopUpManager::sharedClass()->getInstantPopupByTag(cGotchaPopup::kTag)))
        gacha->setGotchaButtonState(true);
    if (m_packNotice) {
        if (engine::Node* fx = getControl("<layer>text_fx"))
            if (CCZqSprite* notice = CCZqSprite::spriteMultiSceneWithFile(kFile, "text_fx")) {
                fx->addChild(notice);
                notice->playAnimation();
            }
        if (CCZqFont* label = getControlAsCCZqFont("<text>packOpenType")) {
            std::string text = label->getText().c_str();
            // Uses the size of the whole draw, not that of the page.
            STRINGUTIL::replace(text, "##COUNT##", total);
            label->setText(text.c_str());
        }
        // Cleared so that later pages do not repeat the notice.
        m_packNotice = false;
    }
}

// ---------------------------------------------------------------------------------------------
// Openings

void cGachaResult::StartOpenEffect(int index) {
    if (index < 0 || index >= static_cast<int>(m_entries.size())) return;
    Entry& entry = m_entries[static_cast<size_t>(index)];
    if (entry.opened) return;
    // Set at the start of the effect and not at its end, so a second call for the same entry
    // returns early and allOpened() counts entries still playing.
    entry.opened = true;
    ButtonEnable(false);
    const int p = placeOf(index);
    engine::Node* slot = pageControl("<_layer>LuckyItem%d", p);
    engine::Node* place = pageControl("<_layer>%d", p);
    if (slot) slot->removeAllChildrenWithCleanup(true);
    // Removes the looping capsule to make room for the opening effect.
    if (place) place->removeAllChildrenWithCleanup(true);
    const _SKILL_UID_INFO* skill = skillOf(entry.item.SkillUID);
    if (skill) {
        // Depends on boxGood from EndGachaEffect(): a good capsule is checked with 25, a plain one
        // with 24.
        entry.openGood = cUtil::CheckGachaEffect(m_kind, skill->itemGrade, entry.boxGood ? 25 : 24);
        // The item's face goes into its slot before the effect starts, and the effect plays in the
        // separate place node.
        if (cLuckyItemInfoScene* face = slot ? cLuckyItemInfoScene::node() : nullptr) {
            face->InitLuckyItemInfo(entry.item.SkillUID, CCZqUILayer::CommandCallback(), true, false);
            face->SetEnhanceMode(true, entry.item.enchantNum);
            face->UpdateSize(slot->getContentSize(), true);
            if (cUtil::CheckOnEventItem(entry.item.SkillUID, -1)) face->SetEventItemTag(true);
            slot->addChild(face);
        }
    }
    std::string name = orDefault(gachaspr::rowName(m_kind, gachaspr::Name::OpenEffect), "Open_Effect_Premium5");
    const int grade = skill ? skill->itemGrade : 0;
    // A good opening gets "_S" for grade 4, "_S+" for grade 5 and "_A+" for any other grade. A
    // good capsule whose opening is not good gets "_D", and with neither the name stays plain.
    if (entry.openGood) name += grade == 4 ? "_S" : grade == 5 ? "_S+" : "_A+";
    else if (entry.boxGood) name += "_D";
    m_openEffectName = name;
    CCZqSprite* effect = place ? CCZqSprite::spriteMultiSceneWithFile(kFile, name.c_str()) : nullptr;
    if (!effect) {
        // Goes on as if the effect had ended, so a missing picture cannot leave the buttons
        // locked.
        EndOpenEffect(nullptr);
        return;
    }
    fitToPlace(effect, place, name.c_str());
    place->addChild(effect, 1, kOpenEffectTag);
    effect->playEndTarget(this, &cGachaResult::EndOpenEffect);
    effect->playAnimation();
}

bool cGachaResult::allOpened() const {
    return std::all_of(m_entries.begin(), m_entries.end(), [](const Entry& e) { return e.opened; });
}

// Looks at the current page alone, whereas allOpened() covers the whole draw. Both are true when
// there is nothing to check.
bool cGachaResult::pageOpened() const {
    for (int i = 0; i < m_count; ++i)
        if (!m_entries[static_cast<size_t>(m_first) + static_cast<size_t>(i)].opened) return false;
    return true;
}

void cGachaResult::EndOpenEffect(engine::Node* node) {
    if (node) node->removeFromParentAndCleanup(true);
    // Once the last page is finishing, effects that end later are just removed and do not unlock
    // buttons or start the finish again.
    if (m_finishing) return;
    // In open-all mode the first effect to end starts the finish, without waiting for the rest.
    if (m_openAll) {
        PlayLuckyMileageGauge(true);
        StartFinish();
    } else {
        PlayLuckyMileageGauge(false);
        if (allOpened()) {
            StartFinish();
        } else {
            ButtonEnable(true);
            // Reached when entries remain on other pages: the open button gives way to next.
            if (pageOpened()) {
                showLater("<btn>next", kFade);
                fadeOutAndHide("<btn>open");
            }
        }
    }
    // Has to follow ButtonEnable(true), which unlocks all item buttons, including those this call
    // locks again.
    updateBtnCurrencyLuckyitem();
}

// The control waits at opacity 0, is made visible after the delay and then fades in. Stopping its
// actions first keeps an older fade or Hide from working against the new one.
void cGachaResult::showLater(const char* name, float delay) {
    engine::Node* control = getControl(name);
    if (!control) return;
    control->stopAllActions();
    control->setOpacity(0);
    control->runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::Show::create(),
                                                engine::FadeIn::create(kFade), nullptr));
}

void cGachaResult::fadeOutAndHide(const char* name) {
    engine::Node* control = getControl(name);
    if (!control) return;
    control->stopAllActions();
    // Hide comes after the fade so the control ends up invisible and not just transparent. Its
    // opacity stays at 0, so showing it again needs a fade-in.
    control->runAction(engine::Sequence::create(engine::FadeOut::create(kFade), engine::Hide::create(), nullptr));
}

// ---------------------------------------------------------------------------------------------
// Finishing

void cGachaResult::StartFinish() {
    if (m_finishing) return;
    ButtonEnable(false);
    if (engine::Node* touch = getControl("<scene>touch")) touch->runAction(engine::FadeOut::create(kFinishFade));
    // With 11 items and a page size of 5, m_first 5 gives 5 against 11 - 5 = 6, not the last page;
    // m_first 10 gives 10 against 11 - 1 = 10, the last.
    const bool lastPage = m_first == static_cast<int>(m_entries.size()) - m_count;
    if (lastPage) {
        // Set on the last page alone, because earlier pages must be able to pass through here
        // again.
        m_finishing = true;
        for (const char* name : kFinishButtons) showLater(name, kFade);
    } else {
        showLater("<btn>next", kFade);
    }
    fadeOutAndHide("<btn>open");
    showLater(getTimeLineEventActive() ? "<btn>timelineBonusOn" : "<btn>timelineBonusOff", kFade);
    // The buttons above need 0.25 s of delay and 0.25 s of fade, so they are fully visible when
    // EndFinish() unlocks them at 0.5 s.
    runAction(engine::Sequence::create(engine::DelayTime::create(kFinishFade), engine::CallFunc::create(this, &cGachaResult::EndFinish),
                                       nullptr));
}

void cGachaResult::EndFinish() {
    cGlobal* g = cGlobal::sharedClass();
    // The notice appears when the player's mileage has reached the limit option, equal included.
    if (cPlayer* me = g->GetMyPlayerInfoInLobby())
        if (me->GetHaveCurrency(CURRENCY_LUCKYMILEAGE) >= g->GetOptionData(kMaxMileageOption))
            cMessageBox::ShowMessageBoxMaxLuckyMileage();
    // Unlock first, then let the next call lock the items that have no owned id.
    ButtonEnable(true);
    updateBtnCurrencyLuckyitem();
    if (cSceneBase* scene = cSceneManager::sharedClass()->getCurScene()) scene->ShowDirectCurrencyPopup(1, 1.0f);
    if (m_skipped) showLater("<layer>event_info", kFade);
    else if (engine::Node* info = getControl("<layer>event_info")) info->setVisible(true);
    // Reset so the skip affects one finish and the next page starts anew.
    m_skipped = false;
}

void cGachaResult::ButtonEnable(bool enable) {
    // Worked out from m_first because m_count is not set until EndGachaEffect(), while
    // StartGachaEffect() already calls this.
    const int onPage = std::max(0, std::min(static_cast<int>(m_entries.size()) - m_first, kPageSize));
    for (int i = 1; i <= onPage; ++i) setEnabled(pageControl("<btn>LuckyItem%d", i), enable);
    for (const char* name : kPopupButtons) setEnabled(getControl(name), enable);
}

void cGachaResult::EndButtonAction() { ButtonEnable(true); }

// Locks the item buttons whose ownedSkillUID is 0, for opened entries or for the whole page in
// open-all mode. It never unlocks, so it belongs after ButtonEnable(true).
void cGachaResult::updateBtnCurrencyLuckyitem() {
    for (int i = 0; i < m_count; ++i) {
        const Entry& entry = m_entries[static_cast<size_t>(m_first) + static_cast<size_t>(i)];
        const int64_t uid = entry.item.ownedSkillUID;
        if ((entry.opened || m_openAll) && uid == 0) setEnabled(pageControl("<btn>LuckyItem%d", i + 1), false);
    }
}

void cGachaResult::updatePaidCurrency() {
    for (int i = 0; i < m_count; ++i) {
        const Entry& entry = m_entries[static_cast<size_t>(m_first) + static_cast<size_t>(i)];
        const _SKILL_UID_INFO* skill = skillOf(entry.item.SkillUID);
        engine::Node* slot = pageControl("<_layer>LuckyItem%d", placeOf(m_first + i));
        // Unopened entries are skipped, since drawing their face would reveal the item early.
        if (!skill || skill->skillKind != kPaidSkillKind || !slot || !entry.opened) continue;
        // The face is rebuilt from scratch, so the old one has to go first or two would overlap.
        slot->removeAllChildrenWithCleanup(true);
        if (cLuckyItemInfoScene* face = cLuckyItemInfoScene::node()) {
            face->InitLuckyItemInfo(entry.item.SkillUID, CCZqUILayer::CommandCallback(), true, false);
            face->updatePaidCurrency();
            face->UpdateSize(slot->getContentSize(), true);
            slot->addChild(face);
        }
    }
}

void cGachaResult::ShowInfoPopup(int index) {
    if (index < 0 || index >= static_cast<int>(m_entries.size()) || !m_entries[static_cast<size_t>(index)].opened) return;
    // Closes the info popup already showing, even if the checks below then decide against opening
    // a new one.
    removeChildByTag(kInfoPopupTag);
    const OWNED_SKILL_INFO item = m_entries[static_cast<size_t>(index)].item;
    // A negative id shows no details; an id of 0 has its button locked by
    // updateBtnCurrencyLuckyitem().
    if (item.ownedSkillUID < 0) return;
    if (cLuckyItemInfoPopup* info = cLuckyItemInfoPopup::node()) {
        info->setOwnedSkill(item);
        info->setItemTypeAndCreatePopup(m_kind, item.SkillUID, false);
        addChild(info, 10, kInfoPopupTag);
    }
}

// Refreshes whatever lies beneath while the lucky-item scene is current. An open cGotchaPopup
// takes the gauge update for itself; without one, the inventory scene renews both its list and its
// gauge.
void cGachaResult::UpdateScene() {
    if (cSceneManager::sharedClass()->getCurSceneID() != kLuckyItemScene) return;
    if (auto* gacha = dynamic_cast<cGotchaPopup*>(cPopUpManager::sharedClass()->getInstantPopupByTag(cGotchaPopup::kTag))) {
        gacha->UpdateLuckyMileageGauge(false);
    } else if (cLuckyItemInvenScene* scene = cLuckyItemInvenScene::getCurrent()) {
        scene->UpdateSkillItemList();
        scene->UpdateLuckyMileageGauge(false);
    }
}
