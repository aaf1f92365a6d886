// Resource ids of the unload probe library.
#pragma once

#define IDD_UNLOAD_PROBE 101
#define IDC_UNLOAD_PROBE_TEXT 1001
