// The panels of the adventure map (level, attack value, damage breakdown) and the conquest map
// (energy gauge, full-energy glow, charges, attack information), the event-map currency
// counters and the zombie king's damage text.
#include <algorithm>
#include <array>

#include "wire/StructInfo.h"
#include "screens/InGame/CCZqPopupX.h"
#include "screens/InGame/CUIHud.h"
#include "CUIHudLinks.h"
#include "screens/InGame/cInGameHelper.h"
#include "ui/CCZqActionEx.h"
#include "ui/CCZqAnimationUILayerEx.h"
#include "ui/CCZqClippingLayer.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqSprite.h"
#include "ui/cImgNumber.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/Data/CRgnInfo.h"
#include "model/Data/GlobalGameConstants.h"
#include "model/Data/RgnRecords.h"
#include "model/Data/cDataFileManager.h"
#include "ui/Text/SafeFormat.h"
#include "ui/Text/StringUtil.h"
#include "model/cUtil.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "ui/LayoutControls.h"

namespace {

constexpr const char* kAdventureFile = "spr/AdventureHud.zqspr";
constexpr const char* kConquestFile = "spr/conquerHud.zqspr";

using uilayout::setLabel;

// When the table's text does not fit one integer the label is left alone, so it keeps its earlier
// text instead of showing a broken format.
void setFormatted(CCZqUILayer* ui, const char* name, const char* key, int value) {
    std::string t;
    if (hudlink::formatText(t, key, value)) setLabel(ui, name, t);
}

// Grouped digits with "_" between the groups (the counter font draws it as the separator).
std::string moneyText(int64_t value, const char* separator) {
    // The replacement relies on the commas of the grouped number: 1234567 becomes "1,234,567" and,
    // with "_" as separator, "1_234_567". Values below 1000 have no group to separate.
    std::string t = cUtil::NumToMoney(value).c_str();
    STRINGUTIL::replace(t, ",", separator);
    return t;
}

// Number style, background and slot of each damage kind 1-5 in the adventure panels.
constexpr const char* kDamageStyle[5] = {"damage5", "damage4", "damage2", "damage1", "damage3"};
// Both tables are indexed by kind - 1 and must stay in step, since a row takes its digits and its
// background from the same index. Kind 1 gives damage5 with attackbg_05, kind 3 gives damage2 with
// attackbg_02.
constexpr const char* kDamageBack[5] = {"attackbg_05", "attackbg_04", "attackbg_02", "attackbg_01", "attackbg_03"};

}  // namespace

// ---- adventure map ----

void CUIHud::setAdventureLevel(int level) {
    // Position 0 has its own text key; the other positions share one. The label is on the HUD
    // popup in both cases.
    setFormatted(getHudPopup(), "<_text>mohum", m_Position == 0 ? "s4260" : "s4258", level);
}

// The value has two possible homes. Position 0, and position 2 under dual control, show it on the
// button layer under "attack"; other seats show it on the HUD popup under "gong", with a different
// text key.
void CUIHud::setAttackValue(int value) {
    if (m_Position == 0 || (m_Position == 2 && hudlink::dualControl())) setFormatted(GetHudButton(), "<_text>attack", "s4018", value);
    else setFormatted(getHudPopup(), "<_text>gong", "s4259", value);
}

// Builds the breakdown panel for a seat and returns it without adding it to a parent, which is
// left to the caller. Null means that the panel could not be created.
CCZqPopupX* CUIHud::setAttackUI(const char* scene, int clientSlot) {
    CCZqPopupX* panel = CCZqPopupX::simplePopup(kAdventureFile, scene, false);
    if (!panel) return nullptr;
    panel->enableAutoCloseByTouch(true, true);
    panel->adjustUINodeToPivot(false);
    // The panel lists the components in the order 4, 3, 5, 2, 1.
    static const int kKinds[5] = {4, 3, 5, 2, 1};
    cInGameHelper* helper = cInGameHelper::sharedClass();
    ZqString name;
    for (int i = 0; i < 5; ++i) {
        // The row number and the damage kind differ: row 1 (i = 0) shows kind 4 and row 5 (i = 4)
        // shows kind 1. The control names count from 1, hence i + 1.
        const int value = helper->GetDemageValue(kKinds[i], clientSlot);
        name.Format("<_imgNum>damage%d", i + 1);
        if (auto* number = dynamic_cast<cImgNumber*>(panel->getControl(name.c_str())))
            number->SetText(ZqString(std::to_string(value)), false);
        name.Format("<scene>icon%d", i + 1);
        // A kind that adds nothing still shows its 0, but its icon is switched to the "icon0"
        // scene. Nonzero rows keep the icon laid out in the panel.
        if (value == 0)
            if (auto* icon = dynamic_cast<CCZqSprite*>(panel->getControl(name.c_str()))) icon->setSceneWithName("icon0", true);
    }
    return panel;
}

