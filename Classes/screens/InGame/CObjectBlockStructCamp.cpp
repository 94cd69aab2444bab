// The conquest map's base camps and temporary camps on a square: their art, HP gauges, damage
// stages, destroy hint, energy charge and attack marks.
#include <cmath>
#include <cstdio>
#include <string>

#include "CCZqPopupX.h"
#include "ui/CCZqSpriteACT.h"
#include "CObjectBlock.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Framework/CInGameSceneLink.h"
#include "screens/InGame/Maps/Conquest/cDominianMap.h"
#include "cInGameHelper.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqSpriteAction.h"
#include "model/Account/cGlobal.h"
#include "model/Data/CRgnInfo.h"
#include "ui/Text/cStringTable.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Log.h"

namespace {

// Both gauge sizes share the code in buildGauge and updateGauge; the file, the scene names and the
// bar tags are what differ between them.
constexpr const char* kGaugeFile = "spr/GameBoardBlock.zqspr";
constexpr const char* kBigGaugeFile = "spr/GameBoardBiggauge.zqspr";

// The form picks the row: 0 for the small gauge, 1 for the big one, 2 for the big one closing.
// Side 1 with form 1 gives "_LT2". A side outside 0 to 3 gives no suffix, but the form is not
// checked and must be 0 to 2.
const char* sideSuffix(int side, int form) {
    static const char* const forms[3][4] = {{"_LB", "_LT", "_RT", "_RB"},
                                            {"_LB2", "_LT2", "_RT2", "_RB2"},
                                            {"_LB3", "_LT3", "_RT3", "_RB3"}};
    return side >= 0 && side < 4 ? forms[form][side] : "";
}

// Reads the length at the moment of the call, so the scene has to be set before. The sprite then
// removes itself from its parent, and the caller need not keep track of it.
void removeAfterLength(CCZqSpriteACT* sprite) {
    sprite->runAction(engine::Sequence::create(engine::DelayTime::create(sprite->aniGetLength()),
                                               engine::RemoveSelf::create(true), nullptr));
}

// One cycle lasts two fades and the wait: with 0.05 and 0.1 that is 0.2 seconds. It does not end
// by itself, so whoever starts it must stop the node's actions later.
engine::Action* blinkForever(uint8_t low, float fade, float wait) {
    return engine::RepeatForever::create(engine::Sequence::create(
        engine::FadeTo::create(fade, 255), engine::DelayTime::create(wait), engine::FadeTo::create(fade, low), nullptr));
}

}  // namespace

// Zero or negative HP, or no maximum, gives 0 and so avoids a division by zero. The casts keep the
// fraction: 30 of 120 is 0.25. The result is not capped at 1.
float CObjectBlock::hpRatio(int hp, int max) {
    if (max <= 0 || hp <= 0) return 0.0f;
    return float(hp) / float(max);
}

int CObjectBlock::damageStage(int hp, int max) {
    // A camp without a maximum has no stage (the record is not a camp's).
    if (max <= 0) return 0;
    const float p = float(hp) / float(max) * 100.0f;
    // The bands include their lower bound and exclude the upper: 30 of 200 is 15 percent and stage
    // 3, exactly 20 percent is stage 2, and 60 percent or more is stage 0. HP of zero or less also
    // gives 0, so a fallen camp gets no damage overlay.
    if (p > 0 && p < 20) return 3;
    if (p >= 20 && p < 40) return 2;
    if (p >= 40 && p < 60) return 1;
    return 0;
}

// Finds the smallest dice total from 2 to 12 whose scaled damage reaches the HP, or 0 if none
// does. With damage 200, HP 250 and percentages of 100 for 2 and 130 for 3, the results are 200
// and 260, so the answer is 3. Entries 0 and 1 of the table are not read.
int CObjectBlock::destroyGuideDice(int damage, int hp, const int addDamagePer[13]) {
    for (int n = 2; n <= 12; ++n)
        if (static_cast<int64_t>(std::trunc(double(damage) * addDamagePer[n] * 0.01)) >= hp) return n;
    return 0;
}

// Splits the squares of one owner by the temporary flag. Together with the next method it covers
// each owned square exactly once, so both must keep testing the same flag.
bool CObjectBlock::isSrvPNumProperty_basecamp(int serverPnum) const {
    return isSrvPNumProperty(serverPnum) && m_structInfo.bTempBaseCamp == 0;
}

