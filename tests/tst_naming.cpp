// The program calls every stored procedure under the spelling of its CREATE
// statement. The engine folds unquoted names to upper case, so a different
// spelling still runs; this keeps one name per procedure in the sources.

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTest>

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

QTEST_GUILESS_MAIN(TestNaming)
#include "tst_naming.moc"