// Builds the damage panel of this HUD's own seat with the largest parts on top. With doubled set,
// each number later counts up to twice its value; without it, the bonus percent for the dice is
// filled in. The caller attaches the returned panel.
CCZqPopupX* CUIHud::setDemageEffect(const char* scene, int dice, bool doubled, bool autoClose) {
    CCZqPopupX* panel = CCZqPopupX::simplePopup(kAdventureFile, scene, false);
    if (!panel) return nullptr;
    // The panel is for display and takes no touches, unlike the one from setAttackUI, which closes
    // on a touch.
    panel->setTouchEnabled(false);
    panel->adjustUINodeToPivot(false);
    panel->setTag(TAG_HUD_DEMAGE_EFFECT);

    std::array<std::pair<int, int>, 5> parts;  // (kind, value)
    cInGameHelper* helper = cInGameHelper::sharedClass();
    for (int kind = 1; kind <= 5; ++kind) parts[kind - 1] = {kind, helper->GetDemageValue(kind, m_ClientPNum)};
    // The sort is descending and stable, so equal values keep the order of their kinds. Values 10,
    // 30, 0, 30, 5 for kinds 1 to 5 give the rows kind 2, 4, 1, 5, 3.
    std::stable_sort(parts.begin(), parts.end(), [](const auto& a, const auto& b) { return a.second > b.second; });

    ZqString name;
    for (int j = 1; j <= 5; ++j) {
        const int kind = parts[j - 1].first;
        const int value = parts[j - 1].second;
        name.Format("<_imgNum>damage%d", j);
        if (auto* number = dynamic_cast<cImgNumber*>(panel->getControl(name.c_str()))) {
            // The style follows the kind, not the row, so a damage kind keeps its look wherever
            // the sort puts it. With kind 2 in row 1, that row gets damage4 and attackbg_04.
            number->setMultiSceneName(kDamageStyle[kind - 1]);
            number->SetText(ZqString(std::to_string(value)), false);
            // The tag carries the plain value to aniDamage2XEffect, which receives nothing but the
            // node. Changing the tag before the two-second delay has run would change the number
            // that gets doubled.
            number->setTag(value);
            if (doubled)
                number->runAction(engine::Sequence::create(
                    engine::DelayTime::create(2.0f), engine::CallFuncN::create(this, &CUIHud::aniDamage2XEffect), nullptr));
        }
        name.Format("<scene>attackbg_%02d", j);
        if (auto* back = dynamic_cast<CCZqSprite*>(panel->getControl(name.c_str())))
            back->setSceneWithName(kDamageBack[kind - 1], true);
    }
    if (!doubled) {
        // The rate control is looked up in the undoubled case alone. Its text is replaced when
        // region info exists and the text is a valid format of one integer; otherwise it stays as
        // laid out.
        const CRgnInfo* rgn = cGlobal::sharedClass()->getRgnInfo();
        auto* rate = dynamic_cast<CCZqFont*>(panel->getControl("<_text>rate"));
        std::string t;
        // The control's own text is the format of the bonus percent.
        if (rgn && rate && SafeFormat::format(t, rate->getText().c_str(), "i", rgn->GetBossDiceAddDamagePer(dice)))
            rate->setText(t.c_str());
    }
    if (autoClose) {
        // The fade takes the last 0.2 seconds of the main animation, so fade and closing end
        // together: a length of 1.5 starts fading at 1.3. The max keeps the delay from going
        // negative when the animation is shorter than the fade.
        const float length = panel->aniGetMainSprLength();
        panel->runAction(engine::Sequence::create(engine::DelayTime::create(std::max(0.0f, length - 0.2f)),
                                                  CCZqRecurseFadeToEX::create(0.2f, 255, 0, false), nullptr));
        panel->timeToSayGoodbye(length, nullptr);
    }
    return panel;
}

