#include "host/JavaStaticCalls.h"

#include <memory>

namespace host {

namespace {
std::unique_ptr<JavaStaticCalls>& slot() {
    static std::unique_ptr<JavaStaticCalls> s;
    return s;
}
std::string qualified(const std::string& klass, const std::string& method) { return klass + "." + method; }
}  // namespace

JavaStaticCalls* JavaStaticCalls::instance() {
    if (!slot()) slot().reset(new JavaStaticCalls);
    return slot().get();
}

void JavaStaticCalls::reset() { slot().reset(); }

void JavaStaticCalls::setMissing(const std::string& klass, const std::string& method, bool missing) {
    if (missing)
        m_missing.insert(qualified(klass, method));
    else
        m_missing.erase(qualified(klass, method));
}

bool JavaStaticCalls::find(const std::string& klass, const std::string& method, const std::string& signature) const {
    return !klass.empty() && !method.empty() && !signature.empty() && m_missing.count(qualified(klass, method)) == 0;
}

bool JavaStaticCalls::call(const std::string& klass, const std::string& method, const std::string& signature,
                           std::vector<std::string> args) {
    if (!find(klass, method, signature)) return false;
    m_calls.push_back({klass, method, signature, std::move(args)});
    return true;
}

bool JavaStaticCalls::callBoolean(const std::string& klass, const std::string& method) {
    if (!call(klass, method, "()Z")) return false;
    auto it = m_answers.find(method);
    return it != m_answers.end() && it->second;
}

std::string JavaStaticCalls::callText(const std::string& klass, const std::string& method, const std::string& signature,
                                      std::vector<std::string> args) {
    if (!call(klass, method, signature, std::move(args))) return std::string();
    auto it = m_textAnswers.find(method);
    return it != m_textAnswers.end() ? it->second : std::string();
}

std::vector<JavaStaticCalls::Call> JavaStaticCalls::callsOf(const std::string& method) const {
    std::vector<Call> out;
    for (const Call& c : m_calls)
        if (c.method == method) out.push_back(c);
    return out;
}

}  // namespace host
