// The Java side's static methods by class, name and exact signature, each running on the
// JavaSide state. Arguments arrive as the texts the calls were recorded with (numbers in
// decimal, booleans "true"/"false", byte arrays as their raw bytes).
#include <cstdlib>

#include "host/JavaSide.h"
#include "host/JavaStaticCalls.h"

namespace host {

namespace {
using Args = std::vector<std::string>;

JavaSide* side() { return JavaSide::instance(); }
const std::string& arg(const Args& a, std::size_t i) {
    static const std::string none;
    return i < a.size() ? a[i] : none;
}
int64_t number(const Args& a, std::size_t i) { return std::strtoll(arg(a, i).c_str(), nullptr, 10); }
int integer(const Args& a, std::size_t i) { return static_cast<int>(number(a, i)); }
bool boolean(const Args& a, std::size_t i) { return arg(a, i) == "true"; }
JavaReply none() { return JavaReply(); }
JavaReply num(int64_t v) {
    JavaReply r;
    r.number = v;
    return r;
}
JavaReply text(const std::string& v) {
    JavaReply r;
    r.text = v;
    r.isNull = false;
    return r;
}

using Table = std::map<std::string, std::map<std::string, JavaMethod>>;

void add(Table& t, const char* klass, const char* method, const char* signature, JavaMethod fn) {
    t[std::string(klass) + "." + method][signature] = std::move(fn);
}

Table build() {
    namespace jc = javaclass;
    Table t;
    const char* S = "()Ljava/lang/String;";
    add(t, jc::EDIT_TEXT, "copyToClipboard", "(Ljava/lang/String;)V", [](const Args& a) {
        side()->copyToClipboard(arg(a, 0));
        return none();
    });
    add(t, jc::DEVICE, "GetCountryCode", S, [](const Args&) { return text(side()->getCountryCode()); });
    add(t, jc::DEVICE, "GetDeviceLanguage", S, [](const Args&) { return text(side()->getDeviceLanguage()); });
    add(t, jc::DEVICE, "GetDeviceLocale", S, [](const Args&) { return text(side()->getDeviceLocale()); });
    add(t, jc::DEVICE, "GetMemoryInfo", "()I", [](const Args&) { return num(side()->getDeviceMemory()); });
    add(t, jc::DEVICE, "RefreshImeFocus", "(Ljava/lang/String;)V", [](const Args& a) {
        side()->refreshImeFocus(arg(a, 0));
        return none();
    });
    add(t, jc::DEVICE, "getIP", S, [](const Args&) { return text(side()->getIP()); });
    add(t, jc::GATEWAY, "CalcKeyboardhight", "()V", [](const Args&) {
        side()->calcKeyboardHight();
        return none();
    });
    add(t, jc::GATEWAY, "Terminate", "()V", [](const Args&) {
        side()->terminate();
        return none();
    });
    add(t, jc::GATEWAY, "GetVersionName", S, [](const Args&) { return text(side()->getVersionName()); });
    add(t, jc::GATEWAY, "GetSystemLocale", S, [](const Args&) { return text(side()->getSystemLocale()); });
    add(t, jc::GATEWAY, "GetVersionCode", "()I", [](const Args&) { return num(side()->getVersionCode()); });
    add(t, jc::GATEWAY, "toggleFullscreen", "(Z)V", [](const Args& a) {
        side()->setFullScreen(boolean(a, 0));
        return none();
    });
    add(t, jc::GATEWAY, "getDeepLinkParam", "()V", [](const Args&) {
        side()->requestDeepLinkParam();
        return none();
    });
    add(t, jc::GATEWAY, "AddKeyboardExtraEditUI", "(Ljava/lang/String;IZLjava/lang/String;Ljava/lang/String;)V",
        [](const Args& a) {
            side()->addKeyboardExtraEditUI({arg(a, 0), integer(a, 1), boolean(a, 2), arg(a, 3), arg(a, 4)});
            return none();
        });
    add(t, jc::GATEWAY, "RemoveKeyboardExtraEditUI", "()V", [](const Args&) {
        side()->removeKeyboardExtraEditUI();
        return none();
    });
    add(t, jc::GATEWAY, "SendWhatsAppMessage", "(Ljava/lang/String;)Z",
        [](const Args& a) { return num(side()->sendWhatsApp(arg(a, 0)) ? 1 : 0); });
    add(t, jc::GATEWAY, "JFaceBookReauthorizeDataAcess", "()V", [](const Args&) {
        side()->facebookReauthorize();
        return none();
    });
    add(t, jc::LOCAL_NOTIFICATION, "SendNotification", "(IJLjava/lang/String;Ljava/lang/String;Z)V",
        [](const Args& a) {
            side()->sendNotification({integer(a, 0), number(a, 1), arg(a, 2), arg(a, 3), boolean(a, 4)});
            return none();
        });
    add(t, jc::LOCAL_NOTIFICATION, "CancelNotification", "(I)V", [](const Args& a) {
        side()->cancelNotification(integer(a, 0));
        return none();
    });
    add(t, jc::LOCAL_NOTIFICATION, "CancelNotifications", "()V", [](const Args&) {
        side()->cancelNotifications();
        return none();
    });
    add(t, jc::MY_DB, "getTimetoDB", "(Ljava/lang/String;)I",
        [](const Args& a) { return num(static_cast<int32_t>(side()->getPictureTime(arg(a, 0)))); });
    add(t, jc::MY_DB, "getImgtypetoDB", "(Ljava/lang/String;)I",
        [](const Args& a) { return num(side()->getPictureType(arg(a, 0))); });
    add(t, jc::MY_DB, "getImagetoDB", "(Ljava/lang/String;)[B", [](const Args& a) {
        char* bytes = nullptr;
        int length = 0;
        if (!side()->getPictureBytes(arg(a, 0), bytes, length)) return none();
        JavaReply r = text(std::string(bytes, static_cast<std::size_t>(length)));
        delete[] bytes;
        return r;
    });
    // (key, bytes, length, type, time)
    add(t, jc::MY_DB, "myDb_UpdateDb_Excute", "(Ljava/lang/String;[BIII)V", [](const Args& a) {
        const std::string& bytes = arg(a, 1);
        int length = integer(a, 2);
        if (length < 0 || static_cast<std::size_t>(length) > bytes.size()) length = static_cast<int>(bytes.size());
        side()->storePicture(arg(a, 0), bytes.data(), length, integer(a, 3), number(a, 4));
        return none();
    });
    add(t, jc::ADJUST, "TrackEvent", "(Ljava/lang/String;)V", [](const Args& a) {
        side()->trackEvent({arg(a, 0), false, 0.0f});
        return none();
    });
    add(t, jc::ADJUST, "TrackEvent", "(Ljava/lang/String;F)V", [](const Args& a) {
        side()->trackEvent({arg(a, 0), true, std::strtof(arg(a, 1).c_str(), nullptr)});
        return none();
    });
    add(t, jc::GPG_TRACKING, "gpg_init", "()V", [](const Args&) {
        side()->gameServiceInit();
        return none();
    });
    add(t, jc::GPG_TRACKING, "gpg_submitEvent", "(Ljava/lang/String;)V", [](const Args& a) {
        side()->gameServiceSubmit(arg(a, 0));
        return none();
    });
    add(t, jc::WEB, "ShowWebView", "(IIIII)V", [](const Args& a) {
        side()->showWebView(integer(a, 0), integer(a, 1), integer(a, 2), integer(a, 3), integer(a, 4));
        return none();
    });
    add(t, jc::WEB, "UpdateWebView", "(ILjava/lang/String;)V", [](const Args& a) {
        side()->updateWebView(integer(a, 0), arg(a, 1));
        return none();
    });
    add(t, jc::WEB, "CloseWebView", "(I)V", [](const Args& a) {
        side()->closeWebView(integer(a, 0));
        return none();
    });
    // ShortRangeCommunicationsManager
    const char* SR = jc::SHORT_RANGE;
    add(t, SR, "JniIsSupportedBluetooth", "()Z", [](const Args&) { return num(side()->getRadios().bluetooth); });
    add(t, SR, "JniIsSupportedBluetoothLowEnergy", "()Z",
        [](const Args&) { return num(side()->getRadios().lowEnergy); });
    add(t, SR, "JniIsSupportedScanBluetoothLowEnergy", "()Z",
        [](const Args&) { return num(side()->getRadios().lowEnergyScan); });
    add(t, SR, "JniIsSupportedAdvertiseBluetoothLowEnergy", "()Z",
        [](const Args&) { return num(side()->getRadios().lowEnergyAdvertise); });
    add(t, SR, "JniIsSupportedNFC", "()Z", [](const Args&) { return num(side()->getRadios().nfc); });
    add(t, SR, "JniSelectMode", "(I)V", [](const Args& a) {
        side()->shortRangeSelectMode(integer(a, 0));
        return none();
    });
    add(t, SR, "JniSetServiceName", "(Ljava/lang/String;)V", [](const Args& a) {
        side()->shortRangeSetServiceName(arg(a, 0));
        return none();
    });
    add(t, SR, "JniSetActionDuration", "(I)V", [](const Args& a) {
        side()->shortRangeSetActionDuration(integer(a, 0));
        return none();
    });
    add(t, SR, "JniStartAdvertising", "(Ljava/lang/String;)V", [](const Args& a) {
        side()->shortRangeStartAdvertising(arg(a, 0));
        return none();
    });
    add(t, SR, "JniStartScan", "()V", [](const Args&) {
        side()->shortRangeStartScan();
        return none();
    });
    add(t, SR, "JniStop", "()V", [](const Args&) {
        side()->shortRangeStop();
        return none();
    });
    add(t, SR, "JniGetNFCPayload", S, [](const Args&) { return text(side()->getNFCPayload()); });
    add(t, SR, "JniRemoveNFCPayload", "()V", [](const Args&) {
        side()->removeNFCPayload();
        return none();
    });
    return t;
}
}  // namespace

const std::map<std::string, std::map<std::string, JavaMethod>>& javaSideMethods() {
    static const Table table = build();
    return table;
}

}  // namespace host
