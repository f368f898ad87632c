#include <filesystem>

#include "Readers.h"
#include "engine/core/Ref.h"
#include "engine/platform/Files.h"
#include "support/EngineTest.h"

namespace fs = std::filesystem;

using ReadersTest = EngineTest;

// The seeds of the fuzz targets and every input that once broke a reader, kept in fuzz/ by the reader's name.
TEST_F(ReadersTest, EveryKeptInputGoesThroughItsReader) {
    int inputs = 0;
    for (const char* kind : {"seeds", "regressions"}) {
        const fs::path kept = fs::path(FUZZ_INPUTS) / kind;
        if (!fs::exists(kept)) continue;
        for (const fs::directory_entry& folder : fs::directory_iterator(kept)) {
            const readers::Reader* reader = readers::find(folder.path().filename().string());
            ASSERT_NE(reader, nullptr) << "no reader for " << folder.path();
            for (const fs::directory_entry& input : fs::directory_iterator(folder)) {
                SCOPED_TRACE(input.path().string());
                reader->read(engine::files::read(input.path()).value());
                engine::drainAutoreleasePool();
                ++inputs;
            }
        }
    }
    EXPECT_GT(inputs, 0);
}
