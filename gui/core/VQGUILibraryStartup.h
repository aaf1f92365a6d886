// Start-up of the GUI library for a host, and the first control id of the free-id search.
#pragma once

bool InitGUILibrary(const char* folder, const char* iniFile, unsigned int libraryFlags,
                    unsigned char charset);
bool IsGUILibraryStarted();

int GetFirstFreeControlID();
void SetFirstFreeControlID(int id);
