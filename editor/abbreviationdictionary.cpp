#include "editor/abbreviationdictionary.h"

#include "editor/wordchars.h"

#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <array>
#include <optional>

namespace {

// FNV-1a over the UTF-16 units, seeded with the word count; the final mix
// spreads the bits for the power-of-two table.
constexpr quint32 kFnvPrime = 16777619u;

quint32 hashStart(int wordCount)
{
    return (2166136261u ^ quint32(wordCount)) * kFnvPrime;
}

quint32 hashUnit(quint32 hash, QChar c)
{
    return (hash ^ c.unicode()) * kFnvPrime;
}

quint32 hashFinish(quint32 hash)
{
    hash ^= hash >> 16;
    hash *= 0x85ebca6bu;
    hash ^= hash >> 13;
    hash *= 0xc2b2ae35u;
    hash ^= hash >> 16;
    return hash;
}

quint32 formHash(int wordCount, QStringView form)
{
    quint32 hash = hashStart(wordCount);
    for (QChar c : form)
        hash = hashUnit(hash, c);
    return hashFinish(hash);
}

// For ASCII text the upper-case mapping of the whole string is the mapping of
// each unit, which needs no new string.
QChar asciiUpper(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ? QChar(c.unicode() - 0x20) : c;
}

bool isAscii(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

// The text with its first UTF-16 unit upper-cased (the unit's own mapping, so
// the length never changes).
QString firstUpper(const QString& text)
{
    if (text.isEmpty())
        return text;
    QString result = text;
    result[0] = result.at(0).toUpper();
    return result;
}

bool equalsFirstUpper(QStringView form, QStringView text)
{
    return form.size() == text.size() && !text.isEmpty() && form.at(0) == text.at(0).toUpper()
        && form.mid(1) == text.mid(1);
}

bool equalsAllUpper(QStringView form, const QString& text)
{
    if (!isAscii(text))
        return form == text.toUpper();
    if (form.size() != text.size())
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (form.at(i) != asciiUpper(text.at(i)))
            return false;
    }
    return true;
}

// The hashes of the distinct case forms of one abbreviation, in the order they
// are tried; a form equal to an earlier one is left out.
struct FormHashes
{
    quint32 asStored = 0;
    std::optional<quint32> firstUpper;
    std::optional<quint32> allUpper;
};

FormHashes hashForms(int wordCount, const QString& key)
{
    FormHashes hashes;
    const quint32 start = hashStart(wordCount);
    const QChar first = key.at(0);
    const QChar upperFirst = first.toUpper();
    quint32 stored = hashUnit(start, first);
    quint32 firstUp = hashUnit(start, upperFirst);
    if (isAscii(key)) {
        quint32 allUp = firstUp;
        bool restChanges = false; // upper-casing changes more than the first unit
        for (qsizetype i = 1; i < key.size(); ++i) {
            const QChar c = key.at(i);
            const QChar upper = asciiUpper(c);
            restChanges = restChanges || upper != c;
            stored = hashUnit(stored, c);
            firstUp = hashUnit(firstUp, c);
            allUp = hashUnit(allUp, upper);
        }
        hashes.asStored = hashFinish(stored);
        if (upperFirst != first)
            hashes.firstUpper = hashFinish(firstUp);
        if (restChanges)
            hashes.allUpper = hashFinish(allUp);
        return hashes;
    }
    for (qsizetype i = 1; i < key.size(); ++i) {
        stored = hashUnit(stored, key.at(i));
        firstUp = hashUnit(firstUp, key.at(i));
    }
    hashes.asStored = hashFinish(stored);
    if (upperFirst != first)
        hashes.firstUpper = hashFinish(firstUp);
    const QString upper = key.toUpper();
    if (upper != key && !equalsFirstUpper(upper, key))
        hashes.allUpper = formHash(wordCount, upper);
    return hashes;
}

// UTF-16 code-unit order, as QString's own comparison, written out so that the
// merge of long lists makes no library call per step.
int compareCodeUnits(const QString& a, const QString& b)
{
    const qsizetype common = std::min(a.size(), b.size());
    const QChar* x = a.constData();
    const QChar* y = b.constData();
    for (qsizetype i = 0; i < common; ++i) {
        if (x[i] != y[i])
            return x[i].unicode() < y[i].unicode() ? -1 : 1;
    }
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

// Equal when both share one string's data, else compared unit by unit.
bool sameText(const QString& a, const QString& b)
{
    return (a.constData() == b.constData() && a.size() == b.size()) || compareCodeUnits(a, b) == 0;
}

// The case forms of an abbreviation, in the order they are tried; a ref in the
// table is entry index * 4 + form kind.
enum FormKind : quint32 { kAsStored = 1, kFirstUpper = 2, kAllUpper = 3 };

// Calls `visit(kind, hash)` for each distinct case form of the abbreviation.
template <typename Visit>
void forEachForm(int wordCount, const QString& abbreviation, Visit visit)
{
    const FormHashes hashes = hashForms(wordCount, abbreviation);
    visit(kAsStored, hashes.asStored);
    if (hashes.firstUpper)
        visit(kFirstUpper, *hashes.firstUpper);
    if (hashes.allUpper)
        visit(kAllUpper, *hashes.allUpper);
}

} // namespace

int AbbreviationWordCount(const QString& abbreviation)
{
    int count = 0;
    for (qsizetype start = 0; start < abbreviation.size();) {
        const qsizetype end = WordRunEnd(abbreviation, start);
        if (end - start != 1 || abbreviation.at(start) != QLatin1Char(' '))
            ++count;
        start = end;
    }
    return count;
}

void CAbbreviationDictionary::SetLists(const CShortforms* shortforms, const CShortforms* speakers,
                                       const CShortforms* autocorrections)
{
    Lists next;
    const std::array<const CShortforms*, 3> given = {shortforms, speakers, autocorrections};
    qsizetype total = 0;
    for (size_t i = 0; i < given.size(); ++i) {
        if (given[i])
            next[i] = *given[i];
        total += next[i].size();
    }
    // Re-indexing one abbreviation costs about as much as a sixteenth of its
    // share of a rebuild; past that many changes a rebuild is faster.
    const qsizetype limit = std::max<qsizetype>(64, total / 16);
    std::vector<QString> changed;
    bool incremental = true;
    for (size_t i = 0; i < next.size() && incremental; ++i) {
        if (!next[i].isSharedWith(m_lists[i]))
            incremental = collectChanges(m_lists[i], next[i], limit, changed);
    }
    m_lists = std::move(next);
    if (!incremental) {
        rebuild();
        return;
    }
    for (const QString& abbreviation : changed)
        update(abbreviation);
}

bool CAbbreviationDictionary::collectChanges(const CShortforms& before, const CShortforms& after, qsizetype limit,
                                             std::vector<QString>& changed)
{
    // Both lists are sorted: one walk over both finds what only one holds.
    auto a = before.cbegin();
    auto b = after.cbegin();
    while (a != before.cend() || b != after.cend()) {
        int order = 0;
        if (a == before.cend())
            order = 1;
        else if (b == after.cend())
            order = -1;
        else if (!sameText(a.key(), b.key()))
            order = compareCodeUnits(a.key(), b.key());
        if (order == 0) {
            ++a;
            ++b;
            continue;
        }
        if (qsizetype(changed.size()) >= limit)
            return false;
        changed.push_back(order < 0 ? (a++).key() : (b++).key());
    }
    return true;
}

bool CAbbreviationDictionary::isHeld(const QString& abbreviation) const
{
    return std::any_of(m_lists.cbegin(), m_lists.cend(),
                       [&abbreviation](const CShortforms& list) { return list.contains(abbreviation); });
}

void CAbbreviationDictionary::update(const QString& abbreviation)
{
    // An empty abbreviation (word count 0) is never selected; a lone blank (also
    // word count 0) never equals the empty selection of zero words; neither is indexed.
    const int wordCount = AbbreviationWordCount(abbreviation);
    if (wordCount == 0)
        return;
    const size_t cell = findStored(abbreviation, wordCount);
    const bool indexed = cell < m_slots.size();
    const bool held = isHeld(abbreviation);
    if (held && !indexed) {
        std::vector<Slot> forms;
        addEntry(abbreviation, wordCount, forms);
        for (const Slot& form : forms)
            insertSlot(form);
    } else if (!held && indexed) {
        removeEntry(m_slots[cell].ref / 4);
    }
}

void CAbbreviationDictionary::rebuild()
{
    m_entries.clear();
    m_freeEntries.clear();
    m_wordCountUses.clear();
    m_wordCounts.clear();

    // The union of the three lists' abbreviations, each once: one walk over
    // the sorted lists together.
    struct Range
    {
        CShortforms::const_iterator it;
        CShortforms::const_iterator end;
    };
    std::array<Range, 3> ranges;
    qsizetype total = 0;
    for (size_t i = 0; i < m_lists.size(); ++i) {
        ranges[i] = {m_lists[i].cbegin(), m_lists[i].cend()};
        total += m_lists[i].size();
    }
    m_entries.reserve(size_t(total));
    std::vector<Slot> forms;
    forms.reserve(size_t(total) * 3);
    for (;;) {
        int smallest = -1;
        std::array<bool, 3> holds = {};
        for (int r = 0; r < 3; ++r) {
            if (ranges[r].it == ranges[r].end)
                continue;
            const int order = smallest < 0 ? -1 : compareCodeUnits(ranges[r].it.key(), ranges[smallest].it.key());
            if (order < 0) {
                smallest = r;
                holds = {};
            }
            holds[r] = order <= 0;
        }
        if (smallest < 0)
            break;
        // Hashed right away, while the abbreviation's text is still in the cache.
        const QString& abbreviation = ranges[smallest].it.key();
        const int wordCount = AbbreviationWordCount(abbreviation);
        if (wordCount > 0)
            addEntry(abbreviation, wordCount, forms);
        for (int r = 0; r < 3; ++r) {
            if (holds[r])
                ++ranges[r].it;
        }
    }

    allocateSlots(forms.size());
    // The cells are met in random order: the cell of a form a few places
    // ahead is fetched into the cache early.
    const size_t mask = m_slots.size() - 1;
    constexpr size_t kAhead = 8;
    for (size_t i = 0; i < forms.size(); ++i) {
#if defined(__GNUC__)
        if (i + kAhead < forms.size())
            __builtin_prefetch(&m_slots[forms[i + kAhead].hash & mask], 1);
#endif
        insertSlot(forms[i]);
    }
}

void CAbbreviationDictionary::addEntry(const QString& abbreviation, int wordCount, std::vector<Slot>& forms)
{
    quint32 index = 0;
    if (m_freeEntries.empty()) {
        index = quint32(m_entries.size());
        m_entries.push_back({abbreviation, wordCount});
    } else {
        index = m_freeEntries.back();
        m_freeEntries.pop_back();
        m_entries[index] = {abbreviation, wordCount};
    }
    countWordCount(wordCount, 1);
    forEachForm(wordCount, abbreviation,
                [&forms, index](quint32 kind, quint32 hash) { forms.push_back({hash, index * 4 + kind}); });
}

void CAbbreviationDictionary::removeEntry(quint32 index)
{
    Entry& entry = m_entries[index];
    const size_t mask = m_slots.size() - 1;
    forEachForm(entry.wordCount, entry.abbreviation, [this, mask, index](quint32 kind, quint32 hash) {
        const quint32 ref = index * 4 + kind;
        for (size_t i = hash & mask; m_slots[i].ref != 0; i = (i + 1) & mask) {
            if (m_slots[i].ref == ref) {
                eraseSlot(i);
                return;
            }
        }
    });
    countWordCount(entry.wordCount, -1);
    entry = Entry();
    m_freeEntries.push_back(index);
}

void CAbbreviationDictionary::countWordCount(int wordCount, int change)
{
    const int uses = (m_wordCountUses[wordCount] += change);
    if (uses == 0)
        m_wordCountUses.erase(wordCount);
    // Only a word count that comes or goes changes the list of counts.
    if (uses == change || uses == 0) {
        m_wordCounts.clear();
        for (const auto& [count, entries] : m_wordCountUses)
            m_wordCounts.push_back(count);
    }
}

bool CAbbreviationDictionary::IsEmpty() const
{
    return std::all_of(m_lists.cbegin(), m_lists.cend(), [](const CShortforms& list) { return list.isEmpty(); });
}

void CAbbreviationDictionary::allocateSlots(size_t forms)
{
    // At most half full after a rebuild, so that changes rarely need a larger table.
    size_t capacity = 16;
    while (capacity < forms * 2)
        capacity *= 2;
    m_slots.assign(capacity, Slot());
    m_usedSlots = 0;
}

void CAbbreviationDictionary::insertSlot(Slot slot)
{
    if ((m_usedSlots + 1) * 10 > m_slots.size() * 7) {
        std::vector<Slot> old;
        old.swap(m_slots);
        allocateSlots(std::max<size_t>(m_usedSlots + 1, old.size()));
        for (const Slot& cell : old) {
            if (cell.ref != 0)
                insertSlot(cell);
        }
    }
    const size_t mask = m_slots.size() - 1;
    size_t i = slot.hash & mask;
    while (m_slots[i].ref != 0)
        i = (i + 1) & mask;
    m_slots[i] = slot;
    ++m_usedSlots;
}

void CAbbreviationDictionary::eraseSlot(size_t cell)
{
    // Backward-shift deletion: a later cell of the same probe run moves into
    // the gap unless its home lies after the gap, so that every probe run
    // stays unbroken without tombstones.
    const size_t mask = m_slots.size() - 1;
    size_t gap = cell;
    for (size_t i = (gap + 1) & mask; m_slots[i].ref != 0; i = (i + 1) & mask) {
        const size_t home = m_slots[i].hash & mask;
        const bool stays = gap <= i ? (gap < home && home <= i) : (gap < home || home <= i);
        if (!stays) {
            m_slots[gap] = m_slots[i];
            gap = i;
        }
    }
    m_slots[gap] = Slot();
    --m_usedSlots;
}

size_t CAbbreviationDictionary::findStored(const QString& abbreviation, int wordCount) const
{
    if (m_slots.empty())
        return 0; // the table size
    const size_t mask = m_slots.size() - 1;
    const quint32 hash = formHash(wordCount, abbreviation);
    for (size_t i = hash & mask; m_slots[i].ref != 0; i = (i + 1) & mask) {
        const Slot& slot = m_slots[i];
        if (slot.hash == hash && slot.ref % 4 == kAsStored && m_entries[slot.ref / 4].abbreviation == abbreviation)
            return i;
    }
    return m_slots.size();
}

quint32 CAbbreviationDictionary::findForm(int wordCount, QStringView form, quint32 hash) const
{
    if (m_slots.empty())
        return 0;
    // Several abbreviations can share a form (ab, Ab and AB all have "AB"):
    // the whole probe run is searched for the smallest.
    const size_t mask = m_slots.size() - 1;
    quint32 best = 0;
    for (size_t i = hash & mask; m_slots[i].ref != 0; i = (i + 1) & mask) {
        const Slot& slot = m_slots[i];
        if (slot.hash == hash && m_entries[slot.ref / 4].wordCount == wordCount && formEquals(slot.ref, form)
            && (best == 0 || refLess(slot.ref, best)))
            best = slot.ref;
    }
    return best;
}

bool CAbbreviationDictionary::formEquals(quint32 ref, QStringView form) const
{
    const QString& key = m_entries[ref / 4].abbreviation;
    switch (FormKind(ref % 4)) {
    case kAsStored:
        return form == key;
    case kFirstUpper:
        return equalsFirstUpper(form, key);
    case kAllUpper:
        return equalsAllUpper(form, key);
    }
    return false;
}

bool CAbbreviationDictionary::refLess(quint32 a, quint32 b) const
{
    if (a / 4 == b / 4)
        return a % 4 < b % 4;
    return compareCodeUnits(m_entries[a / 4].abbreviation, m_entries[b / 4].abbreviation) < 0;
}

CAbbreviationDictionary::Match CAbbreviationDictionary::FindMatch(const QTextDocument* document, int position) const
{
    Match match;
    if (!document || m_wordCounts.empty())
        return match;
    // One selection grows word by word from the position; at each word count that
    // some abbreviation has, the selected text is looked up once.
    QTextCursor cursor(const_cast<QTextDocument*>(document));
    cursor.setPosition(position);
    int selectedWords = 0;
    quint32 best = 0;
    for (const int wordCount : m_wordCounts) {
        cursor.movePosition(QTextCursor::PreviousWord, QTextCursor::KeepAnchor, wordCount - selectedWords);
        selectedWords = wordCount;
        const QString typed = cursor.selectedText();
        if (typed.isEmpty())
            continue;
        const quint32 ref = findForm(wordCount, typed, formHash(wordCount, typed));
        if (ref != 0 && (best == 0 || refLess(ref, best))) {
            best = ref;
            match.start = cursor.selectionStart();
            match.end = cursor.selectionEnd();
        }
    }
    if (best == 0)
        return Match();
    const Entry& entry = m_entries[best / 4];
    QString longForm;
    for (const CShortforms& list : m_lists) {
        const auto it = list.constFind(entry.abbreviation);
        if (it != list.cend()) {
            longForm = it.value();
            break;
        }
    }
    match.found = true;
    match.abbreviation = entry.abbreviation;
    switch (FormKind(best % 4)) {
    case kAsStored:
        match.replacement = longForm;
        break;
    case kFirstUpper:
        match.replacement = firstUpper(longForm);
        break;
    case kAllUpper:
        match.replacement = longForm.toUpper();
        break;
    }
    return match;
}
