// Entry points: immediate mode and display lists.
#include "gl1/gl1.h"
#include "gl1/immediate.h"

namespace {

// This caps how deeply display lists may call one another. It stops a list that calls itself,
// directly or through other lists, from recursing without end.
constexpr int kMostListNesting = 64;

// Keeps a call in the list being made; true when it is only kept (GL_COMPILE).
bool onlyKept(GlLayer& layer, const ListCommand& command) {
    DisplayLists& lists = layer.lists;
    if (!lists.compiling) {
        return false;
    }
    // A command is recorded in both compile modes. The return value only decides whether the
    // caller also runs it now: it is true under GL_COMPILE and false under GL_COMPILE_AND_EXECUTE.
    lists.recording.push_back(command);
    return !lists.executeToo;
}

ListCommand command(ListCommand::Kind kind, float a = 0, float b = 0, float c = 0, float d = 0) {
    // The mode and list fields start at zero. qlBegin and qlCallList set the one they need after
    // building the command.
    return ListCommand{kind, 0, 0, {a, b, c, d}};
}

void vertex(float x, float y, float z) {
    GlLayer* layer = currentGlLayer();
    if (layer != nullptr && !onlyKept(*layer, command(ListCommand::Kind::vertex, x, y, z))) {
        emitVertex(*layer, x, y, z);
    }
}

void colour(float r, float g, float b, float a) {
    GlLayer* layer = currentGlLayer();
    if (layer != nullptr && !onlyKept(*layer, command(ListCommand::Kind::colour, r, g, b, a))) {
        setCurrentColour(*layer, r, g, b, a);
    }
}

void texCoord(float s, float t) {
    GlLayer* layer = currentGlLayer();
    if (layer != nullptr && !onlyKept(*layer, command(ListCommand::Kind::texCoord, s, t))) {
        setCurrentTexCoord(*layer, s, t);
    }
}

void callList(GlLayer& layer, GLuint name) {
    const auto found = layer.lists.lists.find(name);
    // An unknown list name, or a call at the nesting limit, is skipped silently with no error
    // recorded.
    if (found == layer.lists.lists.end() || layer.lists.callDepth >= kMostListNesting) {
        return;
    }
    ++layer.lists.callDepth;
    // Replayed commands go straight to the drawing and state helpers rather than through onlyKept.
    // A nested call, however, resolves its list by name when it runs, so redefining that list
    // changes what the caller draws.
    for (const ListCommand& c : found->second) {
        const float* v = c.values;
        switch (c.kind) {
            case ListCommand::Kind::begin:
                beginPrimitive(layer, c.mode);
                break;
            case ListCommand::Kind::end:
                endPrimitive(layer);
                break;
            case ListCommand::Kind::vertex:
                emitVertex(layer, v[0], v[1], v[2]);
                break;
            case ListCommand::Kind::colour:
                setCurrentColour(layer, v[0], v[1], v[2], v[3]);
                break;
            case ListCommand::Kind::texCoord:
                setCurrentTexCoord(layer, v[0], v[1]);
                break;
            case ListCommand::Kind::callList:
                callList(layer, c.list);
                break;
        }
    }
    // The depth is restored after the list's commands, so sibling calls at the same level each
    // start from the same depth.
    --layer.lists.callDepth;
}

}  // namespace

void qlBegin(GLenum mode) {
    GlLayer* layer = currentGlLayer();
    if (layer == nullptr) {
        return;
    }
    ListCommand c = command(ListCommand::Kind::begin);
    c.mode = mode;
    if (!onlyKept(*layer, c)) {
        beginPrimitive(*layer, mode);
    }
}

void qlEnd() {
    GlLayer* layer = currentGlLayer();
    // qlEnd is recorded like every other immediate-mode call, so a list can hold an open primitive
    // and its matching end.
    if (layer != nullptr && !onlyKept(*layer, command(ListCommand::Kind::end))) {
        endPrimitive(*layer);
    }
}

