#pragma once

#include <vector>

#include "KORVO/remote/Promotion.h"

namespace pugi {
class xml_document;
}

/// A promo banner: the large picture that the promotion popup shows now and then.
class KORVO_Banner : public Promotion {
public:
    KORVO_Banner(int id, const char* name, const char* linkImageLandscape, const char* linkImagePortrait,
                 const char* linkAndroid, const char* linkIos, const char* linkAmazon, int repeatTime, int exclusive,
                 int discount);

    /// The banners of a list that are meant for this app, the most important first.
    static std::vector<KORVO_Banner> readList(const pugi::xml_document& list);

    const std::string& getLinkImageLandscape() const { return linkImageLandscape_; }
    void setLinkImageLandscape(const std::string& address) { linkImageLandscape_ = address; }
    const std::string& getLinkImagePortrait() const { return linkImagePortrait_; }
    void setLinkImagePortrait(const std::string& address) { linkImagePortrait_ = address; }
    /// Whichever of the two suits the window.
    const std::string& getLinkImageForWindow() const;

    /// Hours until it may be shown again; 0 shows it only once. Limited, so that it still fits an int as a time in
    /// minutes.
    int getRepeatTime() const { return repeatTime_; }
    void setRepeatTime(int hours);
    /// Meant to be shown only in the app that it names.
    bool getExclusive() const { return exclusive_; }
    void setExclusive(bool exclusive) { exclusive_ = exclusive; }
    /// An offer about that app itself.
    bool getDiscount() const { return discount_; }
    void setDiscount(bool discount) { discount_ = discount; }

private:
    bool isMeantForThisApp() const;

    std::string linkImageLandscape_;
    std::string linkImagePortrait_;
    int repeatTime_ = 0;
    bool exclusive_;
    bool discount_;
};
