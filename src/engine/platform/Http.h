#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

enum class HttpMethod { Get, Post, Put };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    /// Whole lines, "Name:value". A POST without a content type goes out as a form.
    std::vector<std::string> headers;
    std::string body;
    /// Not sent: it lets the receiver of the answer tell its requests apart.
    std::string tag;
    /// A longer answer fails. The default is what the main thread can parse without holding up a frame.
    size_t maxAnswerBytes = 1 << 20;
};

struct HttpResponse {
    std::string tag;
    /// 0 when no whole answer arrived.
    int status = 0;
    std::string body;
    /// What went wrong with the transfer; empty when an answer arrived, whatever its status.
    std::string error;
    bool outOfMemory = false;

    bool succeeded() const { return status >= 200 && status < 300; }
};

/// Fetches http and https addresses, and no others. Certificates are verified and redirections are not followed.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    HttpClient() = default;

    /// Returns at once; `callback` runs on the main thread, unless the program quits first. Requests to one server go
    /// out one after the other, in the order given. Main thread only.
    void send(HttpRequest request, Callback callback);

    /// Blocks until the transfer ends or the workers are stopped; a `timeLimit` of zero is none. For worker threads.
    HttpResponse fetch(const HttpRequest& request, std::chrono::milliseconds timeLimit = {}) const;

    bool isIdle() const { return queues_.empty(); }

    /// How long a request given to `send` may take in all.
    void setTimeLimit(std::chrono::milliseconds limit) { timeLimit_ = limit; }
    /// Trusts the certificates of this PEM file in place of the system's. Set it before the first request.
    void setTrustedCertificates(std::string path) { trustedCertificates_ = std::move(path); }

private:
    struct Pending {
        HttpRequest request;
        Callback callback;
    };

    void startFirst(const std::string& server);
    void finishFirst(const std::string& server, const HttpResponse& response);

    std::map<std::string, std::deque<Pending>> queues_;
    std::chrono::milliseconds timeLimit_ = std::chrono::seconds(60);
    std::string trustedCertificates_;
};

HttpClient& http();

/// Escapes a value for a URL or a form: everything but letters, digits and "-._~@".
std::string percentEncode(std::string_view value);

/// "name=value&name=value", with the values escaped.
std::string formBody(const std::vector<std::pair<std::string, std::string>>& fields);

}  // namespace engine
