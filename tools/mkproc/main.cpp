// zuno-mkproc: gathers the schema scripts into the script that brings a
// database of the same major version up to date (upgrade/proc.sql): a
// database made by an earlier build of this major version gains what the
// scripts added since, and nothing it holds is lost.
//
//   zuno-mkproc OUTPUT.sql SCRIPT.sql [SCRIPT.sql ...]
//
// The scripts are read with the program's own parser, so every statement is
// exactly one the schema build runs. In the order of the scripts:
//   1. exceptions (CREATE OR ALTER), domains, tables, generators and indices
//      the database lacks; a table it has gains the columns it lacks
//      (ALTER TABLE ... ADD), a table made now gets its rows as the scripts
//      write them; constraints added by ALTER TABLE when the database lacks
//      them;
//   2. every stored procedure and function (CREATE OR ALTER);
//   3. every trigger and view (CREATE OR ALTER), which may call the procedures;
//   4. the rows the scripts write into the tables made in step 1, once their
//      triggers are there (a key given by a trigger, a check of a trigger).
// Each missing object is made by EXECUTE STATEMENT inside an EXECUTE BLOCK
// that looks it up in the system tables first, so the script may run on a
// database that is already up to date.

#include "core/uException.h"
#include "db/uDB_Script.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSaveFile>

#include <cstdio>

namespace {

QString quoted(const QString& text)
{
    QString t = text;
    t.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + t + QLatin1Char('\'');
}

// EXECUTE BLOCK running `statement` when `condition` (a PSQL boolean) holds;
// `then` runs after it (PSQL, may be empty).
// `otherwise` runs when it does not (PSQL, may be empty).
QString guarded(const QString& condition, const QString& statement, const QString& then = {}, const QString& otherwise = {})
{
    return QStringLiteral("EXECUTE BLOCK AS\nBEGIN\n  IF (%1) THEN\n  BEGIN\n    EXECUTE STATEMENT %2;\n%3  END\n%4END^\n")
        .arg(condition, quoted(statement), then, otherwise.isEmpty() ? QString() : QStringLiteral("  ELSE\n  BEGIN\n%1  END\n").arg(otherwise));
}

QString upperName(const QString& name)
{
    QString n = name.trimmed();
    if (n.startsWith(QLatin1Char('"')))
        return n.mid(1, n.size() - 2);
    return n.toUpper();
}

QString missing(const QString& table, const QString& field, const QString& name)
{
    return QStringLiteral("NOT EXISTS (SELECT 1 FROM %1 WHERE TRIM(%2) = %3)").arg(table, field, quoted(name));
}

QString columnMissing(const QString& table, const QString& column)
{
    return QStringLiteral("NOT EXISTS (SELECT 1 FROM RDB$RELATION_FIELDS WHERE TRIM(RDB$RELATION_NAME) = %1 AND TRIM(RDB$FIELD_NAME) = %2)")
        .arg(quoted(table), quoted(column));
}

// The parts of a parenthesised list split at its top-level commas.
QStringList topLevelParts(const QString& body)
{
    QStringList parts;
    int depth = 0;
    bool inText = false;
    QString part;
    for (const QChar c : body) {
        if (c == QLatin1Char('\''))
            inText = !inText;
        if (!inText && c == QLatin1Char('('))
            ++depth;
        if (!inText && c == QLatin1Char(')'))
            --depth;
        if (!inText && depth == 0 && c == QLatin1Char(',')) {
            parts << part.trimmed();
            part.clear();
            continue;
        }
        part += c;
    }
    if (!part.trimmed().isEmpty())
        parts << part.trimmed();
    return parts;
}

// A line comment ("-- …") inside a table's body, cut off.
QString withoutLineComments(const QString& text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& l : lines) {
        bool inText = false;
        for (qsizetype i = 0; i + 1 < l.size(); ++i) {
            if (l.at(i) == QLatin1Char('\''))
                inText = !inText;
            if (!inText && l.at(i) == QLatin1Char('-') && l.at(i + 1) == QLatin1Char('-')) {
                l = l.left(i);
                break;
            }
        }
    }
    return lines.join(QLatin1Char('\n'));
}

