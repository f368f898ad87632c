#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Downloads kept in the writable directory, by file name: the lists, the spreadsheet and the pictures. A download is
/// trusted only while it is as it was written. Its size and checksum are noted in "downloads.xml" once the file is
/// whole on the disk, and compared whenever it is read, so that a file cut short or damaged on the disk, or one whose
/// write was cut off before it was noted, is never used. Safe from any thread.
namespace downloaded {

/// Replaces the file in one step, then notes it. False when the file cannot be written; an earlier copy then stays as
/// it was, and is still trusted.
bool keep(const std::string& fileName, std::string_view content);

/// The content, or nothing when the file is missing or not as it was kept. Such a file is removed, with one line, so
/// that it is fetched again.
std::optional<std::string> read(const std::string& fileName);
/// The same look, without the content.
bool isIntact(const std::string& fileName);

}  // namespace downloaded
