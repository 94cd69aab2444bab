// Building the HUD, its counters, rank medal, turn display and portrait scaling.
#include "screens/InGame/CUIHud.h"

#include <cstring>

#include "screens/InGame/CCZqPopupX.h"
#include "CUIHudLinks.h"
#include "screens/InGame/cInGameHelper.h"
#include "ui/CCScrollText.h"
#include "ui/CCZqActionEx.h"
#include "ui/CCZqAnimationUILayer.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqSprite.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/Data/cDataFileManager.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/LocalizeUtils.h"
#include "model/cOption.h"
#include "ui/Text/StringUtil.h"
#include "model/cUtil.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/Log.h"

namespace {

// Builds the HUD of one seat from a popup layout and keeps its money counters, rank medal and turn
// display up to date. doHud comes first: it fixes slot, seat and colour, then adds the popup that
// the other methods look up by tag and do without when it is absent. setHud writes amounts at
// once, while the counter setters only store a target and a step that update walks towards frame
// by frame. setRanking compares the target totals of all seats' HUDs, and its first successful run
// starts the slide-in. Scaling by turn waits until that slide has ended.
constexpr const char* kHudFile = "spr/hud.zqspr";

// Colours of the total-asset text by player colour; other indexes take the first.
const engine::Color4B kTotalAssetColours[6] = {
    {255, 98, 94, 255}, {46, 161, 241, 255}, {255, 202, 58, 255},
    {111, 203, 31, 255}, {255, 126, 188, 255}, {74, 215, 253, 255},
};

// Gives null for a null popup, a name the layout lacks or a control of another type, so one test
// at the caller covers all three cases.
template <class T>
T* control(CCZqPopupX* popup, const char* name) {
    return popup ? dynamic_cast<T*>(popup->getControl(name)) : nullptr;
}

// Does nothing when the popup or the control is missing. Callers rely on this because layouts
// differ by seat and map kind, and the button row can be null.
void showControl(CCZqPopupX* popup, const char* name, bool visible) {
    if (engine::Node* n = popup ? popup->getControl(name) : nullptr) n->setVisible(visible);
}

void showLooping(CCZqPopupX* popup, const char* name) {
    if (CCZqSprite* s = control<CCZqSprite>(popup, name)) {
        s->setVisible(true);
        s->aniSetPlayLoop(true);
        s->playAnimation();
    }
}

}  // namespace

// The HUD comes back autoreleased, so the caller has to add it to a parent or retain it. A failed
// init releases it here and gives null.
CUIHud* CUIHud::node() {
    auto* hud = new CUIHud();
    if (!hud->init()) {
        hud->release();
        return nullptr;
    }
    hud->autorelease();
    return hud;
}

CUIHud::~CUIHud() = default;

// The flags of the first start are cleared here and not in resetState, so the start logic runs
// once per HUD object, even when doHud builds the popup again. While m_RankingOn is 0, setRanking
// returns without doing anything.
bool CUIHud::init() {
    if (!CCZqLayer::init()) return false;
    m_WinSize = engine::Director::getInstance()->getWinSize();
    setContentSize(m_WinSize);
    resetState();
    m_FirstMoveDone = m_StartLogicDone = 0;
    m_BackHomePos = m_BackScaledPos = engine::Vec2();
    m_BackMoving = 0;
    m_TurnTimeLeft = m_TurnTime = 0;
    m_EnergyFull = 0;
    m_RankingOn = 0;
    return true;
}

// Target and shown values become equal, so update has no counter to move until a setter gives a
// new target. A shown rank of 0 is drawn as 1 by updateRank.
void CUIHud::resetState() {
    m_TargetAsset = m_TargetTotalAsset = m_TargetBankMoney = 0;
    m_ShownAsset = m_ShownTotalAsset = m_ShownBankMoney = 0;
    m_AssetStep = m_TotalAssetStep = m_BankMoneyStep = 0;
    m_Rank = m_ShownRank = 0;
}

// The popup is looked up on each call instead of being held in a field, so no stale pointer
// remains after doHud removes it. The result is null after a doHud with noPopup or with a layout
// that failed to load.
CCZqPopupX* CUIHud::getHudPopup() const { return dynamic_cast<CCZqPopupX*>(getChildByTag(TAG_HUD_MAIN)); }

// The row is a second popup nested in a layer of the main one. It exists after setDefaultButtonRow
// has run, which happens for seat 0 and, under dual control, seat 2; for other seats this gives
// null.
CCZqPopupX* CUIHud::GetHudButton() const {
    CCZqPopupX* hud = getHudPopup();
    engine::Node* layer = hud ? hud->getControl("<layer>hud_btn") : nullptr;
    return layer ? dynamic_cast<CCZqPopupX*>(layer->getChildByTag(TAG_HUD_BUTTON)) : nullptr;
}

// ---- scene names ----

ZqString CUIHud::getHudMSceneName(int position) {
    // Seats count from 0 but scene names from 1: seat 2 on map kind 5 under dual control gives
    // "hud_3_adventure_dual". The suffix "_watch", when it applies, goes before "_dual".
    ZqString name;
    const int kind = hudlink::mapKind();
    if (kind == 5) name.Format("hud_%d_adventure", position + 1);
    else if (kind == 6) name.Format("hud_%d_conquer", position + 1);
    else name.Format("hud_%d", position + 1);
    if (cGlobal::sharedClass()->GetOptionGroupValue(2, 2) >= 1 && hudlink::teamFlag() != 2 &&
        !hudlink::scriptedMatch())
        name += "_watch";
    if (hudlink::dualControl() && position == 2 && (kind == 5 || kind == 6)) name += "_dual";
    return name;
}

ZqString CUIHud::getHudBtnMSceneName() {
    // Reads m_Position, so doHud must have stored the seat first. The caller adds "_watch" after
    // this name, giving "hud_btn_adventure_dual_watch", the reverse of the suffix order in the
    // main layout's name.
    const int kind = hudlink::mapKind();
    ZqString name = kind == 5 ? "hud_btn_adventure" : kind == 6 ? "hud_btn_conquer" : "hud_btn";
    if (hudlink::dualControl() && m_Position == 2 && (kind == 5 || kind == 6)) name += "_dual";
    return name;
}

