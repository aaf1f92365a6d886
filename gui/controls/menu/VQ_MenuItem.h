// The record behind every entry of a skinned menu: its text, menu flags, icon and picture.
#pragma once

#include "gui/graphics/VQ_DIB.h"
#include "platform/mfc/Mfc.h"

class CVQ_MenuItem : public CObject {
    DECLARE_DYNCREATE(CVQ_MenuItem)
public:
    CVQ_MenuItem() = default;
    ~CVQ_MenuItem() override;
    CVQ_MenuItem(const CVQ_MenuItem&) = delete;
    CVQ_MenuItem& operator=(const CVQ_MenuItem&) = delete;

    // Stores text, flags and id; clears icon, icon size and picture.
    virtual void Init(LPCSTR text, UINT flags, UINT_PTR id);
    // False without a picture; a disabled item (ODS_DISABLED in itemState) shows it greyed.
    virtual bool DrawPicture(POINT position, CDC* dc, UINT itemState);

    // Takes a copy of picture (none for null).
    void SetPicture(const CVQ_DIBBase* picture);
    CVQ_DIB* GetPicture() const { return m_pPicture; }

    UINT_PTR m_nID = static_cast<UINT_PTR>(-1);
    CString m_strText;
    HICON m_hIcon = NULL;
    int m_nIconSize = 0;
    UINT m_nMenuFlags = 0;

private:
    CVQ_DIB* m_pPicture = nullptr;
};