void qlVertex2i(GLint x, GLint y) {
    // Two-component vertices get z = 0. Integer and double inputs are converted to float before
    // they reach the shared vertex path.
    vertex(static_cast<float>(x), static_cast<float>(y), 0.0f);
}
void qlVertex2f(GLfloat x, GLfloat y) {
    vertex(x, y, 0.0f);
}
void qlVertex2d(GLdouble x, GLdouble y) {
    vertex(static_cast<float>(x), static_cast<float>(y), 0.0f);
}
void qlVertex3f(GLfloat x, GLfloat y, GLfloat z) {
    vertex(x, y, z);
}
void qlVertex3d(GLdouble x, GLdouble y, GLdouble z) {
    vertex(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
}

void qlColor3f(GLfloat r, GLfloat g, GLfloat b) {
    // Three-component colours get an alpha of 1.
    colour(r, g, b, 1.0f);
}
void qlColor3d(GLdouble r, GLdouble g, GLdouble b) {
    colour(static_cast<float>(r), static_cast<float>(g), static_cast<float>(b), 1.0f);
}
void qlColor4f(GLfloat r, GLfloat g, GLfloat b, GLfloat a) {
    colour(r, g, b, a);
}
void qlColor4d(GLdouble r, GLdouble g, GLdouble b, GLdouble a) {
    colour(static_cast<float>(r), static_cast<float>(g), static_cast<float>(b),
           static_cast<float>(a));
}

void qlTexCoord2f(GLfloat s, GLfloat t) {
    texCoord(s, t);
}
void qlTexCoord2d(GLdouble s, GLdouble t) {
    texCoord(static_cast<float>(s), static_cast<float>(t));
}

void qlLineWidth(GLfloat width) {
    GlLayer* layer = currentGlLayer();
    if (layer == nullptr) {
        return;
    }
    // Zero and negative widths are rejected. Line width is not a list command, so it applies at
    // once even while a list is being compiled.
    if (width <= 0.0f) {
        setLayerError(*layer, GL_INVALID_VALUE);
        return;
    }
    layer->state.line.width = width;
}

void qlNewList(GLuint list, GLenum mode) {
    GlLayer* layer = currentGlLayer();
    if (layer == nullptr) {
        return;
    }
    DisplayLists& lists = layer->lists;
    if (list == 0 || (mode != GL_COMPILE && mode != GL_COMPILE_AND_EXECUTE)) {
        // A zero name is checked first, so list 0 with a bad mode reports GL_INVALID_VALUE rather
        // than GL_INVALID_ENUM.
        setLayerError(*layer, list == 0 ? GL_INVALID_VALUE : GL_INVALID_ENUM);
        return;
    }
    // Lists cannot be opened inside one another; a second qlNewList before qlEndList is refused.
    if (lists.compiling) {
        setLayerError(*layer, GL_INVALID_OPERATION);
        return;
    }
    lists.compiling = true;
    lists.executeToo = mode == GL_COMPILE_AND_EXECUTE;
    lists.name = list;
    // Any commands left over from an earlier recording are dropped, so the new list starts empty.
    lists.recording.clear();
}

void qlEndList() {
    GlLayer* layer = currentGlLayer();
    if (layer == nullptr) {
        return;
    }
    DisplayLists& lists = layer->lists;
    if (!lists.compiling) {
        setLayerError(*layer, GL_INVALID_OPERATION);
        return;
    }
    // The recording is copied under the list's name, replacing any earlier list with that name. An
    // empty recording stores an empty list, which draws nothing when called.
    lists.lists[lists.name] = lists.recording;
    lists.compiling = false;
    lists.recording.clear();
}

void qlCallList(GLuint list) {
    GlLayer* layer = currentGlLayer();
    if (layer == nullptr) {
        return;
    }
    // Only the list name is recorded, not its commands, so what this call draws depends on the
    // named list at replay time.
    ListCommand c = command(ListCommand::Kind::callList);
    c.list = list;
    if (!onlyKept(*layer, c)) {
        callList(*layer, list);
    }
}
