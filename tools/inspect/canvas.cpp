/*
 * Draws into a Canvas of packed RGB bytes. openCanvas sizes it and paints the background, and
 * every other drawing call ends in setPixel, which drops points outside the canvas. Text comes
 * from a built-in table of 3x5 glyphs found per character, with each set cell drawn as a scale x
 * scale rectangle.
 */
#include "canvas.h"

#include <algorithm>
#include <cctype>

namespace {

// rows holds 15 characters read three per pixel row, top row first.
struct Glyph {
    char c;
    const char* rows;  // 5 rows of 3 pixels, '#' set
};

// Only capitals, digits and the punctuation listed here have glyphs; every other character draws
// nothing.
const Glyph glyphs[] = {
    {'A', ".#.#.#####.##.#"}, {'B', "##.#.###.#.###."}, {'C', ".###..#..#...##"},
    {'D', "##.#.##.##.###."}, {'E', "####..##.#..###"}, {'F', "####..##.#..#.."},
    {'G', ".###..#.##.#.##"}, {'H', "#.##.#####.##.#"}, {'I', "###.#..#..#.###"},
    {'J', "..#..#..##.#.#."}, {'K', "#.##.###.#.##.#"}, {'L', "#..#..#..#..###"},
    {'M', "#.########.##.#"}, {'N', "##.#.##.##.##.#"}, {'O', ".#.#.##.##.#.#."},
    {'P', "##.#.###.#..#.."}, {'Q', ".#.#.##.###..##"}, {'R', "##.#.###.#.##.#"},
    {'S', ".###...#...###."}, {'T', "###.#..#..#..#."}, {'U', "#.##.##.##.####"},
    {'V', "#.##.##.##.#.#."}, {'W', "#.##.########.#"}, {'X', "#.##.#.#.#.##.#"},
    {'Y', "#.##.#.#..#..#."}, {'Z', "###..#.#.#..###"}, {'0', "####.##.##.####"},
    {'1', ".#.##..#..#.###"}, {'2', "##...#.#.#..###"}, {'3', "##...#.#...###."},
    {'4', "#.##.####..#..#"}, {'5', "####..##...###."}, {'6', ".###..####.####"},
    {'7', "###..#.#..#..#."}, {'8', "####.#####.####"}, {'9', "####.####..###."},
    {'.', ".............#."}, {':', "....#.....#...."}, {'-', "......###......"},
    {'/', "..#..#.#.#..#.."}, {'(', ".#.#..#..#...#."}, {')', ".#...#..#..#.#."},
    {'[', "##.#..#..#..##."}, {']', ".##..#..#..#.##"}, {'=', "...###...###..."},
    {'<', "..#.#.#...#...#"}, {'>', "#...#...#.#.#.."}, {'+', "....#.###.#...."},
    {',', "..........#.#.."}, {'^', ".#.#.#........."},
};

const char* rowsOf(char c) {
    // Upper-casing lets lowercase text find the capital glyphs; characters with no entry, such as
    // a space, return nullptr.
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const Glyph& g : glyphs) {
        if (g.c == upper) {
            return g.rows;
        }
    }
    return nullptr;
}

}  // namespace

void openCanvas(Canvas& canvas, int width, int height, Colour background) {
    canvas.width = width;
    canvas.height = height;
    canvas.pixels.resize(static_cast<size_t>(width) * height * 3);
    for (size_t i = 0; i < canvas.pixels.size(); i += 3) {
        canvas.pixels[i] = background.r;
        canvas.pixels[i + 1] = background.g;
        canvas.pixels[i + 2] = background.b;
    }
}

void setPixel(Canvas& canvas, int x, int y, Colour colour) {
    if (x < 0 || y < 0 || x >= canvas.width || y >= canvas.height) {
        return;
    }
    // Three bytes a pixel, rows top first: x = 2, y = 1 on a canvas 10 wide starts at byte (10 +
    // 2) * 3 = 36.
    uint8_t* p = &canvas.pixels[(static_cast<size_t>(y) * canvas.width + x) * 3];
    p[0] = colour.r;
    p[1] = colour.g;
    p[2] = colour.b;
}

void fillRect(Canvas& canvas, int x0, int y0, int x1, int y1, Colour colour) {
    // The loop bounds are clamped to the canvas, so a huge rectangle costs only its visible part.
    for (int y = std::max(y0, 0); y < std::min(y1, canvas.height); ++y) {
        for (int x = std::max(x0, 0); x < std::min(x1, canvas.width); ++x) {
            setPixel(canvas, x, y, colour);
        }
    }
}

void verticalLine(Canvas& canvas, int x, int y0, int y1, Colour colour, int dash) {
    for (int y = y0; y < y1; ++y) {
        // Dashes alternate runs of dash pixels: with dash 3, rows 0 to 2 are drawn and rows 3 to 5
        // are skipped.
        if (dash == 0 || (y / dash) % 2 == 0) {
            setPixel(canvas, x, y, colour);
        }
    }
}

void drawText(Canvas& canvas, int x, int y, const std::string& text, Colour colour, int scale) {
    for (char c : text) {
        if (const char* rows = rowsOf(c)) {
            // i % 3 is the glyph column and i / 3 the row: at scale 2, i = 4 fills x + 2 to x + 4
            // and y + 2 to y + 4.
            for (int i = 0; i < 15; ++i) {
                if (rows[i] == '#') {
                    fillRect(canvas, x + (i % 3) * scale, y + (i / 3) * scale,
                             x + (i % 3 + 1) * scale, y + (i / 3 + 1) * scale, colour);
                }
            }
        }
        // Three columns plus a one-column gap; the pen moves on even for characters with no glyph.
        x += 4 * scale;
    }
}

int textWidth(const std::string& text, int scale) {
    // Matches drawText's advance, including the trailing gap: "AB" at scale 2 is 16 pixels wide.
    return static_cast<int>(text.size()) * 4 * scale;
}
