// The "textures" bake step: paints every picture the show loads and writes
// it as OUTDIR/textures/<name>.jpg.
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "jpeg_writer.h"
#include "painters.h"
#include "steps.h"

namespace {

struct TextureFile {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> bytes;  // RGB (or Y, Cb, Cr when settings say so), rows top first
    JpegSettings settings;
};

TextureFile fromCanvas(const char* name, const Canvas& canvas, int quality = 92) {
    TextureFile file{name, canvas.width, canvas.height, canvasBytes(canvas), {}};
    file.settings.quality = quality;
    return file;
}

void addCutOut(std::vector<TextureFile>& files, const char* colourName, const char* alphaName,
               const CutOut& picture) {
    files.push_back(fromCanvas(colourName, picture.colour));
    files.push_back(fromCanvas(alphaName, picture.alpha));
}

std::vector<TextureFile> paintAll() {
    std::vector<TextureFile> files;
    files.push_back(fromCanvas("blob41b.jpg", paintBlob()));
    files.push_back(fromCanvas("gradient13.jpg", paintGradient()));
    files.push_back(fromCanvas("paper.jpg", paintPaper()));
    files.push_back(fromCanvas("silent.jpg", paintTitleCard()));
    addCutOut(files, "vornak.jpg", "vornaka.jpg", paintArchedCard());
    addCutOut(files, "bl.jpg", "bla.jpg", paintBirdCard());
    files.push_back(fromCanvas("theman.jpg", paintMan()));
    files.push_back(fromCanvas("butterfly.jpg", paintButterfly()));
    files.push_back(fromCanvas("leaf.jpg", paintLeaf()));
    // Drawn with nearest filtering over a large area: every pixel must stay crisp.
    files.push_back(fromCanvas("butt.jpg", paintPixelCard(), 100));
    TextureFile pattern = fromCanvas("pattern.jpg", paintPattern());
    TextureFile negative = pattern;
    negative.name = "patternr.jpg";
    negative.bytes = negativeBytes(pattern.bytes);
    files.push_back(std::move(pattern));
    files.push_back(std::move(negative));
    files.push_back(fromCanvas("pattern4.jpg", paintPattern4()));
    files.push_back(fromCanvas("pattern5.jpg", paintPattern5()));
    files.push_back(fromCanvas("pattern6.jpg", paintPattern6()));
    files.push_back(fromCanvas("pattern3.jpg", paintPattern3()));
    files.push_back(fromCanvas("walker.jpg", paintWalkerSheet()));
    files.push_back(fromCanvas("floor.jpg", paintFloorAtlas()));
    addCutOut(files, "zep1.jpg", "zepa.jpg", paintAirship());
    const CutOut blade = paintScissorBlade();
    addCutOut(files, "psalidi1.jpg", "psalidi1a.jpg", blade);
    addCutOut(files, "psalidi2.jpg", "psalidi2a.jpg",
              CutOut{mirrored(blade.colour), mirrored(blade.alpha)});

    TextureFile logo{"trnr.jpg", 0, 0, {}, {}};
    logo.bytes = paintLogoYcc(logo.width, logo.height);
    if (logo.bytes.empty()) {
        return {};
    }
    // Lossless in practice: the line colour must survive exactly.
    logo.settings.quality = 100;
    logo.settings.yccInput = true;
    files.push_back(std::move(logo));
    return files;
}

bool writeFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        std::fprintf(stderr, "quillastra-bake: cannot write %s\n", path.c_str());
        return false;
    }
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && ok;
}

bool bakeTextures(const std::string& outDir) {
    const std::filesystem::path dir = std::filesystem::path(outDir) / "textures";
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error) {
        std::fprintf(stderr, "quillastra-bake: cannot create %s\n", dir.c_str());
        return false;
    }
    const std::vector<TextureFile> files = paintAll();
    if (files.empty()) {
        return false;
    }
    for (const TextureFile& file : files) {
        std::vector<uint8_t> jpeg;
        if (!encodeJpeg(file.bytes.data(), file.width, file.height, file.settings, jpeg) ||
            !writeFile(dir / file.name, jpeg)) {
            std::fprintf(stderr, "quillastra-bake: could not write %s\n", file.name.c_str());
            return false;
        }
    }
    return true;
}

const BakeRegistration registration{{"textures", bakeTextures}};

}  // namespace
