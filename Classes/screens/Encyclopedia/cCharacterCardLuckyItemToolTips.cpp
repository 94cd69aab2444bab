// The encyclopedia's tooltips: the recommended lucky items of the card detail and of the two
// compared cards, and the skill and special-ability tips of the comparison choice.
#include <cstdio>
#include <cstring>
#include <string>

#include "ui/CCZqFont.h"
#include "ui/CCZqResizablePopupEx.h"
#include "ui/CCZqUILayerEx.h"
#include "screens/Card/cCharacterCardLuckyItemPopup.h"
#include "CardDictionaryFields.h"
#include "screens/LuckyItem/cLuckyItemInfoScene.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cLuckyItemManager.h"
#include "model/Data/SkillManager.h"
#include "model/Data/SkillRecords.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/cDataFileManager.h"
#include "wire/NetText.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "engine/Log.h"
#include "ui/LayoutControls.h"
#include "ui/Text/UiText.h"

namespace {
// Played at the start of each press handler below, before the pressed control is checked, so a
// press that opens no tooltip still clicks.
constexpr int kClickSound = 7;
// Bounds each walk over a card's recommended items: valid indexes are 0 to 3, while the matching
// layout controls are numbered from 1.
constexpr int kRecommendCount = 4;
constexpr int kSkillTipLines = 5;
constexpr int kToolTipZ = 100;
// Says which card a tip belongs to. The value picks the parent view, the picture layer, the tag of
// the items page and the tooltip scene, so it must agree with the card id passed beside it.
enum Side { kDetail = 0, kLeft = 1, kRight = 2 };

void click() { cSoundManager::sharedClass()->PlaySE(static_cast<SE>(kClickSound), false); }
bool is(const char* name, const char* what) { return name && std::strcmp(name, what) == 0; }
using uilayout::show;
using uilayout::setLabel;
// Fills a control name's number: "<layer>Luckitem%d" with 3 gives "<layer>Luckitem3". The buffer
// holds 63 characters plus the terminator, and snprintf cuts a longer result instead of
// overrunning it.
std::string numbered(const char* format, int n) {
    char name[64];
    std::snprintf(name, sizeof name, format, n);
    return name;
}
// Null when there is no inventory, no skill manager or no row for the id, so callers have to test
// the result before reading it.
const _SKILL_UID_INFO* skillRow(int id) {
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    SkillManager* skills = inventory ? inventory->getSkillManager() : nullptr;
    return skills ? skills->GetSkillUIDInfo(id) : nullptr;
}
bool isSetCharacter(const _CardDictionary& entry) {
    cLuckyItemManager* lucky = cLuckyItemManager::sharedClass();
    return lucky && lucky->isPrivateGroupCharacter(entry.characterType, entry.grade);
}
std::string mainDescription(int id) { return cUtil::getSkillMainDescriptionByUID(id, 0, 0, false, nullptr); }
// The lucky-item face a pressed control belongs to.
cLuckyItemInfoScene* faceOf(engine::Node* node) {
    // The walk starts at the pressed node itself and climbs through its parents, so a button
    // nested at any depth finds its face. Reaching the top without a match gives null.
    for (engine::Node* n = node; n; n = n->getParent())
        if (auto* face = dynamic_cast<cLuckyItemInfoScene*>(n)) return face;
    return nullptr;
}
// Half the content size is the middle in the node's own coordinates. Converting it to world space
// lets placeToolTip map it into the popup, wherever the node sits in the tree.
engine::Vec2 worldCentre(engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
}
// A missing layer or control counts as height 0, so the caller's subtraction then leaves the
// tooltip where it was.
float controlHeight(CCZqUILayer* layer, const char* name) {
    const ControlProperty* property = layer ? layer->getControlProperty(name) : nullptr;
    return property ? property->boundRect.size.height : 0.0f;
}
}  // namespace

// Keeps at most one tooltip open by giving each the same tag. The old one is removed before the
// null test, so passing null just clears the current tip.
void cCharacterCardLuckyItemPopup::placeToolTip(CCZqUILayer* tip, const engine::Vec2& world) {
    if (engine::Node* old = getChildByTag(kTagToolTip)) old->removeFromParent();
    if (!tip) return;
    // The tip becomes a child of this popup, so the world point must first be turned into the
    // popup's own coordinates.
    tip->setPosition(convertToNodeSpace(world));
    addChild(tip, kToolTipZ, kTagToolTip);
}

