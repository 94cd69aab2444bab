/*
 * Plays the lobby's opening animation as a popup and hands over when it ends or is touched.
 * Refrash() builds the animation, gives the buttons their active, inactive or locked form and has
 * fillParts() fill four panels from the player, inventory, friend list and missions. The friend
 * panel collects its rows, still hidden, in m_showLayers, and showUPLayers() reveals them. A
 * sequence as long as the animation, or a touch, leads to MainUIEffectEnd(), which runs the finish
 * callback once and closes the popup.
 */
#include "cLobbyFirstUIEffect.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "client/cNet.h"
#include "ui/CCZqAnimationUILayerEx.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayer.h"
#include "screens/Card/cCardInfoScene.h"
#include "screens/Friend/cFriendInfoScene.h"
#include "screens/Friend/cFriendListScene.h"
#include "LobbyInteractionHud.h"
#include "cLobbyScene.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cFriendInfo.h"
#include "model/Account/cInventory.h"
#include "model/Account/cPlayer.h"
#include "model/Data/CRgnInfo.h"
#include "model/Data/GlobalGameConstants.h"
#include "model/GlobalTags.h"
#include "model/Mission/cMissionManager.h"
#include "ui/cPreLoadManager.h"
#include "model/cTutorialManager.h"
#include "model/cUtil.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "ui/LayoutControls.h"

namespace {
constexpr const char* kMainFile = "spr/lobby_main.zqspr";
constexpr const char* kBarFile = "spr/lobby_bg_infor.zqspr";
// Child tag, on the back of a card, of the node that SetMainEffectCard() hides.
constexpr int kCardSocketsTag = 6;

// Selects which of the caller's service checks decides whether a button is ready; NONE makes it
// ready without asking.
enum Check { NONE, DIA, HIDDEN, DAILY };
// Ties one sprite of the animation to its lobby button: control finds the sprite, startScene is
// the scene it must be drawing to be touched at all, and hudButton is the key under which the HUD
// keeps its unlocked state.
struct ButtonEntry {
    const char* control;
    const char* startScene;
    const char* hudButton;
    Check check;
};
// "famliy_start" and "Btn_travel" are spelled so in the sprite file.
constexpr ButtonEntry kButtons[] = {
    {"<scene>Family", "famliy_start", "<btn>family", NONE},
    {"<scene>attendance", "attendance_start", "<btn>dia_attendance", DIA},
    {"<scene>Shop", "Shop_1_start", "<btn>Shop", NONE},
    {"<scene>hiddenshop", "hiddenshop_start", "<btn>hiddenshop", HIDDEN},
    {"<scene>starCandy", "starCandy_start", "<btn>starCandy", NONE},
    {"<scene>mail", "mail_start", "<btn>Mail", NONE},
    {"<scene>dailybonus", "Dailybonus_start", "<btn>dailybonus", DAILY},
    {"<scene>travel", "Btn_travel", "<btn>travel", NONE},
    {"<scene>Cube", "Card_start", "<btn>Cube", NONE},
    {"<scene>event", "btn_inviteevent_02", "<btn>event", NONE},
    {"<scene>mission", "btn_mission_start", "<btn>mission", NONE},
};

// Gives null when the lobby scene is absent or of another type, so callers test the result before
// using it.
cLobbyScene* lobby() { return dynamic_cast<cLobbyScene*>(cSceneManager::sharedClass()->GetSceneBase(SCENE_LOBBY)); }

// Tells whether the sprite is drawing the named scene right now. The name is looked up in the
// multi-scene or the single-scene list by drawing type; any other type, or a null sprite, gives
// false.
bool holdsScene(CCZqSprite* sprite, const char* scene) {
    if (!sprite) return false;
    const char* shown = nullptr;
    if (sprite->aniGetDrawingType() == CCZqSprite::kDrawingTypeMultiScene)
        shown = sprite->getMultiSceneName(sprite->aniGetDrawingNo());
    else if (sprite->aniGetDrawingType() == CCZqSprite::kDrawingTypeScene)
        shown = sprite->getSceneName(sprite->aniGetDrawingNo());
    return shown && std::strcmp(shown, scene) == 0;
}

// Shows one form of a button by hiding the layers of the other two. The form index is compared
// with the look, so the order of kForms must match the values of ButtonLook: look 1 leaves
// inactive_1 to inactive_4 visible and hides the active and lock layers. Layer names the sprite
// doesn't have are skipped.
void showLook(CCZqSprite* sprite, cLobbyFirstUIEffect::ButtonLook look) {
    static const char* const kForms[] = {"active_%d", "inactive_%d", "lock_%d"};
    for (int form = 0; form < 3; ++form)
        for (int i = 1; i <= 4; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, kForms[form], i);
            if (XOVERRIDELAYERINFO* info = sprite->aniGetOverrideLayerInfo(name)) info->bHidden = form == look ? 0 : 1;
        }
}

