// Entry points: the matrix stacks, the viewport and GLU's view helpers.
#include "gl1/gl1.h"
#include "gl1/layer.h"

namespace {

MatrixStack& currentStack(GlLayer& layer) {
    switch (layer.state.transform.matrixMode) {
        case GL_PROJECTION:
            return layer.projection;
        case GL_TEXTURE:
            return layer.texture;
        default:
            // Any mode other than projection or texture uses the modelview stack. qlMatrixMode
            // only accepts the three valid modes, so this default is the modelview case.
            return layer.modelView;
    }
}

// Marks what the change of the current matrix affects.
void changed(GlLayer& layer) {
    if (layer.state.transform.matrixMode == GL_TEXTURE) {
        // The texture matrix keeps a flag for whether it is the identity, recomputed on each
        // change. Modelview and projection changes only mark the combined matrix for rebuilding.
        layer.textureMatrixIdentity = isIdentity(layer.texture.entries[layer.texture.top]);
    } else {
        layer.modelViewProjectionStale = true;
    }
}

// Applies `change` to the current matrix of the current layer.
template <typename Change>
void changeMatrix(Change change) {
    GlLayer* layer = currentGlLayer();
    if (layer == nullptr) {
        return;
    }
    MatrixStack& stack = currentStack(*layer);
    // The top entry is edited in place, and the change flags are updated after it.
    change(stack.entries[stack.top]);
    changed(*layer);
}

}  // namespace

void qlMatrixMode(GLenum mode) {
    GlLayer* layer = currentGlLayer();
    if (layer == nullptr) {
        return;
    }
    if (mode != GL_MODELVIEW && mode != GL_PROJECTION && mode != GL_TEXTURE) {
        setLayerError(*layer, GL_INVALID_ENUM);
        return;
    }
    layer->state.transform.matrixMode = mode;
}

void qlLoadIdentity() {
    changeMatrix([](Matrix4f& m) { m = identityMatrix(); });
}

void qlLoadMatrixf(const GLfloat* values) {
    changeMatrix([&](Matrix4f& m) {
        for (int i = 0; i < 16; ++i) {
            // The 16 values are stored in the order given, with no transposition.
            m.m[i] = values[i];
        }
    });
}

void qlMultMatrixf(const GLfloat* values) {
    changeMatrix([&](Matrix4f& m) {
        Matrix4f b;
        for (int i = 0; i < 16; ++i) {
            b.m[i] = values[i];
        }
        // The current matrix is the first operand and the given matrix the second, so the new
        // transform composes onto what is already loaded.
        m = multiplyMatrices(m, b);
    });
}

void qlMultMatrixd(const GLdouble* values) {
    changeMatrix([&](Matrix4f& m) {
        Matrix4f b;
        for (int i = 0; i < 16; ++i) {
            b.m[i] = static_cast<float>(values[i]);
        }
        m = multiplyMatrices(m, b);
    });
}

void qlPushMatrix() {
    GlLayer* layer = currentGlLayer();
    if (layer == nullptr) {
        return;
    }
    MatrixStack& stack = currentStack(*layer);
    // The push fails once the next slot would reach the stack's fixed depth, and the stack is left
    // unchanged.
    if (stack.top + 1 >= MatrixStack::kDepth) {
        setLayerError(*layer, GL_STACK_OVERFLOW);
        return;
    }
    // The new top starts as a copy of the old top. Because the current matrix's value does not
    // change, changed() is not called.
    stack.entries[stack.top + 1] = stack.entries[stack.top];
    ++stack.top;
}

void qlPopMatrix() {
    GlLayer* layer = currentGlLayer();
    if (layer == nullptr) {
        return;
    }
    MatrixStack& stack = currentStack(*layer);
    if (stack.top == 0) {
        setLayerError(*layer, GL_STACK_UNDERFLOW);
        return;
    }
    // The base entry at index 0 is never popped. After the pop a different matrix is current, so
    // its dependents are marked again.
    --stack.top;
    changed(*layer);
}

void qlTranslatef(GLfloat x, GLfloat y, GLfloat z) {
    changeMatrix([&](Matrix4f& m) { translateMatrix(m, x, y, z); });
}

void qlTranslated(GLdouble x, GLdouble y, GLdouble z) {
    // Double versions of the transforms narrow to float and forward, so they share the float
    // path's matrix edit.
    qlTranslatef(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
}

void qlScalef(GLfloat x, GLfloat y, GLfloat z) {
    changeMatrix([&](Matrix4f& m) { scaleMatrix(m, x, y, z); });
}

void qlScaled(GLdouble x, GLdouble y, GLdouble z) {
    qlScalef(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
}

void qlRotatef(GLfloat angle, GLfloat x, GLfloat y, GLfloat z) {
    changeMatrix([&](Matrix4f& m) { rotateMatrix(m, angle, x, y, z); });
}

void qlRotated(GLdouble angle, GLdouble x, GLdouble y, GLdouble z) {
    qlRotatef(static_cast<float>(angle), static_cast<float>(x), static_cast<float>(y),
              static_cast<float>(z));
}

void qlOrtho(GLdouble left, GLdouble right, GLdouble bottom, GLdouble top, GLdouble zNear,
             GLdouble zFar) {
    changeMatrix([&](Matrix4f& m) {
        orthoMatrix(m, static_cast<float>(left), static_cast<float>(right),
                    static_cast<float>(bottom), static_cast<float>(top), static_cast<float>(zNear),
                    static_cast<float>(zFar));
    });
}

void qlViewport(GLint x, GLint y, GLsizei width, GLsizei height) {
    GlLayer* layer = currentGlLayer();
    if (layer == nullptr) {
        return;
    }
    if (width < 0 || height < 0) {
        setLayerError(*layer, GL_INVALID_VALUE);
        return;
    }
    // The viewport is only stored in layer state here; nothing is sent to the backend in this
    // call.
    layer->state.viewport = {x, y, width, height};
}

void qluPerspective(GLdouble fovy, GLdouble aspect, GLdouble zNear, GLdouble zFar) {
    Matrix4f p;
    // The perspective matrix is multiplied onto the current matrix only when perspectiveMatrix
    // reports success. Otherwise the matrix is left as it was and no error is recorded.
    if (perspectiveMatrix(fovy, aspect, zNear, zFar, p)) {
        changeMatrix([&](Matrix4f& m) { m = multiplyMatrices(m, p); });
    }
}

void qluLookAt(GLdouble eyeX, GLdouble eyeY, GLdouble eyeZ, GLdouble centreX, GLdouble centreY,
               GLdouble centreZ, GLdouble upX, GLdouble upY, GLdouble upZ) {
    changeMatrix([&](Matrix4f& m) {
        // The look-at helper works on the current matrix through changeMatrix, so it marks the
        // same flags as the other matrix edits.
        lookAtMatrix(m, eyeX, eyeY, eyeZ, centreX, centreY, centreZ, upX, upY, upZ);
    });
}
