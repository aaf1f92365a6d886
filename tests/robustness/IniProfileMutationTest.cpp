// The INI profile reader on damaged copies of files its own writer made, in ANSI and both UTF-16 byte
// orders, with includes: every query answers within its buffer and agrees with the others.
#include "MutationSupport.h"

#include "foundation/IniFileTextCache.h"
#include "foundation/IniTextCodec.h"
#include "foundation/VQIniFileReader.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>

namespace {

// Not zero, so a terminator the reader forgot to write is noticed as well as a write past the end.
constexpr unsigned char kGuard = 0xCD;
constexpr size_t kGuardBytes = 16;

// A query's answer in a buffer of size bytes followed by guard bytes.
struct Guarded {
    // The usable part is filled with the guard value too. In the initialisers size means the
    // parameter, so it does not matter that the member bytes is set up before the member size.
    explicit Guarded(unsigned size) : bytes(size + kGuardBytes, kGuard), size(size) {}
    // A buffer of size 0 is passed as a null pointer, which makes the reader handle both at once.
    char* Data() { return size ? reinterpret_cast<char*>(bytes.data()) : nullptr; }
    bool GuardIntact() const {
        for (size_t i = size; i < bytes.size(); ++i)
            if (bytes[i] != kGuard) return false;
        return true;
    }
    std::vector<unsigned char> bytes;
    unsigned size;
};

// Splits a list of zero-terminated strings that ends at an empty string or at size, whichever
// comes first. The bytes "a\0bc\0\0" with size 6 give "a" and "bc". strnlen keeps an item without
// a terminator inside the buffer, and at then lies past size, which ends the loop.
std::vector<std::string> SplitList(const char* list, size_t size) {
    std::vector<std::string> items;
    for (size_t at = 0; at < size && list[at];) {
        const size_t length = strnlen(list + at, size - at);
        items.emplace_back(list + at, length);
        at += length + 1;
    }
    return items;
}

// Every query of the reader, with buffers of several sizes; empty when all answers are bounded and agree.
std::string Probe(CVQIniFileReader& reader) {
    std::ostringstream faults;
    // Buffers meant for a complete answer are sized from the model; the 64 extra bytes keep them
    // from being empty when the model is.
    const size_t model = reader.GetModelSize();
    Guarded all(static_cast<unsigned>(model + 64));
    const unsigned namesLength = reader.GetSectionNames(all.Data(), all.size);
    if (!all.GuardIntact() || namesLength > all.size) faults << "section names past their buffer; ";
    // Without sections the answer is 0 and the buffer is not a list.
    const std::vector<std::string> names = SplitList(all.Data(), namesLength);
    // Size 0 leaves only the guard check: the returned count is compared with the size just for
    // real buffers.
    for (unsigned size : {0u, 1u, 2u, 3u, 7u, 64u}) {
        Guarded small(size);
        const unsigned n = reader.GetSectionNames(small.Data(), small.size);
        if (!small.GuardIntact() || (size && n > size)) faults << "section names past " << size << " bytes; ";
    }
    // Counts the entries over all sections together, so the limit of 100000 bounds the walks of
    // the whole file and not of one section.
    int walked = 0;
    for (const std::string& name : names) {
        if (!reader.HasSection(name.c_str())) faults << "listed section [" << name << "] not found; ";
        Guarded keys(static_cast<unsigned>(model + 64));
        // A null key asks for the names of the section's keys, in the same list form as the
        // section names.
        const unsigned keysLength = reader.GetString(name.c_str(), nullptr, "", keys.Data(), keys.size);
        if (!keys.GuardIntact() || keysLength > keys.size)
            faults << "keys of [" << name << "] past their buffer; ";
        for (const std::string& key : SplitList(keys.Data(), keysLength)) {
            CVqString whole;
            reader.GetString(name.c_str(), key.c_str(), "\x01", whole);
            for (unsigned size : {1u, 2u, 5u, 260u}) {
                Guarded value(size);
                const unsigned n = reader.GetString(name.c_str(), key.c_str(), "", value.Data(), value.size);
                // The order matters: n is known to be below size before it is used as an index. At
                // size 1 only the terminator fits, so n has to be 0.
                if (!value.GuardIntact() || n >= size || value.Data()[n] != '\0')
                    faults << "value of " << key << " past " << size << " bytes; ";
                else if (std::strncmp(value.Data(), whole, n) != 0)
                    faults << "value of " << key << " differs between the query forms; ";
            }
            // The answers of this call and the next string query are not compared with anything;
            // the calls only have to return.
            reader.GetInt(name.c_str(), key.c_str(), -1);
            CVqString limited;
            reader.GetString(name.c_str(), key.c_str(), "", limited, 0, 0);
        }
        for (unsigned size : {0u, 1u, 4u, 100u, static_cast<unsigned>(model + 64)}) {
            Guarded section(size);
            const unsigned n = reader.GetSection(name.c_str(), section.Data(), section.size);
            if (!section.GuardIntact() || (size && n > size))
                faults << "section [" << name << "] past its buffer; ";
        }
        // One size argument covers both arrays, so they must stay equally long. At 32 bytes they
        // are far shorter than the longest keys and values the tests write, so the walk also meets
        // entries that do not fit.
        char key[32], value[32];
        for (bool more = reader.GetFirstEntry(name.c_str(), key, value, sizeof key); more && walked < 100000;
             more = reader.GetNextEntry(name.c_str(), key, value, sizeof key))
            ++walked;
        if (walked >= 100000) faults << "the walk of [" << name << "] does not end; ";
    }
    // Asks with neither section nor key; as above, only the return counts.
    CVqString first;
    reader.GetString(nullptr, nullptr, "", first);
    return faults.str();
}

// Each test works in a folder of its own, where includes find the files written beside the one
// opened. Write records names for the cleanup, and OpenAndProbe sends one damaged text through a
// new reader and counts the faults.
class IniProfileMutation : public ::testing::Test {
protected:
    void SetUp() override {
        // Static, so the number goes on from test to test and no two tests in a run share a
        // folder.
        static int counter = 0;
        folder = TempPath("ini" + std::to_string(++counter) + "\\");
        CreateDirectoryA(folder.c_str(), nullptr);
    }
    void TearDown() override {
        // A name written repeatedly is listed repeatedly; deleting it again fails without effect.
        // The folder can only be removed once it is empty, so files should be made through Write.
        for (const std::string& name : written) {
            DeleteFileA((folder + name).c_str());
            if (IniFileTextCache* cache = IniFileTextCache::Get()) cache->Remove((folder + name).c_str());
        }
        RemoveDirectoryA(folder.c_str());
    }

