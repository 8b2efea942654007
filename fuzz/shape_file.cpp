// libFuzzer target: any bytes as an outline-shape file must be refused or go
// through the tessellator into display lists and triangles without a crash,
// a hang, out-of-bounds access or undefined behaviour. OpenGL calls without a
// current context do nothing, so the lists are built up to the driver.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "assets/outline_shapes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ShapeFile file;
    if (!parseShapeFile(data, size, file)) {
        return 0;
    }
    buildShapeLists(file, 1, 1.0);
    buildPieceLists(file, 1000, 1.0);
    std::vector<float> triangles;
    for (const OutlineShape& shape : file.shapes) {
        for (const ShapePolygon& polygon : shape.polygons) {
            triangles.clear();
            tessellatePolygon(polygon, 1.0, triangles);
            if (triangles.size() % 9 != 0) {
                __builtin_trap();  // whole triangles only
            }
        }
    }
    return 0;
}
