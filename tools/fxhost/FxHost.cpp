// fxhost: plays a WAV file (or a generated test signal) through one effect or a chain of effects of the
// plug-in, loading and saving their settings.
#include "tools/fxhost/EffectPlayer.h"
#include "tools/fxhost/EffectSettings.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The process's exit codes; 0 is success. kExitInput also stands for an output file that cannot be
// written, and kExitUsage for a parameter that the effect does not have or refuses.
constexpr int kExitUsage = 1;
constexpr int kExitInput = 2;
constexpr int kExitPlugin = 3;
constexpr int kExitProcessing = 4;
constexpr int kExitSettings = 5;
constexpr double kPi = 3.14159265358979323846;

// "name=value" for the effect, "N:name=value" for member N (from 1) of a chain.
struct ParameterSetting {
    // 0 means that no member number was given.
    int member = 0;
    // The value stays text while the options are parsed; main turns it into a number before it
    // loads the plug-in.
    std::string name, value;
};

struct Options {
    int effectId = 192;
    // Needed because effectId has a default: the id alone cannot tell whether -e was used, and
    // ParseOptions refuses -e together with --chain.
    bool effectGiven = false;
    std::vector<int> chain; // member ids; empty: one effect
    std::string input, output = "fxhost-out.wav";
    std::string loadRiff, loadIni, saveRiff, saveIni;
    std::vector<ParameterSetting> parameters;
    int blockFrames = 512;
    PlayMode mode = PlayMode::InPlace;
    int rate = 48000, channels = 2;
    double seconds = 1.0;
};

void Usage() {
    std::fprintf(stderr,
                 "usage: fxhost [-e id | --chain id,id,...] [-p \"[N:]name=value\"]...\n"
                 "              [-i in.wav] [-o out.wav] [-b frames] [--pull]\n"
                 "              [--rate hz] [--channels 1|2] [--seconds s]\n"
                 "              [--load-riff file] [--load-ini file] [--save-riff file] [--save-ini file]\n"
                 "Plays in.wav (16-bit PCM or 32-bit float, mono or stereo) through effect id (default 192,\n"
                 "Volume) in blocks and writes out.wav. Without -i a 440 Hz test tone is generated.\n"
                 "--chain plays through a chain of the effects, in the order given; \"N:name=value\" sets\n"
                 "a parameter of member N (1 is the first). --param is the same as -p.\n"
                 "--pull processes through CalcFloat with a fill function instead of Calc in place.\n"
                 "--load-riff and --load-ini load the settings before processing (a chain's RIFF record\n"
                 "brings its members, which must be those of --chain); -p values are set after them.\n"
                 "--save-riff and --save-ini save the settings after processing (a chain's INI file has\n"
                 "one section per member).\n");
}

// Accepts the text only if all of it is one number in the range, so "12x" and an empty text fail
// and leave out as it was. Where strtol overflows it answers the largest or smallest long, which
// lies outside the ranges used in this program and is refused as well.
bool ParseInt(const char* text, int low, int high, int* out) {
    char* end = nullptr;
    long v = std::strtol(text, &end, 10);
    if (!*text || *end || v < low || v > high) return false;
    *out = static_cast<int>(v);
    return true;
}

// "id,id,..." into ids.
bool ParseIdList(const std::string& text, std::vector<int>* ids) {
    ids->clear();
    size_t at = 0;
    for (;;) {
        // "5,7" gives the items "5" and "7". An empty item fails in ParseInt, so "5,,7" and "5,"
        // are both refused; after the trailing comma, at equals the text's length and substr
        // answers an empty text.
        const size_t comma = text.find(',', at);
        const std::string item = text.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
        int id = 0;
        if (!ParseInt(item.c_str(), 0, 1 << 30, &id)) return false;
        ids->push_back(id);
        if (comma == std::string::npos) return true;
        at = comma + 1;
    }
}

