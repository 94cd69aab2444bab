// A cube slot: the state a cube record stands for, drawing each state, the clock, the price,
// the start effect and the slot's buttons.
#include "cCubeSlotScene.h"

#include <cstring>
#include <string>

#include "client/cNet.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayerEx.h"
#include "CubeRecords.h"
#include "CubeUi.h"
#include "cCubeInvenScene.h"
#include "cCubePopups.h"
#include "screens/Shop/cCubeScene.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cPlayer.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/ShopTableRecords.h"
#include "model/GlobalTags.h"
#include "model/Mission/BuffRecords.h"
#include "model/Mission/cBuffSystemManager.h"
#include "screens/Common/cMessageBox.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

namespace {

// Looked up by both saleBuffRuns and UpdateRemainTime. The two must use the same effect type, or
// the clock update would judge the buff layer by another buff than the one that made it appear.
constexpr int kSaleBuffEffect = 19;
// Above 0, where init adds the layout, so effects and marks added with this order are drawn over
// the layout and the cube face.
constexpr int kFaceZ = 5;
constexpr int kSocialShop = 4;
constexpr int kDiaShop = 2;

using cube::popups;
using cube::inventory;
using cube::is;

// The time row is found through the cube's rewardTableIndex. A null cube or a missing inventory or
// item manager gives null, so a caller has to test the row before reading openTime or BonusFlag.
const CUBE_TIME_INFO* timeRow(cCubeItem* cube) {
    cInventory* inv = inventory();
    RondelItemManager* items = inv ? inv->getRondelItemManager() : nullptr;
    return cube && items ? items->GetCubeTimeInfo(cube->GetCubeItem()->rewardTableIndex) : nullptr;
}

// An account sale buff whose end lies after now.
bool saleBuffRuns() {
    // The comparison is strict: a buff whose ExpireDate equals the server time has already ended.
    const BUFF_SYSTEM_INFO* buff = cBuffSystemManager::sharedClass()->GetBuffInfoByEffectType(kSaleBuffEffect);
    return buff && buff->ExpireDate > cGlobal::sharedClass()->getServerTime();
}

// "s3625" with hours and minutes, or "s3624" with hours when the minutes are 0.
std::string assemblyTimeText(const CUBE_TIME_INFO* row) {
    // A missing row counts as 0 seconds and gives "s3624" with 0 hours. An openTime of 5400 gives
    // 1 and 30 through "s3625"; 7200 gives 2 through "s3624". Seconds are dropped, so 3659 also
    // reads as plain 1 hour.
    const int t = row ? row->openTime : 0;
    const int hours = t / 3600;
    const int minutes = (t / 60) % 60;
    return minutes != 0 ? cube::formatted("s3625", "ii", hours, minutes) : cube::formatted("s3624", "i", hours);
}

// Text and colour come from the same key, so a label switched between states can't keep the colour
// of the previous one.
void setColouredText(CCZqFont* font, const char* key) {
    if (!font) return;
    cStringTable* texts = cStringTable::sharedClass();
    font->setText(texts->getText(key).c_str());
    font->setTextColor(texts->getFontColor(key));
}

}  // namespace

// The slot comes back autoreleased, so the caller has to add it to a parent or retain it. When
// init fails it is deleted by hand, because it has not yet been handed to the autorelease pool.
cCubeSlotScene* cCubeSlotScene::node() {
    auto* slot = new cCubeSlotScene();
    if (!slot->init()) {
        delete slot;
        return nullptr;
    }
    slot->autorelease();
    return slot;
}

bool cCubeSlotScene::init() {
    if (!CCZqLayer::init()) return false;
    m_cubeUID = 0;
    m_slotState = kEmpty;
    m_slotNum = 0;
    // A layout that fails to load doesn't fail init. The slot then exists without drawing
    // anything, which is why UpdateSlot, ClearSlot and the clock methods test getLayout for null
    // first.
    if (CCZqUILayerEx* layout = CCZqUILayerEx::simpleUI(cube::kUiFile, "cube_list")) {
        layout->setCommandTarget(this, &cCubeSlotScene::OnCommand);
        addChild(layout, 0, tagCUBE_UILAYER_SLOT_cCubeSlotScene);
    }
    ClearSlot();
    return true;
}

