#pragma once

#include <string>

#include "KORVO/services/StoredNumbers.h"

/// The stored keys of one of the server's lists: the check number of the cached copy, and whether its pictures are all
/// there.
struct CachedList {
    engine::StoredNumber check;
    const char* picturesKey;

    /// Keeps `content` as a download when the server's check number is above ours, and only then keeps that number. A
    /// copy that is no longer as it was kept counts as older than any list of a number above 0. Returns whether the
    /// list was replaced; the caller then resets what depends on it, and flushes.
    bool replaceIfNewer(int check, const std::string& fileName, const std::string& content) const;

    bool hasCheck() const;
    /// Makes the server's next answer count as newer.
    void forgetCheck() const;

    bool picturesComplete() const;
    void setPicturesComplete(bool complete) const;
    /// Notes what a look at the pictures found, and returns it: complete, or to be fetched with the next answer.
    bool conclude(bool complete) const;
};

namespace cachedLists {

inline constexpr CachedList ADS{stored::ADS_CHECK, "ADV_IMAGES_DOWNLOADED"};
/// A banner's picture is looked for each time, so this list has no flag.
inline constexpr CachedList BANNERS{stored::BANNERS_CHECK, ""};
inline constexpr CachedList STORE{stored::STORE_CHECK, "STORE_IMAGES_DOWNLOADED"};
inline constexpr CachedList STORE_PLUS{stored::STORE_PLUS_CHECK, "STORE_PLUS_IMAGES_DOWNLOADED"};
inline constexpr CachedList STORE_PLUS_DETAIL{STORE_PLUS.check, "STORE_PLUS_IMAGES_DETAIL_DOWNLOADED"};

}  // namespace cachedLists