bool CObjectBlock::isSrvPNumProperty_Tempbasecamp(int serverPnum) const {
    return isSrvPNumProperty(serverPnum) && m_structInfo.bTempBaseCamp != 0;
}

// ---- foundation ----

void CObjectBlock::BLOCK_BUILD_BASECAMP_BASE(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, BLOCK_TEL_BUILD_BASECAMP_BASE, BlockArgsOne{0});
    // The gate is attached to the block sprite, so that must exist already, and squares of another
    // type are ignored.
    if (getRgnType() != PosType_BaseCamp || !m_blockSprite) return;
    CCZqSpriteACT* gate = getActivitySpr(ZqString("activity_Idle"));
    if (!gate) return;
    // The side follows from the square's index: with 8 squares to a line, index 17 is on side 2
    // and uses "Gate_3". A line length of zero falls back to side 0 instead of dividing by it.
    const int side = m_lineBlockNum > 0 ? m_index / m_lineBlockNum : 0;
    char scene[24];  // fits any int
    std::snprintf(scene, sizeof scene, "Gate_%d", side + 1);
    if (!gate->setSceneWithName(scene, true)) return;
    m_blockSprite->addChild(gate, m_baseZorder + kTagTower);
}

// ---- camps ----

void CObjectBlock::BaseCampStruct(int colour, int level, bool add, int mode) {
    // The track-colour art is tried first, and a false result means nothing was changed yet, so
    // the other drawing can start from the same state. Removals come back false as well, so
    // baseCampDraw takes down camps of either kind.
    if (BaseCampStructTCV(colour, level, add, mode)) return;
    baseCampDraw(colour, level, add, mode, false);
}

void CObjectBlock::BaseTempCampStruct(int colour, int level, bool add, int mode) {
    // buildGauge leaves an existing gauge alone, so the old one has to go before a gauge for the
    // new camp can be built. This happens for removals too.
    removeChildByTag(m_baseZorder + kTagSmallGauge, true);
    if (BaseTempCampStructTCV(colour, level, add, mode)) return;
    baseCampDraw(colour, level, add, mode, true);
}

namespace {
// The scene names of a camp: start (level 1), upgrade (level - 1 to level), keep and ruin.
std::string campScene(const char* form, int s, int a, int b, const char* tail) {
    char scene[48];
    // Forms with two numbers simply ignore the last argument, which is why callers pass 0 there.
    // "%d_a_%d_%d" with 2, 1, 2 and the tail "_temp" gives "2_a_1_2_temp".
    std::snprintf(scene, sizeof scene, form, s, a, b);
    return std::string(scene) + tail;
}
}  // namespace

// The track-colour art: its scenes carry a "tcv" track taking the colour. False (nothing done)
// when the art has no such track, so the colour-scene art is used instead.
static bool drawTcvCamp(CObjectBlock* block, int colour, int level, bool add, int mode, bool temporary, int baseZ,
                        int side) {
    const char* tail = temporary ? "_temp" : "";
    char file[48];
    std::snprintf(file, sizeof file, "spr/GameStructBaseCamp_%02d.zqspr", side + 1);
    const int s = side + 1;
    // Leaves removals to baseCampDraw, which finds the camp by the tag both kinds of art share.
    if (!add) return false;
    // Returning true here stops the caller from trying the other art: a level of zero or less
    // draws nothing, and a camp already standing is left in place.
    if (level <= 0) return true;
    // Mode 4 goes straight to the lasting scene. Otherwise side 0 at level 1 plays "1_a_1", and at
    // level 3 plays the upgrade "1_a_2_3".
    std::string first = mode == 4 ? campScene("%d_b_%d", s, level, 0, tail)
                        : level == 1 ? campScene("%d_a_%d", s, 1, 0, tail)
                                     : campScene("%d_a_%d_%d", s, level - 1, level, tail);
    auto* sprite = CCZqSpriteACT::spriteWithFile(file);
    // These checks come before the old camp is touched. Failing later would leave the square half
    // changed while the caller draws the other art over it.
    if (!sprite || !sprite->setSceneWithName(first.c_str(), true)) return false;
    if (!sprite->setTrackColor("tcv", colour)) return false;
    if (mode != 4) {
        auto* keep = CCZqSpriteACT::spriteWithFile(file);
        if (keep && keep->setSceneWithName(campScene("%d_b_%d", s, level, 0, tail).c_str(), true)) {
            // The following sprite is a separate object and needs the colour set again, or it
            // would lose it when it takes over.
            keep->setTrackColor("tcv", colour);
            sprite->setHandOverPosition(true);
            sprite->addNextSpr(keep, nullptr, 0);
        }
        if (engine::Node* old = block->getChildByTag(baseZ + CObjectBlock::kTagBaseCamp)) {
            const float length = sprite->aniGetLength();
            // The old camp fades for as long as the new scene plays. Without its tag it is no
            // longer found as the camp, so the new sprite can carry the tag meanwhile.
            old->setTag(-1);
            old->runAction(engine::Sequence::create(engine::FadeTo::create(length, 0), engine::RemoveSelf::create(true),
                                                    nullptr));
        }
    } else {
        // Without an opening scene there is nothing to fade across, so the old camp is removed at
        // once.
        block->removeChildByTag(baseZ + CObjectBlock::kTagBaseCamp, true);
    }
    sprite->setPosition(block->getAnchor(CObjectBlock::kAnchorBase));
    block->addChild(sprite, baseZ + CObjectBlock::kTagBaseCamp, baseZ + CObjectBlock::kTagBaseCamp);
    return true;
}

