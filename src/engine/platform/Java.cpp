/*
 * Calls static Java methods from C++ through JNI. `start` loads the VM library at run time and
 * publishes the VM in one atomic pointer, which `environment` uses to find or attach the calling
 * thread. `callStatic` takes that environment, opens a frame for local references, looks up the
 * class and the method by a signature built from the C++ types, converts the arguments and hands
 * them to `invoke`. A step that fails gives nothing, and the closing frame clears the Java
 * exception.
 */
#include "engine/platform/Java.h"

#include <dlfcn.h>
#include <jni.h>

#include <atomic>
#include <cstdlib>

#include "engine/core/MainThread.h"
#include "engine/core/Text.h"

namespace engine::java {
namespace {

// Null until `start` has created the VM and again once `stopAtExit` has taken it, so a thread that
// ends later can tell that there is nothing to detach from.
std::atomic<JavaVM*> vm = nullptr;
std::atomic<bool> setAsideForTests = false;

// The JNI code of a type in a method signature. The general case is void, which is how
// `std::monostate` gets its "V".
template <class T>
constexpr const char* SIGNATURE = "V";
template <>
constexpr const char* SIGNATURE<bool> = "Z";
template <>
constexpr const char* SIGNATURE<int32_t> = "I";
template <>
constexpr const char* SIGNATURE<int64_t> = "J";
template <>
constexpr const char* SIGNATURE<float> = "F";
template <>
constexpr const char* SIGNATURE<std::string> = "Ljava/lang/String;";

/// The VM must be told when a thread that it knows ends.
struct Attachment {
    JNIEnv* env = nullptr;

    // Attached as a daemon, because `DestroyJavaVM` waits for every other attached thread that is
    // not one. `env` stays null when attaching fails.
    Attachment() { vm.load()->AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(&env), nullptr); }
    ~Attachment() {
        if (JavaVM* running = vm; running && env) running->DetachCurrentThread();
    }
};

/// The VM's own threads must have ended before its library is torn down. It waits for the thread that made it, so
/// only that one may ask.
void stopAtExit() {
    // The pointer is emptied before the VM goes down, so that `isRunning` is already false while
    // it does.
    if (isMainThread()) vm.exchange(nullptr)->DestroyJavaVM();
}

/// Deletes the local references made while it lives, and leaves no exception pending.
class CallFrame {
public:
    // When the push fails there is no frame of ours, and a pop would close one that belongs to a
    // caller.
    explicit CallFrame(JNIEnv* env) : env_(env), isOpen_(env->PushLocalFrame(CAPACITY) == JNI_OK) {}
    ~CallFrame() {
        env_->ExceptionClear();
        if (isOpen_) env_->PopLocalFrame(nullptr);
    }
    bool isOpen() const { return isOpen_; }

private:
    static constexpr int CAPACITY = 16;
    JNIEnv* env_;
    bool isOpen_;
};

// Texts cross as UTF-16, because the "UTF-8" of JNI is not UTF-8 outside the basic plane.
constexpr char32_t PLANE_SIZE = 0x10000;
constexpr char32_t HIGH_SURROGATES = 0xD800;
constexpr char32_t LOW_SURROGATES = 0xDC00;
// Each half of a surrogate pair carries ten bits, so each range holds 0x400 units.
constexpr char32_t SURROGATE_RANGE = 0x400;
constexpr char32_t REPLACEMENT = 0xFFFD;

bool isIn(char32_t surrogates, char32_t unit) {
    return unit >= surrogates && unit < surrogates + SURROGATE_RANGE;
}

std::u32string decodeUtf16(const jchar* units, jsize count) {
    std::u32string characters;
    for (jsize i = 0; i < count; ++i) {
        const char32_t unit = units[i];
        if (isIn(HIGH_SURROGATES, unit) && i + 1 < count && isIn(LOW_SURROGATES, units[i + 1])) {
            // The pair D83D DE00 gives 0x10000 + 0x3D * 0x400 + 0x200 = 0x1F600. The `++i` uses up
            // the second half.
            characters += PLANE_SIZE + (unit - HIGH_SURROGATES) * SURROGATE_RANGE + (units[++i] - LOW_SURROGATES);
        } else {
            // Half a pair on its own is no character and has no valid UTF-8 form.
            characters += isIn(HIGH_SURROGATES, unit) || isIn(LOW_SURROGATES, unit) ? REPLACEMENT : unit;
        }
    }
    return characters;
}

// The result is a local reference that the caller's frame frees. It is null, with an exception
// pending, when the VM has no memory for it.
jstring newString(JNIEnv* env, const std::string& text) {
    std::vector<jchar> units;
    for (const char32_t character : decodeUtf8(text)) {
        if (character < PLANE_SIZE) {
            units.push_back(character);
        } else {
            // The reverse of `decodeUtf16`: 0x1F600 less 0x10000 is 0xF600, which splits into 0x3D
            // and 0x200, hence D83D DE00.
            units.push_back(HIGH_SURROGATES + (character - PLANE_SIZE) / SURROGATE_RANGE);
            units.push_back(LOW_SURROGATES + (character - PLANE_SIZE) % SURROGATE_RANGE);
        }
    }
    return env->NewString(units.data(), static_cast<jsize>(units.size()));
}

// Fills the union member that the argument's `SIGNATURE` letter names. The two must agree, since
// the VM reads the union by the signature.
struct ToJava {
    JNIEnv* env;

