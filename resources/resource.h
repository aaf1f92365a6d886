// String and dialog resource ids of the library.
#pragma once

#define IDS_MODULE_VERSION 400
#define IDS_INTERFACE_VERSION 401
