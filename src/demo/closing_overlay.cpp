/*
 * Draws a quad over the view that scales everything beneath it by 1 - a. All GL attributes and the
 * current matrix are saved and restored around the drawing.
 */
#include "demo/closing_overlay.h"

#include "gl1/opengl.h"

#include "render/screen_quad.h"

void drawClosingOverlay(double a) {
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushMatrix();
    glLoadIdentity();
    gluLookAt(0, 3, 0, 0, 0, 0, 0, 0, 1);
    glScalef(1.0f, 1.0f, 0.7f);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_COLOR);
    glDisable(GL_LIGHTING);
    glColor3d(a, a, a);
    glDisable(GL_TEXTURE_2D);
    drawQuad(0, 50, 50);
    glPopMatrix();
    glPopAttrib();
}
