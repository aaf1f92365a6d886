// Reading dialog INI files: "[dialog]", the template files and the dialog's own template, the control
// sections, and the alignment rules.
#include "gui/dialogs/VQ_BeautyDialogDesigner.h"

#include "foundation/VQIniFileReader.h"
#include "gui/controls/button/VQ_UniButton.h"
#include "gui/core/VQFontSettings.h"
#include "gui/core/VQIniReaderCache.h"
#include "gui/core/VQPlacement.h"
#include "gui/dialogs/VQDesignerIniText.h"
#include "gui/dialogs/VQ_BeautyDialog.h"
#include "gui/skins/VQButtonTemplates.h"
#include "gui/skins/VQControlTemplateCacheEntry.h"
#include "gui/skins/VQStringAndIntTable.h"
#include "platform/dwm/DesktopWindowManager.h"

#include <cstring>

using namespace designerini;

namespace {

// Loads a dialog INI in a fixed order: the old controls go, "[dialog]" fills m_info and the
// designer flags, the named template files are loaded, the dialog takes its own template, and the
// control sections become records and then windows. The order matters because the flags decide
// whether the vista correction applies, and the template can set the caption height by which
// control positions are shifted. LoadAlignment is a separate step that turns names into window
// objects, so it needs the controls in place. Events run between the steps and may end the
// designer, which the life guards detect.
typedef CVQ_ListenerAccu::CLifeGuard LifeGuard;

const char* const kDialogSection = "dialog";
const char* const kVistaGeneralControls = "generalControls_vistaDialog.ini";
// Dialog control options: no caption offset and no frame growth under the vista correction.
const UINT kOptionNoCaptionOffset = 0x1000;

bool IsEmptyRect(const RECT& r) {
    return r.left == 0 && r.top == 0 && r.right == 0 && r.bottom == 0;
}

// Without a table the result is 0 and parsed is false. Callers that can live with a failed parse
// pass null and use the value as it comes.
unsigned ParseNames(const std::string& text, bool* parsed) {
    unsigned value = 0;
    const CVQStringAndIntTable* table = GetStringAndIntTable();
    const bool ok = table && table->ParseFlags(text.c_str(), &value);
    if (parsed) *parsed = ok;
    return value;
}

// Splits folder (with its backslash) and file name of a path.
void SplitPath(const std::string& path, std::string* folder, std::string* file) {
    // "skins\a.ini" splits into "skins\" and "a.ini"; "a.ini" alone gives an empty folder.
    const size_t slash = path.find_last_of("\\/");
    *folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    *file = slash == std::string::npos ? path : path.substr(slash + 1);
}

// Holds a pin on a cached reader for the length of a scope and releases it only if its own pin
// call succeeded. Copying is ruled out because a copy would release the same pin twice.
class CPin {
public:
    explicit CPin(CVQIniFileReader* reader) : m_reader(reader), m_pinned(PinIniFileReader(reader, true)) {}
    ~CPin() {
        if (m_pinned) PinIniFileReader(m_reader, false);
    }
    CPin(const CPin&) = delete;
    CPin& operator=(const CPin&) = delete;

private:
    CVQIniFileReader* m_reader;
    bool m_pinned;
};

} // namespace

// ---- Frame correction ------------------------------------------------------------------------------

bool CVQ_BeautyDialogDesigner::VistaFrameCorrection() const {
    // The correction needs vista mode, no flag against it, and an existing dialog window that is
    // not a child. It reads m_nDesignerFlags, so its answer can change once ReadDialogSection has
    // run.
    if (!GetVistaDialogMode() || (m_nDesignerFlags & VQBDD_FLAG_IGNORE_VISTA_GLASS_FRAME)) return false;
    HWND dialog = m_pDesignerWindow ? m_pDesignerWindow->GetSafeHwnd() : NULL;
    return dialog != NULL && (::GetWindowLongA(dialog, GWL_STYLE) & WS_CHILD) == 0;
}

