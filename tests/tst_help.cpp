// The user guide in help/: every topic that a window's F1 or the main menu
// opens has its page, and no page links a page or picture that is missing.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

const QString kSource = QStringLiteral(ZUNO_SOURCE_DIR "/");
const QString kHelp = kSource + QStringLiteral("help/");

QString readText(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

// Every help file the program asks for: the windows' topics (F1 adds
// ".htm"), the pages opened by name and the guide's contents for the menu's
// "Uživatelská příručka" (ShowHelp without a topic).
QSet<QString> topicsOfTheProgram()
{
    static const QRegularExpression setHelp(QStringLiteral("SetHelpFile\\(QStringLiteral\\(\"([^\"]+)\"\\)\\)"));
    static const QRegularExpression showHelp(QStringLiteral("ShowHelp\\(QStringLiteral\\(\"([^\"]+)\"\\)\\)"));
    static const QRegularExpression menuTopic(QStringLiteral("u\"([a-z_]+\\.htm)\""));
    QSet<QString> topics{QStringLiteral("index.html")};
    QDirIterator it(kSource + QStringLiteral("src"), {QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString text = readText(path);
        for (const auto& m : setHelp.globalMatch(text))
            topics << m.captured(1) + QStringLiteral(".htm");
        for (const auto& m : showHelp.globalMatch(text))
            topics << m.captured(1);
        if (path.endsWith(QStringLiteral("shell/fMain.cpp")))
            for (const auto& m : menuTopic.globalMatch(text))
                topics << m.captured(1);
    }
    return topics;
}

} // namespace

class TestHelp : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyTopicHasItsPage()
    {
        const QSet<QString> topics = topicsOfTheProgram();
        // The windows' topics and the four pages of the help menu were found.
        QVERIFY2(topics.size() >= 25, qPrintable(QString::number(topics.size())));
        for (const QString& t : {QStringLiteral("sc_kartaclena.htm"), QStringLiteral("pu_postupy.htm"), QStringLiteral("chyba.htm")})
            QVERIFY2(topics.contains(t), qPrintable(t));
        QStringList missing;
        for (const QString& t : topics)
            if (!QFileInfo(kHelp + t).isFile())
                missing << t;
        missing.sort();
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
    }

    // Each page is UTF-8 with its charset said, links only what exists (pages,
    // pictures, the stylesheet), and is reachable from the contents.
    void pagesLinkWhatExists()
    {
        static const QRegularExpression ref(QStringLiteral("(?:href|src)=\"([^\"]*)\""));
        const QStringList pages = QDir(kHelp).entryList({QStringLiteral("*.htm"), QStringLiteral("*.html")}, QDir::Files);
        QVERIFY(pages.contains(QStringLiteral("index.html")));
        QStringList broken;
        QSet<QString> linkedFromIndex;
        for (const QString& page : pages) {
            const QByteArray bytes = [&] {
                QFile f(kHelp + page);
                return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
            }();
            const QString text = QString::fromUtf8(bytes);
            QVERIFY2(text.toUtf8() == bytes, qPrintable(page + QStringLiteral(": not UTF-8")));
            QVERIFY2(text.contains(QStringLiteral("<meta charset=\"utf-8\">")), qPrintable(page));
            for (const auto& m : ref.globalMatch(text)) {
                QString target = m.captured(1);
                if (target.startsWith(QStringLiteral("http")) || target.startsWith(QStringLiteral("mailto:")))
                    continue;
                target = target.section(QLatin1Char('#'), 0, 0);
                if (target.isEmpty() || !QFileInfo(kHelp + target).isFile())
                    broken << page + QStringLiteral(" → ") + m.captured(1);
                if (page == QStringLiteral("index.html"))
                    linkedFromIndex << target;
            }
        }
        QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QStringLiteral(", "))));
        for (const QString& page : pages)
            if (page != QStringLiteral("index.html"))
                QVERIFY2(linkedFromIndex.contains(page), qPrintable(page + QStringLiteral(" is not in the contents")));
    }
};

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
