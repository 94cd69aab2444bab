// The encyclopedia's card detail, its recommended lucky items and the comparison of two cards.
#include <cstdio>
#include <cstring>
#include <string>

#include "ui/CCZqFont.h"
#include "ui/CCZqNode.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqScrollLayerEx.h"
#include "ui/CCZqUILayerEx.h"
#include "screens/Card/cCardInfoScene.h"
#include "screens/Card/cCharacterCardLuckyItemPopup.h"
#include "screens/Chat/cChatUiPopup.h"
#include "CardDictionaryFields.h"
#include "screens/Family/cFamilyManager.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cLuckyItemManager.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/SkillManager.h"
#include "model/Data/cDataFileManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Log.h"
#include "ui/LayoutControls.h"
#include "ui/Text/UiText.h"

namespace {
constexpr int kClickSound = 7;
// Entries of this grade get their own detail page, "chacard_info_2"; the other grades share
// "chacard_info_1".
constexpr int kSPlusGrade = 5;
constexpr size_t kCardsPerRow = 4;
// Recommendations are read with index 0 to 3, while the slots in the scenes are numbered 1 to 4.
constexpr int kRecommendCount = 4;

void click() { cSoundManager::sharedClass()->PlaySE(static_cast<SE>(kClickSound), false); }
bool is(const char* name, const char* what) { return name && std::strcmp(name, what) == 0; }
using uilayout::show;
// Swaps the look of a button to another scene of the same sprite file. A null layer or a name that
// is not such a button is ignored, so callers need no check.
void setButtonScene(CCZqUILayer* layer, const char* name, const char* scene) {
    if (auto* item = layer ? layer->getControlAsCCZqMenuItemSprite(name) : nullptr)
        item->setSceneOfFile(cCharacterCardLuckyItemPopup::kFile, scene, nullptr, nullptr);
}
// Stores a number on a named node. The detail and comparison pages put the entry's bookKey on
// their buttons this way, and the command handlers read it back to find the entry again.
void carry(CCZqUILayer* layer, const char* name, int64_t value) {
    if (engine::Node* n = layer ? layer->getControl(name) : nullptr) n->setUserValue(value);
}

// Turns a character type into the UID of its card item and looks up that item's record. The result
// is null without an inventory, so callers test it before they build a face.
const _ITEM_INFO* cardItem(int characterType) {
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    return inventory ? inventory->GetItemInfo(cUtil::getCharacterTypeToItemInfoUID(characterType)) : nullptr;
}
RondelItemManager* itemTables() {
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    return inventory ? inventory->getRondelItemManager() : nullptr;
}
// True when the lucky item manager counts this character type and grade as a private group. Such
// cards get the "set" scenes and titles in place of the recommended ones.
bool isSetCharacter(const _CardDictionary& entry) {
    cLuckyItemManager* lucky = cLuckyItemManager::sharedClass();
    return lucky && lucky->isPrivateGroupCharacter(entry.characterType, entry.grade);
}
// The first order reads the S+ skill and any other order the special skill. Without item tables
// the result is 0, which callers treat like a card with no skill, since they test for a value
// below 1.
int skillOf(const _CardDictionary& entry, CHARACTER_SKILL_ORDER order) {
    RondelItemManager* items = itemTables();
    if (!items) return 0;
    return order == CHARACTER_SKILL_ORDER_FIRST ? items->GetSPlusSkillUID(entry.grade, entry.characterType)
                                                : items->GetSpecialSkillUID(entry.grade, entry.characterType);
}
int maxExp(const _CardDictionary& entry) {
    RondelItemManager* items = itemTables();
    return items ? items->GetCharacterTypeMaxLevelExp(entry.grade, entry.characterType) : 0;
}
using carddict::abilityIcon;
using carddict::abilityKey;
// Builds a numbered control or scene name, for example "<layer>card_%d" with 2 gives
// "<layer>card_2". Formats with one number leave b unused. The buffer holds 95 characters plus the
// terminator, and a longer name would be cut.
std::string numbered(const char* format, int a, int b = 0) {
    char name[96];
    std::snprintf(name, sizeof name, format, a, b);
    return name;
}
// Puts the sprite of a special-ability icon into a layer, replacing what it held.
void putAbilityIcon(CCZqUILayer* layer, const std::string& name, int icon) {
    engine::Node* target = layer ? layer->getControl(name.c_str()) : nullptr;
    // Without a positive icon number the layer keeps its present children. Icon 12 would load the
    // scene "SpecialIcon_12_80".
    if (!target || icon <= 0) return;
    target->removeAllChildren();
    if (CCZqUILayerEx* sprite = CCZqUILayerEx::simpleUI(cCharacterCardLuckyItemPopup::kFile,
                                                        numbered("SpecialIcon_%d_80", icon).c_str()))
        target->addChild(sprite);
}
// The entry id a pressed card face carries: the face widget's character type and grade.
const cCardInfoScene* faceOf(engine::Node* node) {
    // The user data is a void pointer, which dynamic_cast cannot start from, so it is first read
    // as a Ref. It must therefore hold a Ref; one of another class, or no user data, gives null.
    return node ? static_cast<const cCardInfoScene*>(dynamic_cast<cCardInfoScene*>(static_cast<engine::Ref*>(node->getUserData())))
                : nullptr;
}
}  // namespace