// Each lookup comes before placeToolTip, so a false result leaves a tooltip that is already open
// untouched.
bool cCharacterCardLuckyItemPopup::showLuckyItemToolTip(int id, int entryId, int side) {
    const _CardDictionary* entry = findCardEntry(entryId);
    const _SKILL_UID_INFO* row = skillRow(id);
    const _LuckyItemDictionary* record = gDataFileMan ? gDataFileMan->GetLuckyItemDictionary(id) : nullptr;
    if (!entry || !row || !record) return false;
    // Finds the slot showing this item, stopping at the first match when an item is recommended
    // twice. An item at index 2 gives position 2 and so the control "<layer>Luckitem3"; an item
    // the card does not recommend ends the call.
    int position = -1;
    for (int i = 0; i < kRecommendCount && position < 0; ++i)
        if (carddict::recommend(*entry, i) == id) position = i;
    if (position < 0) return false;
    // The recommended items' page over the card's picture layer.
    auto* view = dynamic_cast<CCZqUILayer*>(shownView(side == kDetail ? kTagDetail : kTagCompareDetail));
    const char* cardLayer = side == kDetail ? "<layer>card" : side == kLeft ? "<layer>card_1" : "<layer>card_2";
    const int itemsTag = side == kDetail ? kTagDetailLuckyItems : side == kLeft ? kTagFirstLuckyItems : kTagSecondLuckyItems;
    // Each step down from view to picture layer, items page and slot may yield null. The chain
    // passes that null on, so the one test of slot covers them all.
    engine::Node* picture = view ? view->getControl(cardLayer) : nullptr;
    auto* items = picture ? dynamic_cast<CCZqUILayer*>(picture->getChildByTag(itemsTag)) : nullptr;
    engine::Node* slot = items ? items->getControl(numbered("<layer>Luckitem%d", position + 1).c_str()) : nullptr;
    if (!slot) return false;

    const bool setCharacter = isSetCharacter(*entry);
    // The two choices combine into four scenes: a set character on the right gets
    // "luckyitem_pop2_job", any other card on the left or in the detail gets "luckyitem_pop".
    std::string scene = side == kRight ? "luckyitem_pop2" : "luckyitem_pop";
    if (setCharacter) scene += "_job";
    CCZqUILayerEx* tip = CCZqUILayerEx::simpleUI(kFile, scene.c_str());
    if (!tip) {
        engine::logError("cCharacterCardLuckyItemPopup: %s has no %s", kFile, scene.c_str());
        return false;
    }
    engine::Vec2 at = worldCentre(slot);
    // The detail and left tips share one scene: they are shifted by the height of "<scene>arrow1"
    // and hide "<scene>arrow2". The right tip has its own scene and stays at the slot's centre.
    if (side != kRight) {
        at.y -= controlHeight(tip, "<scene>arrow1");
        show(tip, "<scene>arrow2", false);
    }
    const int cardItem = cUtil::getCharacterTypeToItemInfoUID(entry->characterType);
    if (setCharacter) {
        setLabel(tip, "<text>title", cLuckyItemManager::getStringPrivateSetLuckyItemName(cardItem, record));
        // The exclusive slot turns the item into the exchanged skill of its set row for this card.
        cLuckyItemManager* lucky = cLuckyItemManager::sharedClass();
        const PRIVATE_CLASS_FILE_INFO* setRow =
            lucky ? lucky->getPrivateSkillInfo(row->privateGroupID, row->itemGrade, cardItem, entry->grade) : nullptr;
        // Zero stands for no exchange, whether the set row is missing or names no item.
        // "<text>skill1" then shows the item's own description in its normal colour, the same text
        // as "<text>skill1_before".
        const int exchanged = setRow ? setRow->iExchangeLuckyItemUID : 0;
        setLabel(tip, "<text>skill1", mainDescription(exchanged > 0 ? exchanged : id));
        if (exchanged > 0) cLuckyItemManager::changePrivateSetLuckyItemFontColor(tip->getControlAsCCZqFont("<text>skill1"), 2);
        setLabel(tip, "<text>skill1_before", mainDescription(id));
    } else {
        setLabel(tip, "<text>title", uitext::text(nettext::FieldString(record->nameKey, sizeof record->nameKey)));
        setLabel(tip, "<text>skill1", mainDescription(id));
    }
    placeToolTip(tip, at);
    return true;
}

// Shows the tip for the first selected card in both states; only the side changes, because the
// comparison draws that card in another layer.
bool cCharacterCardLuckyItemPopup::ShowRecommandLuckyItemToolTip(int id) {
    if (m_curCardListState == ENCYCLOPEDIA_CARDLIST_COMPARE_DETAIL) return showLuckyItemToolTip(id, m_firstSelectCard, kLeft);
    return showLuckyItemToolTip(id, m_firstSelectCard, kDetail);
}

// The data is the name of the pressed control. Any name but "<btn>slot", or a null one, leaves the
// face null and opens nothing; otherwise the face supplies the item id.
void cCharacterCardLuckyItemPopup::OnCommandLuckyItemToolTipDetailCardinfo(engine::Node* node, void* data) {
    click();
    if (cLuckyItemInfoScene* face = is(static_cast<const char*>(data), "<btn>slot") ? faceOf(node) : nullptr)
        showLuckyItemToolTip(face->getSkillUID(), m_firstSelectCard, kDetail);
}

void cCharacterCardLuckyItemPopup::OnCommandLuckyItemToolTipCompareLeft(engine::Node* node, void* data) {
    click();
    if (cLuckyItemInfoScene* face = is(static_cast<const char*>(data), "<btn>slot") ? faceOf(node) : nullptr)
        showLuckyItemToolTip(face->getSkillUID(), m_firstSelectCard, kLeft);
}