// Reads the unlocked flag from the HUD's button table by name; a button missing from the table
// counts as locked.
bool savedUnlocked(LobbyInteractionHud* hud, const char* button) {
    for (int i = 0; i < BUTTON_LOBBY_MAX; ++i) {
        const LOBBY_BUTTON* info = hud->GetButtonInfo(i);
        if (info && std::strcmp(info->button, button) == 0) return info->unlocked;
    }
    return false;
}

using uilayout::setLabel;
// Loads a scene and attaches it to the given layer. Null means there was no layer or the scene
// didn't load, and callers then leave that panel empty.
CCZqUILayer* addUI(CCZqLayer* into, const char* file, const char* scene) {
    if (!into) return nullptr;
    CCZqUILayer* ui = CCZqUILayer::simpleUI(file, scene);
    if (ui) into->addChild(ui);
    return ui;
}
}  // namespace

// Until autorelease() nothing else owns the object, so a failed init deletes it here. The caller
// must add the result to a parent to keep it alive.
cLobbyFirstUIEffect* cLobbyFirstUIEffect::node() {
    auto* effect = new cLobbyFirstUIEffect();
    if (!effect->CCZqPopupEx::init() || !effect->initEffect()) {
        delete effect;
        return nullptr;
    }
    effect->autorelease();
    return effect;
}

bool cLobbyFirstUIEffect::initEffect() {
    if (!initWithMultiSceneOfFile(kFile, "startBG", false, kPopupOpenActionType_None)) return false;
    adjustUINodeToPivot(true);
    return true;
}

// Rebuilds the whole effect and starts the countdown to its end. Without an animation the length
// stays 0, so the sequence at the bottom ends the effect at once instead of leaving an empty popup
// waiting.
void cLobbyFirstUIEffect::Refrash() {
    cGlobal* g = cGlobal::sharedClass();
    CCZqAnimationUILayerEx* animation =
        CCZqAnimationUILayerEx::createGameUI(kFile, g->isDeliberationServer() ? "start_bTest" : "start");
    m_length = 0.0f;
    if (animation) {
        // The previous animation goes first, so that a repeated call doesn't stack two under the
        // same tag.
        removeChildByTag(kAnimationTag);
        addChild(animation, 0, kAnimationTag);
        m_length = animation->aniGetLength();
        LobbyInteractionHud* hud = LobbyInteractionHud::CreateNormalUser();
        const bool cleared = cTutorialManager::sharedClass()->isAllClearMytutorialGroup();
        for (const ButtonEntry& e : kButtons) {
            // A player who has cleared all tutorial groups has each button unlocked whatever the
            // HUD has saved; the same holds when there is no HUD to ask.
            const bool unlocked = cleared || !hud || savedUnlocked(hud, e.hudButton);
            const ServiceCheck* check = e.check == DIA ? &m_diaAttendance
                                        : e.check == HIDDEN ? &m_hiddenShop
                                        : e.check == DAILY ? &m_dailyGame
                                                           : nullptr;
            // A button without a check, or whose check was never set, counts as ready; calling an
            // empty std::function would throw.
            const bool ready = check && *check ? (*check)() : true;
            auto* sprite = dynamic_cast<CCZqSprite*>(animation->getControl(e.control));
            // A sprite that is missing or drawing a different scene keeps its look.
            if (!holdsScene(sprite, e.startScene)) continue;
            const ButtonLook look = lookFor(unlocked, ready);
            showLook(sprite, look);
        }
        // The panels become children of the animation, so they are removed together with it on the
        // next call.
        if (CCZqUILayer* parts = CCZqUILayer::simpleUI(kFile, "start_layer")) {
            animation->addChild(parts);
            fillParts(parts);
        }
    }
    runAction(engine::Sequence::create(engine::DelayTime::create(m_length),
                                       engine::CallFuncN::create(this, &cLobbyFirstUIEffect::MainUIEffectEnd), nullptr));
}

