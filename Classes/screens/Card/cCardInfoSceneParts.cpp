// The building steps of a card face: edge, grade line, name, photo and holograms, special
// icons, period display, explanation, and the back side with its flip.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "ui/CCZqFont.h"
#include "ui/CCZqFontEx.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayerEx.h"
#include "ui/cImgNumber.h"
#include "cCardInfoScene.h"
#include "screens/Encyclopedia/CardDictionaryFields.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RewardTableRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/cDataFileManager.h"
#include "ui/Text/StringUtil.h"
#include "model/cOption.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Log.h"
#include "ui/Text/UiText.h"

namespace {

// Record texts sit in fixed-size arrays that may be full to the last byte, so the length is capped
// at the array size instead of relying on a terminating zero.
std::string field(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }

// Puts one integer into a scene or control name. The result is cut at 63 characters, which is
// ample for the short formats used here.
std::string numbered(const char* format, int n) {
    char name[64];
    std::snprintf(name, sizeof(name), format, n);
    return name;
}


// Looks up the text for the key and puts the number where the text has ##Time##, so each language
// can place the number where it needs it.
std::string timeText(const char* key, int64_t value) {
    std::string text = uitext::text(key);
    ReplaceAll(text, "##Time##", std::to_string(value));
    return text;
}

// A missing option object counts as sleep mode off.
bool sleepMode() {
    cOption* option = cGlobal::sharedClass()->getOption();
    return option && option->getSleepMode();
}

// Tolerates a null layer and a missing control, so callers can pass the result of a cast or lookup
// unchecked. When visible is false the sprite is only hidden and its scene stays as it was, so the
// scene name passed then does not matter.
void showScene(CCZqUILayer* layer, const char* control, const std::string& scene, bool visible = true) {
    CCZqSprite* sprite = layer ? layer->getControlAsCCZqSprite(control) : nullptr;
    if (!sprite) return;
    sprite->setVisible(visible);
    if (visible) sprite->setSceneWithName(scene.c_str(), true);
}

// Indexed by the zero-based grade, 0 for C up to 5 for S+. The order must stay in step with the
// grade numbers, and users must check the range before indexing.
const char* const kGradeEffects[] = {"Cardeffect_C", "Cardeffect_B", "Cardeffect_A",
                                     "Cardeffect_A+", "Cardeffect_S", "Cardeffect_S+"};
// Same grade order as the effect names above; these are scenes of the common card file.
const char* const kTreasureGrades[] = {"treasurehunt_C", "treasurehunt_B", "treasurehunt_A",
                                       "treasurehunt_A+", "treasurehunt_S", "treasurehunt_S+"};

}  // namespace

// ---- edge, grade line, name ----

void cCardInfoScene::InitCardEdge(int grade) {
    engine::Node* bg = getCardBackNode();
    if (!bg) return;
    CCZqUILayer* edge = CCZqUILayer::simpleUI(kCardBgFile, "back");
    if (!edge) return;
    // Grades count from 0 but the scene names count from 1, so grade 0 shows "bg1" and grade 5
    // shows "bg6". The other grade scenes of the line and the back side follow the same shift.
    showScene(edge, "<scene>back", numbered("bg%d", grade + 1));
    bg->addChild(edge, kEdgeZ);
}

// Builds the line with the grade and the reinforcement level. It does not remove an earlier line,
// so calling it twice on the same face stacks two layers under one tag.
void cCardInfoScene::InitCardInfo(const _ITEM_INFO* /*item*/, int grade, int level) {
    engine::Node* bg = getCardBackNode();
    if (!bg) return;
    CCZqUILayer* line = CCZqUILayer::simpleUI(kCardBgFile, "lineBg");
    if (!line) return;
    showScene(line, "<scene>lingBg", numbered("line%d", grade + 1));
    // Below level 1 both the number and its backing are hidden, while the line itself and the
    // class mark still show.
    const bool shown = level >= 1;
    showScene(line, "<scene>num", numbered("num_%d", level), shown);
    showScene(line, "<scene>reinforce_num", numbered("reinforce_bg%d", grade + 1), shown);
    showScene(line, "<scene>class", numbered("class_%d", grade + 1));
    bg->addChild(line, kLineZ, kLineTag);
}

