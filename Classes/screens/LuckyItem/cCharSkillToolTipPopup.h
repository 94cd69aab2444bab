#pragma once
// The tooltip of a character card's two built-in skills (its S-plus skill and its special
// skill), shown as two lucky-item lines; for a character of a private set, the lock of its
// skill by the equipped private items. Closes on any touch.
#include "ui/CCZqPopupEx.h"

struct stCHARINFO;
struct stSOCKET_INFO;

class cCharSkillToolTipPopup : public CCZqPopupEx {
public:
    static constexpr const char* kFile = "spr/Tooltipbox.zqspr";

    static cCharSkillToolTipPopup* node();
    // False, and nothing built, when the layout is missing; the skill lines need the account's
    // inventory and item tables.
    bool InitCharSkillToolTipPopup(int cardKind, int grade, int level, const stCHARINFO* card,
                                   const stSOCKET_INFO* sockets);
    using CCZqUILayer::onCommand;
    void onCommand(engine::Node* sender, void* name);

protected:
    cCharSkillToolTipPopup() = default;
};
