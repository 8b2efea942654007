/*
 * Runs the capture tool as a separate process through the shell and checks what it writes.
 * Same-time PNGs must match, and ffprobe reads back frame counts, streams and encoder profiles.
 * Bad arguments, broken data files and failed writes must give exact messages and exit codes.
 * Music shorter than the span must be padded with silence, and a stop signal must still leave a
 * playable video. capture builds the command, sends standard error to a temporary file and returns
 * the exit code with that text. dataWith builds a data directory of links with one file altered.
 * Several cases reuse a fixed output name, so each run overwrites the last.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "support/test_show_data.h"

namespace {

std::string captureTool() {
    // Without QUILLASTRA_TEST_TOOLS the tool is looked up relative to the working directory.
    const char* dir = std::getenv("QUILLASTRA_TEST_TOOLS");
    return std::string(dir != nullptr ? dir : ".") + "/tools/capture/quillastra-capture";
}

struct Outcome {
    int code;
    std::string errors;
};

Outcome capture(const std::string& arguments, const std::string& environment = "",
                const std::string& data = testShowData()) {
    const std::string errors = ::testing::TempDir() + "capture.err";
    // Arguments and environment are pasted unquoted, so they may hold several words. The tool
    // path, data directory and error file are wrapped in single quotes, so those paths must not
    // contain one.
    const std::string command = environment + " '" + captureTool() + "' --data '" + data + "' " +
                                arguments + " 2>'" + errors + "'";
    const int status = std::system(command.c_str());
    std::ifstream in(errors);
    std::stringstream text;
    text << in.rdbuf();
    // A run not ended by exit (for instance, killed by a signal) reports -1 instead of an exit
    // code.
    return Outcome{WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str()};
}

std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// ffprobe prints the requested entries as bare CSV values, one stream per line, for example "7\n"
// for a frame count. A non-zero ffprobe status fails the calling test, but its output is still
// returned.
std::string probe(const std::string& path, const std::string& entries) {
    const std::string out = ::testing::TempDir() + "probe.txt";
    const std::string command =
        "ffprobe -v error " + entries + " -of csv=p=0 '" + path + "' >'" + out + "'";
    EXPECT_EQ(std::system(command.c_str()), 0);
    return readBytes(out);
}

TEST(Capture, SameShowTimeGivesTheSameFrame) {
    ASSERT_FALSE(testShowData().empty());
    const std::string a = ::testing::TempDir() + "a.png";
    const std::string b = ::testing::TempDir() + "b.png";
    ASSERT_EQ(capture("--time 20.5 --size 160x90 --out " + a).code, 0);
    ASSERT_EQ(capture("--time 20.5 --size 160x90 --out " + b).code, 0);
    const std::string first = readBytes(a);
    EXPECT_GT(first.size(), 100u);
    // Byte-for-byte equal files: two runs at 20.5 s must render identically.
    EXPECT_EQ(first, readBytes(b));
    const std::string other = ::testing::TempDir() + "c.png";
    ASSERT_EQ(capture("--time 30 --size 160x90 --out " + other).code, 0);
    // A different show time must change the picture, so the equality above is not just an empty or
    // constant frame.
    EXPECT_NE(first, readBytes(other));
}

TEST(Capture, ShortVideoHasItsFramesAndTheMusic) {
    const std::string video = ::testing::TempDir() + "short.mp4";
    const std::string stats = ::testing::TempDir() + "stats.csv";
    const Outcome run =
        capture("--video " + video + " --size 96x64 --fps 10 --from 0.2 --to 0.8 --stats " + stats);
    ASSERT_EQ(run.code, 0) << run.errors;
    EXPECT_NE(run.errors.find("frame 7/7"), std::string::npos) << run.errors;
    // Seven frames from 0.2 s to 0.8 s, and an audio stream beside them.
    EXPECT_EQ(probe(video, "-count_frames -select_streams v -show_entries stream=nb_read_frames"),
              "7\n");
    EXPECT_NE(probe(video, "-show_entries stream=codec_type").find("audio"), std::string::npos);
    std::istringstream lines(readBytes(stats));
    std::string line;
    int rows = 0;
    std::getline(lines, line);  // the header
    while (std::getline(lines, line)) {
        ++rows;
    }
    // The statistics file holds one row per frame after its header.
    EXPECT_EQ(rows, 7);
}

TEST(Capture, TheEncodingIsTheUsersChoice) {
    const std::string dir = ::testing::TempDir();
    const std::string span = " --size 160x90 --fps 10 --from 60 --to 60.5";
    struct Case {
        std::string encoding;
        std::string profileAndPixels;
    };
    const Case cases[] = {
        {"", "High,yuv420p\n"},
        {"--preset ultrafast --crf 18", "Constrained Baseline,yuv420p\n"},
        {"--crf 10 --preset medium", "High,yuv420p\n"},
        {"--crf 40 --preset medium", "High,yuv420p\n"},
        {"--lossless", "High 4:4:4 Predictive,yuv444p\n"},
    };
    // Each run's bytes in case order, used by position below: index 2 is crf 10, index 3 is crf 40
    // and index 4 is lossless.
    std::vector<std::string> sizes;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.encoding);
        // Every case writes the same file, so each probe sees only its own run.
        const std::string video = dir + "encoding.mp4";
        const Outcome run = capture("--video " + video + span + " " + c.encoding);
        ASSERT_EQ(run.code, 0) << run.errors;
        EXPECT_EQ(probe(video, "-select_streams v -show_entries stream=profile,pix_fmt"),
                  c.profileAndPixels);
        const std::string bytes = readBytes(video);
        sizes.push_back(bytes);
        // Only the default encoding is checked for index placement.
        if (!c.encoding.empty()) {
            continue;
        }
        // The default is made to share: its index comes first, so a player
        // starts before the whole file is in.
        EXPECT_LT(bytes.find("moov"), bytes.find("mdat"));
    }
    // The rate factor is the encoder's: a higher one makes a smaller file.
    EXPECT_GT(sizes[2].size(), sizes[3].size() * 2);
    EXPECT_GT(sizes[4].size(), sizes[2].size());
}

TEST(Capture, ClearErrors) {
    struct Case {
        std::string arguments;
        std::string environment;
        int code;
        std::string says;
    };
    const std::string dir = ::testing::TempDir();
    const std::string png = " --out " + dir + "x.png";
    const std::string video = "--video " + dir + "x.mp4 ";
    // In these rows an unusable argument exits with 2 and a failure while running exits with 1.
    // Each message names the option, its allowed range and the rejected text.
    const Case cases[] = {
        {"--time soon --out " + dir + "x.png", "", 2, "--time takes seconds"},
        {"--time 1", "", 2, "Usage"},
        {"--video " + dir + "x.mp4 --fps 0", "", 2, "--fps takes"},
        {"--time 1 --size 10x10 --out " + dir + "x.png", "", 2, "--size takes"},
        // Times that never end or mean nothing, sizes and rates past their range.
        {"--time inf" + png, "", 2, "--time takes seconds of show time from -3 to 300, not 'inf'"},
        {"--time nan" + png, "", 2, "not 'nan'"},
        {"--time 1e9" + png, "", 2, "not '1e9'"},
        {"--time -3.5" + png, "", 2, "not '-3.5'"},
        {"--time 1 --size 4294967616x180" + png, "", 2, "--size takes an even WxH"},
        {"--time 1 --size 320x180x" + png, "", 2, "--size takes"},
        {"--time 1 --size 8194x180" + png, "", 2, "--size takes"},
        {"--time 1 --size 321x180" + png, "", 2, "--size takes"},
        {video + "--fps nan", "", 2, "--fps takes a whole number from 1 to 240, not 'nan'"},
        {video + "--fps 4294967356", "", 2, "--fps takes"},
        {video + "--fps 29.97", "", 2, "--fps takes"},
        {video + "--from 1e9", "", 2,
         "--from must come before the end of the show at 236.8 s of demo time, not '1e9'"},
        {video + "--from nan", "", 2, "--from takes seconds of demo time, not 'nan'"},
        {video + "--from 239.5 --single-sample", "", 2, "end of the show at 239 s"},
        {video + "--to inf", "", 2, "--to takes seconds of demo time, not 'inf'"},
        {video + "--to 237", "", 2,
         "--to must come no later than the end of the show at 236.8 s of demo time, not '237'"},
        {video + "--from 5 --to 4", "", 2, "--to must come after --from"},
        {video + "--crf 52", "", 2, "--crf takes a whole number from 0 to 51, not '52'"},
        {video + "--crf 20.5", "", 2, "--crf takes a whole number"},
        {video + "--crf -1", "", 2, "--crf takes a whole number"},
        {video + "--preset turbo", "", 2, "--preset takes one of ultrafast"},
        {video + "--preset placebo", "", 2, "--preset takes one of ultrafast"},
        {video + "--lossless --crf 10", "", 2, "--lossless keeps every pixel: it takes no --crf"},
        {"--time 1 --out /nonexistent/x.png", "", 1, "cannot write /nonexistent/x.png"},
        {"--video " + dir + "x.mp4", "PATH=/nonexistent", 1, "ffmpeg is not installed"},
        // A profile or statistics are a span of frames, never one frame.
        {"--time 1 --profile " + dir + "p.csv" + png, "", 2, "Usage"},
        {"--time 1 --stats " + dir + "s.csv" + png, "", 2, "Usage"},
        {"--profile " + dir + "p.csv --from 239.5 --single-sample", "", 2,
         "end of the show at 239 s"},
    };
    for (const Case& c : cases) {
        const Outcome run = capture(c.arguments, c.environment);
        EXPECT_EQ(run.code, c.code) << c.arguments;
        EXPECT_NE(run.errors.find(c.says), std::string::npos) << c.arguments << ": " << run.errors;
    }
    // A data directory without the show's files: the show's own message.
    const std::string empty = dir + "empty";
    std::system(("mkdir -p '" + empty + "'").c_str());
    // The empty directory is passed directly instead of through capture, which always adds the
    // test data directory.
    const std::string command = "'" + captureTool() + "' --data '" + empty + "' --time 1 --out " +
                                dir + "y.png 2>" + dir + "empty.err";
    const int status = std::system(command.c_str());
    EXPECT_EQ(WEXITSTATUS(status), 1);
    // The expected text keeps the doubled slash exactly as the tool prints it.
    EXPECT_NE(readBytes(dir + "empty.err").find("Shape: textures//f.txt"), std::string::npos);
}

using Bytes = std::string;

// A copy of the test show's data named `name`, each file a link to the
// original except `file` (a path under the data directory), which holds what
// `change` makes of the original's bytes, or is left out when `change` gives
// nothing.
std::string dataWith(const std::string& name, const std::string& file,
                     const std::function<std::optional<Bytes>(const Bytes&)>& change) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(::testing::TempDir()) / ("data-" + name);
    // Clearing first keeps links from an earlier run of the same name from making create_symlink
    // fail.
    fs::remove_all(dir);
    for (const char* sub : {"textures", "music"}) {
        fs::create_directories(dir / sub);
        for (const auto& entry : fs::directory_iterator(fs::path(testShowData()) / sub)) {
            fs::create_symlink(entry.path(), dir / sub / entry.path().filename());
        }
    }
    // The original is read from the real data, not the link. The link is removed before writing,
    // so the changed bytes go to a new regular file instead of through the link into the shared
    // original.
    const std::optional<Bytes> changed = change(readBytes(testShowData() + "/" + file));
    fs::remove(dir / file);
    // When change gives nothing, the file stays absent.
    if (changed) {
        std::ofstream(dir / file, std::ios::binary) << *changed;
    }
    return dir.string();
}

template <class T>
void put(Bytes& bytes, T value) {
    // Appends the value's raw bytes in host layout and byte order: 4 for an int32_t, 2 for an
    // int16_t, 8 for a double.
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// One shape of one polygon: `points` points on a circle, joined to the
// k-th next (k = 1: the circle itself).
Bytes onePolygon(int points, int k, double depth) {
    // Layout written: five int32 values (0, 0, 1, 1, then the point count), then the depth as a
    // double at byte 20, then one int16 x,y pair per point. Byte 20 is the same offset depthAt20
    // overwrites in the real shape files.
    Bytes bytes;
    put(bytes, int32_t{0});
    put(bytes, int32_t{0});
    put(bytes, int32_t{1});
    put(bytes, int32_t{1});
    put(bytes, int32_t{points});
    put(bytes, depth);
    for (int i = 0; i < points; ++i) {
        // Point i takes angle index i·k mod points, computed in 64 bits. With 2000 points and k =
        // 999, each step turns 999/2000 of a circle, about 179.8°, so successive edges keep
        // crossing.
        const double a = 2 * M_PI * ((static_cast<int64_t>(i) * k) % points) / points;
        // Scaling by 30000 keeps every coordinate within int16_t's ±32767.
        put(bytes, static_cast<int16_t>(std::lround(30000 * std::cos(a))));
        put(bytes, static_cast<int16_t>(std::lround(30000 * std::sin(a))));
    }
    return bytes;
}

// The byte just after the last start-of-scan header: where the picture's
// coded data begins.
size_t scanData(const Bytes& jpeg) {
    // The two bytes after the last FF DA marker are the big-endian header length, which counts
    // those two bytes. So sos + 2 + length is the first coded byte; length bytes 00 0C give sos +
    // 14. Without a marker the result is 0.
    const size_t sos = jpeg.rfind("\xFF\xDA");
    return sos == Bytes::npos ? 0
                              : sos + 2 + (uint8_t(jpeg[sos + 2]) << 8 | uint8_t(jpeg[sos + 3]));
}

// Broken data through the whole start-up: each case stops with its message
// and exit code, or draws and warns.
TEST(Capture, BadDataTable) {
    const double nan = std::nan("");
    struct Case {
        const char* name;
        const char* file;
        std::function<std::optional<Bytes>(const Bytes&)> change;
        int code;
        std::string says;
    };
    // Overwrites the 8 bytes at offset 20 with the given double and keeps every other byte.
    auto depthAt20 = [](double depth) {
        return [depth](const Bytes& original) {
            Bytes bytes = original;
            std::memcpy(bytes.data() + 20, &depth, sizeof depth);
            return std::optional<Bytes>(bytes);
        };
    };
    auto replaced = [](Bytes bytes) {
        return [bytes](const Bytes&) { return std::optional<Bytes>(bytes); };
    };
    // Exit code 1 rows must stop with the named file in the message. Exit code 0 rows must still
    // draw a picture and print the warning.
    const Case cases[] = {
        {"nan-depth", "textures/f4.txt", depthAt20(nan), 1, "Shape: textures//f4.txt"},
        {"inf-depth", "textures/f2.txt", depthAt20(HUGE_VAL), 1, "Shape: textures//f2.txt"},
        {"minus-inf-depth", "textures/f.txt", depthAt20(-HUGE_VAL), 1, "Shape: textures//f.txt"},
        {"huge-depth", "textures/f3.txt", depthAt20(1e308), 1, "Shape: textures//f3.txt"},
        {"too-many-points", "textures/f4.txt", replaced(onePolygon(8193, 1, 0.0)), 1,
         "Shape: textures//f4.txt"},
        // 2000 points crossing each other two million times: refused before the
        // tessellator would spend seconds and hundreds of megabytes on it.
        {"self-crossing", "textures/f2.txt", replaced(onePolygon(2000, 999, 0.0)), 1,
         "Shape: textures//f2.txt"},
        {"missing-texture", "textures/paper.jpg", [](const Bytes&) { return std::nullopt; }, 1,
         "Jpg: textures/paper.jpg"},
        {"texture-cut-in-its-header", "textures/paper.jpg",
         [](const Bytes& jpeg) { return std::optional<Bytes>(jpeg.substr(0, 100)); }, 1,
         "Jpg !: textures/paper.jpg"},
        {"texture-cut-at-200-bytes", "textures/paper.jpg",
         [](const Bytes& jpeg) { return std::optional<Bytes>(jpeg.substr(0, 200)); }, 0,
         "textures/paper.jpg: damaged picture: marker where none may stand (error -216); drawing "
         "what was decoded"},
        {"texture-cut-in-its-data", "textures/paper.jpg",
         [](const Bytes& jpeg) {
             // Keeps the headers and half of the coded bytes after them.
             const size_t data = scanData(jpeg);
             return std::optional<Bytes>(jpeg.substr(0, data + (jpeg.size() - data) / 2));
         },
         0, "textures/paper.jpg: damaged picture: its data ends early; drawing what was decoded"},
        {"alpha-with-flipped-bits", "textures/vornaka.jpg",
         [](const Bytes& jpeg) {
             Bytes bytes = jpeg;
             // From 16 bytes into the coded data, every fifth byte is inverted. The loop stops
             // while i + 2 < size, so the last two bytes keep their value.
             for (size_t i = scanData(jpeg) + 16; i + 2 < bytes.size(); i += 5) {
                 bytes[i] = static_cast<char>(bytes[i] ^ 0xFF);
             }
             return std::optional<Bytes>(bytes);
         },
         0, "textures/vornaka.jpg: damaged picture: "},
        {"missing-music", "music/Brevanul - Ready Osterlin.mp3",
         [](const Bytes&) { return std::nullopt; }, 1,
         "Quillastra  : Problem initializing FMod. \nNo sound file.\ncannot open "
         "music//Brevanul - Ready Osterlin.mp3: No such file or directory"},
        {"music-not-mp3", "music/Brevanul - Ready Osterlin.mp3",
         replaced("this is not MPEG audio\n"), 1,
         "Problem initializing FMod. \nNo sound file.\nmusic//Brevanul - Ready Osterlin.mp3 is "
         "not a readable MP3 stream: "},
    };
    const std::string out = ::testing::TempDir() + "bad-data.png";
    for (const Case& c : cases) {
        const std::string data = dataWith(c.name, c.file, c.change);
        // Removing the old picture keeps a PNG from an earlier case from passing this case's size
        // check.
        std::remove(out.c_str());
        const Outcome run = capture("--time 20 --size 64x48 --out " + out, "", data);
        EXPECT_EQ(run.code, c.code) << c.name << ": " << run.errors;
        EXPECT_NE(run.errors.find(c.says), std::string::npos) << c.name << ": " << run.errors;
        // A picture over 100 bytes must exist exactly when the expected exit code is 0.
        EXPECT_EQ(readBytes(out).size() > 100, c.code == 0) << c.name;
    }
}

// A full disk or an unwritable file is an error, never a success, and a
// statistics file that cannot be opened leaves no video behind.
TEST(Capture, FailedWritesAreErrors) {
    const std::string dir = ::testing::TempDir();
    struct Case {
        std::string arguments;
        std::string says;
    };
    // Writes to /dev/full fail for lack of space, so each row must exit with 1 and name the file
    // that failed.
    const Case cases[] = {
        {"--time 3 --size 64x48 --out /dev/full", "quillastra-capture: cannot write /dev/full"},
        {"--video " + dir + "full.mp4 --size 64x48 --fps 10 --to 30 --stats /dev/full",
         "quillastra-capture: cannot write /dev/full"},
        {"--video /dev/full --size 64x48 --fps 10 --to 0.5",
         "quillastra-capture: ffmpeg could not write /dev/full"},
        {"--video " + dir + "none.mp4 --size 64x48 --fps 10 --to 0.5 --stats " + dir +
             "no/such/dir/stats.csv",
         "cannot write " + dir + "no/such/dir/stats.csv"},
        {"--profile /dev/full --size 64x48 --fps 10 --to 30",
         "quillastra-capture: cannot write /dev/full"},
        {"--video " + dir + "none.mp4 --size 64x48 --fps 10 --to 0.5 --profile " + dir +
             "no/such/dir/profile.csv",
         "cannot write " + dir + "no/such/dir/profile.csv"},
        // The file that failed is named, not the one written beside it.
        {"--stats " + dir + "whole.csv --profile /dev/full --size 64x48 --fps 10 --to 30",
         "quillastra-capture: cannot write /dev/full"},
    };
    for (const Case& c : cases) {
        const Outcome run = capture(c.arguments);
        EXPECT_EQ(run.code, 1) << c.arguments;
        EXPECT_NE(run.errors.find(c.says), std::string::npos) << c.arguments << ": " << run.errors;
    }
    // none.mp4 was the video in both rows whose statistics or profile path cannot be opened;
    // neither run may leave it behind.
    EXPECT_FALSE(std::filesystem::exists(dir + "none.mp4"));
}

// The test music lasts one second: a span past it gets silence, not an error.
TEST(Capture, MusicShorterThanTheSpanIsPaddedWithSilence) {
    const std::string video = ::testing::TempDir() + "padded.mp4";
    // From 0.5 s to 2.5 s at 10 fps gives 21 frames, and 21 × 0.1 s means about 2.1 s of audio,
    // mostly silence past the one-second music.
    const Outcome run = capture("--video " + video + " --size 64x48 --fps 10 --from 0.5 --to 2.5");
    ASSERT_EQ(run.code, 0) << run.errors;
    EXPECT_EQ(probe(video, "-count_frames -select_streams v -show_entries stream=nb_read_frames"),
              "21\n");
    const double audio = std::stod(probe(video, "-select_streams a -show_entries stream=duration"));
    EXPECT_NEAR(audio, 2.1, 0.1);
}

// A hangup or a termination of the whole process group ends the video early,
// but as a playable file with its index, and says so.
TEST(Capture, StopSignalsLeaveAPlayableVideo) {
    struct Case {
        int signal;
        const char* name;
    };
    for (const Case c : {Case{SIGHUP, "SIGHUP"}, Case{SIGTERM, "SIGTERM"}}) {
        const std::string video = ::testing::TempDir() + c.name + ".mp4";
        const std::string errors = ::testing::TempDir() + c.name + ".err";
        std::remove(video.c_str());
        // Everything the child needs is made before it starts: it runs in its
        // own process group, so the signal reaches ffmpeg too.
        const std::string tool = captureTool();
        const std::string data = testShowData();
        // The error file is opened before fork so the child only has to dup2 it onto standard
        // error.
        const int err = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(err, 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Both the child and the parent (below) set the group, so it exists before kill
            // whichever process runs first.
            setpgid(0, 0);
            dup2(err, 2);
            execl(tool.c_str(), tool.c_str(), "--data", data.c_str(), "--video", video.c_str(),
                  "--size", "64x48", "--fps", "10", "--to", "200", static_cast<char*>(nullptr));
            // Reached only if exec fails. _exit skips the parent's copied exit handlers and
            // buffered output.
            _exit(127);
        }
        close(err);
        setpgid(child, child);
        // Frames first: the progress line counts them, and ffmpeg has written
        // encoded frames past the file's header (on a busy machine it can
        // still be waiting for its first frames when the header is out).
        for (int i = 0; i < 1200 && (readBytes(errors).find("frame ") == std::string::npos ||
                                     readBytes(video).size() < 4096);
             ++i) {
            usleep(50000);
        }
        // A negative pid signals the whole group, the tool and ffmpeg together.
        ASSERT_EQ(kill(-child, c.signal), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status)) << c.name;
        // The tool exits with 128 plus the signal number: 129 for SIGHUP and 143 for SIGTERM.
        EXPECT_EQ(WEXITSTATUS(status), 128 + c.signal) << c.name;
        const std::string said = readBytes(errors);
        EXPECT_NE(said.find(std::string("stopped by ") + c.name + "; " + video + " ends after "),
                  std::string::npos)
            << said;
        const int frames = std::atoi(
            probe(video, "-count_frames -select_streams v -show_entries stream=nb_read_frames")
                .c_str());
        // A successful frame count shows the file's index was written.
        EXPECT_GE(frames, 1) << c.name;
    }
}

}  // namespace