void cCardInfoScene::InitCardInfoTreasure(int grade) {
    engine::Node* bg = getCardBackNode();
    // The range check protects the index into the six-entry grade table below; an unknown grade
    // gets no line at all.
    if (!bg || grade < 0 || grade > 5) return;
    if (CCZqUILayer* line = CCZqUILayer::simpleUI(kCardBgFile, kTreasureGrades[grade]))
        bg->addChild(line, kLineZ, kLineTag);
}

void cCardInfoScene::UpdateLevel(int level) {
    // The cast gives null when there is no line or it is another kind of node, and showScene then
    // does nothing. Only the number changes; its backing and the grade scenes keep what
    // InitCardInfo gave them.
    auto* line = dynamic_cast<CCZqUILayer*>(getLingBG());
    showScene(line, "<scene>num", numbered("num_%d", level));
}

// Tries the name layer of the common card file first and fills it with the item's name text. Only
// when that layer can't be made does it use a "nameClass" scene from the item's own sprite file,
// which gets no text here and sits at a different depth.
void cCardInfoScene::InitName(const _ITEM_INFO* item) {
    engine::Node* bg = getCardBackNode();
    if (!bg || !item) return;
    // Both kinds of name layer share this tag, so a repeated call replaces the name instead of
    // stacking a second one.
    bg->removeChildByTag(kNameTag);
    if (CCZqUILayer* name = CCZqUILayer::simpleUI(kCardBgFile, "nameClass")) {
        if (CCZqFont* text = name->getControlAsCCZqFont("<text>name"))
            text->setText(uitext::text(field(item->itemNameIndex, sizeof(item->itemNameIndex))).c_str());
        bg->addChild(name, kNameZ, kNameTag);
        return;
    }
    const std::string own = field(item->lobbySpr, sizeof(item->lobbySpr));
    if (own.empty()) return;
    if (CCZqUILayer* name = CCZqUILayer::simpleUI(("spr/" + own).c_str(), "nameClass"))
        bg->addChild(name, kOwnNameZ, kNameTag);
}

// Makes a styled font from the text key in the layer's script for this control, with the size of
// the control's box and the colour of the font already there. Returns null when any of these is
// missing or the key is empty. The new font is not attached to the layer here, so the caller has
// to place it.
CCZqFontEx* cCardInfoScene::CreateFontFromTextTrack(CCZqUILayer* layer, const char* controlName) {
    if (!layer || !controlName) return nullptr;
    ControlProperty* property = layer->getControlProperty(controlName);
    const XTrackScriptData* script = property ? layer->getTextScript(property) : nullptr;
    CCZqFont* existing = layer->getControlAsCCZqFont(controlName);
    if (!script || !existing || script->szText[0] == '\0') return nullptr;
    // The key comes from a fixed-size script buffer, so its length is capped like that of the
    // record texts.
    const std::string key(script->szText, strnlen(script->szText, sizeof(script->szText)));
    CCZqFontEx* font = cStringTable::sharedClass()->getFont(key.c_str(), property->boundRect.size, 0, 0.0f);
    if (!font) return nullptr;
    font->setTextColor(existing->getTextColor());
    return font;
}

void cCardInfoScene::SetNameFontStyle(CCZqFont* font, const char* text, const engine::Size& size) {
    if (!font) return;
    font->setText(text ? text : "");
    font->setUseWordBreak(true);
    // Centred both ways in a box no taller than two lines of the font.
    float line = font->getFontSize();
    // A CCZqFontEx may report no current size; its original size is used then. If that is zero as
    // well, the height test below falls back to the full box.
    if (auto* sized = dynamic_cast<CCZqFontEx*>(font); sized && line <= 0.0f) line = sized->getOriginalFontSize();
    const float twoLines = 2.0f * line;
    // Takes the smaller of two lines and the box height. With a 20-point font and a box 100 high
    // the height is 40; with a box 30 high it stays 30.
    const float height = twoLines > 0.0f && twoLines < size.height ? twoLines : size.height;
    font->setLayoutContent(engine::Size(size.width, height), CCZqFont::kTextAlignment_Center,
                           CCZqFont::kVertAlignment_Center, 0.0f);
}

