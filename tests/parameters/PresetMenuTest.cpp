// The popup menu of preset names and its text store, with effects that script their display names.
#include "source/audioeffects/effect/AudioEffect.h"
#include "source/audioeffects/parameters/PresetMenu.h"
#include "platform/mfc/Mfc.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

// One scripted row: the name handed out and the two flags reported with it.
struct ScriptedPreset {
    std::string name;
    bool disabled;
    bool separatorBefore;
};

// Answers the display-name calls from a script; the matching preset is given by the test.
class CScriptedPresets : public CAudioEffect {
public:
    // The script is taken by value and moved in, so the strings whose addresses Next returns
    // belong to this object.
    explicit CScriptedPresets(std::vector<ScriptedPreset> presets)
        : CAudioEffect(0, 3, nullptr), m_Presets(std::move(presets)) {}

    const char* GetFirstPresetDisplayName(char* disabled, int listIndex) override {
        lists.push_back(listIndex);
        // Starts the enumeration again at the first row, so one object can serve several menus.
        // The separator flag of that row is dropped, since this call has no output for it.
        m_nNext = 0;
        return Next(nullptr, disabled);
    }
    // Continues from the shared position and ignores the list index, so it makes sense only after
    // GetFirstPresetDisplayName.
    const char* GetNextPresetDisplayName(char* separatorBefore, char* disabled, int) override {
        return Next(separatorBefore, disabled);
    }
    const char* GetMatchingPresetDisplayName(int* number, int) override {
        if (number) *number = matchingNumber;
        return matchingName.c_str();
    }

    std::string matchingName;
    int matchingNumber = -1;
    std::vector<int> lists;

private:
    const char* Next(char* separatorBefore, char* disabled) {
        // The empty string marks the end of the enumeration; the two outputs are then left
        // untouched.
        if (m_nNext >= m_Presets.size()) return "";
        const ScriptedPreset& p = m_Presets[m_nNext++];
        if (separatorBefore) *separatorBefore = p.separatorBefore;
        if (disabled) *disabled = p.disabled;
        return p.name.c_str();
    }
    std::vector<ScriptedPreset> m_Presets;
    size_t m_nNext = 0;
};

struct Entry {
    UINT id;
    std::string text; // "-" for a separator
    bool checked;
    bool operator==(const Entry& o) const { return id == o.id && text == o.text && checked == o.checked; }
};

// Googletest finds this operator through the namespace of Entry and uses it to print lists that
// differ.
std::ostream& operator<<(std::ostream& out, const Entry& e) {
    return out << "{" << e.id << " '" << e.text << "'" << (e.checked ? " checked" : "") << "}";
}

std::vector<Entry> EntriesOf(HMENU menu) {
    std::vector<Entry> entries;
    for (int i = 0; i < ::GetMenuItemCount(menu); ++i) {
        char text[128] = "";
        // The record is built anew for each item because GetMenuItemInfo overwrites cch with the
        // length of the text it found.
        MENUITEMINFOA info = {};
        info.cbSize = sizeof info;
        info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_STATE | MIIM_DATA | MIIM_STRING;
        info.dwTypeData = text;
        info.cch = sizeof text;
        ::GetMenuItemInfoA(menu, static_cast<UINT>(i), TRUE, &info);
        Entry e;
        e.id = info.wID;
        e.checked = (info.fState & MFS_CHECKED) != 0;
        // For an owner-drawn item the data field holds the address of its text, which must still
        // be alive when this function runs. Separators are sorted out first, as they have no text.
        if (info.fType & MFT_SEPARATOR)
            e.text = "-";
        else if (info.fType & MFT_OWNERDRAW)
            e.text = reinterpret_cast<const char*>(info.dwItemData);
        else
            e.text = text;
        entries.push_back(e);
    }
    return entries;
}

// Destroys the menu at the end of the scope, also when a failed ASSERT leaves the test early.
struct Menu {
    HMENU handle = ::CreatePopupMenu();
    ~Menu() { ::DestroyMenu(handle); }
};

} // namespace

TEST(PresetMenu, EntryTextsIdsAndTheCheckedEntry) {
    const std::string seventy(70, 'x');
    CScriptedPresets* e = new CScriptedPresets({{"A & B", false, false},
                                                {"Off", true, false},
                                                {"Two  spaces   here", false, false},
                                                {"Twin", false, false},
                                                {seventy, false, false},
                                                {"Twin", false, true}});
    e->matchingName = "Twin";
    Menu menu;
    ASSERT_TRUE(BuildPresetMenu(e, nullptr, menu.handle, 100, 200, 0, 0, 0));
    // Ids follow the position in the list: "Off" is disabled and left out but uses up 101, so the
    // next entry is 102. A single & would mark an access key, so it is doubled. Runs of spaces
    // shrink to one, 70 characters are cut to 63, and of the two entries named "Twin" the first is
    // checked. The separator has id 0 and uses up none.
    const std::vector<Entry> expected = {{100, "A && B", false}, {102, "Two spaces here", false},
                                         {103, "Twin", true},    {104, std::string(63, 'x'), false},
                                         {0, "-", false},        {105, "Twin", false}};
    EXPECT_EQ(expected, EntriesOf(menu.handle)) << "a disabled preset uses up its id; one entry checked";

    Menu first;
    // First and last id are both 100, so the list ends after one entry.
    ASSERT_TRUE(BuildPresetMenu(e, nullptr, first.handle, 100, 100, 0, 0, 0));
    EXPECT_EQ((std::vector<Entry>{{100, "A && B", false}}), EntriesOf(first.handle)) << "up to lastId";

    e->matchingName = "";
    Menu none;
    ASSERT_TRUE(BuildPresetMenu(e, nullptr, none.handle, 1, 99, 0, 0, 0));
    for (const Entry& entry : EntriesOf(none.handle))
        EXPECT_FALSE(entry.checked) << entry;

    EXPECT_FALSE(BuildPresetMenu(nullptr, nullptr, menu.handle, 1, 9, 0, 0, 0));
    // An arbitrary number stands in for a handle that belongs to no menu.
    EXPECT_FALSE(BuildPresetMenu(e, nullptr, reinterpret_cast<HMENU>(0x1234), 1, 9, 0, 0, 0));
    EXPECT_EQ(0, e->Release(false));
}

