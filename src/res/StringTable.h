#pragma once

#include <QString>

// The program's numbered texts. Every user-visible text that has a number is looked up here, so
// one table holds them all and a test can compare them with what the operator sees.
namespace StringTable {

// Names for the numbers that code refers to by meaning rather than by option row.
enum Id : int {
    IDS_ABOUTBOX = 101,
    IDS_RANGE_INCH10 = 112,
    IDS_RANGE_MM = 113,
    IDS_RANGE_DOT = 114,
    IDS_CONFIG_COMPLETE = 120,
    IDS_SEND_FAILED = 122,
    IDS_LIMITS = 126,
    IDS_PRINT_TO_FILE = 127,
    IDS_CLEAR_SELECTIONS = 192,
    IDS_GAP_RANGE = 205,
    IDS_APP_TITLE = 57344,
};

// The text of string `id`, or an empty string when the table has no such number.
QString text(int id);

// True when the table holds `id`.
bool contains(int id);

}  // namespace StringTable