// Searches by bookKey, the id that the selection members and button values hold. The table is
// loaded on first use, and the result points into m_dictionary, so it stays usable only while that
// container is not refilled or cleared.
const _CardDictionary* cCharacterCardLuckyItemPopup::findCardEntry(int entryId) {
    if (m_dictionary.empty() && gDataFileMan) m_dictionary = gDataFileMan->getTotalCardDictionary();
    for (const auto& [id, r] : m_dictionary)
        if (r.bookKey == entryId) return &r;
    return nullptr;
}

// Searches by character type and grade, for callers that start from a pressed card face instead of
// an entry id. The first matching record wins, and the pointer has the same lifetime as in the
// lookup by id.
const _CardDictionary* cCharacterCardLuckyItemPopup::findCardEntry(int characterType, int grade) {
    if (m_dictionary.empty() && gDataFileMan) m_dictionary = gDataFileMan->getTotalCardDictionary();
    for (const auto& [id, r] : m_dictionary)
        if (r.characterType == characterType && r.grade == grade) return &r;
    return nullptr;
}

// Finds the view that DetailCardInfo or DetailCardInfoCompare attached under the given tag. The
// tag must match the one used when the view was added, otherwise the result is null even though a
// view is on screen.
engine::Node* cCharacterCardLuckyItemPopup::shownView(int tag) const {
    engine::Node* character = getControl("<layer>character");
    return character ? character->getChildByTag(tag) : nullptr;
}

// Builds the face of a card and fits it to the layer. A touchable face reports to
// OnCommandDetailCardInfoCompare, on the single detail page too, and a press there opens the
// illustration. The result is false, with nothing added, when the layer, the item record or the
// face is missing.
bool cCharacterCardLuckyItemPopup::addCardFace(engine::Node* layer, const _CardDictionary& entry, bool touchable) {
    const _ITEM_INFO* item = cardItem(entry.characterType);
    cCardInfoScene* face = layer && item ? cCardInfoScene::create() : nullptr;
    const cCardInfoScene::Handler handler =
        touchable ? cCardInfoScene::Handler(this, &cCharacterCardLuckyItemPopup::OnCommandDetailCardInfoCompare)
                  : cCardInfoScene::Handler();
    if (!face || !face->InitCardInfo_ItemInfo_Enchant(item, entry.grade, false, false, nullptr, handler)) return false;
    face->UpdateSize(layer->getContentSize(), true);
    layer->addChild(face);
    return true;
}

