/*
 * Turns the store's XML into banners and sections of icons, and lists their picture addresses.
 * `deserialize` reads and parses the whole file before it replaces anything, so a failure leaves
 * the earlier lists as they were. Banners and icons share one reader, which also does the
 * filtering.
 */
#include "KORVO/remote/KORVO_Store_Config.h"

#include <pugixml.hpp>

#include "KORVO/services/BuildSettings.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/platform/Files.h"

using namespace engine;

namespace {

// Banners and icons differ only in the names of their item and title elements. pugixml gives empty
// text for a missing child, so absent fields need no check of their own.
template <class Item>
std::vector<Item> readItems(pugi::xml_node parent, const char* itemName, const char* titleName) {
    std::vector<Item> items;
    for (const pugi::xml_node element : parent.children(itemName)) {
        Item item;
        item.setDataId(leadingInteger(element.child_value("id")));
        item.setDataName(element.child_value("name"));
        item.setDataImageUrl(element.child_value("img"));
        item.setDataUrl(element.child_value("link_Android"));
        item.setDataIsLink(std::string_view(element.child_value("isLink")) == "1");
        item.setDataTitle(element.child_value(titleName));
        const bool isComplete = !item.getDataUrl().empty() && !item.getDataImageUrl().empty();
        if (isComplete && item.getDataName() != buildSettings().packageId) items.push_back(item);
    }
    return items;
}

std::vector<Section> readSections(pugi::xml_node parent) {
    std::vector<Section> sections;
    for (const pugi::xml_node element : parent.children("sectionItem")) {
        Section section;
        section.setDataId(leadingInteger(element.child_value("id")));
        section.setDataTitle(element.child_value("sectionTitle"));
        section.icons = readItems<Icon>(element.child("section_Icons"), "iconItem", "iconTitle");
        // A section whose icons were all filtered out is dropped too.
        if (!section.icons.empty()) sections.push_back(section);
    }
    return sections;
}

}  // namespace

bool KORVO_Store_Config::deserialize(const std::string& fileName) {
    const std::string text = files::read(fileName).value_or("");
    pugi::xml_document document;
    // A missing file arrives here as empty text, which pugixml also refuses; only a file with
    // content is logged.
    if (const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size()); !parsed) {
        if (!text.empty())
            log::error("store", format("\"%s\" does not parse (%s at byte %td); it lists nothing", fileName.c_str(),
                                       parsed.description(), parsed.offset));
        return false;
    }

    // With another root element the lookups yield null nodes, so the lists become empty and the
    // result is still true.
    const pugi::xml_node root = document.child("listStoreDataRoot");
    check_ = root.child_value("check");
    banners = readItems<Banner>(root.child("arrayBanners"), "bannerItem", "bannerTitle");
    sections = readSections(root.child("arraySections"));
    return true;
}

// An address used by several entries appears once for each of them.
std::vector<std::string> KORVO_Store_Config::pictureAddresses() const {
    std::vector<std::string> addresses;
    for (const Banner& banner : banners) addresses.push_back(banner.getDataImageUrl());
    for (const Section& section : sections) {
        for (const Icon& icon : section.icons) addresses.push_back(icon.getDataImageUrl());
    }
    return addresses;
}
