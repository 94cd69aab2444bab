#pragma once
// A paged guide: the pages are the scenes prefix0, prefix1, ... of the guide's file.
#include <string>

#include "ui/CCZqPopupEx.h"

class cDeckGuidePopup : public CCZqPopupEx {
public:
    static constexpr int kMaxPages = 100;
    static cDeckGuidePopup* node();
    // False for an empty argument, a layout that cannot be built or no page 0.
    bool initGuide(const char* file, const char* sceneName, const char* pagePrefix);
    // Below 0 wraps to the last page, at or past the count to page 0.
    void updatePage(int page);
    void OnCommand(engine::Node* node, void* command);
    int getPageCount() const { return m_pageCount; }

private:
    cDeckGuidePopup() = default;
    std::string pageName(int page) const;
    std::string m_file;
    std::string m_prefix;
    int m_page = 0;
    int m_pageCount = 0;
};
