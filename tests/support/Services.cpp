#include "support/Services.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <zip.h>

#include "KORVO/services/BuildSettings.h"
#include "KORVO/services/Downloaded.h"
#include "KORVO/services/KORVO_Crypto.h"
#include "engine/core/RefString.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/Http.h"
#include "engine/platform/Workers.h"

using namespace engine;

namespace {

void writeSelfSignedCertificate(const std::string& hostName, const std::string& file) {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* certificate = X509_new();
    // Valid from an hour ago to an hour from now, which leaves room for small differences between
    // clocks.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
    X509_set_pubkey(certificate, key);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const uint8_t*>(hostName.c_str()), -1, -1, 0);
    // Subject and issuer are the same, and the key signs its own certificate, so a client accepts
    // it only when told to trust this very file.
    X509_set_issuer_name(certificate, name);
    X509_sign(certificate, key, EVP_sha256());

    BIO* out = BIO_new_file(file.c_str(), "w");
    PEM_write_bio_X509(out, certificate);
    // The key joins the certificate in one file, unencrypted because no cipher is given, so the
    // server needs only that path.
    PEM_write_bio_PrivateKey(out, key, nullptr, nullptr, 0, nullptr, nullptr);
    BIO_free(out);
    X509_free(certificate);
    EVP_PKEY_free(key);
}

}  // namespace

DataFolderTest::DataFolderTest() {
    files::setWritableDirectory(folder_.path() + "/data");
    setLanguageCode("en");
}

DataFolderTest::~DataFolderTest() {
    // Workers stop first, while the data folder still exists: `folder_` is removed only after this
    // body, and objects left in the pool are released in between.
    stopWorkers();
    drainAutoreleasePool();
}

std::string DataFolderTest::path(const std::string& name) {
    return files::writableDirectory() + name;
}

std::string DataFolderTest::content(const std::string& name) {
    return files::read(path(name)).value_or("");
}

void DataFolderTest::write(const std::string& name, const std::string& content) {
    ASSERT_TRUE(files::write(path(name), content));
}

void DataFolderTest::keep(const std::string& name, const std::string& content) {
    ASSERT_TRUE(downloaded::keep(name, content));
}

HostTest::HostTest() {
    // `server` is a member and so already stands when the body runs. The addresses are set before
    // the host starts.
    buildSettings().contentServer = buildSettings().scriptServer = server.url();
    startHost();
}

void startHost() {
    std::string error;
    if (!standInHost::start({.checksJni = true}, error)) throw std::runtime_error(error);
}

void tellHost(const std::string& order) {
    EXPECT_TRUE(standInHost::tell(order)) << order;
}

std::vector<std::string> hostCalls(const std::string& pattern) {
    // Takes all the calls and then drops those that do not match, so a second look with another
    // pattern will not find them.
    std::vector<std::string> calls = standInHost::takeCalls();
    std::erase_if(calls, [&](const std::string& call) { return !matches(pattern, call); });
    return calls;
}

std::vector<std::string> hostEvents() {
    std::vector<std::string> events = hostCalls("startTrackEventFirebase(*");
    for (std::string& event : events) {
        // The tail goes first, from the last run of empty fields, then everything up to the
        // opening parenthesis. That leaves, for example, `Ondemand, Warning, Low disk space`. A
        // call without that run makes `erase` throw.
        event.erase(event.rfind(", , , , "));
        event.erase(0, event.find('(') + 1);
    }
    return events;
}

std::vector<std::string> requestsTo(ContentServer& server, const std::string& pattern) {
    std::vector<std::string> lines;
    // This also takes the requests that do not match, so they are gone for a later look.
    for (const auto& request : server.takeRequests()) {
        const std::string line =
            request.method + " " + request.target + (request.body.empty() ? "" : " " + request.body);
        if (matches(pattern, line)) lines.push_back(line);
    }
    return lines;
}

NewsletterService::NewsletterService() {
    const std::string pem = folder_.path() + "/newsletter.pem";
    writeSelfSignedCertificate("dc7.localhost", pem);
    // The server must stand before the settings below are written, because they need its port.
    server_ = std::make_unique<ContentServer>(ContentServer::Settings{.certificateFile = pem});
    http().setTrustedCertificates(pem);
    buildSettings().newsletterHost = "localhost:" + std::to_string(server_->port());
    buildSettings().newsletterListId = "list42";
    buildSettings().scrambledNewsletterKey = KORVO_Crypto::Scrambled(KEY).text();
}

ResponseLog::ResponseLog(std::initializer_list<const char*> names) {
    for (const std::string name : names) {
        // The name is captured by value, as the loop's own copy ends with each round.
        notifications().addObserver(this, name, [this, name](Ref* object) {
            // The cast to a reference throws if a notification carries another type. The pointer
            // cast below gives null instead, and then only the name and code are noted.
            const auto& response = dynamic_cast<KORVO_NotifyResponse&>(*object);
            const auto* text = dynamic_cast<RefString*>(response.getObject());
            heard_.push_back(name + " " + std::to_string(static_cast<int>(response.getResponse())) +
                             (text ? " " + text->getText() : ""));
        });
    }
}

std::string zipOf(const std::string& member, const std::string& content) {
    const TemporaryFolder folder;
    const std::string file = folder.path() + "/archive.zip";
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE, nullptr);
    // The source does not copy the buffer, so `content` must live until `zip_close`, which does
    // the compressing and writing. The file can be read only after that.
    zip_file_add(archive, member.c_str(), zip_source_buffer(archive, content.data(), content.size(), 0), 0);
    zip_close(archive);
    return files::read(file).value();
}

std::string sheetXml(const std::vector<SheetTable>& tables) {
    std::string xml = "<office:document-content><office:body><office:spreadsheet>";
    for (const auto& [name, rows] : tables) {
        xml += "<table:table table:name='" + name + "'>";
        for (const auto& row : rows) {
            xml += "<table:table-row>";
            for (const std::string& cell : row) {
                // A cell that starts with a table tag goes in as it is, so a test can write its
                // own attributes. Other text is wrapped but not escaped, so special characters
                // must come already escaped.
                xml += cell.starts_with("<table:")
                           ? cell
                           : "<table:table-cell><text:p>" + cell + "</text:p></table:table-cell>";
            }
            xml += "</table:table-row>";
        }
        xml += "</table:table>";
    }
    return xml + "</office:spreadsheet></office:body></office:document-content>";
}
