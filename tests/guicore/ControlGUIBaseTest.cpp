#include "GuiCoreTestSupport.h"
#include "gui/core/VQ_ControlBase.h"
#include "gui/core/VQ_ControlGUIBase.h"

#include <cstring>
#include <string>

namespace {

// Replaces one import of this program by another function while it lives (its import address entry).
class CImportSwap {
public:
    CImportSwap(const char* dll, const char* name, void* replacement) {
        BYTE* base = reinterpret_cast<BYTE*>(::GetModuleHandleA(NULL));
        const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
        const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
        const IMAGE_DATA_DIRECTORY& dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
        for (auto* imp = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + dir.VirtualAddress); imp->Name;
             ++imp) {
            if (_stricmp(reinterpret_cast<const char*>(base + imp->Name), dll) != 0) continue;
            auto* slot = reinterpret_cast<IMAGE_THUNK_DATA*>(base + imp->FirstThunk);
            auto* named = reinterpret_cast<IMAGE_THUNK_DATA*>(base + imp->OriginalFirstThunk);
            for (; named->u1.AddressOfData != 0; ++named, ++slot) {
                if (IMAGE_SNAP_BY_ORDINAL(named->u1.Ordinal)) continue;
                const auto* byName =
                    reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + named->u1.AddressOfData);
                if (std::strcmp(reinterpret_cast<const char*>(byName->Name), name) != 0) continue;
                m_slot = reinterpret_cast<ULONG_PTR*>(&slot->u1.Function);
                m_original = *m_slot;
                Write(reinterpret_cast<ULONG_PTR>(replacement));
                return;
            }
        }
    }
    ~CImportSwap() {
        if (m_slot != nullptr) Write(m_original);
    }
    bool Swapped() const { return m_slot != nullptr; }
    template <class F> F Original() const { return reinterpret_cast<F>(m_original); }

private:
    void Write(ULONG_PTR value) {
        DWORD old = 0;
        ::VirtualProtect(m_slot, sizeof value, PAGE_READWRITE, &old);
        *m_slot = value;
        ::VirtualProtect(m_slot, sizeof value, old, &old);
    }
    ULONG_PTR* m_slot = nullptr;
    ULONG_PTR m_original = 0;
};

// A look that keeps its values.
class CTestLook : public CVQ_ControlGUIBase {
public:
    void SetDirty(CVQ_ControlBase*) override { dirty = true; }
    bool IsUpToDate() const override { return !dirty; }
    void DrawNormal(IVQMemoryRC*, CVQ_ControlBase*) override {}
    void DrawDisabled(IVQMemoryRC*, CVQ_ControlBase*) override {}
    void DrawHighlighted(IVQMemoryRC*, CVQ_ControlBase*) override {}
    void DrawPressed(IVQMemoryRC*, CVQ_ControlBase*) override {}
    BYTE GetAlpha() const override { return alpha; }
    void SetAlpha(BYTE value) override {
        alpha = value;
        dirty = true;
    }
    RGBAColor<short> GetTextColor() const override { return RGBAColor<short>(); }
    void SetTextColor(RGBAColor<short>) override {}
    CVQRect<int> GetTextMargins() const override { return CVQRect<int>(); }
    void SetTextMargins(CVQRect<int>) override {}
    UINT GetTextFormat() const override { return 0xFFFFFFFF; }
    void SetTextFormat(UINT) override {}

    BYTE alpha = 255;
    bool dirty = true;
};

TEST(ControlGUIBase, PropertiesReachTheLook) {
    CTestLook look;
    look.dirty = false;
    look.Alpha = 40;
    EXPECT_EQ(40, look.alpha);
    EXPECT_FALSE(look.IsUpToDate());
    EXPECT_EQ(0xFFFFFFFFu, look.TextFormat.Get());
    look.AdvancedTextMode = 1;
    EXPECT_EQ(0, look.AdvancedTextMode.Get());
}

// A memory rendering context as the fitter sees it: something that gives its DC.
struct CFakeRC {
    CDC* dc;
    CDC* GetDC() { return dc; }
};

class CTruncateTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dc.CreateCompatibleDC(NULL));
        dc.SelectStockObject(DEFAULT_GUI_FONT);
    }
    int Width(const std::string& text) {
        SIZE extent = {0, 0};
        ::GetTextExtentPoint32A(dc.GetSafeHdc(), text.c_str(), static_cast<int>(text.size()), &extent);
        return extent.cx;
    }
    std::string Fit(const std::string& text, int controlWidth, bool ellipsis) {
        CVQ_ControlBase control;
        control.Size = CVQSize<int>(controlWidth, 10);
        std::string buffer = text;
        CFakeRC rc = {&dc};
        TruncateTextToFit(&look, &rc, &control, &buffer[0], ellipsis);
        return buffer.c_str();
    }

    CDC dc;
    CTestLook look;
};

TEST_F(CTruncateTest, ShortensUntilNarrowerThanTheControl) {
    const std::string text = "ABCDEFGHIJK";
    struct Case {
        int width;
        bool ellipsis;
        std::string result;
    };
    const Case cases[] = {
        {Width(text), true, text},
        {Width(text) + 5, false, text},
        // The first step replaces the last three characters (same length).
        {Width("ABCDEFGH...") + 1, true, "ABCDEFGH..."},
        // Exactly as wide once shortening began: one more step.
        {Width("ABCDE..."), true, "ABCD..."},
        {Width("ABCDEF") + 1, false, "ABCDEF"},
        {Width("ABCDEF"), false, "ABCDE"},
        {0, true, "A..."},
        {0, false, "ABCD"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.result, Fit(text, c.width, c.ellipsis)) << "width " << c.width << ", dots " << c.ellipsis;
    EXPECT_EQ("abc", Fit("abc", 0, true));
}

TEST_F(CTruncateTest, MissingPartsLeaveTheTextAlone) {
    CVQ_ControlBase control;
    char text[] = "ABCDEFGHIJK";
    CFakeRC noDC = {nullptr};
    TruncateTextToFit(&look, &noDC, &control, text, true);
    TruncateTextToFit<CFakeRC>(&look, nullptr, &control, text, true);
    CFakeRC rc = {&dc};
    TruncateTextToFit(&look, &rc, nullptr, text, true);
    TruncateTextToFit(&look, &rc, &control, nullptr, true);
    EXPECT_STREQ("ABCDEFGHIJK", text);
}

// Counts the text measurements made while it lives.
struct CMeasureCount {
    static int s_calls;
    static CImportSwap* s_plain;
    static CImportSwap* s_extended;
    static BOOL WINAPI Plain(HDC dc, LPCSTR text, int length, LPSIZE size) {
        ++s_calls;
        return s_plain->Original<decltype(&::GetTextExtentPoint32A)>()(dc, text, length, size);
    }
    static BOOL WINAPI Extended(HDC dc, LPCSTR text, int length, int maxExtent, LPINT fit, LPINT dx,
                                LPSIZE size) {
        ++s_calls;
        return s_extended->Original<decltype(&::GetTextExtentExPointA)>()(dc, text, length, maxExtent, fit,
                                                                          dx, size);
    }
};
int CMeasureCount::s_calls = 0;
CImportSwap* CMeasureCount::s_plain = nullptr;
CImportSwap* CMeasureCount::s_extended = nullptr;

TEST_F(CTruncateTest, ALongCaptionIsCutWithAFewMeasurementsWhereTheStepwiseCutWouldBe) {
    std::string caption;
    for (int i = 0; caption.size() < 3000; ++i)
        caption += "word" + std::to_string(i) + " ";
    caption.resize(3000);
    for (bool ellipsis : {true, false}) {
        SCOPED_TRACE(ellipsis ? "with dots" : "without dots");
        const int width = 230;
        // One character at a time, as measured on the DC.
        std::string expected = caption;
        for (size_t cut = caption.size(); cut > 3; --cut) {
            expected = ellipsis ? caption.substr(0, cut - 3) + "..." : caption.substr(0, cut);
            if (Width(expected) < width) break;
        }
        CImportSwap plain("gdi32.dll", "GetTextExtentPoint32A",
                          reinterpret_cast<void*>(&CMeasureCount::Plain));
        CImportSwap extended("gdi32.dll", "GetTextExtentExPointA",
                             reinterpret_cast<void*>(&CMeasureCount::Extended));
        ASSERT_TRUE(plain.Swapped());
        CMeasureCount::s_plain = &plain;
        CMeasureCount::s_extended = &extended;
        CMeasureCount::s_calls = 0;
        const std::string fitted = Fit(caption, width, ellipsis);
        const int calls = CMeasureCount::s_calls;
        EXPECT_EQ(expected, fitted);
        EXPECT_LE(calls, 5);
    }
}

} // namespace
