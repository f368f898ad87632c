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

private:
    /// Empty after any failure but lack of memory, which gives nothing.
    static std::optional<std::string> download(const std::string& url);
};
