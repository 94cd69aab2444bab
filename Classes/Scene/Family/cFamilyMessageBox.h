#pragma once
// The family screens' message boxes: a yes/no question and an ok notice with texts from the
// string table, shown as instant popups under the caller's tag. (The family layouts come with
// the family screens; these use the game's message box.)
#include "Util/cMessageBox.h"

class cFamilyMessageBox {
public:
    static cMessageBox* showYesNo(const char* textKey, const char* titleKey, int tag,
                                  const CCZqUILayer::CommandCallback& callback);
    template <class T, class U>
    static cMessageBox* showYesNo(const char* textKey, const char* titleKey, int tag, T* target,
                                  void (U::*fn)(engine::Node*, void*)) {
        return showYesNo(textKey, titleKey, tag,
                         target ? CCZqUILayer::CommandCallback(target, fn) : CCZqUILayer::CommandCallback());
    }
    static cMessageBox* showOk(const char* textKey, const char* titleKey, int tag);
    // A one-button notice with the text of key; null when it cannot be shown.
    static cMessageBox* showNotice(const char* textKey);
};
