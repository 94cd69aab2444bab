/*
 * Draws the face of a lucky item, that is its frame, grade mark, hologram, icon and badges, in a
 * slot layout that is loaded anew each time an Init method succeeds in its lookups. The usual path
 * stores the item or skill id and the handler, calls buildSlot(), dresses the slot, takes over its
 * size and then puts a cover node on the "<_layer>front" layer. Later marks go onto that layer or
 * cover, so selection, lock and level show nothing before a slot exists. A handler that is not
 * empty chooses the button layout. The last part previews the result of mixing two owned items.
 */
#include "cLuckyItemInfoScene.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayerEx.h"
#include "ui/cImgNumber.h"
#include "cLuckyItemInfoSceneCover.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cLuckyItemManager.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/SkillManager.h"
#include "model/Data/SkillRecords.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/cDataFileManager.h"
#include "model/LocalizeUtils.h"
#include "ui/Text/StringUtil.h"
#include "model/cOption.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "engine/Log.h"

namespace {

// Null when any link of the chain or the row itself is missing, so callers need to test only the
// result.
const _SKILL_UID_INFO* skillRow(int uid) {
    cInventory* inventory = gGlobal ? gGlobal->getInventory() : nullptr;
    SkillManager* skills = inventory ? inventory->getSkillManager() : nullptr;
    return skills ? skills->GetSkillUIDInfo(uid) : nullptr;
}

// Prefers the row attached to the item, as set for the temporary items of UpdateCharSkillInfoUI(),
// and falls back to a table lookup by SkillUID.
const _SKILL_UID_INFO* rowOf(cSkillItem* item) {
    if (!item) return nullptr;
    const _SKILL_UID_INFO* row = item->getSkillInfo();
    return row ? row : skillRow(item->GetSkillItem()->SkillUID);
}

bool sleepMode() {
    cOption* option = gGlobal ? gGlobal->getOption() : nullptr;
    return option && option->getSleepMode();
}

// Without a global object the time is 0, and then no end date counts as passed.
int64_t serverNow() { return gGlobal ? gGlobal->getServerTime() : 0; }

// The record texts are fixed-size arrays that may be filled to the last byte. Bounding the length
// by the array size keeps the read inside it even without a terminator.
std::string field(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }

// The layout's own rectangle: a UI layer's content size is the screen's.
engine::Size slotSize(CCZqUILayerEx* slot) {
    const engine::Size size = slot->getUIRect().size;
    return size.width > 0.0f && size.height > 0.0f ? size : slot->getContentSize();
}

// Stores an id in the pointer itself. It is never to be dereferenced, and the id has to fit a
// pointer-sized integer.
void* asUserData(int64_t value) { return reinterpret_cast<void*>(static_cast<intptr_t>(value)); }

// Puts the number into the translated pattern: a value of 3 replaces "##Time##" with "3".
std::string timeText(const char* key, int64_t value) {
    std::string text = cStringTable::sharedClass()->getText(key).c_str();
    ReplaceAll(text, "##Time##", std::to_string(value));
    return text;
}

// The cover loses its highlight, then takes `state` (none keeps it clear).
void highlightCover(cLuckyItemInfoSceneCover* cover, int state, bool loop) {
    if (!cover) return;
    cover->setLuckyItemCoverHighLight(LUCKYITEM_HIGHLIGHT_NONE, false);
    if (state != LUCKYITEM_HIGHLIGHT_NONE) cover->setLuckyItemCoverHighLight(state, loop);
}

}  // namespace

