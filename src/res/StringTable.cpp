/*
 * Keeps the program's numbered texts in one compile-time array sorted by id and finds them by
 * binary search. find is the only search: text converts a hit from UTF-8 to QString, and contains
 * only tests whether there is a hit. The static_assert stops the build when an entry is added out
 * of order, which lower_bound would otherwise search wrongly without any sign.
 */
#include "res/StringTable.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// text points into a string literal, so every entry stays valid for the whole run of the program.
struct Entry {
    int id;
    std::string_view text;
};

// Sorted by id. Texts are kept exactly as the printers' operators know them, spelling included.
constexpr std::array kStrings = std::to_array<Entry>({
    {101, "&About Setwright..."},
    {112, "The range is %d ~ %d (0.1 inch)."},
    {113, "The range is %d ~ %d (mm)."},
    {114, "The range is %d ~ %d (pixel)."},
    {120, "Configuration Complete.\nCycle power before using."},
    {122, "Send data failed."},
    {126, "( %d ~ %d ) %s"},
    {127, "Finish printing to file."},
    {128, "Label length setting."},
    {129, "Label length:"},
    {130, "Later than Ver. 2.29(6/13/00)"},
    {131, "Label gap setting."},
    {132, "Gap width:"},
    {133, "Offset value of cutting position."},
    {134, "Offset value:"},
    {135, "Back-feed value from stop position."},
    {136, "Back-feed value:"},
    {137, "Select cutting mode."},
    {139, "Mode:"},
    {140, "Select printing mode."},
    {141, "Mode:"},
    {142, "Shift horizontal printing position."},
    {143, "Shift value:"},
    {144, "Later than Ver. V2A0-2.11, V3A0-2.11"},
    {145, "Clear the data stored in flash memory i.e. soft fonts, form or graphics."},
    {146, "Clear:"},
    {147, "Local symbol selection of OVK smooth fonts."},
    {148, "Country:"},
    {149, "Make back-feed after cutting."},
    {150, "Back-feef:"},
    {151, "Select control code."},
    {152, "Code:"},
    {153, " "},
    {154, "Generate Euro mark."},
    {155, "Mark:"},
    {156, "Later than Ver. 2.06(6/16/00)"},
    {157, "Select sensitivity level."},
    {158, "Level:"},
    {159, " "},
    {160, "Restart the printing task after media or ribbon run out."},
    {161, "Recovery:"},
    {162, "Later than Ver. 2.50"},
    {163, "Shift vertical printing position."},
    {164, "Shift value:"},
    {165, "Version later than 11/10/00."},
    {166, "Adjust the TPH position for the first label."},
    {167, "Adjust value:"},
    {168, "Later than Ver. V3B0-1.06"},
    {169, "Time and date setting for RTC board."},
    {170, "Date && Time:"},
    {171, "The RTC board should be installed first."},
    {172, "Completely cut"},
    {173, "Partially cut"},
    {174, "Thermal Transfer"},
    {175, "Direct Thermal"},
    {176, "Disable"},
    {177, "Enable"},
    {178, "USASCII"},
    {179, "United Kingdom"},
    {180, "Spanish"},
    {181, "Swedish"},
    {182, "French"},
    {183, "German"},
    {184, "Italian"},
    {185, "Danish/Norweg"},
    {186, "Enable"},
    {187, "Disable"},
    {188, "Standard"},
    {189, "Alternative I"},
    {192, "Are you sure to clear all selections."},
    {193, "Level 0"},
    {194, "Level 1"},
    {195, "Level 2"},
    {196, "Level 3"},
    {197, "Level 4"},
    {198, "Level 5"},
    {199, "Later than Ver. N2A2-2.13, N3A1-1.23"},
    {200, "Later than Ver. N2A2-2.11, N3A1-2.03,\nN2B1-2.10, N3B1-2.04"},
    {201, "Later than Ver. N2B0-2.20, N2A0-2.22"},
    {204, "Gap Length:"},
    {205, "%d~%d %s"},
    {206, "Paper check enable."},
    {207, "Check"},
    {208, "Label Width Setting."},
    {209, "Label Width:"},
    {210, "Alternative II"},
    {57344, "Setwright"},
});

// is_sorted with < allows equal ids; find would then return the first of them.
static_assert(std::is_sorted(kStrings.begin(), kStrings.end(),
                             [](const Entry& a, const Entry& b) { return a.id < b.id; }));

// Example: for id 138, which the table skips, lower_bound stops on 139, the id check fails and the
// result is null; for 57344 it stops on the last entry.
const Entry* find(int id) {
    auto it = std::lower_bound(kStrings.begin(), kStrings.end(), id,
                               [](const Entry& e, int key) { return e.id < key; });
    // The id comparison is needed because lower_bound returns the first entry not below the key,
    // and that entry may have a larger id.
    return (it != kStrings.end() && it->id == id) ? &*it : nullptr;
}

}  // namespace

namespace StringTable {

QString text(int id) {
    const Entry* e = find(id);
    // The size is passed explicitly because a string_view need not end in a null character.
    return e ? QString::fromUtf8(e->text.data(), qsizetype(e->text.size())) : QString();
}

bool contains(int id) {
    // Membership is by number only; the same text under 139 and 141 still counts as two separate
    // ids.
    return find(id) != nullptr;
}

}  // namespace StringTable
