// The "shapes" bake step: writes the four outline-shape files
// OUTDIR/textures/f.txt, f2.txt, f3.txt and f4.txt.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "shape_designs.h"
#include "shape_file.h"
#include "steps.h"

namespace {

// Every polygon simple, and in f3.txt every falling piece (shapes 1 to 32,
// first polygon) more than five points, or its list would stay empty.
bool checkShapes(const char* name, const std::vector<BakeShape>& shapes, bool pieces) {
    // Every failing polygon is reported before returning, not only the first, so one run lists all
    // the problems.
    bool ok = true;
    for (size_t s = 0; s < shapes.size(); ++s) {
        for (size_t p = 0; p < shapes[s].polygons.size(); ++p) {
            const std::vector<int16_t> units = outlineUnits(shapes[s].polygons[p]);
            if (!isSimplePolygon(units)) {
                std::fprintf(stderr, "quillastra-bake: %s shape %zu polygon %zu crosses itself\n",
                             name, s, p);
                ok = false;
            }
            // units holds x, y pairs, so size() / 2 is the point count. A piece outline of 10
            // values has 5 points and is rejected, while 12 values pass. Only the first polygon of
            // shapes 1 through 32 is checked, and only when pieces is set.
            if (pieces && p == 0 && s >= 1 && s <= 32 && units.size() / 2 <= 5) {
                std::fprintf(stderr, "quillastra-bake: %s piece %zu has too few points\n", name, s);
                ok = false;
            }
        }
    }
    return ok;
}

bool bakeShapes(const std::string& outDir) {
    const std::filesystem::path dir = std::filesystem::path(outDir) / "textures";
    std::error_code error;
    // The error code is not looked at here. If the folder is missing, the fopen below fails and
    // reports the path.
    std::filesystem::create_directories(dir, error);
    struct File {
        const char* name;
        std::vector<BakeShape> shapes;
        bool pieces;
    };
    const File files[] = {{"f.txt", designCloudShapes(), false},
                          {"f2.txt", designLeafShapes(), false},
                          {"f3.txt", designPieceShapes(), true},
                          {"f4.txt", designExtraShapes(), false}};
    for (const File& file : files) {
        // Files are checked and written in order, and the first failure stops the step. Files
        // before it may already be on disk.
        if (!checkShapes(file.name, file.shapes, file.pieces)) {
            return false;
        }
        const std::vector<uint8_t> bytes = encodeShapeFile(file.shapes);
        const std::filesystem::path path = dir / file.name;
        FILE* out = std::fopen(path.c_str(), "wb");
        if (out == nullptr) {
            std::fprintf(stderr, "quillastra-bake: cannot write %s\n", path.c_str());
            return false;
        }
        const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
        // A short write and a failed close both count as failure, and the file is closed in either
        // case.
        if (std::fclose(out) != 0 || !written) {
            std::fprintf(stderr, "quillastra-bake: cannot write %s\n", path.c_str());
            return false;
        }
    }
    return true;
}

const BakeRegistration registration{{"shapes", bakeShapes}};

}  // namespace
