#pragma once

// The piece, relative to the working directory.
constexpr const char* musicFile = "music//Brevanul - Ready Osterlin.mp3";