bool CObjectBlock::BaseCampStructTCV(int colour, int level, bool add, int mode) {
    return drawTcvCamp(this, colour, level, add, mode, false, m_baseZorder, m_side);
}

bool CObjectBlock::BaseTempCampStructTCV(int colour, int level, bool add, int mode) {
    return drawTcvCamp(this, colour, level, add, mode, true, m_baseZorder, m_side);
}

void CObjectBlock::baseCampDraw(int colour, int level, bool add, int mode, bool temporary) {
    char file[48];
    std::snprintf(file, sizeof file, "spr/GameStructBaseCamp_%02d.zqspr", m_side + 1);
    const int s = m_side + 1;
    // A temporary camp is drawn in the neutral art; only its flags take the owner's colour.
    const int art = temporary ? 6 : colour;
    char tail[16];
    std::snprintf(tail, sizeof tail, "_%02d", art);
    const int tag = m_baseZorder + kTagBaseCamp;
    if (!add) {
        // Fetched before the removal just to learn whether a camp stood here. The node may be
        // destroyed by the next line, so the pointer may be compared with null but must not be
        // used.
        engine::Node* old = getChildByTag(tag);
        removeChildByTag(tag, true);
        removeChildByTag(m_baseZorder + kTagSmallGauge, true);
        // The ruin is left out in mode 4, when no camp was standing, or when the level names no
        // scene. The camp and its small gauge are gone by then in each case.
        if (mode == 4 || !old || level <= 0) return;
        auto* ruin = CCZqSpriteACT::spriteWithFile(file);
        if (!ruin || !ruin->setSceneWithName(campScene("%d_c_%d", s, level, 0, tail).c_str(), true)) return;
        ruin->setPosition(onSquare(getAnchor(kAnchorBase)));
        removeAfterLength(ruin);
        // Added with a z-order but no tag, so a camp built while the ruin still plays neither
        // finds nor replaces it.
        addChild(ruin, tag);
        return;
    }
    if (level <= 0) return;
    const std::string first = mode == 4 ? campScene("%d_b_%d", s, level, 0, tail)
                              : level == 1 ? campScene("%d_a_%d", s, 1, 0, tail)
                                           : campScene("%d_a_%d_%d", s, level - 1, level, tail);
    auto* sprite = CCZqSpriteACT::spriteWithFile(file);
    if (!sprite || !sprite->setSceneWithName(first.c_str(), true)) return;
    // Moves the scene shown on each flag track on by the colour number: scene 10 with colour 2
    // becomes 12. The art must therefore keep its flag scenes in colour order, one after another.
    // Tracks the scene lacks are skipped, and permanent camps are left alone.
    auto flagColour = [&](CCZqSpriteACT* target) {
        if (!temporary) return;
        for (const char* flag : {"flag", "flag1", "flag2"}) {
            const int track = target->getTrackNo(target->aniGetDrawingNo(), flag);
            XTrackData* data = track >= 0 ? target->aniGetTrack(track) : nullptr;
            const XTrackSceneData* shows = data ? data->GetDataAsScene() : nullptr;
            if (shows) target->SetTrackSceneChangeScene(track, shows->nScene + colour);
        }
    };
    flagColour(sprite);
    if (mode != 4) {
        auto* keep = CCZqSpriteACT::spriteWithFile(file);
        if (keep && keep->setSceneWithName(campScene("%d_b_%d", s, level, 0, tail).c_str(), true)) {
            // The lasting sprite has tracks of its own, so its flags are coloured separately from
            // those of the opening sprite.
            flagColour(keep);
            sprite->setHandOverPosition(true);
            sprite->addNextSpr(keep, nullptr, 0);
        }
        if (engine::Node* old = getChildByTag(tag)) {
            old->setTag(-1);
            old->runAction(engine::Sequence::create(engine::FadeTo::create(sprite->aniGetLength(), 0),
                                                    engine::RemoveSelf::create(true), nullptr));
        }
    } else {
        removeChildByTag(tag, true);
    }
    sprite->setPosition(onSquare(getAnchor(kAnchorBase)));
    addChild(sprite, tag, tag);
}