TEST(PresetMenu, SecondEffectFollowsBehindASeparator) {
    CScriptedPresets* e = new CScriptedPresets({{"Mine", false, false}});
    CScriptedPresets* other = new CScriptedPresets({{"Theirs", false, false}, {"Too", false, false}});
    // Number 0 would point at "Mine", but the matching name is "Nothing" and the entry stays
    // unchecked: the check mark goes by name. The other effect is matched separately and gets its
    // mark on "Too".
    e->matchingNumber = 0;
    e->matchingName = "Nothing";
    other->matchingName = "Too";
    Menu menu;
    // Ids run on across both effects, 10 and then 11 and 12, with the separator in between. The
    // list indexes are 3 for the first effect and 5 for the second.
    ASSERT_TRUE(BuildPresetMenu(e, other, menu.handle, 10, 20, 3, 5, 0));
    EXPECT_EQ(
        (std::vector<Entry>{{10, "Mine", false}, {0, "-", false}, {11, "Theirs", false}, {12, "Too", true}}),
        EntriesOf(menu.handle));
    EXPECT_EQ(std::vector<int>{5}, other->lists) << "the other effect's list index";

    CScriptedPresets* empty = new CScriptedPresets({});
    Menu nothing;
    // An empty first list still counts as success, but the second effect's entries are left out
    // too.
    EXPECT_TRUE(BuildPresetMenu(empty, other, nothing.handle, 10, 20, 0, 0, 0));
    EXPECT_EQ(0, ::GetMenuItemCount(nothing.handle)) << "an empty first list adds nothing";
    for (CScriptedPresets* x : {e, other, empty})
        EXPECT_EQ(0, x->Release(false));
}

TEST(PresetMenu, OwnerDrawnTextsLiveUntilTheNextMenu) {
    CScriptedPresets* e = new CScriptedPresets({{"First", false, false}, {"Second", false, false}});
    CScriptedPresets* other = new CScriptedPresets({{"Else", false, false}});
    Menu menu;
    ASSERT_TRUE(BuildPresetMenu(e, nullptr, menu.handle, 1, 9, 0, 0, PRESET_MENU_OWNERDRAW));
    // Has to be read before the next menu is built, because the entries hold addresses into the
    // shared text store, which the next build reuses.
    EXPECT_EQ((std::vector<Entry>{{1, "First", false}, {2, "Second", false}}), EntriesOf(menu.handle))
        << "owner-drawn entries carry their text's address";
    Menu next;
    ASSERT_TRUE(BuildPresetMenu(other, nullptr, next.handle, 1, 9, 0, 0, PRESET_MENU_OWNERDRAW));
    EXPECT_EQ((std::vector<Entry>{{1, "Else", false}}), EntriesOf(next.handle));
    // The reset hands back the store itself, still allocated but empty. From here on the texts of
    // the second menu must not be read either.
    CPtrArray* store = ResetMenuStringArray();
    ASSERT_NE(nullptr, store);
    EXPECT_EQ(0, store->GetSize()) << "the reset empties the store";
    FreeMenuStringArray();
    FreeMenuStringArray(); // twice is harmless
    for (CScriptedPresets* x : {e, other})
        EXPECT_EQ(0, x->Release(false));
}

TEST(PresetMenu, Command39BuildsFromTheRequestRecord) {
    CScriptedPresets* e = new CScriptedPresets({{"One", false, false}, {"Two", false, false}});
    CScriptedPresets* receiver = new CScriptedPresets({});
    Menu menu;
    // The request is laid out by byte offset: tag at 0, effect at 8, menu at 24, three 32-bit
    // numbers from 32 and the options at 48, which end at byte 52. The bytes in between stay zero.
    unsigned char record[52] = {'F', 'P', 'M', 0};
    // Converted to the interface pointer before copying, since memcpy moves the bytes as they are
    // and would not adjust the address for a base class.
    IAudioEffect* effect = e;
    HMENU handle = menu.handle;
    const std::int32_t ids[3] = {40, 41, 7};
    const std::uint32_t options = 0;
    std::memcpy(record + 8, &effect, sizeof effect);
    std::memcpy(record + 24, &handle, sizeof handle);
    std::memcpy(record + 32, ids, sizeof ids);
    std::memcpy(record + 48, &options, sizeof options);
    // Success returns the address of the record and failure 0. The receiver's own list is empty,
    // so the entries come from the effect named in the record.
    EXPECT_EQ(reinterpret_cast<INT_PTR>(record), receiver->Command(39, record, nullptr, 0, 0));
    EXPECT_EQ((std::vector<Entry>{{40, "One", false}, {41, "Two", false}}), EntriesOf(menu.handle));
    EXPECT_EQ(std::vector<int>{7}, e->lists) << "the record's list index";

    // One changed letter in the tag is enough for the command to be refused.
    record[2] = 'X';
    EXPECT_EQ(0, receiver->Command(39, record, nullptr, 0, 0)) << "another tag";
    EXPECT_EQ(0, receiver->Command(39, nullptr, nullptr, 0, 0));
    for (CScriptedPresets* x : {e, receiver})
        EXPECT_EQ(0, x->Release(false));
}