    std::string Write(const std::string& name, const std::string& bytes) {
        const std::string path = folder + name;
        WriteFileBytes(path, Bytes(bytes.begin(), bytes.end()));
        // The same path is rewritten with new bytes many times. Without removing its cache entry,
        // the next Open could get the text of an earlier round.
        if (IniFileTextCache* cache = IniFileTextCache::Get()) cache->Remove(path.c_str());
        written.push_back(name);
        return path;
    }

    // The text the writer makes of a small profile.
    std::string WrittenText() {
        // Writing and then deleting the file records its name for the cleanup and clears its cache
        // entry, yet leaves the writer a path with no file, so the text holds only the entries
        // below.
        const std::string path = Write("written.ini", "");
        DeleteFileA(path.c_str());
        {
            CVQIniFileReader writer;
            EXPECT_TRUE(writer.Open(path.c_str()));
            writer.WriteString("Main", "name", "first value");
            writer.WriteString("Main", "number", "42");
            writer.WriteString("Main", "quoted", "\"in quotes\"");
            writer.WriteString("Second", "P0000", "-6.000000,-1,vol left dB");
            writer.WriteString("Second", "empty", "");
            writer.WriteString("Third", "k", "v");
            // Without a path of its own the save goes to the file that was opened, which is read
            // back below once the writer is gone.
            EXPECT_TRUE(writer.Save(nullptr, CVQIniFileReader::eEncodingAnsi, nullptr, true));
        }
        const Bytes bytes = ReadFileBytes(path);
        return std::string(bytes.begin(), bytes.end());
    }

    // Opens the bytes as a file and probes every answer.
    void OpenAndProbe(const std::string& bytes, const std::string& what) {
        const std::string path = Write("mutated.ini", bytes);
        CVQIniFileReader reader;
        // The result is ignored on purpose: a damaged file may be refused, but the queries must
        // stay within their buffers either way.
        reader.Open(path.c_str());
        const std::string faults = Probe(reader);
        // Only the first ten faults are reported in words; the tests compare faultCount with 0 at
        // the end, so later ones still fail them.
        if (!faults.empty() && ++faultCount <= 10) ADD_FAILURE() << what << ": " << faults;
    }

    std::string folder;
    std::vector<std::string> written;
    int faultCount = 0;
};

std::string Encoded(const std::string& text, int encoding) {
    std::string bytes;
    EXPECT_TRUE(IniTextCodec::Encode(text.data(), text.size(), encoding, bytes));
    return bytes;
}

} // namespace