// ---- gauges ----

void CObjectBlock::buildGauge(bool big, int hp, int max) {
    const int gaugeTag = m_baseZorder + (big ? kTagBigGauge : kTagSmallGauge);
    // An existing gauge is kept with its old values. To start afresh the caller removes it first,
    // as openHpGauge does; to change values it uses updateGauge.
    if (getChildByTag(gaugeTag)) return;
    const std::string scene = std::string(big ? "Big_gauge" : "gauge") + sideSuffix(m_side, big ? 1 : 0);
    CCZqPopupX* gauge = CCZqPopupX::simplePopup(big ? kBigGaugeFile : kGaugeFile, scene.c_str(), false);
    if (!gauge) return;
    if (big) gauge->setTouchEnabled(false);
    gauge->setPosition(getAnchor(kAnchorGauge));
    engine::Node* bg = gauge->getControl("<layer>gauge_bg");
    const char* ab = (m_side % 2 == 0) ? "_a" : "_b";
    // The order sets the tags: the first bar gets kBarTrailing and the others the values after it.
    // updateGauge fetches bars by those tags, so reordering the colours would hand each bar
    // another one's animation.
    static const char* const colours[4] = {"yellow", "normal", "green", "red"};
    const float ratio = hpRatio(hp, max);
    // Without the background layer no bars are made, but the gauge is still added with its digits.
    for (int i = 0; bg && i < 4; ++i) {
        char name[48];
        std::snprintf(name, sizeof name, "%sgauge_%s%s", big ? "Big_" : "", colours[i], ab);
        auto* bar = CCZqSpriteACT::spriteWithFile(big ? kBigGaugeFile : kGaugeFile);
        if (!bar || !bar->setSceneWithName(name, false)) continue;
        // A duration of 0 puts the bar at its ratio without visible movement.
        bar->runAction(CCZqActPlayRatioTo::create(0.0f, ratio));
        if (i >= 2) {
            // The last two bars start hidden and transparent; updateGauge brings them in when HP
            // changes.
            bar->setVisible(false);
            bar->setOpacity(0);
        }
        bg->addChild(bar, 100 + i, kBarTrailing + i + (big ? kBigBarOffset : 0));
    }
    // Both sizes share the small gauge's z-order and differ in tag, so they can exist side by side
    // and be found separately.
    addChild(gauge, m_baseZorder + kTagSmallGauge, gaugeTag);
    SetBaseCampHpNum(gauge, m_side, hp);
}

void CObjectBlock::InitBaseCampHpGauge(int hp, int max) { buildGauge(false, hp, max); }
void CObjectBlock::InitBigBaseCampHpGauge(int hp, int max) { buildGauge(true, hp, max); }

