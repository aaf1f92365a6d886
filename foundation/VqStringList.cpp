#include "foundation/VqStringList.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <string.h>

namespace {

const int64_t kMaxStoredLength = 0xFFFFFFFFll; // offsets are 32-bit

int64_t ScaledCapacity(int64_t needed) {
    if (needed < 65536) return needed * 8;
    if (needed < 1048576) return needed * 4;
    if (needed < 10485760) return needed * 2;
    return needed + needed / 2;
}

int64_t ScaledKeyCapacity(int64_t needed, int64_t keyLength) {
    if (keyLength <= 1023) return needed * 8;
    if (keyLength < 1048576) return needed * 4;
    if (keyLength < 10485760) return needed * 2;
    return needed;
}

} // namespace

CVqStringList::CVqStringList(bool caseInsensitive)
    : m_buffer(nullptr), m_bufferCapacity(0), m_storedLength(0), m_count(0), m_items(nullptr),
      m_itemCapacity(0), m_caseInsensitive(caseInsensitive), m_keyScratch(nullptr), m_keyScratchCapacity(0),
      m_key(nullptr), m_keyLength(0), m_hashText(nullptr), m_keyHash(0), m_importBuffer(nullptr),
      m_importLength(0), m_hashOnly(false), m_orderValid(false) {}

CVqStringList::~CVqStringList() {
    FreeAll();
    delete[] m_keyScratch;
    delete[] m_importBuffer;
}

uint32_t CVqStringList::Hash(const char* text, size_t length) {
    uint32_t hash = 0;
    for (size_t i = 0; i < length; ++i) {
        hash *= 0x811c9dc5u;
        hash ^= static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(text[i])));
    }
    return hash;
}

// ---- virtual operations ----

int64_t CVqStringList::EntrySize(int64_t keyLength, int64_t) const {
    return keyLength + 1;
}

void CVqStringList::Clear() {
    FreeAll();
}

const char* CVqStringList::GetEntryValue(int) const {
    return nullptr;
}

bool CVqStringList::RemoveAt(int index) {
    int item = ItemOfIndex(index);
    return item >= 0 && RemoveItem(item);
}

bool CVqStringList::AddKey(const char* key) {
    if (!PrepareKey(key, -1)) return false;
    return AddEntry(nullptr, 0, -1);
}

bool CVqStringList::InsertKeyBefore(const char* key, const char* beforeKey) {
    int before = (beforeKey && *beforeKey) ? FindItem(beforeKey) : -1;
    if (!PrepareKey(key, -1)) return false;
    return AddEntry(nullptr, 0, before);
}

bool CVqStringList::RemoveKey(const char* key) {
    int item = FindItem(key);
    return item >= 0 && RemoveItem(item);
}

bool CVqStringList::Import() {
    return ImportEntries(false);
}

void CVqStringList::RemoveAll() {
    Clear();
}

int64_t CVqStringList::ValueLengthAt(const char*) const {
    return -1;
}

// ---- index numbers ----

void CVqStringList::SetHashOnly(bool hashOnly) {
    m_hashOnly = hashOnly;
    InvalidateOrder();
}

int CVqStringList::ItemOfIndex(int index) const {
    if (index < 0 || index >= m_count) return -1;
    if (m_hashOnly) return index;
    if (!m_orderValid) {
        m_order.resize(m_count);
        for (int i = 0; i < m_count; ++i)
            m_order[i] = i;
        std::sort(m_order.begin(), m_order.end(),
                  [this](int a, int b) { return m_items[a].offset < m_items[b].offset; });
        m_orderValid = true;
    }
    return m_order[index];
}

int CVqStringList::IndexOfItem(int item) const {
    if (item < 0 || m_hashOnly) return item;
    int index = 0;
    for (int i = 0; i < m_count; ++i)
        if (m_items[i].offset < m_items[item].offset) ++index;
    return index;
}

int CVqStringList::Find(const char* key) const {
    return IndexOfItem(FindItem(key));
}

int CVqStringList::Find(const char* key, int64_t length) const {
    if (!PrepareKey(key, length)) return -1;
    return IndexOfItem(LookupItem());
}

const char* CVqStringList::GetKeyAt(int index) const {
    int item = ItemOfIndex(index);
    return item < 0 ? nullptr : EntryOfItem(item);
}

