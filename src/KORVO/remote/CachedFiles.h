#pragma once

#include <string>

/// The names under which downloads are kept in the writable directory.
///
/// A picture's name comes from the server, so it is used only when it is one plain file name that cannot be one of the
/// game's own files. Otherwise these give empty text, which names no file. Never build such a path in any other way.
namespace cachedFiles {

inline constexpr char AD_LIST[] = "list_adv.xml";
inline constexpr char BANNER_LIST[] = "list_banner.xml";
inline constexpr char SPREADSHEET[] = "Localized_String_Online.ods";

/// The lists of the older store and of the catalogue, in the current language. Main thread only.
std::string storeList();
std::string storePlusList();

/// The last component of the address: the name of a store or catalogue picture.
std::string pictureName(const std::string& address);
/// `stem` followed by the extension of the address: the name of a house ad's or a banner's picture.
std::string pictureName(const std::string& stem, const std::string& address);

/// The full path of a store or catalogue picture.
std::string picturePath(const std::string& address);
/// Whether that picture has been downloaded.
bool hasPicture(const std::string& address);

}  // namespace cachedFiles
