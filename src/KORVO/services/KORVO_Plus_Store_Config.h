#pragma once

#include <map>
#include <string>
#include <vector>

/// One of the maker's other apps, as one section of the catalogue shows it.
class StorePlusApp {
public:
    /// The package name.
    const std::string& getAppName() const { return appName_; }
    void setAppName(const std::string& name) { appName_ = name; }
    const std::string& getAppTitle() const { return appTitle_; }
    void setAppTitle(const std::string& title) { appTitle_ = title; }
    const std::string& getLink() const { return link_; }
    void setLink(const std::string& link) { link_ = link; }
    /// The address of the picture that has the section's type.
    const std::string& getAssetPath() const { return assetPath_; }
    void setAssetPath(const std::string& path) { assetPath_ = path; }
    bool getIsNewContent() const { return isNewContent_; }
    void setIsNewContent(bool isNew) { isNewContent_ = isNew; }
    bool getIsTop() const { return isTop_; }
    void setIsTop(bool isTop) { isTop_ = isTop; }

    /// Keys of short texts in the online string table.
    std::vector<std::string> tags;
    /// Picture addresses by type.
    std::map<std::string, std::string> assets;

private:
    std::string appName_;
    std::string appTitle_;
    std::string link_;
    std::string assetPath_;
    bool isNewContent_ = false;
    bool isTop_ = false;
};

/// One row of the catalogue.
class StorePlusSection {
public:
    /// A key of the online string table; empty for a row without a title.
    const std::string& getTitle() const { return title_; }
    void setTitle(const std::string& title) { title_ = title; }
    /// The type of picture shown: "roundIcon", "bannerLandscape" or "bannerPortrait".
    const std::string& getType() const { return type_; }
    void setType(const std::string& type) { type_ = type; }
    const std::string& getIcon() const { return icon_; }
    void setIcon(const std::string& icon) { icon_ = icon; }
    bool getIsRanking() const { return isRanking_; }
    void setIsRanking(bool isRanking) { isRanking_ = isRanking; }
    bool getEnableLoop() const { return enableLoop_; }
    void setEnableLoop(bool enable) { enableLoop_ = enable; }
    bool getEnableAutoMove() const { return enableAutoMove_; }
    void setEnableAutoMove(bool enable) { enableAutoMove_ = enable; }

    std::vector<StorePlusApp> apps;

private:
    std::string title_;
    std::string type_;
    std::string icon_;
    bool isRanking_ = false;
    bool enableLoop_ = false;
    bool enableAutoMove_ = false;
};

/// The JSON catalogue of the maker's other apps. This app itself is always left out.
class KORVO_Plus_Store_Config {
public:
    static constexpr char PACKAGED_FILE[] = "list_store_plus_default.json";

    /// Reads a full path or a packaged file. A failure is reported, and leaves the catalogue empty. Safe from a worker.
    bool deserialize(const std::string& path);

    /// From top to bottom. Pointers into it stay valid for as long as the catalogue lives.
    std::vector<StorePlusSection> sections;
};