void CObjectBlock::SetBaseCampHpNum(engine::Node* popup, int side, int hp) {
    auto* layer = dynamic_cast<CCZqUILayer*>(popup);
    if (!layer) return;
    const char* ab = (side % 2 == 0) ? "a" : "b";
    // The maximum shown comes from m_structInfo, not from the caller's max, so the record must be
    // up to date before a gauge is built or updated. Negative values are shown as 0.
    const int numbers[2] = {hp < 0 ? 0 : hp, m_structInfo.iBaseCampMaxHp < 0 ? 0 : m_structInfo.iBaseCampMaxHp};
    for (int n = 0; n < 2; ++n) {
        // There are four digits for each number, so anything larger keeps its last four: 12345
        // shows as 2345.
        const int value = numbers[n] % 10000;
        const int digits[4] = {value / 1000, value / 100 % 10, value / 10 % 10, value % 10};
        bool leading = true;
        for (int d = 0; d < 4; ++d) {
            char control[24], scene[24];
            // Controls 1 to 4 hold the current HP and 5 to 8 the maximum.
            std::snprintf(control, sizeof control, "<scene>num_%d", n * 4 + d + 1);
            auto* digit = dynamic_cast<CCZqSprite*>(layer->getControl(control));
            if (!digit) continue;
            std::snprintf(scene, sizeof scene, "num_%s_%01d", ab, digits[d]);
            digit->setSceneWithName(scene, true);
            // Hides zeros in front of the number but keeps the last digit, so 305 shows three
            // digits and 0 shows one. Once a digit is shown, those after it stay visible even when
            // they are zero.
            leading = leading && digits[d] == 0 && d < 3;
            digit->setVisible(!leading);
        }
    }
}

void CObjectBlock::updateGauge(bool big, int hp, int max, bool damaged, bool healed) {
    auto* gauge = dynamic_cast<CCZqUILayer*>(getChildByTag(m_baseZorder + (big ? kTagBigGauge : kTagSmallGauge)));
    engine::Node* bg = gauge ? gauge->getControl("<layer>gauge_bg") : nullptr;
    // A gauge that is not open is passed over, which lets UpdateBaseCampHpGauge address both sizes
    // without knowing which are there.
    if (!bg) return;
    if (hp < 0) hp = 0;
    const float ratio = hpRatio(hp, max);
    // Damage is tested first, so it decides the timing if both flags are set. With neither flag
    // the bars jump to the new ratio.
    const float t = damaged ? 0.6f : healed ? 0.1f : 0.0f;
    const int off = big ? kBigBarOffset : 0;
    engine::Node* trailing = bg->getChildByTag(kBarTrailing + off);
    engine::Node* current = bg->getChildByTag(kBarCurrent + off);
    engine::Node* heal = bg->getChildByTag(kBarHeal + off);
    engine::Node* damage = bg->getChildByTag(kBarDamage + off);
    // On the small gauge this bar takes 1.0 second after damage against 0.6 for the current one,
    // so it trails behind and shows the loss. On the big gauge both take 0.6.
    const float trailTime = big ? (damaged || healed ? 0.6f : 0.0f) : (damaged ? 1.0f : healed ? 0.6f : 0.0f);
    // Clears what an earlier update left running, including the endless blinking, which would
    // otherwise go on beside the new actions.
    for (engine::Node* bar : {trailing, current, heal, damage})
        if (bar) bar->stopAllActions();
    if (current) current->runAction(CCZqActPlayRatioTo::create(t, ratio));
    if (damage) damage->runAction(CCZqActPlayRatioTo::create(t, ratio));
    if (heal) heal->runAction(CCZqActPlayRatioTo::create(damaged ? 0.1f : 0.0f, ratio));
    if (trailing) trailing->runAction(CCZqActPlayRatioTo::create(trailTime, ratio));
    if (heal) heal->setVisible(true);
    if (damage) damage->setVisible(true);
    std::vector<engine::Node*> digits;
    for (int i = 1; i <= 8; ++i) {
        char control[24];
        std::snprintf(control, sizeof control, "<scene>num_%d", i);
        if (engine::Node* digit = gauge->getControl(control)) digits.push_back(digit);
    }
    // At a tenth of the maximum or less, 10 of 100 for instance, the gauge switches to its
    // blinking warning. Zero HP and a missing maximum end up here too, because hpRatio gives 0 for
    // both.
    if (ratio <= 0.1f) {
        for (engine::Node* bar : {trailing, current, heal, damage})
            if (bar) bar->stopAllActions();
        if (trailing) {
            // Back to the z-order given in buildGauge, since an earlier hit may have raised this
            // bar to 103.
            trailing->setLocalZOrder(100);
            trailing->runAction(blinkForever(64, 0.05f, 0.1f));
        }
        for (engine::Node* digit : digits) {
            digit->stopAllActions();
            digit->runAction(engine::RepeatForever::create(engine::Sequence::create(
                engine::FadeTo::create(0.1f, 255), engine::FadeTo::create(0.1f, 64), nullptr)));
        }
    } else {
        if (current) current->setOpacity(255);
        if (healed) {
            if (trailing) trailing->setOpacity(255);
            if (damage)
                damage->runAction(engine::Sequence::create(
                    engine::FadeTo::create(0.05f, 255), engine::DelayTime::create(0.1f), engine::FadeTo::create(0.05f, 64),
                    engine::DelayTime::create(0.1f), engine::FadeTo::create(0.05f, 0), nullptr));
        } else if (damage) {
            // Takes back the setVisible(true) from above, which was given before it was known
            // whether this bar is needed.
            damage->setVisible(false);
        }
        if (damaged) {
            if (heal) heal->runAction(engine::FadeTo::create(t, 0));
            if (trailing) {
                trailing->runAction(engine::FadeTo::create(t, 0));
                trailing->setLocalZOrder(103);
            }
        } else if (heal) {
            heal->setVisible(false);
        }
        for (engine::Node* digit : digits) {
            // The digits may still be blinking from an earlier low value and could stop at any
            // opacity, so they are set back to full.
            digit->stopAllActions();
            digit->setOpacity(255);
        }
    }
    SetBaseCampHpNum(gauge, m_side, hp);
}