CCZqPopupX* CUIHud::createHudPopup(int position) {
    const ZqString name = getHudMSceneName(position);
    return CCZqPopupX::simplePopup(kHudFile, name.c_str(), false);
}

// ---- building ----

void CUIHud::doHud(const _ITEM_INFO* card, int serverPNum, int position, bool noPopup) {
    cInGameHelper* helper = cInGameHelper::sharedClass();
    // Slot, colour and seat are stored before anything is built, because the scene names, text
    // alignment and name plate are derived from them. A missing player gives colour 0.
    m_ServerPNum = serverPNum;
    m_ClientPNum = helper->GetPNum_ByServPN(serverPNum);
    cPlayer* player = hudlink::player(m_ClientPNum);
    m_Color = player ? player->GetPlayerColor() : 0;
    m_Position = position;
    resetState();
    scheduleUpdate();
    // The old popup goes before the new one is added, so that a lookup by tag can't find the wrong
    // one.
    removeChildByTag(TAG_HUD_MAIN, true);

    CCZqPopupX* hud = nullptr;
    if (!noPopup) {
        hud = createHudPopup(position);
        if (hud) {
            // The popup must be attached before setDefaultHud runs: the button row is placed and
            // found through getHudPopup, not through the pointer passed along.
            addChild(hud, 2, TAG_HUD_MAIN);
            setDefaultHud(card, hud, player);
        } else {
            engine::logError("CUIHud: no HUD layout \"%s\"", getHudMSceneName(position).c_str());
        }
    }
    UpdateRecordUI();
    if (noPopup || !hud) return;

    if (auto* autoIcon = control<CCZqLayer>(hud, "<_layer>autoIcon")) {
        if (CCZqSprite* mark = CCZqSprite::spriteSceneWithFile(kHudFile, "auto_01")) {
            mark->aniSetPlayLoop(true);
            mark->playAnimation();
            autoIcon->addChild(mark);
        }
        autoIcon->setVisible(false);
    }
    if (engine::Node* back = hud->getControl("<btn>back")) {
        // The resting place is remembered, then the control is pushed out sideways by its own
        // width and hidden. With a width of 200, seats 0 and 3 start 200 to the right and seats 1
        // and 2 start 200 to the left. FirstHudStartLogic slides it back.
        m_BackHomePos = back->getPosition();
        m_BackScaledPos = m_BackHomePos;
        const float width = back->getContentSize().width;
        const bool right = position == 0 || position == 3;
        back->setPosition(m_BackHomePos + engine::Vec2(right ? width : -width, 0));
        back->setVisible(false);
    }
    if (position == 0 || position == 2) {
        const char* marks[3] = {"<_scene>player_me", "<_scene>player_dual_a", "<_scene>player_dual_b"};
        // At most one mark is shown, and -1 hides all three. Seat 0 gets player_me in normal play;
        // under dual control seat 0 gets player_dual_a and seat 2 player_dual_b; while watching,
        // none is shown.
        int shown = -1;
        if (!hudlink::watching()) {
            if (hudlink::dualControl()) shown = position == 0 ? 1 : 2;
            else if (position == 0) shown = 0;
        }
        for (int i = 0; i < 3; ++i) {
            auto* mark = control<CCZqSprite>(hud, marks[i]);
            if (!mark) continue;
            if (i != shown) {
                mark->setVisible(false);
                continue;
            }
            mark->setVisible(true);
            mark->aniSetPlayLoop(true);
            mark->playAnimation();
            // The mark stays as it is for 10 seconds before its fade begins, unless
            // FirstHudStartLogic hides it earlier.
            mark->runAction(engine::Sequence::create(engine::DelayTime::create(10.0f),
                                                     CCZqRecurseFadeToEX::create(1.0f, mark->getOpacity(), 255, false),
                                                     nullptr));
        }
    }
    // Only the HUD's own buttons take touches; the popup layer neither swallows nor drags.
    hud->preventTouchOutside(false);
    hud->enableMovingPopup(false);
    hud->setTouchEnabled(false);

    if (auto* turnColour = control<CCZqSprite>(hud, "<_scene>hudTurnColor")) {
        turnColour->aniSetPlayLoop(true);
        turnColour->setOpacity(0);
        turnColour->setVisible(false);
    }
    // The dark covers start hidden; setTurn(-1) shows them when the turn is not this seat's.
    showControl(hud, "<_scene>black_hud", false);
    setIsVisibleHudTeamSprite(hud, "<_scene>black_teamskill", false);
    setIsVisibleHudTeamSprite(hud, "<_scene>black_team", false);
}