// ---- photo and holograms ----

bool cCardInfoScene::drawPhoto(const _ITEM_INFO* item) {
    engine::Node* bg = getCardBackNode();
    if (!bg || !item) return false;
    // The loading placeholder goes first, whether or not a photo can be made afterwards, so it
    // can't stay on top of the finished face.
    bg->removeChildByTag(kPlaceholderTag);
    const std::string own = field(item->lobbySpr, sizeof(item->lobbySpr));
    bool made = false;
    if (!own.empty()) {
        const std::string file = "spr/" + own;
        // The scale is reset for each file because the front hologram reads it later; without this
        // a plain "photo" scene would inherit the scale of an earlier high-quality one.
        m_photoScaleX = m_photoScaleY = 1.0f;
        CCZqSprite* photo = CCZqSprite::spriteMultiSceneWithFile(file.c_str(), "photo");
        // Without a "photo" scene the high-quality one is tried. That one has to be fitted to the
        // card's background box, and the resulting scale is kept in the members for the front
        // hologram.
        if (!photo) {
            photo = CCZqSprite::spriteMultiSceneWithFile(file.c_str(), "photo_highquality");
            CCZqUILayer* face = getCardBack();
            engine::Node* box = face ? face->getControl("<layer>cardbg") : nullptr;
            if (photo && box) {
                const engine::Vec2 scale =
                    cUtil::updateSpriteUseClipBoxInfo(box->getContentSize(), photo, "photo_highquality", false, -1);
                m_photoScaleX = scale.x;
                m_photoScaleY = scale.y;
            }
        }
        if (photo) {
            // The old photo is removed only once its replacement exists, so a failed load leaves
            // the previous picture standing.
            bg->removeChildByTag(kPhotoTag);
            photo->aniSetPlayLoop(true);
            photo->playAnimation();
            bg->addChild(photo, kPhotoZ, kPhotoTag);
            made = true;
        }
    }
    // Must come after the photo step, since the front hologram uses the scale set there. It also
    // runs for an item without a sprite file, so the result tells only whether a photo was made,
    // not whether holograms were.
    drawHolograms(item);
    return made;
}

void cCardInfoScene::drawHolograms(const _ITEM_INFO* item) {
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    if (!inventory || !item) return;
    std::string file = inventory->GetCardHologramFile(item->characterType, m_grade);
    std::string front = inventory->GetCardHologramFront(item->characterType, m_grade);
    std::string back = inventory->GetCardHologramBack(item->characterType, m_grade);
    // Holograms without a file of their own are looked up in the common card file.
    if (file.empty()) file = kCardBgFile;
    // An expired card shows no holograms.
    if (m_ownedItemUID > 0 && cUtil::checkExpiredCard(m_ownedItemUID, false)) {
        // The names are emptied rather than the calls skipped, so that outside sleep mode the two
        // steps below still take away layers from an earlier draw. The grade effect does not
        // depend on these names and can still appear.
        front.clear();
        back.clear();
    }
    InitCardHologramBack(file, back);
    InitCardHologramFront(file, front);
}

// Draws the photo at once, or with defer set and client option 70 above zero, leaves it to the
// background job, whose completion calls drawPhoto.
void cCardInfoScene::InitCardCharacter(const _ITEM_INFO* item, bool defer) {
    engine::Node* bg = getCardBackNode();
    if (!bg || !item) return;
    if (defer && cDataFileManager::sharedClass()->getClientOption(70) > 0) {
        PreLoadCardSprite();
        // The placeholder is the sign that a job is under way. PreLoadCardSprite adds none when
        // the file is already preloaded or the item has no file, and the photo is then drawn
        // directly below.
        if (bg->getChildByTag(kPlaceholderTag)) return;
    }
    drawPhoto(item);
}

