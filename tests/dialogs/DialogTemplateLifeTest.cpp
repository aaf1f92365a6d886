// A dialog deleted by outside code while its template or caption font is applied: the rest of the
// application touches nothing of it and reports the failure.
#include "DialogTestSupport.h"

#include "tools/skin/FontGenerator.h"

#include <cstring>
#include <memory>
#include <string>

using namespace dialogtest;

namespace {

// Deletes the dialog and scribbles over a block of its size, so that a later use of it fails loudly.
struct DialogEnd {
    void Kill() {
        if (dialog == nullptr) return;
        delete dialog;
        dialog = nullptr;
        scribble.reset(new unsigned char[sizeof(CTestDialog)]);
        std::memset(scribble.get(), 0xCD, sizeof(CTestDialog));
    }
    CTestDialog* dialog = nullptr;
    std::unique_ptr<unsigned char[]> scribble;
};

// Ends the dialog when its text changes.
class CTextKiller : public CVQ_BeautyDialogDesignerListener {
public:
    explicit CTextKiller(DialogEnd& end) : m_end(end) {}
    void OnDesignerDialogTextChanged(CVQ_Sender*, CWnd*) override { m_end.Kill(); }

private:
    DialogEnd& m_end;
};

} // namespace

TEST(DialogTemplateLife, AListenerDeletingTheDialogWhenTheTemplateResizesItEndsTheApplication) {
    SmartPointer<CVQ_DIB> picture = MakePicture(40, 40, RGB(10, 20, 30));
    struct Case {
        const char* name;
        unsigned options;
        unsigned flags;
    };
    const unsigned rest = VQBDLG_OPT_CAPTIONBARHEIGHT | VQBDLG_OPT_BACKGROUNDDIB | VQBDLG_OPT_REGIONCORNERS |
                          VQBDLG_OPT_DIALOGBORDER;
    const Case cases[] = {
        {"the template's move", VQBDLG_OPT_MOVEWINDOW | rest, 0},
        {"the frame's removal by the flags", VQBDLG_OPT_INIT | rest, VQBDLG_FLG_NO_DLGFRAME},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DialogEnd end;
        end.dialog = new CTestDialog;
        ASSERT_TRUE(end.dialog->CreateShown());
        HWND window = end.dialog->GetSafeHwnd();
        end.dialog->onSize = [&end](CTestDialog&) { end.Kill(); };
        BeautyDialogOptions o;
        o.options = c.options;
        o.flags = c.flags;
        o.backgroundColor = 0xFFFFFFFF;
        o.rect = RECT{0, 0, 300, 200};
        o.captionBarHeight = 10;
        o.backgroundImage.dib = picture.Get();
        o.backgroundImage.placement = RECT{0, 0, 40, 40};
        o.regionCorners = POINT{8, 8};
        EXPECT_FALSE(end.dialog->ApplyTemplateOptions(&o));
        EXPECT_EQ(nullptr, end.dialog);
        EXPECT_FALSE(::IsWindow(window));
    }
}

TEST(DialogTemplateLife, AListenerDeletingTheDialogWhenTheCaptionTextIsTakenEndsTheFontSetting) {
    DialogEnd end;
    end.dialog = new CTestDialog;
    ASSERT_TRUE(end.dialog->CreateShown());
    HWND window = end.dialog->GetSafeHwnd();
    CTextKiller killer(end);
    end.dialog->CVQ_BeautyDialogDesignerListenerAccu::AddListener(&killer, 0);
    // The caption takes its text from a control of the dialog: the dialog's text changes.
    HWND label = ::CreateWindowExA(0, "STATIC", "from the label", WS_CHILD, 0, 0, 50, 10, window,
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(4711)), NULL, NULL);
    ASSERT_NE(static_cast<HWND>(NULL), label);
    std::string font;
    ASSERT_TRUE(skingen::GenerateBitmapFont(skingen::FontStyle(), 32, 126, OutputFolder(), "dialogcaption",
                                            skingen::eFontBmp, &font));
    VQCaptionBarItem caption;
    std::strncpy(caption.path, (font + ".bmp").c_str(), sizeof caption.path - 1);
    caption.id = 4711;
    caption.flags = VQBDLG_CFM_SETBACKGROUND;
    SmartPointer<CVQ_DIB> picture = MakePicture(40, 12, RGB(10, 20, 30));
    caption.dib = picture.Get();
    caption.area = RECT{0, 0, 40, 12};
    EXPECT_FALSE(end.dialog->SetCaptionFont(&caption));
    EXPECT_EQ(nullptr, end.dialog);
    EXPECT_FALSE(::IsWindow(window));
}
