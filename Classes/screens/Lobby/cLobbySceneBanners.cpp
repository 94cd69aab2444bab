// The lobby's banners and notices: the bonus-time marks of the card panel, the common event banner,
// the count-down box of an ending event, the last automatic play's result, the greeting hint, the
// automatic-matching grade notice and the entry points of a few event popups and tooltips.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "ui/CCZqFont.h"
#include "ui/CCZqPopupEx.h"
#include "ui/CCZqResizablePopupEx.h"
#include "ui/CCZqSprite.h"
#include "client/cNet.h"
#include "screens/Attendance/cAttendanceEvent.h"
#include "CRockPaperScissorsPopup.h"
#include "cChangeRPGradeNoticePopup.h"
#include "cLobbyEventTimeoutBox.h"
#include "cLobbyScene.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "screens/Account/cItemBuffPopups.h"
#include "model/Account/cPlayer.h"
#include "model/GlobalTags.h"
#include "model/LocalizeUtils.h"
#include "model/PopupOrders.h"
#include "ui/Text/SafeFormat.h"
#include "ui/Text/StringUtil.h"
#include "screens/Common/cMessageBox.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"
#include "ui/Text/UiText.h"

namespace {
constexpr const char* kMainFile = "spr/lobby_main.zqspr";
constexpr int kFeatureEventCommon = 8;
constexpr int kButtonSound = 7;
constexpr int kRpsPopupZ = 5;
constexpr float kGreetingTipLife = 4.0f;
constexpr int kGreetingTipZ = 4;
constexpr int kGreetingTipMaxShows = 3;

// One row per mark. The tag does two jobs: it finds the sprite among the panel's children, and it
// is the number stored in another mark's user data to say which one plays next. Rows with
// byAccomplish set must pass a second check besides checkValidEvent.
struct BonusMark {
    int event;
    const char* sprite;
    int tag;
    bool byAccomplish;
};
constexpr BonusMark kBonusMarks[] = {
    {3, "BonusTimeEvent", tagLOBBY_UI_CCZqSprite_EVENT_GOLD_INCREASE, false},
    {21, "BonusTimeEvent3", tagLOBBY_UI_CCZqSprite_EVENT_RP_INCREASE, false},
    {22, "BonusTimeEvent2", tagLOBBY_UI_CCZqSprite_EVENT_EXP_INCREASE, false},
    {87, "BonusTimeEvent4", tagLOBBY_UI_CCZqSprite_EVENT_GOLD_FEVER, true},
    {88, "BonusTimeEvent5", tagLOBBY_UI_CCZqSprite_EVENT_RP_FEVER, true},
};

using uitext::text;
cGlobal* global() { return cGlobal::sharedClass(); }
cPopUpManager* popups() { return cPopUpManager::sharedClass(); }
SCENE currentScene() { return cSceneManager::sharedClass()->getCurSceneID(); }

// A label whose own text is a text key, set to that key's text with one number put in.
void setNumberText(CCZqUILayer* layer, const char* name, int64_t value) {
    // The label's text is used as the key and then overwritten by the result, so this works once
    // per freshly built layer. A second call on the same label would look up the finished sentence
    // instead of the key. A null layer or a missing label is skipped quietly.
    CCZqFont* font = layer ? layer->getControlAsCCZqFont(name) : nullptr;
    if (!font) return;
    const std::string key = font->getText().c_str();
    std::string out;
    SafeFormat::format(out, text(key.c_str()).c_str(), "I", static_cast<long long>(value));
    font->setText(out.c_str());
}
}  // namespace

// ---------------------------------------------------------------------------------------------
// Bonus-time marks