void CUIHud::setDefaultHud(const _ITEM_INFO* card, CCZqPopupX* hud, cPlayer* player) {
    // If the card, player, options or room is missing, the rest is skipped as a whole: this method
    // then sets neither the command target nor the seat's corner.
    if (!card || !hud || !player) return;
    ROOMINFO* roomInfo = hudlink::room();
    if (!cGlobal::sharedClass()->getOption() || !roomInfo) return;
    const int kind = roomInfo->mapKind;
    const bool watching = hudlink::watching();
    const bool dual = hudlink::dualControl();
    const bool scripted = hudlink::scriptedMatch();

    // 1. Team marks and the conquest gauge's resting state.
    initHudTeam(hud);
    showControl(hud, "<_scene>Gauge_bar", false);
    if (auto* cover = control<CCZqSprite>(hud, "<_scene>Gauge_cover")) {
        cover->stopAnimation();
        cover->aniSetCurrentTime(0);
    }
    showControl(hud, "<_scene>conquer_light", false);
    showControl(hud, "<_scene>conquer_light_1", false);
    if (auto* gong = control<CCZqFont>(hud, "<_text>gong")) {
        std::string t = hudlink::text("s5666");
        STRINGUTIL::replace(t, "##ATTACK##", "0");
        gong->setText(t.c_str());
    }
    // Hidden before the guides are set up, because setDefaultGuides shows this button again in the
    // first matches on map kinds 1 and 4.
    showControl(hud, "<btn>blackhole", false);

    // 2.
    setDefaultGuides(hud, kind, scripted);

    // 3.
    if (m_Position == 0 || (dual && m_Position == 2)) setDefaultButtonRow(watching);

    // 4. Emoticon state, chat switch, boosters and the stop button.
    UpdateImoticonState();
    // Chat needs both functions, so the button goes when either one is disabled.
    if (!LocalizeUtils::IsEnableFuncID(12) || !LocalizeUtils::IsEnableFuncID(13)) showControl(hud, "<btn>chatting", false);
    showControl(hud, "<_scene>item_dubble", false);
    showControl(hud, "<_scene>item_salary", false);
    showControl(hud, "<btn>stop", false);

    // 5. Team colours.
    CCZqPopupX* row = GetHudButton();
    // In a team room the mark of the opposite team is hidden, so team 1 keeps the red one.
    // Otherwise both are hidden, and flag 2 also swaps the emoticon and chat buttons for the stop
    // button.
    if (roomInfo->cTeamFlag == 1) {
        setIsVisibleHudTeamSprite(hud, player->GetTeamNum() == 1 ? "<_scene>team_blue" : "<_scene>team_red", false);
    } else {
        setIsVisibleHudTeamSprite(hud, "<_scene>team_red", false);
        setIsVisibleHudTeamSprite(hud, "<_scene>team_blue", false);
        if (roomInfo->cTeamFlag == 2) {
            showControl(row, "<btn>emoticon", false);
            showControl(row, "<btn>chatting", false);
            showControl(hud, "<btn>stop", true);
        }
    }

    // 6. Commands, and what a scripted match hides.
    hud->setCommandTarget(this, &CUIHud::onCommand);
    if (scripted && m_Position == 0) {
        showControl(row, "<btn>emoticon", false);
        showControl(row, "<btn>chatting", false);
    }
    showControl(hud, "<_btn>exit", false);
    setSelectArrowVisible(false);
    showControl(hud, "<_scene>bankruptcy", false);

    // 7.-9.
    setDefaultCard(hud, card, player);

    // 10. Rank medal.
    if (engine::Node* circle = hud->getControl("<_layer>circle")) {
        // Any earlier medal is taken out first, so that a repeated setup doesn't stack two under
        // the same tag.
        circle->removeChildByTag(tag_CUIHud_Layer_RankLayer, true);
        if (engine::Node* medal = getRankSpr()) circle->addChild(medal, 0, tag_CUIHud_Layer_RankLayer);
    }
    // Has to follow the attaching of the medal, since updateRank finds it through its tag and
    // returns without one.
    updateRank();

    // 11. Name plate in the player's colour, then the popup's own place.
    if (auto* base = control<CCZqSprite>(hud, "<_scene>base")) {
        if (XOVERRIDELAYERINFO* plate = base->aniGetOverrideLayerInfo("nameBack")) {
            plate->byFlags |= kOverrideReplace;
            // The key picks the plate by colour, from 78 upwards for seats 0 and 1 and from 72
            // upwards for seats 2 and 3. Colour 2 gives 80 at seat 0 and 74 at seat 3.
            plate->nKey = static_cast<int16_t>(m_Color + (m_Position >= 2 ? 72 : 78));
        }
        base->aniSetPlayLoop(true);
        base->playAnimation();
    }
    // The popup sits at the layer's origin; the layer itself is what moves to the corner of the
    // screen.
    hud->setPosition(engine::Vec2());
    hud->adjustUINodeToPivot(false);

    // 12. The HUD's corner.
    static const float kCorner[4][2] = {{1, 0}, {0, 0}, {0, 1}, {1, 1}};
    // A seat outside 0 to 3 takes the corner of seat 0. On a 1280 by 720 window seat 0 lands at
    // (1280, 0) and seat 2 at (0, 720).
    const int corner = m_Position >= 0 && m_Position < 4 ? m_Position : 0;
    setPosition(engine::Vec2(m_WinSize.width * kCorner[corner][0], m_WinSize.height * kCorner[corner][1]));

    // 13.
    setDefaultWatching(hud, watching);

    // 14.
    setHudPopularPoint();
    setHudObserverUserCount();
}

// Map guide buttons, shown in the first matches on a map (counted in the saved options).
void CUIHud::setDefaultGuides(CCZqPopupX* hud, int kind, bool scripted) {
    cOption* options = cGlobal::sharedClass()->getOption();
    if (!options) return;
    // Client slot 0 is the one whose matches are counted; other slots and scripted matches leave
    // the saved counts alone and lose the boss or conquer button.
    const bool own = m_ClientPNum == 0;
    if (!own || scripted) {
        if (kind == 5) showControl(hud, "<btn>boss", false);
        if (kind == 6) showControl(hud, "<btn>conquer", false);
    } else if (kind == 1 || kind == 4) {
        // The count is tested before it is raised, so a limit of 3 lets through the counts 0, 1, 2
        // and 3, which makes four matches from a count of 0.
        if (options->GetMapGuideCount(kind) <= 3) {
            options->AddMapGuideCount(kind);
            options->SaveData();
            if (auto* guide = control<CCZqMenuItemSprite>(hud, "<btn>blackhole")) {
                guide->setVisible(true);
                if (kind == 4) guide->setSceneOfFile(kHudFile, "btn_ThemePark", nullptr, nullptr);
            }
        }
    } else if (kind == 5 || kind == 6) {
        const int limit = kind == 5 ? 3 : 12;
        // Here the button is left as the layout has it and gets hidden once the count is past the
        // limit, the reverse of kinds 1 and 4. From 0, that gives four matches on kind 5 and
        // thirteen on kind 6.
        if (options->GetMapGuideCount(kind) <= limit) {
            options->AddMapGuideCount(kind);
            options->SaveData();
        } else {
            showControl(hud, kind == 5 ? "<btn>boss" : "<btn>conquer", false);
        }
    }
}