// The second selected card and kRight belong together: the slot is searched for on the right layer
// by the position this card's recommendations give it.
void cCharacterCardLuckyItemPopup::OnCommandLuckyItemToolTipCompareRight(engine::Node* node, void* data) {
    click();
    if (cLuckyItemInfoScene* face = is(static_cast<const char*>(data), "<btn>slot") ? faceOf(node) : nullptr)
        showLuckyItemToolTip(face->getSkillUID(), m_secondSelectCard, kRight);
}

// Opens the tip for the linked set once an items page is given. The page's tag tells which card it
// shows, and a tag that is neither the detail's nor the first card's counts as the right one.
void cCharacterCardLuckyItemPopup::callBackRecommandLuckyItemUIAction(engine::Node* items) {
    if (m_linkGroupID <= 0 || !items) return;
    const int side = items->getTag() == kTagDetailLuckyItems ? kDetail
                     : items->getTag() == kTagFirstLuckyItems ? kLeft
                                                               : kRight;
    const _CardDictionary* entry = findCardEntry(side == kRight ? m_secondSelectCard : m_firstSelectCard);
    cLuckyItemManager* lucky = cLuckyItemManager::sharedClass();
    if (!entry || !lucky) return;
    const int cardItem = cUtil::getCharacterTypeToItemInfoUID(entry->characterType);
    // Looks for the first equip index whose set row carries the linked group. Only that index is
    // handled, and when none matches no tip opens.
    for (int index = 0; index < kRecommendCount; ++index) {
        const PRIVATE_CLASS_FILE_INFO* wanted = lucky->getPrivateSkillInfoByEquipIndex(cardItem, entry->grade, index);
        if (!wanted || wanted->iPrivateGroupID != m_linkGroupID) continue;
        // The recommended item of that set; without one, the item recommended at that index.
        int id = carddict::recommend(*entry, index);
        // The set's item may sit in another slot than the matching equip index, so all the
        // recommendations are searched. If index 1 matches but the group's item is recommended at
        // index 3, the id comes from index 3.
        for (int i = 0; i < kRecommendCount; ++i) {
            const _SKILL_UID_INFO* row = skillRow(carddict::recommend(*entry, i));
            if (row && row->privateGroupID == m_linkGroupID) {
                id = carddict::recommend(*entry, i);
                break;
            }
        }
        showLuckyItemToolTip(id, entry->bookKey, side);
        return;
    }
}

// A null button or a popup that cannot be built ends the call before placeToolTip, so an open tip
// stays.
void cCharacterCardLuckyItemPopup::showSkillToolTip(engine::Node* button, const std::string& text) {
    CCZqResizablePopupEx* tip = button ? CCZqResizablePopupEx::simplePopup(kFile, "skill_pop2", false) : nullptr;
    if (!tip) return;
    // The body grows with its text up to five lines.
    if (CCZqFont* body = tip->getBodyTextControl()) {
        const float lines = body->getFontSize() * static_cast<float>(kSkillTipLines);
        // The frame is the part of the popup that is not text. With a built height of 120, a body
        // of 20 and a font size of 18, the frame is 100, five lines take 90 and the limit becomes
        // 190. It has to be set before resizeWithText, which does the sizing.
        const float frame = tip->getBuiltRect().size.height - body->getContentSize().height;
        tip->setMaxPopupSize(engine::Size(tip->getMaxPopupSize().width, frame + lines));
    }
    tip->resizeWithText(text.c_str(), nullptr);
    placeToolTip(tip, worldCentre(button));
}

// Takes the item from the pressed face but anchors the tip to the matching layer of the comparison
// choice, found through the slot's tag. Tags count from 0 and layer names from 1, so tag 2 leads
// to "<layer>luckyitem_3".
void cCharacterCardLuckyItemPopup::showCompareSkillToolTip(engine::Node* icon) {
    cLuckyItemInfoScene* face = faceOf(icon);
    CCZqUILayerEx* slot = face ? face->getSlot() : nullptr;
    const int id = face ? face->getSkillUID() : 0;
    // Without a face the id is 0, which skips the table lookup; the null record then stops the
    // method below.
    const _LuckyItemDictionary* record = gDataFileMan && id > 0 ? gDataFileMan->GetLuckyItemDictionary(id) : nullptr;
    engine::Node* compare = getControl("<layer>list_compare");
    auto* choice = compare ? dynamic_cast<CCZqUILayer*>(compare->getChildByTag(kTagCompareChoice)) : nullptr;
    engine::Node* layer =
        choice && slot ? choice->getControl(numbered("<layer>luckyitem_%d", slot->getTag() + 1).c_str()) : nullptr;
    if (!record || !layer) return;
    CCZqUILayerEx* tip = CCZqUILayerEx::simpleUI(kFile, "luckyitem_pop");
    if (!tip) return;
    setLabel(tip, "<text>skill1", mainDescription(id));
    show(tip, "<scene>arrow1", false);
    placeToolTip(tip, worldCentre(layer));
}
