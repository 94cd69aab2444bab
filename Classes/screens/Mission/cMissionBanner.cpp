/*
 * Builds the sliding bar that lists missions and buffs over the current scene, and steps it
 * through its slide-in, star and slide-out motions. The mission manager holds the state: a queue
 * of slide requests, the current slide action, and the map of family missions to row positions.
 * checkSlideAction takes one request, starts a motion tagged on the banner, and the motion's end
 * callback records the new action and asks for the next check. build replaces the banner node and
 * reads that action to place it, so the action must be set before a rebuild.
 */
#include "cMissionBanner.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "ui/CCZqFont.h"
#include "ui/CCZqScrollLayer.h"
#include "ui/CCZqSprite.h"
#include "screens/Family/cFamilyHomeScene.h"
#include "screens/Family/cFamilyManager.h"
#include "screens/Lobby/cLobbyScene.h"
#include "cMissionSlideUI.h"
#include "screens/Scene/cSceneBase.h"
#include "shell/cSceneNavigator.h"
#include "model/Account/cGlobal.h"
#include "model/Data/MissionTableRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/cDataFileManager.h"
#include "model/GlobalTags.h"
#include "model/Mission/cBuffSystemManager.h"
#include "model/Mission/cMissionManager.h"
#include "ui/Text/StringUtil.h"
#include "model/cOutGameScript.h"
#include "model/cPopUpManager.h"
#include "ui/Text/cStringTable.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "ui/LayoutControls.h"

