#include "editor/abbreviationdictionary.h"

#include "editor/wordchars.h"

#include <QThreadPool>
#include <QTextDocument>

#include <algorithm>
#include <array>
#include <iterator>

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

// The hash under which a text is indexed and looked up: that of its upper
// case. ASCII text is upper-cased unit by unit while hashing, without a new string.
quint32 upperHash(int wordCount, const QString& text)
{
    if (!isAscii(text))
        return formHash(wordCount, text.toUpper());
    quint32 hash = hashStart(wordCount);
    for (QChar c : text)
        hash = hashUnit(hash, asciiUpper(c));
    return hashFinish(hash);
}

// The keys of one abbreviation: the hashes of the upper case of each of its
// case forms, each distinct text once. All forms of an ASCII abbreviation have
// one upper case; other scripts may map a first letter on its own differently.
struct UpperHashes
{
    std::array<quint32, 3> hashes = {};
    int count = 0;
};

UpperHashes upperHashes(int wordCount, const QString& abbreviation)
{
    UpperHashes result;
    if (isAscii(abbreviation)) {
        result.hashes[0] = upperHash(wordCount, abbreviation);
        result.count = 1;
        return result;
    }
    const QString allUpper = abbreviation.toUpper();
    const QString uppers[3] = {allUpper, firstUpper(abbreviation).toUpper(), allUpper.toUpper()};
    for (int i = 0; i < 3; ++i) {
        if (std::find(uppers, uppers + i, uppers[i]) == uppers + i)
            result.hashes[size_t(result.count++)] = formHash(wordCount, uppers[i]);
    }
    return result;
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

// The case forms of an abbreviation, in the order they are tried.
enum FormKind : quint32 { kAsStored = 1, kFirstUpper = 2, kAllUpper = 3 };

// The first case form of `abbreviation` that equals `typed`, or 0.
quint32 formKind(const QString& typed, const QString& abbreviation)
{
    if (typed == abbreviation)
        return kAsStored;
    if (equalsFirstUpper(typed, abbreviation))
        return kFirstUpper;
    if (equalsAllUpper(typed, abbreviation))
        return kAllUpper;
    return 0;
}

// The position of `abbreviation` in a sorted list copy.
template <typename Copy>
auto lowerBound(Copy& copy, const QString& abbreviation)
{
    return std::lower_bound(copy.begin(), copy.end(), abbreviation, [](const auto& entry, const QString& key) {
        return compareCodeUnits(*entry.abbreviation, key) < 0;
    });
}

// The text before a position, from a word boundary on that lies at least
// `words` words back (or from the start): read character by character from
// the document's own text (a paragraph break as U+2029, as a cursor's
// selection gives it), in growing pieces, so that a word end costs what its
// words are long, not what the paragraph is. Placing a cursor would lay out
// the line it stands in, and a paragraph's text is put together from all of
// its pieces: either costs more than the whole look-up.
struct WordsBefore
{
    WordsBefore(const QTextDocument* document, int position, int words)
    {
        start = position;
        for (int piece = 32;; piece *= 4) {
            int from = qMax(0, position - piece);
            // Never half a surrogate pair.
            if (from > 0 && document->characterAt(from).isLowSurrogate())
                --from;
            QString more;
            more.reserve(start - from);
            for (int at = from; at < start; ++at)
                more += document->characterAt(at);
            text.prepend(more);
            start = from;
            // A word that reaches the piece's start may go on before it.
            if (start == 0 || StartOfWordsBefore(text, text.size(), words) > 0)
                return;
        }
    }
    int start = 0; // the document position of text's first character
    QString text;
};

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
    const std::array<const CShortforms*, 3> lists = {shortforms, speakers, autocorrections};
    size_t total = 0;
    for (const CShortforms* list : lists)
        total += list ? size_t(list->size()) : 0;
    // Re-indexing one abbreviation costs about a sixteenth of its share of a
    // rebuild; past that many a rebuild is faster.
    Changes changes;
    changes.limit = std::max<size_t>(64, total / 16);
    for (size_t i = 0; i < lists.size(); ++i) {
        CShortforms list = lists[i] ? *lists[i] : CShortforms();
        if (list.isSharedWith(m_lists[i]))
            continue;
        takeOver(list, m_copies[i], changes);
        std::swap(m_lists[i], list);
        release(std::move(list));
    }
    if (changes.overflow) {
        rebuild();
        return;
    }
    for (const QString& abbreviation : changes.abbreviations)
        update(abbreviation);
}

