/*
 * Builds the piece's score in code. A Composer collects chord changes and note events, and the
 * write functions fill it in a fixed order. writeHarmony must run first, because pads, bass and
 * arpeggios look up the chord at each position through chordAt. The drums record every kick time,
 * which the renderer uses for ducking, and writeAutomation sets the pad cutoff and the per-track
 * level curves. buildScore then sorts notes by start and kick times ascending, while small text
 * helpers turn note names, chord spellings and melody strings into pitch numbers.
 */
#include "music/score.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "music/timeline.h"

// Several instruments share a track: the four cymbals go to metal, and riser and boom go to
// effects. The final return covers values outside the listed enumerators.
Track trackOf(Instrument instrument) {
    switch (instrument) {
        case Instrument::kick:
            return Track::kick;
        case Instrument::snare:
            return Track::snare;
        case Instrument::closedHat:
        case Instrument::openHat:
        case Instrument::ride:
        case Instrument::crash:
            return Track::metal;
        case Instrument::bass:
            return Track::bass;
        case Instrument::pad:
            return Track::pad;
        case Instrument::pluck:
            return Track::pluck;
        case Instrument::bell:
            return Track::bell;
        case Instrument::lead:
            return Track::lead;
        case Instrument::riser:
        case Instrument::boom:
            return Track::effects;
    }
    return Track::effects;
}

// Linear interpolation with clamping: before the first point it returns the first value, after the
// last point the last value, and an empty curve means unity gain. Times must ascend, and values
// must be as long as times. Example: times {0, 10} with values {500, 1400} at time 5 give i = 1, f
// = 0.5 and a result of 950.
float automationAt(const Automation& automation, double time) {
    const std::vector<double>& t = automation.times;
    if (t.empty()) {
        return 1.0f;
    }
    if (time <= t.front()) {
        return automation.values.front();
    }
    if (time >= t.back()) {
        return automation.values.back();
    }
    // upper_bound finds the first point strictly later than time, so t[i − 1] ≤ time < t[i]. The
    // divisor is therefore positive even where two points share a time, and such a pair acts as a
    // step.
    const size_t i = static_cast<size_t>(std::upper_bound(t.begin(), t.end(), time) - t.begin());
    const double f = (time - t[i - 1]) / (t[i] - t[i - 1]);
    return static_cast<float>(automation.values[i - 1] +
                              f * (automation.values[i] - automation.values[i - 1]));
}