void CObjectBlock::UpdateBaseCampHpGauge(int hp, int max, bool damaged, bool healed) {
    updateGauge(false, hp, max, damaged, healed);
    UpdateBigBaseCampHpGauge(hp, max, damaged, healed);
}

void CObjectBlock::UpdateBigBaseCampHpGauge(int hp, int max, bool damaged, bool healed) {
    updateGauge(true, hp, max, damaged, healed);
}

void CObjectBlock::openHpGauge() {
    // Without this an older big gauge would make buildGauge return early and show outdated HP. The
    // small gauge is hidden rather than removed, so closeHpGauge can bring it back.
    removeChildByTag(m_baseZorder + kTagBigGauge, true);
    if (engine::Node* small = getChildByTag(m_baseZorder + kTagSmallGauge)) small->setVisible(false);
    InitBigBaseCampHpGauge(m_structInfo.iBaseCampCurHp, m_structInfo.iBaseCampMaxHp);
}

void CObjectBlock::closeHpGauge() {
    removeChildByTag(m_baseZorder + kTagBigGauge, true);
    if (engine::Node* small = getChildByTag(m_baseZorder + kTagSmallGauge)) small->setVisible(true);
    // Form 2 selects the closing scene, for example "Big_gauge_LB3" on side 0.
    const std::string scene = std::string("Big_gauge") + sideSuffix(m_side, 2);
    auto* closing = CCZqSpriteACT::spriteWithFile(kBigGaugeFile);
    if (!closing || !closing->setSceneWithName(scene.c_str(), true)) return;
    closing->setPosition(getAnchor(kAnchorGauge));
    removeAfterLength(closing);
    // Carries no tag and removes itself, so opening the gauge again during the closing scene does
    // not find it.
    addChild(closing, m_baseZorder + kTagSmallGauge);
}

// ---- HP change, destroy hint, energy, attack marks ----

void CObjectBlock::BLOCK_BASECAMP_HP_CHANGE(int delayMs, CStateMachine* sender, int hp, bool damaged, bool healed) {
    if (delayMs > 0)
        return post(delayMs, sender, BLOCK_TEL_BASECAMP_HP_CHANGE,
                    BlockArgsHpChange{hp, uint8_t(damaged ? 1 : 0), uint8_t(healed ? 1 : 0)});
    // The HP comes from the message but the maximum from the square's record, so the record has to
    // hold the camp's maximum by the time a delayed message arrives.
    const int max = m_structInfo.iBaseCampMaxHp;
    const int stage = damageStage(hp, max);
    if (engine::Node* camp = getChildByTag(m_baseZorder + kTagBaseCamp)) {
        // Removed on every change, so a camp healed to stage 0 loses its overlay. As a child of
        // the camp sprite, the overlay also goes when the camp is replaced.
        camp->removeChildByTag(kTagDamageOverlay, true);
        if (stage > 0) {
            char scene[24];  // fits any two ints
            // Side 2 at stage 1 asks for the scene "3-1".
            std::snprintf(scene, sizeof scene, "%d-%d", m_side + 1, stage);
            auto* overlay = CCZqSpriteACT::spriteWithFile("spr/destruction.zqspr");
            if (overlay && overlay->setSceneWithName(scene, true)) {
                overlay->playAnimationVisible(false, true);
                camp->addChild(overlay, 0, kTagDamageOverlay);
            }
        }
    }
    if (CInGameData* data = CInGameData::instanceIfAny())
        if (data->getSceneGame())
            if (auto* conquest = dynamic_cast<cDominianMap*>(data->getSceneGame()->getMapProcess()))
                conquest->setNormalDamage(0);
    UpdateBaseCampHpGauge(hp, max, damaged, healed);
}

