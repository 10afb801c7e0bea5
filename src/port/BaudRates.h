#pragma once

#include <array>

// The rates of baud codes 1..15, in code order: the port library's baud code is the index in
// this list plus 1, and the Serial Port Setting dialog lists the same rates in the same order.
inline constexpr std::array<int, 15> kBaudRates{110,   300,   600,    1200,   2400,
                                                4800,  9600,  14400,  19200,  38400,
                                                56000, 57600, 115200, 128000, 256000};
