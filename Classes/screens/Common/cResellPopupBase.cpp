/*
 * Holds the shared steps of the sale popups: building the backdrop, keeping the selection, and
 * filtering commands. A derived popup calls buildWithList first, then runs each button through
 * commandHead and goes on only when that returns true. The selection is a plain vector, so lookups
 * are linear and the order of picking is kept.
 */
#include "cResellPopupBase.h"

#include <algorithm>
#include <cstring>

#include "ui/CCZqUILayer.h"
#include "cAutoSelectPopup.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cScriptSystem.h"
#include "ui/Text/SafeFormat.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "engine/Log.h"

namespace {
constexpr int kClickSound = 7;
bool is(const char* name, const char* what) { return name && std::strcmp(name, what) == 0; }
}  // namespace

bool cResellPopupBase::buildWithList(CCZqUILayer* list, const char* owner) {
    // A missing backdrop is logged and replaced by a bare init, so the popup fails only if that
    // fails too or the list is null.
    if (!initWithMultiSceneOfFile("spr/lobby_bg.zqspr", "black_bg", false, kPopupOpenActionType_Default)) {
        engine::log("%s: no <black_bg> in spr/lobby_bg.zqspr", owner);
        if (!init()) return false;
    }
    adjustUINodeToPivot(true);
    if (!list) return false;
    addChild(list, 0, 0);
    return true;
}

bool cResellPopupBase::isSelected(int64_t uid) const { return std::find(m_selected.begin(), m_selected.end(), uid) != m_selected.end(); }

// The remaining uids keep their order, and a uid that is not selected changes nothing.
void cResellPopupBase::unselectUID(int64_t uid) { m_selected.erase(std::remove(m_selected.begin(), m_selected.end(), uid), m_selected.end()); }

// The sound comes before the tutorial check, so a press handed to the script is heard too. In that
// case the sort popup stays open.
bool cResellPopupBase::commandHead(engine::Node* node, const char* name, int sortTag) {
    if (!name) return false;
    cSoundManager::sharedClass()->PlaySE(static_cast<SE>(kClickSound), false);
    if (g_pScriptSystem && g_pScriptSystem->getIsOutGameLayer()) {
        CScriptMgr::sharedClass()->OnCommand(node, name, name);
        return false;
    }
    cPopUpManager::sharedClass()->removeInstantPopupByTag(sortTag);
    return true;
}

std::string cResellPopupBase::moneyText(const char* key, int64_t money) {
    std::string out;
    SafeFormat::format(out, cStringTable::sharedClass()->getText(key).c_str(), "s", cUtil::NumToMoney(money, -1, "_").c_str());
    return out;
}

// Adds to the caller's counters without resetting them, so they must start at zero. Grades 0 and 1
// share cb, and a grade outside 0 to 5 is not counted.
void cResellPopupBase::countGrade(int grade, int& cb, int& a, int& aPlus, int& s, int& sPlus) {
    switch (grade) {
    case 0:
    case 1: ++cb; break;
    case 2: ++a; break;
    case 3: ++aPlus; break;
    case 4: ++s; break;
    case 5: ++sPlus; break;
    default: break;
    }
}

// Does nothing while the automatic-selection popup is closed. A count above Check_Max is cut to
// it, and a name that matches no check can still be the button for all.
void cResellPopupBase::toggleAutoSelectCheck(const char* name, int count) {
    auto* autoSelect = dynamic_cast<cAutoSelectPopup*>(cPopUpManager::sharedClass()->getInstantPopupByTag(kAutoSelectTag));
    if (!autoSelect) return;
    for (int c = 0; c < count && c < cAutoSelectPopup::Check_Max; ++c) {
        const auto check = static_cast<cAutoSelectPopup::_enCheck_SelectType>(c);
        if (is(name, cAutoSelectPopup::ButtonName(check))) {
            autoSelect->SelectCheckClass(check, false, false);
            return;
        }
    }
    if (is(name, "<btn>check_ALL")) autoSelect->SelectAll();
}
