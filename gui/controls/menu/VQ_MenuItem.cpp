#include "gui/controls/menu/VQ_MenuItem.h"

IMPLEMENT_DYNCREATE(CVQ_MenuItem, CObject)

CVQ_MenuItem::~CVQ_MenuItem() {
    delete m_pPicture;
}

void CVQ_MenuItem::Init(LPCSTR text, UINT flags, UINT_PTR id) {
    m_strText = text != NULL ? text : "";
    m_nMenuFlags = flags;
    m_nID = id;
    m_hIcon = NULL;
    m_nIconSize = 0;
    SetPicture(nullptr);
}

void CVQ_MenuItem::SetPicture(const CVQ_DIBBase* picture) {
    delete m_pPicture;
    m_pPicture = nullptr;
    if (picture == nullptr) return;
    CVQ_DIB* copy = new CVQ_DIB;
    if (copy->CopyFrom(picture, nullptr))
        m_pPicture = copy;
    else
        delete copy;
}

bool CVQ_MenuItem::DrawPicture(POINT position, CDC* dc, UINT itemState) {
    if (m_pPicture == nullptr || dc == nullptr) return false;
    if (itemState & ODS_DISABLED)
        m_pPicture->DrawGrey(dc, position.x, position.y, -1.0f);
    else
        m_pPicture->Draw(dc, position.x, position.y, SRCCOPY, 255);
    return true;
}
