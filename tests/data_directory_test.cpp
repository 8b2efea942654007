/*
 * These tests cover findDataDirectory, which takes a DataSearch (a --data argument, a
 * QUILLASTRA_DATA value, the executable's directory and the working directory) and returns a
 * DataLookup holding either the chosen directory or an empty one with a message. The fixture
 * builds a fresh tree for each test, and fill makes a candidate holding the first n required
 * files. The tests show the order of the search: a named directory first, then bin/data, then
 * share/quillastra, then the working directory. A candidate is complete only if it holds every
 * required file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/data_directory.h"

namespace {

namespace fs = std::filesystem;

// fill creates these files in this order, so fill(x, 1) holds textures/f.txt but lacks
// music/piece.mp3.
const std::vector<std::string> kRequired = {"textures/f.txt", "music/piece.mp3"};

// A tree with an executable's directory (bin/), a build-tree data directory
// beside it, an installed one, a working directory and a directory named by hand.
class DataDirectory : public ::testing::Test {
protected:
    void SetUp() override {
        // The random seed and the test name keep each test's tree apart, and remove_all clears
        // whatever a crashed run left behind.
        root_ = fs::temp_directory_path() /
                ("quillastra_data_" +
                 std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        fs::create_directories(root_ / "bin");
        fs::create_directories(root_ / "work");
    }
    void TearDown() override { fs::remove_all(root_); }

    // fill creates at most kRequired.size() files, each holding "x". The directory is created even
    // when files is 0. The path is normalised so that it can be compared with the found directory
    // as a plain string.
    std::string fill(const std::string& relative, size_t files) {
        const fs::path directory = root_ / relative;
        for (size_t i = 0; i < files && i < kRequired.size(); ++i) {
            fs::create_directories((directory / kRequired[i]).parent_path());
            std::ofstream(directory / kRequired[i]) << "x";
        }
        fs::create_directories(directory);
        return directory.lexically_normal().string();
    }
    DataSearch search(const std::string& argument = "", const std::string& environment = "") {
        return DataSearch{argument, environment, (root_ / "bin").string(),
                          (root_ / "work").string()};
    }

    fs::path root_;
};

TEST_F(DataDirectory, TakesTheFirstCompleteCandidateInOrder) {
    const std::string named = fill("named", 2);
    const std::string beside = fill("bin/data", 2);
    const std::string installed = fill("share/quillastra", 2);
    fill("work", 2);
    // A directory given by argument or by environment beats the complete bin/data and
    // share/quillastra.
    EXPECT_EQ(findDataDirectory(search(named), kRequired).directory, named);
    EXPECT_EQ(findDataDirectory(search("", named), kRequired).directory, named);
    EXPECT_EQ(findDataDirectory(search(), kRequired).directory, beside);
    fs::remove_all(beside);
    EXPECT_EQ(findDataDirectory(search(), kRequired).directory, installed);
    // With one file gone, share/quillastra is incomplete, so the search falls through to work.
    fs::remove(root_ / "share/quillastra/music/piece.mp3");  // incomplete: passed over
    EXPECT_EQ(findDataDirectory(search(), kRequired).directory, (root_ / "work").string());
}

// A named directory is taken even when it is partial. A named directory that does not exist gives
// an empty result, and the message names both the path and where it came from.
TEST_F(DataDirectory, ADirectoryNamedByTheUserIsTheOnlyCandidate) {
    fill("bin/data", 2);
    // Taken even when incomplete: the show then names the missing file.
    const std::string partial = fill("named", 1);
    EXPECT_EQ(findDataDirectory(search(partial), kRequired).directory, partial);
    EXPECT_EQ(findDataDirectory(search("", partial), kRequired).directory, partial);
    const std::string nowhere = (root_ / "nowhere").string();
    const struct {
        DataSearch search;
        const char* says;
    } cases[] = {
        {search(nowhere), "(given with --data)"},
        {search("", nowhere), "(named by QUILLASTRA_DATA)"},
    };
    for (const auto& c : cases) {
        const DataLookup lookup = findDataDirectory(c.search, kRequired);
        EXPECT_EQ(lookup.directory, "");
        EXPECT_NE(lookup.message.find("no data directory " + nowhere + " " + c.says),
                  std::string::npos)
            << lookup.message;
    }
}

// With nothing complete, the message lists each candidate with its reason: the file it lacks, or
// that it does not exist.
TEST_F(DataDirectory, NoneCompleteNamesEveryPlaceItLooked) {
    fill("bin/data", 1);
    const DataLookup lookup = findDataDirectory(search(), kRequired);
    EXPECT_EQ(lookup.directory, "");
    for (const std::string place :
         {"bin/data (no music/piece.mp3)", "share/quillastra (no such directory)",
          "work (no textures/f.txt)"}) {
        EXPECT_NE(lookup.message.find(place), std::string::npos) << lookup.message;
    }
}

}  // namespace
