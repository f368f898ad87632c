// The content manager's requests and lists. Its pictures are in KORVO_AdvManager_Pictures.cpp.

#include "KORVO/remote/KORVO_AdvManager.h"

#include <pugixml.hpp>
#include <sstream>

#include "KORVO/remote/CachedFiles.h"
#include "KORVO/remote/CachedList.h"
#include "KORVO/remote/ContentScript.h"
#include "KORVO/remote/Downloads.h"
#include "KORVO/services/Downloaded.h"
#include "KORVO/services/KORVO_Analytics.h"
#include "KORVO/services/KORVO_Bridge.h"
#include "KORVO/services/KORVO_Network.h"
#include "KORVO/services/KORVO_OdsReader.h"
#include "engine/core/Text.h"
#include "engine/platform/Json.h"

using namespace engine;
using namespace cachedLists;

namespace {

using enum ContentScript::Form;
constexpr ContentScript GET_CONFIG{"getConfig_xml.php", WithAppIdAndInstall, "getConfig",
                                   "AdvManager::onHttpRequestConfigCompleted"};
constexpr ContentScript GET_ADS{"getAdv_xml.php", Plain, "getAdv", "AdvManager::onHttpRequestAdvCompleted"};
constexpr ContentScript GET_BANNERS{"getBanner_xml.php", WithAppId, "getBanner",
                                    "AdvManager::onHttpRequestBannerCompleted"};
constexpr ContentScript GET_STORE{"getDataStore_xml.php", WithAppId, "getStore",
                                  "AdvManager::onHttpRequestStoreCompleted"};
// Shares its tag with GET_STORE, so isForeign does not tell those two apart; the callback bound to
// each request does.
constexpr ContentScript GET_STORE_PLUS{"getDataStore_json.php", WithAppId, "getStore",
                                       "AdvManager::onHttpRequestStorePlusCompleted"};

bool isOnline() {
    return KORVO_Network::sharedInstance()->checkConnection();
}

// Returns whether the answer replaced the cached copy, and the handlers hang their follow-up work
// on that. The check number is read from below root, and as_int gives 0 when it is missing.
bool keepIfNewer(const CachedList& list, const pugi::xml_document& document, const char* root,
                 const std::string& file) {
    std::ostringstream text;
    document.save(text, "\t");
    return list.replaceIfNewer(document.child(root).child("check").text().as_int(), file, text.str());
}

// Record has to offer a static readList. A file that is not there gives an empty list in silence;
// one that does not parse is reported under reportedAs first.
template <class Record>
std::vector<Record> readCachedList(const char* file, const char* reportedAs) {
    const std::optional<std::string> text = downloaded::read(file);
    pugi::xml_document document;
    if (!text || !ContentScript::parseXml(*text, document, reportedAs)) return {};
    return Record::readList(document);
}

KORVO_AdvManager* shared = nullptr;

}  // namespace

KORVO_AdvManager* KORVO_AdvManager::sharedInstance() {
    if (!shared) shared = new KORVO_AdvManager;
    return shared;
}

void KORVO_AdvManager::resetSharedInstance() {
    // Cleared before the release, so a call to sharedInstance from the old object's destructor
    // would make a new manager and not return the dying one.
    if (KORVO_AdvManager* old = std::exchange(shared, nullptr)) old->release();
}

void KORVO_AdvManager::loadKORVO_Config() {
    if (KORVO_Bridge::sharedBridge()->existFile(cachedFiles::SPREADSHEET)) {
        KORVO_OdsReader spreadsheet(cachedFiles::SPREADSHEET);
        // It comes with the catalogue, so a copy that does not read is fetched again with the catalogue's next answer.
        if (!downloads::useSpreadsheet(spreadsheet)) STORE_PLUS.forgetCheck();
    }
    // The callback holds a plain pointer to this manager and no reference, so the manager has to
    // outlive the request.
    if (isOnline()) GET_CONFIG.send(std::bind_front(&KORVO_AdvManager::onHttpRequestConfigCompleted, this));
}

void KORVO_AdvManager::loadKORVO_Adv() {
    loadAdvList();
    // The exchange runs only when online, because || stops at the first true operand. Offline the
    // flag therefore stays down, which matters since no answer would come to lower it. A second
    // call during a request finds it up and returns.
    if (!isOnline() || std::exchange(isLoadingAdvData_, true)) return;
    GET_ADS.send(std::bind_front(&KORVO_AdvManager::onHttpRequestAdvCompleted, this));
}

void KORVO_AdvManager::loadKORVO_Banner() {
    if (!isOnline()) return loadBannerList();
    GET_BANNERS.send(std::bind_front(&KORVO_AdvManager::onHttpRequestBannerCompleted, this));
}

void KORVO_AdvManager::loadKORVO_Store() {
    if (!isOnline() || std::exchange(isLoadingStoreData_, true)) return;
    GET_STORE.send(std::bind_front(&KORVO_AdvManager::onHttpRequestStoreCompleted, this));
}

