/*
 * Parses the timeline command's arguments into TimelineOptions. Words that do not look like
 * options fill the data directory and then the output path, and each option takes the next
 * argument as its value. Every failure prints a reason and the usage to standard error and returns
 * false. Fields keep their defaults unless an option sets them, and --to is compared with --from
 * only after all arguments are read, so the two may come in either order.
 */
#include "timeline_options.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "tool_command_line.h"

namespace {

// Succeeds only when strtod consumed some text and all of it: "2.5" passes, while "2.5s" and ""
// fail.
bool number(const char* text, double& value) {
    char* end = nullptr;
    value = std::strtod(text, &end);
    return end != text && *end == '\0';
}

bool reject(const char* what, const char* value) {
    std::fprintf(stderr, "quillastra-inspect: %s '%s'\nUsage: quillastra-inspect timeline %s\n",
                 what, value, kTimelineUsage);
    return false;
}

}  // namespace

bool parseTimelineOptions(int argc, char** argv, TimelineOptions& options) {
    int positional = 0;
    for (int i = 0; i < argc; ++i) {
        const char* arg = argv[i];
        if (!looksLikeOption(arg)) {
            if (positional == 0) {
                options.dataDir = arg;
            } else if (positional == 1) {
                options.out = arg;
            } else {
                return reject("one argument too many:", arg);
            }
            ++positional;
            continue;
        }
        if (i + 1 >= argc) {
            return reject("missing value or unknown option", arg);
        }
        const char* value = argv[++i];
        double v = 0.0;
        if (std::strcmp(arg, "--every") == 0) {
            // Written as !(v >= 0.05) so a parsed NaN, which fails every comparison, is refused
            // too.
            if (!number(value, v) || !(v >= 0.05) || v > 1000.0) {
                return reject("--every takes seconds from 0.05 to 1000, not", value);
            }
            options.every = v;
        } else if (std::strcmp(arg, "--size") == 0) {
            char tail = 0;
            // The trailing %c matches only when something follows the height, which makes the
            // count 3: "320x180" gives 2 and passes, "320x180p" gives 3 and is refused.
            if (std::sscanf(value, "%dx%d%c", &options.width, &options.height, &tail) != 2 ||
                options.width < 16 || options.height < 16 || options.width > 1920 ||
                options.height > 1080 || options.width % 2 != 0 || options.height % 2 != 0) {
                return reject("--size takes an even WxH from 16x16 to 1920x1080, not", value);
            }
        } else if (std::strcmp(arg, "--from") == 0) {
            if (!number(value, v) || !(v >= 0.0)) {
                return reject("--from takes seconds of show time, not", value);
            }
            options.from = v;
        } else if (std::strcmp(arg, "--to") == 0) {
            if (!number(value, v) || !(v >= 0.0)) {
                return reject("--to takes seconds of show time, not", value);
            }
            options.to = v;
        } else {
            return reject("unknown option", arg);
        }
    }
    // Both DATADIR and OUT.png are required; a third word was already refused above.
    if (positional != 2) {
        std::fprintf(stderr, "Usage: quillastra-inspect timeline %s\n", kTimelineUsage);
        return false;
    }
    // A negative --to is the default meaning the end of the show, and any --to given is at least
    // 0, so this checks only a --to that was actually given.
    if (options.to >= 0.0 && options.to < options.from) {
        return reject("--to must not come before --from:", "");
    }
    return true;
}
