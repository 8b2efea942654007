#pragma once

// How many of each counted element the second half draws at show time t.
// The layers loop "i = 0, 1, ... while i < limit" over a real limit that an
// envelope of t sets; these give the number of passes of those loops.

// Falling shapes: none up to 211 s, all 180 from about 214.33 s, falling back
// to none at about 241.33 s.
int fallingShapeCount(double t);

// Rows of the falling pictures (four, thinning out from 157 s, none from 158 s).
int fallingPictureRows(double t);

// The first trail set: 200 from 194 s, none from 220 s.
int firstTrailCount(double t);

// The second trail set, drawn only inside (217, 239).
int secondTrailCount(double t);

// Glitter diamonds of the first batch (growing from 169 s) and of the second
// (gone from 186 s).
int firstGlitterCount(double t);
int secondGlitterCount(double t);

// Levels of the rising tower: one more every tenth of a second from
// towerStart, ten from towerStart + 0.9 on.
int towerLevelCount(double t, double towerStart);

// The arm row: five arms up to 155 s, none from 156 s.
int armRowCount(double t);

// Figures of group B (figure 3 alone at the ends of its window, both in
// between) and of group G (up to four, leaving after 200 s).
int groupBFigureCount(double t);
int groupGFigureCount(double t);
