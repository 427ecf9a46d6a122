#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <QWindow>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

// Installed as an event filter: whether the watched widget has painted since
// the flag was cleared.
class CPaintFlag : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            m_painted = true;
        return false;
    }
    bool m_painted = false;
};

// Shows widget as the active window with the keyboard focus and runs the
// events until its window is exposed (5 s at most), as a reporter's window
// is before the first key.
inline void ShowFocused(QWidget& widget)
{
    widget.show();
    widget.activateWindow();
    widget.setFocus();
    QElapsedTimer wait;
    wait.start();
    while (!(widget.windowHandle() && widget.windowHandle()->isExposed()) && wait.elapsed() < 5000)
        QCoreApplication::processEvents();
}

// The largest resident size this process has had so far, in MiB.
inline double PeakResidentMiB()
{
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024;
}

// Runs the registered benchmarks inside an application of type App (widgets
// and text layout need one). The offscreen platform serves unless the caller
// chose another, so no window is ever shown.
template <typename App>
int RunBenchmarks(int& argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    App app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Scribant"));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