// Runs as the delayed callback set up in setDemageEffect and takes the starting value from the
// node's tag, then animates the number to twice that.
void CUIHud::aniDamage2XEffect(engine::Node* node) {
    auto* number = dynamic_cast<cImgNumber*>(node);
    if (!number) return;
    const int64_t v = number->getTag();
    // Values from -10 to 10 pass 1 as the fourth argument and larger ones pass 9. So 10 runs to 20
    // with 1, while 11 runs to 22 with 9.
    number->SetAnimateNumber(v, 2 * v, 0.01f, (v < 11 && v > -11) ? 1 : 9, true);
}

void CUIHud::viewDemageEffect(bool doubled, int dice) {
    // The scene name is put together from the doubled flag and, for position 2 under dual control,
    // the "_dual_b" suffix, giving for example attack_demage_01_dual_b. All of these scenes must
    // exist in the adventure file, or no panel appears.
    std::string scene = std::string("attack_demage") + (doubled ? "_01" : "_02");
    if (hudlink::dualControl() && m_Position == 2) scene += "_dual_b";
    if (CCZqPopupX* panel = setDemageEffect(scene.c_str(), dice, doubled, true)) addChild(panel, 0, TAG_HUD_DEMAGE_EFFECT);
}

// ---- conquest map ----

float CUIHud::conquestGaugeRatio(int change, int energy) {
    // The negative result tells energyRecovery to leave the gauge where it is.
    if (MAX_BASECAMP_ENERGY <= 0) return -1.0f;
    // A loss is subtracted here, while a gain is not added: energy 500 with change -100 counts as
    // 400, and with change 100 it stays 500.
    const int filled = change < 0 ? energy + change : energy;
    // Maps an empty gauge to 0.32 and a full one to 0.86 of the cover animation. With a maximum of
    // 1000, 500 gives 0.27 + 0.32 = 0.59. The product is formed in float, so no integer division
    // cuts off the fraction.
    return static_cast<float>(filled) * 0.54f / static_cast<float>(MAX_BASECAMP_ENERGY) + 0.32f;
}

// Moves the conquest gauge after an energy change on a square. Everything it needs is collected
// first, and the call ends without touching the display if the region info, the room, the map
// record or the gauge cover is missing.
void CUIHud::energyRecovery(int square, int change, int energy, int serverPNum) {
    CCZqPopupX* hud = getHudPopup();
    const CRgnInfo* rgn = cGlobal::sharedClass()->getRgnInfo();
    const ROOMINFO* roomInfo = hudlink::room();
    const stMapRgnInfo* map = rgn && roomInfo ? rgn->GetMapRgnInfo(roomInfo->mapKind) : nullptr;
    auto* cover = hud ? dynamic_cast<CCZqSprite*>(hud->getControl("<_scene>Gauge_cover")) : nullptr;
    // The square indexes the block table below, so its range must be checked here. A non-null map
    // also proves that the room is non-null, which the next line depends on.
    if (!map || !cover || square < 0 || square >= RGN_MAX_SQUARES) return;
    // A seed type outside the table falls back to row 0, so the index stays in bounds.
    const int seed = roomInfo->seedType >= 0 && roomInfo->seedType < RGN_SEED_COUNT ? roomInfo->seedType : 0;
    const int type = map->stBlock[seed][square].iPosType;
    // Squares of position type 1 or 2 leave the gauge and its effects unchanged.
    if (type == 1 || type == 2) return;
    // A zero maximum would divide by zero: the gauge keeps its place.
    const float ratio = conquestGaugeRatio(change, energy);
    if (ratio < 0) return;
    if (engine::Node* bar = hud->getControl("<_scene>Gauge_bar")) bar->setVisible(true);
    if (auto* icon = dynamic_cast<CCZqSprite*>(hud->getControl("<scene>big_icon"))) icon->playAnimation();
    // The light plays once, and just for a seat that this device controls; the gauge and the icon
    // move for other seats too.
    if (cInGameHelper::sharedClass()->IsEnableControlByServerPnum(serverPNum))
        if (auto* light = dynamic_cast<CCZqSprite*>(hud->getControl("<_scene>conquer_light"))) {
            light->setVisible(true);
            light->aniSetPlayLoop(false);
            light->playAnimation();
        }
    // The cover's own playback is paused first, so that the ratio action alone drives it to the
    // target over 0.2 seconds.
    cover->pauseAnimation();
    cover->runAction(ActPlayRatioWithFunction::create(0.2f, ratio, nullptr));
}

