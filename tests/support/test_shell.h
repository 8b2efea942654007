#pragma once

#include <string>

#include "shell/shell.h"
#include "support/fake_platform.h"

// A Shell on its own records and the fake platform.
struct TestShell {
    explicit TestShell(const Variant& variant = multisampleVariant)
        : shell{variant, fake.platform, settings, surfaces, displayModes, captureLog} {}

    FakePlatform fake;
    Settings settings;
    SurfaceRecord surfaces;
    DisplayModeList displayModes;
    std::string captureLog;
    Shell shell;
};
