#pragma once
// The tutorial list popup, from which a player starts any tutorial again: one slot per listed
// tutorial (ordered by list position, the first row of a position kept), each with its map
// download cover; the channel selection's tutorial icon is hidden while it is open.
#include <map>
#include <string>

#include "ui/CCZqPopupEx.h"

class cStudyBtnSlot;

struct TutorialSetData {
    int number = 0;
    std::string titleKey;
    std::string descriptionKey;
    int reward = 0;
    cStudyBtnSlot* slot = nullptr;  // weak: owned by the list
    bool cleared = false;
    int mapKind = 0;
};

class cTutorialPopup : public CCZqPopupEx {
public:
    static constexpr int kInstantTag = 353;
    // Builds the popup (open action unless flag) and adds it to the current scene; null when the
    // layout is missing.
    static cTutorialPopup* Show(bool flag);
    void onEnter() override;
    void OnCommand(engine::Node* node, void* name);

    void PreTutorialData();
    // Inserts an entry under its list position unless the position holds one already.
    void Put(const char* titleKey, int number, const char* descriptionKey, int reward, int listPosition, int mapKind);
    void CreateScroll();

protected:
    cTutorialPopup() = default;

private:
    void onEnterClassSelect();
    std::map<int, TutorialSetData> m_entries;
};