// "name=value" or "N:name=value".
bool ParseParameter(const std::string& spec, ParameterSetting* out) {
    std::string rest = spec;
    out->member = 0;
    const size_t colon = spec.find(':');
    // Only digits before the first colon make a member prefix. "2:Gain=3" is member 2 with the
    // name "Gain", while in "A:B=3" the colon stays part of the name "A:B".
    if (colon != std::string::npos && colon > 0 && spec.find_first_not_of("0123456789") == colon) {
        // The range starts at 1, so "0:name=value" is refused and cannot be mistaken for a setting
        // without a member.
        if (!ParseInt(spec.substr(0, colon).c_str(), 1, 1 << 20, &out->member)) return false;
        rest = spec.substr(colon + 1);
    }
    const size_t eq = rest.find('=');
    // The first equals sign splits, and the name must not be empty. An empty value passes here and
    // is refused later by ParseNumber.
    if (eq == std::string::npos || eq == 0) return false;
    out->name = rest.substr(0, eq);
    out->value = rest.substr(eq + 1);
    return true;
}

bool ParseNumber(const std::string& text, double* out) {
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    // The finite check refuses "inf" and "nan", which strtod reads as numbers, and also values too
    // large for a double.
    if (text.empty() || *end || !std::isfinite(v)) return false;
    *out = v;
    return true;
}

// Answers false with a message for a bad command line.
bool ParseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // The options without a value are tested before this is used. Whatever else stands last on
        // the command line gets the combined message, since a known option lacking its value and
        // an unknown one are not told apart there.
        const bool hasValue = i + 1 < argc;
        auto bad = [&](const char* what) {
            std::fprintf(stderr, "fxhost: %s: %s\n", a.c_str(), what);
            return false;
        };
        if (a == "-h" || a == "--help") {
            Usage();
            std::exit(0);
        } else if (a == "--pull") {
            o.mode = PlayMode::Pull;
        } else if (!hasValue) {
            return bad("unknown option or missing value");
        } else if (a == "-e") {
            // Stepping i here consumes the value, so the loop does not read it as an option. The
            // next argument is taken whatever it looks like: "-i -o" names an input file "-o".
            if (!ParseInt(argv[++i], 0, 1 << 30, &o.effectId)) return bad("expects an effect id");
            o.effectGiven = true;
        } else if (a == "--chain") {
            if (!ParseIdList(argv[++i], &o.chain)) return bad("expects effect ids separated by commas");
        } else if (a == "-p" || a == "--param") {
            ParameterSetting p;
            if (!ParseParameter(argv[++i], &p)) return bad("expects \"name=value\" or \"N:name=value\"");
            o.parameters.push_back(p);
        } else if (a == "--load-riff") {
            o.loadRiff = argv[++i];
        } else if (a == "--load-ini") {
            o.loadIni = argv[++i];
        } else if (a == "--save-riff") {
            o.saveRiff = argv[++i];
        } else if (a == "--save-ini") {
            o.saveIni = argv[++i];
        } else if (a == "-i") {
            o.input = argv[++i];
        } else if (a == "-o") {
            o.output = argv[++i];
        } else if (a == "-b") {
            if (!ParseInt(argv[++i], 1, 1 << 20, &o.blockFrames)) return bad("expects 1 to 1048576 frames");
        } else if (a == "--rate") {
            if (!ParseInt(argv[++i], 1000, 384000, &o.rate)) return bad("expects 1000 to 384000");
        } else if (a == "--channels") {
            if (!ParseInt(argv[++i], 1, 2, &o.channels)) return bad("expects 1 or 2");
        } else if (a == "--seconds") {
            if (!ParseNumber(argv[++i], &o.seconds) || o.seconds <= 0 || o.seconds > 600)
                return bad("expects more than 0 and at most 600");
        } else {
            return bad("unknown option");
        }
    }
    if (o.effectGiven && !o.chain.empty()) {
        std::fprintf(stderr, "fxhost: -e and --chain exclude each other\n");
        return false;
    }
    return true;
}

