#pragma once

#include "base/path.h"
#include "base/vec4.h"

// The brush stroke: a quad strip along the control points of `path` from
// parameter `from` to `to` (fractional values interpolate on the straight
// segments), its centre line shifted sideways by `lateral`. Texture
// coordinates are texScale * (x, y) + (texOffset.x, texOffset.y) of each
// vertex. A halfWidth below 0.00001 takes the path's own widths instead.
// `from` and `to` are clamped to [0, count - 1]; nothing is drawn when
// from > to or to < 1. The end of a stroke with a fractional `to` lies on the
// line of its last whole segment, at `to`.
//
// With barbs above 0.001 two rows of teeth follow, untextured: one standing
// 1.5 out from the edge at +lateral + w, and one on the other edge whose size
// grows with sin(k) + 1. The teeth are placed at barbs + k - count along the
// path (never below 0), so raising `barbs` slides them along; they show once
// barbs nears the point count. Only then is texturing changed (turned off).
//
// Uses the current colour, texture and blend state. Draws no random values.
void strokeRibbon(const Path& path, double from, double to, const Vec4& texOffset, double texScale,
                  double lateral, double halfWidth, double barbs);

// One square dot of side 0.5 at every whole unit of parameter from
// floor(from) while below `to`, shifted along the path by the fractional part
// of `phase` (phase - floor(phase)) and standing `sideOffset` beside it. The
// dots crawl forward as the phase grows and jump back at every whole unit.
// Current colour, texture and blend state; no random values.
void dottedStroke(const Path& path, double from, double to, double phase, double sideOffset);
