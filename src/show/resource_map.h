#pragma once

// The show's resources by name: the texture slots the scenes bind, the
// display lists the outline shapes are compiled into, and the manifest of
// every picture file. The loader and the baker both read the manifest, so a
// picture is named in one place. Header only: the baker uses it without
// linking the show.

#include <array>
#include <cstddef>

// Texture slots. The numbers are the slots the scenes have always bound; a
// scene binds a slot nobody loaded (the default texture) only by mistake.
enum class TextureSlot : int {
    none = 0,    // nothing is loaded here: binds the default texture
    blankA = 2,  // black, 128 x 128
    blankB = 3,
    blob = 10,
    gradient = 11,
    paper = 12,
    titleCard = 13,
    butterfly = 21,
    leaf = 22,
    pixelCard = 23,
    pattern = 24,
    pattern4 = 25,
    pattern5 = 30,
    pattern6 = 31,
    pattern3 = 32,
    walker = 50,
    floorAtlas = 51,
    airship = 60,
    scissorBladeLeft = 100,
    scissorBladeRight = 101,
    patternNegative = 224,
    archedCard = 300,
    birdCard = 400,
    man = 500,
};

constexpr int slotNumber(TextureSlot slot) {
    return static_cast<int>(slot);
}

// What the loader does to a texture right after loading it.
enum class AfterLoad { nothing, clampToEdge, nearest };

struct TextureManifestEntry {
    TextureSlot slot;
    const char* colourFile;
    const char* alphaFile;  // null: an RGB texture; else its alpha companion (green channel)
    AfterLoad after;
};

// Every picture the show draws, in loading order: the first file that fails
// to load in this order is the one reported.
inline constexpr auto kTextureManifest = std::to_array<TextureManifestEntry>({
    {TextureSlot::blob, "textures/blob41b.jpg", nullptr, AfterLoad::clampToEdge},
    {TextureSlot::gradient, "textures/gradient13.jpg", nullptr, AfterLoad::nothing},
    {TextureSlot::paper, "textures/paper.jpg", nullptr, AfterLoad::nothing},
    {TextureSlot::titleCard, "textures/silent.jpg", nullptr, AfterLoad::nothing},
    {TextureSlot::archedCard, "textures/vornak.jpg", "textures/vornaka.jpg", AfterLoad::nothing},
    {TextureSlot::birdCard, "textures/bl.jpg", "textures/bla.jpg", AfterLoad::nothing},
    {TextureSlot::man, "textures/theman.jpg", nullptr, AfterLoad::nothing},
    {TextureSlot::butterfly, "textures/butterfly.jpg", nullptr, AfterLoad::nothing},
    {TextureSlot::leaf, "textures/leaf.jpg", nullptr, AfterLoad::nothing},
    {TextureSlot::pixelCard, "textures/butt.jpg", nullptr, AfterLoad::nearest},
    {TextureSlot::pattern, "textures/pattern.jpg", nullptr, AfterLoad::nothing},
    {TextureSlot::patternNegative, "textures/patternr.jpg", nullptr, AfterLoad::nothing},
    {TextureSlot::pattern4, "textures/pattern4.jpg", nullptr, AfterLoad::nothing},
    {TextureSlot::pattern5, "textures/pattern5.jpg", nullptr, AfterLoad::nothing},
    {TextureSlot::pattern6, "textures/pattern6.jpg", nullptr, AfterLoad::nothing},
    {TextureSlot::pattern3, "textures/pattern3.jpg", nullptr, AfterLoad::nothing},
    {TextureSlot::walker, "textures/walker.jpg", nullptr, AfterLoad::nothing},
    {TextureSlot::floorAtlas, "textures/floor.jpg", nullptr, AfterLoad::nothing},
    {TextureSlot::airship, "textures/zep1.jpg", "textures/zepa.jpg", AfterLoad::nothing},
    {TextureSlot::scissorBladeLeft, "textures/psalidi1.jpg", "textures/psalidi1a.jpg",
     AfterLoad::nothing},
    {TextureSlot::scissorBladeRight, "textures/psalidi2.jpg", "textures/psalidi2a.jpg",
     AfterLoad::nothing},
});

// The logo picture whose line drawing becomes the contour paths.
inline constexpr const char* kLogoFile = "textures//trnr.jpg";

constexpr size_t pictureFileCount() {
    size_t count = 1;  // the logo
    for (const TextureManifestEntry& entry : kTextureManifest) {
        count += entry.alphaFile != nullptr ? 2 : 1;
    }
    return count;
}

// Every picture file the show reads, walked from the manifest: each picture
// with its alpha companion after it, in loading order, and the logo last.
inline constexpr std::array<const char*, pictureFileCount()> kPictureFiles = [] {
    std::array<const char*, pictureFileCount()> files{};
    size_t n = 0;
    for (const TextureManifestEntry& entry : kTextureManifest) {
        files[n++] = entry.colourFile;
        if (entry.alphaFile != nullptr) {
            files[n++] = entry.alphaFile;
        }
    }
    files[n] = kLogoFile;
    return files;
}();

// The outline-shape files and their display lists: the shape at index n of a
// file is list base + n (list 0 does not exist). The bases overlap by design:
// a later file's lists replace an earlier one's where they meet.
struct ShapeFileEntry {
    const char* fileName;
    unsigned listBase;
};
inline constexpr auto kShapeFileManifest = std::to_array<ShapeFileEntry>({
    {"textures//f.txt", 0},
    {"textures//f2.txt", 9},
    {"textures//f3.txt", 99},
    {"textures//f4.txt", 199},
});
enum class ShapeFileId { f, f2, f3, f4 };

constexpr const char* shapeFileName(ShapeFileId file) {
    return kShapeFileManifest[static_cast<int>(file)].fileName;
}

// Display list of the shape at index n of a shape file.
constexpr unsigned shapeList(ShapeFileId file, unsigned n) {
    return kShapeFileManifest[static_cast<int>(file)].listBase + n;
}

// The large landscape shapes the scenes draw by name: the first shape of
// f.txt, f2.txt and f3.txt (as baked, a bough, a feather of barbs and a ring
// of lobes after a stray drop).
inline constexpr unsigned kBoughShape = shapeList(ShapeFileId::f, 1);
inline constexpr unsigned kFeatherShape = shapeList(ShapeFileId::f2, 1);
inline constexpr unsigned kLobeRingShape = shapeList(ShapeFileId::f3, 1);
static_assert(kBoughShape == 1 && kFeatherShape == 10 && kLobeRingShape == 100);

// The shape file whose polygons also become the falling pieces.
inline constexpr ShapeFileId kPieceShapeFile = ShapeFileId::f3;

// The polygons of f3.txt one by one, each moved to its first point, from
// kPieceListBase on; the scenes draw the kPieceCount lists after the base.
inline constexpr unsigned kPieceListBase = 1000;
inline constexpr unsigned kPieceCount = 32;
constexpr unsigned pieceList(unsigned i) {
    return kPieceListBase + 1 + i;
}
