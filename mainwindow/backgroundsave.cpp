#include "mainwindow/backgroundsave.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QProgressBar>
#include <QThread>
#include <QTimer>

#include <memory>
#include <utility>

namespace {

constexpr int kProgressUpdateMs = 100;
constexpr int kMargin = 8;

// The band that shows a running save at the top of a window: the file and,
// once known, the pages written of all pages. It is a part of the window,
// not a window of its own, and takes no focus: whatever the platform, the
// keyboard stays with the text. Its texts are plain: a file name is no
// markup.
class CProgressBand
{
public:
    CProgressBand(QWidget* parent, const QString& path)
        : m_fileName(QFileInfo(path).fileName())
    {
        if (!parent)
            return;
        m_band = new QFrame(parent->window());
        m_band->setObjectName(QStringLiteral("SaveProgress"));
        m_band->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
        m_band->setAutoFillBackground(true);
        auto* layout = new QHBoxLayout(m_band);
        m_label = new QLabel(m_band);
        m_label->setTextFormat(Qt::PlainText);
        m_bar = new QProgressBar(m_band);
        m_bar->setTextVisible(false);
        layout->addWidget(m_label);
        layout->addWidget(m_bar);
        for (QWidget* part : m_band->findChildren<QWidget*>())
            part->setFocusPolicy(Qt::NoFocus);
        m_band->setFocusPolicy(Qt::NoFocus);
    }

    ~CProgressBand() { delete m_band; }

    CProgressBand(const CProgressBand&) = delete;
    CProgressBand& operator=(const CProgressBand&) = delete;

    void Show(const CSaveProgress& progress)
    {
        if (!m_band)
            return;
        Update(progress);
        m_band->show();
        m_band->raise();
    }

    void Update(const CSaveProgress& progress)
    {
        if (!m_band)
            return;
        const int pages = progress.Pages();
        if (pages <= 0) {
            m_label->setText(QCoreApplication::translate("QObject", "Saving \"%1\"\u2026").arg(m_fileName));
            m_bar->setRange(0, 0);
        } else {
            const int written = progress.PagesWritten();
            m_label->setText(QCoreApplication::translate("QObject", "Saving \"%1\": %2 of %3 pages written")
                                 .arg(m_fileName, QString::number(written), QString::number(pages)));
            m_bar->setRange(0, pages);
            m_bar->setValue(written);
        }
        Place();
    }

private:
    // At the top of the window's central area, where the oldest lines of the
    // text are, clear of the line being typed and of the boxes that open in
    // the window's middle (such as the one that refuses a close meanwhile);
    // placed again at every update, so that it follows the window's size.
    void Place()
    {
        const QWidget* window = m_band->parentWidget();
        QRect area = window->rect();
        if (const auto* mainWindow = qobject_cast<const QMainWindow*>(window)) {
            if (const QWidget* central = mainWindow->centralWidget())
                area = central->geometry();
        }
        area.adjust(kMargin, kMargin, -kMargin, -kMargin);
        const QSize hint = m_band->sizeHint();
        const QSize size(qMax(1, qMin(hint.width(), area.width())), hint.height());
        m_band->setGeometry(QRect(QPoint(area.center().x() - size.width() / 2, area.top()), size));
    }

    QString m_fileName;
    QPointer<QFrame> m_band;
    QLabel* m_label = nullptr;
    QProgressBar* m_bar = nullptr;
};

} // namespace

CBackgroundSave::CBackgroundSave(QWidget* parent, const QString& path, int progressDelayMs)
    : m_parent(parent)
    , m_path(path)
    , m_progressDelayMs(progressDelayMs)
{
}

EBackgroundSave CBackgroundSave::Run(const Work& work, const Written& written, QString* error)
{
    CSaveProgress progress;
    bool wasWritten = false;
    QString workError;
    std::atomic<bool> done{false};
    std::unique_ptr<QThread> thread(QThread::create([&] {
        wasWritten = work(progress, &workError);
        done.store(true);
    }));

    QEventLoop loop;
    std::unique_ptr<CProgressBand> band;
    QTimer update;
    update.setInterval(kProgressUpdateMs);
    QObject::connect(&update, &QTimer::timeout, &loop, [&] { band->Update(progress); });
    QTimer delay;
    delay.setSingleShot(true);
    QObject::connect(&delay, &QTimer::timeout, &loop, [&] {
        band = std::make_unique<CProgressBand>(m_parent, m_path);
        band->Show(progress);
        update.start();
    });
    // The window shows the end of the work at once, also while a box opened
    // meanwhile keeps this loop from returning.
    bool finished = false;
    const auto finish = [&] {
        if (std::exchange(finished, true))
            return;
        thread->wait();
        delay.stop();
        update.stop();
        band.reset();
        if (wasWritten && written)
            written();
    };
    // Queued to this thread: the loop ends at the first event after the work.
    QObject::connect(thread.get(), &QThread::finished, &loop, [&] {
        finish();
        loop.quit();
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
    finish();
    if (wasWritten)
        return EBackgroundSave::kWritten;
    *error = workError;
    return EBackgroundSave::kFailed;
}