const CVqStringItem* CVqStringList::GetItemAt(int index) const {
    int item = ItemOfIndex(index);
    return item < 0 ? nullptr : &m_items[item];
}

// ---- walk ----

int64_t CVqStringList::GetNextPosition(int64_t position) const {
    if (position < 0 || position >= m_storedLength - 1) return -1;
    const char* entry = m_buffer + position;
    int64_t keyLength = static_cast<int64_t>(strlen(entry));
    int64_t valueLength = ValueLengthAt(entry + keyLength + 1);
    int64_t next = position + EntrySize(keyLength, valueLength < 0 ? 0 : valueLength);
    return next >= m_storedLength - 1 ? -1 : next;
}

const char* CVqStringList::GetKeyAtPosition(int64_t position) const {
    if (position < 0 || position >= m_storedLength - 1) return nullptr;
    return m_buffer + position;
}

const char* CVqStringList::GetValueBytesAtPosition(int64_t position) const {
    const char* key = GetKeyAtPosition(position);
    return key ? key + strlen(key) + 1 : nullptr;
}

// ---- keys ----

bool CVqStringList::PrepareKey(const char* key, int64_t length) const {
    if (!key) return false;
    length = length < 0 ? static_cast<int64_t>(strlen(key)) : static_cast<int64_t>(strnlen(key, length));
    if (length == 0) return false;
    int64_t needed = m_caseInsensitive ? 2 * (length + 1) : length + 1;
    if (m_keyScratchCapacity < needed) {
        int64_t capacity = ScaledKeyCapacity(needed, length);
        char* scratch = new char[capacity];
        delete[] m_keyScratch;
        m_keyScratch = scratch;
        m_keyScratchCapacity = capacity;
    }
    memcpy(m_keyScratch, key, length);
    m_keyScratch[length] = '\0';
    m_key = m_keyScratch;
    m_keyLength = length;
    m_hashText = m_keyScratch;
    if (m_caseInsensitive) {
        // From the copy: a key given with a length need not be terminated there.
        char* lower = m_keyScratch + length + 1;
        memcpy(lower, m_keyScratch, length + 1);
        _strlwr(lower);
        m_hashText = lower;
    }
    m_keyHash = Hash(m_hashText, static_cast<size_t>(length));
    return true;
}

int CVqStringList::LookupItem() const {
    if (m_count == 0) return -1;
    uint32_t hash = m_keyHash;
    int found = -1;
    if (m_count <= 3) {
        for (int i = 0; i < m_count && found < 0; ++i)
            if (m_items[i].hash == hash) found = i;
    } else if (m_items[0].hash == hash) {
        found = 0;
    } else if (m_items[m_count - 1].hash == hash) {
        found = m_count - 1;
    } else if (hash > m_items[0].hash && hash < m_items[m_count - 1].hash) {
        int lo = 0, hi = m_count - 1;
        while (lo <= hi) {
            int mid = lo + (hi - lo) / 2;
            if (m_items[mid].hash == hash) {
                found = mid;
                break;
            }
            if (m_items[mid].hash < hash)
                lo = mid + 1;
            else
                hi = mid - 1;
        }
    }
    if (found < 0) return -1;

    auto matches = [this](int i) {
        if (m_items[i].keyLength != m_keyLength) return false;
        const char* entry = EntryOfItem(i);
        size_t n = static_cast<size_t>(m_keyLength);
        return (m_caseInsensitive ? _strnicmp(entry, m_key, n) : strncmp(entry, m_key, n)) == 0;
    };
    for (int i = found;; --i) {
        if (matches(i)) return i;
        if (!(m_items[i].sameHashAsPrevious & 1) || i == 0) break;
    }
    for (int i = found; (m_items[i].sameHashAsNext & 1) && i + 1 < m_count;) {
        ++i;
        if (matches(i)) return i;
    }
    return -1;
}

int CVqStringList::FindItem(const char* key) const {
    if (!PrepareKey(key, -1)) return -1;
    return LookupItem();
}

// ---- storage ----

