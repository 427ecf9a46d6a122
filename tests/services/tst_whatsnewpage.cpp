/*
 * Tests InsertWhatsNewPictures, which replaces src='name' with inline Base64 data taken from a
 * resource map, and WithoutPictureElements, which strips img elements from a page.
 * ReplacedMatchByMatch is a plain regular-expression version of the replacement. Every row and
 * 3000 seeded random pages are compared with it. Further tests check the limits on the number of
 * picture elements and on the page size. Past either limit, the page comes back as text only,
 * without its img elements.
 */
#include "services/whatsnewpage.h"
#include "tests/common/testsupport.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

namespace {

// Every inserted picture begins with this text, so counting it gives the number of pictures put
// in.
const QString kData = QStringLiteral("src='data:image/PNG;base64,");

// With its elements removed, such a page leaves count copies of between, which the text-only
// checks rely on.
QString Reference(const QString& name, int count, const QString& between = QStringLiteral(" "))
{
    QString page;
    for (int i = 0; i < count; ++i)
        page += QStringLiteral("<img src='%1'>").arg(name) + between;
    return page;
}

// The page as a regular expression search for src='...' (shortest name)
// builds it, replacing match by match: the meaning to keep, without limits.
QString ReplacedMatchByMatch(QString page, const QVariantMap& resources)
{
    // With inverted greediness the name stops at the first quote that leaves it at least one
    // character, and the dot option lets names span line breaks. Example: in src=''logo' the name
    // is 'logo, which has no resource.
    static const QRegularExpression kPicture(
        QStringLiteral("(src=')(.+)(')"),
        QRegularExpression::InvertedGreedinessOption | QRegularExpression::DotMatchesEverythingOption);
    // Only Base64 letters, digits, + / = and white space pass, so a value containing a quote is
    // never put into the page.
    static const QRegularExpression kBase64(QStringLiteral("^[A-Za-z0-9+/=\\s]*$"));
    qsizetype from = 0;
    for (QRegularExpressionMatch match = kPicture.match(page, from); match.hasMatch();
         match = kPicture.match(page, from)) {
        QString replacement = match.captured(0);
        // A missing name gives an empty string, which would pass the Base64 test, so the key is
        // also checked with contains.
        const QString data = resources.value(match.captured(2)).toString();
        if (resources.contains(match.captured(2)) && kBase64.match(data).hasMatch())
            replacement = kData + data + QLatin1Char('\'');
        page.replace(match.capturedStart(), match.capturedLength(), replacement);
        // The search resumes after the replacement, so inserted data is never searched again.
        from = match.capturedStart() + replacement.size();
    }
    return page;
}

} // namespace

class TestWhatsNewPage : public QObject
{
    Q_OBJECT

private slots:
    void init() { ScribantTest::failOnConnectionWarnings(); }

