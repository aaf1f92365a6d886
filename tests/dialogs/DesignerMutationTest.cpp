// Damaged copies of the gallery dialog INI and of the skin it uses (lines dropped or doubled, values
// replaced by huge or senseless texts, sections renamed, files cut): loading, creating and writing back
// neither crash nor hang, and a load that cannot find its template file answers false.
#include "DesignerTestSupport.h"

#include "gui/core/VQIniReaderCache.h"
#include "gui/dialogs/VQ_BeautyDialogDesigner.h"
#include "gui/skins/VQGUIUtils.h"
#include "tools/skin/SampleGallery.h"
#include "tools/skin/SkinGenerator.h"
#include "tests/support/PeakWorkingSet.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

using namespace dialogtest;
using namespace designertest;

namespace {

// Linear congruential generator. The same seed gives the same sequence on each run, so the copy
// number printed by a failing check leads back to the same damaged text.
class CRandom {
public:
    explicit CRandom(uint32_t seed) : m_state(seed) {}
    uint32_t Next(uint32_t below) {
        // Unsigned arithmetic wraps modulo 2^32, which is intended here. Seed 4242 gives the state
        // 3779851977; shifted by 8 that is 14765046, so a first Next(9) answers 6.
        m_state = m_state * 1664525u + 1013904223u;
        // The low bits of such a generator repeat after short periods, hence the shift. A bound of
        // 0 answers 0 instead of dividing by it, but the state has still moved on.
        return below ? (m_state >> 8) % below : 0;
    }

private:
    uint32_t m_state;
};

// Splits at the line feed only, so a carriage return stays at the end of its line. Together with
// Join the text comes back unchanged, except that a last line without a line feed gains one:
// "a\r\nb" becomes "a\r\nb\n".
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::string Join(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// Damage draws from this table with the literal bound 14, in two places. Change both with the
// table: a shorter table would be read past its end, and added entries would not be drawn.
const char* const kOddValues[] = {"",
                                  "|||",
                                  ",,,,",
                                  "-99999999999, 99999999999, -1, 2147483648",
                                  "create|subclass",
                                  "unknown",
                                  "CVQ_Static",
                                  "WS_CHILD|NO_SUCH_STYLE|",
                                  "\"",
                                  "0,0,0,0",
                                  "-5,-5,-10,-10",
                                  "VQGUI_PERCENT_WIDTH|VQGUI_PERCENT_HEIGHT",
                                  "dib9999",
                                  "$include missing.ini"};

// One damage to one line, or to the whole text.
std::string Damage(const std::string& text, CRandom& random) {
    std::vector<std::string> lines = Lines(text);
    if (lines.empty()) return text;
    const size_t at = random.Next(static_cast<uint32_t>(lines.size()));
    // The reference holds only while the vector keeps its elements in place. The cases that
    // insert, erase or append do not touch it afterwards.
    std::string& line = lines[at];
    const size_t equals = line.find('=');
    // The cases that work on a value need an equals sign; on a section header or a blank line they
    // change nothing, so some copies stay undamaged.
    switch (random.Next(9)) {
    case 0:
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(at));
        break;
    case 1:
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), line);
        break;
    case 2:
        // The value becomes 5000 to 74999 characters long, so some values pass 65535.
        if (equals != std::string::npos) line = line.substr(0, equals + 1) + std::string(5000 + random.Next(70000), 'A');
        break;
    case 3:
        if (equals != std::string::npos) line = line.substr(0, equals + 1) + kOddValues[random.Next(14)];
        break;
    case 4:
        // Half of these draws give a section name of 6000 characters, a quarter a second [dialog]
        // header and a quarter an empty name.
        line = random.Next(2) ? "[" + std::string(6000, 'S') + "]" : (random.Next(2) ? "[dialog]" : "[]");
        break;
    case 5:
        // Drops the key and keeps the equals sign with its value.
        if (equals != std::string::npos) line = line.substr(equals);
        break;
    case 6:
        // Eight stray bytes of any value, zero and line feed included. The bound is size + 1 so
        // that a byte can also land behind the last character, and it grows with the line.
        for (int i = 0; i < 8; ++i) line.insert(random.Next(static_cast<uint32_t>(line.size() + 1)), 1, static_cast<char>(random.Next(256)));
        break;
    case 7:
        // The cut lies below the full length, so at least the last character is lost and the
        // result may be empty.
        return Join(lines).substr(0, random.Next(static_cast<uint32_t>(text.size())));
    default:
        lines.push_back("[ALIGNMENT" + std::to_string(random.Next(4)) + "]");
        lines.push_back("r=" + std::string(kOddValues[random.Next(14)]) + ",StaticText,VQGUI_LEFT,0,0,0,0,1,2");
        break;
    }
    return Join(lines);
}

