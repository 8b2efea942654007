#pragma once

#include <string>

struct Clipboard;

// Writes v with six significant digits: fixed notation for magnitudes from
// 0.1 up to (not including) one million, otherwise a mantissa and an exponent
// with its sign and three digits; zeros at the end of the fraction go, the
// decimal point stays ("12.5", "3.", "0.", "5.e-002", "1.23457e+006").
// Returns the length written into out (at most 31 characters and a zero).
int formatCaptureNumber(double v, char (&out)[32]);

// The values one middle-button capture writes.
struct CaptureValues {
    double controlValues[3] = {0.0, 0.0, 0.0};
    double markedPoint[3] = {0.0, 0.0, 0.0};
    double eye[3] = {0.0, 0.0, 0.0};  // the view camera's eye
};

// Appends one capture: the "Cam :", "Pnt :" and "MCr :" lines.
void appendCapture(std::string& captureLog, const CaptureValues& values);

// Puts the text on the clipboard; a non-empty text is also written to
// standard output, where it survives any clipboard.
bool copyTextToClipboard(const std::string& text, Clipboard& clipboard);
