#include "demo/variant.h"

const Variant multisampleVariant = {"quillastra", 4, true, 236.8, false, 240.4, 0.22, 218.0};

const Variant singleSampleVariant = {
    "quillastra-single-sample", 0, false, 239.0, true, 242.0, 0.17, 220.0};
