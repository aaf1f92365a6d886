// Cost of a marked-up caption (SetText + Draw of 40 words into a memory DC) beside a plain DrawText.
#include "bench/BenchClock.h"
#include "gui/markup/VQMarkupTextDocument.h"
#include "gui/markup/XMLReader.h"
#include "platform/mfc/Mfc.h"

#include <algorithm>
#include <cstring>
#include <cstdio>
#include <string>

namespace {

// Best microseconds per call of several runs.
template <class F> double MicrosecondsPerCall(int calls, F body) {
    // Starts above any real timing, so the first of the five runs replaces it and later runs can
    // just lower it.
    double best = 1e30;
    for (int run = 0; run < 5; ++run) {
        double start = Now();
        for (int i = 0; i < calls; ++i)
            body();
        // Now() counts seconds, so a run of 200 calls that took 0.004 s comes to 20 us per call.
        best = std::min(best, (Now() - start) * 1e6 / calls);
    }
    return best;
}

// Draw is handed this local struct, which has no base class. It borrows the CDC, so the CDC must
// outlive it.
struct RC {
    CDC* dc;
    CDC* GetDC() const { return dc; }
    bool IsTransparent() const { return false; }
};

} // namespace

int main() {
    std::string words;
    std::string markup;
    const char* vocabulary[] = {"gain", "level", "stereo", "balance", "volume", "left", "right", "output"};
    // Of the 40 words, 8 come out bold and 4 italic (7, 14, 21 and 28). Words 0 and 35 divide by
    // both numbers, and the test for five wins.
    for (int i = 0; i < 40; ++i) {
        const std::string word = vocabulary[i % 8];
        words += (i ? " " : "") + word;
        // Every fifth word bold, every seventh italic: a caption of three fonts.
        markup += i % 5 == 0   ? "<bold>" + word + "</bold> "
                  : i % 7 == 0 ? "<italic>" + word + "</italic> "
                               : word + " ";
    }

    HDC screen = ::GetDC(nullptr);
    HDC memory = ::CreateCompatibleDC(screen);
    // Made from the screen DC because a new memory DC holds a monochrome bitmap, and one
    // compatible with that would be monochrome too.
    HBITMAP bitmap = ::CreateCompatibleBitmap(screen, 400, 200);
    // Kept so that it can be selected back at the end, since a bitmap should not be deleted while
    // a DC holds it.
    HGDIOBJ previousBitmap = ::SelectObject(memory, bitmap);
    ::ReleaseDC(nullptr, screen);
    CDC dc;
    dc.Attach(memory);
    RC rc{&dc};
    const RECT rect = {0, 0, 400, 200};

    LOGFONTA logFont = {};
    // A negative height asks for a character height of 12 units, not a cell height.
    logFont.lfHeight = -12;
    std::strcpy(logFont.lfFaceName, "Arial");
    // The document's font is a heap copy of the same LOGFONTA that makes plainFont, so both sides
    // are asked for the same face and size.
    SmartPointer<LOGFONTA> font(new LOGFONTA(logFont));
    HFONT plainFont = ::CreateFontIndirectA(&logFont);

    CVQMarkupTextDocument document;
    const int calls = 200;
    const double markupCost = MicrosecondsPerCall(calls, [&] {
        document.SetText(markup.c_str(), DT_CENTER | DT_WORDBREAK, font);
        document.Draw(&rc, rect);
    });
    // Draws the text left by the last SetText above, so this timing has to follow that one.
    const double drawOnly = MicrosecondsPerCall(calls, [&] { document.Draw(&rc, rect); });
    // What every caption paid when each parse entered COM and made its own parser.
    const double parserStart = MicrosecondsPerCall(calls, [] { common::general::io::XMLReader reader; });
    const double plainCost = MicrosecondsPerCall(calls, [&] {
        HGDIOBJ previous = ::SelectObject(memory, plainFont);
        // DrawText takes a writable rectangle, so each call gets a fresh copy.
        RECT r = rect;
        ::DrawTextA(memory, words.c_str(), static_cast<int>(words.size()), &r, DT_CENTER | DT_WORDBREAK);
        ::SelectObject(memory, previous);
    });

    std::printf("40-word caption into a 400 x 200 memory DC, best of 5 runs of %d calls\n", calls);
    std::printf("  markup SetText + Draw      %9.1f us\n", markupCost);
    std::printf("  markup Draw (laid out)     %9.1f us\n", drawOnly);
    std::printf("  parser start (COM, DOM)    %9.1f us\n", parserStart);
    std::printf("  plain DrawText             %9.1f us\n", plainCost);
    std::printf("  ratio SetText + Draw / DrawText  %.1fx\n", plainCost > 0 ? markupCost / plainCost : 0.0);

    // Gives the handle back before DeleteDC. Otherwise the CDC destructor would delete the same DC
    // again.
    dc.Detach();
    ::DeleteObject(plainFont);
    ::SelectObject(memory, previousBitmap);
    ::DeleteObject(bitmap);
    ::DeleteDC(memory);
    return 0;
}