// Fills the four panels from their placeholder layers. A placeholder that isn't in the scene comes
// through as null, and each of these methods returns on null, so one missing panel doesn't stop
// the others.
void cLobbyFirstUIEffect::fillParts(CCZqUILayer* layer) {
    SetMainEffectCard(layer->getControlAsCCZqLayer("<_layer>card_eft"));
    SetMainEffectFrientList(layer->getControlAsCCZqLayer("<_layer>rangkingpan"));
    SetMainEffectBottomBar(layer->getControlAsCCZqLayer("<_layer>buttom"));
    SetMainEffectRightBtn(layer->getControlAsCCZqLayer("<_layer>event_banner"));
}

void cLobbyFirstUIEffect::updateLobbyInfo(CCZqAnimationUILayerEx* layer) {
    if (layer) fillParts(layer);
}

void cLobbyFirstUIEffect::SetMainEffectCard(CCZqLayer* layer) {
    cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    if (!layer || !me || !cGlobal::sharedClass()->getInventory()) return;
    CCZqUILayer* ui = addUI(layer, kMainFile, "InfoUI_nametag_Effect");
    if (!ui) return;
    const USERINFO* info = me->GetUserInfo();
    // The length is bounded by the array size because the nickname may fill the whole array
    // without a terminating zero.
    setLabel(ui, "<text>Name", std::string(info->NickName, strnlen(info->NickName, sizeof info->NickName)));
    if (auto* nation = ui->getControlAsCCZqLayer("<layer>nation")) cUtil::AddNationFlagIcon(nation, info->nationalFlag);
    if (auto* emblem = ui->getControlAsCCZqLayer("<layer>emblem"))
        cUtil::addEmblem(emblem, info->lastWeek_AllRank, info->lastWeek_TotalUser, true, false, EDECKLOW_NORMAL);
    CCZqLayer* slot = ui->getControlAsCCZqLayer("<layer>card");
    cRondelItem* card = cGlobal::sharedClass()->getInventory()->GetItem(info->stCharInfo.ownedItemUID);
    cCardInfoScene* face = slot && card ? cCardInfoScene::create() : nullptr;
    // From here on a missing slot, item or card face leaves the name tag in place without a card.
    if (!face || !face->InitCardInfo_RondelItem(card, false, CCZqUILayer::CommandCallback(), false, false)) return;
    face->SetActivePrivateSetCharacter(info);
    face->UpdateSize(slot->getContentSize(), true);
    slot->addChild(face);
    // The effect shows the card's face without its jewel sockets.
    if (CCZqUILayer* back = face->getCardBack())
        if (engine::Node* sockets = back->getChildByTag(kCardSocketsTag)) sockets->setVisible(false);
}

void cLobbyFirstUIEffect::SetMainEffectFrientList(CCZqLayer* layer) {
    cGlobal* g = cGlobal::sharedClass();
    if (!layer || !g->GetMyPlayerInfoInLobby()) return;
    CCZqUILayer* ui =
        addUI(layer, kMainFile, g->GetOptionGroupValue(2, 2) != 0 ? "InfoUI_Front_Effect_watch" : "InfoUI_Front_Effect");
    if (!ui) return;
    cLobbyScene* scene = lobby();
    // The lobby scene is given this copy of the panel before the rows and the gift points are
    // filled through it.
    if (scene) scene->SetInfoUIFrontTab(ui);
    if (auto* list = ui->getControlAsCCZqLayer("<layer>listEffect")) SetMainEffectFriendListPlayAnimation(list, ui);
    if (scene) scene->FillGiftPointPanel(ui);
    uilayout::show(ui, "<btn>rankingInfo_K", false);
    uilayout::show(ui, "<_text>count_ranking", false);
}

