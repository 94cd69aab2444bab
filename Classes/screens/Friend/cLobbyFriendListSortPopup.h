#pragma once
// The drop-down under the lobby's sort button choosing the rows of the weekly view: weekly
// score (0), popularity (1) or the friends whose games can be watched (2).
#include "ui/CCZqPopupEx.h"

class cLobbyFriendListSortPopup : public CCZqPopupEx {
public:
    static constexpr float kSlideHeight = 55.0f;
    static constexpr float kSlideSeconds = 0.05f;

    static cLobbyFriendListSortPopup* node();
    bool initLobbyFriendListSortPopup(int sortType);
    void updateButton(bool slide);
    void OpenSlide();
    void selectSortType(int type);
    using CCZqUILayer::onCommand;
    void onCommand(engine::Node* node, void* name);
    int getSortType() const { return m_sortType; }

protected:
    cLobbyFriendListSortPopup() = default;

private:
    int m_sortType = 0;
};
