#pragma once

#include <string>
#include <vector>

class KORVO_OdsReader;
class KORVO_Plus_Store_Config;

/// What the content manager's workers do. Each call blocks, skips what fails, and gives up when the program quits. They
/// share nothing with the main thread but the files that they write and the online string table.
namespace downloads {

struct Picture {
    std::string address;
    /// In the writable directory. A picture without a name is not fetched.
    std::string fileName;
};

void fetch(const std::vector<Picture>& pictures);
/// Every picture of the older store's list at that path.
void fetchStorePictures(const std::string& listPath);
/// Those of the addresses whose pictures are not there yet.
void fetchMissing(const std::vector<std::string>& addresses);
/// Refills the online string table from the server's spreadsheet, and keeps a copy for the next launch.
void fetchSpreadsheet(const std::string& address);

/// The addresses of the pictures that the catalogue shows in its rows, and on its detail pages.
std::vector<std::string> rowPictures(const KORVO_Plus_Store_Config& catalogue);
std::vector<std::string> detailPictures(const KORVO_Plus_Store_Config& catalogue);

/// Refills the online string table; false for a spreadsheet without any table.
bool useSpreadsheet(KORVO_OdsReader& spreadsheet);

}  // namespace downloads
