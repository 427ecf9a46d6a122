// Building and showing the what's-new page of a version file that names a
// picture ten thousand times (a 71 KB file that once froze the window): the
// page is built in one pass and, past the picture limit, shown as text.
#include "bench/benchsupport.h"
#include "services/dialogs/whatsnewbrowser.h"
#include "services/whatsnewpage.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>

#include <benchmark/benchmark.h>

namespace {

QString SmallPictureBase64()
{
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QString::fromLatin1(bytes.toBase64());
}

// A line of text and then the picture again and again, as elements or as
// bare src='pic' without a break (one word of 90,000 characters).
QString PageWithReferences(int references, bool elements)
{
    QString page = QStringLiteral("<p>Changes in this version</p>");
    for (int i = 0; i < references; ++i)
        page += elements ? QStringLiteral("<img src='pic'>") : QStringLiteral("src='pic'");
    return page;
}

void BM_BuildAndShowWhatsNewPage(benchmark::State& state)
{
    const QString page = PageWithReferences(int(state.range(0)), state.range(1) != 0);
    const QVariantMap resources{{QStringLiteral("pic"), SmallPictureBase64()}};
    CWhatsnewBrowser browser;
    browser.resize(600, 400);
    browser.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        browser.setHtml(InsertWhatsNewPictures(page, resources));
        QCoreApplication::processEvents();
    }
    if (!browser.toPlainText().contains(QLatin1String("Changes in this version")))
        state.SkipWithError("the page is not shown");
}
// 10,000 is the page that froze the window; 100 the most shown with pictures.
BENCHMARK(BM_BuildAndShowWhatsNewPage)
    ->Args({10000, 1})
    ->Args({10000, 0})
    ->Args({kMaxWhatsNewPictures, 1})
    ->ArgNames({"references", "elements"})
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarks<QApplication>(argc, argv);
}