void CAbbreviationDictionary::Changes::Note(const QString& abbreviation)
{
    if (abbreviations.size() < limit)
        abbreviations.push_back(abbreviation);
    else
        overflow = true;
}

void CAbbreviationDictionary::release(CShortforms list)
{
    // Freeing the nodes of a long list takes longer than a keystroke. The
    // strings in them are shared with the new list, and sharing counts are
    // atomic, so another thread may drop them; this thread keeps no reference
    // that could end up the last one.
    constexpr qsizetype kFreeAtOnce = 4096;
    if (list.size() <= kFreeAtOnce)
        return;
    auto* unused = new CShortforms(std::move(list));
    QThreadPool::globalInstance()->start([unused] { delete unused; });
}

void CAbbreviationDictionary::takeOver(const CShortforms& source, ListCopy& copy, Changes& changes)
{
    // The caller's write copied the list's nodes but shares their strings:
    // the walk compares string data pointers, reading neither old nodes nor text.
    const auto unchanged = [](CShortforms::const_iterator it, const ListEntry& entry) {
        return it.key().constData() == entry.abbreviationData && it.value().constData() == entry.longFormData;
    };
    ListCopy next;
    next.reserve(size_t(source.size()));
    size_t j = 0;
    for (auto it = source.cbegin(); it != source.cend() || j < copy.size();) {
        int order = 0; // < 0: only the list has it, > 0: only the copy
        if (j == copy.size())
            order = -1;
        else if (it == source.cend())
            order = 1;
        else if (!unchanged(it, copy[j]) && it.key().constData() != copy[j].abbreviationData)
            order = compareCodeUnits(it.key(), *copy[j].abbreviation);
        if (order > 0) {
            changes.Note(*copy[j++].abbreviation);
            continue;
        }
        if (order < 0)
            changes.Note(it.key());
        else
            ++j;
        next.push_back({&it.key(), &it.value(), it.key().constData(), it.value().constData()});
        ++it;
    }
    copy.swap(next);
}

const QString* CAbbreviationDictionary::longFormOf(const QString& abbreviation) const
{
    for (const ListCopy& copy : m_copies) {
        const auto it = lowerBound(copy, abbreviation);
        if (it != copy.end() && *it->abbreviation == abbreviation)
            return it->longForm;
    }
    return nullptr;
}

void CAbbreviationDictionary::update(const QString& abbreviation)
{
    // An empty abbreviation (word count 0) is never selected; a lone blank (also
    // word count 0) never equals the empty selection of zero words; neither is indexed.
    const int wordCount = AbbreviationWordCount(abbreviation);
    if (wordCount == 0 || !indexable(abbreviation, wordCount))
        return;
    const qint64 index = findEntry(abbreviation, wordCount);
    const bool held = longFormOf(abbreviation) != nullptr;
    if (held && index < 0) {
        std::vector<Slot> pending;
        addEntry(abbreviation, wordCount, pending);
        for (const Slot& slot : pending)
            insertSlot(slot);
    } else if (!held && index >= 0) {
        removeEntry(quint32(index));
    }
}

