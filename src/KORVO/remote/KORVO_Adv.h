#pragma once

#include <vector>

#include "KORVO/remote/Promotion.h"

namespace pugi {
class xml_document;
}

/// A house ad: the small picture of another of the maker's apps that the main page shows in its corner.
class KORVO_Adv : public Promotion {
public:
    KORVO_Adv(int id, const char* name, const char* linkImage, const char* linkAndroid, const char* linkIos,
              const char* linkAmazon, int displayTime);

    /// The ads of a list that can be shown in this app, in order.
    static std::vector<KORVO_Adv> readList(const pugi::xml_document& list);

    const std::string& getLinkImage() const { return linkImage_; }
    void setLinkImage(const std::string& address) { linkImage_ = address; }
    int getDisplayTime() const { return displayTime_; }
    void setDisplayTime(int time) { displayTime_ = time; }

private:
    std::string linkImage_;
    int displayTime_;
};
