#pragma once
// The dice dictionary of the encyclopedia (instant popup 239): the frame with the dice page in its
// list; "<btn>close" closes it.
#include "ui/CCZqPopupEx.h"

class CCZqUILayerEx;

class cDiceDictionaryInfo : public CCZqPopupEx {
public:
    static constexpr const char* kFile = "spr/dictionary_pop.zqspr";
    // Autoreleased, not yet built; InitDiceDictionary builds it.
    static cDiceDictionaryInfo* node();
    // False when the frame, its list or the dice page is missing.
    bool InitDiceDictionary();
    CCZqUILayerEx* getPage() const { return m_page; }
    void OnCommand(engine::Node* node, void* name);

protected:
    cDiceDictionaryInfo() = default;

private:
    CCZqUILayerEx* m_page = nullptr;
};
