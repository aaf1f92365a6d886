/*
 * Checks that a control created from a skin template keeps that template loaded for as long as the
 * control lives. A small skin file is written and loaded, one of its records is filled in and a
 * control is made from it. One purge then has to leave the template listed, and a second one,
 * after the control is gone, has to remove it.
 */
#include "button/ButtonTestSupport.h"

#include "gui/controls/static/VQ_Static.h"
#include "gui/skins/VQButtonTemplates.h"
#include "gui/skins/VQGUIUtils.h"

#include <cstdio>
#include <memory>
#include <string>

using namespace buttontest;

namespace {

const char kSkinText[] = "[general]\r\n\r\n"
                         "[Button]\r\ncontrolClass=CVQ_UniButton\r\n\r\n"
                         "[Static]\r\ncontrolClass=CVQ_Static\r\n";

// A skin file of one button and one static template in the temporary folder.
struct TemplateFile {
    TemplateFile() {
        char temp[MAX_PATH];
        ::GetTempPathA(MAX_PATH, temp);
        folder = temp;
        // The process id in the name keeps test programs that run at the same time from writing
        // one another's file.
        name = "templatelife" + std::to_string(::GetCurrentProcessId()) + ".skin";
        FILE* file = std::fopen((folder + name).c_str(), "wb");
        if (file != nullptr) {
            std::fputs(kSkinText, file);
            std::fclose(file);
        }
    }
    ~TemplateFile() { ::DeleteFileA((folder + name).c_str()); }
    // Asks with false where the loading call in the test passes true. The file is still on disk
    // when the last check expects no hit, so this lookup must not load it again.
    bool Listed() {
        ControlTemplatePointer found;
        return GetControlTemplate(&found, folder.c_str(), name.c_str(), false);
    }
    std::string folder, name;
};

TEST(TemplateLifetime, AControlMadeFromATemplateKeepsItThroughAPurge) {
    for (bool button : {true, false}) {
        SCOPED_TRACE(button ? "button" : "static");
        TemplateFile file;
        CParent parent;
        std::unique_ptr<CWnd> control;
        {
            // The scope ends skin before the purge. Held any longer, it would keep the template
            // listed by itself and the first check would prove nothing about the control.
            ControlTemplatePointer skin;
            ASSERT_TRUE(GetControlTemplate(&skin, file.folder.c_str(), file.name.c_str(), true));
            if (button) {
                auto* record =
                    static_cast<UniButtonOptions*>(skin->ResolveSection("Button", "CVQ_UniButton"));
                ASSERT_NE(nullptr, record);
                // As the dialog designer sets them.
                record->options = VQB_OPT_CREATE;
                record->creationValue = WS_CHILD | WS_VISIBLE;
                record->rect = RECT{5, 5, 65, 29};
                auto* made = new CVQ_UniButton;
                control.reset(made);
                ASSERT_TRUE(made->CreateFromTemplate(&parent, kButtonID, record));
            } else {
                auto* record = static_cast<StaticOptions*>(skin->ResolveSection("Static", "CVQ_Static"));
                ASSERT_NE(nullptr, record);
                record->options = VQS_OPT_CREATE;
                record->style = WS_CHILD | WS_VISIBLE;
                record->rect = RECT{5, 40, 65, 60};
                auto* made = new CVQ_Static;
                control.reset(made);
                ASSERT_TRUE(made->CreateFromTemplate(&parent, kButtonID, record));
            }
        }
        PurgeUnusedControlTemplates();
        EXPECT_TRUE(file.Listed()) << "held by the control";
        control.reset();
        PurgeUnusedControlTemplates();
        EXPECT_FALSE(file.Listed());
    }
}

} // namespace