// Fills up to four list entries, list0 to list3, and leaves them hidden for showUPLayers(). The
// player's own row takes entry 0 unless the list type is 2; then friends start at 0. So there is
// room for three friends beside the own row, or four without it.
void cLobbyFirstUIEffect::SetMainEffectFriendListPlayAnimation(CCZqLayer* slot, CCZqUILayer* panel) {
    cLobbyScene* scene = lobby();
    cFriendListScene* rows = scene ? scene->getFriendListScene() : nullptr;
    if (!slot || !panel || !scene || !rows || !cGlobal::sharedClass()->GetMyPlayerInfoInLobby()) return;
    CCZqAnimationUILayerEx* animation = CCZqAnimationUILayerEx::simpleUI(kMainFile, "listbar_ani_All_Effect");
    if (!animation) return;
    // Hides the entry and queues it to appear half a second before the delay the animation script
    // gives: a ShowList2Delay of 1.5 queues list2 at 1.0. An entry the animation lacks gives null
    // and queues nothing.
    auto entryOf = [&](int number) -> CCZqLayer* {
        char name[32];
        std::snprintf(name, sizeof name, "<_layer>list%d", number);
        CCZqLayer* layer = animation->getControlAsCCZqLayer(name);
        if (!layer) return nullptr;
        layer->setVisible(false);
        std::snprintf(name, sizeof name, "ShowList%dDelay", number);
        m_showLayers.push_back({animation->getScriptDelay(name) - 0.5f, layer, nullptr});
        return layer;
    };
    int number = 0;
    if (scene->getLobbyFriendListType() != 2) {
        if (CCZqLayer* own = entryOf(0)) {
            scene->updateMyGameInfo(own, false);
            scene->UpdateGiftCount();
        }
        number = 1;
    }
    const std::vector<cFriendInfo*>& friends = rows->getFriendList();
    for (size_t i = 0; i < friends.size() && number <= 3; ++i) {
        cFriendInfo* entry = friends[i];
        // A null friend uses up no entry, so the next one moves up. A friend whose layer is
        // missing does use up its number.
        if (!entry) continue;
        if (CCZqLayer* layer = entryOf(number))
            if (cFriendInfoScene* row = cFriendInfoScene::node()) {
                row->InitFriendInfo(rows->getListKind(), entry, i > 3);
                
                row->StartLimitTime();
                layer->addChild(row);
            }
        ++number;
    }
    slot->addChild(animation);
    // The animation is held still until showUPLayers() calls the function queued here, so that it
    // starts along with the timed rows.
    animation->stopAnimation();
    m_showLayers.push_back({0.2f, nullptr, [animation] { animation->playAnimation(); }});
}

void cLobbyFirstUIEffect::SetMainEffectBottomBar(CCZqLayer* layer) {
    cGlobal* g = cGlobal::sharedClass();
    cPlayer* me = g->GetMyPlayerInfoInLobby();
    if (!layer || !me) return;
    CCZqUILayer* ui = addUI(layer, kBarFile, "myInforBg");
    if (!ui) return;
    // Before login the coin, gold and level labels stay blank and the gauge at zero, while the
    // clover count is still shown.
    const bool login = g->getIsLogin();
    setLabel(ui, "<text>cloverMoney", std::string("x") + cUtil::NumToString(me->GetHaveCurrency(CURRENCY_SOCIAL)).c_str());
    setLabel(ui, "<text>socialPoint", "");
    uilayout::show(ui, "<text>time", false);
    setLabel(ui, "<text>coin", login ? cUtil::NumToMoney(me->GetHaveCurrency(CURRENCY_COIN)).c_str() : "");
    setLabel(ui, "<text>rondelMoney", login ? cUtil::NumToMoney(me->GetHaveCurrency(CURRENCY_GOLD)).c_str() : "");
    const CRgnInfo* table = g->getRgnInfo();
    const int myLevel = g->GetMyLevel();
    char level[16];
    std::snprintf(level, sizeof level, "Lv.%d", myLevel);
    setLabel(ui, "<_text>Level", login && table ? level : "");
    if (engine::Node* holder = ui->getControl("<_layer>ExpGauge")) {
        // The gauge is kept under tag 0 of its holder, so an existing one is reused and a new one
        // is made only if none is there.
        auto* gauge = dynamic_cast<CCZqSprite*>(holder->getChildByTag(0));
        if (!gauge && (gauge = CCZqSprite::spriteSceneWithFile("spr/gauge.zqspr", "gauge_8")) != nullptr) holder->addChild(gauge, 0, 0);
        float ratio = 0.0f;
        if (login && table) {
            const int low = table->GetLevelToMaxExp(myLevel);
            const int span = table->GetLevelToMaxExp(myLevel + 1) - low;
            // The share of the current level already earned: with a level starting at 1000, the
            // next at 1500 and 1250 exp, it is 250 / 500 = 0.5. A span below 1 leaves the ratio at
            // 0 and avoids dividing by zero.
            if (span >= 1) ratio = static_cast<float>(me->GetUserInfo()->exp - low) / static_cast<float>(span);
        }
        if (gauge) cUtil::UpdateGauge(holder, gauge, ratio, false);
    }
    if (CCZqMenuItemSprite* button = ui->getControlAsCCZqMenuItemSprite("<btn>gauge")) {
        button->setEnabled(false);
        button->setCascadeColorEnabled(true);
        // The button works only after login and below the top level.
        button->setEnabled(login && myLevel < MAX_PLAYER_LEVEL);
    }
}

