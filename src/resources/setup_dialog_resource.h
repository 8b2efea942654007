#pragma once

#include "platform/dialog_template.h"

// Dialog resource 101: the setup dialog shown before the show's window opens.
constexpr int controlMusic = 1011;
constexpr int controlWindowed = 1012;
constexpr int controlForce16x9 = 1013;
constexpr int controlResolution = 1014;

const DialogTemplate& setupDialogResource();
