// Resource ids of the MFC stand-in tests (9000 and up, clear of the library's).
#pragma once

#define IDD_MFC_TEST 9000
#define IDC_MFC_EDIT 9001
#define IDC_MFC_CHECK 9002
#define IDS_MFC_LONG 9010
#define IDS_MFC_FORMAT 9011
#define IDS_MFC_PROMPT 9012
#define IDD_MFC_INIT 9020
#define IDD_MFC_NOFONT 9021
#define IDC_MFC_COMBO 9022
#define IDC_MFC_LIST 9023
#define IDD_MFC_FILECHILD 9024
#define IDD_MFC_OWNERDRAW 9025
#define IDC_MFC_ODCOMBO 9026
#define IDC_MFC_ODLIST 9027
