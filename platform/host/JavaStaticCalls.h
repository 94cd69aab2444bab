#pragma once
// Static methods of the app's Java side reached by class, name and signature (the way a JNI
// lookup finds them). Every call that finds its method is recorded with its signature and its
// arguments as text, for the host and tests to read; a method can be marked missing (the call
// then does nothing) and a "()Z" method answers what was set for it (false by default). The
// native entry points the Java side calls back through are the core's, not here.
// Main thread only, like the JNI environment it stands for.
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
constexpr const char* GATEWAY = "app/karo/AppGateway";
constexpr const char* SHORT_RANGE = "app/karo/ShortRangeCommunications";
}  // namespace javaclass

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

    // Looks the method up; when found records the call and answers true.
    bool call(const std::string& klass, const std::string& method, const std::string& signature,
              std::vector<std::string> args = {});
    // A "()Z" method: false when missing, else the answer set for it.
    bool callBoolean(const std::string& klass, const std::string& method);
    void setBooleanAnswer(const std::string& method, bool value) { m_answers[method] = value; }
    // A method answering a text: empty when missing, else the text set for it.
    std::string callText(const std::string& klass, const std::string& method, const std::string& signature,
                         std::vector<std::string> args = {});
    void setTextAnswer(const std::string& method, std::string value) { m_textAnswers[method] = std::move(value); }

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

}  // namespace host
