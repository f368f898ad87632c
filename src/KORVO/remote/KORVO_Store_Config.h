#pragma once

#include <string>
#include <vector>

/// An entry of the older store: a picture that leads to an app or to a web page.
class StoreItem {
public:
    int getDataId() const { return id_; }
    void setDataId(int id) { id_ = id; }
    /// The package id of the app.
    const std::string& getDataName() const { return name_; }
    void setDataName(const std::string& name) { name_ = name; }
    /// An address in a downloaded list, a packaged picture's name in the packaged one.
    const std::string& getDataImageUrl() const { return imageUrl_; }
    void setDataImageUrl(const std::string& url) { imageUrl_ = url; }
    const std::string& getDataUrl() const { return url_; }
    void setDataUrl(const std::string& url) { url_ = url; }
    /// True when the URL is a web address rather than a store link.
    bool getDataIsLink() const { return isLink_; }
    void setDataIsLink(bool isLink) { isLink_ = isLink; }
    const std::string& getDataTitle() const { return title_; }
    void setDataTitle(const std::string& title) { title_ = title; }

private:
    int id_ = -1;
    std::string name_;
    std::string imageUrl_;
    std::string url_;
    bool isLink_ = false;
    std::string title_;
};

/// In the store's carousel; not to be confused with the promo banner, `KORVO_Banner`.
class Banner : public StoreItem {};

/// In the store's grid.
class Icon : public StoreItem {};

class Section {
public:
    int getDataId() const { return id_; }
    void setDataId(int id) { id_ = id; }
    const std::string& getDataTitle() const { return title_; }
    void setDataTitle(const std::string& title) { title_ = title; }

    /// Never empty in a list that was read.
    std::vector<Icon> icons;

private:
    int id_ = -1;
    std::string title_;
};

/// The older store's XML list. This app itself is left out, and so is an entry without a picture or a link.
class KORVO_Store_Config {
public:
    static constexpr char PACKAGED_FILE[] = "list_store_default.xml";

    /// Reads a full path or a packaged file; false when that is missing or is not XML. Safe from a worker.
    bool deserialize(const std::string& fileName);

    const std::string& getDataCheck() const { return check_; }
    void setDataCheck(const std::string& check) { check_ = check; }

    /// Of the banners, and then of the icons.
    std::vector<std::string> pictureAddresses() const;

    /// Pointers into these stay valid for as long as the list lives.
    std::vector<Banner> banners;
    std::vector<Section> sections;

private:
    std::string check_;
};
