#include "SkinFixture.h"

#include "tools/skin/SkinGenerator.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

class Random {
public:
    explicit Random(uint32_t seed) : m_state(seed) {}
    uint32_t Next(uint32_t bound) {
        m_state = m_state * 1664525u + 1013904223u;
        return bound ? (m_state >> 8) % bound : 0;
    }

private:
    uint32_t m_state;
};

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

std::vector<std::string> SectionNames(const std::vector<std::string>& lines) {
    std::vector<std::string> names;
    for (const std::string& line : lines)
        if (line.size() > 2 && line[0] == '[') names.push_back(line.substr(1, line.size() - 2));
    return names;
}

// The kinds of damage Damage does.
const uint32_t kDamageKinds = 9;

// One damage of a kind (below kDamageKinds) to the lines of a skin: keys, values, sections and image names.
void Damage(std::vector<std::string>& lines, const std::vector<std::string>& sections, uint32_t kind,
            Random& random) {
    static const char* const kValues[] = {"",
                                          "garbage",
                                          "-1",
                                          "99999999999999999999",
                                          "dib99",
                                          "dib0",
                                          "missing.bmp",
                                          "VQB_OPT_SETFONT|||",
                                          "((((-1,-1",
                                          "1,2",
                                          "CVQ_UniButton",
                                          "CVQ_ListBox",
                                          "CVQ_BeautyDialog",
                                          "region.ini",
                                          "0xFFFFFFFF",
                                          "VQSB_OPT_INIT|VQSB_OPT_CREATEVQCONTROLS|0x7FFFFFFF"};
    if (lines.empty()) return;
    const size_t at = random.Next(static_cast<uint32_t>(lines.size()));
    const std::string& section = sections[random.Next(static_cast<uint32_t>(sections.size()))];
    std::string& line = lines[at];
    const size_t equals = line.find('=');
    switch (kind) {
    case 0:
        lines.erase(lines.begin() + at);
        break;
    case 1:
        lines.insert(lines.begin() + at, line);
        break;
    case 2:
    case 3:
        if (equals != std::string::npos)
            line = line.substr(0, equals + 1) + kValues[random.Next(sizeof(kValues) / sizeof(kValues[0]))];
        break;
    case 4:
        if (equals != std::string::npos) line = line.substr(0, equals + 1) + section;
        break;
    case 5:
        if (!line.empty() && line[0] == '[') line = "[" + section + "]";
        break;
    case 6:
        lines.insert(lines.begin() + at, "baseTemplate=" + section);
        break;
    case 7:
        if (equals != std::string::npos) line = line.substr(0, equals + 1) + std::string(3000, '9');
        break;
    default:
        line = line.substr(0, random.Next(static_cast<uint32_t>(line.size() + 1)));
        break;
    }
}

TEST_F(SkinFixture, DamagedCopiesOfTheSampleSkinLoadOrFailCleanly) {
    const std::vector<std::string> original = Lines(SampleSkinText());
    const std::vector<std::string> sections = SectionNames(original);
    Random random(20261231);
    int loaded = 0;
    // Every kind of damage comes first in as many copies as the others; more damage follows at random.
    const int kCopies = 50 * kDamageKinds;
    for (int copy = 0; copy < kCopies; ++copy) {
        std::vector<std::string> lines = original;
        Damage(lines, sections, static_cast<uint32_t>(copy) % kDamageKinds, random);
        for (uint32_t n = random.Next(4); n > 0; --n)
            Damage(lines, sections, random.Next(kDamageKinds), random);
        std::string text;
        for (const std::string& line : lines)
            text += line + "\r\n";
        std::unique_ptr<CVQControlTemplateCacheEntry> entry = Load("damaged.skin", text);
        if (!entry) continue;
        ++loaded;
        for (int i = 0; i < entry->GetSectionCount(); ++i) {
            const ControlTemplateEntry section = entry->GetSection(i);
            ASSERT_EQ(i, entry->FindSection(section.section.c_str())) << text;
        }
    }
    // Most damage leaves a usable file.
    EXPECT_GT(loaded, kCopies / 2);
}

} // namespace
