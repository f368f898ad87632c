/*
 * Sends web requests through libcurl, one at a time for each server and side by side for different
 * ones. `send` queues a request, and the front of each queue is the one under way: a worker thread
 * runs `fetch`, then hands the answer to the main thread, where `finishFirst` starts the next and
 * calls back. The queues have no lock, so `send` belongs on the main thread too. `fetch` itself
 * blocks its caller and leaves the queues alone.
 */
#include "engine/platform/Http.h"

#include <curl/curl.h>

#include <cctype>
#include <memory>
#include <new>

#include "engine/core/MainThread.h"
#include "engine/platform/LateLibrary.h"
#include "engine/platform/Workers.h"

namespace engine {

namespace {

/// The transfer library and all that it brings would add a sixth to the time before the first picture, so it is
/// loaded with the first request, on that request's thread, and kept apart from the libraries of the window.
struct Transfers {
    // `decltype` takes only the types from curl's header, so the program itself needs no link to
    // the library; the addresses are looked up by name below.
    decltype(&curl_global_init) globalInit;
    decltype(&curl_easy_init) init;
    decltype(&curl_easy_cleanup) cleanup;
    decltype(&curl_easy_setopt) setopt;
    decltype(&curl_easy_perform) perform;
    decltype(&curl_easy_getinfo) getinfo;
    decltype(&curl_easy_strerror) strerror;
    decltype(&curl_slist_append) append;
    decltype(&curl_slist_free_all) freeAll;
};

/// Null when the library cannot be loaded.
const Transfers* transfers() {
    const auto find = [](LateLibrary& library, Transfers& transfers) {
        library.find(transfers.globalInit, "curl_global_init");
        library.find(transfers.init, "curl_easy_init");
        library.find(transfers.cleanup, "curl_easy_cleanup");
        library.find(transfers.setopt, "curl_easy_setopt");
        library.find(transfers.perform, "curl_easy_perform");
        library.find(transfers.getinfo, "curl_easy_getinfo");
        library.find(transfers.strerror, "curl_easy_strerror");
        library.find(transfers.append, "curl_slist_append");
        library.find(transfers.freeAll, "curl_slist_free_all");
    };
    const auto start = [](const Transfers& transfers) { return transfers.globalInit(CURL_GLOBAL_ALL) == CURLE_OK; };
    return lateCalls<Transfers>("libcurl.so.4", "http", find, start);
}

using Handle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using HeaderList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

struct Receiver {
    HttpResponse response;
    size_t maxBytes;
};

/// Taking fewer bytes than were offered stops the transfer.
size_t receive(char* bytes, size_t, size_t count, void* context) {
    auto& [response, maxBytes] = *static_cast<Receiver*>(context);
    // An answer of exactly `maxBytes` passes: with a limit of 10 and 8 held, 2 more fit and 3 stop
    // the transfer.
    if (response.body.size() + count > maxBytes) {
        response.error = "The answer is too long";
        return 0;
    }
    // An exception must not travel through the library's C code, so it becomes a flag and a
    // refusal here.
    try {
        response.body.append(bytes, count);
    } catch (const std::bad_alloc&) {
        response.outOfMemory = true;
        return 0;
    }
    return count;
}

int abortWhenQuitting(void*, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // Anything but zero makes the library give the transfer up.
    return workersAreStopping();
}

HeaderList headerList(const Transfers& library, const std::vector<std::string>& headers) {
    curl_slist* list = nullptr;
    for (const std::string& header : headers) list = library.append(list, header.c_str());
    return {list, library.freeAll};
}

void setCommonOptions(const Transfers& library, CURL* curl) {
    library.setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    library.setopt(curl, CURLOPT_DEFAULT_PROTOCOL, "none");  // or an address without a scheme is guessed at
    library.setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    library.setopt(curl, CURLOPT_USERAGENT, "libcurl-agent/1.0");
    // Keeps the library from using signals for its time limits, which would disturb a program with
    // several threads.
    library.setopt(curl, CURLOPT_NOSIGNAL, 1L);
    library.setopt(curl, CURLOPT_QUICK_EXIT, 1L);  // or giving up waits for a name look-up that hangs
    // The progress function is called only while this is off, and quitting is noticed through it.
    library.setopt(curl, CURLOPT_NOPROGRESS, 0L);
    library.setopt(curl, CURLOPT_XFERINFOFUNCTION, abortWhenQuitting);
    library.setopt(curl, CURLOPT_WRITEFUNCTION, receive);
}

void setMethodAndBody(const Transfers& library, CURL* curl, const HttpRequest& request) {
    if (request.method == HttpMethod::Get) return;
    // The body option below makes any request a POST; this changes only the word that is sent.
    if (request.method == HttpMethod::Put) library.setopt(curl, CURLOPT_CUSTOMREQUEST, "PUT");
    // The library keeps the pointer and makes no copy, so `request` must outlive the transfer.
    library.setopt(curl, CURLOPT_POSTFIELDS, request.body.c_str());
}

HttpResponse perform(const Transfers& library, CURL* curl, const HttpRequest& request) {
    Receiver receiver{{}, request.maxAnswerBytes};
    library.setopt(curl, CURLOPT_WRITEDATA, &receiver);
    const CURLcode result = library.perform(curl);

    // Taken over after a failure as well, for the error text or the memory flag that `receive` may
    // have left.
    HttpResponse response = std::move(receiver.response);
    response.tag = request.tag;
    // An answer such as 404 is a success here: only its status tells it apart.
    if (result == CURLE_OK) {
        long status = 0;
        library.getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
    } else {
        // Part of an answer is never handed on. A reason given by `receive` is kept, as the
        // library would only report a failed write.
        response.body = {};
        if (response.error.empty()) response.error = library.strerror(result);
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

void HttpClient::send(HttpRequest request, Callback callback) {
    const std::string server = serverOf(request.url);
    auto& queue = queues_[server];
    queue.push_back({std::move(request), std::move(callback)});
    // With more than one in the queue a request is already under way, and `finishFirst` gets to
    // this one in its turn.
    if (queue.size() == 1) startFirst(server);
}

HttpResponse HttpClient::fetch(const HttpRequest& request, std::chrono::milliseconds timeLimit) const {
    const Transfers* library = transfers();
    if (!library) return {.tag = request.tag, .error = "The transfer library cannot be loaded"};
    // Declared before the handle and so destroyed after it, because the handle refers to the list
    // until its cleanup.
    const HeaderList headers = headerList(*library, request.headers);
    const Handle handle(library->init(), library->cleanup);
    CURL* curl = handle.get();
    if (!curl) return {.tag = request.tag, .error = "The transfer library cannot start a transfer"};
    setCommonOptions(*library, curl);
    setMethodAndBody(*library, curl, request);
    library->setopt(curl, CURLOPT_URL, request.url.c_str());
    library->setopt(curl, CURLOPT_HTTPHEADER, headers.get());
    library->setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeLimit.count()));
    if (isLoopback(request.url)) library->setopt(curl, CURLOPT_PROXY, "");
    if (!trustedCertificates_.empty()) library->setopt(curl, CURLOPT_CAINFO, trustedCertificates_.c_str());
    return perform(*library, curl, request);
}

/// The callback stays in the queue, because what it holds may only be touched on the main thread.
void HttpClient::startFirst(const std::string& server) {
    // The request and the time limit are copied before the worker starts, so it never reads a
    // queue that the main thread may be changing.
    startWorker([this, server, request = queues_[server].front().request, timeLimit = timeLimit_] {
        HttpResponse response = fetch(request, timeLimit);
        if (workersAreStopping()) return;
        runOnMainThread([this, server, response = std::move(response)] { finishFirst(server, response); });
    });
}

void HttpClient::finishFirst(const std::string& server, const HttpResponse& response) {
    auto& queue = queues_[server];
    // Taken out before the pop destroys its entry. The callback runs last, when the queues are in
    // order again, because it may itself call `send`, even for the same server.
    const Callback callback = std::move(queue.front().callback);
    queue.pop_front();
    if (queue.empty()) {
        // `queue` refers to nothing from here on. The next `send` to this server makes a new queue
        // and starts at once.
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
    // Unsigned, since a negative value would be out of range for `isalnum` and for the digits'
    // index.
    for (const unsigned char byte : value) {
        if (byte < 128 && (std::isalnum(byte) || KEPT.find(byte) != KEPT.npos)) {
            encoded += byte;
        } else {
            // A space is 32, so 32 / 16 and 32 % 16 give "%20"; a letter of two UTF-8 bytes
            // becomes two such groups.
            encoded += {'%', DIGITS[byte / 16], DIGITS[byte % 16]};
        }
    }
    return encoded;
}

std::string formBody(const std::vector<std::pair<std::string, std::string>>& fields) {
    std::string body;
    // Only values are encoded, names go in as they are: a = "1 2" and an empty b give
    // "a=1%202&b=".
    for (const auto& [name, value] : fields) body += (body.empty() ? "" : "&") + name + "=" + percentEncode(value);
    return body;
}

}  // namespace engine
