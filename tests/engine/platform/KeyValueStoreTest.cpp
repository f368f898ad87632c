/*
 * Sets values in the fixture's store, flushes them and reads them back through a second
 * KeyValueStore opened on the same settings.xml, so the comparison is with what reached the disk.
 */
#include "engine/platform/KeyValueStore.h"

#include <filesystem>

#include "support/Services.h"

using namespace engine;
using KeyValueStoreTest = DataFolderTest;

TEST_F(KeyValueStoreTest, KeepsWhatWasFlushedAndNothingElse) {
    // Unescaped, the markup would break the XML, "&amp;" would come back as "&", and a parser
    // would turn "\r\n" into "\n".
    const std::string awkward = " <a b=\"c\"> &amp;\n\ttwo\r\nlines 🦆 ";
    store().setBool("ON", true);
    store().setInt("LOW", INT32_MIN);
    store().setString("KEY WITH BLANK ", awkward);
    store().setString("EMPTY", "");
    store().flush();
    store().setInt("UNFLUSHED", 1);

    const KeyValueStore next(path("settings.xml"));
    EXPECT_TRUE(next.getBool("ON"));
    EXPECT_EQ(next.getInt("LOW"), INT32_MIN);
    EXPECT_EQ(next.getString("KEY WITH BLANK "), awkward);
    EXPECT_EQ(next.getString("EMPTY", "default"), "");
    EXPECT_FALSE(next.text("UNFLUSHED"));
}

TEST_F(KeyValueStoreTest, AValueOfAnotherTypeGivesTheDefault) {
    // The third value is beyond 32 bits, and "12 ducks" only starts as a number.
    for (const char* value : {"", "12 ducks", "99999999999", "yes"}) {
        store().setString("KEY", value);
        EXPECT_EQ(store().getInt("KEY", 7), 7) << value;
        EXPECT_TRUE(store().getBool("KEY", true)) << value;
        EXPECT_FALSE(store().getBool("KEY", false)) << value;
    }
}

TEST_F(KeyValueStoreTest, ADamagedFileReadsAsEmptyAndIsReplaced) {
    // The first entry is whole, yet it is not salvaged from the broken file.
    write("settings.xml", R"(<settings><entry key="A" value="1"/><entry key="B" val)");
    EXPECT_FALSE(store().text("A"));
    store().setInt("C", 3);
    store().flush();
    EXPECT_EQ(KeyValueStore(path("settings.xml")).getInt("C"), 3);
}

TEST_F(KeyValueStoreTest, AFailedWriteIsTriedAgainAtTheNextFlush) {
    // A folder in the file's place makes the first flush fail. Nothing is set before the second
    // one, so the value must still be waiting to be written.
    std::filesystem::create_directory(path("settings.xml"));
    store().setInt("A", 1);
    store().flush();
    std::filesystem::remove(path("settings.xml"));
    store().flush();
    EXPECT_EQ(KeyValueStore(path("settings.xml")).getInt("A"), 1);
}
