#pragma once
// The extended emoticon chooser: numbered tab pages and a row-width limit in place of the pick
// count. Each pick is "(tab,key)". No launcher opens it.
#include <cstdint>
#include <string>
#include <vector>

#include "CUIPopUp.h"
#include "EmoticonPickList.h"

class CCZqPopupX;
class CCZqMenuItemSprite;

class CEmoticonPopUpEx : public CUIPopUp {
public:
    static constexpr int kKind = 42;
    static constexpr int kPages = 4;

    static CEmoticonPopUpEx* node();
    // Its initialisation hook: the window size as content size, then set().
    bool createUIPopUp();
    bool set();
    using CCZqPopup::onCommand;
    void onCommand(engine::Node* sender, void* name);
    // The preview size of an emoticon of a tab: its button's width × 0.7272 (whole points) and 40.
    engine::Size getEmoticonSize(int tab, const std::string& key) const;
    void ActiveCurrentTab();
    void UpdateImoticonState();
    static bool IsDisableImoticon();
    void ShowImoticonStatePopup(const char* textKey);
    void onCommandImoticonStatePopup(engine::Node* sender, void* name);
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) override;
    // The opening runs once the chooser is on the scene, in place of the base's open action.
    void onEnter() override;

    int getCurrentTab() const { return m_CurrentTab; }
    size_t getPageCount() const { return m_Pages.size(); }

protected:
    CEmoticonPopUpEx() = default;

    std::vector<CCZqPopupX*> m_Pages;  // children of the row layer, not retained
    std::vector<CCZqMenuItemSprite*> m_Tabs;
    int32_t m_CurrentTab = 0;
    EmoticonPickList m_Picks;  // the picks, their previews and the row offset
    float m_RowWidth = 0;
};