class DesignerMutation : public ShownDesigner {
protected:
    void TearDown() override {
        // The base goes first, since the purge takes only templates that are no longer in use.
        ShownDesigner::TearDown();
        PurgeUnusedControlTemplates();
    }
};

} // namespace

TEST_F(DesignerMutation, DamagedGalleryFilesLoadCreateAndWriteWithoutHarm) {
    const std::string gallery = SampleGalleryIniText();
    CRandom random(4242);
    // Beside the skin, because this test adds no search folder for the template file.
    const std::string path = SkinFolder() + "mutated-gallery.ini";
    int loaded = 0;
    const int kCopies = 2000;
    for (int i = 0; i < kCopies; ++i) {
        std::string text = Damage(gallery, random);
        // About a third of the copies are damaged twice.
        if (random.Next(3) == 0) text = Damage(text, random);
        ASSERT_TRUE(WriteFileText(path, text));
        // Every 50th copy is made into controls in the dialog; the others are read and written only.
        CVQ_BeautyDialogDesigner reading;
        // 40 of the 2000 copies go through the shown dialog; each of the others gets a new
        // designer, so nothing is carried over between them.
        CVQ_BeautyDialogDesigner& designer = i % 50 == 0 ? static_cast<CVQ_BeautyDialogDesigner&>(dialog) : reading;
        designer.SetDialogIniPath(path.c_str());
        if (designer.LoadDialogIni(FreshReader(path))) ++loaded;
        // Runs whatever the load answered, so alignment is also read for a designer whose load
        // failed.
        if (i % 7 == 0) designer.LoadAlignment(FreshReader(path));
        if (i % 10 == 0) {
            char backup[MAX_PATH] = {};
            // Without this, the successful writes would fill the skin folder with backups.
            if (designer.WriteDialogIni(nullptr, backup) && *backup) ::DeleteFileA(backup);
        }
        ASSERT_TRUE(::IsWindow(dialog.GetSafeHwnd())) << i;
    }
    // Most damages leave the file loadable; a lost template file name does not.
    EXPECT_GT(loaded, kCopies / 2);
    ::DeleteFileA(path.c_str());
}