// Shows the detail page of one card in the character area. It fills the page first and attaches it
// near the end, then records the card and the list state that setRecommendLuckyItem relies on. The
// result is false when the entry, its item or one of the pages is missing.
bool cCharacterCardLuckyItemPopup::DetailCardInfo(const _CardDictionary* entry) {
    placeToolTip(nullptr, engine::Vec2());  // a new view drops a shown tooltip
    engine::Node* character = getControl("<layer>character");
    const _ITEM_INFO* item = entry ? cardItem(entry->characterType) : nullptr;
    if (!character || !item) {
        engine::logError("cCharacterCardLuckyItemPopup: no detail for entry %d", entry ? entry->bookKey : -1);
        return false;
    }
    show(this, "<layer>list_compare", false);
    show(this, "<scene>infor_bg", true);
    // The new page is made before the old children are removed, so a page that cannot be loaded
    // leaves them in place.
    CCZqUILayerEx* detail =
        CCZqUILayerEx::simpleUI(kFile, entry->grade == kSPlusGrade ? "chacard_info_2" : "chacard_info_1");
    if (!detail) return false;
    character->removeAllChildren();
    character->setVisible(true);
    detail->setCommandTarget(this, &cCharacterCardLuckyItemPopup::OnCommandDetailCardInfo);
    // The handler finds the entry through the value carried here. A button without it would find
    // no matching entry and its command would end early.
    for (const char* b : {"<btn>btn_chat_link", "<btn>btn_compare", "<btn>btn_luckyitem", "<btn>btn_character"})
        carry(detail, b, entry->bookKey);
    show(detail, "<btn>btn_user_card", false);

    // The page holds both titles, so one of the two is hidden in either branch. A set character
    // also gets another memo background and the "btn_set" button scene.
    const bool setCharacter = isSetCharacter(*entry);
    if (setCharacter) {
        if (auto* memo = detail->getControlAsCCZqSprite("<_scene>memo_bg_s+"))
            memo->setSceneWithName("infor_memo_bg_job", true);
        show(detail, "<text>InfoTitle", false);
        setButtonScene(detail, "<btn>btn_luckyitem", "btn_set");
    } else {
        show(detail, "<text>InfoTitle_job", false);
    }

    addCardFace(detail->getControl("<layer>card"), *entry, true);
    show(detail, "<scene>get", isOwnedCard(entry->characterType, entry->grade));
    cUtil::UpdateAbilityGauge(detail, item, entry->grade, true);
    uilayout::setLabel(detail, "<text>InfoTitle", uitext::text(carddict::text(entry->titleKey).c_str()));
    uilayout::setLabel(detail, "<text>InfoText", uitext::text(carddict::text(entry->infoKey).c_str()));

    // The S+ skill.
    if (skillOf(*entry, CHARACTER_SKILL_ORDER_FIRST) < 1) {
        for (const char* n : {"<scene>card_lucky_on", "<_layer>luckyitem", "<_text>card_lucky_on"}) show(detail, n, false);
    } else {
        cUtil::SetCharacterSkillImage(detail->getControlAsCCZqLayer("<_layer>luckyitem"), entry->characterType,
                                      entry->grade, CCZqUILayer::CommandCallback(), CHARACTER_SKILL_ORDER_FIRST);
        cUtil::SetCharacterSkillText(detail->getControlAsCCZqFont("<_text>card_lucky_on"), entry->characterType,
                                     entry->grade, maxExp(*entry), CHARACTER_SKILL_ORDER_FIRST);
        for (const char* n : {"<scene>card_lucky_off", "<_scene>icon_luckyitem_off", "<_text>card_lucky_off"})
            show(detail, n, false);
    }

    // The special skill and the two special abilities.
    engine::Node* specialLayer = detail->getControl("<layer>special");
    CCZqUILayerEx* special = specialLayer ? CCZqUILayerEx::simpleUI(kFile, "chacard_info_3") : nullptr;
    if (!special) {
        engine::logError("cCharacterCardLuckyItemPopup: %s has no special-ability page", kFile);
        return false;
    }
    {
        specialLayer->addChild(special);
        // The special skill takes place 3 of this page; places 1 and 2 belong to the special
        // abilities handled in the loop below.
        if (skillOf(*entry, CHARACTER_SKILL_ORDER_SECOND) >= 1) {
            cUtil::SetCharacterSkillImage(special->getControlAsCCZqLayer("<_layer>icon3"), entry->characterType,
                                          entry->grade, CCZqUILayer::CommandCallback(), CHARACTER_SKILL_ORDER_SECOND);
            cUtil::SetCharacterSkillText(special->getControlAsCCZqFont("<_text>icon3"), entry->characterType,
                                         entry->grade, maxExp(*entry), CHARACTER_SKILL_ORDER_SECOND);
            for (const char* n : {"<scene>s+_bg_03_off", "<_text>icon3_off", "<_scene>icon3_off"}) show(special, n, false);
        } else {
            for (const char* n : {"<scene>s+_bg_03", "<_text>icon3", "<_layer>icon3"}) show(special, n, false);
        }
        // The ability number is also the place number. For ability 2 the names become
        // "<scene>s+_bg_02", "<_text>icon2" and "<_layer>icon2", with "_off" added to the first
        // two for the empty look.
        for (int n = 1; n <= 2; ++n) {
            if (abilityIcon(*entry, n) > 0) {
                show(special, numbered("<scene>s+_bg_0%d_off", n).c_str(), false);
                show(special, numbered("<_text>icon%d_off", n).c_str(), false);
                putAbilityIcon(special, numbered("<_layer>icon%d", n), abilityIcon(*entry, n));
                uilayout::setLabel(special, numbered("<_text>icon%d", n).c_str(), uitext::text(abilityKey(*entry, n).c_str()));
            } else {
                show(special, numbered("<scene>s+_bg_0%d", n).c_str(), false);
                show(special, numbered("<_text>icon%d", n).c_str(), false);
                show(special, numbered("<_layer>icon%d", n).c_str(), false);
            }
        }
    }

    // Centres the page in the character area. In an area of 600 by 400 a page of 560 by 380 lands
    // at (20, 10).
    const engine::Size area = character->getContentSize();
    const engine::Size size = detail->getContentSize();
    detail->setPosition(engine::Vec2((area.width - size.width) / 2, (area.height - size.height) / 2));
    character->addChild(detail, 0, kTagDetail);
    // A fresh page starts with the card picture, so the flag must say that no lucky items are
    // shown. Otherwise the first press of the lucky item button would switch in the wrong
    // direction.
    m_showRecommend = false;
    m_firstSelectCard = entry->bookKey;
    m_curCardListState = ENCYCLOPEDIA_CARDLIST_DETAIL;
    // This call has to come after the page is attached and the card and state are stored, because
    // setRecommendLuckyItem reads all three. It switches a set character straight to its lucky
    // items when a link group is set.
    if (setCharacter && m_linkGroupID > 0) setRecommendLuckyItem();
    cFamilyManager* family = cFamilyManager::sharedClass();
    if (auto* link = detail->getControlAsCCZqMenuItemSprite("<btn>btn_chat_link"))
        link->setEnabled(family && family->isFamilyMember() && !cChatUiPopup::get());
    return true;
}

