#include "mainwindow/backgroundsave.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QLabel>
#include <QProgressDialog>
#include <QScreen>
#include <QThread>
#include <QTimer>

#include <memory>

namespace {

constexpr int kProgressUpdateMs = 100;
constexpr int kBottomMargin = 48;

// The window that shows a running save: the file and, once known, the pages
// written of all pages. Its texts are plain: a file name is no markup.
class CProgressWindow
{
public:
    CProgressWindow(QWidget* parent, const QString& path)
        : m_fileName(QFileInfo(path).fileName())
        , m_dialog(new QProgressDialog(parent))
    {
        m_dialog->setObjectName(QStringLiteral("SaveProgress"));
        m_dialog->setWindowTitle(QCoreApplication::translate("QObject", "Saving"));
        auto* label = new QLabel(m_dialog.get());
        label->setTextFormat(Qt::PlainText);
        m_dialog->setLabel(label);
        m_dialog->setCancelButton(nullptr);
        m_dialog->setAutoClose(false);
        m_dialog->setAutoReset(false);
        m_dialog->setWindowModality(Qt::NonModal);
        // The reporter goes on typing into the window meanwhile.
        m_dialog->setAttribute(Qt::WA_ShowWithoutActivating);
    }

    void Show(const CSaveProgress& progress)
    {
        Update(progress);
        PlaceLow();
        m_dialog->show();
    }

    void Update(const CSaveProgress& progress)
    {
        const int pages = progress.Pages();
        if (pages <= 0) {
            m_dialog->setLabelText(
                QCoreApplication::translate("QObject", "Saving \"%1\"\u2026").arg(m_fileName));
            m_dialog->setRange(0, 0);
            return;
        }
        const int written = progress.PagesWritten();
        m_dialog->setLabelText(QCoreApplication::translate("QObject", "Saving \"%1\": %2 of %3 pages written")
                                   .arg(m_fileName, QString::number(written), QString::number(pages)));
        m_dialog->setRange(0, pages);
        m_dialog->setValue(written);
    }

private:
    // Low in the parent window, clear of the boxes that open in its middle
    // (such as the one that refuses a close meanwhile), on its screen.
    void PlaceLow()
    {
        const QWidget* parent = m_dialog->parentWidget();
        if (!parent)
            return;
        m_dialog->adjustSize();
        const QRect window = parent->window()->frameGeometry();
        QPoint place(window.center().x() - m_dialog->width() / 2,
                     window.bottom() - m_dialog->height() - kBottomMargin);
        if (const QScreen* screen = parent->screen()) {
            const QRect area = screen->availableGeometry();
            place.setX(qBound(area.left(), place.x(), qMax(area.left(), area.right() - m_dialog->width())));
            place.setY(qBound(area.top(), place.y(), qMax(area.top(), area.bottom() - m_dialog->height())));
        }
        m_dialog->move(place);
    }

    QString m_fileName;
    std::unique_ptr<QProgressDialog> m_dialog;
};

} // namespace

CBackgroundSave::CBackgroundSave(QWidget* parent, const QString& path, int progressDelayMs)
    : m_parent(parent)
    , m_path(path)
    , m_progressDelayMs(progressDelayMs)
{
}

EBackgroundSave CBackgroundSave::Run(const Work& work, QString* error)
{
    CSaveProgress progress;
    bool written = false;
    QString workError;
    std::atomic<bool> done{false};
    std::unique_ptr<QThread> thread(QThread::create([&] {
        written = work(progress, &workError);
        done.store(true);
    }));

    QEventLoop loop;
    // Queued to this thread: the loop ends at the first event after the work.
    QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);
    std::unique_ptr<CProgressWindow> window;
    QTimer update;
    update.setInterval(kProgressUpdateMs);
    QObject::connect(&update, &QTimer::timeout, &loop, [&] { window->Update(progress); });
    QTimer delay;
    delay.setSingleShot(true);
    QObject::connect(&delay, &QTimer::timeout, &loop, [&] {
        window = std::make_unique<CProgressWindow>(m_parent, m_path);
        window->Show(progress);
        update.start();
    });

    thread->start();
    delay.start(m_progressDelayMs);
    loop.exec();
    if (!done.load()) {
        // The loop was ended from outside: the program ends, and the file
        // stays as it was rather than keep the end waiting.
        progress.Cancel();
        thread->wait();
        return EBackgroundSave::kInterrupted;
    }
    thread->wait();
    if (written)
        return EBackgroundSave::kWritten;
    *error = workError;
    return EBackgroundSave::kFailed;
}