void cLobbyFirstUIEffect::SetMainEffectRightBtn(CCZqLayer* layer) {
    if (!layer) return;
    CCZqUILayer* ui = addUI(layer, kMainFile,
                            cGlobal::sharedClass()->isDeliberationServer() ? "lobby_r_btn_bTest" : "lobby_r_btn_live");
    cLobbyScene* scene = lobby();
    if (!ui || !scene) return;
    scene->MakeNewUI_Right(ui, "<_scene>new3", 3);
    scene->MakeNewUI_Right(ui, "<_scene>new_event", 5);
    scene->MakeNewUI_Right(ui, "<_scene>new_gamefriend", 6);
    scene->MakeNewUI_Right(ui, "<_scene>new5", 7);
    auto* reward = dynamic_cast<CCZqSprite*>(ui->getControl("<scene>mission_reward"));
    auto* mark = dynamic_cast<CCZqSprite*>(ui->getControl("<_scene>new_mission"));
    // With no completed mission both the reward bubble and the new mark are hidden, and the
    // animations below are skipped.
    if (cMissionManager::sharedClass()->getCompletedCount() < 1) {
        if (reward) reward->setVisible(false);
        if (mark) mark->setVisible(false);
        return;
    }
    if (reward) {
        // Freezes the bubble on its first frame and restores full opacity, which an earlier fade
        // would have left at 0. It then stays for 2 seconds and fades over 0.3, so it is gone
        // after 2.3.
        reward->aniSetCurrentTime(0.0f);
        reward->stopAnimation();
        reward->setOpacity(255);
        reward->setVisible(true);
        // The reward bubble fades out with its children.
        reward->setCascadeOpacityEnabled(true);
        reward->runAction(engine::Sequence::create(engine::DelayTime::create(2.0f), engine::FadeOut::create(0.3f),
                                                   nullptr));
    }
    if (mark) {
        mark->aniSetCurrentTime(0.0f);
        mark->aniSetPlayLoop(true);
        mark->setVisible(true);
        mark->playAnimation();
    }
}

// Works through the queue built by the friend panel: an entry with a node is shown by an action on
// that node after its delay, one without a node calls its function.
void cLobbyFirstUIEffect::showUPLayers() {
    for (regShowLayerStruct& entry : m_showLayers) {
        if (entry.node) {
            entry.node->runAction(engine::Sequence::create(engine::DelayTime::create(entry.delay), engine::Show::create(),
                                                           nullptr));
        } else if (entry.fn) {
            entry.fn();
        }
    }
}

bool cLobbyFirstUIEffect::onTouchBegan(engine::Touch*, engine::Event*) {
    // Stops the countdown started by Refrash(), so that it can't end the effect a second time
    // after the touch has done so.
    stopAllActions();
    MainUIEffectEnd(nullptr);
    return true;
}

void cLobbyFirstUIEffect::MainUIEffectEnd(engine::Node*) {
    // While this check fails nothing is torn down: the dummy background, the callback and the
    // popup all stay, and a later touch comes through here again.
    if (!cNet::sharedClass()->checkServerScoket()) return;
    if (cLobbyScene* scene = lobby()) scene->removeChildByTag(tagLOBBY_CCZqSprite_Init_Effect_Dummy_BG);
    if (m_onFinish) {
        // The callback is moved out and the member cleared before the call, so it runs once even
        // if it leads back into this method, and the local copy keeps it alive while it runs.
        std::function<void()> finish = std::move(m_onFinish);
        m_onFinish = nullptr;
        finish();
    }
    cPreLoadManager::sharedClass()->RemovePreLoad(kFile);
    // Closing comes last, after the callback and the preload removal, so no step here depends on
    // the popup once it is closed.
    closePopup(nullptr);
}