namespace {

// ---------------------------------------------------------------------------
// Notation helpers.

// "A4" = 69, "C#3" = 49, "Bb2" = 46.
int noteNumber(std::string_view name) {
    // Semitones above C for each letter from A to G. A name needs an uppercase letter, an optional
    // # or b, and one octave digit. Tracing "C#3": C gives 0, the sharp adds 1, and 12 × (3 + 1)
    // adds 48, for 49.
    static const int letters[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    int number = letters[name[0] - 'A'];
    size_t i = 1;
    if (i < name.size() && name[i] == '#') {
        ++number;
        ++i;
    } else if (i < name.size() && name[i] == 'b') {
        --number;
        ++i;
    }
    return number + 12 * (name[i] - '0' + 1);
}

// Splits "a b c" into words.
template <typename Visit>
void eachWord(std::string_view text, Visit visit) {
    size_t i = 0;
    while (i < text.size()) {
        // Runs of spaces are skipped, so words may be separated by any number of spaces; only the
        // space character separates words.
        while (i < text.size() && text[i] == ' ') {
            ++i;
        }
        size_t j = i;
        while (j < text.size() && text[j] != ' ') {
            ++j;
        }
        if (j > i) {
            visit(text.substr(i, j - i));
        }
        i = j;
    }
}

struct Chord {
    // Pitch number of the root, in the numbering noteNumber produces.
    int bass = 0;
    std::vector<int> tones;  // the pad's voicing
};

Chord chord(std::string_view bass, std::string_view tones) {
    Chord c;
    c.bass = noteNumber(bass);
    eachWord(tones, [&](std::string_view w) { c.tones.push_back(noteNumber(w)); });
    return c;
}

Chord transposed(const Chord& c, int semitones) {
    Chord t = c;
    t.bass += semitones;
    // The bass stays between E1 and D#2, well under the kick's bin.
    while (t.bass > noteNumber("D#2")) {
        t.bass -= 12;
    }
    for (int& tone : t.tones) {
        tone += semitones;
    }
    return t;
}

// A chord from a beat of a bar on.
struct ChordChange {
    double bar;  // fractional: 49.5 is the third beat of bar 49
    Chord chord;
};

// Melody text: "E5:1 D5:.5 r:1" is E5 for a beat, D5 for half a beat, a beat's rest.
struct MelodyNote {
    double beat;    // from the phrase start
    double length;  // beats
    int pitch;      // 0 for a rest
};

std::vector<MelodyNote> melody(std::string_view text) {
    std::vector<MelodyNote> notes;
    double beat = 0.0;
    eachWord(text, [&](std::string_view w) {
        // Each word is name:length. If the length does not parse, from_chars leaves it at 0, so
        // the note takes no time.
        const size_t colon = w.find(':');
        const std::string_view name = w.substr(0, colon);
        const std::string_view digits = w.substr(colon + 1);
        double length = 0.0;
        std::from_chars(digits.data(), digits.data() + digits.size(), length);
        // A rest gets pitch 0 but still advances the running beat.
        notes.push_back({beat, length, name == "r" ? 0 : noteNumber(name)});
        beat += length;
    });
    return notes;
}

// ---------------------------------------------------------------------------
// The material.

// First half, A minor.
const Chord am9 = chord("A1", "E3 G3 B3 C4 E4");
const Chord fmaj7 = chord("F1", "E3 A3 C4 F4");
const Chord cmaj7 = chord("C2", "E3 G3 B3 E4");
const Chord em7 = chord("E1", "D3 G3 B3 E4");
const Chord dm9 = chord("D2", "F3 A3 C4 E4");
const Chord am7 = chord("A1", "E3 G3 A3 C4");
const Chord e7sus = chord("E1", "D3 E3 A3 B3");
const Chord e7 = chord("E1", "D3 E3 G#3 B3");
const Chord g6 = chord("G1", "D3 E3 G3 B3");
const Chord fs7sus = chord("F#1", "C#3 E3 B3 C#4");
const Chord fs7 = chord("F#1", "C#3 E3 A#3 C#4");
// Second world, a tone higher: B minor.
const Chord bm9 = transposed(am9, 2);
const Chord gmaj7 = transposed(fmaj7, 2);
const Chord dmaj7 = transposed(cmaj7, 2);
const Chord fsm7 = transposed(em7, 2);
const Chord em9 = transposed(dm9, 2);
const Chord bm7 = transposed(am7, 2);
const Chord a6 = transposed(g6, 2);
const Chord bmAdd9 = chord("B1", "D3 F#3 B3 C#4 D4");

// The theme and its answer, written in A minor over four-bar progressions
// i-VI-III-v and iv-i-VI-V.
const std::string_view themeText =
    "r:.5 E5:.5 A5:1 G5:.5 E5:1 D5:.5 "
    "C5:1.5 D5:.5 E5:1 r:1 "
    "r:.5 E5:.5 G5:1 A5:.5 G5:.5 E5:.5 D5:.5 "
    "B4:2 r:1 G4:.5 A4:.5 "
    "F5:1.5 E5:.5 D5:1 C5:1 "
    "E5:1.5 D5:.5 C5:1 A4:1 "
    "C5:1 D5:.5 E5:1 F5:.5 E5:.5 D5:.5 "
    "E5:2 G#4:1.5 r:.5";
// As in the theme, each quoted line holds four beats, 32 in all. Phrase windows such as 0 to 16 or
// 16 to 24 cut it along these lines.
const std::string_view answerText =
    "A5:1 B5:.5 C6:1 B5:.5 A5:.5 G5:.5 "
    "A5:2 E5:1 F5:.5 G5:.5 "
    "G5:1 E5:.5 C5:1 D5:.5 E5:1 "
    "D5:1.5 B4:.5 G4:1 B4:1 "
    "A4:.5 C5:.5 D5:.5 F5:1 E5:.5 D5:.5 C5:.5 "
    "E5:3 r:1 "
    "F5:1 E5:.5 C5:.5 A4:1 C5:1 "
    "B4:1.5 G#4:.5 E4:1 r:1";

// Drum patterns: sixteen steps a bar; 'X' accent, 'x' normal, 'o' soft.
struct DrumBar {
    // Each string is read at indices 0 to 15, one character per sixteenth; any character other
    // than X, x and o is silent.
    const char* kick;
    const char* snare;
    const char* hats;  // closed
    const char* open;  // open hat
    const char* ride;
};

const DrumBar hatsOnly = {"................", "................", "x.o.x.o.x.o.x.o.",
                          "................", "................"};
const DrumBar hatsShaker = {"................", "................", "x.oox.oox.oox.oo",
                            "................", "................"};
const DrumBar grooveA = {"X.......X.x.....", "....X.......X...", "x.oox.o.x.oox.o.",
                         "..............x.", "................"};
const DrumBar grooveB = {"X.....x.X.......", "....X.......X..o", "x.oox.o.x.oox.oo",
                         "................", "................"};
const DrumBar fullA = {"X...x...X...x...", "....X.......X...", "x.o.x.o.x.o.x.o.",
                       "..x...x...x...x.", "................"};
const DrumBar fullB = {"X...x...X...x.x.", "....X.......X..o", "x.o.x.o.x.o.x.oo",
                       "..x...x...x...x.", "................"};
const DrumBar finaleA = {"X...x...X...x...", "....X.......X...", "................",
                         "..x...x...x...x.", "x.x.x.x.x.x.x.x."};
const DrumBar finaleB = {"X...x...X...x.x.", "....X.......X.oo", "................",
                         "..x...x...x...x.", "x.x.x.x.x.x.x.x."};

// ---------------------------------------------------------------------------
// The arrangement.

constexpr double stepLength = beatLength / 4.0;

// Time of a sixteenth step within a bar. The step may be fractional, as swung steps are.
double barStep(double bar, double step) {
    return barTime(bar) + step * stepLength;
}

// changes must be added in increasing bar order: chordAt takes the last entry not later than the
// bar, and pads ends each chord at the next entry.
struct Composer {
    Score score;
    std::vector<ChordChange> changes;

    void add(const NoteEvent& note) { score.notes.push_back(note); }

    void note(Instrument instrument, double start, double length, int pitch, float velocity,
              float brightness = 0.5f, float pan = 0.0f, float glideFrom = 0.0f) {
        NoteEvent e;
        e.start = start;
        e.length = length;
        e.pitch = static_cast<float>(pitch);
        e.velocity = velocity;
        e.brightness = brightness;
        e.pan = pan;
        e.glideFrom = glideFrom;
        e.instrument = instrument;
        add(e);
    }

    void harmony(double bar, const Chord& c) { changes.push_back({bar, c}); }

    const Chord& chordAt(double bar) const {
        // Before the first change, the first chord applies. changes must not be empty, so
        // writeHarmony runs before anything that reads chords.
        const ChordChange* current = &changes.front();
        for (const ChordChange& c : changes) {
            // The tolerance keeps a change at 9.5 in force for a position computed as 9 + 8/16.
            if (c.bar <= bar + 1e-9) {
                current = &c;
            }
        }
        return current->chord;
    }

    // Pads follow the harmony between two bars.
    void pads(double fromBar, double toBar, float velocity, float brightness) {
        for (size_t i = 0; i < changes.size(); ++i) {
            const double start = std::max(changes[i].bar, fromBar);
            // The last change lasts until toBar. A change that began before fromBar is clipped to
            // start at fromBar.
            const double end = std::min(i + 1 < changes.size() ? changes[i + 1].bar : 1e9, toBar);
            if (end <= start) {
                continue;
            }
            // A pad starting at bar 0 or earlier starts at time zero rather than at barTime(0).
            const double t0 = start <= 0.0 ? 0.0 : barTime(start);
            // Overlaps the next chord by 0.05 s, so no gap opens between pad chords.
            const double length = barTime(end) - t0 + 0.05;
            const Chord& c = changes[i].chord;
            for (size_t k = 0; k < c.tones.size(); ++k) {
                // Spreads the voicing evenly from −0.4 to 0.4: with five tones, k = 0, 2 and 4 pan
                // to −0.4, 0 and 0.4. The division needs at least two tones, and every chord here
                // has four or five.
                const float pan = static_cast<float>(k) / (c.tones.size() - 1) * 0.8f - 0.4f;
                note(Instrument::pad, t0, length, c.tones[k], velocity, brightness, pan);
            }
        }
    }

    // The bass line: (step, length in steps, interval above the root) per bar.
    struct BassStep {
        // Step and length are in sixteenths, the interval is in semitones above the chord's bass,
        // and the velocity is a factor on the call's velocity.
        int step;
        int length;
        int interval;
        float velocity;
    };

    void bass(int fromBar, int toBar, const std::vector<BassStep>& pattern, float velocity,
              float brightness) {
        for (int bar = fromBar; bar < toBar; ++bar) {
            for (const BassStep& s : pattern) {
                // The root is read at the step's own position, so a change on a half bar, such as
                // 9.5, moves the notes from step 8 onward.
                const int root = chordAt(bar + s.step / 16.0).bass;
                // Notes last 92% of their steps, leaving a short gap before the next note.
                note(Instrument::bass, barStep(bar, s.step), s.length * stepLength * 0.92,
                     root + s.interval, velocity * s.velocity, brightness);
            }
        }
    }

    static float hitVelocity(char c) {
        switch (c) {
            case 'X':
                return 1.0f;
            case 'x':
                return 0.8f;
            case 'o':
                return 0.5f;
            default:
                return 0.0f;
        }
    }

    // Odd sixteenths come a little late: the swing of the groove.
    static double swung(int step) { return (step % 2 == 1) ? step + 0.12 : step; }

    void drums(int fromBar, int toBar, const DrumBar& a, const DrumBar& b, float level,
               float hatLevel = 1.0f) {
        for (int bar = fromBar; bar < toBar; ++bar) {
            // Bars alternate between the two patterns, starting with a on fromBar.
            const DrumBar& d = ((bar - fromBar) % 2 == 0) ? a : b;
            for (int s = 0; s < 16; ++s) {
                const double t = barStep(bar, swung(s));
                if (float v = hitVelocity(d.kick[s]); v > 0.0f) {
                    // Every kick should move the pictures: soft ones stay firm.
                    note(Instrument::kick, barStep(bar, s), 0.1, 36, (0.5f + 0.5f * v) * level);
                    // The renderer's ducking reads these times. Kicks added directly with note()
                    // need the same push, as writeDrums does.
                    score.kickTimes.push_back(barStep(bar, s));
                }
                if (float v = hitVelocity(d.snare[s]); v > 0.0f) {
                    note(Instrument::snare, t, 0.1, 38, v * level, 0.5f, 0.05f);
                }
                if (float v = hitVelocity(d.hats[s]); v > 0.0f) {
                    note(Instrument::closedHat, t, 0.05, 42, v * level * hatLevel, 0.5f, 0.3f);
                }
                if (float v = hitVelocity(d.open[s]); v > 0.0f) {
                    note(Instrument::openHat, t, 0.2, 46, v * level * hatLevel * 0.8f, 0.5f, 0.35f);
                }
                if (float v = hitVelocity(d.ride[s]); v > 0.0f) {
                    note(Instrument::ride, t, 0.3, 51, v * level * hatLevel * 0.8f, 0.5f, -0.35f);
                }
            }
        }
    }

    // Every crash rings for 2 s, panned slightly left.
    void crash(double bar, float velocity) {
        note(Instrument::crash, barTime(bar), 2.0, 49, velocity, 0.5f, -0.2f);
    }

    // A snare roll from `fromBar` to `toBar`, getting denser and louder.
    void roll(double fromBar, double toBar, int stepsPerHit, float from, float to) {
        // One hit every stepsPerHit sixteenths, up to but not including toBar. roll(14.5, 15, 2,
        // ...) plays at 14.5, 14.625, 14.75 and 14.875 with x = 0, 0.25, 0.5 and 0.75; x also sets
        // the brightness.
        for (double bar = fromBar; bar < toBar - 1e-9; bar += stepsPerHit / 16.0) {
            const float x = static_cast<float>((bar - fromBar) / (toBar - fromBar));
            note(Instrument::snare, barTime(bar), 0.1, 38, from + (to - from) * x, x, 0.05f);
        }
    }

    // A phrase of melody; `transpose` in semitones, `beatShift` moves it in beats.
    void phrase(Instrument instrument, double bar, const std::vector<MelodyNote>& notes,
                double fromBeat, double toBeat, int transpose, float velocity, float brightness,
                float pan = 0.0f) {
        int previous = 0;
        for (const MelodyNote& m : notes) {
            // Keeps notes whose beat lies in [fromBeat, toBeat). The tolerance keeps a note
            // exactly on fromBeat and drops one exactly on toBeat despite rounding.
            if (m.beat < fromBeat - 1e-9 || m.beat >= toBeat - 1e-9) {
                continue;
            }
            if (m.pitch == 0) {
                previous = 0;
                continue;
            }
            // Shifted so that fromBeat falls on the start of bar; bar may be fractional, as with
            // 50.5.
            const double start = beatTime(firstBarBeat + bar * beatsPerBar + m.beat - fromBeat);
            const int pitch = m.pitch + transpose;
            // Legato steps glide; leaps after rests start clean.
            const float glide =
                (instrument == Instrument::lead && previous != 0 && std::abs(previous - pitch) <= 5)
                    ? static_cast<float>(previous)
                    : 0.0f;
            // Notes last 96% of their written length.
            note(instrument, start, m.length * beatLength * 0.96, pitch, velocity, brightness, pan,
                 glide);
            previous = pitch;
        }
    }

    // Sixteenth arpeggios over the chord tones an octave up.
    void arpeggio(int fromBar, int toBar, float velocity, float brightness, int octave = 12,
                  int stride = 1) {
        // Index pattern into the voicing, wrapped by the chord's size: with four tones, step 5
        // reads order value 4 and plays tone 0.
        static const int order[8] = {0, 2, 1, 3, 2, 4, 3, 1};
        for (int bar = fromBar; bar < toBar; ++bar) {
            // With stride 2 only even steps play, so the notes are eighths, the accents are 1 or
            // 0.75, and every note pans to −0.45.
            for (int s = 0; s < 16; s += stride) {
                // The chord is looked up for each step, so a mid-bar change takes effect on time.
                const Chord& c = chordAt(bar + s / 16.0);
                const int tone = c.tones[order[s % 8] % c.tones.size()] + octave;
                const float accent = (s % 4 == 0) ? 1.0f : (s % 2 == 0 ? 0.75f : 0.6f);
                const float pan = (s % 2 == 0) ? -0.45f : 0.45f;
                // Each note lasts 1.6 times its own spacing, overlapping the next.
                note(Instrument::pluck, barStep(bar, swung(s)), stepLength * stride * 1.6, tone,
                     velocity * accent, brightness, pan);
            }
        }
    }
};

// Calls come in increasing bar order, as chordAt and pads require.
void writeHarmony(Composer& c) {
    const Chord* p1[4] = {&am9, &fmaj7, &cmaj7, &em7};
    const Chord* p2[4] = {&dm9, &am7, &fmaj7, &e7sus};
    const Chord* q1[4] = {&bm9, &gmaj7, &dmaj7, &fsm7};
    const Chord* q2[4] = {&em9, &bm7, &gmaj7, &fs7sus};
    // Lays four chords one bar apart. With resolveDominant, a dominant enters halfway through the
    // fourth bar: e7 when p is p2, and fs7 otherwise, which here means with q2.
    auto progression = [&](int bar, const Chord* const* p, bool resolveDominant) {
        for (int i = 0; i < 4; ++i) {
            c.harmony(bar + i, *p[i]);
        }
        if (resolveDominant) {
            c.harmony(bar + 3.5, p == p2 ? e7 : fs7);
        }
    };
    // Opening and awakening.
    c.harmony(0, am9);
    c.harmony(2, fmaj7);
    progression(4, p1, false);
    c.harmony(8, dm9);
    c.harmony(9, e7sus);
    c.harmony(9.5, e7);
    progression(10, p1, false);
    c.harmony(14, fmaj7);
    c.harmony(14.5, e7);
    // Groove: theme and answer.
    progression(15, p1, false);
    progression(19, p1, false);
    progression(23, p2, true);
    progression(27, p1, false);
    c.harmony(31, dm9);
    c.harmony(32, am7);
    c.harmony(33, fmaj7);
    // Break: a rising walk back home.
    c.harmony(34, dm9);
    c.harmony(35, em7);
    c.harmony(36, fmaj7);
    c.harmony(37, g6);
    c.harmony(38, e7sus);
    c.harmony(38.5, e7);
    // Return and build into the turn.
    progression(39, p1, false);
    c.harmony(43, dm9);
    c.harmony(44, am7);
    c.harmony(45, fmaj7);
    c.harmony(46, g6);
    c.harmony(47, em7);
    c.harmony(48, fmaj7);
    c.harmony(49, fs7sus);
    c.harmony(49.5, fs7);
    // The turn lands a tone higher.
    c.harmony(50, bm9);
    progression(52, q1, false);
    progression(56, q2, true);
    progression(60, q1, false);
    progression(64, q2, true);
    c.harmony(68, em9);
    // Climb.
    c.harmony(69, gmaj7);
    c.harmony(70, a6);
    c.harmony(71, bm9);
    c.harmony(72, dmaj7);
    c.harmony(73, em9);
    c.harmony(74, fs7sus);
    c.harmony(74.5, fs7);
    // Finale.
    progression(75, q1, false);
    progression(79, q2, true);
    c.harmony(83, gmaj7);
    c.harmony(83.5, a6);
    // Outro and the last chord.
    c.harmony(84, bm9);
    c.harmony(85, gmaj7);
    c.harmony(86, em9);
    c.harmony(86.5, fs7sus);
    c.harmony(87, bmAdd9);
}

void writePadsAndBass(Composer& c) {
    // The pad ranges meet end to end from bar 0 to bar 89.
    c.pads(0, 4, 0.55f, 0.35f);
    c.pads(4, 15, 0.7f, 0.5f);
    c.pads(15, 34, 0.65f, 0.55f);
    c.pads(34, 39, 0.8f, 0.45f);
    c.pads(39, 50, 0.65f, 0.6f);
    c.pads(50, 52, 0.9f, 0.7f);
    c.pads(52, 69, 0.7f, 0.65f);
    c.pads(69, 75, 0.75f, 0.7f);
    c.pads(75, 84, 0.75f, 0.75f);
    c.pads(84, 89, 0.8f, 0.55f);

    using B = Composer::BassStep;
    // Each entry is step, length, interval and velocity; an interval of 12 is the octave and 7 the
    // fifth.
    const std::vector<B> groove = {{0, 5, 0, 1.0f},   {6, 2, 12, 0.7f}, {8, 2, 0, 0.9f},
                                   {10, 3, 0, 0.85f}, {13, 1, 7, 0.6f}, {14, 2, 12, 0.7f}};
    const std::vector<B> pulse = {{0, 3, 0, 1.0f}, {4, 2, 0, 0.8f},  {6, 2, 12, 0.7f},
                                  {8, 3, 0, 0.9f}, {12, 2, 0, 0.8f}, {14, 2, 12, 0.7f}};
    const std::vector<B> eighths = {{0, 2, 0, 1.0f},  {2, 2, 12, 0.7f}, {4, 2, 0, 0.9f},
                                    {6, 2, 12, 0.7f}, {8, 2, 0, 0.9f},  {10, 2, 12, 0.7f},
                                    {12, 2, 0, 0.9f}, {14, 2, 12, 0.7f}};
    // One note lasting fifteen of the bar's sixteen steps.
    const std::vector<B> held = {{0, 15, 0, 1.0f}};
    c.bass(15, 34, groove, 0.9f, 0.45f);
    // The bass rests in bars 34 to 36 and comes back with held notes under the end of the break.
    c.bass(37, 39, held, 0.6f, 0.2f);
    c.bass(39, 47, groove, 0.9f, 0.5f);
    c.bass(47, 49, pulse, 0.9f, 0.6f);
    // The last bar before the turn stops on its third beat.
    c.bass(49, 50, {{0, 4, 0, 1.0f}, {4, 2, 0, 0.8f}, {6, 2, 12, 0.8f}, {8, 4, 0, 0.9f}}, 0.9f,
           0.6f);
    c.bass(50, 52, held, 0.8f, 0.3f);
    c.bass(52, 69, pulse, 0.9f, 0.55f);
    c.bass(69, 75, eighths, 0.85f, 0.6f);
    c.bass(75, 84, pulse, 0.95f, 0.65f);
    c.bass(84, 86, held, 0.7f, 0.3f);
}

void writeDrums(Composer& c) {
    // Hats come in by the title card, the groove by the growing strands.
    c.drums(10, 13, hatsOnly, hatsOnly, 0.85f);
    c.drums(13, 15, hatsShaker, hatsShaker, 0.9f);
    c.roll(14.5, 15, 2, 0.15f, 0.5f);
    c.crash(15, 0.7f);
    c.drums(15, 33, grooveA, grooveB, 0.9f);
    c.drums(33, 34, grooveA, grooveA, 0.9f);
    c.roll(33.5, 34, 1, 0.2f, 0.6f);
    // The break: no kick, a ride coming back halfway.
    c.drums(36, 38,
            {"................", "................", "................", "................",
             "x.o.x.o.x.o.x.o."},
            {"................", "................", "................", "................",
             "x.o.x.o.x.oox.o."},
            0.6f);
    c.roll(38, 39, 2, 0.15f, 0.6f);
    c.crash(39, 0.8f);
    c.drums(39, 45, grooveA, grooveB, 0.9f);
    c.drums(45, 47, fullA, fullB, 0.9f);
    c.drums(47, 49, fullA, fullA, 0.95f);
    c.roll(47, 48, 4, 0.3f, 0.5f);
    c.roll(48, 49, 2, 0.5f, 0.7f);
    c.roll(49, 49.75, 1, 0.7f, 1.0f);
    // Bar 49 is written by hand: kicks on steps 0, 4 and 8 with hats between them, stopping at the
    // third beat like the bass. Each kick time is pushed as well, since note() alone does not
    // record it.
    for (int s = 0; s < 12; s += 4) {
        c.note(Instrument::kick, barStep(49, s), 0.1, 36, 0.95f);
        c.score.kickTimes.push_back(barStep(49, s));
        c.note(Instrument::closedHat, barStep(49, s + 2), 0.05, 42, 0.7f, 0.5f, 0.3f);
    }
    // The turn: one big hit, then two bars of ringing.
    c.note(Instrument::kick, barTime(50), 0.1, 36, 1.0f);
    // The hit on bar 50 also needs its kick time for the ducking.
    c.score.kickTimes.push_back(barTime(50));
    // A 3 s boom under the big hit.
    c.note(Instrument::boom, barTime(50), 3.0, 36, 0.55f);
    c.crash(50, 1.0f);
    c.note(Instrument::ride, barStep(51, 8), 0.3, 51, 0.35f, 0.5f, -0.35f);
    c.roll(51.5, 52, 1, 0.1f, 0.45f);
    // The second world: four to the floor.
    c.crash(52, 0.8f);
    c.drums(52, 60, fullA, fullB, 0.95f);
    c.crash(60, 0.7f);
    c.drums(60, 68, fullA, fullB, 0.95f);
    c.drums(68, 69, fullB, fullB, 0.9f);
    c.roll(68.5, 69, 1, 0.2f, 0.5f);
    // The climb: the snare doubles up towards the finale.
    c.drums(69, 75, fullA, fullA, 0.95f);
    c.roll(71, 73, 4, 0.25f, 0.45f);
    c.roll(73, 74, 2, 0.45f, 0.65f);
    c.roll(74, 75, 1, 0.6f, 1.0f);
    c.crash(75, 1.0f);
    c.drums(75, 83, finaleA, finaleB, 1.0f);
    c.crash(79, 0.9f);
    c.drums(83, 84, fullB, fullB, 0.95f);
    c.crash(84, 0.8f);
    // The outro thins out: kick and hats, then hats, then nothing.
    c.drums(84, 85,
            {"X.......X.......", "....x.......x...", "x.o.x.o.x.o.x.o.", "................",
             "................"},
            hatsOnly, 0.8f);
    c.drums(85, 86, hatsOnly, hatsOnly, 0.55f);
    c.drums(86, 87,
            {"................", "................", "x...o...x...o...", "................",
             "................"},
            hatsOnly, 0.4f);
}

void writeMelodies(Composer& c) {
    const std::vector<MelodyNote> theme = melody(themeText);
    const std::vector<MelodyNote> answer = melody(answerText);
    // The run to the turn lasts 18.75 beats, inside the 0 to 20 window it is played with.
    const std::vector<MelodyNote> toTurn =
        melody("A5:2 C6:2 B5:2 D6:2 B5:2 E6:2 F5:1 A5:1 C6:1 E6:1 F#5:1 A#5:1 C#6:.75");
    // The climb lasts exactly 24 beats, the window it is played with.
    const std::vector<MelodyNote> climb =
        melody("D6:4 E6:4 F#6:4 F#6:3 A6:1 G6:4 F#6:1 E6:1 C#6:1 A#5:1");

    // Awakening: the theme's first lines on the bell, softly.
    c.phrase(Instrument::bell, 4, theme, 0, 16, 0, 0.5f, 0.3f);
    c.phrase(Instrument::bell, 8, theme, 16, 24, 0, 0.45f, 0.3f);
    c.arpeggio(4, 10, 0.35f, 0.35f, 12, 2);
    // Hats section: the arpeggio fills in, the bell sings the answer.
    c.arpeggio(10, 15, 0.3f, 0.4f);
    c.phrase(Instrument::bell, 10, answer, 0, 16, 0, 0.45f, 0.3f);
    // Groove.
    c.arpeggio(15, 34, 0.35f, 0.45f);
    c.phrase(Instrument::lead, 19, theme, 0, 32, 0, 0.85f, 0.45f);
    // Stops at beat 28, leaving out the answer's last line.
    c.phrase(Instrument::lead, 27, answer, 0, 28, 0, 0.85f, 0.55f);
    // Break: the bell remembers the theme an octave down.
    c.phrase(Instrument::bell, 34, theme, 0, 8, -12, 0.55f, 0.35f);
    c.phrase(Instrument::bell, 36, theme, 8, 16, -12, 0.55f, 0.35f);
    c.arpeggio(34, 39, 0.3f, 0.3f, 12, 2);
    // Return and build.
    c.arpeggio(39, 50, 0.35f, 0.5f);
    c.phrase(Instrument::lead, 39, theme, 0, 24, 0, 0.85f, 0.5f);
    c.phrase(Instrument::lead, 45, toTurn, 0, 20, 0, 0.8f, 0.6f);
    // The turn: a chord stab on the hit, the lead lands on B and rings, the bell answers.
    for (int tone : bm9.tones) {
        // All five tones of bm9, an octave up, sound together on the lead for a beat and a half.
        c.note(Instrument::lead, barTime(50), beatLength * 1.5, tone + 12, 0.4f, 0.8f);
    }
    // A long B5 that glides down from C#6.
    c.note(Instrument::lead, barTime(50), beatLength * 7, noteNumber("B5"), 0.8f, 0.7f, 0.0f,
           static_cast<float>(noteNumber("C#6")));
    // Starts half a bar late and two semitones up, in B minor.
    c.phrase(Instrument::bell, 50.5, theme, 0, 8, 2, 0.45f, 0.4f);
    // Second world: the theme and its answer a tone higher.
    c.arpeggio(52, 69, 0.4f, 0.6f);
    c.phrase(Instrument::lead, 52, theme, 0, 32, 2, 0.85f, 0.55f);
    c.phrase(Instrument::lead, 60, answer, 0, 32, 2, 0.85f, 0.6f);
    // Fourteen semitones is an octave and a tone above the lead's +2, played quietly.
    c.phrase(Instrument::bell, 60, answer, 0, 32, 14, 0.2f, 0.3f);
    // Climb: long rising notes over a brightening arpeggio.
    c.arpeggio(69, 75, 0.45f, 0.7f);
    c.phrase(Instrument::lead, 69, climb, 0, 24, 0, 0.85f, 0.65f);
    // Finale: theme with a bell an octave over it.
    c.arpeggio(75, 84, 0.45f, 0.75f);
    c.phrase(Instrument::lead, 75, theme, 0, 32, 2, 0.9f, 0.7f);
    c.phrase(Instrument::bell, 75, theme, 0, 32, 14, 0.25f, 0.35f);
    c.note(Instrument::lead, barTime(83), beatLength * 2, noteNumber("F#5"), 0.8f, 0.6f);
    c.note(Instrument::lead, barTime(83.5), beatLength * 2, noteNumber("A5"), 0.8f, 0.6f);
    // Outro: the first line once more on the bell, then the last chord.
    c.note(Instrument::lead, barTime(84), beatLength * 6, noteNumber("B5"), 0.7f, 0.5f, 0.0f,
           static_cast<float>(noteNumber("A5")));
    c.arpeggio(84, 87, 0.35f, 0.4f, 12, 2);
    c.phrase(Instrument::bell, 85, theme, 0, 8, 2, 0.45f, 0.3f);
    c.note(Instrument::bell, barTime(87), beatLength * 8, noteNumber("F#5"), 0.4f, 0.3f);
    c.note(Instrument::bell, barTime(87) + beatLength, beatLength * 8, noteNumber("B5"), 0.35f,
           0.3f);
}

// Each riser ends 0.05 s before the bar it leads into, except the one before the turn, which ends
// at 49.75 where the other tracks cut out.
void writeEffects(Composer& c) {
    // Rising noise into the groove, out of the break, into the turn and the finale.
    c.note(Instrument::riser, barTime(13), barTime(15) - barTime(13) - 0.05, 48, 0.35f, 0.3f);
    c.note(Instrument::riser, barTime(37), barTime(39) - barTime(37) - 0.05, 48, 0.4f, 0.4f);
    c.note(Instrument::riser, barTime(46), barTime(49.75) - barTime(46), 43, 0.6f, 0.8f);
    c.note(Instrument::riser, barTime(71), barTime(75) - barTime(71) - 0.05, 43, 0.55f, 0.8f);
}

void writeAutomation(Composer& c) {
    Automation& cutoff = c.score.padCutoff;
    // Points are appended in time order, which automationAt requires.
    auto at = [&](double time, float hz) {
        cutoff.times.push_back(time);
        cutoff.values.push_back(hz);
    };
    at(0.0, 500.0f);
    at(barTime(4), 1400.0f);
    at(barTime(15), 2200.0f);
    at(barTime(34), 2400.0f);
    at(barTime(35), 1100.0f);
    at(barTime(38), 1800.0f);
    at(barTime(45), 2200.0f);
    at(barTime(49.75), 4500.0f);
    at(barTime(50.5), 3000.0f);
    at(barTime(69), 2400.0f);
    at(barTime(75), 4200.0f);
    at(barTime(84), 3000.0f);
    // The last point sits at the piece's end.
    at(musicLength, 1200.0f);

    // The lead and arpeggio step back while the break breathes.
    Automation& pluck = c.score.trackLevel[static_cast<int>(Track::pluck)];
    // The pluck track, which carries the arpeggios, dips to 0.8 over a quarter bar at the break
    // and ramps back to 1 between bars 38 and 39.
    pluck.times = {0.0, barTime(34), barTime(34.25), barTime(38), barTime(39)};
    pluck.values = {1.0f, 1.0f, 0.8f, 0.8f, 1.0f};
    // Everything holds its breath for the last beat before the turn.
    for (int t = 0; t < static_cast<int>(Track::count); ++t) {
        // The effects track keeps its empty curve, so applyLevel leaves it untouched and it is
        // never cut.
        if (t == static_cast<int>(Track::effects)) {
            continue;
        }
        Automation& level = c.score.trackLevel[t];
        // A track without automation first gets a unity point. values.back() below needs one, and
        // the cut then ramps from that level.
        if (level.times.empty()) {
            level.times = {0.0};
            level.values = {1.0f};
        }
        const double cut = barTime(49.75);
        const double back = barTime(50) - 0.002;
        // Holds the current level until 30 ms before bar 49.75, falls to 0 by 49.75, stays silent
        // until 2 ms before bar 50, and is back at 1 on bar 50. Every earlier point lies before
        // these, so each list stays ascending.
        level.times.insert(level.times.end(), {cut - 0.03, cut, back, back + 0.002});
        // The first new value repeats the current last value, so nothing changes before the ramp;
        // the list ends at 1 whatever the level was.
        level.values.insert(level.values.end(), {level.values.back(), 0.0f, 0.0f, 1.0f});
    }
}

}  // namespace

Score buildScore() {
    Composer c;
    writeHarmony(c);
    writePadsAndBass(c);
    writeDrums(c);
    writeMelodies(c);
    writeEffects(c);
    writeAutomation(c);
    Score score = std::move(c.score);
    // Notes with equal starts keep the order they were written in.
    std::stable_sort(score.notes.begin(), score.notes.end(),
                     [](const NoteEvent& a, const NoteEvent& b) { return a.start < b.start; });
    // Kick times are sorted because applyDuck walks them forward from a lower_bound.
    std::sort(score.kickTimes.begin(), score.kickTimes.end());
    return score;
}
