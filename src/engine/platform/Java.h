#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

struct JNIEnv_;
class _jstring;

/// The Java VM that a host app lives in. Calls are safe from any thread.
namespace engine::java {

/// Loads the VM on the main thread. It lives until the process ends; `options` are those of the `java` command.
bool start(const std::vector<std::string>& options, std::string& error);
bool isRunning();
/// The program goes on as if there were no VM, until the next `start` takes up the loaded one again, whatever its
/// options. For tests, which may run without a host after one with it: a process cannot load a VM twice.
void setAside();

/// The calling thread's environment, or null without a VM. A thread attached here is detached when it ends.
JNIEnv_* environment();

/// As UTF-8; nothing for a null string, or when the VM cannot hand over its characters.
std::optional<std::string> toText(JNIEnv_* env, _jstring* string);

/// A boolean, int, long, float or String.
using Value = std::variant<bool, int32_t, int64_t, float, std::string>;

/// Calls the static method that has these parameter and result types. `className` is written with slashes. The call
/// gives nothing when there is no VM, class or method, when the method throws, and when it returns a null string.
/// `Result` is bool, int32_t, float, std::string, or std::monostate for a void method.
template <class Result>
std::optional<Result> callStatic(const char* className, const char* method, const std::vector<Value>& arguments);

}  // namespace engine::java
