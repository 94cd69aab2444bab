/*
 * Builds one block of numbered text from the ways that are open at the moment and shows it in a
 * small popup from the random-item box's layout file. TipText walks the same range of ways as the
 * box's list and shares its isWayOpen test, but takes its keys from its own table, so the two
 * lists can differ. The text is made once, when node() runs, and does not follow later changes.
 */
#include "cGotchaToolTip.h"

#include "ui/CCZqFont.h"
#include "cGotchaRandomItemPopup.h"
#include "model/Data/GlobalGameConstants.h"
#include "model/LocalizeUtils.h"
#include "ui/Text/SafeFormat.h"
#include "ui/Text/cStringTable.h"

namespace {
constexpr int kSwitchWaySeven = 22;
constexpr int kNumberOnlyWay = 6;

// A tip line: the text as a format of the line number and the way's points, or of the number
// alone; a text taking neither is used as it stands, one taking anything else gives nothing.
std::string tipLine(const char* format, int number, int points, bool withPoints) {
    std::string out;
    if (withPoints && SafeFormat::check(format, "ii")) SafeFormat::format(out, format, "ii", number, points);
    else if (SafeFormat::check(format, "i")) SafeFormat::format(out, format, "i", number);
    else SafeFormat::format(out, format, "");
    return out;
}
}  // namespace

const char* cGotchaToolTip::TipKey(int way) {
    // A null entry drops the way without using up a number, while "" keeps a numbered but blank
    // line. With ways 12, 13 and 15 open, the lines are number 1, a blank line, and number 3.
    static const char* const kKeys[17] = {nullptr, "s3515", "s3516", "s3517", "s3518", "s3519", "s3520", "s3521", nullptr,
                                          "s3523", "s3524", "s3525", "s3526", "",      "",      "v62_1044", nullptr};
    if (way < 1 || way > 16) return nullptr;
    // Way 7 also depends on a function switch; with the switch off it is left out like a null
    // entry.
    if (way == 7 && !LocalizeUtils::IsEnableFuncID(kSwitchWaySeven)) return nullptr;
    return kKeys[way];
}

std::string cGotchaToolTip::TipText() {
    cStringTable* strings = cStringTable::sharedClass();
    std::string text;
    int number = 1;
    for (int way = cGotchaRandomItemPopup::kFirstWay; way <= cGotchaRandomItemPopup::kLastWay; ++way) {
        if (!cGotchaRandomItemPopup::isWayOpen(way)) continue;
        const char* key = TipKey(way);
        if (!key) continue;
        const std::string line =
            key[0] ? tipLine(strings->getText(key).c_str(), number, SEND_SPOINT_EXP[way], way != kNumberOnlyWay) : std::string();
        if (number > 1) text += "\n";
        text += line;
        ++number;
    }
    // The number is still 1 only if no way produced a line, which also covers open ways that all
    // have null keys.
    if (number == 1) return strings->getText("s3514").c_str();
    return text;
}

cGotchaToolTip* cGotchaToolTip::node() {
    auto* tip = new cGotchaToolTip();
    if (!tip->CCZqPopupEx::init() ||
        !tip->initWithMultiSceneOfFile(cGotchaRandomItemPopup::kFile, "Mileage_Tip", false, kPopupOpenActionType_Default)) {
        delete tip;
        return nullptr;
    }
    tip->autorelease();
    tip->setCommandTarget(tip, &cGotchaToolTip::OnCommand);
    if (CCZqFont* label = tip->getControlAsCCZqFont("<text>mileage_tip")) label->setText(TipText().c_str());
    return tip;
}

void cGotchaToolTip::OnCommand(engine::Node*, void*) { closePopup(nullptr); }
