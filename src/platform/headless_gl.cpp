/*
 * Opens an offscreen OpenGL or OpenGL ES 3 context with no window, through Mesa's surfaceless EGL
 * platform and a pbuffer of the requested size. openHeadless takes each step in turn and records
 * each handle in HeadlessGl as soon as it exists, so the shared failure path through
 * closeHeadlessGl can release whatever was made. When multisampling is granted, a resolve target
 * is opened, which bindResolvedFrame and unbindResolvedFrame switch to. Loader contexts are made
 * on the same display and config and are made current with no surface.
 */
#include "platform/headless_gl.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <dlfcn.h>
#include <link.h>

#include <cstring>

namespace {

// Closing the display unloads the driver's libraries, after which a leak
// report at exit can no longer name them and the driver's own allocations
// would be reported as ours. Keeping the loaded driver libraries resident
// keeps their frames symbolised.
void keepDriverLibrariesLoaded() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            const char* name = info->dlpi_name;
            if (name != nullptr && (std::strstr(name, "_dri.so") || std::strstr(name, "gallium") ||
                                    std::strstr(name, "libLLVM") || std::strstr(name, "mesa"))) {
                // RTLD_NOLOAD only takes a reference to a library that is already loaded, and
                // RTLD_NODELETE keeps it mapped after its last dlclose. Returning 0 lets the
                // iteration visit every loaded object.
                dlopen(name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            }
            return 0;
        },
        nullptr);
}

bool hasToken(const char* list, const char* name) {
    if (list == nullptr) {
        return false;
    }
    const size_t length = std::strlen(name);
    // Matches whole space-separated tokens only. Searching "EGL_X" in "EGL_X_more EGL_X" skips the
    // first hit, which is followed by '_', and accepts the second, which follows a space and ends
    // the string.
    for (const char* p = list; (p = std::strstr(p, name)) != nullptr; p += length) {
        const bool startsWord = p == list || p[-1] == ' ';
        const bool endsWord = p[length] == ' ' || p[length] == '\0';
        if (startsWord && endsWord) {
            return true;
        }
    }
    return false;
}

EGLDisplay openSurfacelessDisplay() {
    // Client extensions are queried with EGL_NO_DISPLAY, before any display exists. A null list
    // counts as lacking the extension.
    const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (!hasToken(clientExtensions, "EGL_MESA_platform_surfaceless")) {
        return EGL_NO_DISPLAY;
    }
    auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
        eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (getPlatformDisplay == nullptr) {
        return EGL_NO_DISPLAY;
    }
    return getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
}

EGLConfig chooseConfig(EGLDisplay display, int samples, bool es) {
    const EGLint attributes[] = {EGL_SURFACE_TYPE,
                                 EGL_PBUFFER_BIT,
                                 EGL_RENDERABLE_TYPE,
                                 es ? EGL_OPENGL_ES3_BIT : EGL_OPENGL_BIT,
                                 EGL_RED_SIZE,
                                 8,
                                 EGL_GREEN_SIZE,
                                 8,
                                 EGL_BLUE_SIZE,
                                 8,
                                 EGL_ALPHA_SIZE,
                                 8,
                                 EGL_DEPTH_SIZE,
                                 24,
                                 EGL_STENCIL_SIZE,
                                 8,
                                 EGL_SAMPLE_BUFFERS,
                                 samples > 0 ? 1 : 0,
                                 EGL_SAMPLES,
                                 samples,
                                 EGL_NONE};
    EGLConfig config = nullptr;
    EGLint found = 0;
    // Only one config is asked for, the first match. A found count below 1 means no config
    // satisfies the attributes.
    if (!eglChooseConfig(display, attributes, &config, 1, &found) || found < 1) {
        return nullptr;
    }
    return config;
}

const EGLint kContextAttributes[] = {EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                     EGL_CONTEXT_OPENGL_COMPATIBILITY_PROFILE_BIT, EGL_NONE};
const EGLint kEsContextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};

const EGLint* contextAttributes(bool es) {
    return es ? kEsContextAttributes : kContextAttributes;
}