// Gives the height the window has beyond its client area and the given caption bar. A window 300
// high with a client area of 270 and a bar of 22 gives 8. The result can be negative, and it is 0
// without a dialog window.
int CVQ_BeautyDialogDesigner::FrameMinusCaption(int captionBar) const {
    HWND dialog = m_pDesignerWindow ? m_pDesignerWindow->GetSafeHwnd() : NULL;
    if (!dialog) return 0;
    RECT window = {};
    ::GetWindowRect(dialog, &window);
    int height = window.bottom - window.top;
    RECT frame = {};
    // The window height is replaced only when the desktop window manager is present and also
    // delivers the frame bounds.
    if (DesktopWindowManager::IsDesktopWindowManagerAvailable() &&
        DesktopWindowManager::GetExtendedFrameBounds(dialog, &frame))
        height = frame.bottom - frame.top - 3 * ::GetSystemMetrics(SM_CYDLGFRAME);
    RECT client = {};
    ::GetClientRect(dialog, &client);
    return height - (client.bottom - client.top) - captionBar;
}

// ---- Loading ---------------------------------------------------------------------------------------

bool CVQ_BeautyDialogDesigner::LoadDialogIni(CVQIniFileReader* reader) {
    // A missing or closed reader is refused before the present controls are destroyed.
    if (!reader || !reader->IsOpen()) return false;
    LifeGuard life(*this);
    DestroyAllControls(true);
    if (life.Destroyed()) return false;
    // The dialog is the file read: its templates lie beside it and a write goes to it.
    if (reader->GetPath() && *reader->GetPath()) m_iniPath = VqOSAL::VqPath(reader->GetPath());
    m_alignmentLines.clear();
    ReadDialogSection(reader);
    if (life.Destroyed()) return false;

    const CVqString folder = m_iniPath.GetFolder();
    const CString* files[] = {&m_info.controlTemplateFile, &m_info.dialogControlTemplateFile};
    ControlTemplatePointer* targets[] = {&m_controlTemplates, &m_dialogControlTemplates};
    for (int i = 0; i < 2; ++i) {
        // A file that "[dialog]" does not name leaves its template pointer as it is.
        if (files[i]->IsEmpty()) continue;
        VqOSAL::VqPath found;
        FindFileInFolders(found, folder, *files[i], &m_searchFolders);
        std::string where, name;
        SplitPath(static_cast<const char*>(found.GetPath()), &where, &name);
        ControlTemplatePointer loaded;
        // A named template file that cannot be loaded ends the whole load, before any section has
        // become a record.
        if (!GetControlTemplate(&loaded, where.c_str(), name.c_str(), true, &m_searchFolders)) return false;
        *targets[i] = loaded;
    }
    CVQ_Sender sender(this, 0);
    if (!FireTemplateFilesLoaded(&sender, reader, m_controlTemplates, m_dialogControlTemplates)) return false;
    if (m_controlTemplates) ApplyDialogTemplate();
    if (life.Destroyed()) return false;

    if (!m_info.generalControlsFile.IsEmpty()) {
        std::string path = static_cast<const char*>(folder);
        // Under the vista correction a fixed file name takes the place of the configured one, but
        // only for a dialog that names a general file at all.
        path += VistaFrameCorrection() ? kVistaGeneralControls : static_cast<const char*>(m_info.generalControlsFile);
        // A general file that cannot be opened is skipped and does not fail the load.
        if (CVQIniFileReader* general = GetIniFileReader(path.c_str())) {
            CPin pin(general);
            if (!ReadControlSections(general, SectionNames(general), true)) return false;
        }
    }
    const std::vector<std::string> sections = SectionNames(reader);
    m_records.reserve(m_records.size() + sections.size());
    if (!ReadControlSections(reader, sections, false)) return false;
    StoreAlignmentSections(reader, sections);

    // With a dialog to put them in, every record becomes a control; a record that fails keeps its object.
    if (m_pDesignerWindow && m_pDesignerWindow->GetSafeHwnd()) {
        // The count is read on each pass, so records added by handlers get their turn too. The
        // results of both calls are ignored: one failing control must not stop the rest, and
        // AllocateControl may return false while it has stored an object.
        for (int i = 0; i < GetRecordCount(); ++i) {
            AllocateControl(i);
            if (life.Destroyed()) return false;
            CreateControl(i);
            if (life.Destroyed()) return false;
        }
    }
    return true;
}

