// The capture tool's own definitions of the OpenGL entry points that draw.
// The show's code, linked into this program, calls these instead of the
// driver's; each counts the call and hands it on to the next definition of the
// same name (the driver's), found once through the dynamic linker. OpenGL
// calls carry no user pointer, so the count is the one process-wide value.
#include "gl_call_counter.h"

#include <GL/gl.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

namespace {

uint64_t drawCalls = 0;

template <typename Function>
Function driverEntry(const char* name) {
    void* entry = dlsym(RTLD_NEXT, name);
    if (entry == nullptr) {
        std::fprintf(stderr, "quillastra-capture: the OpenGL library has no %s\n", name);
        std::abort();
    }
    return reinterpret_cast<Function>(entry);
}

}  // namespace

const uint64_t* drawCallCount() {
    return &drawCalls;
}

extern "C" {

void glBegin(GLenum mode) {
    using Entry = void (*)(GLenum);
    static const Entry next = driverEntry<Entry>("glBegin");
    ++drawCalls;
    next(mode);
}

void glCallList(GLuint list) {
    using Entry = void (*)(GLuint);
    static const Entry next = driverEntry<Entry>("glCallList");
    ++drawCalls;
    next(list);
}

void glCallLists(GLsizei n, GLenum type, const GLvoid* lists) {
    using Entry = void (*)(GLsizei, GLenum, const GLvoid*);
    static const Entry next = driverEntry<Entry>("glCallLists");
    drawCalls += n > 0 ? static_cast<uint64_t>(n) : 0;
    next(n, type, lists);
}

void glDrawArrays(GLenum mode, GLint first, GLsizei count) {
    using Entry = void (*)(GLenum, GLint, GLsizei);
    static const Entry next = driverEntry<Entry>("glDrawArrays");
    ++drawCalls;
    next(mode, first, count);
}

void glDrawElements(GLenum mode, GLsizei count, GLenum type, const GLvoid* indices) {
    using Entry = void (*)(GLenum, GLsizei, GLenum, const GLvoid*);
    static const Entry next = driverEntry<Entry>("glDrawElements");
    ++drawCalls;
    next(mode, count, type, indices);
}

}  // extern "C"