CCZqUILayer* cCubeSlotScene::getLayout() const { return dynamic_cast<CCZqUILayer*>(getChildByTag(tagCUBE_UILAYER_SLOT_cCubeSlotScene)); }

// The slot keeps only the UID and asks the inventory each time, so it holds no pointer to a cube
// item between calls. UID 0 stands for no cube.
cCubeItem* cCubeSlotScene::cube() const {
    cInventory* inv = inventory();
    return inv && m_cubeUID != 0 ? inv->GetCubeItem(m_cubeUID) : nullptr;
}

// ---- state ----

int cCubeSlotScene::StateOf(cCubeItem* cube) {
    // The checks build on each other. No completeTime means mounted; with one, slotNum -1 means
    // empty, and otherwise the clock decides. With completeTime 1000, server time 1000 still gives
    // kAssembling and 1001 gives kComplete. kOpened is never returned from here; it has to be set
    // by a caller.
    if (!cube) return kEmpty;
    const _CUBE_INFO* r = cube->GetCubeItem();
    int e = kMounted;
    if (r->completeTime != 0) {
        if (r->slotNum == -1) e = kEmpty;
        else e = r->completeTime - cGlobal::sharedClass()->getServerTime() < 0 ? kComplete : kAssembling;
    }
    // A positive openTime outranks everything worked out above, even an empty result.
    return r->openTime > 0 ? kComplete : e;
}

void cCubeSlotScene::EquipCube(cCubeItem* cube) {
    // The UID must be stored before the state is drawn: UpdateSlot fetches the cube again through
    // m_cubeUID and refuses a non-empty state when it finds none.
    m_cubeUID = cube ? cube->GetCubeItem()->cubeUID : 0;
    VariationSlotState(cube);
}

void cCubeSlotScene::VariationSlotState(cCubeItem* cube) { UpdateSlot(StateOf(cube)); }

void cCubeSlotScene::UnEquipCube(cCubeItem* cube) {
    // Only a mounted cube can be taken off. Once assembly has started the call changes nothing.
    if (m_slotState != kMounted) return;
    // The inventory entry has to be found before m_cubeUID is cleared, because with a null cube
    // that UID is the only key left for the search.
    if (cCubeScene* scene = cCubeScene::getBuilt())
        if (cCubeInvenScene* entry = scene->GetCubeInven(cube, cube ? -1 : m_cubeUID)) {
            entry->setSlotState(cCubeInvenScene::kAvailable);
            entry->UpdateInven();
        }
    m_cubeUID = 0;
    UpdateSlot(kEmpty);
}

// ---- drawing ----

void cCubeSlotScene::UpdateSlot(int state) {
    // A state out of range, a missing layout or a non-empty state without a cube leaves both the
    // picture and m_slotState as they were. kEmpty needs no cube, so a slot can be emptied after
    // its record has gone.
    if (state < kEmpty || state > kOpened) return;
    cCubeItem* c = cube();
    CCZqUILayer* layout = getLayout();
    if (!layout) return;
    if (state != kEmpty && !c) return;
    m_slotState = state;
    // Leaving kComplete ends the wait for the open answer. Drawing kComplete again keeps the flag,
    // so a mere redraw doesn't let a second request out.
    if (state != kComplete) m_openPending = false;
    UpdateEquipGuideUI(state, c);
    UpdateOpenEnableUI(state);
    // The bonus mark is dropped on each redraw; UpdateCubeSpriteUI puts it back only for a bonus
    // cube that is assembling.
    layout->removeChildByTag(tagCUBE_UILAYER_GOOD_ALERT_CCZqSpriteACT, true);
    if (state == kMounted || state == kAssembling) setBackground("slot_mount", false);
    else if (state == kComplete) setBackground("slot_complete", true);
    else {
        // kEmpty and kOpened share the cleared look, but m_slotState still tells them apart.
        // cCubeViewPopup::Opened searches for kOpened slots and moves them on to kEmpty.
        ClearSlot();
        return;
    }
    UpdateCubeSpriteUI(state, c, true);
    // The status flips with the time text only while assembling; in the other states the last
    // argument stops a flip that is still running.
    UpdateStateFontUI(state, c, state == kAssembling);
    UpdateActionButtonUI(state, c);
    UpdateTimerUI(state);
}

