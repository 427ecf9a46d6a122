// Keystroke latency of the main editor: the time from a key press to the
// painted result, as the reporter feels it. The real CAutoCorrectEdit is shown
// (offscreen) and set up as the main window sets it up: default shortcut rows,
// Ctrl+Space expands, Tab holds back, both capital rules, a highlighter, the
// default looks and three lists. Each key is a real press and release sent
// through the application, and the event loop runs after it, so that layout
// and painting count.
//
// Run by hand from a Release build (it is not part of the test suite):
//   bench_keystroke                 200 keys of each kind per case, about a minute
//   bench_keystroke --keys=2000     the full runs
// Further Google Benchmark flags (e.g. --benchmark_filter=expands) work as usual.
// Each row types a stream of words and times the keys of one kind:
//   letter       a letter inside a word
//   expands      a blank after an abbreviation, which expands it
//   no-match     a blank after an ordinary word
//   return       Return after an ordinary word
// The columns p50, p99 and max are milliseconds from the press to the painted
// result; cpu_p99 and cpu_max count only the time this thread ran, which on a
// busy machine tells the editor's own cost from waiting for a processor; full%
// is the share of the timed keys whose paint covered the whole viewport.
// The rows "locked/..." type with the locked region on (two editable words):
// the lock is checked at every key and moved on at every word end.
// The rows "long-abbreviation/..." add to the shortforms one abbreviation of
// 20,000 words (a list taken over from elsewhere can hold such a thing): it
// must not make the word ends look back that far.

#include "bench/benchlists.h"
#include "bench/benchsupport.h"
#include "editor/autocorrectedit.h"
#include "editor/myhighlighter.h"
#include "editor/shortcuttable.h"
#include "presets/presetappearance.h"
#include "presets/shortforms.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QSet>
#include <QTextBlock>
#include <QTextCursor>
#include <QWindow>

#include <algorithm>
#include <array>
#include <cstring>
#include <ctime>
#include <map>
#include <vector>