void CObjectBlock::ShowGuideBaseCampDestroyByDamage(int damage, bool temporary) {
    engine::Node* parent = getParent();
    if (!parent) return;
    const CRgnInfo* rgn = gGlobal ? gGlobal->getRgnInfo() : nullptr;
    int per[13] = {};
    // Without region data the percentages stay 0, so no dice total reaches a positive HP and the
    // hint falls back to its form without dice.
    for (int n = 2; rgn && n <= 12; ++n) per[n] = rgn->GetBaseCampDiceAddDamagePer(n);
    const int hp = m_structInfo.iBaseCampCurHp;
    const int n = destroyGuideDice(damage, hp, per);
    // Goes before the early return below, so a hint that no longer applies disappears even if no
    // new one follows. The tag is built from the side, so each side has one hint at a time under
    // this parent.
    parent->removeChildByTag(m_side + kDestroyGuideZ, true);
    // A camp with at least twice the damage in HP counts as strong: damage 100 against HP 200
    // qualifies, 199 does not. The wider type keeps the doubling from overflowing. A strong camp
    // still gets a hint when some dice total would destroy it.
    const bool strong = int64_t(hp) >= 2 * int64_t(damage);
    if (strong && n == 0) return;
    char scene[32];
    std::snprintf(scene, sizeof scene, temporary ? "destory_2_%02d" : "destory_1_%02d", m_side + 1);
    CCZqPopupX* guide = CCZqPopupX::simplePopup("spr/GameConquerNum.zqspr", scene, false);
    if (!guide) return;
    guide->setPosition(getBlockCenterByBoard());
    if (auto* bg = dynamic_cast<CCZqSprite*>(guide->getControl("<scene>bg"))) {
        std::string look = n > 0 ? "camp2" : "camp1";
        if (temporary) look += "_2";
        bg->setSceneWithName(look.c_str(), true);
    }
    // At most one of the two texts is visible: the first when no dice total helps, the second when
    // one does. Against a strong camp both stay hidden.
    if (engine::Node* one = guide->getControl("<_text>atk_success_1")) one->setVisible(!strong && n == 0);
    if (engine::Node* two = guide->getControl("<_text>atk_success_2")) two->setVisible(!strong && n > 0);
    if (auto* dice = dynamic_cast<CCZqFont*>(guide->getControl("<_text>dice"))) {
        if (n == 0) {
            dice->setVisible(false);
        } else {
            std::string text = cStringTable::sharedClass() ? cStringTable::sharedClass()->getText("s5644").str() : "";
            const std::string mark = "##DICENUMBER##";
            const size_t at = text.find(mark);
            // Puts the dice total in place of the first marker in the text. A text without the
            // marker is shown unchanged, and without a string table it is empty.
            if (at != std::string::npos) text.replace(at, mark.size(), std::to_string(n));
            dice->setText(text.c_str());
        }
    }
    parent->addChild(guide, kDestroyGuideZ, m_side + kDestroyGuideZ);
}

