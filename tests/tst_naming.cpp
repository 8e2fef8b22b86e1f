// The program calls every stored procedure under the spelling of its CREATE
// statement. The engine folds unquoted names to upper case, so a different
// spelling still runs; this keeps one name per procedure in the sources.

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

namespace {

QString readText(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

QStringList filesUnder(const QString& folder, const QStringList& patterns)
{
    QStringList out;
    QDirIterator it(folder, patterns, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << it.next();
    out.sort();
    return out;
}

} // namespace

class TestNaming : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void proceduresKeepTheirCreateSpelling();
    void latinOneLiteralsHoldNoCzechLetters();
    void aWindowsMnemonicLeadsToOneField();
};

// QLatin1String and QLatin1Char read their bytes as Latin-1: a Czech word
// written in them never equals the text it is compared with.
void TestNaming::latinOneLiteralsHoldNoCzechLetters()
{
    const QString root = QStringLiteral(ZUNO_SOURCE_DIR);
    static const QRegularExpression latin(QStringLiteral("QLatin1(?:String|Char)\\s*\\(\\s*\"((?:[^\"\\\\]|\\\\.)*)\""));
    QStringList wrong;
    for (const QString& file : filesUnder(root + QStringLiteral("/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")})) {
        auto it = latin.globalMatch(readText(file));
        while (it.hasNext()) {
            const QString literal = it.next().captured(1);
            if (std::any_of(literal.cbegin(), literal.cend(), [](QChar c) { return c.unicode() > 0x7f; }))
                wrong << file.mid(root.size() + 1) + QStringLiteral(": ") + literal;
        }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
}

void TestNaming::proceduresKeepTheirCreateSpelling()
{
    const QString root = QStringLiteral(ZUNO_SOURCE_DIR);
    // Upper-case name → the spelling of the CREATE statement.
    QHash<QString, QString> spelling;
    static const QRegularExpression create(QStringLiteral(R"(\bcreate\s+(?:or\s+alter\s+)?procedure\s+([A-Za-z0-9_$]+))"),
                                           QRegularExpression::CaseInsensitiveOption);
    QStringList scripts = filesUnder(root + QStringLiteral("/database"), {QStringLiteral("*.sql")});
    scripts << root + QStringLiteral("/tests/data/test_schema.sql") << root + QStringLiteral("/tests/data/test_ui.sql");
    for (const QString& script : scripts) {
        auto it = create.globalMatch(readText(script));
        while (it.hasNext()) {
            const QString name = it.next().captured(1);
            const QString known = spelling.value(name.toUpper());
            QVERIFY2(known.isEmpty() || known == name,
                     qPrintable(QStringLiteral("%1 is created as %2 and as %3").arg(script, known, name)));
            spelling.insert(name.toUpper(), name);
        }
    }
    QVERIFY2(spelling.size() > 20, "the schema scripts were not found");

    QStringList names = spelling.values();
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    const QRegularExpression use(QStringLiteral("(?<![A-Za-z0-9_$])(") + names.join(QLatin1Char('|'))
                                     + QStringLiteral(")(?![A-Za-z0-9_$])"),
                                 QRegularExpression::CaseInsensitiveOption);
    const QStringList sources = filesUnder(root + QStringLiteral("/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")})
                                + filesUnder(root + QStringLiteral("/tests"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")})
                                + filesUnder(root + QStringLiteral("/tools"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")})
                                + filesUnder(root + QStringLiteral("/bench"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")});
    QStringList wrong;
    for (const QString& file : sources) {
        const QStringList lines = readText(file).split(QLatin1Char('\n'));
        for (int i = 0; i < lines.size(); ++i) {
            auto it = use.globalMatch(lines[i]);
            while (it.hasNext()) {
                const QString found = it.next().captured(1);
                const QString wanted = spelling.value(found.toUpper());
                if (found != wanted)
                    wrong << QStringLiteral("%1:%2: %3 is created as %4")
                                 .arg(file.mid(root.size() + 1))
                                 .arg(i + 1)
                                 .arg(found, wanted);
            }
        }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
}

// Alt with a letter of a window goes to one field or button: two texts of a
// designed window with the same underlined letter make the second out of
// reach (Alt only cycles the focus between them). Widgets on different
// pages of a tab or stacked widget are never shown together.
void TestNaming::aWindowsMnemonicLeadsToOneField()
{
    const QString root = QStringLiteral(ZUNO_SOURCE_DIR);
    static const QRegularExpression mnemonic(QStringLiteral("&([^&\\s])"));
    static const QStringList pageHolders{QStringLiteral("QTabWidget"), QStringLiteral("QStackedWidget"), QStringLiteral("QToolBox")};
    QStringList wrong;
    for (const QString& file : filesUnder(root + QStringLiteral("/src"), {QStringLiteral("*.ui")})) {
        struct Use
        {
            QStringList scope; // the pages the text lies on, outermost first
            QString text;
        };
        QHash<QChar, QList<Use>> uses;
        QXmlStreamReader xml(readText(file));
        QStringList classes; // of the open widgets
        QStringList scope;
        QList<int> scopeDepth; // the widget depth each page of the scope opened at
        QString property;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement()) {
                const auto name = xml.name();
                if (name == QLatin1String("action")) {
                    classes << QStringLiteral("QAction"); // a menu's command: the menu's own letters
                    scopeDepth << -1;
                    scope << QString();
                } else if (name == QLatin1String("widget")) {
                    if (!classes.isEmpty() && pageHolders.contains(classes.last())) {
                        scope << xml.attributes().value(QStringLiteral("name")).toString();
                        scopeDepth << int(classes.size());
                    }
                    classes << xml.attributes().value(QStringLiteral("class")).toString();
                } else if (name == QLatin1String("property") || name == QLatin1String("attribute")) {
                    property = xml.attributes().value(QStringLiteral("name")).toString();
                } else if (name == QLatin1String("string") && (property == QLatin1String("text") || property == QLatin1String("title"))
                           && !classes.isEmpty() && classes.last() != QLatin1String("QAction") && classes.last() != QLatin1String("QMenu")) {
                    const QString text = xml.readElementText();
                    const QString plain = QString(text).replace(QStringLiteral("&&"), QString());
                    if (const auto m = mnemonic.match(plain); m.hasMatch()) {
                        // A tab's title belongs to the tab widget's scope.
                        QStringList where = scope;
                        if (property == QLatin1String("title") && !where.isEmpty() && scopeDepth.last() == int(classes.size()) - 1)
                            where.removeLast();
                        uses[m.captured(1).at(0).toLower()] << Use{where, text};
                    }
                }
            } else if (xml.isEndElement() && xml.name() == QLatin1String("action")) {
                classes.removeLast();
                scope.removeLast();
                scopeDepth.removeLast();
            } else if (xml.isEndElement() && xml.name() == QLatin1String("widget")) {
                classes.removeLast();
                if (!scopeDepth.isEmpty() && scopeDepth.last() == int(classes.size())) {
                    scope.removeLast();
                    scopeDepth.removeLast();
                }
            } else if (xml.isEndElement() && (xml.name() == QLatin1String("property") || xml.name() == QLatin1String("attribute"))) {
                property.clear();
            }
        }
        QVERIFY2(!xml.hasError(), qPrintable(file + QStringLiteral(": ") + xml.errorString()));
        for (auto it = uses.cbegin(); it != uses.cend(); ++it)
            for (int a = 0; a < it->size(); ++a)
                for (int b = a + 1; b < it->size(); ++b) {
                    const QStringList& x = it->at(a).scope;
                    const QStringList& y = it->at(b).scope;
                    const QStringList& shorter = x.size() <= y.size() ? x : y;
                    const QStringList& longer = x.size() <= y.size() ? y : x;
                    if (longer.mid(0, shorter.size()) == shorter)
                        wrong << QStringLiteral("%1: Alt+%2 – „%3“ a „%4“").arg(file.mid(root.size() + 1), it.key(), it->at(a).text, it->at(b).text);
                }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(TestNaming)
#include "tst_naming.moc"