namespace {
constexpr const char* kBarFile = "spr/mission_bar.zqspr";
constexpr int kBannerTag = tagSCENE_MissionInfo_CUILayer;
constexpr int kFamilyNoticeTag = tagSCENEBASE_CCZqUILayerEx_FamilyMissionInfo;
constexpr int kNoStarSceneChild = 79;
int s_checking = 0;  // nesting depth of checkSlideAction

cMissionManager* manager() { return cMissionManager::sharedClass(); }
engine::Node* curScene() { return cSceneNavigator::get().getCurScene(); }

std::string name(const char* format, int n) {
    // Longer results are cut to 63 characters, so the formats passed in must stay short.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, n);
    return buffer;
}
using uilayout::show;
using uilayout::setLabel;
// The length limit lets a table field that fills its whole array without a terminator be read
// without running past it.
std::string field(const char* raw, size_t size) { return std::string(raw, strnlen(raw, size)); }
// A mission text: line breaks removed, the target and the progress in place of their marks.
std::string missionText(const std::string& key, int target, int current, bool withCurrent) {
    std::string text = cStringTable::sharedClass()->getText(key.c_str()).str();
    ReplaceAll(text, "\n", "");
    ReplaceAll(text, "\r", "");
    ReplaceAll(text, "##MaxCount##", std::to_string(target));
    ReplaceAll(text, "##Max##", std::to_string(target));
    // Without withCurrent the progress mark stays in the text. setFamilyMissionDisplayInfo passes
    // false when the step found doesn't belong to the record.
    if (withCurrent) ReplaceAll(text, "##Current##", std::to_string(current));
    return text;
}
CCZqSprite* playOnce(const char* scene) {
    // The sprite comes back without a parent, so the caller has to attach it for it to show.
    CCZqSprite* ani = CCZqSprite::spriteMultiSceneWithFile(kBarFile, scene);
    if (!ani) return nullptr;
    ani->aniSetPlayLoop(false);
    ani->setVisible(true);
    ani->playAnimation();
    return ani;
}
// A row of the scroll form, tagged with its code.
CCZqUILayerEx* addListRow(CCZqUILayerEx* part, const char* scene, int tag) {
    auto* list = part ? dynamic_cast<CCZqScrollLayer*>(part->getControl("<_scroll>scrollLayer")) : nullptr;
    if (!list) return nullptr;
    CCZqUILayerEx* row = CCZqUILayerEx::simpleUI(kBarFile, scene);
    // The tag is how listRow finds the row again when a star has to be placed on it, so it must be
    // the mission's code or UID.
    if (row) list->addItemWithTag(row, tag);
    return row;
}
engine::Node* listRow(CCZqUILayerEx* part, int tag) {
    auto* list = part ? dynamic_cast<CCZqScrollLayer*>(part->getControl("<_scroll>scrollLayer")) : nullptr;
    return list ? list->getItemByTag(tag) : nullptr;
}
// The look of one mission row: completed or in progress; true when its star shows.
bool drawRow(CCZqUILayer* row, int position, bool completed, const std::string& text) {
    const std::string p = std::to_string(position);
    // Each row has two labels, of which one is filled and shown. For position 2, a completed
    // mission writes to mission_clear_2_off and an open one to mission_clear_2_on.
    setLabel(row, "<_text>mission_clear_" + p + (completed ? "_off" : "_on"), text);
    show(row, "<_text>mission_clear_" + p + "_off", completed);
    show(row, "<_text>mission_clear_" + p + "_on", !completed);
    show(row, "<_scene>missionbg_star_" + p, completed);
    show(row, "<_scene>missionbg_bar_" + p + "_off", completed);
    show(row, "<_scene>missionbg_bar_" + p + "_on", !completed);
    show(row, "<_scene>alarm_gift_" + p, completed);
    if (completed)
        if (auto* gift = row->getControlAsCCZqSprite(("<_scene>alarm_gift_" + p).c_str())) gift->playAnimation();
    return completed;
}
// The scroll form's row: state 4 completed, state 2 in progress.
bool drawListRow(CCZqUILayer* row, int state, const std::string& text) {
    const bool done = state == 4;
    show(row, "<_scene>missionbg_bar_1_off", done);
    // A state other than 2 or 4 shows neither bar, though its text still goes to the label for
    // open missions.
    show(row, "<_scene>missionbg_bar_1_on", state == 2);
    setLabel(row, done ? "<_text>mission_clear_1_off" : "<_text>mission_clear_1_on", text);
    show(row, "<_text>mission_clear_1_off", done);
    show(row, "<_text>mission_clear_1_on", !done);
    show(row, "<_scene>alarm_gift_1", done);
    if (done)
        if (auto* gift = row->getControlAsCCZqSprite("<_scene>alarm_gift_1")) gift->playAnimation();
    show(row, "<_scene>missionbg_star", done);
    return done;
}
int countBuffs() {
    std::vector<BUFF_SYSTEM_INFO> buffs;
    cBuffSystemManager::sharedClass()->GetSortBuffInfo(&buffs);
    return static_cast<int>(buffs.size());
}
void setArrows(cMissionSlideUI* banner, bool in) {
    // With the bar in, the pressable arrow shows; otherwise a plain picture takes its place.
    show(banner, "<btn>arrow_on", in);
    show(banner, "<scene>arrow_off", !in);
}
// The buff-end alarm of the banner's scene part.
void drawBuffAlarm(cMissionSlideUI* banner) {
    cBuffSystemManager* buffs = cBuffSystemManager::sharedClass();
    show(banner, "<scene>alarm_new_buff", buffs->getIsNewBuff());
    CCZqSprite* shake = banner->getControlAsCCZqSprite("<scene>alarm_buff_time_shake");
    engine::Node* bubble = banner->getControl("<layer>bubble_buff_layer");
    // The alarm parts are reset first, so a refresh during an earlier shake or bubble starts from
    // a hidden state.
    show(banner, "<scene>alarm_buff_time", false);
    if (shake) {
        shake->stopAnimation();
        shake->setVisible(false);
    }
    if (bubble) bubble->setVisible(false);
    const int state = buffs->getEndAlarmState();
    // State 0 shows no alarm and state 1 the steady one. State 2 goes on to play the shake and the
    // bubble once, then ends in the steady alarm.
    if (state == 0 || state == 1) {
        show(banner, "<scene>alarm_buff_time", state == 1);
        return;
    }
    if (state != 2) return;
    float shakeLength = 0.0f;
    if (shake) {
        shake->setVisible(true);
        shake->playAnimation();
        shakeLength = shake->aniGetLength();
        shake->runAction(engine::Sequence::create(engine::DelayTime::create(shakeLength), engine::Hide::create(), nullptr));
    }
    if (bubble) {
        bubble->setVisible(true);
        // If the bubble's sprite can't be made, the length stays 0 and the bubble is hidden again
        // without a wait.
        float bubbleLength = 0.0f;
        if (CCZqSprite* end = playOnce("buff_end")) {
            bubble->addChild(end);
            bubbleLength = end->aniGetLength();
        }
        bubble->runAction(engine::Sequence::create(engine::DelayTime::create(bubbleLength), engine::Hide::create(), nullptr));
    }
    // The steady alarm waits for the shake's length, so the two don't overlap. Without a shake
    // control the delay is 0.
    if (engine::Node* alarm = banner->getControl("<scene>alarm_buff_time"))
        alarm->runAction(engine::Sequence::create(engine::DelayTime::create(shakeLength), engine::Show::create(), nullptr));
    // Moving on to state 1 keeps a rebuilt banner from playing the shake again.
    buffs->setEndAlarmState(1);
}
// A slide-out asked for from inside a motion step waits for the running step to pick it up.
void requestOut() {
    manager()->addSlideState(cMissionManager::SLIDE_OUT);
    // When s_checking is not 0, a check is already on the call stack and starting another from
    // here would nest two motion steps.
    if (!s_checking) manager()->checkSlideAction();
}
}  // namespace