// The undamaged text must read back in each encoding before the damaged copies mean anything. The
// value with commas and spaces has to come back whole.
TEST_F(IniProfileMutation, WrittenFilesReadBack) {
    const std::string text = WrittenText();
    for (int encoding : {1, 2, 3}) {
        const std::string path = Write("back.ini", Encoded(text, encoding));
        CVQIniFileReader reader;
        ASSERT_TRUE(reader.Open(path.c_str())) << encoding;
        EXPECT_EQ(42, reader.GetInt("Main", "number", -1)) << encoding;
        CVqString value;
        reader.GetString("Second", "P0000", "", value);
        EXPECT_STREQ("-6.000000,-1,vol left dB", value) << encoding;
        EXPECT_EQ("", Probe(reader)) << encoding;
    }
}

TEST_F(IniProfileMutation, CutAndFlippedFilesInEveryEncoding) {
    // Stays undamaged throughout, so that the include line at the top of the text has a file to
    // find unless that line itself is hit.
    Write("inc.ini", "[Included]\r\nx=1\r\n");
    const std::string text = "$include <inc.ini>\r\n" + WrittenText();
    CMutationRandom random(5);
    // Encoding 1 has no byte-order mark and the other two begin with a mark of two bytes, which is
    // why the last loop keeps 0 or 2 bytes of the good text.
    for (int encoding : {1, 2, 3}) {
        const std::string good = Encoded(text, encoding);
        // Runs from the empty file up to and including the whole one. In the UTF-16 encodings each
        // odd cut splits a two-byte unit.
        for (size_t cut = 0; cut <= good.size(); ++cut)
            OpenAndProbe(good.substr(0, cut),
                         "encoding " + std::to_string(encoding) + " cut at " + std::to_string(cut));
        for (int n = 0; n < 200; ++n) {
            std::string bytes = good;
            // The count, 1 to 4, is drawn once in the loop's first part. Drawing it in the
            // condition would take a new limit on each pass.
            for (size_t k = 0, count = 1 + random.Below(4); k < count; ++k)
                bytes[random.Below(bytes.size())] = static_cast<char>(random.Next());
            OpenAndProbe(bytes, "encoding " + std::to_string(encoding) + " damage " + std::to_string(n));
        }
        // The byte-order mark alone, with an odd byte, or a zero unit right after it.
        for (const std::string& tail :
             {std::string(), std::string("\x41"), std::string("\0\0", 2), std::string("\0", 1)})
            OpenAndProbe(good.substr(0, encoding == 1 ? 0 : 2) + tail, "mark and tail");
    }
    EXPECT_EQ(0, faultCount);
}

TEST_F(IniProfileMutation, DamagedLines) {
    const std::string text = WrittenText();
    std::vector<std::string> lines;
    for (size_t at = 0; at < text.size();) {
        // A last line without a line end is taken up to the end of the text, and at is then set to
        // the size to end the loop.
        const size_t end = text.find("\r\n", at);
        lines.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
        at = end == std::string::npos ? text.size() : end + 2;
    }
    // The separator follows the last line too, so the joined text ends the way the writer's lines
    // do.
    auto join = [](const std::vector<std::string>& ls, const char* separator) {
        std::string out;
        for (const std::string& l : ls)
            out += l + separator;
        return out;
    };
    const std::string longLine(100000, 'w');
    // Each of these replaces one line at a time while the rest stays valid. "$include
    // <mutated.ini>" names the very file OpenAndProbe writes and so includes itself. The numbers
    // lie beyond the int range, at its upper limit, or, with 1e400, beyond a double.
    const std::vector<std::string> odd = {"[",
                                          "]",
                                          "[]",
                                          "[[[",
                                          "[Main",
                                          "Main]",
                                          "=",
                                          "==",
                                          "=value",
                                          "key=",
                                          " = ",
                                          "\"",
                                          "\"\"",
                                          "key=\"",
                                          "$",
                                          "$include",
                                          "$include <",
                                          "$include <>",
                                          "$include <   >",
                                          "$include <mutated.ini>",
                                          "$include <C:\\no\\such\\folder\\x.ini>",
                                          "$include <" + std::string(5000, 'p') + ">",
                                          ";comment",
                                          "#comment",
                                          "\t",
                                          "\x7f\x80\xff",
                                          "key=" + longLine,
                                          "[" + longLine + "]",
                                          longLine,
                                          "k=99999999999999999999",
                                          "k=-2147483649",
                                          "k=0x7fffffff",
                                          "number=1e400"};
    for (size_t i = 0; i < lines.size(); ++i) {
        std::vector<std::string> changed = lines;
        changed.erase(changed.begin() + static_cast<long>(i));
        OpenAndProbe(join(changed, "\r\n"), "line " + std::to_string(i) + " removed");
        // Keeps 0 up to length - 1 characters: "k=v" becomes "", "k" and "k=". The uncut line is
        // not repeated.
        for (size_t keep = 0; keep < lines[i].size(); ++keep) {
            changed = lines;
            changed[i].resize(keep);
            OpenAndProbe(join(changed, "\r\n"),
                         "line " + std::to_string(i) + " cut to " + std::to_string(keep));
        }
        for (const std::string& o : odd) {
            changed = lines;
            changed[i] = o;
            OpenAndProbe(join(changed, "\r\n"), "line " + std::to_string(i) + " = " + o.substr(0, 20));
        }
    }
    // The empty separator runs all lines together into one.
    for (const char* separator : {"\r", "\n", "\n\r", "\r\r\n", ""})
        OpenAndProbe(join(lines, separator), "lines separated differently");
    EXPECT_EQ(0, faultCount);
}