void GenerateTone(const Options& o, WavAudio& audio) {
    audio.sampleRate = o.rate;
    audio.channels = o.channels;
    audio.isFloat = true;
    // The fraction of a frame is dropped: 0.5 s at 48000 Hz gives 24000 frames, which in stereo
    // take 48000 samples. The tone swings to 0.5, so its peak prints as about -6.02 dB.
    const size_t frames = static_cast<size_t>(o.seconds * o.rate);
    audio.samples.resize(frames * o.channels);
    for (size_t f = 0; f < frames; ++f)
        for (int c = 0; c < o.channels; ++c)
            audio.samples[f * o.channels + c] =
                static_cast<float>(0.5 * std::sin(2 * kPi * 440.0 * f / o.rate));
}

// The largest absolute sample per channel of the interleaved audio. There is room for two
// channels, so channels must be 1 or 2; for mono the second peak stays 0.
void Peaks(const WavAudio& audio, double peak[2]) {
    peak[0] = peak[1] = 0.0;
    for (size_t i = 0; i < audio.samples.size(); ++i)
        peak[i % audio.channels] = std::fmax(peak[i % audio.channels], std::fabs(audio.samples[i]));
}

std::string Decibels(double v) {
    char text[32];
    // Silence is handled first, as the logarithm of 0 is not finite. A value of 1.0 prints as 0.00
    // dB and 0.5 as -6.02 dB.
    if (v <= 0) return "-inf dB";
    std::snprintf(text, sizeof text, "%.2f dB", 20 * std::log10(v));
    return text;
}

std::string ModuleFolder() {
    char path[MAX_PATH] = {};
    DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder(path, n);
    size_t slash = folder.find_last_of("\\/");
    // Keeps the trailing slash, so a file name can be appended directly. Without any slash the
    // answer is empty and the library would be looked for by its bare name.
    return slash == std::string::npos ? std::string() : folder.substr(0, slash + 1);
}

std::string IdList(const std::vector<int>& ids) {
    std::string text;
    for (size_t n = 0; n < ids.size(); ++n)
        text += (n ? "," : "") + std::to_string(ids[n]);
    return text;
}

// The effect a parameter setting names: the effect itself or a chain member.
IAudioEffect* SettingTarget(const CEffectPlayer& player, const ParameterSetting& p, std::string* error) {
    // A null answer comes with a text in error, on which main relies: it skips setting the
    // parameter and reports that text. A single effect takes no member number, while a chain
    // insists on one.
    if (!player.IsChain()) {
        if (p.member > 0) *error = "member numbers (\"" + std::to_string(p.member) + ":\") need --chain";
        return p.member > 0 ? nullptr : player.Effect();
    }
    const std::vector<IAudioEffect*> members = player.Members();
    if (p.member == 0) {
        *error = "a chain's parameters need a member number: \"N:" + p.name + "=" + p.value + "\"";
        return nullptr;
    }
    if (p.member > static_cast<int>(members.size())) {
        *error =
            "no member " + std::to_string(p.member) + "; the chain has " + std::to_string(members.size());
        return nullptr;
    }
    // Member numbers count from 1 and the list from 0: "2:" picks members[1]. The checks above
    // have ruled out 0 and numbers beyond the end.
    return members[p.member - 1];
}

// After a chain's RIFF record replaced its members: they must be those the command line asked for.
std::string CheckChainMembers(const CEffectPlayer& player, const std::vector<int>& wanted) {
    std::vector<int> ids;
    for (IAudioEffect* m : player.Members())
        ids.push_back(m->GetEffectID(false));
    // The order counts too: a file with 7,5 does not pass for --chain 5,7, because the member
    // numbers of the -p options would then reach other effects than the user meant.
    if (ids == wanted) return "";
    return "the settings file's chain holds " + (ids.empty() ? std::string("no members") : IdList(ids)) +
           ", not " + IdList(wanted) + " as --chain asks";
}