// Handles the buttons of the detail page. The pressed button carries the entry id, and the
// branches do nothing when no entry is found for it. The click sound plays before the name is
// checked, so it is heard for unknown commands too.
void cCharacterCardLuckyItemPopup::OnCommandDetailCardInfo(engine::Node* node, void* data) {
    const char* name = static_cast<const char*>(data);
    click();
    const _CardDictionary* entry = node ? findCardEntry(static_cast<int>(node->getUserValue())) : nullptr;
    if (is(name, "<btn>btn_compare")) {
        if (!entry) return;
        m_firstSelectCard = entry->bookKey;
        // The sorts are reset before CompareCardChoiceList builds its list. The state moves to the
        // comparison only after that page was really made, so a failure keeps the detail state.
        resetSorts();
        if (CompareCardChoiceList(findCardEntry(m_firstSelectCard))) ChangeCardDictionaryState(ENCYCLOPEDIA_CARDLIST_COMPARE);
    } else if (is(name, "<btn>btn_luckyitem")) {
        if (!entry) return;
        m_firstSelectCard = entry->bookKey;
        setRecommendLuckyItem();
    } else if (is(name, "<btn>btn_character")) {
        if (!entry) return;
        // The entry is still used after the state change, so ChangeCardDictionaryState must not
        // refill or clear m_dictionary, which the pointer refers to.
        ChangeCardDictionaryState(ENCYCLOPEDIA_CARDLIST_ILLUST);
        ShowCharacterCardIllust(entry);
    } else if (is(name, "<btn>btn_chat_link")) {
        if (!entry) return;
        // The braces zero the fields of the link that are not filled in below.
        stChatLinkCharacterCard link{};
        link.itemInfoUID = cUtil::getCharacterTypeToItemInfoUID(entry->characterType);
        link.gradeType = entry->grade;
        cChatUiPopup::show(link);
    }
}

// Serves the comparison page and also the touchable faces made by addCardFace on both pages. Lucky
// item presses switch the cards already shown, while a press on a face opens the illustration of
// that card.
void cCharacterCardLuckyItemPopup::OnCommandDetailCardInfoCompare(engine::Node* node, void* data) {
    const char* name = static_cast<const char*>(data);
    click();
    if (is(name, "<btn>btn_luckyitem")) {
        setRecommendLuckyItem();
    } else if (is(name, "<btn>bg")) {
        // A face carries no entry id, so the entry is found through the character type and grade
        // of its widget.
        const cCardInfoScene* face = faceOf(node);
        const _CardDictionary* entry = face ? findCardEntry(face->getCharacterType(), face->getCardGradeType()) : nullptr;
        if (!entry) return;
        ChangeCardDictionaryState(ENCYCLOPEDIA_CARDLIST_ILLUST);
        ShowCharacterCardIllust(entry);
    }
}

