/*
 * Maps texture slots to OpenGL names through a small linear table, and binds textures by slot.
 */
#include "render/render_context.h"

GLuint textureName(const TextureTable& table, int slot) {
    for (int i = 0; i < table.count; ++i) {
        if (table.slots[i] == slot) {
            return table.names[i];
        }
    }
    return 0;
}

bool setTextureName(TextureTable& table, int slot, GLuint name) {
    for (int i = 0; i < table.count; ++i) {
        if (table.slots[i] == slot) {
            table.names[i] = name;
            return true;
        }
    }
    // Only a new slot needs room; a slot already present is overwritten even when the table is
    // full.
    if (table.count == TextureTable::kCapacity) {
        return false;
    }
    table.slots[table.count] = slot;
    table.names[table.count] = name;
    ++table.count;
    return true;
}

void bindTextureSlot(const RenderContext& context, int slot) {
    // An unloaded slot binds name 0.
    glBindTexture(GL_TEXTURE_2D, textureName(context.textures, slot));
}
