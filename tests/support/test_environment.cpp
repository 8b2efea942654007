// Settings every test process needs, made here rather than in the
// environment, so a test binary run by hand behaves as it does under CTest.
#include <cstdlib>
#include <filesystem>
#include <string>

// Leaks inside the OpenGL driver's own libraries are the driver's; our own
// code stays under leak checking. Without intercept_tls_get_addr=0 the leak
// check at exit crashes now and again with the GL driver loaded (see
// tests/CMakeLists.txt).
constexpr char kLsanOptions[] = "suppressions=" QUILLASTRA_SOURCE_DIR
                                "/tests/lsan.supp:print_suppressions=0:intercept_tls_get_addr=0";

extern "C" const char* __lsan_default_options() {
    return kLsanOptions;
}

extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1:halt_on_error=1";
}

namespace {

// Tests run side by side (and in more than one checkout), so each process
// gets a scratch directory of its own, removed when it exits.
std::string scratchDirectory;

void removeScratch() {
    std::error_code ignored;
    std::filesystem::remove_all(scratchDirectory, ignored);
}

bool setUpEnvironment() {
    char pattern[] = "/tmp/quillastra-test-XXXXXX";
    if (mkdtemp(pattern) != nullptr) {
        scratchDirectory = pattern;
        setenv("TEST_TMPDIR", (scratchDirectory + "/").c_str(), 1);
        std::atexit(removeScratch);
    }
    // Where the tests find the programs they run, and the same leak
    // suppressions for those programs (existing values win).
    setenv("QUILLASTRA_TEST_TOOLS", QUILLASTRA_BUILD_DIR, 0);
    // No test plays to a real sound card.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("LSAN_OPTIONS", kLsanOptions, 0);
    return true;
}

const bool environmentReady = setUpEnvironment();

}  // namespace
