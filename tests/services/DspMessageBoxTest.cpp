/*
 * Swaps the real message box for a recorder, so the plain, host and error boxes can be checked
 * without a user. The tests set the host's switches and g_answer, call one of the box functions
 * and compare g_boxes with the host's requestCodes. Both lists matter: one shows what appeared
 * here, the other what was asked of the host and in which order.
 */
#include "dspdll/services/DspMessageBox.h"
#include "dspdll/services/HostModule.h"
#include "dspdll/services/LanguageDll.h"
#include "LanguageTestSupport.h"
#include "resources/resource.h"

#include <string>
#include <vector>

namespace {

struct ShownBox {
    HWND owner;
    std::string text, caption;
    UINT type;
    bool openFlag;
};
std::vector<ShownBox> g_boxes;
int g_answer = IDOK;

int RecordBox(HWND owner, const char* text, const char* caption, UINT type) {
    // The flag is read while the box is up, because it is lowered again by the time the caller can
    // look. Null texts become "(null)", so a null caption and an empty one stay apart.
    g_boxes.push_back({owner, text ? text : "(null)", caption ? caption : "(null)", type,
                       TestHostFlag(DSP_HOST_FLAG_GROUP_MESSAGES, DSP_HOST_FLAG_MESSAGEBOX_OPEN)});
    return g_answer;
}

class MessageBoxTest : public LanguageTest {
protected:
    void SetUp() override {
        LanguageTest::SetUp();
        g_boxes.clear();
        g_answer = IDOK;
        previous = SetDspMessageBoxHook(RecordBox);
    }
    void TearDown() override {
        SetDspMessageBoxHook(previous);
        LanguageTest::TearDown();
    }
    DspMessageBoxHook previous = nullptr;
};

} // namespace

TEST_F(MessageBoxTest, PlainAndHostBoxes) {
    EXPECT_EQ(IDOK, ShowMessageBox("plain", MB_OK));
    EXPECT_TRUE(host->requestCodes.empty());
    g_answer = IDNO;
    EXPECT_EQ(IDNO, ShowHostMessageBox("through host", MB_YESNO));
    EXPECT_EQ(std::vector<int>{7}, host->requestCodes);
    ASSERT_EQ(2u, g_boxes.size());
    for (const ShownBox& box : g_boxes) {
        EXPECT_EQ(nullptr, box.owner);
        EXPECT_EQ("", box.caption);
        EXPECT_FALSE(box.openFlag);
    }
    EXPECT_EQ("plain", g_boxes[0].text);
    EXPECT_EQ(UINT(MB_YESNO), g_boxes[1].type);
}

TEST_F(MessageBoxTest, ErrorBoxSuppressedByTheHost) {
    host->flagService.groups[DSP_HOST_FLAG_GROUP_MESSAGES] = DSP_HOST_FLAG_NO_MESSAGEBOX;
    // The flag wins even over a host that is willing to show the text: no request is made and the
    // answer is 0.
    host->showMessages = true;
    EXPECT_EQ(0, ShowErrorBox(IDS_WRITE_ERROR, MB_OK));
    EXPECT_TRUE(host->requestCodes.empty());
    EXPECT_TRUE(g_boxes.empty());
}

TEST_F(MessageBoxTest, ErrorBoxShownByTheHostInItsLanguage) {
    host->languageIndex = 25;
    LoadLanguageDll(host.get());
    // Drops whatever the load recorded, so the list below holds the box's requests alone.
    host->requestCodes.clear();
    host->showMessages = true;
    ShowErrorBox(IDS_OK, MB_OK);
    EXPECT_EQ(std::vector<int>{8}, host->requestCodes);
    EXPECT_EQ(std::vector<std::string>{"Aceptar"}, host->shownMessages);
    EXPECT_TRUE(g_boxes.empty());
}

TEST_F(MessageBoxTest, ErrorBoxShownHereRaisesTheOpenFlag) {
    g_answer = IDRETRY;
    EXPECT_EQ(IDRETRY, ShowErrorBox(IDS_READ_ERROR, MB_RETRYCANCEL));
    // Request 8 offers the text to the host; with showMessages off, request 7 follows and the box
    // is shown here.
    EXPECT_EQ((std::vector<int>{8, 7}), host->requestCodes);
    ASSERT_EQ(1u, g_boxes.size());
    EXPECT_EQ("Error occurred while reading data.", g_boxes[0].text);
    EXPECT_EQ(UINT(MB_RETRYCANCEL), g_boxes[0].type);
    EXPECT_TRUE(g_boxes[0].openFlag);
    EXPECT_FALSE(TestHostFlag(DSP_HOST_FLAG_GROUP_MESSAGES, DSP_HOST_FLAG_MESSAGEBOX_OPEN));
    EXPECT_TRUE(host->passedTexts.empty());
}

TEST_F(MessageBoxTest, FailedBoxTellsTheHost) {
    // As with the Windows MessageBox, 0 means that no box could be shown; request 9 then passes a
    // text to the host.
    g_answer = 0;
    EXPECT_EQ(0, ShowErrorBox(IDS_READ_ERROR, MB_OK));
    EXPECT_EQ(std::vector<std::string>{"No memory!"}, host->passedTexts);
    EXPECT_EQ((std::vector<int>{8, 7, 9}), host->requestCodes);
}