cMissionSlideUI* cMissionBanner::current() {
    engine::Node* scene = curScene();
    // Null covers three cases: no scene, no child with the banner's tag, or a child of another
    // type. The banner is looked up anew each time, as build may have replaced it.
    return scene ? dynamic_cast<cMissionSlideUI*>(scene->getChildByTag(kBannerTag)) : nullptr;
}

const char* cMissionBanner::layoutName(int missions, int buffs, char* buffer, int size) {
    // Up to three entries have a layout of their own and more use the scroll form: 0 missions with
    // 2 buffs gives buff_bar_2, and 4 missions without buffs gives mission_bar_scroll. If both are
    // present the mixed layout is used whatever the counts, so 4 missions with 1 buff give
    // buff_mission_bar_layer.
    if (missions <= 0) {
        if (buffs > 3) std::snprintf(buffer, size, "buff_bar_scroll");
        else std::snprintf(buffer, size, "buff_bar_%d", buffs);
    } else if (buffs > 0) {
        std::snprintf(buffer, size, "buff_mission_bar_layer");
    } else if (missions > 3) {
        std::snprintf(buffer, size, "mission_bar_scroll");
    } else {
        std::snprintf(buffer, size, "mission_bar_%d", missions);
    }
    return buffer;
}

void cMissionBanner::refresh(bool delayOut) {
    cMissionManager* missions = manager();
    cSceneNavigator& navigator = cSceneNavigator::get();
    if (missions->isExceptScene(navigator.getCurSceneID())) return;
    if (!curScene()) return;
    // A copy is taken because the manager's own set is cleared further down.
    const std::set<int64_t> pending = missions->pendingCompleted();
    missions->updateSlideMission(pending);
    if (current()) {
        // A family mission whose star is still to play completes again over the new banner.
        const std::map<int, int> stars = missions->getSlideEffectMap();
        for (const auto& star : stars)
            if (const MISSION_PLAY_INFO* record = missions->getMissionPlayInfo(star.first)) {
                const MISSION_PLAY_INFO copy = *record;
                missions->missionComplete(copy);
            }
    }
    // While a script layer is up the bar is updated but not slid in. The pending set is not
    // cleared here and stays for a later refresh.
    if (cOutGameScript::get().IsScriptLayer()) return;
    // Newly completed missions slide the bar in with the star effect. Without any, a delayed
    // request still slides it in, but plainly, and an undelayed one only shows the family notice.
    if (current() && !missions->pendingCompleted().empty()) {
        missions->setDelayOutAction(delayOut);
        // Cleared before the slide starts, so the same completions don't trigger the effect a
        // second time.
        missions->pendingCompleted().clear();
        missions->inactionMissioninfo(true, nullptr);
    } else if (!delayOut) {
        missions->showFamilyMissionInfoPopup();
        return;
    } else {
        missions->setDelayOutAction(true);
        missions->inactionMissioninfo(false, nullptr);
    }
    if (auto* lobby = dynamic_cast<cLobbyScene*>(curScene())) lobby->UpdateMenuButton();
    missions->reorderChildMission();
    missions->showFamilyMissionInfoPopup();
}