void cCardInfoScene::InitCardHologramBack(const std::string& file, const std::string& back) {
    engine::Node* bg = getCardBackNode();
    if (!bg || sleepMode()) return;
    bg->removeChildByTag(kHoloBackTag);
    // A name shorter than two characters, such as an empty one or "0", means no hologram. The old
    // layer is already gone by then, so this also clears the face.
    if (back.size() < 2) return;
    CCZqUILayer* layer = CCZqUILayer::simpleUI(kCardBgFile, "HoloGramlayer");
    engine::Node* holder = layer ? layer->getControl("<layer>hologram") : nullptr;
    if (!holder) return;
    if (CCZqSprite* sprite = CCZqSprite::spriteMultiSceneWithFile(file.c_str(), back.c_str())) {
        sprite->aniSetPlayLoop(true);
        // Stopped first so that m_playCardEffect alone decides whether it moves; SetPlayCardEffect
        // can start it later.
        sprite->stopAnimation();
        if (m_playCardEffect) sprite->playAnimation();
        holder->addChild(sprite);
    }
    bg->addChild(layer, kHoloBackZ, kHoloBackTag);
}

void cCardInfoScene::InitCardHologramFront(const std::string& file, const std::string& front) {
    engine::Node* bg = getCardBackNode();
    if (!bg || sleepMode()) return;
    bg->removeChildByTag(kHoloFrontTag);
    // A grade outside 0 to 5 has no effect sprite, and the range check keeps the table index
    // valid.
    const char* effectName = m_grade >= 0 && m_grade <= 5 ? kGradeEffects[m_grade] : nullptr;
    CCZqSprite* effect = effectName ? CCZqSprite::spriteMultiSceneWithFile(kCardBgFile, effectName) : nullptr;
    if (effect) {
        effect->aniSetPlayLoop(true);
        effect->playAnimation();
    }
    if (front.size() >= 2) {
        CCZqUILayer* layer = CCZqUILayer::simpleUI(kCardBgFile, "HoloGramlayer");
        engine::Node* holder = layer ? layer->getControl("<layer>hologram") : nullptr;
        CCZqSprite* sprite = holder ? CCZqSprite::spriteMultiSceneWithFile(file.c_str(), front.c_str()) : nullptr;
        if (!sprite) return;
        // As a child of the hologram the grade effect takes on its scale and goes away with the
        // tagged layer. Without a hologram name it is added straight to the face instead, at its
        // own size.
        if (effect) sprite->addChild(effect);
        // Matches the hologram to a photo that was fitted to the box; for an ordinary photo both
        // factors are 1.
        sprite->setScale(m_photoScaleX, m_photoScaleY);
        sprite->aniSetPlayLoop(true);
        sprite->stopAnimation();
        if (m_playCardEffect) sprite->playAnimation();
        holder->addChild(sprite);
        bg->addChild(layer, kHoloFrontZ, kHoloFrontTag);
        return;
    }
    if (effect) bg->addChild(effect, kHoloFrontZ);
}

// Remembers the choice for holograms built later and applies it to those already on the face. The
// grade effect is not a direct child of the holder, so this loop does not reach it.
void cCardInfoScene::SetPlayCardEffect(bool play) {
    m_playCardEffect = play;
    engine::Node* bg = getCardBackNode();
    if (!bg) return;
    for (int tag : {kHoloBackTag, kHoloFrontTag}) {
        auto* layer = dynamic_cast<CCZqUILayer*>(bg->getChildByTag(tag));
        engine::Node* holder = layer ? layer->getControl("<layer>hologram") : nullptr;
        // Either hologram may be absent, and a missing front or back must not keep the other from
        // being updated.
        if (!holder) continue;
        for (engine::Node* child : holder->getChildren()) {
            auto* sprite = dynamic_cast<CCZqSprite*>(child);
            if (!sprite) continue;
            if (play) {
                sprite->playAnimation();
            } else {
                sprite->stopAnimation();
            }
        }
    }
}

// ---- special abilities ----

void cCardInfoScene::InitCardAddSpecialAbility(const _ITEM_INFO* item, int grade, bool show) {
    if (show && item) AddSpecialAbility(item->characterType, grade);
}

