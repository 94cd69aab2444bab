/*
 * Forwards feature checks and URL lookups to the shared CLocalizeManager, reads the device locale,
 * and opens a web popup for a known URL kind.
 */
#include "Util/LocalizeUtils.h"

#include "Platform/JniCalls.h"
#include "Scene/Popup/cWebViewPopup.h"

namespace LocalizeUtils {

bool IsEnableFuncID(eLOCALIZE_FUNCID id) {
    return CLocalizeManager::sharedClass()->IsEnableFuncID(id);
}

bool IsEnableFuncID(const char* key) {
    return CLocalizeManager::sharedClass()->IsEnableFuncID(key);
}

bool GetDeviceLocale(std::string& out) {
    // Emptied first so that an old value can't pass for success if the call writes nothing.
    out.clear();
    JGetDeviceLocaleID(out);
    return !out.empty();
}

const char* getDefaultLanguage() { return "ar"; }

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
        // Shares the title of kind 9 but passes no 155.
        case 10:
            return cWebViewPopup::ShowWebViewPopup(ZqString(url), WV_TITLE_3) != nullptr;
        // Other kinds return false even when they have a URL.
        default:
            return false;
    }
}

}  // namespace LocalizeUtils