void cMissionBanner::build(const std::set<int64_t>& completed) {
    engine::Node* scene = curScene();
    if (!scene) return;
    // The old banner goes even if nothing replaces it: with no missions and no buffs the scene is
    // left without one.
    scene->removeChildByTag(kBannerTag);
    cMissionManager* missions = manager();
    // A negative family count is read as 0, so it can't reduce the total.
    const int family = std::max(0, missions->getFamilyMissionCount());
    const int active = static_cast<int>(missions->getActiviteMission().size());
    const int buffs = countBuffs();
    if (active == 0 && family <= 0 && buffs == 0) return;
    const int total = family + active;
    char layout[40];
    layoutName(total, buffs, layout, sizeof layout);
    const bool mixed = total > 0 && buffs > 0;
    bool collapsed = false;
    // The bar is out and fewer than two requests wait, so the small button form takes the place of
    // the full layout. It uses up the front request, and the mixed parts are not added.
    if (missions->getSlideAction() < cMissionManager::ACTION_SLIDING_OUT && missions->getSlideState() < 2) {
        missions->removeFrontSlideState();
        std::snprintf(layout, sizeof layout, "buff_mission_bar_btn");
        collapsed = true;
    }
    cMissionSlideUI* banner = cMissionSlideUI::node();
    if (!banner || !banner->createUI(kBarFile, layout)) return;
    if (mixed && !collapsed) banner->AddMixUI(total, buffs);
    if (total > 0) {
        // Family missions come first, since they hold the upper rows and setMissionDisplayInfo
        // starts counting behind them.
        setFamilyMissionDisplayInfo(banner);
        setMissionDisplayInfo(banner, completed);
    }
    if (buffs > 0) setBuffDisplayInfo(banner);
    // The mission and buff parts may be layers of their own, so their buttons are sent to the
    // banner's handler as well.
    banner->setCommandTarget(banner, &cMissionSlideUI::OnMissionCommand);
    if (CCZqUILayerEx* part = banner->GetMissionUI()) part->setCommandTarget(banner, &cMissionSlideUI::OnMissionCommand);
    if (CCZqUILayerEx* part = banner->GetBuffUI()) part->setCommandTarget(banner, &cMissionSlideUI::OnMissionCommand);
    // A bar that is out starts at the x where a slide-out ends. Otherwise it would appear in view
    // and jump when the next motion starts.
    if (missions->getSlideAction() < cMissionManager::ACTION_SLIDING_OUT) banner->setPositionX(banner->getMoveWidth());
    drawBuffAlarm(banner);
    // Normally the bar sits at z 5; with a popup open it goes one above the highest popup.
    int z = 5;
    if (auto* base = dynamic_cast<cSceneBase*>(scene))
        if (base->getTopScenePopupTag() != 0) z = cPopUpManager::sharedClass()->getMaxZorder() + 1;
    scene->addChild(banner, z, kBannerTag);
    const int action = missions->getSlideAction();
    if (action == cMissionManager::ACTION_SLIDING_IN) setArrows(banner, true);
    else if (action != cMissionManager::ACTION_IN) setArrows(banner, false);
    else if (missions->getDelayOutAction()) {
        // The flag is cleared before the request, so one delayed slide-out is asked for, not one
        // per rebuild.
        missions->setDelayOutAction(false);
        requestDelayedOut();
    } else {
        requestOut();
    }
    missions->closeFamilyMissionInfoPopup();
}

void cMissionBanner::requestDelayedOut() {
    // The option is in milliseconds, so 2500 waits 2.5 seconds. Zero or a negative value slides
    // the bar out at once.
    const double delay = std::max(0.0, static_cast<double>(cDataFileManager::sharedClass()->getClientOption(83)) / 1000.0);
    engine::Node* scene = curScene();
    if (delay <= 0.0 || !scene) {
        requestOut();
        return;
    }
    // The scene runs the wait, not the banner, so replacing the banner meanwhile doesn't cancel
    // the slide-out.
    scene->runAction(engine::Sequence::create(engine::DelayTime::create(static_cast<float>(delay)),
                                              engine::CallFunc::create([] { manager()->outactionMissioninfo(); }),
                                              nullptr));
}

