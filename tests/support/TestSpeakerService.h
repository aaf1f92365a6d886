// A speaker service for the grouper tests: speaker words per host channel, recorded notices and
// layouts, configurable answers.
#pragma once

#include "dspdll/services/IAudioEffectHost.h"

#include <vector>

// Speaker words: the low byte is the first coordinate, the second byte the second one; a word belongs
// to a class mask when it shares a bit with it.
class CTestSpeakerService : public IAudioHostSpeakerService {
public:
    void Slot00() override {}
    int GetLayoutChannels(INT_PTR /*layout*/) override {
        return static_cast<int>(speakers.size()) + extraChannels;
    }
    unsigned int GetSpeakerWord(INT_PTR /*layout*/, int channel) override {
        return channel >= 0 && channel < static_cast<int>(speakers.size()) ? speakers[channel] : 0;
    }
    float GetSpeakerCoordinate(unsigned int speaker, unsigned int mask) override {
        return static_cast<float>(mask == 255 ? (speaker & 0xFF) : ((speaker >> 8) & 0xFF));
    }
    bool TestSpeakerClass(unsigned int speaker, unsigned int mask) override { return (speaker & mask) != 0; }
    void Slot05() override {}
    void Slot06() override {}
    void Slot07() override {}
    void Slot08() override {}
    int NotifyChannelMap(int code, IAudioEffect*, AudioEffectChannelMap*, int n) override {
        notices.push_back(code * 100 + n);
        return 0;
    }
    bool ApplySpeakerLayout(int layout, AudioEffectChannelMap* map) override {
        layouts.push_back(layout);
        if (!layoutAnswer) return false;
        for (int i = 0; i < map->count; ++i)
            map->channels[i].group = layoutGroups.empty() ? i : layoutGroups[i];
        return true;
    }

    std::vector<unsigned int> speakers; // one word per host channel
    int extraChannels = 0;              // channels without speaker word on top
    bool layoutAnswer = true;
    std::vector<int> layoutGroups;
    std::vector<int> layouts;
    std::vector<int> notices;
};