void cCardInfoScene::AddSpecialAbility(int characterType, int grade) {
    // Runs before any of the checks, so a card without abilities also loses the icons of an
    // earlier call.
    RemoveSpecialAbility();
    engine::Node* bg = getCardBackNode();
    RondelItemManager* items = cGlobal::sharedClass()->getRondelItemManager();
    if (!bg || !items) return;
    int values[13] = {0};
    if (!items->GetCharacterTypeAbilityInfo(characterType, grade, 0, values)) return;
    // Ability positions and the icon number each shows.
    static const int kPositions[][2] = {{7, 3}, {8, 1}, {9, 2}, {10, 4}, {12, 5}};
    int icons[2] = {0, 0};
    int count = 0;
    for (const auto& p : kPositions) {
        if (count == 2) break;
        // Takes the first two abilities with a value of at least 1, in table order. With values 2,
        // 1 and 3 at positions 8, 9 and 12, icons 1 and 2 are shown and position 12 is never
        // looked at.
        if (values[p[0]] >= 1) icons[count++] = p[1];
    }
    if (count == 0) return;
    CCZqUILayer* layer = CCZqUILayer::simpleUI(kCardBgFile, "SpecialCard");
    if (!layer) return;
    for (int i = 0; i < 2; ++i) {
        const std::string control = numbered("<scene>icon_%d", i + 1);
        // With a single ability the second icon is 0, so its control is hidden and the name
        // "specialicon_0" is never used.
        showScene(layer, control.c_str(), numbered("specialicon_%d", icons[i]), icons[i] != 0);
    }
    bg->addChild(layer, kSpecialAbilityZ, kSpecialAbilityTag);
}

void cCardInfoScene::RemoveSpecialAbility() {
    if (engine::Node* bg = getCardBackNode()) bg->removeChildByTag(kSpecialAbilityTag);
}

// Fills a panel from the card dictionary row and adds it to the given layer. Nothing is added when
// there is no layer, row, file or scene name, and earlier panels are not removed, so the caller
// must clear them before refreshing.
void cCardInfoScene::UpdateSpecialInfoUI(engine::Node* layer, int grade, int characterType, const char* file,
                                         const char* sceneBase) {
    const _CardDictionary* row = gDataFileMan ? gDataFileMan->getCardDictionary(characterType, grade) : nullptr;
    if (!layer || !row) return;
    // Up to two entries: the row's first special ability, then its second, each with an icon.
    std::string icons[2];
    std::string texts[2];
    int count = 0;
    for (int n = 1; n <= 2; ++n) {
        const int icon = carddict::abilityIcon(*row, n);
        // Entries are packed from the front: if only the second ability has an icon, it takes the
        // first place and count is 1.
        if (icon < 1) continue;
        icons[count] = numbered("SpecialIcon_%d", icon);
        texts[count] = uitext::text(carddict::abilityKey(*row, n));
        ++count;
    }
    if (!file || !sceneBase) return;
    char scene[96];
    // The panel scene is picked by the number of entries, so a base "x" with two abilities opens
    // "x_2". With none it still tries "x_0", which lets the file supply an empty state.
    std::snprintf(scene, sizeof(scene), "%s_%d", sceneBase, count);
    CCZqUILayer* panel = CCZqUILayer::simpleUI(file, scene);
    if (!panel) return;
    for (int i = 0; i < count; ++i) {
        const std::string holder = numbered("<layer>icon_%d", i + 1);
        if (engine::Node* box = panel->getControl(holder.c_str()))
            if (CCZqSprite* sprite = CCZqSprite::spriteMultiSceneWithFile("spr/lobby_pop.zqspr", icons[i].c_str())) {
                // Fitted by its bounding size (its "<bound>" box when it has one) and centred.
                engine::Size bound = sprite->getContentSize();
                const int ms = sprite->aniGetDrawingNo();
                if (sprite->getScriptInfo(ms, "<bound>")) bound = sprite->getScriptRect(ms, "<bound>").size;
                const engine::Size size = box->getContentSize();
                // Avoids a division by zero for an empty bound. The smaller ratio keeps the whole
                // icon inside: a 120 by 80 icon in a 60 by 60 box gives 0.5 and 0.75, so it is
                // scaled by 0.5.
                if (bound.width > 0.0f && bound.height > 0.0f)
                    sprite->setScale(std::min(size.width / bound.width, size.height / bound.height));
                sprite->setPosition(engine::Vec2(size.width / 2.0f, size.height / 2.0f));
                box->addChild(sprite);
            }
        const std::string value = numbered("<text>value_%d", i + 1);
        if (CCZqFont* text = panel->getControlAsCCZqFont(value.c_str())) text->setText(texts[i].c_str());
    }
    layer->addChild(panel);
}

