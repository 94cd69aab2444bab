// The gacha result's commands, touch skips, Back key and time-line share.
#include <cstdint>
#include <cstring>
#include <string>

#include "client/cNet.h"
#include "screens/Platform/cPicturePostWaiter.h"
#include "ui/CCZqMenuItemSpriteEx.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayerEx.h"
#include "screens/Card/cCollectionScene.h"
#include "GachaSprNames.h"
#include "cGachaResult.h"
#include "screens/Scene/cSceneBase.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cLuckyItemManager.h"
#include "model/Account/cPlayer.h"
#include "model/Data/SkillManager.h"
#include "model/Data/SkillRecords.h"
#include "model/Data/cDataFileManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"

namespace {
constexpr int kButtonSound = 7;

bool is(const char* a, const char* b) { return std::strcmp(a, b) == 0; }
}  // namespace

// Runs one button's command by name. A null name is ignored, and so is every command once
// m_closing is set, so a second tap while the popup closes cannot buy twice.
void cGachaResult::OnCommand(engine::Node* node, void* name) {
    const char* command = static_cast<const char*>(name);
    if (!command || m_closing) return;
    engine::Node* ok = getControl("<btn>ok");
    // While the ok button is visible and the currency display is frozen, commands are dropped
    // here, before any sound plays.
    if (ok && ok->isVisible() && cSceneBase::getCurrencyUIMode() == CURRENCY_UI_MODE_FREEZE) return;
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    cGlobal* g = cGlobal::sharedClass();
    if (is(command, "<btn>ok")) {
        UpdateScene();
        m_closing = true;
        closePopup(nullptr);
        cLuckyItemManager::sharedClass()->checkHavePriveSetShowGainPopup();
        cCollectionScene::CheckCollectAndShowMovePopup();
    } else if (is(command, "<btn>again") || is(command, "<btn>again2")) {
        UpdateScene();
        // Without a store row nothing is bought, but the popup still closes below.
        if (const _SKILL_STORE_INFO* row = gachaspr::rebuyRow(m_kind)) {
            const int store = row->storeIndex;
            const int64_t price = row->sellPrice;
            const int currency = row->currencyType;
            // The first button compares the price with the coin balance, the second with the
            // currency named in the row. A missing player counts as too poor and leads to the
            // shop.
            cPlayer* me = g->GetMyPlayerInfoInLobby();
            const bool enough = is(command, "<btn>again") ? me && me->GetHaveCurrency(CURRENCY_COIN) >= price
                                                          : me && me->IsEnoughCurrency(static_cast<CURRENCY_TYPE>(currency), price);
            if (!enough) cSceneManager::sharedClass()->BuildGotoShop(is(command, "<btn>again") ? 2 : currency, false);
            else if (cNet* net = cNet::sharedClass()) net->SendCS_BUY_SKILL_BOX(store, false);
        }
        m_closing = true;
        closePopup(nullptr);
    } else if (is(command, "<btn>open")) {
        if (auto* button = dynamic_cast<CCZqMenuItemSprite*>(node)) button->setEnabled(false);
        // True only on the last page: with 10 entries and 5 to a page, m_first must be 5.
        // finishSkipped depends on this flag.
        if (m_first == static_cast<int>(m_entries.size()) - m_count) m_openAll = true;
        for (int i = 0; i < m_count; ++i) StartOpenEffect(m_first + i);
    } else if (std::strstr(command, "<btn>LuckyItem")) {
        // The index counts through all of m_entries, not within the page. A null node gives -1 and
        // is rejected by the range check.
        const int index = node ? static_cast<int>(reinterpret_cast<intptr_t>(node->getUserData())) : -1;
        if (index < 0 || index >= static_cast<int>(m_entries.size())) return;
        const Entry& entry = m_entries[static_cast<size_t>(index)];
        const int64_t uid = entry.item.ownedSkillUID;
        // The first tap on a capsule opens it and later taps show its info. An entry with uid 0
        // has nothing to show.
        if (!entry.opened) StartOpenEffect(index);
        else if (uid != 0) ShowInfoPopup(index);
    } else if (is(command, "<btn>next")) {
        if (auto* button = dynamic_cast<CCZqMenuItemSprite*>(node)) button->setEnabled(false);
        // Steps past the current page before EndGachaEffect builds from m_first, for example from
        // 0 to 5. The null node means no animation has just ended.
        m_first += m_count;
        EndGachaEffect(nullptr);
    } else if (is(command, "<btn>timelineBonusOn") || is(command, "<btn>timelineBonusOff")) {
        // The name is kept because the later share step reads it to tell a bonus share from a
        // plain one and to hide the pressed button.
        setInputCMD(command);
        showSharePopup(true);
    } else if (is(command, "<_btn>facebookBtn")) {
        showSharePopup(false);
        // A delay of zero still waits for the scheduler, so the posting starts after this button
        // callback has returned.
        scheduleOnce(&cGachaResult::scheduleConfirmFacebookTimeLine, 0.0f);
    } else if (is(command, "<_btn>whatsappBtn")) {
        showSharePopup(false);
        cUtil::SendWhatsAppMessage(cStringTable::sharedClass()->getText(m_highGrade ? "v61_gs6010" : "v61_gs6009").c_str());
    }
}

