// quillastra-bake is deterministic: a second run writes the same bytes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/baked_data.h"

namespace {

TEST(Bake, TwoRunsWriteIdenticalBytes) {
    namespace fs = std::filesystem;
    const std::string& first = bakedData();
    ASSERT_FALSE(first.empty());
    const std::string second = ::testing::TempDir() + "bake-again";
    ASSERT_TRUE(runBaker(second));
    size_t compared = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(first)) {
        if (!entry.is_regular_file()) {
            continue;
        }
        const fs::path relative = fs::relative(entry.path(), first);
        std::vector<uint8_t> a, b;
        ASSERT_TRUE(readFileBytes(entry.path().string(), a)) << relative;
        ASSERT_TRUE(readFileBytes((fs::path(second) / relative).string(), b)) << relative;
        EXPECT_TRUE(a == b) << relative << " differs between runs";
        ++compared;
    }
    // Both runs write the same set of files.
    size_t written = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(second)) {
        written += entry.is_regular_file();
    }
    EXPECT_EQ(written, compared);
    EXPECT_GE(compared, 31u);  // 27 pictures and 4 shape files at least
    fs::remove_all(second);
}

}  // namespace