void CVqStringList::FreeAll() {
    delete[] m_buffer;
    m_buffer = nullptr;
    m_bufferCapacity = 0;
    m_storedLength = 0;
    m_count = 0;
    delete[] m_items;
    m_items = nullptr;
    m_itemCapacity = 0;
    InvalidateOrder();
}

void CVqStringList::ReserveBuffer(int64_t needed) {
    int64_t rounded = (needed + 3) & ~int64_t(3);
    if (m_buffer && m_bufferCapacity >= rounded) return;
    int64_t capacity = ScaledCapacity(rounded);
    char* buffer = new char[capacity];
    if (m_buffer && m_storedLength > 0)
        memcpy(buffer, m_buffer, m_storedLength);
    else
        buffer[0] = '\0';
    delete[] m_buffer;
    m_buffer = buffer;
    m_bufferCapacity = capacity;
}

void CVqStringList::ReserveItems() {
    if (m_count < m_itemCapacity) return;
    int capacity = m_itemCapacity == 0 ? std::max(kMinArrayCapacity, 2 * m_count) : 2 * m_count;
    CVqStringItem* items = new CVqStringItem[capacity];
    if (m_count) memcpy(items, m_items, sizeof(CVqStringItem) * m_count);
    delete[] m_items;
    m_items = items;
    m_itemCapacity = capacity;
}

void CVqStringList::SetFlagsAround(int item) {
    for (int j = item - 1; j <= item + 1; ++j) {
        if (j < 0 || j >= m_count) continue;
        m_items[j].sameHashAsNext = (j + 1 < m_count && m_items[j + 1].hash == m_items[j].hash) ? 1 : 0;
        m_items[j].sameHashAsPrevious = (j > 0 && m_items[j - 1].hash == m_items[j].hash) ? 1 : 0;
    }
}

bool CVqStringList::AddEntry(const char* value, int64_t valueLength, int beforeItem) {
    std::string valueCopy;
    if (value && m_buffer && value >= m_buffer && value < m_buffer + m_bufferCapacity) {
        valueCopy.assign(value, static_cast<size_t>(valueLength));
        value = valueCopy.data();
    }
    int64_t entrySize = value ? EntrySize(m_keyLength, valueLength) : m_keyLength + 1;
    int64_t oldStored = m_storedLength ? m_storedLength : 1;
    int64_t newStored = oldStored + entrySize;
    if (newStored > kMaxStoredLength) return false;

    ReserveBuffer(newStored);
    if (m_storedLength == 0) m_buffer[0] = '\0';
    uint32_t offset;
    if (beforeItem < 0) {
        offset = static_cast<uint32_t>(oldStored - 1);
    } else {
        offset = m_items[beforeItem].offset;
        memmove(m_buffer + offset + entrySize, m_buffer + offset, oldStored - offset);
        for (int i = 0; i < m_count; ++i)
            if (m_items[i].offset >= offset) m_items[i].offset += static_cast<uint32_t>(entrySize);
    }
    char* entry = m_buffer + offset;
    memcpy(entry, m_key, m_keyLength);
    entry[m_keyLength] = '\0';
    if (value) {
        if (valueLength) memcpy(entry + m_keyLength + 1, value, valueLength);
        entry[m_keyLength + 1 + valueLength] = '\0';
    }
    if (beforeItem < 0) m_buffer[newStored - 1] = '\0';
    m_storedLength = newStored;

    ReserveItems();
    int lo = 0, hi = m_count; // after every item of an equal hash
    while (lo < hi) {
        int mid = lo + (hi - lo) / 2;
        if (m_items[mid].hash <= m_keyHash)
            lo = mid + 1;
        else
            hi = mid;
    }
    if (lo < m_count) memmove(m_items + lo + 1, m_items + lo, sizeof(CVqStringItem) * (m_count - lo));
    CVqStringItem& item = m_items[lo];
    item.hash = m_keyHash;
    item.keyLength = m_keyLength;
    item.valueLength = value ? valueLength : 0;
    item.sameHashAsNext = 0;
    item.sameHashAsPrevious = 0;
    item.offset = offset;
    ++m_count;
    SetFlagsAround(lo);
    InvalidateOrder();
    return true;
}

