#pragma once

#include <QString>

#include <atomic>
#include <functional>

class QWidget;

// What a save on a worker thread tells the window, and the window's request
// that it stop: each value is read and written whole from either thread.
class CSaveProgress
{
public:
    // 0 while the number of pages is not known (or the format has none).
    void SetPages(int pages) { m_pages.store(pages); }
    int Pages() const { return m_pages.load(); }
    void SetPagesWritten(int pages) { m_pagesWritten.store(pages); }
    int PagesWritten() const { return m_pagesWritten.load(); }
    // The work stops at its next step and writes nothing.
    void Cancel() { m_cancelled.store(true); }
    bool IsCancelled() const { return m_cancelled.load(); }

private:
    std::atomic<int> m_pages{0};
    std::atomic<int> m_pagesWritten{0};
    std::atomic<bool> m_cancelled{false};
};

enum class EBackgroundSave {
    kWritten,
    kFailed,
    // The program is ending (every event loop was told to end): the work was
    // stopped at its next step and waited for; the file was either not
    // written at all or written whole.
    kInterrupted,
};

// Runs the work of one save (making the file's bytes and writing them) on a
// worker thread, while the calling GUI thread serves its events in a loop of
// its own until the work is done: the window paints, moves and takes keys
// meanwhile. A save that takes longer than the progress delay shows its
// pages written in a band inside the parent's window, never in a window of
// its own, so that nothing can take the keyboard from the text.
//
// The work gets nothing of the window: it must use only what it was given
// (a copy of the text) and objects it makes itself. Since events run during
// Run, the caller must keep whatever the work's result will change (the
// document's file, its modified flag) from being changed meanwhile.
class CBackgroundSave
{
public:
    using Work = std::function<bool(CSaveProgress& progress, QString* error)>;
    // What the window shows of a written file (its title, its flag). It runs
    // as soon as the work has written the file, from whatever event loop
    // runs then: a box opened meanwhile runs one of its own, and Run returns
    // only after the box is closed.
    using Written = std::function<void()>;

    static constexpr int kProgressDelayMs = 1000;

    // The progress band, naming the file of path, shows in parent's window;
    // without a parent there is none.
    CBackgroundSave(QWidget* parent, const QString& path, int progressDelayMs);

    // Does work to its end, and written once the file is written; error holds
    // the reason when it fails.
    EBackgroundSave Run(const Work& work, const Written& written, QString* error);

private:
    QWidget* m_parent;
    QString m_path;
    int m_progressDelayMs;
};