void cCubeSlotScene::setBackground(const char* scene, bool loop) {
    CCZqUILayer* layout = getLayout();
    cube::playScene(layout ? layout->getControlAsCCZqSprite("<scene>slot_bg") : nullptr, scene, loop);
}

void cCubeSlotScene::UpdateEquipGuideUI(int state, cCubeItem* c) {
    CCZqUILayer* layout = getLayout();
    CCZqSprite* guide = layout->getControlAsCCZqSprite("<scene>alert2");
    if (guide) {
        if (state != kEmpty) {
            guide->setVisible(false);
        } else {
            // The empty slot's hint depends on the inventory: "alert2" when at least one cube
            // waits there, "alert3" when there is none. An opened slot counts as occupied here and
            // shows no hint.
            std::vector<cCubeItem*> waiting;
            if (cInventory* inv = inventory()) inv->GetCubeItemListInInven(waiting);
            cube::playScene(guide, waiting.empty() ? "alert3" : "alert2", true);
            guide->setVisible(true);
        }
    }
    // Shown while the cube assembles and its early opening would cost 0 dia. OnCommand uses the
    // same zero price to flash "cube_off" when the cube is tapped.
    cube::show(layout, "<scene>cubematch", state == kAssembling && c &&
                                                   cCubeScene::GetNeedOpenDia(c->GetCubeItem()->completeTime - cGlobal::sharedClass()->getServerTime(), c) == 0);
    cube::show(layout, "<scene>cube_off", false);
}

void cCubeSlotScene::UpdateOpenEnableUI(int state) {
    CCZqUILayer* layout = getLayout();
    auto* button = dynamic_cast<CCZqMenuItemSprite*>(layout->getControl("<btn>cube_open"));
    if (!button) return;
    const bool on = state == kComplete;
    button->setVisible(on);
    button->setEnabled(on);
    if (!on) return;
    // Runs on each UpdateSlot(kComplete), so drawing a complete slot again replays the sound and
    // restarts the button's animation.
    cSoundManager::sharedClass()->PlaySE("Sound/GameFx/cubeitemfinish.mp3", false);
    if (CCZqSprite* normal = button->getNormalSprite()) {
        normal->aniSetPlayLoop(true);
        normal->aniSetCurrentTime(0);
        normal->playAnimation();
    }
    if (cube::tutorialRuns() && g_pScriptSystem) g_pScriptSystem->ScriptFunctionCall("EnableCubeOpen", 0);
}

