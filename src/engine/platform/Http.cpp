#include "engine/platform/Http.h"

#include <curl/curl.h>

#include <cctype>
#include <memory>
#include <new>

#include "engine/core/MainThread.h"
#include "engine/platform/Workers.h"

namespace engine {

namespace {

using Handle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using HeaderList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

struct Receiver {
    HttpResponse response;
    size_t maxBytes;
};

/// Taking fewer bytes than were offered stops the transfer.
size_t receive(char* bytes, size_t, size_t count, void* context) {
    auto& [response, maxBytes] = *static_cast<Receiver*>(context);
    if (response.body.size() + count > maxBytes) {
        response.error = "The answer is too long";
        return 0;
    }
    try {
        response.body.append(bytes, count);
    } catch (const std::bad_alloc&) {
        response.outOfMemory = true;
        return 0;
    }
    return count;
}

int abortWhenQuitting(void*, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return workersAreStopping();
}

HeaderList headerList(const std::vector<std::string>& headers) {
    curl_slist* list = nullptr;
    for (const std::string& header : headers) list = curl_slist_append(list, header.c_str());
    return {list, curl_slist_free_all};
}

void setCommonOptions(CURL* curl) {
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_DEFAULT_PROTOCOL, "none");  // or an address without a scheme is guessed at
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "libcurl-agent/1.0");
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);  // or giving up waits for a name look-up that hangs
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, abortWhenQuitting);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, receive);
}

void setMethodAndBody(CURL* curl, const HttpRequest& request) {
    if (request.method == HttpMethod::Get) return;
    if (request.method == HttpMethod::Put) curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "PUT");
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.c_str());
}

HttpResponse perform(CURL* curl, const HttpRequest& request) {
    Receiver receiver{{}, request.maxAnswerBytes};
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &receiver);
    const CURLcode result = curl_easy_perform(curl);

    HttpResponse response = std::move(receiver.response);
    response.tag = request.tag;
    if (result == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
    } else {
        response.body = {};
        if (response.error.empty()) response.error = curl_easy_strerror(result);
    }
    return response;
}

/// "https://host:port" of an address.
std::string serverOf(const std::string& url) {
    return url.substr(0, url.find('/', std::string_view("https://").size()));
}

/// A proxy named in the environment could not reach a server on this machine.
bool isLoopback(const std::string& url) {
    const std::string server = serverOf(url);
    const std::string host = server.substr(0, server.find(':', std::string_view("https:").size()));
    return host.ends_with("//127.0.0.1") || host.ends_with("//localhost") || host.ends_with(".localhost");
}

}  // namespace

HttpClient::HttpClient() {
    curl_global_init(CURL_GLOBAL_ALL);
}

void HttpClient::send(HttpRequest request, Callback callback) {
    const std::string server = serverOf(request.url);
    auto& queue = queues_[server];
    queue.push_back({std::move(request), std::move(callback)});
    if (queue.size() == 1) startFirst(server);
}

HttpResponse HttpClient::fetch(const HttpRequest& request, std::chrono::milliseconds timeLimit) const {
    const HeaderList headers = headerList(request.headers);
    const Handle handle(curl_easy_init(), curl_easy_cleanup);
    CURL* curl = handle.get();
    setCommonOptions(curl);
    setMethodAndBody(curl, request);
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeLimit.count()));
    if (isLoopback(request.url)) curl_easy_setopt(curl, CURLOPT_PROXY, "");
    if (!trustedCertificates_.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, trustedCertificates_.c_str());
    return perform(curl, request);
}

/// The callback stays in the queue, because what it holds may only be touched on the main thread.
void HttpClient::startFirst(const std::string& server) {
    startWorker([this, server, request = queues_[server].front().request, timeLimit = timeLimit_] {
        HttpResponse response = fetch(request, timeLimit);
        if (workersAreStopping()) return;
        runOnMainThread([this, server, response = std::move(response)] { finishFirst(server, response); });
    });
}

void HttpClient::finishFirst(const std::string& server, const HttpResponse& response) {
    auto& queue = queues_[server];
    const Callback callback = std::move(queue.front().callback);
    queue.pop_front();
    if (queue.empty()) {
        queues_.erase(server);
    } else {
        startFirst(server);
    }
    callback(response);
}

HttpClient& http() {
    static HttpClient* const client = new HttpClient;
    return *client;
}

std::string percentEncode(std::string_view value) {
    constexpr std::string_view KEPT = "-._~@";
    constexpr std::string_view DIGITS = "0123456789ABCDEF";
    std::string encoded;
    for (const unsigned char byte : value) {
        if (byte < 128 && (std::isalnum(byte) || KEPT.find(byte) != KEPT.npos)) {
            encoded += byte;
        } else {
            encoded += {'%', DIGITS[byte / 16], DIGITS[byte % 16]};
        }
    }
    return encoded;
}

std::string formBody(const std::vector<std::pair<std::string, std::string>>& fields) {
    std::string body;
    for (const auto& [name, value] : fields) body += (body.empty() ? "" : "&") + name + "=" + percentEncode(value);
    return body;
}

}  // namespace engine
