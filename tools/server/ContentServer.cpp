/*
 * Runs an HTTP or HTTPS server on loopback that answers from orders, a small member list and
 * sample files. One handler serves GET, POST and PUT: it logs the request and picks an answer
 * under the mutex, then sends it after the lock is released, so a stalled or endless answer blocks
 * neither other requests nor the owner's calls. Orders win over the built-in answers, and samples
 * are the last resort.
 */
#include "server/ContentServer.h"

#include <fnmatch.h>
#include <httplib.h>

#include <utility>

#include "KORVO/services/BuildSettings.h"
#include "engine/core/Text.h"
#include "engine/platform/Files.h"
#include "engine/platform/Json.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

constexpr char LOOPBACK[] = "127.0.0.1";
constexpr char ANY_TYPE[] = "application/octet-stream";
const ContentServer::Answer NOT_FOUND{"", 404};

// Goes on after the inserted value, so a value that contains the mark is not replaced again. The
// mark must not be empty, or the search would never end.
std::string replaceAll(std::string text, const std::string& mark, const std::string& value) {
    for (size_t at = 0; (at = text.find(mark, at)) != text.npos; at += value.size())
        text.replace(at, mark.size(), value);
    return text;
}

/// Only the last component of the path counts, so no request reaches beyond the samples.
ContentServer::Answer sample(const std::string& path) {
    // "/a/logo.png" becomes "sample_logo.png", and a name that has the prefix already keeps it.
    // Without a slash, npos + 1 wraps to 0 and the whole path is the name.
    const std::string name = path.substr(path.rfind('/') + 1);
    const std::optional<std::string> content = files::read(name.starts_with("sample_") ? name : "sample_" + name);
    return content ? ContentServer::Answer{*content} : NOT_FOUND;
}

std::string describe(const ContentServer::Member& member) {
    Json::Value description;
    description["status"] = member.status;
    description["tags"] = Json::arrayValue;
    for (const std::string& tag : member.tags) description["tags"].append(Json::objectValue)["name"] = tag;
    return json::write(description);
}

// Erasing before adding keeps a name from appearing twice and also carries out "inactive". With
// the tags a and b, an active a gives b, a; an inactive a leaves b. Tags that the body doesn't
// mention stay.
void applyTags(const Json::Value& body, std::vector<std::string>& tags) {
    for (const Json::Value& tag : json::array(body, "tags")) {
        const std::string name = tag.isString() ? tag.asString() : json::text(tag, "name");
        std::erase(tags, name);
        if (json::text(tag, "status") != "inactive") tags.push_back(name);
    }
}

httplib::Server* newServer(const std::string& pem) {
    return pem.empty() ? new httplib::Server : new httplib::SSLServer(pem.c_str(), pem.c_str());
}

int bindToLoopback(httplib::Server& server, int preferredPort) {
    // The library's own options would let two servers share a port.
    server.set_socket_options([](int socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    // A preferred port that is 0 or can't be bound falls through to any free one.
    return preferredPort != 0 && server.bind_to_port(LOOPBACK, preferredPort) ? preferredPort
                                                                              : server.bind_to_any_port(LOOPBACK);
}

}  // namespace

// The initializers rely on the order of the members: the port needs the server, and the address
// needs the port.
ContentServer::ContentServer(const Settings& settings)
    : server_(newServer(settings.certificateFile)),
      port_(bindToLoopback(*server_, settings.preferredPort)),
      url_(format("%s://%s:%d/", settings.certificateFile.empty() ? "http" : "https", LOOPBACK, port_)) {
    if (port_ <= 0) throw std::runtime_error("the content server cannot listen on loopback");
    const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
        send(choose(request), response);
    };
    server_->Get(".*", handle).Post(".*", handle).Put(".*", handle).set_tcp_nodelay(true);
    // The port is bound before this thread starts. The wait below lets callers connect at once and
    // keeps the destructor from stopping a server that isn't running yet.
    listener_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::sleep_for(1ms);
}

ContentServer::~ContentServer() {
    // Set first, because stalled and endless answers run until they see it and could otherwise
    // keep join() waiting.
    stopping_ = true;
    server_->stop();
    listener_.join();
}

void ContentServer::answer(const std::string& pathPattern, Answer answer) {
    const std::lock_guard lock(mutex_);
    // Goes to the front, since the first match wins in choose().
    orders_.emplace(orders_.begin(), pathPattern, std::move(answer));
}