void cCubeSlotScene::UpdateCubeSpriteUI(int state, cCubeItem* c, bool) {
    CCZqUILayer* layout = getLayout();
    engine::Node* holder = layout->getControl("<layer>cubeslot");
    if (!holder) return;
    // The face is rebuilt for each state. The old one is removed by tag first, otherwise faces
    // would pile up in the holder, each with its own "<btn>cube".
    holder->removeChildByTag(tagCUBE_UILAYER_CUBE_SLOT_cCubeSlotScene, true);
    CCZqUILayerEx* face = CCZqUILayerEx::simpleUI(cube::kItemFile, "cubeslot");
    if (!face) return;
    face->setCommandTarget(this, &cCubeSlotScene::OnCommand);
    holder->addChild(face, 0, tagCUBE_UILAYER_CUBE_SLOT_cCubeSlotScene);
    const CUBE_DATA_INFO* row = c ? c->getCubeInfo() : nullptr;
    if (!row) return;
    const char* progress = state == kMounted ? row->cubuProgressStauts1 : state == kAssembling ? row->cubuProgressStauts2
                                                                                                : row->cubuProgressStauts3;
    const std::string progressScene = cube::field(progress, sizeof row->cubuProgressStauts1);
    CCZqSprite* dummy = face->getControlAsCCZqSprite("<_scene>cube_dummy");
    cube::playScene(dummy, progressScene.c_str(), state == kAssembling);
    // A bubble text of "-1" means that this cube has none; any other value is used as a string
    // table key.
    const std::string bubble = cube::field(row->cubeTextBubble, sizeof row->cubeTextBubble);
    cube::show(face, "<_scene>text_bubble", bubble != "-1");
    cube::show(face, "<_text>text_bubble", bubble != "-1");
    if (bubble != "-1") cube::setLabel(face, "<_text>text_bubble", cStringTable::sharedClass()->getText(bubble.c_str()).c_str());

    const CUBE_TIME_INFO* time = timeRow(c);
    // BonusFlag 1 changes the animations: an assembling cube gets "cube_ing_ani" and the "alert1"
    // mark, a complete one the looping "cube_open" effect. Without a time row the cube counts as
    // plain.
    const bool bonus = time && time->BonusFlag == 1;
    face->removeChildByTag(tagCUBESLOTSCENE_UILAYER_CUBEANI_CCZqSpriteACT, true);
    std::string aniScene = progressScene;
    if (state == kComplete) {
        aniScene = "cube_end_ani";
        // This effect hangs on the holder and not on the face, so replacing the face above doesn't
        // take it away. It is removed by tag before a new one may be added.
        holder->removeChildByTag(tagCUBE_UILAYER_CUBE_COMPLETE_EFFECT_CCZqSpriteACT, true);
        if (bonus)
            if (CCZqSprite* open = CCZqSprite::spriteSceneWithFile(cube::kItemFile, "cube_open")) {
                open->aniSetPlayLoop(true);
                open->playAnimation();
                holder->addChild(open, 0, tagCUBE_UILAYER_CUBE_COMPLETE_EFFECT_CCZqSpriteACT);
            }
    } else if (state == kAssembling && bonus) {
        aniScene = "cube_ing_ani";
    }
    if (CCZqSprite* ani = CCZqSprite::spriteSceneWithFile(cube::kItemFile, aniScene.c_str())) {
        ani->aniSetPlayLoop(state == kAssembling);
        // Outside assembling the animation plays once and onFaceAniEnd removes it, which uncovers
        // the dummy below. While assembling it loops until the next rebuild of the face.
        if (state != kAssembling) ani->playEndTarget(this, &cCubeSlotScene::onFaceAniEnd);
        ani->playAnimation();
        face->addChild(ani, kFaceZ, tagCUBESLOTSCENE_UILAYER_CUBEANI_CCZqSpriteACT);
    }
    cube::show(layout, "<scene>alert2", false);
    cube::show(face, "<_scene>>dismount", state == kMounted);
    if (state == kMounted)
        if (auto* tap = dynamic_cast<engine::MenuItem*>(face->getControl("<btn>cube"))) tap->setEnabled(true);
    if (state == kAssembling && bonus)
        if (CCZqSprite* mark = CCZqSprite::spriteSceneWithFile(cube::kUiFile, "alert1")) {
            mark->aniSetPlayLoop(true);
            mark->playAnimation();
            layout->addChild(mark, kFaceZ, tagCUBE_UILAYER_GOOD_ALERT_CCZqSpriteACT);
        }
}