    jvalue operator()(bool value) const { return {.z = value}; }
    jvalue operator()(int32_t value) const { return {.i = value}; }
    jvalue operator()(int64_t value) const { return {.j = value}; }
    jvalue operator()(float value) const { return {.f = value}; }
    jvalue operator()(const std::string& value) const { return {.l = newString(env, value)}; }
};

// An int32_t and a string with a bool result give "(ILjava/lang/String;)Z".
std::string signature(const std::vector<Value>& arguments, const char* result) {
    std::string text = "(";
    for (const Value& argument : arguments) {
        text += std::visit([]<class T>(const T&) { return SIGNATURE<T>; }, argument);
    }
    return text + ")" + result;
}

// `Result` picks the JNI call, which must fit the result type in the signature that `method` was
// looked up with. What it returns means nothing while an exception is pending, so the caller
// checks for one.
template <class Result>
std::optional<Result> invoke(JNIEnv* env, jclass type, jmethodID method, const jvalue* arguments) {
    if constexpr (std::same_as<Result, bool>) {
        return env->CallStaticBooleanMethodA(type, method, arguments) != JNI_FALSE;
    } else if constexpr (std::same_as<Result, int32_t>) {
        return env->CallStaticIntMethodA(type, method, arguments);
    } else if constexpr (std::same_as<Result, float>) {
        return env->CallStaticFloatMethodA(type, method, arguments);
    } else if constexpr (std::same_as<Result, std::string>) {
        const auto string = static_cast<jstring>(env->CallStaticObjectMethodA(type, method, arguments));
        return env->ExceptionCheck() ? std::nullopt : toText(env, string);
    } else {
        env->CallStaticVoidMethodA(type, method, arguments);
        // A value, though an empty one, so that a void call that worked differs from one that
        // failed.
        return Result{};
    }
}

}  // namespace

bool start(const std::vector<std::string>& options, std::string& error) {
    // Cleared first, so that a loaded VM that was set aside counts as running and is not created
    // again.
    setAsideForTests = false;
    if (isRunning()) return true;
    void* library = dlopen(JVM_LIBRARY, RTLD_NOW);
    const auto create = reinterpret_cast<decltype(&JNI_CreateJavaVM)>(library ? dlsym(library, "JNI_CreateJavaVM") : 0);

    // The VM leaves the quit signals to us, and the main thread the stack that it would have had without it.
    std::vector<std::string> texts = {"-Xrs", "-Xss8m"};
    texts.insert(texts.end(), options.begin(), options.end());
    std::vector<JavaVMOption> list;
    // The entries point into `texts`, which must not change until the VM is created.
    for (std::string& text : texts) list.push_back({text.data(), nullptr});
    // With JNI_FALSE, an option that the VM does not know makes the start fail.
    JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(list.size()), list.data(), JNI_FALSE};

    JavaVM* created = nullptr;
    void* env = nullptr;
    if (!create || create(&created, &env, &arguments) != JNI_OK) {
        error = "cannot start the Java VM " JVM_LIBRARY;
        return false;
    }
    vm = created;
    std::atexit(stopAtExit);
    return true;
}

bool isRunning() {
    return vm != nullptr && !setAsideForTests;
}

void setAside() {
    setAsideForTests = true;
}

JNIEnv* environment() {
    if (!isRunning()) return nullptr;
    void* env = nullptr;
    // A thread that the VM knows already, such as one of Java's own, is used as it is and not
    // detached by us.
    if (vm.load()->GetEnv(&env, JNI_VERSION_1_4) != JNI_EDETACHED) return static_cast<JNIEnv*>(env);
    // Made when a detached thread first gets here, and destroyed, which detaches it, when that
    // thread ends.
    thread_local const Attachment attachment;
    return attachment.env;
}

std::optional<std::string> toText(JNIEnv* env, jstring string) {
    const jchar* units = string ? env->GetStringChars(string, nullptr) : nullptr;
    if (!units) {
        // A failed `GetStringChars` leaves an exception, which would get in the way of the
        // caller's next JNI call.
        env->ExceptionClear();
        return std::nullopt;
    }
    std::string text = encodeUtf8(decodeUtf16(units, env->GetStringLength(string)));
    env->ReleaseStringChars(string, units);
    return text;
}

template <class Result>
std::optional<Result> callStatic(const char* className, const char* method, const std::vector<Value>& arguments) {
    JNIEnv* env = environment();
    if (!env) return std::nullopt;
    const CallFrame frame(env);
    const jclass type = frame.isOpen() ? env->FindClass(className) : nullptr;
    if (!type) return std::nullopt;
    const jmethodID id = env->GetStaticMethodID(type, method, signature(arguments, SIGNATURE<Result>).c_str());
    if (!id) return std::nullopt;

    std::vector<jvalue> values;
    for (const Value& argument : arguments) {
        values.push_back(std::visit(ToJava{env}, argument));
        // Making a string can fail, and no further JNI work may be done with that exception
        // pending.
        if (env->ExceptionCheck()) return std::nullopt;
    }
    const std::optional<Result> result = invoke<Result>(env, type, id, values.data());
    // A method that threw still yields a result, such as 0 or false, which must not pass for an
    // answer.
    return env->ExceptionCheck() ? std::nullopt : result;
}

// The template's body is visible only here, so a result type missing from this list does not link.
// An int64_t can be an argument but not a result.
template std::optional<std::monostate> callStatic(const char*, const char*, const std::vector<Value>&);
template std::optional<bool> callStatic(const char*, const char*, const std::vector<Value>&);
template std::optional<int32_t> callStatic(const char*, const char*, const std::vector<Value>&);
template std::optional<float> callStatic(const char*, const char*, const std::vector<Value>&);
template std::optional<std::string> callStatic(const char*, const char*, const std::vector<Value>&);

}  // namespace engine::java