void ContentServer::behave() {
    const std::lock_guard lock(mutex_);
    orders_.clear();
}

void ContentServer::setMember(const std::string& email, Member member) {
    const std::lock_guard lock(mutex_);
    members_[email] = std::move(member);
}

std::vector<ContentServer::Request> ContentServer::takeRequests() {
    const std::lock_guard lock(mutex_);
    return std::exchange(requests_, {});
}

ContentServer::Answer ContentServer::choose(const httplib::Request& request) {
    const std::lock_guard lock(mutex_);
    // Logged before any answer is chosen, so refused requests count too. The map keeps one value
    // of a header repeated in the same spelling.
    requests_.push_back(
        {request.method, request.target, request.body, {request.headers.begin(), request.headers.end()}});
    for (const auto& [pattern, answer] : orders_) {
        // Without flags, `*` matches slashes too. The path has no query, unlike the logged target.
        if (fnmatch(pattern.c_str(), request.path.c_str(), 0) == 0) return answer;
    }

    // "/3.0/lists/L/members/X/tags" gives X and a matched second group; the lazy first group
    // leaves "/tags" to it. A path that ends in "members" gives an empty address.
    static const std::regex MEMBERS("/3\\.0/lists/[^/]+/members(?:/(.+?)(/tags)?)?");
    if (std::smatch parts; std::regex_match(request.path, parts, MEMBERS)) {
        return answerAsNewsletter(request, parts[1], parts[2].matched);
    }
    if (request.path == "/get_amplitude_id.php") {
        return {format("<subscription><error>0</error><user_id>player-%d</user_id></subscription>", ++userIdsIssued_)};
    }
    return sample(request.path);
}

// Runs with the mutex already held by choose(), and must not lock it again. Unknown addresses are
// turned away before members_[email] could create them.
ContentServer::Answer ContentServer::answerAsNewsletter(const httplib::Request& request, const std::string& email,
                                                        bool isAboutTags) {
    if (!request.get_header_value("Authorization").starts_with("apikey ")) return {"", 401};
    if (!email.empty() && !members_.contains(email)) return NOT_FOUND;
    if (request.method == "GET") return email.empty() ? NOT_FOUND : Answer{describe(members_[email])};

    std::string errors;
    const std::optional<Json::Value> body = json::parse(request.body, errors);
    if (!body) return {errors, 400};
    // Without an address in the path, the one in the body is used, and a new one creates a member
    // here.
    Member& member = members_[email.empty() ? json::text(*body, "email_address") : email];
    // The old status is the fallback, so a body with tags alone leaves it as it is.
    member.status = json::text(*body, "status", member.status);
    applyTags(*body, member.tags);
    return isAboutTags ? Answer{"", 204} : Answer{describe(member)};
}

void ContentServer::send(const Answer& answer, httplib::Response& response) const {
    using enum Answer::Manner;
    // Filled in for ordered answers as well as samples. The address ends in a slash, so
    // "{server}a.png" needs none of its own.
    const std::string body = replaceAll(replaceAll(answer.body, "{server}", url_), "{bannerCode}",
                                        std::to_string(buildSettings().bannerCode));
    response.status = answer.status;
    if (answer.manner == Whole) return response.set_content(body, ANY_TYPE);
    if (answer.manner == Unframed) {
        // Returning false closes the connection, which is the only end that such an answer has.
        return response.set_content_provider(ANY_TYPE, [body](size_t, httplib::DataSink& sink) {
            sink.write(body.data(), body.size());
            return false;
        });
    }

    // Returning false drops the connection without the last chunk.
    response.set_chunked_content_provider(ANY_TYPE,
                                          [this, body, manner = answer.manner](size_t, httplib::DataSink& sink) {
                                              // An empty body is not written, since a chunk of
                                              // length zero marks the end in chunked coding. A
                                              // failed write ends the answer.
                                              if (!body.empty() && !sink.write(body.data(), body.size())) return false;
                                              while (manner == Stalled && !stopping_) std::this_thread::sleep_for(10ms);
                                              // For `Endless`, true has the provider called again,
                                              // which sends the whole body once more. `CutOff`
                                              // gets here after one pass, `Stalled` only once the
                                              // server is stopping.
                                              return manner == Endless && !stopping_;
                                          });
}