void cLobbyScene::ShowBonusEvent(engine::Node* finished) {
    // Works in two modes. With a null argument it rebuilds the marks from the events that are
    // valid now. With a node it is the end-of-animation callback registered below, and it fades
    // from that mark to the next one. Two or more marks thus keep handing over to each other with
    // no timer in the scene.
    CCZqUILayer* panel = getUI();
    if (!panel) return;
    if (finished) {
        finished->runAction(engine::FadeOut::create(0.5f));
        // The user data holds a child tag as an integer, not a pointer, so it must never be
        // dereferenced. Looking the next mark up by tag gives null if it has left the panel, and
        // the chain then just stops.
        const int next = static_cast<int>(reinterpret_cast<intptr_t>(finished->getUserData()));
        if (auto* mark = dynamic_cast<CCZqSprite*>(panel->getChildByTag(next))) {
            mark->setCascadeOpacityEnabled(true);
            // The next mark starts to appear 0.25 s into the other's 0.5 s fade-out, so the two
            // overlap. Its animation starts only when it is fully visible, at 0.75 s, and the end
            // of that animation calls this method again.
            mark->runAction(engine::Sequence::create(engine::DelayTime::create(0.25f), engine::FadeIn::create(0.5f),
                                                     engine::CallFunc::create(mark, &CCZqSprite::playAnimation),
                                                     nullptr));
        }
        return;
    }
    cGlobal* g = global();
    std::vector<CCZqSprite*> marks;
    for (const BonusMark& m : kBonusMarks) {
        // Removal comes before the checks, so a mark whose event has ended disappears on a rebuild
        // and one that is still valid is not added twice.
        panel->removeChildByTag(m.tag);
        if (!g->checkValidEvent(m.event)) continue;
        if (m.byAccomplish && !g->checkEventEnableByAccomplish(m.event)) continue;
        CCZqSprite* sprite = CCZqSprite::spriteMultiSceneWithFile(kMainFile, m.sprite, false);
        if (!sprite) continue;
        sprite->stopAnimation();
        panel->addChild(sprite, 0, m.tag);
        marks.push_back(sprite);
    }
    // A lone mark has nothing to hand over to, so it loops and gets no end callback.
    if (marks.size() == 1) {
        marks[0]->aniSetPlayLoop(true);
        marks[0]->playAnimation();
        return;
    }
    // Each mark points at the one before it, with the first wrapping round to the last, so play
    // runs backwards through the table. With marks A, B and C, A hands over to C, C to B and B to
    // A.
    for (size_t i = 0; i < marks.size(); ++i) {
        CCZqSprite* before = marks[i == 0 ? marks.size() - 1 : i - 1];
        marks[i]->aniSetPlayLoop(false);
        marks[i]->playEndTarget(this, &cLobbyScene::ShowBonusEvent);
        marks[i]->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(before->getTag())));
        // Only the first mark starts now. The others wait at zero opacity until the callback fades
        // them in.
        if (i == 0) marks[i]->playAnimation();
        else marks[i]->setOpacity(0);
    }
}

// ---------------------------------------------------------------------------------------------
// Event banner, ending-event box, automatic play result

void cLobbyScene::showEventBanner() {
    // The shown flag is kept in cGlobal rather than in the scene, and is set only after the banner
    // has been added. A call that stops early, for example because the current scene is not the
    // lobby, leaves a later call free to try again.
    cGlobal* g = global();
    if (g->getIsShowEventBanner() || !LocalizeUtils::IsEnableFuncID(kFeatureEventCommon)) return;
    if (currentScene() != SCENE_LOBBY) return;
    removeChildByTag(tagLOBBY_ROOT_CCZqPopupEx_COMMON_EVENT_BANNER);
    CCZqPopupEx* banner = CCZqPopupEx::simplePopup(kMainFile, "event_banner_common1", false, kPopupOpenActionType_None);
    if (!banner) return;
    banner->adjustUINodeToPivot(true);
    banner->enableAutoCloseByTouch(true, false);
    addChild(banner, 2, tagLOBBY_ROOT_CCZqPopupEx_COMMON_EVENT_BANNER);
    g->setIsShowEventBanner(true);
}

