#pragma once

// The window's and the off-screen surface's drawables and contexts. Here a
// "DC" is the window a context is made current with, and the off-screen
// buffer is a framebuffer object that lives in offscreenRC.
struct SurfaceRecord {
    void* offscreenDC = nullptr;
    void* offscreenRC = nullptr;
    void* onscreenDC = nullptr;
    void* onscreenRC = nullptr;
    unsigned pbuffer = 0;  // the framebuffer object's name in offscreenRC
    int pbufferSamples = 0;
};
