#pragma once

// Length conversions between 0.1 inch, millimetres and printer dots. Each is one
// multiply-then-divide with an exact 64-bit product, rounded to the nearest integer with halves
// away from zero; a zero divisor or a result outside 32 bits gives -1.

// a * b / c, rounded as above.
int MulDiv(int a, int b, int c);

int MmFromInch(int inch10);             // v * 254 / 100
int InchFromMm(int mm);                 // v * 3937 / 10000
int DotsFromInch(int inch10, int dpi);  // v * dpi / 10
int InchFromDots(int dots, int dpi);    // v * 10 / dpi
