#include "render/render_context.h"

void bindTextureSlot(const RenderContext& context, int slot) {
    const long entry = slot >= kDirectTextureSlots ? slot : long(slot) + context.textureBank;
    // A slot outside the table binds the default texture rather than reading past it.
    const GLuint name = entry >= 0 && entry < kTextureSlots ? context.textureNames[entry] : 0;
    glBindTexture(GL_TEXTURE_2D, name);
}
