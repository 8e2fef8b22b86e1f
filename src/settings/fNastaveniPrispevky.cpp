#include "settings/fNastaveniPrispevky.h"
#include "ui_fNastaveniPrispevky.h"

#include "db/uDB_FB.h"

#include <QComboBox>
#include <QRegularExpression>

namespace {

QString stored(const QString& key)
{
    auto q = xSQLOpen(QStringLiteral("select Hodnota from OD_Nastaveni where ID = ") + SqlQuoted(key), true);
    return q->Fetch() ? q->GetText(QStringLiteral("Hodnota")).trimmed() : QString();
}

int currentYear(const QString& procedure)
{
    auto q = xProcCall(procedure, {}, {}, true);
    return q->Fetch() ? int(q->GetInteger(QStringLiteral("Rok"))) : 0;
}

// What the database takes for a payment of the way in the year when nothing is chosen.
QString automatic(QChar way, int year, const QString& column)
{
    if (year <= 0)
        return {};
    auto q = xProcCall(QStringLiteral("PR_ZAUCTOVANI"), {QString(way), year}, {}, true);
    return q->Fetch() ? q->GetText(column).trimmed() : QString();
}

// The choices of a combo: "automaticky (what it means now)" first, then the
// rows; the stored value selected, kept as an item of its own when it is no
// longer among the rows.
void fill(QComboBox* combo, const QList<std::pair<QString, QString>>& rows, const QString& value, const QString& automaticId)
{
    combo->clear();
    QString meaning = QStringLiteral("nenalezeno");
    for (const auto& [id, text] : rows)
        if (!automaticId.isEmpty() && id == automaticId)
            meaning = text;
    combo->addItem(QStringLiteral("automaticky (%1)").arg(meaning), QString());
    for (const auto& [id, text] : rows)
        combo->addItem(text, id);
    int index = value.isEmpty() ? 0 : combo->findData(value);
    if (index < 0) {
        combo->addItem(QStringLiteral("uloženo: %1").arg(value), value);
        index = combo->count() - 1;
    }
    combo->setCurrentIndex(index);
}

QList<std::pair<QString, QString>> rowsOf(TSQLDBPtr q, const QString& idColumn, const QString& textColumn)
{
    QList<std::pair<QString, QString>> rows;
    while (q->Fetch())
        rows.append({q->GetText(idColumn).trimmed(), q->GetText(textColumn).trimmed()});
    return rows;
}

QString preassignmentText(const QString& id, const QString& name)
{
    return id.size() == 12 ? id.left(6) + QLatin1Char('/') + id.mid(6) + QStringLiteral(" – ") + name : name;
}

} // namespace

QString VariableSymbolFormatProblem(const QString& format)
{
    if (format.isEmpty())
        return {};
    QString text = format;
    text.replace(QStringLiteral("{RRRR}"), QStringLiteral("2026")).replace(QStringLiteral("{RR}"), QStringLiteral("26"));
    static const QRegularExpression counter(QStringLiteral("\\{(C{1,6})\\}"));
    const QRegularExpressionMatch m = counter.match(text);
    if (!m.hasMatch())
        return QStringLiteral("Formát variabilního symbolu \"%1\" nemá pořadí ({C} až {CCCCCC}).").arg(format);
    const QString prefix = text.left(m.capturedStart());
    const QString rest = text.mid(m.capturedEnd());
    static const QRegularExpression digits(QStringLiteral("^[0-9]*$"));
    if (!digits.match(prefix).hasMatch() || !rest.isEmpty())
        return QStringLiteral("Formát variabilního symbolu \"%1\": před pořadím smějí být jen číslice a {RRRR} nebo {RR}, za ním nic; "
                              "variabilní symbol je jen z číslic.")
            .arg(format);
    if (prefix.startsWith(QLatin1Char('0')) || (prefix.isEmpty() && m.capturedLength(1) > 1))
        return QStringLiteral("Formát variabilního symbolu \"%1\" nesmí začínat nulou: banka nulu na začátku symbolu nepřenáší "
                              "a platbu by nešlo spárovat.")
            .arg(format);
    if (prefix.size() + m.capturedLength(1) > 10)
        return QStringLiteral("Formát variabilního symbolu \"%1\" dává víc než 10 číslic.").arg(format);
    return {};
}

TfrmNastaveniPrispevky::TfrmNastaveniPrispevky(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::TfrmNastaveniPrispevky>())
{
    ui->setupUi(this);
}

TfrmNastaveniPrispevky::~TfrmNastaveniPrispevky() = default;

