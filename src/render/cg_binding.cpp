/*
 * Records the shader runtime's profile switches and up to four named three-float parameters in
 * plain fields, which are looked up later by name.
 */
#include "render/cg_binding.h"

#include <cstring>

void cgEnableVertexProfile(CgBinding& cg) {
    cg.vertexProfileEnabled = true;
}

void cgDisableVertexProfile(CgBinding& cg) {
    cg.vertexProfileEnabled = false;
}

void cgEnableFragmentProfile(CgBinding& cg) {
    cg.fragmentProfileEnabled = true;
}

void cgDisableFragmentProfile(CgBinding& cg) {
    cg.fragmentProfileEnabled = false;
}

void cgSetParameter3f(CgBinding& cg, const char* name, float x, float y, float z) {
    for (CgBinding::Parameter& parameter : cg.parameters) {
        // Places fill from the front and are never freed, so a name already set is met before any
        // free place. A fifth new name finds neither and is dropped. Only the name pointer is
        // kept.
        if (parameter.name == nullptr || std::strcmp(parameter.name, name) == 0) {
            parameter = {name, {x, y, z}};
            return;
        }
    }
}

const std::array<float, 3>* cgParameter(const CgBinding& cg, const char* name) {
    for (const CgBinding::Parameter& parameter : cg.parameters) {
        if (parameter.name != nullptr && std::strcmp(parameter.name, name) == 0) {
            return &parameter.value;
        }
    }
    return nullptr;
}
