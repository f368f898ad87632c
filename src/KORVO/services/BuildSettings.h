#pragma once

#include <string>

/// The values that cmake/BuildSettings.cmake gives this build, where each is explained.
struct BuildSettings {
    std::string packageId;
    std::string basePackageId;

    std::string contentServer;
    std::string scriptServer;
    int bannerCode;
    int simpleGateCode;

    std::string analyticsKey;
    /// Read it through `KORVO_Crypto::encryptDecrypt`.
    std::string scrambledNewsletterKey;
    std::string newsletterListId;
    std::string newsletterHost;
    /// Only the stand-in server, on this machine and with a made-up key, is spoken to without TLS.
    std::string newsletterScheme = "https";

    std::string webSite;
    std::string webSiteLabel;
    std::string supportEmail;
    std::string instagramPage;
    std::string facebookPage;
    std::string facebookPageId;
};

/// Workers read these without a lock, so change them only before the game launches.
BuildSettings& buildSettings();