// The button row of the seats this device can play.
void CUIHud::setDefaultButtonRow(bool watching) {
    // The popup is fetched by tag, so it must already be a child of this layer.
    CCZqPopupX* hud = getHudPopup();
    if (engine::Node* rowLayer = hud ? hud->getControl("<layer>hud_btn") : nullptr) {
        ZqString rowName = getHudBtnMSceneName();
        if (watching) rowName += "_watch";
        if (CCZqPopupX* row = CCZqPopupX::simplePopup(kHudFile, rowName.c_str(), false)) {
            row->setCommandTarget(this, &CUIHud::onCommand);
            // Replaces an earlier row, so that GetHudButton finds the one just built.
            rowLayer->removeChildByTag(TAG_HUD_BUTTON, true);
            rowLayer->addChild(row, 0, TAG_HUD_BUTTON);
            if (auto* attack = control<CCZqFont>(row, "<_text>attack")) {
                std::string t;
                if (hudlink::formatText(t, "s4018", 0)) attack->setText(t.c_str());
            }
        }
    }
    // Runs even when no row could be built.
    setMuteChatInterface();
    ShowNewSpr(false);
}

// Card level, face, start banner, class and level marks.
void CUIHud::setDefaultCard(CCZqPopupX* hud, const _ITEM_INFO* card, cPlayer* player) {
    cGlobal* global = cGlobal::sharedClass();
    const stCHARINFO* charInfo = player->getCardOwnedItemInfo();
    // Level 1 stands when the inventory or the card manager isn't there yet, so the level mark
    // below still gets a valid scene number.
    int level = 1;
    if (global->getInventory() && global->getRondelItemManager())
        level = global->getRondelItemManager()->GetCharacterCardLevel(card->characterType, charInfo->gradeType, charInfo->EnchantExp);
    // Seats 1 and 2 are on the left side of the screen; they take the left-hand versions of the
    // pictures.
    const bool left = m_Position == 1 || m_Position == 2;

    // 8. Face and the start banner.
    if (auto* face = control<CCZqLayer>(hud, "<_layer>face")) {
        face->removeChildByTag(tag_CUIHud_Layer_FaceSpr, true);
        if (engine::Node* spr = hudlink::faceSpr(m_ClientPNum, face, left ? "hud_L" : "hud_R")) {
            spr->setTag(tag_CUIHud_Layer_FaceSpr);
            // The picture is added only if it has no parent yet, because faceSpr is handed the
            // layer too, and a node can't be added to a second parent.
            if (!spr->getParent()) face->addChild(spr, 0, tag_CUIHud_Layer_FaceSpr);
        }
    }
    // These two pieces belong to the start banner: the background lies at order 0 under the slot
    // at order 1, and FirstHudStartLogic removes both by their tags.
    if (engine::Node* face2 = hud->getControl("<layer>face2")) {
        const char* side = left ? "_l" : "_r";
        face2->removeChildByTag(tag_CUIHud_Layer_FaceSlot_BG, true);
        face2->removeChildByTag(tag_CUIHud_Layer_FaceSlot_UI, true);
        if (CCZqSprite* bg = CCZqSprite::spriteSceneWithFile("spr/streakInfo.zqspr",
                                                             (std::string("slot_hud_bg") + side).c_str()))
            face2->addChild(bg, 0, tag_CUIHud_Layer_FaceSlot_BG);
        if (auto* ui = CCZqUILayer::simpleUI("spr/streakInfo.zqspr", (std::string("slot_hud") + side).c_str())) {
            face2->addChild(ui, 1, tag_CUIHud_Layer_FaceSlot_UI);
            addCardPicture(ui, card);
            if (auto* colour = dynamic_cast<CCZqSprite*>(ui->getControl("<scene>Color"))) {
                ZqString scene;
                // Scene numbers start at 1: colour 0 on the left side gives "SlotColor_1_l". The
                // class and level scenes below add 1 to the grade in the same way.
                scene.Format("SlotColor_%d%s", m_Color + 1, side);
                colour->setSceneWithName(scene.c_str(), true);
            }
        }
    }

    // 9. Card class and level marks.
    ZqString scene;
    if (auto* s = control<CCZqSprite>(hud, "<_scene>card_class")) {
        scene.Format("class_%d", charInfo->gradeType + 1);
        s->setSceneWithName(scene.c_str(), true);
    }
    if (auto* s = control<CCZqSprite>(hud, "<_scene>card_levelbg")) {
        scene.Format("LevelBG_%d", charInfo->gradeType + 1);
        s->setSceneWithName(scene.c_str(), true);
    }
    if (auto* s = control<CCZqSprite>(hud, "<_scene>card_levelnum")) {
        scene.Format("Levelnum_%d", level);
        s->setSceneWithName(scene.c_str(), true);
    }
}

// The watching layers: an observer's stop button and counter, or a player's observer counter.
void CUIHud::setDefaultWatching(CCZqPopupX* hud, bool watching) {
    if (watching) {
        if (engine::Node* layer = hud->getControl("<layer>watching_ob")) {
            layer->removeChildByTag(TAG_HUD_WATCHING_INFO_UI, true);
            if (auto* ui = CCZqAnimationUILayer::simpleUI(kHudFile, "watching_observe_hud", true)) {
                ui->setCommandTarget(this, &CUIHud::onCommand);
                layer->addChild(ui, 0, TAG_HUD_WATCHING_INFO_UI);
            }
        }
        showLooping(hud, "<btn>stop_watch");
        // Only an unset state becomes the watching one, so a team state chosen earlier is kept.
        if (m_HudTeamState == HUD_TEAM_STATE_NONE) setHudTeamState(HUD_TEAM_STATE_WATCHING);
    } else {
        showControl(hud, "<btn>stop_watch", false);
        if (engine::Node* layer = hud->getControl("<layer>watching")) {
            layer->removeChildByTag(TAG_HUD_WATCHING_INFO_UI, true);
            if (auto* ui = CCZqAnimationUILayer::simpleUI(kHudFile, "watching_player_hud", false)) {
                // The player's counter starts with its animation paused, unlike the observer's
                // above, which is not paused here.
                ui->pauseAnimation();
                ui->setCommandTarget(this, &CUIHud::onCommand);
                layer->addChild(ui, 0, TAG_HUD_WATCHING_INFO_UI);
            }
        }
        setEnableObserverListButton(!hudlink::controlled(m_ClientPNum));
    }
}

