#pragma once

#include <string>

#include "engine/platform/Java.h"

/// Calls of the host's static methods. The Java signature follows from the arguments, which may be texts, bool, int,
/// unsigned int, long and float. A call that cannot be made, or that throws, gives 0, false or empty text.
class JniHelpers {
public:
    static constexpr char MAIN_ACTIVITY[] = "com/quorvandell/utils/BaseMainActivity";
    static constexpr char SOCIAL[] = "com/quorvandell/utils/NativeUtilsSocial";
    static constexpr char USER_DEFAULT[] = "com/quorvandell/utils/NativeUtilsUserDefault";

    static JNIEnv_* getEnv() { return engine::java::environment(); }

    /// For a caller that has a fallback of its own.
    template <class Result>
    static std::optional<Result> tryCall(const char* method, const char* className, const auto&... arguments) {
        return engine::java::callStatic<Result>(className, method, {toValue(arguments)...});
    }

    /// Returns whether the call was made.
    static bool jniCommonVoidCall(const char* method, const char* className, const auto&... arguments) {
        return tryCall<std::monostate>(method, className, arguments...).has_value();
    }

    static int jniCommonIntCall(const char* method, const char* className, const auto&... arguments) {
        return tryCall<int32_t>(method, className, arguments...).value_or(0);
    }

    static bool jniCommonBoolCall(const char* method, const char* className, const auto&... arguments) {
        return tryCall<bool>(method, className, arguments...).value_or(false);
    }

    static float jniCommonFloatCall(const char* method, const char* className, const auto&... arguments) {
        return tryCall<float>(method, className, arguments...).value_or(0.0f);
    }

    static std::string jniCommonStringCall(const char* method, const char* className, const auto&... arguments) {
        return tryCall<std::string>(method, className, arguments...).value_or("");
    }

private:
    static engine::java::Value toValue(const auto& argument) { return argument; }
    /// Java has no unsigned int.
    static engine::java::Value toValue(unsigned argument) { return static_cast<int32_t>(argument); }
};
