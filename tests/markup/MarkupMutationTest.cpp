/*
 * Damages valid captions at random and checks that CVQMarkupTextDocument survives both parsing and
 * drawing them. Each round mutates a seed caption, passes it to a new document through Parse or
 * SetText, and draws whatever the result was. The random generator, picture and device context
 * carry over between rounds, so a round depends on those before it.
 */
#include "MarkupTestSupport.h"

#include "gui/markup/VQMarkupTextDocument.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// The test picks a seed with i % 3, so a fourth caption here stays unused until that divisor
// changes.
const char* const kSeeds[] = {
    "<textblock fontsize=\"-12\" textalignment=\"center\">plain <bold>bold</bold> and <italic>italic</italic>"
    "<linebreak/><hyperlink NavigateURL=\"u\" Content=\"link\" foreground=\"#ff0000\" "
    "mouseover=\"blue\"/></textblock>",
    "<textblock fontfamily=\"Tahoma\" fontsize=\"20\" foreground=\"green\">a  b \n c\td &amp; e</textblock>",
    "<textblock><textblock textalignment=\"right\">x</textblock><unknown a=\"b\">y</unknown></textblock>",
};

const char* const kTokens[] = {
    "<",
    ">",
    "/",
    "&",
    ";",
    "\"",
    "'",
    "=",
    " ",
    "\n",
    "\t",
    "#",
    "a",
    "<bold>",
    "</bold>",
    "<italic>",
    "</italic>",
    "<linebreak/>",
    "<hyperlink Content=\"c\">",
    "</hyperlink>",
    "<textblock>",
    "</textblock>",
    " foreground=\"#1234\"",
    " fontsize=\"-400\"",
    " fontsize=\"-2000000\"",
    " fontsize=\"99999999999\"",
    " fontsize=\"0\"",
    " fontweight=\"bold\"",
    " fontfamily=\"\"",
    " textalignment=\"right\"",
    "&amp;",
    "&#0;",
    "&lt;",
    "<!--",
    "-->",
    "<![CDATA[",
    "]]>",
    "<?xml version=\"1.0\"?>",
    "<!DOCTYPE textblock [<!ENTITY e \"eeeeeeeeee\">]>",
    "\xE9",
    "\x01",
};

std::string Mutate(std::string text, std::mt19937& random) {
    const int steps = 1 + static_cast<int>(random() % 4);
    for (int s = 0; s < steps; ++s) {
        // The position may equal the length, which allows appending; erase and substr accept that
        // position too and then yield nothing.
        const size_t at = text.empty() ? 0 : random() % (text.size() + 1);
        switch (random() % 4) {
        case 0:
        case 1:
            text.insert(at, kTokens[random() % (sizeof(kTokens) / sizeof(kTokens[0]))]);
            break;
        case 2:
            text.erase(at, random() % 8);
            break;
        default:
            // substr returns a separate string, so inserting it into its own source is well
            // defined.
            text.insert(at, text.substr(at, random() % 16));
            break;
        }
    }
    return text;
}

} // namespace

// Mutated captions parse or fail cleanly, and whatever parsed lays out and draws.
TEST(MarkupMutation, MutatedCaptionsNeverCrashOrHang) {
    // A fixed seed makes a failing round repeatable.
    std::mt19937 random(20261231);
    MemoryPicture picture(160, 60);
    CDC dc;
    dc.Attach(picture.GetHDC());
    FakeMemoryRC rc;
    rc.dc = &dc;
    int parsed = 0;
    int failed = 0;
    for (int i = 0; i < 4000; ++i) {
        const std::string caption = Mutate(kSeeds[i % 3], random);
        CVQMarkupTextDocument document;
        unsigned result = i % 2 ? document.Parse(caption) : document.SetText(caption.c_str(), DT_CENTER, {});
        result == 0 ? ++parsed : ++failed;
        rc.transparent = i % 3 == 0;
        document.Draw(&rc, RECT{5, 5, 155, 55});
    }
    dc.Detach();
    // Both outcomes must be frequent, or the edits would exercise just one path.
    EXPECT_GT(parsed, 100);
    EXPECT_GT(failed, 100);
}
