// The two-choice question: a message, OK and Cancel, optionally a "Don't show this message again"
// check box; a plain dialog resource without skin that resizes itself to its message.
#pragma once

#include "gui/dialogs/VQ_BeautyDialog.h"

class CTwoReq : public CVQ_BeautyDialog {
public:
    // Flag bits.
    static const int kCheckBox = 0x1;      // template with the check box; OK and Cancel store the answer
    static const int kIcon = 0x2;          // the question icon on control 10004
    static const int kLeftAligned = 0x4;   // the message is left-aligned
    static const int kWiden = 0x8;         // a message that fits still widens (and heightens up to 6 lines)
    static const int kOneCentred = 0x100;  // one button: OK centred
    static const int kOneRight = 0x200;    // one button: OK at the right
    static const int kCheckAtText = 0x400; // the check box starts at the message's left edge

    CTwoReq(const char* message, const char* okText, const char* cancelText, int flags, CWnd* parent);
    ~CTwoReq() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    // 1 when the check box was shown and left unchecked at the end, else 0.
    int GetShowAgain() const { return m_nShowAgain; }

protected:
    DECLARE_MESSAGE_MAP()

private:
    void StoreShowAgain();
    void PlaceSingleButton();
    void Resize(int dx, int dy);

    CString m_message;
    CString m_okText;
    CString m_cancelText;
    int m_nReqFlags;
    int m_nShowAgain = 0;
    int m_nEscapeLatch = 0;
    HICON m_hIcon = NULL;
};
