// Resource ids of the skinned dialog tests (9300 and up, clear of the library's).
#pragma once

#define IDD_DLG_FRAMED 9300
#define IDC_DLG_CAPTION 9301
#define IDC_DLG_EDIT 9302
#define IDD_DLG_POPUP 9310
#define IDD_DLG_CHILD 9320
