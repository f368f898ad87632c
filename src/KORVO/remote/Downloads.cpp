/*
 * Fetches pictures and the spreadsheet of online texts for the manager's workers. Whichever way a
 * list of addresses comes in, fetchOne handles each picture: it downloads, tests and stores it,
 * and a failure only means that the file is not written. rowPictures and detailPictures gather the
 * addresses both for fetchMissing and for the manager's completeness checks, so what is fetched
 * and what is checked stay the same set.
 */
#include "KORVO/remote/Downloads.h"

#include "KORVO/remote/CachedFiles.h"
#include "KORVO/remote/KORVO_Store_Config.h"
#include "KORVO/services/Downloaded.h"
#include "KORVO/services/KORVO_LocalizedString.h"
#include "KORVO/services/KORVO_Network.h"
#include "KORVO/services/KORVO_OdsReader.h"
#include "KORVO/services/KORVO_Plus_Store_Config.h"
#include "engine/platform/Files.h"
#include "engine/platform/Workers.h"

using namespace engine;

namespace downloads {
namespace {

/// The decoder takes a JPEG that is cut short and greys out what is missing, so one must end with its end marker.
bool isWholePicture(std::string_view bytes) {
    const bool isJpeg = bytes.starts_with("\xFF\xD8");
    return (!isJpeg || bytes.ends_with("\xFF\xD9")) && Image::decode(bytes).has_value();
}

/// Kept as it was sent, so that its size is the one served.
void fetchOne(const std::string& address, const std::string& fileName) {
    // Asked before each picture, so once the program quits the loops run out without starting
    // another download.
    if (fileName.empty() || workersAreStopping()) return;
    const std::optional<std::string> bytes = KORVO_Network::download(address);
    // A download that fails or does not decode leaves an earlier file of that name in place.
    if (bytes && isWholePicture(*bytes)) downloaded::keep(fileName, *bytes);
}

}  // namespace

void fetch(const std::vector<Picture>& pictures) {
    for (const Picture& picture : pictures) fetchOne(picture.address, picture.fileName);
}

void fetchStorePictures(const std::string& listPath) {
    KORVO_Store_Config list;
    list.deserialize(listPath);
    for (const std::string& address : list.pictureAddresses()) fetchOne(address, cachedFiles::pictureName(address));
}

void fetchMissing(const std::vector<std::string>& addresses) {
    for (const std::string& address : addresses) {
        // Tested right before each fetch, so an address listed twice is not downloaded again once
        // its picture is there.
        if (!cachedFiles::hasPicture(address)) fetchOne(address, cachedFiles::pictureName(address));
    }
}

void fetchSpreadsheet(const std::string& address) {
    const std::unique_ptr<KORVO_OdsReader> spreadsheet = KORVO_Network::sharedInstance()->loadFileODSFromURL(address);
    // Saved only after its tables were accepted, so an empty spreadsheet does not overwrite the
    // copy on disk.
    if (spreadsheet && useSpreadsheet(*spreadsheet)) spreadsheet->saveOdsToFile(cachedFiles::SPREADSHEET);
}

std::vector<std::string> rowPictures(const KORVO_Plus_Store_Config& catalogue) {
    std::vector<std::string> addresses;
    for (const StorePlusSection& section : catalogue.sections) {
        for (const StorePlusApp& app : section.apps) addresses.push_back(app.getAssetPath());
    }
    return addresses;
}

std::vector<std::string> detailPictures(const KORVO_Plus_Store_Config& catalogue) {
    std::vector<std::string> addresses;
    for (const StorePlusSection& section : catalogue.sections) {
        for (const StorePlusApp& app : section.apps) {
            for (const auto& [type, address] : app.assets) {
                // A portrait banner is left out, so the check of the detail pages does not wait
                // for one.
                if (type != "bannerPortrait") addresses.push_back(address);
            }
        }
    }
    return addresses;
}

bool useSpreadsheet(KORVO_OdsReader& spreadsheet) {
    if (spreadsheet.GetTablesList().empty()) return false;
    createLocalizedStringOnline(&spreadsheet, {"App Descriptions", "FAQ Descriptions"});
    return true;
}

}  // namespace downloads
