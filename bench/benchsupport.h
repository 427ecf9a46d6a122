#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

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