namespace {

int g_keys = 200;

enum class KeyKind { Letter, Expands, NoMatch, Return };

const char* kindName(KeyKind kind)
{
    switch (kind) {
    case KeyKind::Letter:
        return "letter";
    case KeyKind::Expands:
        return "expands";
    case KeyKind::NoMatch:
        return "no-match";
    case KeyKind::Return:
        return "return";
    }
    return "";
}

// Ordinary words of the typed text; no abbreviation equals one of them in any case form.
const QStringList& vocabulary()
{
    static const QStringList words = QStringLiteral(
        "yesterday the committee discussed proposal for new library in city centre and agreed to report "
        "council on thursday after summer we will have look at what this means people who live here "
        "minister said that government would consider every option before taking decision about future "
        "of hospital school station road bridge market")
                                         .split(QLatin1Char(' '));
    return words;
}

// Three lists of `size` entries each (shortforms, speakers, auto-corrections):
// abbreviations of one to three short words, long forms of one to four words,
// some abbreviations in two lists; loaded as the settings file loads them.
struct CLists
{
    std::array<CShortforms, 3> lists;
    QStringList oneWordShortforms; // abbreviations to type
};

// The lists of listsOfSize(size) with one abbreviation of `words` words
// added to the shortforms.
const CLists& listsWithLongAbbreviation(int size, int words);

const CLists& listsOfSize(int size)
{
    static std::map<int, CLists> cache;
    auto found = cache.find(size);
    if (found != cache.end())
        return found->second;
    CLists& result = cache[size];
    QRandomGenerator random{quint32(size)};
    QSet<QString> ordinary;
    for (const QString& word : vocabulary())
        ordinary.insert(word);
    for (CShortforms& list : result.lists) {
        while (list.size() < size) {
            const QString key = BenchLists::Abbreviation(random);
            if (ordinary.contains(key.toLower()))
                continue;
            list.insert(key, BenchLists::LongForm(random));
        }
    }
    for (CShortforms& list : result.lists)
        BenchLists::LoadAsFromSettingsFile(list);
    for (auto it = result.lists[0].cbegin(); it != result.lists[0].cend() && result.oneWordShortforms.size() < 500; ++it) {
        // Keys of two letters or more that no other key of the lists ends in
        // a way that would change which word expands.
        if (!it.key().contains(QLatin1Char(' ')) && it.key().size() >= 2 && random.bounded(size / 500 + 1) == 0)
            result.oneWordShortforms << it.key();
    }
    return result;
}

const CLists& listsWithLongAbbreviation(int size, int words)
{
    static std::map<std::pair<int, int>, CLists> cache;
    auto found = cache.find({size, words});
    if (found != cache.end())
        return found->second;
    CLists& result = cache[{size, words}];
    result = listsOfSize(size);
    QStringList parts;
    for (int i = 0; i < words; ++i)
        parts << vocabulary().at(i % vocabulary().size());
    result.lists[0].insert(parts.join(QLatin1Char(' ')), QStringLiteral("a long form"));
    return result;
}

// About `bytes` of ordinary sentences in paragraphs of about 600 characters
// (or one paragraph), ending with a paragraph break so that typing starts a new one.
QString documentText(int bytes, bool oneParagraph)
{
    QRandomGenerator random{7};
    const QStringList& words = vocabulary();
    QString text;
    text.reserve(bytes + 100);
    int paragraph = 0;
    while (text.size() < bytes) {
        QString word = words.at(int(random.bounded(int(words.size()))));
        if (paragraph == 0)
            word[0] = word.at(0).toUpper();
        text += word;
        paragraph += int(word.size()) + 1;
        if (!oneParagraph && paragraph > 600 && random.bounded(8) == 0) {
            text += QStringLiteral(".\n");
            paragraph = 0;
        } else {
            text += random.bounded(12) == 0 ? QStringLiteral(", ") : QStringLiteral(" ");
        }
    }
    text += QLatin1Char('\n');
    return text;
}

// Counts the viewport's paints and whether one covered all of it.
class CPaintWatch : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            const QWidget* viewport = static_cast<QWidget*>(watched);
            if (QRegion(viewport->rect()).subtracted(static_cast<QPaintEvent*>(event)->region()).isEmpty())
                m_full = true;
        }
        return false;
    }
    bool m_full = false;
};

// One key: from the press to the painted result, and the time this thread ran.
struct KeyTime
{
    double wall = 0;
    double cpu = 0;
};

double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

struct CCase
{
    int listSize = 1000;
    int documentBytes = 2000;
    bool oneParagraph = false;
    QSize window{900, 600};
    int fontSize = 0; // 0: the default looks
    KeyKind kind = KeyKind::Letter;
    int samples = 200;
    bool allHighlighterPasses = false; // see "All highlighter passes" below
    int editableWords = 0;             // above 0: the locked region on
    int longAbbreviationWords = 0;     // above 0: one abbreviation of that many words
};

// ---- All highlighter passes and the long-words collector -------------------
// The passes that make sense while typing, switched on as a display that uses
// them would: the last 3 blocks (renewed with the same count on every key,
// where the main window switches the pass off), the lock at the start of the
// 8th word before the cursor, moved at every word end, a caption line length
// of 40 with wrapping, blank lines and leading and trailing blanks, block
// words and match words; and the long-words collector switched on. Switched
// on over the loaded text, so that the timed keys see only the typing path.
constexpr int kLastBlocks = 3;
constexpr int kLockWords = 8;

void moveLock(CAutoCorrectEdit& editor, CMyHighlighter& highlighter)
{
    QTextCursor cursor = editor.textCursor();
    cursor.movePosition(QTextCursor::PreviousWord, QTextCursor::MoveAnchor, kLockWords);
    highlighter.SetLockedPosition(cursor.position(), true);
}