// Switches the shown card or cards between picture and lucky items. m_showRecommend is true while
// the items are shown, and the list state tells whether one card or two are affected. The flag
// flips at the end, so the early returns leave it matching the screen.
void cCharacterCardLuckyItemPopup::setRecommendLuckyItem() {
    const _CardDictionary* first = findCardEntry(m_firstSelectCard);
    if (!first) return;
    placeToolTip(nullptr, engine::Vec2());
    if (m_curCardListState == ENCYCLOPEDIA_CARDLIST_DETAIL) {
        auto* detail = dynamic_cast<CCZqUILayer*>(shownView(kTagDetail));
        engine::Node* card = detail ? detail->getControl("<layer>card") : nullptr;
        if (!card) return;
        // The flag still describes the present look here: if the items are shown now, this press
        // goes back to the picture.
        const bool toPicture = m_showRecommend;
        if (toPicture) {
            ChangeCardLayerToCardImage(card, first->bookKey);
            // Going back must restore the button scene for the kind of card, and "btn_set" is the
            // one DetailCardInfo gave a set character.
            setButtonScene(detail, "<btn>btn_luckyitem", isSetCharacter(*first) ? "btn_set" : "btn_pop2a");
        } else {
            ChangeCardLayerToRecommendLuckyItem(card, first->bookKey, kTagDetailLuckyItems, -kLuckyItemSlideDistance);
            setButtonScene(detail, "<btn>btn_luckyitem", "btn_pop2b");
        }
        // The owned mark belongs to the picture. It is hidden while the lucky items are shown and
        // comes back only for a card the player owns.
        show(detail, "<scene>get", toPicture && isOwnedCard(first->characterType, first->grade));
        show(detail, "<scene>icon_illust_1", toPicture);
    } else if (m_curCardListState == ENCYCLOPEDIA_CARDLIST_COMPARE_DETAIL) {
        const _CardDictionary* second = findCardEntry(m_secondSelectCard);
        auto* view = dynamic_cast<CCZqUILayer*>(shownView(kTagCompareDetail));
        if (!second || !view) return;
        const bool toPicture = m_showRecommend;
        const _CardDictionary* cards[2] = {first, second};
        // Both cards switch together under the one flag. The first card's items slide in from the
        // negative side and the second card's from the positive side.
        for (int i = 1; i <= 2; ++i) {
            engine::Node* card = view->getControl(numbered("<layer>card_%d", i).c_str());
            if (!card) continue;
            const _CardDictionary& e = *cards[i - 1];
            if (toPicture)
                ChangeCardLayerToCardImage(card, e.bookKey);
            else
                ChangeCardLayerToRecommendLuckyItem(card, e.bookKey, i == 1 ? kTagFirstLuckyItems : kTagSecondLuckyItems,
                                                    i == 1 ? -kLuckyItemSlideDistance : kLuckyItemSlideDistance);
            show(view, numbered("<scene>get_%d", i).c_str(), toPicture && isOwnedCard(e.characterType, e.grade));
            show(view, numbered("<scene>icon_illust_%d", i).c_str(), toPicture);
        }
        setButtonScene(view, "<btn>btn_luckyitem", toPicture ? "btn_luckyitembig" : "btn_charactercardbig");
    } else {
        return;
    }
    m_showRecommend = !m_showRecommend;
}

// Replaces the content of a card layer with the card's lucky items. The tag does more than name
// the new node: it selects the large or small scene and the tooltip handler for the detail, left
// or right position. An unknown tag would be treated as the right card.
void cCharacterCardLuckyItemPopup::ChangeCardLayerToRecommendLuckyItem(engine::Node* layer, int entryId, int tag,
                                                                      float fromX) {
    const _CardDictionary* entry = findCardEntry(entryId);
    if (!layer || !entry) return;
    layer->removeAllChildren();
    const bool setCharacter = isSetCharacter(*entry);
    const bool detail = tag == kTagDetailLuckyItems;
    const char* scene = detail ? (setCharacter ? "luckyitem_set1" : "luckyitem_recommend1")
                               : (setCharacter ? "luckyitem_set2" : "luckyitem_recommend2");
    CCZqUILayerEx* items = CCZqUILayerEx::simpleUI(kFile, scene);
    if (!items) return;
    using Self = cCharacterCardLuckyItemPopup;
    // The position needs its own handler because the item icons report a touch without passing the
    // tag along.
    const CCZqUILayer::CommandCallback touch =
        detail                       ? CCZqUILayer::CommandCallback(this, &Self::OnCommandLuckyItemToolTipDetailCardinfo)
        : tag == kTagFirstLuckyItems ? CCZqUILayer::CommandCallback(this, &Self::OnCommandLuckyItemToolTipCompareLeft)
                                     : CCZqUILayer::CommandCallback(this, &Self::OnCommandLuckyItemToolTipCompareRight);
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    SkillManager* skills = inventory ? inventory->getSkillManager() : nullptr;
    for (int i = 0; i < kRecommendCount; ++i) {
        const int id = carddict::recommend(*entry, i);
        // An empty recommendation skips its own slot and the later ones keep their places: ids at
        // index 0 and 2 fill "Luckitem1" and "Luckitem3". A missing slot or an id without a skill
        // record ends the filling instead.
        if (id <= 0) continue;
        CCZqLayer* slot = items->getControlAsCCZqLayer(numbered("<layer>Luckitem%d", i + 1).c_str());
        if (!slot || !skills || !skills->GetSkillUIDInfo(id)) break;
        cUtil::AddSkillIcon(slot, id, 0, touch, false, nullptr);
    }
    // The items slide in from beside the card to their place.
    items->setPosition(engine::Vec2(fromX, 0));
    layer->addChild(items, 0, tag);
    // The sequence runs its steps in order, so the callback comes after the items have reached
    // position 0.
    items->runAction(engine::Sequence::create(
        engine::MoveTo::create(kLuckyItemSlideTime, engine::Vec2(0, 0)),
        engine::CallFuncN::create(this, &cCharacterCardLuckyItemPopup::callBackRecommandLuckyItemUIAction), nullptr));
}