void cMissionBanner::checkSlideAction() {
    cMissionManager* missions = manager();
    ++s_checking;
    // The destructor lowers the depth on each of the returns below. If one path left it raised,
    // requestOut would queue requests without starting a check.
    struct Leave {
        ~Leave() { --s_checking; }
    } leave;
    const int r = missions->getSlideState();
    // The content is updated before the banner is looked up, so a banner replaced during the
    // update isn't used through an old pointer.
    if (r == cMissionManager::SLIDE_IN || r == cMissionManager::SLIDE_IN_EFFECT) missions->updateSlideMission();
    cMissionSlideUI* banner = current();
    if (!banner) return;
    const int action = missions->getSlideAction();
    const bool outRunning = banner->getActionByTag(cMissionSlideUI::kSlideOutActionTag) != nullptr;
    const bool inRunning = banner->getActionByTag(cMissionSlideUI::kSlideInActionTag) != nullptr;
    // Both the recorded action and the running tagged motion must agree. A recorded action whose
    // motion went away with an old banner doesn't block the queue.
    const bool busy = (action == cMissionManager::ACTION_SLIDING_OUT && outRunning) ||
                      (action == cMissionManager::ACTION_SLIDING_IN && inRunning);
    // The request stays in the queue while a motion runs, and the check made when the motion ends
    // can take it. A request for stars during a slide-in plays them right away instead of waiting
    // for that end.
    if (busy) {
        if (r == cMissionManager::SLIDE_IN_EFFECT && (action == cMissionManager::ACTION_SLIDING_IN || inRunning))
            missions->successEffectPlay();
        return;
    }
    // Removed before it is carried out, because outactionEnd and inactionEnd can run at once from
    // here and ask for another check, which must not meet the same request again.
    missions->removeFrontSlideState();
    const float y = banner->getPositionY();
    if (r == cMissionManager::SLIDE_OUT) {
        setArrows(banner, false);
        // The bar is already out, so there is no motion to wait for and the end step runs
        // directly.
        if (action < cMissionManager::ACTION_SLIDING_OUT) {
            outactionEnd();
            return;
        }
        missions->setSlideAction(cMissionManager::ACTION_SLIDING_OUT);
        // The move and the fade run side by side, with the fade starting after its own delay. The
        // callback sits behind the move, so it doesn't depend on how long the fade takes.
        engine::Action* motion = engine::Spawn::create(
            engine::Sequence::create(engine::MoveTo::create(cMissionBanner::kSlideTime, engine::Vec2(banner->getMoveWidth(), y)),
                                     engine::CallFunc::create([] { cMissionBanner::outactionEnd(); }), nullptr),
            engine::Sequence::create(engine::DelayTime::create(kOutFadeDelay), engine::FadeOut::create(kFadeTime), nullptr),
            nullptr);
        // The tag lets the next check recognise this motion as running; without it a second
        // request could start over it.
        motion->setTag(cMissionSlideUI::kSlideOutActionTag);
        banner->runAction(motion);
    } else if (r == cMissionManager::SLIDE_IN || r == cMissionManager::SLIDE_IN_EFFECT) {
        banner->setTouchEnabled(true);
        missions->reorderChildMission();
        setArrows(banner, true);
        // A bar that is already in skips the motion: a plain request ends at once and a star
        // request goes straight to the effect.
        if (action == cMissionManager::ACTION_IN) {
            if (r == cMissionManager::SLIDE_IN) inactionEnd();
            else missions->successEffectPlay();
            return;
        }
        missions->setSlideAction(cMissionManager::ACTION_SLIDING_IN);
        // The two endings differ: a plain slide-in settles and checks the queue, while the other
        // plays the stars first.
        engine::CallFunc* end = r == cMissionManager::SLIDE_IN
                                    ? engine::CallFunc::create([] { cMissionBanner::inactionEnd(); })
                                    : engine::CallFunc::create([] { cMissionBanner::inactionEndPlayOutAction(); });
        engine::Action* motion = engine::Spawn::create(
            engine::Sequence::create(engine::MoveTo::create(kSlideTime, engine::Vec2(0.0f, y)), end, nullptr),
            engine::FadeIn::create(kFadeTime), nullptr);
        motion->setTag(cMissionSlideUI::kSlideInActionTag);
        banner->runAction(motion);
        if (auto* home = dynamic_cast<cFamilyHomeScene*>(curScene())) home->outAllSlideUI();
    }
}

void cMissionBanner::outactionEnd() {
    cMissionManager* missions = manager();
    // The action is set before the update, because build reads it to choose the banner's form and
    // position.
    missions->setSlideAction(cMissionManager::ACTION_OUT);
    missions->updateSlideMission();
    missions->checkSlideAction();
    missions->reorderChildMission();
}

void cMissionBanner::inactionEnd() {
    // If the banner is gone the slide-in has nothing to finish, and the recorded action is left as
    // it was.
    if (!current()) return;
    cMissionManager* missions = manager();
    missions->setSlideAction(cMissionManager::ACTION_IN);
    missions->checkSlideAction();
    if (missions->getDelayOutAction()) {
        // Cleared first, so a later slide-in doesn't start the delayed slide-out again.
        missions->setDelayOutAction(false);
        requestDelayedOut();
    }
}

void cMissionBanner::inactionEndPlayOutAction() { manager()->successEffectPlay(); }

