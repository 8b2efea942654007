#pragma once

// OpenGL contexts of their own for the loading threads, sharing nothing with
// the show's (a driver serialises texture work within a share group): a
// thread makes its context current, lets the driver compress its pictures
// there and reads the compressed images back, for the show's context to take
// as they are. The program's platform provides them; with none, every
// texture is uploaded and compressed on the thread of the show's context.
struct UploadContexts {
    void* self = nullptr;
    int count = 0;
    bool (*makeCurrent)(void* self, int index) = nullptr;  // on the calling thread
    void (*release)(void* self, int index) = nullptr;      // on the calling thread
};