// The way back from the lucky items: clearing the layer removes them, and a new touchable face is
// built in their place.
void cCharacterCardLuckyItemPopup::ChangeCardLayerToCardImage(engine::Node* layer, int entryId) {
    const _CardDictionary* entry = findCardEntry(entryId);
    if (!layer || !entry) return;
    layer->removeAllChildren();
    addCardFace(layer, *entry, true);
}

// Opens the page on which the second card is chosen. Everything that can fail is checked before
// the old view is cleared, so a false result leaves the layers as they were. The caller must have
// set m_firstSelectCard, which the list built at the end uses to leave that card out.
bool cCharacterCardLuckyItemPopup::CompareCardChoiceList(const _CardDictionary* entry) {
    placeToolTip(nullptr, engine::Vec2());  // a new view drops a shown tooltip
    engine::Node* character = getControl("<layer>character");
    engine::Node* compare = getControl("<layer>list_compare");
    if (!entry || !character || !compare || !cardItem(entry->characterType)) return false;
    CCZqUILayerEx* choice = CCZqUILayerEx::simpleUI(kFile, "chacard_info_4");
    if (!choice) return false;
    character->removeAllChildren();
    character->setVisible(false);
    compare->removeAllChildren();
    compare->setVisible(true);
    show(this, "<scroll>item", false);
    show(this, "<scene>infor_bg", false);
    show(this, "<layer>top", true);  // the sort bar filters the choice
    choice->setCommandTarget(this, &cCharacterCardLuckyItemPopup::OnCommandCompareSecondCard);
    // UpdateCompareCardList finds this page again by its tag, so it has to be attached before the
    // call at the end.
    compare->addChild(choice, 0, kTagCompareChoice);

    // This face is not touchable, so pressing the first card neither selects it nor opens its
    // illustration.
    addCardFace(choice->getControl("<layer>card"), *entry, false);
    const CCZqUILayer::CommandCallback touch(this, &cCharacterCardLuckyItemPopup::OnCommandCompareSecondCard);
    for (int n = 1; n <= 2; ++n) {
        const auto order = n == 1 ? CHARACTER_SKILL_ORDER_FIRST : CHARACTER_SKILL_ORDER_SECOND;
        const std::string layer = numbered("<layer>luckyitem_%d", n);
        // A card without the skill loses the icon layer and keeps the "off" picture; a card with
        // it gets the icon and loses the "off" picture.
        if (skillOf(*entry, order) < 1) {
            show(choice, layer.c_str(), false);
        } else {
            cUtil::SetCharacterSkillImage(choice->getControlAsCCZqLayer(layer.c_str()), entry->characterType,
                                          entry->grade, touch, order);
            show(choice, numbered("<scene>icon_luckyitem_off_%d", n).c_str(), false);
        }
    }
    engine::Node* specialLayer = choice->getControl("<layer>special");
    if (CCZqUILayerEx* special = specialLayer ? CCZqUILayerEx::simpleUI(kFile, "chacard_info_4skill") : nullptr) {
        special->setCommandTarget(this, &cCharacterCardLuckyItemPopup::OnCommandCompareSecondCard);
        for (int n = 1; n <= 3; ++n) carry(special, numbered("<btn>icon_s_skill_%d", n).c_str(), entry->bookKey);
        for (int n = 1; n <= 2; ++n) {
            const std::string button = numbered("<btn>icon_s_skill_%d", n);
            // With an ability the button shows its icon and the placeholder text goes; without one
            // the button goes and the text stays.
            if (abilityIcon(*entry, n) > 0) {
                show(special, numbered("<text>icon%d", n).c_str(), false);
                setButtonScene(special, button.c_str(), numbered("SpecialIcon_%d_80_btn", abilityIcon(*entry, n)).c_str());
            } else {
                show(special, button.c_str(), false);
            }
        }
        specialLayer->addChild(special, 0, kTagCompareSpecial);
    }
    UpdateCompareCardList();
    return true;
}

