#include "render/lit_pass.h"

#include <GL/glu.h>

namespace {

void lookThrough(const Camera& c) {
    gluLookAt(c.eye.x, c.eye.y, c.eye.z, c.centre.x, c.centre.y, c.centre.z, c.up.x, c.up.y,
              c.up.z);
}

void perspective(const RenderContext& context, int viewWidth, int viewHeight) {
    // The field of view is 75 degrees plus fovOffset, and the light's texture projection uses the
    // same one.
    gluPerspective(context.fovOffset + 75.0, litPassAspect(viewWidth, viewHeight),
                   context.nearPlane, context.farPlane);
}

}  // namespace

double litPassAspect(int viewWidth, int viewHeight) {
    // A zero height (a window not yet sized) must not divide by zero.
    const double height = viewHeight > 0 ? viewHeight : 1;
    return static_cast<double>(viewWidth) / height;
}

void drawLitPass(RenderContext& context, int viewWidth, int viewHeight, SceneCallback callback,
                 void* user, const Camera& viewer, const Camera& light) {
    CgBinding& cg = context.cg;
    glDisable(GL_BLEND);
    cgEnableFragmentProfile(cg);
    cgEnableVertexProfile(cg);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);

    glPushMatrix();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    perspective(context, viewWidth, viewHeight);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glEnable(GL_DEPTH_TEST);
    lookThrough(viewer);
    cgEnableFragmentProfile(cg);
    cgEnableVertexProfile(cg);

    // The light's view mapped into the [0, 1] cube, kept in the texture matrix.
    glPushMatrix();
    glMatrixMode(GL_TEXTURE);
    glLoadIdentity();
    // Translate then scale maps clip coordinates from [-1, 1] to [0, 1], so the light's projection
    // lands in texture space.
    glTranslatef(0.5f, 0.5f, 0.5f);
    glScalef(0.5f, 0.5f, 0.5f);
    perspective(context, viewWidth, viewHeight);
    lookThrough(light);
    glMatrixMode(GL_MODELVIEW);
    // Pops the modelview pushed before the switch, which nothing in between changed.
    glPopMatrix();
    glDisable(GL_TEXTURE_2D);

    // CameraPos comes from the context's camera, not from viewer.
    cgSetParameter3f(cg, "CameraPos", context.camera.eye.x, context.camera.eye.y,
                     context.camera.eye.z);
    cgSetParameter3f(cg, "LightPos", light.eye.x, light.eye.y, light.eye.z);

    glPushMatrix();
    if (callback != nullptr) {
        callback(user, context);
    }
    glPopMatrix();
    cgDisableFragmentProfile(cg);
    cgDisableVertexProfile(cg);

    glPopMatrix();
    glPushMatrix();
    glMatrixMode(GL_TEXTURE);
    // Leaves the texture matrix at identity so later texturing is not projected from the light.
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glEnable(GL_TEXTURE_2D);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_CULL_FACE);
    glDisable(GL_LIGHTING);
}