void KORVO_AdvManager::loadKORVO_StorePlus() {
    if (!isOnline() || std::exchange(isLoadingStorePlusData_, true)) return;
    GET_STORE_PLUS.send(std::bind_front(&KORVO_AdvManager::onHttpRequestStorePlusCompleted, this));
}

void KORVO_AdvManager::loadAdvList() {
    listAdv_ = readCachedList<KORVO_Adv>(cachedFiles::AD_LIST, "AdvManager::loadAdvList");
}

void KORVO_AdvManager::loadBannerList() {
    listBanner_ = readCachedList<KORVO_Banner>(cachedFiles::BANNER_LIST, "AdvManager::loadBannerList");
    if (!listBanner_.empty()) currentBanner_ = listBanner_.front();
}

void KORVO_AdvManager::onHttpRequestConfigCompleted(const HttpResponse* response) {
    pugi::xml_document answer;
    if (GET_CONFIG.isForeign(response) || !GET_CONFIG.read(response, answer)) return;
    config_.apply(answer.child("listConfigRoot"));

    KORVO_Bridge* bridge = KORVO_Bridge::sharedBridge();
    bridge->initTracking();
    bridge->requestAttributionData();
    bridge->sendSKANEvent(0);

    // Both keys default to true, so without stored values the Plus catalogue is asked for and the
    // banners are not.
    store().getBool("PELLWICK_PLUS_UI_ENABLED", true) ? loadKORVO_StorePlus() : loadKORVO_Store();
    if (!store().getBool("BANNER_DISABLED", true)) loadKORVO_Banner();
}

void KORVO_AdvManager::onHttpRequestAdvCompleted(const HttpResponse* response) {
    if (GET_ADS.isForeign(response)) return;
    // Lowered before the answer is read, so a failed one does not block the next request. A
    // foreign answer has returned above with the flag still up, because it does not settle this
    // request.
    isLoadingAdvData_ = false;
    pugi::xml_document answer;
    if (!GET_ADS.read(response, answer)) return;

    // A new list starts again at its first ad. It is loaded into listAdv_ before the worker
    // starts, because loadAdvImagesAsync copies its addresses from there.
    if (keepIfNewer(ADS, answer, "listAdvRoot", cachedFiles::AD_LIST)) {
        store().setInt(stored::NEXT_AD, 0);
        ADS.setPicturesComplete(false);
        loadAdvList();
    }
    // Also reached with an unchanged list, so pictures that failed last time are tried again.
    if (!ADS.picturesComplete()) loadAdvImagesAsync();
}

void KORVO_AdvManager::onHttpRequestBannerCompleted(const HttpResponse* response) {
    pugi::xml_document answer;
    if (GET_BANNERS.isForeign(response) || !GET_BANNERS.read(response, answer)) return;

    if (keepIfNewer(BANNERS, answer, "listBannerRoot", cachedFiles::BANNER_LIST)) {
        store().setBool("BANNER_CLICKED", false);
        store().setBool("BANNER_SHOWED", false);
        store().flush();
    }
    // Runs for an unchanged list as well, because loadKORVO_Banner loads the cached file itself
    // only when offline.
    loadBannerList();
}

void KORVO_AdvManager::onHttpRequestStoreCompleted(const HttpResponse* response) {
    if (GET_STORE.isForeign(response)) return;
    isLoadingStoreData_ = false;
    pugi::xml_document answer;
    if (!GET_STORE.read(response, answer)) return;

    // The list file has to be written before the worker starts, because the worker gets only its
    // path and reads it from there.
    if (keepIfNewer(STORE, answer, "listStoreDataRoot", cachedFiles::storeList())) loadStoreImagesAsync();
}

void KORVO_AdvManager::onHttpRequestStorePlusCompleted(const HttpResponse* response) {
    if (GET_STORE_PLUS.isForeign(response)) return;
    isLoadingStorePlusData_ = false;
    Json::Value answer;
    if (!GET_STORE_PLUS.read(response, answer)) return;

    const int check = leadingInteger(json::text(answer, "checkDate"));
    // An unchanged catalogue starts neither worker, so the texts are fetched only along with a new
    // one.
    if (STORE_PLUS.replaceIfNewer(check, cachedFiles::storePlusList(), json::write(answer, "   "))) {
        loadStorePlusImagesAsync();
        loadOnlineLocalizedAsync();
    }
}

bool KORVO_AdvManager::getConfigTrackAmplitudeEnabled() const {
    // No copy is kept in this class: the getters ask analytics each time, and the setter writes
    // the key that analytics names.
    return analytics::isAmplitudeWanted();
}

void KORVO_AdvManager::setConfigTrackAmplitudeEnabled(bool enabled) {
    store().setBool(analytics::AMPLITUDE_ENABLED, enabled);
}

bool KORVO_AdvManager::getConfigTrackFirebaseEnabled() const {
    return analytics::isFirebaseWanted();
}