void CAbbreviationDictionary::rebuild()
{
    m_entries.clear();
    m_freeEntries.clear();
    m_wordCountUses.clear();
    m_wordCounts.clear();

    // The union of the three lists' abbreviations, each once: one walk over
    // the sorted copies together.
    std::array<ListCopy::const_iterator, 3> at;
    size_t total = 0;
    for (size_t i = 0; i < m_copies.size(); ++i) {
        at[i] = m_copies[i].cbegin();
        total += m_copies[i].size();
    }
    m_entries.reserve(total);
    std::vector<Slot> pending;
    pending.reserve(total);
    for (;;) {
        int smallest = -1;
        std::array<bool, 3> holds = {};
        for (int r = 0; r < 3; ++r) {
            if (at[r] == m_copies[r].cend())
                continue;
            const int order =
                smallest < 0 ? -1 : compareCodeUnits(*at[r]->abbreviation, *at[smallest]->abbreviation);
            if (order < 0) {
                smallest = r;
                holds = {};
            }
            holds[r] = order <= 0;
        }
        if (smallest < 0)
            break;
        // Hashed right away, while the abbreviation's text is still in the cache.
        const QString& abbreviation = *at[smallest]->abbreviation;
        const int wordCount = AbbreviationWordCount(abbreviation);
        if (wordCount > 0 && indexable(abbreviation, wordCount))
            addEntry(abbreviation, wordCount, pending);
        for (int r = 0; r < 3; ++r) {
            if (holds[r])
                ++at[r];
        }
    }

    allocateSlots(pending.size());
    // The cells are met in random order: the cell of a slot a few places
    // ahead is fetched into the cache early.
    const size_t mask = m_slots.size() - 1;
    constexpr size_t kAhead = 8;
    for (size_t i = 0; i < pending.size(); ++i) {
#if defined(__GNUC__)
        if (i + kAhead < pending.size())
            __builtin_prefetch(&m_slots[pending[i + kAhead].hash & mask], 1);
#endif
        insertSlot(pending[i]);
    }
}

bool CAbbreviationDictionary::indexable(const QString& abbreviation, int wordCount)
{
    if (wordCount <= kMaxAbbreviationWords)
        return true;
    if (m_reportedTooLong.insert(abbreviation).second) {
        qInfo("An abbreviation of %d words (more than %d) stays in its list but does not expand: \"%s...\"",
              wordCount, kMaxAbbreviationWords, qUtf8Printable(abbreviation.left(40)));
    }
    return false;
}

void CAbbreviationDictionary::addEntry(const QString& abbreviation, int wordCount, std::vector<Slot>& pending)
{
    quint32 index = 0;
    if (m_freeEntries.empty()) {
        index = quint32(m_entries.size());
        m_entries.push_back(abbreviation);
    } else {
        index = m_freeEntries.back();
        m_freeEntries.pop_back();
        m_entries[index] = abbreviation;
    }
    countWordCount(wordCount, 1);
    const UpperHashes keys = upperHashes(wordCount, abbreviation);
    for (int i = 0; i < keys.count; ++i)
        pending.push_back({keys.hashes[size_t(i)], index + 1});
}

void CAbbreviationDictionary::removeEntry(quint32 index)
{
    const QString abbreviation = m_entries[index];
    const int wordCount = AbbreviationWordCount(abbreviation);
    const UpperHashes keys = upperHashes(wordCount, abbreviation);
    const size_t mask = m_slots.size() - 1;
    for (int k = 0; k < keys.count; ++k) {
        const quint32 hash = keys.hashes[size_t(k)];
        for (size_t i = hash & mask; m_slots[i].ref != 0; i = (i + 1) & mask) {
            if (m_slots[i].ref == index + 1 && m_slots[i].hash == hash) {
                eraseSlot(i);
                break;
            }
        }
    }
    countWordCount(wordCount, -1);
    m_entries[index] = QString();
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
    return std::all_of(m_copies.cbegin(), m_copies.cend(), [](const ListCopy& copy) { return copy.empty(); });
}

