#include "editor/abbreviationdictionary.h"

#include "editor/wordchars.h"

#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <array>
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

bool equalsFirstUpper(QStringView form, const QString& text)
{
    return form.size() == text.size() && !text.isEmpty() && form.at(0) == text.at(0).toUpper()
        && form.mid(1) == QStringView(text).mid(1);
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

    // Merge the three sorted lists into one ascending sequence; for an equal
    // abbreviation the list earlier in this array (higher precedence) gives the long form.
    struct Range
    {
        CShortforms::const_iterator it;
        CShortforms::const_iterator end;
    };
    std::array<Range, 3> ranges;
    const std::array<const CShortforms*, 3> lists = {shortforms, speakers, autocorrections};
    qsizetype total = 0;
    for (size_t i = 0; i < lists.size(); ++i) {
        if (lists[i]) {
            ranges[i] = {lists[i]->cbegin(), lists[i]->cend()};
            total += lists[i]->size();
        } else {
            ranges[i] = {};
        }
    }
    m_entries.reserve(size_t(total));
    for (;;) {
        const QString* smallest = nullptr;
        for (const Range& range : ranges) {
            if (range.it != range.end && (!smallest || range.it.key() < *smallest))
                smallest = &range.it.key();
        }
        if (!smallest)
            break;
        const QString abbreviation = *smallest;
        bool taken = false;
        for (Range& range : ranges) {
            if (range.it != range.end && range.it.key() == abbreviation) {
                if (!taken)
                    m_entries.push_back({abbreviation, range.it.value(), AbbreviationWordCount(abbreviation)});
                taken = true;
                ++range.it;
            }
        }
    }

    // At most three forms per abbreviation; keep the table at most half full.
    size_t capacity = 16;
    while (capacity < m_entries.size() * 6)
        capacity *= 2;
    m_slots.assign(capacity, Slot());

    std::set<int> wordCounts;
    QString buffer;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        const Entry& entry = m_entries[i];
        // An empty abbreviation (word count 0) is never selected; a lone blank
        // (also word count 0) never equals the empty selection of zero words.
        if (entry.wordCount == 0)
            continue;
        wordCounts.insert(entry.wordCount);
        const QString& key = entry.abbreviation;
        addForm(quint32(i), kAsStored, key);
        const QChar first = key.at(0).toUpper();
        if (first != key.at(0)) {
            // Reuse one buffer: it is never shared, so resizing keeps its storage.
            buffer.resize(key.size());
            std::copy(key.cbegin(), key.cend(), buffer.begin());
            buffer[0] = first;
            addForm(quint32(i), kFirstUpper, buffer);
        }
        addForm(quint32(i), kAllUpper, key.toUpper());
    }
    m_wordCounts.assign(wordCounts.cbegin(), wordCounts.cend());
}

bool CAbbreviationDictionary::IsEmpty() const
{
    return m_entries.empty();
}

void CAbbreviationDictionary::addForm(quint32 entryIndex, FormKind kind, QStringView form)
{
    const int wordCount = m_entries[entryIndex].wordCount;
    const quint32 hash = formHash(wordCount, form);
    const size_t mask = m_slots.size() - 1;
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
        Slot& slot = m_slots[i];
        if (slot.ref == 0) {
            slot.hash = hash;
            slot.ref = entryIndex * 4 + kind;
            return;
        }
        // Entries come in ascending order: a form already present belongs to a
        // smaller abbreviation (or to an earlier form of this one) and stays.
        if (slot.hash == hash && m_entries[slot.ref / 4].wordCount == wordCount && formEquals(slot.ref, form))
            return;
    }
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
        return form == key.toUpper();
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
