/*
 * Shows the game guide, a menu of categories that unfold into page buttons beside a web view, and
 * the item evaluation tab, whose two buttons open a card popup. build counts the table's entries
 * first, because UpdateMenu picks a category's layout by its page count. A press on a category
 * goes through OnCommand to UpdateMenu, which rebuilds the items that change; a press on a page
 * goes to openPage, which loads its address. Button tags carry the category or the page key
 * between building and pressing, and the guide scene holds the keys already seen.
 */
#include "cGameGuide.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "ui/CCZqFont.h"
#include "ui/CCZqScrollLayer.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqWebViewLayer.h"
#include "screens/Card/cCharacterCardLuckyItemPopup.h"
#include "GameGuideEntry.h"
#include "cGuideScene.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "ui/Text/UiText.h"

namespace {
constexpr const char* kGuideSpr = "spr/guide.zqspr";
constexpr int kButtonSound = 7;

using uitext::text;
const char* commandName(void* command) { return command ? static_cast<const char*>(command) : ""; }

// A repeating new mark on a button, unless it carries one.
void addNewMark(engine::Node* button, const char* scene) {
    // Several fresh pages of one category ask for the same mark; the tag lets only the first one
    // add it.
    if (!button || button->getChildByTag(cGameGuide::kNewMarkTag)) return;
    if (CCZqSprite* mark = CCZqSprite::spriteSceneWithFile(kGuideSpr, scene)) {
        mark->aniSetPlayLoop(true);
        button->addChild(mark, 1, cGameGuide::kNewMarkTag);
    }
}
}  // namespace

cGameGuide* cGameGuide::create(cGuideScene* scene) {
    auto* guide = new cGameGuide;
    if (!guide->build(scene)) {
        delete guide;
        return nullptr;
    }
    guide->autorelease();
    return guide;
}

bool cGameGuide::build(cGuideScene* scene) {
    if (!initWithMultiSceneOfFile(kGuideSpr, "Gameguidebg")) return false;
    m_scene = scene;
    setCommandTarget(this, &cGameGuide::OnCommand);
    // The order matters: UpdateMenu asks m_scene for seen keys and needs the page counts and
    // lowest category from LoadCategoryCount. That category stays -1 when the table has none to
    // show, and the menu is then left unbuilt.
    putFirstPicture();
    LoadCategoryCount();
    m_selectedPage = -1;
    if (m_lowestCategory != -1) UpdateMenu(m_lowestCategory);
    return true;
}

void cGameGuide::putFirstPicture() {
    engine::Node* image = getControl("<layer>image");
    if (!image) return;
    image->removeChildByTag(kFirstPictureTag, true);
    if (CCZqSprite* first = CCZqSprite::spriteSceneWithFile(kGuideSpr, "GameguideFirst")) image->addChild(first, 0, kFirstPictureTag);
}

// Starts from zero, so it can run again. Categories 2, 0 and 1 with three pages under 0 give a
// count of 3, a lowest category of 0 and m_pages {0: 3}.
void cGameGuide::LoadCategoryCount() {
    m_categoryCount = 0;
    m_lowestCategory = -1;
    m_pages.clear();
    for (const GameGuideEntry& e : loadGameGuideEntries()) {
        if (e.category == -1) continue;
        if (e.kind == GameGuideEntry::CATEGORY) {
            ++m_categoryCount;
            if (m_lowestCategory == -1 || e.category < m_lowestCategory) m_lowestCategory = e.category;
        } else if (e.kind == GameGuideEntry::PAGE) {
            ++m_pages[e.category];
        }
    }
}

int cGameGuide::getPageCount(int category) const {
    auto it = m_pages.find(category);
    return it == m_pages.end() ? 0 : it->second;
}

bool cGameGuide::isSeen(int key) const { return m_scene && m_scene->getSeenKeys().count(key) != 0; }

// Menu items are tagged with their category, which is how an item is found again; null when it is
// not in the menu.
CCZqUILayer* cGameGuide::categoryItem(int category) const {
    CCZqScrollLayer* menu = getControlAsCCZqScrollLayer("<scroll>menu");
    return menu ? dynamic_cast<CCZqUILayer*>(menu->getItemByTag(category)) : nullptr;
}