void CUIHud::setHud(cPlayer* player, int64_t totalAsset, int rank, bool bankrupt) {
    CCZqPopupX* hud = getHudPopup();
    if (!player || !hud || !hudlink::room()) return;
    const USERINFO* user = player->GetUserInfo();

    // Shown and target values are set together, so the amounts appear at once instead of counting
    // up. Later changes are meant to go through the setters.
    m_ShownAsset = m_TargetAsset = hudlink::playMoney(player);
    m_ShownBankMoney = m_TargetBankMoney = user->tUserMoney;
    m_ShownTotalAsset = m_TargetTotalAsset = totalAsset;
    m_Rank = rank;

    if (auto* name = control<CCZqFont>(hud, "<_text>playerName")) name->setText(user->NickName);
    if (auto* emblem = control<CCZqLayer>(hud, "<_layer>emblem"))
        cUtil::addEmblem(emblem, user->lastWeek_AllRank, user->lastWeek_TotalUser, true, true,
                         static_cast<EDECK_LOW_TYPE>(hudlink::dualControlState(player)));

    // For a bankrupt player just the texts say 0; the fields keep the amounts passed in. update
    // leaves the texts alone until a setter gives a target that differs from the shown value.
    writeMoneyText("<_text>asset", bankrupt ? 0 : m_ShownAsset, 18, false);
    writeMoneyText("<_text>totalAsset", bankrupt ? 0 : m_ShownTotalAsset, 14, true);

    showControl(hud, "<_scene>bankruptcy", bankrupt);
    // The exit button is offered for slot 0 alone, and neither under dual control nor while
    // watching.
    if (m_ClientPNum == 0 && bankrupt && !hudlink::dualControl() && !hudlink::watching()) setExitBtnVisible(true);
    if (bankrupt) setBadNetworkFlag(false);

    // The bank counter is kept empty on purpose; the board still sends its value.
    if (auto* bank = control<CCZqFont>(hud, "<_text>bankMoney")) bank->setText("");
    // Redraws the medal right away; with both values equal, update has nothing left to do for it.
    if (m_Rank != m_ShownRank) {
        m_ShownRank = m_Rank;
        updateRank();
    }

    if (hudlink::mapKind() == 5) {
        setAdventureLevel(hudlink::adventureLevel(m_ClientPNum));
        setAttackValue(bankrupt ? 0 : hudlink::attackValue(m_ClientPNum));
    }
    if (player->GetCardBuffInfo()->EventBuffUID <= 0) showControl(hud, "<_scene>buff", false);

    int mate = -1;
    const bool shared = checkSharedTeamSkill(m_ClientPNum, mate);
    if (auto* icon = control<CCZqMenuItemSprite>(hud, "<_btn>team_icon")) {
        // With a shared team skill, the team icon takes the place of the plain team marks. Team 1
        // at seat 0 gets the scene "team_red_skill_1".
        if (shared) {
            showControl(hud, "<_scene>team_red", false);
            showControl(hud, "<_scene>team_blue", false);
            ZqString scene;
            scene.Format(player->GetTeamNum() == 1 ? "team_red_skill_%d" : "team_blue_skill_%d", m_Position + 1);
            icon->setSceneOfFile(kHudFile, scene.c_str(), nullptr, nullptr);
            icon->setVisible(true);
        } else {
            icon->setVisible(false);
        }
    }
    setIsVisibleHudTeamSkill(hud, shared);
    setHudPopularPoint();
    setHudObserverUserCount();
}

void CUIHud::writeMoneyText(const char* name, int64_t value, int fontSize, bool colourByTable) {
    auto* font = control<CCZqFont>(getHudPopup(), name);
    if (!font) return;
    font->setFontSize(static_cast<float>(fontSize));
    if (colourByTable) {
        // A colour outside the table falls back to entry 0, which keeps the index in range.
        const int index = m_Color >= 0 && m_Color < 6 ? m_Color : 0;
        font->setTextColor(kTotalAssetColours[index]);
    } else {
        font->setTextColor(engine::Color4B(250, 237, 195, 255));
        font->setOutline(engine::Color4B(226, 220, 168, 200), 0.03f, 4);
    }
    // Text is aligned to the side of the screen the seat is on, so a longer amount grows towards
    // the middle.
    const bool left = m_Position == 1 || m_Position == 2;
    font->setLayoutContent(font->getContentSize(),
                           left ? CCZqFont::kTextAlignment_Left : CCZqFont::kTextAlignment_Right,
                           CCZqFont::kVertAlignment_Center, 1.0f);
    font->setText(cUtil::NumToKorAccountMoney(value, 4, false).c_str());
}

// ---- counters ----

namespace {
// One step of a fresh counter move: a sixteenth of the distance (arithmetic shift), at least 1.
int64_t counterStep(int64_t shown, int64_t target) {
    // From 1000 to 2600 the step is 100, so the move takes 16 frames. The shift rounds down, so
    // upward moves can be slightly quicker: 0 to 40 gives -40 >> 4 = -3, a step of 3, while 40 to
    // 0 gives 2.
    int64_t step = (shown - target) >> 4;
    if (step < 0) step = -step;
    // A short way down such as 8 to 5 shifts to 0, and with a step of 0 calAniMoney would never
    // reach the target.
    if (step == 0 && shown != target) step = 1;
    return step;
}
}  // namespace

void CUIHud::setAsset(int64_t value) {
    // Setting the same target again keeps the running move and its step. A new target starts from
    // the value now on screen, so a change in the middle of a move doesn't jump.
    if (value == m_TargetAsset) return;
    m_TargetAsset = value;
    m_AssetStep = counterStep(m_ShownAsset, value);
}