void CUIHud::energyEffectEnable(bool full, int dual) {
    CCZqPopupX* hud = getHudPopup();
    // While the full state is already set, another full call does nothing, so the glow is not
    // stacked. A call with full false is let through and restarts the looping light.
    if (!hud || (full && m_EnergyFull)) return;
    auto* light = dynamic_cast<CCZqSprite*>(hud->getControl("<_scene>conquer_light_1"));
    if (full) {
        if (CCZqSprite* glow = CCZqSprite::spriteSceneWithFile("spr/GameEffectBuff.zqspr", dual ? "hud_full_800_dual" : "hud_full_800")) {
            glow->playAnimation();
            // The glow removes itself after one pass of its animation, so no member has to keep
            // track of it.
            glow->runAction(hudlink::removeAfter(glow->aniGetLength()));
            hud->addChild(glow);
        }
        if (light) light->setVisible(false);
    } else if (light) {
        light->setVisible(true);
        light->aniSetPlayLoop(true);
        light->playAnimation();
    }
    // Recorded even if the glow could not be loaded or the light is absent; the next full glow
    // then needs a call with full false in between.
    m_EnergyFull = full ? 1 : 0;
}

// Walks over the squares owned by a seat that this device controls and shows the energy each one
// yields on its block. Seats controlled elsewhere are ignored.
void CUIHud::checkMyStruct(const char* text, int serverPNum) {
    (void)text;
    cInGameHelper* helper = cInGameHelper::sharedClass();
    const CRgnInfo* rgn = cGlobal::sharedClass()->getRgnInfo();
    if (!rgn || !helper->IsEnableControlByServerPnum(serverPNum)) return;
    stSTRUCT_INFO squares[RGN_MAX_SQUARES] = {};
    helper->GetOwnerStructInfo(squares);
    // Squares 1 to 31 are visited, and 8, 16 and 24 are skipped as multiples of 8, which leaves 28
    // squares. Corner 0 is left out by starting at 1.
    for (int square = 1; square < 32; ++square) {
        if (square % 8 == 0) continue;  // the corners hold no structures
        const stSTRUCT_INFO& s = squares[square];
        if (!s.bOwnerFlag || s.OwnerServPNum != serverPNum) continue;
        int charge = 0;
        // The structure recovery is added once however many of the first four flags are set, and
        // the landmark recovery comes on top. With recoveries of 30 and 50, flags 0, 2 and 4
        // together give 80, not 110.
        if (s.stStruct[0] || s.stStruct[1] || s.stStruct[2] || s.stStruct[3]) charge += rgn->GetStructRecovery(square);
        if (s.stStruct[4]) charge += rgn->GetLandMarkRecovery(square);
        if (charge > 0) hudlink::blockEnergyCharge(square, std::to_string(charge).c_str(), serverPNum);
    }
}