void cMissionBanner::successEffectPlay() {
    cMissionSlideUI* banner = current();
    CCZqUILayerEx* part = banner ? banner->GetMissionUI() : nullptr;
    if (!part) return;
    cMissionManager* missions = manager();
    // The stars play on a bar that counts as in, so this also completes the slide-in that led here
    // with the effect.
    missions->setSlideAction(cMissionManager::ACTION_IN);
    const bool scrollForm = part->getControl("<_scroll>scrollLayer") != nullptr;
    bool first = true;
    auto attach = [&](engine::Node* holder) {
        if (!holder) return;
        CCZqSprite* star = playOnce("mission_success");
        if (!star) return;
        // Only the first star reports its end, so the banner is told once however many stars play.
        if (first) star->playEndTarget(banner, &cMissionSlideUI::successEffectAniEnd);
        first = false;
        holder->addChild(star);
    };
    int k = 0;
    const std::map<int, MISSION_PLAY_INFO> records = missions->getMissionPlayMap();
    for (const auto& entry : records) {
        const int code = entry.first;
        if (missions->getSlideEffectMap().count(code)) {
            std::map<int, int>& display = missions->familyDisplay();
            // The map runs from row position to mission code, so the code has to be searched by
            // value. Position 0 belongs to the star named with 1 in the layout, and position -1
            // gets no star.
            for (auto it = display.begin(); it != display.end(); ++it) {
                if (it->second != code) continue;
                if (it->first != -1) {
                    if (scrollForm) {
                        auto* row = dynamic_cast<CCZqUILayer*>(listRow(part, code));
                        attach(row ? row->getControl("<_scene>missionbg_star") : nullptr);
                    } else {
                        attach(part->getControl(name("<_scene>missionbg_star_%d", it->first + 1).c_str()));
                    }
                }
                // The loop must stop here, as erasing the entry invalidates the iterator.
                display.erase(it);
                break;
            }
            // Dropped whether or not a star could be placed, so the effect isn't played again for
            // this code.
            missions->eraseSlideEffect(code);
        }
        // Counts each family record, with or without a star. The other missions are numbered
        // behind them: with 2 records the first one uses star_line_3.
        ++k;
    }
    missions->sortActiviteMission();
    const std::vector<int64_t> active = missions->getActiviteMission();
    for (size_t j = 0; j < active.size(); ++j) {
        // Only missions with a waiting reward whose star hasn't played yet get one; the others
        // still use up their index, which keeps the row numbers right.
        cMission* mission = missions->find(active[j]);
        if (!mission || mission->getState() != MissionManagerDefine::STATE_REWARD_READY || mission->getIsCompletedAni())
            continue;
        if (scrollForm) {
            auto* row = dynamic_cast<CCZqUILayer*>(listRow(part, mission->getUID()));
            attach(row ? row->getControl("<_scene>missionbg_star") : nullptr);
        } else {
            attach(part->getControl(name("<_scene>star_line_%d", k + static_cast<int>(j) + 1).c_str()));
        }
    }
    engine::Node* scene = curScene();
    // The layer holding the rows is raised so the stars aren't covered, unless the scene has the
    // child that rules this out. A separate mission part is reordered within its parent, while a
    // banner that is its own part is reordered within the scene.
    if (scene && !scene->getChildByTag(kNoStarSceneChild) && part->getParent() && part != banner)
        part->getParent()->reorderChild(part, ZORDER_SLIDE_POPUP);
    else if (scene && !scene->getChildByTag(kNoStarSceneChild) && part == banner)
        scene->reorderChild(banner, ZORDER_SLIDE_POPUP);
    if (first) banner->successEffectAniEnd(nullptr);  // no star to play: the banner does not wait
}

bool cMissionBanner::reorder() {
    cMissionSlideUI* banner = current();
    if (!banner) return false;
    // The bar takes the z-order of the open popup, or 5 if there is none or the popup can't be
    // found among the scene's children.
    int z = 5;
    if (auto* base = dynamic_cast<cSceneBase*>(curScene())) {
        const int top = base->getTopScenePopupTag();
        if (top != 0)
            if (engine::Node* popup = base->getChildByTag(top)) z = popup->getLocalZOrder();
    }
    curScene()->reorderChild(banner, z);
    return true;
}

void cMissionBanner::raiseMissionPart(int z) {
    cMissionSlideUI* banner = current();
    CCZqUILayerEx* part = banner ? banner->GetMissionUI() : nullptr;
    // If the banner is itself the mission part, nothing is raised, as that would move the whole
    // bar.
    if (part && part != banner && part->getParent()) part->getParent()->reorderChild(part, z);
}

