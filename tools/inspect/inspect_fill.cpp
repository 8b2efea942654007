// quillastra-inspect fill PROFILE OUT.png: a fill profile written by
// quillastra-capture --profile, as a stacked area chart over show time. Each
// element of the scenes is one colour band whose height is its overdraw (the
// samples that passed for it over the samples of one frame's pixels), so the
// top edge is the frame's whole overdraw. Under the chart, the legend names
// every element that drew a sample, with its largest overdraw in the span.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/png_writer.h"
#include "canvas.h"
#include "commands.h"

namespace {

// The plot area is 1200 x 420 pixels inside 56-pixel margins; the legend below it uses three
// columns of 14-pixel rows.
constexpr int kChartWidth = 1200;
constexpr int kChartHeight = 420;
constexpr int kMargin = 56;
constexpr int kLegendRow = 14;
constexpr int kLegendColumns = 3;
constexpr Colour kPaper{250, 250, 246};
constexpr Colour kInk{30, 30, 30};
constexpr Colour kGrid{205, 205, 200};

struct ProfileFrame {
    double showTime = 0.0;
    // May be shorter than the element list, since it only grows to the highest element seen in
    // this frame; missing entries count as zero.
    std::vector<double> overdraw;  // by element index
};

struct FillProfile {
    // Divides every passed-sample count: at 1920 x 1080 with 4 samples this is 8,294,400, and an
    // element passing that many samples has overdraw 1.
    double pixelSamples = 0.0;          // width x height x samples per pixel
    std::vector<std::string> elements;  // in order of first appearance
    std::vector<ProfileFrame> frames;
};

int fail(const std::string& message) {
    std::fprintf(stderr, "quillastra-inspect: %s\n", message.c_str());
    return 1;
}

// Linear search; an unseen name is appended, so indices follow first appearance and stay fixed for
// the whole file.
int elementIndex(FillProfile& profile, const std::string& name) {
    const auto at = std::find(profile.elements.begin(), profile.elements.end(), name);
    if (at != profile.elements.end()) {
        return static_cast<int>(at - profile.elements.begin());
    }
    profile.elements.push_back(name);
    return static_cast<int>(profile.elements.size()) - 1;
}

bool readProfile(const std::string& path, FillProfile& profile, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    std::string line;
    int width = 0;
    int height = 0;
    int samples = 0;
    // The header must match this exact pattern with three positive integers, or the file is
    // rejected before any row is read.
    if (!std::getline(in, line) ||
        std::sscanf(line.c_str(), "# fill profile: width=%d height=%d samples_per_pixel=%d", &width,
                    &height, &samples) != 3 ||
        width <= 0 || height <= 0 || samples <= 0) {
        error = path + " is not a fill profile (quillastra-capture --profile writes one)";
        return false;
    }
    profile.pixelSamples = static_cast<double>(width) * height * samples;
    std::getline(in, line);  // the column names
    double lastDemoTime = -1.0;
    for (int number = 3; std::getline(in, line); ++number) {
        std::vector<std::string> fields;
        std::stringstream row(line);
        for (std::string field; std::getline(row, field, ',');) {
            fields.push_back(field);
        }
        char* end = nullptr;
        // A row must have exactly seven comma-separated fields; any other count becomes NaN and
        // fails the check below. Only fields 0 to 3 are read: demo time, show time, element name
        // and passed samples.
        const double demoTime = fields.size() == 7 ? std::strtod(fields[0].c_str(), &end) : NAN;
        const double showTime = fields.size() == 7 ? std::strtod(fields[1].c_str(), nullptr) : NAN;
        const double passed = fields.size() == 7 ? std::strtod(fields[3].c_str(), nullptr) : NAN;
        if (!std::isfinite(demoTime) || !std::isfinite(showTime) || !std::isfinite(passed) ||
            passed < 0 || fields[2].empty()) {
            error = path + " line " + std::to_string(number) + ": not a profile row";
            return false;
        }
        // Consecutive rows sharing a demo time belong to one frame, whose show time comes from its
        // first row; a repeated demo time after a different one starts a new frame.
        if (profile.frames.empty() || demoTime != lastDemoTime) {
            profile.frames.push_back(ProfileFrame{showTime, {}});
            lastDemoTime = demoTime;
        }
        const int element = elementIndex(profile, fields[2]);
        std::vector<double>& overdraw = profile.frames.back().overdraw;
        // Grows with zeros to cover the element; repeated rows for the same element in one frame
        // add together.
        overdraw.resize(std::max<size_t>(overdraw.size(), element + 1), 0.0);
        overdraw[element] += passed / profile.pixelSamples;
    }
    if (profile.frames.empty()) {
        error = path + " holds no frames";
        return false;
    }
    return true;
}

// Well-spread colours: hues a golden angle apart, two lightnesses alternating.
Colour elementColour(int index) {
    // Hues step by the golden angle of 137.508 degrees, so neighbouring indices land far apart;
    // index 1 gives 137.508 / 60 = 2.29, the green-to-cyan sector 2.
    const double hue = std::fmod(index * 137.508, 360.0) / 60.0;
    const double light = index % 2 == 0 ? 0.55 : 0.75;
    // The standard lightness-to-chroma step with saturation 0.8: lightness 0.55 gives chroma 0.72
    // and 0.75 gives 0.4.
    const double chroma = 0.8 * (1.0 - std::fabs(2.0 * light - 1.0));
    const double x = chroma * (1.0 - std::fabs(std::fmod(hue, 2.0) - 1.0));
    double r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue)) {
        case 0:
            r = chroma, g = x;
            break;
        case 1:
            r = x, g = chroma;
            break;
        case 2:
            g = chroma, b = x;
            break;
        case 3:
            g = x, b = chroma;
            break;
        case 4:
            r = x, b = chroma;
            break;
        default:
            r = chroma, b = x;
            break;
    }
    // Adding m to every channel makes the colour's lightness equal `light`.
    const double m = light - chroma / 2.0;
    const auto byte = [&](double v) {
        return static_cast<uint8_t>(std::clamp((v + m) * 255.0, 0.0, 255.0));
    };
    return Colour{byte(r), byte(g), byte(b)};
}

