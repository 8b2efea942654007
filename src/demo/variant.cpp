/*
 * The settings of the two programs. The multisampled one ends at demo time 236.8 with or without
 * music, while the single-sample one ends at 239.0 and only with music on.
 */
#include "demo/variant.h"

const Variant multisampleVariant = {
    .programName = "quillastra",
    .windowSamples = 4,
    .multisampleEnabled = true,
    .endTime = 236.8,
    .endOnlyWithMusic = false,
    .closingFadeStart = 240.4,
    .closingFadeRate = 0.22,
    .towerLevelsFrom = 218.0,
};

const Variant singleSampleVariant = {
    .programName = "quillastra-single-sample",
    .windowSamples = 0,
    .multisampleEnabled = false,
    .endTime = 239.0,
    .endOnlyWithMusic = true,
    .closingFadeStart = 242.0,
    .closingFadeRate = 0.17,
    .towerLevelsFrom = 220.0,
};
