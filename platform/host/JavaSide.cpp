#include "host/JavaSide.h"

#include <set>

namespace host {

namespace {
std::vector<JavaSide::Call>& recorded() {
    static std::vector<JavaSide::Call> calls;
    return calls;
}
std::set<std::string>& missing() {
    static std::set<std::string> methods;
    return methods;
}
}  // namespace

bool JavaSide::callStaticVoid(const std::string& className, const std::string& method, const std::string& signature,
                              const std::vector<std::string>& strings) {
    if (missing().count(method)) return false;
    recorded().push_back(Call{className, method, signature, strings});
    return true;
}

const std::vector<JavaSide::Call>& JavaSide::calls() { return recorded(); }

std::vector<JavaSide::Call> JavaSide::callsOf(const std::string& method) {
    std::vector<Call> out;
    for (const Call& c : recorded())
        if (c.method == method) out.push_back(c);
    return out;
}

void JavaSide::clear() {
    recorded().clear();
    missing().clear();
}

void JavaSide::setMethodMissing(const std::string& method, bool on) {
    if (on)
        missing().insert(method);
    else
        missing().erase(method);
}

}  // namespace host
