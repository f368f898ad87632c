#pragma once

#include <vector>

#include "KORVO/services/KORVO_Bridge.h"

struct JNIEnv_;

/// The bridge to a Java host. A call that cannot be made, or that throws, gives a fixed fallback.
class KORVO_BridgeANDROID : public KORVO_Bridge {
public:
    static JNIEnv_* getEnv();

    bool hasHost() const override { return true; }
    void openURL(const std::string& url) override;
    void openStore(const std::string& appId) override;
    bool isAppInstalled(const std::string& appId) override;
    bool requestReview() override;
    void openReviewsPage() override;
    void openFacebookUrlScheme(const std::string& appLink, const std::string& webLink) override;

    int loginWithFacebook() override;
    void logoutFromFacebook() override;
    bool isValidFacebookSession() override;

    int getConnectionStatus() override;
    std::string getCountry() override;
    int getAndroidVersion() override;
    std::string getAppVersion() override;
    std::string getBundleIdentifier() override;

    void trackScreen(const std::string& name) override;
    void trackEvent(const std::string& category, const std::string& action, const std::string& label,
                    int value) override;
    void setFirebaseAutoTracking(bool enabled) override;
    void initTrackingAmplitude() override;
    void initTrackingFirebase() override;
    bool getIsAmplitudeInitialized();
    void requestAttributionData() override;
    void sendPendingAttributionData() override;

    std::string getAppGroupPref(const std::string& key, const std::string& defaultValue) override;
    void setAppGroupPref(const std::string& key, const std::string& value) override;

    /// The host's answers. Types and kinds that the game does not know are ignored.
    void setResponse(int type, int kind);
    void setResponseDataOnDemand(int type, int kind, const std::string& text);
    /// `list` alternates ids and names.
    void setResponseRequestFbFriends(int type, int kind, const std::vector<std::string>& list);
};