void cLobbyScene::showEventTimeoutBox() {
    cGlobal* g = global();
    const int kind = g->getEventNearEndKind();
    // A kind of -1 means no event is near its end, so a box left from before is taken down.
    if (kind == -1) {
        cLobbyEventTimeoutBox::hide();
        return;
    }
    std::vector<NOTICE_INFO>* list = g->getNoticeList(0);
    auto it = list->begin();
    while (it != list->end() && it->KIND != kind) ++it;
    // When no notice has this kind, the box is left as it is, neither shown nor hidden.
    if (it == list->end()) return;
    const int64_t now = g->getServerTime();
    if (now < it->START_DATETIME) {
        cLobbyEventTimeoutBox::hide();
        return;
    }
    // Whole minutes, rounded down, so less than 60 seconds left counts as 0 and takes the ended
    // path below. For example, 93784 seconds give 1563 minutes, which the three replacements turn
    // into 1 day, 2 hours and 3 minutes.
    const int64_t minutes = (it->END_DATETIME - now) / 60;
    if (it->STATE != 0 && minutes > 0) {
        std::string line = text("s7555");
        STRINGUTIL::replace(line, "##day##", static_cast<long long>(minutes / 1440));
        STRINGUTIL::replace(line, "##hour##", static_cast<long long>((minutes / 60) % 24));
        STRINGUTIL::replace(line, "##minute##", static_cast<long long>(minutes % 60));
        // TITLE is a fixed-size array, so the length is capped at its size in case no terminator
        // is present.
        const std::string name(it->TITLE, strnlen(it->TITLE, sizeof it->TITLE));
        cLobbyEventTimeoutBox::show((name + line).c_str());
        return;
    }
    // A notice that is switched off or has run out is dropped from the list itself, so later
    // searches no longer find it. The erase invalidates the iterator, so nothing may read it after
    // this point.
    list->erase(it);
    cLobbyEventTimeoutBox::hide();
}

void cLobbyScene::hideEventTimeoutBox() { cLobbyEventTimeoutBox::hide(); }

void cLobbyScene::showAutoPlayResult() {
    // A popup that already exists is only made visible again. Its texts stay those of the result
    // it was built with, even if m_AutoPlayResult has changed since.
    if (engine::Node* shown = getChildByTag(tagLOBBY_ROOT_UI_Node_CCZqPopupEx_AUTOPLAY_RESULT_POPUP)) {
        shown->setVisible(true);
        return;
    }
    if (!getUI()) return;
    CCZqPopupEx* popup = CCZqPopupEx::simplePopup(kMainFile, m_AutoPlayResult.isVictory != 0 ? "autopop_win" : "autopop_lose",
                                                  false, kPopupOpenActionType_Default);
    if (!popup) return;
    popup->setCommandTarget(this, &cLobbyScene::OnCommand);
    popup->adjustUINodeToPivot(true);
    popup->enableAutoCloseByTouch(false, true);
    // The server is told that the display ended from this close callback, not when the popup is
    // shown.
    popup->setOnClosePopupTarget(this, &cLobbyScene::callbackCloseAutoPlayResult);
    setNumberText(popup, "<text>rankingpoint", m_AutoPlayResult.rankPoint);
    setNumberText(popup, "<text>gold", m_AutoPlayResult.gold);
    addChild(popup, 5, tagLOBBY_ROOT_UI_Node_CCZqPopupEx_AUTOPLAY_RESULT_POPUP);
}

void cLobbyScene::closeAutoPlayResult() {
    if (auto* popup = dynamic_cast<CCZqPopup*>(getChildByTag(tagLOBBY_ROOT_UI_Node_CCZqPopupEx_AUTOPLAY_RESULT_POPUP)))
        popup->closePopup(nullptr);
}

void cLobbyScene::callbackCloseAutoPlayResult(engine::Node*) { cNet::sharedClass()->SendCS_ASK_USERAUTOPLAYHISTORY_DISPLAY_END(); }

// ---------------------------------------------------------------------------------------------
// Greeting hint and grade notice

void cLobbyScene::showGreetingTip() {
    cPlayer* me = global()->GetMyPlayerInfoInLobby();
    if (!me) return;
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    const int shown = settings->getIntegerForKey(kGreetingTipKey, 0);
    // The hint is for players whose greeting is still empty, and it stops after three showings:
    // stored counts 0, 1 and 2 pass, 3 does not. The count lives in UserDefault, so it belongs to
    // the local settings and not to the account.
    if (shown >= kGreetingTipMaxShows || me->GetUserInfo()->Greeting[0] != '\0') return;
    CCZqResizablePopupEx* tip = CCZqResizablePopupEx::simplePopup(kMainFile, "Alert_infopop", false);
    if (!tip) return;
    CCZqFont* body = tip->getControlAsCCZqFont("<text>body");
    const std::string key = body ? body->getText().c_str() : "";
    tip->resizeWithText(text(key.c_str()).c_str(), nullptr);
    tip->adjustUINodeToPivot(true);
    tip->enableAutoCloseByTouch(true, true);
    tip->runAction(engine::Sequence::create(engine::DelayTime::create(kGreetingTipLife),
                                            engine::CallFunc::create(tip, &CCZqUILayer::destroyUI), nullptr));
    addChild(tip, kGreetingTipZ);
    // Counted only once the tip is on screen, so a tip that could not be built does not use up a
    // showing. The flush writes the new count out at once.
    settings->setIntegerForKey(kGreetingTipKey, shown + 1);
    settings->flush();
}

