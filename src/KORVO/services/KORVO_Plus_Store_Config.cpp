/*
 * Builds the store catalogue from a JSON file by joining two lists. The root's "list" describes
 * the apps and is indexed by name; the items of each section then pick apps from it, adding their
 * own flags and picture index. The index only points into the parsed document, so deserialize
 * keeps the document alive until the sections are filled. The sections themselves hold copies of
 * the texts.
 */
#include "KORVO/services/KORVO_Plus_Store_Config.h"

#include "KORVO/services/BuildSettings.h"
#include "KORVO/services/KORVO_Bridge.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/platform/Files.h"
#include "engine/platform/Json.h"

using namespace engine;

namespace {

using AppsByName = std::map<std::string, const Json::Value*>;

// Two different stand-ins for a missing name, so that a nameless item never finds a nameless app.
constexpr char NAMELESS_APP[] = "a";
constexpr char NAMELESS_ITEM[] = "b";

AppsByName indexApps(const Json::Value& root) {
    AppsByName apps;
    for (const Json::Value& app : json::array(root, "list")) {
        // The first entry with a given name is kept, and later ones with the same name are
        // ignored.
        apps.try_emplace(json::text(app, "appName", NAMELESS_APP), &app);
    }
    return apps;
}

// Takes the pictures whose assetIndex equals the item's index, so one app can look different in
// different places. With index 2 and section type "roundIcon", a "roundIcon" asset of index 2 goes
// into the map and becomes the app's asset path, while one of index 1 is passed over. Without a
// picture of the section's type the asset path stays empty.
void readAssets(const Json::Value& entry, int index, const std::string& sectionType, StorePlusApp& app) {
    for (const Json::Value& asset : json::array(entry, "assets")) {
        if (json::integer(asset, "assetIndex") != index) continue;
        const std::string type = json::text(asset, "assetType");
        const std::string path = json::text(asset, "assetPath");
        app.assets.try_emplace(type, path);
        if (type == sectionType) app.setAssetPath(path);
    }
}

StorePlusApp readApp(const Json::Value& entry, const Json::Value& item, const std::string& sectionType) {
    StorePlusApp app;
    app.setAppName(json::text(entry, "appName"));
    app.setAppTitle(json::text(entry, "appTitle"));
    app.setLink(json::text(entry, "linkAndroid"));
    app.setIsNewContent(json::boolean(item, "isNewContent"));
    app.setIsTop(json::boolean(item, "isTop"));
    readAssets(entry, json::integer(item, "index"), sectionType, app);
    for (const Json::Value& tag : json::array(entry, "tags")) {
        // A number becomes its text, so 5 gives "5". Other kinds are skipped, since JsonCpp's
        // asString throws for an array or an object.
        if (tag.isString() || tag.isNumeric()) app.tags.push_back(tag.asString());
    }
    return app;
}

StorePlusSection readSection(const Json::Value& object, const AppsByName& apps) {
    StorePlusSection section;
    section.setTitle(json::text(object, "title"));
    // Must be set before the items are read, because readApp chooses each app's picture by it.
    section.setType(json::text(object, "type"));
    section.setIcon(json::text(object, "sectionIcon"));
    section.setIsRanking(json::boolean(object, "isRanking"));
    section.setEnableLoop(json::boolean(object, "enableLoop"));
    section.setEnableAutoMove(json::boolean(object, "enableAutoMove"));
    for (const Json::Value& item : json::array(object, "assets")) {
        const auto entry = apps.find(json::text(item, "appName", NAMELESS_ITEM));
        // Drops an item whose app is not listed, and the running app itself. The end test has to
        // come first, as there is no name to read at the end. A section that loses all its items
        // this way is still returned, without apps.
        if (entry == apps.end() || entry->first == buildSettings().packageId) continue;
        section.apps.push_back(readApp(*entry->second, item, section.getType()));
    }
    return section;
}

}  // namespace

bool KORVO_Plus_Store_Config::deserialize(const std::string& path) {
    // Done before anything can fail, so no earlier catalogue survives a failed read. Pointers into
    // the earlier sections end here too.
    sections.clear();
    const std::string text = files::read(path).value_or("");
    if (text.empty()) {
        KORVO_Bridge::sharedBridge()->trackError("KORVO_Plus_Store_Config::deserialize buffer empty", "");
        return false;
    }
    std::string errors;
    const std::optional<Json::Value> root = json::parse(text, errors);
    if (!root) {
        log::error("store", "\"" + path + "\" does not parse: " + oneLine(errors) + "; it lists no apps");
        KORVO_Bridge::sharedBridge()->trackError("KORVO_Plus_Store_Config::deserialize Parse json", "Error: " + errors);
        return false;
    }
    const AppsByName apps = indexApps(*root);
    for (const Json::Value& section : json::array(*root, "sections")) sections.push_back(readSection(section, apps));
    // Says only that the text parsed: a file with an empty "sections" list also gives true.
    return true;
}
