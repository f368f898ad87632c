#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/Selector.h"

namespace engine {
class HttpClient;
struct HttpResponse;
}  // namespace engine

/// The door to the host app, for everything that only the operating system or its services can do. This class holds
/// the defaults of a game without a host, which is always offline. No operation reports an error.
///
/// Main thread only, but for `trackEvent` and the file checks.
class KORVO_Bridge : public engine::Ref {
public:
    /// Names by friend id.
    using Friends = std::map<std::string, std::string>;

    /// A `KORVO_BridgeANDROID` when the Java VM is running at the first call.
    static KORVO_Bridge* sharedBridge();
    /// For a platform, or a test, that brings its own bridge. Call it before any worker runs. Null has the next call
    /// make the usual one, as the first call does.
    static void setSharedBridge(engine::RefPtr<KORVO_Bridge> bridge);

    /// Whether a host app is there to take links and store pages: without one they lead nowhere.
    virtual bool hasHost() const { return false; }
    virtual void openURL(const std::string& /*url*/) {}
    virtual void openStore(const std::string& appId) { openURL(appId); }
    virtual bool isAppInstalled(const std::string& /*appId*/) { return false; }
    /// True when the host's review prompt was asked for; the popup countdowns have then been restarted.
    virtual bool requestReview() { return false; }
    virtual void openReviewsPage() {}
    virtual void openFacebookUrlScheme(const std::string& /*appLink*/, const std::string& webLink) { openURL(webLink); }

    virtual int getVideoPlayerPlaybackStatus() { return -1; }
    virtual void playVideo() {}

    virtual int loginWithFacebook() { return -1; }
    virtual void logoutFromFacebook() {}
    virtual bool isValidFacebookSession() { return false; }
    bool getStatusFacebookUnlock() const;
    Friends* getFacebookFriends() const { return facebookFriends_.get(); }
    void setFacebookFriends(std::unique_ptr<Friends> friends);

    /// 0 is offline.
    virtual int getConnectionStatus() { return 0; }
    virtual std::string getCountry() { return ""; }
    /// The API level.
    virtual int getAndroidVersion() { return -1; }
    virtual std::string getAppVersion() { return "1.0"; }
    virtual std::string getBundleIdentifier();

    /// Whether that file of the writable directory can be read.
    bool existFile(const std::string& name) const;
    /// Whether that download is there as it was written; one that is not is removed.
    bool existCacheFile(const std::string& name) const;
    /// Whether that packaged file holds anything.
    bool existBundleFile(const std::string& name) const;

    virtual void trackScreen(const std::string& /*name*/) {}
    virtual void trackEvent(const std::string& /*category*/, const std::string& /*action*/,
                            const std::string& /*label*/, int /*value*/) {}
    void trackError(const std::string& where, const std::string& detail) { trackEvent("Error", where, detail, 0); }
    /// Reports how many of the maker's other apps are installed, when a week has passed since the last time.
    void trackInstalledApps();
    virtual void setFirebaseAutoTracking(bool /*enabled*/) {}

    /// Starts the analytics services that the switches ask for; called after every remote configuration.
    void initTracking();
    void onAmplitudeUserIdSet(engine::HttpClient* client, const engine::HttpResponse* response);
    virtual void initTrackingAmplitude() {}
    virtual void initTrackingFirebase() {}
    virtual void requestAttributionData() {}
    virtual void sendPendingAttributionData() {}
    virtual void sendSKANEvent(int /*value*/) {}

    virtual std::string getAppGroupPref(const std::string& /*key*/, const std::string& /*defaultValue*/) { return ""; }
    virtual void setAppGroupPref(const std::string& /*key*/, const std::string& /*value*/) {}

    /// Each takes a target and a member function, or any callable; nothing, or null, clears it.
    void setSelectorVideoInterrupted(auto... callback) { videoInterrupted_ = engine::Selector(callback...); }
    void setSelectorVideoTouched(auto... callback) { videoTouched_ = engine::Selector(callback...); }
    void setSelectorImageOnMainViewClicked(auto... callback) { imageClicked_ = engine::Selector(callback...); }
    void setSelectorOnOrientationChanged(auto... callback) { orientationChanged_ = engine::Selector(callback...); }

    /// Despite its name, it posts at once, on the calling thread.
    void postNotificationDispatchAsync(const std::string& name, Ref* object);

protected:
    engine::Selector videoInterrupted_;
    engine::Selector videoTouched_;
    engine::Selector imageClicked_;
    engine::Selector orientationChanged_;

private:
    void requestAmplitudeUserId();

    bool amplitudeIdRequestPending_ = false;
    std::unique_ptr<Friends> facebookFriends_ = std::make_unique<Friends>();
};
