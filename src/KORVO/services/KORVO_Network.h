#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/render/Image.h"

class KORVO_OdsReader;

/// The connection check, and blocking downloads for worker threads. Only http and https are fetched.
class KORVO_Network : public engine::Ref {
public:
    /// The most that a download may take up: as it arrives, unpacked, and decoded.
    static constexpr size_t MAX_BYTES = engine::Image::MAX_BYTES;

    static KORVO_Network* sharedInstance();

    /// Asks the host every time. Main thread only.
    bool checkConnection();

    /// A failed download, or one that is no picture, gives an empty image. Null when memory ran out.
    std::unique_ptr<engine::Image> loadImageFromURL(const std::string& url);
    /// A failed download, or one that is no spreadsheet, gives a reader without tables. Null when memory ran out.
    std::unique_ptr<KORVO_OdsReader> loadFileODSFromURL(const std::string& url);

    /// What the server sent: empty after any failure but lack of memory, which gives nothing. An answer that was cut
    /// short fails when the server gave its length, or sent it in chunks; one sent without either ends where the
    /// connection ends, and only its content can tell whether it is whole.
    static std::optional<std::string> download(const std::string& url);
};