void CObjectBlock::energyChargeAnimation(const char* text, int serverPnum) {
    engine::Node* stage = getParent();
    if (!stage) return;
    CCZqPopupX* thunder = CCZqPopupX::simplePopup("spr/GameEffectBuff.zqspr", "thunder", false);
    if (!thunder) return;
    thunder->timeToSayGoodbye(2.0f, nullptr);
    thunder->setPosition(getBlockCenterByBoard());
    if (auto* label = dynamic_cast<CCZqFont*>(thunder->getControl("<_text>1"))) {
        label->setFontSize(18);
        label->setText(text ? text : "");
    }
    cInGameHelper* helper = cInGameHelper::sharedClass();
    // The test for a negative partner slot matters because a failed lookup could give the same
    // negative number and would then pass as the partner.
    const bool partner = helper->IsDualControlMode() && helper->getDualPartnerSlot() >= 0 &&
                         helper->GetPNum_ByServPN(serverPnum) == helper->getDualPartnerSlot();
    const engine::Vec2 to = partner ? engine::Vec2(1280.0f / 3, 825.0f - 100) : engine::Vec2(1280.0f * 2 / 3, 100);
    // Waiting 1.4 and moving 0.2 seconds makes 1.6, which stays under the 2.0 passed to
    // timeToSayGoodbye. Lengthening the movement means raising that value as well.
    thunder->runAction(engine::Sequence::create(engine::DelayTime::create(1.4f), engine::MoveTo::create(0.2f, to), nullptr));
    stage->addChild(thunder, 3102);
}

void CObjectBlock::AttackReadyEffectVisible(bool show) {
    const stSTRUCT_INFO& s = m_structInfo;
    const bool built = IsStructBuild(s, PROPERTY_HOTEL) || IsStructBuild(s, PROPERTY_BUILDING) ||
                       IsStructBuild(s, PROPERTY_VILLA) || IsStructBuild(s, PROPERTY_LANDMARK) || s.stStruct[0] != 1;
    const int type = getRgnType();
    engine::Node* stage = board();
    if (!built || type == PosType_Tour || type == PosType_Beach || !stage) return;
    const bool even = m_side % 2 == 0;
    const int z = m_depthNum + 2;
    // Done for showing and hiding alike: a repeated show replaces the mark instead of adding a
    // second. The board is shared by the squares, so the tag contains m_index.
    stage->removeChildByTag(m_index + kTagAttackReady, true);
    auto make = [&](const char* name) -> CCZqSpriteACT* {
        auto* sprite = CCZqSpriteACT::spriteWithFile("spr/GameBlockSelect.zqspr");
        if (!sprite || !sprite->setSceneWithName(name, true)) return nullptr;
        sprite->setPosition(getPosition());
        return sprite;
    };
    if (show) {
        // Even sides use the A scenes and odd sides the B scenes; the number is the phase: 1
        // opens, 2 loops and 3 closes.
        CCZqSpriteACT* start = make(even ? "conquer_Block_A1" : "conquer_Block_B1");
        if (!start) return;
        if (CCZqSpriteACT* loop = make(even ? "conquer_Block_A2" : "conquer_Block_B2")) {
            loop->playAnimationVisible(false, true);
            start->addNextSpr(loop, nullptr, 0);
        }
        stage->addChild(start, z, m_index + kTagAttackReady);
        return;
    }
    if (CCZqSpriteACT* end = make(even ? "conquer_Block_A3" : "conquer_Block_B3")) {
        removeAfterLength(end);
        // The closing mark has no tag, so a new mark shown in the meantime does not cut it short.
        stage->addChild(end, z);
    }
}

void CObjectBlock::Build_Basecamp_Attack_Object_Visible(bool show) {
    auto* camp = dynamic_cast<CCZqSprite*>(getChildByTag(m_baseZorder + kTagBaseCamp));
    if (!camp) return;
    // The track number belongs to the scene being drawn at this moment, so it is looked up on each
    // call. A scene without an "obj" track leaves the camp as it is.
    const int track = camp->getTrackNo(camp->aniGetDrawingNo(), "obj");
    XTrackData* data = track >= 0 ? camp->aniGetTrack(track) : nullptr;
    const XTrackSceneData* shows = data ? data->GetDataAsScene() : nullptr;
    auto* act = dynamic_cast<CCZqSpriteACT*>(camp);
    if (!shows || !act) return;
    if (!show) {
        // Saved before the track is set to -1, since showing it again needs the earlier scene
        // number.
        m_savedTrackScene[track] = shows->nScene;
        act->SetTrackSceneChangeScene(track, -1);
        return;
    }
    // Without a saved entry nothing was hidden and there is nothing to restore. The entry is kept
    // afterwards, so showing twice sets the same scene again.
    auto saved = m_savedTrackScene.find(track);
    if (saved != m_savedTrackScene.end()) act->SetTrackSceneChangeScene(track, saved->second);
}
