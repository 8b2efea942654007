/*
 * Fills a FramebufferCalls record by name through the caller's lookup. The && chain stops at the
 * first entry point the driver lacks: that member is left null and the later members are left
 * untouched.
 */
#include "platform/framebuffer_calls.h"

namespace {

template <typename Function>
bool find(Function& function, GlProcLookup lookup, const char* name) {
    // The lookup returns void*, so each result is cast to the member's own pointer type, which is
    // deduced from the reference.
    function = reinterpret_cast<Function>(lookup(name));
    return function != nullptr;
}

}  // namespace

bool findFramebufferCalls(FramebufferCalls& f, GlProcLookup lookup) {
    return find(f.genFramebuffers, lookup, "glGenFramebuffers") &&
           find(f.deleteFramebuffers, lookup, "glDeleteFramebuffers") &&
           find(f.bindFramebuffer, lookup, "glBindFramebuffer") &&
           find(f.genRenderbuffers, lookup, "glGenRenderbuffers") &&
           find(f.deleteRenderbuffers, lookup, "glDeleteRenderbuffers") &&
           find(f.bindRenderbuffer, lookup, "glBindRenderbuffer") &&
           find(f.renderbufferStorageMultisample, lookup, "glRenderbufferStorageMultisample") &&
           find(f.framebufferRenderbuffer, lookup, "glFramebufferRenderbuffer") &&
           find(f.checkFramebufferStatus, lookup, "glCheckFramebufferStatus") &&
           find(f.blitFramebuffer, lookup, "glBlitFramebuffer");
}