// ---- period display ----

void cCardInfoScene::addPeriodLayer(const char* scene, int tag, bool playBg, const std::string& label) {
    // Shared by the period badges that need no special handling. An empty label leaves the text
    // that the layer brings with it.
    engine::Node* bg = getCardBackNode();
    CCZqUILayer* layer = bg ? CCZqUILayer::simpleUI(kCardBgFile, scene) : nullptr;
    if (!layer) return;
    if (playBg)
        if (CCZqSprite* back = layer->getControlAsCCZqSprite("<scene>bg")) {
            back->aniSetPlayLoop(true);
            back->playAnimation();
        }
    if (!label.empty())
        if (CCZqFont* text = layer->getControlAsCCZqFont("<_text>limited")) text->setText(label.c_str());
    bg->addChild(layer, kPeriodZ, tag);
}

// Chooses the period badge for the face. An owned card is read from the inventory entry, any other
// from the period record of its item and grade; an owned card therefore keeps kind and duration at
// 0.
void cCardInfoScene::InitExpiredTime(bool showAll) {
    engine::Node* bg = getCardBackNode();
    cGlobal* global = cGlobal::sharedClass();
    cInventory* inventory = global->getInventory();
    if (!bg || !inventory) return;
    int64_t expiry = -1;
    int uses = -1;
    int duration = 0;
    int kind = 0;
    if (m_ownedItemUID > 0) {
        cRondelItem* card = inventory->GetItem(m_ownedItemUID);
        if (!card) return;
        expiry = card->GetHaveItem()->shUseDay;
        uses = card->GetHaveItem()->shUseNum;
    } else {
        RondelItemManager* items = global->getRondelItemManager();
        const stPERIOD_ITEM* period = items ? items->GetPeriodItem(m_itemInfoUID, m_grade) : nullptr;
        if (!period) return;
        kind = period->PeriodType;
        expiry = period->ActiveToDT;
        duration = period->UseDay;
        uses = period->UseCount;
    }
    // Negative values in both mean the card has no limit by time or by uses, so it gets no badge.
    if (expiry < 0 && uses < 0) return;
    // Items with a period kind get a fixed badge without a time: kinds 2 and 4 use "limited_7", 3
    // uses "limited_6" and the others "limited_5". With showAll set the actual time and uses are
    // worked out below instead.
    if (!showAll && kind != 0) {
        addPeriodLayer(kind == 2 || kind == 4 ? "limited_7" : kind == 3 ? "limited_6" : "limited_5", kPeriodTag, false,
                       "");
        return;
    }
    const int64_t now = global->getServerTime();
    // Expired means a positive end time that lies before the server time; an end of exactly now
    // does not count. Zero uses also count as expired, but not with showAll.
    if ((expiry > 0 && expiry < now) || (uses == 0 && !showAll)) {
        CCZqUILayer* layer = CCZqUILayer::simpleUI(kCardBgFile, "limited_2");
        if (layer) {
            if (CCZqSprite* back = layer->getControlAsCCZqSprite("<scene>bg")) {
                back->aniSetPlayLoop(true);
                back->playAnimation();
            }
            // The text the control already holds is itself the key, so it is looked up and
            // replaced by the translated text.
            if (CCZqFont* text = layer->getControlAsCCZqFont("<_text>limited"))
                text->setText(uitext::text(text->getText().c_str()).c_str());
            bg->addChild(layer, kPeriodZ, kPeriodTag);
        }
        // The expired look includes a fire overlay, set even if the badge layer could not be made.
        // The return then keeps the remaining time and uses off an expired card.
        SetOverlayMSceneImage(kFireId, true, kCardBgFile, "Eft_Card_Fire_1", false, kFireZ, true);
        return;
    }
    // A fixed duration in seconds takes precedence over an end time. Whole days are shown when
    // there are any, otherwise hours: 90000 seconds gives 1 day and 7200 gives 2 hours.
    if (duration > 0) {
        const int64_t days = duration / 86400;
        addPeriodLayer("limited_1", kPeriodTag, false,
                       days != 0 ? timeText("v59_1124", days) : timeText("v59_1125", duration / 3600));
    } else if (expiry > now) {
        const int64_t left = expiry - now;
        std::string label;
        // Shows only the largest whole unit left: 90000 seconds reads as 1 day, 7300 as 2 hours
        // and 600 as 10 minutes. In the last minute it stays at 1 rather than dropping to 0.
        if (left / 86400 != 0) {
            label = timeText("v59_1124", left / 86400);
        } else if (left / 3600 != 0) {
            label = timeText("v59_1125", left / 3600);
        } else {
            label = timeText("v59_1126", std::max<int64_t>(1, left / 60));
        }
        addPeriodLayer("limited_1", kPeriodTag, true, label);
    }
    // Independent of the time badge and under its own tag, so a card limited both ways carries
    // both.
    if (uses > 0) {
        CCZqUILayerEx* layer = CCZqUILayerEx::simpleUI(kCardBgFile, "limited_4");
        if (!layer) return;
        // The digits are drawn as images and the text ends in "h", so 3 uses are passed as "3h".
        if (cImgNumber* digits = layer->getControlAsImgNumber("<imgNum>num"))
            digits->SetText(ZqString((std::to_string(uses) + "h").c_str()), false);
        bg->addChild(layer, kPeriodZ, kUseCountTag);
    }
}

