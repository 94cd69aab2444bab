#pragma once
// The equipped card's description from the character book: the book row's body and title, a
// link that shares the card into the family chat and a button that opens the card encyclopedia.
#include <cstdint>

#include "ui/CCZqResizablePopupEx.h"
#include "engine/Callback.h"

class cCharacterCardInfoPopup : public CCZqResizablePopupEx {
public:
    using GotoCardCallback = engine::Callback<>;
    static constexpr int kInstantTag = 421;
    static cCharacterCardInfoPopup* node();
    // Builds the layout; false without it.
    bool initPopup();
    // Sized to the book row of the owned card; false (nothing to show) when the card, its item
    // record or its book row is missing.
    bool updateInfo(long long uid);
    // "<btn>btn_chat_link" only for a family member while no chat window is open.
    void updateLinkButton();
    // Kept only when both the target and the member are given.
    template <class T, class U>
    void setGotoCardFunc(T* target, void (U::*fn)()) {
        if (target && fn) m_gotoCard = GotoCardCallback(target, fn);
    }
    void OnCommand(engine::Node* node, void* command);

private:
    cCharacterCardInfoPopup() = default;
    // The chat window with a link to the shown card and its jewels.
    void shareCard();
    long long m_uid = -1;
    GotoCardCallback m_gotoCard;
};