void cCubeSlotScene::UpdateStateFontUI(int state, cCubeItem* c, bool flip) {
    CCZqUILayer* layout = getLayout();
    CCZqFont* status = layout->getControlAsCCZqFont("<text>status_msg1");
    CCZqFont* buffTime = layout->getControlAsCCZqFont("<text>bufftime");
    CCZqFont* fullTime = layout->getControlAsCCZqFont("<text>fulltime");
    if (status) {
        if (state == kMounted || state == kAssembling) {
            status->setVisible(true);
            setColouredText(status, state == kMounted ? "s3618" : "s3619");
        } else {
            status->setVisible(false);
            if (state != kComplete) status->setText("");
        }
    }
    const std::string timeText = assemblyTimeText(timeRow(c));
    // While a sale buff runs, the assembly time appears in the buff label for a mounted cube too.
    // Without a buff it appears in "fulltime", and only while assembling.
    if ((state == kMounted || state == kAssembling) && saleBuffRuns()) {
        cube::show(layout, "<layer>buff", true);
        if (buffTime) {
            buffTime->setVisible(true);
            buffTime->setText(timeText.c_str());
            if (flip && status) {
                // Starts at scale 0 so that the label doesn't cover the status text before the
                // flip turns to it.
                buffTime->setScale(0);
                cUtil::makeFlipAction(status, buffTime, 1, 8.0f, true);
            }
        }
    } else {
        cube::show(layout, "<layer>buff", false);
        if (buffTime) buffTime->setVisible(false);
        if (fullTime) {
            fullTime->setVisible(state == kAssembling);
            fullTime->setText(state == kAssembling ? timeText.c_str() : "");
            if (flip && status) {
                fullTime->setScaleY(0);
                cUtil::makeFlipAction(status, fullTime, 1, 8.0f, true);
            }
        }
    }
    // A flip started for assembling would otherwise go on turning the status text after the state
    // has changed.
    if (!flip && status) status->stopAllActions();
}

void cCubeSlotScene::UpdateActionButtonUI(int state, cCubeItem* c) {
    CCZqUILayer* layout = getLayout();
    const bool tutorial = cube::tutorialRuns();
    // A mounted slot shows exactly one of the two start buttons: "cubematch3" while the tutorial
    // runs, "cubematch1" otherwise.
    cube::showButton(layout, "<btn>cubematch1", state == kMounted && !tutorial);
    cube::showButton(layout, "<btn>cubematch3", state == kMounted && tutorial);
    cube::show(layout, "<_text>clover_num", state == kMounted);
    engine::Node* openNow = layout->getControl("<btn>cubematch2");
    if (!openNow) return;
    if (auto* item = dynamic_cast<engine::MenuItem*>(openNow)) item->setEnabled(state == kAssembling);
    // Assembling alone enables the button, but it becomes visible only if isDirectCubeOpenCheck
    // accepts this cube as well.
    openNow->setVisible(state == kAssembling && cCubeScene::isDirectCubeOpenCheck(c));
}

void cCubeSlotScene::UpdateTimerUI(int state) {
    CCZqUILayer* layout = getLayout();
    const bool on = state == kMounted || state == kAssembling;
    cube::show(layout, "<scene>time_remain", on);
    for (int i = 1; i <= 8; ++i) cube::show(layout, cube::numbered("<scene>time_num%d", i).c_str(), on);
}

// Puts the controls back to the empty look without touching m_cubeUID, m_slotState or
// m_openPending. That lets init call it before any cube exists and UpdateSlot use it for two
// different states.
void cCubeSlotScene::ClearSlot() {
    CCZqUILayer* layout = getLayout();
    if (!layout) return;
    if (auto* open = dynamic_cast<CCZqMenuItemSprite*>(layout->getControl("<btn>cube_open"))) {
        open->setVisible(false);
        if (CCZqSprite* normal = open->getNormalSprite()) normal->stopAnimation();
    }
    if (engine::Node* holder = layout->getControl("<layer>cubeslot"))
        holder->removeChildByTag(tagCUBE_UILAYER_CUBE_SLOT_cCubeSlotScene, true);
    setBackground("slot_none", false);
    if (CCZqFont* full = layout->getControlAsCCZqFont("<text>fulltime")) {
        full->stopAllActions();
        full->setVisible(false);
    }
    cube::show(layout, "<btn>cubematch1", false);
    cube::show(layout, "<btn>cubematch3", false);
    cube::setLabel(layout, "<_text>clover_num", cStringTable::sharedClass()->getText("s3616").c_str());
    cube::show(layout, "<_text>clover_num", false);
    cube::showButton(layout, "<btn>cubematch2", false);
    cube::setLabel(layout, "<_text>dia_num", "?");
    if (CCZqFont* status = layout->getControlAsCCZqFont("<text>status_msg1")) {
        // The flip works on the scale of this label, so one that is stopped halfway could leave it
        // squeezed. The scale is therefore reset along with stopping the actions.
        status->setScale(1.0f);
        status->stopAllActions();
        status->setVisible(true);
        setColouredText(status, "s3620");
    }
    cube::show(layout, "<scene>time_remain", false);
    for (int i = 1; i <= 8; ++i) {
        CCZqSprite* cell = layout->getControlAsCCZqSprite(cube::numbered("<scene>time_num%d", i).c_str());
        // Cells 1 to 6 hold digits and get the idle scene 11, which the running clock never picks
        // because its digits end at 9. Cells 7 and 8 use scene 10 here and in UpdateRemainTime.
        cube::playScene(cell, i <= 6 ? "time_normal_11" : "time_normal_10", false);
        if (cell) cell->setVisible(false);
    }
    if (engine::Node* buff = layout->getControl("<layer>buff")) {
        buff->setVisible(false);
        // The children are emptied before "buff_sale" is added, so repeated clearing leaves one
        // mark and not a growing stack.
        buff->removeAllChildren();
        if (CCZqSprite* mark = CCZqSprite::spriteSceneWithFile(cube::kUiFile, "buff_sale")) buff->addChild(mark);
    }
    cube::show(layout, "<text>bufftime", false);
}