void cLobbyScene::CheckShowChangeRPGrade() {
    cGlobal* g = global();
    if (!g->CheckAutoMatchOn() || g->GetCurrentAutoMatchDate() == 0) return;
    const int previous = g->getPreRPGrade();
    const int current = g->getAutoMatchingClass();
    // A previous grade of -1 means there is nothing to compare with, and this method leaves it at
    // -1.
    if (previous == -1 || previous == current) return;
    // The first argument tells a rise from a fall: going from 2 to 3 passes true, from 3 to 2
    // false.
    if (cChangeRPGradeNoticePopup* popup = cChangeRPGradeNoticePopup::node())
        if (popup->initChangeRPGradeNoticePopup(previous < current, current))
            popups()->insertOrderPopup(popup, popup_order_lobby_change_rp_notice_popup, -1, false, true);
    // Stored even when the popup could not be created or set up, so one change is tried once and
    // not again on the next call.
    g->setPreRPGrade(current);
}

// ---------------------------------------------------------------------------------------------
// Event popups and tooltips

void cLobbyScene::ShowRockPaperScissorsPopup() {
    // The sound comes before the event check, so the press is heard even when only the message box
    // follows.
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    if (!CRockPaperScissorsBar::isEventOn()) {
        cMessageBox::ShowMessageBoxForPopupManager(0, "gs3011", "gs3010");
        return;
    }
    if (CRockPaperScissorsPopup* popup = CRockPaperScissorsPopup::node())
        popups()->instantPopupCurSceneAddChild(popup, tagPOPMGR_instant_RPS_Popup, kRpsPopupZ, true);
}

void cLobbyScene::SetDaily(int64_t amount, cRondelItem* card, cSkillItem* luckyItem) {
    if (!card || global()->isDeliberationServer()) return;
    cDailyScene* popup = cDailyScene::node();
    if (!popup) return;
    popup->SetDaily(amount, card, luckyItem);
    popups()->insertOrderPopup(popup, popup_order_lobby_daily, SCENE_LOBBY, false, true);
}

void cLobbyScene::ShowAttendaceEventPopup() {
    cGlobal* g = global();
    // The record is a copy, so the popup is set up from the same values that passed the count
    // check. A count below 1 shows nothing.
    const stAttendanceEvent record = g->getMonthAttendEvent();
    if (record.attendCount < 1) return;
    cAttendanceEvent* popup = cAttendanceEvent::node();
    if (!popup) return;
    popup->initPop(record, g->getIsAttendanceEventFirstShow());
    popups()->insertOrderPopup(popup, popup_order_lobby_attendance_event, SCENE_LOBBY, false, true);
}

void cLobbyScene::showEventBuffTargetToolTip(engine::Node*) {
    cEventTargetToolTipPopup* tip = cEventTargetToolTipPopup::node();
    if (tip && tip->InitEventTargetToolTipPopup(0))
        popups()->instantPopupCurSceneAddChild(tip, tagPOPMGR_instant_cEventTargetToolTipPopup, true);
}

void cLobbyScene::showItemBuffToolTip(engine::Node*, int itemUID) {
    cInventory* inventory = global()->getInventory();
    // The item is looked up first, so no tooltip is built for one that is no longer in the
    // inventory.
    if (!inventory || !inventory->GetItem(itemUID)) return;
    cItemBuffToolTipPopup* tip = cItemBuffToolTipPopup::node();
    if (tip && tip->InitBuffToolTipPopup(static_cast<int64_t>(itemUID), 0))
        popups()->instantPopupCurSceneAddChild(tip, tagPOPMGR_instant_cItemBuffToolTipPopup, true);
}