// Rebuilds the grid of cards that can be compared with the first one. Old rows are removed first,
// so it can be called repeatedly, and it does nothing when the choice page is not attached.
void cCharacterCardLuckyItemPopup::UpdateCompareCardList() {
    engine::Node* compare = getControl("<layer>list_compare");
    auto* choice = compare ? dynamic_cast<CCZqUILayer*>(compare->getChildByTag(kTagCompareChoice)) : nullptr;
    auto* scroll = choice ? dynamic_cast<CCZqScrollLayerEx*>(choice->getControl("<scroll>item")) : nullptr;
    if (!scroll) return;
    if (m_dictionary.empty() && gDataFileMan) m_dictionary = gDataFileMan->getTotalCardDictionary();
    std::vector<const _CardDictionary*> list;
    buildCardList(list, false);
    std::vector<const _CardDictionary*> cards;
    for (const _CardDictionary* r : list)
        if (r->bookKey != m_firstSelectCard && cardItem(r->characterType)) cards.push_back(r);
    scroll->removeAllItems();
    // An empty list shows a notice page in the scroll. The sort bar is still updated, so this path
    // ends like the normal one.
    if (cards.empty()) {
        if (CCZqUILayerEx* nothing = CCZqUILayerEx::simpleUI(kFile, "character_i_nothing")) scroll->addItem(nothing);
        setCardSortUI();
        return;
    }
    // The scroll's rectangle in its page and the cell's bound give the grid.
    const ControlProperty* area = choice->getControlProperty("<scroll>item");
    const engine::Size view = area ? area->boundRect.size : engine::Size();
    engine::Size cell;
    // This page is made only to measure a cell and is not added to any node.
    if (CCZqUILayerEx* probe = CCZqUILayerEx::simpleUI(kFile, "Dictionary_chacard")) cell = probe->getUIRect().size;
    const float perRow = static_cast<float>(kCardsPerRow);
    // Four cells leave five gaps, counting both edges, and the result is cut to a whole number. A
    // view 500 wide with cells of 110 gives (500 - 440) / 5 = 12.
    const float gap = static_cast<float>(static_cast<int>((view.width - perRow * cell.width) / (perRow + 1)));
    const CCZqUILayer::CommandCallback touch(this, &cCharacterCardLuckyItemPopup::OnCommandCompareSecondCard);
    // One step makes one row: ten cards give rows of 4, 4 and 2. The inner loop tests both limits,
    // so the last row stops at the end of the list.
    for (size_t start = 0; start < cards.size(); start += kCardsPerRow) {
        CCZqLayer* row = CCZqLayer::create();
        if (!row) break;
        row->setContentSize(engine::Size(perRow * (cell.width + gap), cell.height + gap));
        for (size_t n = 0; n < kCardsPerRow && start + n < cards.size(); ++n) {
            const _CardDictionary& e = *cards[start + n];
            CCZqUILayerEx* slot = CCZqUILayerEx::simpleUI(kFile, "Dictionary_chacard");
            // A cell that cannot be made leaves a hole, because the position comes from n and not
            // from the number of cells added.
            if (!slot) continue;
            slot->setCommandTarget(this, &cCharacterCardLuckyItemPopup::OnCommandCompareSecondCard);
            if (engine::Node* layer = slot->getControl("<layer>card")) {
                const _ITEM_INFO* item = cardItem(e.characterType);
                cCardInfoScene* face = cCardInfoScene::create();
                if (face && face->InitCardInfo_ItemInfo_Enchant(item, e.grade, false, false, nullptr, touch)) {
                    face->UpdateSize(layer->getContentSize(), true);
                    layer->addChild(face);
                }
            }
            show(slot, "<scene>card_check", isOwnedCard(e.characterType, e.grade));
            const int mark = carddict::mark(e);
            // Any other mark has no scene, and the label is then hidden so that the scene from the
            // page file does not show.
            const char* tag = mark == 1 ? "tag_new" : mark == 2 ? "tag_hot" : mark == 3 ? "tag_event" : nullptr;
            if (auto* label = slot->getControlAsCCZqSprite("<scene>tag")) {
                if (tag)
                    label->setSceneWithName(tag, true);
                else
                    label->setVisible(false);
            }
            // With cells of 110 and a gap of 12 the cells of a row stand at 0, 122, 244 and 366.
            slot->setPosition(engine::Vec2(static_cast<float>(n) * (cell.width + gap), 0));
            row->addChild(slot, 0, static_cast<int>(n));
        }
        scroll->addItem(row);
    }
    setCardSortUI();
}

// Handles the choice page: the ability buttons and skill slots open tooltips, and a press on a
// card face picks the second card. Other names end after the click sound.
void cCharacterCardLuckyItemPopup::OnCommandCompareSecondCard(engine::Node* node, void* data) {
    const char* name = static_cast<const char*>(data);
    click();
    if (is(name, "<btn>icon_s_skill_1") || is(name, "<btn>icon_s_skill_2")) {
        const _CardDictionary* entry = node ? findCardEntry(static_cast<int>(node->getUserValue())) : nullptr;
        // The button name tells which of the two abilities is meant, and the carried id tells
        // whose it is.
        if (entry) showSkillToolTip(node, uitext::text(abilityKey(*entry, is(name, "<btn>icon_s_skill_1") ? 1 : 2)));
        return;
    }
    if (is(name, "<btn>slot")) {
        showCompareSkillToolTip(node);
        return;
    }
    if (!is(name, "<btn>bg")) return;
    const cCardInfoScene* face = faceOf(node);
    const _CardDictionary* entry = face ? findCardEntry(face->getCharacterType(), face->getCardGradeType()) : nullptr;
    if (!entry) return;
    // The second card must be stored before the call, since DetailCardInfoCompare takes both cards
    // from the members and has no parameters. The state changes only when the page was built.
    m_secondSelectCard = entry->bookKey;
    if (DetailCardInfoCompare()) ChangeCardDictionaryState(ENCYCLOPEDIA_CARDLIST_COMPARE_DETAIL);
}