void CUIHud::setTotalAsset(int64_t value) {
    if (value == m_TargetTotalAsset) return;
    // setRanking reads this target and not the shown value, so ranks don't have to wait for the
    // counter to finish.
    m_TargetTotalAsset = value;
    m_TotalAssetStep = counterStep(m_ShownTotalAsset, value);
}

void CUIHud::setBankMoney(int64_t value) {
    if (value == m_TargetBankMoney) return;
    m_TargetBankMoney = value;
    m_BankMoneyStep = counterStep(m_ShownBankMoney, value);
}

int64_t CUIHud::calAniMoney(int64_t* target, int64_t* shown, int64_t step) {
    if (!target || !shown) return 0;
    // The last step is cut to the distance left, so the counter lands exactly on the target: 95
    // towards 100 with a step of 10 gives 100, not 105. Both directions work alike.
    if (*shown < *target) *shown = *target - *shown > step ? *shown + step : *target;
    else if (*shown > *target) *shown = *shown - *target > step ? *shown - step : *target;
    return *shown;
}

void CUIHud::update(float dt) {
    // The last subtraction can leave the time slightly below 0, so readers should test for values
    // up to 0, not for 0 itself.
    if (m_TurnTimeLeft > 0) m_TurnTimeLeft -= dt;
    if (m_ShownAsset != m_TargetAsset) {
        calAniMoney(&m_TargetAsset, &m_ShownAsset, m_AssetStep);
        writeMoneyText("<_text>asset", m_ShownAsset, 18, false);
    }
    // setRanking merely stores the rank; the medal follows here on the next frame.
    if (m_Rank != m_ShownRank) {
        m_ShownRank = m_Rank;
        updateRank();
    }
    if (m_ShownTotalAsset != m_TargetTotalAsset) {
        calAniMoney(&m_TargetTotalAsset, &m_ShownTotalAsset, m_TotalAssetStep);
        writeMoneyText("<_text>totalAsset", m_ShownTotalAsset, 14, true);
    }
    if (m_TargetBankMoney != m_ShownBankMoney)
        if (auto* bank = control<CCZqFont>(getHudPopup(), "<_text>bankMoney")) bank->setText("");
    serveLuckyItemQueue();
    // Called again on each frame for as long as points are waiting.
    if (!m_RecvPopularPoints.empty()) playHudPopularPointRecvEffect();
}

// ---- rank ----

void CUIHud::setRanking() {
    CCZqPopupX* hud = getHudPopup();
    if (!hudlink::matchScene() || !hud || !m_RankingOn) return;
    cPlayer* me = hudlink::player(m_ClientPNum);
    // A bankrupt player takes the last place, which is the number of players at the start: 4 in a
    // match begun by four. Without a room the old rank stays.
    if (me && me->IsBankrupt()) {
        const ROOMINFO* r = hudlink::room();
        m_Rank = r ? r->startUserNum : m_Rank;
    } else {
        const int myOrder = hudlink::turnOrderOf(m_ClientPNum);
        int rank = 1;
        for (int slot = 0; slot < cInGameHelper::kSlots; ++slot) {
            if (slot == m_ClientPNum || !hudlink::present(slot, true)) continue;
            CUIHud* other = hudlink::hudOf(slot);
            if (!other) continue;
            const int64_t theirs = other->m_TargetTotalAsset;
            // Equal totals are decided by turn order, the earlier one ranking higher. With 500 at
            // order 2 against 500 at order 1, 700 and 300, two seats are ahead and the rank is 3.
            if (theirs > m_TargetTotalAsset || (theirs == m_TargetTotalAsset && hudlink::turnOrderOf(slot) < myOrder))
                ++rank;
        }
        m_Rank = rank;
    }
    if (m_Rank == 1) showLooping(hud, "<_scene>1stLight");
    else showControl(hud, "<_scene>1stLight", false);
    // The slide-in hangs on the first ranking that gets past the checks above. The flag is set
    // before the call, so it can't start twice.
    if (!m_StartLogicDone) {
        m_StartLogicDone = 1;
        FirstHudStartLogic();
    }
}

int CUIHud::getTurnOrderNum() {
    const int mine = hudlink::turnOrderOf(m_ClientPNum);
    // Counts the present seats that play earlier, which closes the gaps left by absent ones: with
    // orders 0, 2 and 3 present, the seat with order 3 gets 3.
    int order = 1;
    for (int slot = 0; slot < cInGameHelper::kSlots; ++slot)
        if (slot != m_ClientPNum && hudlink::present(slot, false) && hudlink::turnOrderOf(slot) < mine) ++order;
    return order;
}

engine::Node* CUIHud::getRankSpr() {
    auto* medal = CCZqUILayer::simpleUI(kHudFile, "hud_circle");
    if (!medal) return nullptr;
    medal->setTag(tag_CUIHud_Layer_RankLayer);
    ZqString name;
    for (int i = 1; i <= 6; ++i) {
        name.Format("<scene>circle%d", i);
        // Of the six circles just the player's colour stays visible: colour 3 shows circle4.
        if (engine::Node* c = medal->getControl(name.c_str())) c->setVisible(i == m_Color + 1);
    }
    return medal;
}

void CUIHud::updateRank() {
    CCZqPopupX* hud = getHudPopup();
    engine::Node* circle = hud ? hud->getControl("<_layer>circle") : nullptr;
    auto* medal = circle ? dynamic_cast<CCZqUILayer*>(circle->getChildByTag(tag_CUIHud_Layer_RankLayer)) : nullptr;
    if (!medal) return;
    // A rank not yet known, held as 0, is shown as 1. A rank above 4 matches no number, so all
    // four are hidden.
    const int shown = m_ShownRank > 1 ? m_ShownRank : 1;
    ZqString name;
    for (int i = 1; i <= 4; ++i) {
        name.Format("<scene>num%d", i);
        if (engine::Node* n = medal->getControl(name.c_str())) n->setVisible(i == shown);
    }
}

// ---- first start ----

