// The native methods of the host's class UtilActivity. The Java VM finds them by their exported names.

#include <jni.h>

#include "KORVO/services/KORVO_BridgeANDROID.h"
#include "engine/core/MainThread.h"
#include "engine/platform/Java.h"

using namespace engine;

namespace {

/// An answer changes the scene, so one that arrives on another thread waits for the main thread's next step.
void answer(std::function<void(KORVO_BridgeANDROID&)> deliver) {
    const auto task = [deliver = std::move(deliver)] {
        if (auto* bridge = dynamic_cast<KORVO_BridgeANDROID*>(KORVO_Bridge::sharedBridge())) deliver(*bridge);
    };
    isMainThread() ? task() : runOnMainThread(task);
}

std::vector<std::string> textsOf(JNIEnv* env, jobjectArray list) {
    std::vector<std::string> texts;
    const jsize count = list ? env->GetArrayLength(list) : 0;
    for (jsize i = 0; i < count; ++i) {
        const auto element = static_cast<jstring>(env->GetObjectArrayElement(list, i));
        if (!element) {
            texts.emplace_back();
        } else if (auto text = java::toText(env, element)) {
            texts.push_back(std::move(*text));
        }
        env->DeleteLocalRef(element);
    }
    return texts;
}

}  // namespace

extern "C" {

/// Tells the VM that the library "splotchly" is linked into this program.
JNIEXPORT jint JNICALL JNI_OnLoad_splotchly(JavaVM*, void*) {
    return JNI_VERSION_1_8;
}

JNIEXPORT void JNICALL Java_com_quorvandell_utils_UtilActivity_nativeSetResponse(JNIEnv*, jclass, jint type,
                                                                                 jint kind) {
    answer([=](KORVO_BridgeANDROID& bridge) { bridge.setResponse(type, kind); });
}

JNIEXPORT void JNICALL Java_com_quorvandell_utils_UtilActivity_nativeSetResponseOnDemand(JNIEnv* env, jclass, jint type,
                                                                                         jint kind, jstring string) {
    const std::string text = java::toText(env, string).value_or("");
    answer([=](KORVO_BridgeANDROID& bridge) { bridge.setResponseDataOnDemand(type, kind, text); });
}

JNIEXPORT void JNICALL Java_com_quorvandell_utils_UtilActivity_nativeSetResponseRequestFbFriends(JNIEnv* env, jclass,
                                                                                                 jint type, jint kind,
                                                                                                 jobjectArray list) {
    const std::vector<std::string> texts = textsOf(env, list);
    answer([=](KORVO_BridgeANDROID& bridge) { bridge.setResponseRequestFbFriends(type, kind, texts); });
}

}  // extern "C"
