// The content manager's pictures: the workers that fetch them, and the checks that find out whether they have.

#include <algorithm>

#include "KORVO/Engine.h"
#include "KORVO/remote/CachedFiles.h"
#include "KORVO/remote/CachedList.h"
#include "KORVO/remote/Downloads.h"
#include "KORVO/remote/KORVO_AdvManager.h"
#include "KORVO/remote/KORVO_Store_Config.h"
#include "KORVO/services/BuildSettings.h"
#include "KORVO/services/Downloaded.h"
#include "KORVO/services/KORVO_Bridge.h"
#include "KORVO/services/KORVO_Network.h"
#include "KORVO/services/KORVO_Plus_Store_Config.h"
#include "KORVO/services/StoredNumbers.h"
#include "engine/core/MainThread.h"
#include "engine/platform/Files.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/Workers.h"

using namespace cachedLists;

namespace {

constexpr char AD_PLACEHOLDER[] = "advplaceholder.png";

/// Keeps `isLoading` set until `work` is done. Only the main thread touches the flag.
void startFlaggedWorker(bool& isLoading, std::function<void()> work) {
    // Raised before the worker starts, so a check made right after this call already sees it. The
    // flag is captured by reference and lowered later on the main thread, so the manager that owns
    // it has to outlive the worker.
    isLoading = true;
    startWorker([&isLoading, work = std::move(work)] {
        work();
        runOnMainThread([&isLoading] { isLoading = false; });
    });
}

std::string cachedPath(const std::string& fileName) {
    return files::writableDirectory() + fileName;
}

bool isCached(const std::string& fileName) {
    return KORVO_Bridge::sharedBridge()->existCacheFile(fileName);
}

bool areAllCached(const std::vector<std::string>& addresses) {
    // True for no addresses at all, so callers test separately that the list has entries.
    return std::ranges::all_of(addresses, cachedFiles::hasPicture);
}

/// Empty when the file cannot be read.
KORVO_Plus_Store_Config readCatalogue(const std::string& path) {
    KORVO_Plus_Store_Config catalogue;
    catalogue.deserialize(path);
    return catalogue;
}

bool hasApps(const KORVO_Plus_Store_Config& catalogue) {
    // rowPictures adds one address for each app, even an empty one, so an empty result means a
    // catalogue without apps, such as one that could not be read.
    return !downloads::rowPictures(catalogue).empty();
}

}  // namespace

const std::string& KORVO_AdvManager::getCachePath() const {
    return files::writableDirectory();
}

Sprite* KORVO_AdvManager::loadCurrentAdvImage() {
    if (!checkAdvImagesAndSetUDEF()) return Sprite::create(AD_PLACEHOLDER);

    // The check above is false for an empty list, so the divisor is not zero. The remainder
    // restarts the turn: with three ads a stored 3 gives index 0, and 1 is stored for the next
    // call. It also covers a list that has become shorter.
    const int index = store().getInt(stored::NEXT_AD) % static_cast<int>(listAdv_.size());
    const KORVO_Adv& ad = listAdv_[index];
    store().setString("LINK_CURRENT_ADV", ad.getLinkAndroid());
    store().setInt(stored::NEXT_AD, index + 1);
    store().flush();

    // Not through the texture cache, because a worker may replace the file.
    const std::optional<std::string> bytes = downloaded::read(ad.getFileName());
    // A missing file and one that does not decode both end as an empty Image and take the same
    // path from here.
    Image image = bytes ? Image::decode(*bytes).value_or(Image()) : Image();
    if (Texture* texture = Texture::create(std::move(image), {}, ad.getFileName())) {
        return Sprite::createWithTexture(texture);
    }
    ADS.forgetCheck();
    return Sprite::create(AD_PLACEHOLDER);
}

void KORVO_AdvManager::startUpdateBanner() {
    if (!currentBanner_ || isCached(currentBanner_->getFileName())) return;
    if (KORVO_Network::sharedInstance()->checkConnection()) loadBannerImageAsync();
}

bool KORVO_AdvManager::checkAdvImagesAndSetUDEF() {
    // Returns without conclude, so a download still under way is not recorded as an incomplete
    // list.
    if (isLoadingAdvData_) return false;
    // Comes before the remembered result, which may be true while the list in memory is empty.
    if (listAdv_.empty()) return ADS.conclude(false);
    if (ADS.picturesComplete()) return true;
    return ADS.hasCheck() && ADS.conclude(std::ranges::all_of(listAdv_, isCached, &KORVO_Adv::getFileName));
}

bool KORVO_AdvManager::checkStoreImagesAndSetUDEF(bool full) {
    if (isLoadingStoreData_ || !STORE.hasCheck()) return false;
    if (!isCached(cachedFiles::storeList())) return STORE.conclude(false);
    // Without full the remembered result is enough, but the list file itself has been looked for
    // above in either case.
    if (!full && STORE.picturesComplete()) return true;

    KORVO_Store_Config list;
    list.deserialize(cachedPath(cachedFiles::storeList()));
    return STORE.conclude(!list.banners.empty() && !list.sections.empty() && areAllCached(list.pictureAddresses()));
}

