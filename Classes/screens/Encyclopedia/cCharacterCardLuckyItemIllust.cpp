// The encyclopedia's illustration view: the card's picture page, the downloadable picture and
// the card's in-game character playing its idle or dice action.
#include <cstdio>
#include <cstring>
#include <string>

#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayerEx.h"
#include "ui/CUrlImageLayer.h"
#include "screens/Card/cCharacterCardLuckyItemPopup.h"
#include "CardDictionaryFields.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Data/ItemRecords.h"
#include "model/PercentEncode.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "engine/Log.h"
#include "zqrender/XSprAniData.h"
#include "ui/LayoutControls.h"

namespace {
constexpr int kClickSound = 7;
constexpr int kActionCount = 2;
// Parallel to kCaptions: the same index picks the action's scene name here and its caption key
// there, so both tables must grow together with kActionCount.
constexpr const char* kActions[kActionCount] = {"Idle", "Dice"};
constexpr const char* kCaptions[kActionCount] = {"s14312", "s14313"};
constexpr uint8_t kTint[3] = {255, 36, 30};
constexpr const char* kStandByPicture = "loading_illust.png";

bool is(const char* name, const char* what) { return name && std::strcmp(name, what) == 0; }
using uilayout::show;
const _ITEM_INFO* cardItem(int characterType) {
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    return inventory ? inventory->GetItemInfo(cUtil::getCharacterTypeToItemInfoUID(characterType)) : nullptr;
}
}  // namespace

// Joins a web base with the percent-encoded file name and returns an empty string as a refusal.
// The prefix test is case-sensitive and wants http or https; comparing from position 0 is valid
// even on an empty base. The base is not encoded and no separator is inserted, so it must already
// end where the file name begins.
std::string cCharacterCardLuckyItemPopup::illustAddress(const std::string& base, const std::string& file) {
    const bool web = base.compare(0, 7, "http://") == 0 || base.compare(0, 8, "https://") == 0;
    if (!web || file.empty()) return std::string();
    return base + percentEncode(file);
}

void cCharacterCardLuckyItemPopup::ShowCharacterCardIllust(const _CardDictionary* card) {
    placeToolTip(nullptr, engine::Vec2());  // a new view drops a shown tooltip
    if (!card) return;
    engine::Node* character = getControl("<layer>character");
    const std::string scene = "illust" + std::to_string(card->illustNumber);
    // The page is built before the old view is cleared, so a missing scene leaves the layer
    // untouched and the popup steps back in its history instead.
    CCZqUILayerEx* page = character ? CCZqUILayerEx::simpleUI(kFile, scene.c_str()) : nullptr;
    if (!page) {
        engine::logError("cCharacterCardLuckyItemPopup: no illustration page %s", scene.c_str());
        setPreviousCardDictionaryState();
        return;
    }
    show(this, "<layer>list_compare", false);
    character->removeAllChildren();
    character->setVisible(true);
    page->setCommandTarget(this, &cCharacterCardLuckyItemPopup::OnCommandCardIllust);
    character->addChild(page, 0, kTagIllust);
    // Without an item record the page stays up, but the download button gets no entry id and no
    // figure is set.
    if (!cardItem(card->characterType)) return;
    // The button carries the entry id as its user value; OnCommandCardIllust reads it back to find
    // the card.
    if (engine::Node* down = page->getControl("<btn>down")) down->setUserValue(card->bookKey);
    m_illustNumber = card->bookKey;
    m_ingameActionIndex = 0;
    setIngameCharacter(card->bookKey);
}

