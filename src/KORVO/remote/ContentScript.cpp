/*
 * Sends the content server's requests as form posts and turns the answers into parsed documents. A
 * request starts in send, which builds the body from the form and passes the answer to a callback;
 * the callback drops a foreign answer with isForeign and then calls read. Both read overloads go
 * through arrived first, so a failed request is reported once and nothing is parsed. parseXml is
 * static, so lists read back from disk pass the same parser and depth limit.
 */
#include "KORVO/remote/ContentScript.h"

#include <cmath>
#include <pugixml.hpp>
#include <sstream>

#include "KORVO/services/BuildSettings.h"
#include "KORVO/services/KORVO_Bridge.h"
#include "KORVO/services/KORVO_LocalizedString.h"
#include "KORVO/services/StoredNumbers.h"
#include "engine/core/Clock.h"
#include "engine/core/Text.h"
#include "engine/platform/Http.h"
#include "engine/platform/Json.h"
#include "engine/platform/KeyValueStore.h"

using namespace engine;

namespace {

/// A list is saved with a tab for each level, so a small answer nested deeply enough would fill the disk.
struct DepthLimit : pugi::xml_tree_walker {
    // Depth counts from zero at the document's own children, so 32 levels pass, and the first node
    // on the 33rd makes traverse stop and return false.
    bool for_each(pugi::xml_node&) override { return depth() < 32; }
};

long daysSinceInstall() {
    const int installed = store().getInt(stored::INSTALL_DATE);
    // Rounded to the nearest day, not down: 2160 minutes are 1.5 days and count as 2. Without a
    // stored install time the answer is 0.
    return installed < 1 ? 0 : std::lround((clock::minutes() - installed) / 60.0 / 24.0);
}

std::string body(ContentScript::Form form) {
    using enum ContentScript::Form;
    std::vector<std::pair<std::string, std::string>> fields = {{"lang", KORVO_LocalizedString("codicelingua")}};
    if (form != Plain) fields.emplace_back("appId", buildSettings().packageId);
    fields.emplace_back("platform", "android");
    if (form == WithAppIdAndInstall) {
        const int version = ContentScript::versionNumber(KORVO_Bridge::sharedBridge()->getAppVersion());
        fields.emplace_back("version", std::to_string(version));
        fields.emplace_back("daysFromInstall", std::to_string(daysSinceInstall()));
    }
    return formBody(fields);
}

void report(const std::string& where, const std::string& detail) {
    KORVO_Bridge::sharedBridge()->trackError(where, detail);
}

}  // namespace

void ContentScript::send(std::function<void(const HttpResponse*)> onAnswer) const {
    http().send(
        {.method = HttpMethod::Post, .url = buildSettings().contentServer + name, .body = body(form), .tag = tag},
        [onAnswer = std::move(onAnswer)](const HttpResponse& response) { onAnswer(&response); });
}

bool ContentScript::isForeign(const HttpResponse* response) const {
    // A missing or failed answer is not foreign, so the caller goes on to read, which reports it.
    return response && response->succeeded() && response->tag != tag;
}

bool ContentScript::read(const HttpResponse* response, pugi::xml_document& document) const {
    return arrived(response) && parseXml(response->body, document, reportedAs);
}

bool ContentScript::read(const HttpResponse* response, Json::Value& document) const {
    if (!arrived(response)) return false;
    std::string errors;
    std::optional<Json::Value> parsed = json::parse(response->body, errors);
    if (parsed) {
        document = std::move(*parsed);
    } else {
        report(std::string(reportedAs) + " Parse json", "Error: " + errors);
    }
    return parsed.has_value();
}

bool ContentScript::parseXml(const std::string& text, pugi::xml_document& document, const std::string& where) {
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    DepthLimit limit;
    // The walk runs only over a document that parsed, so a true result in the report below can
    // only mean that the depth limit was hit.
    if (result && document.traverse(limit)) return true;
    report(where + " Parse Xml", std::string("Error: ") + (result ? "Nested too deeply" : result.description()));
    return false;
}

int ContentScript::versionNumber(const std::string& version) {
    std::istringstream parts(version);
    std::string digits;
    int count = 0;
    // One-digit parts are padded, and a two-part version gets a third: "1.2" becomes 0102 and then
    // 010200, while "1.12.3" becomes 011203.
    for (std::string part; std::getline(parts, part, '.'); ++count) digits += part.size() == 1 ? "0" + part : part;
    return leadingInteger(count < 3 ? digits + "00" : digits);
}

bool ContentScript::arrived(const HttpResponse* response) const {
    if (response && response->succeeded()) return true;
    report(std::string(reportedAs) + " response",
           response ? "Code: " + std::to_string(response->status) + " Error: " + response->error : "");
    return false;
}
