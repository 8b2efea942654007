/*
 * Evaluates and resamples Catmull-Rom paths built with appendPoint. evaluatePath turns the
 * parameter into a segment index and fraction, then takes four neighbour indices by wrapping on a
 * closed path or clamping on an open one. resamplePath calls it many times to build a cumulative
 * arc-length table. It then inverts that table to place points at equal arc-length spacing and
 * replaces the path's points with them. Both use the smaller of count and the size of the points
 * vector.
 */
#include "base/path.h"

#include <algorithm>
#include <cmath>

namespace {

// Modulo that never goes negative, so with n = 5 an index of -1 gives 4; n must be positive.
int wrapIndex(int64_t i, int n) {
    const int64_t r = i % n;
    return static_cast<int>(r < 0 ? r + n : r);
}

// Pins i into 0..n-1, so that an end point serves as its own neighbour.
int clampIndex(int64_t i, int n) {
    return static_cast<int>(std::max<int64_t>(std::min<int64_t>(i, n - 1), 0));
}

// Tangents are half the difference of the neighbours. f = 0 gives p1, and f = 1 sums to exactly
// p2, so neighbouring segments meet.
float catmullRom(float p0, float p1, float p2, float p3, float f) {
    const float m1 = (p2 - p0) / 2.0f;
    const float m2 = (p3 - p1) / 2.0f;
    return p1 + f * m1 + f * f * (3.0f * p2 - 3.0f * p1 - 2.0f * m1 - m2) +
           f * f * f * (2.0f * p1 - 2.0f * p2 + m1 + m2);
}

// Truncation toward zero, kept inside the range an index can take.
int64_t truncated(double s) {
    // The clamp keeps the cast to int64_t defined even for an infinite s.
    return static_cast<int64_t>(std::clamp(s, -4e15, 4e15));
}

}  // namespace

void appendPoint(Path& path, const Vec4& point, float halfWidth) {
    path.points.push_back(point);
    const Vec4 width = makeVec(halfWidth, 0.0f, 0.0f);
    path.widths.push_back(width);
    path.count = static_cast<int32_t>(path.points.size());
}

void evaluatePath(const Path& path, float s, Vec4& out) {
    const int n = std::min<int>(path.count, static_cast<int>(path.points.size()));
    // An empty path or a NaN parameter returns early, so out keeps whatever it held.
    if (n <= 0 || std::isnan(s)) {
        return;
    }
    const double sd = s;
    int64_t h = 0;
    int64_t l = 0;
    float f = 0.0f;
    // Away from both ends, h-1 through h+2 all lie inside 0..n-1, so plain truncation gives the
    // segment. For example, s = 3.25 gives h = 3 and f = 0.25.
    if (2.0 < sd && sd < n - 2.0) {
        h = truncated(sd);
        l = h;
        f = static_cast<float>(sd - static_cast<double>(h));
    } else if (path.closed) {
        // The shift of 10000 n lifts any s above -10000 n to a positive value, so truncation acts
        // as a floor and f stays in [0, 1). For example, with n = 5 and s = -0.5 the shifted value
        // is 49999.5, giving l = 49999, h = 4 and f = 0.5.
        const double shifted = sd + 10000.0 * n;
        l = truncated(shifted);
        h = wrapIndex(l, n);
        f = static_cast<float>(shifted - static_cast<double>(l));
    } else {
        l = truncated(sd);
        h = clampIndex(l, n);
        // Truncation goes toward zero, so f is pinned to 0 before the start and to 1 past the end;
        // those results are replaced by the end points below.
        f = sd < 0.0 ? 0.0f : (sd > n ? 1.0f : static_cast<float>(sd - static_cast<double>(l)));
    }

    int i0, i1, i2, i3;
    if (path.closed) {
        // Every neighbour wraps, so a closed path of one or two points stays in range.
        i0 = h == 0 ? wrapIndex(l - 1, n) : wrapIndex(h - 1, n);
        i1 = wrapIndex(h, n);
        i2 = wrapIndex(h + 1, n);
        i3 = wrapIndex(h + 2, n);
    } else {
        // Clamping repeats the end points, so h = 0 uses indices 0, 0, 1, 2.
        i0 = clampIndex(h - 1, n);
        i1 = clampIndex(h, n);
        i2 = clampIndex(h + 1, n);
        i3 = clampIndex(h + 2, n);
    }
    const Vec4& p0 = path.points[i0];
    const Vec4& p1 = path.points[i1];
    const Vec4& p2 = path.points[i2];
    const Vec4& p3 = path.points[i3];
    out.x = catmullRom(p0.x, p1.x, p2.x, p3.x, f);
    out.y = catmullRom(p0.y, p1.y, p2.y, p3.y, f);
    out.z = catmullRom(p0.z, p1.z, p2.z, p3.z, f);

    // Outside [0, n] an open path returns the end point itself, tag included.
    if (!path.closed) {
        if (sd > n) {
            out = path.points[n - 1];
        } else if (sd < 0.0) {
            out = path.points[0];
        }
    }
}