void CUIHud::FirstHudStartLogic() {
    CCZqPopupX* hud = getHudPopup();
    if (!hud) return;
    if (engine::Node* back = hud->getControl("<btn>back")) {
        back->setVisible(true);
        // Made visible but fully transparent, so that the fade-in starts from nothing instead of
        // flashing the control for a frame.
        back->setOpacity(0);
        back->runAction(engine::Spawn::create(engine::MoveTo::create(0.2f, m_BackHomePos),
                                              engine::FadeIn::create(0.2f), nullptr));
        // The move home runs once (two moves of one node would add up); the wait covers it.
        back->runAction(engine::Sequence::create(engine::DelayTime::create(0.2f + 0.6f),
                                                 engine::CallFuncN::create(this, &CUIHud::FirstMoveEndCallBack),
                                                 nullptr));
    }
    // The banner pieces from setDefaultCard are dropped here, leaving the normal face.
    if (engine::Node* face2 = hud->getControl("<layer>face2")) {
        face2->setVisible(false);
        face2->removeChildByTag(tag_CUIHud_Layer_FaceSlot_BG, true);
        face2->removeChildByTag(tag_CUIHud_Layer_FaceSlot_UI, true);
    }
    // A re-entered match restored from the whole-match state skips the start effect.
    if (!hudlink::snapshotRestored()) {
        ZqString scene;
        scene.Format("hud_start_eft_%d", m_Position + 1);
        if (CCZqSprite* effect = CCZqSprite::spriteSceneWithFile(kHudFile, scene.c_str())) {
            effect->setPosition(hud->getPosition());
            effect->playAnimation();
            // The effect removes itself after one run, since nothing else keeps track of it.
            effect->runAction(hudlink::removeAfter(effect->aniGetLength()));
            addChild(effect, 4);
        }
        // The seat marks give way to the start effect. A restored match doesn't come here and
        // keeps the mark chosen in doHud.
        if (m_Position == 0 || m_Position == 2) {
            showControl(hud, "<_scene>player_me", false);
            showControl(hud, "<_scene>player_dual_a", false);
            showControl(hud, "<_scene>player_dual_b", false);
        }
    }
}

void CUIHud::FirstMoveEndCallBack(engine::Node*) {
    // Must be set before the call below, because setHudScale returns while it is 0. Scale changes
    // asked for during the slide were dropped for that reason, so the current turn is read afresh
    // here.
    m_FirstMoveDone = 1;
    setHudScale(cInGameHelper::sharedClass()->getNowTurnPNum() == m_ClientPNum ? HUD_TURN_MINE : HUD_TURN_OTHER);
}

// ---- turn display ----

void CUIHud::setTurn(int64_t seconds) {
    // The argument is also a signal: -1 ends this seat's turn, -2 pauses it, and 0 or more starts
    // it. A value of 0 starts the turn without a time bar.
    CCZqPopupX* hud = getHudPopup();
    if (!hud) return;
    auto* timeBar = control<CCZqSprite>(hud, "<_scene>timeBar");
    if (timeBar) timeBar->setOpacity(0);
    const bool teamRoom = hudlink::teamFlag() == 1;
    const bool dualSeat = hudlink::dualControl() && (m_Position == 0 || m_Position == 2);
    const bool shared = teamRoom && checkSharedTeamSkill(m_ClientPNum);
    if (seconds == -1) {
        showControl(hud, "<_scene>hudTurnColor", false);
        showControl(hud, "<_scene>black_hud", true);
        if (teamRoom) setIsVisibleHudTeamSprite(hud, shared ? "<_scene>black_teamskill" : "<_scene>black_team", true);
        // Has to go here, as setTurn adds a new turn effect only when none with this tag is
        // present.
        if (dualSeat) removeChildByTag(TAG_HUD_TURN_EFFECT, true);
        setHudScale(HUD_TURN_OTHER);
        return;
    }
    if (seconds == -2) {
        if (timeBar) timeBar->pauseAnimation();
        setHudScale(HUD_TURN_PAUSE);
        return;
    }
    m_TurnTimeLeft = m_TurnTime = static_cast<float>(seconds);
    if (engine::Node* colour = hud->getControl("<_scene>hudTurnColor"))
        if (!colour->isVisible()) colour->setVisible(true);
    showControl(hud, "<_scene>black_hud", false);
    setIsVisibleHudTeamSprite(hud, "<_scene>black_teamskill", false);
    setIsVisibleHudTeamSprite(hud, "<_scene>black_team", false);
    // The test for more than 0 also guards the division. A turn of 20 seconds gives a speed of
    // 0.05, which stretches the bar's animation twentyfold; stopping it first restarts it for the
    // new turn.
    if (seconds > 0 && timeBar) {
        timeBar->setOpacity(255);
        timeBar->aniSetSpeed(1.0f / static_cast<float>(seconds));
        timeBar->stopAnimation();
        timeBar->playAnimation();
    }
    // Starting a turn recolours every present seat's circle, not just this one: this seat goes to
    // full brightness and the others to 150.
    for (int slot = 0; slot < cInGameHelper::kSlots; ++slot) {
        CUIHud* other = hudlink::present(slot, false) ? hudlink::hudOf(slot) : nullptr;
        CCZqPopupX* otherHud = other ? other->getHudPopup() : nullptr;
        if (engine::Node* circle = otherHud ? otherHud->getControl("<_scene>circle") : nullptr) {
            const uint8_t v = other == this ? 255 : 150;
            // An unfinished tint is stopped first; otherwise two tints would work on the same
            // circle at once.
            circle->stopActionByTag(kCircleTintActionTag);
            engine::Action* tint = engine::TintTo::create(0.5f, v, v, v);
            tint->setTag(kCircleTintActionTag);
            circle->runAction(tint);
        }
    }
    if (dualSeat && !getChildByTag(TAG_HUD_TURN_EFFECT)) {
        ZqString scene;
        scene.Format("hud_change_eft_%d", m_Position + 1);
        if (CCZqSprite* effect = CCZqSprite::spriteSceneWithFile(kHudFile, scene.c_str())) {
            effect->setPosition(hud->getPosition());
            const stHudScaleInfo* info = gDataFileMan ? gDataFileMan->getHudScaleInfo(hudlink::mapKind()) : nullptr;
            // The looping effect takes the scale the control has in its own turn, so the two
            // match: 120 percent gives 1.2.
            if (info && hud->getControl("<btn>back")) effect->setScale(hudScalePercent(info, true) / 100.0f);
            effect->aniSetPlayLoop(true);
            effect->playAnimation();
            addChild(effect, 4, TAG_HUD_TURN_EFFECT);
        }
    }
    setHudScale(HUD_TURN_MINE);
}

