// The three-choice question: a message and three buttons (IDOK, IDCANCEL and 5); a plain dialog
// resource without skin that grows to fit its message.
#pragma once

#include "gui/dialogs/VQ_BeautyDialog.h"

class CThreeReq : public CVQ_BeautyDialog {
public:
    static const int kLeftAligned = 0x4; // the message is left-aligned
    static const int kWiden = 0x8;       // a message that fits still widens

    // first goes on IDOK, second on IDCANCEL, third on button 5.
    CThreeReq(const char* message, const char* first, const char* second, const char* third, CWnd* parent,
              int flags);

    BOOL OnInitDialog() override;

protected:
    void OnThirdButton();
    DECLARE_MESSAGE_MAP()

private:
    CString m_message;
    CString m_first;
    CString m_second;
    CString m_third;
    int m_nReqFlags;
};