void cMissionBanner::showFamilyMissionInfo() {
    if (cSceneNavigator::get().getCurSceneID() != SCENE_FAMILY_HOME) return;
    auto* home = dynamic_cast<cFamilyHomeScene*>(curScene());
    cGlobal* g = cGlobal::sharedClass();
    cMissionSlideUI* banner = current();
    // The notice needs the family home, a banner to take its z-order from, a family mission being
    // played and the time check to pass.
    if (!home || !banner || !cFamilyManager::sharedClass()->checkPlayingFamilyMission() ||
        !g->checkDayOneOpenTime("FAMILY_MISSION_INFO"))
        return;
    CCZqUILayerEx* notice = CCZqUILayerEx::simpleUI(kBarFile, "family_mission_info");
    if (!notice) return;
    // Starts transparent, fades in for 0.5 seconds, stays for 2 and fades out for 0.5, so it is
    // removed after about 3 seconds.
    notice->setOpacity(0);
    notice->runAction(engine::Sequence::create(engine::FadeTo::create(0.5f, 255), engine::DelayTime::create(2.0f),
                                               engine::FadeOut::create(0.5f),
                                               engine::CallFunc::create([] { manager()->closeFamilyMissionInfoPopup(); }),
                                               nullptr));
    home->removeChildByTag(kFamilyNoticeTag);
    home->addChild(notice, banner->getLocalZOrder(), kFamilyNoticeTag);
    // Saved after the notice is added. If it couldn't be made, the check stays open for another
    // try.
    g->SaveCheckTime("FAMILY_MISSION_INFO", false);
}

void cMissionBanner::closeFamilyMissionInfo() {
    if (auto* home = dynamic_cast<cFamilyHomeScene*>(curScene())) home->removeChildByTag(kFamilyNoticeTag);
}

void cMissionBanner::setMissionDisplayInfo(cMissionSlideUI* banner, const std::set<int64_t>& completed) {
    CCZqUILayerEx* part = banner ? banner->GetMissionUI() : nullptr;
    if (!part) return;
    cMissionManager* missions = manager();
    const int family = std::max(0, missions->getFamilyMissionCount());
    const int total = family + static_cast<int>(missions->getActiviteMission().size());
    // The labels of these rows are hidden first, so a mission skipped below leaves an empty row
    // instead of the layout's sample text. With 1 family mission and 2 others, these are rows 2
    // and 3.
    for (int p = family + 1; p <= total; ++p) {
        show(part, name("<_text>mission_clear_%d_off", p), false);
        show(part, name("<_text>mission_clear_%d_on", p), false);
    }
    missions->sortActiviteMission();
    bool starShown = false;
    int position = family + 1;
    for (int64_t sequence : missions->getActiviteMission()) {
        const cMission* mission = missions->find(sequence);
        const cMission::stMissionDescription* description = mission ? mission->getDescription() : nullptr;
        // A skipped mission doesn't advance the position, so the next one takes its row.
        if (!description) continue;
        const std::string text = missionText(field(description->missionTextKey, sizeof description->missionTextKey),
                                             mission->getInfo()->CONDITION_OPTION[0],
                                             mission->getUserInfo()->ACCOMPLISH[0], true);
        const int state = mission->getState();
        if (total > 3) {
            if (CCZqUILayerEx* row = addListRow(part, "mission_bar_list", mission->getUID()))
                starShown = drawListRow(row, state, text) || starShown;
        } else {
            // A mission with a waiting reward that is in the completed set is still drawn as open.
            const bool done = state == MissionManagerDefine::STATE_REWARD_READY && !completed.count(sequence);
            // The drawing call stands before the or, since after it the row would no longer be
            // drawn once a star had shown.
            starShown = drawRow(part, position, done, text) || starShown;
        }
        ++position;
    }
    if (!starShown) return;
    if (engine::Node* twinkle = part->getControl("<_layer>star_twinkle"))
        if (CCZqSprite* eft = CCZqSprite::spriteMultiSceneWithFile(kBarFile, "mission_bar_stareft")) {
            eft->playAnimation();
            twinkle->addChild(eft);
        }
    show(part, "<_scene>star_off_1", true);
}

