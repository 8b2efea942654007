/*
 * Turns a capture's values into text lines and sends the gathered log to the clipboard and
 * standard output. formatCaptureNumber writes each number. appendNumbers puts three of them behind
 * a label. appendCapture adds one capture's three lines to a log the caller keeps, and
 * copyTextToClipboard later sends the whole log.
 */
#include "shell/capture_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/clipboard.h"

namespace {

// Drops zeros at the end of a fraction, keeping the decimal point.
void trimFraction(char* text) {
    // Text without a point is left as it is; "3.000" becomes "3." and "12.50" becomes "12.5", the
    // loop stopping right after the point.
    char* point = std::strchr(text, '.');
    if (point == nullptr) {
        return;
    }
    char* end = text + std::strlen(text);
    while (end > point + 1 && end[-1] == '0') {
        --end;
    }
    *end = '\0';
}

void appendNumbers(std::string& log, const char* label, const double (&values)[3],
                   const char* ending) {
    char number[32];
    log += label;
    for (int i = 0; i < 3; ++i) {
        if (i > 0) {
            log += ',';
        }
        formatCaptureNumber(values[i], number);
        log += number;
    }
    log += ending;
}

}  // namespace

int formatCaptureNumber(double v, char (&out)[32]) {
    if (std::isnan(v)) {
        return std::snprintf(out, sizeof(out), "nan");
    }
    if (std::isinf(v)) {
        return std::snprintf(out, sizeof(out), v < 0 ? "-inf" : "inf");
    }
    if (v == 0.0) {
        return std::snprintf(out, sizeof(out), std::signbit(v) ? "-0." : "0.");
    }
    // Six significant digits, rounded once: "-d.ddddde+XX".
    char scientific[32];
    // Rounding to six digits first fixes the exponent after any carry: 999999.7 prints as
    // "1.00000e+06", so it takes the exponent branch as "1.e+006" rather than a seven-digit fixed
    // form.
    std::snprintf(scientific, sizeof(scientific), "%.5e", v);
    const char* e = std::strchr(scientific, 'e');
    const int exponent = std::atoi(e + 1);
    const bool negative = scientific[0] == '-';
    char digits[7];
    const char* mantissa = scientific + (negative ? 1 : 0);
    digits[0] = mantissa[0];
    // Skips the point after the first mantissa digit, so "1.25000e+01" gives the digits "125000".
    std::memcpy(digits + 1, mantissa + 2, 5);
    digits[6] = '\0';

    char text[32];
    char* p = text;
    if (negative) {
        *p++ = '-';
    }
    // Exponent 1 puts two digits before the point and four after: 12.5 gives "12.5000", trimmed to
    // "12.5"; exponent -1 prefixes "0.", so 0.5 gives "0.5".
    if (exponent >= -1 && exponent <= 5) {
        if (exponent == -1) {
            *p++ = '0';
            *p++ = '.';
            std::memcpy(p, digits, 6);
            p += 6;
        } else {
            std::memcpy(p, digits, exponent + 1);
            p += exponent + 1;
            *p++ = '.';
            std::memcpy(p, digits + exponent + 1, 5 - exponent);
            p += 5 - exponent;
        }
        *p = '\0';
        trimFraction(text);
        return std::snprintf(out, sizeof(out), "%s", text);
    }
    *p++ = digits[0];
    *p++ = '.';
    std::memcpy(p, digits + 1, 5);
    p += 5;
    *p = '\0';
    trimFraction(text);
    // The exponent keeps its sign and is padded to three digits: 0.05 gives "5.e-002".
    return std::snprintf(out, sizeof(out), "%se%c%03d", text, exponent < 0 ? '-' : '+',
                         std::abs(exponent));
}

void appendCapture(std::string& captureLog, const CaptureValues& values) {
    appendNumbers(captureLog, "Cam :", values.controlValues, "  \n");
    appendNumbers(captureLog, "Pnt :", values.markedPoint, "  \n \n");
    appendNumbers(captureLog, "MCr :", values.eye, "  \n \n");
}

// An empty log writes nothing to standard output but still goes to setClipboardText, whose result
// is returned.
bool copyTextToClipboard(const std::string& text, Clipboard& clipboard) {
    if (!text.empty()) {
        std::fwrite(text.data(), 1, text.size(), stdout);
        std::fflush(stdout);
    }
    return setClipboardText(clipboard, text.c_str());
}
