#pragma once

#include <string>
#include <vector>

// One part of the show's data that quillastra-bake writes under OUTDIR.
// run returns false (after printing why) when the data could not be written.
struct BakeStep {
    const char* name;
    bool (*run)(const std::string& outDir);
};

std::vector<BakeStep>& bakeSteps();

// Each bake_<name>.cpp registers its step with a static instance:
//   static const BakeRegistration registration{{"music", bakeMusic}};
struct BakeRegistration {
    explicit BakeRegistration(const BakeStep& step) { bakeSteps().push_back(step); }
};
