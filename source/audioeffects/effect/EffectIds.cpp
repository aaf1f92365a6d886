/*
 * Classifies and names numeric effect ids by scanning constant tables of id ranges, wrapper sets
 * and names. No state changes, so the queries can be called in any order. A failed lookup gives an
 * ordinary value instead of an error: id 3, which the name table calls "no effect", 0 for a group,
 * or a generic name.
 */
#include "source/audioeffects/effect/EffectIds.h"

#include <iterator>

namespace {

// Both ends are included. A first above last, as in {0, -1}, matches nothing and fills an unused
// slot.
struct IdRange {
    int first, last;
};

template <size_t N> bool InRanges(int id, const IdRange (&ranges)[N]) {
    for (const IdRange& r : ranges)
        if (id >= r.first && id <= r.last) return true;
    return false;
}

struct Family {
    int number;
    IdRange ranges[2];
};

// Families may overlap: id 30 belongs to both 20 and 21. A family's number need not be a member,
// so id 20 is not in family 20.
const Family kFamilies[] = {
    {20, {{22, 58}, {240, 240}}}, {21, {{22, 38}, {0, -1}}},    {40, {{40, 58}, {0, -1}}},
    {60, {{60, 78}, {0, -1}}},    {80, {{81, 98}, {236, 236}}}, {100, {{101, 118}, {0, -1}}},
    {120, {{120, 138}, {0, -1}}}, {140, {{140, 169}, {0, -1}}}, {170, {{171, 188}, {235, 235}}},
    {211, {{212, 219}, {0, -1}}}, {221, {{222, 229}, {0, -1}}},
};

struct WrapperSet {
    int wrapper, first, second, third;
};
// Row order matters, because NumberedSet turns the row index into the set number. A new row also
// needs an entry in kNumberedNames, which GetEffectName indexes without a bounds check.
const WrapperSet kWrappers[] = {{203, 200, 201, 202}, {353, 350, 351, 352}, {363, 360, 361, 362}};

const WrapperSet* SetOfWrapper(int id) {
    for (const WrapperSet& s : kWrappers)
        if (s.wrapper == id) return &s;
    return nullptr;
}

const WrapperSet* SetOfVariant(int id) {
    for (const WrapperSet& s : kWrappers)
        if (id == s.first || id == s.second || id == s.third) return &s;
    return nullptr;
}

const IdRange kKnownUnbuilt[] = {
    {5, 5},     {21, 30},   {40, 41},   {43, 51},   {53, 53},   {55, 55},   {60, 67},     {120, 127},
    {142, 144}, {150, 150}, {156, 156}, {190, 191}, {193, 194}, {203, 203}, {234, 237},   {241, 241},
    {244, 244}, {246, 247}, {353, 353}, {363, 363}, {370, 370}, {400, 401}, {1023, 1023},
};

// Id 240 is absent because its answer depends on the record; IsAnnouncedEffectID adds it.
const IdRange kAnnounced[] = {{101, 102}, {157, 157}, {238, 239}, {242, 243}, {420, 420}, {430, 430}};

const IdRange kSilent[] = {
    {5, 5},     {22, 30},   {41, 41},   {46, 51},   {53, 53},   {55, 55},   {60, 67},   {101, 102},
    {120, 127}, {142, 144}, {147, 149}, {151, 152}, {157, 158}, {171, 171}, {190, 191}, {193, 194},
    {203, 203}, {234, 242}, {244, 244}, {246, 247}, {353, 353}, {363, 363}, {370, 370}, {400, 401},
};

struct NameEntry {
    int id;
    const char* name;
};
const NameEntry kNames[] = {
    {0, "Audio Effect"},
    {1, "Audio Effect Chain"},
    {3, "no effect"},
    {15, "short to float converter"},
    {17, "mono to stereo converter"},
    {192, "Volume"},
};
const char kUnnamed[] = "Unnamed Effect ID";
const char* const kNumberedNames[] = {"Unnamed Effect ID 1", "Unnamed Effect ID 2", "Unnamed Effect ID 3"};

// Set number 1 to 3 of the ids that have numbered names, 0 for the others.
int NumberedSet(int id) {
    // Id 352 is found in row 1 and gives set 2.
    for (size_t i = 0; i < std::size(kWrappers); ++i) {
        const WrapperSet& s = kWrappers[i];
        if (id == s.wrapper || id == s.first || id == s.second || id == s.third)
            return static_cast<int>(i) + 1;
    }
    switch (id) {
    case 237:
        return 1;
    case 400:
        return 2;
    case 401:
        return 3;
    default:
        return 0;
    }
}

} // namespace

bool IsEffectInFamily(int id, int family) {
    if (family == 0) return true;
    // Must precede the final comparison, which would otherwise accept id 4 for family 4.
    if (family == 4) return false;
    for (const Family& f : kFamilies)
        if (f.number == family) return InRanges(id, f.ranges);
    // A family without a table row holds just the id equal to its number.
    return id == family;
}

// 201 gives 203, but the wrapper 203 is no variant of itself and gives 3.
int GetWrapperIDOfVariant(int id) {
    const WrapperSet* s = SetOfVariant(id);
    return s ? s->wrapper : 3;
}

// 351 gives 353 and 215 gives 210, while 210 itself gives 0.
int GetWrapperGroupID(int id) {
    if (const WrapperSet* s = SetOfVariant(id)) return s->wrapper;
    return id >= 211 && id <= 230 ? 210 : 0;
}

// Goes from wrapper to variant: 353 gives 350, and a variant passed in gives 3.
int GetFirstVariantID(int id) {
    const WrapperSet* s = SetOfWrapper(id);
    return s ? s->first : 3;
}

int GetSecondVariantID(int id) {
    const WrapperSet* s = SetOfWrapper(id);
    return s ? s->second : 3;
}

int GetThirdVariantID(int id) {
    const WrapperSet* s = SetOfWrapper(id);
    return s ? s->third : 3;
}

bool IsWrapperID(int id) {
    return SetOfWrapper(id) != nullptr;
}
bool IsVariantID(int id) {
    return SetOfVariant(id) != nullptr;
}
// The ids here and in the next two checks repeat the columns of kWrappers and must change together
// with it.
bool IsFirstVariantID(int id) {
    return id == 200 || id == 350 || id == 360;
}
bool IsSecondVariantID(int id) {
    return id == 201 || id == 351 || id == 361;
}
bool IsThirdVariantID(int id) {
    return id == 202 || id == 352 || id == 362;
}
bool IsEffectID150(int id) {
    return id == 150;
}
bool IsEffectID148Or149(int id) {
    return id == 148 || id == 149;
}

bool IsKnownUnbuiltEffectID(int id) {
    return InRanges(id, kKnownUnbuilt);
}

bool IsAnnouncedEffectID(int id, bool recordApplies) {
    return InRanges(id, kAnnounced) || (id == 240 && recordApplies);
}

bool IsSilentEffectID(int id) {
    return InRanges(id, kSilent);
}

const char* GetEffectName(int id, bool numbered) {
    // Numbered names take precedence: 203 gives "Unnamed Effect ID 1" here, but the plain "Unnamed
    // Effect ID" when numbered is false. The strings are static and must not be freed.
    if (numbered)
        if (int set = NumberedSet(id)) return kNumberedNames[set - 1];
    for (const NameEntry& e : kNames)
        if (e.id == id) return e.name;
    return kUnnamed;
}
