/*
 * Fills a guide popup from the matching layout with values read from cGlobal: the class the player
 * is matched in, the week's plays against their maximum, and the overall rank. node() creates the
 * popup and init() fills it once; nothing here refreshes it while it is open. rankText() chooses
 * between an exact rank and a percentage, and the command handler just closes the popup.
 */
#include "AutoMatchGuidePopup.h"

#include <algorithm>
#include <cstdio>

#include "ChannelUi.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"

namespace {
// Indexed by the automatic matching class 0 to 2, and also part of the control names: "economy"
// leads to "<scene>my_economy" and "<scene>economy_image". Order and spelling must therefore fit
// both.
const char* const kClassNames[] = {"economy", "business", "first"};

std::string number(int value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%d", value);
    return buffer;
}
}  // namespace

AutoMatchGuidePopup* AutoMatchGuidePopup::node() {
    auto* popup = new AutoMatchGuidePopup;
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

std::string AutoMatchGuidePopup::rankText(int rank, int totalUsers) {
    std::string out;
    if (rank > 1000) {
        // The cast truncates: rank 1500 of 200000 is 0.75 percent, becomes 0 and is raised to 1
        // below, while rank 2500 of 10000 gives 25. An unknown user total counts as 100.
        int percent = totalUsers > 0 ? static_cast<int>(static_cast<float>(rank) / static_cast<float>(totalUsers) * 100.0f)
                                     : 100;
        if (percent == 0) percent = 1;
        if (percent >= 100) percent = 100;
        out = channelui::text("v66_1211");
        ReplaceAll(out, "##MyRank##", number(percent));
    } else {
        out = channelui::text("v66_1210");
        ReplaceAll(out, "##MyRank##", number(rank));
    }
    return out;
}

// Building the layout runs init again; only the outer call builds.
bool AutoMatchGuidePopup::init() {
    if (!CCZqPopupEx::init()) return false;
    if (m_building) return true;
    m_building = true;
    const bool built = initWithMultiSceneOfFile("spr/character_matching.zqspr", "guide", true,
                                                kPopupOpenActionType_Default);
    // Cleared before the result is checked, so a failed build doesn't leave the flag set and turn
    // a later init() into a no-op.
    m_building = false;
    if (!built) return false;
    setCommandTarget(this, &AutoMatchGuidePopup::OnCommand);
    preventTouchOutside(true);
    enableAutoCloseByTouch(false, true);

    cGlobal* global = cGlobal::sharedClass();
    const int matchClass = global->getAutoMatchingClass();
    // All three classes are hidden first, so a matching class outside 0 to 2 leaves none of them
    // shown.
    for (const char* name : kClassNames) {
        const std::string n = name;
        channelui::show(this, ("<scene>my_" + n).c_str(), false);
        channelui::show(this, ("<scene>" + n + "_image").c_str(), false);
    }
    if (matchClass >= 0 && matchClass <= 2) {
        const std::string n = kClassNames[matchClass];
        channelui::show(this, ("<scene>my_" + n).c_str(), true);
        channelui::show(this, ("<scene>" + n + "_image").c_str(), true);
        const int max = static_cast<int>(global->GetOptionGroupValue(5, 1));
        std::string played = channelui::text("v66_1063");
        // Plays beyond the limit are capped: 12 plays with a maximum of 10 read as 10.
        ReplaceAll(played, "##Current##", number(std::min(global->GetCurrentWeekPlayCount(), max)));
        ReplaceAll(played, "##Max##", number(max));
        channelui::write(this, ("<_text>" + n + "_image").c_str(), played);
    }

    engine::Node* ranked = getControl("<text>my_ranking_num");
    engine::Node* unranked = getControl("<text>my_ranking_NoNum");
    if (ranked && unranked) {
        ranked->setVisible(false);
        unranked->setVisible(false);
        cPlayer* me = global->GetMyPlayerInfoInLobby();
        // Without player data only the update time decides. The ranked label needs no setVisible()
        // call, because write() shows what it writes.
        const bool noRank = (me && me->GetUserInfo()->weekRankScore <= 0) || global->getMyUpdateDateTime() == 0;
        if (noRank)
            unranked->setVisible(true);
        else
            channelui::write(this, "<text>my_ranking_num",
                             rankText(global->getMyCurrentAllRank(), global->getMyCurrentAllRankTotalUser()));
    }
    return true;
}

void AutoMatchGuidePopup::OnCommand(engine::Node*, void* data) {
    if (channelui::isCommand(data, "<btn>close")) closePopup(nullptr);
}