CCZqPopupX* CUIHud::showAttackInfo(int clientSlot) {
    cGlobal* global = cGlobal::sharedClass();
    // Option 147 chooses between the two panel scenes, and it also decides whether the card part
    // is worked out further down.
    const bool plain = global->GetOptionData(147) != 0;
    std::string scene = plain ? "attackui" : "attackui2";
    CObjectBoard* board = hudlink::board();
    // The position is worked out from the slot passed in, because that seat need not be the one
    // this HUD belongs to; m_Position would answer for the wrong seat.
    if (hudlink::dualControl() && hudlink::seatPosition(board, clientSlot) == 2) scene += "_dual_b";
    CCZqPopupX* panel = CCZqPopupX::simplePopup(kConquestFile, scene.c_str(), false);
    if (!panel) return nullptr;
    panel->enableAutoCloseByTouch(true, true);

    const CRgnInfo* rgn = global->getRgnInfo();
    const ROOMINFO* roomInfo = hudlink::room();
    cInGameHelper* helper = cInGameHelper::sharedClass();
    // Ownership in the structure table goes by server number, so the client slot has to be
    // converted before the attack sums are taken.
    const int serverPNum = helper->GetServPNum_ByPN(clientSlot);
    stSTRUCT_INFO squares[RGN_MAX_SQUARES] = {};
    helper->GetOwnerStructInfo(squares);
    const int seed = roomInfo ? roomInfo->seedType : 0;
    // GetOwendStructAttack hands back its two results through these variables. They start at zero,
    // as do the other parts, so without region info the lines show 0.
    int landmark = 0, structs = 0;
    int baseCamp = 0, card = 0;
    if (rgn) {
        rgn->GetOwendStructAttack(squares, seed, serverPNum, landmark, structs);
        baseCamp = rgn->GetTempBaseCampAttack(squares, seed, serverPNum, 0);
        if (!plain) card = static_cast<int>(helper->GetCardGradeDamageValue(clientSlot));
    }
    const int bonus = hudlink::chargeAttackBonus(clientSlot);
    struct Line {
        const char* number;
        const char* textKey;
        const char* placeholder;
        int value;
    };
    // Each row ties a number control to a text key and the placeholder in that text, so one loop
    // can fill the panel. A placeholder must match the table's text exactly, or the value will not
    // be inserted.
    const Line lines[] = {{"<_imgNum>baseCamp", "s5882", "##basecamp attack##", baseCamp},
                          {"<_imgNum>struct", "s5883", "##struct attack##", structs},
                          {"<_imgNum>landmark", "s5884", "##landmark attack##", landmark},
                          {"<_imgNum>bonus", "s5885", "##charge attack##", bonus},
                          {"<_imgNum>card", "s6825", "##card attack##", card}};
    int sum = 0;
    for (const Line& line : lines) {
        sum += line.value;
        if (auto* number = dynamic_cast<cImgNumber*>(panel->getControl(line.number)))
            number->SetText(ZqString(std::to_string(line.value)), false);
        std::string t = hudlink::text(line.textKey);
        STRINGUTIL::replace(t, line.placeholder, line.value);
        setLabel(panel, (std::string("<_text>") + (line.number + 8)).c_str(), t);
    }
    if (sum >= 0) {
        CUIHud* hud = hudlink::hudOf(clientSlot);
        if (hud) {
            setFormatted(hud->GetHudButton(), "<_text>attack", "s4018", sum);
            // The "gong" label is written for seats that this device does not control; the
            // button's attack text above is set in both cases.
            if (!hudlink::controlled(clientSlot)) {
                std::string t = hudlink::text("s5666");
                STRINGUTIL::replace(t, "##ATTACK##", sum);
                setLabel(hud->getHudPopup(), "<_text>gong", t);
            }
        }
        return nullptr;
    }
    return panel;
}

// ---- event-map currencies ----