void switchOnAllPasses(CAutoCorrectEdit& editor, CMyHighlighter& highlighter)
{
    moveLock(editor, highlighter);
    highlighter.SetHighlightLastBlocks(kLastBlocks, true);
    highlighter.SetLineLengthPass(40, true, true);
    highlighter.SetBlankLineMarking(true, Qt::gray, true, Qt::red);
    highlighter.SetBlankMarkers(true, true, Qt::darkGray);
    highlighter.SetBlockWords({QStringLiteral("minister"), QStringLiteral("hospital")}, true);
    highlighter.SetMatchWords({QStringLiteral("\\bcouncil\\b"), QStringLiteral("decisions?")}, true);
    editor.LongWordsCollector().SetEnabled(true);
    QObject::connect(&editor, &CAutoCorrectEdit::sig_NewWord, &editor,
                     [&editor, &highlighter] { moveLock(editor, highlighter); });
}
// ---- end of all highlighter passes -----------------------------------------

class CTypist
{
public:
    CTypist(const CCase& setup, const CLists& lists)
        : m_lists(lists)
        , m_locked(setup.editableWords > 0)
    {
        QVariantMap root;
        CPresetAppearance looks(&root);
        looks.SetDefaults();
        const int fontSize = setup.fontSize > 0 ? setup.fontSize : looks.m_fontSize;
        m_editor.setStyleSheet(QStringLiteral("QPlainTextEdit{color: %1;background: %2;font: %3pt %4'Arial';}")
                                   .arg(looks.m_color.name(), looks.m_bgColor.name(), QString::number(fontSize),
                                        looks.m_bold ? QStringLiteral("bold ") : QString()));
        m_editor.setVerticalScrollBarPolicy(looks.m_noScroll ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
        CMyHighlighter* highlighter = m_editor.CreateHighlighter();
        m_editor.SetShortcutTable(&m_table);
        const int lastBlocks = setup.allHighlighterPasses ? kLastBlocks : 0;
        QObject::connect(&m_editor, &CAutoCorrectEdit::sig_UserIsTyping, &m_editor,
                         [this, lastBlocks] { m_editor.SetHighlightLastBlocks(lastBlocks, lastBlocks > 0); });
        m_editor.SetAutoCapital(true, true);
        m_editor.SetTriggerKey(true, Qt::ControlModifier, Qt::Key_Space);
        m_editor.SetAvoidKey(true, Qt::NoModifier, Qt::Key_Tab);
        m_editor.SetEditableWords(setup.editableWords);
        m_editor.setPlainText(documentText(setup.documentBytes, setup.oneParagraph));
        m_editor.SetAutoCorrectLists(const_cast<CShortforms*>(&lists.lists[0]), const_cast<CShortforms*>(&lists.lists[1]),
                                     const_cast<CShortforms*>(&lists.lists[2]));
        m_editor.resize(setup.window);
        ShowFocused(m_editor);
        m_editor.moveCursor(QTextCursor::End);
        if (setup.oneParagraph) // type at the end of the long paragraph itself
            m_editor.textCursor().deletePreviousChar();
        m_start = m_editor.textCursor().position();
        if (setup.allHighlighterPasses)
            switchOnAllPasses(m_editor, *highlighter);
        settle();
        m_editor.viewport()->installEventFilter(&m_watch);
    }

    // Types until `samples` keys of `kind` were timed; returns their times in ms.
    std::vector<KeyTime> Run(KeyKind kind, int samples, int& fullPaints)
    {
        std::vector<KeyTime> times;
        times.reserve(size_t(samples));
        QRandomGenerator random{11};
        const QStringList& words = vocabulary();
        while (int(times.size()) < samples) {
            // A new stretch of typing every few words, so the paragraph stays ordinary.
            if (m_editor.textCursor().position() - m_start > 300)
                resetTail();
            const bool abbreviation = kind == KeyKind::Expands;
            const QString word = abbreviation
                ? m_lists.oneWordShortforms.at(int(random.bounded(int(m_lists.oneWordShortforms.size()))))
                : words.at(int(random.bounded(int(words.size()))));
            for (QChar c : word) {
                const KeyTime ms = key(Qt::Key(Qt::Key_A + (c.toLatin1() - 'a')), QString(c));
                if (kind == KeyKind::Letter)
                    record(times, ms, fullPaints);
            }
            const int before = int(m_editor.document()->characterCount());
            const bool isReturn = kind == KeyKind::Return;
            const KeyTime ms = isReturn ? key(Qt::Key_Return, QStringLiteral("\r")) : key(Qt::Key_Space, QStringLiteral(" "));
            if (kind == KeyKind::Letter)
                continue;
            // A key that did not do what its row times (a rare multi-word
            // abbreviation ending in an ordinary word) is typed but not timed.
            if (expandedBefore(word, before) == abbreviation)
                record(times, ms, fullPaints);
            else if (++m_misses > samples)
                qFatal("the keys of %s do not do what the row times", kindName(kind));
        }
        return times;
    }

private:
    // Whether the key just typed behind `word` replaced it; `before` is the
    // document's length before the key.
    bool expandedBefore(const QString& word, int before) const
    {
        if (m_editor.document()->characterCount() != before + 1)
            return true;
        QTextCursor cursor = m_editor.textCursor();
        cursor.movePosition(QTextCursor::PreviousCharacter);
        cursor.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor, int(word.size()));
        return cursor.selectedText().compare(word, Qt::CaseInsensitive) != 0;
    }