float CUIHud::hudScalePercent(const stHudScaleInfo* info, bool ownTurn) {
    int32_t v = 0;
    // The percentages are 32-bit integers in the raw record, at byte 4 for the own turn and byte 8
    // for others' turns; setHudScale reads the duration at byte 12. Copying avoids reading through
    // a possibly misaligned pointer.
    std::memcpy(&v, info->raw + (ownTurn ? 4 : 8), sizeof v);
    return static_cast<float>(v);
}

void CUIHud::setHudScale(int state) {
    const stHudScaleInfo* info = gDataFileMan ? gDataFileMan->getHudScaleInfo(hudlink::mapKind()) : nullptr;
    // A pause keeps the current scale. Before the slide-in ends nothing is scaled, as the two
    // moves would pull on the same node.
    if (!info || !m_FirstMoveDone || state == HUD_TURN_PAUSE) return;
    int32_t ms = 0;
    std::memcpy(&ms, info->raw + 12, sizeof ms);
    // Percent and milliseconds become a factor and seconds: 120 and 300 give a scale of 1.2 over
    // 0.3 seconds.
    ChangeHudButtonScale(hudScalePercent(info, state == HUD_TURN_MINE) * 0.01f, static_cast<float>(ms) * 0.001f);
}

void CUIHud::ChangeHudButtonScale(float scale, float seconds) {
    CCZqPopupX* hud = getHudPopup();
    engine::Node* back = hud ? hud->getControl("<btn>back") : nullptr;
    if (!back) return;
    const engine::Rect body = hud->getUIRect();
    const float w = back->getContentSize().width;
    // The shift makes room for the growth. With a body of 300 by 100, a control 200 wide and a
    // scale of 1.2, dx is 400 * 0.2 / 2 = 40 and dy is 10. A scale of 1 gives no shift.
    const float dx = (2 * body.size.width - w) * (scale - 1) / 2;
    const float dy = (scale - 1) * body.size.height / 2;
    static const float kSign[4][2] = {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}};
    const int p = m_Position >= 0 && m_Position < 4 ? m_Position : 0;
    // Reckoned from the resting place and not from the current position, so repeated changes don't
    // drift. The signs point inwards from the seat's corner: seat 0 moves by (-40, 10) in that
    // example.
    m_BackScaledPos = m_BackHomePos + engine::Vec2(kSign[p][0] * dx, kSign[p][1] * dy);
    m_BackMoving = 1;
    // Stopping the older move also drops its end callback, so m_BackMoving stays 1 until the
    // newest move has finished.
    back->stopActionByTag(kBackScaleActionTag);
    engine::Action* move = engine::Sequence::create(
        engine::Spawn::create(engine::ScaleTo::create(seconds, scale), engine::MoveTo::create(seconds, m_BackScaledPos),
                              nullptr),
        engine::CallFuncN::create(this, &CUIHud::callbackBackMoveEnd), nullptr);
    move->setTag(kBackScaleActionTag);
    back->runAction(move);
    // The next-turn effect travels twice the shift, counted from the origin: (-40, 10) sends it to
    // (-80, 20).
    if (engine::Node* next = getChildByTag(TAG_HUD_DUAL_CONTROL_NEXT_TURN_EFFECT))
        next->runAction(engine::MoveTo::create(seconds, (m_BackScaledPos - m_BackHomePos) * 2));
}

void CUIHud::callbackBackMoveEnd(engine::Node*) { m_BackMoving = 0; }

// The card picture of the start banner: multi-scene "start" of "spr/" + the card's sprite name.
// The name comes from the item table, so only a bare file name is taken.
void CUIHud::addCardPicture(CCZqUILayer* slot, const _ITEM_INFO* card) {
    engine::Node* at = slot && card ? slot->getControl("<layer>Card") : nullptr;
    if (!at) return;
    // The length is bounded by the array, so a name that fills it without a terminating zero is
    // not read past its end.
    const std::string name(card->lobbySpr, strnlen(card->lobbySpr, sizeof card->lobbySpr));
    if (name.empty()) return;
    // A separator or ".." could lead out of "spr/". Such a name is logged and the slot stays
    // without a picture.
    if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
        name.find("..") != std::string::npos) {
        engine::logError("CUIHud: card sprite name \"%s\" is not a bare file name", name.c_str());
        return;
    }
    if (CCZqUILayer* picture = CCZqUILayer::simpleUI(("spr/" + name).c_str(), "start")) at->addChild(picture);
}

void CUIHud::showMapGuide(const char* scene, int limit, int (*shown)(const cOption*), void (*count)(cOption*)) {
    if (getClientPNum() != 0) return;
    CCZqPopupX* popup = getHudPopup();
    if (!popup) return;
    auto* guide = dynamic_cast<CCZqMenuItemSprite*>(popup->getControlX("<btn>blackhole"));
    // Hidden first, so the button stays hidden when the count is past the limit, a script layer is
    // running or the options are missing.
    if (guide) guide->setVisible(false);
    cOption* options = cGlobal::sharedClass()->getOption();
    const bool scriptLayer = g_pScriptSystem && g_pScriptSystem->IsScriptLayer();
    // The count is tested before it is raised, so a limit of 3 admits the counts 0 to 3.
    if (!options || shown(options) > limit || scriptLayer) return;
    count(options);
    if (guide) {
        guide->setSceneOfFile("spr/hud.zqspr", scene, nullptr, nullptr);
        guide->setVisible(true);
    }
}
