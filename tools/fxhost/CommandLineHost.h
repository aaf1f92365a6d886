// The command-line host's side of the effect interface: one thread, no services, answers for every position.
// Texts the plug-in wants to show go to stderr; a message box it opens anyway is answered with OK.
#pragma once

#include "dspdll/services/IAudioEffectHost.h"

// Gives the plug-in a fixed answer wherever one will do, so the calls behave alike for each effect
// and at each stage of playing. The calls that fill a caller's buffer or rectangle, and Request,
// have their bodies in the .cpp file. The object keeps no state besides the block size.
class CCommandLineHost : public IAudioEffectHost {
public:
    explicit CCommandLineHost(int blockFrames) : m_nBlockFrames(blockFrames) {}
    virtual ~CCommandLineHost() = default;

    void HostSlot00() override {}
    void HostSlot01() override {}
    // The answer is in frames and the same for each effect. CEffectPlayer cuts its blocks with the
    // same number, so both sides agree on the block length.
    int GetDefaultBlockLength(IAudioEffect*) override { return m_nBlockFrames; }
    void HostSlot03() override {}
    void HostSlot04() override {}
    void HostSlot05() override {}
    void HostSlot06() override {}
    void HostSlot07() override {}
    void HostSlot08() override {}
    void HostSlot09() override {}
    bool TestOption(int) override { return false; }
    void HostSlot11() override {}
    void HostSlot12() override {}
    void HostSlot13() override {}
    int NotifyEvent(int, void*, void*, const char*, int) override { return 0; }
    int Query(int, void*, void*, char* buffer, int size) override;
    void HostSlot16() override {}
    void HostSlot17() override {}
    void HostSlot18() override {}
    // Index 0 goes together with IsMainThread and TestThreadIndex, which say true to whatever
    // index they get.
    int GetThreadIndex() override { return 0; }
    bool IsMainThread(int) override { return true; }
    void HostSlot21() override {}
    bool TestThreadIndex(int) override { return true; }
    bool TestFlag23(int) override { return false; }
    int GetFolder(char* buffer, int kind, int reserved) override;
    void HostSlot25() override {}
    int GetString(char* buffer, int size, int selector) override;
    int GetLanguageIndex() override { return 0; }
    void HostSlot28() override {}
    void HostSlot29() override {}
    bool TestGUIOption() override { return false; }
    bool TestFormatOption(int) override { return false; }
    bool GetGUIRect(RECT* rect) override;
    void HostSlot33() override {}
    INT_PTR WindowRequest(int, HWND, RECT*, int, bool) override { return 0; }
    // Null whatever the code, so an effect that asks has to work without the service.
    void* GetService(int) override { return nullptr; }
    void HostSlot36() override {}
    void HostSlot37() override {}
    void HostSlot38() override {}
    bool AcceptEffect(IAudioEffect*) override { return true; }
    INT_PTR Request(int code, void* data, INT_PTR reserved, int n, bool flag) override;

private:
    // In frames, not samples or bytes; set by the constructor and not changed afterwards.
    int m_nBlockFrames;
};