// ---- explanation ----

void cCardInfoScene::InitCardExplain() {
    engine::Node* bg = getCardBackNode();
    const _ITEM_INFO* item = getCardItemInfo();
    if (!bg || !item) return;
    const std::string key = field(item->EventDescIndex, sizeof(item->EventDescIndex));
    if (key.empty()) return;
    const std::string text = uitext::text(key);
    // A "0", either as the key or as the looked-up text, stands for no explanation.
    if (text == "0" || key == "0") return;
    const std::string own = field(item->lobbySpr, sizeof(item->lobbySpr));
    // A scene in the item's own file named after the key wins over the common text layer; the text
    // itself is then not shown.
    if (!own.empty())
        if (CCZqSprite* sprite = CCZqSprite::spriteMultiSceneWithFile(("spr/" + own).c_str(), key.c_str())) {
            bg->addChild(sprite, kExplainZ, kExplainTag);
            return;
        }
    if (CCZqUILayer* layer = CCZqUILayer::simpleUI(kCardBgFile, "limited_3")) {
        if (CCZqFont* info = layer->getControlAsCCZqFont("<_text>info")) info->setText(text.c_str());
        bg->addChild(layer, kExplainZ, kExplainTag);
    }
}

// ---- the back side and the flip ----

void cCardInfoScene::InitCardTurn(int characterType, int grade, const Handler& handler) {
    // Removing the old back first keeps a single one under the tag, so getCardTurn and the user
    // data setters deal with the current side.
    if (engine::Node* old = getChildByTag(kCardTurnTag)) removeChild(old, true);
    CCZqUILayer* back = CCZqUILayer::simpleUI(kCardBgFile, "popCardInfor");
    if (!back) return;
    // The back starts hidden and becomes visible only through swapSides.
    back->setVisible(false);
    // The handler is not stored here. Its presence merely decides whether presses on the back
    // reach onTurnCommand.
    if (handler) back->setCommandTarget(this, &cCardInfoScene::onTurnCommand);
    if (engine::Node* s = back->getControl("<scene>SclassBG")) s->setVisible(false);
    auto* button = dynamic_cast<CCZqMenuItemSprite*>(back->getControl("<btn>bg"));
    CCZqSprite* normal = button ? button->getNormalSprite() : nullptr;
    if (normal) normal->setSceneWithName(numbered("bg_infor_%d", grade + 1).c_str(), false);
    RondelItemManager* items = cGlobal::sharedClass()->getRondelItemManager();
    // The mark is a child of the button's normal sprite, so it moves and hides together with the
    // back side.
    if (normal && items && RondelItemManager::IsCardPropertyMaterial(items->GetCharacterTypePropertyInfo(characterType, grade)))
        if (CCZqUILayer* mark = CCZqUILayer::simpleUI(kCardBgFile, "SpecialCardinfo")) normal->addChild(mark);
    addChild(back, 0, kCardTurnTag);
}

