// The skinned combo box: an owner-drawn combo box with items that can be disabled and separator items,
// an optional custom look (its own drop button and a skin picture as background), and a drop-down menu
// mode in which a universal button stands in for the hidden combo box and pops up its items as a
// skinned menu.
#pragma once

#include "gui/controls/button/VQ_UniButton.h"
#include "gui/controls/combo/VQ_ComboBoxFlags.h"
#include "gui/controls/combo/VQ_ComboBoxListener.h"
#include "gui/controls/edit/VQ_Edit.h"
#include "gui/controls/menu/VQ_Menu.h"
#include "gui/core/VQ_ControlBase.h"
#include "gui/graphics/VQGenericOptions.h"
#include "gui/graphics/VQ_DIB.h"
#include "platform/mfc/Mfc.h"

#include <memory>
#include <vector>

struct ComboBoxOptions;
struct EditOptions;

class CVQ_ComboBox : public CComboBox,
                     public CVQ_UniButtonListener,
                     public CVQ_ComboBoxListenerAccu,
                     public CVQ_ControlBase {
    DECLARE_DYNAMIC(CVQ_ComboBox)
public:
    static constexpr UINT kDropButtonID = 101;
    static constexpr UINT kDefaultPopupFlags = TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTALIGN;
    // Menu state bits.
    static constexpr UINT kMenuOwned = 0x1;
    static constexpr UINT kMenuPropsApplied = 0x2;

    CVQ_ComboBox();
    ~CVQ_ComboBox() override;

    // 1 on success; 0 for a missing parent or record, a failed subclass or creation. A record asking both
    // to subclass and to create subclasses only.
    int CreateFromTemplate(CWnd* parent, UINT id, ComboBoxOptions* record);
    // The drop-down menu mode (with VQCB_STYLE_OTHER in comboFlags): the companion button over the hidden
    // combo box, its pictures composed from the two skins. Nothing without both skins.
    void SetSkin(CWnd* parent, CVQ_DIBBase* normal, CVQ_DIBBase* pressed, RECT comboPlacement,
                 RECT arrowPlacement, UINT buttonId, UINT comboFlags, UINT buttonFlags, UINT buttonExtendedFlags,
                 UINT menuFlags);
    // Fills the menu with the items, tracks it under the companion button and selects the choice.
    void ShowDropMenu();
    // In menu mode the command goes to the companion button (0 without one); the combo box stays hidden.
    BOOL ShowWindow(int nCmdShow);

    // Inserts a bitmap item at the end (item data: the bitmap, not owned) and returns its index.
    int AddBitmapItem(CVQ_DIBBase* bitmap, LPCSTR text);
    void SetFont(const LOGFONTA* font);
    // A disabled colour of -1 takes the menu background.
    void SetTextColors(COLORREF text, COLORREF selected, COLORREF disabled);
    void SetMenuColors(COLORREF background, COLORREF selected);
    // Selection indexes: with separators interpreted and ignored on selection they count only the
    // items that are not separators; otherwise they are list indexes.
    int GetCurSelIndex() const;
    void SetCurSelIndex(int index);
    // WM_COMMAND with CBN_SELENDOK and CBN_SELCHANGE to the notify window, then the listeners.
    void NotifySelChange();
    virtual BOOL IsItemEnabled(int index);

    // The custom look: own drop button (styled by a listener or the button record) and custom edit.
    void SetupCustomCombo(const UniButtonOptions* buttonRecord, const EditOptions* editRecord);
    void SetupCustomEdit(const EditOptions* record);
    void CreateDropButton(const UniButtonOptions* record);
    void GetDropButtonRect(RECT* rect) const;
    // The background picture of the custom look, drawn by the options; false for a null picture.
    bool SetCustomBackground(CVQ_DIBBase* picture, const tagsVQGUIGenericOptions* options);

    CVQ_UniButton* GetCompanionButton() const { return m_pButton.get(); }
    CVQ_UniButton* GetDropButton() const { return m_pDropButton.get(); }
    CVQ_Edit* GetCustomEdit() const { return m_pCustomEdit.get(); }
    CVQ_Menu* GetDropMenu() const { return m_pMenu.get(); }
    const CVQ_DIB* GetNormalPicture() const { return m_pNormalPicture.get(); }
    const CVQ_DIB* GetPressedPicture() const { return m_pPressedPicture.get(); }
    CWnd* GetNotifyWindow() const { return m_pNotifyWnd; }
    UINT GetMenuState() const { return m_nMenuState; }
    int GetMenuAlignment() const { return m_nMenuAlign; }
    void SetMenuAlignment(int alignment) { m_nMenuAlign = alignment; }
    UINT GetPopupFlags() const { return m_nPopupFlags; }
    void SetPopupFlags(UINT flags) { m_nPopupFlags = flags; }
    void SetLeftSliceWidth(int width) { m_nLeftPixels = width; }
    int GetLeftSliceWidth() const { return m_nLeftPixels; }
    const CString& GetMenuBreakText() const { return m_strMenuBreak; }
    void SetMenuBreakText(LPCSTR text) { m_strMenuBreak = text != nullptr ? text : ""; }
    const CString& GetSeparatorText() const { return m_strSeparator; }
    void SetPictureOffset(POINT offset, int sizeMode);
    HFONT GetComboFont() const { return static_cast<HFONT>(m_font.GetSafeHandle()); }
    COLORREF GetDisabledTextColor() const { return m_crDisabledText; }
    UINT GetStyleAtSubclassing() const { return m_nStyleAtSubclass; }
    // The whole height (with the drop-down list) the combo box was last placed with by its record or
    // SetSize; 0 when neither placed it. Its window keeps only the closed height.
    int GetPlacedHeight() const { return m_nPlacedHeight; }

    // Companion-button and drop-button events.
    bool OnUniButtonPreTranslateMessage(CVQ_Sender* sender, MSG* msg) override;
    void OnUniButtonPressed(CVQ_Sender* sender, UINT keyFlags, POINT* point) override;
    bool OnUniButtonQueryPress(CVQ_Sender* sender, UINT keyFlags, POINT* point) override;
    void OnUniButtonReleased(CVQ_Sender* sender, UINT keyFlags, POINT* point) override;
    void OnUniButtonBackgroundDrawn(CVQ_Sender* sender, CDC* dc, RECT* client) override;
    bool OnUniButtonMove(CVQ_Sender* sender, int x, int y) override;

    // Control base: the companion button redraws when there is one; moves and sizes without redraw.
    void RedrawNow() override;
    CVQPoint<int> GetPosition() const override;
    void SetPosition(CVQPoint<int> position) override;
    CVQSize<int> GetSize() const override;
    void SetSize(CVQSize<int> size) override;

    BOOL DestroyWindow() override;
    void DrawItem(LPDRAWITEMSTRUCT info) override;
    void MeasureItem(LPMEASUREITEMSTRUCT info) override;
    // Owner draw and strings, asked for at creation (styles added later do not take everywhere).
    DWORD GetRequiredCreateStyle() const override;

protected:
    // Remembers the style the owner asked for.
    BOOL PreCreateWindow(CREATESTRUCTA& cs) override;
    void PreSubclassWindow() override;
    // Appends an entry per item to the menu (the first step of ShowDropMenu).
    void FillDropMenu();

    BOOL OnSelEndOk();
    LRESULT OnCharToItemMessage(WPARAM wParam, LPARAM lParam);
    LRESULT OnMoveMessage(WPARAM wParam, LPARAM lParam);
    LRESULT OnSizeMessage(WPARAM wParam, LPARAM lParam);
    LRESULT OnEnableMessage(WPARAM wParam, LPARAM lParam);
    LRESULT OnAddString(WPARAM wParam, LPARAM lParam);
    LRESULT OnInsertString(WPARAM wParam, LPARAM lParam);
    LRESULT OnDeleteString(WPARAM wParam, LPARAM lParam);
    LRESULT OnResetContent(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetItemData(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetCurSelMessage(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetTextMessage(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetFontMessage(WPARAM wParam, LPARAM lParam);
    LRESULT OnPaintMessage(WPARAM wParam, LPARAM lParam);
    LRESULT OnDestroyMessage(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    bool InMenuMode() const { return (GetOptions() & VQCB_STYLE_OTHER) != 0; }
    bool IsCustomCombo() const { return (GetOptions() & VQCB_STYLE_CUSTOMCOMBO) != 0; }
    bool MapsSeparators() const;
    bool IsSeparatorItem(int listIndex) const;
    // The whole text of a list item (empty outside the list).
    CString ItemText(int listIndex) const;
    CString WindowText() const;
    CVQ_Sender Sender();
    // The text for the companion button after a selection (list index, -1: none).
    void ShowSelectionText();
    void SetButtonText(CString text, int index);
    // Steps n items back (negative) or forward over empty texts; selects and notifies.
    void StepSelection(int n);
    RECT WindowRectInParent() const;
    bool EnabledBitApplies() const;
    void ComposePicture(CVQ_DIB* target, CVQ_DIBBase* skin, int width, const RECT& comboPlacement,
                        const RECT& arrowPlacement) const;
    void PaintCustomBackground(CDC* dc);
    void ForwardToCombo(UINT message, CVQ_Sender* sender, UINT keyFlags, const POINT* point);
    bool IsFrom(CVQ_Sender* sender, const CVQ_UniButton* button) const;
    // The kept copy of the items: a text added at the index the list answered, or the copy given up
    // (null text) until it is read from the list again.
    void KeepInsertedItem(LRESULT index, LPARAM text);
    // Makes the copy match the list when it may not (given up, or another item count than the list's):
    // every item read from the list window. False for a list without texts of its own.
    bool KeepItemsInStep(int count);

    CWnd* m_pNotifyWnd = nullptr;
    CString m_strSelection;
    int m_nLargestBitmapWidth = 0;
    int m_nLargestBitmapHeight = 0;
    COLORREF m_crText = 0;
    COLORREF m_crSelectedText = 0;
    COLORREF m_crDisabledText = 0;
    COLORREF m_crMenuBackground = 0;
    COLORREF m_crMenuSelected = 0;
    CFont m_font;
    std::unique_ptr<CVQ_UniButton> m_pButton;
    std::unique_ptr<CVQ_DIB> m_pNormalPicture;
    std::unique_ptr<CVQ_DIB> m_pPressedPicture;
    int m_nArrowWidth = 0;
    int m_nLeftPixels = 6;
    std::unique_ptr<CVQ_Menu> m_pMenu;
    UINT m_nMenuState = 0;
    int m_nMenuAlign = 0;
    UINT m_nPopupFlags = kDefaultPopupFlags;
    CString m_strMenuBreak;
    CString m_strSeparator;
    POINT m_ptPictureOffset = {0, 0};
    int m_nPictureSizeMode = VQCB_CMP_PICTURE_SIZE;
    UINT m_nStyleAtSubclass = 0;
    bool m_bStyleRemembered = false;
    std::unique_ptr<CVQ_UniButton> m_pDropButton;
    std::unique_ptr<CVQ_Edit> m_pCustomEdit;
    CVQ_DIB m_customBackground;
    tagsVQGUIGenericOptions m_customBackgroundOptions;
    RECT m_rcEdges = {0, 0, 0, 0};
    RECT m_rcSize = {0, 0, 0, 0};
    POINT m_ptPosition = {0, 0};
    int m_nPlacedHeight = 0;
    // Set while NotifySelChange sends: the notification that comes back reflected is not checked again.
    bool m_bNotifying = false;
    // The list index of the last accepted selection: a refused choice returns to it.
    int m_nAcceptedIndex = CB_ERR;
    // The items' texts and data as the list holds them, kept in step with the messages that change them,
    // so that the drop-down menu is built without asking the list item by item.
    struct KeptItem {
        CString text;
        DWORD_PTR data = 0;
    };
    std::vector<KeptItem> m_keptItems;
    bool m_bItemsKept = true;
};