bool CVqStringList::RemoveItem(int item) {
    if (item < 0 || item >= m_count) return false;
    uint32_t offset = m_items[item].offset;
    int64_t size = EntrySize(m_items[item].keyLength, m_items[item].valueLength);
    memmove(m_buffer + offset, m_buffer + offset + size, m_storedLength - offset - size);
    m_storedLength -= size;
    --m_count;
    if (m_count == 0) m_storedLength = 0;
    if (item < m_count) memmove(m_items + item, m_items + item + 1, sizeof(CVqStringItem) * (m_count - item));
    for (int i = 0; i < m_count; ++i)
        if (m_items[i].offset > offset) m_items[i].offset -= static_cast<uint32_t>(size);
    if (item > 0) SetFlagsAround(item - 1);
    if (item < m_count) SetFlagsAround(item);
    InvalidateOrder();
    return true;
}

bool CVqStringList::ReplaceValue(int item, const char* value, int64_t valueLength) {
    if (item < 0 || item >= m_count) return false;
    std::string valueCopy;
    if (value && value >= m_buffer && value < m_buffer + m_bufferCapacity) {
        valueCopy.assign(value, static_cast<size_t>(valueLength));
        value = valueCopy.data();
    }
    int64_t oldLength = m_items[item].valueLength;
    int64_t diff = valueLength - oldLength;
    // A value of the same length is written in place: nothing behind it moves.
    if (diff == 0) {
        if (valueLength) memcpy(ValueOfItem(item), value, valueLength);
        return true;
    }
    if (m_storedLength + diff > kMaxStoredLength) return false;
    if (diff > 0) ReserveBuffer(m_storedLength + diff);
    char* valueAt = ValueOfItem(item);
    int64_t tail = (valueAt - m_buffer) + oldLength; // the old value's NUL
    memmove(m_buffer + tail + diff, m_buffer + tail, m_storedLength - tail);
    if (valueLength) memcpy(valueAt, value, valueLength);
    m_storedLength += diff;
    m_items[item].valueLength = valueLength;
    uint32_t offset = m_items[item].offset;
    for (int i = 0; i < m_count; ++i)
        if (m_items[i].offset > offset)
            m_items[i].offset += static_cast<uint32_t>(static_cast<int32_t>(diff));
    return true;
}

char* CVqStringList::PrepareImport(int64_t length) {
    delete[] m_importBuffer;
    m_importBuffer = nullptr;
    m_importLength = 0;
    if (length < 0 || length > kMaxStoredLength - 4) return nullptr;
    m_importBuffer = new char[length + 4]();
    m_importLength = length;
    return m_importBuffer;
}

bool CVqStringList::ImportEntries(bool withValues) {
    if (!m_importBuffer) return false;
    std::unique_ptr<char[]> owned(m_importBuffer);
    char* buffer = m_importBuffer;
    int64_t length = m_importLength;
    m_importBuffer = nullptr;
    m_importLength = 0;
    FreeAll();

    // The four zero bytes behind length keep every scan inside the buffer.
    std::vector<CVqStringItem> items;
    int64_t position = 0;
    while (position < length && buffer[position]) {
        CVqStringItem item = {};
        item.offset = static_cast<uint32_t>(position);
        item.keyLength = static_cast<int64_t>(strlen(buffer + position));
        item.valueLength =
            withValues ? static_cast<int64_t>(strlen(buffer + position + item.keyLength + 1)) : 0;
        PrepareKey(buffer + position, item.keyLength);
        item.hash = m_keyHash;
        items.push_back(item);
        position += EntrySize(item.keyLength, item.valueLength);
    }
    if (items.empty()) return true;
    std::stable_sort(items.begin(), items.end(),
                     [](const CVqStringItem& a, const CVqStringItem& b) { return a.hash < b.hash; });
    m_items = new CVqStringItem[std::max(kMinArrayCapacity, static_cast<int>(items.size()))];
    m_buffer = owned.release();
    m_bufferCapacity = length + 4;
    m_buffer[position] = '\0';
    m_storedLength = position + 1;
    m_count = static_cast<int>(items.size());
    m_itemCapacity = std::max(kMinArrayCapacity, m_count);
    memcpy(m_items, items.data(), sizeof(CVqStringItem) * m_count);
    for (int i = 0; i < m_count; ++i)
        SetFlagsAround(i);
    InvalidateOrder();
    return true;
}
