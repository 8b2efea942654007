#pragma once

// Where each element of the scenes begins, for a tool that measures what each
// one costs (the capture tool's fill profile). The scenes name the element
// they are about to draw; without a probe, the show's own run, a mark costs
// one test of a pointer.
struct ElementProbe {
    // `element` is a string literal naming the element, or nullptr for the
    // work between elements.
    void (*mark)(void* user, const char* element) = nullptr;
    void* user = nullptr;
};
