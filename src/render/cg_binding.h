#pragma once

#include <array>

// A stand-in for the shader runtime the lit pass was written against. No
// program is ever loaded, so binding programs and tracking matrices would act
// on null handles and change nothing: this record keeps what the pass tells
// the runtime that can be seen, whether its two profiles are on (in OpenGL
// both program modes stay disabled) and the positions it hands over by name.
struct CgBinding {
    static constexpr int kParameters = 4;
    struct Parameter {
        const char* name = nullptr;  // a string literal; null for a free place
        std::array<float, 3> value{};
    };

    bool vertexProfileEnabled = false;
    bool fragmentProfileEnabled = false;
    std::array<Parameter, kParameters> parameters{};
};

void cgEnableVertexProfile(CgBinding& cg);
void cgDisableVertexProfile(CgBinding& cg);
void cgEnableFragmentProfile(CgBinding& cg);
void cgDisableFragmentProfile(CgBinding& cg);
// Sets the named parameter (a string literal) to (x, y, z); a name beyond the
// record's places is dropped, as a failed lookup would be.
void cgSetParameter3f(CgBinding& cg, const char* name, float x, float y, float z);
// The value last set under `name`, or null where none was.
const std::array<float, 3>* cgParameter(const CgBinding& cg, const char* name);