void CVQ_BeautyDialogDesigner::ReadDialogSection(CVQIniFileReader* reader) {
    // Starts from defaults, so a key missing in this INI does not keep the value of the last one.
    // m_nDesignerFlags is not part of m_info and changes only when "dialogIniFlags" is present.
    m_info = DesignerDialogInfo();
    struct Key {
        const char* name;
        CString* target;
    };
    const Key keys[] = {{"name", &m_info.name},
                        {"text", &m_info.text},
                        {"template", &m_info.templateName},
                        {"controlTemplateFile", &m_info.controlTemplateFile},
                        {"dialogControlTemplateFile", &m_info.dialogControlTemplateFile},
                        {"generalControlsFile", &m_info.generalControlsFile},
                        {"dialogIniFlags", &m_info.dialogIniFlags}};
    for (const DesignerIniEntry& entry : SectionEntries(reader, kDialogSection)) {
        const std::string value = WithoutQuotes(entry.second);
        bool known = false;
        for (const Key& key : keys) {
            // Keys are compared without case; when one appears twice, the later value wins.
            if (_stricmp(entry.first.c_str(), key.name) != 0) continue;
            *key.target = value.c_str();
            known = true;
        }
        if (_stricmp(entry.first.c_str(), "position") == 0) {
            ParseRect(value.c_str(), &m_info.position);
            known = true;
        }
        // The flags are kept twice, as text in m_info and as a parsed number for the checks in the
        // code.
        if (_stricmp(entry.first.c_str(), "dialogIniFlags") == 0) m_nDesignerFlags = ParseNames(value, nullptr);
        // Entries without a field of their own are kept as read, quotes included.
        if (!known) m_info.otherEntries.push_back(entry);
    }
    CVQ_Sender sender(this, 0);
    // The result is dropped here; LoadDialogIni checks its own life guard right after this method
    // returns.
    static_cast<void>(FireDialogInfoRead(&sender, &m_info, reader));
}

bool CVQ_BeautyDialogDesigner::ReadControlSections(CVQIniFileReader* reader,
                                                   const std::vector<std::string>& sections, bool general) {
    LifeGuard life(*this);
    for (const std::string& section : sections) {
        if (!IsControlSection(section.c_str())) continue;
        // The result is ignored on purpose of the loop: a section a listener refuses does not stop
        // the others. Only the end of the designer does.
        ReadControlSection(reader, section.c_str(), general);
        if (life.Destroyed()) return false;
    }
    return true;
}

bool CVQ_BeautyDialogDesigner::ReadControlSection(CVQIniFileReader* reader, const char* section, bool general) {
    // Faults in the section do not discard the record. They clear its valid flag, and the record
    // is still added, so AllocateControl and CreateControl have to test that flag.
    DesignerControlRecord record;
    record.name = section;
    record.general = general;
    record.valid = true;
    record.entries = SectionEntries(reader, section);
    const std::vector<DesignerIniEntry>& entries = record.entries;

    const std::string* create = FindValue(entries, "create");
    const std::string createText = create ? WithoutQuotes(*create) : std::string();
    // "create" asks for a new window and "subclass" for an existing dialog item; a missing or
    // different word makes the record invalid.
    if (_stricmp(createText.c_str(), "create") == 0)
        record.create = true;
    else if (_stricmp(createText.c_str(), "subclass") != 0)
        record.valid = false;
    const std::string* type = FindValue(entries, "type");
    const std::string* templateName = FindValue(entries, "template");
    if (type) record.type = WithoutQuotes(*type).c_str();
    if (templateName) record.templateName = WithoutQuotes(*templateName).c_str();
    if (!type || !templateName) record.valid = false;

    const std::string* position = FindValue(entries, "position");
    // Only a new window needs a position. A subclassed item without one stays where the dialog put
    // it.
    if (!position || !ParseRect(WithoutQuotes(*position).c_str(), &record.position)) {
        if (record.create) record.valid = false;
    } else if (VistaFrameCorrection()) {
        // Moves the control up by the caption bar: with a bar of 24 a top of 60 becomes 36 and the
        // height stays the same. Dialogs of another class, or with the option against it, get no
        // shift.
        auto* dialog = dynamic_cast<CVQ_BeautyDialog*>(m_pDesignerWindow);
        if (dialog && !(dialog->GetOptions() & kOptionNoCaptionOffset))
            ::OffsetRect(&record.position, 0, -dialog->GetCaptionBarHeight());
    }
    // A new window must have a style, a subclassed one may leave it out. A style that is present
    // but cannot be parsed invalidates both kinds.
    const std::string* style = FindValue(entries, "style");
    if (!style) {
        if (record.create) record.valid = false;
    } else {
        bool parsed = false;
        record.style = ParseNames(WithoutQuotes(*style), &parsed);
        if (!parsed) record.valid = false;
    }
    // Unlike the style, names that fail to parse here do not invalidate the record.
    if (const std::string* exStyle = FindValue(entries, "styleEx")) record.exStyle = ParseNames(WithoutQuotes(*exStyle), nullptr);
    if (const std::string* text = FindValue(entries, "text")) record.text = WithoutQuotes(*text).c_str();

    LifeGuard life(*this);
    CVQ_Sender sender(this, 0);
    const bool take = FireQueryReadControl(&sender, record.type);
    // The life guard comes first, because AddRecord works on the designer's own list. A refused
    // type leaves no record behind.
    if (life.Destroyed() || !take) return false;
    // The reference named entries points into this record and must not be used after the move.
    const int index = AddRecord(std::move(record));
    // The pointer handed to the listeners points into m_records and holds only until that vector
    // grows.
    return FireControlRead(&sender, &m_records[index], reader);
}

