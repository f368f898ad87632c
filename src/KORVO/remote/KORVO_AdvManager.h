#pragma once

#include <optional>
#include <string>
#include <vector>

#include "KORVO/remote/KORVO_Adv.h"
#include "KORVO/remote/KORVO_Banner.h"
#include "KORVO/remote/RemoteConfig.h"
#include "engine/core/Ref.h"

namespace engine {
class Sprite;
struct HttpResponse;
}  // namespace engine

/// The door to the maker's content server: the remote configuration, house ads, promo banners and the two catalogues.
///
/// It keeps the last good copy of each list, and workers fetch their pictures. Nothing here waits for the network, and
/// offline nothing is sent. A list whose pictures turn out incomplete loses its check number, so that the server's next
/// answer counts as newer and starts its worker again. Main thread only.
class KORVO_AdvManager : public engine::Ref {
public:
    static KORVO_AdvManager* sharedInstance();
    /// The next `sharedInstance` is a new one, as the first is. For tests, which share one process.
    static void resetSharedInstance();

    /// Loads the cached online texts and asks for the configuration, which in turn asks for a catalogue and the
    /// banners.
    void loadKORVO_Config();
    /// Loads the cached house ads and asks for newer ones.
    void loadKORVO_Adv();
    void loadKORVO_Banner();
    void loadKORVO_Store();
    void loadKORVO_StorePlus();

    /// These rebuild a list from its cached file.
    void loadAdvList();
    void loadBannerList();

    /// A new sprite of the next house ad in turn, or of the placeholder.
    engine::Sprite* loadCurrentAdvImage();
    /// Fetches the current banner's picture when it is missing.
    void startUpdateBanner();

    /// Each is true when the downloaded list and all its pictures are there as they were downloaded and can be shown.
    /// A file that is not is removed, and the list loses its check number. `full` looks at the pictures even when they
    /// were complete before, as a panel does that is about to show them.
    bool checkAdvImagesAndSetUDEF();
    bool checkStoreImagesAndSetUDEF(bool full = false);
    /// Also has the detail pictures looked at, and fetched when any is missing.
    bool checkStorePlusImagesAndSetUDEF(bool full);
    bool checkStorePlusDetailImagesAndSetUDEF(bool full = false);

    /// Each starts a worker.
    void loadAdvImagesAsync();
    void loadBannerImageAsync();
    void loadStoreImagesAsync();
    void loadStorePlusImagesAsync();
    void loadStorePlusDetailImagesAsync();
    void loadOnlineLocalizedAsync();

    void onHttpRequestConfigCompleted(const engine::HttpResponse* response);
    void onHttpRequestAdvCompleted(const engine::HttpResponse* response);
    void onHttpRequestBannerCompleted(const engine::HttpResponse* response);
    void onHttpRequestStoreCompleted(const engine::HttpResponse* response);
    void onHttpRequestStorePlusCompleted(const engine::HttpResponse* response);

    std::vector<KORVO_Adv>& getListAdv() { return listAdv_; }
    void setListAdv(std::vector<KORVO_Adv> ads) { listAdv_ = std::move(ads); }
    std::vector<KORVO_Banner>& getListBanner() { return listBanner_; }
    void setListBanner(std::vector<KORVO_Banner> banners) { listBanner_ = std::move(banners); }
    /// The first banner of the last list that had any, or null. It is a copy, so it outlives that list.
    KORVO_Banner* getCurrentBanner() { return currentBanner_ ? &*currentBanner_ : nullptr; }
    void setCurrentBanner(const KORVO_Banner* banner) {
        currentBanner_ = banner ? std::optional(*banner) : std::nullopt;
    }

    /// Full paths, empty until a worker has been started on that list.
    const std::string& getStoreFilename() const { return storeFilename_; }
    const std::string& getStorePlusFilename() const { return storePlusFilename_; }
    /// Where the pictures are: the writable directory.
    const std::string& getCachePath() const;

    bool getIsLoadingAdvData() const { return isLoadingAdvData_; }
    void setIsLoadingAdvData(bool loading) { isLoadingAdvData_ = loading; }
    bool getIsLoadingStoreData() const { return isLoadingStoreData_; }
    void setIsLoadingStoreData(bool loading) { isLoadingStoreData_ = loading; }
    bool getIsLoadingStorePlusData() const { return isLoadingStorePlusData_; }
    void setIsLoadingStorePlusData(bool loading) { isLoadingStorePlusData_ = loading; }
    bool getIsLoadingStorePlusDetailData() const { return isLoadingStorePlusDetailData_; }
    void setIsLoadingStorePlusDetailData(bool loading) { isLoadingStorePlusDetailData_ = loading; }

    int getConfigCode() const { return config_.code; }
    int getConfigValue() const { return config_.value; }
    int getConfigSequenceCount() const { return config_.sequenceCount; }
    int getConfigTypeA() const { return config_.typeA; }
    int getConfigTypeB() const { return config_.typeB; }
    int getConfigEnableA() const { return config_.enableA; }
    int getConfigEnableB() const { return config_.enableB; }
    int getConfigTimeUnit() const { return config_.timeUnit; }
    int getConfigVersion() const { return config_.version; }
    int getConfigOffline() const { return config_.offline; }
    int getConfigDebugMode() const { return config_.debugMode; }

    /// The two analytics switches are their stored keys.
    bool getConfigTrackAmplitudeEnabled() const;
    void setConfigTrackAmplitudeEnabled(bool enabled);
    bool getConfigTrackFirebaseEnabled() const;

private:
    std::vector<KORVO_Adv> listAdv_;
    std::vector<KORVO_Banner> listBanner_;
    std::optional<KORVO_Banner> currentBanner_;
    std::string storeFilename_;
    std::string storePlusFilename_;
    // A loading flag covers a request and the worker that its answer starts.
    bool isLoadingAdvData_ = false;
    bool isLoadingStoreData_ = false;
    bool isLoadingStorePlusData_ = false;
    bool isLoadingStorePlusDetailData_ = false;
    RemoteConfig config_;
};