void CAbbreviationDictionary::allocateSlots(size_t entries)
{
    // At most two thirds full after a rebuild, so that changes rarely need a
    // larger table; the table grows past four fifths.
    size_t capacity = 16;
    while (capacity * 2 < entries * 3)
        capacity *= 2;
    m_slots.assign(capacity, Slot());
    m_usedSlots = 0;
}

void CAbbreviationDictionary::insertSlot(Slot slot)
{
    if ((m_usedSlots + 1) * 5 > m_slots.size() * 4) {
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

qint64 CAbbreviationDictionary::findEntry(const QString& abbreviation, int wordCount) const
{
    if (m_slots.empty())
        return -1;
    // The upper case of the abbreviation itself is always one of its keys.
    const quint32 hash = upperHash(wordCount, abbreviation);
    const size_t mask = m_slots.size() - 1;
    for (size_t i = hash & mask; m_slots[i].ref != 0; i = (i + 1) & mask) {
        const Slot& slot = m_slots[i];
        if (slot.hash == hash && m_entries[slot.ref - 1] == abbreviation)
            return qint64(slot.ref - 1);
    }
    return -1;
}

quint32 CAbbreviationDictionary::findTyped(int wordCount, const QString& typed) const
{
    if (m_slots.empty())
        return 0;
    // The abbreviations under the typed text's upper case (ab, Ab and AB all
    // are under "AB"): the smallest whose case form equals the text wins.
    const quint32 hash = upperHash(wordCount, typed);
    const size_t mask = m_slots.size() - 1;
    quint32 best = 0;
    for (size_t i = hash & mask; m_slots[i].ref != 0; i = (i + 1) & mask) {
        const Slot& slot = m_slots[i];
        if (slot.hash != hash)
            continue;
        const QString& abbreviation = m_entries[slot.ref - 1];
        const quint32 kind = formKind(typed, abbreviation);
        if (kind == 0 || AbbreviationWordCount(abbreviation) != wordCount)
            continue;
        const quint32 match = (slot.ref - 1) * 4 + kind;
        if (best == 0 || matchLess(match, best))
            best = match;
    }
    return best;
}

bool CAbbreviationDictionary::matchLess(quint32 a, quint32 b) const
{
    if (a / 4 == b / 4)
        return a % 4 < b % 4;
    return compareCodeUnits(m_entries[a / 4], m_entries[b / 4]) < 0;
}

CAbbreviationDictionary::Match CAbbreviationDictionary::FindMatch(const QTextDocument* document, int position) const
{
    Match match;
    if (!document || m_wordCounts.empty())
        return match;
    if (position < 0 || position >= document->characterCount())
        return match;
    // A paragraph break is a word of its own: a key of several words never
    // matches across one unless it holds one itself.
    const WordsBefore before(document, position, m_wordCounts.back());
    // One selection grows word by word from the position; at each word count that
    // some abbreviation has, the selected text is looked up once.
    qsizetype start = before.text.size();
    int selectedWords = 0;
    quint32 best = 0;
    for (const int wordCount : m_wordCounts) {
        start = StartOfWordsBefore(before.text, start, wordCount - selectedWords);
        selectedWords = wordCount;
        if (start < 0)
            break;
        const QString typed = before.text.mid(start);
        const quint32 found = findTyped(wordCount, typed);
        if (found != 0 && (best == 0 || matchLess(found, best))) {
            best = found;
            match.start = before.start + int(start);
            match.end = position;
        }
    }
    if (best == 0)
        return Match();
    match.abbreviation = m_entries[best / 4];
    const QString* longForm = longFormOf(match.abbreviation);
    if (!longForm)
        return Match();
    match.found = true;
    match.longForm = *longForm;
    switch (FormKind(best % 4)) {
    case kAsStored:
        match.replacement = *longForm;
        break;
    case kFirstUpper:
        match.replacement = firstUpper(*longForm);
        break;
    case kAllUpper:
        match.replacement = longForm->toUpper();
        break;
    }
    return match;
}