void cCubeSlotScene::UpdateRemainTime(int64_t r, bool hurry) {
    CCZqUILayer* layout = getLayout();
    if (!layout) return;
    // A clock that has run out stays at 00:00:00; a negative remainder would otherwise produce
    // negative digits and scene names that don't exist.
    if (r < 0) r = 0;
    const int64_t hours = r / 3600;
    const int64_t minutes = (r / 60) % 60;
    const int64_t seconds = r % 60;
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds, which gives the digits 0,1,0,2,0,5. The
    // hours have two cells, so only their last two places are shown.
    const int digits[6] = {static_cast<int>((hours % 100) / 10), static_cast<int>(hours % 10), static_cast<int>(minutes / 10),
                           static_cast<int>(minutes % 10),      static_cast<int>(seconds / 10), static_cast<int>(seconds % 10)};
    const char* style = hurry ? "time_hurry_%02d" : "time_normal_%02d";
    for (int i = 1; i <= 8; ++i) {
        CCZqSprite* cell = layout->getControlAsCCZqSprite(cube::numbered("<scene>time_num%d", i).c_str());
        // The digit becomes a two-place scene number: 7 plays "time_normal_07", or "time_hurry_07"
        // when hurry is set.
        cube::playScene(cell, cube::numbered(style, i <= 6 ? digits[i - 1] : 10).c_str(), false);
    }
    // Lets the buff layer disappear with a clock update once the buff record is gone, without
    // waiting for the next UpdateSlot.
    if (!cBuffSystemManager::sharedClass()->GetBuffInfoByEffectType(kSaleBuffEffect)) {
        cube::show(layout, "<layer>buff", false);
        cube::show(layout, "<text>bufftime", false);
    }
}

void cCubeSlotScene::UpdateOpenDia(int64_t r, cCubeItem* c) {
    CCZqUILayer* layout = getLayout();
    const int64_t price = cCubeScene::GetNeedOpenDia(r, c);
    if (CCZqFont* dia = layout ? layout->getControlAsCCZqFont("<_text>dia_num") : nullptr) {
        dia->setText(cube::formatted("s3617", "I", price).c_str());
        // The label's tag carries the price as a number. Tags are int, so a larger price is
        // capped: 3000000000 is stored as 2147483647, while the text still shows the full amount.
        dia->setTag(static_cast<int>(price > INT32_MAX ? INT32_MAX : price));
    }
    auto* open = dynamic_cast<cCubeOpenPopup*>(popups()->getInstantPopupByTag(tagPOPMGR_instant_cCubeOpenPopup));
    // The slots share one popup tag, so the UID decides whether the open confirmation belongs to
    // this cube. Without that test another slot's clock would write its own price into it.
    if (open && c && open->getcubeUID() == c->GetCubeItem()->cubeUID) open->UpdatePriceDiaPowder(price);
}