void PrintParameters(const char* prefix, IAudioEffect* effect) {
    for (const auto& p : CEffectPlayer::Parameters(effect))
        std::printf("parameter:  %s%s = %g\n", prefix, p.first.c_str(), p.second);
}

} // namespace

// Works in a fixed order: options, input, parameter numbers, plug-in, settings files, parameters,
// playing, saving, output. What can be checked without the plug-in is checked before it is loaded.
// Each failure prints its reason and returns at once, so a settings file that cannot be saved also
// means that no output is written.
int main(int argc, char** argv) {
    Options o;
    if (!ParseOptions(argc, argv, o)) {
        Usage();
        return kExitUsage;
    }
    WavAudio audio;
    if (o.input.empty()) {
        GenerateTone(o, audio);
        std::printf("input:      generated 440 Hz tone, %.2f s, %d Hz, %s, float\n", o.seconds, o.rate,
                    o.channels == 2 ? "stereo" : "mono");
    } else {
        std::string error = ReadWav(o.input, audio);
        if (!error.empty()) {
            std::fprintf(stderr, "fxhost: %s\n", error.c_str());
            return kExitInput;
        }
        std::printf("input:      %s, %zu frames, %d Hz, %s, %s\n", o.input.c_str(),
                    audio.samples.size() / audio.channels, audio.sampleRate,
                    audio.channels == 2 ? "stereo" : "mono", audio.isFloat ? "32-bit float" : "16-bit PCM");
    }
    // Runs parallel to o.parameters: values[i] belongs to the setting with the same index.
    std::vector<float> values;
    for (const auto& p : o.parameters) {
        double v;
        if (!ParseNumber(p.value, &v)) {
            std::fprintf(stderr, "fxhost: parameter \"%s\": \"%s\" is not a number\n", p.name.c_str(),
                         p.value.c_str());
            return kExitUsage;
        }
        values.push_back(static_cast<float>(v));
    }

    // Owns the library and the effect, and its destructor gives them back on each return below.
    // The effect and member pointers used from here on are borrowed and must not be released.
    CEffectPlayer player(o.blockFrames);
    const std::string dll = ModuleFolder() + "volume_x64.dll";
    std::string error = player.Load(dll);
    // Creation looks up the entry point in the loaded library, so it runs only after Load
    // succeeded.
    if (error.empty())
        error = o.chain.empty() ? player.Create(o.effectId, audio.sampleRate, audio.channels, o.mode)
                                : player.CreateChain(o.chain, audio.sampleRate, audio.channels, o.mode);
    if (!error.empty()) {
        std::fprintf(stderr, "fxhost: %s\n", error.c_str());
        return kExitPlugin;
    }
    IAudioEffect* effect = player.Effect();
    std::printf("%-12s%d \"%s\" from %s\n",
                player.IsChain() ? "chain:" : "effect:", effect->GetEffectID(false), effect->GetName(),
                dll.c_str());

    if (!o.loadRiff.empty()) {
        error = LoadSettingsRIFF(effect, o.loadRiff);
        // Loading a RIFF record replaces the chain's members with those of the file, so they are
        // compared with the ids that were asked for.
        if (error.empty() && player.IsChain()) error = CheckChainMembers(player, o.chain);
        if (!error.empty()) {
            std::fprintf(stderr, "fxhost: %s\n", error.c_str());
            return kExitSettings;
        }
        std::printf("loaded:     settings from RIFF file %s\n", o.loadRiff.c_str());
    }
    // Comes after the RIFF file, so when both are given the INI values are loaded on top.
    if (!o.loadIni.empty()) {
        error = LoadSettingsINI(effect, o.loadIni);
        if (!error.empty()) {
            std::fprintf(stderr, "fxhost: %s\n", error.c_str());
            return kExitSettings;
        }
        std::printf("loaded:     settings from INI file %s\n", o.loadIni.c_str());
    }
    // Fetched only now, because loading a RIFF record removes the members that the chain was
    // created with; pointers taken earlier would not belong to the current ones.
    const std::vector<IAudioEffect*> members = player.Members();
    for (size_t n = 0; n < members.size(); ++n)
        std::printf("member %zu:   %d \"%s\"\n", n + 1, members[n]->GetEffectID(false),
                    members[n]->GetName());

    for (size_t i = 0; i < o.parameters.size(); ++i) {
        const ParameterSetting& p = o.parameters[i];
        IAudioEffect* target = SettingTarget(player, p, &error);
        float stored = 0;
        // error is empty when the loop gets here, since each earlier failure has returned. After
        // this line it holds the text of either SettingTarget or SetParameter.
        if (target) error = CEffectPlayer::SetParameter(target, p.name, values[i], &stored);
        if (!error.empty()) {
            std::fprintf(stderr, "fxhost: %s\n", error.c_str());
            return kExitUsage;
        }
        const std::string where = p.member ? std::to_string(p.member) + ":" : "";
        // Prints the value read back from the effect, not the one asked for. Any difference
        // between the two is marked as limited.
        std::printf("set:        %s%s = %g%s\n", where.c_str(), p.name.c_str(), stored,
                    stored != values[i] ? " (limited)" : "");
    }
    // members is empty for a single effect, whose parameters print without a number. Those of a
    // chain print per member with the prefix that -p expects, such as "2:".
    if (members.empty()) PrintParameters("", effect);
    for (size_t n = 0; n < members.size(); ++n)
        PrintParameters((std::to_string(n + 1) + ":").c_str(), members[n]);

    double before[2], after[2];
    // Must be measured before playing, as Play overwrites the samples with the result.
    Peaks(audio, before);
    int blocks = 0;
    error = player.Play(audio, &blocks);
    if (!error.empty()) {
        std::fprintf(stderr, "fxhost: %s\n", error.c_str());
        return kExitProcessing;
    }
    Peaks(audio, after);
    std::printf("played:     %zu frames in %d blocks of %d frames through %s\n",
                audio.samples.size() / audio.channels, blocks, o.blockFrames,
                o.mode == PlayMode::InPlace ? "Calc in place" : "CalcFloat with a fill function");
    // The gain is the ratio of the peaks: 0.5 before and 0.25 after give -6.02 dB. With silence on
    // either side there is no usable ratio and "n/a" is printed.
    for (int c = 0; c < audio.channels; ++c)
        std::printf("peak %s: %s -> %s (gain %s)\n",
                    audio.channels == 1 ? "mono "
                    : c                 ? "right"
                                        : "left ",
                    Decibels(before[c]).c_str(), Decibels(after[c]).c_str(),
                    before[c] > 0 && after[c] > 0 ? Decibels(after[c] / before[c]).c_str() : "n/a");

    // Saved after playing, so the file holds the settings as they stand once processing has ended,
    // including what the -p options set.
    if (!o.saveRiff.empty()) {
        error = SaveSettingsRIFF(effect, o.saveRiff);
        if (!error.empty()) {
            std::fprintf(stderr, "fxhost: %s\n", error.c_str());
            return kExitSettings;
        }
        std::printf("saved:      settings to RIFF file %s\n", o.saveRiff.c_str());
    }
    if (!o.saveIni.empty()) {
        error = SaveSettingsINI(effect, o.saveIni);
        if (!error.empty()) {
            std::fprintf(stderr, "fxhost: %s\n", error.c_str());
            return kExitSettings;
        }
        std::printf("saved:      settings to INI file %s\n", o.saveIni.c_str());
    }
    error = WriteWav(o.output, audio);
    if (!error.empty()) {
        std::fprintf(stderr, "fxhost: %s\n", error.c_str());
        return kExitInput;
    }
    std::printf("output:     %s\n", o.output.c_str());
    return 0;
}
