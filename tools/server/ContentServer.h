#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

/// Stands in for the maker's content server, its script server and the newsletter service. It listens on loopback only,
/// on threads of its own, and serves the "sample_" files of the asset build.
class ContentServer {
public:
    struct Request {
        std::string method;
        /// The path and the query, as they were sent.
        std::string target;
        std::string body;
        std::map<std::string, std::string> headers;
    };

    struct Answer {
        /// After the body, `CutOff` drops the connection, `Stalled` hangs, and `Endless` repeats it. `Unframed` sends
        /// it without a length or chunks and then closes the connection, so that only its content can tell whether
        /// it is whole.
        enum class Manner { Whole, CutOff, Stalled, Endless, Unframed };

        /// "{server}" in it becomes the server's address, and "{bannerCode}" the build's banner code.
        std::string body;
        int status = 200;
        Manner manner = Manner::Whole;
    };

    struct Member {
        std::string status;
        std::vector<std::string> tags;
    };

    struct Settings {
        /// Any free port is taken when this one is 0 or in use.
        int preferredPort;
        /// With a PEM file of a certificate and its key, it speaks TLS.
        std::string certificateFile;
    };

    /// Throws when it cannot listen.
    explicit ContentServer(const Settings& settings = {});
    ~ContentServer();

    int port() const { return port_; }
    /// Ends in a slash.
    const std::string& url() const { return url_; }

    /// From now on, gives this answer for the paths that match a pattern with `*`. The latest order comes first.
    void answer(const std::string& pathPattern, Answer answer);
    /// Forgets those orders.
    void behave();
    /// Puts an address on the mailing list.
    void setMember(const std::string& email, Member member);

    /// What has been asked since the last call, in order.
    std::vector<Request> takeRequests();

private:
    Answer choose(const httplib::Request& request);
    Answer answerAsNewsletter(const httplib::Request& request, const std::string& email, bool isAboutTags);
    void send(const Answer& answer, httplib::Response& response) const;

    std::unique_ptr<httplib::Server> server_;
    int port_;
    std::string url_;
    std::atomic<bool> stopping_ = false;
    std::thread listener_;

    std::mutex mutex_;
    std::vector<std::pair<std::string, Answer>> orders_;
    std::vector<Request> requests_;
    std::map<std::string, Member> members_;
    int userIdsIssued_ = 0;
};
