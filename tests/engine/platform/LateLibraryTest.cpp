#include "engine/platform/LateLibrary.h"

#include <gmock/gmock.h>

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
