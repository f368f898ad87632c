/*
 * Reads the banner list into records and keeps those that have an Android link and are meant for
 * this app. The constructor limits the repeat time and names the picture file after the banner and
 * the image that suits the window's shape at that moment. readList filters finished objects, so
 * its tests use the stored values.
 */
#include "KORVO/remote/KORVO_Banner.h"

#include <algorithm>
#include <pugixml.hpp>

#include "KORVO/remote/CachedFiles.h"
#include "KORVO/services/BuildSettings.h"
#include "engine/scene/Stage.h"

namespace {

// A hundred years come to 876000 hours, or 52560000 minutes, which still fit an int.
constexpr int MAX_REPEAT_HOURS = 100 * 365 * 24;

}  // namespace

KORVO_Banner::KORVO_Banner(int id, const char* name, const char* linkImageLandscape, const char* linkImagePortrait,
                           const char* linkAndroid, const char* linkIos, const char* linkAmazon, int repeatTime,
                           int exclusive, int discount)
    : Promotion(id, name, linkAndroid, linkIos, linkAmazon),
      linkImageLandscape_(orAbsent(linkImageLandscape)),
      linkImagePortrait_(orAbsent(linkImagePortrait)),
      exclusive_(exclusive != 0),
      discount_(discount != 0) {
    setRepeatTime(repeatTime);
    if (!getName().empty()) setFileName(cachedFiles::pictureName(getName() + "_banner", getLinkImageForWindow()));
}

std::vector<KORVO_Banner> KORVO_Banner::readList(const pugi::xml_document& list) {
    std::vector<KORVO_Banner> banners;
    for (const pugi::xpath_node& found : list.select_nodes("listBannerRoot/arrayBanner/bannerItem")) {
        const auto text = [&](const char* name) { return found.node().child_value(name); };
        const auto number = [&](const char* name) { return found.node().child(name).text().as_int(); };
        const KORVO_Banner banner(number("id"), text("name"), text("imgLandscape"), text("imgPortrait"),
                                  text("link_Android"), text("link_iOS"), text("link_Amazon"), number("repeatTime"),
                                  number("exclusive"), number("discount"));
        if (banner.hasAndroidLink() && banner.isMeantForThisApp()) banners.push_back(banner);
    }
    return banners;
}

const std::string& KORVO_Banner::getLinkImageForWindow() const {
    const engine::Size window = engine::stage().windowSize();
    // A square window gets the portrait image.
    return window.width > window.height ? linkImageLandscape_ : linkImagePortrait_;
}

void KORVO_Banner::setRepeatTime(int hours) {
    // Negative hours stay negative; only their size is limited.
    repeatTime_ = std::clamp(hours, -MAX_REPEAT_HOURS, MAX_REPEAT_HOURS);
}

bool KORVO_Banner::isMeantForThisApp() const {
    // A banner that names this app is kept only when exclusive is set and discount is not; one
    // that names another app is kept when exclusive is not set, whatever its discount.
    return getName() == buildSettings().packageId ? exclusive_ && !discount_ : !exclusive_;
}