void cCubeSlotScene::UpdateProgressFont(int64_t t) {
    CCZqUILayer* layout = getLayout();
    CCZqFont* status = layout ? layout->getControlAsCCZqFont("<text>status_msg1") : nullptr;
    if (!status) return;
    std::string text = cStringTable::sharedClass()->getText("s3619").c_str();
    // Adds 0 to 3 dots, one more each second: time 10 gives 2 dots. The added 4 keeps a negative
    // time in range, so -1 gives 3; cast directly to size_t it would ask for an enormous string.
    text.append(static_cast<size_t>(((t % 4) + 4) % 4), '.');
    status->setText(text.c_str());
}

void cCubeSlotScene::PlayCloverPowderAni(cCubeItem* c, bool powder) {
    // The effects are children of the slot itself, so a redraw of the layout doesn't cut them off.
    // The tag removes a previous one before the next start.
    removeChildByTag(tagCUBE_UILAYER_NEED_CLOVER_EFFECT_CCZqSprite, true);
    if (CCZqSprite* clover = CCZqSprite::spriteMultiSceneWithFile("spr/lobby_clover.zqspr", "GameUse_1")) {
        clover->setPosition(engine::Vec2(100, 100));
        clover->setScale(0.7f);
        clover->playAnimation();
        addChild(clover, kFaceZ, tagCUBE_UILAYER_NEED_CLOVER_EFFECT_CCZqSprite);
    }
    const CUBE_DATA_INFO* row = c ? c->getCubeInfo() : nullptr;
    if (powder && row) {
        removeChildByTag(tagCUBE_UILAYER_NEED_POWDER_EFFECT_CCZqSprite, true);
        // The amount of powder picks the scene, so a cube that uses 3 plays "Powder_3".
        const std::string scene = cube::numbered("Powder_%d", row->useMysticPowder);
        if (CCZqSprite* dust = CCZqSprite::spriteMultiSceneWithFile("spr/lobby_clover.zqspr", scene.c_str())) {
            dust->setPosition(engine::Vec2(10, 100));
            dust->setScale(0.7f);
            dust->playAnimation();
            addChild(dust, kFaceZ, tagCUBE_UILAYER_NEED_POWDER_EFFECT_CCZqSprite);
        }
    }
    const CUBE_TIME_INFO* time = timeRow(c);
    cSoundManager::sharedClass()->PlaySE(time && time->BonusFlag == 1 ? "Sound/GameFx/cubeitemeffect.mp3"
                                                                       : "Sound/GameFx/cubeitemstart.mp3",
                                         false);
}

// ---- buttons ----

void cCubeSlotScene::requestOpen() {
    // One request per complete cube until its answer redraws the slot or the wait ends.
    if (m_openPending) return;
    m_openPending = true;
    cNet::sharedClass()->SendCS_ASK_CUBE_ASSEMBLY_END(m_cubeUID, false);
    // The timeout frees the slot if no answer arrives; without it the cube could not be opened
    // again while it stays complete.
    scheduleOnce(&cCubeSlotScene::openRequestTimedOut, cSceneManager::kIndicatorTimeout);
}

void cCubeSlotScene::openRequestTimedOut(float) { m_openPending = false; }

// The timer is cancelled together with the flag. Left running, it could end the wait of a later
// request too early.
void cCubeSlotScene::ForgetOpenRequest() {
    unschedule(&cCubeSlotScene::openRequestTimedOut);
    m_openPending = false;
}

void cCubeSlotScene::onFaceAniEnd(engine::Node* ani) {
    // Removed after the sprite's own update has returned.
    if (ani) ani->runAction(engine::RemoveSelf::create());
}