// Redraws the figure, its caption and the info text for the current action index. It serves the
// first showing and again each press on the figure, so it clears what the earlier call added.
void cCharacterCardLuckyItemPopup::setIngameCharacter(int entryId) {
    auto* page = dynamic_cast<CCZqUILayer*>(shownView(kTagIllust));
    const _CardDictionary* card = findCardEntry(entryId);
    const _ITEM_INFO* item = card ? cardItem(card->characterType) : nullptr;
    if (!page || !item) return;
    // Wraps the index after the press handler's increment: with two actions, 0 goes to 1, then 2
    // becomes 0 and the figure is idle again.
    if (m_ingameActionIndex >= kActionCount || m_ingameActionIndex < 0) m_ingameActionIndex = 0;
    const char* action = kActions[m_ingameActionIndex];
    if (engine::Node* button = page->getControl("<btn>ingame_character")) {
        button->setUserValue(entryId);
        button->removeAllChildren();
        // The sprite name is a fixed-size field that may lack a terminator, so its length is
        // bounded by the field size.
        const std::string file = "spr/" + std::string(item->inGameSpr, strnlen(item->inGameSpr, sizeof item->inGameSpr));
        if (CCZqSprite* figure = CCZqSprite::spriteMultiSceneWithFile(file.c_str(), action)) {
            if (XOVERRIDETRACKINFO* track = cUtil::getPlayerColorTrack(figure, "<scene>tcv", 1)) {
                track->byFlags |= 8;
                track->color = ZqColorB(kTint[0], kTint[1], kTint[2], 255);
            }
            // A negative x scale mirrors the figure, which is then placed at half the button's
            // width and height.
            figure->setScaleX(-1.0f);
            const engine::Size size = button->getContentSize();
            figure->setPosition(engine::Vec2(size.width / 2, size.height / 2));
            figure->aniSetPlayLoop(true);
            figure->playAnimation();
            button->addChild(figure);
        }
    }
    if (engine::Node* layer = page->getControl("<layer>action")) {
        layer->removeAllChildren();
        if (CCZqUILayerEx* caption = CCZqUILayerEx::simpleUI(kFile, "illust_action")) {
            if (CCZqFont* text = caption->getControlAsCCZqFont("<text>action"))
                text->setText(cStringTable::sharedClass()->getText(kCaptions[m_ingameActionIndex]).c_str());
            layer->addChild(caption);
        }
    }
    if (CCZqFont* info = page->getControlAsCCZqFont("<text>info"))
        info->setText(cStringTable::sharedClass()
                          ->getText(carddict::text(card->infoKey).c_str())
                          .c_str());
}

void cCharacterCardLuckyItemPopup::OnCommandCardIllust(engine::Node* node, void* data) {
    const char* name = static_cast<const char*>(data);
    cSoundManager::sharedClass()->PlaySE(static_cast<SE>(kClickSound), false);
    auto* page = dynamic_cast<CCZqUILayer*>(shownView(kTagIllust));
    if (!page || !node) return;
    const int entryId = static_cast<int>(node->getUserValue());
    if (is(name, "<btn>ingame_character")) {
        ++m_ingameActionIndex;
        setIngameCharacter(entryId);
    } else if (is(name, "<btn>down")) {
        const _CardDictionary* card = findCardEntry(entryId);
        engine::Node* area = page->getControl("<layer>illust");
        if (!card || !area) return;
        // Dropped first, so a second download replaces the picture rather than stacking on it.
        area->removeChildByTag(kTagIllustPicture);
        const std::string address =
            illustAddress(cGlobal::sharedClass()->getIllustWebView_URL(),
                          carddict::text(card->illustFile));
        if (address.empty()) {
            engine::logError("cCharacterCardLuckyItemPopup: refused illustration address for entry %d", entryId);
            return;
        }
        CCustomUrlImageLayer* picture = CCustomUrlImageLayer::node();
        if (!picture) return;
        picture->m_anchorPoint = engine::Vec2(0, 0);
        picture->setTargetSize(area->getContentSize());
        picture->setPosition(engine::Vec2(0, 0));
        picture->setImageUrl(address.c_str(), kStandByPicture);
        area->addChild(picture, 0, kTagIllustPicture);
        // Hidden last, once the picture is attached; the early returns above leave the download
        // controls in place. setRemoveIllustWebView shows the same three again.
        for (const char* n : {"<btn>down", "<text>downloadinfo", "<scene>bg2"}) show(page, n, false);
    }
}

// Undoes the download: takes the picture off the page and shows the download controls again. It
// does nothing when the illustration page is not up, so OnCommand can call it from other views
// before opening a guide.
void cCharacterCardLuckyItemPopup::setRemoveIllustWebView() {
    auto* page = dynamic_cast<CCZqUILayer*>(shownView(kTagIllust));
    engine::Node* area = page ? page->getControl("<layer>illust") : nullptr;
    if (!area) return;
    area->removeChildByTag(kTagIllustPicture);
    for (const char* n : {"<btn>down", "<text>downloadinfo", "<scene>bg2"}) show(page, n, true);
}
