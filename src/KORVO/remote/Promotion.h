#pragma once

#include <string>

/// What a house ad and a promo banner have in common: an app of the maker's, and where to get it.
class Promotion {
public:
    int getIdObj() const { return idObj_; }
    void setIdObj(int id) { idObj_ = id; }
    /// The package name of the app.
    const std::string& getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }
    /// The picture's name in the writable directory; empty when it cannot have one.
    const std::string& getFileName() const { return fileName_; }
    void setFileName(const std::string& fileName) { fileName_ = fileName; }
    const std::string& getLinkAndroid() const { return linkAndroid_; }
    void setLinkAndroid(const std::string& link) { linkAndroid_ = link; }
    const std::string& getLinkIos() const { return linkIos_; }
    void setLinkIos(const std::string& link) { linkIos_ = link; }
    const std::string& getLinkAmazon() const { return linkAmazon_; }
    void setLinkAmazon(const std::string& link) { linkAmazon_ = link; }

    bool hasAndroidLink() const { return !linkAndroid_.empty() && linkAndroid_ != ABSENT; }

protected:
    Promotion(int id, const char* name, const char* linkAndroid, const char* linkIos, const char* linkAmazon)
        : idObj_(id),
          name_(orAbsent(name)),
          linkAndroid_(orAbsent(linkAndroid)),
          linkIos_(orAbsent(linkIos)),
          linkAmazon_(orAbsent(linkAmazon)) {}

    static const char* orAbsent(const char* text) { return text ? text : ABSENT; }

private:
    /// How the server, too, writes a value that it does not have.
    static constexpr char ABSENT[] = "null";

    int idObj_;
    std::string name_;
    std::string fileName_;
    std::string linkAndroid_;
    std::string linkIos_;
    std::string linkAmazon_;
};
