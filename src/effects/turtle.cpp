/*
 * A turtle keeps a pointer to the path startTurtle emptied, so that path must outlive it. Each
 * turtleWalk step turns first, then moves, then appends the point with width 0.
 */
#include "effects/turtle.h"

Turtle startTurtle(Path& buffer, const Vec4& heading) {
    buffer.points.clear();
    buffer.widths.clear();
    buffer.closed = false;
    buffer.count = 0;
    return Turtle{&buffer, makeVec(0.0f, 0.0f, 0.0f), heading};
}

void turtleWalk(Turtle& turtle, int steps, double turn, float stride) {
    for (int i = 0; i < steps; ++i) {
        if (turn != 0.0) {
            rotateEuler(turtle.heading, 0.0, 0.0, turn);
        }
        turtle.position = vecAdd(turtle.position, vecScale(turtle.heading, stride));
        appendPoint(*turtle.path, turtle.position, 0.0f);
    }
}
