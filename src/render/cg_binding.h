#pragma once

#include <array>

// A stand-in for the shader runtime the lit pass was written against. No
// program is ever loaded, so binding and parameter calls act on null handles:
// this record keeps what it was told (for tests and the capture tool) and
// draws nothing. Both program modes stay disabled in OpenGL.
struct CgBinding {
    static constexpr int kVertexProfile = 6150;    // ARB vertex program profile
    static constexpr int kFragmentProfile = 7000;  // ARB fragment program profile
    static constexpr int kPrograms = 8;
    static constexpr int kParameterSlots = 16;

    // Program and parameter handles: never filled, so always null.
    std::array<void*, kPrograms> programHandles{};
    std::array<std::array<void*, kParameterSlots>, kPrograms> parameterHandles{};

    // What the binding was last told.
    int boundProgram = -1;
    bool vertexProfileEnabled = false;
    bool fragmentProfileEnabled = false;
    std::array<std::array<float, 3>, kParameterSlots> parameterValues{};
    int textureMatrixSlot = -1;
    int modelViewProjectionSlot = -1;
    int profileEnables = 0;  // how often a profile was switched on
};

void cgBindProgram(CgBinding& cg, int program);
void cgEnableVertexProfile(CgBinding& cg);
void cgDisableVertexProfile(CgBinding& cg);
void cgEnableFragmentProfile(CgBinding& cg);
void cgDisableFragmentProfile(CgBinding& cg);
// Looks the named parameter up in program `program` into `slot` (a null handle).
void cgLookUpParameter(CgBinding& cg, int program, int slot, const char* name);
void cgSetParameter3f(CgBinding& cg, int program, int slot, float x, float y, float z);
void cgTrackTextureMatrix(CgBinding& cg, int program, int slot);
void cgTrackModelViewProjection(CgBinding& cg, int program, int slot);
