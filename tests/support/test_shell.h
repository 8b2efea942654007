#pragma once

#include <string>

#include "demo/demo.h"
#include "shell/shell.h"
#include "support/fake_platform.h"

// A Shell on the fake platform, with its own records and its own Demo.
struct TestShell {
    explicit TestShell(const Variant& variant = multisampleVariant)
        : shell{.variant = variant, .platform = fake.platform} {}

    FakePlatform fake;
    Shell shell;
    Demo demo;
    // The shell's records by their short names.
    Settings& settings = shell.settings;
    SurfaceRecord& surfaces = shell.surfaces;
    DisplayModeList& displayModes = shell.displayModes;
    std::string& captureLog = shell.captureLog;
};