    void picturesPutIn_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("expected");
        QTest::addRow("a known name") << "<img src='logo'>" << "<img " + kData + "AAAA'>";
        QTest::addRow("two, and text around them") << "a src='logo' b src='logo' c"
                                                   << "a " + kData + "AAAA' b " + kData + "AAAA' c";
        QTest::addRow("an unknown name stays") << "<img src='other'>" << "<img src='other'>";
        QTest::addRow("double quotes stay") << "<img src=\"logo\">" << "<img src=\"logo\">";
        // The resource for evil contains quotes and spaces, so it fails the Base64 test and the
        // reference stays.
        QTest::addRow("not Base64 stays") << "<img src='evil'>" << "<img src='evil'>";
        QTest::addRow("no closing quote") << "<img src='logo>" << "<img src='logo>";
        QTest::addRow("an empty name takes the next quote along") << "src=''logo'" << "src=''logo'";
        QTest::addRow("the name runs to the next quote") << "src='lo'go'" << "src='lo'go'";
        // The map holds a name with a line break in it, so the reference spanning two lines is
        // replaced.
        QTest::addRow("across a line break") << "src='lo\ngo'" << kData + "CCCC'";
        QTest::addRow("no pictures") << "plain text" << "plain text";
        QTest::addRow("empty") << "" << "";
    }
    void picturesPutIn()
    {
        QFETCH(QString, page);
        QFETCH(QString, expected);
        const QVariantMap resources{{"logo", "AAAA"}, {"evil", "x' onerror='y"}, {"lo\ngo", "CCCC"}};
        QCOMPARE(InsertWhatsNewPictures(page, resources), expected);
        // Each row is also checked against the reference, not only against the hand-written
        // result.
        QCOMPARE(InsertWhatsNewPictures(page, resources), ReplacedMatchByMatch(page, resources));
    }

    // Pages made of the pieces that matter, each compared with the search
    // that replaces match by match.
    void sameAsMatchByMatchOnMixedPages()
    {
        // The pieces build partial src=' openings, names with and without resources, double quotes
        // and line breaks, which are where the two versions could differ.
        const QStringList pieces{"src='", "'", "a", "b", "ab", "x", " ", "src=\"", "\n"};
        // x has a value that is not Base64 and " " has a valid one, so both branches of the check
        // occur.
        const QVariantMap resources{{"a", "QUFB"}, {"ab", "QkJC"}, {" ", "IA=="}, {"x", "not base64!"}};
        // A fixed seed gives the same 3000 pages on every run, so any failure can be repeated.
        QRandomGenerator random(20240611);
        for (int round = 0; round < 3000; ++round) {
            QString page;
            // Pages hold 0 to 11 pieces, so the empty page is covered too.
            const int length = int(random.bounded(12));
            for (int i = 0; i < length; ++i)
                page += pieces.at(int(random.bounded(pieces.size())));
            QCOMPARE(InsertWhatsNewPictures(page, resources), ReplacedMatchByMatch(page, resources));
        }
    }

    void withoutPictureElements_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("expected");
        QTest::addRow("one element") << "a<img src='p'>b" << "ab";
        QTest::addRow("any case, self-closed, line breaks") << "a<IMG\nsrc='p'/>b<Img>c<img/>d" << "abcd";
        // A > inside a quoted value does not end the element; the element ends at the first >
        // outside quotes.
        QTest::addRow("a quoted > does not end it") << "a<img alt='x>y' title=\"1>2\">b" << "ab";
        // The apostrophe in it's does not follow =, so it opens no value and the element ends at
        // the next >.
        QTest::addRow("an apostrophe that opens no value") << "a<img alt=it's>b'c" << "ab'c";
        QTest::addRow("other elements stay") << "<imgx>a<image>b<p>c</p>" << "<imgx>a<image>b<p>c</p>";
        QTest::addRow("text that names src stays") << "src='p' <b>x</b>" << "src='p' <b>x</b>";
        // An element with no closing > removes everything up to the end of the page.
        QTest::addRow("unterminated to the end") << "a<img src='p" << "a";
    }
    void withoutPictureElements()
    {
        QFETCH(QString, page);
        QFETCH(QString, expected);
        QCOMPARE(WithoutPictureElements(page), expected);
    }

    void pictureLimit_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("references");
        QTest::addColumn<bool>("withPictures");
        QTest::addRow("as many as allowed") << "p" << kMaxWhatsNewPictures << true;
        QTest::addRow("one more: text only") << "p" << kMaxWhatsNewPictures + 1 << false;
        QTest::addRow("ten thousand: text only") << "p" << 10000 << false;
        // The limit counts img elements, not resolved pictures: names without a resource still
        // push the page to text only.
        QTest::addRow("elements without a resource count too") << "none" << kMaxWhatsNewPictures + 1 << false;
    }
    void pictureLimit()
    {
        QFETCH(QString, name);
        QFETCH(int, references);
        QFETCH(bool, withPictures);
        const QString page = QStringLiteral("<p>News</p>") + Reference(name, references);
        const QString built = InsertWhatsNewPictures(page, {{"p", "AAAA"}});
        // Counting kData shows the number of pictures: all of them when within the limit with a
        // known name, otherwise none.
        QCOMPARE(built.count(kData), withPictures && name == QLatin1String("p") ? references : 0);
        if (!withPictures)
            QCOMPARE(built, QStringLiteral("<p>News</p>") + QString(references, QLatin1Char(' ')));
    }

    // Only the elements of the page count, however often its text names a picture.
    void textThatNamesPicturesDoesNotCount()
    {
        // Three elements plus 10000 plain-text references; only the three elements are counted
        // against the limit.
        QString page = Reference(QStringLiteral("p"), 3);
        for (int i = 0; i < 10000; ++i)
            page += QStringLiteral("src='none'");
        QCOMPARE(InsertWhatsNewPictures(page, {{"p", "AAAA"}}).count(kData), 3);
    }

    // Big pictures end the pictures once the page would pass its size limit.
    void sizeLimit_data()
    {
        QTest::addColumn<int>("references");
        QTest::addColumn<bool>("withPictures");
        QTest::addRow("seven of a million characters") << 7 << true;
        QTest::addRow("nine of a million characters: text only") << 9 << false;
    }
    void sizeLimit()
    {
        QFETCH(int, references);
        QFETCH(bool, withPictures);
        // Each picture adds 1048576 characters, so seven fit within the page limit and nine do
        // not.
        const QString big(1024 * 1024, QLatin1Char('A'));
        const QString page = Reference(QStringLiteral("big"), references);
        const QString built = InsertWhatsNewPictures(page, {{"big", big}});
        // Even the text-only result must stay within the limit.
        QVERIFY(built.size() <= kMaxWhatsNewPageChars);
        QCOMPARE(built.count(kData), withPictures ? references : 0);
        if (!withPictures)
            QCOMPARE(built, QString(references, QLatin1Char(' ')));
    }

    // A page just at the limit with its pictures is still shown with them.
    void exactlyAtTheSizeLimit()
    {
        const QString page = QStringLiteral("<img src='p'>");
        // The page becomes "<img " (5 characters) + kData + data + "'>" (2 characters), so
        // subtracting 7 and kData's size makes the result exactly the limit.
        const QString data(kMaxWhatsNewPageChars - kData.size() - 7, QLatin1Char('A'));
        QCOMPARE(InsertWhatsNewPictures(page, {{"p", data}}).size(), kMaxWhatsNewPageChars);
        const QString over = data + QLatin1Char('A');
        // One more character passes the limit; the text-only page then loses its only element and
        // is empty.
        QCOMPARE(InsertWhatsNewPictures(page, {{"p", over}}), QString());
    }
};

QTEST_GUILESS_MAIN(TestWhatsNewPage)
#include "tst_whatsnewpage.moc"
