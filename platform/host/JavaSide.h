#pragma once
// Stand-in for the app's Java side on the Linux host. The core calls the static methods of the
// app's Java classes by class, name and signature, as it would through JNI; here each call is
// recorded (tests read them back) and a method can be marked missing, which the core must
// survive as it survives a method that JNI cannot find.
#include <string>
#include <vector>

namespace host {

class JavaSide {
public:
    // The class the app's native gateway calls and its device class.
    static constexpr const char* kGatewayClass = "com/game/AppGateway";
    static constexpr const char* kDeviceClass = "com/game/AppDevice";

    struct Call {
        std::string className, method, signature;
        std::vector<std::string> strings;  // the string arguments, in order
    };

    // A static method returning nothing; false (and no record) when the method is missing.
    static bool callStaticVoid(const std::string& className, const std::string& method,
                               const std::string& signature, const std::vector<std::string>& strings = {});

    static const std::vector<Call>& calls();
    // The calls of one method, in order.
    static std::vector<Call> callsOf(const std::string& method);
    static void clear();
    static void setMethodMissing(const std::string& method, bool missing);
};

}  // namespace host