// Attaches the card to the back's button. It needs InitCardTurn to have run, since without a back
// it does nothing.
void cCardInfoScene::InitCardTurnUserData(cRondelItem* card) {
    CCZqUILayer* back = getCardTurn();
    if (engine::Node* button = back ? back->getControl("<btn>bg") : nullptr) button->setUserData(card);
}

// Writes the same slot as the overload for a card, so the later call wins. Whoever reads the
// pointer must know which of the two types was stored.
void cCardInfoScene::InitCardTurnUserData(cCardInfoScene* widget) {
    CCZqUILayer* back = getCardTurn();
    if (engine::Node* button = back ? back->getControl("<btn>bg") : nullptr) button->setUserData(widget);
}

// The gauges are filled when the card is first turned rather than when it is built. The flag is
// cleared even if the back or the card is missing, so nothing more happens until it is set again.
void cCardInfoScene::fillBackGauges() {
    if (!m_gaugesPending) return;
    m_gaugesPending = false;
    CCZqUILayer* back = getCardTurn();
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    cRondelItem* card = inventory && m_ownedItemUID > 0 ? inventory->GetItem(m_ownedItemUID) : nullptr;
    if (back && card) cUtil::UpdateAbilityGaugeForCardBack(back, card->GetHaveItem());
}

// Toggles rather than sets, so callers must first compare m_backShown with the side they want.
// Here getCardBack gives the face and getCardTurn the reverse side; exactly one of them is left
// visible.
void cCardInfoScene::swapSides() {
    m_backShown = !m_backShown;
    if (engine::Node* face = getCardBack()) face->setVisible(!m_backShown);
    if (engine::Node* back = getCardTurn()) back->setVisible(m_backShown);
}

// Turns without animation. The gauges are filled even when the wanted side is already showing.
void cCardInfoScene::ImmediatelyTurnCard(bool showBack) {
    fillBackGauges();
    if (m_backShown != showBack) swapSides();
}

void cCardInfoScene::SetTurnCard(bool showBack) {
    // While a turn is running m_backShown may still hold the old side, so m_turning is tested as
    // well; a request made during a turn is dropped, not queued.
    if (showBack == m_backShown || m_turning) return;
    fillBackGauges();
    // A hidden widget, or one not running in a scene, switches at once instead of starting the
    // turn and setting m_turning.
    if (!isVisible() || !isRunning()) {
        ImmediatelyTurnCard(showBack);
        return;
    }
    m_turning = true;
    // The width shrinks to 0, the sides swap while nothing can be seen, and the width grows back
    // to its original scale. The height keeps m_originScaleY throughout, and the last call comes
    // only after the second half.
    runAction(engine::Sequence::create(
        engine::ScaleTo::create(kTurnHalfSeconds, 0.0f, m_originScaleY),
        engine::CallFunc::create(this, &cCardInfoScene::turnHalfDone),
        engine::ScaleTo::create(kTurnHalfSeconds, m_originScaleX, m_originScaleY),
        engine::CallFunc::create(this, &cCardInfoScene::turnFinished), nullptr));
}

// Called at zero width, so the change of sides is not visible as a jump.
void cCardInfoScene::turnHalfDone() { swapSides(); }

// Allows the next turn; until this runs SetTurnCard ignores requests.
void cCardInfoScene::turnFinished() { m_turning = false; }
