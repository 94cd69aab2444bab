/*
 * Builds the family screens' message boxes and puts them on the current scene as instant popups.
 * Each public call picks a box type and passes the new box to showAs, which attaches it under a
 * tag.
 */
#include "Scene/Family/cFamilyMessageBox.h"

#include "Util/cPopUpManager.h"

namespace {
constexpr int kYesNoType = 1;
constexpr int kOkType = 6;
constexpr int kNoticeTag = 624;

cMessageBox* showAs(cMessageBox* box, int tag) {
    if (!box) return nullptr;
    // A refused popup is reported as null, so callers must test the result before using the box.
    if (cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(box, tag, true) == -1) return nullptr;
    return box;
}
}  // namespace

cMessageBox* cFamilyMessageBox::showYesNo(const char* textKey, const char* titleKey, int tag,
                                          const CCZqUILayer::CommandCallback& callback) {
    return showAs(cMessageBox::ShowMessageBoxNotAddChild(kYesNoType, textKey, titleKey, callback), tag);
}

cMessageBox* cFamilyMessageBox::showOk(const char* textKey, const char* titleKey, int tag) {
    return showAs(cMessageBox::ShowMessageBoxNotAddChild(kOkType, textKey, titleKey), tag);
}

cMessageBox* cFamilyMessageBox::showNotice(const char* textKey) {
    return showAs(cMessageBox::ShowMessageBoxNotAddChild(kOkType, textKey, ""), kNoticeTag);
}