// ---- The dialog's own template ---------------------------------------------------------------------

void CVQ_BeautyDialogDesigner::ApplyDialogTemplate() {
    LifeGuard life(*this);
    auto* dialog = dynamic_cast<CVQ_BeautyDialog*>(m_pDesignerWindow);
    // Without a template file, a matching section or a dialog window the styling is skipped, yet
    // the event at the end is still fired.
    const ControlTemplatePointer file = FindTemplateEntryFor(m_info.templateName);
    BeautyDialogOptions* found =
        file ? static_cast<BeautyDialogOptions*>(file->ResolveSection(m_info.templateName, "CVQ_BeautyDialog"))
             : nullptr;
    if (dialog && dialog->GetSafeHwnd() && found) {
        // A copy, because the correction below clears options and the section's own record must
        // stay as loaded for its next user.
        BeautyDialogOptions options(*found);
        dialog->ModifyFlags(options.flags, false);
        const bool noGrowth = (dialog->GetOptions() & kOptionNoCaptionOffset) != 0;
        if (VistaFrameCorrection()) {
            // Under the correction the region sources and the first background image are dropped,
            // together with the flags for a dialog without its normal frame.
            options.options &= ~(VQBDLG_OPT_BACKGROUNDDIB | VQBDLG_OPT_REGIONDIB | VQBDLG_OPT_REGIONCORNERS);
            options.flags &= ~(VQBDLG_FLG_NO_NONCLIENT | VQBDLG_FLG_GENERICDRAWING | VQBDLG_FLG_NO_DLGFRAME);
            options.flags |= VQBDLG_FLG_CUSTOMBKGND;
            if (!noGrowth) {
                RECT size = m_info.position;
                if (IsEmptyRect(size)) dialog->GetWindowRect(&size);
                // Makes room for the frame: a position of 300 by 200 with a growth of 8 gives a
                // window of 300 by 208. The same growth goes into m_info.position, so that the
                // sizing further down does not undo it.
                const int grow = FrameMinusCaption(options.captionBarHeight);
                dialog->SetWindowPos(nullptr, 0, 0, size.right - size.left, size.bottom - size.top + grow,
                                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
                m_info.position.bottom += grow;
            }
        }
        dialog->ApplyTemplateOptions(&options);
        if (!m_info.text.IsEmpty()) dialog->SetWindowText(m_info.text);
        if (life.Destroyed()) return;

        if (options.flags & VQBDLG_FLG_CLOSE_BUTTON) {
            CVQIniFileReader* templateReader = file->GetIniReader();
            CVqString closeName;
            // Without a reader or a "closeButtonTemplate" entry the name stays empty, and the
            // button keeps its look; only its offset is set.
            if (templateReader) templateReader->GetString(m_info.templateName, "closeButtonTemplate", "", closeName);
            auto* closeRecord =
                closeName.IsEmpty() ? nullptr
                                    : static_cast<UniButtonOptions*>(file->ResolveSection(closeName, "CVQ_UniButton"));
            CWnd* close = nullptr;
            int id = 0;
            if (closeRecord && dialog->GetCaptionButton(VQBDLG_CAPTION_CLOSE, &close, &id) && close) {
                UniButtonOptions copy(*closeRecord);
                // The button already exists, so the bits for creating and subclassing are cleared
                // and the template only restyles it. This too is done on a copy.
                copy.options &= ~(VQB_OPT_CREATE | VQB_OPT_SUBCLASS);
                if (auto* button = dynamic_cast<CVQ_UniButton*>(close)) {
                    button->CreateFromTemplate(dialog, static_cast<UINT>(id), &copy);
                    if (life.Destroyed()) return;
                    // Only the size of the placement is used; an empty or reversed one keeps the
                    // button's size.
                    const RECT& placement = copy.placement;
                    if (placement.right > placement.left && placement.bottom > placement.top)
                        button->SetWindowPos(nullptr, 0, 0, placement.right - placement.left,
                                             placement.bottom - placement.top,
                                             SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
                }
            }
            dialog->SetCaptionButtonOffset(3, 4);
        }
        if (!IsEmptyRect(m_info.position)) {
            RECT outer = m_info.position;
            // With this flag the position describes the client area and is enlarged to the outer
            // window before it is applied.
            if (m_nDesignerFlags & VQBDD_FLAG_USE_DIALOG_CLIENT_POSITION) AdjustWindowRectForWnd(dialog, &outer);
            RECT place = {};
            dialog->GetOuterWindowRect(&place);
            // Only the size is taken from the position, the corner stays where the window is now:
            // 10,10,310,210 gives 300 by 200 at the present place.
            dialog->SetOuterWindowPos(nullptr, place.left, place.top, outer.right - outer.left,
                                      outer.bottom - outer.top, SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
    CVQ_Sender sender(this, 0);
    static_cast<void>(FireDialogTemplateApplied(&sender, &m_info));
}

// ---- Alignment -------------------------------------------------------------------------------------

void CVQ_BeautyDialogDesigner::StoreAlignmentSections(CVQIniFileReader* reader,
                                                      const std::vector<std::string>& sections) {
    // Keeps the alignment sections as text lines: an empty line, the header, then "name = value"
    // for the entries, with values as read. A section number of 0 marks a section that is not an
    // alignment set.
    m_alignmentLines.clear();
    for (const std::string& section : sections) {
        if (AlignmentSetNumber(section.c_str()) == 0) continue;
        m_alignmentLines.push_back(std::string());
        m_alignmentLines.push_back("[" + section + "]");
        for (const DesignerIniEntry& entry : SectionEntries(reader, section.c_str()))
            m_alignmentLines.push_back(entry.first + " = " + entry.second);
    }
}

namespace {

// Blanks and tabs are dropped even inside a field, and a line break ends the rule. "a, ,b" gives
// "a", "" and "b"; an empty value still gives one empty field.
std::vector<std::string> SplitRule(const std::string& value) {
    std::vector<std::string> fields(1);
    for (char c : value) {
        if (c == '\n' || c == '\r') break;
        if (c == ' ' || c == '\t') continue;
        if (c == ',')
            fields.emplace_back();
        else
            fields.back().push_back(c);
    }
    return fields;
}

// Zero is accepted as "no anchor". The test is for equality, so two anchors joined by "|" are
// refused.
bool HorizontalAnchor(unsigned a) {
    return a == 0 || a == VQGUI_LEFT || a == VQGUI_RIGHT || a == VQGUI_PERCENT_WIDTH;
}
bool VerticalAnchor(unsigned a) {
    return a == 0 || a == VQGUI_TOP || a == VQGUI_BOTTOM || a == VQGUI_PERCENT_HEIGHT;
}

// Names of the layout vocabulary joined by "|"; false for an unknown name.
bool ParseLayoutNames(const std::string& text, unsigned* value) {
    *value = 0;
    const CVQStringAndIntTable* table = GetStringAndIntTable();
    if (!table) return false;
    size_t start = 0;
    while (start <= text.size()) {
        size_t bar = text.find('|', start);
        // The last name has no bar after it, so the end of the text stands in for one. The start
        // then lies past the end and the loop stops; for "A|B" it goes 0, 2, 4.
        if (bar == std::string::npos) bar = text.size();
        const std::string name = text.substr(start, bar - start);
        // Empty names are skipped, so an empty text is valid and gives 0.
        if (!name.empty()) {
            const int found = table->Lookup(name.c_str());
            if (found == -1) return false;
            *value |= static_cast<unsigned>(found);
        }
        start = bar + 1;
    }
    return true;
}

bool ParseInt(const std::string& text, LONG* value) {
    if (text.empty()) return false;
    char* end = nullptr;
    const long parsed = strtol(text.c_str(), &end, 10);
    // The whole text must be a decimal number: "-5" is taken, "12px" is not, and on failure the
    // caller's value stays unchanged.
    if (*end != '\0') return false;
    *value = parsed;
    return true;
}

} // namespace

void CVQ_BeautyDialogDesigner::LoadAlignment(CVQIniFileReader* reader) {
    if (!m_pLayout || !reader || !reader->IsOpen()) return;
    HWND dialog = m_pDesignerWindow ? m_pDesignerWindow->GetSafeHwnd() : NULL;
    // A name's window: the own object of its dialog item, else the object of its record; none for a
    // name that is not registered or has no lasting window object.
    auto windowOf = [this, dialog](const std::string& name) -> CWnd* {
        const int id = GetIdOfName(name.c_str());
        if (id == -1) return nullptr;
        // Ids below -665 are not looked up as dialog items; such a name goes straight to its
        // record.
        HWND item = (dialog && id >= -665) ? ::GetDlgItem(dialog, id) : NULL;
        if (CWnd* own = item ? CWnd::FromHandlePermanent(item) : nullptr) return own;
        DesignerControlRecord record;
        return FindRecordByName(name.c_str(), &record) >= 0 ? record.object : nullptr;
    };
    // Sets are counted from 1 and reading stops at the first gap: with ALIGNMENT1 and ALIGNMENT3
    // only the first is used.
    for (int n = 1;; ++n) {
        char section[32];
        sprintf_s(section, "ALIGNMENT%i", n);
        if (!reader->HasSection(section)) break;
        for (const DesignerIniEntry& entry : SectionEntries(reader, section)) {
            const std::vector<std::string> fields = SplitRule(WithoutQuotes(entry.second));
            // The fields are control, reference, four anchors, flags, and optionally four offsets.
            // A rule that is too short or has a bad name is skipped alone and the next one is
            // still read.
            if (fields.size() < 7) continue;
            unsigned anchors[5] = {};
            bool named = true;
            // Fields 2 to 5 are the anchors, in the order horizontal, vertical, horizontal,
            // vertical; field 6 goes into anchors[4] as the flags.
            for (int i = 0; i < 5; ++i) named = named && ParseLayoutNames(fields[2 + i], &anchors[i]);
            if (!named || !HorizontalAnchor(anchors[0]) || !VerticalAnchor(anchors[1]) || !HorizontalAnchor(anchors[2]) ||
                !VerticalAnchor(anchors[3]))
                continue;
            const unsigned flags = anchors[4];
            // Flags may be zero, but otherwise must contain at least one sizing or centring bit.
            if (flags != 0 && !(flags & (VQGUI_SIZEX | VQGUI_SIZEY | VQGUI_CENTERX | VQGUI_CENTERY))) continue;
            RECT offsets = {0, 0, 0, 0};
            // Offsets count only as a full set of four. With 8 to 10 fields, or one unreadable
            // number among them, all four stay zero.
            if (fields.size() >= 11) {
                RECT read = {};
                if (ParseInt(fields[7], &read.left) && ParseInt(fields[8], &read.top) &&
                    ParseInt(fields[9], &read.right) && ParseInt(fields[10], &read.bottom))
                    offsets = read;
            }
            CWnd* control = windowOf(fields[0]);
            if (!control) continue;
            // An empty reference field passes null to the layout.
            CWnd* reference = fields[1].empty() ? nullptr : windowOf(fields[1]);
            // The layout counts its sets from 0, the INI from 1, so ALIGNMENT1 becomes set 0.
            m_pLayout->AddRule(static_cast<unsigned>(n - 1), reference, control, static_cast<int>(anchors[0]),
                               static_cast<int>(anchors[1]), static_cast<int>(anchors[2]),
                               static_cast<int>(anchors[3]), static_cast<int>(flags), &offsets);
        }
    }
}