void cMissionBanner::setFamilyMissionDisplayInfo(cMissionSlideUI* banner) {
    CCZqUILayerEx* part = banner ? banner->GetMissionUI() : nullptr;
    const RondelItemManager* tables = cGlobal::sharedClass()->getRondelItemManager();
    if (!part || !tables) return;
    cMissionManager* missions = manager();
    cFamilyManager* family = cFamilyManager::sharedClass();
    // Completed first (PlayStatus 2), then the others, each by code.
    std::map<int, MISSION_PLAY_INFO> done, others;
    for (const auto& entry : missions->getMissionPlayMap()) {
        const MISSION_PLAY_INFO& r = entry.second;
        // Finished records and those without a table row or family entry get no place in the bar.
        if (r.PlayStatus == MISSION_PLAY_STATUS_FINISHED || !tables->GetMission(r.MissionCD) ||
            !family->getFamilyMissionInfo(r.MissionCD))
            continue;
        (r.PlayStatus == 2 ? done : others)[entry.first] = r;
    }
    std::map<int, int>& display = missions->familyDisplay();
    // successEffectPlay reads this map later to find a star's row, so it is rebuilt together with
    // the rows.
    display.clear();
    int next = 0;
    for (const auto* group : {&done, &others})
        for (const auto& entry : *group) {
            const MISSION_PLAY_INFO* r = missions->getMissionPlayInfo(entry.first);
            // Positions are handed out without gaps from 0. With code 7 in status 1 and code 12 in
            // status 2, the map holds 12 at 0 and 7 at 1, although 7 is the lower code.
            if (r && entry.first > 0 && (r->PlayStatus == 1 || r->PlayStatus == 2)) display[next++] = entry.first;
        }
    const int total = std::max(0, missions->getFamilyMissionCount()) + static_cast<int>(missions->getActiviteMission().size());
    for (const auto& entry : display) {
        const MISSION_PLAY_INFO* r = missions->getMissionPlayInfo(entry.second);
        const _MISSION* row = tables->GetMission(entry.second);
        if (!r || !row) continue;
        // Missions of type 2 have their steps stored under day 1, whatever day the record has
        // reached.
        const int day = row->MissionType == 2 ? 1 : r->DayNo;
        const _MISSION_ITEM* step = tables->GetMissionItem(entry.second, day, r->SeqNo);
        if (!step) continue;
        const bool matches = step->MissionCD == r->MissionCD && step->SeqNo == r->SeqNo;
        const std::string text =
            missionText(field(step->MissionTitle, sizeof step->MissionTitle), step->AchieveCount, r->Accomplish, matches);
        const bool completed = r->PlayStatus == 2;
        // The total counts both kinds of mission, as setMissionDisplayInfo does, so the two agree
        // on whether rows are added to the list or drawn in fixed places.
        if (total > 3) {
            if (CCZqUILayerEx* listed = addListRow(part, "mission_bar_list", entry.second))
                drawListRow(listed, completed ? 4 : 2, text);
        } else {
            drawRow(part, entry.first + 1, completed, text);
        }
    }
}

void cMissionBanner::setBuffDisplayInfo(cMissionSlideUI* banner) {
    CCZqUILayerEx* part = banner ? banner->GetBuffUI() : nullptr;
    const RondelItemManager* tables = cGlobal::sharedClass()->getRondelItemManager();
    if (!part || !tables) return;
    cBuffSystemManager* buffs = cBuffSystemManager::sharedClass();
    std::vector<BUFF_SYSTEM_INFO> list;
    buffs->GetSortBuffInfo(&list);
    // The form is read from the layout itself, not from the number of buffs, so the same code
    // fills both the pure buff bars and the buff part of the mixed one.
    const bool scrollForm = part->getControl("<_scroll>scrollLayer") != nullptr;
    int position = 1;
    for (const BUFF_SYSTEM_INFO& buff : list) {
        const _BUFF_SYSTEM_DATA_INFO* row = tables->GetBuffSystemData(buff.BuffCD);
        // A buff without table data takes no position, so the fixed rows stay filled from the top
        // without gaps.
        if (!row) continue;
        const ZqString title = cStringTable::sharedClass()->getText(field(row->BuffSlideName, sizeof row->BuffSlideName).c_str());
        const std::string text = buffs->getBuffInfoText(row, title).str();
        // These three states switch to the second label and show the time mark. At position 2,
        // state 5 shows buff_clear_2_2 and buff_time2, while state 1 shows buff_clear_2_1.
        const bool extend = buff.BuffState == 2 || buff.BuffState == 5 || buff.BuffState == 8;
        if (scrollForm) {
            CCZqUILayerEx* listed = addListRow(part, "buff_bar_list", buff.BuffCD);
            setLabel(listed, "<_text>buff_clear_normal", text);
            setLabel(listed, "<_text>buff_clear_extend", text);
            show(listed, "<_text>buff_clear_normal", !extend);
            show(listed, "<_text>buff_clear_extend", extend);
            show(listed, "<scene>buff_time1", extend);
        } else {
            const std::string normal = "<_text>buff_clear_" + std::to_string(position) + "_1";
            const std::string longer = "<_text>buff_clear_" + std::to_string(position) + "_2";
            setLabel(part, normal, text);
            setLabel(part, longer, text);
            show(part, normal, !extend);
            show(part, longer, extend);
            show(part, name("<scene>buff_time%d", position), extend);
        }
        ++position;
    }
}