std::string decimal(double value, int places) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", places, value);
    return text;
}

int runFill(int, char** argv) {
    FillProfile profile;
    std::string error;
    if (!readProfile(argv[0], profile, error)) {
        return fail(error);
    }
    const double first = profile.frames.front().showTime;
    // Forcing at least 1 ms of span keeps the time scaling from dividing by zero when the profile
    // has one frame or one show time.
    const double last = std::max(profile.frames.back().showTime, first + 1e-3);
    double top = 0.0;
    std::vector<double> peak(profile.elements.size(), 0.0);
    for (const ProfileFrame& f : profile.frames) {
        double sum = 0.0;
        for (size_t e = 0; e < f.overdraw.size(); ++e) {
            sum += f.overdraw[e];
            peak[e] = std::max(peak[e], f.overdraw[e]);
        }
        top = std::max(top, sum);
    }
    const double largest = top;
    // The tick step follows the tallest stack, and the top is rounded up to a whole step: a
    // tallest stack of 3.4 gives step 1 and top 4, while an empty profile gives step 0.5 and top
    // 0.5, so top is never zero.
    const double step = top <= 2 ? 0.5 : top <= 10 ? 1.0 : top <= 40 ? 5.0 : 10.0;
    top = std::max(step, std::ceil(top / step) * step);

    std::vector<int> shown;  // the legend: elements that drew a sample
    for (size_t e = 0; e < profile.elements.size(); ++e) {
        if (peak[e] > 0) {
            shown.push_back(static_cast<int>(e));
        }
    }
    const int legendRows = (static_cast<int>(shown.size()) + kLegendColumns - 1) / kLegendColumns;
    const int width = kChartWidth + 2 * kMargin;
    const int chartTop = 36;
    const int chartBottom = chartTop + kChartHeight;
    Canvas canvas;
    // Room below the chart: 40 pixels for tick labels and the axis title, then the legend rows and
    // 16 pixels of margin.
    openCanvas(canvas, width, chartBottom + 40 + legendRows * kLegendRow + 16, kPaper);
    drawText(canvas, kMargin, 10, "fill: overdraw by element over show time", kInk);

    // The bands, one column of pixels at a time, from the frame at or before it.
    size_t frame = 0;
    for (int x = 0; x < kChartWidth; ++x) {
        // Time rises with x, so the frame index only moves forward and the whole chart takes one
        // pass over the frames; each band is held flat until the next frame's show time.
        const double t = first + (last - first) * x / (kChartWidth - 1);
        while (frame + 1 < profile.frames.size() && profile.frames[frame + 1].showTime <= t) {
            ++frame;
        }
        const std::vector<double>& overdraw = profile.frames[frame].overdraw;
        double below = 0.0;
        for (size_t e = 0; e < overdraw.size(); ++e) {
            // Each band runs between the rounded running sums before and after it, so bands touch
            // without gaps; since top is at least every frame's sum, the stack never rises above
            // the chart.
            const int y0 = chartBottom - static_cast<int>(std::lround(below / top * kChartHeight));
            below += overdraw[e];
            const int y1 = chartBottom - static_cast<int>(std::lround(below / top * kChartHeight));
            fillRect(canvas, kMargin + x, y1, kMargin + x + 1, y0,
                     elementColour(static_cast<int>(e)));
        }
        // One ink pixel on top of the stack traces the frame's whole overdraw.
        setPixel(canvas, kMargin + x,
                 chartBottom - static_cast<int>(std::lround(below / top * kChartHeight)), kInk);
    }
    // Axes: overdraw on the left, show time along the bottom every 10 or 20 s.
    for (double v = 0; v <= top + 1e-9; v += step) {
        const int y = chartBottom - static_cast<int>(std::lround(v / top * kChartHeight));
        fillRect(canvas, kMargin - 4, y, kMargin, y + 1, kInk);
        drawText(canvas, kMargin - 8 - textWidth(decimal(v, 1)), y - 5, decimal(v, 1), kInk);
    }
    // A span of 30 s or less ticks every second; ticks start at the first multiple of `every` at
    // or after the first frame.
    const double every = last - first > 120 ? 20.0 : last - first > 30 ? 10.0 : 1.0;
    for (double t = std::ceil(first / every) * every; t <= last + 1e-9; t += every) {
        const int x = kMargin + static_cast<int>(
                                    std::lround((t - first) / (last - first) * (kChartWidth - 1)));
        verticalLine(canvas, x, chartBottom, chartBottom + 5, kInk);
        drawText(canvas, x - textWidth(decimal(t, 0)) / 2, chartBottom + 8, decimal(t, 0), kInk);
    }
    fillRect(canvas, kMargin, chartBottom, kMargin + kChartWidth, chartBottom + 1, kInk);
    fillRect(canvas, kMargin - 1, chartTop, kMargin, chartBottom, kGrid);
    drawText(canvas, kMargin + kChartWidth - textWidth("show time s"), chartBottom + 22,
             "show time s", kInk);

    const int legendTop = chartBottom + 40;
    // Three legend columns of 400 pixels, filled left to right, then down.
    const int columnWidth = kChartWidth / kLegendColumns;
    for (size_t i = 0; i < shown.size(); ++i) {
        const int e = shown[i];
        const int x = kMargin + static_cast<int>(i % kLegendColumns) * columnWidth;
        const int y = legendTop + static_cast<int>(i / kLegendColumns) * kLegendRow;
        fillRect(canvas, x, y, x + 10, y + 10, elementColour(e));
        // Each legend entry shows the element's largest overdraw in any frame, to two places.
        drawText(canvas, x + 14, y, profile.elements[e] + " (" + decimal(peak[e], 2) + ")", kInk);
    }
    if (!writePng(argv[1], canvas.pixels.data(), canvas.width, canvas.height, 3, false)) {
        return fail(std::string("cannot write ") + argv[1]);
    }
    // Reports the tallest stack before it was rounded to a tick step, and counts only elements
    // that drew a sample.
    std::printf("%s: %zu frames, %zu elements, largest overdraw %.2f\n", argv[1],
                profile.frames.size(), shown.size(), largest);
    return 0;
}

// argv starts after the command name: argv[0] is the profile, argv[1] the output PNG.
const InspectRegistration registration{
    {"fill", "PROFILE OUT.png", "a fill profile as overdraw by element over show time", runFill}};

}  // namespace
