/*
 * Looks up functions in the C maths library at run time, first through LateLibrary itself and then
 * through lateCalls, which fills a table of function pointers and keeps the outcome. The faults
 * come from a library and a function name that do not exist, and from a starting check that says
 * no.
 */
#include "engine/platform/LateLibrary.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "support/SharedState.h"

using namespace engine;
using testing::HasSubstr;

TEST(LateLibraryTest, FindsItsCallsAndKeepsTheFirstFault) {
    LateLibrary maths("libm.so.6");
    double (*cosine)(double) = nullptr;
    maths.find(cosine, "cos");
    ASSERT_TRUE(maths.isComplete()) << maths.fault();
    EXPECT_EQ(cosine(0), 1);

    int (*missing)() = nullptr;
    maths.find(missing, "no_such_call");
    // A lookup after a failed one still works, but it does not clear the fault: the library stays
    // incomplete.
    maths.find(cosine, "cos");
    EXPECT_EQ(missing, nullptr);
    EXPECT_NE(cosine, nullptr);
    EXPECT_FALSE(maths.isComplete());
    EXPECT_EQ(maths.fault(), "no no_such_call");
}

TEST(LateLibraryTest, AMissingLibraryFindsNothing) {
    LateLibrary nowhere("libno-such-library.so.7");
    double (*cosine)(double) = nullptr;
    nowhere.find(cosine, "cos");
    EXPECT_EQ(cosine, nullptr);
    EXPECT_FALSE(nowhere.isComplete());
    EXPECT_THAT(nowhere.fault(), HasSubstr("libno-such-library.so.7"));
}

struct Maths {
    double (*cosine)(double) = nullptr;
    double (*sine)(double) = nullptr;
};

/// A table of calls is gathered once in a process, the first time it is asked for.
class LateCallsTest : public testing::Test {
protected:
    // A table kept from an earlier test in the same process could otherwise be handed back, and
    // the count of starts would be wrong.
    void SetUp() override { runInAProcessOfItsOwn(); }
};

TEST_F(LateCallsTest, AreGatheredOnceOrAreNullWithOneLineInTheLog) {
    std::vector<std::string> lines;
    log::setSink([&](const std::string& line) { lines.push_back(line); });
    // Counts the runs of the starting check. Its `++starts > 0` holds each time, and calling sine
    // there shows that the table is filled before the check runs.
    int starts = 0;
    const auto gathered = [&] {
        return lateCalls<Maths>(
            "libm.so.6", "maths",
            [](LateLibrary& library, Maths& calls) {
                library.find(calls.cosine, "cos");
                library.find(calls.sine, "sin");
            },
            [&](const Maths& calls) { return ++starts > 0 && calls.sine(0) == 0; });
    };
    const Maths* maths = gathered();
    ASSERT_NE(maths, nullptr);
    EXPECT_EQ(maths->cosine(0), 1);
    EXPECT_EQ(gathered(), maths);
    EXPECT_EQ(starts, 1);

    // Type, library and name are the same as above, yet the outcome differs, so those three alone
    // do not pick the kept table.
    const auto lacking = [] {
        return lateCalls<Maths>("libm.so.6", "maths",
                                [](LateLibrary& library, Maths& calls) { library.find(calls.cosine, "no_such_call"); });
    };
    const auto notStarting = [] {
        return lateCalls<Maths>(
            "libm.so.6", "maths", [](LateLibrary& library, Maths& calls) { library.find(calls.cosine, "cos"); },
            [](const Maths&) { return false; });
    };
    // Asked twice but logged once: a failure is kept as well.
    EXPECT_EQ(lacking(), nullptr);
    EXPECT_EQ(lacking(), nullptr);
    EXPECT_EQ(notStarting(), nullptr);
    log::setSink({});
    EXPECT_THAT(lines, testing::ElementsAre(HasSubstr("cannot load libm.so.6: no no_such_call"),
                                            HasSubstr("cannot load libm.so.6: it did not start")));
}
