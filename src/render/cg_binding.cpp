#include "render/cg_binding.h"

namespace {

bool validProgram(int program) {
    return program >= 0 && program < CgBinding::kPrograms;
}
bool validSlot(int slot) {
    return slot >= 0 && slot < CgBinding::kParameterSlots;
}

}  // namespace

void cgBindProgram(CgBinding& cg, int program) {
    cg.boundProgram = program;
}

void cgEnableVertexProfile(CgBinding& cg) {
    cg.vertexProfileEnabled = true;
    ++cg.profileEnables;
}

void cgDisableVertexProfile(CgBinding& cg) {
    cg.vertexProfileEnabled = false;
}

void cgEnableFragmentProfile(CgBinding& cg) {
    cg.fragmentProfileEnabled = true;
    ++cg.profileEnables;
}

void cgDisableFragmentProfile(CgBinding& cg) {
    cg.fragmentProfileEnabled = false;
}

void cgLookUpParameter(CgBinding& cg, int program, int slot, const char* /*name*/) {
    // With no program loaded every lookup yields a null handle.
    if (validProgram(program) && validSlot(slot)) {
        cg.parameterHandles[program][slot] = nullptr;
    }
}

void cgSetParameter3f(CgBinding& cg, int program, int slot, float x, float y, float z) {
    if (validProgram(program) && validSlot(slot)) {
        cg.parameterValues[slot] = {x, y, z};
    }
}

void cgTrackTextureMatrix(CgBinding& cg, int program, int slot) {
    if (validProgram(program) && validSlot(slot)) {
        cg.textureMatrixSlot = slot;
    }
}

void cgTrackModelViewProjection(CgBinding& cg, int program, int slot) {
    if (validProgram(program) && validSlot(slot)) {
        cg.modelViewProjectionSlot = slot;
    }
}