// Shows two cards side by side from m_firstSelectCard and m_secondSelectCard. Both entries and the
// page are checked before the old view is cleared, so a false result keeps the choice list on
// screen.
bool cCharacterCardLuckyItemPopup::DetailCardInfoCompare() {
    placeToolTip(nullptr, engine::Vec2());  // a new view drops a shown tooltip
    const _CardDictionary* first = findCardEntry(m_firstSelectCard);
    const _CardDictionary* second = findCardEntry(m_secondSelectCard);
    engine::Node* character = getControl("<layer>character");
    if (!first || !second || !character) return false;
    CCZqUILayerEx* view = CCZqUILayerEx::simpleUI(kFile, "chacard_info_5");
    if (!view) return false;
    show(this, "<layer>top", false);
    show(this, "<layer>list_compare", false);
    character->removeAllChildren();
    character->setVisible(true);
    view->setCommandTarget(this, &cCharacterCardLuckyItemPopup::OnCommandDetailCardInfoCompare);
    character->addChild(view, 0, kTagCompareDetail);
    // Both cards start as pictures, so the flag left over from an earlier page is cleared for the
    // next switch.
    m_showRecommend = false;
    // The array counts from 0 and the control names from 1, hence the i - 1 below.
    const _CardDictionary* cards[2] = {first, second};
    for (int i = 1; i <= 2; ++i) {
        const _CardDictionary& e = *cards[i - 1];
        addCardFace(view->getControl(numbered("<layer>card_%d", i).c_str()), e, true);
        show(view, numbered("<scene>get_%d", i).c_str(), isOwnedCard(e.characterType, e.grade));
        for (int j = 1; j <= 2; ++j) {
            const auto order = j == 1 ? CHARACTER_SKILL_ORDER_FIRST : CHARACTER_SKILL_ORDER_SECOND;
            // The card number comes first and the skill number last: "<_layer>luckyitem_2_on_1" is
            // the S+ skill of the second card.
            const std::string icon = numbered("<_layer>luckyitem_%d_on_%d", i, j);
            const std::string text = numbered("<_text>card_lucky_%d_on_%d", i, j);
            // Without the skill the "on" nodes are hidden and the "off" nodes stay; the lines
            // after the branch do the reverse.
            if (skillOf(e, order) < 1) {
                show(view, icon.c_str(), false);
                show(view, text.c_str(), false);
                continue;
            }
            cUtil::SetCharacterSkillImage(view->getControlAsCCZqLayer(icon.c_str()), e.characterType, e.grade,
                                          CCZqUILayer::CommandCallback(), order);
            cUtil::SetCharacterSkillText(view->getControlAsCCZqFont(text.c_str()), e.characterType, e.grade, maxExp(e),
                                         order);
            show(view, numbered("<_scene>icon_luckyitem_%d_off_%d", i, j).c_str(), false);
            show(view, numbered("<_text>card_lucky_%d_off_%d", i, j).c_str(), false);
        }
    }
    engine::Node* specialLayer = view->getControl("<layer>special");
    if (CCZqUILayerEx* special = specialLayer ? CCZqUILayerEx::simpleUI(kFile, "chacard_info_7") : nullptr) {
        specialLayer->addChild(special);
        for (int i = 1; i <= 2; ++i) {
            const _CardDictionary& e = *cards[i - 1];
            // In this page the order of the numbers is turned round, ability first and card
            // second: "<scene>skill2_1_off" is ability 2 of the first card. Mixing it up with the
            // skill names above would fill the wrong column.
            for (int n = 1; n <= 2; ++n) {
                if (abilityIcon(e, n) > 0) {
                    show(special, numbered("<scene>skill%d_%d_off", n, i).c_str(), false);
                    show(special, numbered("<text>icon%d_%d_off", n, i).c_str(), false);
                    putAbilityIcon(special, numbered("<layer>icon%d_%d_on", n, i), abilityIcon(e, n));
                    uilayout::setLabel(special, numbered("<text>icon%d_%d_on", n, i).c_str(), uitext::text(abilityKey(e, n).c_str()));
                } else {
                    show(special, numbered("<scene>skill%d_%d", n, i).c_str(), false);
                    show(special, numbered("<text>icon%d_%d_on", n, i).c_str(), false);
                    show(special, numbered("<_layer>icon%d_%d_on", n, i).c_str(), false);
                }
            }
        }
    }
    // The ids must go in the same order as the cards on the page, first then second, or the
    // compared values would stand under the wrong card.
    cUtil::UpdateCompAbilityCardDictionary(view, first->bookKey, second->bookKey);
    return true;
}
