/*
 * Answers per-option questions from a fixed table. kCatalogue holds, for options 1 to 20, the
 * check box id, the caption, string ids for description, label and remark, a preview id, and up to
 * eight choice string ids. Lookups go through row(), which yields nullptr for an invalid option,
 * so each accessor then returns an empty string or 0, and kEmptyPreview for the preview. Option
 * 18's choice captions are built from kBigGapRanges in the requested unit. Option 11 alone has a
 * picture per choice.
 */
#include "setting/OptionCatalogue.h"

#include <array>

#include "res/StringTable.h"
#include "setting/SettingTypes.h"

namespace {

struct CatalogueRow {
    int checkBoxId;
    const char* caption;
    int description;
    int label;
    int remark;  // 0: no remark
    int preview;
    // An empty {} means the option has no choices; otherwise the first 0 ends the list.
    std::array<int, 8> choices;  // string ids, 0 past the last choice
};

// Option n at index n - 1. Option 18's choice captions are built from its ranges instead.
constexpr std::array<CatalogueRow, kOptionCount> kCatalogue{{
    {1084, "1. Label Length", 128, 129, 130, 110, {}},
    {1085, "2. Label Gap", 131, 132, 199, 111, {}},
    {1087, "3. Cutting Offset", 133, 134, 200, 109, {}},
    {1088, "4. Tear Off Offset", 135, 136, 0, 145, {}},
    {1089, "5. Partial Cutting", 137, 139, 0, 136, {172, 173}},
    {1090, "6. Printing Mode", 140, 141, 0, 144, {174, 175}},
    {1091, "7. Horizontal Shift", 142, 143, 144, 142, {}},
    {1092, "8. Clear Flash Memory", 145, 146, 0, 139, {176, 177}},
    {1093, "9. Local Symbol", 147, 148, 0, 108, {178, 179, 180, 181, 182, 183, 184, 185}},
    {1094, "10. Cutting Mode", 149, 150, 201, 108, {186, 187}},
    {1095, "11. Control Code", 151, 152, 153, 108, {188, 189, 210}},
    {1096, "12. Euro Mark Setting", 154, 155, 156, 137, {176, 177}},
    {1097, "13. Sensor Setting", 157, 158, 159, 108, {193, 194, 195, 196, 197, 198}},
    {1098, "14. Recover Printing", 160, 161, 162, 108, {176, 177}},
    {1099, "15. Vertical Shift", 163, 164, 165, 143, {}},
    {1100, "16. First Label Offset", 166, 167, 168, 108, {}},
    {1101, "17. Time Setting", 169, 170, 171, 138, {}},
    {1037, "18. Big gap Setup", 131, 204, 0, 111, {}},
    {1135, "19. Paper Check", 206, 207, 0, 108, {176, 177}},
    {1136, "20. Label Width", 208, 209, 0, 150, {}},
}};

// Option 18's three gap ranges in each unit. Fixed numbers, whatever the model's resolution.
struct Range {
    int lo, hi;
};
// Indexed by unit, then by range. Each range's hi is the next one's lo, e.g. 0.1 inch: 19–27,
// 27–39, 39–389.
constexpr std::array<std::array<Range, 3>, kUnitCount> kBigGapRanges{{
    {{{19, 27}, {27, 39}, {39, 389}}},  // 0.1 inch
    {{{5, 7}, {7, 10}, {10, 99}}},      // mm
    {{{40, 56}, {56, 80}, {80, 791}}},  // pixel
}};

// Option 11's pictures by choice: Standard, Alternative I, Alternative II.
constexpr std::array<int, 3> kControlCodePreviews{kEmptyPreview, 157, 160};

const CatalogueRow* row(int n) {
    return isValidOption(n) ? &kCatalogue[n - 1] : nullptr;
}

QString textOf(int id) {
    // Id 0 marks an absent text, so it yields an empty string without a table lookup.
    return id ? StringTable::text(id) : QString();
}

QString bigGapCaption(Range r, int unit) {
    QString text = StringTable::text(StringTable::IDS_GAP_RANGE);
    // Each replace takes the first "%d" still left, so lo fills the first and hi the second. For
    // mm's first range, that gives 5, then 7, then the mm unit word.
    text.replace(text.indexOf(QLatin1String("%d")), 2, QString::number(r.lo));
    text.replace(text.indexOf(QLatin1String("%d")), 2, QString::number(r.hi));
    text.replace(text.indexOf(QLatin1String("%s")), 2, QLatin1String(kUnitWords[unit]));
    return text;
}

}  // namespace

int optionCheckBoxId(int n) {
    return row(n) ? row(n)->checkBoxId : 0;
}

QString optionCaption(int n) {
    return row(n) ? QString::fromLatin1(row(n)->caption) : QString();
}

QString optionDescription(int n) {
    return row(n) ? textOf(row(n)->description) : QString();
}

QString optionLabel(int n) {
    return row(n) ? textOf(row(n)->label) : QString();
}

QString optionRemark(int n) {
    return row(n) ? textOf(row(n)->remark) : QString();
}

QStringList choiceCaptions(int n, int unit) {
    QStringList captions;
    if (n == OPT_BIG_GAP) {
        // An out-of-range unit falls back to 0.1 inch, which keeps the kBigGapRanges index in
        // bounds.
        const int u = (unit >= 0 && unit < kUnitCount) ? unit : UNIT_INCH10;
        for (Range r : kBigGapRanges[u]) {
            captions << bigGapCaption(r, u);
        }
        return captions;
    }
    if (const CatalogueRow* r = row(n)) {
        // For option 11 this yields three captions, stopping at the first zero after 210.
        for (int id : r->choices) {
            if (id == 0) {
                break;
            }
            captions << StringTable::text(id);
        }
    }
    return captions;
}

int optionPreview(int n) {
    return row(n) ? row(n)->preview : kEmptyPreview;
}

int choicePreview(int n, int choice) {
    // Only option 11 with choice 0, 1 or 2 has a per-choice picture; every other case returns 0.
    if (n != OPT_CONTROL_CODE || choice < 0 || choice >= int(kControlCodePreviews.size())) {
        return 0;
    }
    return kControlCodePreviews[choice];
}

QList<int> previewIds() {
    // Every preview id that kCatalogue and kControlCodePreviews use, each listed once.
    return {108, 109, 110, 111, 136, 137, 138, 139, 142, 143, 144, 145, 150, 157, 160};
}

QString previewPath(int id) {
    // Builds a Qt resource path, e.g. 157 gives ":/preview/157.svg".
    return QStringLiteral(":/preview/%1.svg").arg(id);
}
