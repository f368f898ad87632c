/*
 * Turns addresses from the server into file names for the writable directory. Both forms of
 * pictureName pass their result through ifUsable, which gives empty text for a name that is not
 * plain or could be one of the game's own. picturePath and hasPicture build on the first form, so
 * they follow the same rule.
 */
#include "KORVO/remote/CachedFiles.h"

#include <algorithm>

#include "KORVO/services/KORVO_Bridge.h"
#include "KORVO/services/KORVO_LocalizedString.h"
#include "engine/core/Text.h"
#include "engine/platform/Files.h"

using namespace engine;

namespace cachedFiles {
namespace {

/// Leaves room for the ending of a temporary file.
constexpr size_t MAX_NAME_BYTES = 200;

bool isPlainName(const std::string& name) {
    // The byte is taken as unsigned because the bytes of accented letters could otherwise be
    // negative and count as control characters.
    const auto isForbidden = [](unsigned char byte) { return byte < ' ' || byte == '/' || byte == '\\'; };
    return name.size() <= MAX_NAME_BYTES && !name.starts_with('.') && std::ranges::none_of(name, isForbidden);
}

/// The settings, the saved children, the lists and the spreadsheet all have one of these endings, and no picture does.
bool couldBeOwnFile(const std::string& name) {
    // Lower case first, so that "List.XML" is caught too.
    const std::string lower = toLowerAscii(name);
    return lower.ends_with(".xml") || lower.ends_with(".json") || lower.ends_with(".ods") ||
           lower.find(".tmp-") != lower.npos || lower == "host";
}

std::string ifUsable(const std::string& name) {
    return isPlainName(name) && !couldBeOwnFile(name) ? name : "";
}

}  // namespace

std::string storeList() {
    return "list_store_" + KORVO_LocalizedString("codicelingua") + ".xml";
}

std::string storePlusList() {
    return "list_store_plus_" + KORVO_LocalizedString("codicelingua") + ".json";
}

std::string pictureName(const std::string& address) {
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole address is the
    // name. "img/cat.png" gives "cat.png".
    return ifUsable(address.substr(address.rfind('/') + 1));
}

std::string pictureName(const std::string& stem, const std::string& address) {
    const size_t dot = address.rfind('.');
    // Stem "ad7" and "img/cat.png" give "ad7.png". If the last dot stands before a slash, the
    // ending contains that slash and the name is refused.
    return stem.empty() || dot == address.npos ? "" : ifUsable(stem + address.substr(dot));
}

std::string picturePath(const std::string& address) {
    const std::string name = pictureName(address);
    // An empty name must not be joined, or the result would be the directory itself.
    return name.empty() ? "" : files::writableDirectory() + name;
}

bool hasPicture(const std::string& address) {
    return KORVO_Bridge::sharedBridge()->existCacheFile(pictureName(address));
}

}  // namespace cachedFiles