bool openHeadless(HeadlessGl& gl, int width, int height, int samples, bool es, const char** error) {
    auto fail = [&](const char* reason) {
        if (error != nullptr) {
            *error = reason;
        }
        // Every failure tears down what was made so far, so the caller gets a cleared HeadlessGl
        // and has nothing of its own to clean up.
        closeHeadlessGl(gl);
        return false;
    };
    if (width <= 0 || height <= 0) {
        return fail("bad surface size");
    }
    EGLDisplay display = openSurfacelessDisplay();
    if (display == EGL_NO_DISPLAY) {
        return fail("no EGL surfaceless platform (is Mesa's EGL installed?)");
    }
    gl.display = display;
    if (!eglInitialize(display, nullptr, nullptr)) {
        // Cleared so that closeHeadlessGl skips eglTerminate for a display that never initialised.
        gl.display = nullptr;
        return fail("EGL could not be initialised");
    }
    if (!eglBindAPI(es ? EGL_OPENGL_ES_API : EGL_OPENGL_API)) {
        return fail(es ? "EGL has no OpenGL ES" : "EGL has no desktop OpenGL");
    }
    gl.es = es;
    // Multisampling is a preference. With samples 4 and no 4-sample config, a single-sample config
    // is taken and gl.samples records 0, which also skips the resolve target below.
    EGLConfig config = samples > 0 ? chooseConfig(display, samples, es) : nullptr;
    gl.samples = samples;
    if (config == nullptr) {
        config = chooseConfig(display, 0, es);
        gl.samples = 0;
    }
    if (config == nullptr) {
        return fail("no EGL configuration with RGBA8, depth 24 and a pbuffer");
    }
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes(es));
    if (context == EGL_NO_CONTEXT) {
        return fail(es ? "no OpenGL ES 3 context" : "no compatibility-profile OpenGL context");
    }
    gl.context = context;
    gl.config = config;
    const EGLint surfaceAttributes[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    EGLSurface surface = eglCreatePbufferSurface(display, config, surfaceAttributes);
    if (surface == EGL_NO_SURFACE) {
        return fail("no pbuffer surface");
    }
    gl.surface = surface;
    if (!eglMakeCurrent(display, surface, surface, context)) {
        return fail("the context could not be made current");
    }
    // Done only once a context is current, so the driver libraries loaded for it are among those
    // kept resident.
    keepDriverLibrariesLoaded();
    gl.width = width;
    gl.height = height;
    // Only a multisampled pbuffer gets a resolve target; with gl.samples at 0, gl.resolve keeps
    // its default.
    if (gl.samples > 0 && !openResolveTarget(gl.resolve, width, height)) {
        return fail("no framebuffer object to resolve the samples into");
    }
    return true;
}

}  // namespace

bool openHeadlessGl(HeadlessGl& gl, int width, int height, int samples, const char** error) {
    return openHeadless(gl, width, height, samples, false, error);
}

bool openHeadlessGles(HeadlessGl& gl, int width, int height, int samples, const char** error) {
    return openHeadless(gl, width, height, samples, true, error);
}

void closeHeadlessGl(HeadlessGl& gl) {
    if (gl.display != nullptr) {
        EGLDisplay display = static_cast<EGLDisplay>(gl.display);
        closeResolveTarget(gl.resolve);
        // The resolve target is closed first, while the context is still current. The context is
        // then released from this thread before the surface and the context are destroyed.
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        if (gl.surface != nullptr) {
            eglDestroySurface(display, static_cast<EGLSurface>(gl.surface));
        }
        if (gl.context != nullptr) {
            eglDestroyContext(display, static_cast<EGLContext>(gl.context));
        }
        eglTerminate(display);
    }
    // Resetting to a default HeadlessGl makes a second close do nothing, and likewise a close
    // after a failed open.
    gl = HeadlessGl{};
}

void* createHeadlessLoaderContext(HeadlessGl& gl) {
    if (gl.context == nullptr) {
        return nullptr;
    }
    // EGL_NO_CONTEXT as the share context means the loader context shares no objects with the main
    // one. It uses the same attributes as the main context.
    EGLContext loader =
        eglCreateContext(static_cast<EGLDisplay>(gl.display), static_cast<EGLConfig>(gl.config),
                         EGL_NO_CONTEXT, contextAttributes(gl.es));
    return loader == EGL_NO_CONTEXT ? nullptr : loader;
}

bool makeHeadlessContextCurrent(const HeadlessGl& gl, void* context) {
    // Made current with no surface. A null context releases whatever context is current on this
    // thread.
    return eglMakeCurrent(static_cast<EGLDisplay>(gl.display), EGL_NO_SURFACE, EGL_NO_SURFACE,
                          context != nullptr ? static_cast<EGLContext>(context) : EGL_NO_CONTEXT) ==
           EGL_TRUE;
}

void destroyHeadlessLoaderContext(const HeadlessGl& gl, void* context) {
    if (context != nullptr) {
        eglDestroyContext(static_cast<EGLDisplay>(gl.display), static_cast<EGLContext>(context));
    }
}

void bindResolvedFrame(const HeadlessGl& gl) {
    bindResolveTarget(gl.resolve);
}

void unbindResolvedFrame(const HeadlessGl& gl) {
    unbindResolveTarget(gl.resolve);
}
