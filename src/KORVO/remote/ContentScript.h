#pragma once

#include <functional>
#include <string>

namespace engine {
struct HttpResponse;
}
namespace Json {
class Value;
}
namespace pugi {
class xml_document;
}

/// One script of the content server: how it is asked, and the first steps with its answer.
struct ContentScript {
    /// What a request tells the server besides the language and the platform.
    enum class Form { Plain, WithAppId, WithAppIdAndInstall };

    const char* name;
    Form form;
    const char* tag;
    /// Where its failures are reported to have happened.
    const char* reportedAs;

    void send(std::function<void(const engine::HttpResponse*)> onAnswer) const;

    /// A successful answer that carries the tag of another script.
    bool isForeign(const engine::HttpResponse* response) const;

    /// These report a failed or unreadable answer as an "Error" event, and return false.
    bool read(const engine::HttpResponse* response, pugi::xml_document& document) const;
    bool read(const engine::HttpResponse* response, Json::Value& document) const;

    /// Parses `text`, and reports a failure as having happened at `where`.
    static bool parseXml(const std::string& text, pugi::xml_document& document, const std::string& where);

    /// As the server compares versions, with two digits a part: "1.2" is 10200.
    static int versionNumber(const std::string& version);

private:
    bool arrived(const engine::HttpResponse* response) const;
};
