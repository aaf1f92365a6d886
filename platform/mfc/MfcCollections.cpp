#include "platform/mfc/MfcCollections.h"

IMPLEMENT_DYNAMIC(CStringArray, CObject)
IMPLEMENT_DYNAMIC(CPtrArray, CObject)
IMPLEMENT_DYNAMIC(CDWordArray, CObject)
IMPLEMENT_DYNAMIC(CMapStringToPtr, CObject)
IMPLEMENT_DYNAMIC(CMapPtrToPtr, CObject)
IMPLEMENT_DYNAMIC(CPtrList, CObject)

CPtrList::Node* CPtrList::NodeAt(POSITION position) {
    if (position == NULL) AfxThrowInvalidArgException();
    return reinterpret_cast<Node*>(position);
}

CPtrList::Node* CPtrList::NewNode(Node* pPrev, Node* pNext, void* data) {
    Node* node = new (std::nothrow) Node{pNext, pPrev, data};
    if (node == NULL) AfxThrowMemoryException();
    ++m_nCount;
    return node;
}

void CPtrList::FreeNode(Node* node) {
    delete node;
    --m_nCount;
}

void*& CPtrList::GetHead() {
    if (m_pNodeHead == NULL) AfxThrowInvalidArgException();
    return m_pNodeHead->data;
}

void* CPtrList::GetHead() const {
    if (m_pNodeHead == NULL) AfxThrowInvalidArgException();
    return m_pNodeHead->data;
}

void*& CPtrList::GetTail() {
    if (m_pNodeTail == NULL) AfxThrowInvalidArgException();
    return m_pNodeTail->data;
}

void* CPtrList::GetTail() const {
    if (m_pNodeTail == NULL) AfxThrowInvalidArgException();
    return m_pNodeTail->data;
}

void* CPtrList::RemoveHead() {
    if (m_pNodeHead == NULL) AfxThrowInvalidArgException();
    void* data = m_pNodeHead->data;
    RemoveAt(Position(m_pNodeHead));
    return data;
}

void* CPtrList::RemoveTail() {
    if (m_pNodeTail == NULL) AfxThrowInvalidArgException();
    void* data = m_pNodeTail->data;
    RemoveAt(Position(m_pNodeTail));
    return data;
}

POSITION CPtrList::AddHead(void* newElement) {
    Node* node = NewNode(NULL, m_pNodeHead, newElement);
    if (m_pNodeHead != NULL)
        m_pNodeHead->pPrev = node;
    else
        m_pNodeTail = node;
    m_pNodeHead = node;
    return Position(node);
}

POSITION CPtrList::AddTail(void* newElement) {
    Node* node = NewNode(m_pNodeTail, NULL, newElement);
    if (m_pNodeTail != NULL)
        m_pNodeTail->pNext = node;
    else
        m_pNodeHead = node;
    m_pNodeTail = node;
    return Position(node);
}

// Both keep the other list's order; the other list may be this one.
void CPtrList::AddHead(CPtrList* pNewList) {
    if (pNewList == NULL) AfxThrowInvalidArgException();
    INT_PTR count = pNewList->m_nCount;
    Node* node = pNewList->m_pNodeTail;
    for (INT_PTR i = 0; i < count; ++i, node = node->pPrev)
        AddHead(node->data);
}

void CPtrList::AddTail(CPtrList* pNewList) {
    if (pNewList == NULL) AfxThrowInvalidArgException();
    INT_PTR count = pNewList->m_nCount;
    Node* node = pNewList->m_pNodeHead;
    for (INT_PTR i = 0; i < count; ++i, node = node->pNext)
        AddTail(node->data);
}

void CPtrList::RemoveAll() {
    Node* node = m_pNodeHead;
    while (node != NULL) {
        Node* next = node->pNext;
        delete node;
        node = next;
    }
    m_pNodeHead = m_pNodeTail = NULL;
    m_nCount = 0;
}

void*& CPtrList::GetNext(POSITION& rPosition) {
    Node* node = NodeAt(rPosition);
    rPosition = Position(node->pNext);
    return node->data;
}

void* CPtrList::GetNext(POSITION& rPosition) const {
    Node* node = NodeAt(rPosition);
    rPosition = Position(node->pNext);
    return node->data;
}

void*& CPtrList::GetPrev(POSITION& rPosition) {
    Node* node = NodeAt(rPosition);
    rPosition = Position(node->pPrev);
    return node->data;
}

void* CPtrList::GetPrev(POSITION& rPosition) const {
    Node* node = NodeAt(rPosition);
    rPosition = Position(node->pPrev);
    return node->data;
}

void*& CPtrList::GetAt(POSITION position) {
    return NodeAt(position)->data;
}
void* CPtrList::GetAt(POSITION position) const {
    return NodeAt(position)->data;
}
void CPtrList::SetAt(POSITION pos, void* newElement) {
    NodeAt(pos)->data = newElement;
}

void CPtrList::RemoveAt(POSITION position) {
    Node* node = NodeAt(position);
    if (node->pPrev != NULL)
        node->pPrev->pNext = node->pNext;
    else
        m_pNodeHead = node->pNext;
    if (node->pNext != NULL)
        node->pNext->pPrev = node->pPrev;
    else
        m_pNodeTail = node->pPrev;
    FreeNode(node);
}

POSITION CPtrList::InsertBefore(POSITION position, void* newElement) {
    if (position == NULL) return AddHead(newElement);
    Node* old = NodeAt(position);
    Node* node = NewNode(old->pPrev, old, newElement);
    if (old->pPrev != NULL)
        old->pPrev->pNext = node;
    else
        m_pNodeHead = node;
    old->pPrev = node;
    return Position(node);
}

POSITION CPtrList::InsertAfter(POSITION position, void* newElement) {
    if (position == NULL) return AddTail(newElement);
    Node* old = NodeAt(position);
    Node* node = NewNode(old, old->pNext, newElement);
    if (old->pNext != NULL)
        old->pNext->pPrev = node;
    else
        m_pNodeTail = node;
    old->pNext = node;
    return Position(node);
}

POSITION CPtrList::Find(void* searchValue, POSITION startAfter) const {
    Node* node = startAfter != NULL ? NodeAt(startAfter)->pNext : m_pNodeHead;
    for (; node != NULL; node = node->pNext)
        if (node->data == searchValue) return Position(node);
    return NULL;
}

POSITION CPtrList::FindIndex(INT_PTR nIndex) const {
    if (nIndex < 0 || nIndex >= m_nCount) return NULL;
    Node* node = m_pNodeHead;
    while (nIndex-- > 0)
        node = node->pNext;
    return Position(node);
}
