#pragma once

// A multisampled pbuffer on Mesa's surfaceless platform is read back one
// sample a pixel, not averaged as a window's samples are at its swap. The
// resolve target is a single-sample framebuffer of the pbuffer's size that
// the samples are averaged into before a read.
struct ResolveTarget {
    unsigned framebuffer = 0;
    unsigned renderbuffer = 0;
    int width = 0;
    int height = 0;
};

// Makes a width x height resolve target in the current context; false when
// the context has no framebuffer objects to make it with.
bool openResolveTarget(ResolveTarget& target, int width, int height);
void closeResolveTarget(ResolveTarget& target);

// Averages the samples of what is drawn so far into the target and points
// reads at it until unbindResolveTarget; an unopened target leaves reads on
// the pbuffer.
void bindResolveTarget(const ResolveTarget& target);
void unbindResolveTarget(const ResolveTarget& target);
