/*
 * Shows a guide one page at a time, each page being a sprite scene placed in "<layer>info".
 * initGuide must succeed first, since it counts the pages and shows page 0; the buttons then step
 * by one through updatePage.
 */
#include "cDeckGuidePopup.h"

#include <cstring>

#include "ui/CCZqSprite.h"
#include "model/cSoundManager.h"
#include "ui/LayoutControls.h"

namespace {

constexpr int kPageTag = 1;


}  // namespace

cDeckGuidePopup* cDeckGuidePopup::node() {
    auto* popup = new cDeckGuidePopup;
    popup->autorelease();
    return popup;
}

std::string cDeckGuidePopup::pageName(int page) const { return m_prefix + std::to_string(page); }

bool cDeckGuidePopup::initGuide(const char* file, const char* sceneName, const char* pagePrefix) {
    if (!file || !*file || !sceneName || !*sceneName || !pagePrefix || !*pagePrefix) return false;
    if (!initWithMultiSceneOfFile(file, sceneName, true, kPopupOpenActionType_Default)) return false;
    setCommandTarget(this, &cDeckGuidePopup::OnCommand);
    m_file = file;
    m_prefix = pagePrefix;
    m_pageCount = 0;
    // Pages are counted by loading them until one is missing, so a gap ends the guide: with pages
    // 0, 1 and 3 the count is 2.
    while (m_pageCount < kMaxPages) {
        CCZqSprite* page = CCZqSprite::spriteSceneWithFile(m_file.c_str(), pageName(m_pageCount).c_str());
        if (!page) break;
        ++m_pageCount;
    }
    if (m_pageCount == 0) return false;
    updatePage(0);
    return true;
}

void cDeckGuidePopup::updatePage(int page) {
    if (m_pageCount <= 0) return;
    // With 3 pages, -1 becomes 2 and 3 becomes 0.
    if (page < 0) page = m_pageCount - 1;
    if (page >= m_pageCount) page = 0;
    m_page = page;
    if (engine::Node* info = getControl("<layer>info")) {
        info->removeChildByTag(kPageTag, true);
        if (CCZqSprite* shown = CCZqSprite::spriteSceneWithFile(m_file.c_str(), pageName(page).c_str())) info->addChild(shown, 0, kPageTag);
    }
    // Each button is hidden at its end of the guide, so a visible button does not wrap.
    if (engine::Node* previous = getControl("<btn>previous")) previous->setVisible(page > 0);
    if (engine::Node* next = getControl("<btn>next")) next->setVisible(page + 1 < m_pageCount);
}

void cDeckGuidePopup::OnCommand(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(static_cast<SE>(7), false);
    if (uilayout::isCommand(command, "<btn>previous")) updatePage(m_page - 1);
    else if (uilayout::isCommand(command, "<btn>next")) updatePage(m_page + 1);
    else if (uilayout::isCommand(command, "<btn>close")) closePopup(nullptr);
}
