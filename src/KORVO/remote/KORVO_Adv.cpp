/*
 * Builds house ads from the server's XML list and drops those this app cannot show; the
 * constructor derives each picture's file name first, because readList filters on it.
 */
#include "KORVO/remote/KORVO_Adv.h"

#include <pugixml.hpp>

#include "KORVO/remote/CachedFiles.h"
#include "KORVO/services/BuildSettings.h"

KORVO_Adv::KORVO_Adv(int id, const char* name, const char* linkImage, const char* linkAndroid, const char* linkIos,
                     const char* linkAmazon, int displayTime)
    : Promotion(id, name, linkAndroid, linkIos, linkAmazon),
      linkImage_(orAbsent(linkImage)),
      displayTime_(displayTime) {
    // Worked out once from the address given here; setLinkImage does not change it.
    setFileName(cachedFiles::pictureName(getName(), linkImage_));
}

std::vector<KORVO_Adv> KORVO_Adv::readList(const pugi::xml_document& list) {
    std::vector<KORVO_Adv> ads;
    for (const pugi::xpath_node& found : list.select_nodes("listAdvRoot/arrayAdv/advItem")) {
        const auto field = [&](const char* name) { return found.node().child(name).text(); };
        const KORVO_Adv ad(field("id").as_int(), field("name").get(), field("img").get(), field("link_Android").get(),
                           field("link_iOS").get(), field("link_Amazon").get(), field("displayTime").as_int());
        // The name is compared with the package id, so an app does not advertise itself.
        if (!ad.getFileName().empty() && ad.hasAndroidLink() && ad.getName() != buildSettings().packageId) {
            ads.push_back(ad);
        }
    }
    return ads;
}