TEST_F(IniProfileMutation, IncludeCyclesChainsAndFloods) {
    // A file that includes itself, two that include each other, a chain longer than the nesting allows,
    // and one file included thousands of times.
    Write("self.ini", "[S]\r\n$include <self.ini>\r\nk=1\r\n");
    // Opening a.ini leads to b.ini and back again; the reader has to break the circle by itself.
    Write("a.ini", "[A]\r\n$include <b.ini>\r\na=1\r\n");
    Write("b.ini", "[B]\r\n$include <a.ini>\r\nb=1\r\n");
    // c0 includes c1 and so on up to c299, whose include names a c300.ini that is never written.
    for (int i = 0; i < 300; ++i)
        Write("c" + std::to_string(i) + ".ini", "[C" + std::to_string(i) + "]\r\nk=" + std::to_string(i) +
                                                    "\r\n$include <c" + std::to_string(i + 1) + ".ini>\r\n");
    std::string flood = "[F]\r\n";
    for (int i = 0; i < 3000; ++i)
        flood += "$include <leaf.ini>\r\n";
    Write("leaf.ini", "[Leaf]\r\nl=1\r\n");
    const std::string floodPath = Write("flood.ini", flood);
    for (const char* name : {"self.ini", "a.ini", "c0.ini"}) {
        CVQIniFileReader reader;
        ASSERT_TRUE(reader.Open((folder + name).c_str())) << name;
        EXPECT_EQ("", Probe(reader)) << name;
    }
    CVQIniFileReader chain;
    ASSERT_TRUE(chain.Open((folder + "c0.ini").c_str()));
    // Together the two checks place the nesting limit: deep enough to reach c200.ini, but short of
    // c299.ini.
    EXPECT_TRUE(chain.HasSection("C200"));
    EXPECT_FALSE(chain.HasSection("C299")) << "the chain ends at the nesting limit";
    CVQIniFileReader flooded;
    ASSERT_TRUE(flooded.Open(floodPath.c_str()));
    // Thousands of includes of one file must still leave its value readable.
    EXPECT_EQ(1, flooded.GetInt("Leaf", "l", 0));
    EXPECT_EQ("", Probe(flooded));
}

TEST_F(IniProfileMutation, TextsFromMemory) {
    const std::string text = WrittenText();
    CMutationRandom random(9);
    for (int n = 0; n < 300; ++n) {
        // The + 1 lets the whole text be drawn as well as the empty one.
        std::string bytes = text.substr(0, random.Below(text.size() + 1));
        // The check for an empty text keeps Below from being asked for a position among zero
        // bytes.
        for (size_t k = 0, count = random.Below(4); k < count && !bytes.empty(); ++k)
            bytes[random.Below(bytes.size())] = static_cast<char>(random.Next());
        CVQIniFileReader ansi;
        // The length is passed along, so zero bytes put in by the damage are part of the text and
        // do not end it.
        ansi.LoadFromAnsi(bytes.data(), static_cast<int>(bytes.size()));
        EXPECT_EQ("", Probe(ansi)) << n;
        // Each byte becomes one wide character without any decoding. Where char is signed, a byte
        // such as 0xFF widens to 0xFFFF, so the wide reader also meets units that no ANSI text
        // would give.
        std::wstring wide(bytes.begin(), bytes.end());
        CVQIniFileReader fromWide;
        fromWide.LoadFromWide(wide.data(), static_cast<int>(wide.size()));
        EXPECT_EQ("", Probe(fromWide)) << n;
    }
}
