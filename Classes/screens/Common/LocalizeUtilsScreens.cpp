// The localisation shorthands that reach the screens: the device locale from the Java side's
// calls, and the terms pages in the screens' web-view popup.
#include "screens/Platform/JniCalls.h"
#include "screens/Popup/cWebViewPopup.h"
#include "model/LocalizeUtils.h"

namespace LocalizeUtils {

bool GetDeviceLocale(std::string& out) {
    out.clear();
    JGetDeviceLocaleID(out);
    return !out.empty();
}

bool ShowWebTerms(eLOCAL_URL kind) {
    std::string url = CLocalizeManager::sharedClass()->getURL(kind);
    if (url.empty()) return false;
    switch (kind) {
        case 7:
            return cWebViewPopup::ShowWebViewPopup(ZqString(url), 155, WV_TITLE_1) != nullptr;
        case 8:
            return cWebViewPopup::ShowWebViewPopup(ZqString(url), 155, WV_TITLE_2) != nullptr;
        case 9:
            return cWebViewPopup::ShowWebViewPopup(ZqString(url), 155, WV_TITLE_3) != nullptr;
        case 10:
            return cWebViewPopup::ShowWebViewPopup(ZqString(url), WV_TITLE_3) != nullptr;
        default:
            return false;
    }
}

}  // namespace LocalizeUtils
