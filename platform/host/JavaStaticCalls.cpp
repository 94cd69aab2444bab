/*
 * Finds a Java static method by class, name and signature, records the call, and takes its answer
 * from the javaSideMethods table or from answers set beforehand. The call helpers all go through
 * invoke, which asks find first, so a method that is not found leaves no record and yields false,
 * 0 or the empty text. One object in a function-local slot holds the missing marks, the set
 * answers and the recorded calls, so dropping that object clears them together.
 */
#include "host/JavaStaticCalls.h"

#include <memory>

#include "host/JavaSide.h"

namespace host {

namespace {
std::unique_ptr<JavaStaticCalls>& slot() {
    static std::unique_ptr<JavaStaticCalls> s;
    return s;
}
// Builds the "class.method" key that both m_missing and the javaSideMethods table are searched by,
// so the two must keep the same form.
std::string qualified(const std::string& klass, const std::string& method) { return klass + "." + method; }

// The Java side's method of that exact signature; null when the class has none of that name
// (then any signature is taken), and also null with `named` set when only the signature differs.
const JavaMethod* sideMethod(const std::string& klass, const std::string& method, const std::string& signature,
                             bool& named) {
    const auto& methods = javaSideMethods();
    auto it = methods.find(qualified(klass, method));
    named = it != methods.end();
    if (!named) return nullptr;
    auto sig = it->second.find(signature);
    return sig == it->second.end() ? nullptr : &sig->second;
}
}  // namespace

JavaStaticCalls* JavaStaticCalls::instance() {
    if (!slot()) slot().reset(new JavaStaticCalls);
    return slot().get();
}

// Destroys the object, so a pointer taken from instance() earlier must not be used afterwards; the
// next instance() builds an empty one.
void JavaStaticCalls::reset() { slot().reset(); }

void JavaStaticCalls::setMissing(const std::string& klass, const std::string& method, bool missing) {
    if (missing)
        m_missing.insert(qualified(klass, method));
    else
        m_missing.erase(qualified(klass, method));
}

bool JavaStaticCalls::find(const std::string& klass, const std::string& method, const std::string& signature) const {
    if (klass.empty() || method.empty() || signature.empty()) return false;
    if (m_missing.count(qualified(klass, method)) != 0) return false;
    // This mark goes by method name alone and hides the name in every class, while m_missing hides
    // it in one class.
    if (!JavaSide::instance()->hasMethod(method)) return false;
    bool named = false;
    const JavaMethod* own = sideMethod(klass, method, signature, named);
    // A name the table lacks is accepted with any signature; a name it has under "()Z" only is
    // refused when asked for as "()V".
    return own != nullptr || !named;
}

bool JavaStaticCalls::invoke(const std::string& klass, const std::string& method, const std::string& signature,
                             const std::vector<std::string>& args, JavaReply* reply) {
    if (!find(klass, method, signature)) return false;
    // Recorded before the method runs, so calls made from inside it come later in the list.
    m_calls.push_back({klass, method, signature, args});
    bool named = false;
    JavaReply answer;
    if (const JavaMethod* own = sideMethod(klass, method, signature, named)) {
        answer = (*own)(args);
    } else {
        // Set answers are keyed by method name without the class, so classes sharing a name share
        // the answer. With none set, the reply stays 0, empty and null.
        auto b = m_answers.find(method);
        if (b != m_answers.end()) answer.number = b->second ? 1 : 0;
        auto t = m_textAnswers.find(method);
        if (t != m_textAnswers.end()) {
            answer.text = t->second;
            answer.isNull = false;
        }
    }
    if (reply) *reply = std::move(answer);
    return true;
}

bool JavaStaticCalls::call(const std::string& klass, const std::string& method, const std::string& signature,
                           const std::vector<std::string>& args) {
    return invoke(klass, method, signature, args);
}

bool JavaStaticCalls::callBoolean(const std::string& klass, const std::string& method) {
    JavaReply reply;
    return invoke(klass, method, "()Z", {}, &reply) && reply.number != 0;
}

std::string JavaStaticCalls::callText(const std::string& klass, const std::string& method, const std::string& signature,
                                      const std::vector<std::string>& args) {
    JavaReply reply;
    if (!invoke(klass, method, signature, args, &reply)) return std::string();
    return reply.text;
}

int64_t JavaStaticCalls::callNumber(const std::string& klass, const std::string& method, const std::string& signature,
                                    const std::vector<std::string>& args) {
    JavaReply reply;
    return invoke(klass, method, signature, args, &reply) ? reply.number : 0;
}

// Matches the name across all classes and signatures, and returns copies that outlive
// clearCalls().
std::vector<JavaStaticCalls::Call> JavaStaticCalls::callsOf(const std::string& method) const {
    std::vector<Call> out;
    for (const Call& c : m_calls)
        if (c.method == method) out.push_back(c);
    return out;
}

}  // namespace host
