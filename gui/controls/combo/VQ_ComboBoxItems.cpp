// The combo box's own copy of its items' texts and data, kept in step with the messages that change the
// list and read from the list window again whenever it may differ.
#include "gui/controls/combo/VQ_ComboBox.h"

#include <vector>

void CVQ_ComboBox::KeepInsertedItem(LRESULT index, LPARAM text) {
    if (index < 0) return;
    if (text == 0 || !m_bItemsKept || static_cast<size_t>(index) > m_keptItems.size()) {
        m_bItemsKept = false;
        return;
    }
    KeptItem item;
    item.text = reinterpret_cast<LPCSTR>(text);
    m_keptItems.insert(m_keptItems.begin() + index, item);
}

LRESULT CVQ_ComboBox::OnInsertString(WPARAM, LPARAM lParam) {
    const LRESULT index = Default();
    KeepInsertedItem(index, lParam);
    return index;
}

LRESULT CVQ_ComboBox::OnDeleteString(WPARAM wParam, LPARAM) {
    const LRESULT left = Default();
    if (left != CB_ERR && wParam < m_keptItems.size())
        m_keptItems.erase(m_keptItems.begin() + static_cast<ptrdiff_t>(wParam));
    else if (left != CB_ERR)
        m_bItemsKept = false;
    return left;
}

LRESULT CVQ_ComboBox::OnResetContent(WPARAM, LPARAM) {
    const LRESULT result = Default();
    m_keptItems.clear();
    m_bItemsKept = true;
    return result;
}

LRESULT CVQ_ComboBox::OnSetItemData(WPARAM wParam, LPARAM lParam) {
    const LRESULT result = Default();
    if (result != CB_ERR && wParam < m_keptItems.size())
        m_keptItems[wParam].data = static_cast<DWORD_PTR>(lParam);
    else if (result != CB_ERR)
        m_bItemsKept = false;
    return result;
}

bool CVQ_ComboBox::KeepItemsInStep(int count) {
    const DWORD style = GetStyle();
    // An owner-drawn list without strings holds data where the texts would be: nothing to keep.
    if ((style & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) != 0 && (style & CBS_HASSTRINGS) == 0) {
        m_bItemsKept = false;
        return false;
    }
    if (m_bItemsKept && m_keptItems.size() == static_cast<size_t>(count < 0 ? 0 : count)) return true;
    // Read from the list window itself, in its own character set.
    COMBOBOXINFO info = {};
    info.cbSize = sizeof(info);
    const HWND list = ::GetComboBoxInfo(m_hWnd, &info) ? info.hwndList : NULL;
    std::vector<wchar_t> wide(64, L'\0');
    std::vector<char> buffer(64, '\0');
    m_keptItems.assign(static_cast<size_t>(count < 0 ? 0 : count), KeptItem());
    for (int i = 0; i < count; ++i) {
        KeptItem& item = m_keptItems[static_cast<size_t>(i)];
        if (list == NULL) {
            item.text = ItemText(i);
            item.data = GetItemData(i);
            continue;
        }
        const LRESULT length = ::SendMessageW(list, LB_GETTEXTLEN, static_cast<WPARAM>(i), 0);
        if (length > 0) {
            if (length >= static_cast<LRESULT>(wide.size())) wide.resize(static_cast<size_t>(length) + 1);
            const LRESULT read = ::SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(i),
                                                reinterpret_cast<LPARAM>(wide.data()));
            if (read > 0) {
                // Room for the longest multi-byte form of each character.
                const size_t room = static_cast<size_t>(read) * 4 + 1;
                if (room > buffer.size()) buffer.resize(room);
                const int bytes =
                    ::WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(read), buffer.data(),
                                          static_cast<int>(room - 1), nullptr, nullptr);
                buffer[static_cast<size_t>(bytes > 0 ? bytes : 0)] = '\0';
                item.text = buffer.data();
            }
        }
        item.data = static_cast<DWORD_PTR>(::SendMessageW(list, LB_GETITEMDATA, static_cast<WPARAM>(i), 0));
    }
    m_bItemsKept = true;
    return true;
}