TEST_F(DesignerMutation, AHugeControlPositionCostsNoMoreMemoryThanTheScreenShows) {
    // A typo in the static's position, a damaged one far off the screen, and then the same typo in every
    // family's control: each makes a control of tens of thousands of pixels a side, and neither its
    // picture nor any work surface of its look may be that large.
    const std::string gallery = SampleGalleryIniText();
    const std::string original = "position=10,62,200,94";
    ASSERT_NE(std::string::npos, gallery.find(original));
    const std::string path = SkinFolder() + "typo-gallery.ini";
    dialog.SetDialogIniPath(path.c_str());
    ASSERT_TRUE(WriteFileText(path, gallery));
    ASSERT_TRUE(dialog.LoadDialogIni(FreshReader(path)));
    dialog.UpdateWindow();
    // The peak of a process never falls. It is therefore taken once the unedited gallery has been
    // loaded and painted, and each later check covers everything since.
    const size_t unedited = PeakWorkingSetBytes();
    ASSERT_GT(unedited, 0u);
    for (const char* position : {"position=10,62,30010,30094", "position=-10000000,-62000000,-200,-94"}) {
        std::string text = gallery;
        text.replace(text.find(original), original.size(), position);
        ASSERT_TRUE(WriteFileText(path, text));
        ASSERT_TRUE(dialog.LoadDialogIni(FreshReader(path))) << position;
        CWnd* control = dialog.GetWindowOfName("StaticText");
        ASSERT_NE(nullptr, control) << position;
        CRect rect;
        control->GetWindowRect(&rect);
        // Shows that the window really is that large; had the designer shrunk it, the memory check
        // would prove nothing.
        EXPECT_GT(rect.Width(), 10000) << position;
        // RDW_UPDATENOW paints before the call returns, so the peak read next includes the
        // painting.
        dialog.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        // 64u << 20 is 64 MiB. A full picture of 30000 by 30032 pixels at four bytes each would
        // take about 3.6 GB.
        EXPECT_LT(PeakWorkingSetBytes(), unedited + (64u << 20)) << position;
    }
    // Every family, each control in turn 30000 pixels wider and higher.
    const std::vector<std::string> lines = Lines(gallery);
    for (size_t at = 3; at < lines.size(); ++at) {
        RECT r = {};
        // A control's position is recognised by the type= line three lines above it, which is also
        // why the loop starts at 3. All four numbers must parse.
        const bool control =
            lines[at - 3].compare(0, 5, "type=") == 0 &&
            sscanf(lines[at].c_str(), "position=%ld,%ld,%ld,%ld", &r.left, &r.top, &r.right, &r.bottom) == 4;
        if (!control) continue;
        std::vector<std::string> typoed = lines;
        // Only the right and bottom edges move: 10,62,200,94 becomes 10,62,30200,30094. Working on
        // a new copy of the lines keeps the other controls at their normal size.
        typoed[at] = "position=" + std::to_string(r.left) + "," + std::to_string(r.top) + "," +
                     std::to_string(r.right + 30000) + "," + std::to_string(r.bottom + 30000);
        ASSERT_TRUE(WriteFileText(path, Join(typoed)));
        ASSERT_TRUE(dialog.LoadDialogIni(FreshReader(path))) << lines[at - 3];
        dialog.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        EXPECT_LT(PeakWorkingSetBytes(), unedited + (64u << 20)) << lines[at - 3];
    }
    dialog.DestroyAllControls(true);
    ::DeleteFileA(path.c_str());
}

TEST_F(DesignerMutation, ADamagedSkinLoadsOrAnswersFalse) {
    const std::string skin = SampleSkinText();
    CRandom random(77);
    int answered = 0;
    const std::string path = SkinFolder() + "mutated-skin.ini";
    for (int i = 0; i < 250; ++i) {
        // A file name of its own for each copy, so no load can be answered with templates read
        // under an earlier name.
        const std::string name = "mutated-" + std::to_string(i) + ".skin";
        ASSERT_TRUE(WriteFileText(SkinFolder() + name, Damage(Damage(skin, random), random)));
        ASSERT_TRUE(WriteFileText(path, SampleGalleryIniText(name.c_str())));
        {
            // The block ends the local designer's life before the purge, which could not remove
            // templates it still used.
            CVQ_BeautyDialogDesigner reading;
            CVQ_BeautyDialogDesigner& designer = i % 25 == 0 ? static_cast<CVQ_BeautyDialogDesigner&>(dialog) : reading;
            designer.SetDialogIniPath(path.c_str());
            if (designer.LoadDialogIni(FreshReader(path))) ++answered;
            // The dialog outlives the block, so its controls and layout are given up explicitly.
            designer.DestroyAllControls(true);
            designer.DropLayout();
        }
        PurgeUnusedControlTemplates();
        ::DeleteFileA((SkinFolder() + name).c_str());
        ASSERT_TRUE(::IsWindow(dialog.GetSafeHwnd())) << i;
    }
    // Single copies may load or fail; this only rules out that all of them failed.
    EXPECT_GT(answered, 0);
    // No template file at all: false.
    ASSERT_TRUE(WriteFileText(path, SampleGalleryIniText("no-such.skin")));
    EXPECT_FALSE(dialog.LoadDialogIni(FreshReader(path)));
}
