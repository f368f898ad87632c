#include <gmock/gmock.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <future>

#include "engine/platform/Files.h"
#include "support/PackagedCopy.h"
#include "support/Services.h"

using namespace engine;
using testing::IsEmpty;

TEST(PackagedFilesTest, TheBuiltFilesAreWholeAndEveryDamageIsFoundInTheListsOrder) {
    ASSERT_THAT(files::damagedPackagedFiles(files::assetDirectory()), IsEmpty());
    const std::vector<std::string> names = PackagedCopy().listed();
    ASSERT_GT(names.size(), 100u);
    const std::string &first = names.front(), &middle = names[names.size() / 2], &last = names.back();
    const std::string list = files::PACKAGED_LIST;

    struct Case {
        const char* what;
        std::function<void(const PackagedCopy&)> damage;
        std::vector<std::string> found;
    };
    const Case cases[] = {
        {"intact", [](auto&) {}, {}},
        {"a file removed", [&](auto& copy) { copy.remove(middle); }, {middle}},
        {"a file cut short", [&](auto& copy) { copy.cutShort("pictures.json"); }, {"pictures.json"}},
        {"a folder in a file's place",
         [&](auto& copy) {
             copy.remove(middle);
             std::filesystem::create_directory(copy.folder() + middle);
         },
         {middle}},
        {"three, found in the list's order",
         [&](auto& copy) {
             copy.remove(last);
             copy.cutShort(middle);
             copy.remove(first);
         },
         {first, middle, last}},
        {"no list", [&](auto& copy) { copy.remove(list); }, {list}},
        {"the list cut short", [&](auto& copy) { copy.cutShort(list); }, {list}},
        {"a line of the list garbled",
         [&](auto& copy) { files::write(copy.folder() + list, "12 a.png\nlarge b.png\nend\n"); },
         {list}},
    };
    for (const Case& with : cases) {
        const PackagedCopy copy;
        with.damage(copy);
        EXPECT_EQ(files::damagedPackagedFiles(copy.folder()), with.found) << with.what;
    }
}

/// Writes through a disk that answers as this one does, and shows whether the write ended, how, and how often the disk
/// was asked.
class WriteAnswersTest : public DataFolderTest {
protected:
    using Answer = std::function<ssize_t(int file, const void* data, size_t size, int call)>;

    struct Outcome {
        bool written;
        int calls;
        std::string content;
    };

    Outcome writeThrough(const Answer& answer) {
        files::write(path("saved.xml"), "old");
        int calls = 0;
        files::setWriteCall([&](int file, const void* data, size_t size) { return answer(file, data, size, ++calls); });
        const bool written = files::write(path("saved.xml"), "new content");
        files::setWriteCall({});
        return {written, calls, content("saved.xml")};
    }
};

TEST_F(WriteAnswersTest, ShortAndInterruptedWritesGoOnButOneThatStopsFailsAndKeepsTheOldFile) {
    const Outcome oneByte =
        writeThrough([](int file, const void* data, size_t, int) { return ::write(file, data, 1); });
    EXPECT_TRUE(oneByte.written);
    EXPECT_EQ(oneByte.calls, 11);
    EXPECT_EQ(oneByte.content, "new content");

    const Outcome interrupted = writeThrough([](int file, const void* data, size_t size, int call) {
        if (call > 1) return ::write(file, data, size);
        errno = EINTR;
        return ssize_t(-1);
    });
    EXPECT_TRUE(interrupted.written);
    EXPECT_EQ(interrupted.content, "new content");

    // A disk that takes nothing would be asked for ever; this one gives in after a while, to end the test.
    const Outcome stuck = writeThrough(
        [](int file, const void* data, size_t size, int call) { return call < 1000 ? 0 : ::write(file, data, size); });
    EXPECT_FALSE(stuck.written);
    EXPECT_EQ(stuck.calls, 1);
    EXPECT_EQ(stuck.content, "old");
    for (const auto& entry : std::filesystem::directory_iterator(path("")))
        EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << "left behind";
}

using FileLayerTest = DataFolderTest;

/// Runs `look` on a thread of its own, so that one which blocks fails the test instead of hanging it: the other end of
/// the pipe that it waits on is then opened, which lets it go. True when it had to be let go.
bool blocks(const std::function<void()>& look, const std::string& name) {
    std::future<void> looking = std::async(std::launch::async, look);
    const bool blocked = looking.wait_for(std::chrono::seconds(5)) == std::future_status::timeout;
    if (blocked) close(open(files::fullPath(name).c_str(), O_WRONLY | O_NONBLOCK));
    looking.wait();
    return blocked;
}

// A pipe, a device or a folder where a file should be is refused at once, through a link or the overlay too, and so is
// a file larger than the reader's limit; nothing is ever waited on.
TEST_F(FileLayerTest, OnlyARegularFileWithinTheLimitIsReadAndNothingBlocks) {
    ASSERT_EQ(mkfifo(path("pipe").c_str(), 0600), 0);
    std::filesystem::create_symlink(path("pipe"), path("link to pipe"));
    std::filesystem::create_directory(path("folder"));
    std::filesystem::create_directory(path("over"));
    ASSERT_EQ(mkfifo(path("over/home.png").c_str(), 0600), 0);
    write("ten bytes", "0123456789");
    // Sparse, so it costs no disk.
    write("huge", "");
    std::filesystem::resize_file(path("huge"), files::LARGEST_READ + 1);
    files::setAssetOverlay(path("over"));

    const std::string tooLarge = " that may be read";
    const struct {
        std::string name;
        size_t largest;
        std::optional<std::string> content;
        std::string fault;
        bool isFile;
    } cases[] = {
        {path("ten bytes"), 10, "0123456789", "", true},
        {path("ten bytes"), 9, std::nullopt, "holds 10 bytes, more than the 9" + tooLarge, true},
        {path("huge"), files::LARGEST_READ, std::nullopt, std::to_string(files::LARGEST_READ) + tooLarge, true},
        {path("pipe"), files::LARGEST_READ, std::nullopt, "is not a regular file", false},
        {path("link to pipe"), files::LARGEST_READ, std::nullopt, "is not a regular file", false},
        {"home.png", files::LARGEST_READ, std::nullopt, "is not a regular file", false},
        {path("folder"), files::LARGEST_READ, std::nullopt, "is not a regular file", false},
        {"/dev/zero", files::LARGEST_READ, std::nullopt, "is not a regular file", false},
        {path("nothing here"), files::LARGEST_READ, std::nullopt, "", false},
    };
    for (const auto& with : cases) {
        std::optional<std::string> content;
        std::string fault;
        bool exists = false;
        EXPECT_FALSE(blocks([&] { content = files::read(with.name, with.largest, fault); }, with.name)) << with.name;
        EXPECT_FALSE(blocks([&] { exists = files::exists(with.name); }, with.name)) << with.name;
        EXPECT_EQ(content, with.content) << with.name;
        EXPECT_TRUE(with.fault.empty() ? fault.empty() : fault.ends_with(with.fault)) << with.name << ": " << fault;
        EXPECT_EQ(exists, with.isFile) << with.name;
    }
    files::setAssetOverlay({});
}