// Toggles a category: the open one folds, another one unfolds and the one open before folds. Only
// removed items are made again. With 1 open and 2 pressed, item 1 goes here and returns folded at
// its own entry, while item 2 is replaced by an unfolded one. Page entries are written into the
// item their category entry has made, so the category has to come before its pages in the table.
void cGameGuide::UpdateMenu(int category) {
    CCZqScrollLayer* menu = getControlAsCCZqScrollLayer("<scroll>menu");
    if (!menu) return;
    if (m_openCategory != -1) menu->removeItemByTag(m_openCategory);
    int counter = 1;
    for (const GameGuideEntry& e : loadGameGuideEntries()) {
        if (e.category == -1) continue;
        if (e.kind == GameGuideEntry::CATEGORY) {
            int pages = 0;
            if (e.category == category) {
                if (m_openCategory == category) {
                    m_openCategory = -1;
                    m_selectedPage = -1;
                } else {
                    m_openCategory = category;
                    m_selectedPage = -1;
                    pages = getPageCount(category);
                }
                menu->removeItemByTag(category);
            }
            // An item still in the menu is unchanged and stays; from here on only missing ones are
            // built.
            if (menu->getItemByTag(e.category)) continue;
            char scene[32];
            // The page count names the layout: btn_guide0 is the folded item, btn_guide3 one
            // unfolded with three pages.
            std::snprintf(scene, sizeof scene, "btn_guide%d", pages);
            CCZqUILayer* item = CCZqUILayer::simpleUI(kGuideSpr, scene);
            if (!item) continue;
            item->setCommandTarget(this, &cGameGuide::OnCommand);
            const engine::Rect layout = item->getUIRect();
            if (layout.size.width > 0 && layout.size.height > 0) item->setContentSize(layout.size);
            if (engine::Node* button = item->getControl("<btn>btn0")) {
                button->setTag(e.category);
                if (e.newFlag > 0 && !isSeen(e.key())) addNewMark(button, "new0");
            }
            if (CCZqFont* label = item->getControlAsCCZqFont("<_text>btn0")) label->setText(text(e.labelKey).c_str());
            // Items stand in category order.
            int at = 0;
            // Finds the place after the last item with a lower category: among items 0, 1 and 3,
            // category 2 gets at = 2, between 1 and 3.
            for (int i = 0; i < menu->getItemCount(); ++i)
                if (engine::Node* other = menu->getItemByIndex(i))
                    if (other->getTag() < e.category) at = i + 1;
            menu->insertItemWithTag(at, item, e.category);
        } else if (e.kind == GameGuideEntry::PAGE) {
            const bool fresh = e.newFlag > 0 && !isSeen(e.key());
            if (e.category == category) {
                if (CCZqUILayer* item = categoryItem(category)) {
                    char name[32];
                    // Buttons are numbered from 1 in table order, not by page number; the tag
                    // carries the real key. Category 2, page 3 gives 203, which OnCommand splits
                    // back into 2 and 3.
                    std::snprintf(name, sizeof name, "<btn>subBtn%d", counter);
                    if (engine::Node* button = item->getControl(name)) {
                        button->setTag(e.key());
                        if (fresh) addNewMark(button, "new1");
                    }
                    std::snprintf(name, sizeof name, "<_text>btn%d", counter);
                    if (CCZqFont* label = item->getControlAsCCZqFont(name)) label->setText(text(e.labelKey).c_str());
                }
                ++counter;
            } else if (fresh) {
                // An unseen page in another category marks that category's button. This brings the
                // mark back after a press on the category removed it, for as long as the page
                // itself is unseen.
                if (CCZqUILayer* item = categoryItem(e.category)) addNewMark(item->getControl("<btn>btn0"), "new0");
            }
        }
    }
    menu->ensureVisibleItemByTag(category, kScrollSeconds);
}