bool KORVO_AdvManager::checkStorePlusImagesAndSetUDEF(bool full) {
    if (isLoadingStorePlusData_ || !STORE_PLUS.hasCheck()) return false;
    if (!isCached(cachedFiles::storePlusList())) return STORE_PLUS.conclude(false);

    if (full || !STORE_PLUS.picturesComplete()) {
        const KORVO_Plus_Store_Config catalogue = readCatalogue(cachedPath(cachedFiles::storePlusList()));
        if (!STORE_PLUS.conclude(hasApps(catalogue) && areAllCached(downloads::rowPictures(catalogue)))) return false;
    }
    // Missing detail pictures start a worker but do not change the result, which speaks for the
    // rows alone. While such a worker runs this check is false too, and
    // loadStorePlusDetailImagesAsync then returns at its own flag test.
    if (!checkStorePlusDetailImagesAndSetUDEF(full)) loadStorePlusDetailImagesAsync();
    return true;
}

bool KORVO_AdvManager::checkStorePlusDetailImagesAndSetUDEF(bool full) {
    if (isLoadingStorePlusDetailData_ || !STORE_PLUS.hasCheck() || !isCached(cachedFiles::storePlusList()))
        return false;
    if (!full && STORE_PLUS_DETAIL.picturesComplete()) return true;

    const KORVO_Plus_Store_Config catalogue = readCatalogue(cachedPath(cachedFiles::storePlusList()));
    const bool complete = hasApps(catalogue) && areAllCached(downloads::detailPictures(catalogue));
    // Written only on a change. conclude is not used here, so a missing detail picture does not
    // count against the catalogue's own record.
    if (complete != STORE_PLUS_DETAIL.picturesComplete()) STORE_PLUS_DETAIL.setPicturesComplete(complete);
    return complete;
}

void KORVO_AdvManager::loadAdvImagesAsync() {
    std::vector<downloads::Picture> pictures;
    // Copied on the main thread, so the worker never touches listAdv_, which may be rebuilt
    // meanwhile.
    for (const KORVO_Adv& ad : listAdv_) pictures.push_back({ad.getLinkImage(), ad.getFileName()});
    startFlaggedWorker(isLoadingAdvData_, [pictures] { downloads::fetch(pictures); });
}

void KORVO_AdvManager::loadBannerImageAsync() {
    if (!currentBanner_) return;
    const downloads::Picture picture{currentBanner_->getLinkImageForWindow(), currentBanner_->getFileName()};
    startWorker([picture] { downloads::fetch({picture}); });
}

void KORVO_AdvManager::loadStoreImagesAsync() {
    // Lowered first, so the next check looks at the files and does not trust a result from the
    // previous list.
    STORE.setPicturesComplete(false);
    storeFilename_ = cachedPath(cachedFiles::storeList());
    startFlaggedWorker(isLoadingStoreData_, [path = storeFilename_] { downloads::fetchStorePictures(path); });
}

void KORVO_AdvManager::loadStorePlusImagesAsync() {
    STORE_PLUS.setPicturesComplete(false);
    storePlusFilename_ = cachedPath(cachedFiles::storePlusList());
    startFlaggedWorker(isLoadingStorePlusData_, [path = storePlusFilename_] {
        // The catalogue is parsed on the worker, and unlike fetchStorePictures this skips pictures
        // that are already there.
        downloads::fetchMissing(downloads::rowPictures(readCatalogue(path)));
    });
}

/// Any page may ask for this, so unlike the workers that follow an answer it has to look at the connection itself.
void KORVO_AdvManager::loadStorePlusDetailImagesAsync() {
    // Both early returns come before the remembered result is cleared, so it is dropped only when
    // a worker is about to start.
    if (!store().getBool("PELLWICK_PLUS_DETAIL_STORE_ENABLED") || isLoadingStorePlusDetailData_) return;
    if (!KORVO_Network::sharedInstance()->checkConnection()) return;
    STORE_PLUS_DETAIL.setPicturesComplete(false);
    storePlusFilename_ = cachedPath(cachedFiles::storePlusList());
    startFlaggedWorker(isLoadingStorePlusDetailData_, [path = storePlusFilename_] {
        downloads::fetchMissing(downloads::detailPictures(readCatalogue(path)));
    });
}

void KORVO_AdvManager::loadOnlineLocalizedAsync() {
    // The spreadsheet has the same name on the server as in the cache.
    const std::string address = buildSettings().contentServer + "localizedstring/" + cachedFiles::SPREADSHEET;
    startWorker([address] { downloads::fetchSpreadsheet(address); });
}
