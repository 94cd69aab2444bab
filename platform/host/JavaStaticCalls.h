#pragma once
// Static methods of the app's Java side reached by class, name and signature (the way a JNI
// lookup finds them). The Java side's own methods (platform/host/JavaMethods.cpp) are found only
// under their exact signature and run on the JavaSide state; any other method is found by class
// and name and answers what was set for it. Every call that finds its method is recorded with its
// signature and its arguments as text (a byte array as its raw bytes), for the host and tests to
// read. A method marked missing (here by class, or on the JavaSide by name) is not found: the
// call then does nothing. Main thread only, like the JNI environment it stands for.
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace host {

// The app's Java classes, named once.
namespace javaclass {
constexpr const char* WEB_UTIL = "app/karo/WebUtil";
constexpr const char* ACHIEVEMENT = "app/karo/GameServiceAchievement";
constexpr const char* TRACKING = "app/karo/PellaxTracking";
constexpr const char* SCREEN_RECORDER = "app/karo/ScreenRecorder";
constexpr const char* GATEWAY = "app/karo/Gateway";
constexpr const char* DEVICE = "app/karo/Device";
constexpr const char* LOCAL_NOTIFICATION = "app/karo/LocalNotification";
constexpr const char* MY_DB = "app/karo/MyDB";
constexpr const char* ADJUST = "app/karo/AdjustSDK";
constexpr const char* GPG_TRACKING = "app/karo/GpgEventTracking";
constexpr const char* WEB = "app/karo/Web";
constexpr const char* EDIT_TEXT = "app/karo/EditText";
constexpr const char* SHORT_RANGE = "app/karo/ShortRangeCommunicationsManager";
constexpr const char* MAIN_ACTIVITY = "app/karo/GameActivity";
}  // namespace javaclass

// What a Java method answers: a number (int, long, boolean as 0/1), a float, or a text or byte
// array (isNull when the Java side answered null).
struct JavaReply {
    int64_t number = 0;
    double real = 0;
    std::string text;
    bool isNull = true;
};
using JavaMethod = std::function<JavaReply(const std::vector<std::string>& args)>;

class JavaStaticCalls {
public:
    struct Call {
        std::string klass;
        std::string method;
        std::string signature;
        std::vector<std::string> args;
    };

    static JavaStaticCalls* instance();
    // Forgets every recorded call, missing mark and answer.
    static void reset();

    // A missing method (any signature) is not found.
    void setMissing(const std::string& klass, const std::string& method, bool missing);
    bool find(const std::string& klass, const std::string& method, const std::string& signature) const;

    // The one lookup every Java call goes through: when the method is found, records the call,
    // runs it and (when reply is given) stores its answer; false when not found.
    bool invoke(const std::string& klass, const std::string& method, const std::string& signature,
                const std::vector<std::string>& args = {}, JavaReply* reply = nullptr);
    // Looks the method up; when found records the call and answers true.
    bool call(const std::string& klass, const std::string& method, const std::string& signature,
              const std::vector<std::string>& args = {});
    // A "()Z" method: false when missing, else its answer.
    bool callBoolean(const std::string& klass, const std::string& method);
    void setBooleanAnswer(const std::string& method, bool value) { m_answers[method] = value; }
    // A method answering a text: empty when missing, else its answer.
    std::string callText(const std::string& klass, const std::string& method, const std::string& signature,
                         const std::vector<std::string>& args = {});
    void setTextAnswer(const std::string& method, std::string value) { m_textAnswers[method] = std::move(value); }
    // A method answering a number: 0 when missing.
    int64_t callNumber(const std::string& klass, const std::string& method, const std::string& signature,
                       const std::vector<std::string>& args = {});

    const std::vector<Call>& getCalls() const { return m_calls; }
    // The recorded calls of one method, in order.
    std::vector<Call> callsOf(const std::string& method) const;
    void clearCalls() { m_calls.clear(); }

private:
    JavaStaticCalls() = default;
    std::set<std::string> m_missing;  // "class.method"
    std::map<std::string, bool> m_answers;
    std::map<std::string, std::string> m_textAnswers;
    std::vector<Call> m_calls;
};

// The Java side's own methods by "class.method" and then by signature (JavaMethods.cpp).
const std::map<std::string, std::map<std::string, JavaMethod>>& javaSideMethods();

}  // namespace host