void cGameGuide::openPage(int category, int page, engine::Node* button) {
    m_selectedPage = page;
    const GameGuideEntry* entry = nullptr;
    // The vector is kept in a variable because entry points into it until the end of the function.
    std::vector<GameGuideEntry> entries = loadGameGuideEntries();
    for (const GameGuideEntry& e : entries)
        if (e.kind == GameGuideEntry::PAGE && e.category == category && e.page == page) {
            entry = &e;
            break;
        }
    if (!entry) return;
    // The page is reported as seen only when the button carries a mark, and this comes before the
    // address check, so a page without an address loses its mark too.
    if (entry->newFlag > 0 && button && button->getChildByTag(kNewMarkTag)) {
        if (m_scene) m_scene->setShownNewIcon(category, page);
        button->removeChildByTag(kNewMarkTag, true);
    }
    if (entry->addressKey.empty()) return;
    const std::string address = text(entry->addressKey);
    // The first page opened creates the web view; later ones reuse it with a new address.
    if (getWebViewLayer())
        UpdateURL(address);
    else
        InitWebView(address);
}

// Looks the button up by page number, while UpdateMenu numbers the buttons by position; the two
// agree when a category's pages run 1, 2, 3 in table order. Without a button the page still opens,
// but its mark is not cleared.
void cGameGuide::SelectSubCateogy(int category, int page) {
    engine::Node* button = nullptr;
    if (CCZqUILayer* item = categoryItem(category)) {
        char name[32];
        std::snprintf(name, sizeof name, "<btn>subBtn%d", page);
        button = item->getControl(name);
    }
    openPage(category, page, button);
}

void cGameGuide::InitWebView(const std::string& address) {
    engine::Node* web = getControl("<layer>web");
    if (!web) return;
    CCZqWebViewLayer* view = CCZqWebViewLayer::createWebViewLayer(address.c_str(), web->getBoundingBox());
    if (!view) return;
    web->addChild(view, kWebViewZOrder, kWebViewTag);
    // The first picture goes only once the web view is in place, so a failed creation leaves it
    // standing.
    if (engine::Node* image = getControl("<layer>image")) image->removeChildByTag(kFirstPictureTag, true);
}

void cGameGuide::UpdateURL(const std::string& address) {
    if (CCZqWebViewLayer* view = getWebViewLayer()) view->updateURL(address.c_str());
}

CCZqWebViewLayer* cGameGuide::getWebViewLayer() const {
    engine::Node* web = getControl("<layer>web");
    return web ? dynamic_cast<CCZqWebViewLayer*>(web->getChildByTag(kWebViewTag)) : nullptr;
}

void cGameGuide::OnCommand(engine::Node* sender, void* command) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    const char* name = commandName(command);
    if (!sender) return;
    if (std::strcmp(name, "<btn>btn0") == 0) {
        const int category = sender->getTag();
        // The category is read and reported before UpdateMenu, which removes the item holding
        // sender and asks the scene for seen keys while building the new one. A category is
        // reported as page 0, so category 2 has key 200.
        if (sender->getChildByTag(kNewMarkTag)) {
            if (m_scene) m_scene->setShownNewIcon(category, 0);
            sender->removeChildByTag(kNewMarkTag, true);
        }
        UpdateMenu(category);
    } else if (std::strncmp(name, "<btn>subBtn", 11) == 0) {
        const int key = sender->getTag();
        openPage(GameGuideEntry::getMainCategory(key), GameGuideEntry::getSubCategory(key), sender);
    }
}

// ---- the item evaluation tab ----

cItemUserEvaluate* cItemUserEvaluate::create() {
    auto* layer = new cItemUserEvaluate;
    if (!layer->initWithMultiSceneOfFile(kGuideSpr, "ItemUserbg")) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    layer->setCommandTarget(layer, &cItemUserEvaluate::OnCommand);
    return layer;
}

// Each button sets both the tab to open and the tag the popup is added under; any other command
// ends after the sound. The tab is chosen before the popup joins the scene.
void cItemUserEvaluate::OnCommand(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    const char* name = commandName(command);
    int category = 0, tag = 0;
    if (std::strcmp(name, "<btn>character") == 0) {
        category = cCharacterCardLuckyItemPopup::kCategoryCharacterCard;
        tag = kCharacterPopupTag;
    } else if (std::strcmp(name, "<btn>luckyitem") == 0) {
        category = cCharacterCardLuckyItemPopup::kCategoryLuckyItem;
        tag = kLuckyItemPopupTag;
    } else {
        return;
    }
    cCharacterCardLuckyItemPopup* popup = cCharacterCardLuckyItemPopup::node();
    if (!popup) return;
    popup->ChangeTab(category);
    cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, tag, true);
}
