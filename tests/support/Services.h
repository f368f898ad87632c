#pragma once

#include <gmock/gmock.h>

#include "KORVO/services/KORVO_NotifyResponse.h"
#include "host/StandInHost.h"
#include "server/ContentServer.h"
#include "support/EngineTest.h"

/// An empty data folder and English, without a window.
class DataFolderTest : public testing::Test {
protected:
    DataFolderTest();
    ~DataFolderTest() override;

    /// The path, and the content, of a file in the data folder.
    static std::string path(const std::string& name);
    static std::string content(const std::string& name);
    static void write(const std::string& name, const std::string& content);
    /// Writes it as the game keeps a download, so that it is trusted until it is changed.
    static void keep(const std::string& name, const std::string& content);

private:
    TemporaryFolder folder_;
};

/// The same, with the stand-in host in a real Java VM and the stand-in server as the content and script server.
class HostTest : public DataFolderTest {
protected:
    HostTest();

    ContentServer server;
};

/// Starts the stand-in host in any test that has set a data folder and has not used the bridge yet.
void startHost();
/// Gives the host an order, and fails the test when it does not know it.
void tellHost(const std::string& order);
/// The calls made to the host since the last look, or only those that match a pattern with `*`.
std::vector<std::string> hostCalls(const std::string& pattern = "*");
/// The events that the host was given since the last look at its calls, as "category, action, label".
std::vector<std::string> hostEvents();

/// The requests that a server got since the last look, as "METHOD target body".
std::vector<std::string> requestsTo(ContentServer& server, const std::string& pattern = "*");

/// The stand-in server as the newsletter service, over TLS with a certificate made on the spot, which is trusted from
/// then on. Make it before the newsletter provider is first used.
class NewsletterService {
public:
    static constexpr char KEY[] = "0123456789abcdef-dc7";

    NewsletterService();
    ContentServer& server() { return *server_; }

private:
    TemporaryFolder folder_;
    std::unique_ptr<ContentServer> server_;
};

/// Notes what the notifications of some names carry, as "name code" or "name code text".
class ResponseLog : public engine::Ref {
public:
    explicit ResponseLog(std::initializer_list<const char*> names);
    std::vector<std::string> take() { return std::exchange(heard_, {}); }

private:
    std::vector<std::string> heard_;
};

/// A zip archive of one deflated member.
std::string zipOf(const std::string& member, const std::string& content);

/// A table's name and its rows, of which the content XML of a spreadsheet is made.
using SheetTable = std::pair<std::string, std::vector<std::vector<std::string>>>;
std::string sheetXml(const std::vector<SheetTable>& tables);
