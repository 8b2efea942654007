#pragma once

// The closing fade over the finished picture: multiplies whatever the
// overlay covers by 1 - a.
void drawClosingOverlay(double a);
