/*
 * Damages files behind the back of the downloaded functions and checks what these still accept.
 * downloaded::keep stores the bytes and a record of them, and read and isIntact compare the file
 * with that record, remove it when the two disagree and log one line with the reason. The log sink
 * and the write call are shared by the whole process, so the fixture puts both back when a test
 * ends.
 */
#include "KORVO/services/Downloaded.h"

#include <cerrno>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/platform/Files.h"
#include "playtest/Damage.h"
#include "support/Services.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using namespace damage;

namespace {

class DownloadedTest : public DataFolderTest {
protected:
    DownloadedTest() {
        log::setSink([this](const std::string& line) { lines_.push_back(line); });
    }
    ~DownloadedTest() override {
        log::setSink({});
        files::setWriteCall({});
    }

    // Hands over the lines so far and leaves none, so each check sees just what was logged since
    // the one before.
    std::vector<std::string> logged() { return std::exchange(lines_, {}); }

    /// A disk that takes half of the first bytes handed to it, and then nothing.
    static void cutWritesShort() {
        // The flag lives in the lambda, so it spans files: the first write returns a short count,
        // as write may, and each later one fails with ENOSPC until another call is set.
        files::setWriteCall([taken = false](int file, const void* data, size_t size) mutable -> ssize_t {
            if (std::exchange(taken, true)) {
                errno = ENOSPC;
                return -1;
            }
            return ::write(file, data, size / 2);
        });
    }

    const std::string picture = files::read("sample_bay_ad.png").value();

private:
    std::vector<std::string> lines_;
};

}  // namespace

TEST_F(DownloadedTest, AFileIsTrustedOnlyWhileItIsAsItWasKept) {
    const size_t size = picture.size();
    // The garbled picture keeps its length, so only the checksum can tell it; the others already
    // differ in size.
    const struct {
        const char* damage;
        std::string damaged;
        std::string told;
    } cases[] = {
        {"cut short", picture.substr(0, size / 2), format("%zu bytes where %zu were kept", size / 2, size)},
        {"garbled in the middle", garbled(picture), "its checksum differs"},
        {"grown", picture + std::string(4, '\0'), format("%zu bytes where %zu were kept", size + 4, size)},
        {"emptied", "", format("0 bytes where %zu were kept", size)},
    };
    for (const auto& [damage, damaged, told] : cases) {
        SCOPED_TRACE(damage);
        // Kept anew in each round, because the round before ended with the file removed.
        ASSERT_TRUE(downloaded::keep("bay.png", picture));
        EXPECT_EQ(downloaded::read("bay.png"), picture);
        EXPECT_TRUE(downloaded::isIntact("bay.png"));

        // Written without keep, so the record still describes the whole picture.
        write("bay.png", damaged);
        EXPECT_EQ(downloaded::read("bay.png"), std::nullopt);
        EXPECT_FALSE(files::exists(path("bay.png"))) << "removed, so that it is fetched again";
        // The file is gone by now, which is not damage, so this call adds no second line to the
        // log.
        EXPECT_FALSE(downloaded::isIntact("bay.png"));
        EXPECT_THAT(logged(), ElementsAre(HasSubstr("\"bay.png\" is not as it was downloaded (" + told + ")")));
    }
}

// The record is made only once the file is whole on the disk, so a write that is cut off before leaves a file of
// which nothing was noted, or the record of the copy before.
TEST_F(DownloadedTest, AWriteCutShortIsNeverTrustedAndLeavesTheCopyBefore) {
    write("stray.png", picture);
    EXPECT_FALSE(downloaded::isIntact("stray.png"));
    EXPECT_FALSE(files::exists(path("stray.png")));
    EXPECT_THAT(logged(),
                ElementsAre(HasSubstr("\"stray.png\" is not as it was downloaded (its download never ended)")));

    ASSERT_TRUE(downloaded::keep("bay.png", "the copy before"));
    cutWritesShort();
    EXPECT_FALSE(downloaded::keep("bay.png", picture));
    EXPECT_FALSE(downloaded::keep("first.png", picture));
    files::setWriteCall({});
    // Drops what the two failed downloads logged, so that the last check covers only the calls
    // below.
    logged();

    EXPECT_EQ(downloaded::read("bay.png"), "the copy before");
    EXPECT_FALSE(downloaded::isIntact("first.png"));
    EXPECT_FALSE(files::exists(path("first.png")));
    EXPECT_THAT(logged(), IsEmpty()) << "nothing was there to remove";
}

TEST_F(DownloadedTest, AMissingFileIsNoDamage) {
    EXPECT_EQ(downloaded::read("never.png"), std::nullopt);
    EXPECT_FALSE(downloaded::isIntact(""));
    EXPECT_THAT(logged(), IsEmpty());
}
