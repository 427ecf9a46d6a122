#include "editor/abbreviationdictionary.h"

#include "editor/wordchars.h"

#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <array>
#include <optional>
#include <set>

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
    m_entries.clear();
    m_slots.clear();
    m_wordCounts.clear();
    Pending pending;
    mergeLists({shortforms, speakers, autocorrections}, pending);
    m_wordCounts.assign(pending.wordCounts.cbegin(), pending.wordCounts.cend());

    // A table at most half full; the cell of a form a few places ahead is fetched
    // into the cache early, since the cells are met in random order.
    const std::vector<Slot>& forms = pending.forms;
    size_t capacity = 16;
    while (capacity < forms.size() * 2)
        capacity *= 2;
    m_slots.assign(capacity, Slot());
    const size_t mask = capacity - 1;
    constexpr size_t kAhead = 8;
    for (size_t i = 0; i < forms.size(); ++i) {
#if defined(__GNUC__)
        if (i + kAhead < forms.size())
            __builtin_prefetch(&m_slots[forms[i + kAhead].hash & mask], 1);
#endif
        addForm(forms[i]);
    }
}

void CAbbreviationDictionary::mergeLists(const std::array<const CShortforms*, 3>& lists, Pending& pending)
{
    struct Range
    {
        CShortforms::const_iterator it;
        CShortforms::const_iterator end;
    };
    std::array<Range, 3> ranges;
    qsizetype total = 0;
    for (size_t i = 0; i < lists.size(); ++i) {
        if (lists[i]) {
            ranges[i] = {lists[i]->cbegin(), lists[i]->cend()};
            total += lists[i]->size();
        }
    }
    m_entries.reserve(size_t(total));
    pending.forms.reserve(size_t(total) * 3);
    for (;;) {
        // The first range that holds the smallest abbreviation gives the long
        // form; every range that holds it moves on.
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
        addEntry(ranges[smallest].it.key(), ranges[smallest].it.value(), pending);
        for (int r = 0; r < 3; ++r) {
            if (holds[r])
                ++ranges[r].it;
        }
    }
}

void CAbbreviationDictionary::addEntry(const QString& abbreviation, const QString& longForm, Pending& pending)
{
    // Hashed right away, while the abbreviation's text is still in the cache.
    // An empty abbreviation (word count 0) is never selected; a lone blank (also
    // word count 0) never equals the empty selection of zero words; neither
    // needs a form.
    const quint32 index = quint32(m_entries.size());
    const int wordCount = AbbreviationWordCount(abbreviation);
    m_entries.push_back({abbreviation, longForm, wordCount});
    if (wordCount == 0)
        return;
    pending.wordCounts.insert(wordCount);
    const FormHashes hashes = hashForms(wordCount, abbreviation);
    pending.forms.push_back({hashes.asStored, index * 4 + kAsStored});
    if (hashes.firstUpper)
        pending.forms.push_back({*hashes.firstUpper, index * 4 + kFirstUpper});
    if (hashes.allUpper)
        pending.forms.push_back({*hashes.allUpper, index * 4 + kAllUpper});
}

bool CAbbreviationDictionary::IsEmpty() const
{
    return m_entries.empty();
}

void CAbbreviationDictionary::addForm(Slot form)
{
    const int wordCount = m_entries[form.ref / 4].wordCount;
    const size_t mask = m_slots.size() - 1;
    QString buffer;
    for (size_t i = form.hash & mask;; i = (i + 1) & mask) {
        Slot& slot = m_slots[i];
        if (slot.ref == 0) {
            slot = form;
            return;
        }
        // Forms come in ascending order of abbreviation: a form already present
        // belongs to a smaller abbreviation and stays.
        if (slot.hash == form.hash && m_entries[slot.ref / 4].wordCount == wordCount
            && formEquals(slot.ref, formText(form.ref, buffer)))
            return;
    }
}

QStringView CAbbreviationDictionary::formText(quint32 ref, QString& buffer) const
{
    const QString& key = m_entries[ref / 4].abbreviation;
    switch (FormKind(ref % 4)) {
    case kAsStored:
        return key;
    case kFirstUpper:
        buffer = firstUpper(key);
        return buffer;
    case kAllUpper:
        buffer = key.toUpper();
        return buffer;
    }
    return key;
}

quint32 CAbbreviationDictionary::findForm(int wordCount, QStringView form, quint32 hash) const
{
    if (m_slots.empty())
        return 0;
    const size_t mask = m_slots.size() - 1;
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
        const Slot& slot = m_slots[i];
        if (slot.ref == 0)
            return 0;
        if (slot.hash == hash && m_entries[slot.ref / 4].wordCount == wordCount && formEquals(slot.ref, form))
            return slot.ref;
    }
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
        if (ref != 0 && (best == 0 || ref < best)) {
            best = ref;
            match.start = cursor.selectionStart();
            match.end = cursor.selectionEnd();
        }
    }
    if (best == 0)
        return Match();
    const Entry& entry = m_entries[best / 4];
    match.found = true;
    match.abbreviation = entry.abbreviation;
    switch (FormKind(best % 4)) {
    case kAsStored:
        match.replacement = entry.longForm;
        break;
    case kFirstUpper:
        match.replacement = firstUpper(entry.longForm);
        break;
    case kAllUpper:
        match.replacement = entry.longForm.toUpper();
        break;
    }
    return match;
}