    void record(std::vector<KeyTime>& times, KeyTime ms, int& fullPaints)
    {
        times.push_back(ms);
        if (m_watch.m_full)
            ++fullPaints;
    }

    KeyTime key(Qt::Key code, const QString& text)
    {
        m_watch.m_full = false;
        const double cpuStart = threadCpuMs();
        QElapsedTimer timer;
        timer.start();
        QKeyEvent shortcut(QEvent::ShortcutOverride, code, Qt::NoModifier, text);
        QApplication::sendEvent(&m_editor, &shortcut);
        QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
        QApplication::sendEvent(&m_editor, &press);
        QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, text);
        QApplication::sendEvent(&m_editor, &release);
        QCoreApplication::processEvents();
        return {double(timer.nsecsElapsed()) / 1e6, threadCpuMs() - cpuStart};
    }

    void resetTail()
    {
        // The lock never moves back: only a new text puts it behind the
        // original text again.
        if (m_locked) {
            m_editor.setPlainText(m_editor.toPlainText().left(m_start));
            m_editor.moveCursor(QTextCursor::End);
            settle();
            return;
        }
        QTextCursor cursor(m_editor.document());
        cursor.setPosition(m_start);
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        m_editor.moveCursor(QTextCursor::End);
        settle();
    }

    void settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    const CLists& m_lists;
    const bool m_locked;
    CShortcutTable m_table;
    CAutoCorrectEdit m_editor;
    CPaintWatch m_watch;
    int m_start = 0;
    int m_misses = 0;
};

double percentile(const std::vector<KeyTime>& keys, double KeyTime::*field, double share)
{
    std::vector<double> times;
    times.reserve(keys.size());
    for (const KeyTime& key : keys)
        times.push_back(key.*field);
    std::sort(times.begin(), times.end());
    const size_t index = std::min(times.size() - 1, size_t(share * double(times.size())));
    return times[index];
}

void typeCase(benchmark::State& state, CCase setup)
{
    const CLists& lists = setup.longAbbreviationWords > 0
        ? listsWithLongAbbreviation(setup.listSize, setup.longAbbreviationWords)
        : listsOfSize(setup.listSize);
    CTypist typist(setup, lists);
    std::vector<KeyTime> times;
    int fullPaints = 0;
    for (auto _ : state)
        times = typist.Run(setup.kind, setup.samples, fullPaints);
    state.counters["keys"] = double(times.size());
    state.counters["p50"] = percentile(times, &KeyTime::wall, 0.50);
    state.counters["p99"] = percentile(times, &KeyTime::wall, 0.99);
    state.counters["max"] = percentile(times, &KeyTime::wall, 1.0);
    state.counters["cpu_p99"] = percentile(times, &KeyTime::cpu, 0.99);
    state.counters["cpu_max"] = percentile(times, &KeyTime::cpu, 1.0);
    state.counters["full%"] = 100.0 * fullPaints / double(times.size());
}

