#include <gtest/gtest.h>

#include <memory>

#include "support/SharedState.h"

namespace {

/// Gives each test a `SharedState` of its own, from before its fixture is made until after it has gone.
class EachTestPutsBack : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { state_ = std::make_unique<SharedState>(); }
    void OnTestEnd(const testing::TestInfo&) override { state_.reset(); }

    std::unique_ptr<SharedState> state_;
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new EachTestPutsBack);
    return RUN_ALL_TESTS();
}
