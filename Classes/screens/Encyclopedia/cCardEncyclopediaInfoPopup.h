#pragma once
// The card grade guide of the encyclopedia (instant popup 213): a page of card faces, one per
// "<layer>card_%d" of the page, each layer naming the card item it shows; layer i shows grade i
// (the seventh layer grade 3 again).
#include "ui/CCZqPopupEx.h"

class CCZqUILayerEx;

class cCardEncyclopediaInfoPopup : public CCZqPopupEx {
public:
    static constexpr const char* kFile = "spr/dictionary_pop.zqspr";
    // Autoreleased; null when the frame, the page or a named card item is missing.
    static cCardEncyclopediaInfoPopup* node();
    bool initCardEncyclopediaInfoPopup();
    // The grade a card layer shows.
    static int gradeOfLayer(int index) { return index == 6 ? 3 : index; }
    CCZqUILayerEx* getPage() const { return m_page; }
    void OnCommand(engine::Node* node, void* name);

protected:
    cCardEncyclopediaInfoPopup() = default;

private:
    CCZqUILayerEx* m_page = nullptr;
};