QString sizeName(int bytes)
{
    return bytes >= 1000000 ? QStringLiteral("%1MB").arg(bytes / 1000000) : QStringLiteral("%1KB").arg(bytes / 1000);
}

void registerCase(const CCase& setup, const QString& label)
{
    const QString name = QStringLiteral("%1/%2").arg(label, QString::fromLatin1(kindName(setup.kind)));
    benchmark::RegisterBenchmark(name.toUtf8().constData(), typeCase, setup)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
}

void registerCases()
{
    const KeyKind kinds[] = {KeyKind::Letter, KeyKind::Expands, KeyKind::NoMatch, KeyKind::Return};
    for (int listSize : {1000, 10000, 150000}) {
        for (int bytes : {2000, 200000, 2000000}) {
            for (KeyKind kind : kinds) {
                CCase setup;
                setup.listSize = listSize;
                setup.documentBytes = bytes;
                setup.kind = kind;
                setup.samples = g_keys;
                registerCase(setup, QStringLiteral("lists:3x%1/doc:%2").arg(listSize).arg(sizeName(bytes)));
            }
        }
    }
    for (KeyKind kind : kinds) {
        CCase setup;
        setup.listSize = 150000;
        setup.documentBytes = 200000;
        setup.window = QSize(1920, 1080);
        setup.fontSize = 20;
        setup.kind = kind;
        setup.samples = g_keys;
        registerCase(setup, QStringLiteral("1920x1080-20pt/lists:3x150000/doc:200KB"));
    }
    // One paragraph without a line break: no aim, reported for what it costs.
    for (int bytes : {36000, 200000}) {
        CCase setup;
        setup.documentBytes = bytes;
        setup.oneParagraph = true;
        setup.samples = std::max(20, g_keys / 20);
        registerCase(setup, QStringLiteral("one-paragraph/lists:3x1000/doc:%1").arg(sizeName(bytes)));
    }
    // ---- All highlighter passes and the long-words collector: aim p99 <= 2 ms.
    for (KeyKind kind : {KeyKind::Letter, KeyKind::NoMatch, KeyKind::Return}) {
        CCase setup;
        setup.documentBytes = 2000000;
        setup.kind = kind;
        setup.samples = g_keys;
        setup.allHighlighterPasses = true;
        registerCase(setup, QStringLiteral("all-passes+collector/lists:3x1000/doc:2MB"));
    }

    // The locked region on, over a long text. Each word end moves the lock
    // and so the highlighter's locked position: fewer of those keys are timed.
    for (KeyKind kind : {KeyKind::Letter, KeyKind::NoMatch, KeyKind::Return}) {
        CCase setup;
        setup.documentBytes = 2000000;
        setup.editableWords = 2;
        setup.kind = kind;
        setup.samples = kind == KeyKind::Letter ? g_keys : std::max(20, g_keys / 10);
        registerCase(setup, QStringLiteral("locked/lists:3x1000/doc:2MB"));
    }

    // One abbreviation of 20,000 words in a text of as many words.
    for (KeyKind kind : kinds) {
        CCase setup;
        setup.documentBytes = 200000;
        setup.longAbbreviationWords = 20000;
        setup.kind = kind;
        setup.samples = g_keys;
        registerCase(setup, QStringLiteral("long-abbreviation/lists:3x1000+20000words/doc:200KB"));
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Our own flag, taken out before Google Benchmark reads the rest.
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--keys=", 7) == 0)
            g_keys = std::max(1, std::atoi(argv[i] + 7));
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    registerCases();
    return RunBenchmarks<QApplication>(argc, argv);
}