void TfrmNastaveniPrispevky::Load()
{
    // The tax records: the series of the current year's scheme, the kinds of rows.
    const int taxYear = currentYear(QStringLiteral("PD_ROK_AKTUALNI"));
    const auto series = taxYear > 0 ? rowsOf(xProcCall(QStringLiteral("PD_RADA_ROK_ALL"), {taxYear}, {}, true), QStringLiteral("ID"),
                                             QStringLiteral("DisplayName"))
                                    : QList<std::pair<QString, QString>>{};
    fill(ui->cmbPR_JU_RadaH, series, stored(QStringLiteral("PR_JU_Rada_H")), automatic(u'H', taxYear, QStringLiteral("JU_Rada")));
    fill(ui->cmbPR_JU_RadaB, series, stored(QStringLiteral("PR_JU_Rada_B")), automatic(u'B', taxYear, QStringLiteral("JU_Rada")));
    const auto kinds = rowsOf(xActiveList(QStringLiteral("PD_RADEK_TYP")), QStringLiteral("ID"), QStringLiteral("DisplayName"));
    QString feeKind;
    for (const auto& [id, text] : kinds)
        if (text == QStringLiteral("členské příspěvky"))
            feeKind = id;
    fill(ui->cmbPR_JU_Typ, kinds, stored(QStringLiteral("PR_JU_Typ")), feeKind);

    // The bookkeeping: its books and the pre-assignments of cash and bank receipts.
    const int year = currentYear(QStringLiteral("PU_ROK_AKTUALNI"));
    fill(ui->cmbPR_PU_UcetH, rowsOf(xProcCall(QStringLiteral("PU_UCET_COMBO"), {QStringLiteral("P")}, {}, true), QStringLiteral("ID"),
                                    QStringLiteral("DisplayName")),
         stored(QStringLiteral("PR_PU_Ucet_H")), automatic(u'H', year, QStringLiteral("PU_Ucet")));
    fill(ui->cmbPR_PU_UcetB, rowsOf(xProcCall(QStringLiteral("PU_UCET_COMBO"), {QStringLiteral("B")}, {}, true), QStringLiteral("ID"),
                                    QStringLiteral("DisplayName")),
         stored(QStringLiteral("PR_PU_Ucet_B")), automatic(u'B', year, QStringLiteral("PU_Ucet")));
    fillPreassignments(ui->cmbPR_PU_PredkontaceH, QStringLiteral("POKLADNAP"), QStringLiteral("PR_PU_Predkontace_H"));
    fillPreassignments(ui->cmbPR_PU_PredkontaceB, QStringLiteral("BANKAP"), QStringLiteral("PR_PU_Predkontace_B"));
    ui->txtPR_VS_Format->setText(stored(QStringLiteral("PR_VS_Format")));
}

void TfrmNastaveniPrispevky::fillPreassignments(QComboBox* combo, const QString& agenda, const QString& key)
{
    const int year = currentYear(QStringLiteral("PU_ROK_AKTUALNI"));
    QList<std::pair<QString, QString>> rows;
    if (year > 0) {
        auto q = xProcCall(QStringLiteral("PU_PREDKONTACE_COMBO"), {agenda, year, Null}, {}, true);
        while (q->Fetch()) {
            const QString id = q->GetText(QStringLiteral("ID")).trimmed();
            rows.append({id, preassignmentText(id, q->GetText(QStringLiteral("DisplayName")).trimmed())});
        }
    }
    const QChar way = agenda == QLatin1String("POKLADNAP") ? u'H' : u'B';
    fill(combo, rows, stored(key), automatic(way, year, QStringLiteral("PU_Predkontace")));
}

void TfrmNastaveniPrispevky::Store()
{
    const std::pair<QComboBox*, QString> keys[] = {
        {ui->cmbPR_JU_RadaH, QStringLiteral("PR_JU_Rada_H")},
        {ui->cmbPR_JU_RadaB, QStringLiteral("PR_JU_Rada_B")},
        {ui->cmbPR_JU_Typ, QStringLiteral("PR_JU_Typ")},
        {ui->cmbPR_PU_UcetH, QStringLiteral("PR_PU_Ucet_H")},
        {ui->cmbPR_PU_UcetB, QStringLiteral("PR_PU_Ucet_B")},
        {ui->cmbPR_PU_PredkontaceH, QStringLiteral("PR_PU_Predkontace_H")},
        {ui->cmbPR_PU_PredkontaceB, QStringLiteral("PR_PU_Predkontace_B")},
    };
    for (const auto& [combo, key] : keys)
        xProcCall(QStringLiteral("od_nastaveni_upd"), {key, combo->currentData().toString()});
    const QString format = ui->txtPR_VS_Format->text().trimmed();
    if (const QString problem = VariableSymbolFormatProblem(format); !problem.isEmpty())
        throw TTalbreckDBException(3, QStringLiteral("exception 3\r\n") + problem, QString());
    xProcCall(QStringLiteral("od_nastaveni_upd"), {QStringLiteral("PR_VS_Format"), format});
}