void CUIHud::setCurrencyHaveInfo() {
    // Rebuilds the counter button and its hidden banner on the event-map layer. A HUD without that
    // layer is left alone.
    CCZqPopupX* hud = getHudPopup();
    engine::Node* layer = hud ? hud->getControl("<_layer>eventmap") : nullptr;
    if (!layer) return;
    // The old nodes go first, so repeated calls do not pile up copies. As this happens before the
    // type is examined, a type without a layout leaves the layer with neither button nor banner.
    layer->removeChildByTag(TAG_HUD_EVENTMAP_CURRENCY_INFO_BTN, true);
    layer->removeChildByTag(TAG_HUD_EVENTMAP_CURRENCY_INFO_CLIPBOX, true);
    const int type = hudlink::eventCurrencyType();
    const int count = hudlink::eventCurrencyTypeCount();
    // Button and banner must cover the same types, since the null test below looks at the button
    // name alone. Type 2 with a count of 3 gives diaBtn_3 and diaAni_3.
    const char* button = type == 5 ? "goldBtn_%d" : type == 2 ? "diaBtn_%d" : type == 16 ? "pieceBtn_%d" : nullptr;
    const char* banner = type == 5 ? "goldAni_%d" : type == 2 ? "diaAni_%d" : type == 16 ? "pieceAni_%d" : nullptr;
    if (!button) return;
    // Slot 0 is never treated as the partner, even if the helper reports 0 as the partner slot. A
    // partner gets the "_dual" variant of both scenes, such as diaBtn_3_dual.
    const bool partner = cInGameHelper::sharedClass()->getDualPartnerSlot() == m_ClientPNum && m_ClientPNum != 0;
    ZqString name;
    name.Format(button, count);
    if (partner) name += "_dual";
    if (auto* ui = CCZqAnimationUILayerEx::simpleUI("spr/hud.zqspr", name.c_str())) {
        ui->aniSetPlayLoop(true);
        ui->setCommandTarget(this, &CUIHud::onCommand);
        layer->addChild(ui, 0, TAG_HUD_EVENTMAP_CURRENCY_INFO_BTN);
    }
    name.Format(banner, count);
    if (partner) name += "_dual";
    auto* info = CCZqAnimationUILayerEx::simpleUI("spr/hud.zqspr", name.c_str());
    if (!info) return;
    // The banner is built hidden and stopped; updateCurrencyHaveInfo shows it when the counters
    // are to be presented.
    info->setVisible(false);
    info->stopAnimation();
    int64_t first = 0, second = 0;
    hudlink::eventCounters(m_ClientPNum, &first, &second);
    setLabel(info, "<_text>gold", moneyText(first, "_"));
    setLabel(info, "<_text>dia", moneyText(second, "_"));
    info->setTag(TAG_HUD_EVENTMAP_CURRENCY_INFO_EFFECT);
    CCZqClippingLayer* clip = CCZqClippingLayer::create();
    engine::Node* size = info->getControl("<layer>size");
    // The clipping area is taken from the banner's "size" control, in the banner's own layout.
    // Without that control the rectangle is empty.
    engine::Rect rect = size ? engine::Rect(size->getPosition(), size->getContentSize()) : engine::Rect();
    clip->setContentSize(rect.size);
    clip->setClippingRect(rect);
    clip->addChild(info, 0, TAG_HUD_EVENTMAP_CURRENCY_INFO_EFFECT);
    // The banner sits inside the clip box, not directly on the layer, so a lookup must go through
    // both tags. Order 1 draws it above the button at order 0.
    layer->addChild(clip, 1, TAG_HUD_EVENTMAP_CURRENCY_INFO_CLIPBOX);
}

void CUIHud::updateCurrencyHaveInfo() {
    CCZqPopupX* hud = getHudPopup();
    engine::Node* layer = hud ? hud->getControl("<_layer>eventmap") : nullptr;
    // Follows the nesting made by setCurrencyHaveInfo: layer, clip box, banner. If that method has
    // not built a banner, the chain ends in null and nothing happens.
    engine::Node* clip = layer ? layer->getChildByTag(TAG_HUD_EVENTMAP_CURRENCY_INFO_CLIPBOX) : nullptr;
    auto* info = clip ? dynamic_cast<CCZqAnimationUILayer*>(clip->getChildByTag(TAG_HUD_EVENTMAP_CURRENCY_INFO_EFFECT)) : nullptr;
    if (!info) return;
    int64_t first = 0, second = 0;
    hudlink::eventCounters(m_ClientPNum, &first, &second);
    setLabel(info, "<_text>currency1", moneyText(first, "_"));
    setLabel(info, "<_text>currency2", moneyText(second, "_"));
    info->setVisible(true);
    // Rewinding lets a banner that is still running start over with the new amounts. The end
    // callback is set before playback starts, so that it is in place when the animation ends.
    info->aniSetCurrentTime(0);
    info->playEndTarget(this, &CUIHud::callbackCurrencyHaveEffectEnd);
    info->playAnimation();
}

// Returns the banner to the hidden, stopped state it was built in. It is kept, not removed, so the
// next update can play it again.
void CUIHud::callbackCurrencyHaveEffectEnd(engine::Node* node) {
    if (auto* info = dynamic_cast<CCZqAnimationUILayer*>(node)) {
        info->setVisible(false);
        info->stopAnimation();
    }
}

// ---- zombie king ----

void CUIHud::setZombieKingAttackDamage(int damage) {
    // The damage is put in by replacing a named placeholder, not through formatText, so the text
    // needs no integer conversion. The result goes to the "attack" label of the HUD popup, whereas
    // setAttackValue writes a label of that name on the button layer.
    std::string t = hudlink::text("s9356");
    STRINGUTIL::replace(t, "##ZombieAttack##", damage);
    setLabel(getHudPopup(), "<_text>attack", t);
}