// This overload's scratch lives only for the call, so it allocates every time.
void resamplePath(Path& path, int pointCount, int stepsPerSegment) {
    ResampleScratch scratch;
    resamplePath(path, pointCount, stepsPerSegment, scratch);
}

void resamplePath(Path& path, int pointCount, int stepsPerSegment, ResampleScratch& scratch) {
    const int n = std::min<int>(path.count, static_cast<int>(path.points.size()));
    // With fewer than four points, or a count or step count that is not positive, the path is left
    // untouched.
    if (n < 4 || pointCount <= 0 || stepsPerSegment <= 0) {
        return;
    }
    // The samples cover s from 0 to n, one segment past the last point; on a closed path that
    // segment runs back to point 0.
    const int steps = stepsPerSegment * n;
    std::vector<double>& lengths = scratch.lengths;
    // lengths[j] is the summed chord length from s = 0 to s = j / stepsPerSegment, so it never
    // decreases.
    lengths.assign(static_cast<size_t>(steps) + 1, 0.0);
    Vec4 previous = makeVec(0, 0, 0);
    evaluatePath(path, 0.0f, previous);
    for (int i = 0; i < steps; ++i) {
        Vec4 next = makeVec(0, 0, 0);
        evaluatePath(path, static_cast<float>(double(i + 1) / stepsPerSegment), next);
        const double dx = double(next.x) - previous.x;
        const double dy = double(next.y) - previous.y;
        const double dz = double(next.z) - previous.z;
        lengths[i + 1] = lengths[i] + std::sqrt(dx * dx + dy * dy + dz * dz);
        previous = next;
    }

    std::vector<Vec4>& resampled = scratch.points;
    resampled.resize(static_cast<size_t>(pointCount));
    const double total = lengths[steps];
    int i = 0;
    for (int k = 0; k < pointCount; ++k) {
        // Point k sits at k / pointCount of the total length. Point 0 is therefore at the start,
        // and the last point stops one spacing short of the end, where a closed path meets point 0
        // again.
        const double g = double(k) / pointCount * total;
        // Lengths only grow, so the search can resume where the last one ended.
        while (i < steps && !(lengths[i] <= g && g <= lengths[i + 1])) {
            ++i;
        }
        // Past the table (only from rounding) the last segment is used.
        const int segment = std::min(i, steps - 1);
        double d = lengths[segment + 1] - lengths[segment];
        // A segment of zero length would divide by zero below; the floor of 0.001 keeps the
        // parameter finite.
        if (!(d > 0.001)) {
            d = 0.001;
        }
        Vec4 point = makeVec(0, 0, 0);
        // The parameter is interpolated linearly inside the sample segment. For example, segment 7
        // with 4 steps per segment, a quarter of the way along, gives s = (7 + 0.25) / 4 = 1.8125.
        evaluatePath(path,
                     static_cast<float>(((g - lengths[segment]) / d + segment) / stepsPerSegment),
                     point);
        resampled[k] = point;
    }

    // The path is rebuilt from the scratch copy, which keeps the scratch's capacity for the next
    // call; count ends equal to pointCount.
    path.count = 0;
    path.points.clear();
    path.widths.clear();
    for (const Vec4& point : resampled) {
        path.points.push_back(point);
        path.widths.push_back(point);
        ++path.count;
    }
}
