#pragma once

// The OpenGL the show draws with. A desktop build gets the system's GL and
// GLU; a layer build (QUILLASTRA_GL_LAYER) gets the GL 1.x layer of gl1/,
// which draws through OpenGL ES 3 or WebGL 2, under the same names.
#if defined(QUILLASTRA_GL_LAYER)
#include "gl1/gl1.h"
#include "gl1/gl1_names.h"
#else
#include <GL/gl.h>
#include <GL/glext.h>
#include <GL/glu.h>
#endif
