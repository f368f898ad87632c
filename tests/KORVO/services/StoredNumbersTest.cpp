/*
 * Puts odd texts under the keys of the stored numbers and checks what the game reads back. Each
 * StoredNumber carries its key and the rule for its value, and store().getInt applies that rule
 * with the help of the clock, which the tests replace. Numbers are written with setString so that
 * the store can hold texts that are out of range or no number at all. The last test does the same
 * for a protected number, read through KORVO_UserDefault.
 */
#include "KORVO/services/StoredNumbers.h"

#include <gmock/gmock.h>

#include "KORVO/services/KORVO_UserDefault.h"
#include "engine/core/Clock.h"
#include "engine/platform/Files.h"
#include "game/common/Tutorial.h"
#include "support/Services.h"

using namespace engine;

namespace {

// In minutes, like the stored times, whereas the clock source gives seconds; hence the factor of
// 60 wherever a source is set.
constexpr int NOW = 29'500'000;
constexpr int DAY = 1440;

/// What the game reads for a value that cannot be read or used, and for a few that it can.
struct Reads {
    const char* reader;
    const StoredNumber& number;
    /// For a missing key, "-1", INT_MIN, INT_MAX, a number too large for an integer, one too small, and text.
    std::array<int, 7> odd;
    // Further stored texts, each with the number it must read as.
    std::vector<std::pair<std::string, int>> others;
};

using StoredNumbersTest = DataFolderTest;

TEST_F(StoredNumbersTest, AValueTheGameCannotUseReadsAsItsDefault) {
    clock::setSource([] { return NOW * 60.0; });
    const std::string kept = std::to_string(NOW - 5), month = std::to_string(NOW + 28 * DAY),
                      farAway = std::to_string(NOW + 2 * 366 * DAY);
    // A moment that has passed: one 28 days ahead is still believed, but one 732 days ahead reads
    // as 0.
    const std::vector<std::pair<std::string, int>> times = {
        {"0", 0}, {kept, NOW - 5}, {month, NOW + 28 * DAY}, {farAway, 0}};
    constexpr int FAR_END = NOW + stored::FAR_AHEAD;
    // A pause that lies too far ahead is not dropped but cut to FAR_END, and FAR_END itself is
    // still in range.
    const std::vector<std::pair<std::string, int>> pauses = {
        {"0", 0}, {kept, NOW - 5}, {month, NOW + 28 * DAY}, {farAway, FAR_END}, {std::to_string(FAR_END), FAR_END}};
    const std::vector<std::pair<std::string, int>> counts = {{"0", 0}, {"20261230", 20261230}};
    // The rules differ in what they do outside their range. STEP is held between 2 and 11, so "12"
    // and INT_MAX read as 11. The counts of actions left may run far below zero, but above their
    // start they read as the start, so "3" gives 2. The shares take 0 to 100 and turn anything
    // else into -1. The test groups have no range of their own, so 99999999999 reads as INT_MAX
    // and a text as -1.
    const Reads table[] = {
        {"the house and the rooms",
         tutorial::STEP,
         {2, 2, 2, 11, 11, 2, 2},
         {{"1", 2}, {"7", 7}, {"11", 11}, {"12", 11}, {"100", 11}}},
        {"a page counting and the popup",
         stored::ACTIONS_LEFT_AFTER_RETURN,
         {2, -1, 2, 2, 2, 2, 2},
         {{"2", 2}, {"3", 2}, {"-500", -500}, {"-2147483647", -2147483647}}},
        {"a page counting and the popup",
         stored::ACTIONS_LEFT_IN_ALL,
         {6, -1, 6, 6, 6, 6, 6},
         {{"6", 6}, {"7", 6}, {"-9", -9}}},
        {"the popup", stored::LAST_POPUP_TIME, {0, 0, 0, 0, 0, 0, 0}, times},
        {"the popup", stored::NEXT_PROMO_TIME, {0, 0, 0, FAR_END, FAR_END, 0, 0}, pauses},
        {"the popup", stored::NEXT_VOTE_TIME, {0, 0, 0, FAR_END, FAR_END, 0, 0}, pauses},
        {"the popup", stored::NEXT_POPUP_ID, {0, 0, 0, INT_MAX, INT_MAX, 0, 0}, {{"1", 1}}},
        {"the launch", stored::INSTALL_DATE, {0, 0, 0, 0, 0, 0, 0}, times},
        {"the return", stored::REMOTE_CONFIG_TIME, {NOW, NOW, NOW, NOW, NOW, NOW, NOW}, {{kept, NOW - 5}}},
        {"the house ads", stored::ADS_CHECK, {0, 0, 0, INT_MAX, INT_MAX, 0, 0}, counts},
        {"the banners", stored::BANNERS_CHECK, {0, 0, 0, INT_MAX, INT_MAX, 0, 0}, counts},
        {"the older store", stored::STORE_CHECK, {0, 0, 0, INT_MAX, INT_MAX, 0, 0}, counts},
        {"the catalogue", stored::STORE_PLUS_CHECK, {0, 0, 0, INT_MAX, INT_MAX, 0, 0}, counts},
        {"the house ads", stored::NEXT_AD, {0, 0, 0, INT_MAX, INT_MAX, 0, 0}, {{"3", 3}}},
        {"the configuration", stored::HOME_TEST_GROUP, {-1, -1, INT_MIN, INT_MAX, INT_MAX, INT_MIN, -1}, {}},
        {"the configuration", stored::SEQUENCE_TEST_GROUP, {-1, -1, INT_MIN, INT_MAX, INT_MAX, INT_MIN, -1}, {}},
        {"the configuration", stored::MULTI_HOMEPAGE, {0, -1, INT_MIN, INT_MAX, INT_MAX, INT_MIN, 0}, {}},
        {"the configuration",
         stored::AMPLITUDE_SHARE,
         {-1, -1, -1, -1, -1, -1, -1},
         {{"0", 0}, {"100", 100}, {"101", -1}}},
        {"the configuration", stored::FIREBASE_SHARE, {-1, -1, -1, -1, -1, -1, -1}, {{"40", 40}, {"101", -1}}},
    };
    // The time of the apps report is shared through the host, and tried in the report's test.
    const char* const odd[] = {"-1", "-2147483648", "2147483647", "99999999999", "-99999999999", "12 ducks"};

    for (const Reads& reads : table) {
        SCOPED_TRACE(std::string(reads.number.key) + " read by " + reads.reader);
        // A copy, so that its key can be changed for the missing case while its rule stays. The
        // lambda holds it by reference and uses whichever key is set at the time.
        StoredNumber number = reads.number;
        const auto read = [&] { return store().getInt(number); };
        number.key = "NEVER SET";
        EXPECT_EQ(read(), reads.odd[0]) << "missing";
        number.key = reads.number.key;
        // The first entry of the expected numbers is for the missing key, so each text here
        // belongs to the one after its own index.
        for (size_t value = 0; value < std::size(odd); ++value) {
            store().setString(number.key, odd[value]);
            EXPECT_EQ(read(), reads.odd[value + 1]) << odd[value];
        }
        for (const auto& [value, expected] : reads.others) {
            store().setString(number.key, value);
            EXPECT_EQ(read(), expected) << value;
        }
    }
}

TEST_F(StoredNumbersTest, APausePastTheWindowIsKeptAtItsFarEndAndSoComesAtLast) {
    int now = NOW;
    clock::setSource([&] { return now * 60.0; });
    const StoredNumber& pause = stored::NEXT_PROMO_TIME;
    store().setString(pause.key, "2147483647");
    EXPECT_EQ(store().getInt(pause), NOW + stored::FAR_AHEAD);
    now += 30 * DAY;
    // The first read also stored the shortened value. Were it worked out anew at each read, the
    // end would move along with the clock and the pause would never be over.
    EXPECT_EQ(store().getInt(pause), NOW + stored::FAR_AHEAD) << "it stays where it was first read";
    store().flush();
    // A second store opened on the file shows that the shortened value reached the disk, and not
    // just memory.
    EXPECT_EQ(KeyValueStore(files::writableDirectory() + "settings.xml").text(pause.key),
              std::to_string(NOW + stored::FAR_AHEAD));

    // A hundred years, or an hour count that no integer of minutes holds, is kept at the far end.
    for (const long long minutes : {100LL * 365 * DAY, 60LL * INT_MAX, LLONG_MAX - now}) {
        store().setInt(pause, now + minutes);
        EXPECT_EQ(store().text(pause.key), std::to_string(now + stored::FAR_AHEAD)) << minutes;
    }
    // A write is cut for this number too, although a read that finds a time too far ahead gives 0.
    store().setInt(stored::LAST_POPUP_TIME, now + 60LL * INT_MAX);
    EXPECT_EQ(store().text(stored::LAST_POPUP_TIME.key), std::to_string(now + stored::FAR_AHEAD));
    // The source refers to the local now, so it must not outlast the test.
    clock::setSource({});
}

// Without a host the protected numbers are kept in the plain store, where a number too large is no number.
TEST_F(StoredNumbersTest, AProtectedNumberTheGameCannotUseReadsAsItsDefault) {
    KORVO_UserDefault& settings = *KORVO_UserDefault::sharedUserDefault();
    EXPECT_EQ(settings.getEncryptedNumber(stored::USER_ID_RESETS), -1);
    // INT_MAX is still accepted, but a larger number reads as -1, unlike the plain numbers, which
    // stop at INT_MAX. Negative values also read as -1.
    const std::pair<const char*, int> reads[] = {{"-2", -1},          {"-2147483648", -1}, {"2147483647", INT_MAX},
                                                 {"99999999999", -1}, {"12 ducks", -1},    {"5", 5}};
    for (const auto& [value, expected] : reads) {
        store().setString(stored::USER_ID_RESETS.key, value);
        EXPECT_EQ(settings.getEncryptedNumber(stored::USER_ID_RESETS), expected) << value;
    }
}

}  // namespace
