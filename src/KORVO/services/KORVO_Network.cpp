/*
 * Fetches a URL in one blocking call and turns the bytes into a picture or a spreadsheet reader.
 * Both loaders go through download and pass its missing result on as null, while an empty result
 * still becomes an object.
 */
#include "KORVO/services/KORVO_Network.h"

#include "KORVO/services/KORVO_Bridge.h"
#include "KORVO/services/KORVO_OdsReader.h"
#include "engine/platform/Http.h"

using namespace engine;

KORVO_Network* KORVO_Network::sharedInstance() {
    static auto* const instance = new KORVO_Network;
    return instance;
}

bool KORVO_Network::checkConnection() {
    return KORVO_Bridge::sharedBridge()->getConnectionStatus() != 0;
}

std::unique_ptr<Image> KORVO_Network::loadImageFromURL(const std::string& url) {
    const std::optional<std::string> bytes = download(url);
    return bytes ? std::make_unique<Image>(Image::decode(*bytes).value_or(Image())) : nullptr;
}

std::unique_ptr<KORVO_OdsReader> KORVO_Network::loadFileODSFromURL(const std::string& url) {
    const std::optional<std::string> bytes = download(url);
    return bytes ? std::make_unique<KORVO_OdsReader>(bytes->data(), bytes->size()) : nullptr;
}

std::optional<std::string> KORVO_Network::download(const std::string& url) {
    HttpResponse response = http().fetch({.url = url, .maxAnswerBytes = MAX_BYTES});
    // Tested first because the return below can only give a string, which the loaders would take
    // for an ordinary failure.
    if (response.outOfMemory) {
        KORVO_Bridge::sharedBridge()->trackError("KORVO_Network", "WriteMemoryCallback NULL");
        return std::nullopt;
    }
    return response.succeeded() ? std::move(response.body) : "";
}
