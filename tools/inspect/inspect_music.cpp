// quillastra-inspect music FILE OUT.png: the soundtrack as the show hears it.
// Decodes the MP3 to mono, reads the spectrum at 60 frames a second with the
// show's own analyser, draws waveform, spectrogram and the two values the
// pictures read (bass from bin 2, treble from bin 230) with the sections and
// the show's key moments marked, and prints the ranges per section.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "base/png_writer.h"
#include "canvas.h"
#include "commands.h"
#include "demo/spectrum.h"
#include "music/timeline.h"
#include "platform/mp3_decoder.h"

namespace {

constexpr int imageWidth = 1600;
constexpr int imageHeight = 1130;
// Each analysed frame f stands for the time f / 60 s; the Summary vectors hold one value per
// frame.
constexpr int framesPerSecond = 60;
// A bin's frequency is bin * rate / spectrumWindow. At 44100 Hz with 1024-sample windows, bin 2 is
// about 86 Hz and bin 230 about 9906 Hz.
constexpr int bassBin = 2;
constexpr int trebleBin = 230;

constexpr Colour background{16, 16, 20};
constexpr Colour panel{28, 28, 34};
constexpr Colour grid{60, 60, 70};
constexpr Colour textColour{200, 200, 210};
constexpr Colour sectionColour{230, 230, 240};
constexpr Colour momentColour{230, 190, 60};
constexpr Colour waveColour{90, 170, 230};
constexpr Colour rawColour{110, 110, 120};
constexpr Colour bassColour{250, 140, 60};
constexpr Colour trebleColour{90, 220, 220};

// A horizontal band of image rows; yOfValue puts 0 on row bottom - 1 and 1 on row top.
struct Panel {
    int top;
    int bottom;
};
constexpr Panel wavePanel{40, 170};
constexpr Panel spectrogramPanel{190, 470};
constexpr Panel bassPanel{490, 630};
constexpr Panel treblePanel{650, 790};
constexpr Panel rulerPanel{795, 850};
constexpr Panel zoomPanel{880, 1110};
// Start of the close-up in seconds of music; with zoomLength it covers 40.5 to 48.5 s.
constexpr double zoomStart = 40.5;  // the groove's first bars
constexpr double zoomLength = 8.0;
// Treble values are divided by this before plotting, so a value of 0.4 reaches the panel's top.
constexpr double trebleScale = 0.4;  // the treble panel's top

double bassValue(float s) {
    const double x = std::clamp(s - 0.2, 0.0, 1.0);
    return x * x;
}
// Subtract 0.03 and clamp: s = 0.13 gives 0.1, and s at or below 0.03 gives 0.
double trebleValue(float s) {
    return std::clamp(s - 0.03, 0.0, 1.0);
}

// The spectrum the show would read at time t: the 1024 samples before it.
struct Analysis {
    // One Analysis is reused for every call, so the window and magnitude buffers are set up once.
    // Each call overwrites magnitudes.
    SpectrumAnalyser analyser;
    std::vector<float> window = std::vector<float>(spectrumWindow);
    float magnitudes[spectrumBins] = {};
};

// The returned pointer is a.magnitudes and holds only the latest result, so callers read it before
// the next call.
const float* spectrumAt(Analysis& a, const DecodedAudio& audio, double t) {
    // The window covers samples [end - spectrumWindow, end). Indices outside the decoded audio
    // read as 0, so t = 0 analyses silence.
    const long end = std::lround(t * audio.rate);
    for (int i = 0; i < spectrumWindow; ++i) {
        const long n = end - spectrumWindow + i;
        // Samples are scaled by 1/32768 before analysis.
        a.window[i] = (n >= 0 && n < static_cast<long>(audio.samples.size()))
                          ? audio.samples[n] / 32768.0f
                          : 0.0f;
    }
    computeSpectrum(a.analyser, a.window.data(), a.magnitudes);
    return a.magnitudes;
}

Colour heat(double x) {
    // black -> blue -> magenta -> orange -> pale yellow
    static const Colour stops[] = {
        {0, 0, 0}, {20, 30, 140}, {160, 40, 160}, {245, 140, 40}, {255, 250, 200}};
    // x is clamped and stretched to 0..4. The segment index is capped at 3 so that x = 1 gives i =
    // 3 and f = 1, the last stop. For example, x = 0.6 gives 2.4, i = 2 and f = 0.4, so red is 160
    // + 85 * 0.4 = 194.
    x = std::clamp(x, 0.0, 1.0) * 4.0;
    const int i = std::min(static_cast<int>(x), 3);
    const double f = x - i;
    // b - a is computed as int, so falling channels interpolate correctly before the cast back to
    // uint8_t.
    auto mix = [&](uint8_t a, uint8_t b) { return static_cast<uint8_t>(a + (b - a) * f); };
    return {mix(stops[i].r, stops[i + 1].r), mix(stops[i].g, stops[i + 1].g),
            mix(stops[i].b, stops[i + 1].b)};
}

// t = duration maps to imageWidth, one past the last column.
int xOfTime(double t, double duration) {
    return static_cast<int>(t / duration * imageWidth);
}

// For bassPanel (490..630), v = 0.5 gives 629 - int(0.5 * 139) = 629 - 69 = 560. Values outside
// 0..1 are clamped to the panel edges.
int yOfValue(const Panel& p, double v) {
    return p.bottom - 1 - static_cast<int>(std::clamp(v, 0.0, 1.0) * (p.bottom - p.top - 1));
}

void drawPanelFrame(Canvas& c, const Panel& p, const std::string& title) {
    fillRect(c, 0, p.top, imageWidth, p.bottom, panel);
    drawText(c, 6, p.top + 4, title, textColour);
}

// Section lines run from the waveform's top into the ruler, where the name and start time are
// written. Moment labels alternate between two rows by index parity.
void drawMarks(Canvas& c, double duration) {
    for (int i = 0; i < musicSectionCount; ++i) {
        // A section starts at the time of its first bar, taken from the timeline.
        const double t = barTime(musicSections[i].firstBar);
        const int x = xOfTime(t, duration);
        verticalLine(c, x, wavePanel.top, rulerPanel.top + 26, sectionColour);
        drawText(c, x + 3, rulerPanel.top + 4, musicSections[i].name, sectionColour);
        char label[32];
        std::snprintf(label, sizeof label, "%.1f", t);
        drawText(c, x + 3, rulerPanel.top + 16, label, sectionColour);
    }
    for (int i = 0; i < showMomentCount; ++i) {
        const int x = xOfTime(showMoments[i].musicTime, duration);
        verticalLine(c, x, wavePanel.top, rulerPanel.bottom, momentColour, 4);
        char label[32];
        // %g prints the show time without trailing zeros, e.g. "S12.5".
        std::snprintf(label, sizeof label, "S%g", showMoments[i].showTime);
        drawText(c, x + 2, rulerPanel.top + 30 + (i % 2) * 12, label, momentColour);
    }
}

struct Summary {
    std::vector<float> bass;    // s[2] per frame
    std::vector<float> treble;  // s[230] per frame
};

// v is taken by value, so sorting leaves the caller's data alone. No interpolation is done: the
// index is p * (n - 1) rounded down, so with n = 5 and p = 0.75 the result is element 3. An empty
// input gives 0.
double percentile(std::vector<float> v, double p) {
    if (v.empty()) {
        return 0.0;
    }
    std::sort(v.begin(), v.end());
    return v[static_cast<size_t>(p * (v.size() - 1))];
}

// Per section: s[2] just before the beats (the median of where it has fallen
// back to) and at the beats (the upper quartile of its peaks within 0.2 s
// after each, so that kicks on half the beats still show), its largest value
// and the largest bass; s[230] median, 90th percentile and largest, the largest
// treble and how often treble is above 0.
void printSections(const Summary& s, double duration) {
    std::printf("%-13s %7s %7s | %5s %5s %5s %6s | %5s %5s %5s %5s %6s\n", "section", "from", "to",
                "fall", "hit", "s2max", "bassMx", "s230m", "p90", "max", "trbMx", "trb>0");
    // Clamps negative times to frame 0 and caps at the number of frames, so every slice and loop
    // below stays inside s.bass and s.treble.
    auto frameOf = [&](double t) {
        return std::min(s.bass.size(), static_cast<size_t>(std::max(0.0, t) * framesPerSecond));
    };
    for (int i = 0; i < musicSectionCount; ++i) {
        // The first section starts at 0 whatever its first bar is, and the last runs to the end of
        // the audio.
        const double from = i == 0 ? 0.0 : barTime(musicSections[i].firstBar);
        const double to =
            i + 1 < musicSectionCount ? barTime(musicSections[i + 1].firstBar) : duration;
        const size_t f0 = frameOf(from);
        const size_t f1 = frameOf(to);
        // Skipping sections with no frames also keeps max_element and the division by
        // treble.size() below off empty ranges.
        if (f1 <= f0) {
            continue;
        }
        const std::vector<float> bass(s.bass.begin() + f0, s.bass.begin() + f1);
        const std::vector<float> treble(s.treble.begin() + f0, s.treble.begin() + f1);
        std::vector<float> beatPeaks;
        std::vector<float> beforeBeats;
        // k starts at the first beat at or after from. For example, from = 10, firstBeatTime = 0.5
        // and beatLength = 0.5 give ceil(19) = 19, the beat at 10.0 s. The loop ends at the first
        // beat at or past to.
        for (int k = static_cast<int>(std::ceil((from - firstBeatTime) / beatLength));; ++k) {
            const double t = beatTime(k);
            if (t >= to) {
                break;
            }
            float peak = 0.0f;
            // The peak is taken over the 0.2 s from the beat on; it stays 0 if the window holds no
            // frames, for example past the end of the audio.
            for (size_t f = frameOf(t); f < frameOf(t + 0.2); ++f) {
                peak = std::max(peak, s.bass[f]);
            }
            float floor = 1.0f;
            // The floor is taken over the 0.08 s before the beat; it stays 1.0 when that window is
            // empty, as for a beat at time 0.
            for (size_t f = frameOf(t - 0.08); f < frameOf(t); ++f) {
                floor = std::min(floor, s.bass[f]);
            }
            beatPeaks.push_back(peak);
            beforeBeats.push_back(floor);
        }
        const float bassMax = *std::max_element(bass.begin(), bass.end());
        const float trebleMax = *std::max_element(treble.begin(), treble.end());
        // 0.03 is where trebleValue turns positive, so this is the share of frames whose treble is
        // above 0.
        const double above =
            std::count_if(treble.begin(), treble.end(), [](float v) { return v > 0.03f; }) /
            static_cast<double>(treble.size());
        std::printf(
            "%-13s %7.2f %7.2f | %5.2f %5.2f %5.2f %6.3f | %5.3f %5.3f %5.3f %5.3f %5.0f%%\n",
            musicSections[i].name, from, to, percentile(beforeBeats, 0.5),
            percentile(beatPeaks, 0.75), bassMax, bassValue(bassMax), percentile(treble, 0.5),
            percentile(treble, 0.9), trebleMax, trebleValue(trebleMax), above * 100.0);
    }
}

int runMusic(int, char** argv) {
    DecodedAudio audio;
    std::string error;
    if (!decodeMp3Mono(argv[0], audio, error)) {
        std::fprintf(stderr, "quillastra-inspect music: %s\n", error.c_str());
        return 1;
    }
    Analysis analysis;
    // The analyser must be open before spectrumAt is used; it is closed just before the PNG is
    // written.
    if (!openSpectrumAnalyser(analysis.analyser)) {
        std::fprintf(stderr, "quillastra-inspect music: cannot set up the spectrum\n");
        return 1;
    }
    const double duration = audio.samples.size() / static_cast<double>(audio.rate);
    std::printf("%s: %zu samples at %d Hz, %.3f s\n", argv[0], audio.samples.size(), audio.rate,
                duration);

    Summary summary;
    // Truncates, so 180.5 s gives 10830 frames; the summary, printSections and the zoom all use
    // this frame count.
    const int frames = static_cast<int>(duration * framesPerSecond);
    for (int f = 0; f < frames; ++f) {
        const float* s = spectrumAt(analysis, audio, f / static_cast<double>(framesPerSecond));
        summary.bass.push_back(s[bassBin]);
        summary.treble.push_back(s[trebleBin]);
    }
    printSections(summary, duration);

    Canvas c;
    openCanvas(c, imageWidth, imageHeight, background);
    drawText(c, 6, 10, std::string("music ") + argv[0], textColour);

    // Waveform: the peak range of each column.
    drawPanelFrame(c, wavePanel, "waveform");
    // Each column covers its share of the samples. lo and hi start at 0, so every column's line
    // includes the centre line even for all-positive or all-negative stretches.
    const double samplesPerColumn = audio.samples.size() / static_cast<double>(imageWidth);
    const int middle = (wavePanel.top + wavePanel.bottom) / 2;
    const int half = (wavePanel.bottom - wavePanel.top) / 2 - 2;
    for (int x = 0; x < imageWidth; ++x) {
        const size_t a = static_cast<size_t>(x * samplesPerColumn);
        const size_t b =
            std::min(audio.samples.size(), static_cast<size_t>((x + 1) * samplesPerColumn));
        int lo = 0;
        int hi = 0;
        for (size_t n = a; n < b; ++n) {
            lo = std::min<int>(lo, audio.samples[n]);
            hi = std::max<int>(hi, audio.samples[n]);
        }
        // Peaks are scaled so that a value of ±32768 reaches ±half pixels from the middle; the +1
        // keeps silent columns one pixel tall.
        verticalLine(c, x, middle - hi * half / 32768, middle - lo * half / 32768 + 1, waveColour);
    }

    // Spectrogram on a logarithmic frequency axis, 20 Hz to 22 kHz.
    drawPanelFrame(c, spectrogramPanel, "");
    const int rows = spectrogramPanel.bottom - spectrogramPanel.top;
    // The frequency spacing between bins, e.g. 44100 / 1024 ≈ 43.07 Hz.
    const double binHz = audio.rate / static_cast<double>(spectrumWindow);
    for (int x = 0; x < imageWidth; ++x) {
        // Each column samples one spectrum at its centre time.
        const float* s = spectrumAt(analysis, audio, (x + 0.5) / imageWidth * duration);
        for (int r = 0; r < rows; ++r) {
            // The bottom row is 20 Hz and the top row is 20 * 1100 = 22000 Hz, evenly spaced in
            // log frequency.
            const double hz =
                20.0 * std::pow(1100.0, (rows - 1 - r) / static_cast<double>(rows - 1));
            // Frequencies above the last bin are clamped to it.
            const int bin = std::min(spectrumBins - 1, static_cast<int>(std::lround(hz / binHz)));
            // Magnitudes are floored at 1e-5 (-100 dB) before the log. heat then maps -80..0 dB
            // onto 0..1, so anything at or below -80 dB is black.
            const double db = 20.0 * std::log10(std::max(s[bin], 1e-5f));
            setPixel(c, x, spectrogramPanel.top + r, heat((db + 80.0) / 80.0));
        }
    }
    for (int bin : {bassBin, trebleBin}) {
        const double hz = bin * binHz;
        // The inverse of the row-to-frequency mapping above, so the dotted marks sit on the rows
        // that show bins 2 and 230.
        const int r =
            rows - 1 - static_cast<int>(std::log(hz / 20.0) / std::log(1100.0) * (rows - 1));
        for (int x = 0; x < imageWidth; x += 6) {
            setPixel(c, x, spectrogramPanel.top + r, bin == bassBin ? bassColour : trebleColour);
        }
    }
    drawText(c, 6, spectrogramPanel.top + 4,
             "spectrogram 20 HZ - 22 KHZ (LOG), BINS 2 AND 230 DOTTED", textColour);

    // The two values the pictures read, per column: raw bin (grey range) and
    // the show's value (coloured range).
    auto drawCurves = [&](const Panel& p, const std::vector<float>& raw, double (*value)(float),
                          Colour colour, double threshold, double scale) {
        // Values are divided by scale before placement, and the threshold gets a dotted grid line
        // every third pixel.
        auto y = [&](double v) { return yOfValue(p, v / scale); };
        const int ty = y(threshold);
        for (int x = 0; x < imageWidth; x += 3) {
            setPixel(c, x, ty, grid);
        }
        for (int x = 0; x < imageWidth; ++x) {
            // Each column covers a run of frames. b is at least a + 1, so columns still read a
            // frame when there are fewer frames than columns; the loop bound keeps f inside raw.
            const size_t a = static_cast<size_t>(x / static_cast<double>(imageWidth) * raw.size());
            const size_t b = std::max(
                a + 1, static_cast<size_t>((x + 1) / static_cast<double>(imageWidth) * raw.size()));
            float lo = 1.0f, hi = 0.0f;
            double vlo = 1.0, vhi = 0.0;
            for (size_t f = a; f < std::min(b, raw.size()); ++f) {
                lo = std::min(lo, raw[f]);
                hi = std::max(hi, raw[f]);
                vlo = std::min(vlo, value(raw[f]));
                vhi = std::max(vhi, value(raw[f]));
            }
            verticalLine(c, x, y(hi), y(lo) + 1, rawColour);
            // The coloured range is drawn only where the show's value is positive somewhere in the
            // column, so stretches below the threshold show grey alone.
            if (vhi > 0.0) {
                verticalLine(c, x, y(vhi), y(vlo) + 1, colour);
            }
        }
    };
    drawPanelFrame(c, bassPanel, "");
    drawCurves(bassPanel, summary.bass, bassValue, bassColour, 0.2, 1.0);
    drawText(c, 6, bassPanel.top + 4, "BIN 2 (GREY) AND BASS = CLAMP(S2 - 0.2)^2, 0..1",
             bassColour);
    drawPanelFrame(c, treblePanel, "");
    drawCurves(treblePanel, summary.treble, trebleValue, trebleColour, 0.03, trebleScale);
    drawText(c, 6, treblePanel.top + 4, "BIN 230 (GREY) AND TREBLE = CLAMP(S230 - 0.03), 0..0.4",
             trebleColour);

    // Clears the ruler strip and 24 rows below it before the marks and labels are drawn on it.
    fillRect(c, 0, rulerPanel.top, imageWidth, rulerPanel.bottom + 24, background);
    drawMarks(c, duration);

    // A close look at the groove's first bars: frame by frame, beats marked.
    drawPanelFrame(c, zoomPanel, "");
    auto zoomX = [&](double t) {
        return static_cast<int>((t - zoomStart) / zoomLength * imageWidth);
    };
    // Walks the beats from the first one until past the zoom's end, drawing only those inside. A
    // beat is a bar line, drawn solid, when it is a multiple of four beats from firstBarBeat; the
    // others are drawn with the 3 argument and the title calls them dotted.
    for (int k = 0;; ++k) {
        const double t = beatTime(k);
        if (t > zoomStart + zoomLength) {
            break;
        }
        if (t >= zoomStart) {
            verticalLine(c, zoomX(t), zoomPanel.top, zoomPanel.bottom, grid,
                         (k - firstBarBeat) % 4 == 0 ? 0 : 3);
        }
    }
    // The range is capped at frames, so summary indexing stays valid when the audio is shorter
    // than the zoom. Raw bin values are drawn unscaled, as 3-pixel bars spanning each frame's 1/60
    // s.
    for (int f = static_cast<int>(zoomStart * framesPerSecond);
         f < std::min<int>(frames, static_cast<int>((zoomStart + zoomLength) * framesPerSecond));
         ++f) {
        const int x0 = zoomX(f / static_cast<double>(framesPerSecond));
        const int x1 = zoomX((f + 1) / static_cast<double>(framesPerSecond));
        fillRect(c, x0, yOfValue(zoomPanel, summary.bass[f]), x1 - 1,
                 yOfValue(zoomPanel, summary.bass[f]) + 3, bassColour);
        fillRect(c, x0, yOfValue(zoomPanel, summary.treble[f]), x1 - 1,
                 yOfValue(zoomPanel, summary.treble[f]) + 3, trebleColour);
    }
    char zoomTitle[96];
    std::snprintf(zoomTitle, sizeof zoomTitle,
                  "%.1f - %.1f S: BIN 2 AND BIN 230 AT 60 FPS, BEATS DOTTED, BARS SOLID", zoomStart,
                  zoomStart + zoomLength);
    drawText(c, 6, zoomPanel.top + 4, zoomTitle, textColour);

    closeSpectrumAnalyser(analysis.analyser);
    // The canvas is written as a 3-channel PNG; the outcome sets the exit status.
    return writeOutcome(writePng(argv[1], c.pixels.data(), c.width, c.height, 3, false),
                        "quillastra-inspect music", argv[1]);
}

const InspectRegistration registration{
    {"music", "FILE OUT.png", "waveform, spectrogram, bass and treble of an MP3", runMusic}};

}  // namespace
