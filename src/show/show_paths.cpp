/*
 * Builds the show's paths as random walks whose points lie at z = 0. A single generator is
 * threaded through every builder in the order set by generateShowPaths. Builders reseed at fixed
 * points but often draw before reseeding, so each path depends on how many draws the previous
 * builders made; adding or removing one frand call shifts every later path that has no reseed
 * between. Points and half-widths are added with appendPoint, and each builder clears its path
 * before refilling it.
 */
#include "show/show_paths.h"

#include <cmath>

namespace {

// Eleven steps turning by this angle add up to a half circle.
constexpr double kHalfTurnEleventh = 0.28559933214452665;  // pi / 11

void clearPath(Path& path) {
    path.points.clear();
    path.widths.clear();
    path.closed = false;
    // The count is reset together with the vectors, because builders increment it alongside every
    // pushed point.
    path.count = 0;
}

// The standard half-width at step j of a random walk.
float stepWidth(int j) {
    // Oscillates between 0.05 and 0.35 as j increases.
    return static_cast<float>(0.15 * std::sin(2.3 * j) + 0.2);
}

void turn(Vec4& d, double angle) {
    rotateEuler(d, 0.0, 0.0, angle);
}

Vec4 point(double x, double y) {
    return makeVec(static_cast<float>(x), static_cast<float>(y), 0.0f);
}

// Nine more steps that curl the walk round to the right.
void curl(Path& path, Vec4& p, Vec4& d, float width) {
    // Nine turns of -0.063 curl the heading by about -0.57 rad in total.
    for (int i = 0; i < 9; ++i) {
        p = vecAdd(p, d);
        turn(d, -0.063);
        appendPoint(path, p, width);
    }
}

void buildWanderPath(Path& path, RandomGenerator& g) {
    showSeed(g, 4234234);
    clearPath(path);
    Vec4 p = point(0, 0);
    // A thousand unit steps along +x. At about 5% of them, the same point is pushed five extra
    // times. Only points are pushed here, never widths.
    for (int i = 0; i < 1000; ++i) {
        p.x += 1.0f;
        if (frand(g) < 0.05) {
            for (int k = 0; k < 5; ++k) {
                path.points.push_back(p);
                ++path.count;
            }
        }
        path.points.push_back(p);
        ++path.count;
    }
}

void buildSwarmPath(Path& path, int q, RandomGenerator& g) {
    clearPath(path);
    Vec4 p = point(0, 40);
    // These draws come before the reseed, so they depend on the generator state left by the
    // previous path.
    const double a = 2 * frand(g) - 1;
    const double b = 2 * frand(g) - 1;
    Vec4 d = point(b, a);
    if (q < 70) {
        // Paths with q < 70 also take two more draws and start anywhere in ±150 on each axis.
        const double c = 300 * frand(g) - 150;
        const double e = 300 * frand(g) - 150;
        p = point(e, c);
    }
    vecNormalize(d);
    // Paths with q > 155 ignore the drawn start and heading: they start at (0, 60) heading down.
    // For q = 155, turns use the wide 4 · (r - 0.5) form but curls are still allowed.
    if (q > 155) {
        p = point(0, 60);
        d = point(0, -1);
    }
    showSeed(g, q + 23423423u);
    for (int j = 0; j < 150; ++j) {
        p = vecAdd(p, d);
        const double r = frand(g);
        turn(d, q < 155 ? r - 0.5 : 4 * (r - 0.5));
        appendPoint(path, p, stepWidth(j));
        // The draw comes first in the condition, so it is always taken even when q > 155 rules out
        // the curl.
        if (frand(g) < 0.1 && q <= 155) {
            curl(path, p, d, stepWidth(j));
        }
    }
}

void buildTrailA(Path& path, int q, RandomGenerator& g) {
    clearPath(path);
    Vec4 p = point(0, 0);
    // Even q starts at y = -24.6 and odd q at 0; both are then jittered by up to ±1.5.
    if (q % 2 == 0) {
        p.y = -24.6f;
    }
    p.y = static_cast<float>(p.y + 3 * frand(g) - 1.5);
    const double a = 2 * frand(g) - 1;
    const double b = 2 * frand(g) - 1;
    Vec4 d = point(b, a);
    vecNormalize(d);
    showSeed(g, q + 23423423u);
    // Added to the heading after every turn and renormalised. This steadily biases the walk toward
    // +y and slightly toward -x.
    const Vec4 pull = point(-0.05, 0.4);
    for (int j = 0; j < 150; ++j) {
        p = vecAdd(p, d);
        turn(d, (frand(g) - 0.5) * 1.5);
        d = vecAdd(d, pull);
        vecNormalize(d);
        appendPoint(path, p, stepWidth(j));
        if (frand(g) < 0.1) {
            curl(path, p, d, stepWidth(j));
        }
    }
}

void buildTrailB(Path& path, int q, RandomGenerator& g) {
    clearPath(path);
    Vec4 p = point(0, 3 * frand(g) - 1.5);
    const double a = 2 * frand(g) - 1;
    const double b = 2 * frand(g) - 1;
    Vec4 d = point(b, a);
    vecNormalize(d);
    showSeed(g, q + 23423423u);
    for (int j = 0; j < 150; ++j) {
        p = vecAdd(p, d);
        // Turns are wider than in buildTrailA, and there is no pull.
        turn(d, (frand(g) - 0.5) * 2.6);
        appendPoint(path, p, stepWidth(j));
        if (frand(g) < 0.1) {
            curl(path, p, d, stepWidth(j));
        }
    }
}

void buildTendril(Path& path, int q, RandomGenerator& g) {
    clearPath(path);
    // For q > 10 this draw is still taken and then replaced by a second one.
    Vec4 p = point(0, 100 * frand(g) - 130);
    if (q > 10) {
        p = point(0, 200 * frand(g) - 180);
    }
    Vec4 d = point(0, 1);
    // The offset is applied only to the stored points, so the stray test below uses the walk's own
    // position.
    const Vec4 offset = q <= 10 ? point(46, 0) : point(-19, 70);
    showSeed(g, q + 23423443u);
    for (int j = 0; j < 150; ++j) {
        p = vecAdd(p, d);
        // The +0.1 bias skews every turn to one side.
        turn(d, frand(g) - 0.5 + 0.1);
        appendPoint(path, vecAdd(p, offset), stepWidth(j));
        // Tendrils that stray past the axis hook back toward it.
        const bool strayed = q <= 10 ? p.x < 0.0f : p.x > 0.0f;
        if (strayed) {
            // Four extra steps with a fixed turn: -0.35 for q ≤ 10, 0.2 otherwise. They reuse step
            // j's width.
            for (int k = 0; k < 4; ++k) {
                p = vecAdd(p, d);
                turn(d, q <= 10 ? -0.35 : 0.2);
                appendPoint(path, vecAdd(p, offset), stepWidth(j));
            }
        }
    }
}

void buildLongStrands(ShowPaths& paths, RandomGenerator& g) {
    showSeed(g, 23423413);
    for (int k = 0; k < 15; ++k) {
        Path& path = paths.strandPaths[k];
        clearPath(path);
        // Fifteen strands start with x in ±5 and y between 131 and 141, stepping 1.35 units per
        // step along -y.
        const double c = 10 * frand(g) + 131;
        const double e = 10 * frand(g) - 5;
        Vec4 p = point(e, c);
        Vec4 d = point(0, -1.35);
        for (int i = 0; i < 250; ++i) {
            p = vecAdd(p, d);
            if (p.y > 230.0f) {
                turn(d, 0.3);
            }
            // s falls from 1 to 0.004 by the last step. This shrinks the random turns and takes
            // the width s⁴ + 0.4 from 1.4 down to about 0.4.
            const double s = 1 - 0.004 * i;
            turn(d, (frand(g) - 0.5) * s * 1.9);
            frand(g);  // drawn and not used
            appendPoint(path, p, static_cast<float>(s * s * s * s + 0.4));
        }
    }
}

// A branch that leaves the stem at `start`, tapering from 0.31 to about 0.01.
void buildBranch(Path& path, const Vec4& start, double bias, RandomGenerator& g) {
    clearPath(path);
    Vec4 p = start;
    Vec4 d = point(0, -1);
    for (int j = 0; j < 80; ++j) {
        turn(d, (frand(g) - 0.5) * 0.4 + bias);
        // The width is 0.31 at j = 0 and (1 - 0.9875) · 0.3 + 0.01 ≈ 0.014 at j = 79.
        appendPoint(path, p, static_cast<float>((1 - 0.0125 * j) * 0.3 + 0.01));
        p = vecAdd(p, d);
    }
}

void buildStrandTriples(ShowPaths& paths, RandomGenerator& g) {
    // No reseed here, so the draws continue from the state buildLongStrands left behind.
    for (int k = 0; k < 9; ++k) {
        // bend runs from cos 0 = 1 at k = 0 to about cos 3.14 = -1 at k = 8. The constant turn of
        // 0.016 · bend therefore changes sign across the nine stems.
        const double bend = std::cos(k * 0.39269908169872414);
        Path& stem = paths.strandPaths[20 + k];
        clearPath(stem);
        Vec4 p = point(0, frand(g));
        Vec4 d = point(0, -1);
        for (int i = 0; i < 80; ++i) {
            const double f = 0.0125 * i;
            const double r = frand(g);
            // The random part scales with f^2.5, so the root of the stem is nearly straight and
            // the tip wanders most.
            turn(d, 2 * (r - 0.5) * std::pow(f, 2.5) + 0.016 * bend);
            p = vecAdd(p, d);
            double w = 1 - f;
            // Only the first 20 steps take an extra draw, which thickens them by up to 0.3.
            if (i < 20) {
                w += 0.3 * frand(g);
            }
            appendPoint(stem, p, static_cast<float>(w));
        }
        // Each stem has 80 points, so indices 50 and 20 exist. The branch at point 50 is built
        // first, and its draws come before those of the branch at point 20.
        buildBranch(paths.strandPaths[70 + k], stem.points[50], 0.013 * bend, g);
        buildBranch(paths.strandPaths[120 + k], stem.points[20], 0.014 * bend, g);
    }
}

// Seventy runs of eleven unit steps, each run straight or turning half a
// circle left or right; `threshold` sets how often a run turns.
void appendRuns(Path& path, Vec4& p, Vec4& d, double threshold, RandomGenerator& g) {
    for (int run = 0; run < 70; ++run) {
        double a = 0;
        // The second draw is taken only when the first fails. With threshold 0.28, a run turns one
        // way with probability 0.28 and the other with 0.72 · 0.28 ≈ 0.20.
        if (frand(g) < threshold) {
            a = 1;
        } else if (frand(g) < threshold) {
            a = -1;
        }
        for (int step = 0; step < 11; ++step) {
            turn(d, a * kHalfTurnEleventh);
            p = vecAdd(p, d);
            appendPoint(path, p, 0.3f);
        }
    }
}

void buildFigurePaths(ShowPaths& paths, RandomGenerator& g) {
    showSeed(g, 4224246);
    for (int k = 0; k < 9; ++k) {
        Path& path = paths.figurePaths()[k];
        clearPath(path);
        // The six figure paths … the draws here keep the sequence aligned; their values are not
        // used.
        frand(g);  // two draws and a raw step, kept for the sequence
        frand(g);
        showRand(g);
        Vec4 p = point(0, 0);
        Vec4 d = point(0, 1);
        vecNormalize(d);
        // A short stem whose widths are the points themselves (half-width 0).
        for (int i = 0; i < 4; ++i) {
            p = vecAdd(p, d);
            path.points.push_back(p);
            path.widths.push_back(p);
            ++path.count;
        }
        appendRuns(path, p, d, 0.28, g);
    }
}

void buildRunStrands(ShowPaths& paths, RandomGenerator& g) {
    showSeed(g, 4224233);
    for (int k = 0; k < 9; ++k) {
        Path& path = paths.strandPaths[30 + k];
        clearPath(path);
        // Slots 80 + k and 130 + k are only cleared here, and end up with no points.
        clearPath(paths.strandPaths[80 + k]);
        clearPath(paths.strandPaths[130 + k]);
        frand(g);
        frand(g);
        showRand(g);
        Vec4 p = point(0, 0);
        Vec4 d = point(0, 1);
        vecNormalize(d);
        appendRuns(path, p, d, 0.1, g);
    }
}

}  // namespace

void generateShowPaths(ShowPaths& paths, RandomGenerator& g) {
    // The order of these calls fixes every path's draws, because the generator state carries from
    // one builder into the next.
    buildWanderPath(paths.wanderPath, g);
    for (int q = 0; q < 200; ++q) {
        buildSwarmPath(paths.swarmPaths[q], q, g);
    }
    for (int q = 0; q < 200; ++q) {
        buildTrailA(paths.trailPathsA[q], q, g);
    }
    for (int q = 0; q < 200; ++q) {
        buildTrailB(paths.trailPathsB[q], q, g);
    }
    for (int q = 0; q < 20; ++q) {
        buildTendril(paths.tendrilPaths[q], q, g);
    }
    buildLongStrands(paths, g);
    buildStrandTriples(paths, g);
    buildFigurePaths(paths, g);
    buildRunStrands(paths, g);
}
