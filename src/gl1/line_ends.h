#pragma once

// Where an aliased (single-sample) line's parallelogram starts and ends, as
// the desktop driver (Mesa's llvmpipe) places them by its reading of the
// diamond-exit rule: each end is kept, or moved along the line to the edge
// of its pixel so that the pixel is drawn or left out.
//
// `from` and `to` are the segment's ends in window coordinates; `first` and
// `second` get where the parallelogram starts and ends, on the line.
void aliasedLineEnds(const float from[2], const float to[2], float first[2], float second[2]);