void cCubeSlotScene::openPowderUsePopup() {
    cCubeItem* c = cube();
    const CUBE_DATA_INFO* row = c ? c->getCubeInfo() : nullptr;
    cCubePowderUsePopup* popup = cCubePowderUsePopup::node();
    if (!popup) return;
    // The popup is given the UID and slot number instead of the cube item. A cube without a data
    // row asks for 0 powder.
    popup->InitPowderUsePopup(m_cubeUID, m_slotNum, row ? row->useMysticPowder : 0);
    popups()->instantPopupCurSceneAddChild(popup, tagPOPMGR_instant_cCubePowderUsePopup, true);
}

// Buttons of the layout and of the cube face both arrive here, since each is given this method as
// its command target.
void cCubeSlotScene::OnCommand(engine::Node* node, void* command) {
    const char* name = static_cast<const char*>(command);
    if (!name) return;
    cube::clickSound();
    // During the tutorial the script receives the tap and nothing below runs, so it alone decides
    // what the button does.
    if (cube::tutorialRuns()) return cube::toScript(node, name);
    cCubeItem* c = cube();
    // Tested ahead of all buttons: a cube that only has default data can be neither taken off,
    // started nor opened, and the player gets a message instead.
    if (c && cUtil::IsDefaultCubeInfo(c->getCubeInfo())) {
        cMessageBox::ShowMessageBox(0, "s12342", "s12345");
        return;
    }
    CCZqUILayer* layout = getLayout();
    engine::Node* holder = layout ? layout->getControl("<layer>cubeslot") : nullptr;
    cGlobal* g = cGlobal::sharedClass();
    // The same tap means something else in each state: it takes a mounted cube off, flashes
    // "cube_off" on an assembling one that costs 0 dia, and asks to open a complete one.
    if (is(name, "<btn>cube")) {
        if (m_slotState == kMounted) {
            UnEquipCube(c);
        } else if (m_slotState == kAssembling && c) {
            if (cCubeScene::GetNeedOpenDia(c->GetCubeItem()->completeTime - g->getServerTime(), c) == 0)
                if (engine::Node* off = layout->getControl("<scene>cube_off")) {
                    off->setVisible(true);
                    cube::fade(off, 255, 0, 0.5f, 1.0f);
                }
        } else if (m_slotState == kComplete && c) {
            requestOpen();
        }
        if (holder) holder->removeChildByTag(tagCUBE_UILAYER_CUBE_COMPLETE_EFFECT_CCZqSpriteACT, true);
    } else if (is(name, "<btn>cubematch1")) {
        // A failed check leads to the shop. "cubematch3" below opens the same powder popup without
        // this check.
        if (!g->CheckSPoint(-1, true)) cSceneManager::sharedClass()->BuildGotoShop(kSocialShop, false);
        else openPowderUsePopup();
    } else if (is(name, "<btn>cubematch3")) {
        openPowderUsePopup();
    } else if (is(name, "<btn>cubematch2")) {
        if (!c) return;
        // The price is worked out at the moment of the tap, because it depends on the time that
        // remains.
        const int64_t price = cCubeScene::GetNeedOpenDia(c->GetCubeItem()->completeTime - g->getServerTime(), c);
        cPlayer* me = g->GetMyPlayerInfoInLobby();
        // Owning exactly the price is enough: 50 coins pay for 50, while 49 lead to the shop. A
        // missing player record leads there too.
        if (!me || me->GetHaveCurrency(CURRENCY_COIN) < price) {
            cSceneManager::sharedClass()->BuildGotoShop(kDiaShop, false);
            return;
        }
        cCubeOpenPopup* popup = cCubeOpenPopup::node();
        if (!popup) return;
        // The UID must be set for UpdateOpenDia to recognise the popup and keep its price current
        // while the clock runs.
        popup->setcubeUID(m_cubeUID);
        popup->UpdatePriceDiaPowder(price);
        popups()->instantPopupCurSceneAddChild(popup, tagPOPMGR_instant_cCubeOpenPopup, true);
    } else if (is(name, "<btn>cube_open")) {
        if (c && m_slotState == kComplete) requestOpen();
        if (holder) holder->removeChildByTag(tagCUBE_UILAYER_CUBE_COMPLETE_EFFECT_CCZqSpriteACT, true);
    }
}