void cGachaResult::scheduleConfirmFacebookTimeLine(float) {
    unschedule(&cGachaResult::scheduleConfirmFacebookTimeLine);
    removeChildByTag(kShareFrameTag);
    cGlobal* g = cGlobal::sharedClass();
    // This must be a copy: the stored command is cleared at the end, and the name is used until
    // then.
    const std::string command = getInputCMD();
    const bool bonus = command == "<btn>timelineBonusOn";
    if (bonus) g->setEventReq(getTimeLineEventSeq());
    g->setisTimeLineEvent(bonus);
    g->setReqTimeLine(true);
    // The event report and the share log wait for the picture to have gone out.
    const int eventType = getTimeLineEventType();
    // Captures only the event type, not this, so the callback stays valid if the popup is gone by
    // then. The event is looked up again at that moment; if it no longer exists, only the share
    // log is sent.
    cPicturePostWaiter::wait([eventType] {
        cGlobal* global = cGlobal::sharedClass();
        cNet* net = cNet::sharedClass();
        if (!net) return;
        if (const OWNED_TIMELINE_EVENT* event = global->GetTimeLineEvent(eventType)) {
            const int64_t id = event->eventSeq;
            net->SendCS_ASK_WEND_TIMELINE(id, "", "");
        }
        net->SendCS_USE_SNS(kShareSnsKind, "");
    });
    CCZqSprite* frame = CCZqSprite::spriteMultiSceneWithFile(kFile, "facebook_photo2");
    if (cSceneBase* scene = cSceneManager::sharedClass()->getCurScene())
        cUtil::postFacebookPhotoUINode(scene, getTimelineInputStr().c_str(), frame);
    if (engine::Node* pressed = command.empty() ? nullptr : getControl(command.c_str())) pressed->setVisible(false);
    setTimelineInputStr("");
    setInputCMD("");
}

// Ends the whole draw after a skip, but only when the last page was opened with the open button.
// Skipping a single capsule or an earlier page changes nothing here.
void cGachaResult::finishSkipped() {
    if (!m_skipped || !m_openAll) return;
    if (auto* open = dynamic_cast<CCZqMenuItemSprite*>(getControl("<btn>open"))) {
        open->setEnabled(false);
        open->setVisible(false);
    }
    EndFinish();
}

bool cGachaResult::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    // A touch during the start animation cuts it short: pending actions and sound stop, the sprite
    // is hidden, and EndGachaEffect is called by hand to build the page.
    if (auto* start = dynamic_cast<CCZqSprite*>(getChildByTag(kStartEffectTag)); start && start->isVisible()) {
        stopAllActions();
        cSoundManager::sharedClass()->StopSE();
        start->stopAnimation();
        start->setVisible(false);
        EndGachaEffect(start);
    }
    // Page places count from 1, matching placeOf: entry 4 sits at place 5 and entry 5 at place 1
    // of the next page.
    for (int p = 1; p <= m_count; ++p) {
        engine::Node* place = pageControl("<_layer>%d", p);
        auto* effect = dynamic_cast<CCZqSprite*>(place ? place->getChildByTag(kOpenEffectTag) : nullptr);
        if (!effect || !effect->isVisible()) continue;
        effect->stopAnimation();
        // Hidden before its end handler runs, so the visibility test above passes over this effect
        // on the next touch.
        effect->setVisible(false);
        m_skipped = true;
        EndOpenEffect(effect);
    }
    finishSkipped();
    return CCZqPopupEx::onTouchBegan(touch, event);
}

// Swallows the Back key so listeners behind the popup do not react to it; the key does not close
// the popup here.
void cGachaResult::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) {
    if (key == engine::EventKeyboard::KeyCode::KEY_BACK && event) event->stopPropagation();
}