QString withoutBlockComments(const QString& text)
{
    static const QRegularExpression block(QStringLiteral("/\\*.*?\\*/"), QRegularExpression::DotMatchesEverythingOption);
    QString t = text;
    return t.remove(block);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: zuno-mkproc OUTPUT.sql SCRIPT.sql [SCRIPT.sql ...]\n");
        return 2;
    }
    const auto rx = [](const char* pattern) {
        return QRegularExpression(QString::fromLatin1(pattern), QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    };
    static const QRegularExpression procedure = rx("^(create\\s+or\\s+alter|recreate|create|alter)\\s+(procedure|function)\\s+");
    static const QRegularExpression triggerOrView = rx("^(create\\s+or\\s+alter|recreate|create)\\s+(trigger|view)\\s+");
    static const QRegularExpression exception = rx("^create\\s+exception\\s+");
    static const QRegularExpression domain = rx("^create\\s+domain\\s+(\\S+)");
    static const QRegularExpression table = rx("^create\\s+table\\s+(\\S+)\\s*\\((.*)\\)\\s*$");
    static const QRegularExpression generator = rx("^create\\s+(generator|sequence)\\s+(\\S+)\\s*$");
    static const QRegularExpression index = rx("^create\\s+(unique\\s+)?((asc|ascending|desc|descending)\\s+)?index\\s+(\\S+)\\s+on\\s+");
    static const QRegularExpression addConstraint = rx("^alter\\s+table\\s+(\\S+)\\s+add\\s+constraint\\s+(\\S+)\\s");
    static const QRegularExpression addColumn = rx("^alter\\s+table\\s+(\\S+)\\s+add\\s+(?!constraint\\s)(\\S+)\\s");
    static const QRegularExpression rows = rx("^(insert\\s+into|update|merge\\s+into|delete\\s+from)\\s+(\\S+)");
    static const QRegularExpression tableConstraint = rx("^(constraint|primary\\s+key|unique|foreign\\s+key|check)\\b");

    QString schema, procedures, triggers, rowsOfNewTables;
    try {
        for (const QString& script : args.mid(1)) {
            QStringList statements;
            if (!ParseScript(ReadScriptFile(script), QStringLiteral(";"), statements)) {
                std::fprintf(stderr, "zuno-mkproc: %s ends inside a comment\n", qPrintable(script));
                return 1;
            }
            for (QString statement : std::as_const(statements)) {
                statement.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
                statement = statement.trimmed();
                QRegularExpressionMatch m;
                if ((m = procedure.match(statement)).hasMatch()) {
                    statement.replace(0, m.capturedLength(), QStringLiteral("CREATE OR ALTER ") + m.captured(2).toUpper() + QLatin1Char(' '));
                    procedures += QLatin1Char('\n') + statement + QStringLiteral("^\n");
                } else if ((m = triggerOrView.match(statement)).hasMatch()) {
                    statement.replace(0, m.capturedLength(), QStringLiteral("CREATE OR ALTER ") + m.captured(2).toUpper() + QLatin1Char(' '));
                    triggers += QLatin1Char('\n') + statement + QStringLiteral("^\n");
                } else if ((m = exception.match(statement)).hasMatch()) {
                    statement.replace(0, m.capturedLength(), QStringLiteral("CREATE OR ALTER EXCEPTION "));
                    schema += QLatin1Char('\n') + statement + QStringLiteral("^\n");
                } else if ((m = domain.match(statement)).hasMatch()) {
                    schema += guarded(missing(QStringLiteral("RDB$FIELDS"), QStringLiteral("RDB$FIELD_NAME"), upperName(m.captured(1))), statement);
                } else if ((m = table.match(withoutBlockComments(statement))).hasMatch()) {
                    const QString name = upperName(m.captured(1));
                    // Made whole when missing (and marked, so its rows follow); else the columns it lacks.
                    // (a table made by an earlier run on the same connection is not new any more)
                    const QString mark = quoted(QStringLiteral("ZUNO_NEW_") + name);
                    schema += guarded(missing(QStringLiteral("RDB$RELATIONS"), QStringLiteral("RDB$RELATION_NAME"), name), statement,
                                      QStringLiteral("    RDB$SET_CONTEXT('USER_SESSION', %1, '1');\n").arg(mark),
                                      QStringLiteral("    RDB$SET_CONTEXT('USER_SESSION', %1, NULL);\n").arg(mark));
                    for (const QString& part : topLevelParts(withoutLineComments(m.captured(2)))) {
                        if (part.isEmpty() || tableConstraint.match(part).hasMatch())
                            continue;
                        const QString column = upperName(part.section(QRegularExpression(QStringLiteral("\\s+")), 0, 0));
                        QString definition = part;
                        // A column added to rows already there: no key of its own.
                        definition.remove(rx("\\s+primary\\s+key\\b"));
                        schema += guarded(QStringLiteral("EXISTS (SELECT 1 FROM RDB$RELATIONS WHERE TRIM(RDB$RELATION_NAME) = %1) AND ").arg(quoted(name))
                                              + columnMissing(name, column),
                                          QStringLiteral("ALTER TABLE %1 ADD %2").arg(m.captured(1), definition));
                    }
                } else if ((m = generator.match(statement)).hasMatch()) {
                    schema += guarded(missing(QStringLiteral("RDB$GENERATORS"), QStringLiteral("RDB$GENERATOR_NAME"), upperName(m.captured(2))), statement);
                } else if ((m = index.match(statement)).hasMatch()) {
                    schema += guarded(missing(QStringLiteral("RDB$INDICES"), QStringLiteral("RDB$INDEX_NAME"), upperName(m.captured(4))), statement);
                } else if ((m = addConstraint.match(statement)).hasMatch()) {
                    schema += guarded(missing(QStringLiteral("RDB$RELATION_CONSTRAINTS"), QStringLiteral("RDB$CONSTRAINT_NAME"), upperName(m.captured(2))),
                                      statement);
                } else if ((m = addColumn.match(statement)).hasMatch()) {
                    schema += guarded(columnMissing(upperName(m.captured(1)), upperName(m.captured(2))), statement);
                } else if ((m = rows.match(statement)).hasMatch()) {
                    // The rows a script writes into a table made now; a table the
                    // database had keeps the rows it has.
                    const QString name = upperName(m.captured(2).section(QLatin1Char('('), 0, 0));
                    rowsOfNewTables += guarded(QStringLiteral("RDB$GET_CONTEXT('USER_SESSION', %1) = '1'").arg(quoted(QStringLiteral("ZUNO_NEW_") + name)),
                                               statement);
                }
                // Anything else (a block filling several tables, a COMMIT) was
                // for a new database only.
            }
        }
    } catch (const TTalbreckException& e) {
        std::fprintf(stderr, "zuno-mkproc: %s\n", qPrintable(e.Text()));
        return 1;
    }
    const QString text = QStringLiteral("/* The schema's objects a database of the same major version may lack, then\n"
                                        "   every stored procedure, trigger and view, gathered from the database\n"
                                        "   scripts when the program is built. Safe to run on a database that is\n"
                                        "   up to date. */\n\n"
                                        "SET TERM ^ ;\n\n")
                         + schema + procedures + triggers + rowsOfNewTables + QStringLiteral("\nSET TERM ; ^\n");

    QSaveFile out(args[0]);
    if (!out.open(QIODevice::WriteOnly) || out.write(text.toUtf8()) < 0 || !out.commit()) {
        std::fprintf(stderr, "zuno-mkproc: cannot write %s\n", qPrintable(args[0]));
        return 1;
    }
    return 0;
}