cLuckyItemInfoScene* cLuckyItemInfoScene::node() {
    auto* scene = new cLuckyItemInfoScene();
    if (!scene->init()) {
        // A new object holds one reference and is not yet in the autorelease pool, so release()
        // frees it here.
        scene->release();
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

bool cLuckyItemInfoScene::init() {
    if (!CCZqLayer::init()) return false;
    // A placeholder size; the Init methods replace it with the size of the slot they build.
    setContentSize(engine::Size(1.0f, 1.0f));
    // Stands for the button until (and unless) a button form is built, so owners can tag it.
    m_plainButton = CCZqLayer::create();
    if (m_plainButton) addChild(m_plainButton, 1);
    return true;
}

cLuckyItemInfoScene::~cLuckyItemInfoScene() {
    if (m_item) m_item->release();
    // An attached slot belongs to the child list and is freed with it. Only a detached slot, made
    // by updatePaidCurrency(), holds a reference of its own.
    if (m_detachedSlot && m_slot) m_slot->release();
}

// The face shares ownership of its item. The same pointer returns early, and a new item is
// retained before the old one is released, so neither can vanish during the exchange. Null drops
// the item.
void cLuckyItemInfoScene::setItem(cSkillItem* item) {
    if (item == m_item) return;
    if (item) item->retain();
    if (m_item) m_item->release();
    m_item = item;
}

int64_t cLuckyItemInfoScene::getOwnedSkillUID() const { return m_item ? m_item->GetSkillItem()->ownedSkillUID : 0; }

// Returns the real button when the slot has one and otherwise the plain layer from init(), so an
// owner has a node to tag in either form.
engine::Node* cLuckyItemInfoScene::getSlotButton() const {
    if (m_slot)
        if (engine::Node* button = m_slot->getControl("<btn>slot")) return button;
    return m_plainButton;
}

// Slot and close buttons both come through here, so replacing m_handler later changes where
// presses on an already built slot go.
void cLuckyItemInfoScene::onSlotCommand(engine::Node* node, void* name) {
    if (m_handler) m_handler(node, name);
}

// ---- building ----

bool cLuckyItemInfoScene::buildSlot(const char* scene) {
    setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    // The old slot is given up according to who owns it: a detached one through its own reference,
    // an attached one through the child list. Both fields are reset before loading, so a failed
    // load leaves m_slot null and no stale ownership flag.
    if (m_slot && m_detachedSlot) {
        m_slot->release();
    } else if (m_slot) {
        removeChild(m_slot, true);
    }
    m_slot = nullptr;
    m_detachedSlot = false;
    m_slot = CCZqUILayerEx::simpleUI(kFile, scene);
    if (!m_slot) {
        engine::log("lucky item: no layout \"%s\" in %s", scene, kFile);
        return false;
    }
    addChild(m_slot);
    return true;
}

// Grade 4 gives "Slot_4", or "Slot_4_job" when the row has a private group. Without a row the
// grade is ignored and the name is "Slot_".
std::string cLuckyItemInfoScene::frameName(const _SKILL_UID_INFO* row, int grade) {
    if (!row) return "Slot_";
    std::string name = "Slot_" + std::to_string(grade);
    if (row->privateGroupID > 0) name += "_job";
    return name;
}

// Needs m_slot built and m_isButton set. The button form keeps its frame in the button's normal
// sprite, the plain form in a separate control.
void cLuckyItemInfoScene::showFrame(const std::string& frame) {
    CCZqSprite* picture = nullptr;
    if (m_isButton) {
        if (auto* button = dynamic_cast<CCZqMenuItemSprite*>(m_slot->getControl("<btn>slot")))
            picture = button->getNormalSprite();
    } else {
        picture = m_slot->getControlAsCCZqSprite("<scene>slot");
    }
    if (picture) picture->setSceneWithName(frame.c_str(), true);
}

void cLuckyItemInfoScene::showClassMark(int grade, bool visible) {
    CCZqSprite* mark = m_slot->getControlAsCCZqSprite("<_scene>class");
    if (!mark) return;
    mark->setVisible(visible);
    // Grade 3 selects the scene "class_3". A hidden mark keeps whatever scene it had.
    if (visible) mark->setSceneWithName(("class_" + std::to_string(grade)).c_str(), true);
}

void cLuckyItemInfoScene::removeHologram() {
    // Accepts a missing slot, unlike the show helpers, which expect one.
    if (engine::Node* layer = m_slot ? m_slot->getControl("<_layer>hologram") : nullptr)
        layer->removeChildByTag(kTagHologram, true);
}

void cLuckyItemInfoScene::showHologram(int grade, bool privateSet) {
    // The old hologram goes first, even when the new grade has none. Only grades 3, 4 and 5 have
    // one; grade 5 in a private set gives "Slot_hologram_s+_job".
    removeHologram();
    const char* scene = grade == 3 ? "Slot_hologram_A+" : grade == 4 ? "Slot_hologram_s"
                                                       : grade == 5 ? "Slot_hologram_s+" : nullptr;
    engine::Node* layer = m_slot->getControl("<_layer>hologram");
    if (!scene || !layer) return;
    std::string name = scene;
    if (privateSet) name += "_job";
    CCZqSprite* hologram = CCZqSprite::spriteMultiSceneWithFile(kFile, name.c_str());
    if (!hologram) return;
    hologram->aniSetPlayLoop(true);
    hologram->playAnimation();
    layer->addChild(hologram, 0, kTagHologram);
}

void cLuckyItemInfoScene::showIcon(const _SKILL_UID_INFO* row) {
    CCZqSprite* icon = m_slot->getControlAsCCZqSprite("<_scene>item");
    if (!icon) return;
    // An unknown item must lose its hologram along with the icon, or the glow would remain over an
    // empty slot.
    if (!row) {
        icon->setVisible(false);
        removeHologram();
        return;
    }
    showIconPicture(field(row->itemSprFile, sizeof(row->itemSprFile)),
                    field(row->itemSceneName, sizeof(row->itemSceneName)));
}

void cLuckyItemInfoScene::showIconPicture(const std::string& file, const std::string& scene) {
    CCZqSprite* icon = m_slot->getControlAsCCZqSprite("<_scene>item");
    if (!icon) return;
    icon->setVisible(true);
    // A file name of fewer than two characters counts as none, and the scene is then taken from
    // the icon sprite's own file.
    if (file.size() < 2) {
        icon->aniSetPlayLoop(true);
        icon->setSceneWithName(scene.c_str(), true);
        return;
    }
    // With an external picture the icon sprite is only a holder: it shows the empty scene and the
    // picture is centred in it. A name without a slash gets the "spr/" prefix, so "a.zqspr"
    // becomes "spr/a.zqspr", while a name with a path is used as it stands. The single-scene form
    // is tried before the multi-scene one, and if both fail the slot stays empty.
    icon->setSceneWithName("Slot_empty", true);
    std::string path = file.find('/') == std::string::npos ? "spr/" + file : file;
    CCZqSprite* picture = CCZqSprite::spriteSceneWithFile(path.c_str(), scene.c_str());
    if (!picture) picture = CCZqSprite::spriteMultiSceneWithFile(path.c_str(), scene.c_str());
    if (!picture) return;
    picture->aniSetPlayLoop(true);
    picture->playAnimation();
    const engine::Size size = icon->getContentSize();
    picture->setPosition(engine::Vec2(size.width / 2.0f, size.height / 2.0f));
    icon->addChild(picture);
}

// The form for an owned item. A null item is allowed and gives the bare "Slot_" frame without
// mark, icon or time badge.
void cLuckyItemInfoScene::InitLuckyItemInfo(cSkillItem* item, const CCZqUILayer::CommandCallback& handler,
                                            int scriptNum) {
    setItem(item);
    m_handler = handler;
    // This one test decides the layout, where the frame is drawn and whether a command target is
    // set, so it has to precede buildSlot().
    m_isButton = static_cast<bool>(handler);
    const _SKILL_UID_INFO* row = rowOf(item);
    int64_t endTime = -1;
    int count = -1;
    bool spent = false;
    if (item && row) {
        const OWNED_SKILL_INFO* owned = item->GetSkillItem();
        m_skillUID = row->skillUID;
        endTime = owned->ExpireDate;
        count = owned->RemainCount;
        // Spent means that a positive end date has passed or no uses are left. A RemainCount of -1
        // is not spent, and neither is an ExpireDate of 0 or below. A spent item gets no hologram,
        // and InitExpiredTime() adds the burnt-out look.
        spent = (owned->ExpireDate > 0 && owned->ExpireDate < serverNow()) || owned->RemainCount == 0;
    }
    if (!buildSlot(m_isButton ? "Slot_Btn" : "Slot")) return;
    const int grade = row ? row->itemGrade : 0;
    showFrame(item ? frameName(row, grade) : "Slot_");
    if (m_isButton) {
        m_slot->setCommandTarget(this, &cLuckyItemInfoScene::onSlotCommand);
        // The button carries the owned UID here but the skill id in the overload below, so a
        // handler has to know which form built the face.
        if (engine::Node* button = m_slot->getControl("<btn>slot"))
            button->setUserData(asUserData(getOwnedSkillUID()));
        if (g_pScriptSystem && g_pScriptSystem->getIsOutGameLayer()) m_scriptNum = scriptNum;
    }
    showClassMark(grade, item && row);
    if (item && row && !spent && !sleepMode()) showHologram(grade, row->privateGroupID > 0);
    showIcon(item ? row : nullptr);
    setContentSize(slotSize(m_slot));
    // Has to follow buildSlot(), because the cover sits on the new slot's front layer, and precede
    // SetTeamSkill(), which adds its mark to the cover.
    createLuckyItemInfoCover(item);
    if (item) {
        // With period type 0 and no duration, only the end date and the use count matter. If both
        // are -1 the call returns without a badge.
        InitExpiredTime(endTime, count, 0, 0, false);
        if (row && row->shareType == 1) SetTeamSkill();
    }
}

void cLuckyItemInfoScene::InitLuckyItemInfo(int skillUID, const CCZqUILayer::CommandCallback& handler,
                                            bool showPeriod, bool familySlot) {
    // This form has no owned item, so getOwnedSkillUID() returns 0 and neither the equip covers
    // nor the selection by UID will match it.
    setItem(nullptr);
    m_handler = handler;
    m_isButton = static_cast<bool>(handler);
    m_skillUID = skillUID;
    const _SKILL_UID_INFO* row = skillRow(skillUID);
    if (!buildSlot(m_isButton ? "Slot_Btn" : "Slot")) return;
    const int grade = row ? row->itemGrade : 0;
    // An id without a row gets the family frame if asked for, else the bare one.
    showFrame(row ? frameName(row, grade) : familySlot ? "Slot_family" : "Slot_");
    if (m_isButton) {
        m_slot->setCommandTarget(this, &cLuckyItemInfoScene::onSlotCommand);
        if (engine::Node* button = m_slot->getControl("<btn>slot")) button->setUserData(asUserData(skillUID));
    } else {
        // Without a button the id is attached to the face itself.
        setUserData(asUserData(skillUID));
    }
    showClassMark(grade, row != nullptr);
    if (row && !sleepMode()) showHologram(grade, row->privateGroupID > 0);
    showIcon(row);
    setContentSize(slotSize(m_slot));
    createLuckyItemInfoCover(nullptr);
    RondelItemManager* items = gGlobal && gGlobal->getInventory() ? gGlobal->getInventory()->getRondelItemManager()
                                                                  : nullptr;
    // The limits come from the period table here, since there is no owned record. showPeriod
    // chooses between the time text and a badge for the kind of period.
    if (const stPERIOD_ITEM* period = items ? items->GetPeriodItem(skillUID, 0) : nullptr)
        InitExpiredTime(period->ActiveToDT, period->UseCount, period->UseDay, static_cast<char>(period->PeriodType),
                        showPeriod);
    if (row && row->shareType == 1) SetTeamSkill();
}

// The frame grade comes from the caller and not from the row, and the grade mark stays hidden. An
// id without a row still falls back to the bare frame, whatever frameGrade says.
void cLuckyItemInfoScene::InitEmptyLuckyItemInfo(int skillUID, int frameGrade,
                                                 const CCZqUILayer::CommandCallback& handler) {
    setItem(nullptr);
    m_handler = handler;
    m_isButton = static_cast<bool>(handler);
    m_skillUID = skillUID;
    const _SKILL_UID_INFO* row = skillRow(skillUID);
    if (!buildSlot(m_isButton ? "Slot_Btn" : "Slot")) return;
    showFrame(frameName(row, frameGrade));
    if (m_isButton) {
        m_slot->setCommandTarget(this, &cLuckyItemInfoScene::onSlotCommand);
        if (engine::Node* button = m_slot->getControl("<btn>slot")) button->setUserData(asUserData(skillUID));
    }
    showClassMark(frameGrade, false);
    removeHologram();
    // The row's own grade decides whether there is a hologram, the frame grade which one. A row of
    // grade 4 with frameGrade 3 gives the frame "Slot_3" and the hologram "Slot_hologram_A+".
    if (row && row->itemGrade > 2) showHologram(frameGrade, row->privateGroupID > 0);
    showIcon(row);
    setContentSize(slotSize(m_slot));
    createLuckyItemInfoCover(nullptr);
    if (row && row->shareType == 1) SetTeamSkill();
}

void cLuckyItemInfoScene::InitGrowLuckyItemInfo(int skillUID) {
    setItem(nullptr);
    // This form is always a plain picture. An empty handler also drops one left by an earlier
    // Init.
    m_handler = CCZqUILayer::CommandCallback();
    m_isButton = false;
    m_skillUID = skillUID;
    const _SKILL_UID_INFO* row = skillRow(skillUID);
    if (!buildSlot("Slot")) return;
    const int grade = row ? row->itemGrade : 0;
    showFrame(frameName(row, grade));
    showClassMark(grade, row != nullptr);
    if (row) {
        // Shown without asking for sleep mode, unlike the two InitLuckyItemInfo() forms.
        showHologram(grade, row->privateGroupID > 0);
    } else {
        removeHologram();
    }
    // The icon is the dictionary row's picture: its file name, then the scene to show.
    const _LuckyItemDictionary* entry = gDataFileMan ? gDataFileMan->GetLuckyItemDictionary(skillUID) : nullptr;
    if (entry) {
        showIconPicture(field(entry->pictureFile, sizeof entry->pictureFile),
                        field(entry->pictureScene, sizeof entry->pictureScene));
    } else if (engine::Node* icon = m_slot->getControl("<_scene>item")) {
        icon->setVisible(false);
    }
    setContentSize(slotSize(m_slot));
    createLuckyItemInfoCover(nullptr);
}

// ---- marks ----

engine::Node* cLuckyItemInfoScene::GetFrontLayer() const { return m_slot ? m_slot->getControl("<_layer>front") : nullptr; }

cLuckyItemInfoSceneCover* cLuckyItemInfoScene::getLuckyItemInfoSceneCover() const {
    engine::Node* front = GetFrontLayer();
    // The cast matters because the gold badge of updatePaidCurrency() uses the same tag; a node of
    // another type gives null and the callers then do nothing.
    return front ? dynamic_cast<cLuckyItemInfoSceneCover*>(front->getChildByTag(kTagCover)) : nullptr;
}

void cLuckyItemInfoScene::createLuckyItemInfoCover(cSkillItem* item) {
    engine::Node* front = GetFrontLayer();
    if (!front) return;
    // Removing the old cover drops all marks it held. The new one lies at z 11, above the time
    // badges (3 and 10) and below the deemed (14) and event (16) overlays.
    front->removeChildByTag(kTagCover, true);
    cLuckyItemInfoSceneCover* cover = cLuckyItemInfoSceneCover::node();
    if (!cover) return;
    front->addChild(cover, 11, kTagCover);
    if (item) cover->addOptionCoverInfo(item);
}

void cLuckyItemInfoScene::SetSelect(int64_t ownedUID) {
    // The test of m_item keeps a face without an item, whose UID reads as 0, from lighting up when
    // 0 is passed. Any other UID clears the highlight, so the same call can be made on a whole
    // list of faces.
    highlightCover(getLuckyItemInfoSceneCover(), m_item && getOwnedSkillUID() == ownedUID ? LUCKYITEM_HIGHLIGHT_SELECT
                                                                                          : LUCKYITEM_HIGHLIGHT_NONE,
                   true);
}

void cLuckyItemInfoScene::SetSelect(bool on) {
    highlightCover(getLuckyItemInfoSceneCover(), on ? LUCKYITEM_HIGHLIGHT_SELECT : LUCKYITEM_HIGHLIGHT_NONE, true);
}

// 1 marks the main item and 2 the sub item; any other value clears the highlight.
void cLuckyItemInfoScene::SetEnhanceSelectedType(int type) {
    const int state = type == 1 ? LUCKYITEM_HIGHLIGHT_ENHANCE_MAIN
                      : type == 2 ? LUCKYITEM_HIGHLIGHT_ENHANCE_SUB
                                  : LUCKYITEM_HIGHLIGHT_NONE;
    highlightCover(getLuckyItemInfoSceneCover(), state, false);
}

void cLuckyItemInfoScene::SetCompositeSelectedType(int type) {
    // The types 4 and 5 are passed on unchanged as highlight states, so they have to keep matching
    // the cover's state values. Anything else clears the highlight.
    highlightCover(getLuckyItemInfoSceneCover(), type == 4 || type == 5 ? type : LUCKYITEM_HIGHLIGHT_NONE, false);
}

void cLuckyItemInfoScene::SetSelectCheck(bool on) {
    highlightCover(getLuckyItemInfoSceneCover(), on ? LUCKYITEM_HIGHLIGHT_CHECK : LUCKYITEM_HIGHLIGHT_NONE, false);
}

// -1 removes the lock mark, while 0 still adds one, with 0 as its value. m_lock is updated even
// when there is no cover to draw on.
void cLuckyItemInfoScene::SetLock(int lock) {
    m_lock = lock < 0 ? -1 : lock;
    cLuckyItemInfoSceneCover* cover = getLuckyItemInfoSceneCover();
    if (!cover) return;
    cover->removeLuckyItemCover(LUCKYITEM_COVER_LOCK);
    if (lock != -1) cover->addLuckyItemLockCover(LUCKYITEM_COVER_LOCK, lock);
}

void cLuckyItemInfoScene::SetItemLevel(int level) {
    cLuckyItemInfoSceneCover* cover = getLuckyItemInfoSceneCover();
    // A level below 1 is ignored and does not clear a level already shown. A valid one removes the
    // old mark first, so marks do not pile up.
    if (!cover || level < 1) return;
    cover->removeLuckyItemCover(LUCKYITEM_COVER_LEVEL);
    cover->addLuckyItemLevelCover(LUCKYITEM_COVER_LEVEL, level);
}

void cLuckyItemInfoScene::SetNewItem(bool on) {
    cLuckyItemInfoSceneCover* cover = getLuckyItemInfoSceneCover();
    // Only adds the mark; false changes nothing.
    if (!cover || !on) return;
    cover->removeLuckyItemCover(LUCKYITEM_COVER_NEW);
    cover->addLuckyItemCover(LUCKYITEM_COVER_NEW, CCZqUILayer::CommandCallback());
}

void cLuckyItemInfoScene::SetTeamSkill() {
    cLuckyItemInfoSceneCover* cover = getLuckyItemInfoSceneCover();
    if (!cover) return;
    cover->removeLuckyItemCover(LUCKYITEM_COVER_TEAM);
    cover->addLuckyItemCover(LUCKYITEM_COVER_TEAM, CCZqUILayer::CommandCallback());
}

// Searches the decks of type 0 first and those of type 1 only if none holds the item, so an item
// in both is marked by its type 0 deck. The old cover goes before the UID is tested, which leaves
// a face without an owned item unmarked.
void cLuckyItemInfoScene::UpdateEquipCover() {
    cLuckyItemInfoSceneCover* cover = getLuckyItemInfoSceneCover();
    if (!cover) return;
    cover->removeLuckyItemCover(LUCKYITEM_COVER_EQUIP_SINGLE);
    const int64_t uid = getOwnedSkillUID();
    if (uid <= 0) return;
    int state = 0;
    cDeckInfo* deck = cUtil::getEquipSkillItemInDeckList(0, uid);
    if (deck) {
        state = deck->GetDeckInfo()->MainDeck != 0 ? LUCKYITEM_COVER_EQUIP_MAIN_SINGLE : LUCKYITEM_COVER_EQUIP_SINGLE;
    } else if ((deck = cUtil::getEquipSkillItemInDeckList(1, uid)) != nullptr) {
        state = LUCKYITEM_COVER_EQUIP_DUAL;
    }
    if (deck) cover->addLuckyItemEquipCover(state, deck->getDeckSlotNum(), m_handler);
}

// Marks the item for one given deck instead of searching them all. Deck numbers hold the slot in
// the tens: 21 shows slot 2.
void cLuckyItemInfoScene::UpdateEquipCoverDeckInven(int deckType, int deckNum) {
    cLuckyItemInfoSceneCover* cover = getLuckyItemInfoSceneCover();
    if (!cover) return;
    cover->removeLuckyItemCover(LUCKYITEM_COVER_EQUIP_SINGLE);
    const int64_t uid = getOwnedSkillUID();
    cInventory* inventory = gGlobal ? gGlobal->getInventory() : nullptr;
    if (uid <= 0 || !inventory) return;
    if (deckType == 0) {
        cDeckInfo* deck = inventory->getDeckInfo(0, deckNum);
        if (!deck || deck->isEquipSkillItem(uid) == 0) return;
        cover->addLuckyItemEquipCover(deck->GetDeckInfo()->MainDeck != 0 ? LUCKYITEM_COVER_EQUIP_MAIN_SINGLE
                                                                         : LUCKYITEM_COVER_EQUIP_SINGLE,
                                      deckNum / 10, m_handler);
    } else if (deckType == 1) {
        const int n = deckNum / 10;
        // A type 1 deck consists of two halves. For deckNum 21 or 22 both numbers are tried, 21
        // first, so the half that holds the item chooses the cover, whichever number was passed.
        // If neither holds it, no cover is added.
        for (int half : {1, 2}) {
            cDeckInfo* deck = inventory->getDeckInfo(1, n * 10 + half);
            if (!deck || deck->isEquipSkillItem(uid) == 0) continue;
            cover->addLuckyItemEquipCover(half == 1 ? LUCKYITEM_COVER_EQUIP_DUAL_FIRST : LUCKYITEM_COVER_EQUIP_DUAL_SECOND,
                                          deckNum / 10, m_handler);
            return;
        }
    }
}

// False does nothing, so this cannot switch the mode off. Without a handler it only sets the
// level, which is how the popups use it.
void cLuckyItemInfoScene::SetEnhanceMode(bool on, int level, const CCZqUILayer::CommandCallback& handler) {
    if (!on) return;
    engine::Node* front = GetFrontLayer();
    if (handler && front) {
        if (CCZqUILayerEx* close = CCZqUILayerEx::simpleUI(kFile, "Slot_close")) {
            // The handler is replaced for the whole face, so presses on the slot button go to the
            // new one as well as those on the close button.
            m_handler = handler;
            close->setCommandTarget(this, &cLuckyItemInfoScene::onSlotCommand);
            if (engine::Node* button = close->getControl("<btn>slotclose"))
                button->setUserData(asUserData(getOwnedSkillUID()));
            front->addChild(close, 1);
        }
    }
    SetItemLevel(level);
}

void cLuckyItemInfoScene::SetOverlayMSceneImage(int tag, bool show, const char* file, const char* scene,
                                                bool undoScale, int z, bool play) {
    engine::Node* front = GetFrontLayer();
    if (!front) return;
    engine::Node* existing = front->getChildByTag(tag);
    // Acts only when the wish differs from the present state. An overlay already shown under this
    // tag stays as it is, even if another file or scene is passed; hide it first to change it.
    if ((existing != nullptr) == show) return;
    if (!show) {
        front->removeChild(existing, true);
        return;
    }
    if (!file || !scene) return;
    CCZqSprite* sprite = CCZqSprite::spriteMultiSceneWithFile(file, scene);
    if (!sprite) return;
    // Cancels the face's scale: on a face at 0.5 the sprite gets 2.0 and so appears at its natural
    // size. A scale of 0 is left out because it cannot be divided by.
    if (undoScale && getScale() != 0.0f) sprite->setScale(1.0f / getScale());
    front->addChild(sprite, z, tag);
    if (play) sprite->playAnimation();
}

void cLuckyItemInfoScene::SetEventItemTag(bool on) {
    SetOverlayMSceneImage(kTagEventMaterial, on, kFile, "event_material", false, 16, true);
}

void cLuckyItemInfoScene::SetDeemed(bool on) { SetOverlayMSceneImage(kTagDeemed, on, kFile, "Deemed", false, 14, false); }

void cLuckyItemInfoScene::SetPlayHologramEffect(bool play) {
    if (!m_slot) return;
    engine::Node* layer = m_slot->getControl("<_layer>hologram");
    // Gathers the three animated parts. The hologram is often absent, so null entries are expected
    // and skipped.
    CCZqSprite* parts[] = {layer ? dynamic_cast<CCZqSprite*>(layer->getChildByTag(kTagHologram)) : nullptr,
                           m_slot->getControlAsCCZqSprite("<_scene>class"),
                           m_slot->getControlAsCCZqSprite("<_scene>item")};
    for (CCZqSprite* sprite : parts) {
        if (!sprite) continue;
        if (play) {
            sprite->playAnimation();
        } else {
            sprite->stopAnimation();
        }
    }
}

void cLuckyItemInfoScene::setVisiblePrivateSetLuckyItem(bool on) {
    engine::Node* front = GetFrontLayer();
    if (!front) return;
    // The old mark is removed first, so turning it on twice leaves one mark.
    front->removeChildByTag(kTagPrivateSet, true);
    if (!on) return;
    if (CCZqSprite* mark = CCZqSprite::spriteMultiSceneWithFile(kFile, "Slot_active_job")) {
        mark->aniSetPlayLoop(true);
        mark->playAnimation();
        front->addChild(mark, 2, kTagPrivateSet);
    }
}

void cLuckyItemInfoScene::SetActivePrivateSetLuckyItem(const USERINFO* owner) {
    // Cleared before any test, so a change of owner cannot leave an outdated mark. It returns only
    // for a row with a private group that the manager reports as active for this owner. The item's
    // own row is preferred, with the stored skill id as fallback.
    setVisiblePrivateSetLuckyItem(false);
    const _SKILL_UID_INFO* row = m_item ? rowOf(m_item) : skillRow(m_skillUID);
    if (row && row->privateGroupID > 0 && owner &&
        cLuckyItemManager::sharedClass()->isActivePrivateSetLuckyItem(owner, row))
        setVisiblePrivateSetLuckyItem(true);
}

void cLuckyItemInfoScene::SetActivePrivateSetLuckyItem(const cDeckInfo* deck) {
    // Same course as for a player, with the deck asked in place of the owner. A null deck just
    // clears the mark.
    setVisiblePrivateSetLuckyItem(false);
    if (!deck) return;
    const _SKILL_UID_INFO* row = m_item ? rowOf(m_item) : skillRow(m_skillUID);
    if (row && row->privateGroupID > 0 && cLuckyItemManager::sharedClass()->isActivePrivateSetLuckyItem(deck, row))
        setVisiblePrivateSetLuckyItem(true);
}

void cLuckyItemInfoScene::UpdateLuckyItemStackCount(cSkillItem* item) {
    engine::Node* front = GetFrontLayer();
    cInventory* inventory = gGlobal ? gGlobal->getInventory() : nullptr;
    if (!front || !item || !inventory) return;
    // The count belongs to the item passed in, not to the face's own item. The old badge goes
    // first, so a count that drops below 1 leaves none.
    front->removeChildByTag(kTagStackCount, true);
    const int count = inventory->getStackCount(item->GetSkillItem()->ownedSkillUID);
    if (count < 1) return;
    CCZqUILayerEx* badge =
        CCZqUILayerEx::simpleUI(kFile, count < 10 ? "ItemNum1" : count < 100 ? "ItemNum2" : "ItemNum3");
    if (!badge) return;
    if (CCZqFont* text = badge->getControlAsCCZqFont("<_text>Itemnum")) text->setText(std::to_string(count).c_str());
    front->addChild(badge, kTagStackCount, kTagStackCount);
}

void cLuckyItemInfoScene::UpdateLuckyItemStackSelectCount(int count) {
    engine::Node* front = GetFrontLayer();
    if (!front) return;
    front->removeChildByTag(kTagSelectCount, true);
    // A count below 1 has already removed the old badge at this point, so passing 0 clears the
    // selection number.
    if (count < 1) return;
    CCZqUILayerEx* badge = CCZqUILayerEx::simpleUI(kFile, "ItemSelect");
    if (!badge) return;
    if (cImgNumber* digits = badge->getControlAsImgNumber("<_imgNum>SelectNum"))
        digits->SetText(ZqString(std::to_string(count).c_str()), false);
    front->addChild(badge, kTagSelectCount, kTagSelectCount);
}

void cLuckyItemInfoScene::updatePaidCurrency() {
    if (!m_slot) {
        // Built but not shown: the badge needs a front layer to sit on.
        m_slot = CCZqUILayerEx::simpleUI(kFile, "Slot");
        if (m_slot) {
            // The slot is not added as a child here, so the face must hold a reference of its own.
            // The flag tells buildSlot() and the destructor to release it.
            m_slot->retain();
            m_detachedSlot = true;
        }
    }
    engine::Node* front = GetFrontLayer();
    if (!front) return;
    if (CCZqUILayerEx* gold = CCZqUILayerEx::simpleUI(kFile, "gold_bg")) front->addChild(gold, 11, kTagCover);
}

void cLuckyItemInfoScene::InitExpiredTime(int64_t endTime, int count, int useSeconds, char periodType, bool showTime) {
    // Returns at once for an item without any limit: no end date, no count and no period type. An
    // end date or count of 0 still passes this test.
    if (endTime < 0 && count < 0 && periodType == 0) return;
    engine::Node* front = GetFrontLayer();
    if (!front) return;
    // Without showTime a period item gets only a badge for its kind: types 2 and 4 use
    // "limited_6", 3 uses "limited_5" and the others "limited_4". The end date is not looked at in
    // this case.
    if (!showTime && periodType != 0) {
        const int type = static_cast<unsigned char>(periodType);
        const char* scene = type == 2 || type == 4 ? "limited_6" : type == 3 ? "limited_5" : "limited_4";
        if (CCZqUILayerEx* badge = CCZqUILayerEx::simpleUI(kFile, scene)) front->addChild(badge, 3, kTagPeriod);
        return;
    }
    const int64_t now = serverNow();
    // An end date counts only when positive, so with the time at 1000, an end of 900 is spent and
    // an end of 0 is not. A count of 0 is spent only when showTime is false.
    const bool spent = (endTime > 0 && endTime < now) || (count == 0 && !showTime);
    if (spent) {
        if (CCZqUILayerEx* badge = CCZqUILayerEx::simpleUI(kFile, "limited_2")) {
            if (CCZqFont* text = badge->getControlAsCCZqFont("<_text>limited")) {
                // The text in the layout is itself a string key, which is replaced here by its
                // translation.
                const std::string key = text->getText().c_str();
                text->setText(cStringTable::sharedClass()->getText(key.c_str()).c_str());
            }
            // The badge at z 10 stays readable above the fire at z 3. Both lie below the cover.
            front->addChild(badge, 10, kTagPeriod);
        }
        if (CCZqSprite* fire = CCZqSprite::spriteMultiSceneWithFile(kFile, "Eft_Luckyitem_Fire_1")) {
            fire->aniSetPlayLoop(true);
            fire->playAnimation();
            front->addChild(fire, 3, kTagBurning);
        }
        return;
    }
    std::string label;
    // A duration takes precedence over the end date. 172800 seconds give 2 with the day text, and
    // 7200 seconds give 2 with the hour text.
    if (useSeconds > 0) {
        const int64_t days = useSeconds / 86400;
        label = days != 0 ? timeText("v59_1124", days) : timeText("v59_1125", useSeconds / 3600);
    } else if (endTime > now) {
        // Remaining time is cut down to its largest whole unit: 90000 seconds show 1 day and 5400
        // seconds 1 hour. Under an hour it shows minutes, at least 1, so 30 seconds do not read as
        // 0.
        const int64_t left = endTime - now;
        if (left / 86400 != 0) {
            label = timeText("v59_1124", left / 86400);
        } else if (left / 3600 != 0) {
            label = timeText("v59_1125", left / 3600);
        } else {
            label = timeText("v59_1126", std::max<int64_t>(1, left / 60));
        }
    }
    if (!label.empty()) {
        if (CCZqUILayerEx* badge = CCZqUILayerEx::simpleUI(kFile, "limited_1")) {
            if (CCZqFont* text = badge->getControlAsCCZqFont("<_text>limited")) text->setText(label.c_str());
            front->addChild(badge, 3, kTagPeriod);
        }
    }
    // The count badge has its own tag and is independent of the label, so both can be shown. A
    // count of 5 is written as "5h".
    if (count > 0) {
        if (CCZqUILayerEx* badge = CCZqUILayerEx::simpleUI(kFile, "limited_3")) {
            if (cImgNumber* digits = badge->getControlAsImgNumber("<imgNum>num"))
                digits->SetText(ZqString((std::to_string(count) + "h").c_str()), false);
            front->addChild(badge, 3, kTagCount);
        }
    }
}

// ---- sizing ----

void cLuckyItemInfoScene::UpdateScale(float scaleX, float scaleY) {
    setScaleX(scaleX);
    setScaleY(scaleY);
}

// Needs a built slot, so call it after an Init method. The natural size is measured from the
// layout each time, not from the present scale, so repeated calls do not add up.
void cLuckyItemInfoScene::UpdateSize(const engine::Size& target, bool keepAspect) {
    if (!m_slot) return;
    const engine::Size natural = slotSize(m_slot);
    setContentSize(natural);
    if (natural.width <= 0.0f || natural.height <= 0.0f) return;  // no scale from an empty layout
    if (!keepAspect) {
        // Stretches each axis on its own: a slot of 100 by 100 into 50 by 80 gets the scales 0.5
        // and 0.8. The position is left alone.
        UpdateScale(target.width / natural.width, target.height / natural.height);
        return;
    }
    // The smaller ratio makes the whole slot fit. A slot of 100 by 100 into 50 by 80 gets the
    // scale 0.5 and the position (0, 15). The centring counts on the zero anchor point that
    // buildSlot() sets.
    const float s = std::min(target.width / natural.width, target.height / natural.height);
    UpdateScale(s);
    setPosition(engine::Vec2((target.width - natural.width * s) / 2.0f, (target.height - natural.height * s) / 2.0f));
}

// ---- a card's lucky-item lines ----

void cLuckyItemInfoScene::UpdateCharSkillInfoUI(CCZqUILayer* panel, int skillA, int skillB, int value, bool mode,
                                                const stSOCKET_INFO* sockets, const char* file, const char* emptyScene,
                                                const char* noneScene) {
    if (!panel) return;
    auto setLine = [panel](int line, const std::string& text) {
        char name[32];
        std::snprintf(name, sizeof(name), "<_text>itemstat_%d", line);
        if (CCZqFont* font = panel->getControlAsCCZqFont(name)) font->setText(text.c_str());
    };
    auto putLayout = [panel](const char* control, const char* layoutFile, const char* scene) {
        engine::Node* holder = panel->getControl(control);
        if (!holder || !layoutFile || !scene) return;
        if (CCZqUILayerEx* layout = CCZqUILayerEx::simpleUI(layoutFile, scene)) holder->addChild(layout);
    };
    // With neither skill present, one joint layout replaces both lines. If only one is missing,
    // the loop below puts an empty slot into that line alone.
    if (skillA < 1 && skillB < 1) {
        putLayout("<layer>char_skill_none", file, noneScene);
        setLine(1, "");
        setLine(2, "");
        return;
    }
    const int ids[2] = {skillA, skillB};
    for (int line = 1; line <= 2; ++line) {
        const int id = ids[line - 1];
        char control[48];
        if (id < 1) {
            setLine(line, "");
            std::snprintf(control, sizeof(control), "<layer>Luckyitem_slot_none_%d", line);
            putLayout(control, file, emptyScene);
            continue;
        }
        std::snprintf(control, sizeof(control), "<_layer>Luckyitem_%d", line);
        engine::Node* holder = panel->getControl(control);
        auto* item = new cSkillItem();
        // A temporary item stands in, since the card gives only skill ids. Count and end date are
        // set to -1 because a zeroed count would make InitLuckyItemInfo() draw it as spent. The
        // widget retains the item, so autorelease does not take it away.
        OWNED_SKILL_INFO owned{};
        owned.SkillUID = id;
        owned.RemainCount = -1;
        owned.ExpireDate = -1;
        item->setSkillItem(owned);
        item->setSkillInfo(skillRow(id));
        item->autorelease();
        cLuckyItemInfoScene* widget = holder ? cLuckyItemInfoScene::node() : nullptr;
        if (widget) {
            widget->InitLuckyItemInfo(item, CCZqUILayer::CommandCallback(), -1);
            widget->UpdateSize(holder->getContentSize(), false);
            holder->addChild(widget);
        }
        // The text is set even when the panel has no holder for the picture.
        setLine(line, cUtil::getSkillMainDescriptionByUID(id, value, 0, mode, sockets));
    }
}

// ---- private-set slots, previews and the event fixed mix ----

void cLuckyItemInfoScene::InitEmptyPrivateSetLuckyItemInfo(int charKind, int grade, int slot, bool showInfo,
                                                           const CCZqUILayer::CommandCallback& handler) {
    // The record and its row are looked up before anything is changed, so a combination without an
    // entry leaves the face as it was.
    const PRIVATE_CLASS_FILE_INFO* record =
        cLuckyItemManager::sharedClass()->getPrivateSkillInfoByEquipIndex(charKind, grade, slot);
    const _SKILL_UID_INFO* row = record ? skillRow(record->iManangerSkillUID) : nullptr;
    if (!row) return;
    setItem(nullptr);
    m_handler = handler;
    m_isButton = static_cast<bool>(handler);
    m_skillUID = row->skillUID;
    // These layouts have their own names and button control. Neither frame, grade mark nor
    // hologram is set here; only the icon and the info mark are.
    if (!buildSlot(m_isButton ? "Slot_Btn_job" : "Slot_job")) return;
    if (m_isButton) {
        m_slot->setCommandTarget(this, &cLuckyItemInfoScene::onSlotCommand);
        if (engine::Node* button = m_slot->getControl("<btn>slot_job")) button->setUserData(asUserData(m_skillUID));
    }
    showIcon(row);
    if (engine::Node* info = m_slot->getControl("<_scene>info")) info->setVisible(showInfo);
    setContentSize(slotSize(m_slot));
    createLuckyItemInfoCover(nullptr);
}

namespace {

// Grades 1 to 5 shown one higher, at most 5; others 0.
int displayGrade(int grade) { return grade >= 1 && grade <= 5 ? std::min(grade + 1, 5) : 0; }

}  // namespace

void cLuckyItemInfoScene::InitLuckyItemTempInfo(const _SKILL_UID_INFO* info, bool rawGrade) {
    setItem(nullptr);
    if (!info || !buildSlot("Slot")) return;
    m_skillUID = info->skillUID;
    // With rawGrade the item appears at its own grade, as for a known evolution result. Otherwise
    // it is shown one grade higher: grade 3 gives "Slot_4" and "class_4", and grade 5 stays 5.
    const int index = rawGrade ? info->itemGrade : displayGrade(info->itemGrade);
    showFrame("Slot_" + std::to_string(index));
    showClassMark(index, true);
    if (!sleepMode()) showHologram(index, false);
    // The item's own grade is tested, not the raised one, so a grade 3 item shown as 4 still gets
    // the general combine picture in place of its icon.
    if (info->itemGrade < 4) {
        if (CCZqSprite* icon = m_slot->getControlAsCCZqSprite("<_scene>item")) {
            icon->setVisible(true);
            icon->setSceneWithName("enhance_combine2", true);
        }
    } else {
        showIcon(info);
    }
}

bool cLuckyItemInfoScene::InitLuckyItemTempInfo(int64_t mainUID, int64_t subUID, const engine::Size& size) {
    cInventory* inventory = gGlobal ? gGlobal->getInventory() : nullptr;
    cSkillItem* main = inventory ? inventory->GetSkillItem(mainUID) : nullptr;
    cSkillItem* sub = inventory ? inventory->GetSkillItem(subUID) : nullptr;
    const _SKILL_UID_INFO* a = rowOf(main);
    const _SKILL_UID_INFO* b = rowOf(sub);
    // The refusals from here to the evolution check come before any change to the face. False is
    // returned if either row is missing, if an event mix has its own picture, or if the evolution
    // result has no row; the caller has to show something else then.
    if (!a || !b) return false;
    const int group = GetEventFixedMixGroupNum(a, b);
    if (group != -1 && !GetEventFixedMixSkillName(group).empty()) return false;
    _SKILL_UID_INFO evolved{};
    if (CheckEvolutionSkill(a, b, evolved) && !skillRow(evolved.skillUID)) return false;
    setItem(nullptr);
    if (!buildSlot("Slot")) return false;
    m_skillUID = a->skillUID;
    UpdateSize(size, false);
    // The main item alone sets the look of the preview: at grade 2 it shows "Slot_3" and
    // "class_3". The hologram depends on its real grade being above 2, so this example has none
    // although a hologram for 3 exists.
    const int d = displayGrade(a->itemGrade);
    const bool privateSet = a->privateGroupID > 0;
    showFrame("Slot_" + std::to_string(d) + (privateSet ? "_job" : ""));
    showClassMark(d, true);
    removeHologram();
    if (!sleepMode() && a->itemGrade > 2) showHologram(d, privateSet);
    if (a->itemGrade < 4) {
        if (CCZqSprite* icon = m_slot->getControlAsCCZqSprite("<_scene>item")) {
            icon->setVisible(true);
            icon->setSceneWithName("enhance_combine2", true);
        }
    } else {
        // From grade 4 the icon is that of the row's mix result, or the main item's own when no
        // such row is found.
        const _SKILL_UID_INFO* mixed = a->mixResultUID > 0 ? skillRow(a->mixResultUID) : nullptr;
        showIcon(mixed ? mixed : a);
    }
    createLuckyItemInfoCover(nullptr);
    // A grade 5 main item keeps its enchant level in the preview. This must follow the creation of
    // the cover, which carries the level mark.
    if (a->itemGrade == 5) SetItemLevel(main->GetSkillItem()->enchantNum);
    return true;
}

// Tries three sources in turn: the picture of an event mix, the row of an evolution result, and a
// general picture for the main item's grade. False means a missing row or layout; a picture that
// cannot be loaded still returns true.
bool cLuckyItemInfoScene::InitLuckyItemTempResultInfo(int64_t mainUID, int64_t subUID) {
    cInventory* inventory = gGlobal ? gGlobal->getInventory() : nullptr;
    cSkillItem* main = inventory ? inventory->GetSkillItem(mainUID) : nullptr;
    cSkillItem* sub = inventory ? inventory->GetSkillItem(subUID) : nullptr;
    const _SKILL_UID_INFO* a = rowOf(main);
    const _SKILL_UID_INFO* b = rowOf(sub);
    if (!a || !b) return false;
    const int group = GetEventFixedMixGroupNum(a, b);
    setEventMixGroupNumber(group);
    std::string picture = group != -1 ? GetEventFixedMixSkillName(group) : std::string();
    if (picture.empty()) {
        _SKILL_UID_INFO evolved{};
        // Evolution is considered only without an event group. A group that has no picture goes on
        // to the grade picture instead.
        if (group == -1 && CheckEvolutionSkill(a, b, evolved))
            if (const _SKILL_UID_INFO* result = skillRow(evolved.skillUID)) {
                InitLuckyItemTempInfo(result, true);
                return true;
            }
    }
    setItem(nullptr);
    if (!buildSlot("Slot")) return false;
    m_skillUID = a->skillUID;
    // The slot is emptied of frame, mark and icon, because the picture added to the front layer is
    // the whole preview.
    showFrame("Slot_empty");
    showClassMark(0, false);
    if (engine::Node* icon = m_slot->getControl("<_scene>item")) icon->setVisible(false);
    setContentSize(slotSize(m_slot));
    if (picture.empty()) {
        // The picture is named after the next grade up, with 4 and 5 sharing the last one. Other
        // grades leave the name empty, and the slot then stays blank.
        switch (a->itemGrade) {
        case 1: picture = "compose_itemA"; break;
        case 2: picture = "compose_itemA+"; break;
        case 3: picture = "compose_itemS"; break;
        case 4:
        case 5: picture = "compose_itemS+"; break;
        default: break;
        }
    }
    engine::Node* front = GetFrontLayer();
    if (!front || picture.empty()) return true;
    CCZqSprite* sprite = CCZqSprite::spriteMultiSceneWithFile("spr/lobby_Luckyitem_UI.zqspr", picture.c_str());
    if (!sprite) return true;
    const int ms = sprite->aniGetDrawingNo();
    if (sprite->getScriptInfo(ms, "<bound>")) {
        const engine::Rect bound = sprite->getScriptRect(ms, "<bound>");
        const engine::Size box = front->getContentSize();
        // Fits the sprite's "<bound>" rectangle into the front layer with its proportions kept: a
        // bound of 200 by 50 in a box of 100 by 100 gets min(2, 0.5) = 0.5. An empty bound is
        // skipped, as it cannot be divided by.
        if (bound.size.width > 0.0f && bound.size.height > 0.0f)
            sprite->setScale(std::min(box.height / bound.size.height, box.width / bound.size.width));
    }
    sprite->playAnimation();
    front->addChild(sprite);
    return true;
}

// Finds the result group of an event mix for two items in either order, or -1. A source of -1 in a
// row accepts any partner.
int cLuckyItemInfoScene::GetEventFixedMixGroupNum(const _SKILL_UID_INFO* a, const _SKILL_UID_INFO* b) {
    cInventory* inventory = gGlobal ? gGlobal->getInventory() : nullptr;
    SkillManager* skills = inventory ? inventory->getSkillManager() : nullptr;
    if (!a || !b || !skills) return -1;
    const int ia = a->skillUID, ib = b->skillUID;
    int exact = -1, withA = -1, withB = -1;
    for (const EVENT_SKILL_ENCHANT_SOURCE_INFO& row : skills->GetSkillEnchantSourceVec()) {
        const int s1 = row.Source_1, s2 = row.Source_2;
        if ((s1 == ia && s2 == ib) || (s1 == ib && s2 == ia)) {
            exact = row.ResultGroup;
        } else if ((s1 == ia && s2 == -1) || (s1 == -1 && s2 == ia)) {
            withA = row.ResultGroup;
        } else if ((s1 == ib && s2 == -1) || (s1 == -1 && s2 == ib)) {
            withB = row.ResultGroup;
        }
    }
    // An exact pair beats a row for a alone, which beats a row for b alone. With rows (10, -1) to
    // 4, (20, -1) to 5 and (10, 20) to 6, the items 10 and 20 give 6; without the last row they
    // give 4. Within one kind the last matching row wins, since the loop does not stop early.
    return exact != -1 ? exact : withA != -1 ? withA : withB;
}

std::string cLuckyItemInfoScene::GetEventFixedMixSkillName(int group) {
    cInventory* inventory = gGlobal ? gGlobal->getInventory() : nullptr;
    SkillManager* skills = inventory ? inventory->getSkillManager() : nullptr;
    if (!skills) return "";
    // The first row of the group supplies the picture name. An empty result tells the preview
    // methods that the group has no picture of its own.
    for (const EVENT_SKILL_ENCHANT_SOURCE_INFO& row : skills->GetSkillEnchantSourceVec())
        if (row.ResultGroup == group) return field(row.ResultImgStr, sizeof(row.ResultImgStr));
    return "";
}

bool cLuckyItemInfoScene::CheckEvolutionSkill(const _SKILL_UID_INFO* a, const _SKILL_UID_INFO* b,
                                              _SKILL_UID_INFO& out) {
    // Evolution depends on a feature switch; with it off, pairs are treated as ordinary mixes.
    if (!a || !b || !LocalizeUtils::IsEnableFuncID(20)) return false;
    int candidate = 0;
    // One item has to be the evolution material, and the result id is then read from the other
    // one. The second item is tested first, so when both are materials the first item's result
    // counts.
    if (b->isEvolution == 1) {
        candidate = a->evolutionResultUID;
    } else if (a->isEvolution == 1) {
        candidate = b->evolutionResultUID;
    }
    if (candidate <= 0) return false;
    // Only the id is filled in. Callers look up the full row with it and have to allow for there
    // being none.
    out.skillUID = candidate;
    return true;
}
